#pragma once

#include "frame/base/BaseNetHandle.h"
#include "platform/core/Run.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// Owns the reply handlers, one for each server module.
class NetHandleManager : public Singleton<NetHandleManager> {
public:
    /// Adds the handlers of a scene.
    using List = std::function<void(NetHandleManager&)>;
    /// Shows a refusal in a dialog, one that only restarts the game when `restarts`.
    using Dialog = std::function<void(std::string_view text, bool restarts)>;

    /// What the game hands down once a run: the handlers of the login scene and of the game scene, and its dialog.
    void fun_Register(List account, List game, Dialog dialog) {
        accountList_ = std::move(account);
        gameList_ = std::move(game);
        dialog_ = std::move(dialog);
    }
    /// Without a dialog, the refusal is only logged.
    void fun_ShowDialog(std::string_view text, bool restarts) const;

    /// Set by a time-out or a login elsewhere. From then on nothing is sent or delivered, and the next touch offers a
    /// restart.
    bool appStop = false;

    /// The first handler of a module stays; a later one is logged and dropped. Throws for none.
    void fun_AddNetHandleMod(std::unique_ptr<BaseNetHandle> handler);
    /// Throws for a module without a handler.
    BaseNetHandle& fun_GetNetHandle(std::string_view module) const;
    BaseNetHandle* find(std::string_view module) const;

    /// Makes the handlers of the login scene.
    void fun_initAccountMods();
    /// Replaces all handlers by new ones of the game scene's list, and clears `appStop`.
    void fun_initMods();
    void fun_clear() { m_ModPool.clear(); }

    template <class Handler>
    void add() {
        fun_AddNetHandleMod(std::make_unique<Handler>());
    }

private:
    std::map<std::string, std::unique_ptr<BaseNetHandle>, std::less<>> m_ModPool;
    List accountList_;
    List gameList_;
    Dialog dialog_;
};

} // namespace qm
