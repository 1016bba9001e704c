/*
 * Plays a script from its setup lines through its steps to the closing checks, and turns an
 * exception on the way into the text that is returned. The setup is read first because the game is
 * built from it. The place in the script is noted before each line is acted on, so that an error
 * can be reported with the line that caused it. The closing checks and the saving of evidence
 * stand apart from the class, for other drivers of a game to use.
 */
#include "tools/drive/Journey.h"

#include "platform/core/Files.h"
#include "tools/drive/Saboteur.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace qm::drive {
namespace {

/// The lines that say who plays, and in which window, stand before all steps.
bool isSetup(const Line& line) {
    return line.peek() == "player" || line.peek() == "channel" || line.peek() == "window";
}

void readSetup(Line& line, PlaythroughSetup& setup) {
    if (line.take("channel")) {
        setup.channel = line.word();
    } else if (line.take("window")) {
        setup.window = WindowSize::parse(line.word());
    } else if (line.take("player")) {
        setup.player = line.word();
        setup.changes = readFields(line);
    }
}

/// One playing of a script, which knows where it has got to.
class Playing {
public:
    Playing(std::filesystem::path file, const JourneyOptions& options) : file_(std::move(file)), options_(options) {}

    std::optional<std::string> play() {
        try {
            start();
            if (options_.keepGoing)
                game_->tolerateProblems();
            playSteps();
        } catch (const std::exception& error) {
            // Without a game, as when the script could not be read, there is no screen or log to
            // save. A script a.journey leaves a.failed.png and a.failed.txt in the failures
            // folder.
            const std::string evidence = game_ ? saveEvidence(*game_, options_.failures / file_.stem()) : "";
            return fmt::format("{}{}: {}{}", tolerated(), place_, error.what(), evidence);
        }
        // Tolerated problems still fail the journey, so its requests are not counted as sent
        // either.
        if (options_.sent && tolerated().empty())
            options_.sent->insert(game_->wiretap().sent.begin(), game_->wiretap().sent.end());
        return tolerated().empty() ? std::nullopt : std::optional(tolerated() + file_.string() + ": see above");
    }

private:
    void start() {
        lines_ = readScript(file_);
        PlaythroughSetup setup{.window = options_.window};
        // Stops at the first line that is not setup and leaves next_ there, which is where the
        // steps begin.
        for (; next_ < lines_.size() && isSetup(lines_[next_]); ++next_)
            readSetup(visit(lines_[next_]), setup);
        // The saboteur changes the setup before the game is built from it, and can watch the game
        // only afterwards.
        if (options_.saboteur)
            Saboteur::prepare(setup);
        game_.emplace(setup);
        if (options_.saboteur)
            options_.saboteur->watch(*game_);
        entersAtOnce_ = !setup.player.empty() && !setup.channel;
    }

    void playSteps() {
        if (entersAtOnce_)
            game_->enter();
        Steps steps(*game_, options_.shots);
        for (; next_ < lines_.size(); ++next_) {
            steps.play(visit(lines_[next_]));
            // Checked after each step, while place_ still names the line that led to the drawing.
            game_->checkDrawing();
        }
        // Keeps a failure of the closing checks from being blamed on the last step.
        place_ = file_.string() + ", at the end";
        finishJourney(*game_);
    }

    Line& visit(Line& line) {
        place_ = fmt::format("{}: {}", line.place(), line.text());
        return line;
    }

    std::string tolerated() const {
        std::string list;
        for (const std::string& problem : game_ ? game_->toleratedProblems() : std::vector<std::string>())
            list += problem + '\n';
        return list;
    }

    std::filesystem::path file_;
    const JourneyOptions& options_;
    // Initialised from file_, which must therefore be declared before it. It names the file alone
    // until the first line is visited.
    std::string place_ = file_.string();
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    bool entersAtOnce_ = false;
    std::optional<Playthrough> game_;
};

} // namespace

void finishJourney(Playthrough& game) {
    // Holds outside the game too: a refusal left over means that the script never caused the
    // request it meant to test.
    if (const auto& unused = game.faults().refusals; !unused.empty())
        throw Failure(fmt::format("{} was to be refused, but was never sent", unused.begin()->first));
    if (!game.isInGame())
        return;
    // What is still on its way arrives, and the energy clock ticks.
    game.wait(1);
    game.compareBooks();
}

std::string saveEvidence(Playthrough& game, const std::filesystem::path& stem) {
    const std::string picture = stem.string() + ".failed.png";
    const std::string report = stem.string() + ".failed.txt";
    game.saveShot(picture);
    writeFile(report, fmt::format("screen {}\n{}\n\nlog:\n{}\n", game.screen(), fmt::join(describeSight(), "\n"),
                                  fmt::join(game.log(), "\n")));
    // Begins with a line break because callers append it to the error's text.
    return fmt::format("\nsee {} and {}", picture, report);
}

std::optional<std::string> playJourney(const std::filesystem::path& file, const JourneyOptions& options) {
    return Playing(file, options).play();
}

} // namespace qm::drive
