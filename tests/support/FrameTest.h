#pragma once

#include "platform/core/Value.h"
#include "platform/zq/WireMessage.h"
#include "rules/NetAction.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// A started game with the sample content and no handlers or logics, in which the test plays the servers.
class FrameTest : public EngineTest {
protected:
    explicit FrameTest(int width = 960, int height = 640);

    /// Delivers a reply or push as the host would. An error that it raises is reported.
    static void receive(NetReply reply, const Value& data = Value::object());
    static void refuse(NetReply reply, int code, std::string_view description = "不行");
    /// The actions of the requests sent so far.
    std::vector<std::string> sentActions() const;
    Value lastFields() const { return Value::parse(sent.back().data); }

    /// The topmost visible node that shows this text, or null.
    const Node* nodeShowing(std::string_view text) const;
    bool shows(std::string_view text) const { return nodeShowing(text) != nullptr; }
    /// Taps it, and lets a dialog's closing pass.
    void tapText(std::string_view text);

    std::vector<zq::WireMessage> sent;
    /// What a download finds, by address. Any other fails.
    std::map<std::string, std::string> served;
    int restarts = 0;
};

} // namespace qm
