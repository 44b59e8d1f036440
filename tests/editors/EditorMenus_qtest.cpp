// The menu bar of each feature editor, entry by entry as its design lists it: the menus in order,
// each entry's caption with its mnemonic and its shortcut, and the separator lines.
#include "document/Settings.h"
#include "editors/EditorFrame.h"
#include "editors/bore/frmBoreEd.h"
#include "editors/keyways_pinholes/frmKeywayEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "editors/slots/frmSlotEd.h"
#include "editors/tooth/frmToothEd.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include <functional>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

using MakeEditor = std::function<std::unique_ptr<EditorFrame>()>;

template <typename Editor> MakeEditor Make() {
    return [] { return std::make_unique<Editor>(); };
}

// The shown menu bar, an entry a line: "menu | caption | shortcut", a separator as "menu | -".
QStringList ShownMenus(const EditorFrame& editor) {
    QStringList lines;
    for (const QAction* title : editor.menuBar()->actions()) {
        if (!title->isVisible() || title->menu() == nullptr)
            continue;
        for (const QAction* a : title->menu()->actions()) {
            if (!a->isVisible())
                continue;
            lines << (a->isSeparator() ? title->text() + QStringLiteral(" | -")
                                       : title->text() + QStringLiteral(" | ") + a->text() +
                                             QStringLiteral(" | ") + a->shortcut().toString());
        }
    }
    return lines;
}

// What the tooth editor's View, Tools and Help menus hold, the editing pattern's.
const QStringList kPatternViewToHelp = {
    "&View | &Dialog Boxes | ",
    "&Tools | &Options | ",
    "&Help | &Contents | ",
    "&Help | &Search For Help On... | ",
    "&Help | Obtain Technical Help... | ",
    "&Help | Splash | ",
    "&Help | -",
    "&Help | &About | ",
};

// The View, Tools and Help menus of the bore, keyway, pinhole and slot editors.
QStringList FeatureViewToHelp(const char* contentsKey) {
    return {
        "&View | &Dialog Boxes | ",
        "&Tools | &Options | ",
        QStringLiteral("&Help | &Contents | ") + QLatin1String(contentsKey),
        "&Help | &Search For Help On... | ",
        "&Help | &Obtaining Technical Support... | ",
        "&Help | &Splash | ",
        "&Help | -",
        "&Help | &About | ",
    };
}

} // namespace

Q_DECLARE_METATYPE(MakeEditor)

class EditorMenusTest : public QObject {
    Q_OBJECT
private slots:
    void eachEditorShowsTheMenusOfItsDesign_data() {
        QTest::addColumn<MakeEditor>("make");
        QTest::addColumn<QStringList>("menus");
        QTest::newRow("tooth shape editor")
            << Make<frmToothEd>()
            << (QStringList{"&File | &New | ", "&File | Ne&w Step by Step | ",
                            "&File | Send to &Viewer | Ctrl+V", "&File | &Print Tooth Shape | ", "&File | -",
                            "&File | E&xit | "} +
                kPatternViewToHelp);
        QTest::newRow("bore editor") << Make<frmBoreEd>()
                                     << (QStringList{"&File | &New | ", "&File | Ne&w Step by Step | ",
                                                     "&File | &Send to Viewer | ", "&File | -",
                                                     "&File | Print Bore | ", "&File | -",
                                                     "&File | E&xit | "} +
                                         FeatureViewToHelp("F1"));
        QTest::newRow("keyway editor")
            << Make<frmKeywayEd>()
            << (QStringList{"&File | &New | ", "&File | &Send to Viewer | ", "&File | -", "&File | E&xit | ",
                            "&Edit | &Add Set of Keyways | ", "&Edit | &Remove Set of Keyways | "} +
                FeatureViewToHelp("F1"));
        QTest::newRow("pinhole editor")
            << Make<frmPinholeEd>()
            << (QStringList{"&File | &New | ", "&File | &Send to Viewer | ", "&File | -", "&File | E&xit | ",
                            "&Edit | &Add Set of Pinholes | ", "&Edit | &Remove Set of Pinholes | "} +
                FeatureViewToHelp("F1"));
        QTest::newRow("slot editor") << Make<frmSlotEd>()
                                     << (QStringList{"&File | &New | ", "&File | Ne&w Step by Step | ",
                                                     "&File | &Send to Viewer | ", "&File | -",
                                                     "&File | E&xit | ", "&Edit | &Add Set of Slots | ",
                                                     "&Edit | &Remove Set of Slots | ",
                                                     "&View | &Full View | "} +
                                         FeatureViewToHelp(""));
    }
    void eachEditorShowsTheMenusOfItsDesign() {
        QFETCH(MakeEditor, make);
        QFETCH(QStringList, menus);
        FakePlatform fakes;
        Settings() = AppSettings{};
        const std::unique_ptr<EditorFrame> editor = make();
        QCOMPARE(ShownMenus(*editor), menus);
    }
};

VANTREL_QTEST_MAIN(EditorMenusTest)
#include "EditorMenus_qtest.moc"
