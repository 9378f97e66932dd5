#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <span>

#include "AccessibleForm.h"
#include "BoxFrame.h"
#include "ColorButton.h"
#include "DesktopPlatform.h"
#include "Failure.h"
#include "FirstFrameFonts.h"
#include "FocusRules.h"
#include "FormVoice.h"
#include "Layout.h"
#include "NameBox.h"
#include "Pictures.h"
#include "Placement.h"
#include "Settings.h"
#include "SpokenControls.h"
#include "Startup.h"
#include "Unit2.h"
#include "Widgets.h"

namespace parumin {

void ShowMessageBox(QWidget* parent, MessageKind kind, const std::string& text) {
    // A box may come before the window's first frame (a settings file that cannot be read), and
    // its text (a path) may need the desktop's fallback faces.
    UseDesktopFonts(parent ? parent->window() : nullptr);
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromUtf8(kApplicationTitle), ToQString(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a name from the file or the child is never markup
    DressAsBox(box);
    box.exec();
}

TForm1::TForm1(SettingsPlace settingsPlace, QWidget* parent)
    : QWidget(parent), m_settingsPlace(std::move(settingsPlace)) {
    InstallAccessibleInterfaces();
    // Made first: the window's accessible interface is that of a window with a voice.
    m_voice = new FormVoice(*this, m_engine);
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowIcon(QIcon(PictureNamed("icon")));
    setFont(ProgramFont(kWindowFontHeight));
    PresentMessage = [this](MessageKind kind, const std::string& text) { ShowMessageBox(this, kind, text); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    // The menu bar is the desktop's, in the desktop's menu font; the form's font is for its controls.
    MainMenu1->setFont(QApplication::font("QMenuBar"));
    layout->setMenuBar(MainMenu1);
    // The client area is the form's colour however large the window is made: maximised, the
    // controls stay where they are and the rest is the same colour.
    m_client = new TPanel(this, kWindowColor, BevelCut::None);
    m_client->setMinimumSize(kClientWidth, kClientHeight);
    layout->addWidget(m_client);

    BuildControls(m_client, MainWindowControls(), m_controls);
    ArrangeControls();
    NameSpokenControls(m_controls);

    BuildMenu();
    ConnectControls();
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Run(&TForm1::Timer1Timer); });

    // The window is never smaller than its controls. It may grow, because an X11 window manager
    // offers maximise only to a window that it may resize; the controls keep their places.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    Run(&TForm1::FormCreate);
}

TForm1::~TForm1() = default;

void TForm1::ShowCentred() {
    adjustSize();
    // The window manager is asked for the frame once, before the window is shown.
    const QMargins frame = ExpectedFrame(*this);
    FitInWorkArea(frame);
    CentreOnScreen(*this, frame);
    show();
    m_controls.Edit1->setFocus();
}

namespace {

using C = Form1Controls;

using ButtonRow = std::pair<QPushButton * C::*, TForm1::Handler>;

constexpr ButtonRow kPushButtons[] = {
    {&C::Button1, &TForm1::Button1Click},
    {&C::Button2, &TForm1::Button2Click},
    {&C::Button3, &TForm1::Button3Click},
};
constexpr ButtonRow kBonusPanelButtons[] = {
    {&C::Button4, &TForm1::Button4Click},
    {&C::Button5, &TForm1::Button5Click},
};

constexpr std::pair<TColorButton * C::*, TForm1::Handler> kColorKeys[] = {
    {&C::ColorButton1, &TForm1::ColorButton1Click},   {&C::ColorButton2, &TForm1::ColorButton2Click},
    {&C::ColorButton3, &TForm1::ColorButton3Click},   {&C::ColorButton4, &TForm1::ColorButton4Click},
    {&C::ColorButton5, &TForm1::ColorButton5Click},   {&C::ColorButton6, &TForm1::ColorButton6Click},
    {&C::ColorButton7, &TForm1::ColorButton7Click},   {&C::ColorButton8, &TForm1::ColorButton8Click},
    {&C::ColorButton9, &TForm1::ColorButton9Click},   {&C::ColorButton10, &TForm1::ColorButton10Click},
    {&C::ColorButton11, &TForm1::ColorButton11Click}, {&C::ColorButton12, &TForm1::ColorButton12Click},
    {&C::ColorButton13, &TForm1::ColorButton13Click},
};

constexpr TColorButton* C::*kDigitKeys[] = {
    &C::ColorButton1, &C::ColorButton2, &C::ColorButton3, &C::ColorButton4, &C::ColorButton5,
    &C::ColorButton6, &C::ColorButton7, &C::ColorButton8, &C::ColorButton9, &C::ColorButton10,
};

// Per kind of problem: the bonus panel's list that chooses its multiplier, its handler, and
// the label that shows the multiplier.
struct KindControls {
    Kind kind;
    TListBox* C::*list;
    TForm1::Handler chosen;
    TLabel* C::*multiplier;
};
constexpr KindControls kKindControls[] = {
    {Kind::NoCarryAddition, &C::ListBox1, &TForm1::ListBox1Click, &C::Label36},
    {Kind::CarryAddition, &C::ListBox3, &TForm1::ListBox3Click, &C::Label37},
    {Kind::AssortedAddition, &C::ListBox4, &TForm1::ListBox4Click, &C::Label38},
    {Kind::NoBorrowSubtraction, &C::ListBox5, &TForm1::ListBox5Click, &C::Label39},
    {Kind::BorrowSubtraction, &C::ListBox6, &TForm1::ListBox6Click, &C::Label40},
    {Kind::AssortedSubtraction, &C::ListBox7, &TForm1::ListBox7Click, &C::Label41},
    {Kind::Multiplication, &C::ListBox2, &TForm1::ListBox2Click, &C::Label42},
};

// Each button runs its handler, inside the form's guard, when it is clicked.
void ConnectButtons(TForm1& form, const Form1Controls& controls, std::span<const ButtonRow> rows) {
    for (const auto& [button, handler] : rows)
        QObject::connect(controls.*button, &QPushButton::clicked, &form,
                         [&form, handler = handler] { form.Run(handler); });
}

}  // namespace

void TForm1::ConnectControls() {
    ConnectButtons(*this, m_controls, kPushButtons);
    for (const auto& [key, handler] : kColorKeys)
        (m_controls.*key)->OnClick = [this, handler = handler] { Run(handler); };
    m_controls.Image3->OnClick = [this] { Run(&TForm1::Image3Click); };
}

void TForm1::ArrangeControls() {
    QWidget* below = nullptr;
    for (const AnySlot& control : MainWindowStacking())
        if (QWidget* widget = WidgetOf(m_controls, control)) widget->raise();
    for (const AnySlot& control : MainWindowTabOrder()) {
        QWidget* widget = WidgetOf(m_controls, control);
        if (!widget) continue;
        if (below) setTabOrder(below, widget);
        below = widget;
    }
}

void TForm1::MakeBonusPanel() {
    if (m_controls.Panel7) return;
    BuildControls(m_client, BonusPanelControls(), m_controls);
    ArrangeControls();
    NameSpokenControls(m_controls);
    ConnectButtons(*this, m_controls, kBonusPanelButtons);
    for (const KindControls& row : kKindControls) {
        (m_controls.*row.list)->OnClick = [this, handler = row.chosen] { Run(handler); };
        (m_controls.*row.list)->setAccessibleName(ToQString(std::string(RowOf(row.kind).Title)));
    }
}

void TForm1::Run(Handler handler) noexcept {
    try {
        (this->*handler)();
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    }
    Mirror();
}

// The failure is shown over the state as it stands. Should even the error box fail, there is
// nothing left to show it with; the program goes on with the next event.
void TForm1::ReportFailure(const char* text) noexcept {
    try {
        Mirror();
        ShowError(text);
    } catch (...) {
    }
}

// ---- What the engine asks of the window ----

void TForm1::ShowMessage(const std::string& text) {
    m_voice->MessageShown(text);
    PresentMessage(MessageKind::Message, text);
}

void TForm1::ShowError(const std::string& text) {
    m_voice->MessageShown(WithFinalPeriod(text));
    PresentMessage(MessageKind::Error, WithFinalPeriod(text));
}

void TForm1::Beep() { QApplication::beep(); }

void TForm1::Mirror() noexcept {
    const TDrillState& state = m_engine.State();
    const DrillScreen& screen = m_engine.Screen();
    Form1Controls& c = m_controls;

    c.Label18->SetCaption(state.KindTitle);
    c.Label8->SetCaption(state.OperatorSign);
    c.Label1->SetCaption(screen.FirstOperandText);
    c.Label7->SetCaption(screen.SecondOperandText);
    c.Label10->SetCaption(screen.AnswerDisplay);
    c.Label11->SetCaption(screen.ProblemCountText);
    c.Label12->SetCaption(screen.TimeLimitText);
    c.Label23->SetCaption(state.PenaltyText);
    c.Label2->SetCaption(screen.DisplayedName);
    c.Label19->SetCaption(screen.Verdict);
    c.Label17->SetCaption(screen.PointsText);
    c.Label25->SetCaption(std::to_string(state.TimeBacksLeft));
    c.Label20->SetCaption(screen.WelcomeQuestion);
    c.Label21->SetCaption(screen.WelcomeSuffix);

    for (TColorButton* C::*key : kDigitKeys) (c.*key)->SetEnabled(screen.DigitKeysEnabled);
    c.ColorButton11->SetEnabled(screen.WipeEnabled);
    c.ColorButton12->SetCaption(screen.StartCaption);
    c.ColorButton13->SetEnabled(screen.NextKindEnabled);
    c.Button1->setEnabled(screen.ProblemKeyEnabled);
    c.Button2->setEnabled(screen.CheckKeyEnabled);
    File1->setEnabled(screen.FileMenuEnabled);

    c.Image2->setVisible(screen.HappyFaceVisible);
    c.Image3->setVisible(screen.SadFaceVisible);
    c.Panel6->setVisible(screen.WelcomeVisible);
    // The welcome panel covers the written sum and the kind title whole; hidden under it, their
    // labels are not measured, and the window's first frame does not load their 133- and
    // 29-pixel fonts.
    c.Panel2->setVisible(!screen.WelcomeVisible);
    c.Panel5->setVisible(!screen.WelcomeVisible);
    if (c.Panel7) {
        for (const KindControls& row : kKindControls)
            (c.*row.multiplier)->SetCaption(state.Multipliers[IndexOf(row.kind)]);
        c.Panel7->setVisible(screen.BonusPanelVisible);
    }

    c.TrackBar1->Show(state.Solved, state.ProblemCount);
    c.TrackBar2->Show(state.Elapsed, state.TimeLimit);
    MirrorSpokenNames(c, state);
    m_voice->Tell(m_engine.TakeNews());

    // The clock is mirrored like every other widget: whether it runs is part of the screen
    // (a run is on exactly while it runs), and the engine changes it, as everything else,
    // only through its state. Starting the timer only when it is stopped keeps the first tick
    // one period away.
    if (screen.ClockRunning && !Timer1.isActive()) Timer1.start();
    if (!screen.ClockRunning && Timer1.isActive()) Timer1.stop();
}

// ---- Creation and closing ----

void TForm1::FormCreate() {
    StoredSettings stored = m_engine.CurrentSettings("");
    LoadSettings(m_settingsPlace, stored);
    m_engine.ApplyStoredSettings(stored);
    m_storedName = stored.Name;
    ShowStoredName(*m_controls.Edit1, ToQString(stored.Name));
    m_engine.Greet(m_storedName);
    m_engine.ShowSummaryLabels();
}

void TForm1::FormCloseQuery() { m_engine.SayFarewell(); }

void TForm1::FormClose() { SaveSettings(m_settingsPlace, m_engine.CurrentSettings(NameBoxText())); }

void TForm1::closeEvent(QCloseEvent* event) {
    if (m_closed) return event->accept();
    // A failed save is reported once and the window closes all the same: the program must
    // always be possible to close, and the old file is left as it was.
    Run(&TForm1::FormCloseQuery);
    Run(&TForm1::FormClose);
    m_closed = true;
    event->accept();
    if (AboutBox) AboutBox->hide();
    if (OnClosed) OnClosed();
}

// Enter presses "ＯＫ！" while the welcome panel shows, unless a push button has the focus
// (it takes Enter for itself).
void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_engine.Screen().WelcomeVisible) {
        Run(&TForm1::Button3Click);
        return event->accept();
    }
    QWidget::keyPressEvent(event);
}

