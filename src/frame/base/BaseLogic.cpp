#include "frame/base/BaseLogic.h"

#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NetHandleManager.h"

#include <utility>

namespace qm {
namespace {

BaseNetHandle& handlerOf(std::string_view module) {
    return NetHandleManager::fun_Instance().fun_GetNetHandle(module);
}

} // namespace

BaseLayer* BaseLogic::fun_CreateView(const ViewRequest&) {
    return nullptr;
}

void BaseLogic::fun_Acceptor(LOGIC_ACTION, const std::any&) {}

SentRequest BaseLogic::fun_Request(NetAction action, const Value& fields, Busy shows) {
    return handlerOf(action.module).fun_Request(action, fields, shows);
}

SentRequest BaseLogic::fun_BlockRequest(NetAction action, const Value& fields, ReplyCallback callback) {
    handlerOf(action.module).fun_AddImmediateCallback(action.back, std::move(callback));
    return fun_Request(action, fields);
}

void BaseLogic::fun_RegNotifyCallback(NetReply reply, ReplyCallback callback, Busy hides) {
    handlerOf(reply.module).fun_RegCallbackDelegate(reply.name, std::move(callback), hides);
}

void fun_Notifier(LOGIC target, LOGIC_ACTION action, const std::any& value) {
    if (BaseLogic* receiver = LogicSystemManager::fun_Instance().fun_Get(target))
        receiver->fun_Acceptor(action, value);
}

} // namespace qm
