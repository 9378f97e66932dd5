#pragma once
// The random draw R(n) and the clock that seeds it. Both can be replaced in tests so that a
// test scripts the exact draws of a problem.

#include <cstdint>
#include <random>

namespace parumin {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    // R(n): uniform in 0..n-1 for n >= 1, and 0 for n <= 0. Every call consumes one value.
    virtual std::int32_t Draw(std::int32_t n) = 0;
};

class MersenneRandom final : public RandomSource {
public:
    void Seed(std::uint32_t seed) override { m_engine.seed(seed); }
    std::int32_t Draw(std::int32_t n) override;

private:
    std::mt19937 m_engine;
};

class DrillClock {
public:
    virtual ~DrillClock() = default;
    // The time of day in universal time, in milliseconds since midnight.
    virtual std::uint32_t MillisecondsSinceMidnightUtc() = 0;
};

class SystemClock final : public DrillClock {
public:
    std::uint32_t MillisecondsSinceMidnightUtc() override;
};

}  // namespace parumin
