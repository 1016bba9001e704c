#pragma once

#include "game/views/layers/train/BonusTiles.h"
#include "game/views/layers/train/CountBar.h"
#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <functional>

namespace qm {

class BonusTiles;
class Button;
class CardInfo;
class CountBar;
class Label;
class TrainMaterialScroll;
struct EquipmentRow;

/// The dialog in which a worn piece is enchanted. It is made for one opening, so it always lists what the bag holds; a
/// tap beside it removes it, with whatever was chosen.
class TrainEquipDialog : public Layer {
public:
    TrainEquipDialog(std::reference_wrapper<const CardInfo> card, int slot,
                     std::reference_wrapper<const EquipmentRow> piece);

    /// Shows the energy that the piece has just gained.
    void afterTrain();

protected:
    /// Moves the bar towards the chosen energy, a step in half a second.
    void update(double seconds) override;

private:
    void addPiece();
    void addFooter();
    /// Shows the piece as it is, with nothing chosen.
    void showInfo();
    /// Lights the stars; those beyond the ones lit before grow into place.
    void showStars(int stars);
    void showBonuses(int stars);
    void showEnergy(double energy);
    void engUpdate(int change);
    void confirm();

    int nowEng() const;
    /// The energy that the piece would hold with the chosen materials.
    int targetEng() const;
    Amount cost() const;

    const CardInfo& card_;
    int slot_;
    const EquipmentRow& piece_;
    int wholeEng_;
    int chosenEng_ = 0;
    double shownEng_ = 0;
    int starNum_ = 0;
    Handle<Node> body_;
    Handle<Node> stars_;
    Handle<BonusTiles> bonuses_;
    Handle<CountBar> bar_;
    Handle<TrainMaterialScroll> picker_;
    Handle<Label> cost_;
    Handle<Button> btnConfirm_;
};

} // namespace qm
