#pragma once

namespace qm::assets {

class Plan;

// Each adds the jobs of one kind of content to the plan.
void planPictures(Plan& plan);
void planSheets(Plan& plan);
void planFonts(Plan& plan);
void planParticles(Plan& plan);
void planSkeletons(Plan& plan);
void planSounds(Plan& plan);
void planTexts(Plan& plan);
void planData(Plan& plan);

} // namespace qm::assets
