#include "platform/engine/widgets/Panel.h"

#include "platform/engine/draw/Canvas.h"

namespace qm {

// Paints the panel's own rectangle in its background colour, nothing more.
void Panel::draw(Canvas& canvas) {
    canvas.fill(localBounds(), background_);
}

} // namespace qm
