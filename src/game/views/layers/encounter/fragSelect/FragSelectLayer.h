#pragma once

#include "game/views/public/layer/CardBook.h"

#include <functional>

namespace qm {

/// The book of the player's hero fragments, from which the fragment battle's hero is chosen. Choosing one, or a tap
/// beside the book, removes it.
class FragSelectLayer : public CardBook {
public:
    /// `chosen` hears the card id of the hero whose fragments were chosen.
    explicit FragSelectLayer(std::function<void(int cardId)> chosen);

private:
    void touchedOutside() override;

    std::function<void(int cardId)> chosen_;
};

} // namespace qm
