#include "game/views/layers/task/RewardTuple.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"

namespace qm {
namespace {

constexpr double kMargin = 5;
constexpr Size kPortraitCut{150, 150};

/// Unlike other lists, that of a task may leave out a count of 1.
std::vector<IdCount> itemsOf(std::string_view list) {
    std::vector<IdCount> items;
    for (const std::string& pair : split(list, ";")) {
        if (const std::vector<int> fields = splitInts(pair); !fields.empty())
            items.push_back({fields[0], fields.size() > 1 ? fields[1] : 1});
    }
    return items;
}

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
    if (bag.gold != 0)
        rewards.push_back({"landreward/1.png",
                           bag.gold,
                           1.2,
                           5,
                           zq::text("task.reward.coins"),
                           {},
                           false,
                           0,
                           zq::text("task.reward.coins.remark")});
    if (bag.money != 0)
        rewards.push_back({"landreward/2.png",
                           bag.money,
                           1.1,
                           5,
                           zq::text("task.reward.gold"),
                           {},
                           false,
                           0,
                           zq::text("task.reward.gold.remark")});
    if (bag.exp != 0)
        rewards.push_back({"task_ui/res/exp.png",
                           bag.exp,
                           0.7,
                           0,
                           zq::text("task.reward.exp"),
                           {},
                           false,
                           0,
                           zq::text("task.reward.exp")});
    for (const auto [id, count] : itemsOf(bag.props)) {
        if (const PropsRow* prop = data.PropsData.find(id))
            rewards.push_back(
                {formatText("props/%s.png", prop->pic), count, 0.7, 0, prop->name, {}, false, 0, prop->remark});
    }
    for (const auto [id, count] : itemsOf(bag.equipment)) {
        if (const EquipmentRow* piece = data.EquipmentData.find(id))
            rewards.push_back({formatText("equip_icon/%s.png", piece->pic),
                               count,
                               0.5,
                               10,
                               piece->name,
                               {},
                               false,
                               0,
                               piece->remark});
    }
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
    Sprite& picture = ui::createSprite({.pic = reward.picture,
                                        .anchor = Anchor::bottomLeft,
                                        .pos = {kMargin + reward.offset, kMargin + reward.offset},
                                        .scale = frame.zoom * reward.scale,
                                        .parent = &cell});
    if (reward.focus)
        picture.setTextureRect(Rect::around(*reward.focus, kPortraitCut));
    if (reward.isFragment) {
        ui::createSprite({.pic = "common/piece.png",
                          .anchor = Anchor::topLeft,
                          .pos = cell.size().at(Anchor::topLeft),
                          .scale = frame.zoom,
                          .parent = &cell});
    }
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = reward.count,
                           .anchor = Anchor::bottomRight,
                           .pos = {cell.size().width - kMargin, kMargin},
                           .scale = frame.countScale,
                           .parent = &cell});
    return cell;
}

} // namespace qm
