#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <string>
#include <string_view>

namespace qm::gm {

/// Addresses that take the place of the game and the message server. An empty host means none.
struct TestServer {
    std::string gip;
    int gport = 0;
    std::string mip;
    int mport = 0;
};

/// What the channel's login gives.
struct ChannelLogin {
    std::string account;
    /// The channel's word for the account, which the game login shows to the game server.
    std::string ticket;
};

/// What the bridge is told by the host, and asks of it.
struct BridgeSetup {
    /// "201" and "001" (the test build's) use the game's own accounts, every other code the channel's login.
    std::string channel = "201";
    /// The account that the channel's login returns.
    std::string player;
    /// What the channel signs its tickets with. Without it, the tickets prove nothing, and the server turns them away.
    std::string channelKey;
    /// Whether the device is a phone, where a new player sees a video and a test account's log is monitored.
    bool phone = false;
    /// Ends this run after the current frame, and starts the next.
    std::function<void()> restart = [] {};
    /// Raises a named host event in the game.
    std::function<void(std::string_view)> raiseEvent = [](std::string_view) {};
    /// Hands an address to the system's browser or player.
    std::function<void(const std::string&)> openUrl = [](const std::string&) {};
    /// The device's payment service: takes the order text and gives the payment's result code. Without one, a channel
    /// takes no payments.
    std::function<int(std::string_view order)> pay;
};

/// The bridge from the game to its host and its distribution channel. The host emplaces it. A callback runs in a later
/// frame, and only if its owner is still there.
class GameDynamic : public Singleton<GameDynamic>, Owner {
public:
    /// The result of `pay` that says: this channel takes no payments.
    static constexpr int kNoPayment = -1;

    explicit GameDynamic(BridgeSetup setup = {}) : setup_(std::move(setup)) {}

    static GameDynamic& getInstance() { return fun_Instance(); }

    /// The channel code.
    std::string platform() const { return setup_.channel; }
    bool isPhone() const { return setup_.phone; }
    /// Made at random on first use, and kept under the writable root. One that can't be kept there lasts for this run.
    std::string deviceId() const;
    std::string getNickname() const { return setup_.player; }
    TestServer testServer() const { return {}; }
    /// "1" stands for a line on which a download needs no question, and a desktop has no other.
    std::string checkNetwork(int /*kind*/) const { return "1"; }

    /// The channel's login.
    void login(const Owner& owner, std::function<void(const ChannelLogin&)> done);
    void logoff(const Owner& owner, std::function<void()> done);
    /// Takes "type:%d;rmb:%d;orderNo:%s", and hands back the result code of the payment service, or `kNoPayment`
    /// without one, with the order's number.
    void pay(std::string_view order, const Owner& owner,
             std::function<void(int result, const std::string& orderNo)> done);

    void restartGame() { setup_.restart(); }
    /// Deletes the downloaded notice pictures. What the stored versions vouch for is kept.
    void clearCacheData();
    /// Hands the video to the system's player if the file exists. Either way "run.gamescene" follows.
    void showVideoLayer(std::string_view path);
    /// For the web view, which checks the address.
    void openUrl(const std::string& url) { setup_.openUrl(url); }

    /// There is no log monitor on a desktop, where the log is at hand: the address is only noted in it.
    void logMonitor(std::string_view ip, int port);
    /// Whether the bridge logs what it hands on.
    void isshowLog(bool show) { showLog_ = show; }

    /// Appends an analytics record to "log/analytics.log".
    void setVXAccountInfo(std::string_view json) { record("analytics.log", json); }
    /// Appends a role report to "log/roles.log".
    void submitExtendData(std::string_view json) { record("roles.log", json); }

private:
    void record(std::string_view file, std::string_view line) const;

    BridgeSetup setup_;
    bool showLog_ = false;
    mutable std::string deviceId_;
};

} // namespace qm::gm
