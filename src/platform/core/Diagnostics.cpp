/*
 * Collects a run's distinct problems and passes them on. Errors and missing assets share one list.
 * A missing asset is logged only when newly added, while a repeated error still reaches the
 * handler or, without one, the log.
 */
#include "platform/core/Diagnostics.h"

#include <fmt/format.h>

#include <cstdio>
#include <tuple>

namespace qm {
namespace {

constexpr std::size_t kMostProblems = 1000;

} // namespace

void Diagnostics::log(std::string_view line) const {
    if (logSink_)
        logSink_(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Diagnostics::error(std::string_view text) {
    const std::string line = fmt::format("error: {}", text);
    remember(line);
    // A throwing handler comes back here through guarded with handling_ still set, so its error is
    // logged instead of calling the handler again.
    if (!errorHandler_ || handling_)
        return log(line);
    handling_ = true;
    std::ignore = guarded([&] { errorHandler_(text); });
    handling_ = false;
}

void Diagnostics::missing(std::string_view kind, std::string_view name) {
    const std::string line = fmt::format("missing {}: {}", kind, name);
    if (remember(line))
        log(line);
}

bool Diagnostics::remember(std::string problem) {
    // Once the list is full, known_ stops growing too, and new missing assets go unlogged.
    if (problems_.size() >= kMostProblems || !known_.insert(problem).second)
        return false;
    problems_.push_back(std::move(problem));
    return true;
}

void logLine(std::string_view line) {
    Run::exists() ? Diagnostics::fun_Instance().log(line) : Diagnostics().log(line);
}

void reportError(std::string_view text) {
    Run::exists() ? Diagnostics::fun_Instance().error(text) : Diagnostics().error(text);
}

void reportMissing(std::string_view kind, std::string_view name) {
    Run::exists() ? Diagnostics::fun_Instance().missing(kind, name) : Diagnostics().missing(kind, name);
}

} // namespace qm
