/*
 * Declares the functions that draw a layer, one for each style, grouped by the kind of thing they
 * show. They share one signature, so a single type of function pointer fits them all. Each takes
 * its layer as a const reference and returns nothing, so what differs from one call to the next
 * has to come in through the layer.
 */
#pragma once

#include "tools/assets/art/Layer.h"

namespace qm::assets {

// Plates.cpp: solid things with an edge.
void drawPanel(const Layer& layer);
void drawWell(const Layer& layer);
void drawButton(const Layer& layer);
void drawFrame(const Layer& layer);
void drawBar(const Layer& layer);
void drawBadge(const Layer& layer);
void drawBanner(const Layer& layer);

// Marks.cpp: signs and flat things.
void drawPlain(const Layer& layer);
void drawIcon(const Layer& layer);
void drawCaption(const Layer& layer);
void drawSign(const Layer& layer);
void drawFill(const Layer& layer);
void drawDivider(const Layer& layer);
void drawDrawing(const Layer& layer);

// Effects.cpp: light and motion, which follow the layer's time.
void drawGlow(const Layer& layer);
void drawHalo(const Layer& layer);
void drawRays(const Layer& layer);
void drawRing(const Layer& layer);
void drawBurst(const Layer& layer);
void drawSparkle(const Layer& layer);
void drawSlash(const Layer& layer);
void drawShine(const Layer& layer);
void drawLightning(const Layer& layer);
void drawFlame(const Layer& layer);
void drawSmoke(const Layer& layer);
void drawComet(const Layer& layer);
void drawOrbit(const Layer& layer);
void drawRise(const Layer& layer);
void drawBubble(const Layer& layer);

// These four belong to none of the groups above, but are called in the same way.
void drawCloud(const Layer& layer);
void drawScenery(const Layer& layer);
void drawMap(const Layer& layer);
void drawFigure(const Layer& layer);

} // namespace qm::assets
