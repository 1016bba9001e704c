#include "platform/core/Locations.h"
#include "tools/drive/Journey.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace qm;

    drive::JourneyOptions options;
    std::string size = "960x640";
    std::filesystem::path shots;
    std::vector<std::filesystem::path> files;
    CLI::App app("Plays journeys: scripts of taps on the real client, against the real server code.",
                 "quelmarch-drive");
    app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    app.add_option("--shots", shots, "Where to save the pictures of the shot steps and of a failure")->type_name("DIR");
    app.add_flag("--keep-going", options.keepGoing, "Play on past errors and missing assets, and list them at the end");
    app.add_option("journeys", files, "The scripts")->type_name("FILE")->required();
    CLI11_PARSE(app, argc, argv);

    options.window = WindowSize::parse(size);
    options.failures = shots.empty() ? locations::programs().parent_path() / "failures" : shots;
    if (!shots.empty())
        options.shots = shots;
    for (const std::filesystem::path& file : files) {
        if (const auto failure = drive::playJourney(file, options)) {
            std::cerr << *failure << '\n';
            return 1;
        }
        std::cout << file.string() << ": ok" << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "quelmarch-drive: " << error.what() << '\n';
    return 1;
}
