#pragma once

#include "rules/combat/CombatCommonCardEntity.h"
#include "rules/combat/CombatPVECardEntity.h"

#include <string>
#include <vector>

// The files that a battle draws, so that they can be loaded before it starts. A row that the static data lacks names
// no file.

namespace qm {

struct CombatSceneRow;

using FileNames = std::vector<std::string>;

/// Paths of pictures, each once. A battle without a scene has a null one.
FileNames prevLoadCardArmature(const CombatLineup& lineup);
FileNames prevLoadCardEffect(const CombatLineup& lineup);
FileNames prevLoadSceneEffect(const CombatSceneRow* scene);
FileNames prevLoadSceneBg(const CombatSceneRow* scene);
/// The name of the skeleton of each fighter.
FileNames prevLoadArmatureData(const CombatLineup& lineup);
/// The names of the sheets of the effects that a line-up can show, each once.
FileNames effectNames(const CombatLineup& lineup);
/// The same for the fighters of a replay, whose cards have rows.
FileNames effectNames(const std::vector<CombatCommonCardEntity>& fighters);

std::string scenePicture(int picId);
/// The name of the sheet of a scene's effect.
std::string sceneEffectName(int effectId);

inline constexpr char kFigureFolder[] = "armature/cards/";
inline constexpr char kSkillEffectFolder[] = "movie/combat_skill/";
inline constexpr char kSceneEffectFolder[] = "movie/combat_scene/";
inline constexpr char kOtherEffectFolder[] = "movie/combat_other/";

} // namespace qm
