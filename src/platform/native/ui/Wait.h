#pragma once

/// The busy indicator and the input lock. While either is on, no new touch reaches the scene. They are independent,
/// and neither counts: one `hide` undoes any number of `show`s.
namespace qm::ui::wait {

/// The spinner appears after a moment, so that a quick reply does not flash. One that nobody hides gives up after half
/// a minute.
void show();
void hide();
bool isShow();

/// The lock shows nothing.
void lock();
void unlock();
bool isLocked();

} // namespace qm::ui::wait
