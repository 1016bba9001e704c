/*
 * Lets the player type or roll a new name and passes it to the owner's callback once it has gone
 * through the checks. The popup is built once and then only shown or hidden, so the field's text
 * and the place in the suggestions survive closing. Suggestions come from the player data; while
 * there are none, the die requests them through the profile logic.
 */
#include "game/views/layers/playerinfo/ChangeNameLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/logic/PlayerInfoLogic.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/native/ui/Toast.h"
#include "rules/PlayerRules.h"
#include "rules/WritingRules.h"
#include "util/Text.h"

namespace qm {
namespace {

constexpr int kZOrder = 100;
constexpr Vec2 kMiddle = kDesignSize.center();
constexpr Size kPanel{556, 415};
// From the middle of the panel.
constexpr Vec2 kTitlePlace{0, 160};
constexpr Vec2 kHintPlace{0, 104};
constexpr Vec2 kLabelPlace{0, 50};
constexpr Vec2 kQuillPlace{-180, -16};
constexpr Vec2 kInputPlace{-4, -16};
constexpr Size kInputSize{240, 52};
constexpr Vec2 kDicePlace{170, -16};
constexpr Vec2 kOkPlace{0, -144};
/// The rename is refused unless the player holds more than this.
constexpr Amount kLeastMoney = 200;

} // namespace

// Starts hidden, so the owner has to call `Show`. `commit` must hold a function, since it is
// called without a test.
ChangeNameLayer::ChangeNameLayer(std::function<void(const std::string&)> commit) : commit_(std::move(commit)) {
    setZOrder(kZOrder);
    setVisible(false);
    ui::addMask(*this, [this] { hide(); });
    addPanel();
}

void ChangeNameLayer::addPanel() {
    Node& panel = addAt(kMiddle);
    ui::addWindow(panel, ui::kWindowPicture, kPanel);
    ui::createLabel(
        {.language = "lchar_qian_ding_shu", .size = 30, .color = COLOR::FONT4, .pos = kTitlePlace, .parent = &panel});
    ui::createLabel({.language = "lchar_ti_shi_gai_ming",
                     .size = 20,
                     .color = COLOR::FONT5,
                     .maxWidth = kPanel.width - 64,
                     .pos = kHintPlace,
                     .parent = &panel});
    ui::createSprite({.pic = "playerinfo_ui/quill.png", .pos = kQuillPlace, .parent = &panel});
    ui::createLabel({.language = "lchar_xin_ming_zi", .color = COLOR::FONT5, .pos = kLabelPlace, .parent = &panel});
    input_ = ui::createEditBox({.size = kInputSize,
                                .pic = "playerinfo_ui/name_box.png",
                                .length = kLongestTypedName,
                                .pos = kInputPlace,
                                .parent = &panel});
    ui::createButton({.norPic = "playerinfo_ui/dice_n.png",
                      .selPic = "playerinfo_ui/dice_s.png",
                      .pos = kDicePlace,
                      .parent = &panel},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         roll();
                     }));
    ui::addWindowButton(panel, zq::text("lchar_que_ding"), kOkPlace, onRelease([this] {
                            playEffect(Effect::NormalCommit);
                            submit();
                        }));
}

void ChangeNameLayer::Show() {
    setVisible(true);
}

void ChangeNameLayer::Hide() {
    hide();
}

void ChangeNameLayer::hide() {
    setVisible(false);
}

// `nameIndex` counts from 1, hence the subtraction. The range test covers an empty list and one
// that has become shorter since the last roll.
void ChangeNameLayer::changeName() {
    const std::vector<std::string>& names = player().randomNickname;
    if (nameIndex >= 1 && nameIndex <= std::ssize(names))
        input_->setText(names[nameIndex - 1]);
}

void ChangeNameLayer::roll() {
    const std::vector<std::string>& names = player().randomNickname;
    // Without names the die only sends the request; the field stays as it is, and the index does
    // not move.
    if (names.empty())
        return logic<PlayerInfoLogic>().send_HomeNicknameBegin();
    // With three names the index runs 1, 2, 3, 1. It starts at 1 and advances before showing, so
    // the first roll gives the second name. Testing with >= also restarts an index left beyond a
    // shorter list.
    nameIndex = nameIndex >= std::ssize(names) ? 1 : nameIndex + 1;
    changeName();
}

// The checks run in the order spaces, length, money, and the first to fail shows its message and
// stops. The popup then stays open with the typed name.
void ChangeNameLayer::submit() {
    const std::string name = input_->text();
    if (!hasNoSpace(name))
        return ui::pop::show(ui::textOf("profile.rename.blank"));
    if (!hasNicknameLength(name))
        return ui::pop::show(zq::text("lchar_name_length"));
    // Exactly 200 is refused, 201 passes. Nothing is deducted here.
    if (userInfo().money <= kLeastMoney)
        return ui::pop::show(ui::textOf("profile.rename.money_lack"));
    // Reached only when all the checks have passed. The popup hides at once, without waiting for
    // an answer.
    commit_(name);
    hide();
}

} // namespace qm
