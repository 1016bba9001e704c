/*
 * Reads skeleton files, gives their bones the frames of their sheets, and keeps the result by
 * canonical path. `load` and `loadAsync` both end in `install`; the background way leaves only
 * reading and parsing to the job, and attaches frames in `finish`. An empty entry in `files_`
 * stands for a file without data yet, and erasing it calls a background load off.
 */
#include "platform/engine/animation/SkeletonCache.h"

#include "platform/core/Files.h"
#include "platform/engine/AssetFile.h"
#include "platform/engine/Background.h"
#include "platform/engine/animation/SkeletonData.h"
#include "platform/engine/animation/SpriteSheets.h"
#include "platform/engine/draw/TextureCache.h"

#include <future>

namespace qm {
namespace {

std::string withExtension(const std::string& path, std::string_view extension) {
    return std::filesystem::path(path).replace_extension(extension);
}

SkeletonData parseFile(const std::optional<std::filesystem::path>& file) {
    const auto text = file ? readFile(*file) : std::nullopt;
    requireThat(text.has_value(), "no such file");
    if (file->extension() != ".xml")
        return SkeletonData::parse(*text, SkeletonData::Form::Json);
    SkeletonData data = SkeletonData::parse(*text, SkeletonData::Form::Xml);
    // The XML form has a single sheet, named after the file: "hero.xml" takes "hero.plist".
    data.sheets = {withExtension(file->filename(), ".plist")};
    return data;
}

void attachFrames(SkeletonData& data, const std::string& path) {
    Frames frames;
    // `merge` keeps what is there, so of two frames with one name the earlier sheet's wins.
    for (const std::string& sheet : data.sheets)
        frames.merge(readSheet(pathBeside(path, sheet)));
    for (SkeletonData::Bone& bone : data.bones) {
        if (bone.picture.empty())
            continue;
        requireThat(frames.contains(bone.picture), "a bone's picture is in none of its sheets");
        bone.frame = frames[bone.picture];
    }
}

} // namespace

bool SkeletonCache::load(std::string_view path) {
    const std::string name = Files::fun_Instance().canonicalName(path);
    return install(name, [&] { return parseFile(Files::fun_Instance().find(name)); });
}

void SkeletonCache::loadAsync(const Owner& owner, std::string_view path, std::function<void(bool)> done) {
    const std::string name = Files::fun_Instance().canonicalName(path);
    files_.try_emplace(name);

    // Jobs end in order, so the usual texture is in the cache by the time that the skeleton is put together.
    TextureCache::fun_Instance().loadAsync(loads_, withExtension(name, ".png"), {});
    // The task keeps an exception of the parser until `get` throws it again, inside `install`. It
    // is shared because both closures need it.
    const auto parsing = std::make_shared<std::packaged_task<SkeletonData()>>(
        [file = Files::fun_Instance().find(name)] { return parseFile(file); });
    const auto finish = [this, name, parsing, caller = owner.lifetime(), done = std::move(done)] {
        // Looked up first, because `install` would put a released entry back.
        const bool loaded = files_.contains(name) && install(name, [&] { return parsing->get_future().get(); });
        if (done && caller.alive())
            done(loaded);
    };
    // The job belongs to the cache, not to the caller: if the caller goes, the file is still
    // loaded and only `done` is left out.
    Background::fun_Instance().start(
        loads_, [parsing] { (*parsing)(); }, finish);
}

bool SkeletonCache::install(const std::string& path, const std::function<SkeletonData()>& read) {
    return files_[path] || tryLoading("skeleton", path, [&] {
               SkeletonData data = read();
               attachFrames(data, path);
               // Stored last, so a file that fails on the way leaves its entry empty, and a later
               // load tries again.
               files_[path] = std::make_shared<const SkeletonData>(std::move(data));
           });
}

void SkeletonCache::release(std::string_view path) {
    files_.erase(Files::fun_Instance().canonicalName(path));
}

std::shared_ptr<const SkeletonData> SkeletonCache::find(std::string_view name) const {
    // The name is the one inside the file, not its path. If two files share it, the first by path
    // wins.
    for (const auto& [path, data] : files_) {
        if (data && data->name == name)
            return data;
    }
    return nullptr;
}

} // namespace qm
