/*
 * Drives the card book on a bare scene, without a player logged in. The fixture empties the card
 * and equipment tables, a test that needs cards adds them before it opens the book, and the book
 * is then judged by its arrows, its labels and the places of its cards. A page holds eight cards,
 * which is what the card counts in the tests are chosen around.
 */
#include "frame/managers/NativeDbManager.h"
#include "game/views/layers/setting/illustrations/IllCardBookItem.h"
#include "game/views/layers/setting/illustrations/IllustrationsUILayer.h"
#include "platform/engine/nodes/Sprite.h"
#include "tests/support/FrameTest.h"
#include "tests/support/Nodes.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qm {
namespace {

// The book's page buttons: hidden at the first and at the last page, and turning round past them.
class CatalogueTest : public FrameTest {
protected:
    // The members below are initialised before this body runs, so `tables` already refers to the
    // shared static data when it is emptied.
    CatalogueTest() {
        tables.CardData = {};
        tables.EquipmentData = {};
    }

    // The way back comes first and the way on second: (false, true) is a first page with more to
    // turn to.
    std::pair<bool, bool> arrows() const {
        return {book().childByName("previous")->isVisible(), book().childByName("next")->isVisible()};
    }
    IllustrationsUILayer& book() const { return *book_; }
    // Has to run before arrows() or turnOn(), since both reach through book_.
    void open() { book_ = page.add<IllustrationsUILayer>(); }
    void turnOn() { tap(book().childByName("next")->toWorld({})); }

    // Ids count from 1 and the name carries the id, so a test can tell by "卡9" which page is up.
    void addCards(int count) {
        for (int id = 1; id <= count; ++id)
            tables.CardData.put({.sysId = id,
                                 .name = "卡" + std::to_string(id),
                                 .image = 1,
                                 .type = 1,
                                 .cardMark = std::to_string(id),
                                 .roleClassify = 1,
                                 .basicAttr = 1});
    }

    StaticData& tables = NativeDbManager::fun_Instance().data;
    Scene& page = engine.runScene();
    Handle<IllustrationsUILayer> book_;
};

TEST_F(CatalogueTest, ATabWithoutEntriesLeadsOnlyBackToItsEmptyFirstPage) {
    open();
    EXPECT_EQ(arrows(), std::pair(false, true));
    turnOn();
    EXPECT_EQ(arrows(), std::pair(false, true));
}

// Nine cards are one more than a page holds, so 卡8 closes the first page and 卡9 stands alone on
// the second.
TEST_F(CatalogueTest, TheLastPageHidesTheWayOn) {
    addCards(9);
    open();
    EXPECT_EQ(arrows(), std::pair(false, true));
    EXPECT_TRUE(shows("卡8"));
    turnOn();
    EXPECT_EQ(arrows(), std::pair(true, false));
    EXPECT_TRUE(shows("卡9"));
    EXPECT_FALSE(shows("卡8"));
}

// Four cards on each page of the book, two rows of two, from the book's middle.
TEST_F(CatalogueTest, ACardPageFillsTheLeftPageAndThenTheRight) {
    addCards(8);
    open();
    const std::vector<Sprite*> pictures = nodesOf<Sprite>(book());
    const auto cover = std::ranges::find(pictures, "common/cards_book/window_book.png", &Sprite::shownPicture);
    ASSERT_NE(cover, pictures.end());
    // Places are taken from the middle of the cover picture, so the expected numbers hold wherever
    // the book stands on the screen.
    const Vec2 middle = (*cover)->worldBounds().center();
    std::vector<Vec2> places;
    for (const IllCardBookItem* card : nodesOf<IllCardBookItem>(book()))
        places.push_back(card->worldBounds().center() - middle);
    EXPECT_EQ(places,
              (std::vector<Vec2>{
                  {-230, 115}, {-85, 115}, {-230, -65}, {-85, -65}, {85, 115}, {230, 115}, {85, -65}, {230, -65}}));
}

} // namespace
} // namespace qm
