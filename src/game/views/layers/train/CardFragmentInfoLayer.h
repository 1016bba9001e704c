#pragma once

#include "game/data/PlayerDynamicManager.h"
#include "game/views/layers/train/FragmentStrip.h"
#include "game/views/layers/train/ReadyButton.h"
#include "game/views/layers/train/TrainPanel.h"

#include <optional>

namespace qm {

class CardSpriteDetial;

/// The row of a hero who can be recruited, from its lower left.
class CardFragmentListScrollItem : public Node {
public:
    explicit CardFragmentListScrollItem(const RecruitCandidate& hero);
};

/// The recruit panel: the selected hero's portrait, the fragments held and the recruit button. What it opens stands on
/// its parent, the recruit screen.
class CardFragmentInfoLayer : public TrainPanel {
public:
    /// The middle of the portrait, within the panel.
    static constexpr Vec2 kPortrait{272, 312};

    CardFragmentInfoLayer();

    /// Without a hero, only the portrait's frame stays.
    void update_UI(std::optional<RecruitCandidate> hero);
    const std::optional<RecruitCandidate>& hero() const { return hero_; }

private:
    void recruit();

    std::optional<RecruitCandidate> hero_;
    Handle<CardSpriteDetial> portrait_;
    Handle<FragmentStrip> strip_;
    Handle<ReadyButton> btnRecruit_;
};

} // namespace qm
