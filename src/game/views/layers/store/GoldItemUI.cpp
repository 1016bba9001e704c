/*
 * Draws one recharge package around the node's origin: the background, the picture that takes the
 * tap, then strips for title and price. The recommended mark, the bonus strip and the remark are
 * added only when the package has them. The tap callback goes to the picture's button, so the rest
 * of the cell does not react.
 */
#include "game/views/layers/store/GoldItemUI.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/ButtonLayer.h"

namespace qm {
namespace {

constexpr Vec2 kTitlePlace{0, 72};
constexpr Vec2 kPricePlace{0, -70};
constexpr Vec2 kBonusPlace{76, 30};
constexpr Vec2 kRecommendedPlace{-88, 24};
constexpr Vec2 kRemarkCorner{28, 34};
constexpr double kRemarkWidth = 80;
/// The picture makes room for a remark.
constexpr Vec2 kPictureBesideRemark{-24, 0};

} // namespace

GoldItemUI::GoldItemUI(const RechargePackage& package, std::function<void()> onTap) {
    add<Sprite>("shop_ui/gold_bg.png");
    // Only a package with a remark has its picture moved 24 to the left; the remark's text then
    // runs from x 28 to 108.
    addAt<ButtonLayer>(package.remark.empty() ? Vec2() : kPictureBesideRemark, formatText("shop_ui/%s", package.pic),
                       std::move(onTap));
    addStrip("shop_ui/gold_bg1.png", zq::text(package.title), COLOR::YELLOW, kTitlePlace);
    addStrip("common/scroll/count_bg.png", formatText("￥%d", package.rmb), COLOR::YELLOW, kPricePlace);
    if (package.rec)
        addAt<Sprite>(kRecommendedPlace, "shop_ui/recommended.png");
    // A bonus of 0 leaves the strip out altogether, while a bonus of 5 puts the number 5 behind
    // the prefix text.
    if (package.give > 0) {
        addStrip("message_ui/num3_bg.png", zq::text("lchar_song") + std::to_string(package.give), COLOR::WHITE,
                 kBonusPlace);
    }
    if (!package.remark.empty()) {
        ui::createLabel({.txt = zq::text(package.remark),
                         .size = 16,
                         .color = COLOR::YELLOW,
                         .stroke = 2,
                         .dimensions = {kRemarkWidth, 0},
                         .anchor = Anchor::topLeft,
                         .pos = kRemarkCorner,
                         .parent = this});
    }
}

void GoldItemUI::addStrip(std::string_view picture, std::string_view text, Color color, Vec2 place) {
    addAt<Sprite>(place, picture);
    ui::createLabel({.txt = text, .size = 18, .color = color, .pos = place, .parent = this});
}

} // namespace qm
