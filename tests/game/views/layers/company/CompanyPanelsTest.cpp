/*
 * Checks the panels around a company's info screen: events, donations, gifts, applicants, the
 * wheel of entries, the announcement and the staff. The fixture founds a company through the real
 * screens, and each test starts from there. Some panels are then added straight onto the current
 * layer with data made up for the purpose, others are reached by scripted taps. Layout is checked
 * by searching the node tree for widgets of a type or pictures of a name, and the state of the
 * membership is read from the shared company data.
 */
#include "frame/base/BaseLayer.h"
#include "frame/base/BaseLogic.h"
#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/views/layers/company/info/CompanyAddPlayerLayer.h"
#include "game/views/layers/company/info/CompanyDonateLayer.h"
#include "game/views/layers/company/info/CompanyEventLayer.h"
#include "game/views/layers/company/info/CompanyGift.h"
#include "game/views/public/node/RichText.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/widgets/ImageView.h"
#include "platform/engine/widgets/Keyboard.h"
#include "tests/support/GameTest.h"
#include "tests/support/Nodes.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace qm {
namespace {

/// The panels over the company's info panel, built on the screen of a company that the veteran founds.
class CompanyPanelsTest : public GameTest {
protected:
    // Input must be open before the first tap. The edit box has to be tapped before the name is
    // typed, and the last step holds the test back until the company's page is up.
    CompanyPanelsTest() {
        enterAs("veteran");
        game->waitForInput();
        for (const std::string_view step : {"tap picture main_ui/company_n.png", "tap widget EditBox", "type 远洋商会",
                                            "tap text 确定", "expect text 公司概况"})
            play(step);
    }

