#pragma once

#include "rules/tables/CampaignRows.h"
#include "rules/tables/CardRows.h"
#include "rules/tables/CombatRows.h"
#include "rules/tables/CompanyRows.h"
#include "rules/tables/ItemRows.h"
#include "rules/tables/Native.h"
#include "rules/tables/PlayerRows.h"
#include "rules/tables/RewardRows.h"
#include "rules/tables/Table.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The static tables of the game, read whole from one SQLite file. The client's are held by NativeDbManager and the
/// server has its own. A lookup that finds nothing gives null; a row, once handed out, lives as long as the store.
class StaticData {
public:
    Table<BrokenRow> BrokenData;
    Table<CardRow> CardData;
    Table<CardLevelRow> CardLevelData;
    Table<CardTypeRow> CardTypeData;
    Table<ChapterRow> ChapterData;
    Table<DramaRow> DramaData;
    Table<PlayerLevelRow> PlayerLevelData;
    Table<PropsRow> PropsData;
    Table<SectionRow> SectionData;
    Table<SkillRow> SkillData;
    Table<BuffRow> BuffData;
    Table<EffectRow> EffectData;
    Table<UnlockConditionRow> UnlockConditionData;
    Table<VipRow> VipData;
    Table<TaskRow> TaskData;
    Table<TaskInfoRow> TaskInfoData;
    Table<GiftBagRow> GiftBagData;
    Table<EquipmentRow> EquipmentData;
    Table<EquipEffectRow> EquipEffectData;
    Table<LandAwardRow> LandAwardData;
    Table<LadderRewardRow> LadderRewardData;
    Table<CombatSceneRow> CombatSceneData;
    Table<CompanyCreateConditionRow> CompanyCreateConditionData;
    Table<CompanyDonateRow> CompanyDonateData;
    Table<CompanyPurviewRow> CompanyPurviewData;
    Table<CompanyExchangeRow> CompanyExchangeData;
    Table<EnchantRow> EnchantData;
    Table<SkillLevelRow> SkillLevelData;
    Table<CompanyLevelRow> CompanyLevelData;
    Table<FuturesGoodsRow> FuturesGoodsData;
    Table<NewerRow> NewerData;
    Table<TigerParamRow> TigerParamData;
    Table<ElitBuyRow> ElitBuyData;
    Table<GoldHandRow> GoldHandData;
    Table<CardActionRow> CardActionData;
    Table<SystemOpenRow> SystemOpenData;
    Table<SkillBuyRow> SkillBuyData;
    Table<TranMsgRow> TranMsgData;
    Table<ActivityRow> ActivityData;
    Table<TeamFbRow> TeamFbData;

    /// Replaces the tables, in order, by those of the file, and calls `onTable` before each. A table that cannot be
    /// read ends the load and leaves itself and those after it as they were; the result then says what went wrong.
    std::optional<std::string> fun_LoadData(const std::filesystem::path& file,
                                            const std::function<void(std::string_view)>& onTable = {});

    /// Expands the depths of every battle background.
    void fun_ParseData();

