// The menu bar as a table: every item with its caption, its place in the tree and its handler.
// No item has an accelerator letter or a shortcut key.

#include <QMenu>
#include <QMenuBar>

#include "Unit1.h"

namespace parumin {

namespace {

enum class Opens { Nothing, Submenu, SubmenuAndRunsHandler };

struct MenuItemSpec {
    const char* name;
    const char* parent;  // nullptr: the menu bar
    const char* caption;
    TForm1::Handler handler = nullptr;
    Opens opens = Opens::Nothing;
    bool checked = false;  // the marks are set here and never change
};

const MenuItemSpec kMenu[] = {
    {"File1", nullptr, "ファイル", nullptr, Opens::Submenu},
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
    {"N3", "File1", "せいげんじかん", nullptr, Opens::Submenu},
    {"N10", "N3", "１ふん", &TForm1::N10Click, Opens::Nothing, true},
    {"N11", "N3", "３ふん", &TForm1::N11Click},
    {"N12", "N3", "５ふん", &TForm1::N12Click},
    {"N23", "N3", "７ふん", &TForm1::N23Click},
    {"N13", "N3", "１０ふん", &TForm1::N13Click},
    {"N24", "N3", "１５ふん", &TForm1::N24Click},
    {"N32", "N3", "２０ふん", &TForm1::N32Click},
    {"N33", "N3", "２５ふん", &TForm1::N33Click},
    {"N4", "File1", "もんだいすう", nullptr, Opens::Submenu},
    {"N14", "N4", "２もん", &TForm1::N14Click, Opens::Nothing, true},
    {"N15", "N4", "５もん", &TForm1::N15Click},
    {"N26", "N4", "１０もん", &TForm1::N26Click},
    {"N16", "N4", "１５もん", &TForm1::N16Click},
    {"N17", "N4", "２０もん", &TForm1::N17Click},
    {"N25", "N4", "２５もん", &TForm1::N25Click},
    {"N18", "N4", "３０もん", &TForm1::N18Click},
    {"N27", "N4", "４０もん", &TForm1::N27Click},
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

}  // namespace

void TForm1::BuildMenu() {
    std::map<std::string, QMenu*> menus;
    for (const MenuItemSpec& item : kMenu) {
        QAction* action = nullptr;
        if (item.opens != Opens::Nothing) {
            QMenu* menu = item.parent ? menus.at(item.parent)->addMenu(Caption(item.caption))
                                      : MainMenu1->addMenu(Caption(item.caption));
            menus.emplace(item.name, menu);
            action = menu->menuAction();
            if (item.opens == Opens::SubmenuAndRunsHandler)
                connect(menu, &QMenu::aboutToShow, this, [this, handler = item.handler] { Run(handler); });
        } else {
            action = menus.at(item.parent)->addAction(Caption(item.caption));
            connect(action, &QAction::triggered, this, [this, handler = item.handler] { Run(handler); });
        }
        action->setObjectName(QString::fromUtf8(item.name));
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(true);
            // Choosing a marked item must not clear its mark.
            connect(action, &QAction::toggled, action, [action] { action->setChecked(true); });
        }
        m_menuItems.emplace(item.name, action);
    }
}

}  // namespace parumin
