#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/draw/Canvas.h"

#include <memory>
#include <string_view>
#include <vector>

namespace qm {

/// A burst of particles from a file (see docs/formats.md), around the node's position. It starts at once. A file that
/// is absent or damaged is reported, and gives a burst that has finished.
class Particles : public Node {
public:
    explicit Particles(std::string_view path);

    bool hasFinished() const { return time_ >= end_; }
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

protected:
    void update(double seconds) override;
    void draw(Canvas& canvas) override;

private:
    /// All is drawn by lot at the start: where a particle is follows from its age.
    struct Particle {
        double birth;
        double life;
        Vec2 start;
        Vec2 velocity;
        double spin;
        double startSize;
        double endSize;
    };

    void load(std::string_view path);

    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    Vec2 gravity_;
    Color startColor_;
    Color endColor_;
    Blend blend_ = Blend::Normal;
    double time_ = 0;
    double end_ = 0;
    bool removeWhenFinished_ = false;
};

} // namespace qm
