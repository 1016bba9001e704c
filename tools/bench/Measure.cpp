#include "tools/bench/Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

namespace qm::bench {
namespace {

thread_local std::size_t allocations = 0;

double threadClock() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

double processorSeconds(const std::function<void()>& work) {
    const double start = threadClock();
    work();
    return threadClock() - start;
}

double percentile(std::vector<double> readings, double share) {
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(readings.size())));
    const auto chosen = readings.begin() + std::max<std::ptrdiff_t>(rank - 1, 0);
    std::ranges::nth_element(readings, chosen);
    return *chosen;
}

std::size_t allocationCount() {
    return allocations;
}

} // namespace qm::bench

// The address sanitizer brings its own; a sanitized build is not one to measure with.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++qm::bench::allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
