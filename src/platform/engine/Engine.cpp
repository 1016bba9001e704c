#include "platform/engine/Engine.h"

#include "platform/core/Clock.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Timers.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Background.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/Display.h"

#include <algorithm>
#include <limits>
#include <tuple>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qm {

namespace {

/// Pictures' pixels come and go in blocks of megabytes, as screens are opened and left and hidden ones give theirs
/// back. Once such a block had been freed, the allocator would keep the next ones among its small blocks, where the
/// pages that they leave stay with the process; mapped apart, each goes back to the system whole when it is freed. It
/// is set as the program starts, before the first such block.
[[maybe_unused]] const bool kLargeBlocksMappedApart = [] {
#ifdef __GLIBC__
    constexpr int kMappedFrom = 256 * 1024;
    return mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1;
#else
    return false;
#endif
}();

} // namespace

Engine::Engine(Display& display)
    : display_(display), canvas_(std::make_unique<Canvas>(display)), root_(display.designSize()) {
    overlay_ = root_.addChild(std::make_unique<Node>(display.designSize()), 1);
    root_.enterScene();
    // Unless the host chose otherwise, as a simulation on a window does.
    Run& run = Run::current();
    if (display.window() && !run.find<Audio>())
        run.emplace<Audio>(Audio::Output::Device);
    if (display.window() && !run.find<Background>())
        run.emplace<Background>(Background::Mode::Thread);
}

Engine::~Engine() {
    root_.endLifetimes();
}

Scene& Engine::replaceScene(std::unique_ptr<Scene> scene) {
    removeNode(scene_);
    scene_ = *scene;
    return root_.addChild(std::move(scene), 0);
}

void Engine::step(double realSeconds) {
    freeRemoved();
    const double seconds = Clock::fun_Instance().advance(realSeconds);
    Mailbox::fun_Instance().deliver();
    Timers::fun_Instance().advance(seconds, realSeconds);

    if (seconds > 0) {
        // Listed first, so that callbacks may change the tree. Removed nodes stay in memory until below.
        active_.clear();
        root_.collectActive(active_);
        for (Node* node : active_) {
            node->advanceActions(seconds);
            if (node->updating_ && node->inScene_)
                std::ignore = guarded([&] { node->update(seconds); });
        }
    }
    freeRemoved();
}

void Engine::freeRemoved() {
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

double Engine::restFor() {
    if (!removed_.empty() || Mailbox::fun_Instance().hasMail())
        return 0;
    const Clock& clock = Clock::fun_Instance();
    const double gameScale = clock.isPaused() ? 0 : clock.timeScale();
    active_.clear();
    root_.collectActive(active_);
    const auto moves = [](const Node* node) {
        return node->inScene_ && (node->updating_ || (node->hasActions() && !node->actionsPaused_));
    };
    if (gameScale > 0 && std::ranges::any_of(active_, moves))
        return 0;
    return Timers::fun_Instance().untilNextDue(gameScale).value_or(std::numeric_limits<double>::infinity());
}

bool Engine::draw() {
    canvas_->begin();
    root_.drawTree(*canvas_, {}, Color::white());
    return canvas_->finish();
}

std::vector<Handle<Node>> Engine::pauseAllActions() {
    std::vector<Node*> active;
    if (scene_)
        scene_->collectActive(active);
    std::vector<Handle<Node>> paused;
    for (Node* node : active) {
        if (node->hasActions() && !std::exchange(node->actionsPaused_, true))
            paused.emplace_back(node);
    }
    return paused;
}

void Engine::resumeActions(const std::vector<Handle<Node>>& nodes) {
    for (const Handle<Node>& node : nodes) {
        if (node)
            node->resumeActions();
    }
}

Size windowSize() {
    return Engine::fun_Instance().display().designSize();
}

} // namespace qm
