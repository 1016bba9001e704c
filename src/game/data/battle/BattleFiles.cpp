/*
 * Works out which pictures a battle needs from its line-ups and its scene. For fighters, a card id
 * leads through the static tables to a figure or to effect ids, and those to sheet names; for a
 * scene, each depth gives an id that is turned into a path. Ids without a row are dropped on the
 * way, and repeated names are merged, so the lists can go straight to a loader. Nothing is loaded
 * or kept here.
 */
#include "game/data/battle/BattleFiles.h"

#include "frame/managers/NativeDbManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace qm {
namespace {

// Keeps the order in which paths first turn up. The search is linear, which suits the short lists
// of one battle.
void addOnce(FileNames& paths, std::string path) {
    if (std::ranges::find(paths, path) == paths.end())
        paths.push_back(std::move(path));
}

std::string sheetPicture(std::string_view folder, std::string_view name) {
    return fmt::format("appassets/res/{}{}.png", folder, name);
}

// Collects ids from three places: the card itself, the skills of its `BrokenRow`, and the buffs of
// those skills. The list may hold repeats and ids without a row; `addEffectNames` sorts both out.
std::vector<int> effectsOf(int cardId) {
    const StaticData& db = staticData();
    std::vector<int> ids;
    if (const CardRow* card = db.CardData.find(cardId))
        ids = {card->flyegg, card->hiteffect};
    const BrokenRow* broken = db.BrokenData.find(cardId);
    // A card without a `BrokenRow` falls back to the blank one, so the loop needs no null check.
    for (int skillId : (broken ? *broken : kBlankRow<BrokenRow>).skill) {
        const SkillRow* skill = db.SkillData.find(skillId);
        if (!skill)
            continue;
        ids.insert(ids.end(), {skill->effect, skill->hitEffect});
        for (int buffId : skill->skillEffectID) {
            if (const BuffRow* buff = db.BuffData.find(buffId))
                ids.push_back(buff->buff);
        }
    }
    return ids;
}

// `id` selects which field of a depth is read and `pathOf` turns it into a path, so backgrounds
// and effects share this walk from far to near. An id of 0 means that the depth has no picture.
FileNames sceneFiles(const CombatSceneRow* scene, int SceneDepth::*id, std::string (*pathOf)(int)) {
    FileNames paths;
    if (!scene)
        return paths;
    for (const SceneDepth* depth : {&scene->far, &scene->mid, &scene->near}) {
        if (depth->*id != 0)
            addOnce(paths, pathOf(depth->*id));
    }
    return paths;
}

} // namespace

FileNames prevLoadCardArmature(const CombatLineup& lineup) {
    FileNames paths;
    // Two fighters with the same image give the same name twice, hence `addOnce`.
    for (const std::string& name : prevLoadArmatureData(lineup))
        addOnce(paths, sheetPicture(kFigureFolder, name));
    return paths;
}

namespace {

void addEffectNames(FileNames& names, int cardId) {
    for (int id : effectsOf(cardId)) {
        if (const EffectRow* effect = staticData().EffectData.find(id))
            addOnce(names, effect->txName);
    }
}

} // namespace

FileNames effectNames(const CombatLineup& lineup) {
    FileNames names;
    for (const CombatPVECardEntity& fighter : lineup)
        addEffectNames(names, fighter.cardId);
    return names;
}

FileNames effectNames(const std::vector<CombatCommonCardEntity>& fighters) {
    FileNames names;
    for (const CombatCommonCardEntity& fighter : fighters)
        addEffectNames(names, fighter.cardId);
    return names;
}

FileNames prevLoadCardEffect(const CombatLineup& lineup) {
    FileNames paths;
    // `effectNames` has already removed repeats, and different names give different paths, so a
    // plain append is enough.
    for (const std::string& name : effectNames(lineup))
        paths.push_back(sheetPicture(kSkillEffectFolder, name));
    return paths;
}

FileNames prevLoadSceneEffect(const CombatSceneRow* scene) {
    // Effect 5 becomes "appassets/res/movie/combat_scene/scene_5.png".
    return sceneFiles(scene, &SceneDepth::effectId,
                      [](int id) { return sheetPicture(kSceneEffectFolder, sceneEffectName(id)); });
}

FileNames prevLoadSceneBg(const CombatSceneRow* scene) {
    return sceneFiles(scene, &SceneDepth::picId, scenePicture);
}

FileNames prevLoadArmatureData(const CombatLineup& lineup) {
    FileNames names;
    for (const CombatPVECardEntity& fighter : lineup) {
        if (const CardRow* card = staticData().CardData.find(fighter.cardId))
            names.push_back(std::to_string(card->image));
    }
    return names;
}

std::string scenePicture(int picId) {
    return fmt::format("common/combat_scene/{}.png", picId);
}

std::string sceneEffectName(int effectId) {
    return fmt::format("scene_{}", effectId);
}

} // namespace qm
