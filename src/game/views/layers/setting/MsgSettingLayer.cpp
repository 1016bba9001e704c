/*
 * Builds a popup of ten checkboxes from a constant table, all within the constructor. The
 * constructor walks the two columns from top to bottom and hands each topic to addRow, which
 * places an optional time, the topic's text and its box under the dialog. A press beside the panel
 * closes the dialog through the options given to WindowDialog.
 */
#include "game/views/layers/setting/MsgSettingLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/widgets/CheckBox.h"

namespace qm {
namespace {

// `time` is null for a topic that isn't tied to an hour, and its text then starts at the column's
// edge.
struct Topic {
    const char* time;
    const char* textKey;
    const char* boxName;
};

// Topics with the same index in both columns share a line on the screen, since both columns start
// at the same height and use the same step.
struct Column {
    double textX;
    double boxX;
    Topic topics[5];
};

constexpr Column kColumns[] = {
    {250,
     440,
     {{"9:00", "lchar_shang_dian_shua_xin", "9ShopRefresh"},
      {"18:00", "lchar_ti_li_ling_qu", "18EnergyGet"},
      {nullptr, "lchar_ti_li_hui_fu_man", "EnergyMax"},
      {nullptr, "lchar_tian_ti_bei_gong_ji", "LadderAttacked"},
      {nullptr, "lchar_jiao_yi_suo_cheng_jiao", "ExchangeDone"}}},
    {490,
     665,
     {{"12:00", "lchar_ti_li_ling_qu", "12EnergyGet"},
      {"21:00", "lchar_shang_dian_shua_xin", "21ShopRefresh"},
      {nullptr, "lchar_ji_neng_dian_hui_fu_man", "SkillPointMax"},
      {nullptr, "lchar_hao_you_tian_jia", "NewFriend"},
      {nullptr, "lchar_si_liao_tong_zhi", "PrivateChat"}}},
};

constexpr Vec2 kPanelPlace{470, 330};
constexpr int kVeilOpacity = 100;
constexpr Vec2 kTitlePlace{470, 472};
constexpr double kFirstRow = 400;
constexpr double kRowStep = 50;
constexpr double kTimeGap = 4;
constexpr double kBoxScale = 1.5;

void addRow(Node& parent, const Column& column, const Topic& topic, double y) {
    Vec2 pen(column.textX, y);
    if (topic.time) {
        const Label& time = ui::createLabel(
            {.txt = topic.time, .color = COLOR::FONT2, .anchor = Anchor::left, .pos = pen, .parent = &parent});
        // The text follows the measured width of the time, so that "9:00" and "18:00" leave the
        // same gap: a time 40 wide in the first column puts the text at 250 + 40 + 4 = 294.
        pen.x += time.size().width + kTimeGap;
    }
    ui::createLabel(
        {.language = topic.textKey, .color = COLOR::FONT1, .anchor = Anchor::left, .pos = pen, .parent = &parent});
    auto& box =
        parent.addAt<CheckBox>({column.boxX, y}, "common/a_check_box_normal.png", "common/a_check_box_active.png");
    box.setScale(kBoxScale);
    // The boxes share their pictures, so the name is what tells one from another.
    box.setName(topic.boxName);
}

} // namespace

MsgSettingLayer::MsgSettingLayer()
    : WindowDialog({.place = kPanelPlace, .veil = kVeilOpacity, .closing = Closing::PressBeside}) {
    ui::createLabel({.language = "lchar_xiao_xi_tong_zhi_she_zhi",
                     .size = 28,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .pos = kTitlePlace,
                     .parent = this});
    for (const Column& column : kColumns) {
        // Starts afresh for each column; the five rows stand at 400, 350, 300, 250 and 200.
        double y = kFirstRow;
        for (const Topic& topic : column.topics) {
            addRow(*this, column, topic, y);
            y -= kRowStep;
        }
    }
}

} // namespace qm
