#pragma once

#include "platform/engine/draw/Display.h"
#include "platform/host/Host.h"
#include "tests/support/TempDir.h"
#include "tools/drive/LocalNetwork.h"
#include "tools/drive/PracticeServer.h"
#include "tools/drive/Sight.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm::drive {

/// A step that did not go as it should.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaythroughSetup {
    WindowSize window;
    /// One of the content's players, to be logged in as a channel account. Without one, the login form shows.
    std::string player;
    /// Laid over that player's seed.
    Value changes;
    /// The channel code, when it is not the usual one.
    std::optional<std::string> channel;
    /// May alter what the server holds. The client's static data stays that of the file.
    std::function<void(server::Content&)> changeContent;
    /// The device's payment service: takes an order text and gives the payment's result code. None by default.
    std::function<int(std::string_view order)> pay;
    /// Where the client's state and "server.db" are kept, when they are to outlive the playthrough.
    std::optional<std::filesystem::path> state;
    /// Drawn in a window of the screen's, as for a player, though silent and loading in its frames as off screen: for
    /// measuring what a window costs. Throws when there is no screen.
    bool onScreen = false;
};

/// The real client and the real server code in one process, from an empty state folder, off screen (unless asked) and
/// on a simulated clock. While it lives, the game's managers can be reached as from the game itself. Whatever lets time
/// pass throws `Failure` on an error or a missing asset.
class Playthrough {
public:
    /// Simulated seconds that a wait may take.
    static constexpr double kPatience = 20;

    explicit Playthrough(const PlaythroughSetup& setup = {});

    /// Takes the player from the start of a run to the game scene, past the notice board and the start panel.
    void enter();
    void restart();

    /// One frame, of any length.
    void step(double seconds = 1.0 / 60);
    /// From within a frame: runs `task` as soon as that frame is over.
    void afterThisFrame(std::function<void()> task) { afterFrame_ = std::move(task); }
    void wait(double seconds);
    /// `what` completes the message "waited in vain for".
    void waitFor(std::string_view what, const std::function<bool()>& done, double patience = kPatience);
    /// Until no reply is awaited and no screen is being switched.
    void waitForInput(double patience = kPatience);

    /// Waits until the target is in sight, at rest and open to input. Returns its middle in the world.
    Vec2 aimAt(const Target& target, double patience = kPatience);
    void tap(const Target& target) { press(aimAt(target)); }
    /// Points are in world coordinates.
    void press(Vec2 point, double seconds = 0.05);
    /// The finger rests for a moment before it lifts, so that nothing flies on.
    void drag(Vec2 from, Vec2 to);

    /// The current screen's id; empty while there is none, or a switch is under way.
    std::string screen() const;
    bool isInGame() const;
    /// Logs in again, and throws when the server's books differ from what the client holds. That ends the session.
    void compareBooks();

    /// Types into the field that has the keyboard's focus, as a paste does. What was typed is the player's own, and is
    /// never taken for a key of the text table shown as it is.
    void type(std::string_view text);

    /// Goes through a frame's drawing without its pixels, which finds missing glyphs, and reports a text in sight that
    /// shows a key of the text table instead of its text.
    void checkDrawing();
    void saveShot(const std::filesystem::path& file);

    /// From now on, errors and missing assets are only listed.
    void tolerateProblems() { tolerant_ = true; }
    const std::vector<std::string>& toleratedProblems() const { return tolerated_; }

    PracticeServer& server() { return server_; }
    Faults& faults() { return faults_; }
    Wiretap& wiretap() { return wiretap_; }
    /// The client's log lines, and the messages on the wire.
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    /// The addresses that the game has handed to the system.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    void equip(Run& run);
    /// What lets the books' auditor in as the client's account.
    std::string auditorsToken(const std::string& channel);
    void checkProblems();

    std::vector<std::string> log_;
    /// When each reply and push was last taken in, a refusal not counted, by the server's clock.
    std::map<std::string, double, std::less<>> heardAt_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> typed_;
    std::size_t problemsSeen_ = 0;
    bool tolerant_ = false;
    std::vector<std::string> tolerated_;
    std::function<void()> afterFrame_;
    Faults faults_;
    Wiretap wiretap_;
    PracticeServer server_;
    /// The state folder, when the setup names none.
    std::optional<TempDir> ownState_;
    Display display_;
    Host host_;
};

} // namespace qm::drive
