/*
 * Draws a skill picture over a frame picture, both made at the first call and reused after that,
 * so one node can be refreshed from skill to skill.
 */
#include "game/views/public/node/SkillSprite.h"

#include "util/Format.h"

namespace qm {

void SkillSprite::init(int skillId, int frameNumber, Callback onClick) {
    showFrame(skillId, frameNumber);
    setListener(std::move(onClick));
}

void SkillSprite::fun_Refresh(int skillId, int iconId, int frameNumber, bool unlocked) {
    showFrame(skillId, frameNumber);
    img->setPicture(skillId == 0 ? "" : formatText("skills_icon/%d.png", iconId));
    img->setGrey(!unlocked);
}

void SkillSprite::showFrame(int skillId, int frameNumber) {
    mId = skillId;
    // `init` and `fun_Refresh` both come through here, so either may be called first and `img`
    // exists before it is used.
    if (!bg) {
        bg = add<Sprite>();
        img = add<Sprite>();
    }
    // The id 0 takes frame 0 whatever frame number was passed.
    bg->setPicture(formatText("common/skill_bg/skill_bg_%d.png", skillId == 0 ? 0 : frameNumber));
}

} // namespace qm
