/*
 * Draws a cut-out figure: bones at rest come from `bones`, the entries of `pose` bend them, and
 * drawLayer paints each picture in the frame of its bone. Parents are listed before children, so
 * one pass can build each transform from a finished one. Only then are the bones sorted by z for
 * painting.
 */
#include "tools/assets/art/Figure.h"

#include "tools/assets/art/Styles.h"

#include <map>

namespace qm::assets {

std::vector<Bone> Bone::readAll(const Recipe& list) {
    std::vector<Bone> bones;
    // Sees only the bones read so far, so a bone that names itself or a later one as its parent is
    // refused and no loop can arise.
    const auto listed = [&](const std::string& name) { return std::ranges::count(bones, name, &Bone::name) > 0; };
    for (const Recipe& recipe : list.list()) {
        const Recipe picture = recipe["picture"];
        Bone bone{.name = recipe["name"].text(),
                  .parent = recipe["parent"].text(""),
                  .at = pointOf(recipe["at"], {}),
                  .rotation = recipe["rotate"].number(0),
                  .scale = pointOf(recipe["scale"], {1, 1}),
                  .opacity = recipe["opacity"].number(1),
                  .z = recipe["z"].integer(0),
                  .picture = picture,
                  .pivot = pointOf(recipe["pivot"], pointOf(picture["size"], {}) * 0.5)};
        if (listed(bone.name) || (!bone.parent.empty() && !listed(bone.parent)))
            recipe.fail("a bone needs a name of its own, and a parent that is listed before it");
        bones.push_back(std::move(bone));
    }
    return bones;
}

Posture Posture::read(const Recipe& recipe) {
    if (!recipe.isTable())
        return {.rotation = recipe.number(0)};
    return {.shift = {recipe["x"].number(0), recipe["y"].number(0)},
            .rotation = recipe["rotate"].number(0),
            .scale = pointOf(recipe["scale"], {1, 1}),
            .opacity = recipe["opacity"].present() ? std::optional(recipe["opacity"].number()) : std::nullopt};
}

void drawFigure(const Layer& layer) {
    cairo_t* cairo = layer.canvas.cairo();
    std::vector<Bone> bones = Bone::readAll(layer["bones"]);
    const Recipe pose = layer["pose"];
    const Point focus = pointOf(layer["focus"], {0, layer.box.h / 2});
    const double zoom = layer["zoom"].number(1);

    std::map<std::string, cairo_matrix_t> transforms;
    // Keeps the focus, given with y upwards, at the middle of the box at any zoom. At zoom 1 the
    // default focus puts the figure's origin at the middle of the bottom edge.
    transforms[""] = {zoom, 0, 0, zoom, layer.box.centre().x - focus.x * zoom, layer.box.centre().y + focus.y * zoom};
    for (Bone& bone : bones) {
        const Posture posture = Posture::read(pose[bone.name]);
        cairo_matrix_t& transform = transforms[bone.name] = transforms.at(bone.parent);
        // Cairo applies the last call first: a picture is scaled, then turned about the joint,
        // then moved. Children start from the result, so they inherit all three, but not the
        // opacity.
        cairo_matrix_translate(&transform, bone.at.x + posture.shift.x, -bone.at.y - posture.shift.y);
        cairo_matrix_rotate(&transform, (bone.rotation + posture.rotation) * kDegree);
        cairo_matrix_scale(&transform, bone.scale.x * posture.scale.x, bone.scale.y * posture.scale.y);
        bone.opacity = posture.opacity.value_or(bone.opacity);
    }

    // Bones of equal z keep their listed order.
    std::ranges::stable_sort(bones, {}, &Bone::z);
    for (const Bone& bone : bones) {
        if (!bone.picture.present() || bone.opacity <= 0) {
            bone.picture.markAllRead();
            continue;
        }
        const Point size = pointOf(bone.picture["size"]);
        layer.canvas.grouped(bone.opacity, [&] {
            cairo_transform(cairo, &transforms.at(bone.name));
            // Starting the box at minus the pivot puts the pivot on the joint.
            drawLayer(layer.canvas, bone.picture, {-bone.pivot.x, -bone.pivot.y, size.x, size.y}, layer.time);
        });
    }
}

} // namespace qm::assets
