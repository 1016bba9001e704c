#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Value.h"

#include <any>
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace qm {

/// A struct that a reply is read into. `read` takes every field at once and throws `ValueError` for a bad one, so that
/// nothing of a malformed reply is ever stored.
template <class T>
concept ReplyRecord = requires(const Value& data) {
    { T::read(data) } -> std::same_as<T>;
};

/// One reply or push on its way from its handler to a callback. It is read into one typed record, once.
class Reply {
public:
    /// An empty reply: a local answer that carries nothing.
    Reply() = default;
    Reply(Value data, Value request) : data_(std::move(data)), request_(std::move(request)) {}

    /// A local answer that carries a ready record.
    template <ReplyRecord Record>
    static Reply of(Record record) {
        Reply reply;
        reply.record_ = std::move(record);
        return reply;
    }

    /// The typed record, read on first use. What a handler changes in it, the callback sees.
    template <ReplyRecord Record>
    Record& as() {
        if (!record_.has_value())
            record_ = Record::read(data_);
        auto* record = std::any_cast<Record>(&record_);
        if (!record)
            throwReadTwice();
        return *record;
    }

    const Value& data() const { return data_; }
    /// The fields of the last request of this action, for what the server does not send back.
    const Value& request() const { return request_; }

    /// Ends the delivery: no callback runs.
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    [[noreturn]] static void throwReadTwice();

    Value data_;
    Value request_;
    std::any record_;
    bool stopped_ = false;
};

/// What runs for a reply while its target lives: a method of the target or a lambda, which takes either nothing or a
/// const reference to the reply's record. A default one does nothing.
class ReplyCallback {
public:
    ReplyCallback() = default;

    template <class Target, class Class, class... Record>
    ReplyCallback(Target* target, void (Class::*method)(Record...))
        : ReplyCallback(target, [target, method](Record... record) { (target->*method)(record...); }) {}

    template <class Lambda>
    requires std::is_class_v<Lambda> ReplyCallback(const Owner* target, Lambda lambda)
        : life_(target->lifetime()), call_(reading(std::function(std::move(lambda)))) {}

    void operator()(Reply& reply) const {
        if (life_.alive())
            call_(reply);
    }

private:
    template <class... Record>
    static std::function<void(Reply&)> reading(std::function<void(Record...)> fn) {
        return [fn = std::move(fn)]([[maybe_unused]] Reply& reply) { fn(reply.as<std::remove_cvref_t<Record>>()...); };
    }

    Lifetime life_;
    std::function<void(Reply&)> call_;
};

} // namespace qm
