/*
 * Carries a module's requests out and brings the answers back. `fun_Request` records a request
 * under the name of its reply and hands it to `NotifyCenter`. `fun_Notify` takes an incoming
 * message, and `receive` sorts it: an error undoes the request, an overtaken reply is dropped, and
 * another goes to the immediate callback or else to the standing one. `lastRequests_` ties both
 * directions together by name and count alone, so the answers to one action are taken to arrive in
 * the order of its requests.
 */
#include "frame/base/BaseNetHandle.h"

#include "frame/managers/NetHandleManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/NotifyCenter.h"
#include "platform/native/ui/Toast.h"
#include "platform/native/ui/Wait.h"
#include "util/Log.h"

#include <utility>

namespace qm {
namespace {

/// Errors with a higher code are everyday refusals, shown as a toast.
constexpr int kLastDialogCode = 100;

} // namespace

// The step joins the record of the latest request with this reply name, so it must be added before
// the next such request starts a fresh record. Without a handler nothing was sent, and nothing is
// recorded.
const SentRequest& SentRequest::onRefused(const Owner& owner, std::function<void()> undo) const {
    if (handler_)
        handler_->lastRequests_[replyName_].undo.push_back(owner.whileAlive(std::move(undo)));
    return *this;
}

const SentRequest& SentRequest::latestWins() const {
    if (handler_)
        handler_->lastRequests_[replyName_].latestWins = true;
    return *this;
}

void BaseNetHandle::regCallback(std::string_view name, Delivery callback, Busy hides) {
    // `second` is false when an earlier callback was replaced: the new one holds, and the log
    // merely reports it.
    if (!callbackPool.insert_or_assign(std::string(name), Standing{std::move(callback), hides}).second)
        cclog(this, "模块回调监听已注册。name:%s", name);
}

void BaseNetHandle::addImmediate(std::string_view name, Delivery callback) {
    if (!immediatePool.insert_or_assign(std::string(name), std::move(callback)).second)
        cclog(this, "模块回调监听已注册。name:%s", name);
}

SentRequest BaseNetHandle::fun_Request(NetAction action, const Value& fields, Busy shows) {
    if (auto local = fun_RequestFilter(action, fields)) {
        cclog(this, "请求数据本地已存在,action name:%s", action.name);
        // The local answer counts as the latest, so replies still under way are dropped if
        // `latestWins` was set. It is delivered before this call returns.
        if (const auto requests = lastRequests_.find(action.back); requests != lastRequests_.end())
            overtake(requests->second);
        deliver(*local);
        return {nullptr, action.back};
    }
    if (NetHandleManager::fun_Instance().appStop)
        return {nullptr, action.back};

    if (shows == Busy::Yes)
        ui::wait::show();
    LastRequest& requests = lastRequests_[std::string(action.back)];
    overtake(requests);
    // The right side is built from the old counts before they are overwritten. `undo` and
    // `latestWins` start afresh, so a caller sets them again for each request.
    requests = {.fields = fields, .unanswered = requests.unanswered + 1, .overtaken = requests.overtaken};
    NotifyCenter::fun_Instance().fun_Translation(AType::NET, {.model = m_sId,
                                                              .action = std::string(action.name),
                                                              .data = fields.isNull() ? "{}" : fields.dump(),
                                                              .cname = sType});
    return {this, action.back};
}

void BaseNetHandle::fun_Notify(const zq::WireMessage& contain) {
    bool& appStop = NetHandleManager::fun_Instance().appStop;
    if (appStop)
        return;
    const bool timedOut = contain.action == NetModule::sys::time_out.name;
    // Set before the notice is handled, so the notice itself still gets through, while later
    // messages are ignored and later requests are not sent.
    appStop = timedOut || contain.action == NetModule::sys::other_device_login.name;
    // A player who is not waiting for anything learns of the time-out at the next touch.
    if (timedOut && !ui::wait::isShow())
        return;

    try {
        receive(contain.action, contain.data);
    } catch (const ValueError& error) {
        ui::wait::hide();
        refuse(contain.action);
        throw ValueError(contain.action + ": " + error.what());
    } catch (...) {
        ui::wait::hide();
        throw;
    }
}

void BaseNetHandle::receive(const std::string& action, const std::string& json) {
    // The parser's own message would quote the text, which may hold a session id.
    auto data = Value::tryParse(json);
    if (!data)
        throw ValueError("the data is not JSON");
    // An answer must be counted only once: `refuse` counts an error itself, and the check further
    // down counts the other answers.
    if (const auto error = fun_OnError(*data)) {
        fun_ResponseErrorHandle({m_sId, action}, *error);
        refuse(action);
        return;
    }

    if (overtakenAnswer(action))
        return;
    const auto request = lastRequests_.find(action);
    Reply reply({m_sId, action}, std::move(*data), request == lastRequests_.end() ? Value() : request->second.fields);
    fun_ResponseHandle(reply.action(), reply);
    // A stopped reply reaches neither the callbacks nor the tutorial, and the busy indicator,
    // which delivery would hide, is left as it is.
    if (reply.isStopped())
        return;
    deliver(reply);
    tutorial().net_callback();
}

std::optional<ServerError> BaseNetHandle::fun_OnError(const Value& data) {
    const ServerError error{data["code"].toInt(), data["description"].toString()};
    if (!data.has("description") || error.description == "disconnect")
        return std::nullopt;

    ui::wait::hide();
    // Code 100 still gets a dialog, and 101 a toast.
    if (error.code > kLastDialogCode)
        ui::pop::show(error.description);
    else
        NetHandleManager::fun_Instance().fun_ShowDialog(error.description, error.code < 0);
    return error;
}

void BaseNetHandle::refuse(const std::string& name) {
    if (overtakenAnswer(name))
        return;
    // Left in place, it would take the reply to the next request of this action, which may be another screen's.
    immediatePool.erase(name);
    // The record is taken out before its steps run, so a step may send the same request again
    // without changing the list being walked.
    if (const auto request = lastRequests_.extract(name)) {
        for (const auto& undo : request.mapped().undo)
            undo();
    }
}

void BaseNetHandle::overtake(LastRequest& requests) {
    if (requests.latestWins)
        requests.overtaken = requests.unanswered;
}

// Counts off one answer and tells whether to drop it. Request A with `latestWins`, then request B,
// leaves 2 unanswered and 1 overtaken. The first answer lowers these to 1 and 0 and is dropped;
// the second finds none overtaken and is delivered.
bool BaseNetHandle::overtakenAnswer(const std::string& name) {
    const auto requests = lastRequests_.find(name);
    // A push, or a reply that came unasked, answers none.
    if (requests == lastRequests_.end() || requests->second.unanswered == 0)
        return false;
    --requests->second.unanswered;
    if (requests->second.overtaken == 0)
        return false;
    --requests->second.overtaken;
    return true;
}

void BaseNetHandle::deliver(Reply& reply) {
    const std::string_view name = reply.action().name;
    if (!fun_ExecImmediateCallback(name, reply))
        fun_ExecCallbackDelegate(name, reply);
}

bool BaseNetHandle::fun_ExecImmediateCallback(std::string_view name, Reply& reply) {
    // Taken out first, so that the callback may make the same request again.
    const auto entry = immediatePool.extract(std::string(name));
    if (!entry)
        return false;
    ui::wait::hide();
    entry.mapped()(reply);
    return true;
}

void BaseNetHandle::fun_ExecCallbackDelegate(std::string_view name, Reply& reply) {
    const auto entry = callbackPool.find(name);
    if (entry == callbackPool.end()) {
        cclog(this, "未查找到注册的模块动作监听,action name:%s", name);
        return;
    }
    const Standing standing = entry->second; // The callback may replace itself.
    if (standing.hides == Busy::Yes)
        ui::wait::hide();
    standing.callback(reply);
}

std::optional<Reply> BaseNetHandle::fun_RequestFilter(NetAction, const Value&) {
    return std::nullopt;
}

void BaseNetHandle::fun_ResponseHandle(NetReply, Reply&) {}

void BaseNetHandle::fun_ResponseErrorHandle(NetReply, const ServerError&) {}

} // namespace qm
