/*
 * Lets the player choose materials for a worn piece and shows what their energy would do. The
 * picker reports a change to engUpdate, which sets cost and button at once, while update lets the
 * bar follow over the next frames. confirm only sends the request; afterTrain then shows the new
 * state from the card, which nowEng reads afresh. Card and piece are held by reference and have to
 * outlive the dialog.
 */
#include "game/views/layers/train/TrainEquipDialog.h"

#include "frame/managers/AudioManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/constants/AttributeString.h"
#include "frame/ui/Factories.h"
#include "game/data/UserInfo.h"
#include "game/data/card/CardInfo.h"
#include "game/logic/TrainLogic.h"
#include "game/views/layers/train/TrainEffect.h"
#include "game/views/layers/train/TrainMaterialScroll.h"
#include "game/views/layers/train/TrainPanel.h"
#include "game/views/public/layer/DialogParts.h"
#include "platform/native/ui/Toast.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Size kWindow{720, 520};
constexpr Vec2 kIcon{-258, 124};
constexpr Vec2 kName{-322, 218};
constexpr Vec2 kLastStar{304, 218};
constexpr double kStarStep = 38;
constexpr double kStarScale = 1.25;
constexpr Vec2 kBonuses{76, 124};
constexpr Vec2 kBar{0, 22};
constexpr Vec2 kPicker{0, -72};
constexpr double kFooterY = -194;
constexpr Color kTooDear{255, 0, 0};
constexpr TrainEffect kNewStar{"train_equip_eff", 9, 0.9, 0.1};

} // namespace

TrainEquipDialog::TrainEquipDialog(std::reference_wrapper<const CardInfo> card, int slot,
                                   std::reference_wrapper<const EquipmentRow> piece)
    : card_(card), slot_(slot), piece_(piece), wholeEng_(fullEnchantEnergy(staticData(), piece_.rank)) {
    ui::addMask(*this, [this] { removeFromParent(); });
    body_ = addAt(TrainPlace::dialog);
    ui::addWindow(*body_, ui::kWindowPicture, kWindow);
    addPiece();
    bar_ = body_->addAt<CountBar>(kBar, Size(648, 30));
    picker_ = body_->addAt<TrainMaterialScroll>(kPicker, [this](int change) { engUpdate(change); });
    addFooter();
    // Set before showInfo, so that the stars already earned appear at full size and do not grow.
    starNum_ = CardInfo::getStarNum(piece_.rank, nowEng()).stars;
    showInfo();
    setUpdating(true);
}

void TrainEquipDialog::addPiece() {
    ui::createLabel({.txt = piece_.name,
                     .size = 28,
                     .fontName = FONT::TE_HEI,
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = kName,
                     .parent = body_.get()});
    Node& icon = body_->addAt(kIcon);
    icon.setScale(1.25);
    icon.add<Sprite>(formatText("train_ui/eqitem%d_b.png", piece_.rank - 1));
    icon.add<Sprite>(formatText("equip_icon/%d.png", piece_.pic)).setScale(0.75);
    stars_ = body_->add();
    bonuses_ = body_->addAt<BonusTiles>(kBonuses, Size(246, 30));
}

void TrainEquipDialog::addFooter() {
    ui::createLabel({.language = "train_jia_gong_fei",
                     .color = COLOR::FONT1,
                     .anchor = Anchor::left,
                     .pos = {-322, kFooterY},
                     .parent = body_.get()});
    ui::createNineSlice(
        {.pic = "bag_ui/price_bg.png", .size = {200, 44}, .pos = {-112, kFooterY}, .parent = body_.get()});
    body_->addAt<Sprite>({-188, kFooterY}, "common/coin.png");
    cost_ = ui::createLabel({.size = 24, .pos = {-100, kFooterY}, .parent = body_.get()});
    btnConfirm_ =
        ui::addWindowButton(*body_, zq::text("train_que_ren"), {234, kFooterY}, onRelease([this] { confirm(); }));
}

// The order matters: showStars compares with the old `starNum_`, so that is replaced only
// afterwards, and the choice is cleared after the picker's refresh, so the cost starts from
// nothing chosen.
void TrainEquipDialog::showInfo() {
    const int stars = CardInfo::getStarNum(piece_.rank, nowEng()).stars;
    showStars(stars);
    showBonuses(stars);
    starNum_ = stars;
    picker_->refresh();
    chosenEng_ = 0;
    engUpdate(0);
    showEnergy(nowEng());
}

