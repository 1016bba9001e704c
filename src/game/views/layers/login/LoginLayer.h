#pragma once

#include "game/nethandle/AccountReplies.h"
#include "platform/engine/Node.h"

namespace qm {

class CheckUpdateLayer;
class InputAccountLayer;
class NoticeMainLayer;
class SelectServersLayer;
class StartGameLayer;

/// Leads the player from the start to the start button, one panel after another: the account, the version check, the
/// notice board, and the start panel with its server list. After a server's refusal it stays at its stage.
class LoginLayer : public Layer {
public:
    Handle<InputAccountLayer> inputAccountLayer;

    LoginLayer();

    void loginSuccess();
    void versionCallback(const NetModule::account::VersionEntity& version);
    void noticeCallback(const NetModule::account::NoticeBoard& board);
    void showMoreServerLayer();
    /// The player has picked another `CurrentServer`.
    void selectServer();

private:
    void addScenery();
    void addVersionLabel();
    void addWaitingPanel();

    void lazyInit();
    void lazySdkInit();
    void loginSdk();
    void initInputAccountLayer();
    void checkVersionSoon();
    void invVersion();
    void connectLog() const;
    void updateFinish(bool restart);
    void initNotice();
    void showNoticeBoard();
    void initStartServer();
    void showStartServerLayer();

    NetModule::account::VersionEntity version_;
    /// Above the veils of the small panels, and hidden while a board covers it.
    Handle<Node> logo_;
    Handle<Node> sdkLoadingLayer;
    Handle<CheckUpdateLayer> checkUpdateLayer;
    Handle<NoticeMainLayer> noticeMainLayer;
    Handle<StartGameLayer> startGameLayer;
    Handle<SelectServersLayer> selectServersLayer;
};

} // namespace qm
