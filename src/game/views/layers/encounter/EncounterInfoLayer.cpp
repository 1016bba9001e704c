/*
 * Lays out the encounter's counts about its own origin and refreshes them from a `ShakeInfo`. The
 * constructor builds the nodes with placeholder texts and keeps handles to those that change;
 * `update_EncounterInfoLayer` then writes over them. The two actions are handed to buttons, so
 * what a shake or a purchase does is up to whoever creates the layer.
 */
#include "game/views/layers/encounter/EncounterInfoLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/ShakeInfo.h"
#include "platform/zq/LanguageProperties.h"
#include "util/Numbers.h"

namespace qm {
namespace {

constexpr Vec2 kPanel{0, 0};
constexpr Vec2 kHand{-150, 40};
constexpr Vec2 kHint{-150, -72};
constexpr double kCaptionX = -40;
constexpr double kValueX = 120;
constexpr double kFirstCountY = 110;
// The four counts run downwards from 110 in steps of 40: 110, 70, 30 and -10.
constexpr double kCountPitch = 40;
constexpr Vec2 kStreak{196, 112};
constexpr Vec2 kRecover{96, -112};

} // namespace

EncounterInfoLayer::EncounterInfoLayer(Actions actions) {
    ui::createSprite({.pic = "encounter_ui/info_bg.png", .pos = kPanel, .parent = this});
    addHand(std::move(actions.shake));
    // "--" and "0" stand only until the first update. The captions are fixed, so just the value
    // labels are kept.
    wins_ = &addCount("lchar_sheng_li_chang_ci", kFirstCountY, "--");
    winRate_ = &addCount("lchar_sheng_lv", kFirstCountY - kCountPitch, "--");
    battlesLeft_ = &addCount("lchar_zao_yu_zhan_ci_shu", kFirstCountY - 2 * kCountPitch, "0");
    purchasesLeft_ = &addCount("task.num.info", kFirstCountY - 3 * kCountPitch, "--");

    // The picture and the number share this node, so that an update shows or hides the streak as a
    // whole.
    streak_ = addAt(kStreak);
    ui::createSprite({.pic = "encounter_ui/icon_win.png", .parent = streak_.get()});
    streakNumber_ =
        ui::createLabelBMFont({.font = "fonts/a_power_num2.fnt", .txt = "0", .pos = {0, -34}, .parent = streak_.get()});

    // `recover` is moved into the handler because `actions` ends with the constructor, while the
    // button can be tapped long after.
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = ui::textOf("lchar_quan_bu_hui_fu"), .size = 24, .color = COLOR::FONT4}},
                      .pos = kRecover,
                      .parent = this},
                     onRelease([recover = std::move(actions.recover)] {
                         playEffect(Effect::NormalCommit);
                         recover();
                     }));
}

void EncounterInfoLayer::addHand(std::function<void()> shake) {
    // The shake is the button's whole handler; unlike the recover button, it plays no sound here.
    Button& hand = ui::createButton({.norPic = "encounter_ui/anime_hand.png", .pos = kHand, .parent = this},
                                    onRelease(std::move(shake)));
    // The hand rocks, and the lines of its shaking blink about it.
    hand.run(act::forever(
        act::sequence({act::rotateTo(0.15, -12), act::rotateTo(0.3, 12), act::rotateTo(0.15, 0), act::delay(0.8)})));
    Sprite& lines = ui::createSprite({.pic = "encounter_ui/anime_hande.png", .pos = kHand, .parent = this});
    // Both loops last 1.4 seconds, 0.6 of movement and 0.8 of rest, which keeps the blinking in
    // step with the hand. A change to one duration needs its match in the other.
    lines.run(act::forever(act::sequence({act::fadeTo(0.3, 255), act::fadeTo(0.3, 60), act::delay(0.8)})));
    ui::createLabel({.language = "lchar_yao_yi_yao", .color = COLOR::FONT4, .pos = kHint, .parent = this});
}

// Adds a caption and its value on one line and returns the value's label. Both are anchored on the
// left, so a value that grows from "9" to "10" stays in its column.
Label& EncounterInfoLayer::addCount(std::string_view captionKey, double y, std::string_view shown) {
    // Some captions end in a colon of their own.
    std::string caption = zq::text(captionKey);
    // The full-width colon takes several bytes in UTF-8, so the endings are compared as strings
    // and not as single characters.
    if (!caption.ends_with("：") && !caption.ends_with(":"))
        caption += ":";
    ui::createLabel({.txt = caption,
                     .size = 22,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {kCaptionX, y},
                     .parent = this});
    return ui::createLabel({.txt = std::string(shown),
                            .size = 22,
                            .color = COLOR::FONT2,
                            .anchor = Anchor::left,
                            .pos = {kValueX, y},
                            .parent = this});
}

void EncounterInfoLayer::update_EncounterInfoLayer(const ShakeInfo& shake) {
    wins_->setText(shake.winTime);
    battlesLeft_->setText(shake.maxShakeTime);
    purchasesLeft_->setText(shake.recoverTime);
    // Before the first battle the sum is 0, and the rate is given as 0 instead of dividing by it.
    // The division is done in double, since whole numbers would lose the fraction: 3 wins of 4
    // give 0.75 * 100 = 75.
    const int rate = shake.sumTime == 0 ? 0 : toint(static_cast<double>(shake.winTime) / shake.sumTime * 100);
    winRate_->setText(std::to_string(rate) + "%");
    // A streak shows from the first win on. The number is set even while hidden, so it never lags
    // behind when the node appears.
    streak_->setVisible(shake.shakeStateTime >= 1);
    streakNumber_->setText(shake.shakeStateTime);
}

} // namespace qm
