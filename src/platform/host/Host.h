#pragma once

#include "platform/core/Run.h"
#include "platform/host/HostSettings.h"
#include "platform/zq/WireMessage.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class Display;

/// All that the host knows of the game.
struct EntryPoints {
    /// Starts the game, once a run.
    std::function<void()> appRun;
    std::function<void(const zq::WireMessage&)> netReceiveHandle;
    /// A named host event.
    std::function<void(std::string_view)> c2Script;
    /// The picture of the asset root that the desktop shows for the window, in its task bar and switcher.
    std::string icon;
    /// The window's title: the game's name.
    std::string title;
};

/// What differs between a player's machine and a simulation.
struct Surroundings {
    /// Gives each new run its `zq::Network`, and perhaps a simulated `Clock`.
    std::function<void(Run&)> equip;
    std::function<void(const std::string&)> openUrl = [](const std::string&) {};
    /// The device's payment service, if it has one (see `gm::BridgeSetup::pay`).
    std::function<int(std::string_view order)> pay;
    /// Wakes a host that sleeps until something happens; any thread may call it, when it posts mail.
    std::function<void()> wake;
};

/// Runs the game on a display: it makes the run with its engine and native services, and makes it anew whenever the
/// game asks for a restart. It has no loop and no clock of its own.
class Host {
public:
    /// Starts the first run. Throws when the writable root can't be written to, or the game fails to start.
    Host(HostSettings settings, Display& display, EntryPoints game, Surroundings surroundings);

    /// Lets one frame pass, after a restart if one is due.
    void step(double seconds);
    /// The real seconds that may pass before the next frame changes anything, unless input comes first: 0 while
    /// something moves or the network awaits an answer.
    double restFor() const;
    void requestRestart() { restartDue_ = true; }

private:
    void start();

    HostSettings settings_;
    Display& display_;
    EntryPoints game_;
    Surroundings surroundings_;
    bool restartDue_ = false;
    std::optional<Run> run_;
};

} // namespace qm
