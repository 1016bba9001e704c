#include "frame/managers/NativeDbManager.h"
#include "game/views/layers/setting/illustrations/IllustrationsUILayer.h"
#include "tests/support/FrameTest.h"

#include <string>
#include <utility>

namespace qm {
namespace {

// The book's page buttons: hidden at the first and at the last page, and turning round past them.
class CatalogueTest : public FrameTest {
protected:
    CatalogueTest() {
        tables.CardData = {};
        tables.EquipmentData = {};
    }

    std::pair<bool, bool> arrows() const {
        return {book().childByName("previous")->isVisible(), book().childByName("next")->isVisible()};
    }
    IllustrationsUILayer& book() const { return *book_; }
    void open() { book_ = page.add<IllustrationsUILayer>(); }
    void turnOn() { tap(book().childByName("next")->toWorld({})); }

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

TEST_F(CatalogueTest, TheLastPageHidesTheWayOn) {
    for (int id = 1; id <= 9; ++id)
        tables.CardData.put({.sysId = id,
                             .name = "卡" + std::to_string(id),
                             .image = 1,
                             .type = 1,
                             .cardMark = std::to_string(id),
                             .roleClassify = 1,
                             .basicAttr = 1});
    open();
    EXPECT_EQ(arrows(), std::pair(false, true));
    EXPECT_TRUE(shows("卡8"));
    turnOn();
    EXPECT_EQ(arrows(), std::pair(true, false));
    EXPECT_TRUE(shows("卡9"));
    EXPECT_FALSE(shows("卡8"));
}

} // namespace
} // namespace qm
