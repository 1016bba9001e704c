/*
 * Fills a skill list entry in two steps: the player's own values from a reply, then the display
 * values from the static row.
 */
#include "game/data/card/SkillInfo.h"

#include "platform/core/Value.h"

#include <utility>

namespace qm {

void SkillInfo::init(const Value& source) {
    const bool named = source.has("id");
    id = (named ? source["id"] : source.column(1)).toInt();
    skillId = (named ? source["skillId"] : source.column(2)).toInt();
    status = (named ? source["status"] : source.column(3)).toInt();
}

void SkillInfo::prase(const SkillRow& row) {
    // The exchange sets the flag and tests its old value, so later rows are ignored.
    if (!std::exchange(hasData, true)) {
        image = row.image;
        skillType = row.skillType;
        name = row.name;
        describe = row.describe;
    }
}

} // namespace qm
