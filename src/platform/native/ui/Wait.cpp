/*
 * Keeps up to two touch-blocking nodes in the engine's overlay, the indicator and the lock, and
 * finds each by its name. Whether a node is there is the whole state, so nothing else has to be
 * kept in step. The indicator blocks touches from the start, though its plate shows later, and
 * removes itself at its time limit. The lock has no such limit.
 */
#include "platform/native/ui/Wait.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Timers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/widgets/RoundedBox.h"

namespace qm::ui::wait {
namespace {

constexpr char kIndicator[] = "busy indicator";
constexpr char kLock[] = "input lock";

constexpr double kUnseenSeconds = 0.3;
constexpr double kPatienceSeconds = 30;
constexpr int kDots = 10;
constexpr double kTurnsPerSecond = 1;
constexpr double kRingRadius = 26;
constexpr Size kDotSize{10, 10};
constexpr Size kPlateSize{104, 104};
constexpr Color kPlateColor{28, 16, 8, 200};
constexpr Color kDotColor{253, 228, 101};

class Indicator : public Node {
public:
    Indicator() : plate_(addAt<RoundedBox>(windowSize().center(), kPlateColor, kPlateSize)) {
        for (int dot = 0; dot < kDots; ++dot) {
            // The dots stand 36 degrees apart on the ring, and the tag lets `turn` find each one
            // again.
            const Vec2 place =
                Transform::of(kPlateSize.center(), 360.0 * dot / kDots, {1, 1}).apply(Vec2(0, kRingRadius));
            plate_.addAt<RoundedBox>(place, kDotColor, kDotSize).setTag(dot);
        }
        plate_.setVisible(false);
        Timers::fun_Instance().every(
            *this, 0, [this](double seconds) { turn(seconds); }, Pace::Real);
    }

private:
    void turn(double seconds) {
        age_ += seconds;
        plate_.setVisible(age_ >= kUnseenSeconds);
        for (int dot = 0; dot < kDots; ++dot) {
            // The part of a turn by which the dot trails the brightest point. The added 1 keeps
            // the value positive at age 0. At 0.25 seconds dot 2 trails by 0.05 and is nearly
            // full, while dot 3 trails by 0.95 and is faint.
            const double behindHead = std::fmod(1 + age_ * kTurnsPerSecond - static_cast<double>(dot) / kDots, 1);
            plate_.childByTag(dot)->setOpacity(static_cast<int>(std::lerp(255, 40, behindHead)));
        }
        if (age_ >= kPatienceSeconds) {
            logLine("the busy indicator gave up waiting");
            removeFromParent();
        }
    }

    Node& plate_;
    double age_ = 0;
};

Node* find(const char* name) {
    return Engine::fun_Instance().overlay().childByName(name);
}

template <class Blocker>
void raise(const char* name) {
    // A repeated `show` leaves the running indicator its age, so the half minute counts from the
    // first one.
    if (find(name))
        return;
    Node& blocker = Engine::fun_Instance().overlay().add<Blocker>();
    blocker.setName(name);
    blocker.blockTouches();
}

} // namespace

void show() {
    raise<Indicator>(kIndicator);
}

void hide() {
    removeNode(Handle(find(kIndicator)));
}

bool isShow() {
    return find(kIndicator) != nullptr;
}

void lock() {
    raise<Node>(kLock);
}

void unlock() {
    removeNode(Handle(find(kLock)));
}

bool isLocked() {
    return find(kLock) != nullptr;
}

} // namespace qm::ui::wait
