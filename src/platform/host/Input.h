#pragma once

union SDL_Event;

namespace qm {

/// Hands one of the window's events to the current run: the mouse and fingers as touches, keys to the keyboard.
void feedInput(const SDL_Event& event);

} // namespace qm
