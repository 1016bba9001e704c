#pragma once

#include "frame/base/BaseLayer.h"
#include "util/Numbered.h"

#include <map>
#include <vector>

namespace qm {

class Button;
class CardAttrInfoLayer;
class CardInfo;
class CardListScrollItem;
class CardSkillLayer;
class CardUpgradeLayer;
class HeroInfoLayer;
class TrainScrollListLayer;
enum class CardOrder;
struct PropsInfo;

namespace ui {
class ZoomItem;
}

enum class TrainTab { Hero = 1, Attributes, Skills };

/// The training screen: the player's cards on the left, and the selected one in three tabs on the right. It is built
/// anew for each visit; only the order of the cards lives on.
class TrainSystemUILayer : public BaseLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "TRAINSYSTEM", .nullIfCurrent = true};

    /// Null only when the player owns no card.
    const CardInfo* CurrentSelectCard = nullptr;
    Handle<HeroInfoLayer> mHeroInfoLayer;

    /// It sorts the list in place.
    explicit TrainSystemUILayer(const std::vector<const CardInfo*>& cards);

    void fun_Inited() override;
    void BtnOperateState(TrainTab tab);
    /// Sorts and selects the first card. At an opening, a chosen order is applied again only if cards were added.
    void update_scroll(CardOrder order, bool opening = false);
    /// Shows the selected card in every panel.
    void update_UI();
    /// Brings the combat power and the stars of the selected row, and the badges of all, up to date.
    void update_listItem();
    /// The row of the selected card, while it is on display.
    CardListScrollItem* cardItem() const;

    void fun_CardstarbrokenCallack(const CardInfo& before, const CardInfo& after);
    /// Lists the amounts that an advancement gave back, if any.
    void show_CommonConfirmLayer(const std::vector<PropsInfo>& givenBack);

private:
    static constexpr int kTabs = 3;

    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void addPanels();
    void addList();
    void addTabs();
    void onBarButton(int tag);
    void OnScrollItemCreate(ui::ZoomItem& item);
    void OnScrollItemSelect(ui::ZoomItem& item);
    void goBack();

    const std::vector<const CardInfo*>& cardDatas_;
    /// The place of the selected card in the list, from 1.
    int selectedItemId_ = 1;
    std::map<int, Handle<CardListScrollItem>> items_;
    Handle<TrainScrollListLayer> list_;
    Numbered<Handle<Button>, kTabs> btns_;
    Handle<CardAttrInfoLayer> mCardAttrInfoLayer;
    Handle<CardSkillLayer> mCardSkillLayer;
    Handle<CardUpgradeLayer> mCardUpgradeLayer;
};

} // namespace qm
