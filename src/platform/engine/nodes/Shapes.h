#pragma once

#include "platform/engine/Node.h"

#include <optional>
#include <vector>

namespace qm {

/// A rectangle of one colour, positioned by its lower left. The colour's alpha becomes the node's opacity.
class ColorLayer : public Layer {
public:
    /// As large as the design area.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(Canvas& canvas) override;
};

/// Dims the whole window, wherever it hangs in the tree, except for a hole. It takes no touches by itself.
class Veil : public ColorLayer {
public:
    /// Black, at this opacity.
    explicit Veil(int opacity) : ColorLayer(Color::black().withAlpha(opacity)) {}

    /// In this node's space.
    void setHole(std::optional<Rect> hole) { hole_ = hole; }
    const std::optional<Rect>& hole() const { return hole_; }
    /// A screen's own shade, which leaves what covers the margins (`MarginVeil`) as it is; a dialog's veil dims it.
    void setShadeOnly() { shadeOnly_ = true; }

protected:
    void draw(Canvas& canvas) override;

private:
    std::optional<Rect> hole_;
    bool shadeOnly_ = false;
};

/// Dims the window outside the design area as much as the veils drawn before it in the frame dim the design area: laid
/// over the pictures that fill the margins and cover those veils, it lets a veil dim the whole window wherever it
/// hangs.
class MarginVeil : public Node {
protected:
    void draw(Canvas& canvas) override;
};

/// Its descendants are drawn, and take touches, only within its size.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size) : Node(size) { setClipping(true); }
};

/// Draws line segments with round ends.
class LineNode : public Node {
public:
    /// `radius` is half the thickness.
    void addSegment(Vec2 from, Vec2 to, double radius, Color color) { segments_.push_back({from, to, radius, color}); }
    void clear() { segments_.clear(); }

protected:
    void draw(Canvas& canvas) override;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
        double radius;
        Color color;
    };

    std::vector<Segment> segments_;
};

} // namespace qm
