/*
 * Builds a confirm dialog that sets what an allowance gives at the player's VIP level against what
 * it gives one level up. `initLayer` first turns away a player at the top level, then has the base
 * set up the dialog and adds its own rows. `offerOf` turns the kind into text keys and member
 * pointers, through which `allowanceAt` reads the static rows.
 */
#include "game/views/public/layer/VipBuyConfirmLayer.h"

#include "frame/managers/NativeDbManager.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"

namespace qm {
namespace {

struct Offer {
    /// The keys of its texts; an offer without a title shows no numbers.
    const char* message;
    const char* title = nullptr;
    // The column of the VIP row that holds the allowance. It must be set wherever `title` is,
    // since `allowanceAt` reads through it without a check.
    int VipRow::*byVip = nullptr;
    // Null where the player's own level adds nothing, as for elite resets.
    int PlayerLevelRow::*byLevel = nullptr;
};

Offer offerOf(VipAllowance kind) {
    constexpr auto kMorePurchases = "vip.more.purchases";
    constexpr auto kPurchases = "vip.purchases";
    switch (kind) {
    case VipAllowance::Energy:
        return {"vip.more.energy", kPurchases, &VipRow::energyBuyNum, &PlayerLevelRow::energyBuyNum};
    case VipAllowance::SkillPoints:
        return {"vip.skill.unlock"};
    case VipAllowance::LadderChallenges:
        return {kMorePurchases, kPurchases, &VipRow::ladderChallengeBuyNum, &PlayerLevelRow::ladderChallengeBuyNum};
    case VipAllowance::EliteResets:
        return {kMorePurchases, kPurchases, &VipRow::sectionBuy};
    case VipAllowance::EncounterChallenges:
        return {kMorePurchases, kPurchases, &VipRow::shakeChallengeBuyNum, &PlayerLevelRow::shakeChallengeBuyNum};
    case VipAllowance::GoldHand:
        return {"vip.more.goldhand", "vip.goldhand", &VipRow::goldHand};
    }
    return {kMorePurchases};
}

// Adds the share of the player's level to that of the VIP level. The former is the same on both
// sides of the comparison, so the two figures differ by the VIP rows alone.
int allowanceAt(const Offer& offer, int vipLevel) {
    const int byLevel = offer.byLevel ? staticData().PlayerLevelData.orBlank(userInfo().level).*offer.byLevel : 0;
    return staticData().VipData.orBlank(vipLevel).*offer.byVip + byLevel;
}

constexpr double kMiddleX = kDesignSize.width / 2;
constexpr double kRows[] = {440, 365, 290};
constexpr double kColumnStep = 90;
constexpr double kBadgeScale = 0.8;
constexpr char kArrow[] = "main_ui/e_arrow.png";

void addText(Node& parent, ui::Txt text, Vec2 pos, Color color = COLOR::FONT4, Vec2 anchor = Anchor::center) {
    ui::createText({.txt = std::move(text), .color = color, .anchor = anchor, .pos = pos, .parent = &parent});
}

void addBadges(Node& parent, int vipLevel, double y) {
    for (const int next : {0, 1}) {
        // The factor 2 * next - 1 is -1 for the present level and 1 for the next, so the badges
        // stand 90 left and 90 right of the arrow.
        ui::createSprite({.pic = formatText("vip_ui/s_vip_%d.png", vipLevel + next),
                          .pos = {kMiddleX + (2 * next - 1) * kColumnStep, y},
                          .scale = kBadgeScale,
                          .parent = &parent});
    }
    parent.addAt<Sprite>({kMiddleX, y}, kArrow);
}

void addNumbers(Node& parent, const Offer& offer, int vipLevel, double y) {
    addText(parent, zq::text(offer.title), {kMiddleX - kColumnStep - 24, y}, COLOR::FONT4, Anchor::right);
    addText(parent, allowanceAt(offer, vipLevel), {kMiddleX - kColumnStep, y});
    parent.addAt<Sprite>({kMiddleX, y}, kArrow);
    addText(parent, allowanceAt(offer, vipLevel + 1), {kMiddleX + kColumnStep, y}, COLOR::GREEN2);
}

} // namespace

void VipBuyConfirmLayer::initLayer(VipAllowance kind, std::function<void()> okFn) {
    const int vipLevel = userInfo().vipLevel;
    const VipRow* highest = staticData().VipData.last();
    // An empty VIP table is treated like the top level. `okFn` is dropped on this path.
    if (!highest || vipLevel >= highest->sysId) {
        init(zq::text("vip.top"), {}, {.maskClose = false});
        return;
    }
    init("", std::move(okFn),
         {.type = ConfirmType::OkCancel, .maskClose = false, .btnOkText = zq::text("vip.recharge")});

    const Offer offer = offerOf(kind);
    // With numbers the rows stand at 440, 365 and 290; without them the message moves down to 365
    // and the badges to 290.
    const int firstRow = offer.title ? 0 : 1;
    addText(*this, zq::text(offer.message), {kMiddleX, kRows[firstRow]});
    addBadges(*this, vipLevel, kRows[firstRow + 1]);
    if (offer.title)
        addNumbers(*this, offer, vipLevel, kRows[2]);
}

} // namespace qm
