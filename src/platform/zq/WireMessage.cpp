/*
 * Converts a message to a JSON text frame and back, refusing a frame unless `model`, `action` and
 * `data` are strings.
 */
#include "platform/zq/WireMessage.h"

#include "platform/core/Value.h"

namespace qm::zq {

std::string WireMessage::encode() const {
    Value frame{{"model", model}, {"action", action}, {"data", data}, {"cname", cname}};
    // Without a session the key is left out, not sent empty.
    if (!session.empty())
        frame.set("session", session);
    return frame.dump();
}

std::optional<WireMessage> WireMessage::decode(std::string_view frame) {
    const Value fields = Value::tryParse(frame).value_or(Value());
    // `cname` and `session` are not tested here.
    if (!fields["model"].isString() || !fields["action"].isString() || !fields["data"].isString())
        return std::nullopt;
    return WireMessage{fields["model"].toString(), fields["action"].toString(), fields["data"].toString(),
                       fields["cname"].toString(), fields["session"].toString()};
}

} // namespace qm::zq
