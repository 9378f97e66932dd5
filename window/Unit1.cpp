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
#include <QVBoxLayout>

#include "ColorButton.h"
#include "DialogChar.h"
#include "Failure.h"
#include "Layout.h"
#include "Settings.h"
#include "Startup.h"
#include "Unit2.h"
#include "Widgets.h"

namespace parumin {

namespace {

void ShowBox(QWidget* parent, MessageKind kind, const std::string& text) {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromUtf8(kApplicationTitle), ToQString(text), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // a name from the file or the child is never markup
    box.exec();
}

}  // namespace

TForm1::TForm1(SettingsPlace settingsPlace, QWidget* parent)
    : QWidget(parent), m_settingsPlace(std::move(settingsPlace)) {
    InitPictureResources();
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    setWindowIcon(QIcon(":/pictures/icon.xpm"));
    QFont font(InstalledFamily(DefaultFontName));
    font.setPixelSize(kWindowFontHeight);
    setFont(font);
    PresentMessage = [this](MessageKind kind, const std::string& text) { ShowBox(this, kind, text); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    layout->setMenuBar(MainMenu1);
    m_client = new TPanel(this, kWindowColor, BevelCut::None);
    m_client->setFixedSize(kClientWidth, kClientHeight);
    layout->addWidget(m_client);

    m_controls = BuildControls(m_client, MainWindowControls());
    for (const char* name : MainWindowStacking()) m_controls.at(name)->raise();
    const auto tabOrder = MainWindowTabOrder();
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(m_controls.at(tabOrder[i - 1]), m_controls.at(tabOrder[i]));
    Edit1 = static_cast<QLineEdit*>(m_controls.at("Edit1"));

    BuildMenu();
    ConnectControls();
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Run(&TForm1::Timer1Timer); });
    InstallDialogCharFilter(this);

    // The window cannot be resized: every control keeps its place whatever the frame does.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);

    Run(&TForm1::FormCreate);
}

TForm1::~TForm1() = default;

void TForm1::ShowCentred() {
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    Edit1->setFocus();
}

void TForm1::ConnectControls() {
    const std::pair<const char*, Handler> buttons[] = {
        {"Button1", &TForm1::Button1Click}, {"Button2", &TForm1::Button2Click}, {"Button3", &TForm1::Button3Click},
        {"Button4", &TForm1::Button4Click}, {"Button5", &TForm1::Button5Click},
    };
    for (const auto& [name, handler] : buttons)
        connect(static_cast<QPushButton*>(m_controls.at(name)), &QPushButton::clicked, this,
                [this, handler = handler] { Run(handler); });

    const Handler keys[] = {
        &TForm1::ColorButton1Click,  &TForm1::ColorButton2Click,  &TForm1::ColorButton3Click,
        &TForm1::ColorButton4Click,  &TForm1::ColorButton5Click,  &TForm1::ColorButton6Click,
        &TForm1::ColorButton7Click,  &TForm1::ColorButton8Click,  &TForm1::ColorButton9Click,
        &TForm1::ColorButton10Click, &TForm1::ColorButton11Click, &TForm1::ColorButton12Click,
        &TForm1::ColorButton13Click,
    };
    for (int number = 1; number <= 13; ++number)
        Key(number)->OnClick = [this, handler = keys[number - 1]] { Run(handler); };

    static_cast<TImage*>(m_controls.at("Image3"))->OnClick = [this] { Run(&TForm1::Image3Click); };

    const std::pair<const char*, Handler> lists[] = {
        {"ListBox1", &TForm1::ListBox1Click}, {"ListBox2", &TForm1::ListBox2Click},
        {"ListBox3", &TForm1::ListBox3Click}, {"ListBox4", &TForm1::ListBox4Click},
        {"ListBox5", &TForm1::ListBox5Click}, {"ListBox6", &TForm1::ListBox6Click},
        {"ListBox7", &TForm1::ListBox7Click},
    };
    for (const auto& [name, handler] : lists)
        static_cast<TListBox*>(m_controls.at(name))->OnClick = [this, handler = handler] { Run(handler); };
}

void TForm1::Run(Handler handler) {
    try {
        (this->*handler)();
    } catch (const std::exception& failure) {
        Mirror();
        PresentMessage(MessageKind::Error, WithFinalPeriod(failure.what()));
    }
    Mirror();
}

// ---- What the engine asks of the window ----

void TForm1::ShowMessage(const std::string& text) { PresentMessage(MessageKind::Message, text); }

void TForm1::ShowError(const std::string& text) { PresentMessage(MessageKind::Error, WithFinalPeriod(text)); }

