#pragma once

#include "platform/engine/widgets/ImageView.h"

#include <functional>
#include <string>

namespace qm {

/// A box that a tap ticks and clears. It shows one of two pictures.
class CheckBox : public ImageView {
public:
    CheckBox(std::string_view clearPicture, std::string_view tickedPicture, bool ticked = false);

    /// Tells nobody.
    void setTicked(bool ticked);

    /// Called after a tap has changed it.
    std::function<void(bool ticked)> onChange;

protected:
    void tapped() override;

private:
    std::string clearPicture_;
    std::string tickedPicture_;
    bool ticked_ = false;
};

} // namespace qm
