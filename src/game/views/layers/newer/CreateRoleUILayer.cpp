/*
 * Builds the form on which a new player enters a name and a gender, and passes both to the
 * backstage logic. The constructor lays down a veil that takes all touches beside the form, then
 * puts the form's parts over it. The name lives in the edit box, while the gender lives in one
 * field that the two check boxes only mirror. Committing reads both, and sends them only if the
 * name has an accepted length. Sending does not close the form, so whoever owns it has to take it
 * away.
 */
#include "game/views/layers/newer/CreateRoleUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SpriteFramesManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/views/layers/newer/SpeechBubble.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/widgets/CheckBox.h"
#include "platform/native/ui/Toast.h"
#include "rules/PlayerRules.h"
#include "util/Text.h"

namespace qm {
namespace {

// Relative to the layer's origin this spans x from -260 to 260 and y from -156 to 224, so its
// centre, where the sheet is drawn, is (0, 34).
constexpr Rect kContract{-260, -156, 520, 380};
constexpr Vec2 kTitlePlace{0, 168};
constexpr Vec2 kPromptPlace{0, 106};
constexpr double kNameY = 48;
constexpr double kGenderY = -22;
constexpr Vec2 kCommitPlace{0, -96};
constexpr Vec2 kGuidePlace{-480, -320};
constexpr Vec2 kBubblePlace{-260, -304};
constexpr double kSparkleInterval = 2;

} // namespace

CreateRoleUILayer::CreateRoleUILayer() {
    // Swallowing keeps taps from reaching what lies beneath. A tap beside the form has no effect
    // but the sound.
    add<Veil>(150).listenTouches({.ended = [](const Touch&) { playEffect(Effect::CloseButton); }, .swallow = true});
    addContract();
    addNameField();
    addGenderBoxes();
    addCommitButton();
    addAt<SpeechBubble>(kBubblePlace, zq::text("lchar_huan_ying"));
    addGuide(*this, kGuidePlace);
    VemoraAnalyse::fun_Instance().missionBegin("newer_role");
}

void CreateRoleUILayer::addContract() {
    ui::createNineSlice(
        {.pic = "common/a_bg.png", .size = kContract.size(), .pos = kContract.center(), .parent = this});
    ui::createLabel({.language = "lchar_qian_ding_shu",
                     .size = 40,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = kTitlePlace,
                     .parent = this});
    ui::createText({.language = "lchar_xin_ming_zi", .color = COLOR::FONT5, .pos = kPromptPlace, .parent = this});
}

void CreateRoleUILayer::addNameField() {
    ui::createSprite({.pic = "playerinfo_ui/quill.png", .pos = {-168, kNameY + 8}, .parent = this});
    EditMessage = ui::createEditBox({.size = {251, 44},
                                     .pic = "common/inputbox.png",
                                     .length = kLongestTypedName,
                                     .content = {.fontsize = 60, .fontcolor = COLOR::FONT4, .align = Align::Center},
                                     .pos = {0, kNameY},
                                     .parent = this});
    // Fills the field before the dice is touched: with no throws yet, this takes the first name.
    showSuggestion();
    ui::createButton({.norPic = "playerinfo_ui/dice_n.png",
                      .selPic = "playerinfo_ui/dice_s.png",
                      .pos = {168, kNameY},
                      .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         ++throws_;
                         showSuggestion();
                     }));
}

// The throw count wraps around the list: with three names, throws 0, 1, 2 and 3 show names 0, 1, 2
// and 0 again. An empty list leaves the field as it is, and the test also keeps the modulo from
// dividing by zero.
void CreateRoleUILayer::showSuggestion() {
    if (const auto& names = player().randomNickname; !names.empty())
        EditMessage->setText(names[throws_ % names.size()]);
}

void CreateRoleUILayer::addGenderBoxes() {
    // Each box knows its own gender and the opposite one. Unticking a box therefore chooses the
    // other gender, and the player can never end up with none.
    const auto addBox = [this](std::string_view key, double x, Gender own, Gender other) -> CheckBox& {
        auto& box = addAt<CheckBox>({x, kGenderY}, "login/check_n.png", "login/check_s.png");
        // The genders are captured by copy because the callback outlives this call's parameters.
        box.onChange = [=, this](bool ticked) { chooseGender(ticked ? own : other); };
        ui::createLabel({.language = key,
                         .size = 30,
                         .color = COLOR::FONT1,
                         .anchor = Anchor::left,
                         .pos = {x + 28, kGenderY},
                         .parent = this});
        return box;
    };
    chbMan = addBox("gender.man", -96, Gender::Man, Gender::Woman);
    chbWoman = addBox("gender.woman", 52, Gender::Woman, Gender::Man);
    // Has to follow both assignments above, since it writes to both handles. It ticks the box of
    // the default gender.
    chooseGender(gender);
}

// The one place that changes the gender. It sets both boxes from the same value, so exactly one is
// ticked: choosing Woman unticks chbMan and ticks chbWoman.
void CreateRoleUILayer::chooseGender(Gender chosen) {
    gender = chosen;
    chbMan->setTicked(chosen == Gender::Man);
    chbWoman->setTicked(chosen == Gender::Woman);
}

void CreateRoleUILayer::addCommitButton() {
    ui::createButton({.norPic = "playerinfo_ui/a_windowbtn_n.png",
                      .font = {{.txt = zq::text("lchar_que_ding"), .size = 22, .color = COLOR::FONT4}},
                      .pos = kCommitPlace,
                      .parent = this},
                     onRelease([this] { commit(); }));
    // The call comes before the delay, so the first sparkle plays at once and the next ones follow
    // every two seconds.
    run(act::forever(act::sequence({act::call([this] { sparkle(); }), act::delay(kSparkleInterval)})));
}

void CreateRoleUILayer::sparkle() {
    // Clears what may be left of the previous run, so that two sparkles never lie over each other.
    removeNode(new_ef);
    const display::FrameRun frames{
        .folder = "movie/newer/", .prefix = "new_ef", .count = 4, .shown = 1, .pos = kCommitPlace};
    new_ef = display::startAnimationNoScale(*this, frames);
    if (new_ef) {
        new_ef->setScale(0.9);
        // Its last frame would otherwise lie over the caption until the next.
        new_ef->run(act::sequence({act::delay(frames.duration()), act::remove()}));
    }
}

// A name of the wrong length only brings up a message. The field keeps its text, and the player
// can correct it.
void CreateRoleUILayer::commit() {
    playEffect(Effect::NormalCommit);
    const std::string name = EditMessage->text();
    if (hasNicknameLength(name))
        logic<BackstageLogic>().send_createRole(name, gender);
    else
        ui::pop::show(zq::text("lchar_name_length"));
}

} // namespace qm
