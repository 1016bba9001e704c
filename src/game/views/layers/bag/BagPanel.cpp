/*
 * Draws the common frame of the bag's right-hand panels and gives them foot buttons and a price
 * line on request. A panel that never calls `showPrice` has no price line at all.
 */
#include "game/views/layers/bag/BagPanel.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr double kFootY = 60;
constexpr double kFootPitch = 120;
constexpr Vec2 kPriceLine{264, 128};

} // namespace

BagPanel::BagPanel() : Node(kSize) {
    ui::createNineSlice({.pic = "train_ui/herostats_bg.png", .size = kSize, .pos = kSize.center(), .parent = this});
}

Button& BagPanel::addButton(Foot place, std::string_view textKey, std::function<void()> action) {
    // The order of `Foot` sets the place: Left, Middle and Right are 0, 1 and 2, which gives x =
    // 144, 264 and 384 around the centre. New values must keep that order.
    const double x = kSize.center().x + (static_cast<int>(place) - 1) * kFootPitch;
    return ui::addWindowButton(*this, zq::text(textKey), {x, kFootY}, onRelease([action = std::move(action)] {
        playEffect(Effect::NormalCommit);
        action();
    }));
}

void BagPanel::showPrice(std::optional<Amount> price) {
    // The background, caption and coin are built on the first call only; later calls just change
    // the number.
    if (!price_) {
        addAt<Sprite>(kPriceLine, "bag_ui/price_bg.png");
        ui::createLabel({.language = "lchar_shou_jia",
                         .color = COLOR::FONT7,
                         .anchor = Anchor::right,
                         .pos = kPriceLine + Vec2(-44, 0),
                         .parent = this});
        addAt<Sprite>(kPriceLine + Vec2(-14, 0), "common/coin.png");
        price_ = ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                                        .anchor = Anchor::left,
                                        .pos = kPriceLine + Vec2(14, 0),
                                        .parent = this});
    }
    // An empty text clears an old price while the rest of the line stays.
    price_->setText(price ? std::to_string(*price) : "");
}

} // namespace qm
