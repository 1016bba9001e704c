#pragma once

#include "base/BaseNetHandle.h"
#include "platform/core/Run.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// Owns the reply handlers, one for each server module.
class NetHandleManager : public Singleton<NetHandleManager> {
public:
    /// Set by a time-out or a login elsewhere. From then on nothing is sent or delivered, and the next touch offers a
    /// restart.
    bool appStop = false;

    /// The first handler of a module stays; a later one is logged and dropped. Throws for none.
    void fun_AddNetHandleMod(std::unique_ptr<BaseNetHandle> handler);
    /// Throws for a module without a handler.
    BaseNetHandle& fun_GetNetHandle(std::string_view module) const;
    BaseNetHandle* find(std::string_view module) const;

    /// Makes the only handler of the login scene.
    void fun_initAccountMods();
    /// Replaces all handlers by new ones of every game module, and clears `appStop`.
    void fun_initMods();
    void fun_clear() { m_ModPool.clear(); }

    template <class Handler>
    void add() {
        fun_AddNetHandleMod(std::make_unique<Handler>());
    }

private:
    std::map<std::string, std::unique_ptr<BaseNetHandle>, std::less<>> m_ModPool;
};

} // namespace qm
