/*
 * Fills the login scene with a `LoginLayer` placed inside the margins, and hands that layer to
 * `AccountLoginLogic`.
 */
#include "game/views/scene/LoginScene.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "game/logic/AccountLoginLogic.h"
#include "game/views/layers/login/LoginLayer.h"

namespace qm {

LoginScene::LoginScene() {
    logic<AccountLoginLogic>().layer = addAt<LoginLayer>(gameManager().margins());
}

} // namespace qm
