#pragma once

#include "platform/core/Run.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace qm {

/// Reports each distinct error to the game server, once a run.
class LogManager : public Singleton<LogManager> {
public:
    /// Off until the game server has accepted the login. An error before that is never reported.
    bool cenSend = false;

    /// Sends a report, and tells whether it could.
    using Reporter = std::function<bool(std::string_view text)>;

    /// The game's way of sending, which it hands down once a run.
    void fun_Register(Reporter reporter) { reporter_ = std::move(reporter); }
    void sendLog(const std::string& text);

private:
    Reporter reporter_;
    /// The digests of the texts sent.
    std::set<std::string> logMap;
};

} // namespace qm
