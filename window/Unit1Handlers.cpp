// The window's handlers: each is the engine operation of one control's event.

#include <QLineEdit>

#include "Widgets.h"

#include "Unit1.h"
#include "Unit2.h"

namespace parumin {

// Handlers are meant to be started through Run(), not called directly: Run() passes the handler's
// address to m_voice, catches what it throws and then mirrors the state, so a body here neither
// catches nor touches a widget.
void TForm1::Button1Click() { m_engine.NewProblem(); }
void TForm1::Button2Click() { m_engine.CheckAnswer(); }
// Reached from the button and also from keyPressEvent, when Enter is pressed while the welcome
// panel shows.
void TForm1::Button3Click() { m_engine.ConfirmName(NameBoxText()); }
void TForm1::Button4Click() { m_engine.HideBonusPanel(); }
void TForm1::Button5Click() { m_engine.ResetMultipliers(); }

void TForm1::ColorButton1Click() { m_engine.TypeDigit('1'); }
void TForm1::ColorButton2Click() { m_engine.TypeDigit('2'); }
void TForm1::ColorButton3Click() { m_engine.TypeDigit('3'); }
void TForm1::ColorButton4Click() { m_engine.TypeDigit('4'); }
void TForm1::ColorButton5Click() { m_engine.TypeDigit('5'); }
void TForm1::ColorButton6Click() { m_engine.TypeDigit('6'); }
void TForm1::ColorButton7Click() { m_engine.TypeDigit('7'); }
void TForm1::ColorButton8Click() { m_engine.TypeDigit('8'); }
void TForm1::ColorButton9Click() { m_engine.TypeDigit('9'); }
// The tenth key types zero; the nine before it type their own number.
void TForm1::ColorButton10Click() { m_engine.TypeDigit('0'); }
void TForm1::ColorButton11Click() { m_engine.WipeAnswer(); }
void TForm1::ColorButton12Click() { m_engine.StartOrStop(); }
void TForm1::ColorButton13Click() { m_engine.NextKind(); }

void TForm1::Image3Click() { m_engine.TimeBack(); }
// Timer1 fires every 1000 ms, and Mirror() starts or stops it from ClockRunning, so a tick that
// ends the run also stops the timer once Run() mirrors.
void TForm1::Timer1Timer() { m_engine.Tick(); }

// close() calls closeEvent before it returns, so the farewell, the save and OnClosed run nested
// inside this handler's Run(). That Run() still mirrors afterwards, so OnClosed must not delete
// the form.
void TForm1::N5Click() { close(); }
void TForm1::N6Click() {
    if (!AboutBox) AboutBox = new TAboutBox(this);
    AboutBox->ShowInFront();
}

// Runs on the submenu's aboutToShow, so picking N20 takes two operations: this one as the submenu
// opens, then CarryAddition.
void TForm1::N7Click() { m_engine.SelectAdditionGroup(); }
void TForm1::N8Click() { m_engine.SelectSubtractionGroup(); }
void TForm1::N9Click() { m_engine.SelectMultiplication(); }
void TForm1::N19Click() { m_engine.SelectSubmenuKind(Kind::NoCarryAddition); }
void TForm1::N20Click() { m_engine.SelectSubmenuKind(Kind::CarryAddition); }
void TForm1::N31Click() { m_engine.SelectSubmenuKind(Kind::AssortedAddition); }
void TForm1::N21Click() { m_engine.SelectSubmenuKind(Kind::NoBorrowSubtraction); }
void TForm1::N22Click() { m_engine.SelectSubmenuKind(Kind::BorrowSubtraction); }
void TForm1::N34Click() { m_engine.SelectSubmenuKind(Kind::AssortedSubtraction); }

// Each item passes its own address, which PlaceOf turns into an index: N23 is fourth in
// kTimeLimitItems, so it takes kTimeLimitChoices[3]. An address missing from the table throws, and
// Run() shows the error.
void TForm1::N10Click() { ChooseTimeLimitOf(&TForm1::N10Click); }
void TForm1::N11Click() { ChooseTimeLimitOf(&TForm1::N11Click); }
void TForm1::N12Click() { ChooseTimeLimitOf(&TForm1::N12Click); }
void TForm1::N23Click() { ChooseTimeLimitOf(&TForm1::N23Click); }
void TForm1::N13Click() { ChooseTimeLimitOf(&TForm1::N13Click); }
void TForm1::N24Click() { ChooseTimeLimitOf(&TForm1::N24Click); }
void TForm1::N32Click() { ChooseTimeLimitOf(&TForm1::N32Click); }
void TForm1::N33Click() { ChooseTimeLimitOf(&TForm1::N33Click); }

void TForm1::N14Click() { ChooseProblemCountOf(&TForm1::N14Click); }
void TForm1::N15Click() { ChooseProblemCountOf(&TForm1::N15Click); }
void TForm1::N26Click() { ChooseProblemCountOf(&TForm1::N26Click); }
void TForm1::N16Click() { ChooseProblemCountOf(&TForm1::N16Click); }
void TForm1::N17Click() { ChooseProblemCountOf(&TForm1::N17Click); }
void TForm1::N25Click() { ChooseProblemCountOf(&TForm1::N25Click); }
void TForm1::N18Click() { ChooseProblemCountOf(&TForm1::N18Click); }
void TForm1::N27Click() { ChooseProblemCountOf(&TForm1::N27Click); }

void TForm1::N29Click() { m_engine.ChoosePenalty(kPenaltyOn); }
void TForm1::N30Click() { m_engine.ChoosePenalty(kPenaltyOff); }
void TForm1::N35Click() {
    // The panel must exist first, because Mirror() skips Panel7 while it is null. Later calls
    // return at once.
    MakeBonusPanel();
    m_engine.ShowBonusPanel();
}

// These pairs of list and kind also stand in kKindControls, which names the lists and picks their
// labels; change both together. The numbers do not follow the kinds: ListBox2 is multiplication.
void TForm1::ListBox1Click() { ChooseMultiplierFrom(m_controls.ListBox1, Kind::NoCarryAddition); }
void TForm1::ListBox3Click() { ChooseMultiplierFrom(m_controls.ListBox3, Kind::CarryAddition); }
void TForm1::ListBox4Click() { ChooseMultiplierFrom(m_controls.ListBox4, Kind::AssortedAddition); }
void TForm1::ListBox5Click() { ChooseMultiplierFrom(m_controls.ListBox5, Kind::NoBorrowSubtraction); }
void TForm1::ListBox6Click() { ChooseMultiplierFrom(m_controls.ListBox6, Kind::BorrowSubtraction); }
void TForm1::ListBox7Click() { ChooseMultiplierFrom(m_controls.ListBox7, Kind::AssortedSubtraction); }
void TForm1::ListBox2Click() { ChooseMultiplierFrom(m_controls.ListBox2, Kind::Multiplication); }

}  // namespace parumin
