#pragma once

#include "platform/engine/nodes/Sprite.h"

namespace qm {

/// Shows a share of a picture, at first none of it.
class Progress : public Sprite {
public:
    /// How the picture fills. The two radial ways start at twelve o'clock.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    explicit Progress(std::string_view path, Fill fill = Fill::FromLeft) : Sprite(path), fill_(fill) {}

    double percent() const { return percent_; }
    /// Brought into 0 to 100; what is not a number gives 0.
    void setPercent(double percent) { percent_ = percent > 0 ? std::min(percent, 100.0) : 0; }
    void setFill(Fill fill) { fill_ = fill; }

protected:
    void draw(Canvas& canvas) override;

private:
    void drawBar(Canvas& canvas, Vec2 from, Vec2 to) const;
    void drawSector(Canvas& canvas, double direction) const;

    Fill fill_;
    double percent_ = 0;
};

} // namespace qm
