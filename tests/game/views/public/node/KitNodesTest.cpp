/*
 * Builds the small nodes that screens are made of, such as cards, rows, prices, slots and
 * pictures, and checks what they show after being filled, refilled or removed. Most tests read a
 * node through looks(), which lists the visible pictures and texts of its children from back to
 * front, so both stale leftovers and a wrong drawing order are noticed. Others find a single node
 * by its text or picture and measure its bounds. Nodes go straight onto the scene, so their places
 * are window coordinates.
 */
#include "frame/managers/constants/Fonts.h"
#include "game/data/bag/BagMainInfo.h"
#include "game/data/friend/FriendMainInfo.h"
#include "game/views/public/item/CardBookItem.h"
#include "game/views/public/item/FriendListScrollItem.h"
#include "game/views/public/item/PriceItem.h"
#include "game/views/public/layer/SpriteFrameAnimateLayer.h"
#include "game/views/public/node/CardSprite.h"
#include "game/views/public/node/EquipSprite.h"
#include "game/views/public/node/GoodsNode.h"
#include "game/views/public/node/LoadingSprite.h"
#include "platform/engine/text/Label.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/FrameTest.h"
#include "util/Colors.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class KitNodesTest : public FrameTest {
protected:
    /// What its children show, in drawing order.
    static std::vector<std::string> looks(const Node& node) {
        std::vector<std::string> shown;
        // Looks at direct children and passes over hidden ones and those with neither picture nor
        // text.
        for (const Node* child : node.children()) {
            const std::string look = std::string(child->shownPicture()).append(child->shownText());
            if (child->isVisible() && !look.empty())
                shown.push_back(look);
        }
        return shown;
    }

    // Tries the node itself, then its children depth first, hidden ones included. Gives null when
    // the picture is nowhere.
    static const Node* pictureIn(const Node& node, std::string_view picture) {
        if (node.shownPicture() == picture)
            return &node;
        for (const Node* child : node.children()) {
            if (const Node* found = pictureIn(*child, picture))
                return found;
        }
        return nullptr;
    }

    Scene& page = engine.runScene();
};

TEST_F(KitNodesTest, ARefilledCardKeepsItsMarksOnTop) {
    auto& card = page.add<CardSprite>();
    // An id that yields no card must leave the sprite with nothing to show.
    card.initCardWithId(99);
    EXPECT_THAT(looks(card), IsEmpty());
    card.init(7, 1, 2);
    // The piece mark and the count are set before the card is emptied and filled again. They have
    // to end up above the new background and picture, and the later 7 must replace the 5 instead
    // of joining it.
    card.initFragment();
    card.intCurNum(5);
    card.initEmpty();
    card.initCardByGui(2, 3);
    card.update_bg();
    card.intCurNum(7);
    EXPECT_THAT(looks(card), ElementsAre(EndsWith("small_3.png"), "cards/player/3.png", "common/piece.png", "7"));
}

TEST_F(KitNodesTest, AFriendRowTellsWhenAnOfflineFriendWasLastSeenInGreen) {
    FriendInfo friendInfo;
    friendInfo.name = "渔娘";
    friendInfo.lastTime = "3小时前";
    page.add<FriendListScrollItem>(friendInfo);
    // Guards the line below, since nodeShowing() gives null when no node shows the text.
    ASSERT_NE(nodeShowing("3小时前"), nullptr);
    EXPECT_EQ(nodeShowing("3小时前")->color(), COLOR::GREEN2);
    EXPECT_NE(nodeShowing(zq::text("lchar_shang_ci_deng_lu"))->color(), COLOR::GREEN2);

    friendInfo.online = 1;
    // The offline row has to go first, or its time would still be found.
    page.removeAllChildren();
    page.add<FriendListScrollItem>(friendInfo);
    EXPECT_EQ(nodeShowing("3小时前"), nullptr);
    ASSERT_NE(nodeShowing(zq::text("lchar_zai_xian")), nullptr);
}

