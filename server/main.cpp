/*
 * Starts the server from the command line: reads the options, loads the content, prepares the
 * state directory, then opens the listener and runs the server on it.
 */
#include "platform/core/Locations.h"
#include "server/ChannelKey.h"
#include "server/Listener.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <ctime>
#include <iostream>
#include <random>
#include <stdexcept>
#include <system_error>

// The handler belongs to the whole function, so a failure in any step below ends in one line on
// stderr and exit code 1.
int main(int argc, char** argv) try {
    using namespace qm;
    namespace fs = std::filesystem;

    int port = 7350;
    fs::path state = locations::userData() / "server";
    fs::path data = locations::serverData();
    CLI::App app("The practice server of Quelmarch. It listens on this machine only.", "quelmarch-server");
    app.add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--state", state, "Where the accounts are kept")->type_name("DIR")->capture_default_str();
    app.add_option("--data", data, "The server's content")->type_name("DIR")->capture_default_str();
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("quelmarch-server: {}\n", error.what()); });
    // Returns from `main` by itself on a bad option, and also after `--help`.
    CLI11_PARSE(app, argc, argv);

    server::Content content = server::Content::load(data);
    std::error_code error;
    // True only when the directory was made just now, so one that already exists keeps its
    // permissions. A failure of either call stays in `error` for the check below.
    if (fs::create_directories(state, error))
        fs::permissions(state, fs::perms::owner_all, error);
    if (error)
        throw std::runtime_error(fmt::format("the accounts cannot be kept in {}: {}", state.string(), error.message()));
    // Comes before the server, which needs the real port (with `--port 0` known only now) and the
    // listener's `offload`.
    server::Listener listener(port);
    server::Server server(std::move(content), {.database = state / "server.db",
                                               .port = listener.port(),
                                               .clock = [] { return std::time(nullptr); },
                                               .diceSeed = std::random_device()(),
                                               .channelKey = server::channelKeyIn(state),
                                               .offload = listener.offload()});
    // `std::endl` flushes, so a program that reads this through a pipe learns the port at once.
    std::cout << "listening on 127.0.0.1:" << listener.port() << std::endl;
    listener.run(server);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quelmarch-server: " << error.what() << '\n';
    return 1;
}
