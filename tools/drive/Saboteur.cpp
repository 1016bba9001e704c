/*
 * Puts damaged messages into a running journey, each in a forked child, and judges what they do to
 * the client and the server. `tamper` sees every message on the wire: in the parent it makes the
 * mutants, forks and counts the results, while in a child it only observes. A child sends its
 * mutant on, lets the frame end, and then leaves through `conclude` with an exit status that the
 * parent reads. Memory is separate after the fork but files are not, so the parent restores the
 * writable folder after each child. Mutants that name another player's ids rely on a furnished
 * hoarder, who is built the same way in parent and child.
 */
#include "tools/drive/Saboteur.h"

#include "game/data/UserInfo.h"
#include "platform/core/Files.h"
#include "rules/CardRules.h"
#include "server/core/Content.h"
#include "server/ledger/Company.h"
#include "server/ledger/Friends.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Post.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Sea.h"
#include "server/ledger/Stage.h"
#include "tools/drive/Audit.h"
#include "tools/drive/Playthrough.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cerrno>
#include <csignal>
#include <cstring>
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
// How long a child lets the game run on after a mutant, so that late effects show before they are
// judged.
constexpr double kAftermath = 2;
// The limit given to `waitForInput`: input that stays locked for longer counts against the mutant.
constexpr double kLongestLock = 40;
constexpr auto kHoarder = "hoarder";
constexpr auto kHoardersCompany = "百宝行";
/// Players whom the hoarder's side makes when the seeds leave him too few helpers: the account and the role of each.
constexpr std::pair<const char*, const char*> kPassersBy[] = {{"passer-by", "过路客"}, {"wayfarer", "外乡人"}};
/// What the pushes to another player carry, which no message of the game does.
constexpr auto kOthersPush = "meant for another";

/// The files of a folder, which a child shares with its parent and may change.
class FolderSnapshot {
public:
    // `read` walks `folder_`, so `folder_` must stay declared before `files_`.
    explicit FolderSnapshot(fs::path folder) : folder_(std::move(folder)), files_(read()) {}

