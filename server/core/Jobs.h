#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace qm::server {

/// The slow jobs of preparations, such as password checks, on their way to the workers: those that go ahead first,
/// then the rest, each lane in the order they came. A lane holds a bounded number and a key has one job at a time, so
/// that a flood is refused at once rather than keeping everyone behind it; and only a few are with the workers at
/// once, so that a job that goes ahead waits for no more than those.
class Jobs {
public:
    /// What one lane holds at most, with the workers or waiting.
    static constexpr std::size_t kMostInLane = 128;
    /// What is with the workers at once: as many as the listener has.
    static constexpr std::size_t kAtOnce = 4;

    struct Job {
        std::string key;
        bool ahead = false;
        std::function<void()> work;
        /// On the serving thread, once the work is done.
        std::function<void()> then;
    };

    /// Whether a job of the key would be taken into its lane.
    bool hasRoom(const std::string& key, bool ahead) const;
    /// Takes a job that has room.
    void add(Job job);
    /// The next job for a worker, while fewer than `kAtOnce` are with them.
    std::optional<Job> next();
    /// The job of the key is done: another of the key may come, and the next may go to the worker.
    void finish(const std::string& key, bool ahead);

private:
    std::deque<Job> waiting_[2];
    std::size_t inLane_[2]{};
    std::size_t working_ = 0;
    /// Of the jobs in the lanes.
    std::set<std::string> keys_;
};

} // namespace qm::server
