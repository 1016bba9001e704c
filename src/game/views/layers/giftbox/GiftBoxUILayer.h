#pragma once

#include "frame/base/BaseLayer.h"
#include "game/data/battle/PVECombatMainInfo.h"

#include <map>

namespace qm {

class GiftBoxItem;
class Label;
class TableScrollLayer;
struct Reward;

/// The gift box, a popup over the screens: a row for each unopened box, each with its claim button. A claim plays the
/// opening of the box, which the server has booked by then, shows a level-up that it brought, and takes the row away.
/// One claim is in flight at a time. A touch beside the frame closes the popup; the home screen's gift button goes once
/// no box is left.
class GiftBoxUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "GIFTBOX"};

    GiftBoxUILayer();

    /// Puts a new popup over the screens, and plays its entrance.
    static GiftBoxUILayer& notifierCreate();

    /// Asks for the list.
    void fun_Inited();
    /// Builds the rows of the boxes that the list brought.
    void init();
    void fun_close();

private:
    void fun_enter(int tag) override;
    void claim(int playerGiftBoxId);
    void opened(const Reward& reward);
    void landed(bool revealsHero, int heroId);
    void remove_item();
    /// Says so when no box is left.
    void showWhenEmpty();
    void initLevelupLayer();

    Handle<Node> frame_;
    Handle<TableScrollLayer> grid_;
    Handle<Label> emptyNote_;
    std::map<int, Handle<GiftBoxItem>> items;
    /// Whether each listed box has been opened here.
    std::map<int, bool> DataInfo;
    int itemId = 0;
    Handle<GiftBoxItem> selectItem;
    /// The player before the claim's reward was booked.
    OldUserInfo oldInfo_;
    bool heroWasOwned_ = false;
    bool claiming_ = false;
    bool closing_ = false;
};

} // namespace qm
