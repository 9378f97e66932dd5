// The draw rule of each kind. Every rule draws in a fixed order, since a test (and the
// problem a seed gives) depends on exactly which draw fills which digit.
//
//      FirstTens FirstOnes        e.g.   2 3
//   +  SecondTens SecondOnes          +  4 5
//   ----------------------           -------
//                                         6 8

#include "DrillState.h"
#include "Kinds.h"
#include "Random.h"

namespace parumin {

namespace {

void FormOperandsFromDigits(TDrillState& s) {
    s.FirstOperand = 10 * s.FirstTens + s.FirstOnes;
    s.SecondOperand = 10 * s.SecondTens + s.SecondOnes;
}

}  // namespace

void DrawNoCarryAddition(TDrillState& s, RandomSource& r) {
    s.FirstTens = r.Draw(9) + 1;
    s.SecondTens = r.Draw(9 - s.FirstTens);
    s.FirstOnes = r.Draw(9) + 1;
    s.SecondOnes = r.Draw(9 - s.FirstOnes);
    FormOperandsFromDigits(s);
    // A sum with 0 is dull, so 0 becomes 1, unless the ones column would then carry.
    if (s.SecondOperand == 0 && s.FirstOnes != 9) s.SecondOperand = 1;
}

void DrawCarryAddition(TDrillState& s, RandomSource& r) {
    s.FirstTens = r.Draw(9) + 1;
    s.SecondTens = r.Draw(s.FirstTens) + 10 - s.FirstTens;
    s.FirstOnes = r.Draw(9) + 1;
    s.SecondOnes = r.Draw(s.FirstOnes) + 10 - s.FirstOnes;
    FormOperandsFromDigits(s);
}

void DrawAssortedAddition(TDrillState& s, RandomSource& r) {
    s.FirstOperand = r.Draw(99) + 1;
    s.SecondOperand = r.Draw(99) + 1;
}

void DrawNoBorrowSubtraction(TDrillState& s, RandomSource& r) {
    s.FirstTens = r.Draw(9) + 1;
    s.SecondTens = r.Draw(s.FirstTens);
    s.FirstOnes = r.Draw(9) + 1;
    s.SecondOnes = r.Draw(s.FirstOnes);
    FormOperandsFromDigits(s);
}

void DrawBorrowSubtraction(TDrillState& s, RandomSource& r) {
    s.FirstTens = r.Draw(9) + 1;
    s.SecondTens = r.Draw(s.FirstTens);
    // Both ones digits are drawn afresh until they differ; FirstOnes is at most 8, so a
    // larger SecondOnes always exists and the loop ends.
    do {
        s.FirstOnes = r.Draw(9);
        s.SecondOnes = r.Draw(10 - s.FirstOnes) + s.FirstOnes;
    } while (s.SecondOnes == s.FirstOnes);
    FormOperandsFromDigits(s);
}

void DrawAssortedSubtraction(TDrillState& s, RandomSource& r) {
    s.FirstOperand = r.Draw(99) + 1;
    s.SecondOperand = r.Draw(s.FirstOperand);
}

void DrawMultiplication(TDrillState& s, RandomSource& r) {
    s.FirstOperand = r.Draw(89) + 10;
    s.SecondOperand = r.Draw(9) + 1;
}

}  // namespace parumin
