/*
 * Turns the row of a gift bag into a flat list of rewards and draws any one of them in a frame.
 * `getProps` resolves all ids against the static data, so `addRewardCell` needs no tables and
 * treats each kind alike: only `focus` and `isFragment` switch extra steps on. The list holds its
 * own strings and does not depend on the bag afterwards. Its order matters to callers that show
 * only the first few, such as the reward popup.
 */
#include "game/views/layers/task/RewardTuple.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"

#include <string_view>
#include <utility>

namespace qm {
namespace {

constexpr double kMargin = 5;
constexpr Size kPortraitCut{150, 150};

/// Unlike other lists, that of a task may leave out a count of 1.
std::vector<IdCount> itemsOf(std::string_view list) {
    std::vector<IdCount> items;
    for (const std::string& pair : split(list, ";")) {
        // A part with the numbers 7 and 3 means three of item 7, and one with only 7 means a
        // single one. A part without numbers is dropped.
        if (const std::vector<int> fields = splitInts(pair); !fields.empty())
            items.push_back({fields[0], fields.size() > 1 ? fields[1] : 1});
    }
    return items;
}

// Whole cards and fragments share the portrait and differ in name, mark and `cardId`. A fragment's
// id stays 0 so that code looking up whole cards, like the popup's `addReward`, can tell them
// apart. The focus falls back to a default point if the card's coordinate does not parse, so a
// hero's picture always gets cut.
RewardTuple heroReward(const CardRow& card, int count, bool isFragment) {
    return {.picture = portraitPath(card.image),
            .count = count,
            .scale = 0.4,
            .offset = 5,
            .name = isFragment ? ui::textOf("task.reward.fragment", card.name) : card.name,
            .focus = parsePoint(card.coordinate).value_or(kPortraitFocus),
            .isFragment = isFragment,
            .cardId = isFragment ? 0 : card.sysId,
            .remark = card.background};
}

} // namespace

std::vector<RewardTuple> getProps(const GiftBagRow& bag) {
    const StaticData& data = staticData();
    std::vector<RewardTuple> rewards;
    // Coins, premium money and exp: a picture, and their name and remark from the texts.
    const auto addAmount = [&](Amount amount, std::string picture, double scale, double offset, std::string_view name,
                               std::string_view remark) {
        // A zero amount adds no entry, so a bag with nothing but exp begins its list with exp.
        if (amount != 0)
            rewards.push_back({.picture = std::move(picture),
                               .count = amount,
                               .scale = scale,
                               .offset = offset,
                               .name = zq::text(name),
                               .remark = zq::text(remark)});
    };
    addAmount(bag.gold, "landreward/1.png", 1.2, 5, "task.reward.coins", "task.reward.coins.remark");
    addAmount(bag.money, "landreward/2.png", 1.1, 5, "task.reward.gold", "task.reward.gold.remark");
    // Exp uses one text key for both its name and its remark.
    addAmount(bag.exp, "task_ui/res/exp.png", 0.7, 0, "task.reward.exp", "task.reward.exp");
    for (const auto [id, count] : itemsOf(bag.props)) {
        if (const PropsRow* prop = data.PropsData.find(id))
            rewards.push_back({.picture = formatText("props/%s.png", prop->pic),
                               .count = count,
                               .scale = 0.7,
                               .name = prop->name,
                               .remark = prop->remark});
    }
    for (const auto [id, count] : itemsOf(bag.equipment)) {
        if (const EquipmentRow* piece = data.EquipmentData.find(id))
            rewards.push_back({.picture = formatText("equip_icon/%s.png", piece->pic),
                               .count = count,
                               .scale = 0.5,
                               .offset = 10,
                               .name = piece->name,
                               .remark = piece->remark});
    }
    // `false` comes first, so whole cards stand before fragments. Both lists hold card ids and are
    // looked up in the same table.
    for (const bool isFragment : {false, true}) {
        for (const auto [id, count] : itemsOf(isFragment ? bag.fragment : bag.card)) {
            if (const CardRow* card = data.CardData.find(id))
                rewards.push_back(heroReward(*card, count, isFragment));
        }
    }
    return rewards;
}

Sprite& addRewardCell(Node& parent, Vec2 place, const RewardTuple& reward, const RewardFrame& frame) {
    Sprite& cell = ui::createSprite({.pic = frame.picture, .pos = place, .scale = frame.scale, .parent = &parent});
    // The picture is a child of the cell, so the frame's scale applies on top of its own. In the
    // reward popup, with a frame of 1.6 and a zoom of 1, a prop of scale 0.7 appears at 1.12. Its
    // corner lies at the margin plus the offset in the cell's own units: an offset of 10 puts it
    // 15 from the left and the bottom.
    Sprite& picture = ui::createSprite({.pic = reward.picture,
                                        .anchor = Anchor::bottomLeft,
                                        .pos = {kMargin + reward.offset, kMargin + reward.offset},
                                        .scale = frame.zoom * reward.scale,
                                        .parent = &cell});
    // Shows only a square of 150 around the face. At a hero's scale of 0.4 and a zoom of 1 that is
    // 60 in the cell's units, while other pictures are drawn whole.
    if (reward.focus)
        picture.setTextureRect(Rect::around(*reward.focus, kPortraitCut));
    // The mark takes the frame's zoom but not the reward's scale, so its size does not depend on
    // the picture it belongs to.
    if (reward.isFragment) {
        ui::createSprite({.pic = "common/piece.png",
                          .anchor = Anchor::topLeft,
                          .pos = cell.size().at(Anchor::topLeft),
                          .scale = frame.zoom,
                          .parent = &cell});
    }
    // The count is drawn for 1 as well. It is anchored at its right end, so longer numbers grow to
    // the left and stay inside the margin on the right.
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = reward.count,
                           .anchor = Anchor::bottomRight,
                           .pos = {cell.size().width - kMargin, kMargin},
                           .scale = frame.countScale,
                           .parent = &cell});
    return cell;
}

} // namespace qm
