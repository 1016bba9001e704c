/*
 * Brings a folder up to date by doing only the jobs whose output is missing or outdated. The
 * manifest of the last build is compared with a fingerprint of each job, and the jobs that differ
 * become tasks for a pool of threads. Each task keeps its own problems, which are gathered once
 * the threads have ended; only then do its files get their new fingerprint.
 */
#include "tools/assets/Build.h"

#include "tools/assets/Disk.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <thread>

namespace qm::assets {
namespace {

namespace fs = std::filesystem;

/// For each file of the last build, the fingerprint of what it was made from.
using Manifest = std::map<std::string, std::string>;

constexpr const char* kManifestName = "content.manifest";

// A missing manifest reads as empty, so every job then counts as outdated. Lines without exactly
// two fields are passed over.
Manifest readManifest(const fs::path& path) {
    Manifest manifest;
    if (fs::exists(path))
        for (const std::string& line : split(readFile(path), "\n"))
            if (const auto fields = split(line, "\t"); fields.size() == 2)
                manifest[fields[1]] = fields[0];
    return manifest;
}

void writeManifest(const fs::path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [file, fingerprint] : manifest)
        text += fmt::format("{}\t{}\n", fingerprint, file);
    writeFile(path, text);
}

struct Task {
    const Job* job;
    std::string fingerprint;
    Problems problems;
};

void perform(Task& task, const fs::path& folder) {
    task.problems.guard(task.job->files.front(), [&] {
        const std::vector<std::string> made = task.job->make(task.job->recipe.clone());
        for (std::size_t i = 0; i < made.size(); ++i)
            writeFile(folder / task.job->files.at(i), made[i]);
    });
}

void performAll(std::vector<Task>& tasks, const fs::path& folder) {
    // Each index is handed out once, so no two threads touch the same task. It is declared before
    // the workers because their destructors join them, and it must live until then.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++)
                perform(tasks[i], folder);
        });
    }
}

} // namespace

int build(Plan& plan, const fs::path& folder, std::string_view toolVersion) {
    const Manifest before = readManifest(folder / kManifestName);
    Manifest after;
    std::vector<Task> tasks;
    for (const Job& job : plan.jobs()) {
        const std::size_t hash = std::hash<std::string>{}(fmt::format("{}{}", toolVersion, job.recipe.json()));
        const std::string fingerprint = fmt::format("{:016x}", hash);
        // One missing or outdated file brings back the whole job. The word "stale" never equals 16
        // hex digits, so a job that failed or was cut short is tried again.
        const bool current = std::ranges::all_of(job.files, [&](const std::string& file) {
            return before.contains(file) && before.at(file) == fingerprint && fs::exists(folder / file);
        });
        for (const std::string& file : job.files)
            after[file] = current ? fingerprint : "stale";
        if (!current)
            tasks.push_back({&job, fingerprint, {}});
    }
    for (const auto& [file, fingerprint] : before)
        if (!after.contains(file))
            fs::remove(folder / file);

    // Written before the work too: a build that is cut short must not leave new files under old fingerprints.
    writeManifest(folder / kManifestName, after);
    performAll(tasks, folder);
    // The threads are joined by now, so the plan can be changed without a lock. Errors come in the
    // order of the plan, whichever job ended first.
    for (const Task& task : tasks) {
        std::ranges::copy(task.problems.errors, std::back_inserter(plan.problems().errors));
        if (task.problems.errors.empty())
            for (const std::string& file : task.job->files)
                after[file] = task.fingerprint;
    }
    writeManifest(folder / kManifestName, after);
    return static_cast<int>(tasks.size());
}

} // namespace qm::assets
