/*
 * Builds a title bar with a hint beside it, and a close button, all parented to the layer.
 * `fun_initTitle` makes both labels and then fills them through `fun_setTitle`, so it has to run
 * before any other change of the title. The close button does not depend on the title bar.
 */
#include "frame/base/BaseTitleBodyLayer.h"

#include "frame/ui/Factories.h"
#include "util/Log.h"

#include <utility>

namespace qm {
namespace {

constexpr double kBarY = 606;
constexpr Vec2 kTitlePlace{128, kBarY};
constexpr Vec2 kHintPlace{256, kBarY};
constexpr Vec2 kClosePlace{920, kBarY};
constexpr double kHintIndent = 20;
constexpr std::size_t kLongestLargeTitle = 18;

} // namespace

void BaseTitleBodyLayer::fun_initTitle(UiTips tips) {
    uiTipsData = std::move(tips);
    ui::createSprite({.pic = "appassets/res/common/title/a_title.png", .pos = kTitlePlace, .parent = this});
    lblTitle = ui::createLabel({.size = 28, .color = COLOR::FONT7, .stroke = 2, .pos = kTitlePlace, .parent = this});

    const auto& hint = ui::createSprite(
        {.pic = "appassets/res/common/title/hint_bg.png", .anchor = Anchor::left, .pos = kHintPlace, .parent = this});
    // The text keeps 20 clear at both ends of its background: one 400 wide leaves 360 for a line.
    lblTitleTip = ui::createLabel({.size = 22,
                                   .maxWidth = hint.size().width - 2 * kHintIndent,
                                   .anchor = Anchor::left,
                                   .pos = kHintPlace + Vec2(kHintIndent, 0),
                                   .parent = this});
    fun_setTitle(uiTipsData);
}

void BaseTitleBodyLayer::fun_updateTitle(std::string_view title) {
    // Counts bytes, not characters: 18 leave the font as it is, 19 bring it to 24.
    if (title.size() > kLongestLargeTitle)
        lblTitle->setFontSize(24);
    lblTitle->setText(title);
}

void BaseTitleBodyLayer::fun_setTitle(const UiTips& tips) {
    fun_updateTitle(tips.name);
    lblTitleTip->setText(tips.topTip);
}

void BaseTitleBodyLayer::fun_initCloseOrReturn() {
    ui::createButton({.norPic = "appassets/res/common/title/close_n.png", .pos = kClosePlace, .parent = this, .z = 1},
                     onRelease([this] {
                         // `returnFunction` is looked up at the click, so it may be set after the
                         // button is made.
                         cclog(this, "returnFunction_click_init");
                         if (returnFunction)
                             returnFunction();
                     }));
}

} // namespace qm