void TForm1::Beep() { QApplication::beep(); }

void TForm1::Mirror() {
    const TDrillState& state = m_engine.State();
    const DrillScreen& screen = m_engine.Screen();

    Label("Label18")->SetCaption(state.KindTitle);
    Label("Label8")->SetCaption(state.OperatorSign);
    Label("Label1")->SetCaption(screen.FirstOperandText);
    Label("Label7")->SetCaption(screen.SecondOperandText);
    Label("Label10")->SetCaption(screen.AnswerDisplay);
    Label("Label11")->SetCaption(screen.ProblemCountText);
    Label("Label12")->SetCaption(screen.TimeLimitText);
    Label("Label23")->SetCaption(state.PenaltyText);
    Label("Label2")->SetCaption(screen.DisplayedName);
    Label("Label19")->SetCaption(screen.Verdict);
    Label("Label17")->SetCaption(screen.PointsText);
    Label("Label25")->SetCaption(std::to_string(state.TimeBacksLeft));
    for (const KindRow& row : kKinds)
        Label(std::string(row.MultiplierLabel).c_str())->SetCaption(state.Multipliers[IndexOf(row.kind)]);
    Label("Label20")->SetCaption(screen.WelcomeQuestion);
    Label("Label21")->SetCaption(screen.WelcomeSuffix);

    for (int number = 1; number <= 10; ++number) Key(number)->SetEnabled(screen.DigitKeysEnabled);
    Key(11)->SetEnabled(screen.WipeEnabled);
    Key(12)->SetCaption(screen.StartCaption);
    Key(13)->SetEnabled(screen.NextKindEnabled);
    m_controls.at("Button1")->setEnabled(screen.ProblemKeyEnabled);
    m_controls.at("Button2")->setEnabled(screen.CheckKeyEnabled);
    m_menuItems.at("File1")->setEnabled(screen.FileMenuEnabled);

    m_controls.at("Image2")->setVisible(screen.HappyFaceVisible);
    m_controls.at("Image3")->setVisible(screen.SadFaceVisible);
    m_controls.at("Panel6")->setVisible(screen.WelcomeVisible);
    m_controls.at("Panel7")->setVisible(screen.BonusPanelVisible);

    static_cast<TTrackBar*>(m_controls.at("TrackBar1"))->Show(state.Solved, state.ProblemCount);
    static_cast<TTrackBar*>(m_controls.at("TrackBar2"))->Show(state.Elapsed, state.TimeLimit);

    // Starting the timer only when it is stopped keeps the first tick one period away.
    if (screen.ClockRunning && !Timer1.isActive()) Timer1.start();
    if (!screen.ClockRunning && Timer1.isActive()) Timer1.stop();

    // Qt moves the focus of a widget hidden while the window is inactive only when the window
    // is activated again, and then to the next control in the chain.
    GiveUpLostFocus();
}

// ---- Creation and closing ----

void TForm1::FormCreate() {
    StoredSettings stored = m_engine.CurrentSettings("");
    LoadSettings(m_settingsPlace, stored);
    m_engine.ApplyStoredSettings(stored);
    m_storedName = stored.Name;
    Edit1->setText(ToQString(stored.Name));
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

bool TForm1::focusNextPrevChild(bool next) {
    // Qt asks for the next control when the focused one is disabled or hidden; Tab asks too.
    if (GiveUpLostFocus()) return true;
    return QWidget::focusNextPrevChild(next);
}

// ---- Helpers ----

bool TForm1::GiveUpLostFocus() {
    QWidget* focused = focusWidget();
    if (!focused || focused == this || (focused->isEnabled() && focused->isVisible())) return false;
    setFocus(Qt::OtherFocusReason);
    return true;
}

// While the box still shows the stored name, the stored bytes are the name: a name the box
// cannot show exactly comes back unchanged.
std::string TForm1::NameBoxText() const {
    const QString text = Edit1->text();
    return text == ToQString(m_storedName) ? m_storedName : text.toStdString();
}

TLabel* TForm1::Label(const char* name) const { return static_cast<TLabel*>(m_controls.at(name)); }

TColorButton* TForm1::Key(int number) const {
    return static_cast<TColorButton*>(m_controls.at("ColorButton" + std::to_string(number)));
}

void TForm1::ChooseMultiplierFrom(const char* listBox, Kind kind) {
    m_engine.ChooseMultiplier(kind, static_cast<TListBox*>(m_controls.at(listBox))->SelectedIndex());
}

}  // namespace parumin
