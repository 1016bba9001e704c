#include "platform/zq/Bytes.h"
#include "server/core/Modules.h"
#include "server/core/Password.h"
#include "server/core/Sessions.h"
#include "server/ledger/Roster.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace qm::server {
namespace {

enum class VersionStatus { Current = 1, NewResources = 4 };

constexpr int kLongestToken = 128;
constexpr int kLongestName = 20;
constexpr int kLongestPlatform = 8;
constexpr int kDigestLength = 32;
/// A device's id, which the client draws at random: a shorter one could be guessed, and is nobody's.
constexpr int kShortestDevice = 16;
constexpr int kLongestDevice = 64;

/// One of the game's own accounts, under its name.
struct Registration {
    Password password;
    /// Digests of the devices that it was registered or has logged in from, the latest last.
    std::vector<std::string> devices;

    static constexpr auto kind = "registration";
    void fields(auto& field) { field("password", password)("devices", devices); }

    bool knows(const std::string& device) const {
        return !device.empty() && std::ranges::find(devices, digestOf(device)) != devices.end();
    }
    void remember(const std::string& device) {
        if (device.empty() || knows(device))
            return;
        if (devices.size() >= kKeptDevices)
            devices.erase(devices.begin());
        devices.push_back(digestOf(device));
    }

    static constexpr std::size_t kKeptDevices = 8;
};

std::size_t sizeOfFile(const World& world, const std::string& path) {
    const auto file = world.resources.content.files.find('/' + path);
    return file != world.resources.content.files.end() ? file->second.size()
                                                       : throw std::runtime_error("there is no file " + path);
}

Value zoneEntries(const World& world) {
    Value entries = Value::array();
    for (const Value& zone : world.settings("zones").items())
        entries.push(
            Value::row(world.resources.host, world.resources.port, zone["name"], 0, zone["tag"], zone["status"]));
    return entries;
}

Value noticeBoard(const World& world) {
    Value top = Value::array();
    for (const Value& picture : world.settings("notices")["pictures"].items()) {
        const std::size_t size = sizeOfFile(world, "notice/" + picture.toString());
        top.push(Value::row(top.size() + 1, "", "", world.filesUrl() + "notice/", picture, size));
    }
    Value notices = Value::array();
    for (const Value& text : world.settings("notices")["texts"].items())
        notices.push(Value::row(notices.size() + 1, text["title"], text["subtitle"].toString(), text["body"]));
    return {{"top", top}, {"notices", notices}};
}

Value version(Request& request) {
    // Well formed, though nothing is kept of them: a channel's account shows its ticket at the game login.
    request.string("platform", kLongestPlatform);
    request.string("token", kLongestToken);
    const Content& content = request.resources.content;
    const bool current = request.number("dbVer") == content.dbVer;
    const Value dataFile{{"baseUrl", request.filesUrl()},
                         {"name", content.dataFileName()},
                         {"path", "appassets/mp3/"},
                         {"size", sizeOfFile(request, content.dataFileName())}};
    return {{"status", current ? VersionStatus::Current : VersionStatus::NewResources},
            {"dbVer", content.dbVer},
            {"resVer", request.number("resVer")},
            {"resData", current ? Value::array() : Value::row(dataFile)},
            {"cfgVer", versionOf(request.settings("config").dump())},
            {"cfgData", request.settings("config")},
            {"noticeVer", versionOf(noticeBoard(request).dump())},
            {"server", zoneEntries(request).column(1)},
            {"isVip", 0}};
}

std::string passwordDigest(const Request& request) {
    std::string digest = request.string("password", kDigestLength);
    require(std::ssize(digest) == kDigestLength && zq::fromHex(digest));
    return digest;
}

/// The name of a new account, which nobody has.
std::string freeName(Request& request) {
    const std::string name = request.string("token", kLongestName);
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '@' || c == '.' || c == '_'; };
    require(name.size() >= 5 && std::ranges::all_of(name, isAllowed), "账号需要5到20位字母、数字或“@._”");
    require(!request.books.find<Registration>(name), "这个账号已经被注册了");
    return name;
}

