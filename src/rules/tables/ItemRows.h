#pragma once

#include "util/Numbers.h"

#include <string>

namespace qm {

/// What using a prop does. Props with any other value cannot be used from the bag.
enum class PropUseEffect { None = 0, Energy = 1, PlayerExp = 2, ActionPoints = 3, CardExp = 6 };

/// A kind of prop.
struct PropsRow {
    int sysId = 0;
    std::string name;
    int pic = 0;
    std::string remark;
    int quality = 0;
    int type = 0; ///< 6 for an enchant material.
    Amount price = 0;
    int sellType = 0;
    int sort = 0;
    PropUseEffect useEffect{};
    int detailValue = 0; ///< How much one prop gives.

    static constexpr auto table = "tbl_b_props";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("pic", pic)("remark", remark)("quality", quality)("type", type);
        column("price", price)("sellType", sellType)("sort", sort)("useEffect", useEffect)("detailValue", detailValue);
    }
};

/// A kind of equipment.
struct EquipmentRow {
    int sysId = 0;
    std::string name;
    int pic = 0;
    int rank = 0;
    int level = 0; ///< The card level needed to wear it.
    int type = 0;
    std::string remark;
    Amount price = 0;
    std::string
        material;    ///< The recipe: pairs of equipment id and count, or "0" for a piece made from its own fragments.
    int needNum = 0; ///< The fragments that make one piece.
    Amount needGold = 0;
    std::string addType;       ///< Pairs of attribute number and bonus.
    std::string addTypeRrowth; ///< Pairs of attribute number and bonus for each enchant star.
    std::string energyNum;     ///< Its worth as enchant material: one number, or those of a fragment and of a piece.
    std::string whereOut;
    std::string DropMethod;
    std::string dressHero;        ///< The cards that wear it.
    std::string combineEquipment; ///< The equipment that is made from it.

    static constexpr auto table = "tbl_b_equipment";
    void columns(auto& column) {
        column("sysId", sysId)("name", name)("pic", pic)("rank", rank)("level", level)("type", type)("remark", remark);
        column("price", price)("material", material)("needNum", needNum)("needGold", needGold)("addType", addType);
        column("addTypeRrowth", addTypeRrowth)("energyNum", energyNum)("whereOut", whereOut)("DropMethod", DropMethod);
        column("dressHero", dressHero)("combineEquipment", combineEquipment);
    }
};

/// A bonus that equipment may carry.
struct EquipEffectRow {
    int sysId = 0;
    std::string addType;

    static constexpr auto table = "tbl_b_equipment_effect";
    void columns(auto& column) { column("sysId", sysId)("addType", addType); }
};

/// What enchanting costs, keyed by the rank of the equipment.
struct EnchantRow {
    int sysId = 0;
    std::string needEnergy; ///< The energy of each star, as a comma list.
    Amount needGold = 0;    ///< Coins for each point of energy.

    static constexpr auto table = "tbl_b_enchant";
    void columns(auto& column) { column("sysId", sysId)("needEnergy", needEnergy)("needGold", needGold); }
};

/// One of the goods traded at the exchange.
struct FuturesGoodsRow {
    int sysId = 0;
    std::string name;
    std::string pic;
    std::string remark;

    static constexpr auto table = "tbl_b_futures_goods";
    void columns(auto& column) { column("sysId", sysId)("name", name)("pic", pic)("remark", remark); }
};

/// A piece of market intelligence, which never names its good.
struct TranMsgRow {
    int sysId = 0;
    std::string details;
    /// Which way it says that the good's price will go after the next hour: 1 up, -1 down, 0 neither.
    int trend = 0;

    static constexpr auto table = "tbl_b_tran_msg";
    void columns(auto& column) { column("sysId", sysId)("details", details)("trend", trend); }
};

} // namespace qm
