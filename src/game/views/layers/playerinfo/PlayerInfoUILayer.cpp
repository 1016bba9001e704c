/*
 * Builds the profile screen row by row in the constructor and fills the company and signature
 * through update_HomePlayerBack. Taps open popups or end in requests to the logic classes, and the
 * update_ methods write new values into the nodes kept in handles. The signature takes another
 * path: the edit box changes newSign alone, and fun_exit compares it with oldSign before sending
 * it. The company button reads userInfo() at each tap, so its action follows the membership of
 * that moment and not the caption.
 */
#include "game/views/layers/playerinfo/PlayerInfoUILayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/ui/Factories.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/UserInfo.h"
#include "game/data/home/HomeInfo.h"
#include "game/logic/CompanyLogic.h"
#include "game/logic/PlayerInfoLogic.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "game/views/layers/playerinfo/ChangeNameLayer.h"
#include "game/views/layers/playerinfo/HeadBookLayer.h"
#include "game/views/public/layer/DialogLayer.h"
#include "game/views/public/node/HeadSprite.h"
#include "platform/native/ui/Toast.h"
#include "rules/PlayerRules.h"
#include "rules/WritingRules.h"
#include "util/Text.h"

namespace qm {
namespace {

constexpr Vec2 kPanelPlace{480, 304};
constexpr Vec2 kHeadPlace{190, 384};
constexpr Vec2 kHeadButtonPlace{190, 200};
constexpr double kCaptionX = 330;
constexpr double kValueX = 512;
constexpr double kNameY = 510;
constexpr double kLevelY = 452;
constexpr double kExpY = 394;
constexpr double kCardLimitY = 336;
constexpr double kCompanyY = 278;
constexpr double kSignY = 220;
constexpr Vec2 kRenamePlace{836, kNameY};
constexpr Vec2 kVipPlace{700, kNameY};
constexpr Vec2 kExpBarPlace{770, kExpY};
constexpr Vec2 kCompanyButtonPlace{820, kCompanyY};
// The block hangs from its top left corner at (512, 234), so it reaches x 802 and y 34.
constexpr Size kSignBlock{290, 200};
// Its right edge in line with the buttons above it.
constexpr Vec2 kSignEditorPlace{812, 172};
constexpr Size kSignEditor{180, 48};
// A value starts at x 512 and so ends at 636 at the latest, short of the VIP picture centred at
// 700 in the name's row.
constexpr double kValueWidth = 124;
// The level that the "locked" message names when the company system has no row of its own.
constexpr int kCompanyRow = 6;

std::string captionOf(std::string_view key) {
    return zq::text(key) + ":";
}

// The label starts without text; whoever asks for the line writes the value.
Label& addValue(Node& parent, double y) {
    return ui::createLabel({.size = 24,
                            .color = COLOR::FONT1,
                            .maxWidth = kValueWidth,
                            .anchor = Anchor::left,
                            .pos = {kValueX, y},
                            .parent = &parent});
}

} // namespace

PlayerInfoUILayer::PlayerInfoUILayer() : BaseTitleBodyLayer(kScreen) {
    returnTo("Main", [this] {
        playEffect(Effect::CloseButton);
        fun_CloseToMainUiLayer();
    });
    ui::createSprite({.pic = "playerinfo_ui/bg.jpg", .anchor = Anchor::bottomLeft, .parent = this});
    ui::createSprite({.pic = "playerinfo_ui/info_bg.png", .pos = kPanelPlace, .parent = this});
    addPortrait();
    addName();
    addLevel();
    addCompany();
    addSignature();
    // This comes last because it writes to company_ and sign_, which addCompany and addSignature
    // have to create first.
    update_HomePlayerBack(*player().HomePlayer);
}

void PlayerInfoUILayer::addPortrait() {
    head_ = addAt<HeadSprite>(kHeadPlace);
    // A picTag of 0 means that no portrait is set, and image 1 stands in for it.
    head_->initHeadWithImage(userInfo().picTag != 0 ? userInfo().picTag : 1);
    ui::createButton({.stem = "common/btn/a_windowbtn",
                      .font = {{.txt = zq::text("lchar_geng_huan_xiao_xiang"), .size = 24, .color = COLOR::FONT4}},
                      .pos = kHeadButtonPlace,
                      .parent = this},
                     onRelease([this] {
                         playEffect(Effect::NormalCommit);
                         openHeadBook();
                     }));
}

// Puts the caption at kCaptionX and hands back the empty value label beside it. Callers that must
// change the value later keep it in a handle, as addName and addCompany do; addLevel writes its
// values once and lets go of them.
Label& PlayerInfoUILayer::addLine(std::string_view key, double y) {
    ui::createLabel({.txt = captionOf(key),
                     .size = 24,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = {kCaptionX, y},
                     .parent = this});
    return addValue(*this, y);
}

void PlayerInfoUILayer::addName() {
    name_ = addLine("lchar_ming_zi", kNameY);
    name_->setText(userInfo().nickname);
    Button& rename = ui::createButton(
        {.stem = "common/btn/a_normalbtn",
         .font = {{.txt = zq::text("lchar_gai_ming"), .size = 22, .color = COLOR::FONT4, .pos = {14, 0}}},
         .pos = kRenamePlace,
         .parent = this},
        onRelease([this] {
            playEffect(Effect::NormalCommit);
            openRename();
        }));
    // The icon is a child of the button, so its place counts from the button's own corner and half
    // the button's height centres it. The caption's offset of 14 makes room for it.
    ui::createSprite({.pic = "playerinfo_ui/edit_icon.png", .pos = {34, rename.size().height / 2}, .parent = &rename});
    ui::createSprite({.pic = formatText("vip_ui/s_vip_%d.png", userInfo().vipLevel), .pos = kVipPlace, .parent = this});
}

void PlayerInfoUILayer::addLevel() {
    const UserInfo& user = userInfo();
    addLine("lchar_deng_ji", kLevelY).setText(formatText("Lv.%d", user.level));
    // With 50 points of 200 needed the line reads "50/200"; the bar below is fed from the same two
    // numbers.
    addLine("lchar_jing_yan", kExpY).setText(formatText("%d/%d", user.exp, user.PlayerLevel->expNeed));
    ui::createSprite({.pic = "playerinfo_ui/exp_bg.png", .pos = kExpBarPlace, .parent = this});
    Progress& bar = ui::createLoadingBar({.pic = "playerinfo_ui/exp_bar.png", .pos = kExpBarPlace, .parent = this});
    // The bar takes a whole percentage, so the fraction is worked out in double first and turned
    // into an int last.
    bar.setPercent(toint(percentOf(static_cast<double>(user.exp), static_cast<double>(user.PlayerLevel->expNeed))));
    addLine("lchar_ka_pian_deng_ji_shang_xian", kCardLimitY).setText(user.PlayerLevel->cardLevelLimit);
}

void PlayerInfoUILayer::addCompany() {
    // The value stays empty here; update_HomePlayerBack writes the company's name or the words for
    // none.
    company_ = addLine("lchar_gong_si", kCompanyY);
    // Decides the button's first caption only. chooseCompany reads the id again, and companyLeft
    // changes the caption after a leave.
    const bool member = userInfo().companyId > 0;
    companyButton_ = ui::createButton(
        {.stem = "common/btn/a_normalbtn",
         .font = {{.txt = zq::text(member ? "lchar_li_kai" : "lchar_jia_ru"), .size = 22, .color = COLOR::FONT4}},
         .pos = kCompanyButtonPlace,
         .parent = this},
        onRelease([this] {
            playEffect(Effect::NormalCommit);
            chooseCompany();
        }));
}

void PlayerInfoUILayer::addSignature() {
    // The caption is built here and not through addLine, because the value is a block of several
    // lines hung from its top and not a single line.
    ui::createLabel({.txt = captionOf("lchar_zuo_you_ming"),
                     .size = 24,
                     .color = COLOR::FONT5,
                     .anchor = Anchor::left,
                     .pos = {kCaptionX, kSignY},
                     .parent = this});
    sign_ = ui::createLabel({.size = 22,
                             .color = COLOR::FONT1,
                             .dimensions = kSignBlock,
                             .align = Align::Left,
                             .valign = VAlign::Top,
                             .anchor = Anchor::topLeft,
                             .pos = {kValueX, kSignY + 14},
                             .parent = this});
    EditBox& editor = ui::createEditBox({.size = kSignEditor,
                                         .pic = "playerinfo_ui/sign_box.png",
                                         .holder = {.txt = zq::text("lchar_bian_ji")},
                                         .length = kLongestSignature,
                                         .pos = kSignEditorPlace,
                                         .parent = this});
    // The icon's centre lies 24 left of the box's left edge: 812 - (180 / 2 + 24) = 698.
    ui::createSprite({.pic = "playerinfo_ui/edit_icon.png",
                      .pos = kSignEditorPlace - Vec2(kSignEditor.width / 2 + 24, 0),
                      .parent = this});
    // The handler may hold a reference to the box because it belongs to that same box. It works on
    // newSign and sends nothing itself.
    editor.onEvent = [this, &editor](EditEvent event) {
        if (event == EditEvent::Began) {
            playEffect(Effect::NormalCommit);
            // Editing starts from the signature that waits, so a second edit before leaving goes
            // on from the first and not from the one last received.
            editor.setText(newSign);
        } else if (event == EditEvent::Return) {
            // The text is checked as a whole on Return. A refused one stays in the box until the
            // next Began puts newSign back there.
            const std::string entered = editor.text();
            // A refused entry leaves the one that waits as it was.
            if (!isSignature(entered))
                return ui::pop::show(ui::textOf("profile.sign.length", kLongestSignature));
            newSign = entered;
            // The box is emptied because it serves for input only; the accepted text is shown by
            // sign_.
            editor.setText("");
            sign_->setText(newSign);
        }
    };
}

// Takes the company and signature from the given home data. It needs the labels to exist, so it
// must not run before addCompany and addSignature.
void PlayerInfoUILayer::update_HomePlayerBack(const HomeInfo& home) {
    // The home card names a missing company in words of its own.
    const bool member = userInfo().companyId > 0 && !home.companyName.empty();
    company_->setText(member ? home.companyName : zq::text("profile.company.none"));
    sign_->setText(home.sign);
    // Both copies start equal, so fun_exit sends nothing unless an entry changes newSign
    // afterwards. A call while an edit waits replaces that edit as well.
    oldSign = home.sign;
    newSign = home.sign;
}

// Takes no name of its own: userInfo() must already hold the new nickname when this is called.
void PlayerInfoUILayer::update_HomeNickNameBack() {
    name_->setText(userInfo().nickname);
}

// The portrait changes here and not when a card is picked, so a pick alone leaves the old picture
// standing.
void PlayerInfoUILayer::update_HomeHeadBack(int image) {
    head_->refreshHeadImage(image);
}

// Does nothing while no rename popup exists, so a suggestion that comes without one is dropped.
void PlayerInfoUILayer::changeName() {
    if (changeNameLayer)
        changeNameLayer->changeName();
}

void PlayerInfoUILayer::fun_btn_commit_Name(const std::string& name) {
    logic<PlayerInfoLogic>().fun_Send_HomeNickname(name);
}

void PlayerInfoUILayer::fun_btn_commit_Sign(const std::string& sign) {
    logic<PlayerInfoLogic>().fun_Send_HomeSign(sign);
}

void PlayerInfoUILayer::openHeadBook() {
    // A book that is still there goes first, so two never lie on top of each other. Each opening
    // builds a new one and thus lists the cards as they are now.
    removeNode(headBookLayer);
    // The callback captures nothing of this layer; it only passes the card on to the logic.
    headBookLayer = add<HeadBookLayer>([](const CardInfo& card) { logic<PlayerInfoLogic>().fun_Send_HomeHead(card); });
}

void PlayerInfoUILayer::openRename() {
    // Unlike the card book, the popup is built once and shown again while its handle still holds
    // it.
    if (!changeNameLayer)
        changeNameLayer = add<ChangeNameLayer>([this](const std::string& name) { fun_btn_commit_Name(name); });
    changeNameLayer->Show();
}

// Goes through three cases in order: the system is locked, the player has no company, the player
// has one. The lock comes first, so below the needed level neither the company screen nor the
// leave dialog opens.
void PlayerInfoUILayer::chooseCompany() {
    const SystemManager::Gate gate = SystemManager::isOpenSyetem(GameSystem::Company, userInfo().level);
    if (!gate.open) {
        // A closed gate may come without a row; reading its level unchecked would then go through
        // a null pointer.
        const int level = gate.row ? gate.row->level : kCompanyRow;
        return ui::pop::show(ui::textOf("system.locked", level, zq::text("profile.company.system")));
    }
    // An id of 0 or less counts as no company, in keeping with the test for more than 0 in
    // addCompany.
    if (userInfo().companyId <= 0) {
        rootContainer().fun_Show("Company");
        return;
    }
    // Leaving needs an Ok. The dialog and the reply can both outlast this screen, so each callback
    // is wrapped in whileAlive before it touches the layer.
    DialogLayer::create().init(
        zq::text("profile.company.leave"), true, whileAlive([this](DialogLayer::Result result) {
            if (result == DialogLayer::Result::Ok)
                logic<CompanyLogic>().request_out(
                    whileAlive([this](const NetModule::company::CompanyOutReply& left) { companyLeft(left); }));
        }));
}

/// The company's handler has stored the leave.
void PlayerInfoUILayer::companyLeft(const NetModule::company::CompanyOutReply& left) {
    // A president is told that he cannot leave this way, and the name and the button stay as they
    // were.
    if (left.type == NetModule::company::CompanyOutReply::kPresident)
        return DialogLayer::create().init(zq::text("profile.company.leave.chief"));
    ui::pop::show(ui::textOf("profile.company.left", left.profileCompany));
    // Both texts are changed by hand because the screen is not rebuilt. The next tap finds the new
    // membership in userInfo() and takes the branch to the company screen.
    company_->setText(zq::text("profile.company.none"));
    companyButton_->lbl->setText(zq::text("lchar_jia_ru"));
}

void PlayerInfoUILayer::fun_enter(int) {
    fun_onEnterAction(0.2);
}

/// The signature goes out only now, when it has changed.
void PlayerInfoUILayer::fun_exit(int) {
    // The comparison is with the signature last received, so a change from A to B and back to A
    // sends nothing. Several edits in one visit cost one request, with the last text.
    if (isSignature(newSign) && newSign != oldSign)
        fun_btn_commit_Sign(newSign);
    fun_onExitActionWith();
}

} // namespace qm
