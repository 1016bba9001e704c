/*
 * Turns the command line into the host's settings. Defaults are filled in first, the parser
 * overwrites them, and then the size, the server and the key file are checked and converted.
 * Asking for help gives an empty result, while bad input leaves as an exception for the caller to
 * report.
 */
#include "platform/host/HostSettings.h"

#include "platform/core/Files.h"
#include "platform/core/Locations.h"
#include "platform/core/Value.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>
#include <stdexcept>

namespace qm {
namespace {

constexpr int kLeastSide = 320;
constexpr int kGreatestSide = 8192;
constexpr char kPlayerChannel[] = "301";

zq::Endpoint accountServerAt(const std::string& url, const std::string& usualPath) {
    auto endpoint = zq::Endpoint::parse(url);
    if (!endpoint)
        throw std::invalid_argument(fmt::format("--server: \"{}\" is not like ws://HOST:PORT or wss://HOST:PORT", url));
    // An address without a path of its own gets the usual one; any other path is kept.
    if (endpoint->path == "/")
        endpoint->path = usualPath;
    return *endpoint;
}

} // namespace

WindowSize WindowSize::parse(std::string_view text) {
    const auto cross = text.find('x');
    // Without an "x", cross + 1 wraps round to 0, so the second substr is still valid, and the
    // check below then rejects the text. "960x640" splits at 3 into 960 and 640. Sides of exactly
    // 320 and 8192 are accepted.
    const WindowSize size{Value(text.substr(0, cross)).toInt(), Value(text.substr(cross + 1)).toInt()};
    if (cross == text.npos || std::min(size.width, size.height) < kLeastSide ||
        std::max(size.width, size.height) > kGreatestSide) {
        throw std::invalid_argument(fmt::format("--size: \"{}\" is not like 960x640, with sides from {} to {}", text,
                                                kLeastSide, kGreatestSide));
    }
    return size;
}

void HostSettings::playAs(std::string name) {
    player = std::move(name);
    channel = kPlayerChannel;
}

std::optional<HostSettings> HostSettings::fromCommandLine(int argc, const char* const* argv) {
    HostSettings settings{.assets = locations::assets(), .state = locations::userData() / "client"};
    std::string size = "960x640";
    // Built from the default endpoint, so that the help shows the real default. It leaves out the
    // path, which accountServerAt puts back.
    std::string server = fmt::format("ws://{}:{}", settings.accountServer.host, settings.accountServer.port);
    std::string player;
    std::filesystem::path channelKey;
    bool testBuild = false;

    CLI::App app("Quelmarch: hero-card battles and business.", "quelmarch");
    // These defaults reach only options added afterwards, so this line has to come first. When an
    // option is repeated, its last value wins.
    app.option_defaults()->always_capture_default()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--size", size, "The window's size")->type_name("WxH");
    app.add_option("--server", server, "The account server; with wss:// every connection uses TLS")->type_name("URL");
    app.add_option("--assets", settings.assets, "The asset root")->type_name("DIR");
    app.add_option("--state", settings.state, "Where settings and downloads are kept")->type_name("DIR");
    auto* playAs = app.add_option("--player", player, "Play as this channel account, without the login form");
    playAs->type_name("NAME");
    app.add_option("--channel-key", channelKey, "The file that holds the key of the practice server's channel accounts")
        ->type_name("FILE");
    // The parser refuses this flag together with --player, as each of them chooses the channel.
    app.add_flag("--test-channel", testBuild, "Use the channel \"001\", whose battles can be skipped")
        ->excludes(playAs);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }

    settings.window = WindowSize::parse(size);
    settings.accountServer = accountServerAt(server, settings.accountServer.path);
    if (testBuild)
        settings.channel = "001";
    if (!player.empty())
        settings.playAs(player);
    if (!channelKey.empty()) {
        // No result from reading and an empty file end in the same error, so a key file that was
        // named is never silently ignored.
        settings.channelKey = readFile(channelKey).value_or("");
        if (settings.channelKey.empty())
            throw std::invalid_argument(fmt::format("--channel-key: there is no key in {}", channelKey.string()));
    }
    // One known file stands for the whole asset root. The check comes after parsing, so it sees
    // the folder from --assets, and the help works without any assets.
    if (!std::filesystem::is_regular_file(settings.assets / "language.json"))
        throw std::invalid_argument(fmt::format("there is no asset root at {}", settings.assets.string()));
    return settings;
}

} // namespace qm
