#pragma once

#include "frame/base/BaseTitleBodyLayer.h"
#include "game/logic/LotteryLogic.h"

namespace qm {

class Button;
class ButtonLayer;
class PriceItem;
class SlotMachineLayer;

/// The recruit screen: one of the three slot machines at a time, with its prices and its free-spin clock. A spin locks
/// the screen's controls and the heads-up bar's; its reveal, a refusal and leaving each give them back.
class LotteryMainUILayer : public BaseTitleBodyLayer {
public:
    static constexpr ScreenTraits kScreen{.id = "Lottery", .nullIfCurrent = true};

    LotteryMainUILayer();

    void updata_SoulBox();
    /// Starts both free-spin clocks anew from the record.
    void update_FreeTime();

private:
    /// A buy button, in a group with its price tag.
    struct Offer {
        Handle<Node> group;
        Handle<ButtonLayer> button;
        Handle<PriceItem> price;
    };
    struct FreeClock {
        Handle<Label> label;
        /// While it runs, a single spin is charged.
        bool running = false;
    };

    void fun_enter(int tag) override;
    void fun_exit(int tag) override;
    void goBack();

    void addReels();
    void addTabs();
    void addMachine();
    void addOffers();
    Offer addOffer(std::string_view captionKey, double x, SpinType type);

    void switchTo(Machine machine);
    bool isFree(SpinType type) const;
    void updata_CostFee();
    void refresh_Time();
    /// True when the clock has just run out.
    bool tick(Machine machine);

    void buy(SpinType type);
    bool check_Fee(SpinType type);
    void show_NeedGoldDialog();
    void show_NeedMoneyDialog();
    void run_Slot(int reelCount);
    void updata_SlotStop();
    void abandonSpin();
    void enableControls(bool enabled);

    LotteryLogic& logic_;
    Handle<Node> soulBox_;
    Numbered<Handle<SlotMachineLayer>, kReels> item;
    Numbered<Handle<Node>, kReels> reelMarks_;
    Numbered<Handle<Button>, 3> tabs_;
    Handle<ButtonLayer> rulesButton_;
    Handle<Label> title_;
    Handle<Node> decorations_;
    Offer buyOne_;
    Offer buyNine_;
    Offer buySoul_;
    Handle<PriceItem> freeTag_;
    FreeClock goldClock_;
    FreeClock moneyClock_;
};

} // namespace qm
