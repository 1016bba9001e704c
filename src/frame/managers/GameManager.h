#pragma once

#include "frame/cfg/GameDynamicConfig.h"
#include "frame/cfg/GameStaticConfig.h"
#include "frame/cfg/ServerConfig.h"
#include "frame/managers/constants/Logic.h"
#include "platform/core/Geometry.h"
#include "platform/core/Handle.h"
#include "platform/core/Run.h"

#include <functional>
#include <optional>

namespace qm {

class BaseLayer;
class GameScene;

/// What the version check found. Any other number also asks for new resources.
enum class VersionStatus { Current = 1, Maintenance = 2, NewPackage = 3, NewResources = 4 };

/// The application: its settings, the place of the design area in the window, the three scenes, and which screen is
/// current.
class GameManager : public Singleton<GameManager>, public Owner {
public:
    GameStaticConfig StaticConfig;
    GameDynamicConfig DynamicConfig;
    ServerConfig CfgData;

    /// The screen shown in the game scene. Only the screen switch writes these two.
    Handle<BaseLayer> CurrentLayer;
    /// The screen being switched to, until its enter step ends.
    Handle<BaseLayer> NextLayer;
    Handle<GameScene> gameScene;

    /// The scale of the design area, and the letterbox margins around it.
    double Rate = 1;
    double HalfWidthInterval = 0;
    double HalfHeightInterval = 0;

    /// Absent until this run's version check is answered.
    std::optional<VersionStatus> Status;
    /// The settings screen has played the world video, whose end then starts no game scene.
    bool settingPlayWorld = false;
    /// The logic that hears of each preloaded picture.
    std::optional<LOGIC> SyncImageLogic;

    /// Reads the settings, makes the writable folders, measures the window and starts the music.
    void init();
    void fun_calInv();
    void fun_parseCfgData();

    /// The game's three scenes, which it hands down once a run. Each makes its scene the running one.
    struct Scenes {
        std::function<void()> login;
        std::function<void()> loading;
        std::function<void()> game;
    };
    void fun_Register(Scenes scenes) { scenes_ = std::move(scenes); }

    void startLoginScene();
    void startLoadingScene();
    void startGameScene();

    /// Whether this channel uses the game's own accounts.
    bool isSelfLogin() const;
    /// The channel's login. `done` runs once the account is stored as `Account`, its ticket as `Token`, and never
    /// for a failure.
    void loginSdk(const Owner& owner, std::function<void()> done);
    /// Logs off, and restarts the game.
    void logoutSdk();
    void restartGame();

    /// Where the design area begins in the window.
    Vec2 margins() const { return {HalfWidthInterval, HalfHeightInterval}; }
    /// The whole window, in the coordinates of the design area.
    Rect windowArea() const;

private:
    void createWritableFolders() const;
    /// Undoes what the old scene left in the services. Its timers and listeners end with it.
    static void leaveScene();
    void purgeTextures();

    Scenes scenes_;
};

inline GameManager& gameManager() {
    return GameManager::fun_Instance();
}

inline GameDynamicConfig& settings() {
    return gameManager().DynamicConfig;
}

} // namespace qm
