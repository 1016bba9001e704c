/*
 * Answers the frames of the three services, steps the town's clock and delivers pushes. A frame
 * passes from receive through serve and run to answer, where the route's handler and extensions
 * share one transaction, committed before a reply or push leaves. A route with a preparation goes
 * through prepare instead: its work is handed to offload_, and the session's later frames wait in
 * order. The town's acts reach the same handlers through actAs. Sessions, jobs and later pushes
 * are used here without a lock, so a job's end must run on the serving thread.
 */
#include "server/Server.h"

#include "platform/core/Diagnostics.h"
#include "server/Town.h"
#include "server/ledger/Company.h"
#include "server/ledger/Roster.h"
#include "server/modules/AllModules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

namespace qm::server {
namespace {

/// Requests that a connection may send while one of its own is away. An honest client waits for its login's reply.
constexpr std::size_t kMostWaiting = 16;

Service serviceFor(Access access) {
    switch (access) {
    case Access::Account:
        return Service::Account;
    case Access::Message:
    case Access::MessageLogin:
        return Service::Message;
    default:
        // A new kind of access lands here too, and so is taken for one of the game service unless
        // it gets a case above.
        return Service::Game;
    }
}

void send(Peer& peer, NetReply name, const Value& fields) {
    const std::string data = fields.isNull() ? "{}" : fields.dump();
    peer.send(zq::WireMessage{std::string(name.module), std::string(name.name), data}.encode());
}

/// The last step of the server's clock that has run.
struct Clock {
    // Zero means that no step was ever kept; tick then begins with the present instead of catching
    // up.
    std::int64_t lastStep = 0;

