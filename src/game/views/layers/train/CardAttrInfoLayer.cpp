/*
 * Fills a panel with a card's background text and a list of its attributes. The constructor makes
 * the fixed parts, among them three blank labels, and update_UI puts the data in, so it can be
 * called again for another card. The text is cut into lines by set_lblList, while linesOf gathers
 * the attribute values that CardAttrItem then draws, one per cell.
 */
#include "game/views/layers/train/CardAttrInfoLayer.h"

#include "frame/managers/constants/AttributeString.h"
#include "frame/ui/Factories.h"
#include "game/data/card/CardInfo.h"
#include "game/views/public/layer/TableScrollLayer.h"
#include "platform/core/Utf8.h"

#include <cmath>

namespace qm {
namespace {

// A line is closed once its width reaches this. After 22 full characters the width is 22, so a
// 23rd still fits; 45 ASCII characters make exactly 22.5 and close the line.
constexpr double kLineWidth = 22.5;
constexpr int kStoryLines = 3;
constexpr Vec2 kFirstLine{65, 452};
constexpr double kLineStep = 28;
constexpr Vec2 kAttributeHeading{272, 352};
constexpr Vec2 kListMiddle{272, 174};
constexpr Size kListView{430, 260};
constexpr Size kCell{215, 25};
constexpr std::size_t kCellsInView = 20;
constexpr Color kGrowthColor{255, 108, 0};
constexpr Color kEquipmentColor{18, 255, 0};

struct AttributeLine {
    std::string name;
    double value = 0;
    /// What equipment adds, as a part of the value.
    double share = 0;
    Color color;
};

/// Each of the first three attributes follows its growth.
std::vector<AttributeLine> linesOf(const CardInfo& card) {
    const Numbered<std::pair<const char*, double>, 3> growth{{{
        {"attribute_li_liang_cheng_zhang", card.powerChange},
        {"attribute_zhi_li_cheng_zhang", card.intellectualChange},
        {"attribute_min_jie_cheng_zhang", card.agilityChange},
    }}};
    std::vector<AttributeLine> lines;
    for (int number = 1; number <= kAttributeCount; ++number) {
        // Growth goes in before its attribute and has no equipment share, so its entry shows a
        // single number.
        if (growth.has(number))
            lines.push_back({zq::text(growth[number].first), growth[number].second, 0, kGrowthColor});
        const auto attribute = static_cast<Attribute>(number);
        lines.push_back({AttributeString(attribute), card[attribute], card.equipAttr[attribute], COLOR::WHITE});
    }
    // Runs after both kinds are gathered, so a growth or an attribute at zero or below takes up no
    // cell.
    std::erase_if(lines, [](const AttributeLine& line) { return line.value <= 0; });
    return lines;
}

/// One entry of the list, around its origin.
class CardAttrItem : public Node {
public:
    explicit CardAttrItem(const AttributeLine& line) {
        // The value already includes the share, so the share is taken off here and shown apart.
        // Each part is rounded down by itself: 120.5 with a share of 20.7 reads 99 and +20.
        const Label& own = addText(formatText("%s:%s", line.name, std::floor(line.value - line.share)), line.color,
                                   12 - kCell.width / 2);
        if (line.share != 0)
            addText(formatText("+%s", std::floor(line.share)), kEquipmentColor, own.boundingBox().right() + 3);
    }

private:
    Label& addText(const std::string& text, Color color, double x) {
        return ui::createLabel(
            {.txt = text, .size = 18, .color = color, .anchor = Anchor::left, .pos = {x, 0}, .parent = this});
    }
};

} // namespace

std::vector<std::string> set_lblList(std::string_view text) {
    std::vector<std::string> lines;
    // Starting at full width makes the first character open the first line. An empty text never
    // enters the loop and gives no lines.
    double width = kLineWidth;
    while (!text.empty()) {
        if (width >= kLineWidth) {
            lines.emplace_back();
            width = 0;
        }
        const std::string_view character = utf8::prefix(text, 1);
        lines.back() += character;
        width += character.size() == 1 ? 0.5 : 1;
        text.remove_prefix(character.size());
    }
    return lines;
}

CardAttrInfoLayer::CardAttrInfoLayer() : TrainPanel(zq::text("card.info.jieshao")) {
    for (int line = 0; line < kStoryLines; ++line) {
        lblContents_.emplace_back(ui::createLabel({.size = 18,
                                                   .color = {120, 25, 0},
                                                   .anchor = Anchor::left,
                                                   .pos = kFirstLine - Vec2(0, line * kLineStep),
                                                   .parent = this}));
    }
    addHeading(zq::text("card.info.attr"), kAttributeHeading);
    addAt<Sprite>(kListMiddle, "train_ui/properties_bg.png");
}

void CardAttrInfoLayer::update_UI(const CardInfo& card) {
    std::vector<std::string> story = set_lblList(card.cardInfo->background);
    // Pads a short text with empty lines, which also wipes what the previous card left in the
    // labels, and drops whatever goes past the third line.
    story.resize(kStoryLines);
    for (int line = 0; line < kStoryLines; ++line)
        lblContents_[line]->setText(story[line]);

    const std::vector<AttributeLine> lines = linesOf(card);
    removeNode(tslReward_);
    // Two cells of 215 fill the width of 430 and ten of 25 fit the height of 260, so the last
    // argument turns true from the 21st entry on.
    tslReward_ = addAt<TableScrollLayer>(kListMiddle - kListView.center(), kListView, lines.size() > kCellsInView);
    tslReward_->setItemSize(kCell);
    for (const AttributeLine& line : lines)
        tslReward_->pushItem<CardAttrItem>(line);
    tslReward_->refreshPosition();
}

} // namespace qm
