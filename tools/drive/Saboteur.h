#pragma once

#include "platform/zq/WireMessage.h"
#include "tools/drive/Caller.h"
#include "tools/drive/Mutants.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qm::drive {

class Playthrough;
struct PlaythroughSetup;

/// Tries damaged messages on a journey without disturbing it. At the first request, reply or push of each name, the
/// process forks once for each mutant: the child goes on with the mutant in place of the message, judges what comes of
/// it, and ends. The parent then goes on with the sound message.
///
/// No mutant may crash a side or leave the input locked. A reply that the client reports must have changed nothing of
/// `clientBooks` (which can be judged only when it was the one reply of its frame). A request must not be the server's
/// own error; with an absurd number it must be refused; and after a refusal the books of the two sides must agree. A
/// request that names something of another seeded player's, who is online, must be refused and change nothing of that
/// player's; and afterwards, what is pushed to that player must reach him and not the player.
class Saboteur {
public:
    /// It takes the messages whose names begin with one of these; with none, all.
    explicit Saboteur(std::vector<std::string> prefixes) : prefixes_(std::move(prefixes)) {}

    /// Seeds a player who holds one of every hero, prop and piece of equipment. Every player numbers its own cards and
    /// stacks, so this one's ids go beyond the sender's of each kind, and a request can be made to name one of them.
    static void prepare(PlaythroughSetup& setup);
    /// It must outlive the game.
    void watch(Playthrough& game);

    int trials() const { return trials_; }
    int failures() const { return failures_; }
    /// The mutants tried, and those that did harm, by their kind.
    const std::map<std::string, std::pair<int, int>>& byKind() const { return byKind_; }
    const std::set<std::string>& messages() const { return tried_; }

private:
    /// What a child is trying.
    struct Trial {
        std::string action;
        Mutant mutant;
        bool isRequest = false;
        bool inGame = false;
        Value booksBefore;
        bool refused = false;
        /// Of the other player whose id the mutant names, with that player online.
        std::shared_ptr<Caller> owner;
        Value ownersBooksBefore;
        /// A push to the owner that came to the player.
        std::optional<std::string> strayPush;
    };

    void tamper(Playthrough& game, zq::WireMessage& message, bool isRequest);
    std::vector<Mutant> mutantsFor(Playthrough& game, std::string_view action, const Value& data, bool isRequest);
    [[noreturn]] void conclude(Playthrough& game);
    void judgeReply(Playthrough& game) const;
    void judgeRequest(Playthrough& game) const;
    /// Pushes to the owner of the ids, after the trial: on both of his connections, and to his company's channel. None
    /// may come to the player, and each must reach the owner.
    void checkOwnersPushes(Playthrough& game) const;

    std::vector<std::string> prefixes_;
    std::set<std::string> tried_;
    std::optional<Trial> trial_;
    /// Where the owners of the ids that the mutants name play.
    std::string ownersZone_;
    /// When the last reply came, and how many came in that frame.
    double replyTime_ = 0;
    int repliesAtOnce_ = 0;
    int trials_ = 0;
    int failures_ = 0;
    std::map<std::string, std::pair<int, int>> byKind_;
};

} // namespace qm::drive
