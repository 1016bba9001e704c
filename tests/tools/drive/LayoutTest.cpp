/*
 * Places labels, pictures and a list on an otherwise bare scene and reads what layoutFaults() says
 * about them. Two tests expect silence, for a shadow and for text cut off by a scrolling list; the
 * third expects one named fault per arrangement.
 */
#include "tools/drive/Layout.h"

#include "platform/core/Locations.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/text/Label.h"
#include "platform/engine/widgets/ScrollView.h"
#include "tests/support/EngineTest.h"

#include <functional>

namespace qm::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LayoutTest : public EngineTest {
protected:
    LayoutTest() : EngineTest(960, 640, locations::assets()) {}

    Label& label(Node& parent, Vec2 place, std::string_view text) { return parent.addAt<Label>(place, text, 20); }
};

TEST_F(LayoutTest, TextsApartAndAShadowAreNoFault) {
    label(scene(), {200, 300}, "金币");
    label(scene(), {300, 300}, "钻石");
    // The same words one unit apart, the lower copy black, count as a shadow and not as an
    // overlap.
    label(scene(), {400, 300}, "商店").setColor(Color::black());
    label(scene(), {401, 299}, "商店");
    EXPECT_THAT(layoutFaults(), IsEmpty());
}

TEST_F(LayoutTest, NamesTextsThatOverlapOrLeaveTheirFrames) {
    const std::vector<std::pair<std::function<void(Node&)>, std::string>> cases{
        {[this](Node& parent) {
             label(parent, {200, 300}, "出售全部");
             label(parent, {230, 305}, "使用");
         },
         "\"出售全部\" at (200, 300) overlaps \"使用\" at (230, 305)"},
        {[this](Node& parent) {
             // Nine characters of size 20 need about three lines at a width of 60, far more than
             // the height of 25.
             label(parent, {200, 300}, "一段很长的说明文字").setDimensions({60, 25});
         },
         "does not fit its box"},
        {[this](Node& parent) {
             label(parent, {950, 300}, "商店");
         },
         "leaves the window"},
        {[this](Node& parent) {
             auto& button = parent.addAt<Sprite>({300, 300}, "common/card_star.png");
             // The picture is made 40 wide, while the nine characters on it take about 180.
             button.setSize({40, 40});
             label(button, {20, 20}, "一个太长的按钮标题");
         },
         "leaves the picture at (300, 300) that it stands on"},
    };
    for (const auto& [lay, fault] : cases) {
        Node& screen = scene().add();
        lay(screen);
        // ElementsAre with one matcher demands exactly one fault, so a second complaint about the
        // same arrangement fails too.
        EXPECT_THAT(layoutFaults(), ElementsAre(HasSubstr(fault))) << fault;
        // Without this the faults of one case would be reported again in the next.
        screen.removeFromParent();
        step();
    }
}

TEST_F(LayoutTest, ATextMayRunPastTheEdgeOfAList) {
    auto& list = scene().addAt<ScrollView>({100, 100}, Size{200, 100});
    list.setContentSize({200, 300});
    // Starts near the right edge of a list 200 wide and so runs past it. The label below it lies
    // in a part of the 300 high content that is scrolled out of view.
    label(list.content(), {190, 250}, "滚出边界的一行字");
    label(list.content(), {100, 10}, "看不见的一行");
    EXPECT_THAT(layoutFaults(), IsEmpty());
}

} // namespace
} // namespace qm::drive
