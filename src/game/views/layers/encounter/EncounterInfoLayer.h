#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class BitmapLabel;
class Label;
struct ShakeInfo;

/// The encounter's counts beside its battles: the hand that stands for a shake, the wins, the win rate, the battles
/// and the purchases left, the winning streak and the button that buys battles. It holds nothing of its own.
class EncounterInfoLayer : public Node {
public:
    struct Actions {
        std::function<void()> shake;
        std::function<void()> recover;
    };

    explicit EncounterInfoLayer(Actions actions);

    void update_EncounterInfoLayer(const ShakeInfo& shake);

private:
    void addHand(std::function<void()> shake);
    Label& addCount(std::string_view captionKey, double y, std::string_view shown);

    Handle<Label> wins_;
    Handle<Label> winRate_;
    Handle<Label> battlesLeft_;
    Handle<Label> purchasesLeft_;
    Handle<Node> streak_;
    Handle<BitmapLabel> streakNumber_;
};

} // namespace qm
