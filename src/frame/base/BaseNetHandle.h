#pragma once

#include "frame/base/Reply.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"
#include "platform/zq/WireMessage.h"
#include "rules/NetModule.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Whether a request shows the busy indicator, and whether a callback hides it.
enum class Busy { Yes, No };

/// The error that a server sent in place of a reply.
struct ServerError {
    int code = 0;
    std::string description;
};

class BaseNetHandle;

/// A request that has just been made. Use it at once or drop it.
class SentRequest {
public:
    /// Runs `undo` if the server refuses this request, or its reply is malformed, while `owner` lives. The error has
    /// been shown by then. A later request of the same action takes this one's place.
    const SentRequest& onRefused(const Owner& owner, std::function<void()> undo) const;
    /// For an action whose answer shows what the player asked for last: once a newer request of the same action has
    /// been made, be it answered from local data, this one's reply is dropped as it comes, before its handler stores
    /// anything, and so is its refusal, whose error still shows but which undoes nothing and leaves the newer one's
    /// one-shot callback in place. The server answers the requests of one connection in the order in which they went.
    const SentRequest& latestWins() const;

private:
    friend class BaseNetHandle;
    SentRequest(BaseNetHandle* handler, std::string_view replyName) : handler_(handler), replyName_(replyName) {}

    /// Null when nothing went out.
    BaseNetHandle* handler_;
    std::string replyName_;
};

/// The reply handler of one server module: it sends the module's requests, stores its replies in the player's records
/// and passes them to the logics. `NetHandleManager` owns it. A module that stores nothing only names itself.
///
/// A malformed reply throws out of `fun_Notify`, having changed nothing, with the busy indicator hidden.
class BaseNetHandle {
public:
    explicit BaseNetHandle(std::string_view module, std::string_view connection = zq::connection::logic)
        : m_sId(module), sType(connection) {}
    virtual ~BaseNetHandle() = default;

    const std::string& fun_GetModId() const { return m_sId; }

    /// Sets the callback of every reply of this action.
    template <class Record>
    void fun_RegCallbackDelegate(const NetReplyOf<Record>& reply, ReplyCallback<Record> callback, Busy hides) {
        regCallback(reply.name, delivering(reply, std::move(callback)), hides);
    }
    /// Sets a callback that takes the next reply of this action, in place of the standing one. A refusal drops it.
    template <class Record>
    void fun_AddImmediateCallback(const NetReplyOf<Record>& reply, ReplyCallback<Record> callback) {
        addImmediate(reply.name, delivering(reply, std::move(callback)));
    }

    SentRequest fun_Request(NetAction action, const Value& fields, Busy shows);
    void fun_Notify(const zq::WireMessage& contain);

protected:
    /// May answer a request from local data: the callback then runs at once, and nothing is sent.
    virtual std::optional<Reply> fun_RequestFilter(NetAction action, const Value& fields);
    /// Stores a good reply before its callback runs. Read it with `reply.as(action)` before changing anything.
    virtual void fun_ResponseHandle(NetReply action, Reply& reply);
    /// Hears of a refusal, after the player and before the sender.
    virtual void fun_ResponseErrorHandle(NetReply action, const ServerError& error);

private:
    friend class SentRequest;

    /// A callback, for the action that it was registered for.
    using Delivery = std::function<void(Reply&)>;
    struct Standing {
        Delivery callback;
        Busy hides;
    };
    /// What is known of the requests of one action.
    struct LastRequest {
        /// Those of the last one sent.
        Value fields;
        std::vector<std::function<void()>> undo;
        /// Whether the last one sent yields to a newer one.
        bool latestWins = false;
        /// Of those sent, how many the server has yet to answer, and how many of those answers a newer request has
        /// overtaken: the next ones to come.
        int unanswered = 0;
        int overtaken = 0;
    };
    template <class Entry>
    using ByReplyName = std::map<std::string, Entry, std::less<>>;

    template <class Record>
    static Delivery delivering(const NetReplyOf<Record>& action, ReplyCallback<Record> callback) {
        return [action, callback = std::move(callback)](Reply& reply) { callback(action, reply); };
    }
    void regCallback(std::string_view name, Delivery callback, Busy hides);
    void addImmediate(std::string_view name, Delivery callback);
    void receive(const std::string& action, const std::string& json);
    /// The server error rule: shows the reply's error, if it has one.
    static std::optional<ServerError> fun_OnError(const Value& data);
    void refuse(const std::string& name);
    /// A newer request of the action has been made: the answers still to come to the older ones, if they yield, are
    /// overtaken.
    static void overtake(LastRequest& requests);
    /// Counts an answer that came, to the oldest request unanswered: true when a newer one has overtaken it.
    bool overtakenAnswer(const std::string& name);
    void deliver(Reply& reply);
    bool fun_ExecImmediateCallback(std::string_view name, Reply& reply);
    void fun_ExecCallbackDelegate(std::string_view name, Reply& reply);

    std::string m_sId;
    std::string sType;
    ByReplyName<Standing> callbackPool;
    ByReplyName<Delivery> immediatePool;
    ByReplyName<LastRequest> lastRequests_;
};

} // namespace qm
