#pragma once
// The right answer to the sum the drill window shows, read off its labels as the child reads
// them: the kind's title, the first number, the sign and the second number.

#include <QLabel>
#include <optional>
#include <string>

#include "FormLookup.h"
#include "SumShown.h"

namespace parumin::testing {

inline std::string LabelShown(const QWidget& form, std::string_view name) {
    const auto* label = qobject_cast<const QLabel*>(ControlNamed(form, name));
    return label ? label->text().toStdString() : std::string();
}

// The sum as it reads on the screen, for messages.
inline std::string SumShown(const QWidget& form) {
    return LabelShown(form, "Label18") + ": " + LabelShown(form, "Label1") + " " + LabelShown(form, "Label8") + " " +
           LabelShown(form, "Label7");
}

inline std::optional<std::int64_t> RightAnswerShown(const QWidget& form) {
    return AnswerToTheSumShown(LabelShown(form, "Label18"), LabelShown(form, "Label1"), LabelShown(form, "Label8"),
                               LabelShown(form, "Label7"));
}

}  // namespace parumin::testing
