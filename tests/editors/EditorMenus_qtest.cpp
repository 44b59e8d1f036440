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
#include <QApplication>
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
    // One line per shown entry, in menu order then entry order, so the comparison in the test
    // checks both order and count.
    QStringList lines;
    // Only top-level titles that are visible and own a menu are walked. A hidden menu, or a plain
    // action placed straight on the bar, leaves no lines at all.
    for (const QAction* title : editor.menuBar()->actions()) {
        if (!title->isVisible() || title->menu() == nullptr)
            continue;
        // Separators are actions too, so they come through this loop and are told apart below.
        // Hidden entries are skipped like hidden titles.
        for (const QAction* a : title->menu()->actions()) {
            if (!a->isVisible())
                continue;
            // text() keeps the mnemonic ampersand, and an entry without a shortcut yields an empty
            // string. So "Send to &Viewer" with Ctrl+V gives "&File | Send to &Viewer | Ctrl+V",
            // and "&New" gives "&File | &New | " with its trailing space.
            lines << (a->isSeparator() ? title->text() + QStringLiteral(" | -")
                                       : title->text() + QStringLiteral(" | ") + a->text() +
                                             QStringLiteral(" | ") + a->shortcut().toString());
        }
    }
    return lines;
}

// What the tooth editor's View, Tools and Help menus hold, the editing pattern's.
const QStringList kPatternViewToHelp = {
    "&View | Dialog Boxes | ",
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
    // Only the Contents line differs between these editors, taking contentsKey as its shortcut.
    // Passing "" leaves "&Help | &Contents | " with nothing after it, as the slot editor expects.
    return {
        "&View | Dialog Boxes | ",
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

// Lets the std::function factory be a QTest data column, so addColumn<MakeEditor> and QFETCH can
// carry it.
Q_DECLARE_METATYPE(MakeEditor)

class EditorMenusTest : public QObject {
    Q_OBJECT
private slots:
    // Each row is its File and Edit entries followed by the shared View-to-Help block. The + keeps
    // that order, which QCOMPARE checks line by line.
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
        // The slot editor's "&Full View" ends its own list, so in the View menu it sits above
        // "Dialog Boxes". The keyboard test relies on this order.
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
        // The fakes exist and settings are reset before the editor is built, so the menus a row
        // shows never depend on settings a previous row left behind.
        FakePlatform fakes;
        Settings() = AppSettings{};
        // Built from the row's factory only now, after the fakes and settings are in place.
        const std::unique_ptr<EditorFrame> editor = make();
        QCOMPARE(ShownMenus(*editor), menus);
    }

    // While an editor is busy its lock disables the entries its design names, and those only.
    void theLockDisablesTheEntriesOfItsDesign_data() {
        QTest::addColumn<MakeEditor>("make");
        QTest::addColumn<QStringList>("disabled");
        // Entries every editor's lock disables. Rows add their own extra names in front of these.
        const QStringList feature = {"mnuItemNew",    "mnuItemSend",   "mnuItemDialogBoxes",
                                     "mnuItemOptions", "mnuItemSplash", "mnuItemAbout"};
        QTest::newRow("tooth shape editor")
            << Make<frmToothEd>()
            << (QStringList{"mnuItemStepByStep", "mnuItemPrintShape"} + feature);
        QTest::newRow("bore editor") << Make<frmBoreEd>() << feature;
        QTest::newRow("keyway editor") << Make<frmKeywayEd>() << feature;
        QTest::newRow("pinhole editor") << Make<frmPinholeEd>() << feature;
        QTest::newRow("slot editor") << Make<frmSlotEd>()
                                     << (QStringList{"mnuItemStepByStep", "mnuItemFullScale"} + feature);
    }
    void theLockDisablesTheEntriesOfItsDesign() {
        QFETCH(MakeEditor, make);
        QFETCH(QStringList, disabled);
        FakePlatform fakes;
        Settings() = AppSettings{};
        const std::unique_ptr<EditorFrame> editor = make();
        // Locks first, then reads the enabled state of each visible, non-separator entry, naming
        // it by objectName rather than caption.
        editor->LockEditor();
        QStringList shownDisabled;
        // Unlike ShownMenus, titles are not filtered by visibility here. Only the entries
        // themselves are.
        for (const QAction* title : editor->menuBar()->actions())
            if (title->menu() != nullptr)
                for (const QAction* a : title->menu()->actions())
                    if (a->isVisible() && !a->isSeparator() && !a->isEnabled())
                        shownDisabled << a->objectName();
        // Both lists are sorted, so the comparison is as sets: the order the lock disables entries
        // in, or the menus list them in, does not matter.
        shownDisabled.sort();
        disabled.sort();
        QCOMPARE(shownDisabled, disabled);
        // Unlocks before the editor is destroyed at the end of the scope.
        editor->UnlockEditor();
    }

    // "Dialog Boxes" has no underlined letter: the keyboard reaches it by Alt+V, the arrow keys
    // and Enter, and switches the mode there and back.
    void dialogBoxesIsReachedByAltVTheArrowsAndEnter_data() {
        QTest::addColumn<MakeEditor>("make");
        // For example, the slot editor needs 1 because "&Full View" precedes it.
        QTest::addColumn<int>("downs"); // entries above it in the View menu
        QTest::newRow("tooth shape editor") << Make<frmToothEd>() << 0;
        QTest::newRow("bore editor") << Make<frmBoreEd>() << 0;
        QTest::newRow("keyway editor") << Make<frmKeywayEd>() << 0;
        QTest::newRow("pinhole editor") << Make<frmPinholeEd>() << 0;
        QTest::newRow("slot editor") << Make<frmSlotEd>() << 1;
    }
    void dialogBoxesIsReachedByAltVTheArrowsAndEnter() {
        QFETCH(MakeEditor, make);
        QFETCH(int, downs);
        FakePlatform fakes;
        Settings() = AppSettings{};
        const std::unique_ptr<EditorFrame> editor = make();
        // Shown and activated because Alt+V only reaches the menu bar of an active window. Without
        // the wait, the key press could be lost.
        editor->show();
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        QAction* mode = editor->findChild<QAction*>(QStringLiteral("mnuItemDialogBoxes"));
        QVERIFY(mode != nullptr);
        // The starting state is read, not assumed. The two passes toggle away from it and back:
        // starting false expects true, then false again.
        const bool before = mode->isChecked();
        for (const bool expected : {!before, before}) {
            // Sends to whatever widget has focus, falling back to the editor when nothing does.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : editor.get();
            QTest::keyClick(focus, Qt::Key_V, Qt::AltModifier);
            // Polls until the View popup appears, since the menu may open only after further
            // events.
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
            // Each Down moves the keyboard highlight one entry further, past the entries that sit
            // above Dialog Boxes.
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
            // Return triggers the highlighted entry, which should flip the checkable mode action.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
            // Polls because the toggle may land after the key event returns.
            QTRY_COMPARE(mode->isChecked(), expected);
        }
    }
};

VANTREL_QTEST_MAIN(EditorMenusTest)
#include "EditorMenus_qtest.moc"
