/*
 * Builds the strip that describes a chapter or a section. `refreshInfo` sets the text and passes
 * the section's drops to `refreshDrop`, which rebuilds the row of icons under `dropViews`. The
 * overloaded `addIcon` turns the row held by a drop into the matching icon with its name and
 * description. Positions are measured from the strip's top left corner, so the heights below it
 * are negative.
 */
#include "game/views/layers/task/TaskDropLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/FuturesSprite.h"
#include "game/views/public/node/PropSprite.h"

namespace qm {
namespace {

/// The node stands at the strip's top left.
constexpr Vec2 kPlace{12, 572};
constexpr Size kChapterStrip{936, 64};
constexpr Size kSectionStrip{936, 124};
constexpr double kTextLeft = 236;
constexpr double kTextWidth = 680;
constexpr double kSectionIntroY = -21;
constexpr double kHeadingY = -44;
// The first icon stands at x 266, and the next ones follow at 348, 430 and so on.
constexpr Vec2 kFirstIcon{kTextLeft + 30, -86};
constexpr double kIconStep = 82;
constexpr double kIconScale = 0.72;
constexpr Vec2 kPopupOffset{40, -35};
/// The panel's own tooltip; that of a piece of equipment, with its bonuses, is the shared one.
const IntroLook kDropIntro{.titleColor = {254, 246, 0}, .titlePlace = Vec2(-243, -30), .foot = 15};

template <class Icon>
Icon& addIcon(Node& parent, const std::string& name, const std::string& description) {
    // The parent owns the icon; the caller gets a reference for the setup that depends on the
    // kind.
    auto& icon = parent.add<Icon>();
    icon.title = name;
    icon.intro = description;
    return icon;
}

/// Null for a drop without a static row.
IconNode* addIcon(Node& parent, const Drop& drop) {
    // The first test asks whether the drop holds this kind, the second whether its row exists. A
    // drop of this kind with a null row fails the tests below as well and ends at the null return.
    if (const auto* prop = std::get_if<const PropsRow*>(&drop.data); prop && *prop) {
        auto& icon = addIcon<PropSprite>(parent, (*prop)->name, (*prop)->remark);
        icon.initProp(drop.id);
        return &icon;
    }
    if (const auto* piece = std::get_if<const EquipmentRow*>(&drop.data); piece && *piece) {
        auto& icon = addIcon<EquipSprite>(parent, (*piece)->name, (*piece)->remark);
        icon.init(drop.id);
        return &icon;
    }
    if (const auto* card = std::get_if<const CardRow*>(&drop.data); card && *card) {
        // Cards take their description from `background`, where the other kinds use `remark`.
        auto& icon = addIcon<CardSprite>(parent, (*card)->name, (*card)->background);
        icon.initCardWithId(drop.id);
        return &icon;
    }
    if (const auto* goods = std::get_if<const FuturesGoodsRow*>(&drop.data); goods && *goods) {
        auto& icon = addIcon<FuturesSprite>(parent, (*goods)->name, (*goods)->remark);
        icon.initFutures(drop.id);
        return &icon;
    }
    return nullptr;
}

} // namespace

TaskDropLayer::TaskDropLayer(bool isChapter) : dropViews(add()) {
    setPosition(kPlace);
    ui::createNineSlice({.pic = "task_ui/res/charpter_msg2.png",
                         .size = isChapter ? kChapterStrip : kSectionStrip,
                         .anchor = Anchor::topLeft,
                         .parent = this,
                         .z = -1});
    // A chapter's text is centred on its 64-point strip, at y -32. A section's text sits near the
    // top, leaving room for the heading and the icons.
    introduction_ = ui::createLabel({.size = 18,
                                     .color = COLOR::FONT4,
                                     .dimensions = {kTextWidth, 0},
                                     .anchor = Anchor::left,
                                     .pos = {kTextLeft, isChapter ? -kChapterStrip.height / 2 : kSectionIntroY},
                                     .parent = this});
    if (!isChapter) {
        ui::createLabel({.language = "task.drop.info",
                         .color = COLOR::FONT2,
                         .anchor = Anchor::left,
                         .pos = {kTextLeft, kHeadingY},
                         .parent = this});
    }
}

void TaskDropLayer::refreshExplanation(std::string_view text) {
    introduction_->setText(std::string(text));
}

void TaskDropLayer::refreshInfo(const SectionRow& section) {
    refreshExplanation(section.introduce);
    refreshDrop(staticData().loadSectionDrop(section));
}

void TaskDropLayer::refreshDrop(const std::vector<Drop>& drops) {
    // The icons have a parent of their own, so clearing them leaves the background and the labels
    // in place.
    dropViews.removeAllChildren();
    for (Vec2 place = kFirstIcon; const Drop& drop : drops) {
        IconNode* icon = addIcon(dropViews, drop);
        // Skipped before `place` advances, so a drop without an icon leaves no gap: if the second
        // of three is missing, the third stands at x 348.
        if (!icon)
            continue;
        // Cards are shown as fragments too, not only the drops typed as equipment fragments.
        if (drop.type == DropType::Card || drop.type == DropType::EquipmentFragment)
            icon->initFragment();
        // True for whole equipment only. A fragment of equipment therefore gets the strip's own
        // tooltip look, like props and cards.
        icon->isEquip = drop.type == DropType::Equipment;
        if (!icon->isEquip)
            icon->introLook = kDropIntro;
        icon->setPosition(place);
        icon->setScale(kIconScale);
        icon->enabled_ShowIntro(*this, kPopupOffset, 1);
        place.x += kIconStep;
    }
}

} // namespace qm
