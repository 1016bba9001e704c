/*
 * Turns each `skeleton` entry into a sprite sheet of bone pictures and a model that holds the
 * bones and their movements. `makeSkeleton` reads the bones first; exporting them fills the atlas,
 * and each movement is then turned from a list of poses into one track of keys per moving bone.
 * The model is written as XML or as JSON, depending on the entry's `json` flag.
 */
#include "tools/assets/Plan.h"
#include "tools/assets/art/Figure.h"
#include "tools/assets/art/Layer.h"
#include "tools/assets/make/Atlas.h"
#include "tools/assets/make/Makers.h"
#include "tools/assets/make/Xml.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace qm::assets {
namespace {

struct Ease {
    std::string_view name;
};
// The names that a pose may give as its `ease`; a pose without one is "smooth".
constexpr Ease kEases[] = {{"linear"}, {"in"}, {"out"}, {"smooth"}, {"hold"}};

Recipe exportBone(const Bone& bone, const std::string& skeleton, Atlas& atlas) {
    Recipe record = Recipe().with("name", bone.name);
    if (!bone.parent.empty())
        record = record.with("parent", bone.parent);
    record = record.with("x", bone.at.x).with("y", bone.at.y).with("rotation", bone.rotation).with("z", bone.z);
    record = record.with("scaleX", bone.scale.x).with("scaleY", bone.scale.y).with("opacity", bone.opacity);
    // A bone without a picture gets neither a frame in the atlas nor an anchor.
    if (!bone.picture.present())
        return record;
    const std::string frame = fmt::format("{}_{}.png", skeleton, bone.name);
    Canvas picture = drawPicture(bone.picture);
    // Taken before the canvas is moved into the atlas, because the anchors below still need its
    // size.
    const Box box = picture.box();
    atlas.add(Recipe().with("name", frame), std::move(picture));
    // The anchor is the pivot as a fraction of the picture, with the vertical one counted from the
    // opposite edge. A pivot at (10, 30) in a picture of 40 by 40 gives 0.25 and 1 - 0.75 = 0.25.
    return record.with("picture", frame)
        .with("anchorX", bone.pivot.x / box.w)
        .with("anchorY", 1 - bone.pivot.y / box.h);
}

Recipe exportKey(const Recipe& pose, const std::string& bone) {
    const Posture posture = Posture::read(pose[bone]);
    Recipe key = Recipe().with("time", pose["time"].number());
    key = key.with("x", posture.shift.x).with("y", posture.shift.y).with("rotation", posture.rotation);
    key = key.with("scaleX", posture.scale.x).with("scaleY", posture.scale.y);
    // A posture without an opacity leaves the field out of the key instead of writing a default.
    if (posture.opacity)
        key = key.with("opacity", *posture.opacity);
    return key.with("ease", std::string(choose(kEases, pose["ease"], "smooth").name));
}

/// A bone that any pose moves gets a key at every pose.
Recipe::List exportTracks(const Recipe::List& poses, const std::vector<Bone>& bones) {
    Recipe::List tracks;
    for (const Bone& bone : bones) {
        // Bones that no pose mentions get no track at all, which keeps still bones out of the
        // movement.
        if (std::ranges::none_of(poses, [&](const Recipe& pose) { return pose[bone.name].present(); }))
            continue;
        Recipe::List keys;
        for (const Recipe& pose : poses)
            keys.push_back(exportKey(pose, bone.name));
        tracks.push_back(Recipe().with("bone", bone.name).with("keys", keys));
    }
    return tracks;
}

Recipe exportMovement(const std::string& name, const Recipe& movement, const std::vector<Bone>& bones) {
    const Recipe::List poses = movement["poses"].list();
    Recipe::List markers;
    // Starts below 0 so that the first pose may stand at 0. From then on it holds the time of the
    // latest pose, and after the loop that is the length of the movement: poses at 0, 0.5 and 1
    // give 1.
    double duration = -1;
    for (const Recipe& pose : poses) {
        if (pose["time"].number() <= duration)
            pose.fail("the poses of a movement must follow one another in time");
        duration = pose["time"].number();
        if (pose["marker"].present())
            markers.push_back(Recipe().with("time", duration).with("name", pose["marker"].text()));
    }
    // Catches a movement without poses, where the duration is still -1, and one whose only pose
    // stands at 0.
    if (duration <= 0)
        movement.fail(name + " takes no time");
    const Recipe head = Recipe().with("name", name).with("duration", duration);
    return head.with("loop", Recipe::boolean(movement["loop"].flag()))
        .with("tracks", exportTracks(poses, bones))
        .with("markers", markers);
}

std::vector<std::string> makeSkeleton(const std::string& name, const Recipe& recipe) {
    const std::vector<Bone> bones = Bone::readAll(recipe["bones"]);
    Atlas atlas;
    Recipe::List boneRecords;
    for (const Bone& bone : bones)
        boneRecords.push_back(exportBone(bone, name, atlas));
    const Recipe movements = recipe["movements"];
    Recipe::List movementRecords;
    for (const auto& movement : movements.members())
        movementRecords.push_back(exportMovement(movement.key, movements[movement.key], bones));
    // Read ahead of `requireAllRead`, like everything else the recipe may hold, or the flag itself
    // would count as unread.
    const bool json = recipe["json"].flag();
    recipe.requireAllRead();

    const Recipe model = Recipe().with("name", name).with("bones", boneRecords).with("movements", movementRecords);
    // The sheet can be made only after every bone has added its picture. It comes first and the
    // model last, matching the order of the file names in `planSkeletons`.
    std::vector<std::string> files = atlas.sheetFiles(name);
    // Only the JSON form names its sprite sheet inside the model.
    files.push_back(json ? model.with("sheets", Recipe::List{name + ".plist"}).json() : toXml("skeleton", model));
    return files;
}

} // namespace

void planSkeletons(Plan& plan) {
    plan.visit("skeleton", [&](const std::string& path, const Recipe& entry, const Recipe& variables) {
        const std::string key = Plan::kResources + path;
        const Recipe recipe = plan.content().expand(entry, variables);
        // The same flag picks the extension here and the format in `makeSkeleton`, so a change to
        // one has to be made in the other.
        plan.add({{key + ".plist", key + ".png", key + (recipe["json"].flag() ? ".ExportJson" : ".xml")},
                  recipe,
                  std::bind_front(makeSkeleton, stemOf(path))});
    });
}

} // namespace qm::assets
