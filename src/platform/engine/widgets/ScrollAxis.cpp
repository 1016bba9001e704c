/*
 * Moves scrolled content along one axis, one step at a time. A step heads for a target if there is
 * one, otherwise coasts on leftover speed, and otherwise springs back into the range. Grabbing
 * clears all three causes of motion except a position beyond an end; drags then move the content
 * directly and add up their way, from which the steps work out the speed left at release.
 */
#include "platform/engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

// Rates of exponential decay, per second.
constexpr double kFriction = 4;
constexpr double kFrictionBeyondEnd = 40;
constexpr double kSpring = 16;
constexpr double kSpeedMemory = 30;

constexpr double kRestSpeed = 30;
constexpr double kTopSpeed = 3000;
constexpr double kRestDistance = 0.5;
/// The share of the finger's way that the content follows beyond an end.
constexpr double kPullBeyondEnd = 0.5;

} // namespace

void ScrollAxis::jumpTo(double position) {
    position_ = inRange(position);
    velocity_ = 0;
    target_.reset();
    timed_.reset();
}

void ScrollAxis::glideTo(double position, std::optional<double> seconds) {
    velocity_ = 0;
    target_ = inRange(position);
    timed_.reset();
    if (seconds && *seconds > 0)
        timed_ = Timed{position_, *seconds};
}

// The part beyond an end is measured against the old range, so it must be taken before the ends
// change. With a range of -100 to 0 and a position of -120, a new low of -200 and a shift of -100
// give -200 - 20 = -220: still 20 beyond.
void ScrollAxis::setRange(double low, double high, double shift) {
    const double beyond = position_ - inRange(position_);
    const double within = position_ - beyond + shift;
    low_ = low;
    high_ = high;
    position_ = inRange(within) + beyond;
    if (target_) {
        target_ = inRange(*target_ + shift);
    }
    if (timed_) {
        timed_->from += shift;
    }
}

void ScrollAxis::grab() {
    held_ = true;
    velocity_ = draggedSinceStep_ = 0;
    target_.reset();
    timed_.reset();
}

void ScrollAxis::drag(double distance) {
    const double within = inRange(position_);
    // Undoes the halving to find where the finger is, so that small drags add up like one large
    // one. With the end at 0, a position of 10 and a drag of 20, the finger is at 40 and the
    // content goes to 20, if the overshoot allows it.
    const double finger = within + (position_ - within) / kPullBeyondEnd + distance;
    const double beyond = (finger - inRange(finger)) * kPullBeyondEnd;
    position_ = inRange(finger) + std::clamp(beyond, -overshoot_, overshoot_);
    draggedSinceStep_ += distance;
}

bool ScrollAxis::isMoving() const {
    return !held_ && (target_ || velocity_ != 0 || position_ != inRange(position_));
}

ScrollAxis::Motion ScrollAxis::step(double seconds) {
    if (held_ && seconds > 0) {
        const double latest = std::clamp(draggedSinceStep_ / seconds, -kTopSpeed, kTopSpeed);
        // A running average: at 60 steps a second the old speed keeps about 61% of its weight, so
        // a finger that rests before it lets go loses its speed.
        velocity_ = std::lerp(latest, velocity_, std::exp(-kSpeedMemory * seconds));
        draggedSinceStep_ = 0;
    }
    if (!isMoving()) {
        return Motion::None;
    }
    if (target_) {
        if (timed_) {
            timed_->elapsed += seconds;
            const double done = std::min(timed_->elapsed / timed_->seconds, 1.0);
            // Eases out by a cube: at half the time, 1 - 0.125 = 87.5% of the way is done.
            position_ = std::lerp(timed_->from, *target_, 1 - std::pow(1 - done, 3));
        } else {
            approach(*target_, seconds);
        }
        if (position_ == *target_ || (timed_ && timed_->elapsed >= timed_->seconds)) {
            position_ = *target_;
            target_.reset();
            timed_.reset();
        }
        return Motion::Gliding;
    }
    if (velocity_ != 0) {
        coast(seconds);
        return Motion::Gliding;
    }
    approach(inRange(position_), seconds);
    return Motion::Bouncing;
}

double ScrollAxis::inRange(double position) const {
    return std::clamp(position, low_, high_);
}

void ScrollAxis::approach(double target, double seconds) {
    position_ = std::lerp(target, position_, std::exp(-kSpring * seconds));
    // Decay alone would only creep closer, so the last half point is jumped.
    if (std::abs(position_ - target) < kRestDistance) {
        position_ = target;
    }
}

void ScrollAxis::coast(double seconds) {
    const double wanted = position_ + velocity_ * seconds;
    position_ = std::clamp(wanted, low_ - overshoot_, high_ + overshoot_);
    velocity_ *= std::exp(-(position_ == inRange(position_) ? kFriction : kFrictionBeyondEnd) * seconds);
    // Running into the overshoot limit ends the coasting at once, and the next step can start the
    // way back.
    if (position_ != wanted || std::abs(velocity_) < kRestSpeed) {
        velocity_ = 0;
    }
}

} // namespace qm
