/*
 * Gives a feature's logic its default behaviour, and passes requests on to a module's net handler
 * and notifications to another logic.
 */
#include "frame/base/BaseLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"

namespace qm {

BaseNetHandle& BaseLogic::handlerOf(std::string_view module) {
    return NetHandleManager::fun_Instance().fun_GetNetHandle(module);
}

BaseLayer* BaseLogic::fun_CreateView(const ViewRequest&) {
    return nullptr;
}

void BaseLogic::fun_Acceptor(LOGIC_ACTION, const std::any&) {}

SentRequest BaseLogic::fun_Request(NetAction action, const Value& fields, Busy shows) {
    // The action's own module picks the handler, so a logic can also send requests that belong to
    // another feature.
    return handlerOf(action.module).fun_Request(action, fields, shows);
}

void fun_Notifier(LOGIC target, LOGIC_ACTION action, const std::any& value) {
    if (BaseLogic* receiver = LogicSystemManager::fun_Instance().fun_Get(target))
        receiver->fun_Acceptor(action, value);
}

} // namespace qm