// Qt asks the window for the next control when the focused one is disabled; the input rules
// give the focus to the window itself instead (FocusRules.h).
bool TForm1::focusNextPrevChild(bool next) { return GiveUpLostFocus(*this) || QWidget::focusNextPrevChild(next); }

// ---- Helpers ----

namespace {

// A frame at least as large as the desktops' usual ones (KWin's Breeze title bar is 41 pixels
// high), for a window manager that tells the frame only once it has framed the window: the
// window must fit before that.
constexpr QMargins kUsualFrame{8, 48, 8, 8};

}  // namespace

// A screen too small for the whole window (a netbook's 600 pixels) gets a window that fits its
// work area, title bar included, with the client area scrolled inside it: every control stays
// where it is and can be reached. Scaling the window down instead would blur the keys' faces and
// their digits, which are drawn to the pixel.
void TForm1::FitInWorkArea(const QMargins& frame) {
    const QSize room = RoomInWorkArea(frame.isNull() ? kUsualFrame : frame);
    if (!room.isValid() || (room.width() >= width() && room.height() >= height())) return;
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName("ClientScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    delete layout()->replaceWidget(m_client, scroller);
    scroller->setWidget(m_client);
    // The window is as large as the room allows, with room for the scroll bar that the other
    // direction needs, so that a window too high alone does not scroll sideways too.
    const int bar = scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller);
    QSize wanted = size();
    if (room.height() < height()) wanted.rwidth() += bar;
    if (room.width() < width()) wanted.rheight() += bar;
    const QSize over = size() - wanted.boundedTo(room);
    scroller->setMinimumSize(m_client->minimumSize() - over);
    layout()->activate();  // the window's least size follows at once, so that it may shrink
    resize(size() - over);
}

// While the box still shows the stored name, the stored bytes are the name: a name the box
// cannot show exactly comes back unchanged.
std::string TForm1::NameBoxText() const {
    const QString text = m_controls.Edit1->text();
    return text == ToQString(m_storedName) ? m_storedName : text.toStdString();
}

// A list that is not made yet has nothing selected.
void TForm1::ChooseMultiplierFrom(const TListBox* list, Kind kind) {
    m_engine.ChooseMultiplier(kind, list ? list->SelectedIndex() : -1);
}

}  // namespace parumin
