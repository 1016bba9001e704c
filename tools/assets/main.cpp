/*
 * Reads the content folder, builds into the output folder and prints what the plan gathered on the
 * way. Mistakes arrive either as entries in the plan's problems, which `run` prints, or as
 * exceptions, which the handler around the whole of `main` prints; both end in a failing exit
 * code.
 */
#include "tools/assets/Build.h"
#include "tools/assets/Disk.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace qm::assets;

namespace {

/// Changes whenever the tool does, since any change may draw differently.
std::string toolVersion() {
    // On Linux this path is the running executable, so the hash follows the bytes of the binary
    // itself.
    return std::to_string(std::hash<std::string>{}(readFile("/proc/self/exe")));
}

int run(const std::string& contentFolder, const std::string& outputFolder) {
    const Content content = Content::read(contentFolder);
    Plan plan(content);
    const int done = build(plan, outputFolder, toolVersion());
    for (const std::string& warning : plan.problems().warnings)
        fmt::print(stderr, "warning: {}\n", warning);
    for (const std::string& error : plan.problems().errors)
        fmt::print(stderr, "error: {}\n", error);
    // Warnings alone do not fail the run.
    if (!plan.problems().errors.empty())
        return EXIT_FAILURE;
    if (done > 0)
        fmt::print("Made {} of {} assets\n", done, plan.jobs().size());
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns the content files into the client's asset root and the practice server's data.");
    std::string contentFolder;
    std::string outputFolder;
    app.add_option("content", contentFolder, "The folder of content files")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", outputFolder, "Where to make assets/ and server-data/")->required();
    // On bad arguments or `--help` this macro returns from `main` with CLI11's own exit code,
    // before `run` is reached.
    CLI11_PARSE(app, argc, argv);
    return run(contentFolder, outputFolder);
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
