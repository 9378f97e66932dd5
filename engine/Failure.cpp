#include "Failure.h"

namespace parumin {

std::string WithFinalPeriod(const std::string& message) {
    // Any byte of a multi-byte character sorts after "." just as its code page 932 lead byte
    // would, so looking at the last byte gives the same answer for UTF-8 text.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

}  // namespace parumin
