#pragma once

#include "frame/base/UiTips.h"
#include "platform/core/Run.h"
#include "rules/tables/StaticData.h"

#include <filesystem>
#include <map>
#include <string>

namespace qm {

/// Holds the client's static tables for the whole run. They are empty until the loading sequence reads the file.
class NativeDbManager : public Singleton<NativeDbManager> {
public:
    StaticData data;
    std::map<std::string, UiTips> UiTipMap;

    /// Where the update step puts the file of a version.
    static std::filesystem::path filePath(int dbVer);

    /// Reads the file of that version. When a table cannot be read the load ends there, logs why and gives false.
    [[nodiscard]] bool fun_LoadData(int dbVer);
    void fun_ParseData();

    /// No table of tips is loaded, so every key gets a record without any.
    const UiTips& loadUiTips(const std::string& key);

    // Each of these attaches static rows to a record of the campaign, unless it has them already.
    void initSectionData(auto& section) const {
        attach(section.sectionData, data.SectionData, section.mainId);
        if (section.sectionData) {
            attach(section.chapterData, data.ChapterData, section.sectionData->chapterId);
        }
    }
    void initGoalData(auto& goal) const {
        if (!goal.taskGoalData) {
            goal.taskGoalData = data.getTaskInfoByType(goal.type, goal.subType);
        }
    }

private:
    template <class Row>
    static void attach(const Row*& row, const Table<Row>& table, int sysId) {
        if (!row) {
            row = table.find(sysId);
        }
    }
};

/// The static tables of the current run: `staticData().CardData.find(id)`.
const StaticData& staticData();

} // namespace qm
