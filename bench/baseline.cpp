// The floor for any program on our toolkit: a window of the game's size and kind, with a menu bar,
// forty labels and push buttons at fixed places in the game's font, and a one-second timer that
// rewrites one label, as the race clock does. It does nothing else, so the game's start-up time,
// memory and idle cost can be read against it.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace {

// The game's client area: 767 × 640 outside, less a 4 px sizable frame on each side, a 19 px title
// bar and a 19 px menu bar. Under Xvfb there is no window manager and so no frame; the menu bar is
// drawn inside the window, above this area, as in the game.
constexpr int clientWidth = 759;
constexpr int clientHeight = 594;

const QString gameFontFamily = QStringLiteral("ＭＳ Ｐゴシック");

enum class Kind { label, button };

struct Control {
    Kind kind;
    int x, y, width, height;
    int pixelSize;
    bool bold;
    const char* text;
};

// Spread like the game's controls: a title, a written sum in large type, small captions, a row of
// digit keys and a few wide keys.
constexpr std::array<Control, 40> controls{{
    {Kind::label, 46, 40, 0, 0, 29, false, "くりあがりありのたしざん"},
    {Kind::label, 300, 88, 0, 0, 133, true, "？"},
    {Kind::label, 40, 224, 0, 0, 133, true, "＋"},
    {Kind::label, 300, 224, 0, 0, 133, true, "？"},
    {Kind::label, 300, 360, 0, 0, 133, true, "？"},
    {Kind::label, 40, 384, 0, 0, 13, false, "もんだいすう"},
    {Kind::label, 56, 400, 0, 0, 29, false, "2"},
    {Kind::label, 88, 408, 0, 0, 13, false, "もん"},
    {Kind::label, 40, 432, 0, 0, 13, false, "せいげんじかん"},
    {Kind::label, 56, 448, 0, 0, 29, false, "1"},
    {Kind::label, 88, 456, 0, 0, 13, false, "ふん"},
    {Kind::label, 470, 24, 0, 0, 24, false, "なまえ"},
    {Kind::label, 470, 56, 0, 0, 64, false, "0てん"},
    {Kind::label, 470, 136, 0, 0, 24, false, "ポイント"},
    {Kind::label, 470, 176, 0, 0, 29, false, "せいかい"},
    {Kind::label, 40, 510, 0, 0, 13, false, "ゴール"},
    {Kind::label, 40, 540, 0, 0, 13, false, "ｺﾝﾋﾟｭｰﾀ"},
    {Kind::label, 700, 510, 0, 0, 13, false, "0"},
    {Kind::label, 700, 540, 0, 0, 13, false, "0"},
    {Kind::label, 600, 248, 0, 0, 24, false, "ばつ"},
    {Kind::label, 600, 280, 0, 0, 24, false, "なし"},
    {Kind::label, 470, 248, 0, 0, 24, false, "ペナルティ"},
    {Kind::label, 470, 280, 0, 0, 24, false, "ボーナス"},
    {Kind::label, 120, 486, 0, 0, 13, false, "たしざん"},
    {Kind::label, 200, 486, 0, 0, 13, false, "ひきざん"},
    {Kind::label, 280, 486, 0, 0, 13, false, "かけざん"},
    {Kind::label, 360, 486, 0, 0, 13, false, "×1.5"},
    {Kind::label, 420, 486, 0, 0, 13, false, "×2"},
    {Kind::button, 456, 320, 65, 65, 64, false, "7"},
    {Kind::button, 528, 320, 65, 65, 64, false, "8"},
    {Kind::button, 600, 320, 65, 65, 64, false, "9"},
    {Kind::button, 456, 392, 65, 65, 64, false, "4"},
    {Kind::button, 528, 392, 65, 65, 64, false, "5"},
    {Kind::button, 600, 392, 65, 65, 64, false, "6"},
    {Kind::button, 456, 464, 65, 65, 64, false, "1"},
    {Kind::button, 528, 464, 65, 65, 64, false, "2"},
    {Kind::button, 600, 464, 65, 65, 64, false, "3"},
    {Kind::button, 672, 320, 65, 209, 64, false, "0"},
    {Kind::button, 368, 16, 73, 73, 32, false, "⇔"},
    {Kind::button, 470, 208, 200, 33, 24, false, "こたえあわせ"},
}};

// The label the clock rewrites: the computer's step count.
constexpr std::size_t clockLabel = 18;
static_assert(controls[clockLabel].kind == Kind::label);

QFont gameFont(int pixelSize, bool bold) {
    QFont font(gameFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

int main(int argc, char* argv[]) {
    QFont::insertSubstitution(gameFontFamily, QStringLiteral("IPAPGothic"));
    QApplication app(argc, argv);
    app.setFont(gameFont(24, false));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ぱるみん"));

    QMenu* settings = window.menuBar()->addMenu(QStringLiteral("ファイル"));
    settings->addAction(QStringLiteral("もんだいすう"));
    settings->addAction(QStringLiteral("せいげんじかん"));
    settings->addSeparator();
    settings->addAction(QStringLiteral("おわる"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("ヘルプ"))->addAction(QStringLiteral("バージョンじょうほう"));

    auto* client = new QWidget;
    client->setFixedSize(clientWidth, clientHeight);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0xA9, 0x9C, 0x6B));
    client->setPalette(palette);
    window.setCentralWidget(client);

    QLabel* ticking = nullptr;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        QWidget* widget = nullptr;
        if (c.kind == Kind::label) {
            auto* label = new QLabel(QString::fromUtf8(c.text), client);
            label->setTextFormat(Qt::PlainText);
            widget = label;
            if (i == clockLabel) ticking = label;
        } else {
            auto* button = new QPushButton(QString::fromUtf8(c.text), client);
            button->setFocusPolicy(Qt::NoFocus);
            widget = button;
        }
        widget->setFont(gameFont(c.pixelSize, c.bold));
        widget->move(c.x, c.y);
        if (c.width > 0)
            widget->setFixedSize(c.width, c.height);
        else
            widget->adjustSize();
    }

    int seconds = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        ticking->setText(QString::number(++seconds));
        ticking->adjustSize();
    });
    clock.start(1000);

    window.show();
    return app.exec();
}
