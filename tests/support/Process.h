#pragma once

#include "tests/support/TempDir.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace qm {

/// A program that a test has started, with both its outputs in one file. One that still runs at the end is stopped.
class Process {
public:
    /// The program is looked for on the path. Throws when it can't be started.
    explicit Process(std::vector<std::string> command);
    ~Process();

    std::string output() const { return readFile(folder_ / "output").value_or(""); }
    /// Waits for the first line that begins like this, and gives its rest. Throws when the program ends without one.
    std::string awaitLine(const std::string& start);
    /// Waits for the first line that fits, and gives it. Throws when the program ends without one, naming `what`.
    std::string awaitLine(const std::function<bool(const std::string&)>& fits, const std::string& what);

    pid_t id() const { return id_; }
    bool hasEnded();
    /// Waits for the end. The status is negative for a signal's number.
    int wait();
    int stop(int signal);

private:
    TempDir folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// Starts one of this build's programs.
Process startProgram(const std::string& name, std::vector<std::string> options, const std::string& display = "");

} // namespace qm
