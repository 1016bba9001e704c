#pragma once

#include "game/data/sea/SeaMainInfo.h"
#include "platform/engine/Node.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qm {

class Button;
class Sprite;

/// The sea's map, from its left end at its origin: the fifteen posts as houses along a route, a box beside each, the
/// arrow over the post to fight, the vehicle that travels to a newly opened post, and clouds over the far parts. Its
/// owner scrolls it; a press on a house or a box counts as a tap only when the map has moved 15 points or less.
class SeaMapLayer : public Node {
public:
    /// The width of its pictures; the camera runs from 0 to `-kMostScroll`.
    static constexpr double kWidth = 2608;
    static constexpr double kMostScroll = 1500;

    using PostTap = std::function<void(int postId)>;

    SeaMapLayer(PostTap onHouse, PostTap onBox);

    /// Shows the houses up to the current post, the boxes in their states, the arrow and the clouds.
    void initLayer(const std::vector<SeaStatusEntity>& posts, const SeaStatusEntity& currentPost);
    /// Makes `postId` current; past post 15 only the arrow goes and box 15 is refreshed.
    void refreshPost(int postId);
    /// Shows the box of the post in its stored state.
    void refreshBox(int postId);
    /// Hides the clouds over the posts that lie open up to `postId`; a hidden cloud stays hidden.
    void refreshClound(int postId);
    /// The vehicle travels the route that leads to `postId`, and then `done` runs.
    void runToPath(int postId, std::function<void()> done);
    void setAllTouchEnabled(bool on) { allTouchEnabled_ = on; }
    /// The houses and boxes take no more taps.
    void removeBtnTouch();
    int postIndex() const { return postIndex_; }
    /// The animation of the vehicle on the map.
    const std::string& vehicle() const { return runToolName_; }

private:
    void addPictures();
    void addHouses();
    void addClouds();
    Button& makeBox(int postId);
    Button& addPostButton(Node& button, int postId, const PostTap& tap);
    void makeRunTool(int route);
    void placeArrow(int postId, double downSeconds);

    PostTap onHouse_;
    PostTap onBox_;
    bool allTouchEnabled_ = true;
    int postIndex_ = 1;
    double pressedAt_ = 0;
    std::array<Handle<Button>, kSeaPosts> HouseImg;
    std::array<Handle<Button>, kSeaPosts> BoxImg;
    Handle<Sprite> runTool;
    /// The animation of the vehicle that is really there.
    std::string runToolName_;
    Handle<Sprite> sp_arrow;
    std::array<Handle<Sprite>, 4> clouds_;
};

} // namespace qm
