/*
 * Carries out one line of a journey at a time. `play` reads the step's name, looks up the method
 * for it and lets that method take its own words from the line, so the order in which a method
 * reads is the grammar of its step. Most of them wait for the game through `game_`, for as long as
 * `patience_` allows, which `play` sets anew for each line. Faults and the other players outlast
 * the line that made them.
 */
#include "tools/drive/Steps.h"

#include "frame/base/BaseLogic.h"
#include "frame/managers/GameManager.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "platform/engine/Accelerometer.h"
#include "platform/engine/widgets/EditBox.h"
#include "platform/engine/widgets/Keyboard.h"
#include "platform/native/gm/GameDynamic.h"
#include "util/Text.h"

#include <fmt/format.h>

namespace qm::drive {
namespace {

using server::Service;

template <class T>
using Names = std::map<std::string_view, T>;

// An unknown word throws `std::invalid_argument`, as a malformed line does; `Failure` is kept for
// steps that were well written but did not come true.
template <class T>
T choose(Line& line, std::string_view what, const Names<T>& names) {
    const std::string word = line.word();
    const auto found = names.find(word);
    return found != names.end() ? found->second
                                : throw std::invalid_argument(fmt::format("\"{}\" is no {}", word, what));
}

Target readTarget(Line& line) {
    using enum Target::Kind;
    Target target{
        choose<Target::Kind>(line, "kind of target", {{"text", Text}, {"picture", Picture}, {"widget", Widget}})};
    target.name = line.word();
    // A number and a landmark exclude each other. `#0` is raised to `#1`, because `locate` counts
    // from 1. Words after the target stay in the line for the caller, such as the `by` of a drag.
    if (line.peek().starts_with('#'))
        target.number = std::max(Value(line.word().substr(1)).toInt(), 1);
    else if (line.take("near"))
        target.near = line.word();
    return target;
}

Service readService(Line& line) {
    return choose<Service>(line, "connection",
                           {{"login", Service::Account}, {"logic", Service::Game}, {"message", Service::Message}});
}

EditBox& focusedBox() {
    EditBox* box = Keyboard::fun_Instance().focus();
    return box ? *box : throw Failure("no edit box is being edited");
}

} // namespace

Value readFields(Line& line) {
    // JSON has to come from `rest()`, since the single words have lost their quotes.
    if (line.peek().starts_with('{'))
        return Value::parse(line.rest());
    Value fields = Value::object();
    while (!line.atEnd()) {
        const std::string word = line.word();
        // Splits at the first equals sign, so the value may contain more of them.
        const auto equals = word.find('=');
        if (equals == word.npos)
            throw std::invalid_argument(fmt::format("\"{}\" is not like name=value", word));
        Value* field = &fields;
        // Goes down one level for each part of the name: `props.1103=5` sets `1103` within
        // `props`.
        for (const std::string& key : split(word.substr(0, equals), "."))
            field = &field->edit(key);
        // What parses becomes a number or another JSON value, and the rest stays text. The quotes
        // are gone by now, so `id="5"` gives the number 5 just as `id=5` does.
        const std::string value = word.substr(equals + 1);
        *field = Value::tryParse(value).value_or(value);
    }
    return fields;
}

void Steps::play(Line& line) {
    using Step = void (Steps::*)(Line&);
    const Names<Step> steps = {
        {"tap", &Steps::tap},     {"hold", &Steps::hold}, {"drag", &Steps::drag},       {"type", &Steps::type},
        {"key", &Steps::key},     {"wait", &Steps::wait}, {"skip", &Steps::skip},       {"expect", &Steps::expect},
        {"shot", &Steps::shot},   {"open", &Steps::open}, {"refuse", &Steps::refuse},   {"alter", &Steps::alter},
        {"fault", &Steps::fault}, {"as", &Steps::as},     {"restart", &Steps::restart}, {"enter", &Steps::enter},
        {"shake", &Steps::shake}, {"send", &Steps::send},
    };
    // `within 5 tap text OK` allows this step 5; without the prefix the default returns, so one
    // line's patience never leaks into the next.
    patience_ = line.take("within") ? line.number() : Playthrough::kPatience;
    (this->*choose(line, "step", steps))(line);
    // Checked after the step, which has already acted when this throws.
    if (!line.atEnd())
        throw std::invalid_argument(fmt::format("\"{}\" is left over; put a text with blanks in quotes", line.rest()));
}

Vec2 Steps::readPlace(Line& line) {
    // A target begins with its kind, which is no number, so the first word tells the two forms
    // apart.
    if (!Value(line.peek()).get<double>())
        return game_.aimAt(readTarget(line), patience_);
    game_.waitForInput(patience_);
    const double x = line.number();
    return designToWorld({x, line.number()});
}

void Steps::tap(Line& line) {
    game_.press(readPlace(line));
}

// The seconds come before the place, as in `hold 2 text OK`.
void Steps::hold(Line& line) {
    const double seconds = line.number();
    game_.press(readPlace(line), seconds);
}

void Steps::drag(Line& line) {
    const Vec2 from = readPlace(line);
    if (!line.take("by"))
        return game_.drag(from, readPlace(line));
    // Read in a statement of its own, because C++ does not fix the order in which call arguments
    // are evaluated, and `x` and `y` could trade places. The offset needs no conversion, as
    // `designToWorld` only shifts.
    const double x = line.number();
    game_.drag(from, from + Vec2(x, line.number()));
}

void Steps::type(Line& line) {
    // Emptied first, so that the text replaces what stood there. Without a box in focus this
    // throws before anything is typed.
    focusedBox().setText("");
    game_.type(line.word());
}

void Steps::key(Line& line) {
    // Called only for its exception when nothing is being edited.
    focusedBox();
    Keyboard::fun_Instance().press(choose<Key>(line, "key", {{"enter", Key::Enter}, {"backspace", Key::Backspace}}));
    game_.step();
}

void Steps::send(Line& line) {
    const std::string action = line.word();
    // An action that the server has no route for is rejected here as a mistake in the script,
    // before the game sends anything.
    const server::Modules::Route* route = game_.server()->modules().find(action);
    if (!route)
        throw std::invalid_argument(fmt::format("the server answers no {}", action));
    game_.waitForInput(patience_);
    BaseLogic::fun_Request(route->action, readFields(line));
    game_.step();
}

void Steps::shake(Line&) {
    game_.waitForInput(patience_);
    // As the desktop's key does it: a shake of 2.5 g on one axis.
    Accelerometer::fun_Instance().report({2.5, 0, 0});
    game_.step();
}

void Steps::expect(Line& line) {
    if (line.take("screen")) {
        const std::string id = line.word();
        game_.waitFor(
            "that screen", [&] { return equalsIgnoringCase(game_.screen(), id); }, patience_);
    } else if (line.take("account")) {
        // The fields are waited for one after the other, each with the full patience. `held`
        // builds the value afresh at each call and so sees changes, while the message keeps what
        // was held at the start. Both sides are compared as text.
        const Value fields = readFields(line);
        for (const auto& [name, expected] : fields.members()) {
            // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): it loses track of a binding that a lambda captures.
            const auto held = [&] { return Value(userInfo())[name].toString(); };
            game_.waitFor(
                fmt::format("{} to change from {}", name, held()), [&] { return held() == expected.toString(); },
                patience_);
        }
    } else {
        // `expect no text Loading` waits until the text can no longer be located.
        const bool wanted = !line.take("no");
        const Target target = readTarget(line);
        game_.waitFor(
            wanted ? "it to appear" : "it to go", [&] { return locate(target).has_value() == wanted; }, patience_);
    }
}

void Steps::shot(Line& line) {
    const std::string name = line.word();
    // Waits even if no directory for shots was given, so a journey runs through the same steps
    // with and without pictures.
    game_.waitForInput(patience_);
    if (shots_)
        game_.saveShot(*shots_ / (name + ".png"));
}

void Steps::open(Line& line) {
    game_.waitForInput(patience_);
    rootContainer().fun_Open(line.word());
    game_.step();
}

void Steps::refuse(Line& line) {
    const std::string action = line.word();
    game_.faults().refusals.emplace(action, line.atEnd() ? server::Refusal::kCode : static_cast<int>(line.number()));
}

void Steps::alter(Line& line) {
    const std::string action = line.word();
    // A later `alter` for the same action replaces the earlier one.
    game_.faults().changes[action] = readFields(line);
}

void Steps::fault(Line& line) {
    Faults& faults = game_.faults();
    const std::string kind = line.word();
    if (kind == "maintenance") {
        // Kept among the same changes that `alter` writes, so altering this action afterwards
        // replaces the maintenance.
        faults.changes[std::string(NetModule::account::version.back)] = {{"status", VersionStatus::Maintenance}};
    } else if (kind == "download") {
        ++faults.cutDownloads;
    } else if (kind == "connect") {
        faults.unreachable.insert(readService(line));
    } else if (kind == "drop") {
        faults.dropped.insert(readService(line));
        game_.step();
    } else if (kind == "stall") {
        faults.stalled.insert(readService(line));
    } else if (kind == "delay") {
        // Seconds become frames at 60 a second, with the fraction cut off: 0.5 gives 30.
        faults.delayFrames = static_cast<int>(line.number() * 60);
    } else if (kind == "none") {
        // Resets the whole of `Faults`, including what `refuse` and `alter` have set up.
        faults = {};
    } else if (kind == "elsewhere") {
        // Another caller enters with the player's own token and zone, as a second device would.
        Caller(*game_.server())
            .enter(settings().Token, settings().GameZoneTag, gm::GameDynamic::getInstance().platform());
        game_.step();
    } else {
        throw std::invalid_argument(fmt::format("\"{}\" is no fault", kind));
    }
}

void Steps::as(Line& line) {
    // The first mention of a name makes a caller and logs it in; later lines find the same one
    // again. A line with nothing but the name therefore just logs the player in.
    const auto [other, isNew] = others_.try_emplace(line.word(), *game_.server());
    if (isNew)
        other->second.logIn(other->first, game_.server().firstZone());
    if (line.atEnd())
        return;
    if (line.take("hears")) {
        // What the other player was sent since the last question.
        const std::string action = line.word();
        const auto expected = static_cast<std::size_t>(line.number());
        const std::size_t heard = other->second.takePushes(action).size();
        if (heard != expected)
            throw Failure(fmt::format("{} heard {} {}, not {}", other->first, heard, action, expected));
        return;
    }
    std::string action = line.word();
    // "refused ACTION" expects the server to refuse it.
    const bool refused = action == "refused";
    if (refused)
        action = line.word();
    Value fields = readFields(line);
    // "@player" stands for the member id of the journey's own player, whom the other may want to name: a number, or
    // a text when it is written in quotes.
    std::vector<std::string> naming;
    // The names are gathered first and the fields changed afterwards, since editing `fields` while
    // walking through its members could upset the loop. Only the top level is searched.
    for (const auto& [name, value] : fields.members()) {
        if (value.toString() == "@player")
            naming.push_back(name);
    }
    for (const std::string& name : naming) {
        // `word()` has removed the quotes, so the line as it was written is searched:
        // `id="@player"` sends the id as text, `id=@player` as a number.
        const bool quoted = line.text().find(name + "=\"@player\"") != std::string::npos;
        fields.edit(name) = quoted ? Value(std::to_string(userInfo().memberId)) : Value(userInfo().memberId);
    }
    if (!refused)
        other->second.call(action, fields);
    else if (!other->second.attempt(action, fields).has("description"))
        throw Failure(fmt::format("the server took {} from {}", action, other->first));
    game_.step();
}

} // namespace qm::drive
