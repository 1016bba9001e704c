#pragma once

#include "game/views/public/layer/WindowDialog.h"
#include "rules/GoldHandRules.h"

#include <functional>
#include <vector>

namespace qm {

class BitmapLabel;
class Button;
class ListView;
class RichLabel;

/// The popup of the gold hand, which the heads-up bar holds. Results that are still playing end with it.
class MidasUILayer : public WindowDialog {
public:
    /// `onClose` runs when the player closes it.
    explicit MidasUILayer(std::function<void()> onClose);

    /// Shows the counters, and plays the results of the use that the server has just answered.
    void update_Layer();
    /// Without the close callback.
    void close_Layer() { removeFromParent(); }

private:
    void addPanel();
    void addPriceRow();
    void addButtons();
    void close();
    /// The uses left and the price.
    void showAllowance();

    /// Each of these offers what is lacking, and then gives false.
    bool hasUsesLeft();
    bool canPay(Amount price);
    std::function<void()> leavingToRecharge();
    void useOnce();
    void offerRun();

    void playResults(const std::vector<GoldHandResult>& results);
    void showCrit(int factor);
    void showGain(const GoldHandResult& result);
    void addResultRow(const GoldHandResult& result);
    void setButtonsEnabled(bool enabled);

    std::function<void()> onClose_;
    Handle<RichLabel> allowance_;
    Handle<BitmapLabel> price_;
    Handle<BitmapLabel> coins_;
    Handle<Node> priceRow_;
    Handle<Button> useButton_;
    Handle<Button> runButton_;
    Handle<ListView> results_;
};

} // namespace qm
