#pragma once

#include "platform/engine/nodes/Shapes.h"

#include <functional>
#include <string_view>

namespace qm {

class Button;
class CombatHostLogic;

/// Darkens the battle and takes every touch while it is visible. Alone, it is the shade behind the victory animation.
class CombatShaderLayer : public Veil {
public:
    CombatShaderLayer();
};

/// The pause screen of a battle, with its two ways on. Its screen shows and hides it.
class CombatPauseLayer : public CombatShaderLayer {
public:
    explicit CombatPauseLayer(CombatHostLogic& host);

private:
    void addChoice(std::string_view textKey, Vec2 place, std::function<void()> chosen);
};

/// The button that opens the pause screen.
Button& addPauseButton(Node& parent, Vec2 place, CombatHostLogic& host);

} // namespace qm
