#pragma once

#include "game/views/public/layer/ButtonLayer.h"

#include <functional>

namespace qm {

struct CardRow;

/// A hero in the catalogue, 120 x 170 around its origin. It is covered while the player owns no form of the hero.
class IllCardBookItem : public ButtonLayer {
public:
    const CardRow& data;
    const bool isHave;

    IllCardBookItem(std::reference_wrapper<const CardRow> row, std::function<void(IllCardBookItem&)> onTap);
};

} // namespace qm
