/*
 * Lets a member donate one of several kinds and collect gifts for reaching contribution tiers in a
 * day. The layer holds the selected kind, the bar and the tier items; each item works out its
 * state from the player's membership and opens a claim panel on a tap. Requests go out through the
 * logic, and `update_exp` and `getDonateCallback` then draw the figures and tiers again. Both
 * expect the membership to be up to date already, because the redraw reads nothing else.
 */
#include "game/views/layers/company/info/CompanyDonateLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/logic/CompanyLogic.h"
#include "game/views/layers/company/info/CompanyGift.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/engine/Engine.h"
#include "platform/native/ui/Toast.h"
#include "rules/CompanyRules.h"

#include <fmt/format.h>

namespace qm {
namespace {

constexpr Size kWindow{640, 500};
constexpr Size kKindSize{250, 84};
// The kinds stand in a grid of two columns; this is the centre of the top left one.
constexpr Vec2 kFirstKind{-135, 130};
constexpr double kKindAcross = 270;
constexpr double kKindDown = 100;
constexpr Vec2 kDay{-270, -40};
constexpr double kBarY = -128;
constexpr double kBarWidth = 480;
/// The bar is full at this, though the day's label counts to `kDayContributionCap`.
constexpr double kBarFull = 3200;
constexpr Vec2 kDonate{0, -200};
constexpr Size kTierArea{70, 70};
constexpr double kTierPropScale = 1.1;
constexpr double kRestScale = 0.5;

/// The box of the claim panel is larger, and its picture, but for a hero's face, a fifth smaller.
constexpr CompanyGiftLook kClaimLook{.frameScale = 1.2, .zoom = 0.8, .faceZoomed = false};

// Callers dereference the result without a test, so the player's membership must be there while
// the panel is open.
CompanyController::Member own() {
    return companyInfo().PlayerCompany;
}

} // namespace

CompanyDonateItem::CompanyDonateItem(const CompanyDonateRow& kind, std::function<void(CompanyDonateItem&)> onSelect)
    : Node(kKindSize), kind_(kind) {
    setAnchor(Anchor::center);
    Button& plate =
        ui::createButton({.norPic = "company_ui/donate_kind.png", .anchor = Anchor::bottomLeft, .parent = this},
                         onRelease([this, onSelect = std::move(onSelect)] {
                             playEffect(Effect::NormalCommit);
                             onSelect(*this);
                         }));
    const std::string currency = ui::textOf(fmt::format("company.donate.type{}", kind.type));
    ui::createLabel({.txt = fmt::format("{}{}{}", ui::textOf("company.donate.juan"), kind.amount, currency),
                     .size = 20,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {20, 58},
                     .parent = &plate});
    // Only type 2 is drawn as coins; any other type gets the gold picture, at a smaller scale.
    const bool coins = kind.type == 2;
    ui::createSprite({.pic = coins ? "common/coin.png" : "common/gold.png",
                      .pos = {36, 24},
                      .scale = coins ? 1 : 0.8,
                      .parent = &plate});
    ui::createLabel({.txt = fmt::format("{}+{}", ui::textOf("company.donate.contribution"), kind.contribution),
                     .size = 18,
                     .color = COLOR::FONT2,
                     .anchor = Anchor::left,
                     .pos = {60, 24},
                     .parent = &plate});
    tick_ = ui::createSprite({.pic = "common/a_check_box_active.png",
                              .pos = {kKindSize.width - 28, kKindSize.height / 2},
                              .parent = &plate});
    // An item starts without its tick, and the layer decides which one gets it.
    setSelect(false);
}

void CompanyDonateItem::setSelect(bool selected) {
    tick_->setVisible(selected);
}

CompanyDonatePropItem::CompanyDonatePropItem(const CompanyExchangeRow& tier,
                                             std::function<void(CompanyDonatePropItem&)> onOpen)
    : Node(kTierArea), tier_(tier) {
    setAnchor(Anchor::center);
    // The tier's type is the key of its gift bag. Without such a bag `rewards_` stays empty, and
    // both the icon and the claim panel leave the gift out.
    if (const GiftBagRow* bag = staticData().GiftBagData.find(tier.type))
        rewards_ = companyGifts(*bag, kTierPropScale);
    ui::createImage({.pic = "company_ui/tier_area.png", .anchor = Anchor::bottomLeft, .parent = this},
                    onRelease([this, onOpen = std::move(onOpen)] {
                        playEffect(Effect::NormalCommit);
                        onOpen(*this);
                    }));
    // An empty node carries the scale and the pulse, so the picture in it can be replaced without
    // touching either.
    icon_ = addAt(size().center());
    ui::createLabelBMFont({.font = "fonts/itemsale_num.fnt",
                           .txt = tier.amount,
                           .anchor = Anchor::right,
                           .pos = {44, -12},
                           .scale = 0.8,
                           .parent = this});
    ui::createSprite({.pic = "company_ui/contribution.png", .pos = {56, -12}, .scale = 0.6, .parent = this});
    // Must come after `rewards_` and `icon_` are set, as it draws the one into the other.
    update_data();
}

// The amount is compared first: with 480 given today a tier of 500 is pending whatever its claim
// mark says. From exactly 500 on it is claimable until it is marked as claimed.
TierState CompanyDonatePropItem::state() const {
    const auto& membership = *own();
    if (tier_.amount > membership.dayContribution)
        return TierState::Pending;
    return membership.tierClaimed(tier_.sysId) ? TierState::Claimed : TierState::Claimable;
}

void CompanyDonatePropItem::drawIcon(bool grey) {
    // The old picture is dropped first, since this runs again on each update and pictures would
    // otherwise pile up.
    icon_->removeAllChildren();
    if (rewards_.empty())
        return;
    // Only a hero's face lies on the sample box; what the tier brings is told in its panel.
    const RewardTuple& first = rewards_.front();
    Node& gift = addCompanyGift(*icon_, {}, first, {.framed = first.focus.has_value(), .withCount = false});
    if (!grey)
        return;
    // A grey copy of the same picture, with the piece mark over it as it was.
    for (Node* child : gift.children()) {
        if (auto* picture = dynamic_cast<Sprite*>(child); picture && child->zOrder() < 2)
            picture->setGrey(true);
    }
}

void CompanyDonatePropItem::update_data() {
    const TierState now = state();
    // An update may come in the middle of a pulse. Without the stop a second pulse would run
    // beside the first, and without the reset a claimed icon would stay at whatever size the pulse
    // had reached.
    icon_->stopAllActions();
    icon_->setScale(kRestScale);
    drawIcon(now == TierState::Claimed);
    if (now != TierState::Claimable)
        return;
    std::vector<Action> pulse;
    // Eight steps of 0.2 seconds make a cycle of 1.6 seconds, from 0.5 down to 0.3 and back. The
    // last step equals `kRestScale`, so the loop repeats without a jump.
    for (const double scale : {0.45, 0.4, 0.35, 0.3, 0.35, 0.4, 0.45, 0.5})
        pulse.push_back(act::scaleTo(0.2, scale));
    icon_->run(act::forever(act::sequence(std::move(pulse))));
}

CompanyDonatePropLayer::CompanyDonatePropLayer(CompanyLogic& logic) : logic_(logic) {
    ui::addClosingVeil(*this, ui::kDialogFrame, [this] { removeFromParent(); });
}

// The constructor only lays the veil; the window appears with this call, which is meant to be made
// once for each panel.
void CompanyDonatePropLayer::init(const std::vector<RewardTuple>& rewards, const CompanyExchangeRow& tier,
                                  TierState state) {
    Node& window = add();
    ui::addWindowPicture(window, ui::kWindowPicture);
    ui::createLabel({.txt = ui::textOf("company.donate.reward_title"),
                     .size = 26,
                     .color = COLOR::FONT1,
                     .pos = {0, 168},
                     .parent = &window});
    ui::createSprite({.pic = "company_ui/line.png", .pos = {0, 142}, .parent = &window});
    ui::createLabel({.txt = ui::textOf("company.donate.reach", tier.amount),
                     .size = 22,
                     .color = COLOR::FONT2,
                     .pos = {0, 112},
                     .parent = &window});
    // Only the first reward of the tier is shown, even if its bag holds more.
    if (!rewards.empty()) {
        const RewardTuple& first = rewards.front();
        addCompanyGift(window, {0, 10}, first, kClaimLook);
        ui::createLabel({.txt = first.name, .size = 20, .color = COLOR::FONT1, .pos = {0, -72}, .parent = &window});
    }
    const bool claimed = state == TierState::Claimed;
    // The handler keeps a reference to `tier`, so that row must outlive the panel. A pending tier
    // has the same caption as a claimable one and differs only in being disabled.
    Button& claim = ui::addWindowButton(window, ui::textOf(claimed ? "lchar_yi_ling_qu" : "lchar_ling_qu"), {0, -144},
                                        onRelease([this, &tier] {
                                            playEffect(Effect::NormalCommit);
                                            logic_.request_getDonate(tier.type, tier.sysId);
                                        }));
    // The state is the one passed in; an open panel does not follow later changes.
    claim.setEnabled(state == TierState::Claimable);
}

CompanyDonateLayer::CompanyDonateLayer(CompanyLogic& logic) : logic_(logic) {
    ui::addClosingVeil(
        *this, {}, [this] { removeFromParent(); }, ui::CloseSound::Silent);
    ui::addWindow(*this, ui::kWideWindowPicture, kWindow);
    ui::createLabel({.language = "company.donate.title", .color = COLOR::FONT1, .pos = {0, 214}, .parent = this});
    // The kinds and the bar come before the `redraw` at the end, which writes to the label, the
    // bar and the tiers without testing them.
    addKinds();
    addBar();
    ui::addWindowButton(*this, ui::textOf("lchar_gong_xian"), kDonate, onRelease([this] {
        playEffect(Effect::NormalCommit);
        // If no kind is selected, the tap makes its sound and sends nothing.
        if (selected_)
            logic_.reqeust_contribution(selected_->kind().sysId);
    }));
    redraw();
}

void CompanyDonateLayer::addKinds() {
    for (const CompanyDonateRow& kind : staticData().CompanyDonateData) {
        // The place follows the id, not the order of the table, so ids should run from 1 without
        // gaps. Id 4 gives k = 3: second column, second row, at x = -135 + 270 = 135 and y = 130 -
        // 100 = 30.
        const int k = kind.sysId - 1;
        auto& item = addAt<CompanyDonateItem>(kFirstKind + Vec2{kKindAcross * (k % 2), -kKindDown * (k / 2)}, kind,
                                              [this](CompanyDonateItem& chosen) { select(chosen); });
        kinds_.emplace_back(item);
        // The kind with id 1 is the one selected at the start.
        if (kind.sysId == 1)
            select(item);
    }
}

void CompanyDonateLayer::select(CompanyDonateItem& item) {
    // A second tap on the selected kind changes nothing, so once a kind is selected there is
    // always exactly one.
    if (selected_.get() == &item)
        return;
    if (selected_)
        selected_->setSelect(false);
    selected_ = item;
    item.setSelect(true);
}

void CompanyDonateLayer::addBar() {
    day_ = ui::createLabel({.size = 20, .color = COLOR::FONT1, .anchor = Anchor::left, .pos = kDay, .parent = this});
    ui::createNineSlice(
        {.pic = "company_ui/a_exp_bar0.png", .size = {kBarWidth + 8, 26}, .pos = {0, kBarY}, .parent = this});
    bar_ = ui::createLoadingBar({.pic = "company_ui/donate_bar.png", .pos = {0, kBarY}, .parent = this});
    const auto& tiers = staticData().CompanyExchangeData;
    for (const CompanyExchangeRow& tier : tiers) {
        // The bar is centred on x 0, so it starts at -240. A tier of 800 stands a quarter of the
        // way along, at -240 + 480 * 800 / 3200 = -120, just where the filling ends when 800 is
        // reached.
        const double x = -kBarWidth / 2 + kBarWidth * static_cast<double>(tier.amount) / kBarFull;
        tiers_.emplace_back(addAt<CompanyDonatePropItem>({x, kBarY + 52}, tier,
                                                         [this](CompanyDonatePropItem& opened) { openTier(opened); }));
    }
}

void CompanyDonateLayer::redraw() {
    const Amount day = own()->dayContribution;
    day_->setText(fmt::format("{}:{}/{}", ui::textOf("company.donate.day"), day, kDayContributionCap));
    // Uses the same full value as the tier places, so that bar and tiers agree: 1600 gives 50
    // percent.
    bar_->setPercent(static_cast<double>(day) / kBarFull * 100);
    // Any tier may have been reached or claimed since the last drawing, so all of them work out
    // their state again.
    for (const auto& tier : tiers_)
        tier->update_data();
}

void CompanyDonateLayer::update_exp() {
    redraw();
    if (selected_)
        ui::pop::show(ui::textOf("company.donate.done", selected_->kind().contribution, selected_->kind().exp));
}

void CompanyDonateLayer::getDonateCallback() {
    redraw();
    // The tier may have been claimed with its panel already closed, hence the test.
    if (claim_)
        claim_->removeFromParent();
}

void CompanyDonateLayer::openTier(CompanyDonatePropItem& tier) {
    // An earlier claim panel goes first, so that at most one is open and `claim_` refers to it.
    if (claim_)
        claim_->removeFromParent();
    // Like a dialog, in the middle of the window rather than of the donation panel, which stands lower.
    claim_ = addAt<CompanyDonatePropLayer>(toLocal(windowSize().center()), logic_);
    // Lifts the panel over the window and the tier items, which are children of the same layer.
    claim_->setZOrder(10);
    claim_->init(tier.rewards(), tier.tier(), tier.state());
}

} // namespace qm
