/*
 * Shows a picture file as soon as it can be read and a placeholder with a progress bar until then.
 * The constructor, `displayImage` and `checkImage` all rely on `showPicture`, whose result tells
 * the constructor whether the placeholder is needed.
 */
#include "game/views/public/node/LoadingSprite.h"

#include "frame/managers/SchedulerManager.h"
#include "platform/engine/draw/TextureCache.h"
#include "platform/engine/nodes/NineSlice.h"
#include "util/Colors.h"

namespace qm {
namespace {

constexpr char kBox[] = "common/pic_default.png";
constexpr double kShowDelay = 0.1;

} // namespace

LoadingSprite::LoadingSprite(Size size, std::string_view path) : Node(size), path_(path) {
    if (!showPicture())
        addPlaceholder();
}

void LoadingSprite::updatePercent(double percent) {
    // There is a bar only if the first attempt to show the picture failed.
    if (loadingBar_)
        loadingBar_->setPercent(percent);
}

void LoadingSprite::displayImage() {
    scheduler::performWithDelayGlobal(
        *this, [this] { showPicture(); }, kShowDelay);
}

void LoadingSprite::checkImage() {
    scheduler::performWithDelayGlobal(
        *this,
        [this] {
            // Tested when the delay has passed, so a picture shown in the meantime counts too.
            if (picture_)
                showPicture();
        },
        kShowDelay);
}

void LoadingSprite::addPlaceholder() {
    const Size bar(size().width / 4, size().height / 10);
    add<NineSlice>(kBox, size());
    add<NineSlice>(kBox, bar).setColor(COLOR::GRAY);
    loadingBar_ = add<Progress>("common/pic_progress_bar.png");
    loadingBar_->setSize(bar);
    loadingBar_->setColor(COLOR::GREEN2);
}

bool LoadingSprite::showPicture() {
    TextureCache& textures = TextureCache::fun_Instance();
    // A cached texture would hide a file that has changed on disk, so it is dropped before each
    // read.
    textures.forget(path_);
    const auto texture = textures.tryGet(path_);
    // Leaving before the old picture is removed keeps it on show when the new read fails.
    if (!texture)
        return false;
    removeNode(picture_);
    picture_ = add<Sprite>(SpriteFrame::of(texture));
    setSize(picture_->size());
    return true;
}

} // namespace qm
