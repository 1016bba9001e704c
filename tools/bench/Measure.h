#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace qm::bench {

/// The processor time that this thread spends in `work`; unlike the wall clock it ignores what else the machine does.
double processorSeconds(const std::function<void()>& work);

/// The least of the readings that at least `share` of them do not exceed: 0.5 the median (the lower of two), 0.99 the
/// 99th percentile.
double percentile(std::vector<double> readings, double share);

/// How often this thread has called `operator new`.
std::size_t allocationCount();

} // namespace qm::bench
