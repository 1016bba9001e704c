#pragma once

#include "game/views/layers/train/TrainPanel.h"
#include "rules/tables/CardRows.h"
#include "util/Numbered.h"

#include <functional>

namespace qm {

class Button;
class CardInfo;
class CardSkillItem;
class Label;

/// The third tab of the training screen: a hero's four skills, under the player's skill points. It counts those forward
/// for as long as it lives.
class CardSkillLayer : public TrainPanel {
public:
    /// `onRaised` runs after a skill has gained a level.
    explicit CardSkillLayer(const std::function<void()>& onRaised);

    void fun_Refresh(const CardInfo& card);

private:
    void addPointsLine();
    /// The count and the time to the next point. Each tick of the clock shows the time as from the tick to come.
    void refreshPerCoolingTime(bool onTick = true);
    void offerPoints();

    Numbered<Handle<CardSkillItem>, kCardSkills> rows_;
    Handle<Label> points_;
    Handle<Label> pointsStatus_;
    Handle<Button> btnBuy_;
};

} // namespace qm
