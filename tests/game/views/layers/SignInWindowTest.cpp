/*
 * Checks the sign-in window and the activity layers that open over it. Each test starts with the
 * window open on a fresh player; the server's records are altered by a played line, or the
 * player's data is written directly before a layer is built. The results are mostly read from the
 * node tree: how many cells there are, where rewards and tooltips stand, what a piece of equipment
 * lists. One test steps the game frame by frame to follow the scale of an animation.
 */
#include "frame/managers/LogicSystemManager.h"
#include "game/data/PlayerDynamicManager.h"
#include "game/data/activity/ActivityMainInfo.h"
#include "game/logic/ActivityLogic.h"
#include "game/logic/LoginAwardLogic.h"
#include "game/views/layers/container/LayerContainer.h"
#include "game/views/layers/landaward/AwardDetailLayer.h"
#include "game/views/layers/landaward/LandAwardItem.h"
#include "game/views/layers/landaward/LandAwardUILayer.h"
#include "game/views/layers/landaward/activitylayers/OpenSeverUpgradeLayer.h"
#include "game/views/layers/landaward/activitylayers/PayFeedbackLayer.h"
#include "game/views/layers/landaward/activitylayers/SevenDayGiftLayer.h"
#include "game/views/public/layer/ButtonLayer.h"
#include "game/views/public/layer/CommonConfirmLayer.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/ItemIntro.h"
#include "platform/engine/Engine.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

#include <vector>

namespace qm {
namespace {

/// The sign-in window, with records that come again, too late, or longer than the table.
class SignInWindowTest : public GameTest {
protected:
    SignInWindowTest() {
        enterAs("rookie");
        play("tap picture main_ui/event_n.png");
        play("expect text 本轮已签到：0");
    }

