#include "frame/managers/SpriteFramesManager.h"

#include "platform/core/Diagnostics.h"
#include "platform/engine/animation/SpriteSheets.h"
#include "platform/engine/nodes/Sprite.h"

#include <fmt/format.h>

#include <utility>

namespace qm {
namespace {

std::string frameList(const AssetEntry& sheet) {
    return sheet.key() + ".plist";
}

} // namespace

void SpriteFramesManager::init() {
    // The login's own sheets are temporary: unlisted, they would stay loaded for the whole game.
    fun_RemoveTempSpriteFramesFiles();
    AllSpriteFramesCache.clear();
}

bool SpriteFramesManager::fun_AsyncParseSpriteFramesFile(const AssetEntry& sheet, Keep keep) {
    SpriteSheets::fun_Instance().load(frameList(sheet));
    return (keep == Keep::Temporary ? TempSpriteFramesCache : AllSpriteFramesCache).insert(frameList(sheet)).second;
}

void SpriteFramesManager::fun_AsyncParseFramesFiles(const std::vector<AssetEntry>& sheets, Keep keep) {
    for (const AssetEntry& sheet : sheets)
        fun_AsyncParseSpriteFramesFile(sheet, keep);
}

bool SpriteFramesManager::fun_VerifySpriteFramesFile(const AssetEntry& sheet, Keep keep) const {
    return (keep == Keep::Temporary ? TempSpriteFramesCache : AllSpriteFramesCache).contains(frameList(sheet));
}

void SpriteFramesManager::fun_RemoveTempSpriteFramesFiles() {
    for (const std::string& file : std::exchange(TempSpriteFramesCache, {})) {
        if (!AllSpriteFramesCache.contains(file))
            SpriteSheets::fun_Instance().release(file);
    }
}

namespace display {
namespace {

void play(Sprite& sprite, std::vector<SpriteFrame> frames, const FrameRun& run) {
    const Action once = act::animate(std::move(frames), run.delay);
    sprite.run(run.loop ? act::forever(once) : once);
}

} // namespace

std::vector<SpriteFrame> framesOf(const FrameRun& run) {
    if (!run.folder.empty())
        SpriteFramesManager::fun_Instance().fun_AsyncParseSpriteFramesFile({run.folder, run.prefix}, Keep::Temporary);
    std::vector<SpriteFrame> frames;
    for (int index = 0; index < run.count; ++index) {
        const std::string name = fmt::format("{}_{:02}.png", run.prefix, run.first + index);
        const SpriteFrame* frame = SpriteSheets::fun_Instance().find(name);
        if (!frame) {
            reportMissing("frame", name);
            return {};
        }
        frames.push_back(*frame);
    }
    return frames;
}

Sprite* startAnimation(Node& parent, const FrameRun& run) {
    Sprite* sprite = startAnimationNoScale(parent, run);
    if (sprite)
        sprite->setScale(kSheetScale);
    return sprite;
}

Sprite* startAnimationNoScale(Node& parent, const FrameRun& run) {
    auto frames = framesOf(run);
    if (frames.empty())
        return nullptr;
    const bool inRun = run.shown >= 1 && run.shown <= run.count;
    auto& sprite = parent.addAt<Sprite>(run.pos, inRun ? frames[run.shown - 1] : frames.back());
    play(sprite, std::move(frames), run);
    return &sprite;
}

void playAnimation(Sprite& sprite, const FrameRun& run) {
    if (auto frames = framesOf(run); !frames.empty())
        play(sprite, std::move(frames), run);
}

} // namespace display
} // namespace qm
