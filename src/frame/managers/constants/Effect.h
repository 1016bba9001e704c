#pragma once

/// The sound effects, each the stem of its file under "appassets/audio/effect".
namespace qm::Effect {

inline constexpr char CardLevelUp[] = "ka_pai_deng_ji_ti_sheng";
inline constexpr char ChangeRoulette[] = "lun_pan_qie_huan";
inline constexpr char ChangeTag[] = "biao_qian_an_niu";
inline constexpr char CloseButton[] = "guan_bi_an_jian";
inline constexpr char CommitRoulette[] = "lun_pan_que_ren";
inline constexpr char FailBattle[] = "zhan_dou_shi_bai";
inline constexpr char FunctionButton[] = "gong_neng_an_niu";
inline constexpr char GetBox[] = "xiang_zi_shi_qu";
inline constexpr char GetExp[] = "jing_yan_huo_qu";
inline constexpr char GetGold[] = "jin_bi_huo_qu";
inline constexpr char GetProp[] = "dao_ju_huo_qu";
inline constexpr char JudgeBattleLevel[] = "zhan_dou_deng_ji_ping_ding";
inline constexpr char NormalCommit[] = "pu_tong_que_ren";
inline constexpr char PlaceCard[] = "ka_pian_fang_zhi";
inline constexpr char PlayerLevelUp[] = "wan_jia_deng_ji_ti_sheng";
inline constexpr char PullRocker[] = "qie_xia_yao_gan";
inline constexpr char RollRoulette[] = "lun_pan_zhuan_dong";
inline constexpr char RollSlotMachine[] = "lao_hu_ji_zhuan_dong";
inline constexpr char Scroll[] = "hua_dong";
inline constexpr char SelectMenu[] = "cai_dan_xuan_ze";
inline constexpr char ShowDialog[] = "chuang_kou_tan_chu";
inline constexpr char SpecialCommit[] = "te_bie_que_ren";
inline constexpr char StopSlotMachine[] = "lao_hu_ji_ting_zhi";
inline constexpr char SwitchButton[] = "kai_guan_an_niu";
inline constexpr char ToggleSlotMachine[] = "lao_hu_ji_bo_dong";
inline constexpr char WinBattle[] = "zhan_dou_sheng_li";
inline constexpr char WinSlotMachine[] = "lao_hu_ji_zhong_jiang";

} // namespace qm::Effect