    // Takes away files that have appeared since the snapshot, then writes back those that are gone
    // or differ. Files with the same bytes are left untouched.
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

/// Reads the server's books, and keeps nothing that reading them may have written.
void peek(server::Server& server, const std::function<void(server::World&)>& read) {
    // A type of its own, so that the handler below catches nothing but this deliberate way out; an
    // error thrown by `read` still reaches the caller.
    struct Discarded {};
    try {
        server.transact([&](server::World& world) {
            read(world);
            // Leaving `transact` by an exception is what makes it drop the changes. A plain return
            // would keep them.
            throw Discarded{};
        });
    } catch (const Discarded&) {
    }
}

// Collects the ids that belong to a player, by kind. The same kinds are filled for the sender and
// for the hoarder, so that the two can be set against each other when a request's ids are swapped.
// One id may stand under several kinds, as a friend is also in "friend" and may be in "rival".
Holdings holdingsOf(server::Player player) {
    // The player's own id counts as a member and as a rival, so these two kinds are not empty even
    // for someone who knows nobody.
    Holdings held{{"member", {player.id()}}, {"rival", {player.id()}}};
    for (const server::Offer& offer : player.state<server::LadderStanding>().offered)
        held["rival"].insert(offer.memberId);
    for (const auto& [id, card] : player.cards().owned)
        held["card"].insert(id);
    // Props and equipment are two shelves of the same shape, so one loop visits both through
    // pointers to members. The ids taken are those of the stacks, not the `sysId` by which the
    // shelf is keyed.
    for (const auto& [shelf, kind] :
         {std::pair(&server::Bag::props, "prop"), std::pair(&server::Bag::equips, "equip")}) {
        for (const auto& [sysId, stack] : player.bag().*shelf)
            held[kind].insert(stack.id);
    }
    const server::Friends& friends = player.state<server::Friends>();
    held["friend"].insert(friends.friends.begin(), friends.friends.end());
    held["asker"].insert(friends.requests.begin(), friends.requests.end());
    for (const server::FriendGift& gift : player.state<server::FriendGifts>().gifts)
        held["mail"].insert(gift.id);
    for (const server::Revenge& revenge : player.state<server::LadderStanding>().revenges)
        held["mail"].insert(revenge.id);
    for (const server::Gift& gift : player.state<server::GiftBox>().gifts)
        held["gift box"].insert(gift.id);
    for (const server::SeaHelper& helper : player.state<server::SeaRun>().helpers)
        held["helper"].insert(helper.memberId);
    held["company"].insert(player.account().companyId);
    if (const server::Firm* firm = server::firmOf(player)) {
        held["colleague"].insert(firm->members.begin(), firm->members.end());
        for (const server::Application& application : firm->applicants)
            held["applicant"].insert(application.memberId);
    }
    return held;
}

// One of everything is taken from the data tables, so the seed grows with them. Cards that cannot
// be recruited are left out. Props and equipment are objects from the id, written as text, to a
// count of 1.
Value hoardersSeed(const StaticData& data) {
    Value heroes = Value::array();
    for (const CardRow& card : data.CardData) {
        if (isRecruitable(card))
            heroes.push(card.sysId);
    }
    Value props = Value::object();
    for (const PropsRow& prop : data.PropsData)
        props.set(std::to_string(prop.sysId), 1);
    Value equips = Value::object();
    for (const EquipmentRow& piece : data.EquipmentData)
        equips.set(std::to_string(piece.sysId), 1);
    return {{"nickname", "百宝客"}, {"level", 30}, {"heroes", heroes}, {"props", props}, {"equips", equips}};
}

/// The hoarder of the sender's zone, given what no seed holds and the journey's own world need not see: a company, a
/// gift bag in his box, and, with the help of other players who have a role and are neither the sender nor in touch
/// with him, a friend, a friend's gift, a revenge, a friend's request, an application to his company and a sea helper
/// whom he has hired and who is not on the sender's list. The helpers are the other seeded players, made up to two by
/// passers-by who know nobody: a seeded player who has asked the sender, or been asked, is no helper. Changes the same
/// books in the same way whenever it is given the same ones, so that a child can keep what its parent only looked at.
server::Player furnishedHoarder(server::World& world, const Value& seeds, server::Player sender) {
    const std::string& zone = sender.account().zone;
    const server::Player hoarder = server::enterZone(world, zone, server::identityOf("", kHoarder));
    const server::Friends& sendersFriends = sender.state<server::Friends>();
    std::vector<server::Player> helpers;
    for (const auto& [name, seed] : seeds.members()) {
        if (name == kHoarder)
            continue;
        const server::Player other = server::enterZone(world, zone, server::identityOf("", name));
        if (other.id() != sender.id() && other.hasRole() && !sendersFriends.isFriend(other.id()) &&
            !sendersFriends.hasAsked(other.id()) && !other.state<server::Friends>().hasAsked(sender.id()))
            helpers.push_back(other);
    }
    // Two helpers are needed below. With one seeded helper only the first passer-by is added; with
    // two or more, none. A passer-by gets his name only if he has no role yet, so a repeated call
    // does not rename him.
    for (const auto& [account, nickname] : kPassersBy) {
        if (helpers.size() >= 2)
            break;
        const server::Player passerBy = server::enterZone(world, zone, server::identityOf("", account));
        if (!passerBy.hasRole())
            server::rename(passerBy, nickname);
        helpers.push_back(passerBy);
    }
    if (!server::firmOf(hoarder))
        server::joinCompany(hoarder, kHoardersCompany);
    if (!world.data.GiftBagData.empty())
        server::fileGift(hoarder, world.data.GiftBagData.begin()->sysId);
    // The loop above has brought the list to at least two, so the indexes 0 and 1 exist. The
    // friend and the asker are different players, which keeps the id of a friend apart from that
    // of a request.
    const server::Player friendly = helpers[0];
    server::befriend(hoarder, friendly);
    server::fileFriendGift(friendly, hoarder, server::wishOf(hoarder));
    hoarder.state<server::LadderStanding>().revenges.push_back(
        {.id = world.books.nextId("revenge"), .memberId = friendly.id(), .foughtAt = world.now});
    const server::Player asker = helpers[1];
    hoarder.state<server::Friends>().requests.push_back(asker.id());
    // `joinCompany` above has to come first, as this dereferences the hoarder's company. The
    // application is then written on both sides, in the company's list and in the asker's own
    // membership.
    server::Firm& firm = *server::firmOf(hoarder);
    firm.applicants.insert(firm.applicants.begin(), {asker.id(), world.now});
    asker.state<server::Membership>().applications.push_back(firm.id);
    server::SeaRun& run = hoarder.state<server::SeaRun>();
    const std::vector<server::SeaHelper>& offered = sender.state<server::SeaRun>().helpers;
    // A lender who also stood on the sender's list would give an id that the sender may rightly
    // name, and the mutant would then prove nothing. When nobody qualifies, the hoarder simply has
    // no sea helper.
    const auto lender = std::ranges::find_if(helpers, [&](server::Player other) {
        return !other.cards().owned.empty() &&
               std::ranges::count(offered, other.id(), &server::SeaHelper::memberId) == 0;
    });
    if (run.helpers.empty() && lender != helpers.end()) {
        const server::OwnedCard& card = lender->cards().owned.begin()->second;
        const auto hp = static_cast<std::int64_t>(server::fighterOf(world.data, card).hp);
        run.helpers.push_back({.memberId = lender->id(), .card = card.id, .hired = true, .health = {hp, hp, 0}});
    }
    return hoarder;
}

/// What the sender and the hoarder of his zone hold.
struct Neighbour {
    std::string zone;
    Holdings holdings;
    Holdings sendersHoldings;
};

// Looks at the hoarder as he would be if furnished, and keeps none of it, so the journey's own
// books stay as they were. A child that wants these ids to exist has to furnish him again. Empty
// when the server has no account for the sender, as may be so early in a journey.
std::optional<Neighbour> neighbourOf(server::Server& server, int sender) {
    std::optional<Neighbour> found;
    peek(server, [&](server::World& world) {
        if (!world.books.find<server::Account>(sender))
            return;
        const server::Player player(world, sender);
        const server::Player hoarder = furnishedHoarder(world, server.content().settings["players"], player);
        found = {player.account().zone, holdingsOf(hoarder), holdingsOf(player)};
    });
    return found;
}

/// What the server keeps of a player that no passing time changes.
Value booksOf(server::Server& server, int memberId) {
    Value books;
    peek(server, [&](server::World& world) {
        const server::Player player(world, memberId);
        Value account(player.account());
        // These fields move as the clock runs, and a child lets time pass between its two
        // readings. Left in, they would make the books differ even if the mutant had touched
        // nothing.
        for (const char* clock : {"energy", "energyDue", "skillNum", "skillTime", "lastLogin"})
            account.erase(clock);
        books = {{"account", account},
                 {"bag", Value(player.bag())},
                 {"cards", Value(player.cards())},
                 {"rank", player.zoneState<server::LadderBoard>().rankOf(player.id())},
                 {"ladder", Value(player.state<server::LadderStanding>())},
                 {"friends", Value(player.state<server::Friends>())},
                 {"friend gifts", Value(player.state<server::FriendGifts>())},
                 {"gift box", Value(player.state<server::GiftBox>())},
                 {"membership", Value(player.state<server::Membership>())},
                 {"sea", Value(player.state<server::SeaRun>())}};
        // Without a company the key is left out, so joining or leaving one also shows as a
        // difference.
        if (const server::Firm* firm = server::firmOf(player))
            books.set("company", Value(*firm));
    });
    return books;
}

/// How a child ended that did not say what went wrong: out of time, killed (on a loaded machine, for want of memory as
/// often as not), or crashed.
std::optional<std::string> unsaidEnd(int status) {
    // Status 0 means no harm, and `kFailedStatus` that the child has printed its own message, so
    // neither needs another line. Status 1, for instance, gives "ended with status 1".
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == kFailedStatus
                   ? std::nullopt
                   : std::optional(fmt::format("ended with status {}", WEXITSTATUS(status)));
    // `waitpid` is called without options, so a child that did not exit was ended by a signal.
    const int signal = WTERMSIG(status);
    if (signal == SIGALRM)
        return fmt::format("hung: not done in {} s", kChildTimeLimit);
    return fmt::format("killed by signal {} ({})", signal, strsignal(signal));
}

// Gives the first tolerated problem with this beginning. "error" also finds "error: the server
// failed", while the longer text finds only that sort.
std::optional<std::string> findProblem(const Playthrough& game, std::string_view start) {
    for (const std::string& problem : game.toleratedProblems()) {
        if (problem.starts_with(start))
            return problem;
    }
    return std::nullopt;
}

} // namespace

