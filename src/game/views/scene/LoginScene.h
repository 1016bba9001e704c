#pragma once

#include "platform/engine/Node.h"

namespace qm {

/// The first scene. All of it is its `LoginLayer`.
class LoginScene : public Scene {
public:
    LoginScene();
};

} // namespace qm
