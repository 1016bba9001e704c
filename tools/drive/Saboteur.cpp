#include "tools/drive/Saboteur.h"

#include "platform/core/Files.h"
#include "tools/drive/Audit.h"
#include "tools/drive/Playthrough.h"

#include <fmt/format.h>

#include <iostream>
#include <map>

#include <sys/wait.h>
#include <unistd.h>

namespace qm::drive {
namespace {

namespace fs = std::filesystem;

/// Real seconds, after which a child counts as hanging.
constexpr unsigned kChildTimeLimit = 120;
/// The exit status of a child that has said what went wrong.
constexpr int kFailedStatus = 3;
constexpr double kAftermath = 2;
constexpr double kLongestLock = 40;

/// The files of a folder, which a child shares with its parent and may change.
class FolderSnapshot {
public:
    explicit FolderSnapshot(fs::path folder) : folder_(std::move(folder)), files_(read()) {}

    void restore() const {
        const auto now = read();
        for (const auto& [path, bytes] : now) {
            if (!files_.contains(path))
                fs::remove(path);
        }
        for (const auto& [path, bytes] : files_) {
            if (!now.contains(path) || now.at(path) != bytes)
                writeFile(path, bytes);
        }
    }

private:
    std::map<fs::path, std::string> read() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            if (auto bytes = readFile(entry.path()))
                files[entry.path()] = std::move(*bytes);
        }
        return files;
    }

    fs::path folder_;
    std::map<fs::path, std::string> files_;
};

std::optional<std::string> findProblem(const Playthrough& game, std::string_view start) {
    for (const std::string& problem : game.toleratedProblems()) {
        if (problem.starts_with(start))
            return problem;
    }
    return std::nullopt;
}

} // namespace

void Saboteur::watch(Playthrough& game) {
    game.wiretap().request = [this, &game](zq::WireMessage& message) { tamper(game, message, true); };
    game.wiretap().reply = [this, &game](zq::WireMessage& message) { tamper(game, message, false); };
}

void Saboteur::tamper(Playthrough& game, zq::WireMessage& message, bool isRequest) {
    const Value data = Value::parse(message.data);
    if (!isRequest) {
        const double now = game.server().now();
        repliesAtOnce_ = std::exchange(replyTime_, now) == now ? repliesAtOnce_ + 1 : 1;
    }
    if (trial_) {
        trial_->refused = trial_->refused || (message.action == trial_->action + "_back" && data.has("description"));
        return;
    }
    const auto takes = [&](const std::string& prefix) { return message.action.starts_with(prefix); };
    if ((!prefixes_.empty() && std::ranges::none_of(prefixes_, takes)) || data.has("description") ||
        !tried_.insert(message.action).second)
        return;

    const FolderSnapshot state(Files::fun_Instance().writableRoot());
    for (const Mutant& mutant : mutantsOf(data)) {
        const pid_t child = fork();
        if (child == 0) {
            alarm(kChildTimeLimit);
            trial_ = {message.action, mutant, isRequest, game.isInGame(), clientBooks()};
            message.data = mutant.data;
            game.tolerateProblems();
            game.afterThisFrame([this, &game] { conclude(game); });
            return;
        }
        int status = -1;
        if (child > 0)
            waitpid(child, &status, 0);
        ++trials_;
        failures_ += status != 0;
        if (status != 0 && WEXITSTATUS(status) != kFailedStatus)
            std::cerr << fmt::format("{}, {}: crashed or hung\n", message.action, mutant.change);
        state.restore();
    }
}

void Saboteur::conclude(Playthrough& game) {
    try {
        trial_->isRequest ? judgeRequest(game) : judgeReply(game);
        _exit(0);
    } catch (const std::exception& error) {
        std::cerr << fmt::format("{}, {}: {}\n", trial_->action, trial_->mutant.change, error.what());
        _exit(kFailedStatus);
    }
}

void Saboteur::judgeReply(Playthrough& game) const {
    // A sound reply of the same frame may rightly have changed the books.
    if (const auto error = findProblem(game, "error");
        error && repliesAtOnce_ == 1 && clientBooks() != trial_->booksBefore)
        throw Failure(fmt::format("it changed the books, but was reported ({})", *error));
    game.wait(kAftermath);
    game.waitForInput(kLongestLock);
    game.checkDrawing();
}

void Saboteur::judgeRequest(Playthrough& game) const {
    game.wait(kAftermath);
    game.waitForInput(kLongestLock);
    if (const auto error = findProblem(game, "error: the server failed"))
        throw Failure(*error);
    // Versions and accounts (all that is sent before the game) and channel codes may be any number.
    if (!trial_->inGame || trial_->mutant.change.starts_with("data/platform"))
        return;
    if (trial_->mutant.absurd && !trial_->refused)
        throw Failure("the server took it");
    // The tutorial does not wait for its upload.
    if (trial_->refused && trial_->action != NetModule::home::newer.name)
        game.compareBooks();
}

} // namespace qm::drive
