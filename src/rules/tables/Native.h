#pragma once

namespace qm {

/// The ids of the static tables. Job, Icharacter, PlayerNames and UiTips name tables that the client does not load.
enum class Native {
    Broken = 1,
    Job = 2,
    Card = 3,
    CardLevel = 4,
    CardType = 5,
    Chapter = 6,
    Drama = 7,
    Icharacter = 8,
    PlayerLevel = 9,
    PlayerNames = 10,
    Props = 11,
    Section = 12,
    Skill = 13,
    UiTips = 14,
    UnlockCondition = 15,
    Vip = 16,
    Task = 17,
    TaskInfo = 18,
    GiftBag = 19,
    Equipment = 20,
    LandAward = 21,
    CombatScene = 22,
    TeamFb = 23,
    CompanyCreateCondition = 24,
    CompanyDonate = 25,
    Buff = 26,
    Effect = 27,
    CompanyLevel = 28,
    FuturesGoods = 29,
    Newer = 30,
    ElitBuy = 31,
    CompanyPurview = 32,
    CompanyExchange = 33,
    GoldHand = 34,
    CardAction = 35,
    SystemOpen = 36,
    TranMsg = 37,
    Activity = 38,
    EquipEffect = 39,
};

} // namespace qm
