#pragma once

#include "platform/engine/text/Label.h"
#include "platform/engine/widgets/ImageView.h"

#include <string>

namespace qm {

/// A widget of three pictures, as large as the normal one, that takes touches from the start. Without a pressed
/// picture of its own it darkens under the finger, and without a disabled one it turns grey.
class Button : public ImageView {
public:
    explicit Button(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

    /// Replaces all three, and takes the normal one's size.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    /// Chooses between the normal and the disabled look. Touches are left as they are.
    void setBright(bool bright);
    /// Both the look and the touches.
    void setEnabled(bool enabled);
    /// Makes the picture grow a little while it is pressed.
    void setPressZoom(bool zoom) { pressZoom_ = zoom; }

    /// The caption, if it has one.
    Handle<Label> lbl;

protected:
    void pressChanged() override { showState(); }
    void draw(Canvas& canvas) override;

private:
    // The next change of state would undo it.
    using ImageView::setPicture;

    void showState();

    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    bool bright_ = true;
    bool pressZoom_ = false;
};

} // namespace qm
