#pragma once

#include "platform/engine/Node.h"
#include "util/Numbers.h"

#include <functional>
#include <optional>
#include <string_view>

namespace qm {

class BitmapLabel;
class Button;

/// The frame that fills the right of the bag screen, with what its panels have in common.
class BagPanel : public Node {
public:
    static constexpr Size kSize{528, 552};

protected:
    /// Where a button stands at the foot.
    enum class Foot { Left, Middle, Right };

    BagPanel();

    Button& addButton(Foot place, std::string_view textKey, std::function<void()> action);
    /// Shows the selling price above the buttons; without one, only its caption.
    void showPrice(std::optional<Amount> price);

private:
    Handle<BitmapLabel> price_;
};

} // namespace qm
