#pragma once

#include "game/views/layers/train/FragmentStrip.h"
#include "game/views/layers/train/ReadyButton.h"

namespace qm {

class CardInfo;

/// The strip under the selected card: its fragments, the star-up and the advancement. What it opens stands on its
/// parent, the training screen.
class CardUpgradeLayer : public FragmentStrip {
public:
    CardUpgradeLayer();

    void updataCard(const CardInfo& card);

private:
    void showWhereOut();
    void starUp();
    void advance();

    const CardInfo* card_ = nullptr;
    Handle<ReadyButton> btnStarBroken_;
    Handle<ReadyButton> btnStarup_;
};

} // namespace qm
