/*
 * Places the start panel's parts and keeps a copy of the server on show, which refreshServer
 * compares with the settings. showServer fills the labels, so it runs after the server button is
 * built. The exit button takes raw touches, and both of its ways out pass through forgetLogin,
 * which saves the settings and blocks further touches.
 */
#include "game/views/layers/login/server/StartGameLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/GameManager.h"
#include "frame/ui/Factories.h"
#include "game/views/layers/login/server/ServerNode.h"
#include "platform/native/gm/GameDynamic.h"
#include "util/LocalTime.h"

#include <utility>

namespace qm {
namespace {

constexpr Vec2 kServerPlace{0, -146};
constexpr Vec2 kStartPlace{0, -240};
constexpr Vec2 kCornerInset{16, 16};
constexpr int kLongHoldSeconds = 6;

/// In the coordinates of a node in the middle of the window.
Vec2 windowCorner(Vec2 corner) {
    // With a window of 1280 by 720, the top right corner is (640, 360) and the result (624, 344);
    // at the bottom right it is (624, -344). The x inset is subtracted in either case, which suits
    // right-hand corners.
    const Rect window = gameManager().windowArea();
    return Rect::around({}, window.size()).at(corner) -
           Vec2(kCornerInset.x, corner.y > 0 ? kCornerInset.y : -kCornerInset.y);
}

} // namespace

StartGameLayer::StartGameLayer(std::function<void()> chooseServer) {
    addAccountLabel();
    addServerButton(std::move(chooseServer));
    addStartButton();
    addExitButton();
    showServer(settings().CurrentServer);
}

void StartGameLayer::addAccountLabel() {
    const std::string nickname = gm::GameDynamic::fun_Instance().getNickname();
    // The account from the settings steps in when the host gives no nickname.
    ui::createLabel({.txt = zq::text("account.name") + (nickname.empty() ? settings().Account : nickname),
                     .size = 20,
                     .stroke = 1.5,
                     .maxWidth = 320,
                     .anchor = Anchor::topRight,
                     .pos = windowCorner(Anchor::topRight),
                     .parent = this});
}

void StartGameLayer::addServerButton(std::function<void()> chooseServer) {
    auto& button = ui::createButton({.norPic = "login/server_bg.png", .pos = kServerPlace, .parent = this},
                                    onRelease([chooseServer = std::move(chooseServer)] {
                                        playEffect(Effect::FunctionButton);
                                        chooseServer();
                                    }));
    const Vec2 middle = button.size().center();
    // This label and the next stay without text until showServer, and are placed in the button's
    // coordinates, not the layer's.
    lblStatus = ui::createLabel({.size = 22, .pos = {60, middle.y}, .parent = &button});
    lblServerName = ui::createLabel({.size = 26,
                                     .fontName = FONT::TE_HEI,
                                     .color = COLOR::YELLOW,
                                     .stroke = 2,
                                     .maxWidth = 220,
                                     .pos = middle - Vec2(16, 0),
                                     .parent = &button});
    ui::createLabel({.language = "char_dian_ji_xuan_qu",
                     .color = {255, 236, 200},
                     .anchor = Anchor::right,
                     .pos = {button.size().width - 48, middle.y},
                     .parent = &button});
}

void StartGameLayer::addStartButton() {
    ui::createButton(
        {.norPic = "login/start_btn_n.png", .selPic = "login/start_btn_s.png", .pos = kStartPlace, .parent = this},
        onRelease([] {
            playEffect(Effect::FunctionButton);
            gameManager().startLoadingScene();
        }));
}

void StartGameLayer::addExitButton() {
    // The handler takes the touch phases themselves, since a release alone would not tell how long
    // the finger was down.
    ui::createButton({.norPic = "login/btn_exit.png",
                      .font = {{.txt = zq::text("login.exit"), .size = 20, .color = COLOR::FONT7}},
                      .anchor = Anchor::bottomRight,
                      .pos = windowCorner(Anchor::bottomRight),
                      .parent = this},
                     [this](Node&, TouchPhase phase) { exitTouched(phase); });
}

void StartGameLayer::refreshServer() {
    if (settings().CurrentServer.zoneTag != CurrentServer.zoneTag)
        showServer(settings().CurrentServer);
}

void StartGameLayer::showServer(const ServerEntry& server) {
    CurrentServer = server;
    lblServerName->setText(server.name);
    ServerNode::showStatus(*lblStatus, server.status);
}

void StartGameLayer::exitTouched(TouchPhase phase) {
    // Once a way out is taken, the rest of the touch is ignored; otherwise lifting the finger
    // after a long hold would log off as well.
    if (isRestart)
        return;
    if (phase == TouchPhase::Began) {
        // The hold is measured at the moves that follow: begun at 100, a move at 105 does nothing,
        // and one at 106 clears the cache and restarts.
        cureentTime = nowSeconds();
    } else if (phase == TouchPhase::Moved && nowSeconds() - cureentTime >= kLongHoldSeconds) {
        forgetLogin();
        gm::GameDynamic::fun_Instance().clearCacheData();
        gameManager().restartGame();
    } else if (phase == TouchPhase::Ended) {
        forgetLogin();
        gameManager().logoutSdk();
    }
}

void StartGameLayer::forgetLogin() {
    isRestart = true;
    playEffect(Effect::FunctionButton);
    // The account stays, so InputAccountLayer fills it in again but leaves the password empty and
    // does not log in by itself.
    settings().Password.clear();
    settings().AutoLogin = false;
    settings().save();
}

} // namespace qm
