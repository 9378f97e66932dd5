#pragma once
// The seven kinds of problem, as one table. Its row order is the order of every comparison
// over the titles and of the "⇔" cycle. A kind is identified by its exact title text.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace parumin {

struct TDrillState;
class RandomSource;

enum class Kind {
    NoCarryAddition,
    CarryAddition,
    AssortedAddition,
    NoBorrowSubtraction,
    BorrowSubtraction,
    AssortedSubtraction,
    Multiplication,
};
inline constexpr std::size_t kKindCount = 7;

enum class Operation { Add, Subtract, Multiply };

// Draws the operands of one problem into the state (see Generator.cpp).
using DrawRule = void (*)(TDrillState&, RandomSource&);

struct KindRow {
    Kind kind;
    std::string_view Title;
    std::string_view Sign;
    std::string_view SettingsKey;  // key in section "倍率の設定"
    std::string_view InitialMultiplier;
    std::string_view ResetMultiplier;  // what "しょきちにもどす" writes
    Kind Next;
    Operation operation;
    DrawRule Draw;
};

void DrawNoCarryAddition(TDrillState&, RandomSource&);
void DrawCarryAddition(TDrillState&, RandomSource&);
void DrawAssortedAddition(TDrillState&, RandomSource&);
void DrawNoBorrowSubtraction(TDrillState&, RandomSource&);
void DrawBorrowSubtraction(TDrillState&, RandomSource&);
void DrawAssortedSubtraction(TDrillState&, RandomSource&);
void DrawMultiplication(TDrillState&, RandomSource&);

// Note the title of Multiplication: a single-byte Latin "X" between full-width digits,
// while its sign is the full-width "Ｘ".
inline constexpr std::array<KindRow, kKindCount> kKinds{{
    {Kind::NoCarryAddition, "くりあがりなしのたしざん", "＋", "繰無足算", "0", "0", Kind::CarryAddition, Operation::Add,
     DrawNoCarryAddition},
    {Kind::CarryAddition, "くりあがりありのたしざん", "＋", "繰有足算", "1", "1", Kind::AssortedAddition,
     Operation::Add, DrawCarryAddition},
    {Kind::AssortedAddition, "いろいろなたしざん", "＋", "混合足算", "0.5", "0.5", Kind::NoBorrowSubtraction,
     Operation::Add, DrawAssortedAddition},
    {Kind::NoBorrowSubtraction, "くりさがりなしのひきざん", "－", "繰無引算", "0", "0", Kind::BorrowSubtraction,
     Operation::Subtract, DrawNoBorrowSubtraction},
    {Kind::BorrowSubtraction, "くりさがりありのひきざん", "－", "繰有引算", "1", "1", Kind::AssortedSubtraction,
     Operation::Subtract, DrawBorrowSubtraction},
    {Kind::AssortedSubtraction, "いろいろなひきざん", "－", "混合引算", "0.5", "0.5", Kind::Multiplication,
     Operation::Subtract, DrawAssortedSubtraction},
    {Kind::Multiplication, "２けたX１けたのかけざん", "Ｘ", "掛算", "1.5", "1.5 ", Kind::NoCarryAddition,
     Operation::Multiply, DrawMultiplication},
}};

constexpr const KindRow& RowOf(Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }
constexpr std::size_t IndexOf(Kind kind) { return static_cast<std::size_t>(kind); }

// The first row, in table order, whose title equals the text byte for byte.
inline std::optional<Kind> KindWithTitle(std::string_view title) {
    for (const KindRow& row : kKinds)
        if (row.Title == title) return row.kind;
    return std::nullopt;
}

// The twelve fixed items of every list on the bonus panel.
inline constexpr std::array<std::string_view, 12> kMultiplierItems{"0",   "0.25", "0.5", "0.75", "1", "1.25",
                                                                   "1.5", "1.75", "2",   "3",    "4", "5"};

}  // namespace parumin
