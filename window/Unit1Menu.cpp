// The menu bar as a table: every item with its caption, its place in the tree and its handler.
// No item has an accelerator letter or a shortcut key.

#include <QMenu>
#include <QMenuBar>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "Unit1.h"

namespace parumin {

namespace {

// The time-limit and problem-count items, in the order of the engine's choice tables: an
// item's place here is the choice it makes (TForm1::ChooseTimeLimitOf).
struct ChoiceItem {
    const char* name;
    const char* caption;
    TForm1::Handler handler;
    bool checked = false;
};
constexpr ChoiceItem kTimeLimitItems[] = {
    {"N10", "１ふん", &TForm1::N10Click, true}, {"N11", "３ふん", &TForm1::N11Click},
    {"N12", "５ふん", &TForm1::N12Click},       {"N23", "７ふん", &TForm1::N23Click},
    {"N13", "１０ふん", &TForm1::N13Click},     {"N24", "１５ふん", &TForm1::N24Click},
    {"N32", "２０ふん", &TForm1::N32Click},     {"N33", "２５ふん", &TForm1::N33Click},
};
constexpr ChoiceItem kProblemCountItems[] = {
    {"N14", "２もん", &TForm1::N14Click, true}, {"N15", "５もん", &TForm1::N15Click},
    {"N26", "１０もん", &TForm1::N26Click},     {"N16", "１５もん", &TForm1::N16Click},
    {"N17", "２０もん", &TForm1::N17Click},     {"N25", "２５もん", &TForm1::N25Click},
    {"N18", "３０もん", &TForm1::N18Click},     {"N27", "４０もん", &TForm1::N27Click},
};
static_assert(std::size(kTimeLimitItems) == kTimeLimitChoices.size());
static_assert(std::size(kProblemCountItems) == kProblemCountChoices.size());

enum class Opens { Nothing, Submenu, SubmenuAndRunsHandler };

struct MenuItemSpec {
    const char* name;
    const char* parent;  // nullptr: the menu bar
    const char* caption;
    TForm1::Handler handler = nullptr;
    Opens opens = Opens::Nothing;
    bool checked = false;  // the marks are set here and never change
    bool closedDuringRun = false;
    std::span<const ChoiceItem> choices = {};  // the items of a submenu of choices
};

// The place of `handler` in `items`.
template <std::size_t N>
std::size_t PlaceOf(const ChoiceItem (&items)[N], TForm1::Handler handler) {
    for (std::size_t i = 0; i < N; ++i)
        if (items[i].handler == handler) return i;
    throw std::logic_error("a choice handler without its menu item");
}

const MenuItemSpec kMenu[] = {
    {"File1", nullptr, "ファイル", nullptr, Opens::Submenu, false, true},
    {"N1", "File1", "けいさんのしゅるい", nullptr, Opens::Submenu},
    // Opening a group's submenu already selects a kind with its sign.
    {"N7", "N1", "たしざん", &TForm1::N7Click, Opens::SubmenuAndRunsHandler, true},
    {"N19", "N7", "くりあがりなし", &TForm1::N19Click},
    {"N20", "N7", "くりあがりあり", &TForm1::N20Click},
    {"N31", "N7", "いろいろ", &TForm1::N31Click},
    {"N8", "N1", "ひきざん", &TForm1::N8Click, Opens::SubmenuAndRunsHandler},
    {"N21", "N8", "くりさがりなし", &TForm1::N21Click},
    {"N22", "N8", "くりさがりあり", &TForm1::N22Click},
    {"N34", "N8", "いろいろ", &TForm1::N34Click},
    {"N9", "N1", "かけざん（２けたｘ１けた）", &TForm1::N9Click},
    {"N3", "File1", "せいげんじかん", nullptr, Opens::Submenu, false, false, kTimeLimitItems},
    {"N4", "File1", "もんだいすう", nullptr, Opens::Submenu, false, false, kProblemCountItems},
    {"N28", "File1", "げんてんのうむ", nullptr, Opens::Submenu},
    {"N29", "N28", "あり", &TForm1::N29Click},
    {"N30", "N28", "なし", &TForm1::N30Click},
    {"N35", "File1", "ボーナスのばいりつ", &TForm1::N35Click},
    {"N5", "File1", "しゅうりょう", &TForm1::N5Click},
    {"N2", nullptr, "へるぷ", nullptr, Opens::Submenu},
    {"N6", "N2", "ばーじょんじょうほう", &TForm1::N6Click},
};

// Qt reads "&" in a caption as an accelerator mark; no caption here has one to give.
QString Caption(const char* text) { return QString::fromUtf8(text).replace('&', "&&"); }

void Mark(QAction* action) {
    action->setCheckable(true);
    action->setChecked(true);
    // Choosing a marked item must not clear its mark.
    QObject::connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
}

}  // namespace

void TForm1::BuildMenu() {
    std::map<std::string, QMenu*> menus;  // the table names each item's parent
    auto addItem = [this](QMenu* menu, const char* name, const char* caption, Handler handler, bool checked) {
        QAction* action = menu->addAction(Caption(caption));
        action->setObjectName(QString::fromUtf8(name));
        connect(action, &QAction::triggered, this, [this, handler] { Run(handler); });
        if (checked) Mark(action);
    };
    for (const MenuItemSpec& item : kMenu) {
        if (item.opens == Opens::Nothing) {
            addItem(menus.at(item.parent), item.name, item.caption, item.handler, item.checked);
            continue;
        }
        QMenu* menu = item.parent ? menus.at(item.parent)->addMenu(Caption(item.caption))
                                  : MainMenu1->addMenu(Caption(item.caption));
        menus.emplace(item.name, menu);
        menu->menuAction()->setObjectName(QString::fromUtf8(item.name));
        if (item.opens == Opens::SubmenuAndRunsHandler)
            connect(menu, &QMenu::aboutToShow, this, [this, handler = item.handler] { Run(handler); });
        if (item.checked) Mark(menu->menuAction());
        if (item.closedDuringRun) File1 = menu->menuAction();
        for (const ChoiceItem& choice : item.choices)
            addItem(menu, choice.name, choice.caption, choice.handler, choice.checked);
    }
}

void TForm1::ChooseTimeLimitOf(Handler item) {
    m_engine.ChooseTimeLimit(kTimeLimitChoices[PlaceOf(kTimeLimitItems, item)]);
}

void TForm1::ChooseProblemCountOf(Handler item) {
    m_engine.ChooseProblemCount(kProblemCountChoices[PlaceOf(kProblemCountItems, item)]);
}

}  // namespace parumin