/// The device that the request comes from, or nothing.
std::string deviceOf(const Request& request) {
    if (!request.fields.has("deviceId"))
        return {};
    std::string device = request.string("deviceId", kLongestDevice);
    return std::ssize(device) >= kShortestDevice ? device : std::string();
}

/// Who a try stands for, as the throttle of wrong passwords counts them: a device that the account knows for itself,
/// any other for the account at large. Tries are one at a time for each, so that none gets past the count.
std::string guesserOf(const Registration& registration, const std::string& name, const std::string& device) {
    return registration.knows(device) ? fmt::format("device:{}:{}", name, digestOf(device)) : "account:" + name;
}

std::string connectionOf(const Request& request) {
    return fmt::format("connection:{}", request.connection);
}

Modules::Job hashNewPassword(Request& request) {
    const std::string name = freeName(request);
    return {[digest = passwordDigest(request)] { return Value(Password::of(digest)); }, "account:" + name};
}

Value regist(Request& request) {
    Registration& registration = request.books.open<Registration>(freeName(request));
    registration.password = request.prepared.as<Password>();
    registration.remember(deviceOf(request));
    return {};
}

/// Strangers' wrong passwords hold up neither a device that the account knows nor another connection: only the
/// account's tries from devices that it does not know, and those of the connection, wait for them.
Modules::Job checkPassword(Request& request) {
    const std::string name = request.string("token", kLongestName);
    require(isOwnChannel(request.string("platform", kLongestPlatform)));
    const std::string digest = passwordDigest(request);
    // An unknown name has an empty hash, which nothing matches, and takes as long as a known one.
    const Registration stored = request.books.open<Registration>(name);
    const std::string guesser = guesserOf(stored, name, deviceOf(request));
    for (const std::string& key : {guesser, connectionOf(request)}) {
        const std::int64_t wait = request.resources.sessions.guesses().wait(key, request.now);
        require(wait == 0, fmt::format("密码错误次数太多，请{}秒后再试", wait));
    }
    return {[password = stored.password, digest] {
                return Value{{"salt", password.salt}, {"matches", password.matches(digest)}};
            },
            guesser, stored.knows(deviceOf(request))};
}

Value login(Request& request) {
    const std::string name = request.string("token", kLongestName);
    const std::string platform = request.string("platform", kLongestPlatform);
    const std::string device = deviceOf(request);
    Throttle& guesses = request.resources.sessions.guesses();
    Registration& registration = request.books.open<Registration>(name);
    // The password may have been set since it was checked, and the check is then no answer.
    const bool matches = request.prepared["matches"].toBool() && request.prepared["salt"] == registration.password.salt;
    const std::string guesser = guesserOf(registration, name, device);
    if (!matches) {
        guesses.fail(guesser, request.now);
        guesses.fail(connectionOf(request), request.now);
    }
    require(matches, "账号或密码错误");
    guesses.forgive(guesser);
    registration.remember(device);
    return {{"token", request.resources.sessions.issuePass(identityOf(platform, name), request.now)}};
}

Value servers(Request& request) {
    return {{"servers", zoneEntries(request)}};
}

Value forget(Request&) {
    refuse("练习服务器不发送邮件，无法重置密码");
}

} // namespace

void addAccountModule(Modules& modules) {
    modules.on(NetModule::account::version, version, Access::Account);
    modules.on(NetModule::account::notice, noticeBoard, Access::Account);
    modules.on(NetModule::account::server, servers, Access::Account);
    modules.on(NetModule::account::regist, regist, Access::Account, hashNewPassword);
    modules.on(NetModule::account::login, login, Access::Account, checkPassword);
    modules.on(NetModule::account::forget, forget, Access::Account);
}

} // namespace qm::server
