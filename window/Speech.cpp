/*
 * Builds the sentences given to a screen reader. Announcer::Next takes the expected news first,
 * then the points and the start caption if they differ from those last told, and joins the parts.
 * Expected news is used up by one call, so a second call with the same screen returns an empty
 * string.
 */
#include "Speech.h"

#include <vector>

#include "Kinds.h"

namespace parumin {

namespace {

// The word read for each operation's sign.
std::string_view WordFor(Operation operation) {
    switch (operation) {
        case Operation::Add: return "たす";
        case Operation::Subtract: return "ひく";
        case Operation::Multiply: return "かける";
    }
    return "";
}

// The sign as it stands when no kind uses it (only a hand-edited settings file makes one).
std::string SpokenSign(std::string_view sign) {
    for (const KindRow& row : kKinds)
        if (row.Sign == sign) return std::string(WordFor(row.operation));
    return std::string(sign);
}

}  // namespace

std::string FullWidthDigits(std::string_view text) {
    std::string wide;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // U+FF10 FULLWIDTH DIGIT ZERO onwards, three bytes each in UTF-8.
            wide += "\xEF\xBC";
            // The last byte carries the digit: '7' gives 0x90 + 7 = 0x97, the end of U+FF17.
            wide += static_cast<char>('\x90' + (c - '0'));
        } else if (c == '-') {
            wide += "－";
        } else {
            // Bytes of multi-byte UTF-8 characters are all above 0x7F, so they match neither test
            // and pass through whole.
            wide += c;
        }
    }
    return wide;
}

std::string ProblemSentence(const TDrillState& state, const DrillScreen& screen) {
    return FullWidthDigits(screen.FirstOperandText) + " " + SpokenSign(state.OperatorSign) + " " +
           FullWidthDigits(screen.SecondOperandText) + " は？";
}

std::string AnswerSentence(std::string_view answer) {
    return answer.empty() ? "こたえ なし" : "こたえ " + FullWidthDigits(answer);
}

std::string TimeBacksSentence(int left) { return "あと " + FullWidthDigits(std::to_string(left)) + "かい"; }

std::string Announcer::Next(const TDrillState& state, const DrillScreen& screen) {
    std::vector<std::string> parts;
    switch (m_expected) {
        case News::Problem:
            if (screen.FirstOperandText != kUnknown) parts.push_back(ProblemSentence(state, screen));
            break;
        case News::Answer: parts.push_back(AnswerSentence(screen.AnswerDisplay)); break;
        case News::Verdict:
            if (!screen.Verdict.empty()) parts.push_back(screen.Verdict);
            break;
        case News::None: break;
    }
    // Cleared even when nothing was said, so that old news is not told after a later operation.
    m_expected = News::None;
    if (screen.PointsText != m_points) {
        m_points = screen.PointsText;
        parts.push_back(FullWidthDigits(m_points));
    }
    if (screen.StartCaption != m_startCaption) {
        m_startCaption = screen.StartCaption;
        parts.push_back(m_startCaption);
    }
    std::string sentence;
    // The separator goes in only once there is text before it: two parts get one, a single part
    // none.
    for (const std::string& part : parts) sentence += (sentence.empty() ? "" : "、") + part;
    return sentence;
}

}  // namespace parumin
