#pragma once

#include "game/views/layers/task/RewardTuple.h"
#include "platform/engine/Node.h"

#include <functional>
#include <vector>

namespace qm {

class Button;
class CompanyLogic;
class Label;
class Progress;
struct CompanyDonateRow;
struct CompanyExchangeRow;

/// A kind of donation: what it costs and what contribution it brings. A tap selects it.
class CompanyDonateItem : public Node {
public:
    CompanyDonateItem(const CompanyDonateRow& kind, std::function<void(CompanyDonateItem&)> onSelect);

    const CompanyDonateRow& kind() const { return kind_; }
    void setSelect(bool selected);

private:
    const CompanyDonateRow& kind_;
    Handle<Sprite> tick_;
};

/// The state of one of the day's tiers.
enum class TierState { Pending, Claimable, Claimed };

/// One of the day's contribution tiers on the bar: its reward's first entry, which pulses while it may be claimed and
/// turns grey once it is, and the contribution it needs. A tap opens its claim panel.
class CompanyDonatePropItem : public Node {
public:
    CompanyDonatePropItem(const CompanyExchangeRow& tier, std::function<void(CompanyDonatePropItem&)> onOpen);

    const CompanyExchangeRow& tier() const { return tier_; }
    const std::vector<RewardTuple>& rewards() const { return rewards_; }
    TierState state() const;
    /// Shows the tier as the records have it now.
    void update_data();

private:
    void drawIcon(bool grey);

    const CompanyExchangeRow& tier_;
    std::vector<RewardTuple> rewards_;
    Handle<Node> icon_;
};

/// A tier's reward, with the button that claims it, in a dialog's window in the middle of the window; a touch that
/// begins beside that closes it.
class CompanyDonatePropLayer : public Layer {
public:
    explicit CompanyDonatePropLayer(CompanyLogic& logic);

    void init(const std::vector<RewardTuple>& rewards, const CompanyExchangeRow& tier, TierState state);

private:
    CompanyLogic& logic_;
};

/// The donation panel: the four kinds, the day's contribution with its bar and tiers, and the donate button. The
/// server checks the balance and the day's cap.
class CompanyDonateLayer : public Layer {
public:
    explicit CompanyDonateLayer(CompanyLogic& logic);

    /// After a donation: the bar, the tiers and a toast of what the selected kind brings.
    void update_exp();
    /// After a claim: the bar and the tiers, and the claim panel closes.
    void getDonateCallback();

private:
    void addKinds();
    void addBar();
    void redraw();
    void select(CompanyDonateItem& item);
    void openTier(CompanyDonatePropItem& tier);

    CompanyLogic& logic_;
    std::vector<Handle<CompanyDonateItem>> kinds_;
    Handle<CompanyDonateItem> selected_;
    std::vector<Handle<CompanyDonatePropItem>> tiers_;
    Handle<Label> day_;
    Handle<Progress> bar_;
    Handle<CompanyDonatePropLayer> claim_;
};

} // namespace qm
