#include "tools/drive/Monkey.h"

#include "frame/base/BaseLayer.h"
#include "game/Features.h"
#include "platform/engine/widgets/Keyboard.h"
#include "tools/drive/Steps.h"
#include "util/Text.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <random>

namespace qm::drive {
namespace {

constexpr int kOutingSteps = 1000;
/// Enough to sit out a battle, or to stumble through the tutorial.
constexpr int kStepsToGetHome = 3000;
/// A request on a dead connection holds the input until the busy indicator gives up.
constexpr int kLongestLock = 40;
constexpr char kBackButton[] = "top_ui/backtomain_n.png";
/// The moves on one screen over an outing after which it takes the way back, where it sees one, as often as not.
constexpr double kPatience = 100;
/// The moves spent on a screen that halve the wish to go there again.
constexpr double kBoredom = 20;
/// What listens to touches over at least so much of the design area is a surface rather than a button.
constexpr Size kSurface{300, 200};
constexpr std::array kWaysIntoBattle{"task_ui/res/click_n.png", "go_t.png", "combat_ui/go_n.png"};
/// The battles that a player fights, and can leave half-way.
constexpr std::array<std::string_view, 2> kBattles{"CombatFight", "SeaFight"};

constexpr char kPlainText[] = "Sailor";
constexpr std::array kTypedTexts{"潮汐旅人", kPlainText, "7", "-1", "99999999999", "%s%n{img|x}", "a,b;c", "字",
                                 "一二三四五六七八九十一二三四五六七八九十",
                                 // Emoji of several characters, and what joins them standing alone or in long runs.
                                 "👨‍👩‍👧‍👦👍🏽1️⃣🇨🇳", "\u200D\uFE0F\U000E0067\u20E3🏽",
                                 "👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨‍👨"};

/// The player is given as in a journey's `player` line: a name, and what is laid over the seed. None plays from the
/// login form.
PlaythroughSetup setupOf(const MonkeyOptions& monkey, const JourneyOptions& options) {
    PlaythroughSetup setup{.window = options.window};
    if (Line line("--player", monkey.player); !line.atEnd()) {
        setup.player = line.word();
        setup.changes = readFields(line);
    }
    return setup;
}

/// One account's random play, and the journey that records it.
class Outing {
public:
    Outing(const MonkeyOptions& monkey, std::uint64_t seed, const JourneyOptions& options, MonkeyReport& report)
        : dice_(seed),
          report_(report),
          setup_(setupOf(monkey, options)),
          entersAtOnce_(!setup_.player.empty()),
          game_(setup_),
          steps_(game_, std::nullopt) {
        file_ = options.failures /
                fmt::format("monkey-{}-{}.journey", entersAtOnce_ ? setup_.player : std::string("login"), seed);
        std::filesystem::create_directories(options.failures);
        script_.open(file_);
        if (entersAtOnce_)
            script_ << "player " << monkey.player << std::endl;
    }

    void play(int steps) {
        try {
            if (entersAtOnce_)
                game_.enter();
            for (int step = 0; step < steps; ++step)
                move();
            goHome();
            finishJourney(game_);
            std::filesystem::remove(file_);
        } catch (const std::exception& error) {
            report_.failure = fmt::format("{}: {}{}", file_.string(), error.what(),
                                          saveEvidence(game_, file_.parent_path() / file_.stem()));
        }
    }

private:
    bool chance(double share) { return std::bernoulli_distribution(share)(dice_); }
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(dice_); }

    template <class... Args>
    void say(fmt::format_string<Args...> format, Args&&... args) {
        Line line("", fmt::format(format, std::forward<Args>(args)...));
        script_ << line.text() << std::endl;
        steps_.play(line);
        game_.checkDrawing();
        noteScreensInSight();
    }

    /// Overlays and the pages within a screen count as well as the current screen.
    void noteScreensInSight() {
        forEachShown([&](const Node& node, const Rect&) {
            if (const auto* screen = dynamic_cast<const BaseLayer*>(&node))
                report_.screens.insert(screen->fun_GetId());
        });
    }