void Saboteur::prepare(PlaythroughSetup& setup) {
    // The caller's own change is moved into the new function and runs first. The hoarder is then
    // made from the data as that change left it, and replaces a seed of the same name.
    setup.changeContent = [change = std::move(setup.changeContent)](server::Content& content) {
        if (change)
            change(content);
        content.settings.edit("players").set(kHoarder, hoardersSeed(content.data));
    };
}

void Saboteur::watch(Playthrough& game) {
    game.wiretap().request = [this, &game](zq::WireMessage& message) { tamper(game, message, true); };
    game.wiretap().reply = [this, &game](zq::WireMessage& message) { tamper(game, message, false); };
}

void Saboteur::tamper(Playthrough& game, zq::WireMessage& message, bool isRequest) {
    const Value data = Value::parse(message.data);
    if (!isRequest) {
        const double now = game.server().now();
        // `exchange` stores the new time and hands back the old one. Replies at 10, 10 and 12 give
        // counts of 1, 2 and 1. This stands before the test for a trial, so a child goes on
        // counting replies that follow its mutant in the same frame, which `judgeReply` needs to
        // know.
        repliesAtOnce_ = std::exchange(replyTime_, now) == now ? repliesAtOnce_ + 1 : 1;
    }
    // Inside a child nothing more is damaged and nothing forks again; the messages are only
    // watched. A refusal is the reply named after the action with "_back" added that carries a
    // "description", and once seen it stays noted.
    if (trial_) {
        trial_->refused = trial_->refused || (message.action == trial_->action + "_back" && data.has("description"));
        if (message.data.find(kOthersPush) != std::string::npos)
            trial_->strayPush = message.action;
        return;
    }
    const auto takes = [&](const std::string& prefix) { return message.action.starts_with(prefix); };
    // The name is entered last, so a message passed over for its prefix, or because it carries a
    // "description", does not use it up. A later sound message of that name can still be tried.
    if ((!prefixes_.empty() && std::ranges::none_of(prefixes_, takes)) || data.has("description") ||
        !tried_.insert(message.action).second)
        return;

    // Taken before the first fork, while the folder is still as the journey left it.
    const FolderSnapshot state(Files::fun_Instance().writableRoot());
    for (const Mutant& mutant : mutantsFor(game, message.action, data, isRequest)) {
        const pid_t child = fork();
        if (child == 0) {
            // An alarm that nobody handles ends the process with SIGALRM, which `unsaidEnd`
            // reports as hanging. Without it the parent would wait forever on a child that is
            // stuck.
            alarm(kChildTimeLimit);
            // The client's books are read here, before the mutant is delivered, to have something
            // to compare with afterwards.
            trial_ = {message.action, mutant, isRequest, game.isInGame(), clientBooks()};
            // For a mutant with another player's id, that player must really be there. The parent
            // has only peeked, so the hoarder is furnished again, this time to stay, and gets the
            // same ids because the books are the same. His own books are read after he logs in, so
            // that the login does not count as a change.
            if (!mutant.owner.empty()) {
                const Value& seeds = game.server()->content().settings["players"];
                game.server()->transact([&](server::World& world) {
                    furnishedHoarder(world, seeds, server::Player(world, userInfo().memberId));
                });
                trial_->owner = std::make_shared<Caller>(*game.server());
                trial_->owner->logIn(mutant.owner, ownersZone_);
                trial_->ownersBooksBefore = booksOf(*game.server(), trial_->owner->memberId());
            }
            // The child returns from here like the parent would, and the mutant travels on in
            // place of the message. From now on problems are gathered instead of ending the run,
            // and `conclude` judges them once the frame is over.
            message.data = mutant.data;
            game.tolerateProblems();
            game.afterThisFrame([this, &game] { conclude(game); });
            return;
        }
        // Stays at -1 when the fork or the wait fails, so a mutant that could not be tried counts
        // as a failure too.
        int status = -1;
        std::optional<std::string> end;
        if (child > 0 && waitpid(child, &status, 0) == child)
            end = unsaidEnd(status);
        else
            end = fmt::format("not tried: {}", std::strerror(errno));
        ++trials_;
        failures_ += status != 0;
        // A kind seen for the first time starts from 0 and 0. The names are references into the
        // map, so the additions below are kept there.
        auto& [tried, harmful] = byKind_[mutant.kind];
        ++tried;
        harmful += status != 0;
        if (end)
            std::cerr << fmt::format("{}, {}: {}\n", message.action, mutant.change, *end);
        // Must happen before the next fork and before the journey goes on, or both would find
        // files that this child has changed.
        state.restore();
    }
}