    // Asks for the current layer at each call, since changing screens replaces it; a reference
    // kept across such a change would be stale.
    static Node& host() { return *gameManager().CurrentLayer; }
};

TEST_F(CompanyPanelsTest, EventRowsGroupOnlyWhileTheirHeadingsStayTheSame) {
    const NetModule::company::CompanyEventListReply reply{
        {{"A", "10:00", "一"}, {"A", "10:05", "二"}, {"B", "11:00", "三"}, {"A", "12:00", "四"}}};
    auto& panel = host().add<CompanyEventLayer>(reply);
    std::vector<double> heights;
    // Four events make three groups: the two A rows in a row share one, while the A after B opens
    // a new one.
    for (const CompanyEventItem* group : nodesOf<CompanyEventItem>(panel)) {
        heights.push_back(group->size().height);
        // Its plate, stretched to 1.3 times its picture's width, ends within the list: its right edge is not cut.
        const std::vector<ImageView*> plates = nodesOf<ImageView>(*group);
        ASSERT_EQ(plates.size(), 1u);
        EXPECT_NEAR(plates.front()->size().width, group->size().width, 1);
    }
    // A group takes 60 plus 30 for each row: 120 for the pair, 90 for the single ones.
    EXPECT_EQ(heights, (std::vector<double>{120, 90, 90}));
    panel.removeFromParent();

    // A long line keeps to its one row of 30 points: it runs on under the list's edge rather than into the next line.
    const std::string longLine = "海老板把本月的流动资金全部捐给了码头上新开的那家远洋贸易行，以示诚意";
    auto& log = host().addAt<CompanyEventLayer>(
        Vec2(480, 290), NetModule::company::CompanyEventListReply{{{"7月7日", "10:00", longLine}}});
    const std::vector<RichText*> lines = nodesOf<RichText>(log);
    ASSERT_EQ(lines.size(), 1u);
    // A height under 30 means that the text was not wrapped; the width beyond 470 shows that it
    // really is too long for the list.
    EXPECT_LT(lines.front()->height(), 30);
    EXPECT_GT(lines.front()->width(), 470);
    play("wait 1");
    play("shot company-events-long");
}

TEST_F(CompanyPanelsTest, ATierIsClaimableFromItsAmountUntilItsFlagIsSet) {
    const auto& tiers = staticData().CompanyExchangeData;
    const CompanyExchangeRow& second = *tiers.find(2);
    auto& membership = *companyInfo().PlayerCompany;
    auto& item = host().add<CompanyDonatePropItem>(second, [](CompanyDonatePropItem&) {});
    // The item works out its state at each call from the shared membership, so changing the amount
    // is enough. One below the tier's amount is still pending, the exact amount is claimable.
    membership.dayContribution = second.amount - 1;
    EXPECT_EQ(item.state(), TierState::Pending);
    membership.dayContribution = second.amount;
    EXPECT_EQ(item.state(), TierState::Claimable);
    membership.claimTier(2);
    // Tiers count from 1, so claiming tier 2 sets the second flag. The amount is still reached at
    // this point: a set flag outweighs it.
    EXPECT_EQ(membership.contributionIndex, "0,1,0,0");
    EXPECT_EQ(item.state(), TierState::Claimed);
}

TEST_F(CompanyPanelsTest, ATiersClaimPanelStandsAsADialogInTheMiddleAndClosesOnATouchBesideItsFrame) {
    play("tap text 贡献");
    play("tap picture company_ui/tier_area.png #1");
    play("expect text 每日贡献奖励");
    // Looks the frame up anew at each call and throws when there is none, so a panel that did not
    // open is named as the cause.
    const auto window = [] {
        for (Sprite* sprite : nodesOf<Sprite>(host())) {
            if (sprite->shownPicture().ends_with("common/w_bg.png"))
                return sprite->worldBounds();
        }
        throw std::logic_error("no claim panel");
    };
    EXPECT_EQ(window().center(), Vec2(480, 320)) << "not in the middle of the lower donation panel";
    // The frame reaches from 115 to 530 of the design area.
    play("tap 480 520");
    play("wait 0.1");
    play("expect text 每日贡献奖励");
    // A height of 105 is 10 under the frame's lower edge. Only the claim panel may close on it:
    // the donation panel below must still be there.
    play("tap 480 105");
    play("wait 0.1");
    play("expect no text 每日贡献奖励");
    play("expect text 公司捐献");
}

TEST_F(CompanyPanelsTest, AGiftShowsEachKindAtItsScaleWithPropsApartForTheWelfareAndTheTiers) {
    const StaticData& data = staticData();
    const int equipment = data.EquipmentData.begin()->sysId;
    const int card = data.CardData.begin()->sysId;
    // Entries are parted by semicolons, an id and its count by a comma. Three sums, two props, one
    // equipment, one card and one fragment make eight gifts in that order, so index 3 is the first
    // prop, 6 the card and 7 the fragment.
    const GiftBagRow bag{.gold = 100,
                         .money = 5,
                         .exp = 20,
                         .props = "1001,2;1002,1",
                         .equipment = std::to_string(equipment) + ",1",
                         .card = std::to_string(card),
                         .fragment = std::to_string(card) + ",3"};
    // Reduces each gift to its picture's folder and its scale, which tells the kinds apart without
    // naming single pictures.
    const auto scales = [&](double propScale) {
        std::vector<std::pair<std::string, double>> shown;
        for (const RewardTuple& gift : companyGifts(bag, propScale))
            shown.emplace_back(gift.picture.substr(0, gift.picture.find('/')), gift.scale);
        return shown;
    };
    constexpr double fit = kCompanyItemFit;
    const std::vector<std::pair<std::string, double>> welfare{
        {"landreward", 1.2},  {"landreward", 1.2},       {"task_ui", 0.8 * fit}, {"props", 0.8 * fit},
        {"props", 0.8 * fit}, {"equip_icon", 0.7 * fit}, {"cards", 0.45},        {"cards", 0.45}};
    EXPECT_EQ(scales(0.8), welfare);
    // The same bag with another prop scale: the first prop has to follow the argument.
    EXPECT_EQ(scales(1.1)[3].second, 1.1 * fit);
    const std::vector<RewardTuple> gifts = companyGifts(bag, 0.8);
    EXPECT_EQ(gifts[6].count, 1) << "a card without a count is one";
    EXPECT_EQ(gifts[7].count, 3);
    EXPECT_TRUE(gifts[7].isFragment);
    EXPECT_EQ(gifts[7].name, data.CardData.begin()->name);
}

TEST_F(CompanyPanelsTest, TheWelfareShowsThreeGiftsAtTheirScalesBesideTheirBox) {
    Node& panel = host();
    std::vector<double> props;
    for (const Sprite* sprite : nodesOf<Sprite>(panel)) {
        // Multiplies by the parent's scale, since a prop inside a shrunken box would otherwise
        // seem to have the right size.
        if (sprite->shownPicture().find("props/") != std::string::npos)
            props.push_back(sprite->scaleX() * sprite->parent()->scaleX());
    }
    EXPECT_EQ(props, std::vector<double>{0.8 * kCompanyItemFit}) << "a prop at its own scale, not shrunk with its box";
}

TEST_F(CompanyPanelsTest, ThePowerIconKeepsLeftOfFiguresOfAnyLength) {
    // Without an icon both calls would give 0 and the difference below would fail.
    const auto iconX = [this](int combat) {
        PlayerCompany applicant{.memberId = 9, .name = "甲", .combat = combat};
        auto& card = host().add<CompanyAddPlayerItem>(applicant, [](CompanyAddPlayerItem&) {});
        for (Sprite* sprite : nodesOf<Sprite>(card)) {
            if (sprite->shownPicture().ends_with("common/a_power_icon.png"))
                return sprite->position().x;
        }
        return 0.0;
    };
    // Five digits against one: four more digits push the icon 40 to the left, 10 for each.
    EXPECT_DOUBLE_EQ(iconX(7) - iconX(12345), 40);
}

TEST_F(CompanyPanelsTest, TheWheelStandsAtTheRightEdgeWithTheStaffInTheMiddleAndPointsTheWayItTurns) {
    const auto picture = [](std::string_view name) -> Sprite& {
        for (Sprite* sprite : nodesOf<Sprite>(host())) {
            if (sprite->shownPicture().ends_with(name))
                return *sprite;
        }
        throw std::logic_error("no " + std::string(name));
    };
    // The strip by its right middle and the knob by its centre, on the right edge, 30 below the middle.
    const Rect strip = picture("task_ui/res/bar_bg.png").worldBounds();
    EXPECT_DOUBLE_EQ(strip.right(), 960);
    EXPECT_DOUBLE_EQ(strip.center().y, 290);
    EXPECT_EQ(picture("task_ui/res/barbtn_bg.png").worldBounds().center(), Vec2(960, 290));
    // A hidden arrow is moved out of sight.
    const auto inSight = [&](std::string_view name) {
        // Being shown is not enough: the arrow must also overlap the design area, or one parked
        // outside would count as visible.
        const Sprite& arrow = picture(name);
        return arrow.isShown() && !arrow.worldBounds().intersection(Rect({}, kDesignSize)).empty();
    };
    const auto arrows = [&] { return std::pair{inSight("moveup_n.png"), inSight("movedown_n.png")}; };
    EXPECT_EQ(arrows(), std::pair(true, false));
    // A drag of 24 springs back and one of 26 turns the wheel, so the threshold lies between them.
    // The turn swaps the arrows.
    play("drag text 公司副本 by 0 24");
    EXPECT_EQ(arrows(), std::pair(true, false));
    play("drag text 公司副本 by 0 26");
    EXPECT_EQ(arrows(), std::pair(false, true));
    // The entry that was just dragged must still take a plain tap.
    play("tap text 公司副本");
    play("expect text 该功能暂未开放");
}

TEST_F(CompanyPanelsTest, TheAnnouncementGoesOutWholeOnceItsEditEnds) {
    play("tap picture company_ui/editbtn_n.png");
    play("type 今");
    // The edit is still open after the first character, so this one joins it. Success must not be
    // announced until enter ends the edit; sending at each character would show it here already.
    Keyboard::fun_Instance().type("晚");
    play("expect no text 公告修改成功");
    play("key enter");
    play("expect text 公告修改成功");
    EXPECT_EQ(companyInfo().CompanyInfo.announcement, "今晚");
}

TEST_F(CompanyPanelsTest, BackFromAPrivateChatABuiltAnewScreenShowsTheStaffWithTheFirstMember) {
    play("tap text 员工列表");
    play("expect picture company_ui/director.png");
    play("tap picture top_ui/backtomain_n.png");
    play("tap picture top_ui/backtomain_n.png");
    play("expect screen Main");
    // No chat is opened: the logic is notified straight from the main screen, so there is no
    // company screen to go back to and a new one has to be built.
    fun_Notifier(LOGIC::COMPANY, LOGIC_ACTION::CompanyMemberInfo);
    play("expect screen Company");
    play("expect picture company_ui/director.png");
    play("expect text 可以更换徽标");
    // One step back leads from the staff to the company's own page, not out to the main screen.
    play("tap picture top_ui/backtomain_n.png");
    play("expect text 公司概况");
}

} // namespace
} // namespace qm
