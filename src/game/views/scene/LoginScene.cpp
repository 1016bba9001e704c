#include "game/views/scene/LoginScene.h"

#include "game/logic/AccountLoginLogic.h"
#include "game/views/layers/login/LoginLayer.h"
#include "managers/GameManager.h"
#include "managers/LogicSystemManager.h"

namespace qm {

LoginScene::LoginScene() {
    logic<AccountLoginLogic>().layer = addAt<LoginLayer>(gameManager().margins());
}

} // namespace qm
