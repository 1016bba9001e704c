/*
 * Answers the game's requests to its host and channel. `login`, `logoff` and `pay` have their
 * answer ready before they return, but hand it over through the mailbox, tied to the caller as
 * owner. What is stored, which is the device id, the records and the notice pictures, lies under
 * the writable root, and a failure to write there does not stop the game.
 */
#include "platform/native/gm/GameDynamic.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/core/Mailbox.h"
#include "platform/zq/Bytes.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace qm::gm {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDeviceIdBytes = 16;

fs::path writable(std::string_view name) {
    return Files::fun_Instance().writableRoot() / name;
}

} // namespace

std::string GameDynamic::deviceId() const {
    if (!deviceId_.empty())
        return deviceId_;
    const fs::path file = writable("device.id");
    deviceId_ = readFile(file).value_or("");
    // Two hex digits for each of the 16 bytes make 32 characters. A missing file reads as empty,
    // and like a text of any other length it gives way to a new id.
    if (deviceId_.size() != 2 * kDeviceIdBytes) {
        deviceId_ = zq::toHex(zq::randomBytes(kDeviceIdBytes));
        try {
            writeFile(file, deviceId_);
        } catch (const std::system_error& error) {
            logLine(fmt::format("the device id lasts for this run only: {}", error.what()));
        }
    }
    return deviceId_;
}

void GameDynamic::login(const Owner& owner, std::function<void(const ChannelLogin&)> done) {
    const std::string& account = setup_.player;
    // Without a channel key the ticket is the plain account name.
    ChannelLogin login{account, setup_.channelKey.empty() ? account : zq::signTicket(setup_.channelKey, account)};
    Mailbox::fun_Instance().post(owner, [done = std::move(done), login = std::move(login)] { done(login); });
}

void GameDynamic::logoff(const Owner& owner, std::function<void()> done) {
    Mailbox::fun_Instance().post(owner, std::move(done));
}

void GameDynamic::pay(std::string_view order, const Owner& owner, std::function<void(int, const std::string&)> done) {
    constexpr std::string_view kLabel = "orderNo:";
    // The number is all that follows the label, so it has to come last: "type:1;rmb:6;orderNo:A7"
    // gives "A7", and an order without the label an empty number.
    const auto label = order.find(kLabel);
    std::string orderNo(label == order.npos ? "" : order.substr(label + kLabel.size()));
    // The payment itself runs here, within the call; only its result waits for the mailbox.
    const int result = setup_.pay ? setup_.pay(order) : kNoPayment;
    Mailbox::fun_Instance().post(owner, [done = std::move(done), orderNo, result] { done(result, orderNo); });
}

void GameDynamic::clearCacheData() {
    const fs::path pictures = writable("appassets/res/notice");
    std::error_code ignored;
    fs::remove_all(pictures, ignored);
    fs::create_directories(pictures, ignored);
}

void GameDynamic::showVideoLayer(std::string_view path) {
    if (const auto file = Files::fun_Instance().find(path))
        setup_.openUrl("file://" + file->string());
    Mailbox::fun_Instance().post(*this, [this] { setup_.raiseEvent("run.gamescene"); });
}

void GameDynamic::logMonitor(std::string_view ip, int port) {
    logLine(fmt::format("the log stays here, and does not go to the monitor at {}:{}", ip, port));
}

void GameDynamic::record(std::string_view file, std::string_view line) const {
    // A record that can't be stored is lost; the game goes on.
    std::error_code ignored;
    fs::create_directories(writable("log"), ignored);
    // The stream lives for this statement only, so the file is closed again after each line.
    std::ofstream(writable("log") / file, std::ios::app) << line << '\n';
    if (showLog_)
        logLine(fmt::format("a record went to {}", file));
}

} // namespace qm::gm
