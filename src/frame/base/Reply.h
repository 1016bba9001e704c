#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Value.h"
#include "rules/NetAction.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace qm {

/// A struct that a reply is read into. `read` takes every field at once and throws `ValueError` for a bad one, so that
/// nothing of a malformed reply is ever stored.
template <class T>
concept ReplyRecord = requires(const Value& data) {
    { T::read(data) } -> std::same_as<T>;
};

/// A record read as `Base` is read, for a reply that carries a record of the player's whole, or the same fields as a
/// reply of another module: `struct UsedReply : ReadAs<UsedReply, Reward> {};`.
template <class Self, class Base>
struct ReadAs : Base {
    static Self read(const Value& data) { return Self{{Base::read(data)}}; }
};

/// One reply or push on its way from its handler to a callback. It is read into its action's record, once: the list of
/// its module (rules/NetModule.h) names that record, and nothing reads it as another.
class Reply {
public:
    /// A reply or push as it came.
    Reply(NetReply action, Value data, Value request)
        : action_(action), data_(std::move(data)), request_(std::move(request)) {}

    /// A local answer that carries its action's record.
    template <ReplyRecord Record>
    static Reply of(const NetActionOf<Record>& action, Record record) {
        Reply reply = held(action);
        reply.record_ = std::make_shared<Record>(std::move(record));
        return reply;
    }
    /// A local answer from what the player's records hold already: it carries nothing, so that the callbacks of its
    /// action take nothing and read the records.
    static Reply held(const NetAction& action) { return {{action.module, action.back}, {}, {}}; }

    /// The record, read on first use, when this reply is one of these actions', which share their record; null when it
    /// is another's. What a handler changes in it, the callback sees.
    template <ReplyRecord Record, std::same_as<Record>... Same>
    Record* as(const NetReplyOf<Record>& action, const NetReplyOf<Same>&... sharing) {
        if (action_ != action && ((action_ != sharing) && ...))
            return nullptr;
        if (!record_)
            record_ = std::make_shared<Record>(Record::read(data_));
        return static_cast<Record*>(record_.get());
    }

    /// The action that this reply answers, or the push or event that it is.
    NetReply action() const { return action_; }
    const Value& data() const { return data_; }
    /// The fields of the last request of this action, for what the server does not send back.
    const Value& request() const { return request_; }

    /// Ends the delivery: no callback runs.
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    NetReply action_;
    Value data_;
    Value request_;
    /// Of the type that the list names for `action_`, which only `as` makes.
    std::shared_ptr<void> record_;
    bool stopped_ = false;
};

/// What a callback of a reply whose record is `Record` takes: nothing, or a const reference to that record or to what
/// it is built on.
template <class Record, class... Takes>
concept TakesReplyOf = sizeof...(Takes) == 0 || (!std::is_void_v<Record> && sizeof...(Takes) == 1 &&
                                                 (std::is_base_of_v<std::remove_cvref_t<Takes>, Record> && ...) &&
                                                 (std::same_as<Takes, const std::remove_cvref_t<Takes>&> && ...));

/// Whether a callback of the type of `std::function(callback)` takes what `TakesReplyOf` allows.
template <class Record, class Function>
inline constexpr bool kTakesReplyOf = false;
template <class Record, class... Takes>
inline constexpr bool kTakesReplyOf<Record, std::function<void(Takes...)>> = TakesReplyOf<Record, Takes...>;

/// What runs for a reply whose record is `Record` while its target lives: a method of the target or a lambda, which
/// takes either nothing or a const reference to that record. A default one does nothing.
template <class Record>
class ReplyCallback {
public:
    ReplyCallback() = default;

    template <class Target, class Class, class... Takes>
    requires TakesReplyOf<Record, Takes...> ReplyCallback(Target* target, void (Class::*method)(Takes...))
        : ReplyCallback(target, [target, method](Takes... record) { (target->*method)(record...); }) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> && kTakesReplyOf<Record, decltype(std::function(std::declval<Lambda>()))>
    ReplyCallback(const Owner* target, Lambda lambda)
        : life_(target->lifetime()), call_(taking(std::function(std::move(lambda)))) {}

    /// Runs for `reply`, which is `action`'s.
    void operator()(const NetReplyOf<Record>& action, Reply& reply) const {
        if (call_ && life_.alive())
            call_(action, reply);
    }

private:
    using Call = std::function<void(const NetReplyOf<Record>&, Reply&)>;

    /// A callback that takes nothing leaves the record unread.
    template <class... Takes>
    requires TakesReplyOf<Record, Takes...>
    static Call taking(std::function<void(Takes...)> fn) {
        return [fn = std::move(fn)](const NetReplyOf<Record>& action, Reply& reply) {
            if constexpr (sizeof...(Takes) == 0) {
                fn();
            } else if (const Record* record = reply.as(action)) {
                fn(*record);
            }
        };
    }

    Lifetime life_;
    Call call_;
};

} // namespace qm
