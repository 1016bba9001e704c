/*
 * Keeps a thread's current run and its services, stored in the order of their making. Runs nest: a
 * new one remembers the run it covers and its destructor puts that back, so they must end in
 * reverse order, on the thread that made them.
 */
#include "platform/core/Run.h"

#include <stdexcept>
#include <string>

namespace qm {
namespace {

thread_local Run* currentRun = nullptr;

} // namespace

Run::Run() : outer_(std::exchange(currentRun, this)) {}

Run::~Run() {
    while (!services_.empty()) {
        // Taken out first: its destructor may look up the services that are older.
        const Object last = std::move(services_.back().object);
        services_.pop_back();
    }
    currentRun = outer_;
}

Run& Run::current() {
    if (!currentRun)
        throw std::logic_error("this thread has no run");
    return *currentRun;
}

bool Run::exists() {
    return currentRun != nullptr;
}

void Run::adopt(const void* key, void* address, Object object) {
    if (lookUp(key))
        throw std::logic_error("the run has such a service already");
    // Added once fully made, so a service that its constructor fetched stands earlier in the list
    // and is destroyed later.
    services_.push_back({key, address, std::move(object)});
}

void* Run::lookUp(const void* key) const {
    for (const Service& service : services_) {
        if (service.key == key)
            return service.address;
    }
    return nullptr;
}

void Run::throwAbsent(const char* what) {
    throw std::logic_error(std::string("the run was not given this service: ") + what);
}

} // namespace qm
