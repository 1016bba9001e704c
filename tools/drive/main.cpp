/*
 * Turns one command line into one of three kinds of run: a list of the hostile trials that reach
 * each action, a town played over many days, or a play of journeys, at random, from scripts or
 * both. The list and the town return early, so the window, pictures and saboteur are set up only
 * for the play. What the play gathers, the sent actions and the damage done, sits in locals of
 * main that the options point to, and is written out once all journeys have passed. The exit code
 * is 1 wherever a run has something to report as wrong.
 */
#include "platform/core/Files.h"
#include "platform/core/Locations.h"
#include "server/modules/AllModules.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Reach.h"
#include "tools/drive/Saboteur.h"
#include "tools/drive/TownMonth.h"
#include "util/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include <chrono>
#include <iostream>
#include <map>
#include <set>

namespace {

using namespace qm;

/// Lists each action that the server answers beside the hostile trials that damage it, from what each journey sent
/// (as `--sent` writes it, under the journey's stem in `sentFolder`). Fails where none does.
int listHostileReach(const std::filesystem::path& sentFolder, const std::vector<std::string>& trialTexts,
                     const std::vector<std::filesystem::path>& journeys) {
    std::map<std::string, std::set<std::string>> sent;
    // The stem ties a journey to its list and to the trials: a journey "x/first.txt" is looked up
    // as "first.txt" in the folder and kept under "first". Folder and extension are dropped, so
    // journeys given together need different stems.
    for (const std::filesystem::path& journey : journeys) {
        const std::filesystem::path list = sentFolder / (journey.stem().string() + ".txt");
        const auto text = readFile(list);
        // A missing list ends the run by an exception. Taken as an empty one, it would make the
        // journey's actions look unreached.
        if (!text)
            throw std::invalid_argument(
                fmt::format("{} has not been played with --sent {}", journey.string(), list.string()));
        std::set<std::string>& actions = sent[journey.stem().string()];
        for (const std::string& action : split(*text, "\n")) {
            // The list ends with a line break, and that of a journey which sent nothing is a lone
            // line break. The empty pieces must not count as actions.
            if (!action.empty())
                actions.insert(action);
        }
    }
    std::vector<drive::HostileTrial> trials;
    for (const std::string& text : trialTexts)
        trials.push_back(drive::readTrial(text));
    server::Modules modules;
    server::addAllModules(modules);
    std::vector<std::string> unreached;
    for (const auto& [action, reaching] : drive::hostileReach(modules.actions(), sent, trials)) {
        std::cout << fmt::format("{}: {}", action,
                                 reaching.empty() ? "NONE" : fmt::format("{}", fmt::join(reaching, ", ")))
                  << std::endl;
        if (reaching.empty())
            unreached.push_back(action);
    }
    if (unreached.empty())
        return 0;
    std::cerr << fmt::format("no hostile trial reaches {}: let a journey send each\n", fmt::join(unreached, " "));
    return 1;
}

} // namespace

