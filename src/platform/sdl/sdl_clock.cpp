// The clock of the SDL platform: milliseconds since start-up, and waits that end on time.
#include "platform/platform.h"

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace zx {

namespace {

int64_t monotonicNanos() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The clock counts from its first reading, offset far from 0 so that the first frame never waits,
// and stays positive for weeks whatever the machine's uptime.
constexpr int64_t CLOCK_OFFSET_MILLIS = 1'000'000;
constexpr int64_t NANOS_PER_MILLI = 1'000'000;
// The last stretch of a wait is spun: a sleep may wake late, a spin does not.
constexpr int64_t SPIN_NANOS = 1'500'000;

int64_t clockStart() {
    static const int64_t start = monotonicNanos();
    return start;
}

}  // namespace

int nowMillis() {
    return static_cast<int>(CLOCK_OFFSET_MILLIS + (monotonicNanos() - clockStart()) / NANOS_PER_MILLI);
}

// Returns just as nowMillis has moved on by ms, so frames paced by it are evenly spaced.
void waitMillis(int ms) {
    if (ms <= 0) return;
    int64_t start = clockStart();
    int64_t deadline = start + ((monotonicNanos() - start) / NANOS_PER_MILLI + ms) * NANOS_PER_MILLI;
    int64_t wake = deadline - SPIN_NANOS;
    if (wake > monotonicNanos()) {
        timespec ts{static_cast<time_t>(wake / 1'000'000'000), static_cast<long>(wake % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    while (monotonicNanos() < deadline) {
    }
}

}  // namespace zx
