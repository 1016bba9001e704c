#pragma once

#include "platform/engine/Node.h"
#include "platform/engine/draw/Canvas.h"
#include "platform/engine/draw/Texture.h"

#include <string_view>

namespace qm {

/// Shows a picture, anchored at its middle. Each new picture gives the sprite its size; `setSize` stretches it.
class Sprite : public Node {
public:
    /// Shows nothing yet.
    Sprite();
    /// An empty path shows nothing; a missing picture shows a marker.
    explicit Sprite(std::string_view path);
    /// Shows a rectangle of a picture, in pixels from its top left.
    Sprite(std::string_view path, const Rect& rect);
    explicit Sprite(SpriteFrame frame);

    void setPicture(std::string_view path);
    void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return frame_; }
    /// In pixels from the texture's top left. What lies outside the texture is cut off.
    void setTextureRect(const Rect& rect);

    /// These mirror the picture alone, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    /// Holds for later pictures too.
    void setGrey(bool grey);
    bool isGrey() const { return grey_; }

    std::string_view shownPicture() const override;

protected:
    void draw(Canvas& canvas) override;
    /// Draws a part of the frame over a part of the node, with the sprite's flips and grey. Both rectangles are
    /// from the lower left.
    void drawPart(Canvas& canvas, Rect area, const Rect& ofFrame) const;
    /// The frame's texture, or its grey twin.
    const Texture* drawnTexture() const { return drawn_.get(); }

private:
    SpriteFrame frame_;
    std::shared_ptr<Texture> drawn_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool grey_ = false;
};

} // namespace qm
