#pragma once
// TForm1, the drill window. It builds its controls from the layout tables, turns every
// user event and clock tick into one engine operation (the handlers below, each a line or
// two), and mirrors the engine's whole state onto the widgets after each one. It holds no
// game logic of its own.

#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "DrillEngine.h"
#include "Form1Controls.h"
#include "Random.h"
#include "SettingsPlace.h"

class QAction;
class QMenuBar;

namespace parumin {

class FormVoice;
class TAboutBox;

inline constexpr const char* kApplicationTitle = "ぱるみん";

enum class MessageKind { Message, Error };

// The window's message and error boxes: modal over `parent`, with one OK button, the text plain.
void ShowMessageBox(QWidget* parent, MessageKind kind, const std::string& text);

class TForm1 : public QWidget, private DrillView {
public:
    // The settings file is read here, at creation, and written when the window closes.
    explicit TForm1(SettingsPlace settingsPlace, QWidget* parent = nullptr);
    ~TForm1() override;

    // Shows the window centred on the desktop, with the name box ready for typing.
    void ShowCentred();

    // How message and error boxes are shown; tests answer them without a real box.
    std::function<void(MessageKind, const std::string&)> PresentMessage;
    // Runs once the window has closed; the program ends there.
    std::function<void()> OnClosed;

    const DrillEngine& Engine() const { return m_engine; }
    QTimer& Clock() { return Timer1; }

    // The handlers. Each runs inside Run(), which shows a failure in the error box.
    void FormCreate();
    void FormCloseQuery();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ColorButton1Click();
    void ColorButton2Click();
    void ColorButton3Click();
    void ColorButton4Click();
    void ColorButton5Click();
    void ColorButton6Click();
    void ColorButton7Click();
    void ColorButton8Click();
    void ColorButton9Click();
    void ColorButton10Click();
    void ColorButton11Click();
    void ColorButton12Click();
    void ColorButton13Click();
    void Image3Click();
    void Timer1Timer();
    void N5Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void N19Click();
    void N20Click();
    void N31Click();
    void N21Click();
    void N22Click();
    void N34Click();
    void N10Click();
    void N11Click();
    void N12Click();
    void N23Click();
    void N13Click();
    void N24Click();
    void N32Click();
    void N33Click();
    void N14Click();
    void N15Click();
    void N26Click();
    void N16Click();
    void N17Click();
    void N25Click();
    void N18Click();
    void N27Click();
    void N29Click();
    void N30Click();
    void N35Click();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void ListBox4Click();
    void ListBox5Click();
    void ListBox6Click();
    void ListBox7Click();

    using Handler = void (TForm1::*)();
    // Runs one handler: a failure ends it and is shown in the error box, and the window then
    // mirrors the state once, whatever happened. Nothing thrown leaves it.
    void Run(Handler handler) noexcept;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // DrillView: what the engine asks of the window.
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void Beep() override;
    // Sets every widget from the drill's state. It only assigns: it cannot fail.
    void Mirror() noexcept override;
    void ReportFailure(const char* text) noexcept;

    // Makes the window, with that frame, fit a screen too small for it.
    void FitInWorkArea(const QMargins& frame);
    void BuildMenu();
    void ConnectControls();
    // Raises the controls made so far in their stacking order and chains them in Tab order.
    void ArrangeControls();
    // Makes the bonus panel and its controls the first time it is asked for.
    void MakeBonusPanel();
    void ChooseMultiplierFrom(const TListBox* list, Kind kind);
    // A time-limit or problem-count item: the engine's choice in the same place of its table.
    void ChooseTimeLimitOf(Handler item);
    void ChooseProblemCountOf(Handler item);
    std::string NameBoxText() const;

    SettingsPlace m_settingsPlace;
    MersenneRandom m_random;
    SystemClock m_clock;
    DrillEngine m_engine{*this, m_random, m_clock};

    QWidget* m_client = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QTimer Timer1;
    TAboutBox* AboutBox = nullptr;  // made when the menu first asks for it
    Form1Controls m_controls{};
    FormVoice* m_voice = nullptr;  // what a screen reader hears of the window; a child of it
    QAction* File1 = nullptr;      // the menu "ファイル", closed during a run

    std::string m_storedName;  // the name box's text as the settings file held it
    bool m_closed = false;
};

}  // namespace parumin
