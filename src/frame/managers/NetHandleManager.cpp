/*
 * Stores the reply handlers by module id, fills the store from the registered lists, and passes
 * refusals to the game's dialog.
 */
#include "frame/managers/NetHandleManager.h"

#include "util/Log.h"

#include <stdexcept>
#include <utility>

namespace qm {

void NetHandleManager::fun_AddNetHandleMod(std::unique_ptr<BaseNetHandle> handler) {
    if (!handler)
        throw std::invalid_argument("加入的模块无效");
    // The id is copied out first, because the handler may be moved away in the next step and the
    // log still needs the name.
    const std::string module = handler->fun_GetModId();
    if (!m_ModPool.try_emplace(module, std::move(handler)).second)
        cclog(this, "通讯模块已存在,name:%s", module);
}

BaseNetHandle& NetHandleManager::fun_GetNetHandle(std::string_view module) const {
    if (BaseNetHandle* handler = find(module))
        return *handler;
    throw std::out_of_range("NetHandleManager:对应名次的模块获取结果为nil: " + std::string(module));
}

BaseNetHandle* NetHandleManager::find(std::string_view module) const {
    const auto found = m_ModPool.find(module);
    return found == m_ModPool.end() ? nullptr : found->second.get();
}

void NetHandleManager::fun_ShowDialog(std::string_view text, bool restarts) const {
    if (dialog_)
        dialog_(text, restarts);
    else
        cclog(this, "refused: %s", text);
}

void NetHandleManager::fun_initAccountMods() {
    // Adds to what is there: a module that has a handler already keeps it.
    if (accountList_)
        accountList_(*this);
}

void NetHandleManager::fun_initMods() {
    // The old handlers must go first, since `fun_AddNetHandleMod` would keep them and drop the new
    // ones.
    fun_clear();
    if (gameList_)
        gameList_(*this);
    appStop = false;
}

} // namespace qm
