#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/bag/BagItem.h"
#include "game/data/battle/PVECombatMainInfo.h"
#include "util/Numbered.h"

#include <vector>

namespace qm {

class BagDetialInfoLayer;
class BagExpCardBook;
class BagItemNode;
class BagSellBoxLayer;
class BagTabLayer;
class Button;
class ComposeDialogLayer;
class ListView;

/// The bag: on the left the stacks of one of four tabs, on the right the panel of the selected one.
class BagUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Bag", .cached = true};

    BagUILayer();

    BagKind tab() const { return tab_; }
    /// Lists a tab anew, with its first cell selected.
    void showLayer(BagKind tab);
    /// Brings the panel in step with a cell that was just selected.
    void showSelection();
    /// Shows the counts that the bag holds now. When a stack has run out, the tab is listed anew.
    void refreshCounts();

    void ShowCardBook(int playerPropsId);
    void closeCardBook();
    void ShowDetialInfo(bool shown);
    void ShowComposeLayer();
    /// Opens the popup of the places where the selected fragments drop. No control calls it.
    void ShowWhereOutLayer();
    /// After a piece was made from its fragments.
    void showComposed();
    /// Closing the sell box takes the marks off what it held.
    void ShowSellBox(bool shown);
    void UpdateSellBox(bool ticked, int id);
    /// Shows the level-up page, if the player's level has risen since the last one.
    void initLevelupLayer();

private:
    static constexpr int kTabs = 4;

    void fun_exit(int tag) override;
    void addList();
    void addTabButtons();
    void fillList();
    void showTabPanel();
    BagTabLayer& panel();

    BagKind tab_ = BagKind::Prop;
    OldUserInfo oldInfo_;
    Handle<ListView> list_;
    std::vector<Handle<BagItemNode>> cells_;
    Numbered<Handle<Button>, kTabs> tabButtons_;
    /// Holds whichever panel is shown.
    Handle<Node> panelPlace_;
    Numbered<Handle<BagTabLayer>, kTabs> panels_;
    Handle<BagDetialInfoLayer> detailPanel_;
    Handle<BagSellBoxLayer> sellBox_;
    Handle<ComposeDialogLayer> composeDialog_;
    Handle<BagExpCardBook> cardBook_;
    Handle<Node> whereOut_;
};

} // namespace qm
