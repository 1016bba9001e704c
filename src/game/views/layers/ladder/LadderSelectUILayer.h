#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

#include <functional>
#include <string>

namespace qm {

class LadderLogic;
class LineupPicker;
struct Lineup;

/// The picker of one to five of the player's cards: the attack of a ladder challenge, or the ladder's defence. It
/// stays until the reply moves on, and after a refusal it stays as it was.
class LadderSelectUILayer : public BaseTitleBodyLayer {
public:
    /// The screen that opens it stays hidden for the way back, if it keeps itself so.
    static constexpr ScreenTraits kScreen{.id = "LadderSelect", .tag = kTagStay};
    enum class Type { Defense = 0, Attack = 1 };

    explicit LadderSelectUILayer(LadderLogic& logic);

    void setLineupType(Type type) { lineupType_ = type; }
    /// Given, an attack goes to it with the line-up's text in place of a ladder challenge.
    void setFightBtnCallback(std::function<void(const std::string&)> callback) {
        fightBtnCallback_ = std::move(callback);
    }
    /// Builds the book, the bar and the button for the type; once.
    void initLayer();

private:
    void fun_enter(int tag) override;

    void confirm(const Lineup& lineup);

    LadderLogic& logic_;
    Type lineupType_ = Type::Defense;
    std::function<void(const std::string&)> fightBtnCallback_;
    Handle<LineupPicker> picker_;
};

} // namespace qm