    /// The day cells of the window.
    static int days() {
        int found = 0;
        // Held in a std::function because the lambda calls itself for the children.
        const std::function<void(const Node&)> count = [&](const Node& node) {
            found += dynamic_cast<const LandAwardItem*>(&node) ? 1 : 0;
            for (const Node* child : node.children())
                count(*child);
        };
        count(*logic<LoginAwardLogic>().layer);
        return found;
    }
};

TEST_F(SignInWindowTest, ASecondRecordBuildsNothingMoreAndOneForAClosedWindowIsKept) {
    ASSERT_EQ(days(), 7);
    // A second record arrives while the window is open. Building its cells again would make 14 of
    // the 7.
    logic<ActivityLogic>().send_Main();
    play("wait 1");
    EXPECT_EQ(days(), 7);

    // This tap closes the window. The record that arrives afterwards has to reach the player's
    // data without opening the window again.
    play("tap 40 600");
    play("expect no widget LandAwardUILayer");
    play("alter loginaward.loginawarditem_back attendCount=3");
    logic<ActivityLogic>().send_Main();
    play("wait 1");
    ASSERT_TRUE(player().loginRewardInfo);
    EXPECT_EQ(player().loginRewardInfo->attendCount, 3);
    play("expect no widget LandAwardUILayer");
}

TEST_F(SignInWindowTest, DaysBeyondTheTableShowNoRewardAndTheWindowStillWorks) {
    play("tap 40 600");
    // Must come before the window is opened, as opening it is what asks for the record. The cells
    // then follow the record's nine days.
    play("alter loginaward.loginawarditem_back dayCount=9");
    play("tap picture main_ui/event_n.png");
    play("expect widget LandAwardItem #9");
    play("tap picture movie/land_award/land_award.png");
    play("within 5 expect no widget AwardDetailLayer");
    // The claim has to be booked although two of the days have no reward to show.
    play("expect account gold=2800");
}

// A reward stands at the place of its position, five to a row, 90 apart across and down, the whole grid of ten in the
// middle of the dialog; past the tenth none has a place.
TEST_F(SignInWindowTest, TheGiftCodesRewardsTakeThePlacesOfTheirPositions) {
    LandAwardUILayer& window = *logic<LoginAwardLogic>().layer;
    // The counts cover a started row, a full one, a started second row and more rewards than there
    // are places.
    for (const int count : {1, 3, 5, 7, 12}) {
        auto& gifts = activityMainInfo().ActivationCodeInfo.giftList;
        // All rewards are alike, so only their position can decide their place.
        gifts.assign(count, RewardItem::of(RewardKind::gold, 0, 100));
        window.show_ActivationCodeGift();
        const Node* panel = nullptr;
        for (const Node* child : window.children())
            if (const auto* dialog = dynamic_cast<const CommonConfirmLayer*>(child))
                panel = dialog->bg.get();
        ASSERT_TRUE(panel);
        std::vector<Vec2> places;
        for (const Node* child : panel->children())
            if (dynamic_cast<const ButtonLayer*>(child))
                places.push_back(child->position());
        // Twelve rewards give ten buttons; the two past the grid are left out and do not pile up
        // on one spot.
        ASSERT_EQ(places.size(), std::min(count, 10)) << count;
        const double middle = panel->size().width / 2;
        for (std::size_t k = 0; k < places.size(); ++k) {
            // The seventh reward, k = 6, falls in column 1 of the second row: 90 left of the
            // middle and 90 below the first.
            const auto column = static_cast<double>(k % 5);
            EXPECT_NEAR(places[k].x, middle + 90 * (column - 2), 1e-6) << count << " gifts, place " << k + 1;
            EXPECT_NEAR(places[k].y, places[0].y - 90 * static_cast<double>(k / 5), 1e-6) << count << ", " << k + 1;
        }
        // The rows are 90 apart, so the point 45 below the first lies between them. It is checked
        // even for one reward, as a short list keeps the place it has in the full grid.
        EXPECT_NEAR(places[0].y - 45, panel->size().height / 2, 16) << "the two rows stand about the middle";
        // The dialog has to be gone before the next round, or the search for the panel could meet
        // two of them.
        play("tap text 确定");
        play("expect no text 奖励领取");
    }
}

/// Whether each piece of equipment under `root` lists its bonuses when held.
std::vector<bool> equipmentListsBonuses(const Node& root) {
    // One entry for each piece in the order of the tree, so the comparison with a list of one also
    // checks that there is exactly one piece.
    std::vector<bool> found;
    const std::function<void(const Node&)> visit = [&](const Node& node) {
        if (const auto* equipment = dynamic_cast<const EquipSprite*>(&node))
            found.push_back(equipment->isEquip);
        for (const Node* child : node.children())
            visit(*child);
    };
    visit(root);
    return found;
}

TEST_F(SignInWindowTest, OnlyTheRaceAndTheGiftCodeListWhatEquipmentAdds) {
    // The fifth day brings a shirt, which is held to see its name and description alone.
    EXPECT_EQ(equipmentListsBonuses(*logic<LoginAwardLogic>().layer), std::vector<bool>{false});

    // The same shirt goes into all three activities, so a difference in the result can come only
    // from the layers. The lists are filled before the layers are built from them.
    const ActivityTaskInfo shirt{.taskId = 1, .giftList = {RewardItem::of(RewardKind::equipment, 2104, 1)}};
    ActivityMainInfo& activities = activityMainInfo();
    activities.SevenDayGiftInfo.taskList = {shirt};
    activities.OpenSeverUpgradeInfo.taskList = {shirt};
    activities.PayFeedbackInfo.taskList = {shirt};
    Node& stage = *logic<LoginAwardLogic>().layer;
    // The search starts at the new layer and not at the stage, which already holds the shirt of
    // the fifth day.
    EXPECT_EQ(equipmentListsBonuses(stage.add<SevenDayGiftLayer>()), std::vector<bool>{false});
    EXPECT_EQ(equipmentListsBonuses(stage.add<PayFeedbackLayer>()), std::vector<bool>{false});
    EXPECT_EQ(equipmentListsBonuses(stage.add<OpenSeverUpgradeLayer>()), std::vector<bool>{true});
}

/// Where the tooltip of a held node stands in `host`, from the finger.
std::optional<Vec2> tooltipFromFinger(ButtonLayer& held, const Node& host) {
    // A point a little off the button's origin, so that a tooltip placed by the button instead of
    // the finger would show in the offset.
    const Vec2 finger = held.toWorld({7, -5});
    Engine::fun_Instance().touches().begin(0, finger);
    std::optional<Vec2> offset;
    // Looked for while the finger is down, among the direct children of the host alone. Without a
    // tooltip the result stays empty, which differs from an offset of zero.
    for (const Node* child : host.children())
        if (dynamic_cast<const ItemIntro*>(child))
            offset = child->position() - host.toLocal(finger);
    // The touch is ended before returning, so that the next call can begin one with the same
    // number.
    Engine::fun_Instance().touches().end(0, finger);
    return offset;
}

TEST_F(SignInWindowTest, ATooltipStandsOffTheFingerOnTheDaysAndAtItInTheActivities) {
    LandAwardUILayer& window = *logic<LoginAwardLogic>().layer;
    std::vector<ButtonLayer*> laterDays;
    const std::function<void(Node&)> visit = [&](Node& node) {
        // Days whose button has no intro are passed over, as a hold on them has no text to show.
        if (auto* day = dynamic_cast<LandAwardItem*>(&node); day && day->btn && !day->btn->intro.empty())
            laterDays.push_back(day->btn.get());
        for (Node* child : node.children())
            visit(*child);
    };
    visit(window);
    ASSERT_FALSE(laterDays.empty());
    // On the days the tooltip stands 40 to the left of the finger and 20 above it.
    EXPECT_EQ(tooltipFromFinger(*laterDays.back(), window), Vec2(-40, 20));

    activityMainInfo().SevenDayGiftInfo.taskList = {
        {.taskId = 1, .giftList = {RewardItem::of(RewardKind::equipment, 2104, 1)}}};
    // Over the days, as the window shows an activity.
    Node& panel = window.add<SevenDayGiftLayer>();
    // The days lie in the same window, so the panel has to be above them for the touch to reach
    // its reward.
    panel.setZOrder(10);
    ButtonLayer* reward = nullptr;
    const std::function<void(Node&)> find = [&](Node& node) {
        if (auto* equipment = dynamic_cast<EquipSprite*>(&node))
            reward = equipment;
        for (Node* child : node.children())
            find(*child);
    };
    find(panel);
    ASSERT_TRUE(reward);
    // A zero offset, and not an empty result: the tooltip is there and stands exactly at the
    // finger.
    EXPECT_EQ(tooltipFromFinger(*reward, panel), Vec2());
}

TEST_F(SignInWindowTest, TheClaimsBurstGrowsToTwoAndAHalfSettlesAtOneAndAHalfAndIsGoneAfterASecondAndAHalf) {
    play("tap picture landreward/1.png #1");
    play("expect widget AwardDetailLayer");
    const Sprite* burst = nullptr;
    // Searched from the layer container, as the burst need not lie within the sign-in window.
    for (const Sprite* sprite : nodesOf<const Sprite>(layerContainer()))
        if (sprite->shownPicture().find("land_award_get") != std::string_view::npos)
            burst = sprite;
    ASSERT_TRUE(burst);
    double largest = 0;
    std::vector<double> scales;
    // Sixty frames a second: the largest at 0.3 s, then the hold from 0.6 s to 1.2 s, then nothing at 1.5 s.
    for (int frame = 1; frame <= 96; ++frame) {
        game->step();
        // Compared on every frame, because the peak lasts only a moment and a few samples could
        // miss it.
        largest = std::max(largest, burst->scaleX());
        // At sixty frames a second frame 54 is 0.9 s, in the middle of the hold, and frame 96 is
        // 1.6 s, just past the end. The burst is still read then, so its node must outlast the
        // animation.
        if (frame == 54 || frame == 90 || frame == 96)
            scales.push_back(burst->scaleX());
    }
    EXPECT_NEAR(largest, 2.5, 0.05);
    ASSERT_EQ(scales.size(), 3U);
    EXPECT_NEAR(scales[0], 1.5, 0.05);
    EXPECT_NEAR(scales[2], 0, 0.05);
}

} // namespace
} // namespace qm
