#pragma once

namespace qm {

class Clock;

/// A whole number from 0 to `most`, both included. The wall clock's second is the only seed, so that calls within one
/// second agree.
int random(const Clock& clock, int most);

/// The same, on the clock of the current run.
int random(int most);

} // namespace qm
