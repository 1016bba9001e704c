#pragma once

#include <optional>

namespace qm {

/// The motion of scrolled content along one axis: it follows a finger, glides on after release and springs back from
/// beyond an end. It draws nothing and knows no node.
class ScrollAxis {
public:
    /// What a step did.
    enum class Motion { None, Gliding, Bouncing };

    double position() const { return position_; }
    /// Stops the motion and goes to `position`, kept inside the range.
    void jumpTo(double position);
    /// Eases to `position`, kept inside the range: in the given time, slowing down towards the end, or else at the pace
    /// of a spring.
    void glideTo(double position, std::optional<double> seconds = {});
    /// Changes the range and moves the content by `shift`, without disturbing a drag, a glide or a bounce.
    void setRange(double low, double high, double shift = 0);
    /// How far the content can be pulled beyond an end; 0 for no bounce.
    void setOvershoot(double distance) { overshoot_ = distance; }

    void grab();
    void drag(double distance);
    void release() { held_ = false; }
    /// The finger's recent speed in points a second.
    double velocity() const { return velocity_; }
    /// Whether the content moves by itself.
    bool isMoving() const;

    Motion step(double seconds);

private:
    double inRange(double position) const;
    void approach(double target, double seconds);
    void coast(double seconds);

    double position_ = 0;
    double low_ = 0;
    double high_ = 0;
    double overshoot_ = 0;
    double velocity_ = 0;
    double draggedSinceStep_ = 0;
    std::optional<double> target_;
    /// A glide in a given time: where it set out, how long it takes and how long it has run.
    struct Timed {
        double from = 0;
        double seconds = 0;
        double elapsed = 0;
    };
    std::optional<Timed> timed_;
    bool held_ = false;
};

} // namespace qm
