/*
 * Announces the system that opens at the player's current level. The banner unrolls first, the
 * emblem fades in at 0.8 seconds and the hint at 1.2. A tap on the emblem's base picture goes
 * through `jump`, which closes the page on its way to the system's screen. `fun_close` is shared
 * by that path and by the touch beside a dimmed page.
 */
#include "game/views/layers/task/TaskResultSysOpenLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/NewerManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/views/layers/container/DialogContainer.h"
#include "game/views/layers/task/ResultPage.h"

namespace qm {
namespace {

constexpr Vec2 kBanner{0, 184};
constexpr Vec2 kLogo{0, 16};
constexpr Vec2 kName{0, -96};
constexpr Vec2 kHint{0, -188};

// The moves add up to zero, so the node doesn't drift however long it runs. With a reach of 15 it
// goes up 15, down 30 and up 15 again, in 2.4 seconds.
void bob(Node& node, double reach) {
    node.run(act::forever(act::sequence(
        {act::moveBy(0.6, {0, reach}), act::moveBy(1.2, {0, -2 * reach}), act::moveBy(0.6, {0, reach})})));
}

void fadeInAt(Node& node, double delay) {
    // With cascading opacity, the emblem's pictures and name fade together with it.
    node.setCascadeOpacity(true);
    node.setOpacity(0);
    node.run(act::sequence({act::delay(delay), act::fadeIn(0.4)}));
}

} // namespace

std::string systemLogo(const SystemOpenRow& system) {
    return "task_ui/res/logo/" + system.pic + ".png";
}

TaskResultSysOpenLayer::TaskResultSysOpenLayer(bool dimmed, std::function<void()> beforeJump)
    : beforeJump_(std::move(beforeJump)) {
    if (dimmed)
        show_filter();
    add<Sprite>(kResultPageShade);
    addBanner();
    // If no system belongs to this level, the emblem is left out, but the banner and the hint
    // still appear.
    if (const SystemOpenRow* system = staticData().getSystemOpenByLevel(userInfo().level))
        addEmblem(*system);
    Label& hint = ui::createLabel(
        {.language = "sys.open.info", .color = COLOR::FONT7, .stroke = 2, .pos = kHint, .parent = this});
    fadeInAt(hint, 1.2);
    tutorial().keepClearOf(hint);
}

void TaskResultSysOpenLayer::show_filter() {
    dimAndCloseBeside(*this, [this] { fun_close(); });
}

void TaskResultSysOpenLayer::addBanner() {
    Sprite& banner = ui::createSprite({.pic = "common/sys_open/function.png", .anchor = Anchor::left, .parent = this});
    // The anchor is on the left edge, so the banner unrolls to the right. Moving it back by half
    // its width centres the full picture: one 400 wide starts 200 left of the centre.
    banner.setPosition(kBanner - Vec2(banner.size().width / 2, 0));
    banner.setScaleX(0);
    banner.run(act::scaleTo(0.8, 1));
}

void TaskResultSysOpenLayer::addEmblem(const SystemOpenRow& system) {
    Node& emblem = add();
    // The base, the logo and the name share a reach of 15 and move as one, while the second
    // picture swings by 20 and shifts against them.
    bob(ui::createImage({.pic = "common/sys_open/1.png", .parent = &emblem},
                        onRelease([this, id = system.sysId] { jump(id); })),
        15);
    bob(emblem.add<Sprite>("common/sys_open/2.png"), 20);
    bob(emblem.add<Sprite>("common/sys_open/3.png"), 15);
    bob(emblem.addAt<Sprite>(kLogo, systemLogo(system)), 15);
    bob(ui::createLabel({.txt = system.name,
                         .size = 28,
                         .fontName = FONT::TE_HEI,
                         .color = COLOR::FONT7,
                         .stroke = 2,
                         .pos = kName,
                         .parent = &emblem}),
        15);
    fadeInAt(emblem, 0.8);
}

void TaskResultSysOpenLayer::jump(int systemId) {
    const std::string_view screen = SystemManager::getLayerIdById(systemId);
    // The check comes before anything is closed, so a tap on a system without a screen leaves the
    // page open.
    if (screen.empty())
        return;
    fun_close();
    if (DialogContainer* dialogs = findDialogContainer())
        dialogs->fun_CloseLayer();
    if (beforeJump_)
        beforeJump_();
    SystemManager::jumpToSystem(systemId, screen);
}

void TaskResultSysOpenLayer::fun_close() {
    playEffect(Effect::CloseButton);
    removeFromParent();
}

} // namespace qm
