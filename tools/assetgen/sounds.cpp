/*
 * Runs every music and effect job, longest first, on two threads: a helper thread and the calling
 * thread. Both pull job indices from one shared atomic counter until it passes the end of the
 * list. Each failure is added, with its file name, to one report guarded by a mutex. If any job
 * failed, the whole report is printed and the process exits with status 1; otherwise it prints the
 * sound count and the elapsed time.
 */
#include "assetgen.h"
#include "sounds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

namespace zx::assetgen {

void writeSounds(const std::string& dataDir) {
    auto start = std::chrono::steady_clock::now();
    std::vector<SoundJob> jobs = musicJobs();
    for (SoundJob& job : effectJobs()) jobs.push_back(std::move(job));
    // Longest first, so that two workers finish close together.
    std::stable_sort(jobs.begin(), jobs.end(), [](const SoundJob& a, const SoundJob& b) { return a.weight > b.weight; });

    std::atomic<size_t> next{0};
    std::mutex failureLock;
    std::string failure;
    auto work = [&] {
        // Each next++ hands out a distinct index, so no job runs twice. A thread stops at the
        // first index past the end.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].make(dataDir + "/" + jobs[i].file);
            } catch (const std::exception& e) {
                // Both threads can fail at the same time, so appending to the shared report needs
                // the lock.
                std::lock_guard<std::mutex> lock(failureLock);
                failure += jobs[i].file + ": " + e.what() + "\n";
            }
        }
    };
    // Every file is independent and seeded by itself, so the order of work changes no byte.
    std::thread helper(work);
    // The calling thread works as the second worker rather than waiting idle.
    work();
    helper.join();
    if (!failure.empty()) {
        std::fprintf(stderr, "zx_assetgen: sound generation failed:\n%s", failure.c_str());
        std::exit(1);
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("zx_assetgen: %zu sounds in %.1f s\n", jobs.size(), secs);
}

}  // namespace zx::assetgen
