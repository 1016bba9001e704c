#pragma once

#include "platform/core/Geometry.h"
#include "rules/tables/CardRows.h"
#include "rules/tables/CombatRows.h"
#include "rules/tables/ItemRows.h"
#include "util/Numbers.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qm {

enum class ChapterType { Main = 1, Sub = 2, Activity = 3 };

/// A chapter of the campaign.
struct ChapterRow {
    int sysId = 0;
    std::string name;
    ChapterType type{};
    int chapterNo = 0;
    int difficult = 0; ///< The player level needed.
    std::string line;  ///< Its place on the world map.
    std::string introduce;
    int map = 0;
    std::string sectionIds;
    int openCondition = 0; ///< 3 for a chapter that is not open yet.

    mutable std::optional<Vec2> lineCalc; ///< Read through StaticData::loadChapter.

    static constexpr auto table = "tbl_b_chapter";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("type", type)("chapterNo", chapterNo)("difficult", difficult);
        column("line", line)("introduce", introduce)("map", map)("sectionIds", sectionIds);
        column("openCondition", openCondition);
    }
};

enum class DropType { Prop = 1, Equipment = 2, Card = 3, EquipmentFragment = 4, Futures = 5 };

/// Something that a section may drop.
struct Drop {
    /// Null, or empty for an unknown type, when there is no such row.
    using Row =
        std::variant<std::monostate, const PropsRow*, const EquipmentRow*, const CardRow*, const FuturesGoodsRow*>;

    DropType type{};
    int id = 0;
    Row data;
};

/// A stage of a chapter.
struct SectionRow {
    int sysId = 0;
    std::string name;
    int chapterId = 0;
    int sectionNo = 0;
    int type = 0;  ///< 1 for a resource section.
    int count = 0; ///< Attempts a day.
    int needEnergy = 0;
    std::string introduce;
    std::string line; ///< Its road on the map of the chapter.
    std::string idrop;
    int sceneId = 0;
    int boss = 0;

    mutable std::optional<std::vector<Vec2>> lineCalc; ///< Read through StaticData::loadSection.
    mutable std::optional<std::vector<Drop>> dropCalc; ///< Read through StaticData::loadSectionDrop.
    mutable const CombatSceneRow* sceneCalc = nullptr; ///< Read through StaticData::loadSectionScene.

    bool isResource() const { return type == 1; }

    static constexpr auto table = "tbl_b_section";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("chapterId", chapterId)("sectionNo", sectionNo)("type", type);
        column("count", count)("needEnergy", needEnergy)("introduce", introduce)("line", line)("idrop", idrop);
        column("sceneId", sceneId)("boss", boss);
    }
};

/// The price of the n-th reset of an elite section on one day.
struct ElitBuyRow {
    int sysId = 0;
    Amount money = 0;

    static constexpr auto table = "tbl_b_jysection_buytimes";
    void columns(auto& column) { column("sysId", sysId)("money", money); }
};

/// A daily task, an achievement or a goal of an activity.
struct TaskRow {
    int sysId = 0;
    std::string name;
    std::string remark;
    std::string introduce;
    int taskType = 0; ///< 1 for a daily task, 2 for an achievement.
    int taskCode = 0; ///< Tasks of one type and code form a chain.
    int taskOrder = 0;
    int level = 0;  ///< The player level from which it is offered.
    int overId = 0; ///< The kind of goal.
    int overParam = 0;
    int iCondition = 0;
    int points = 0;
    int rewardId = 0; ///< A gift bag.

    static constexpr auto table = "tbl_b_task";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("remark", remark)("introduce", introduce)("taskType", taskType);
        column("taskCode", taskCode)("taskOrder", taskOrder)("level", level)("overId", overId)("overParam", overParam);
        column("iCondition", iCondition)("points", points)("rewardId", rewardId);
    }
};

/// A group of goal tasks.
struct TaskInfoRow {
    int sysId = 0;
    std::string name;
    std::string explanation;
    std::string subtype; ///< The type and the subtype, joined by a comma.

    // Filled by StaticData::loadTaskInfo.
    mutable std::optional<int> typeCalc;
    mutable std::optional<int> subtypeCalc;

    static constexpr auto table = "tbl_b_task_info";
    void columns(auto& column) { column("sysId", sysId)("name", name)("explanation", explanation)("subtype", subtype); }
};

/// A team dungeon.
struct TeamFbRow {
    int sysId = 0;
    std::string name;
    std::string present;
    std::string award;
    std::string commonAward;
    std::string rankingAward;

    static constexpr auto table = "tbl_b_team_fb";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("present", present)("award", award)("commonAward", commonAward);
        column("rankingAward", rankingAward);
    }
};

} // namespace qm
