/*
 * Builds the rows that show another player. `addPlayerRow` lays the part that such rows share onto
 * any node, and the friend row then adds its own second line of text and the team's power.
 * Everything is placed around the row's origin, and nothing is kept for later updates, so a
 * changed friend needs a new row.
 */
#include "game/views/public/item/FriendListScrollItem.h"

#include "frame/ui/Factories.h"
#include "game/data/friend/FriendMainInfo.h"
#include "game/views/public/node/FriendsHeadSprite.h"

namespace qm {
namespace {

constexpr Vec2 kHead{-132, 0};
constexpr double kTextX = -70;
constexpr Vec2 kPowerIcon{92, 24};
constexpr double kSeenWidth = 240;

} // namespace

void addPlayerRow(Node& row, int cardType, int pic, int level, std::string_view name) {
    ui::createSprite({.pic = "common/scroll/a_list0_n.png", .parent = &row});
    auto& head = row.addAt<FriendsHeadSprite>(kHead);
    head.initCardWithInfo({.jobInfoType = cardType, .image = pic}, 0.4);
    head.setScale(1.1);
    // The badge sits at the head's upper left, at {-166, 30}, and the number uses the same point
    // and scale to stay in its middle.
    const Vec2 badge = kHead + Vec2{-34, 30};
    ui::createSprite({.pic = "top_ui/level_bg.png", .pos = badge, .scale = 0.8, .parent = &row});
    ui::createLabelBMFont({.font = "fonts/level_num.fnt", .txt = level, .pos = badge, .scale = 0.8, .parent = &row});
    ui::createLabel({.txt = name,
                     .size = 24,
                     .color = COLOR::FONT1,
                     .maxWidth = 150,
                     .anchor = Anchor::left,
                     .pos = {kTextX, 24},
                     .parent = &row});
}

FriendListScrollItem::FriendListScrollItem(const FriendInfo& friendInfo) {
    addPlayerRow(*this, friendInfo.cardType, friendInfo.pic, friendInfo.level, friendInfo.name);
    // Any value but 0 counts as online.
    const bool online = friendInfo.online != 0;
    // Kept as a reference because the time after it is placed by the caption's width.
    Label& seen = ui::createLabel({.txt = zq::text(online ? "lchar_zai_xian" : "lchar_shang_ci_deng_lu"),
                                   .size = 18,
                                   .color = online ? COLOR::GREEN2 : COLOR::FONT5,
                                   .maxWidth = kSeenWidth,
                                   .anchor = Anchor::left,
                                   .pos = {kTextX, -22},
                                   .parent = this});
    // When an offline friend was last seen, in green after its caption.
    if (!online) {
        // Caption and time share 240 points: after a caption 100 wide, the time starts at -70 +
        // 100 = 30 and may take 140.
        ui::createLabel({.txt = friendInfo.lastTime,
                         .size = 18,
                         .color = COLOR::GREEN2,
                         .maxWidth = kSeenWidth - seen.size().width,
                         .anchor = Anchor::left,
                         .pos = {kTextX + seen.size().width, -22},
                         .parent = this});
    }
    ui::createSprite({.pic = "common/a_power_icon.png", .pos = kPowerIcon, .scale = 0.8, .parent = this});
    ui::createLabelBMFont({.font = "fonts/power_num.fnt",
                           .txt = friendInfo.teamCombat,
                           .anchor = Anchor::left,
                           .pos = kPowerIcon + Vec2{18, 0},
                           .scale = 0.6,
                           .parent = this});
}

} // namespace qm
