/*
 * Holds one card book entry: the id and state are set from outside, and `parse` then looks up the
 * rest by that id.
 */
#pragma once

#include "rules/tables/CardRows.h"
#include "rules/tables/Table.h"

#include <string>

namespace qm {

/// An entry of the card book.
struct CardHistoryInfo {
    struct Detail {
        const CardRow* cardInfo = nullptr;
        double atk = 0;
        double def = 0;
        double hp = 0;
        double spd = 0;
        double battlePoint = 0;
    };

    int id = 0;
    int state = 0;
    // Stays on the blank row until `parse`, so reading through it needs no null check.
    const CardRow* cardInfo = &kBlankRow<CardRow>;
    int image = 0;
    std::string name;

    CardHistoryInfo& parse();
    Detail GetCardDetialEntity() const;
};

} // namespace qm
