#pragma once

#include "platform/engine/Node.h"
#include "util/Colors.h"

#include <optional>
#include <string_view>

namespace qm {

/// How a tooltip sets its texts. The description is white.
struct IntroLook {
    Color titleColor = COLOR::FONT7;
    double introSize = 16;
    /// The title's left middle; by default its top left is at the top left of the texts.
    std::optional<Vec2> titlePlace;
    /// Room under the description.
    double foot = 0;
};

/// The sea's rewards and the company's welfare tell of an item in a yellow name over a larger description.
inline constexpr IntroLook kRewardIntroLook{.titleColor = COLOR::YELLOW, .introSize = 20};

/// The tooltip of an item, hanging to the lower left of its position. It moves itself into the window when it appears.
class ItemIntro : public Node {
public:
    /// With an `equipId` other than 0 it lists that piece's bonuses.
    ItemIntro(std::string_view title, std::string_view intro, int equipId, const IntroLook& look = {});

    Rect localBounds() const override { return {-size().width, -size().height, size().width, size().height}; }

protected:
    void entered() override;

private:
    double addBonuses(int equipId, double top);
};

} // namespace qm