    template <Native id>
    auto fun_GetDataById(int sysId) const {
        if constexpr (id == Native::Broken)
            return BrokenData.find(sysId);
        else if constexpr (id == Native::Card)
            return CardData.find(sysId);
        else if constexpr (id == Native::CardLevel)
            return CardLevelData.find(sysId);
        else if constexpr (id == Native::CardType)
            return CardTypeData.find(sysId);
        else if constexpr (id == Native::Chapter)
            return ChapterData.find(sysId);
        else if constexpr (id == Native::Drama)
            return DramaData.find(sysId);
        else if constexpr (id == Native::PlayerLevel)
            return PlayerLevelData.find(sysId);
        else if constexpr (id == Native::Props)
            return PropsData.find(sysId);
        else if constexpr (id == Native::Section)
            return SectionData.find(sysId);
        else if constexpr (id == Native::Skill)
            return SkillData.find(sysId);
        else if constexpr (id == Native::Buff)
            return BuffData.find(sysId);
        else if constexpr (id == Native::Effect)
            return EffectData.find(sysId);
        else if constexpr (id == Native::UnlockCondition)
            return UnlockConditionData.find(sysId);
        else if constexpr (id == Native::Vip)
            return VipData.find(sysId);
        else if constexpr (id == Native::Task)
            return TaskData.find(sysId);
        else if constexpr (id == Native::TaskInfo)
            return TaskInfoData.find(sysId);
        else if constexpr (id == Native::GiftBag)
            return GiftBagData.find(sysId);
        else if constexpr (id == Native::Equipment)
            return EquipmentData.find(sysId);
        else if constexpr (id == Native::EquipEffect)
            return EquipEffectData.find(sysId);
        else if constexpr (id == Native::LandAward)
            return LandAwardData.find(sysId);
        else if constexpr (id == Native::CombatScene)
            return CombatSceneData.find(sysId);
        else if constexpr (id == Native::CompanyCreateCondition)
            return CompanyCreateConditionData.find(sysId);
        else if constexpr (id == Native::CompanyDonate)
            return CompanyDonateData.find(sysId);
        else if constexpr (id == Native::CompanyPurview)
            return CompanyPurviewData.find(sysId);
        else if constexpr (id == Native::CompanyExchange)
            return CompanyExchangeData.find(sysId);
        else if constexpr (id == Native::CompanyLevel)
            return CompanyLevelData.find(sysId);
        else if constexpr (id == Native::FuturesGoods)
            return FuturesGoodsData.find(sysId);
        else if constexpr (id == Native::Newer)
            return NewerData.find(sysId);
        else if constexpr (id == Native::ElitBuy)
            return ElitBuyData.find(sysId);
        else if constexpr (id == Native::GoldHand)
            return GoldHandData.find(sysId);
        else if constexpr (id == Native::CardAction)
            return CardActionData.find(sysId);
        else if constexpr (id == Native::SystemOpen)
            return SystemOpenData.find(sysId);
        else if constexpr (id == Native::TranMsg)
            return TranMsgData.find(sysId);
        else if constexpr (id == Native::Activity)
            return ActivityData.find(sysId);
        else if constexpr (id == Native::TeamFb)
            return TeamFbData.find(sysId);
        else
            return nullptr;
    }

    /// Visits the tables that every file must have, in load order. The team dungeons are optional and not among them.
    void forEachTable(auto&& visit) {
        visit(BrokenData);
        visit(CardData);
        visit(CardLevelData);
        visit(CardTypeData);
        visit(ChapterData);
        visit(DramaData);
        visit(PlayerLevelData);
        visit(PropsData);
        visit(SectionData);
        visit(SkillData);
        visit(BuffData);
        visit(EffectData);
        visit(UnlockConditionData);
        visit(VipData);
        visit(TaskData);
        visit(TaskInfoData);
        visit(GiftBagData);
        visit(EquipmentData);
        visit(EquipEffectData);
        visit(LandAwardData);
        visit(LadderRewardData);
        visit(CombatSceneData);
        visit(CompanyCreateConditionData);
        visit(CompanyDonateData);
        visit(CompanyPurviewData);
        visit(CompanyExchangeData);
        visit(EnchantData);
        visit(SkillLevelData);
        visit(CompanyLevelData);
        visit(FuturesGoodsData);
        visit(NewerData);
        visit(TigerParamData);
        visit(ElitBuyData);
        visit(GoldHandData);
        visit(CardActionData);
        visit(SystemOpenData);
        visit(SkillBuyData);
        visit(TranMsgData);
        visit(ActivityData);
    }

    // Each of these parses a text column on first use and keeps the result on the row. Malformed parts read as 0.
    static Vec2 loadChapter(const ChapterRow& chapter);
    static const std::vector<Vec2>& loadSection(const SectionRow& section);
    const std::vector<Drop>& loadSectionDrop(const SectionRow& section) const;
    const CombatSceneRow* loadSectionScene(const SectionRow& section) const;
    static void loadTaskInfo(const TaskInfoRow& info);
    static const GiftBagItems& loadGiftBag(const GiftBagRow& bag);

    const SectionRow* getSectionInfoByChapterIdAndSectionNo(int chapterId, int sectionNo) const;
    const ChapterRow* getChapterInfoByTypeAndChapterNo(ChapterType type, int chapterNo) const;
    const TaskInfoRow* getTaskInfoByType(int type, int subtype) const;
    /// The system that opens at exactly this level.
    const SystemOpenRow* getSystemOpenByLevel(int level) const;
    /// The lowest level that allows more members than this.
    const PlayerLevelRow* getPlayerLevelInfoByMemberLimit(int members) const;
    /// The premium money for restoring a section's attempts once more today. Beyond its list, the last price holds.
    Amount sectionResetPrice(int resetsMade) const;
    /// Where the road of each section of the chapter begins, by section id.
    std::map<int, Vec2> getSectionPointsByChapterId(int chapterId) const;
};

} // namespace qm
