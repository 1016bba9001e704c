/*
 * Draws the sea map and keeps houses, boxes, arrow, vehicle and clouds in step with the posts. The
 * constructor lays out the pictures, transparent houses and clouds; `initLayer` then shows the
 * progress and adds boxes and vehicle. Later changes come through `refreshPost`, `refreshBox` and
 * `refreshClound`, while `runToPath` plays a trip. The tables count from 1 like the post ids, but
 * the arrays of handles count from 0, hence the many `postId - 1`. A box takes its state from
 * `seaInfo()` when it is made, so the store must be up to date first.
 */
#include "game/views/layers/sea/main/SeaMapLayer.h"

#include "frame/managers/SpriteFramesManager.h"
#include "frame/ui/Factories.h"
#include "util/Format.h"
#include "util/Numbered.h"

#include <cmath>

namespace qm {
namespace {

/// The route from a post towards the next, and the kind of the post's box.
struct PathPos {
    // Prefix of the animation's frames; `runToPath` also compares it with `runToolName_` to tell
    // whether the right vehicle is there.
    std::string_view name;
    int count = 0;
    bool dist = false; ///< Mirrored.
    // Depth given when the vehicle is made: 7 puts it before the houses at 5, 3 behind them but
    // still before the boxes at 2.
    int order = 0;
    // Depth given when the trip ends, once the vehicle is hidden.
    int endOrder = 0;
    int box = 1;
    // The first point is where the vehicle starts, each further one ends a straight leg; it must
    // not be empty, as `front()` is taken unchecked.
    std::vector<Vec2> pos;
};

// These names serve both the frame files loaded in the constructor and the prefix of the
// animation, so the two uses change together.
constexpr std::string_view kTrain = "sea_train";
constexpr std::string_view kBoat = "sea_boat";
constexpr int kTrainFrames = 5;
constexpr int kBoatFrames = 10;

// The entry at n leads from post n to post n + 1. The last one has a single point, so it yields a
// place to stand but no leg to travel.
const Numbered<PathPos, kSeaPosts>& pathPos() {
    static const Numbered<PathPos, kSeaPosts> routes{{{
        {kTrain,
         kTrainFrames,
         false,
         7,
         3,
         1,
         {{448, 494}, {484, 483}, {484, 464}, {444, 447}, {439, 427}, {457, 417}}},
        {kTrain, kTrainFrames, true, 7, 7, 1, {{455, 283}, {367, 226}, {275, 193}, {177, 193}, {75, 217}}},
        {kTrain, kTrainFrames, false, 7, 3, 2, {{145, 217}, {145, 183}, {150, 150}, {162, 122}, {183, 96}, {208, 73}}},
        {kBoat,
         kBoatFrames,
         false,
         7,
         7,
         1,
         {{278, 73}, {317, 127}, {358, 177}, {405, 219}, {457, 250}, {516, 272}, {579, 286}, {645, 296}}},
        {kBoat, kBoatFrames, false, 7, 3, 1, {{715, 296}, {706, 226}, {713, 160}, {742, 100}, {787, 45}}},
        {kBoat, kBoatFrames, false, 7, 7, 2, {{857, 45}, {943, 77}, {1028, 75}, {1113, 40}}},
        {kTrain,
         kTrainFrames,
         true,
         3,
         7,
         1,
         {{1183, 40}, {1170, 110}, {1147, 174}, {1110, 227}, {1059, 271}, {998, 308}}},
        {kTrain, kTrainFrames, false, 3, 7, 1, {{1068, 308}, {1134, 360}, {1209, 382}, {1293, 375}}},
        {kBoat, kBoatFrames, true, 7, 3, 2, {{1363, 375}, {1340, 320}, {1330, 264}, {1340, 209}, {1363, 154}}},
        {kBoat, kBoatFrames, false, 3, 7, 1, {{1433, 154}, {1438, 224}, {1466, 284}, {1517, 332}}},
        {kBoat, kBoatFrames, false, 7, 7, 1, {{1587, 332}, {1624, 293}, {1669, 271}, {1722, 267}}},
        {kTrain,
         kTrainFrames,
         false,
         7,
         3,
         2,
         {{1792, 267}, {1824, 231}, {1849, 193}, {1862, 151}, {1864, 106}, {1859, 58}}},
        {kTrain, kTrainFrames, false, 3, 7, 1, {{1929, 58}, {2012, 61}, {2082, 92}, {2141, 151}}},
        {kTrain,
         kTrainFrames,
         true,
         3,
         7,
         1,
         {{2211, 151}, {2170, 170}, {2132, 191}, {2099, 217}, {2072, 248}, {2051, 285}, {2036, 326}, {2023, 369}}},
        {kTrain, kTrainFrames, true, 7, 7, 3, {{2053, 379}}},
    }}};
    return routes;
}

constexpr Numbered<Vec2, kSeaPosts> HousePosData{{{{334, 451},
                                                   {415, 333},
                                                   {105, 267},
                                                   {238, 123},
                                                   {675, 346},
                                                   {817, 95},
                                                   {1143, 90},
                                                   {1028, 358},
                                                   {1323, 425},
                                                   {1393, 204},
                                                   {1547, 382},
                                                   {1752, 317},
                                                   {1889, 108},
                                                   {2171, 201},
                                                   {2053, 419}}}};
constexpr Vec2 kToArrow{0, 58};
/// A box stands right of its house, or left where the cloud over the next posts would hide it.
constexpr Vec2 kToBox{88, 24};
constexpr Numbered<Vec2, kSeaPosts> boxPos{{{kToBox,
                                             {-kToBox.x, kToBox.y},
                                             kToBox,
                                             kToBox,
                                             kToBox,
                                             {-kToBox.x, kToBox.y},
                                             kToBox,
                                             kToBox,
                                             kToBox,
                                             kToBox,
                                             kToBox,
                                             kToBox,
                                             kToBox,
                                             kToBox,
                                             kToBox}}};
constexpr double kArrowDrop = 10;
constexpr double kArrowRise = 0.5;
/// The left edges of the clouds, and from which post on each is gone.
constexpr Numbered<double, 4> kCloudX{{{480, 900, 1350, 1700}}};
// Counted against the post passed to `refreshClound`: at post 8 the clouds from 5 and 7 are gone,
// those from 9 and 12 remain.
constexpr Numbered<int, 4> kCloudGoneFrom{{{5, 7, 9, 12}}};
constexpr double kMapSplit = 2048;
constexpr double kTapSlack = 15;
constexpr double kSecondsPerPoint = 0.02;

enum Depth { kPictureZ = 0, kBoxZ = 2, kHouseZ = 5, kArrowZ = 6, kCloudZ = 10 };

// The first number is the kind of box from the route table, the second the state; every picture
// for post 3 therefore starts with `2_`.
std::string boxPicture(int postId, SeaBoxState state) {
    return formatText("sea/box/%d_%d.png", pathPos()[postId].box, static_cast<int>(state));
}

// A post that the store doesn't know counts as having no box state, so its box is never openable.
SeaBoxState boxOf(int postId) {
    const SeaStatusEntity* post = seaInfo().post(postId);
    return post ? post->box : SeaBoxState::None;
}

// One round takes 0.4 + 0.2 + 0.4 + 0.2 = 1.2 seconds and ends at angle 0, so the repeats join
// without a jump.
Action wobble() {
    return act::forever(
        act::sequence({act::delay(0.4), act::rotateTo(0.2, 10), act::rotateTo(0.4, -10), act::rotateTo(0.2, 0)}));
}

} // namespace

SeaMapLayer::SeaMapLayer(PostTap onHouse, PostTap onBox) : onHouse_(std::move(onHouse)), onBox_(std::move(onBox)) {
    setSize({kWidth, kDesignSize.height});
    SpriteFramesManager::fun_Instance().fun_AsyncParseFramesFiles(
        {{"movie/sea/", std::string(kBoat)}, {"movie/sea/", std::string(kTrain)}}, Keep::Permanent);
    addPictures();
    addHouses();
    addClouds();
}

void SeaMapLayer::addPictures() {
    ui::createSprite({.pic = "sea/event_map1.png", .anchor = Anchor::bottomLeft, .parent = this, .z = kPictureZ});
    ui::createSprite(
        {.pic = "sea/event_map2.png", .anchor = Anchor::bottomLeft, .pos = {kMapSplit, 0}, .parent = this});
}

// Shared by houses and boxes. The listener keeps its own copy of `tap` and the post's id.
Button& SeaMapLayer::addPostButton(Node& button, int postId, const PostTap& tap) {
    auto& pressable = dynamic_cast<Button&>(button);
    pressable.setListener([this, postId, tap](Node& sender, TouchPhase phase) {
        // The owner scrolls by moving this whole layer, so its own x tells how far the map went
        // during the press: from -100 to -112 is still a tap, to -120 is a drag. Opacity 0 marks a
        // house not yet reached, which must not react.
        if (phase == TouchPhase::Began)
            pressedAt_ = position().x;
        else if (phase == TouchPhase::Ended && allTouchEnabled_ && sender.opacity() > 0 &&
                 std::abs(position().x - pressedAt_) <= kTapSlack)
            tap(postId);
    });
    return pressable;
}

void SeaMapLayer::addHouses() {
    for (int postId = 1; postId <= kSeaPosts; ++postId) {
        Button& house = ui::createButton({.norPic = formatText("sea/house/%d.png", postId),
                                          .pos = HousePosData[postId],
                                          .parent = this,
                                          .z = kHouseZ});
        house.setName(formatText("house%d", postId));
        // All houses exist from the start; `initLayer` and `refreshPost` only change their
        // opacity.
        house.setOpacity(0);
        HouseImg[postId - 1] = addPostButton(house, postId, onHouse_);
    }
}

void SeaMapLayer::addClouds() {
    for (int cloud = 1; cloud <= 4; ++cloud) {
        clouds_[cloud - 1] = ui::createSprite({.pic = "sea/event_cloud.png",
                                               .anchor = Anchor::bottomLeft,
                                               .pos = {kCloudX[cloud], 0},
                                               .parent = this,
                                               .z = kCloudZ});
    }
}

// `posts` only says which boxes to make; their states come from the store through `makeBox`. An id
// outside 1 to 15 is skipped there, but `currentPost.id` indexes the tables directly and must lie
// in that range.
void SeaMapLayer::initLayer(const std::vector<SeaStatusEntity>& posts, const SeaStatusEntity& currentPost) {
    postIndex_ = currentPost.id;
    for (int postId = 1; postId <= kSeaPosts; ++postId)
        HouseImg[postId - 1]->setOpacity(postId <= postIndex_ ? 255 : 0);
    // The vehicle waits, hidden, at the start of the route that leaves the current post.
    makeRunTool(postIndex_);
    runTool->setVisible(false);
    if (currentPost.status == SeaPostStatus::Open)
        placeArrow(postIndex_, 0.3);
    for (const SeaStatusEntity& post : posts) {
        if (post.id >= 1 && post.id <= kSeaPosts)
            makeBox(post.id);
    }
    refreshClound(postIndex_);
}

// Replaces the vehicle by the one of `route`, placed on its first point. If no animation can be
// started, `runTool` is left without a sprite, and `runToPath` copes with that.
void SeaMapLayer::makeRunTool(int route) {
    removeNode(runTool);
    const PathPos& path = pathPos()[std::clamp(route, 1, kSeaPosts)];
    const display::FrameRun frames{.prefix = std::string(path.name),
                                   .count = path.count,
                                   .shown = 0,
                                   .delay = 0.1,
                                   .loop = true,
                                   .pos = path.pos.front()};
    Sprite* sprite = display::startAnimation(*this, frames);
    if (!sprite)
        return;
    // The anchor near the lower edge makes the points of the route mark where the vehicle stands,
    // not its middle.
    sprite->setAnchor({0.5, 0.1});
    sprite->setFlippedX(path.dist);
    sprite->setZOrder(path.order);
    runTool = sprite;
    runToolName_ = path.name;
}

// Puts the arrow 58 points above the house's position and lets it bob by 10: for post 1 between y
// 509 and 499. `downSeconds` sets only the way down; the way up takes `kArrowRise`.
void SeaMapLayer::placeArrow(int postId, double downSeconds) {
    const Vec2 place = HousePosData[postId] + kToArrow;
    if (!sp_arrow)
        sp_arrow = ui::createSprite({.pic = "sea/arrow.png", .anchor = Anchor::bottom, .parent = this, .z = kArrowZ});
    // The bobbing is made of relative moves, so the old loop must stop before the arrow is placed,
    // or both would move it at once.
    sp_arrow->stopAllActions();
    sp_arrow->setPosition(place);
    sp_arrow->run(act::forever(
        act::sequence({act::moveBy(downSeconds, {0, -kArrowDrop}), act::moveBy(kArrowRise, {0, kArrowDrop})})));
}

void SeaMapLayer::refreshPost(int postId) {
    // There is no house 16 to index; `postIndex_` keeps its value here.
    if (postId > kSeaPosts) {
        removeNode(sp_arrow);
        refreshBox(kSeaPosts);
        return;
    }
    postIndex_ = postId;
    placeArrow(postId, kArrowRise);
    HouseImg[postId - 1]->run(act::fadeIn(0.5));
    // Moving on to a post changes the box of the one before it: `refreshPost(4)` renews box 3. For
    // post 1 this asks for box 0, which `refreshBox` ignores.
    refreshBox(postId - 1);
}

void SeaMapLayer::refreshBox(int postId) {
    if (postId < 1 || postId > kSeaPosts)
        return;
    // The box is built anew, because its picture, touch and wobble are settled only when it is
    // made.
    Button& box = makeBox(postId);
    box.setOpacity(0);
    box.run(act::fadeIn(0.4));
}

Button& SeaMapLayer::makeBox(int postId) {
    // The old box must go before its handle is overwritten below, or it would stay on the map
    // under the new one.
    removeNode(BoxImg[postId - 1]);
    const SeaBoxState state = boxOf(postId);
    Button& box = ui::createButton({.norPic = boxPicture(postId, state),
                                    .pos = HousePosData[postId] + boxPos[postId],
                                    .parent = this,
                                    .z = kBoxZ});
    box.setName(formatText("box%d", postId));
    addPostButton(box, postId, onBox_);
    // Only an openable box takes taps; in other states it is a mere picture.
    box.setTouchEnabled(state == SeaBoxState::Openable);
    if (state == SeaBoxState::Openable)
        box.run(wobble());
    BoxImg[postId - 1] = box;
    return box;
}

void SeaMapLayer::refreshClound(int postId) {
    for (int cloud = 1; cloud <= 4; ++cloud) {
        // Nothing here shows a cloud again, so going back to an earlier post needs a new map.
        if (postId >= kCloudGoneFrom[cloud] && clouds_[cloud - 1])
            clouds_[cloud - 1]->setVisible(false);
    }
}

// `done` runs once: after the last leg, or at once when there is no vehicle, so that a caller
// waiting for it isn't left hanging.
void SeaMapLayer::runToPath(int postId, std::function<void()> done) {
    // The way to a post is the route of the post before it: a trip to post 4 takes route 3, from
    // (145, 217) to (208, 73). The clamp gives post 1 route 1, as there is no route 0.
    const int route = std::clamp(postId - 1, 1, kSeaPosts);
    const PathPos& path = pathPos()[route];
    postIndex_ = postId;
    // The map may have been built after the vehicle of the route before this one changed, so the one that is really
    // there decides whether it must change.
    if (!runTool || runToolName_ != path.name)
        makeRunTool(route);
    if (!runTool) {
        done();
        return;
    }
    // One vehicle can serve several routes that face different ways: routes 1 and 2 both use the
    // train, but only the second is mirrored.
    runTool->setFlippedX(path.dist);
    runTool->setVisible(true);
    runTool->setPosition(path.pos.front());
    std::vector<Action> legs;
    // Each leg's time follows its length, which keeps the speed even: the 98 points from (275,
    // 193) to (177, 193) take 1.96 seconds.
    for (std::size_t point = 1; point < path.pos.size(); ++point) {
        const double length = (path.pos[point] - path.pos[point - 1]).length();
        legs.push_back(act::moveTo(length * kSecondsPerPoint, path.pos[point]));
    }
    // This closing step comes after all legs. With a single point it is the whole sequence, so
    // `done` still runs.
    legs.push_back(act::call([this, endOrder = path.endOrder, done = std::move(done)] {
        runTool->setVisible(false);
        runTool->setZOrder(endOrder);
        done();
    }));
    runTool->run(act::sequence(std::move(legs)));
}

// Works on the handles that are set, since a post without a box leaves its entry empty.
void SeaMapLayer::removeBtnTouch() {
    for (auto* buttons : {&HouseImg, &BoxImg}) {
        for (Handle<Button>& button : *buttons) {
            if (button)
                button->setTouchEnabled(false);
        }
    }
}

} // namespace qm
