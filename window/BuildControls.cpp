#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ColorButton.h"
#include "Kinds.h"
#include "Layout.h"
#include "Widgets.h"

namespace parumin {

namespace {

QFont FontOf(const ControlSpec& spec) {
    QFont font(InstalledFamily(DefaultFontName));
    font.setPixelSize(spec.fontHeight);
    font.setBold(spec.fontStyle & Bold);
    font.setItalic(spec.fontStyle & Italic);
    return font;
}

void SetTextColor(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    palette.setColor(QPalette::ButtonText, ToQColor(color));
    palette.setColor(QPalette::Text, ToQColor(color));
    widget->setPalette(palette);
}

QColor BackgroundOf(const ControlSpec& spec, QWidget* parent) {
    if (spec.color != kParentColor) return ToQColor(spec.color);
    if (auto* panel = dynamic_cast<TPanel*>(parent)) return ToQColor(panel->Color());
    return ToQColor(kWindowColor);
}

QWidget* MakeLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label = new TLabel(parent, BackgroundOf(spec, parent));
    label->setFont(FontOf(spec));
    SetTextColor(label, spec.textColor);
    label->SetFixedExtent(spec.width, spec.height);
    label->move(spec.x, spec.y);
    if (spec.kind == ControlKind::RightLabel) label->AnchorRightEdgeAt(spec.x);
    label->SetCaption(spec.text);
    if (spec.kind == ControlKind::HiddenLabel) label->hide();
    return label;
}

QWidget* MakeColorKey(const ControlSpec& spec, QWidget* parent) {
    auto* key = new TColorButton(parent);
    key->SetBounds(spec.x, spec.y, spec.width, spec.height);
    key->SetColor(spec.color);
    key->SetFont(TFont{DefaultFontName, spec.fontHeight, (spec.fontStyle & Bold) != 0, spec.textColor});
    key->SetCaption(spec.text);
    key->Loaded();
    return key;
}

QWidget* MakePushButton(const ControlSpec& spec, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(spec.text), parent);
    button->setFont(FontOf(spec));
    // A focused push button takes Enter for itself, as a dialog's buttons do.
    button->setAutoDefault(true);
    button->setGeometry(spec.x, spec.y, spec.width, spec.height);
    return button;
}

QWidget* MakeListBox(const ControlSpec& spec, QWidget* parent) {
    auto* list = new QListWidget(parent);
    QFont font = FontOf(spec);
    font.setPixelSize(13);
    list->setFont(font);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (std::string_view item : kMultiplierItems) {
        auto* row = new QListWidgetItem(QString::fromUtf8(item.data(), static_cast<int>(item.size())), list);
        row->setSizeHint(QSize(0, 13));
    }
    list->setGeometry(spec.x, spec.y, spec.width, spec.height);
    return list;
}

QWidget* Make(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
        case ControlKind::Panel: {
            auto* panel = new TPanel(parent, spec.color);
            panel->setGeometry(spec.x, spec.y, spec.width, spec.height);
            return panel;
        }
        case ControlKind::Label:
        case ControlKind::RightLabel:
        case ControlKind::HiddenLabel: return MakeLabel(spec, parent);
        case ControlKind::ColorKey: return MakeColorKey(spec, parent);
        case ControlKind::PushButton: return MakePushButton(spec, parent);
        case ControlKind::Picture: {
            auto* picture = new TImage(parent, QString::fromUtf8(spec.text));
            picture->setGeometry(spec.x, spec.y, spec.width, spec.height);
            return picture;
        }
        case ControlKind::TrackBar: {
            auto* bar = new TTrackBar(parent);
            bar->setGeometry(spec.x, spec.y, spec.width, spec.height);
            return bar;
        }
        case ControlKind::NameBox: {
            auto* edit = new QLineEdit(parent);
            edit->setFont(FontOf(spec));
            edit->setAttribute(Qt::WA_InputMethodEnabled);
            edit->setGeometry(spec.x, spec.y, spec.width, spec.height);
            return edit;
        }
        case ControlKind::ListBox: return MakeListBox(spec, parent);
        case ControlKind::Bevel: {
            auto* bevel = new TBevel(parent);
            bevel->setGeometry(spec.x, spec.y, spec.width, spec.height);
            return bevel;
        }
    }
    return nullptr;
}

}  // namespace

std::map<std::string, QWidget*> BuildControls(QWidget* client, std::span<const ControlSpec> specs) {
    std::map<std::string, QWidget*> controls;
    for (const ControlSpec& spec : specs) {
        QWidget* parent = spec.parent ? controls.at(spec.parent) : client;
        QWidget* control = Make(spec, parent);
        control->setObjectName(QString::fromUtf8(spec.name));
        controls.emplace(spec.name, control);
    }
    return controls;
}

}  // namespace parumin
