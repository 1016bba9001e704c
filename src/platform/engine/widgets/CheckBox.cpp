/*
 * A tap flips the flag, shows the matching picture and only then calls `onChange`, so a handler
 * that reads the box finds the new state.
 */
#include "platform/engine/widgets/CheckBox.h"

namespace qm {

CheckBox::CheckBox(std::string_view clearPicture, std::string_view tickedPicture, bool ticked)
    : clearPicture_(clearPicture), tickedPicture_(tickedPicture) {
    setTicked(ticked);
    setTouchEnabled(true);
}

void CheckBox::setTicked(bool ticked) {
    ticked_ = ticked;
    setPicture(ticked ? tickedPicture_ : clearPicture_);
}

void CheckBox::tapped() {
    setTicked(!ticked_);
    if (onChange)
        onChange(ticked_);
}

} // namespace qm
