#pragma once

#include "game/views/layers/landaward/ActivityLayer.h"

namespace qm {

class EditBox;
struct ActivationCodeInfo;

/// The gift-code page: a box for a code and the button that redeems it. The window shows what a code brought. One
/// code is taken until the page's list comes again; a code that the server refuses stays in the box.
class ActivationCodeLayer : public ActivityPanel {
public:
    ActivationCodeLayer();

    /// Empties the box.
    void update() override;

private:
    void redeem();

    const ActivationCodeInfo& record;
    Handle<EditBox> box_;
};

} // namespace qm
