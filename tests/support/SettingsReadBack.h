#pragma once
// Values as the next load of the settings file gives them back after a save wrote them, for the
// settings fuzzer's round-trip property (save, load, save again). A round trip cannot see a
// fault that the reader and the writer share; tests that check a written file compare its bytes
// with the literal lines of SettingsFileLines.h instead.

#include <string>

#include "Cp932.h"
#include "IniFile.h"
#include "StoredSettings.h"

namespace parumin {

// Blanks and one pair of quotes around the text are dropped, line breaks were written as "?",
// and it is cut to 2047 bytes.
inline std::string AsReadBack(const std::string& text) {
    return DecodeCp932(ValueAsRead(ValueAsWritten(EncodeCp932(text))));
}

inline StoredSettings AsReadBack(StoredSettings values) {
    for (std::string* text : {&values.KindTitle, &values.OperatorSign, &values.Name, &values.PenaltyText})
        *text = AsReadBack(*text);
    for (std::string& multiplier : values.Multipliers) multiplier = AsReadBack(multiplier);
    return values;
}

}  // namespace parumin
