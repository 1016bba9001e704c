// The four kinds of BagTabLayer.

#include "frame/managers/AudioManager.h"
#include "frame/managers/LogicSystemManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SystemManager.h"
#include "frame/managers/constants/Effect.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/logic/BagLogic.h"
#include "game/views/layers/bag/BagTabLayer.h"
#include "game/views/layers/bag/BagUILayer.h"
#include "game/views/public/item/EquipAttributeItem.h"
#include "game/views/public/node/CardSpriteDetial.h"
#include "platform/native/ui/Toast.h"

namespace qm {
namespace {

// The details and the pictures are placed in the coordinates of the panel, so half its width
// centres them.
constexpr double kMiddleX = BagPanel::kSize.width / 2;
constexpr double kNameSize = 26;
constexpr Size kTextBox{440, 0};
// Props and equipment fragments stand in the middle, over their name and text.
constexpr Vec2 kShowcase{kMiddleX, 418};
constexpr double kShowcaseScale = 1.25;
constexpr Vec2 kShowcaseName{kMiddleX, 290};
constexpr Vec2 kShowcaseText{kMiddleX, 248};

// The anchor decides which way a long name grows: the showcase centres it on its place, while the
// equipment page anchors it at the left so that it runs away from the picture.
void addName(Node& details, const std::string& name, Vec2 anchor, Vec2 place, double size = kNameSize) {
    ui::createLabel({.txt = name,
                     .size = size,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .maxWidth = 300,
                     .anchor = anchor,
                     .pos = place,
                     .parent = &details});
}

void addText(Node& details, const std::string& text, Vec2 top, Align align, Size box = kTextBox) {
    ui::createLabel({.txt = text,
                     .size = 21,
                     .color = COLOR::FONT6,
                     .dimensions = box,
                     .align = align,
                     .anchor = Anchor::top,
                     .pos = top,
                     .parent = &details});
}

struct ShowcaseText {
    double nameSize = kNameSize;
    Size box = kTextBox;
    Align align = Align::Center;
};

// Draws only the frame, divider and words. The item's picture comes from the page's addPicture;
// the pages that use this hand the same kShowcase to the BagTabLayer constructor, so moving the
// constant moves both together.
void addShowcase(Node& details, const std::string& name, const std::string& text, ShowcaseText look = {}) {
    ui::createSprite({.pic = "bag_ui/itembg.png", .pos = kShowcase, .scale = kShowcaseScale, .parent = &details});
    // The divider lies at y 262, between the name at 290 and the top of the text at 248. Moving
    // one of these means checking the other two.
    details.addAt<Sprite>(kShowcaseName - Vec2(0, 28), "bag_ui/divider.png");
    addName(details, name, Anchor::center, kShowcaseName, look.nameSize);
    addText(details, text, kShowcaseText, look.align, look.box);
}

// Shared by the equipment and card fragment pages as their button's action. The bag screen is
// reached through BagLogic at the time of the tap, so the pages keep no pointer to it.
void showDetailPanel() {
    logic<BagLogic>().layer->ShowDetialInfo(true);
}

class BagPropLayer : public BagTabLayer {
public:
    BagPropLayer() : BagTabLayer("lchar_shi_yong", [] { logic<BagLogic>().fun_UsedProp(); }, {kShowcase, 1.5}) {}

private:
    Node& addPicture(const BagItem& item) override { return add<Sprite>(formatText("props/%s.png", item.pic)); }

    // Without an item the frame and divider are still drawn, with empty words, so an empty tab
    // keeps its layout.
    void addDetails(Node& details, const BagItem* item) override {
        addShowcase(details, item ? item->name : "", item ? item->remark : "",
                    {.nameSize = 24, .box = {330, 65}, .align = Align::Left});
    }

    // Permits the use button by the effect in the props table, not by anything stored in the item.
    // A new effect that should be usable from the bag has to be added to this list.
    bool allowsAction(const BagItem& item) const override {
        using enum PropUseEffect;
        const PropUseEffect effect = staticData().PropsData.orBlank(item.sysId).useEffect;
        return effect == Energy || effect == PlayerExp || effect == ActionPoints || effect == CardExp;
    }
};

class BagEquipLayer : public BagTabLayer {
public:
    BagEquipLayer() : BagTabLayer("lchar_xiang_qing", showDetailPanel, {kPicture, 1.2}) {}

private:
    static constexpr Vec2 kPicture{112, 448};
    static constexpr Vec2 kName{216, 476};
    static constexpr Vec2 kFirstStar{232, 424};
    static constexpr double kStarPitch = 36;
    static constexpr int kTiles = 8;
    static constexpr Vec2 kFirstTile{144, 342};
    static constexpr Vec2 kTilePitch{240, -36};
    static constexpr Vec2 kRemark{kMiddleX, 208};

    Node& addPicture(const BagItem& item) override { return add<Sprite>(formatText("equip_icon/%d.png", item.pic)); }

