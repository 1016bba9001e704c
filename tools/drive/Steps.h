#pragma once

#include "platform/core/Value.h"
#include "tools/drive/Caller.h"
#include "tools/drive/Playthrough.h"
#include "tools/drive/Script.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qm::drive {

/// The vocabulary of journeys: plays one line on a playthrough, which must outlive it. A step that fails, or is
/// malformed, throws.
class Steps {
public:
    Steps(Playthrough& game, std::optional<std::filesystem::path> shots) : game_(game), shots_(std::move(shots)) {}

    void play(Line& line);

private:
    void tap(Line& line);
    void hold(Line& line);
    void drag(Line& line);
    void type(Line& line);
    void key(Line& line);
    void wait(Line& line) { game_.wait(line.number()); }
    void skip(Line& line) { game_.step(line.number()); }
    void expect(Line& line);
    void shot(Line& line);
    void open(Line& line);
    void refuse(Line& line);
    void alter(Line& line);
    void fault(Line& line);
    void as(Line& line);
    void restart(Line&) { game_.restart(); }
    void enter(Line&) { game_.enter(); }
    void shake(Line&);
    void send(Line& line);

    /// Two numbers, or a target; in world coordinates.
    Vec2 readPlace(Line& line);

    Playthrough& game_;
    std::optional<std::filesystem::path> shots_;
    double patience_ = Playthrough::kPatience;
    /// The other players who have acted, and stay logged in.
    std::map<std::string, Caller> others_;
};

/// The rest of a line as fields: one JSON object, or words like `gold=0 props.1103=5 newer=1,101`.
Value readFields(Line& line);

} // namespace qm::drive
