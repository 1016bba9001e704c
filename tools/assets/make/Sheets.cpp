/*
 * Turns each `sheet` entry into an animation: a texture with all frames and a list of their
 * places. `expandFrames` expands the entry once per frame while planning, with the frame's number
 * and time as variables, and `makeSheet` later draws those recipes and numbers them in the same
 * order.
 */
#include "tools/assets/Plan.h"
#include "tools/assets/art/Layer.h"
#include "tools/assets/make/Atlas.h"
#include "tools/assets/make/Makers.h"

#include <fmt/format.h>

namespace qm::assets {
namespace {

constexpr int kMostFrames = 99;

/// The middle of a frame's share of the animation, so that neither the first frame nor the last is empty.
double timeOf(int frame, int frames) {
    // Frames count from 1, so four frames fall at 0.125, 0.375, 0.625 and 0.875.
    return (frame - 0.5) / frames;
}

std::vector<std::string> makeSheet(const std::string& stem, const Recipe& sheet) {
    const Recipe::List frames = sheet["frames"].list();
    const int count = static_cast<int>(frames.size());
    Atlas atlas;
    int number = 0;
    for (const Recipe& frame : frames) {
        ++number;
        // The number is padded to two digits, as in "walk_01.png", which is enough up to
        // `kMostFrames`. Without a `prefix` the names start with the stem.
        atlas.add(Recipe().with("name", fmt::format("{}_{:02}.png", sheet["prefix"].text(stem), number)),
                  drawPicture(frame, timeOf(number, count)));
    }
    return atlas.sheetFiles(stem);
}

Recipe expandFrames(const Content& content, const Recipe& entry, const Recipe& variables) {
    const auto frameAt = [&](int frame, double time) {
        return content.expand(entry, variables.with("frame", frame).with("t", time));
    };
    // The time of a frame depends on how many there are, so the count is read from a first
    // expansion with `t` at 0. The first frame is expanded again below with its real time.
    const Recipe first = frameAt(1, 0);
    const int count = first["frames"].integer();
    if (count < 1 || count > kMostFrames)
        entry.fail(fmt::format("a sheet has 1 to {} frames", kMostFrames));
    Recipe::List frames;
    // `frames` and `prefix` belong to the sheet as a whole and are kept out of the recipe of a
    // single frame.
    for (int frame = 1; frame <= count; ++frame)
        frames.push_back(frameAt(frame, timeOf(frame, count)).without({"frames", "prefix"}));
    return Recipe().with("prefix", first["prefix"]).with("frames", frames).at(entry);
}

} // namespace

void planSheets(Plan& plan) {
    plan.visit("sheet", [&](const std::string& path, const Recipe& entry, const Recipe& variables) {
        const std::string key = Plan::kResources + path;
        plan.add({{key + ".plist", key + ".png"},
                  expandFrames(plan.content(), entry, variables),
                  std::bind_front(makeSheet, stemOf(path))});
    });
}

} // namespace qm::assets
