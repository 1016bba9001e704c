#pragma once

#include "platform/engine/Node.h"

#include <string>
#include <string_view>

namespace qm {

class LoadingProgress;

/// Rebuilds all that belongs to one login, step by step: the player's records, the static data, the handlers and
/// logics, both logins and the first pictures. The steps that wait for a server are called by `BackstageLogic`.
///
/// A failed connection offers the whole sequence again. Static data that can't be read, or logins that take too long,
/// offer a restart. Its timers end with it.
class LoadingScene : public Scene {
public:
    LoadingScene();

    /// The first step.
    void parsePlayerDynamic();
    void loginGameServer();
    void connectMsgServer(std::string ip, int port);
    void connectFail();
    void loadResource();
    /// One more picture is preloaded.
    void ResourceLoadBack();

private:
    using Step = void (LoadingScene::*)();

    void verifyDb();
    void parseDb();
    void loadNetAndLogic();
    void connectGameServer();
    void createGameScene();
    void readyShowGameScene();
    void onNetError();

    void show(std::string_view stateKey, int percent);
    void showPreload();
    void after(double delay, Step step);

    Handle<LoadingProgress> progress_;
    /// Whether the watchdog is still to bark: until the preload begins, or another dialog takes its place.
    bool isNetError = true;
    int mLoadIndex = 0;
    int mLoadCount = 0;
};

} // namespace qm
