#include "FirstFrameFonts.h"

#include <fontconfig/fontconfig.h>

#include <QtGui/private/qfontdatabase_p.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "Font.h"

namespace parumin {

namespace {

bool g_firstFrameConfig = false;

// fontconfig numbers the files of its conf.d folder by what they do (its README there): 30-49
// and 60-69 set family substitutions and generic aliases, which the first frame does not use:
// it asks for installed faces by name. Everything else stays: font folders (00-09), rendering
// (10-29), the user's and the machine's own files (50-59), font selection (70-79), what a
// face's scan adds (80-89) and synthetic styles (90-99).
bool RuleFileForFirstFrame(const QString& fileName) {
    if (fileName.size() < 2 || !fileName[0].isDigit() || !fileName[1].isDigit()) return true;
    const int number = fileName[0].digitValue() * 10 + fileName[1].digitValue();
    return !((number >= 30 && number < 50) || (number >= 60 && number < 70));
}

// The desktop's main file with its conf.d include replaced by the files the first frame needs,
// and a font selection of `families` alone; empty if the file is not of the usual shape.
QByteArray FirstFrameConfiguration(FcConfig* config, const QStringList& families) {
    // Asked of `config`, not of the current one, which would load the desktop's whole one.
    std::unique_ptr<FcChar8, decltype(&free)> mainFile(FcConfigGetFilename(config, nullptr), &free);
    if (!mainFile) return {};
    QFile file(QString::fromUtf8(reinterpret_cast<const char*>(mainFile.get())));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());

    // Plain string search: a regular expression costs more to compile than the search itself.
    const QString confD = QStringLiteral("<include ignore_missing=\"yes\">conf.d</include>");
    if (text.count(confD) != 1) return {};
    const QDir folder(QFileInfo(file).absoluteDir().filePath(QStringLiteral("conf.d")));
    QString includes;
    for (const QString& name : folder.entryList({QStringLiteral("*.conf")}, QDir::Files | QDir::Readable, QDir::Name)) {
        if (RuleFileForFirstFrame(name))
            includes += QStringLiteral("<include ignore_missing=\"yes\">%1</include>\n")
                            .arg(folder.absoluteFilePath(name).toHtmlEscaped());
    }
    text.replace(confD, includes);

    // Whitelisted faces survive the rejection of every other one.
    QString selection = QStringLiteral("<selectfont><acceptfont>\n");
    for (const QString& family : families)
        selection += QStringLiteral("<pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>\n")
                         .arg(family.toHtmlEscaped());
    selection += QStringLiteral("</acceptfont><rejectfont><pattern/></rejectfont></selectfont>\n");
    const qsizetype end = text.lastIndexOf(QStringLiteral("</fontconfig>"));
    if (end < 0) return {};
    text.insert(end, selection);
    return text.toUtf8();
}

// The first face of `config` (the current configuration when null) that has `family` among
// its family names.
FcPattern* FaceOfFamily(FcConfig* config, const QString& family) {
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    const QByteArray wanted = family.toUtf8();
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* name = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
            if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(wanted.constData())) == 0)
                return fonts->fonts[i];
    }
    return nullptr;
}

bool HasFamily(FcConfig* config, const QString& family) { return FaceOfFamily(config, family) != nullptr; }

// Controls keep text laid out with the engines of the configuration before.
void LayOutTextsAgain(QWidget& window) {
    QEvent fontChange(QEvent::FontChange);
    for (QWidget* widget : window.findChildren<QWidget*>()) QCoreApplication::sendEvent(widget, &fontChange);
    window.update();
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            qApp->removeEventFilter(this);
            // After the frame: the event loop runs this once the frame is flushed to the screen.
            QTimer::singleShot(0, this, [this] {
                // The frame's last requests may still wait in the connection to the display:
                // they go out, and the display draws them, before the long read below.
                QGuiApplication::sync();
                UseDesktopFonts();
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget& m_window;
};

}  // namespace

QStringList FirstFrameFamilies() {
    // The menu bar draws in the application's font, the program's face at the desktop's size:
    // setting the application's font drops the desktop's fonts for single classes of widget.
    return QFont::substitutes(QString::fromUtf8(DefaultFontName));
}

bool UseFirstFrameFonts(const QStringList& families) {
    FcConfig* config = FcConfigCreate();
    const QByteArray configuration = FirstFrameConfiguration(config, families);
    if (configuration.isEmpty() ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration.constData()), FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // The program's face is the first of its substitutes that is installed; a menu font the
    // desktop names must be installed itself.
    const qsizetype programFaces = QFont::substitutes(QString::fromUtf8(DefaultFontName)).size();
    bool complete = std::any_of(families.begin(), families.begin() + programFaces,
                                [config](const QString& face) { return HasFamily(config, face); }) &&
                    std::all_of(families.begin() + programFaces, families.end(),
                                [config](const QString& family) { return HasFamily(config, family); });
    if (!complete || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config);  // the current configuration holds its own reference
    g_firstFrameConfig = true;
    return true;
}

bool FamilyCovers(const QString& family, const QString& text) {
    if (text.isEmpty()) return true;
    FcPattern* face = FaceOfFamily(nullptr, family);
    FcCharSet* characters = nullptr;
    if (!face || FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) != FcResultMatch) return false;
    for (const uint character : text.toUcs4())
        if (!FcCharSetHasChar(characters, character)) return false;
    return true;
}

void UseDesktopFonts(QWidget* window) {
    if (!g_firstFrameConfig) return;
    g_firstFrameConfig = false;
    FcConfig* desktop = FcInitLoadConfigAndFonts();
    if (!desktop) return;
    FcConfigSetCurrent(desktop);
    FcConfigDestroy(desktop);
    QFontDatabasePrivate::instance()->invalidate();
    if (window) LayOutTextsAgain(*window);
}

void UseDesktopFontsAfterFirstFrame(QWidget& window) {
    if (!g_firstFrameConfig) return;
    // A name from the settings file may hold a character the face lacks: then the desktop's
    // fallback faces are needed for the first frame itself.
    const QString face = InstalledFamily(DefaultFontName);
    bool covered = true;
    for (const QLabel* label : window.findChildren<QLabel*>()) covered = covered && FamilyCovers(face, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        covered = covered && FamilyCovers(face, button->text());
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        covered = covered && FamilyCovers(face, edit->text());
    // The menu bar draws in the desktop's menu font, or in the program's face without one.
    for (const QMenuBar* menuBar : window.findChildren<QMenuBar*>()) {
        const QString menuFace = QFontInfo(menuBar->font()).family();
        for (const QAction* action : menuBar->actions()) covered = covered && FamilyCovers(menuFace, action->text());
    }
    if (!covered) {
        UseDesktopFonts(&window);
        return;
    }
    qApp->installEventFilter(new FirstPaintWatch(window));
}

}  // namespace parumin
