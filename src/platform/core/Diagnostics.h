#pragma once

#include "platform/core/Run.h"

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Where a run's log lines, uncaught errors and missing assets go. Use the free functions below to report them.
class Diagnostics : public Singleton<Diagnostics> {
public:
    using Sink = std::function<void(std::string_view)>;

    /// Replaces the standard error stream as the destination of log lines.
    void setLogSink(Sink sink) { logSink_ = std::move(sink); }
    /// The game's global error handler. Without one, errors are only logged.
    void setErrorHandler(Sink handler) { errorHandler_ = std::move(handler); }

    /// Each distinct error and missing asset of this run, in order (the first thousand). A journey fails on any.
    const std::vector<std::string>& problems() const { return problems_; }

    void log(std::string_view line) const;
    void error(std::string_view text);
    void missing(std::string_view kind, std::string_view name);

private:
    bool remember(std::string problem);

    Sink logSink_;
    Sink errorHandler_;
    bool handling_ = false;
    std::vector<std::string> problems_;
    std::set<std::string> known_;
};

// On a thread without a run, these three write to the standard error stream.

void logLine(std::string_view line);
/// Hands an error to the global error handler. The caller goes on.
void reportError(std::string_view text);
/// Logs, once, that an asset ("picture", "text", "glyph", "sound", ...) is absent or damaged.
void reportMissing(std::string_view kind, std::string_view name);

/// Runs one event. An exception ends it and is reported. Returns whether it ran to its end.
template <class Fn>
[[nodiscard]] bool guarded(Fn&& event) {
    try {
        event();
        return true;
    } catch (const std::exception& error) {
        reportError(error.what());
        return false;
    }
}

} // namespace qm
