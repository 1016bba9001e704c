/*
 * Builds the strip's background, caption, count bar and plus button once, in the constructor. The
 * owner then feeds the bar through its public handle, and a tap on the button comes back through
 * the callback.
 */
#include "game/views/layers/train/FragmentStrip.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/train/CountBar.h"

namespace qm {

FragmentStrip::FragmentStrip(std::function<void()> onWhereOut) {
    add<Sprite>("train_ui/starup_bg.png");
    addAt<Sprite>({-226, 19}, "common/piece.png");
    ui::createLabel({.txt = zq::text("card.fragments.progress"),
                     .size = 18,
                     .color = COLOR::YELLOW,
                     .stroke = 1,
                     .anchor = Anchor::left,
                     .pos = {-206, 19},
                     .parent = this});
    bar = addAt<CountBar>({-146, -16}, Size(192, 26), 14);
    // The callback moves into the button's closure, which keeps it for as long as the button
    // lives.
    btnWhereOut = ui::createButton({.norPic = "top_ui/plus_n.png",
                                    .disPic = "top_ui/plus_d.png",
                                    .pressZoom = true,
                                    .pos = {-22, -14},
                                    .parent = this},
                                   onRelease([onWhereOut = std::move(onWhereOut)] {
                                       playEffect(Effect::NormalCommit);
                                       onWhereOut();
                                   }));
    btnWhereOut->setName("whereOut");
}

} // namespace qm