// Both directions get the general mutants, but only requests get those that name another player's
// ids, since it is for the server to refuse them.
std::vector<Mutant> Saboteur::mutantsFor(Playthrough& game, std::string_view action, const Value& data,
                                         bool isRequest) {
    std::vector<Mutant> mutants = mutantsOf(action, data);
    if (!isRequest)
        return mutants;
    if (const auto neighbour = neighbourOf(*game.server(), userInfo().memberId)) {
        // Set in the parent before it forks, so each child inherits the zone that it needs to log
        // the owner in and to chat.
        ownersZone_ = neighbour->zone;
        std::ranges::move(othersIdsIn(action, data, neighbour->sendersHoldings, kHoarder, neighbour->holdings),
                          std::back_inserter(mutants));
    }
    return mutants;
}

// Ends the child on either path, so that it cannot play on as a second copy of the journey.
// `_exit` skips destructors and exit handlers, which would otherwise act on things shared with the
// parent, and it does not write out buffers copied from it. `std::cerr` is not held back, so the
// message is printed before the process ends.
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
    if (const auto error = findProblem(game, "error"); error && repliesAtOnce_ == 1) {
        const Value books = clientBooks();
        std::vector<std::string> changed;
        for (const auto& [name, record] : books.members()) {
            if (record != trial_->booksBefore[name])
                changed.push_back(name);
        }
        if (!changed.empty())
            throw Failure(fmt::format("it changed the {}, but was reported ({})", fmt::join(changed, ", "), *error));
    }
    // This applies whether or not the client reported an error: the game must run on, free its
    // input and still draw.
    game.wait(kAftermath);
    game.waitForInput(kLongestLock);
    game.checkDrawing();
}

