#include "platform/core/Locations.h"
#include "platform/core/Value.h"
#include "platform/zq/WireMessage.h"
#include "tests/support/Process.h"
#include "tests/support/RealTime.h"
#include "tests/support/RunningServer.h"
#include "tools/drive/Playthrough.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <csignal>

namespace qm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::string accountRequest(const std::string& action) {
    const Value fields{{"token", "sailor"}, {"password", std::string(32, 'a')}, {"platform", "201"}};
    return zq::WireMessage{"account", "account." + action, fields.dump()}.encode();
}

/// Where the buttons of the way in are, as a simulated run finds them.
std::vector<Vec2> placesOfTheWayIn() {
    drive::Playthrough game({.player = "newcomer"});
    std::vector<Vec2> places;
    for (const char* picture : {"common/a_windowclose_n.png", "login/start_btn_n.png"}) {
        places.push_back(game.aimAt(drive::Target::picture(picture)));
        game.press(places.back());
    }
    return places;
}

TEST(Programs, TheClientReachesTheGameSceneOverRealSocketsAndEndsCleanly) {
    const std::vector<Vec2> places = placesOfTheWayIn();
    const TempDir state;
    Process screen({"Xvfb", "-displayfd", "1", "-screen", "0", "960x640x24", "-nolisten", "tcp", "-noreset"});
    // Its number comes after any warnings, such as the one about a socket folder that it had to make itself.
    const auto isNumber = [](const std::string& line) {
        return !line.empty() && std::ranges::all_of(line, [](unsigned char c) { return std::isdigit(c); });
    };
    const std::string display = ':' + screen.awaitLine(isNumber, "display number");
    RunningServer server(state / "server");
    Process client =
        startProgram("quelmarch",
                     {"--server", "ws://127.0.0.1:" + std::to_string(server.port), "--state", state / "client",
                      "--player", "newcomer", "--channel-key", state / "server/channel.key"},
                     display);

    const auto awaitRecord = [&](std::string_view text) {
        const auto isThere = [&] {
            return readFile(state / "client/log/analytics.log").value_or("").find(text) != text.npos;
        };
        eventually([&] { return isThere() || client.hasEnded(); });
        return isThere();
    };
    ASSERT_TRUE(awaitRecord("accountId")) << "no notice board\n" << client.output();
    // The desktop shows the game's own icon for the window.
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    Process search({"env", "DISPLAY=" + display, "xdotool", "search", "--pid", std::to_string(client.id())});
    search.wait();
    Process icon({"env", "DISPLAY=" + display, "xprop", "-id", firstLine(search.output()), "_NET_WM_ICON"});
    icon.wait();
    EXPECT_THAT(firstLine(icon.output()), HasSubstr("Icon (128 x 128)"));
    for (const Vec2 place : places) {
        Process({"env", "DISPLAY=" + display, "xdotool", "mousemove", std::to_string(int(place.x)),
                 std::to_string(int(640 - place.y)), "click", "1", "sleep", "0.5"})
            .wait();
    }
    ASSERT_TRUE(awaitRecord("newer_role")) << "no role creation\n" << client.output();

    EXPECT_EQ(client.stop(SIGTERM), 0);
    EXPECT_EQ(server.process.stop(SIGTERM), 0);
    EXPECT_THAT(client.output(), testing::Not(testing::AnyOf(HasSubstr("ERROR"), HasSubstr("missing"))));
}

TEST(Programs, WithoutADisplayTheClientSaysSoAndEnds) {
    const TempDir state;
    Process client({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                    locations::programs() / "quelmarch", "--server", "ws://127.0.0.1:1", "--state", state / "client"});
    EXPECT_GT(client.wait(), 0);
    EXPECT_THAT(client.output(), HasSubstr("quelmarch: cannot open a window: no display found"));
}

TEST(Programs, TheServerTurnsAwayBrowsersAndRubbishAndServesOn) {
    const TempDir state;
    const RunningServer server(state.path());
    const std::string upgrade =
        "GET /gameServer/interface HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
        "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n";
    EXPECT_THAT(server.answerTo(upgrade + "Origin: http://a\r\n\r\n"), StartsWith("HTTP/1.1 403"));
    EXPECT_THAT(server.answerTo(upgrade + "\r\n"), StartsWith("HTTP/1.1 101"));
    EXPECT_THAT(server.answerTo("GET /notice/../../server.json HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(server.answerTo("GET /notice/welcome.png HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(server.answerTo("\x16\x03\x01 rubbish\r\n\r\n"), "");
    EXPECT_FALSE(server.ask("rubbish"));
    EXPECT_FALSE(server.ask(std::string(zq::kMaxFrameSize, ' ') + accountRequest("server")));
    EXPECT_EQ(server.ask(accountRequest("server")).value()["servers"].size(), 2);
}

TEST(Programs, WhatTheServerAcknowledgedSurvivesItsDeath) {
    const TempDir state;
    RunningServer first(state.path());
    EXPECT_EQ(first.ask(accountRequest("regist")), Value::object());
    first.process.stop(SIGKILL);
    for (const auto& file : std::filesystem::directory_iterator(state.path()))
        EXPECT_EQ(readFile(file)->find(std::string(32, 'a')), std::string::npos) << "the digest is in " << file;
    EXPECT_THAT(RunningServer(state.path()).ask(accountRequest("login")).value()["token"].toString(),
                testing::MatchesRegex("[0-9a-f]{64}"));
}

TEST(Programs, ABadOptionGetsOneLineAndAFailingStatus) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"quelmarch", {"--colour"}},
        {"quelmarch", {"--size", "960"}},
        {"quelmarch", {"--size", "9x9"}},
        {"quelmarch", {"--server", "http://a"}},
        {"quelmarch", {"--assets", "/nowhere"}},
        {"quelmarch-server", {"--port", "70000"}},
        {"quelmarch-server", {"--data", "/nowhere"}},
        {"quelmarch-server", {"--state", "/proc/nowhere"}},
    };
    for (const auto& [program, options] : cases) {
        Process process = startProgram(program, options);
        EXPECT_GT(process.wait(), 0) << options.back();
        EXPECT_THAT(process.output(), testing::MatchesRegex(program + ": [^\n]*" + options.back() + "[^\n]*\n"));
    }
}

} // namespace
} // namespace qm
