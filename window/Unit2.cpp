#include "Unit2.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "BoxFrame.h"
#include "Color.h"
#include "Font.h"
#include "Placement.h"
#include "Widgets.h"

namespace parumin {

namespace {

struct AboutLabel {
    const char* name;
    int x, y;
    const char* text;
};

// Positions inside the box's panel.
constexpr AboutLabel kLabels[] = {
    {"ProductName", 80, 24, "ぱるみん"},
    {"Version", 80, 48, "R２．３J"},
    {"Copyright", 24, 96, "ぱるみん かいはつチーム"},
    {"Comments", 24, 120, "がんばっておべんきょうしてね"},
};

constexpr int kBoxFontHeight = 12;

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutBox");
    setWindowTitle(QString::fromUtf8("バージョンじょうほう"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFixedSize(298, 213);
    setFont(ProgramFont(kBoxFontHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(palette);

    auto* panel = new TPanel(this, clBtnFace, BevelCut::Lowered, BevelCut::Raised);
    panel->setObjectName("Panel1");
    panel->setGeometry(8, 8, 281, 161);
    auto* icon = new TImage(panel, "icon");
    icon->setObjectName("ProgramIcon");
    icon->setGeometry(32, 24, 33, 33);
    for (const AboutLabel& row : kLabels) {
        auto* label = new TLabel(panel, ToQColor(clBtnFace));
        label->setObjectName(row.name);
        label->move(row.x, row.y);
        label->SetCaption(row.text);
    }

    auto* ok = new QPushButton(QString::fromUtf8("オーケー"), this);
    ok->setObjectName("OKButton");
    ok->setGeometry(111, 180, 75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    DressAsBox(*this);
}

void TAboutBox::ShowInFront() {
    if (!isVisible()) {
        CentreOnScreen(*this);
        show();
    }
    // A window manager may minimise the box whatever it asks for; choosing it brings it back.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

}  // namespace parumin
