#pragma once

#include <cstddef>
#include <functional>

namespace qm::bench {

/// The processor time that this thread spends in `work`; unlike the wall clock it ignores what else the machine does.
double processorSeconds(const std::function<void()>& work);

/// How often this thread has called `operator new`.
std::size_t allocationCount();

} // namespace qm::bench
