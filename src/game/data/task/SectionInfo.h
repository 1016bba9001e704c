#pragma once

#include "rules/CampaignRules.h"
#include "rules/tables/CampaignRows.h"

#include <memory>
#include <vector>

namespace qm {

class Value;

/// A section that the player has reached. The campaign's record, the wheel and the result screen all hold the same
/// entry, and change it in place. The rows are null only in an entry that the record passes over.
struct SectionInfo {

    int mainId = 0;
    int star = 0; ///< 0 until it is won.
    int openType = 1;
    int num = 0;      ///< The attempts left today.
    int resetNum = 0; ///< How often they were bought back today.
    const SectionRow* sectionData = nullptr;
    const ChapterRow* chapterData = nullptr;

    /// From [mainId, star, openType, num, resetNum]. Without the last two, all of the day's attempts are left. Throws
    /// `ValueError`.
    static std::shared_ptr<SectionInfo> init(const Value& row);
    static std::shared_ptr<SectionInfo> initWithVal(int mainId, int star, int openType, int num, int resetNum);

    bool isResource() const { return sectionData->isResource(); }
    /// Whether fights and sweeps spend its attempts of the day: those of resource sections and of the sub line do.
    bool hasAttempts() const { return isResource() || chapterData->type == ChapterType::Sub; }
    bool hasAllStars() const { return star >= kMostStars; }

    void fields(auto& field) {
        field("mainId", mainId)("star", star)("openType", openType)("num", num)("resetNum", resetNum);
    }
};

using SectionEntry = std::shared_ptr<SectionInfo>;
using SectionEntries = std::vector<SectionEntry>;

/// A section of the activity line, which has no stars.
struct ActivitySectionInfo : SectionInfo {
    /// From [mainId, openType, num]. Throws `ValueError`.
    static SectionEntry init(const Value& row);
};

/// A chapter that the player has reached.
struct ChapterInfo {
    enum class Age { Old = 1, Newest = 2 };

    explicit ChapterInfo(const ChapterRow& chapter, Age age = Age::Old)
        : id(chapter.sysId), newOpen(age), chapterData(&chapter) {}

    int id;
    Age newOpen;
    const ChapterRow* chapterData;

    void fields(auto& field) { field("id", id)("newOpen", newOpen); }
};

} // namespace qm