    // Without an item the blank row takes the place of the table row, so one path lays out the
    // frame, stars and tiles in both cases.
    void addDetails(Node& details, const BagItem* item) override {
        const EquipmentRow& piece = item ? staticData().EquipmentData.orBlank(item->sysId) : kBlankRow<EquipmentRow>;
        details.addAt<Sprite>(kPicture, "bag_ui/itembg.png");
        addName(details, piece.name, Anchor::left, kName, 23);
        // Draws all kTopStar places: with rank 3, stars 1 to 3 are lit and the rest are dim. Star
        // 3 stands at x 232 + 2 * 36 = 304.
        for (int star = 1; star <= kTopStar; ++star) {
            details.addAt<Sprite>(kFirstStar + Vec2((star - 1) * kStarPitch, 0),
                                  star <= piece.rank ? "common/card_star.png" : "train_ui/card_star_d.png");
        }
        const std::vector<AttributeBonus> bonuses = parseBonuses(piece.addType);
        // Fills two columns row by row. Tile 5 is in row 2, column 1, so it stands at x 144 + 240
        // = 384 and y 342 - 2 * 36 = 270. Tiles without a bonus get nullopt, which keeps the grid
        // at eight; bonuses after the eighth are not shown.
        for (int tile = 0; tile < kTiles; ++tile) {
            const int row = tile / 2;
            details.addAt<EquipAttributeItem>(kFirstTile + Vec2(tile % 2 * kTilePitch.x, row * kTilePitch.y),
                                              tile < std::ssize(bonuses) ? std::optional(bonuses[tile]) : std::nullopt);
        }
        addText(details, piece.remark, kRemark, Align::Left, {420, 65});
    }
};

class BagCardFragLayer : public BagTabLayer {
public:
    // The battle button and its caption belong to the page itself, not to the details node,
    // because they don't depend on the selected item. A locked system only dims the button: it
    // must still take the tap, so that fightForFragments can tell the player which level is
    // needed.
    BagCardFragLayer() : BagTabLayer("lchar_diao_luo_tu_jing", showDetailPanel, {kCard, 1, 0.1}) {
        ui::createButton({.norPic = "encounter_ui/war2_pic.png",
                          .selPic = kDimmedBattle,
                          .disPic = kDimmedBattle,
                          .pos = kBattle,
                          .parent = this},
                         onRelease(fightForFragments))
            .setBright(SystemManager::isOpenSyetem(GameSystem::Encounter, userInfo().level).open);
        ui::createLabel({.language = "lchar_sui_pian_zhan",
                         .fontName = FONT::TE_HEI,
                         .color = COLOR::FONT1,
                         .pos = kBattle - Vec2(0, 76),
                         .parent = this});
    }

private:
    static constexpr Vec2 kCard{188, 344};
    static constexpr Vec2 kBattle{428, 360};
    static constexpr char kDimmedBattle[] = "encounter_ui/war2_pic_d.png";

    static void fightForFragments() {
        playEffect(Effect::NormalCommit);
        // The gate is asked again at each tap, since the level may have risen after the page was
        // made. The row is tested first because the message reads the required level from it. The
        // level is checked before the selection, so a locked player hears about the level even
        // with nothing selected.
        const SystemManager::Gate gate = SystemManager::isOpenSyetem(GameSystem::Encounter, userInfo().level);
        if (gate.row && !gate.open)
            ui::pop::show(ui::textOf("lchar_wan_jia_deng_ji_da_dao", gate.row->level));
        else if (!logic<BagLogic>().selection())
            ui::pop::show(zq::text("lchar_wei_xuan_zhong_dao_ju"));
        else
            logic<BagLogic>().goto_Encounter();
    }

    // The fragment's sysId is looked up in the card table, so the page shows the hero's card with
    // the star count from its row.
    Node& addPicture(const BagItem& item) override {
        auto& card = add<CardSpriteDetial>();
        const CardRow& hero = staticData().CardData.orBlank(item.sysId);
        card.fun_Refresh(hero);
        card.initStar(hero.star);
        return card;
    }

    // With an item, the card from addPicture is the whole display. Without one, a card that has
    // not been given a hero fills the same place.
    void addDetails(Node& details, const BagItem* item) override {
        if (!item)
            details.addAt<CardSpriteDetial>(kCard);
    }
};

class BagEquipFragLayer : public BagTabLayer {
public:
    BagEquipFragLayer()
        : BagTabLayer("lchar_he_cheng", [] { logic<BagLogic>().layer->ShowComposeLayer(); }, {kShowcase, 1.4}) {}

private:
    Node& addPicture(const BagItem& item) override { return add<Sprite>(formatText("equip_icon/%d.png", item.pic)); }

    void addDetails(Node& details, const BagItem* item) override {
        // Returns before the code below reads through the null item.
        if (!item)
            return addShowcase(details, "", "");
        // The text takes the needed count twice. With 12 held of 30 needed, the arguments are 30,
        // the name, 12 and 30.
        addShowcase(details, item->name + "(" + zq::text("lchar_sui_pian") + ")",
                    ui::textOf("bag.fragment.info", item->needNum, item->name, item->num, item->needNum));
    }
};

} // namespace

// Makes a new page on each call, as a child of the parent. BagUILayer::panel keeps the result and
// calls this only when it has no page for the tab. A kind without a case of its own gets the prop
// page.
BagTabLayer& BagTabLayer::create(Node& parent, BagKind tab) {
    switch (tab) {
    case BagKind::Equipment:
        return parent.add<BagEquipLayer>();
    case BagKind::CardFragment:
        return parent.add<BagCardFragLayer>();
    case BagKind::EquipFragment:
        return parent.add<BagEquipFragLayer>();
    default:
        return parent.add<BagPropLayer>();
    }
}

} // namespace qm
