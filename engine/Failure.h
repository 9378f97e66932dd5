#pragma once
// A failure inside an operation: it ends the operation (and every operation it ran nested in)
// and its text is shown in the error box. The text is final apart from the closing period,
// which WithFinalPeriod adds.

#include <stdexcept>
#include <string>

namespace parumin {

class DrillFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error box appends "." when the message's last character sorts after "." byte for byte
// (so a message ending in ")" gets none, and one ending in a Japanese character gets one).
std::string WithFinalPeriod(const std::string& message);

}  // namespace parumin
