#pragma once

#include "platform/core/Run.h"

#include <set>
#include <string>

namespace qm {

/// Reports each distinct error to the game server, once a run.
class LogManager : public Singleton<LogManager> {
public:
    /// Off until the game server has accepted the login. An error before that is never reported.
    bool cenSend = false;

    void sendLog(const std::string& text);

private:
    /// The digests of the texts sent.
    std::set<std::string> logMap;
};

} // namespace qm