// Works by a marked text: `tamper` notes any message to the player that contains `kOthersPush`,
// and the owner's own connection is asked for the same pushes. Together the two sides show that
// the pushes were sent and went to the right one.
void Saboteur::checkOwnersPushes(Playthrough& game) const {
    Caller& owner = *trial_->owner;
    game.server()->transact([&](server::World& world) {
        world.push(owner.memberId(), NetModule::msgPush::to_client, {{"tag", 2}, {"val", "0"}, {"msg", kOthersPush}},
                   server::Service::Message);
        world.push(owner.memberId(), NetModule::shake::result_to_client,
                   {{"fightResult", 2}, {"rivalNickname", kOthersPush}});
    });
    owner.call(NetModule::chat::send.name,
               {{"tag", 3}, {"value", 0}, {"gameZone", ownersZone_}, {"content", kOthersPush}});
    // Gives the pushes time to arrive on both sides. Checked at once, a stray might not have come
    // yet.
    game.wait(kAftermath);
    if (trial_->strayPush)
        throw Failure(fmt::format("{} for {} came to the player", *trial_->strayPush, trial_->mutant.owner));
    // That nothing strayed would also be true if nothing had been sent, so each push must be found
    // with the owner.
    for (const NetReply push : std::initializer_list<NetReply>{
             NetModule::msgPush::to_client, NetModule::shake::result_to_client, NetModule::chat::receive}) {
        if (owner.takePushes(push.name).empty())
            throw Failure(fmt::format("{} never reached {}", push.name, trial_->mutant.owner));
    }
}

// Goes from the general to the particular: an error of the server's own fails any request, then
// come the checks on the owner, and last those that hold only in the game. The wait comes first,
// so that a refusal has had time to come back and be noted.
void Saboteur::judgeRequest(Playthrough& game) const {
    game.wait(kAftermath);
    game.waitForInput(kLongestLock);
    if (const auto error = findProblem(game, "error: the server failed"))
        throw Failure(*error);
    if (trial_->owner) {
        if (!trial_->refused && trial_->mutant.mustBeRefused)
            throw Failure("the server took it");
        // Compared even after a refusal, since a request may be refused after part of it was done.
        // It comes before the pushes, as those act in the owner's name.
        if (booksOf(*game.server(), trial_->owner->memberId()) != trial_->ownersBooksBefore)
            throw Failure(fmt::format("it changed the books of {}", trial_->mutant.owner));
        checkOwnersPushes(game);
    }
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
