/*
 * Runs the game client and a practice server side by side in one process and plays the client
 * through simulated touches and typed text. Time passes in step, which moves host and server on by
 * the same amount and turns newly reported problems into a Failure; the waits, presses and drags
 * are built on it. The log hook set up in equip notes when each reply was last heard, and
 * compareBooks uses those times to tell which server changes the client cannot know of yet. A
 * playthrough calls enter before it aims at anything in the game scene.
 */
#include "tools/drive/Playthrough.h"

#include "frame/base/BaseLayer.h"
#include "frame/managers/GameManager.h"
#include "game/App.h"
#include "platform/core/Clock.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Locations.h"
#include "platform/core/Value.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Background.h"
#include "platform/engine/Engine.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/widgets/Keyboard.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/native/ui/Wait.h"
#include "server/ledger/Company.h"
#include "server/ledger/Ladder.h"
#include "server/ledger/Player.h"
#include "server/ledger/Roster.h"
#include "tools/drive/Audit.h"
#include "tools/drive/Caller.h"
#include "util/LocalTime.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <tuple>

namespace qm::drive {
namespace {

constexpr int kFinger = 0;
// At the default frame of 1/60 s a drag moves for a quarter of a second.
constexpr int kDragFrames = 15;
constexpr double kRestBeforeLift = 0.2;
/// A target is at rest after so many frames in one place. One that bobs for ever is tapped after the greater number.
constexpr int kFramesAtRest = 4;
// Two seconds at the default frame length, well within the usual patience of 20 s.
constexpr int kFramesInMotion = 120;
/// The heads-up bar sends its first requests a moment after the home screen appears.
constexpr double kSettlingTime = 0.3;
/// How the log begins the line of a reply or a push that came.
constexpr std::string_view kHeard = "<- ";

/// A reply that the client takes for a refusal, and from which it stores nothing: one with a description, unless that
/// tells of a lost connection. A refusal is short enough to be logged whole.
bool isRefusal(std::string_view data) {
    // Data that does not parse is no refusal, so its reply counts as heard.
    const std::optional<Value> reply = Value::tryParse(data);
    return reply && reply->has("description") && (*reply)["description"].toString() != "disconnect";
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool sameDay(const LocalTime& one, const LocalTime& other) {
    return one.year == other.year && one.month == other.month && one.day == other.day;
}

HostSettings settingsFor(const PlaythroughSetup& setup, const std::filesystem::path& state,
                         const std::string& channelKey) {
    HostSettings settings{.window = setup.window, .assets = locations::assets(), .state = state};
    if (!setup.player.empty())
        settings.playAs(setup.player);
    // Set after playAs, so that the server's own key and a channel named in the setup have the
    // last word.
    settings.channelKey = channelKey;
    settings.channel = setup.channel.value_or(settings.channel);
    return settings;
}

bool takesInput() {
    return !ui::wait::isShow() && !ui::wait::isLocked();
}

} // namespace

// The members are built in the order of their declaration, and host_ must stay last: its settings
// need the server's channel key and the state folder, and its equip hook reaches the server, the
// faults and the wiretap.
Playthrough::Playthrough(const PlaythroughSetup& setup)
    : server_(
          [&](server::Content& content) {
              if (!setup.player.empty())
                  changeSeed(content, setup.player, setup.changes);
              // Runs after the player's seed has been changed, so it sees those changes and may
              // override them.
              if (setup.changeContent)
                  setup.changeContent(content);
          },
          setup.state ? *setup.state / "server.db" : ""),
      ownState_(setup.state ? std::nullopt : std::make_optional<TempDir>()),
      display_(setup.onScreen ? Display(setup.window.width, setup.window.height, "Quelmarch")
                              : Display(setup.window.width, setup.window.height)),
      host_(settingsFor(setup, setup.state ? *setup.state : ownState_->path(), (*server_).channelKey()), display_,
            {appRun, netReceiveHandle, c2Script},
            {.equip = [this](Run& run) { equip(run); },
             .openUrl = [this](const std::string& url) { openedUrls_.push_back(url); },
             .pay = setup.pay}) {}

void Playthrough::equip(Run& run) {
    const auto log = [this](std::string_view line) {
        log_.emplace_back(line);
        if (!line.starts_with(kHeard))
            return;
        // In a line such as "<- chat.send {...}" the name starts at index 3 and ends at the next
        // space; the rest is the data. A refusal leaves the time of the last accepted reply as it
        // was.
        const std::size_t nameEnd = line.find(' ', kHeard.size());
        if (!isRefusal(line.substr(nameEnd + 1)))
            heardAt_[std::string(line.substr(kHeard.size(), nameEnd - kHeard.size()))] = server_.now();
    };
    // The count is an index into the run's own list of problems. One kept from an earlier run, say
    // 5 against a new list of 2, would make checkProblems start beyond the end.
    problemsSeen_ = 0;
    run.get<Diagnostics>().setLogSink(log);
    run.emplace<Clock>(server_.now());
    // Silent and in step with its clock, on a window too.
    run.emplace<Audio>(Audio::Output::Silent);
    run.emplace<Background>(Background::Mode::Inline);
    run.emplace<zq::Network, LocalNetwork>(*server_, faults_, wiretap_, log);
}

void Playthrough::enter() {
    // The zone is chosen and the script started only once the version check has passed; the server
    // list is asked for through a separate Caller, not through the client's screens.
    waitFor("the version check", [] { return gameManager().Status == VersionStatus::Current; });
    const Value zones = Caller(*server_).call(NetModule::account::server.name);
    settings().CurrentServer = ServerEntry::read(zones["servers"].column(1));
    std::ignore = guarded([] { c2Script("app.run"); });
    waitFor("the game scene", [this] { return isInGame(); });
    wait(kSettlingTime);
    waitForInput();
}

void Playthrough::restart() {
    host_.requestRestart();
    step();
}

// The first check catches what was reported between frames, the second what this frame caused. The
// task is moved out before it runs, so one that calls afterThisFrame again schedules for the next
// frame. If a check throws, the task stays pending.
void Playthrough::step(double seconds) {
    checkProblems();
    host_.step(seconds);
    server_.advance(seconds);
    checkProblems();
    if (const auto task = std::exchange(afterFrame_, {}))
        task();
}

// Whole frames are played until the time is reached, so 0.04 s takes three frames of 1/60 s. Zero
// or less plays none.
void Playthrough::wait(double seconds) {
    for (const double end = server_.now() + seconds; server_.now() < end;)
        step();
}

// The condition is tested before any frame, so one that already holds costs no time. It is called
// once per frame, which aimAt relies on for its counting.
void Playthrough::waitFor(std::string_view what, const std::function<bool()>& done, double patience) {
    for (const double end = server_.now() + patience; !done(); step()) {
        if (server_.now() > end)
            throw Failure(fmt::format("waited {} s in vain for {}", patience, what));
    }
}

void Playthrough::waitForInput(double patience) {
    waitFor("the input to be unlocked", takesInput, patience);
}

Vec2 Playthrough::aimAt(const Target& target, double patience) {
    std::optional<Vec2> place;
    int framesSeen = 0;
    int framesStill = 0;
    // The first sighting counts as no still frame, so a resting target is ready at its fifth look,
    // after four frames. Losing sight of it resets both counts, while locked input only delays the
    // result.
    const auto isReady = [&] {
        const auto before = std::exchange(place, locate(target));
        framesSeen = place ? framesSeen + 1 : 0;
        framesStill = place && place == before ? framesStill + 1 : 0;
        return takesInput() && (framesStill >= kFramesAtRest || framesSeen >= kFramesInMotion);
    };
    waitFor(fmt::format("\"{}\" to be in sight and open to input", target.name), isReady, patience);
    // There is a place here, since both counts are zero while the target is out of sight.
    return *place;
}

void Playthrough::press(Vec2 point, double seconds) {
    Engine::fun_Instance().touches().begin(kFinger, point);
    wait(seconds);
    Engine::fun_Instance().touches().end(kFinger, point);
    step();
}

void Playthrough::drag(Vec2 from, Vec2 to) {
    Engine::fun_Instance().touches().begin(kFinger, from);
    // The touch gets a frame of its own before the first move. From x = 0 to 300 the finger goes
    // 20 further each frame, and the fifteenth move lands exactly on the end point.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        step();
        Engine::fun_Instance().touches().move(kFinger, from + (to - from) * frame / kDragFrames);
    }
    wait(kRestBeforeLift);
    Engine::fun_Instance().touches().end(kFinger, to);
    step();
}

std::string Playthrough::screen() const {
    const GameManager& game = gameManager();
    return game.CurrentLayer && !game.NextLayer ? game.CurrentLayer->fun_GetId() : "";
}

bool Playthrough::isInGame() const {
    return static_cast<bool>(gameManager().gameScene);
}

// Logs in as the client's account with a second caller, then gives the audit three tests of what
// has changed on the server since the client last heard a given reply.
void Playthrough::compareBooks() {
    Caller auditor(*server_);
    const std::string channel = gm::GameDynamic::getInstance().platform();
    const Value login = auditor.enter(auditorsToken(channel), settings().GameZoneTag, channel);
    // A reply that was never heard gives false: there is no earlier day to compare with.
    const auto dayBegun = [this](std::string_view reply) {
        const auto heard = heardAt_.find(reply);
        return heard != heardAt_.end() && !sameDay(LocalTime(static_cast<std::int64_t>(heard->second)),
                                                   LocalTime(static_cast<std::int64_t>(server_.now())));
    };
    // Asks whether a challenger has won against this player since the reply came. If the reply was
    // never heard, any such win counts, however old.
    const auto defenceBeaten = [this, memberId = auditor.memberId()](std::string_view reply) {
        const auto heard = heardAt_.find(reply);
        bool beaten = false;
        server_->transact([&](server::World& world) {
            for (const server::Revenge& fight :
                 server::Player(world, memberId).state<server::LadderStanding>().revenges)
                beaten =
                    beaten || (fight.challengerWon && (heard == heardAt_.end() || fight.foughtAt >= heard->second));
        });
        return beaten;
    };
    const auto takenIn = [this, memberId = auditor.memberId()] {
        if (!heardAt_.contains(NetModule::company::join_back.name))
            return false;
        // Takes the latest of the three messages as the client's last news of its company. With
        // them heard at 100 and 140, an event at 120 is known already, while one at 150 makes the
        // test true.
        double heard = 0;
        for (const std::string_view reply :
             {NetModule::company::join_back.name, NetModule::company::send_companyId_back.name,
              NetModule::chat::company_update_inform.name})
            heard = std::max(heard, heardAt_.contains(reply) ? heardAt_.find(reply)->second : 0.0);
        bool taken = false;
        server_->transact([&](server::World& world) {
            if (const server::Firm* firm = server::firmOf(server::Player(world, memberId)))
                taken = std::ranges::any_of(firm->events,
                                            [&](const server::CompanyEvent& event) { return event.at >= heard; });
        });
        return taken;
    };
    if (const auto differences = audit(login, auditor, {dayBegun, defenceBeaten, takenIn}); !differences.empty())
        throw Failure(fmt::format("client and server disagree:\n  {}", fmt::join(differences, "\n  ")));
}

std::string Playthrough::auditorsToken(const std::string& channel) {
    // On a channel that is not the server's own, the client's token is used again as it stands.
    if (!server::isOwnChannel(channel))
        return settings().Token;
    // The client's pass opens the game login for a day only, and a client that has logged in plays on past that.
    std::string pass;
    server_->transact([&](server::World& world) {
        pass = world.resources.sessions.issuePass(server::identityOf(channel, settings().Account), world.now);
    });
    return pass;
}

void Playthrough::type(std::string_view text) {
    typed_.emplace_back(text);
    Keyboard::fun_Instance().type(text);
    step();
}

// Draws the whole frame with rasterising off, then turns it on again for later shots. A key in
// sight is excused when it occurs anywhere within a typed text, not just when it equals one.
void Playthrough::checkDrawing() {
    Engine& engine = Engine::fun_Instance();
    engine.canvas().setRasterising(false);
    engine.draw();
    engine.canvas().setRasterising(true);
    for (const std::string& key : keysInSight()) {
        if (std::ranges::none_of(typed_,
                                 [&](const std::string& typed) { return typed.find(key) != std::string::npos; }))
            reportMissing("text, shown by its key", key);
    }
    // Throws here for what the drawing and the search for keys reported, instead of at the next
    // step.
    checkProblems();
}

// Draws anew first, so that the capture shows the present state and not the last frame drawn.
void Playthrough::saveShot(const std::filesystem::path& file) {
    Engine::fun_Instance().draw();
    display_.capture().savePng(file);
}

// With 3 problems seen and 5 in the list, the fourth and fifth are fresh. The mark moves on before
// the throw, so a caller that catches the Failure does not get the same problems again.
void Playthrough::checkProblems() {
    const std::vector<std::string>& all = Diagnostics::fun_Instance().problems();
    const std::vector<std::string> fresh(all.begin() + std::exchange(problemsSeen_, all.size()), all.end());
    if (tolerant_)
        tolerated_.insert(tolerated_.end(), fresh.begin(), fresh.end());
    else if (!fresh.empty())
        throw Failure(fmt::format("{}", fmt::join(fresh, "\n")));
}

} // namespace qm::drive
