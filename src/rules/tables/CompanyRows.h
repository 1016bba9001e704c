#pragma once

#include "util/Numbers.h"

#include <string>

namespace qm {

/// A condition for founding a company.
struct CompanyCreateConditionRow {
    int sysId = 0;
    int needtype = 0; ///< 1 player level, 2 coins, 3 premium money.
    Amount num = 0;
    std::string explanation;

    static constexpr auto table = "tbl_b_company_create_condition";
    void columns(auto& column) { column("sysId", sysId)("needtype", needtype)("num", num)("explanation", explanation); }
};

/// One level of a company.
struct CompanyLevelRow {
    int sysId = 0;
    Amount needGold = 0;
    Amount needExp = 0;
    int memberLimit = 0;
    int welFare = 0; ///< The gift bag of the daily welfare.

    static constexpr auto table = "tbl_b_company_level";
    void columns(auto& column) {
        column("sysId", sysId)("needGold", needGold)("needExp", needExp)("memberLimit", memberLimit);
        column("welFare", welFare);
    }
};

/// A rank in a company.
struct CompanyPurviewRow {
    int sysId = 0;
    std::string name;
    std::string remark;
    int purview1 = 0; ///< 1 when the rank may run the company.

    static constexpr auto table = "tbl_b_company_purview";
    void columns(auto& column) { column("sysId", sysId)("name", name)("remark", remark)("purview1", purview1); }
};

/// A kind of donation.
struct CompanyDonateRow {
    int sysId = 0;
    Amount amount = 0;
    int type = 0; ///< 2 for coins, otherwise premium money.
    Amount contribution = 0;
    Amount exp = 0;

    static constexpr auto table = "tbl_b_company_donate";
    void columns(auto& column) {
        column("sysId", sysId)("amount", amount)("type", type)("contribution", contribution)("exp", exp);
    }
};

/// A tier of the day's contribution.
struct CompanyExchangeRow {
    int sysId = 0;
    int index = 0;
    Amount amount = 0; ///< The contribution needed.
    int type = 0;      ///< The gift bag given.

    static constexpr auto table = "tbl_b_company_exchange";
    void columns(auto& column) { column("sysId", sysId)("index", index)("amount", amount)("type", type); }
};

} // namespace qm