TEST_F(KitNodesTest, ABookCellsBattlePointEndsAtItsMarkWithTheIconBeforeItsDigits) {
    // From the left edge of the cell, 160 wide: the figure ends at 120, and each digit takes 19 points before it.
    constexpr double kBookCellWidth = 160;
    // The icon ends where the digits begin: 120 - 5 * 19 = 25 for 12345, and 120 - 19 = 101 for 7.
    for (const auto& [combat, iconRight] : {std::pair(12345, 25.0), std::pair(7, 101.0)}) {
        CardBookEntry player{.image = 1, .teamCombat = combat};
        auto& cell = page.add<CardBookItem>(player, 1, CardBookMode::Players, CardBookListener{});
        // The cell's own origin is its middle, so half the width leads to the left edge.
        const double left = cell.toWorld({}).x - kBookCellWidth / 2;
        const Node* figure = nodeShowing(std::to_string(combat));
        ASSERT_TRUE(figure);
        EXPECT_NEAR(figure->worldBounds().right() - left, 120, 0.5) << combat;
        EXPECT_NEAR(figure->worldBounds().width, 19.0 * std::to_string(combat).size(), 0.5) << combat;
        const Node* icon = pictureIn(cell, "common/a_power_icon.png");
        ASSERT_TRUE(icon);
        EXPECT_NEAR(icon->worldBounds().right() - left, iconRight, 0.5) << combat;
        cell.removeFromParent();
    }
}

TEST_F(KitNodesTest, APriceStandsAsOnePairJustLeftOfItsMiddleOnAFrameThatGrowsWithIt) {
    struct Case {
        PriceParams params;
        // Compared with a child's picture and with its text, as a word has no picture. The word is
        // shown with a space on either side.
        std::string_view currencyShown;
        // Heights of the two centres, measured from the middle of the item.
        double currencyMiddle;
        double amountY;
    };
    const Case cases[] = {
        {{.priceType = PriceType::Coins, .price = "600"}, "common/coin.png", 5, 5},
        {{.priceType = PriceType::RareMetal, .price = "12"}, "sea/raremetal.png", 0, 0},
        {{.priceType = PriceType::Word,
          .price = "8",
          .priceTypeString = "人数",
          .lblType = PriceParams::Lettering::Plain},
         " 人数 ",
         -2,
         -2},
    };
    for (const Case& c : cases) {
        auto& price = page.add<PriceItem>(c.params);
        // The second string is four digits longer and goes into the same item, which must then
        // move the currency and fit the frame anew.
        for (const std::string& shown : {c.params.price, c.params.price + "0000"}) {
            price.setString(shown);
            const Node* currency = nullptr;
            const Node* amount = nullptr;
            const Node* frame = nullptr;
            // Whatever is neither the currency nor the amount is taken for the frame.
            for (const Node* child : price.children()) {
                if (child->shownPicture() == c.currencyShown || child->shownText() == c.currencyShown)
                    currency = child;
                else if (child->shownText() == shown)
                    amount = child;
                else
                    frame = child;
            }
            ASSERT_TRUE(currency && amount && frame) << shown;
            const Rect left = currency->boundingBox();
            const Rect right = amount->boundingBox();
            EXPECT_DOUBLE_EQ(left.right(), right.x) << shown;
            // The outer edges add up to twice the centre of the pair: edges at -33 and 27 give -6,
            // a centre at -3.
            EXPECT_DOUBLE_EQ(left.x + right.right(), -6) << "centred 3 points left of the middle: " << shown;
            EXPECT_DOUBLE_EQ(left.center().y, c.currencyMiddle) << shown;
            EXPECT_DOUBLE_EQ(right.center().y, c.amountY) << shown;
            // A pair narrower than 90 keeps the frame at 45 + 90 = 135, while a pair of 120 gives
            // 165.
            EXPECT_DOUBLE_EQ(frame->size().width, 45 + std::max(left.width + right.width, 90.0)) << shown;
            EXPECT_EQ(frame->boundingBox().center(), Vec2()) << shown;
        }
        price.removeFromParent();
    }
}