    void move() {
        // On the login form a refusal would wait for the first request to the game server, which is always the login.
        if (game_.isInGame() && chance(0.02))
            say("refuse next");
        else if (chance(0.02))
            say("fault delay {}", between(1, 30) / 10.0);
        else if (chance(0.002))
            say("fault drop message");
        else if (chance(0.001))
            loseTheGameServer();
        // Often enough for the town to answer, befriend and challenge the player within an outing.
        else if (chance(0.004))
            say("skip {}", between(60, 100'000));
        else
            act();
    }

    /// What a player does.
    void act() {
        if (!game_.isInGame() && entersAtOnce_)
            return startAnew();
        const std::string screen = game_.screen();
        noteWhereTouchLed(screen);
        ++spent_[screen];
        ++report_.moves[screen];
        if (Keyboard::fun_Instance().focus() && chance(0.7)) {
            // As often as not the same again, and often a plain name that every field takes: a password has to be
            // typed twice, and an account registered before it logs in.
            if (typed_.empty() || chance(0.5))
                typed_ = chance(0.6) ? kPlainText : kTypedTexts.at(between(0, kTypedTexts.size() - 1));
            return say("type {}", typed_);
        }
        if (chance(0.15))
            return say("wait {}", between(1, 20) / 10.0);

        // Left to chance, it would seldom start a battle and hardly ever see one to its end.
        if (std::ranges::find(kBattles, screen) != kBattles.end() && chance(0.7))
            return say("wait 4");
        for (const char* picture : kWaysIntoBattle) {
            if (chance(0.15) && tapIfInSight(picture))
                return;
        }

        // A player who has spent a while on a screen leaves it, and the longer, the likelier: counted over the whole
        // outing, as screens that lead to each other (top-up and VIP) would otherwise hold it between them.
        if (chance(std::min(1.0, spent_[screen] / kPatience) / 2) && tapIfInSight(kBackButton))
            return;

        // A wide surface that listens, such as a list, a map or the home wheel, is dragged as often as tapped.
        const auto [at, surface, key] = pickPlace(screen);
        if (!key.empty())
            touched_ = {key, screen};
        if (chance(surface ? 0.5 : 0.1))
            swipe(at, key);
        else if (chance(0.03))
            say("within {} hold 1 {} {}", kLongestLock, at.x, at.y);
        else
            say("within {} tap {} {}", kLongestLock, at.x, at.y);
        if (chance(0.6))
            say("wait 0.3");
    }

    /// A wheel turns a sector, and a list a page, for each stroke: the same way again as often as not, and on a
    /// surface stroked before mostly the way of the last time, as a player swipes on to what lies further.
    void swipe(Vec2 at, const std::string& key) {
        const auto [last, first] = strokes_.try_emplace(key);
        if (first || chance(0.3))
            last->second = Vec2(between(-300, 300), between(-200, 200));
        const Vec2 way = last->second;
        do
            say("within {} drag {} {} by {} {}", kLongestLock, at.x, at.y, way.x, way.y);
        while (chance(0.5));
    }

    struct Place {
        Vec2 at;
        bool surface = false;
        std::string key;
    };

    /// Prefers what has just appeared, and what it has seldom touched: that leads into dialogs instead of out of them.
    /// Of a new dialog it prefers the buttons, and not the many pictures that a tap passes through to its cover.
    /// What once led to another screen it prefers the less, the more moves it has spent on that screen, so that a
    /// button in sight everywhere (the heads-up bar's) does not draw it to the same screens again and again.
    Place pickPlace(const std::string& here) {
        std::vector<Place> places;
        std::vector<double> weights;
        std::set<std::string> inSight;
        std::vector<std::string> keys;
        for (const Spot& spot : spotsInSight()) {
            const Vec2 at(std::round(spot.place.x), std::round(spot.place.y));
            const std::string key = fmt::format("{} {} {}", spot.name, std::round(at.x / 40), std::round(at.y / 40));
            places.push_back(
                {at, spot.listens && spot.size.width >= kSurface.width && spot.size.height >= kSurface.height, key});
            const auto led = leadsTo_.find({here, key});
            const double boredom = led == leadsTo_.end() ? 1 : 1 + spent_[led->second] / kBoredom;
            const double fresh = lastSight_.contains(key) ? 1 : spot.listens ? 10 : 3;
            weights.push_back((spot.listens ? 6.0 : 1.0) * fresh / (1 + touches_[key]) / boredom);
            inSight.insert(keys.emplace_back(key));
        }
        lastSight_ = std::move(inSight);
        if (places.empty() || chance(0.03))
            return {Vec2(between(0, 960), between(0, 640))};
        const std::size_t choice = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(dice_);
        ++touches_[keys[choice]];
        return places[choice];
    }

    /// A switch of screens after a touch, and before the next, is that touch's doing.
    void noteWhereTouchLed(const std::string& screen) {
        if (touched_ && !screen.empty() && screen != touched_->from) {
            leadsTo_[{touched_->from, touched_->key}] = screen;
            touched_.reset();
        }
    }

    void loseTheGameServer() {
        say("fault drop logic");
        for (int tries = between(1, 6); tries > 0; --tries)
            act();
        startAnew();
    }

    /// A channel account goes straight back into the game; an outing from the login form begins on it again.
    void startAnew() {
        say("fault none");
        say("restart");
        if (entersAtOnce_)
            say("enter");
    }

    /// From the login form, home is the login form until an account has got into the game.
    void goHome() {
        say("fault none");
        for (int step = 0; !equalsIgnoringCase(game_.screen(), "Main") && (entersAtOnce_ || game_.isInGame()); ++step) {
            if (step == kStepsToGetHome)
                throw Failure(fmt::format("found no way home from \"{}\"", game_.screen()));
            if (chance(0.5) || !tapIfInSight(kBackButton))
                act();
        }
    }

    bool tapIfInSight(const char* picture) {
        const auto place = locate(Target::picture(picture));
        if (!place)
            return false;
        const Vec2 at = *place - designToWorld({});
        say("within {} tap {:.0f} {:.0f}", kLongestLock, at.x, at.y);
        say("wait 0.7");
        return true;
    }

    std::filesystem::path file_;
    std::ofstream script_;
    std::mt19937_64 dice_;
    MonkeyReport& report_;
    PlaythroughSetup setup_;
    bool entersAtOnce_;
    Playthrough game_;
    Steps steps_;
    std::string typed_;
    /// The moves of this outing made on each screen.
    std::map<std::string, int> spent_;
    /// The last touch of a spot, and the screen on which it was made; the screen to which each spot last led.
    struct Touched {
        std::string key;
        std::string from;
    };
    std::optional<Touched> touched_;
    /// By the screen on which it was touched, as the heads-up bar's way back leads to one screen from each.
    std::map<std::pair<std::string, std::string>, std::string> leadsTo_;
    /// The way that each surface was last stroked.
    std::map<std::string, Vec2> strokes_;
    std::set<std::string> lastSight_;
    std::map<std::string, int> touches_;
};

} // namespace

std::set<std::string> MonkeyReport::missed() const {
    std::set<std::string> missed;
    for (const Route& route : gameRoutes()) {
        if (route.screen && !screens.contains(std::string(route.screen->id)))
            missed.emplace(route.screen->id);
    }
    return missed;
}

std::string MonkeyReport::summary() const {
    long all = 0;
    std::vector<std::pair<std::string, long>> most;
    for (const auto& [screen, count] : moves) {
        all += count;
        most.emplace_back(screen.empty() ? "-" : screen, count);
    }
    std::ranges::stable_sort(most, std::greater{}, &std::pair<std::string, long>::second);
    std::string shares;
    for (const auto& [screen, count] : most)
        shares += fmt::format(" {} {:.1f}%", screen, 100.0 * count / all);
    return fmt::format("missed: {}\nreached: {}\nmoves:{}", fmt::join(missed(), " "), fmt::join(screens, " "), shares);
}

MonkeyReport playAtRandom(const MonkeyOptions& monkey, const JourneyOptions& options) {
    MonkeyReport report;
    for (int done = 0; done < monkey.steps && !report.failure; done += kOutingSteps)
        Outing(monkey, monkey.seed + done / kOutingSteps, options, report)
            .play(std::min(kOutingSteps, monkey.steps - done));
    return report;
}

} // namespace qm::drive
