/*
 * Queues jobs in two lanes, picked by `ahead`. A job keeps its key and its place in the lane's
 * count from `add` to `finish`, also while a worker has it.
 */
#include "server/core/Jobs.h"

namespace qm::server {

bool Jobs::hasRoom(const std::string& key, bool ahead) const {
    return inLane_[ahead] < kMostInLane && !keys_.contains(key);
}

void Jobs::add(Job job) {
    keys_.insert(job.key);
    ++inLane_[job.ahead];
    waiting_[job.ahead].push_back(std::move(job));
}

std::optional<Jobs::Job> Jobs::next() {
    if (working_ >= kAtOnce)
        return std::nullopt;
    for (std::deque<Job>* lane : {&waiting_[true], &waiting_[false]}) {
        if (!lane->empty()) {
            Job job = std::move(lane->front());
            lane->pop_front();
            ++working_;
            return job;
        }
    }
    return std::nullopt;
}

// Needs one call for each job that `next` gave out: the counts are unsigned and would wrap.
void Jobs::finish(const std::string& key, bool ahead) {
    keys_.erase(key);
    --inLane_[ahead];
    --working_;
}

} // namespace qm::server
