/*
 * Builds a panel once with placeholder texts and rewrites them on each refresh from the selected
 * dungeon. Each of its two reward columns has two item lines and a line for no reward, and
 * showReward switches between them by visibility alone. A refresh without a selected dungeon
 * changes nothing.
 */
#include "game/views/layers/teamfb/TeamFbInfoLayer.h"

#include "frame/ui/Factories.h"
#include "game/data/teamfb/TeamFbInfo.h"
#include "game/logic/TeamFbLogic.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {
namespace {

// From the middle of the panel, which is 528 x 552.
constexpr Vec2 kDetails{0, 170};
constexpr Size kDetailsFrame{496, 180};
constexpr Vec2 kIntro{-215, 222};
constexpr Size kIntroBox{430, 180};
constexpr Vec2 kContribution{-220, 96};
constexpr Vec2 kChallengeReward{-124, 4};
constexpr Vec2 kRankReward{124, 4};
constexpr Size kRewardFrame{240, 140};

// A name "Stone" with a count of 5 gives "Stone*5".
std::string itemLine(const TeamFbAward& item) {
    return item.name + "*" + std::to_string(item.count);
}

} // namespace

TeamFbInfoLayer::TeamFbInfoLayer(TeamFbLogic& logic) : logic_(logic) {
    ui::createSprite({.pic = "train_ui/herostats_bg.png", .parent = this});
    ui::createNineSlice(
        {.pic = "teamfb_ui/equipdetailed_bg.png", .size = kDetailsFrame, .pos = kDetails, .parent = this});
    // The title hangs 20 below the frame's upper edge: 170 + 180 / 2 - 20 = 240.
    ui::createLabel({.language = "lchar_tiao_zhan_xiang_qing",
                     .size = 22,
                     .color = COLOR::FONT4,
                     .pos = kDetails + Vec2{0, kDetailsFrame.height / 2 - 20},
                     .parent = this});
    // The box is 430 wide and starts at -215, so it lies evenly about the panel's middle.
    lab_intro_ = ui::createLabel({.txt = "--",
                                  .size = 20,
                                  .color = COLOR::FONT1,
                                  .dimensions = kIntroBox,
                                  .anchor = Anchor::topLeft,
                                  .pos = kIntro,
                                  .parent = this});
    lab_contribute_ = ui::createLabel({.txt = zq::text("lchar_gong_xian") + "0%",
                                       .size = 20,
                                       .color = COLOR::FONT2,
                                       .anchor = Anchor::left,
                                       .pos = kContribution,
                                       .parent = this});
    challenge_ = addRewardColumn(kChallengeReward, "lchar_tiao_zhan_jiang_li");
    rank_ = addRewardColumn(kRankReward, "lchar_pai_ming_jiang_li");
}

// All places in a column are counted from its middle, so both columns share one layout. The labels
// belong to this node; the returned handles only let showReward find them again.
TeamFbInfoLayer::RewardLines TeamFbInfoLayer::addRewardColumn(Vec2 middle, std::string_view titleKey) {
    ui::createNineSlice({.pic = "teamfb_ui/equipdetailed_bg.png", .size = kRewardFrame, .pos = middle, .parent = this});
    ui::createLabel({.language = titleKey,
                     .size = 22,
                     .color = COLOR::FONT4,
                     .pos = middle + Vec2{0, kRewardFrame.height / 2 - 20},
                     .parent = this});
    // A line starts 16 inside the frame's left edge and may be 216 wide, so it runs from -104 to
    // 112 about the middle and stays 8 clear of the right edge at 120.
    const auto line = [&](std::string text, double y) {
        return &ui::createLabel({.txt = std::move(text),
                                 .size = 20,
                                 .color = COLOR::FONT1,
                                 .maxWidth = kRewardFrame.width - 24,
                                 .anchor = Anchor::left,
                                 .pos = middle + Vec2{-kRewardFrame.width / 2 + 16, y},
                                 .parent = this});
    };
    // The order must match the fields: first, second, nothing. The last lies at -6, halfway
    // between 12 and -24, because it stands in for both item lines.
    RewardLines lines{line(zq::text("lchar_jing_yan") + "--", 12), line(zq::text("lchar_zhi_bi") + "--", -24),
                      line(zq::text("lchar_wu"), -6)};
    lines.first->setVisible(false);
    lines.second->setVisible(false);
    return lines;
}

void TeamFbInfoLayer::showReward(RewardLines& lines, const std::vector<TeamFbAward>& items) {
    // The first item decides for the whole column: with an empty list or a first count of 0 the
    // line for no reward shows, whatever comes after.
    const bool any = !items.empty() && items[0].count > 0;
    lines.nothing->setVisible(!any);
    lines.first->setVisible(any);
    lines.second->setVisible(any);
    if (!any)
        return;
    lines.first->setText(itemLine(items[0]));
    // The second line stays visible but turns blank when there is no second item or its count is
    // 0, which also wipes the text of the dungeon shown before. Items past the second are not
    // shown.
    lines.second->setText(items.size() > 1 && items[1].count > 0 ? itemLine(items[1]) : "");
}

void TeamFbInfoLayer::fun_Refresh() {
    const TeamFbListItemInfo* dungeon = logic_.selected();
    if (!dungeon)
        return;
    // An empty introduction falls back to the same "--" that the constructor set.
    lab_intro_->setText(dungeon->fbIntro.empty() ? "--" : dungeon->fbIntro);
    lab_contribute_->setText(zq::text("lchar_gong_xian") + std::to_string(dungeon->contribution) + "%");
    showReward(challenge_, dungeon->commonAward);
    showReward(rank_, dungeon->rankingAward);
}

} // namespace qm
