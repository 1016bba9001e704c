#pragma once

#include "game/data/bag/CardFeeding.h"
#include "game/views/public/layer/CardBook.h"
#include "platform/core/Timers.h"

#include <map>

namespace qm {

/// The book in which the player feeds potions to cards by holding them. A touch beside it sends what was fed; the bag
/// screen removes it when the server has answered.
class BagExpCardBook : public CardBook {
public:
    explicit BagExpCardBook(int playerPropsId);

    void fun_close() { removeFromParent(); }

private:
    /// A pressed card's level and bar, which climb after what it has been fed.
    struct Gauge {
        Handle<CardBookItem> cell;
        int level = 0;
        int percent = 0;
        bool held = false;
    };

    void touchedOutside() override;
    void onCardClick(CardBookItem& cell, TouchPhase phase);
    void press(CardBookItem& cell);
    void feed(int playerCardId);
    void schExp();
    /// Moves a gauge one step. False when it has caught up already.
    static bool climb(Gauge& gauge, CardProgress target);

    CardFeeding feeding_;
    std::map<int, Gauge> gauges_; // by player card id
    bool warnWhenUsedUp_ = false;
    bool closing_ = false;
    TimerId timer_ = TimerId::None;
};

} // namespace qm
