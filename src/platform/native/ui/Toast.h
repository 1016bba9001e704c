#pragma once

#include <string_view>

/// The toast: a short message in the middle of the window, above every scene, that takes no touches and fades by
/// itself, in real time.
namespace qm::ui::pop {

/// Replaces the message on display, if there is one.
void show(std::string_view text);
/// The message on display; empty when there is none.
std::string_view text();

} // namespace qm::ui::pop
