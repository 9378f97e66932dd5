#include "Random.h"

#include <chrono>

namespace parumin {

std::int32_t MersenneRandom::Draw(std::int32_t n) {
    // One value of the source per draw, also for R(0), so the order of draws is all that
    // decides a problem. Scaling instead of rejecting keeps it to one value; the bias is
    // below n / 2^32.
    const std::uint64_t value = m_engine();
    if (n <= 0) return 0;
    return static_cast<std::int32_t>((value * static_cast<std::uint64_t>(n)) >> 32);
}

std::uint32_t SystemClock::MillisecondsSinceMidnightUtc() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<std::uint32_t>(sinceMidnight.count());
}

}  // namespace parumin
