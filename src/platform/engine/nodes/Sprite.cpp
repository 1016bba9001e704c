/*
 * Shows a rectangle of a texture as a node. Changes of picture or rectangle all run through
 * `setFrame`, which picks the texture to draw and sets the size anew, so a stretch by `setSize`
 * must come after them.
 */
#include "platform/engine/nodes/Sprite.h"

#include "platform/engine/draw/TextureCache.h"

namespace qm {

Sprite::Sprite() {
    setAnchor(Anchor::center);
}

Sprite::Sprite(std::string_view path) : Sprite() {
    setPicture(path);
}

Sprite::Sprite(std::string_view path, const Rect& rect) : Sprite(path) {
    setTextureRect(rect);
}

Sprite::Sprite(SpriteFrame frame) : Sprite() {
    setFrame(std::move(frame));
}

void Sprite::setPicture(std::string_view path) {
    setFrame(path.empty() ? SpriteFrame() : SpriteFrame::of(TextureCache::fun_Instance().get(path)));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    // Needs the new `frame_` in place, for it takes the plain or grey texture from it.
    setGrey(grey_);
    setSize(frame_.rect.size());
}

void Sprite::setTextureRect(const Rect& rect) {
    if (frame_.texture)
        setFrame({frame_.texture, rect.intersection({{}, frame_.texture->size()})});
}

void Sprite::setGrey(bool grey) {
    grey_ = grey;
    drawn_ = grey && frame_.texture ? TextureCache::fun_Instance().greyOf(frame_.texture) : frame_.texture;
}

std::string_view Sprite::shownPicture() const {
    return frame_.texture ? frame_.texture->name() : std::string_view();
}

void Sprite::draw(Canvas& canvas) {
    drawPart(canvas, {{}, size()}, {{}, frame_.rect.size()});
}

void Sprite::drawPart(Canvas& canvas, Rect area, const Rect& ofFrame) const {
    if (!drawn_ || area.empty() || ofFrame.empty())
        return;
    // A negative extent mirrors: in a node 100 wide, an area from 10 to 40 runs from 90 back to
    // 60.
    if (flippedX_)
        area = {size().width - area.x, area.y, -area.width, area.height};
    if (flippedY_)
        area = {area.x, size().height - area.y, area.width, -area.height};
    // Texture rows count downwards: of a frame 50 high at y 0, the lowest 20 rows start at y 30.
    const Rect source({frame_.rect.x + ofFrame.x, frame_.rect.top() - ofFrame.top()}, ofFrame.size());
    canvas.quad(*drawn_, area, source);
}

} // namespace qm
