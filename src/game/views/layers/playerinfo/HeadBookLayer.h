#pragma once

#include "game/views/public/layer/CardBook.h"

#include <functional>

namespace qm {

class CardInfo;

/// The book of the player's cards from which the profile takes a new portrait. A tap on a card chooses it and closes
/// the book; a touch beside the book closes it too.
class HeadBookLayer : public CardBook {
public:
    explicit HeadBookLayer(std::function<void(const CardInfo&)> onPick);

    void fun_close();

protected:
    void touchedOutside() override;
};

} // namespace qm
