/*
 * Keeps three panels in one place and shows one at a time: login from the start, registration and
 * reset once asked for. New accounts and mail addresses must pass the checks before
 * AccountLoginLogic sends them, and passwords go out as MD5 digests. The settings fill the login
 * form when it is built, and take back the ticks and the digest. While a login that started by
 * itself is under way, autoLogin holds back the button pairs that addButtons makes.
 */
#include "game/views/layers/login/account/InputAccountLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/logic/AccountLoginLogic.h"
#include "game/views/layers/login/account/AccountChecks.h"
#include "game/views/public/layer/DialogLayer.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/engine/widgets/CheckBox.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/Md5.h"

#include <utility>

namespace qm {
namespace {

/// In the password field, it stands for the saved digest.
constexpr std::string_view kSavedPassword = "********";
constexpr double kAutoLoginDelay = 0.3;

// All three panels are as large, and laid out around their middle.
constexpr Vec2 kPanelPlace{0, -96};
constexpr double kRowY[] = {84, 20, -44};
constexpr double kLabelX = -192;
constexpr double kFieldX = 42;
constexpr Size kFieldSize{304, 50};
constexpr Vec2 kButtonPlace{104, -122};
// As high as the third row, which the login panel leaves to its switches and the password link.
constexpr double kSwitchY = -44;

struct Field {
    std::string_view labelKey;
    std::string_view hintKey;
    int length;
    InputFlag flag = InputFlag::None;
};

constexpr Field kAccount{"login.account", "login.account.hint", 20};
constexpr Field kPassword{"login.password", "login.password.hint", 12, InputFlag::Password};
// The lengths are taken from the login fields, because registSuccess copies a new account and
// password into those.
constexpr Field kNewAccount{"login.account", "register.account.hint", kAccount.length};
constexpr Field kNewPassword{"login.password", "register.password.hint", kPassword.length, InputFlag::Password};
constexpr Field kRepeatedPassword{"register.repeat", "register.repeat.hint", kPassword.length, InputFlag::Password};
constexpr Field kMailAddress{"pwd.forget.mail", "pwd.forget.mail.hint", 20};

EditBox& addField(Node& panel, const Field& field, double y) {
    ui::createLabel({.language = field.labelKey,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {kLabelX, y},
                     .parent = &panel});
    return ui::createEditBox({.size = kFieldSize,
                              .pic = "login/field.png",
                              .holder = {.fontcolor = COLOR::FONT3, .txt = zq::text(field.hintKey)},
                              .length = field.length,
                              .inputFlag = field.flag,
                              .content = {.fontsize = 24, .fontcolor = COLOR::FONT4},
                              .pos = {kFieldX, y},
                              .parent = &panel});
}

// The setting is named by a member pointer, so one function serves both switches. A change reaches
// the settings at the tap, with no wait for a login.
void addSwitch(Node& panel, std::string_view labelKey, double x, bool ticked, bool GameDynamicConfig::*setting) {
    panel.addAt<CheckBox>({x, kSwitchY}, "login/check_n.png", "login/check_s.png", ticked).onChange =
        [setting](bool on) {
            playEffect(Effect::CloseButton);
            settings().*setting = on;
        };
    ui::createLabel({.language = labelKey,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {x + 22, kSwitchY},
                     .parent = &panel});
}

/// Shows the fault, if there is one.
bool passes(std::optional<std::string_view> faultKey) {
    if (faultKey)
        ui::pop::show(zq::text(*faultKey));
    return !faultKey;
}

} // namespace

// The switches come last: addSwitches fills the edit boxes and hangs its nodes on the panel that
// addLoginPanel makes.
InputAccountLayer::InputAccountLayer() {
    add<Veil>(100);
    addLoginPanel();
    addSwitches();
}

Node& InputAccountLayer::addPanel(std::string_view picture) {
    Node& panel = addAt(kPanelPlace);
    ui::createSprite({.pic = picture, .parent = &panel});
    return panel;
}

// Registration and reset are built late, so their handles may still be empty and are skipped. A
// hidden panel keeps its text, and a form opened again shows what was typed before.
void InputAccountLayer::showOnly(const Handle<Node>& panel) {
    for (const Handle<Node>& each : {loginPanel_, newAccountLayer, forgetAccountLayer}) {
        if (each)
            each->setVisible(each == panel);
    }
}

void InputAccountLayer::addButtons(Node& panel, std::string_view leftKey, std::function<void()> left,
                                   std::string_view rightKey, std::function<void()> right) {
    const auto addButton = [&](std::string_view picture, std::string_view key, Vec2 place, std::function<void()> act) {
        ui::createButton({.norPic = picture,
                          .font = {{.txt = zq::text(key), .size = 26, .color = COLOR::FONT4}},
                          .pos = place,
                          .parent = &panel},
                         onRelease([this, act = std::move(act)] {
                             // Tested at release rather than when the button is built, since the
                             // flag changes while the panel is on show. The sound is skipped too.
                             if (autoLogin)
                                 return;
                             playEffect(Effect::FunctionButton);
                             act();
                         }));
    };
    addButton("login/btn_plain.png", leftKey, {-kButtonPlace.x, kButtonPlace.y}, std::move(left));
    addButton("login/btn_gold.png", rightKey, kButtonPlace, std::move(right));
}

void InputAccountLayer::addLoginPanel() {
    Node& panel = addPanel("login/login_bg.png");
    loginPanel_ = panel;
    accountEditBox = addField(panel, kAccount, kRowY[0]);
    passwardEditBox = addField(panel, kPassword, kRowY[1]);
    ui::createButton({.norPic = "login/link.png",
                      .font = {{.txt = zq::text("pwd.forget"), .size = 18, .color = COLOR::FONT2}},
                      .pos = {150, kSwitchY},
                      .parent = &panel},
                     onRelease([this] {
                         playEffect(Effect::FunctionButton);
                         showReset();
                     }));
    addButtons(
        panel, "char_zhu_ce", [this] { showRegistration(); }, "char_deng_lu", [this] { logInAsTyped(); });
}

void InputAccountLayer::addSwitches() {
    GameDynamicConfig& stored = settings();
    // With no stored account there is nothing to fill in, so both switches start ticked. That is
    // set before they are drawn, and no automatic login is scheduled on this path.
    if (stored.Account.empty()) {
        stored.SavePassword = stored.AutoLogin = true;
    } else {
        accountEditBox->setText(stored.Account);
        // The digest can't be turned back into the password, so eight asterisks fill the field,
        // within its limit of 12. logInAsTyped recognises them.
        if (stored.SavePassword && !stored.Password.empty())
            passwardEditBox->setText(kSavedPassword);
        if (stored.AutoLogin)
            scheduler::performWithDelayGlobal(
                *this, [this] { logInByItself(); }, kAutoLoginDelay);
    }
    addSwitch(*loginPanel_, "login.save.password", -178, stored.SavePassword, &GameDynamicConfig::SavePassword);
    addSwitch(*loginPanel_, "login.auto", -38, stored.AutoLogin, &GameDynamicConfig::AutoLogin);
}

void InputAccountLayer::showRegistration() {
    // Built on the first visit and kept for later ones. submitRegistration and registSuccess read
    // these fields, so both need this to have run.
    if (!newAccountLayer) {
        Node& panel = addPanel("login/register_bg.png");
        newAccountLayer = panel;
        regaccountEditBox = addField(panel, kNewAccount, kRowY[0]);
        regpasswardEditBox = addField(panel, kNewPassword, kRowY[1]);
        regpasswardAgainEditBox = addField(panel, kRepeatedPassword, kRowY[2]);
        addButtons(
            panel, "common_quxiao", [this] { showOnly(loginPanel_); }, "char_zhu_ce", [this] { submitRegistration(); });
    }
    showOnly(newAccountLayer);
}

void InputAccountLayer::showReset() {
    if (!forgetAccountLayer) {
        Node& panel = addPanel("login/forgotpasswor_bg.png");
        forgetAccountLayer = panel;
        forgetAccountEditBox = addField(panel, kMailAddress, kRowY[0]);
        // The text wraps at twice the distance from the middle to the labels: -2 * -192 = 384.
        ui::createLabel({.language = "pwd.forget.server",
                         .color = COLOR::FONT5,
                         .dimensions = {-2 * kLabelX, 0},
                         .anchor = Anchor::top,
                         .pos = {0, 36},
                         .parent = &panel});
        addButtons(
            panel, "common_quxiao", [this] { showOnly(loginPanel_); }, "char_ti_jiao", [this] { submitReset(); });
    }
    showOnly(forgetAccountLayer);
}

// The flag goes up before logIn, which takes it down again if something is missing or the login is
// refused.
void InputAccountLayer::logInByItself() {
    autoLogin = true;
    logIn(settings().Password);
}

void InputAccountLayer::logInAsTyped() {
    const std::string password = passwardEditBox->text();
    // The placeholder left as it was stands for the stored digest; hashing it would send the
    // digest of eight asterisks.
    if (password == kSavedPassword)
        logIn(settings().Password);
    else
        logIn(zq::md5::get(password));
}

void InputAccountLayer::logIn(const std::string& digest) {
    const std::string account = accountEditBox->text();
    // Either part missing ends the attempt before the settings change, and the buttons work again.
    if (account.empty() || digest.empty()) {
        ui::pop::show(zq::text("login.name.empty"));
        autoLogin = false;
        return;
    }
    // For a saved password, `digest` refers to this very string, so the assignment leaves it as it
    // is. A typed one replaces the stored digest here, ahead of the server's answer.
    settings().Password = digest;
    logic<AccountLoginLogic>().send_login(account, digest).onRefused(*this, [this] { autoLogin = false; });
}

void InputAccountLayer::submitRegistration() {
    const std::string account = regaccountEditBox->text();
    const std::string password = regpasswardEditBox->text();
    // The check gets the texts as typed, since a digest would hide the password's length and
    // characters.
    if (passes(registrationFault(account, password, regpasswardAgainEditBox->text())))
        logic<AccountLoginLogic>().send_regist(account, zq::md5::get(password));
}

// Needs the registration form, whose fields it reads. The password goes over as typed, not as the
// placeholder, so the next login hashes it. The player still has to press the login button.
void InputAccountLayer::registSuccess() {
    ui::pop::show(zq::text("register.account.success"));
    showOnly(loginPanel_);
    accountEditBox->setText(regaccountEditBox->text());
    passwardEditBox->setText(regpasswardEditBox->text());
}

void InputAccountLayer::submitReset() {
    const std::string address = forgetAccountEditBox->text();
    if (passes(mailAddressFault(address)))
        logic<AccountLoginLogic>().send_forget(address);
}

void InputAccountLayer::forgetCallback() {
    DialogLayer::create().init(zq::text("pwd.forget.tips"), false, whileAlive([this](auto) { showOnly(loginPanel_); }));
}

} // namespace qm
