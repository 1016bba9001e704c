/*
 * Runs a child program with its output going to a file, and watches it by polling. Waiting for a
 * line, for the end, or after a signal all rest on hasEnded, which collects the exit status once
 * and keeps it.
 */
#include "tests/support/Process.h"

#include "platform/core/Locations.h"
#include "tests/support/RealTime.h"
#include "util/Text.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {

Process::Process(std::vector<std::string> command) {
    // The pointers lead into the strings of command, which therefore must stay unchanged until the
    // spawn. The list has to end with a null.
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_ / "output").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Must follow the opening of the file: both outputs then share one file position and do not
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&id_, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    stop(SIGTERM);
}

std::string Process::awaitLine(const std::string& start) {
    const auto begins = [&](const std::string& line) { return line.starts_with(start); };
    return awaitLine(begins, "line \"" + start + "\"").substr(start.size());
}

std::string Process::awaitLine(const std::function<bool(const std::string&)>& fits, const std::string& what) {
    std::optional<std::string> found;
    eventually([&] {
        // Asked before the output is read. The other way round, a line written just before the end
        // could be missed.
        const bool ended = hasEnded();
        std::vector<std::string> lines = split(output(), "\n");
        // What follows the last newline may be half a line: a port 45123 could be read as 45.
        lines.pop_back();
        if (const auto line = std::ranges::find_if(lines, fits); line != lines.end())
            found = *line;
        return found || ended;
    });
    return found ? *found : throw std::runtime_error("no " + what + " in: " + output());
}

bool Process::hasEnded() {
    // An exit code of 3 is kept as 3, death by SIGKILL as -9. Once collected, the id is not waited
    // for again, as the system may reuse it.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return status_.has_value();
}

int Process::wait() {
    return eventually([this] { return hasEnded(); }) ? *status_ : stop(SIGKILL);
}

int Process::stop(int signal) {
    if (!hasEnded())
        kill(id_, signal);
    return wait();
}

Process startProgram(const std::string& name, std::vector<std::string> options, const std::string& display) {
    // The leaks that show at the end of a windowed program are the graphics driver's.
    const std::string leaks = display.empty() ? "1" : "0";
    options.insert(options.begin(), {"env", "DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                     "LSAN_OPTIONS=detect_leaks=" + leaks, locations::programs() / name});
    return Process(std::move(options));
}

} // namespace qm
