#include "platform/zq/Bytes.h"
#include "server/core/Modules.h"
#include "server/core/Password.h"
#include "server/core/Sessions.h"
#include "server/ledger/Roster.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace qm::server {
namespace {

enum class VersionStatus { Current = 1, NewResources = 4 };

constexpr int kLongestToken = 128;
constexpr int kLongestName = 20;
constexpr int kLongestPlatform = 8;
constexpr int kDigestLength = 32;

/// One of the game's own accounts, under its name.
struct Registration {
    Password password;

    static constexpr auto kind = "registration";
    void fields(auto& field) { field("password", password); }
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
    request.text("platform", kLongestPlatform);
    request.text("token", kLongestToken);
    const Content& content = request.resources.content;
    const bool current = request.integer("dbVer") == content.dbVer;
    const Value dataFile{{"baseUrl", request.filesUrl()},
                         {"name", content.dataFileName()},
                         {"path", "appassets/mp3/"},
                         {"size", sizeOfFile(request, content.dataFileName())}};
    return {{"status", current ? VersionStatus::Current : VersionStatus::NewResources},
            {"dbVer", content.dbVer},
            {"resVer", request.integer("resVer")},
            {"resData", current ? Value::array() : Value::row(dataFile)},
            {"cfgVer", versionOf(request.settings("config").dump())},
            {"cfgData", request.settings("config")},
            {"noticeVer", versionOf(noticeBoard(request).dump())},
            {"server", zoneEntries(request).column(1)},
            {"isVip", 0}};
}

std::string passwordDigest(const Request& request) {
    std::string digest = request.text("password", kDigestLength);
    require(std::ssize(digest) == kDigestLength && zq::fromHex(digest));
    return digest;
}

/// The name of a new account, which nobody has.
std::string freeName(Request& request) {
    const std::string name = request.text("token", kLongestName);
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '@' || c == '.' || c == '_'; };
    require(name.size() >= 5 && std::ranges::all_of(name, isAllowed), "账号需要5到20位字母、数字或“@._”");
    require(!request.books.find<Registration>(name), "这个账号已经被注册了");
    return name;
}

std::function<Value()> hashNewPassword(Request& request) {
    freeName(request);
    return [digest = passwordDigest(request)] { return Value(Password::of(digest)); };
}

Value regist(Request& request) {
    request.books.open<Registration>(freeName(request)).password = request.prepared.as<Password>();
    return {};
}

/// What a wrong password slows down: further tries of the account, and of the connection.
std::array<std::string, 2> guessersOf(const Request& request, const std::string& name) {
    return {"account:" + name, fmt::format("connection:{}", request.connection)};
}

std::function<Value()> checkPassword(Request& request) {
    const std::string name = request.text("token", kLongestName);
    require(isOwnChannel(request.text("platform", kLongestPlatform)));
    for (const std::string& guesser : guessersOf(request, name)) {
        const std::int64_t wait = request.resources.sessions.guesses().wait(guesser, request.now);
        require(wait == 0, fmt::format("密码错误次数太多，请{}秒后再试", wait));
    }
    // An unknown name has an empty hash, which nothing matches, and takes as long as a known one.
    const Password stored = request.books.open<Registration>(name).password;
    return [stored, digest = passwordDigest(request)] {
        return Value{{"salt", stored.salt}, {"matches", stored.matches(digest)}};
    };
}

Value login(Request& request) {
    const std::string name = request.text("token", kLongestName);
    const std::string platform = request.text("platform", kLongestPlatform);
    Throttle& guesses = request.resources.sessions.guesses();
    // The password may have been set since it was checked, and the check is then no answer.
    const bool matches = request.prepared["matches"].toBool() &&
                         request.prepared["salt"] == request.books.open<Registration>(name).password.salt;
    const auto [account, connection] = guessersOf(request, name);
    if (matches) {
        guesses.forgive(account);
    } else {
        guesses.fail(account, request.now);
        guesses.fail(connection, request.now);
    }
    require(matches, "账号或密码错误");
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