// The try block is the whole body, so an exception from any kind of run ends in the handler below,
// which prints its text and returns 1. Errors in the arguments don't get there: CLI11_PARSE prints
// them and returns the library's own code.
int main(int argc, char** argv) try {
    using namespace qm;

    drive::JourneyOptions options;
    drive::MonkeyOptions monkey;
    bool hostile = false;
    std::vector<std::string> prefixes;
    std::string size = "960x640";
    std::filesystem::path shots;
    std::vector<std::filesystem::path> files;
    std::filesystem::path sentList;
    std::filesystem::path reach;
    std::vector<std::string> trials;
    int townDays = 0;
    std::filesystem::path townState;
    CLI::App app("Plays journeys: scripts of taps on the real client, against the real server code.",
                 "quelmarch-drive");
    app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    app.add_option("--shots", shots, "Where to save the pictures of the shot steps and of a failure")->type_name("DIR");
    app.add_flag("--keep-going", options.keepGoing, "Play on past errors and missing assets, and list them at the end");
    app.add_option("journeys", files, "The scripts")->type_name("FILE");
    auto* atRandom = app.add_option("--monkey", monkey.steps, "Play so many steps at random")->type_name("STEPS");
    app.add_option("--seed", monkey.seed, "The monkey's first seed")->needs(atRandom)->capture_default_str();
    app.add_option("--player", monkey.player,
                   "The monkey's account, and fields laid over its seed; an empty one plays from the login form")
        ->needs(atRandom)
        ->capture_default_str();
    auto* damaging =
        app.add_flag("--hostile", hostile, "Try each of the journeys' messages damaged, in a copy of the process");
    // Each use takes a single word and splits it at the commas. In "--only a,b first" the prefixes
    // are "a" and "b", and "first" is left to the journeys; with extra arguments allowed it would
    // be swallowed as a prefix.
    app.add_option("--only", prefixes, "Damage only the messages whose names begin so")
        ->type_name("A,B")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->needs(damaging);
    app.add_option("--sent", sentList, "Write the actions of the requests that the journeys sent, one a line")
        ->type_name("FILE");
    auto* reaching =
        app.add_option("--reach", reach,
                       "List each action that the server answers beside the hostile trials that damage it, from what "
                       "the journeys named sent (FOLDER/STEM.txt, as --sent wrote it); fails where none does")
            ->type_name("FOLDER");
    // There is no delimiter here, since the commas belong to the trial's own text, which readTrial
    // takes apart. The option is repeated for further trials.
    app.add_option("--trial", trials, "A hostile trial that the tests run, for --reach")
        ->type_name("NAME:A,B:JOURNEY,...")
        ->allow_extra_args(false)
        ->needs(reaching);
    auto* town = app.add_option("--town-days", townDays,
                                "Run the practice server's town for so many days, with a few "
                                "players who play every day, and print the books' figures")
                     ->type_name("DAYS");
    app.add_option("--town-state", townState,
                   "Where the town keeps its state, taken up where its clock stopped; in memory without it")
        ->type_name("FILE")
        ->needs(town);
    CLI11_PARSE(app, argc, argv);

    if (!reach.empty())
        return listHostileReach(reach, trials, files);
    // Zero or a negative count falls through to the journeys below.
    if (townDays > 0) {
        drive::TownMonth month(townState);
        std::cout << "day memory_mb database_mb entries requests refusals seconds" << std::endl;
        const auto start = std::chrono::steady_clock::now();
        std::map<std::string, std::pair<int, std::string>> refused;
        std::map<std::string, server::Server::TownRequests> town;
        for (int day = 1; day <= townDays; ++day) {
            const drive::TownDay figures = month.playDay();
            for (const auto& [action, count] : figures.refused) {
                // The counts add up over the days, while the description is that of the latest
                // day: 3 refusals on day 1 and 2 on day 2 give 5, with day 2's words.
                refused[action].first += count.first;
                refused[action].second = count.second;
            }
            for (const auto& [action, requests] : figures.town) {
                town[action].sent += requests.sent;
                town[action].refused += requests.refused;
                // The reason is replaced only by a day that had refusals, so a later day without
                // them leaves the last one standing for the report.
                if (requests.refused > 0)
                    town[action].because = requests.because;
            }
            // Measured from the start of the whole run, so the seconds column grows from row to
            // row; a day's own cost is the difference of two rows.
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            std::cout << fmt::format("{} {:.1f} {:.2f} {} {} {} {:.0f}", figures.day, figures.memoryMb,
                                     figures.databaseMb, figures.entries, figures.requests, figures.refusals,
                                     spent.count())
                      << std::endl;
        }
        for (const auto& [action, count] : refused)
            std::cout << fmt::format("refused {} {} times: {}", action, count.first, count.second) << std::endl;
        for (const auto& [action, requests] : town)
            std::cout << fmt::format("the town sent {} {} times, refused {}{}", action, requests.sent, requests.refused,
                                     requests.refused > 0 ? ": " + requests.because : "")
                      << std::endl;
        // This has to come before the findings are printed and counted, because an empty list adds
        // a finding of its own.
        for (const auto& [list, rows] : month.newcomerLists())
            std::cout << fmt::format("{}: {} rows", list, rows) << std::endl;
        for (const std::string& finding : month.findings())
            std::cerr << finding << '\n';
        return month.findings().empty() ? 0 : 1;
    }

    options.window = WindowSize::parse(size);
    // Pictures of failures have a folder even without --shots, whereas the folder for the shot
    // steps is set only when it was asked for.
    options.failures = shots.empty() ? locations::programs().parent_path() / "failures" : shots;
    if (!shots.empty())
        options.shots = shots;
    // Lives in main because the options keep only a pointer to it and its counts are read after
    // the last journey. Without --hostile the pointer is not set.
    drive::Saboteur saboteur(prefixes);
    if (hostile)
        options.saboteur = &saboteur;
    std::set<std::string> sent;
    if (!sentList.empty()) {
        // An old list goes first: a failing journey returns before the new one is written, and the
        // old one could then pass for its result.
        std::filesystem::remove(sentList);
        // One set serves the whole run, so the list is the union of what all its journeys sent,
        // sorted and without repeats. A list for a single journey needs a run of its own.
        options.sent = &sent;
    }

    if (monkey.steps > 0) {
        const drive::MonkeyReport report = drive::playAtRandom(monkey, options);
        std::cout << report.summary() << std::endl;
        if (report.failure) {
            std::cerr << *report.failure << '\n';
            return 1;
        }
    } else if (files.empty()) {
        throw std::invalid_argument("name a journey, or give --monkey");
    }
    // Scripts named beside --monkey are played after it. The first failure ends the run, and
    // neither the list of sent actions nor the hostile summary follows.
    for (const std::filesystem::path& file : files) {
        if (const auto failure = drive::playJourney(file, options)) {
            std::cerr << *failure << '\n';
            return 1;
        }
        std::cout << file.string() << ": ok" << std::endl;
    }
    if (!sentList.empty())
        writeFile(sentList, fmt::format("{}\n", fmt::join(sent, "\n")));
    if (!hostile)
        return 0;
    std::cout << fmt::format("{} of {} mutants did harm: {}", saboteur.failures(), saboteur.trials(),
                             fmt::join(saboteur.messages(), " "))
              << std::endl;
    // The pair is printed second before first, so {12, 3} reads "3 of 12".
    for (const auto& [kind, counts] : saboteur.byKind())
        std::cout << fmt::format("  {}: {} of {}", kind, counts.second, counts.first) << std::endl;
    // A run without a single trial fails as well; otherwise prefixes that match no message would
    // pass as if everything had held.
    return saboteur.failures() > 0 || saboteur.trials() == 0 ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "quelmarch-drive: " << error.what() << '\n';
    return 1;
}
