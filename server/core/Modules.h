#pragma once

#include "rules/NetModule.h"
#include "server/core/Request.h"
#include "server/ledger/Deed.h"
#include "server/ledger/Player.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm::server {

struct Content;
class Town;

/// Who may send an action, and to which of the three servers.
enum class Access {
    /// The game server, with a session and a role.
    Game,
    /// The game server, with a session.
    GameBeforeRole,
    /// The message server, with a session.
    Message,
    /// Anybody, at the server named.
    Account,
    GameLogin,
    MessageLogin,
};

/// What the server can do. Each module adds its actions and hooks here, once; see "modules/AllModules.h".
class Modules {
public:
    /// Returns the fields of the reply (`{}` for none), or throws a refusal.
    using Handler = std::function<Value(Request&)>;
    /// Slow work, such as hashing a password, that the server runs away from the thread that serves everyone.
    struct Job {
        std::function<Value()> work;
        /// What the work is for, such as the account whose password it checks: a key has one job at a time.
        std::string key;
        /// Goes before the jobs without, and has room of its own: it comes from whom the account knows.
        bool ahead = false;
    };
    /// For an action that needs slow work: reads what the work needs and returns it as a job. Its result reaches the
    /// handler as `Request::prepared`. What it changes in the books is not kept.
    using Preparation = std::function<Job(Request&)>;
    using Extension = std::function<void(Request&, Value& reply)>;
    using SeedHook = std::function<void(Player, const Value& seed)>;
    using DeedHook = std::function<void(Player, const Deed&)>;
    /// Runs at each step of the server's clock, from one second after `from` to `to`, in one transaction.
    using ClockHook = std::function<void(World&, std::int64_t from, std::int64_t to)>;
    /// What the town's players may do; the content's `town.acts` says how often (see "docs/town.md").
    using TownAct = std::function<void(Town&)>;
    using ContentCheck = std::function<void(const Content&)>;

    struct Route {
        NetAction action;
        Access access{};
        Handler handler;
        Preparation preparation;
        std::vector<Extension> extensions;
    };

    void on(NetAction action, Handler handler, Access access = Access::Game, Preparation preparation = {});
    /// Adds a feature's share to another module's reply, such as the sections to `home.player`.
    void extend(NetAction action, Extension extension);
    /// Runs for each new account, after the ledger has read its seed: a feature sets up its state from its own keys.
    void onSeed(SeedHook hook) { seedHooks_.push_back(std::move(hook)); }
    /// Runs for each `Player::did`.
    void onDeed(DeedHook hook) { deedHooks_.push_back(std::move(hook)); }
    void onClock(ClockHook hook) { clockHooks_.push_back(std::move(hook)); }
    /// An act of the town under its name in the content.
    void onTownAct(std::string name, TownAct act);
    /// Runs when the server starts: throws, saying what is amiss, when the content lacks what the module cannot work
    /// without.
    void onContent(ContentCheck check) { contentChecks_.push_back(std::move(check)); }

    /// Null for an action that no module answers.
    const Route* find(std::string_view action) const;
    /// Every action that a module answers.
    std::vector<std::string_view> actions() const;
    const std::vector<SeedHook>& seedHooks() const { return seedHooks_; }
    const std::vector<DeedHook>& deedHooks() const { return deedHooks_; }
    const std::vector<ClockHook>& clockHooks() const { return clockHooks_; }
    const std::vector<ContentCheck>& contentChecks() const { return contentChecks_; }
    /// Null for a name that no module acts under.
    const TownAct* townAct(std::string_view name) const;

private:
    std::map<std::string_view, Route> routes_;
    std::vector<SeedHook> seedHooks_;
    std::vector<DeedHook> deedHooks_;
    std::vector<ClockHook> clockHooks_;
    std::vector<ContentCheck> contentChecks_;
    std::map<std::string, TownAct, std::less<>> townActs_;
};

} // namespace qm::server
