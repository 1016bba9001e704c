/*
 * Follows the find dialog's countdown by letting game time pass and reading its status label. The
 * fixture shows the encounter, hangs the dialog on it with a callback that counts closings, and
 * then walks the dialog's tree for the label and button the tests read. One test lets the search
 * run out, the other hands in a result midway.
 */
#include "game/views/layers/encounter/FindDialogLayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "platform/engine/widgets/Button.h"
#include "platform/zq/LanguageProperties.h"
#include "tests/support/GameTest.h"

namespace qm {
namespace {

/// A find dialog over the encounter, left without a result from the server.
class FindDialogLayerTest : public GameTest {
protected:
    // A missing encounter is thrown as an exception, since a fatal gtest assertion cannot be used
    // in a constructor.
    FindDialogLayerTest() {
        enterAs("veteran");
        BaseLayer* encounter = rootContainer().fun_Show("Encounter");
        if (!encounter)
            throw std::runtime_error("no encounter");
        dialog_ = encounter->add<FindDialogLayer>([this] { ++closed_; });
        visit(*dialog_);
    }

    std::string status() const { return status_ ? status_->text() : ""; }

    Handle<FindDialogLayer> dialog_;
    Handle<Label> status_;
    Handle<Button> ok_;
    int closed_ = 0;

private:
    // The first label in tree order becomes the status, while the last button that has a label
    // wins as the confirm button.
    void visit(Node& node) {
        for (Node* child : node.children()) {
            if (auto* button = dynamic_cast<Button*>(child); button && button->lbl)
                ok_ = *button;
            else if (auto* label = dynamic_cast<Label*>(child); label && !status_)
                status_ = *label;
            visit(*child);
        }
    }
};

TEST_F(FindDialogLayerTest, CountsTenSecondsDownAndGivesUpAtTheThirteenth) {
    const std::string searching = zq::text("lchar_pi_pei_zhong");
    ASSERT_TRUE(status_ && ok_);
    EXPECT_EQ(ok_->lbl->text(), zq::text("lchar_que_ding"));
    EXPECT_EQ(ok_->lbl->fontSize(), 30);
    // The waits add up to 0.5, 4.5, 10.5 and 12.5 seconds. Each falls half a second past a whole
    // one, clear of the moment the number changes: at 4.5 seconds four have been counted, so 10 -
    // 4 = 6 is shown.
    for (const auto& [seconds, shown] : {std::pair{0.5, "10"}, {4.0, "6"}, {6.0, "0"}, {2.0, "0"}}) {
        play("wait " + std::to_string(seconds));
        EXPECT_EQ(status(), searching + shown);
        EXPECT_FALSE(ok_->isTouchEnabled()) << "no way out while the search runs";
    }
    play("wait 1");
    EXPECT_EQ(status(), zq::text("lchar_mei_you_pi_pei_dao_dui_shou"));
    EXPECT_TRUE(ok_->isTouchEnabled());
    EXPECT_EQ(closed_, 0);
}

TEST_F(FindDialogLayerTest, AFightClosesItAtOnceAndStopsTheCount) {
    play("wait 4.5");
    dialog_->update_ShakeFindResultBack(1);
    EXPECT_EQ(closed_, 1);
    const std::string shown = status();
    // This brings the total to 14.5 seconds, past the point where an unanswered search gives up.
    play("wait 10");
    EXPECT_EQ(status(), shown);
    EXPECT_EQ(closed_, 1);
}

} // namespace
} // namespace qm