    static constexpr auto kind = "clock";
    void fields(auto& field) { field("lastStep", lastStep); }
};

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::int64_t stepSecondsOf(const Content& content) {
    // At least one minute, since tick divides by the result: a missing setting gives 600 seconds,
    // and a setting of 0 gives 60.
    return std::max(1, content.settings["town"]["stepMinutes"].toInt(10)) * 60;
}

/// The luck of one act at one step: the same on every run. It comes from the act's name, so that a new act changes
/// no other's.
std::uint64_t seedOf(const Value& town, std::int64_t step, int zone, std::string_view act) {
    std::uint32_t name = 2166136261U;
    // Folded by hand because std::hash may differ between libraries, and the cast gives bytes
    // above 127 the same value whether or not char is signed.
    for (const char c : act)
        name = (name ^ static_cast<unsigned char>(c)) * 16777619U;
    // A seed_seq keeps 32 bits of each number, so the step goes in as two halves.
    std::seed_seq sequence{town["seed"].toInt(), static_cast<int>(step), static_cast<int>(step >> 32), zone,
                           static_cast<int>(name)};
    std::array<std::uint32_t, 2> words{};
    sequence.generate(words.begin(), words.end());
    return std::uint64_t{words[0]} << 32 | words[1];
}

void sendRefusal(Peer& peer, const zq::WireMessage& request, std::string_view description) {
    // The reply's name is built from the request, since a refused request may match no route.
    send(peer, {request.model, request.action + "_back"}, {{"description", description}, {"code", Refusal::kCode}});
}

} // namespace

Server::Server(Content content, ServerSetup setup)
    : content_(std::move(content)),
      database_(setup.database),
      dice_(setup.diceSeed),
      resources_{content_,   modules_,
                 database_,  sessions_,
                 dice_,      std::move(setup.host),
                 setup.port, std::move(setup.channelKey)},
      clock_(std::move(setup.clock)),
      offload_(setup.offload ? std::move(setup.offload) : [](std::function<void()> work, std::function<void()> then) {
          // Without an offload the work and its end run inside startJobs, on the caller's thread.
          work();
          then();
      }) {
    // The modules come first: the content checks and the look-up of the town's acts below both ask
    // them.
    addAllModules(modules_);
    for (const Modules::ContentCheck& check : modules_.contentChecks())
        check(content_);
    // Checked at the start because runStep calls what townAct returns without looking whether it
    // is null.
    for (const auto& [name, act] : content_.settings["town"]["acts"].members()) {
        if (!modules_.townAct(name))
            throw std::runtime_error("the town's act " + name + " is done by no module");
    }
    transact(moveCompaniesToTheirPages);
    transact([this](World& world) { openActivities(content_, world); });
    transact(seedAccounts);
    tick();
}

// The time in seconds at which the last kept step ended, or nothing without a file or a clock
// page. With steps of 600 seconds, a lastStep of 3 gives 1800.
std::optional<std::int64_t> Server::clockOf(const std::filesystem::path& database, const Content& content) {
    if (database.empty() || !std::filesystem::exists(database))
        return std::nullopt;
    const auto page = Database(database).read(Clock::kind, "server");
    if (!page)
        return std::nullopt;
    return Value::parse(page->body).as<Clock>().lastStep * stepSecondsOf(content);
}

std::optional<Service> Server::serviceAt(std::string_view path) {
    if (path == "/accountServer/interface")
        return Service::Account;
    if (path == "/gameServer/interface")
        return Service::Game;
    if (path == "/messageServer/interface")
        return Service::Message;
    return std::nullopt;
}

void Server::receive(Peer& peer, std::string_view frame) {
    Sessions::Session& session = sessions_.of(peer);
    if (session.away) {
        // With 16 frames waiting, the next one ends the connection, so a peer cannot grow the
        // queue without bound.
        if (session.waiting.size() >= kMostWaiting)
            return peer.close();
        session.waiting.emplace_back(frame);
        return;
    }
    const auto message = zq::WireMessage::decode(frame);
    if (!message)
        return peer.close();
    guarded(peer, *message, [&] { serve(peer, *message); });
}

// Turns a failure of the work into a refusal that the peer can read. A Refusal is an expected
// answer and is not reported; other failures are reported, and the peer gets a general text
// instead of their details.
void Server::guarded(Peer& peer, const zq::WireMessage& message, const std::function<void()>& work) {
    try {
        work();
    } catch (const Refusal& refusal) {
        sendRefusal(peer, message, refusal.what());
    } catch (const StateUnusable& error) {
        reportError(fmt::format("the server failed at {}: {}", message.action, error.what()));
        sendRefusal(peer, message, "服务器无法保存数据，本次操作没有生效");
    } catch (const std::exception& error) {
        reportError(fmt::format("the server failed at {}: {}", message.action, error.what()));
        sendRefusal(peer, message, "服务器出错，本次操作没有生效");
    }
}

const std::string* Server::file(std::string_view path) const {
    const auto found = content_.files.find(path);
    return found == content_.files.end() ? nullptr : &found->second;
}

void Server::transact(const std::function<void(World&)>& work) {
    World world(resources_, clock_());
    work(world);
    // If the work throws, neither this line nor the next is reached; pushes wait for the commit so
    // that nobody hears of a change that was not kept.
    world.books.commit();
    sendPushes(world);
}

void Server::tick() {
    const std::int64_t now = clock_();
    // Before the early return, so that pushes go out at each tick and not only when a step is due.
    sendDuePushes(now);
    if (now < nextStepAt_)
        return;
    const Value& town = content_.settings["town"];
    const std::int64_t seconds = stepSecondsOf(content_);
    const std::int64_t due = now / seconds;
    std::int64_t last = due;
    transact([&](World& world) {
        // A state that is new, or was left alone for long, begins with the present.
        const std::int64_t kept = world.books.open<Clock>("server").lastStep;
        // With a due step of 100 and catchUpSteps of 6, a kept step of 98 leaves 99 and 100 to
        // run, 80 is raised to 94, and 105, from a clock since set back, becomes 100, so nothing
        // runs.
        if (kept != 0)
            last = std::clamp(kept, due - town["catchUpSteps"].toInt(), due);
        world.books.open<Clock>("server").lastStep = last;
    });
    for (std::int64_t step = last + 1; step <= due; ++step)
        runStep(step, seconds);
    // Set last: if a step throws, the next tick tries again from the last step that was committed.
    nextStepAt_ = (due + 1) * seconds;
}

void Server::runStep(std::int64_t step, std::int64_t seconds) {
    transact([&](World& world) {
        // Kept in the same transaction as the hooks' changes, so a step's hooks can neither be
        // kept twice nor be skipped by a failure.
        world.books.open<Clock>("server").lastStep = step;
        for (const Modules::ClockHook& hook : modules_.clockHooks())
            hook(world, (step - 1) * seconds, step * seconds);
    });
    const Value& town = content_.settings["town"];
    int zone = 0;
    for (const Value& entry : content_.settings["zones"].items()) {
        // Zones count from 1 in the order of the settings, and the number is part of the seed:
        // reordering them changes their luck.
        ++zone;
        for (const auto& [name, how] : town["acts"].members()) {
            Dice dice(seedOf(town, step, zone, name));
            // The daily rate scaled to one step: 36 a day with steps of 600 seconds is a chance of
            // 0.25. An act runs at most once per zone and step, here 144 times a day, however high
            // its rate.
            if (!dice.chance(how["perDay"].toDouble() * static_cast<double>(seconds) / kSecondsPerDay))
                continue;
            Town actors(*this, entry["tag"].toString(), dice);
            // Caught for each act, so that one failure does not cost the other acts and zones
            // their turn.
            try {
                (*modules_.townAct(name))(actors);
            } catch (const std::exception& error) {
                reportError(fmt::format("the town failed at {}: {}", name, error.what()));
            }
        }
    }
}

// Does a request in a member's name without a connection, and returns the reply instead of sending
// it. A refusal is counted and gives nothing; an action of another access is a programming error
// and throws.
std::optional<Value> Server::actAs(int memberId, NetAction action, const Value& fields) {
    const Modules::Route* route = modules_.find(action.name);
    if (!route || (route->access != Access::Game && route->access != Access::Message))
        throw std::logic_error("the town cannot send " + std::string(action.name));
    TownRequests& requests = townRequests_[std::string(action.name)];
    ++requests.sent;
    Request request(resources_, clock_(), fields, memberId);
    try {
        require(request.player().hasRole());
        Value reply = answer(*route, request);
        sendPushes(request);
        return reply;
    } catch (const Refusal& refusal) {
        ++requests.refused;
        requests.because = refusal.what();
        return std::nullopt;
    }
}

Value Server::answer(const Modules::Route& route, Request& request) {
    Value reply = route.handler(request);
    for (const Modules::Extension& extension : route.extensions)
        extension(request, reply);
    // After the extensions, so that one that throws undoes the handler's changes as well.
    request.books.commit();
    return reply;
}

void Server::serve(Peer& peer, const zq::WireMessage& message) {
    const Modules::Route& route = existing(modules_.find(message.action), "服务器不支持此功能");
    auto fields = Value::tryParse(message.data);
    require(message.model == route.action.module && fields && fields->isObject());

    if (route.preparation)
        return prepare(peer, message, route, std::move(*fields));
    const Sessions::Session& session = sessions_.of(peer);
    Request request(resources_, clock_(), std::move(*fields), session.memberId, session.serial);
    run(peer, route, request, message.session);
}

// Checks the request and makes its job in a first Request, then, once the work is done, answers in
// a second one. No transaction stays open in between, and other peers are served meanwhile.
void Server::prepare(Peer& peer, const zq::WireMessage& message, const Modules::Route& route, Value fields) {
    struct Outcome {
        Value value;
        std::exception_ptr error;
    };
    Sessions::Session& session = sessions_.of(peer);
    Modules::Job job;
    {
        Request request(resources_, clock_(), fields, session.memberId, session.serial);
        checkAccess(request, route.access, session, message.session);
        job = route.preparation(request);
    } // What it read is not kept, and the next transaction may begin.
    // Asked before the session is marked away; a refusal here would otherwise leave it waiting for
    // a job that never ends.
    require(jobs_.hasRoom(job.key, job.ahead), "服务器繁忙，请稍后再试");
    session.away = true;
    auto outcome = std::make_shared<Outcome>();
    auto work = [work = std::move(job.work), outcome] {
        // An exception must not leave the worker's thread, so it is carried to the job's end and
        // thrown again there, inside guarded.
        try {
            outcome->value = work();
        } catch (...) {
            outcome->error = std::current_exception();
        }
    };
    // Holds the session's serial and not the peer, which may be gone by the time the work is done.
    auto then = [this, serial = session.serial, message, &route, fields = std::move(fields), outcome, key = job.key,
                 ahead = job.ahead] {
        // Comes before the look for the peer, so that the job's place is freed even when nobody is
        // left to answer.
        jobs_.finish(key, ahead);
        if (Peer* peer = sessions_.peerWith(serial)) {
            sessions_.of(*peer).away = false;
            guarded(*peer, message, [&] {
                if (outcome->error)
                    std::rethrow_exception(outcome->error);
                // The state may have changed during the work, so the member is read anew and run
                // checks the access again.
                Request request(resources_, clock_(), fields, sessions_.of(*peer).memberId, serial);
                request.prepared = std::move(outcome->value);
                run(*peer, route, request, message.session);
            });
            resume(serial);
        }
        startJobs();
    };
    jobs_.add({std::move(job.key), job.ahead, std::move(work), std::move(then)});
    startJobs();
}

void Server::startJobs() {
    while (std::optional<Jobs::Job> job = jobs_.next())
        offload_(std::move(job->work), std::move(job->then));
}

void Server::resume(std::uint64_t serial) {
    // The peer is looked up anew each round, since receive may close it or send it away again. If
    // the second of three waiting frames needs a preparation, the third stays until that job's end
    // calls resume.
    for (Peer* peer = sessions_.peerWith(serial); peer && !sessions_.of(*peer).away;
         peer = sessions_.peerWith(serial)) {
        std::deque<std::string>& waiting = sessions_.of(*peer).waiting;
        if (waiting.empty())
            return;
        const std::string frame = std::move(waiting.front());
        waiting.pop_front();
        receive(*peer, frame);
    }
}

void Server::run(Peer& peer, const Modules::Route& route, Request& request, std::string_view claimedId) {
    checkAccess(request, route.access, sessions_.of(peer), claimedId);
    const Value reply = answer(route, request);

    // After the commit in answer, and before the pushes, which find their peer by its member.
    if (request.login())
        logIn(peer, *request.login());
    send(peer, request.answerAs.value_or(NetReply{route.action.module, route.action.back}), reply);
    sendPushes(request);
}

void Server::checkAccess(Request& request, Access access, const Sessions::Session& session,
                         std::string_view claimedId) {
    // A request is heard only on the service its access belongs to; kinds not named below need no
    // more than this.
    require(session.service == serviceFor(access));
    if (access == Access::Game || access == Access::GameBeforeRole || access == Access::Message)
        require(session.memberId != 0 && session.id == claimedId, "登录已失效，请重新登录");
    if (access == Access::Game)
        require(request.player().hasRole(), "请先创建角色");
    // A member's message session is had only with that member's game session.
    if (access == Access::MessageLogin) {
        Peer* game = sessions_.peerOf(request.number("memberId"), Service::Game);
        require(game && sessions_.of(*game).id == claimedId, "请先登录游戏");
    }
}

void Server::logIn(Peer& peer, const Request::Login& login) {
    // The connections whose sessions end are closed, so that one account holds no more than one of each.
    for (Peer* earlier : sessions_.logIn(peer, login.memberId, login.sessionId)) {
        // Sent before the close, which still lets out what was sent earlier but takes nothing new.
        if (sessions_.of(*earlier).service == Service::Game)
            send(*earlier, NetModule::sys::other_device_login, {{"server", zq::connection::logic}});
        earlier->close();
    }
}

void Server::sendPushes(const World& world) {
    for (const World::Push& push : world.pushes()) {
        if (push.at > world.now)
            laterPushes_.push_back(push);
        else if (Peer* peer = sessions_.peerOf(push.memberId, push.service))
            send(*peer, push.name, push.fields);
    }
}

void Server::sendDuePushes(std::int64_t now) {
    const auto due =
        std::ranges::stable_partition(laterPushes_, [now](const World::Push& push) { return push.at > now; });
    std::vector<World::Push> sending(due.begin(), due.end());
    // Taken off the list before the first is sent, so that a failure while sending cannot make one
    // go out twice.
    laterPushes_.erase(due.begin(), due.end());
    for (const World::Push& push : sending) {
        if (Peer* peer = sessions_.peerOf(push.memberId, push.service))
            send(*peer, push.name, push.fields);
    }
}

} // namespace qm::server
