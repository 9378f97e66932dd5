#pragma once
// The counter rule of the two race bars: a position clamped into 0..maximum whose change
// operation runs at once, nested inside the setting, and only on a real change.

#include <cstdint>
#include <functional>

namespace parumin {

class BoundedCounter {
public:
    // The counter works on fields it does not own (the position and maximum live in TDrillState).
    BoundedCounter(std::int32_t& position, std::int32_t& maximum, std::function<void()> onChange)
        : m_position(position), m_maximum(maximum), m_onChange(std::move(onChange)) {}

    // Takes a 64-bit value so that "position + 1" can never overflow before the clamp.
    void SetPosition(std::int64_t value) {
        const std::int32_t clamped = Clamp(value);
        if (clamped == m_position) return;
        m_position = clamped;
        m_onChange();
    }

    // A negative maximum is ignored; a lower one pulls the position down with it.
    void SetMaximum(std::int32_t value) {
        if (value < 0) return;
        m_maximum = value;
        SetPosition(m_position);
    }

    std::int32_t Position() const { return m_position; }
    std::int32_t Maximum() const { return m_maximum; }

private:
    std::int32_t Clamp(std::int64_t value) const {
        if (value < 0) return 0;
        if (value > m_maximum) return m_maximum;
        return static_cast<std::int32_t>(value);
    }

    std::int32_t& m_position;
    std::int32_t& m_maximum;
    std::function<void()> m_onChange;
};

}  // namespace parumin