void TrainEquipDialog::showStars(int stars) {
    // The stars at full energy give the number of places, counted back from the last: of 5, the
    // first stands at x 304 - 4 * 38 = 152.
    const int steps = CardInfo::getStarNum(piece_.rank, wholeEng_).stars;
    stars_->removeAllChildren();
    for (int star = 1; star <= steps; ++star) {
        const Vec2 place = kLastStar - Vec2((steps - star) * kStarStep, 0);
        stars_->addAt<Sprite>(place, "train_ui/card_star_d.png").setScale(kStarScale);
        if (star > stars)
            continue;
        auto& lit = stars_->addAt<Sprite>(place, "common/card_star.png");
        lit.setScale(star > starNum_ ? 0 : kStarScale);
        lit.run(act::scaleTo(0.3, kStarScale));
    }
}

void TrainEquipDialog::showBonuses(int stars) {
    const std::vector<AttributeBonus> growth = parseBonuses(piece_.addTypeRrowth);
    std::vector<std::string> lines;
    for (const auto& [attribute, value] : parseBonuses(piece_.addType)) {
        lines.push_back(formatText("%s+%s", AttributeString(attribute), value));
        // Growth is matched by attribute, not by place in the list: a bonus of 10 with growth 2
        // reads +10 and +6 at three stars.
        const auto grown = std::ranges::find(growth, attribute, &AttributeBonus::attribute);
        if (stars > 0 && grown != growth.end())
            lines.back() += formatText("{9,144,15|+%s}", grown->value * stars);
    }
    bonuses_->show(lines);
}

void TrainEquipDialog::showEnergy(double energy) {
    shownEng_ = energy;
    // getStarNum gets whole energy, so the fraction is added back for the bar: with 40 missing of
    // a step of 100 and a fraction of 0.5, it shows 60.5.
    const EnchantProgress progress = CardInfo::getStarNum(piece_.rank, static_cast<int>(energy));
    bar_->setFill(energy == nowEng() ? "" : "train_ui/equip_exp.png");
    bar_->show(progress.step - progress.missing + floorMod(energy, 1), progress.step);
}

void TrainEquipDialog::engUpdate(int change) {
    chosenEng_ += change;
    picker_->setUpper(targetEng() >= wholeEng_);
    cost_->setText(cost());
    cost_->setColor(cost() > userInfo().gold ? kTooDear : COLOR::YELLOW);
    // With nothing chosen, or no room for more energy, the cost is 0 and there is nothing to
    // confirm.
    btnConfirm_->setEnabled(cost() != 0);
}

void TrainEquipDialog::update(double seconds) {
    if (shownEng_ == targetEng())
        return;
    // Two steps a second, by the length of the step the bar is in. The clamp lands exactly on the
    // target, which the test above relies on, and works downwards too when materials are put back.
    const double reach = CardInfo::getStarNum(piece_.rank, static_cast<int>(shownEng_)).step * seconds * 2;
    showEnergy(std::clamp<double>(targetEng(), shownEng_ - reach, shownEng_ + reach));
}

void TrainEquipDialog::confirm() {
    playEffect(Effect::NormalCommit);
    // A price beyond the player's gold only turns red and leaves the button on, so it is stopped
    // here.
    if (cost() > userInfo().gold)
        return ui::pop::show(zq::text("train_jin_bi_bu_zu"));
    TrainLogic::fun_trainPay(card_.id, slot_, chosenMaterials(picker_->materials()));
}

void TrainEquipDialog::afterTrain() {
    // Compared before showInfo, which overwrites `starNum_`.
    if (CardInfo::getStarNum(piece_.rank, nowEng()).stars > starNum_)
        kNewStar.start(*body_, kIcon);
    showInfo();
}

int TrainEquipDialog::nowEng() const {
    return card_.enchantEnergy(slot_);
}

int TrainEquipDialog::targetEng() const {
    // The inner min stops at what the piece can take; the outer max keeps one already above that
    // limit from showing a loss.
    return std::max(nowEng(), std::min(nowEng() + chosenEng_, wholeEng_));
}

Amount TrainEquipDialog::cost() const {
    // Only energy that fits is paid for: with 80 of 100 held, 50 chosen and a price of 10, the
    // cost is 20 * 10 = 200.
    return (targetEng() - nowEng()) * staticData().EnchantData.orBlank(piece_.rank).needGold;
}

} // namespace qm
