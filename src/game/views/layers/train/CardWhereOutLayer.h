#pragma once

#include "platform/engine/Node.h"

#include <string>

namespace qm {

struct CardRow;
struct EquipmentInfo;

/// A popup that tells how many fragments of a hero or a piece the player holds, and where more drop. A tap beside it
/// removes it. It does not follow later changes of the counts.
class CardWhereOutLayer : public Layer {
public:
    /// For a hero who has `star` stars; at the top there is no need to meet.
    CardWhereOutLayer(const CardRow& hero, int owned, int needed, int star);
    explicit CardWhereOutLayer(const EquipmentInfo& stack);

private:
    /// `count` is rich text.
    /// A name box of no size keeps the name on one line.
    CardWhereOutLayer(const std::string& name, Size nameBox, const std::string& count, std::string_view whereOut);

    Handle<Node> body_;
};

} // namespace qm
