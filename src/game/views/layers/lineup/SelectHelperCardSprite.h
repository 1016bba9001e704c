#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class CardInfo;
class Progress;
class Sprite;

/// A round frame of the line-up bar, around its origin, in a ring of health: full on an empty frame, and around a
/// hero's portrait as much as he has left.
class SelectHelperCardSprite : public Node {
public:
    /// Without `onTap` it takes no touches.
    explicit SelectHelperCardSprite(const CardInfo* card = nullptr, std::function<void()> onTap = {});

    void updateCardIcon(const CardInfo& card);

private:
    void initBlood(const CardInfo* card);

    Handle<Sprite> portrait_;
    Handle<Progress> ring_;
};

} // namespace qm
