#pragma once

#include "frame/base/BaseTitleBodyLayer.h"

#include <array>
#include <functional>

namespace qm {

enum class SettingAction;

/// The settings: two rows of entries over the switches of the music and the sound effects.
class SettingUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Setting"};

    SettingUILayer();

private:
    void fun_enter(int tag) override;

    void addEntries();
    void addSwitch(Vec2 place, bool isOn, const std::function<void(bool on)>& onSwitch);
    void choose(SettingAction action);

    std::array<Handle<Node>, 2> rows_;
};

} // namespace qm