TEST_F(KitNodesTest, AnEquipmentSlotShowsOnlyItsLatestStatus) {
    auto& slot = page.add<EquipSprite>();
    // A piece that is owned gets frame 0 in spite of the 3 passed in, with a grey picture and a
    // status mark on top.
    slot.fun_Refresh(2305, 305, 3, EquipSlotStatus::Owned);
    EXPECT_THAT(looks(slot), ElementsAre(itemFramePath(0), "equip_icon/305.png", EndsWith("status2.png")));
    EXPECT_TRUE(slot.img->isGrey());
    slot.fun_Refresh(2305, 305, 3, EquipSlotStatus::Worn);
    // Comes after two other refreshes of the same slot, so the earlier mark and the grey must both
    // be undone.
    slot.fun_Refresh1(2305, 305, 3, true, true);
    EXPECT_THAT(looks(slot), ElementsAre(itemFramePath(3), "equip_icon/305.png"));
    EXPECT_FALSE(slot.img->isGrey());
}

TEST_F(KitNodesTest, AGoodsCellCountsAboveOneAndTapsOnlyWhenAllowed) {
    auto& cell = page.addAt<GoodsNode>({100, 100});
    // The same cell is set up twice, so the second turn also shows that a refill takes effect. A
    // count of 1 gets no figure, which leaves the bag picture drawn last.
    for (const bool touchable : {false, true}) {
        int tappedId = 0;
        cell.initNode(GOODS_TYPE::money, 7, touchable ? 250 : 1, "common/equip/a_eqitem_bg1.png", touchable);
        cell.clickInvoke = [&](int id) { tappedId = id; };
        tap({100, 100});
        EXPECT_EQ(tappedId, touchable ? 7 : 0);
        EXPECT_EQ(looks(cell).back(), touchable ? "250" : "task_ui/res/smallbag.png");
    }
    // The count is the last child, and the cast throws if that child is not a label.
    const auto& count = dynamic_cast<const Label&>(*cell.children().back());
    EXPECT_EQ(std::pair(count.font(), count.fontSize()), std::pair(std::string(FONT::HEI), 16.0));
}

TEST_F(KitNodesTest, ADownloadingPictureAppearsWhenItsFileIsWhole) {
    // The empty file stands for a download that is not finished. Asked to display it, the picture
    // keeps its 760 by 125 place.
    const auto file = state.write("appassets/notice/a.png", "");
    auto& picture = page.add<LoadingSprite>(Size(760, 125), "appassets/notice/a.png");
    picture.displayImage();
    wait(0.2);
    Image(30, 20).savePng(file);
    // With the file whole, checkImage() still leaves the size as it was; the next displayImage()
    // takes on the image's 30 by 20.
    picture.checkImage();
    wait(0.2);
    EXPECT_EQ(picture.size(), Size(760, 125));
    picture.displayImage();
    wait(0.2);
    EXPECT_EQ(picture.size(), Size(30, 20));

    // The picture is removed straight after the check and time then passes, so anything the check
    // leaves for later has to cope with its absence.
    picture.checkImage();
    picture.removeFromParent();
    wait(0.2);
}

TEST_F(KitNodesTest, AFrameLoopStartsFromItsFirstFrame) {
    auto& loop = page.add<SpriteFrameAnimateLayer>();
    const Sprite& sprite = loop.init({"login_loading", "movie/login/"}, 3, 5);
    const Rect third = sprite.frame().rect;
    loop.fun_Play(0.1);
    wait(0.05);
    EXPECT_NE(sprite.frame().rect, third);
    // At 0.1 seconds a frame, 0.75 seconds are seven whole frames, and 7 mod 5 = 2 is the third
    // frame again. A loop begun on the third would still have shown it at 0.05 seconds.
    wait(0.7);
    EXPECT_EQ(sprite.frame().rect, third);
}

} // namespace
} // namespace qm
