/*
 * Keeps at most two background pictures, the new one fading in over the old, and one layer of
 * moving effects for each sector that has some. The effects are all built at the start and go on
 * living; a change of sector only replaces the pictures and switches which layer is visible.
 */
#include "game/views/layers/main/HomeBackground.h"

#include "frame/ui/Factories.h"
#include "game/views/public/layer/SpriteFrameAnimateLayer.h"

namespace qm {
namespace {

struct Ambience {
    int sector;
    const char* sheet;
    int frames;
    Vec2 place;
};

constexpr Ambience kAmbiences[] = {
    {2, "main_task", 51, {480, 305}},   {4, "main_ui_5_1", 21, {164, 234}}, {4, "main_ui_5_2", 27, {706, 325}},
    {4, "main_ui_5_3", 21, {326, 456}}, {6, "main_ui_4_2", 18, {50, 295}},
};

constexpr int kFirstSector = 1;
constexpr int kBehindEffects = -1;
constexpr double kFrameSeconds = 0.05;
constexpr double kCloudHeight = 340;
constexpr double kCloudReach = 900;
constexpr double kCloudSeconds = 150;

} // namespace

HomeBackground::HomeBackground() {
    bgSprite1 = addPicture(kFirstSector);
    addCloud();
    for (const Ambience& ambience : kAmbiences) {
        auto& animation = effectsOf(ambience.sector).addAt<SpriteFrameAnimateLayer>(ambience.place);
        animation.init({ambience.sheet, "movie/main_ui/"}, 1, ambience.frames);
        animation.fun_Play(kFrameSeconds);
    }
    showEffects(kFirstSector);
}

Sprite& HomeBackground::addPicture(int sector) {
    return ui::createSprite({.pic = formatText("main_ui/bg_%d.jpg", sector),
                             .anchor = Anchor::bottomLeft,
                             .parent = this,
                             .z = kBehindEffects});
}

Node& HomeBackground::effectsOf(int sector) {
    // The lookup itself makes an empty entry for a new sector, which is then filled. The three
    // animations of sector 4 thus share one layer.
    Handle<Node>& layer = bgEffectLayers[sector];
    if (!layer)
        layer = add();
    return *layer;
}

void HomeBackground::addCloud() {
    Sprite& cloud = ui::createSprite({.pic = "login/cloud1.png",
                                      .anchor = Anchor::bottomLeft,
                                      .pos = {0, kCloudHeight},
                                      .parent = &effectsOf(kFirstSector)});
    // The first crossing covers 900 points from x = 0; later ones start at -900 and cover 1800 in
    // the same 150 seconds. The jump back happens while the cloud is faded out.
    cloud.run(act::forever(act::sequence({act::fadeIn(0.1), act::moveTo(kCloudSeconds, {kCloudReach, kCloudHeight}),
                                          act::fadeOut(0.01), act::moveTo(0.01, {-kCloudReach, kCloudHeight})})));
}

void HomeBackground::show(int sector, double seconds) {
    // The picture from two changes ago goes, as the last one now takes its place as the lower.
    removeNode(bgSprite);
    bgSprite = bgSprite1;
    // Nothing lies under it now, so it must not stay half faded in.
    bgSprite->stopAllActions();
    bgSprite->setOpacity(255);
    bgSprite1 = addPicture(sector);
    bgSprite1->setOpacity(0);
    bgSprite1->run(act::fadeIn(seconds));
    showEffects(sector);
}

void HomeBackground::showEffects(int sector) {
    // For a sector without effects, such as 3, this hides every layer.
    for (const auto& [owner, layer] : bgEffectLayers)
        layer->setVisible(owner == sector);
}

} // namespace qm
