/*
 * Fills the tables from a file and derives the values that their text columns pack together.
 * fun_LoadData replaces the tables one after another, then works out the points of cards and
 * effects; the battle backgrounds wait for a separate call to fun_ParseData after it. The load
 * functions for chapters, sections, tasks and gift bags parse on demand and store the result on
 * the row, so later calls only read it. The remaining functions search the loaded rows by
 * something other than their id, or fall back when an id is absent.
 */
#include "rules/tables/StaticData.h"

#include "rules/tables/TableReader.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <stdexcept>

namespace qm {
namespace {

void loadCard(CardRow& card) {
    card.coordinateCalc = parsePoint(card.coordinate).value_or(Vec2{});
}

// An offset needs exactly two numbers; with any other count posCalc is left untouched.
void loadEffect(EffectRow& effect) {
    if (const std::vector<int> parts = splitInts(effect.position); parts.size() == 2) {
        effect.posCalc = Vec2(parts[0], parts[1]);
    }
}

/// The point inside a pair of brackets of any kind.
Vec2 bracketedPoint(std::string_view text) {
    // The first and last characters are dropped without looking at them, so "(30,40)" is parsed as
    // "30,40". The length test keeps size() - 2 from wrapping round on shorter text.
    return text.size() < 2 ? Vec2{} : parsePoint(text.substr(1, text.size() - 2)).value_or(Vec2{});
}

SceneDepth parseDepth(std::string_view scene, std::string_view location) {
    std::vector<int> parts = splitInts(scene);
    // Padding with zeros makes all four reads below valid for a short list. The single number 12
    // gives picture 12 and no effect, while 12, 5, 8, 1 give picture 12 and effect 5 with length 8
    // and loop 1.
    parts.resize(4);
    if (parts[1] == 0) {
        return {parts[0], 0, 0, 0, std::nullopt};
    }
    return {parts[0], parts[1], parts[2], parts[3], parsePoint(location)};
}

Drop::Row dropRow(const StaticData& data, DropType type, int id) {
    switch (type) {
    case DropType::Prop:
        return data.PropsData.find(id);
    case DropType::Equipment:
    case DropType::EquipmentFragment:
        return data.EquipmentData.find(id);
    case DropType::Card:
        return data.CardData.find(id);
    case DropType::Futures:
        return data.FuturesGoodsData.find(id);
    }
    // The type is cast from a number in the file and may match no case; such a drop gets an empty
    // row.
    return {};
}

} // namespace

std::optional<std::string> StaticData::fun_LoadData(const std::filesystem::path& file,
                                                    const std::function<void(std::string_view)>& onTable) {
    std::optional<std::string> failure;
    try {
        TableReader reader(file);
        const auto load = [&]<class Row>(Table<Row>& table) {
            if (onTable) {
                onTable(Row::table);
            }
            // The rows are read in full before the table is touched, so an exception from the read
            // leaves the old rows in place.
            table.replace(reader.read<Row>());
        };
        forEachTable(load);
        if (reader.has(TeamFbRow::table)) {
            load(TeamFbData);
        }
    } catch (const std::runtime_error& error) {
        failure = file.string() + ": " + error.what();
    }
    // These run after a failed load too, since the tables replaced before the failure still need
    // their derived points.
    CardData.update(loadCard);
    EffectData.update(loadEffect);
    return failure;
}

void StaticData::fun_ParseData() {
    CombatSceneData.update([](CombatSceneRow& scene) {
        scene.near = parseDepth(scene.nearscene, scene.nearlocation);
        scene.mid = parseDepth(scene.midscene, scene.midlocation);
        scene.far = parseDepth(scene.farscene, scene.farlocation);
    });
}

Vec2 StaticData::loadChapter(const ChapterRow& chapter) {
    if (!chapter.lineCalc) {
        // The first closing bracket must also be the last character, so "(1,2)" counts as one
        // point but "(1,2):(3,4)" does not and gives the default point.
        const bool onePoint = chapter.line.starts_with('(') && chapter.line.find(')') == chapter.line.size() - 1;
        chapter.lineCalc = onePoint ? bracketedPoint(chapter.line) : Vec2{};
    }
    return *chapter.lineCalc;
}

const std::vector<Vec2>& StaticData::loadSection(const SectionRow& section) {
    if (!section.lineCalc) {
        section.lineCalc.emplace();
        for (const std::string& piece : split(section.line, ":")) {
            // A malformed piece still adds a default point, so the later points keep their places
            // in the list.
            section.lineCalc->push_back(bracketedPoint(piece));
        }
    }
    return *section.lineCalc;
}

const std::vector<Drop>& StaticData::loadSectionDrop(const SectionRow& section) const {
    if (!section.dropCalc) {
        // Creating the list before the loop marks the column as parsed even when it yields no
        // drops.
        section.dropCalc.emplace();
        for (const std::string& piece : split(section.idrop, ";")) {
            // A piece without exactly two numbers is skipped. The row found here is kept with the
            // drop, so the item tables must be loaded before the first call.
            if (const std::vector<int> parts = splitInts(piece); parts.size() == 2) {
                const auto type = static_cast<DropType>(parts[0]);
                section.dropCalc->push_back({type, parts[1], dropRow(*this, type, parts[1])});
            }
        }
    }
    return *section.dropCalc;
}

const CombatSceneRow* StaticData::loadSectionScene(const SectionRow& section) const {
    if (!section.sceneCalc) {
        section.sceneCalc = CombatSceneData.find(section.sceneId);
    }
    return section.sceneCalc;
}

void StaticData::loadTaskInfo(const TaskInfoRow& info) {
    if (!info.typeCalc) {
        std::vector<int> parts = splitInts(info.subtype);
        parts.resize(2);
        info.typeCalc = parts[0];
        info.subtypeCalc = parts[1];
    }
}

const GiftBagItems& StaticData::loadGiftBag(const GiftBagRow& bag) {
    if (!bag.itemsCalc) {
        // The order must match the members of GiftBagItems: all five lists have the same type, so
        // a swap would still compile.
        bag.itemsCalc = {parseIdCounts(bag.props), parseIdCounts(bag.equipment), parseIdCounts(bag.card),
                         parseIdCounts(bag.fragment), parseIdCounts(bag.pieces)};
    }
    return *bag.itemsCalc;
}

const SectionRow* StaticData::getSectionInfoByChapterIdAndSectionNo(int chapterId, int sectionNo) const {
    return SectionData.findFirst(
        [&](const SectionRow& row) { return row.chapterId == chapterId && row.sectionNo == sectionNo; });
}

const ChapterRow* StaticData::getChapterInfoByTypeAndChapterNo(ChapterType type, int chapterNo) const {
    return ChapterData.findFirst([&](const ChapterRow& row) { return row.type == type && row.chapterNo == chapterNo; });
}

const TaskInfoRow* StaticData::getTaskInfoByType(int type, int subtype) const {
    return TaskInfoData.findFirst([&](const TaskInfoRow& row) {
        // The comparison below uses the parsed numbers, which are not set until this has run for
        // the row.
        loadTaskInfo(row);
        return row.typeCalc == type && row.subtypeCalc == subtype;
    });
}

const SystemOpenRow* StaticData::getSystemOpenByLevel(int level) const {
    return SystemOpenData.findFirst([&](const SystemOpenRow& row) { return row.level == level; });
}

const PlayerLevelRow* StaticData::getPlayerLevelInfoByMemberLimit(int members) const {
    // The comparison is strict: with limits of 10, 10 and 12, a count of 10 finds the third row.
    // Null means that no level allows more.
    return PlayerLevelData.findFirst([&](const PlayerLevelRow& row) { return row.memberLimit > members; });
}

Amount StaticData::sectionResetPrice(int resetsMade) const {
    // Row n prices the n-th reset, so no resets made reads row 1. With three rows, five resets
    // made looks for row 6 and falls back to row 3; an empty table gives 0.
    const ElitBuyRow* row = ElitBuyData.find(resetsMade + 1);
    if (!row) {
        row = ElitBuyData.last();
    }
    return row ? row->money : 0;
}

std::map<int, Vec2> StaticData::getSectionPointsByChapterId(int chapterId) const {
    std::map<int, Vec2> points;
    for (const SectionRow& section : SectionData) {
        if (section.chapterId == chapterId) {
            points[section.sysId] = loadSection(section).front();
        }
    }
    return points;
}

} // namespace qm
