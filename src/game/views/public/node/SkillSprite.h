#pragma once

#include "game/views/public/node/IconNode.h"

namespace qm {

/// A hero's skill in one of the frames 1 to 5. The id 0 is an empty frame.
class SkillSprite : public IconNode {
public:
    Handle<Sprite> bg;
    Handle<Sprite> img;

    /// Shows only the frame.
    void init(int skillId, int frameNumber, Callback onClick = {});
    /// A skill that is not unlocked is grey.
    void fun_Refresh(int skillId, int iconId, int frameNumber, bool unlocked);

private:
    void showFrame(int skillId, int frameNumber);
};

} // namespace qm
