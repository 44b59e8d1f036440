// The main window as it starts: captions, menus, toolbar, status bar, command state, the
// clock, closing with and without changes, the panel keys, and the start routine.
#include "ViewerFixture.h"

#include "document/SawFile.h"
#include "input/frmInputData.h"
#include "mainwindow/SawInfoPanel.h"
#include "mainwindow/modMain.h"
#include "resources/Artwork.h"
#include "widgets/BusyAnimation.h"
#include "widgets/frmAbout.h"
#include "widgets/frmSplash.h"
#include "support/QtTestMain.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

// Checks the main window as it starts up and as its shell behaves: captions, menus, toolbar,
// status bar and clock, the guard that locks commands during a job, closing with and without
// changes, the saw data panel's keys, the splash and about boxes, and the start routine. Most
// slots build their own ViewerFixture. The start-up and screen tests instead build a FakePlatform
// with a temporary document base and fresh Settings(), and reset the base when they finish so
// later slots are not affected.
class FrmViewerTest : public QObject {
    Q_OBJECT
private slots:
    // With no file loaded the caption joins the default file name and the program name with " - ".
    // The start routine test checks the same form after it opens a file.
    void captionNamesUntitledSaw() {
        ViewerFixture f;
        QCOMPARE(f.w().windowTitle(), QStringLiteral("untitled.saw - Vantrel Viewer"));
    }

    // Each row gives an action's object name, its menu caption with its & mnemonic, its shortcut
    // in portable text, and whether it starts enabled. An empty shortcut string makes an empty
    // QKeySequence, so those rows require the action to have no shortcut. The "&&" in the Feeds
    // item shows a literal ampersand.
    void menusHoldEveryItemWithItsCaptionShortcutAndState_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        // Commands that arrive with later windows are present and disabled.
        const struct {
            const char *name, *caption, *shortcut;
            bool enabled;
        } rows[] = {
            {"mnuItemNew", "&Blank Saw", "", true},
            {"mnuItemStepByStep", "&Step by Step", "", true},
            {"mnuItemNewTabbed", "&Tabbed Dialog Box", "", true},
            {"mnuItemOpen", "&Open Saw", "", true},
            {"mnuItemSave", "&Save Saw", "", true},
            {"mnuItemSaveAs", "Save Saw &As", "", true},
            {"mnuItemPrint", "&Print ", "", true},
            {"mnuItemExport", "&Export Dxf File", "", true},
            {"mnuItemFeedsSpeeds", "Feeds && Speeds Program", "", false},
            {"mnuItemExit", "E&xit", "", true},
            {"mnuItemUndo", "&Undo", "", false},
            {"mnuItemRedo", "&Redo", "", false},
            {"mnuItemClearGeneral", "General Information", "", false},
            {"mnuItemClearTeeth", "Saw Teeth", "", false},
            {"mnuItemClearBore", "Bore", "", false},
            {"mnuItemClearPinholes", "Pinholes", "", false},
            {"mnuItemClearKeyways", "Keyways", "", false},
            {"mnuItemClearSlots", "Slots", "", false},
            {"mnuItemAll", "View All", "Ctrl+A", true},
            {"mnuItemFullScale", "View Full Scale 1/1", "Ctrl+F", true},
            {"mnuItemLast", "Last View", "Ctrl+L", true},
            {"mnuItemIn", "Zoom In", "Ctrl+I", true},
            {"mnuItemOut", "Zoom Out", "Ctrl+O", true},
            {"mnuItemGeneral", "&General Information", "Ctrl+G", true},
            {"mnuItemToothShape", "&Tooth Shape Editor", "Ctrl+T", true},
            {"mnuItemBore", "&Bore Editor", "Ctrl+B", true},
            {"mnuItemPinholes", "&Pinhole Editor", "Ctrl+P", true},
            {"mnuItemKeyways", "&Keyway Editor", "Ctrl+K", true},
            {"mnuItemSlots", "&Slot Editor", "Ctrl+S", true},
            {"mnuItemPower", "Power &Requirements", "Ctrl+R", true},
            {"mnuItemVariable", "Variable Pitch", "", true},
            {"mnuItemOptions", "&Options", "", true},
            {"mnuItemContents", "&Contents", "", true},
            {"mnuItemSearch", "&Search For Help On...", "", true},
            {"mnuItemTech", "&Obtaining Technical Support...", "", true},
            {"mnuItemOnlineHelp", "Online Help", "", true},
            {"mnuItemsplash", "Splash", "", true},
            {"mnuAboutItem", "&About Vantrel", "", true},
        };
        // Each row is named after the action's object name, so a failing row tells which command
        // is wrong.
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.caption)
                                  << QString::fromLatin1(r.shortcut) << r.enabled;
    }
    void menusHoldEveryItemWithItsCaptionShortcutAndState() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        ViewerFixture f;
        // A null result means no action with that object name exists in the window, and the
        // remaining checks would dereference it; the QVERIFY stops the row first.
        QAction* a = f.w().action(name);
        QVERIFY(a != nullptr);
        QCOMPARE(a->text(), caption);
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
        QCOMPARE(a->isEnabled(), enabled);
    }

    // Checks the order of the top-level menus and of two submenus. The Remove submenu holds the
    // Clear items from the table above. The View menu holds the five view commands, and the middle
    // mouse button pops up that same menu over the drawing.
    void menuBarOrderAndSubmenus() {
        ViewerFixture f;
        QStringList top;
        for (QAction* a : f.w().menuBar()->actions())
            top << a->text();
        QCOMPARE(top, (QStringList{"&File", "&Edit", "&View", "&Design", "&Tools", "&Help"}));
        QStringList remove;
        for (QAction* a : f.w().mnuItemRemove->actions())
            remove << a->text();
        QCOMPARE(remove,
                 (QStringList{"General Information", "Saw Teeth", "Bore", "Pinholes", "Keyways", "Slots"}));
        QStringList view;
        for (QAction* a : f.w().mnuView->actions())
            view << a->text();
        QCOMPARE(view, (QStringList{"View All", "View Full Scale 1/1", "Last View", "Zoom In", "Zoom Out"}));
    }

    // Separators carry no object name or hint, so they are skipped and only the buttons are
    // compared, in toolbar order.
    void toolbarButtonsInOrderWithTheirHints() {
        ViewerFixture f;
        QStringList keys, hints;
        for (QAction* a : f.w().tlbViewer->actions()) {
            if (a->isSeparator())
                continue;
            keys << a->objectName();
            hints << a->toolTip();
        }
        QCOMPARE(keys,
                 (QStringList{"tlbNew",     "tlbStepByStep", "tlbOpen",     "tlbSave",      "tlbPrint",
                              "tlbUndo",    "tlbRedo",       "tlbGeneral",  "tlbTeeth",     "tlbBore",
                              "tlbKeyways", "tlbPinholes",   "tlbSlots",    "tlbPower",     "tlbVariable",
                              "tlbViewAll", "tlbViewOne",    "tlbViewPlus", "tlbViewMinus", "tlbViewPer"}));
        // Only the first nineteen hints are compared here. The twentieth button's hint is read
        // from its QToolButton below, which has its own tooltip. Trailing spaces, as in "Print "
        // and "Bore ", are compared exactly.
        QCOMPARE(hints.mid(0, 19),
                 (QStringList{"New Saw", "New Saw Step by Step", "Open Saw File", "Save Saw File", "Print ",
                              "Undo", "Redo", "General Information", "Tooth Shape", "Bore ", "Keyways",
                              "Pinholes", "Slots", "Power Requirements", "Variable Pitch", "View All",
                              "View 1 to 1 Scale", "Zoom In", "Zoom Out"}));
        // findChild looks the drop-down button up by object name. Its menu lists the percent
        // entries that tlbViewer_ButtonMenuClick handles by key, for example "tlbView50", which
        // sets scale 0.5.
        auto* per = f.w().tlbViewer->findChild<QToolButton*>(QStringLiteral("tlbViewPer"));
        QVERIFY(per != nullptr);
        QCOMPARE(per->toolTip(), QStringLiteral("Zoom - Percent of Current Scale"));
        QStringList percents;
        for (QAction* a : per->menu()->actions())
            percents << a->text();
        QCOMPARE(percents,
                 (QStringList{"25%", "50%", "75%", "100%", "125%", "150%", "175%", "200%", "250%", "300%"}));
        // At the start every button can be pressed but Undo and Redo, as their menu items.
        for (const QString& key : keys)
            QVERIFY2(f.w().action(key)->isEnabled() ==
                         (key != QLatin1String("tlbUndo") && key != QLatin1String("tlbRedo")),
                     qPrintable(key));
    }

    // At the start every menu command shown can be chosen but Undo, Redo and the Remove items,
    // whose state comes from the saw.
    void everyCommandStartsUsableButThoseOfTheSaw() {
        // The search covers the menu bar's menus and their submenus, so the Remove items are
        // counted too. Hidden items are left out, and so are separators, entries that open a
        // submenu, and actions with no object name. That is why Feeds & Speeds, which the table
        // lists as disabled, is missing here: with no FeedSpeedLocation setting it is hidden.
        ViewerFixture f;
        QStringList off;
        for (QMenu* menu : f.w().menuBar()->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator() && a->menu() == nullptr &&
                    !a->objectName().isEmpty() && !a->isEnabled())
                    off << a->objectName();
        // Sorting makes the comparison independent of menu order.
        off.sort();
        QCOMPARE(off, (QStringList{"mnuItemClearBore", "mnuItemClearGeneral", "mnuItemClearKeyways",
                                   "mnuItemClearPinholes", "mnuItemClearSlots", "mnuItemClearTeeth",
                                   "mnuItemRedo", "mnuItemUndo"}));
    }

    // Checks the status bar's captions and its clock. The clock's time comes from the fixture's
    // clock object, not from the system, so the expected text can be built from the same value.
    void statusBarShowsScaleAndClock() {
        ViewerFixture f;
        QCOMPARE(f.w().lblScale->text(), QStringLiteral("Draw Scale:"));
        QCOMPARE(f.w().txtScale->text(), QStringLiteral(" 1"));
        QCOMPARE(f.w().panTimeDate->text(), frmViewer::ClockText(f.fakes.clock.current));
        f.fakes.clock.current = QDateTime(QDate(2026, 12, 13), QTime(15, 7));
        // The timer slot is called directly instead of waiting for the timer. The five-second
        // interval is checked on its own afterwards.
        f.w().tmrClock_Timer();
        QCOMPARE(f.w().panTimeDate->text(), QStringLiteral("3:07 pm  Dec 13, 2026"));
        QCOMPARE(f.w().tmrClock->interval(), 5000);
    }

    // The clock uses twelve-hour time. The hour has no leading zero, the minutes and the day are
    // zero-padded, and am or pm is in lower case. Two spaces separate the time from the date.
    // Midnight shows as 12 am and noon as 12 pm, which the two last rows pin down.
    void clockText_data() {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("text");
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 13), QTime(15, 7)) << "3:07 pm  Dec 13, 2026";
        QTest::newRow("midnight") << QDateTime(QDate(2026, 1, 2), QTime(0, 0)) << "12:00 am  Jan 02, 2026";
        QTest::newRow("noon") << QDateTime(QDate(2026, 7, 4), QTime(12, 30)) << "12:30 pm  Jul 04, 2026";
    }
    // ClockText is static, so no window is needed to check the format.
    void clockText() {
        QFETCH(QDateTime, at);
        QFETCH(QString, text);
        QCOMPARE(frmViewer::ClockText(at), text);
    }

    // The lambda fills the in-memory settings store before the window reads it.
    void recentFilesAndFeedsItemFromTheSettings() {
        // A count past the entries stored lists the entries, and no blank ones after them.
        ViewerFixture f([](MemorySettingsStore& s) {
            s.exists = true;
            // The stored count is far larger than the three entries present. The menu must list
            // only those three and add no empty items after them.
            s.values[QStringLiteral("RecentNumFiles")] = QStringLiteral("32767");
            for (int i = 1; i <= 3; ++i) {
                // Each recent item's text is the stored directory followed directly by the file
                // name, with nothing added between them. The directory therefore ends in "/" here,
                // giving "/saws/s1.saw".
                s.values[QStringLiteral("RecentDriveDir%1").arg(i)] = QStringLiteral("/saws/");
                s.values[QStringLiteral("RecentFile%1").arg(i)] = QStringLiteral("s%1.saw").arg(i);
            }
            // Any FeedSpeedLocation value makes the Feeds & Speeds item visible. The second
            // fixture, with an empty store, shows it hidden.
            s.values[QStringLiteral("FeedSpeedLocation")] = QStringLiteral("/usr/bin/feeds");
        });
        QCOMPARE(f.w().mnuRecentFiles.size(), std::size_t(3));
        QCOMPARE(f.w().mnuRecentFiles[0]->text(), QStringLiteral("/saws/s1.saw"));
        QCOMPARE(f.w().mnuRecentFiles[2]->text(), QStringLiteral("/saws/s3.saw"));
        QVERIFY(f.w().mnuRecentSeparator->isVisible());
        QVERIFY(f.w().action(QStringLiteral("mnuItemFeedsSpeeds"))->isVisible());

        // A default store holds no recent entries, so no items are added and the separator above
        // the list stays hidden.
        ViewerFixture none;
        QCOMPARE(none.w().mnuRecentFiles.size(), std::size_t(0));
        QVERIFY(!none.w().mnuRecentSeparator->isVisible());
        QVERIFY(!none.w().action(QStringLiteral("mnuItemFeedsSpeeds"))->isVisible());
    }

    // CommandGuard locks the window for as long as it is in scope. Undo is hidden, and the
    // toolbar, the drawing's scroll bar, the info panel and most commands are disabled. When the
    // guard is destroyed, each item gets back the state it had before, not its start-up state.
    void commandStateHidesUndoAndGivesBackTheStateItHad() {
        ViewerFixture f;
        frmViewer& w = f.w();
        QAction* undo = w.action(QStringLiteral("mnuItemUndo"));
        // Marking the saw changed is what enables Undo here. After the guard it must be enabled
        // again, whereas at start it is disabled.
        w.SetSawChanged(true);
        QVERIFY(undo->isEnabled());
        {
            CommandGuard guard(w);
            QVERIFY(!undo->isVisible());
            QVERIFY(!w.tlbViewer->isEnabled());
            QVERIFY(!w.hscViewer->isEnabled());
            QVERIFY(!w.picSawInfo->isEnabled());
            for (const char* name :
                 {"mnuItemNew", "mnuItemAll", "mnuItemIn", "mnuItemsplash", "mnuAboutItem"})
                QVERIFY2(!w.action(QString::fromLatin1(name))->isEnabled(), name);
            // Exit stays usable while a job runs.
            QVERIFY(w.action(QStringLiteral("mnuItemExit"))->isEnabled());
        }
        QVERIFY(undo->isVisible());
        QVERIFY(undo->isEnabled());
        QVERIFY(w.tlbViewer->isEnabled());
        QVERIFY(w.action(QStringLiteral("mnuItemAll"))->isEnabled());
        QVERIFY(w.action(QStringLiteral("mnuItemSlots"))->isEnabled());
    }

    // The guard restores commands from its destructor, which runs while the exception unwinds the
    // stack, so a job that throws does not leave the window locked.
    void commandsComeBackWhenTheWorkThrows() {
        ViewerFixture f;
        try {
            CommandGuard guard(f.w());
            throw std::runtime_error("failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(f.w().action(QStringLiteral("mnuItemAll"))->isEnabled());
        QVERIFY(f.w().tlbViewer->isEnabled());
    }

    // The animation waits through the fixture's clock, which counts pauses and advances its time
    // without real delay. Eighteen pauses of 1000 / 30 = 33 ms each (integer division) move the
    // clock by 594 ms.
    void busyAnimationPlaysEighteenFramesWithoutUserInput() {
        ViewerFixture f;
        const int before = f.fakes.clock.pauses;
        const QDateTime start = f.fakes.clock.current;
        f.w().ShowBusyAnimation();
        QCOMPARE(f.fakes.clock.pauses - before, 18);
        QCOMPARE(start.msecsTo(f.fakes.clock.current), 18 * (1000 / 30));
        // A frame is shown while the animation is loaded. Hiding it unloads the animation and
        // clears the frame.
        QVERIFY(!f.w().Busy->ShownFrame().isNull());
        f.w().HideBusyAnimation();
        QVERIFY(!f.w().Busy->IsLoaded());
        QVERIFY(f.w().Busy->ShownFrame().isNull());
    }

    // The message object returns queued answers in turn. Cancel makes close() return false, so the
    // window stays shown. The title and text, with their leading and trailing spaces, are compared
    // exactly.
    void closingWithChangesAsksAndCancelKeepsTheWindow() {
        ViewerFixture f;
        f.w().SetSawChanged(true);
        f.fakes.messages.answers = {MsgAnswer::Cancel};
        QVERIFY(!f.w().close());
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].title, QStringLiteral("Save File."));
        QCOMPARE(
            f.fakes.messages.shown[0].text,
            QStringLiteral("     Saw file has changed!\n\nDo you want to save this file?              "));
        // The settings are written whatever the answer.
        QVERIFY(f.fakes.settings.exists);

        // No closes without saving.
        f.fakes.messages.answers = {MsgAnswer::No};
        // With No queued, the changed saw is dropped without saving and close() returns true.
        QVERIFY(f.w().close());
    }

    // The save question defaults to Yes where a new saw replaces the changed one, and to No where
    // the program ends.
    void theSaveQuestionsDefaultButton_data() {
        // The expected button set is carried as an int and compared as an int.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("buttons");
        QTest::newRow("New") << "new" << int(MsgButtons::YesNoCancel);
        QTest::newRow("Tabbed Dialog Box") << "tabbed" << int(MsgButtons::YesNoCancel);
        QTest::newRow("Exit") << "exit" << int(MsgButtons::YesNoCancelDefaultNo);
        QTest::newRow("close box") << "close" << int(MsgButtons::YesNoCancelDefaultNo);
    }

    // Each command runs on a changed saw with Cancel queued. Exactly one question must appear and
    // the window must stay open, so only the button set, and with it the default button, differs
    // between rows.
    void theSaveQuestionsDefaultButton() {
        QFETCH(QString, command);
        QFETCH(int, buttons);
        ViewerFixture f;
        f.w().SetSawChanged(true);
        f.fakes.messages.answers = {MsgAnswer::Cancel};
        // Each row's key picks the command to run. Any key not listed falls through to closing the
        // window, as the "close" row does.
        if (command == QLatin1String("new"))
            f.w().mnuItemNew_Click();
        else if (command == QLatin1String("tabbed"))
            f.w().mnuItemNewTabbed_Click();
        else if (command == QLatin1String("exit"))
            f.w().mnuItemExit_Click();
        else
            f.w().close();
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].title, QStringLiteral("Save File."));
        QCOMPARE(int(f.fakes.messages.shown[0].buttons), buttons);
        QVERIFY(f.w().isVisible());
    }

    // An unchanged saw closes without any question.
    void closingUnchangedAsksNothing() {
        ViewerFixture f;
        QVERIFY(f.w().close());
        QVERIFY(f.fakes.messages.shown.empty());
    }

    // Only the No answer replaces the saw. Cancel and Yes both leave the tooth flag set.
    void blankSawWithChangesAsksAndCancelKeepsTheSaw() {
        ViewerFixture f;
        f.w().CurrentSaw.HasTooth = kOn;
        f.w().SetSawChanged(true);
        f.fakes.messages.answers = {MsgAnswer::Cancel};
        f.w().mnuItemNew_Click();
        QVERIFY(isOn(f.w().CurrentSaw.HasTooth));
        // Yes cannot save yet, so the saw is kept rather than lost.
        f.fakes.messages.answers = {MsgAnswer::Yes};
        f.w().mnuItemNew_Click();
        QVERIFY(isOn(f.w().CurrentSaw.HasTooth));
        f.fakes.messages.answers = {MsgAnswer::No};
        // ZoomBase is set just before New so the check can show that New keeps it. The current and
        // last views, by contrast, go back to the origin at scale 1.
        f.w().ZoomBase = 1.7;
        f.w().mnuItemNew_Click();
        QVERIFY(!isOn(f.w().CurrentSaw.HasTooth));
        QVERIFY(!f.w().sawChanged());
        QCOMPARE(f.w().ZoomBase, 1.7);
        QCOMPARE(f.w().CurrentView, (ViewState{0, 0, 1.0}));
        QCOMPARE(f.w().LastView, (ViewState{0, 0, 1.0}));
    }

    // Checks the saw data panel's keys and its scroll range.
    void panelKeysScrollByLineAndPage() {
        ViewerFixture f;
        frmViewer& w = f.w();
        // Over thirty lines: the scroll value runs from 0 down to 10 - the rows they take (a
        // long note goes on onto a row of its own).
        SawData saw;
        // Several sections are switched on, with two slot sets, so the panel runs past thirty
        // lines and needs several pages.
        saw.HasTooth = kOn;
        saw.ToothStyle = 5;
        saw.HasGeneral = kOn;
        saw.HasPower = kOn;
        saw.HasSlots = kOn;
        saw.SlotSet[0].Sets = 2;
        saw.SlotSet[0].Style = OutsideSlot;
        saw.SlotSet[1].Style = InsideSlot;
        w.CurrentSaw = saw;
        w.UpdateSawDisplayData();
        // lines counts text lines. rowCount counts screen rows, which can be more because a long
        // value wraps onto extra rows.
        const int lines = static_cast<int>(w.picSawData->lines().size());
        QVERIFY(lines > 30);
        const int rows = w.picSawData->rowCount();
        // The scroll value runs from 0 down to a negative limit. For example, with 40 rows the
        // limit is 10 - 40 = -30.
        QCOMPARE(w.SawInfoScrollMaximum(), 10 - rows);
        w.picSawData->setFocus();
        // Up at the top is held at 0.
        QTest::keyClick(w.picSawData, Qt::Key_Up);
        QCOMPARE(w.SawInfoScrollValue(), 0);
        // A page is twelve rows, down to the last page.
        for (int page = 1; -12 * page > 10 - rows; ++page) {
            // Each PageDown moves 12 rows while a whole page still fits above the limit. With 40
            // rows the value goes to -12, then -24, and the next PageDown stops at -30 instead of
            // -36.
            QTest::keyClick(w.picSawData, Qt::Key_PageDown);
            QCOMPARE(w.SawInfoScrollValue(), -12 * page);
        }
        QTest::keyClick(w.picSawData, Qt::Key_PageDown);
        QCOMPARE(w.SawInfoScrollValue(), 10 - rows);
        QTest::keyClick(w.picSawData, Qt::Key_PageDown);
        QCOMPARE(w.SawInfoScrollValue(), 10 - rows);
        // Up moves one row back toward 0, from the limit to 11 - rows.
        QTest::keyClick(w.picSawData, Qt::Key_Up);
        QCOMPARE(w.SawInfoScrollValue(), 11 - rows);
        // PageUp moves 12 rows toward 0, from -17 to -5. The next PageUp is held at 0 instead of
        // going to +7.
        w.SetSawInfoScrollValue(-17);
        QTest::keyClick(w.picSawData, Qt::Key_PageUp);
        QCOMPARE(w.SawInfoScrollValue(), -5);
        QTest::keyClick(w.picSawData, Qt::Key_PageUp);
        QCOMPARE(w.SawInfoScrollValue(), 0);
        // The last line can be brought into the viewport.
        w.SetSawInfoScrollValue(w.SawInfoScrollMaximum());
        // The last pixel row of the last text line is mapped into the slide. A y value below the
        // slide's height means that line is inside the viewport.
        const QPoint last = w.picSawData->mapTo(w.PicSlide, QPoint(0, lines * SawInfoView::kLineHeight - 1));
        QVERIFY(last.y() < w.PicSlide->height());

        // With the focus on a drawing scroll bar the keys are the bar's.
        w.hscViewer->setFocus();
        const int h = w.hscViewer->value();
        w.SetSawInfoScrollValue(-3);
        QTest::keyClick(w.hscViewer, Qt::Key_Up);
        QCOMPARE(w.SawInfoScrollValue(), -3);
        QTest::keyClick(w.hscViewer, Qt::Key_Right);
        QVERIFY(w.hscViewer->value() != h);
    }

    // Values that go on on further rows make the panel longer: its last row still scrolls into view.
    void longValuesScrollIntoView() {
        // A long bore note and long general values wrap onto extra rows. The scroll limit must
        // count those rows, not the text lines.
        ViewerFixture f;
        frmViewer& w = f.w();
        SawData saw;
        saw.HasGeneral = kOn;
        saw.General.TypeOfSaw = "Double arbor edger saws";
        saw.General.WoodType = "Cedar (Eastern Red Cedar)";
        saw.Bore.BoreStyle = OtherBore;
        saw.General.OtherBoreText = "Two flats 30 mm across, keyed both sides, with a drive pin hole at 2 in "
                                    "from the centre, and a second pin hole at 3 in from the centre opposite "
                                    "the first one, both of them reamed to size after hardening";
        w.CurrentSaw = saw;
        w.UpdateSawDisplayData();
        const int lines = static_cast<int>(w.picSawData->lines().size());
        const int rows = w.picSawData->rowCount();
        // The note alone wraps onto several rows, so rows exceed lines by more than three.
        QVERIFY(rows > lines + 3);
        QCOMPARE(w.SawInfoScrollMaximum(), 10 - rows);
        // The view must be tall enough to hold every row, or the last rows would be cut off and
        // could not be scrolled into view.
        QVERIFY(w.picSawData->height() >= rows * SawInfoView::kLineHeight);
        w.SetSawInfoScrollValue(w.SawInfoScrollMaximum());
        // The last run's rectangle is where the final wrapped row is drawn. Its bottom-left
        // corner, mapped into the slide at the scroll limit, must lie inside the slide.
        const QRect last = w.picSawData->runs().back().rect;
        QVERIFY(w.picSawData->mapTo(w.PicSlide, last.bottomLeft()).y() < w.PicSlide->height());
    }

    // Checks the splash box's logo size and that clicking cmd1 accepts it, with StartProgram
    // cleared first. The About box text is set here and checked only by its prefix, because the
    // notice line follows it.
    void splashAndAboutShowTheLogoAndTheVersionLine() {
        frmSplash splash;
        splash.StartProgram = false;
        QVERIFY(!splash.picSplash->pixmap().isNull());
        QCOMPARE(splash.picSplash->pixmap().size(), QSize(355, 228));
        splash.show();
        QTest::mouseClick(splash.cmd1, Qt::LeftButton);
        QCOMPARE(splash.result(), int(QDialog::Accepted));

        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Vantrel"));
        about.setDisplayText(QStringLiteral("Vantrel Version 2.00\n\n") + frmAbout::NoticeLine());
        QVERIFY(about.lblDisplay->text().startsWith(QStringLiteral("Vantrel Version 2.00\n\n")));
        QCOMPARE(about.cmdOK->text(), QStringLiteral("&OK"));
    }

    // The logo's name is drawn whole in any font: a wide or large font is made smaller.
    void logoTextFitsItsBoxInAnyFont_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::newRow("sans 44") << "Sans Serif" << 44;
        QTest::newRow("serif 44") << "Serif" << 44;
        QTest::newRow("monospace 44") << "Monospace" << 44;
        QTest::newRow("sans 90") << "Sans Serif" << 90;
    }
    // FitTextFont may shrink the font until the text's ink width, its advance and the line height
    // all fit the box. Both widths are checked because a glyph's ink can reach past its advance.
    // The fitted pixel size must not exceed the requested one.
    void logoTextFitsItsBoxInAnyFont() {
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFont font(family);
        font.setPixelSize(pixels);
        font.setBold(true);
        // The box is 170 by 54 pixels. The 90-pixel row must come out smaller than requested to
        // fit.
        const QSizeF box(170, 54);
        const QFont fitted = FitTextFont(font, QStringLiteral("Vantrel"), box);
        const QFontMetricsF m(fitted);
        QVERIFY(m.boundingRect(QStringLiteral("Vantrel")).width() <= box.width());
        QVERIFY(m.horizontalAdvance(QStringLiteral("Vantrel")) <= box.width());
        QVERIFY(m.height() <= box.height());
        QVERIFY(fitted.pixelSize() <= pixels);
        // A text that fits keeps its size.
        QCOMPARE(FitTextFont(font, QStringLiteral("V"), QSizeF(1000, 1000)).pixelSize(), pixels);
    }

    void startRoutineOpensTheCommandLineFileOnceAndSkipsTheNewSawDialog() {
        QTemporaryDir dir;
        FakePlatform fakes;
        // Documents and settings go to the temporary directory. The base is reset at the end so
        // later slots use the default.
        SetDocumentBaseForTesting(dir.path() + QStringLiteral("/"));
        Settings() = AppSettings{};
        fakes.settings.exists = true;
        // StartLastFile is set, yet the file named on the command line is the one that must open.
        fakes.settings.values[QStringLiteral("StartLastFile")] = QStringLiteral("True");
        SawData saw;
        saw.HasBore = kOn;
        saw.Bore.BoreStyle = RoundBore;
        saw.Bore.BoreDiameter = 2;
        const QString path = dir.path() + QStringLiteral("/blade.saw");
        QVERIFY(SaveSawFile(saw, path));

        // Main sets the OpenCommandLineFile flag. The file opens only once the window becomes
        // active, and the flag is then cleared.
        auto viewer = Main(path);
        QVERIFY(frmViewer::OpenCommandLineFile);
        viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(viewer.get()));
        QTRY_VERIFY(!frmViewer::OpenCommandLineFile);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("blade.saw - Vantrel Viewer"));
        QCOMPARE(viewer->CurrentSaw.Bore.BoreDiameter, 2.0);
        QVERIFY(!viewer->sawChanged());
        // Only the round bore is switched on, so the display list holds just its one circle.
        QCOMPARE(EntityCount(viewer->DisplayEntities), 1);
        // The stored command-line path is emptied once it is used, so a later activation does not
        // open the file again.
        QVERIFY(frmViewer::CommandLineFile.isEmpty());
        viewer->close();

        // A path that names no file (a quoted one, a missing one) is told as File > Open tells
        // it, and the blank saw shows.
        for (const QString& missing : {QLatin1Char('"') + path + QLatin1Char('"'), dir.path() + QStringLiteral("/gone.saw")}) {
            fakes.messages.shown.clear();
            // Without a file to open the new-saw dialog comes first; here it is cancelled.
            QString dialogTitle;
            // singleShot(0) runs once the modal dialog's own event loop is turning. It records the
            // title of the new-saw dialog that Main shows and closes it, which lets Main return.
            QTimer::singleShot(0, [&dialogTitle] {
                if (QWidget* dialog = QApplication::activeModalWidget()) {
                    dialogTitle = dialog->windowTitle();
                    dialog->close();
                }
            });
            auto blank = Main(missing);
            QCOMPARE(dialogTitle, QStringLiteral("Input Saw Data"));
            blank->activateWindow();
            QTRY_VERIFY(!frmViewer::OpenCommandLineFile);
            QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
            // The message repeats the path exactly as it was given, quotes included.
            QCOMPARE(fakes.messages.lastText(), QStringLiteral("File ") + missing + QStringLiteral(" not found!"));
            QCOMPARE(fakes.messages.shown.back().title, QStringLiteral("File Not Found!"));
            QCOMPARE(blank->windowTitle(), QStringLiteral("untitled.saw - Vantrel Viewer"));
            blank->close();
        }

        // A file that exists but is damaged gets the reader's message.
        QFile damaged(dir.path() + QStringLiteral("/short.saw"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The file holds a header line only. The reader refuses it with error number 2 and names
        // the file, and the window stays untitled.
        damaged.write(QByteArray("Tornick File:  Version = 1.02"));
        damaged.close();
        fakes.messages.shown.clear();
        auto refused = Main(damaged.fileName());
        refused->activateWindow();
        QTRY_VERIFY(!frmViewer::OpenCommandLineFile);
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        QVERIFY(fakes.messages.lastText().startsWith(QStringLiteral("Error OpenSawFile. \r\nError Number = 2\r\n")));
        QVERIFY(fakes.messages.lastText().contains(QStringLiteral("short.saw")));
        QCOMPARE(refused->windowTitle(), QStringLiteral("untitled.saw - Vantrel Viewer"));
        refused->close();
        // The document base is put back so later slots are unaffected.
        SetDocumentBaseForTesting(QString());
    }

    void windowFrameFitsTheAvailableArea_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("inside");
        // FrameFitGeometry returns the inside rectangle, which is the available area less the
        // frame margins. With no frame the two are the same.
        QTest::newRow("no frame") << QRect(0, 0, 1600, 1000) << QMargins() << QSize(800, 600)
                                  << QRect(0, 0, 1600, 1000);
        // The available area (0, 24, 1600, 976) with margins 4, 28, 4, 4 gives x 0 + 4 = 4, y 24 +
        // 28 = 52, width 1600 - 8 = 1592 and height 976 - 32 = 944.
        QTest::newRow("title bar and borders") << QRect(0, 24, 1600, 976) << QMargins(4, 28, 4, 4)
                                               << QSize(800, 600) << QRect(4, 52, 1592, 944);
        // 800 by 600 less the margins would be 796 by 578, below the minimum. The size stays at
        // the minimum, offset by the left and top margins to (2, 20).
        QTest::newRow("small screen keeps the minimum")
            << QRect(0, 0, 800, 600) << QMargins(2, 20, 2, 2) << QSize(800, 600) << QRect(2, 20, 800, 600);
    }

    void windowFrameFitsTheAvailableArea() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, minimum);
        QFETCH(QRect, inside);
        QCOMPARE(FrameFitGeometry(available, frame, minimum), inside);
    }

    // The window as the program shows it: once framed, its frame and not its inside fills the
    // screen's available area, so the status bar stays on the screen.
    void shownWindowFitsItsFrameToTheScreen() {
        QTemporaryDir dir;
        FakePlatform fakes;
        SetDocumentBaseForTesting(dir.path() + QStringLiteral("/"));
        Settings() = AppSettings{};
        // The screen's available area comes from the fakes, so the expected frame is known
        // exactly.
        fakes.screen.available = QRect(10, 20, 900, 700);
        frmViewer viewer;
        // The minimum is lowered so the 900 by 700 area can hold the window.
        viewer.setMinimumSize(200, 200);
        viewer.FitWindowToScreen();
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // QTRY waits because the window system reports the frame some time after the window is
        // shown.
        QTRY_COMPARE(viewer.frameGeometry(), fakes.screen.available);
        QVERIFY(viewer.geometry() != viewer.frameGeometry()); // the platform draws a frame
        SetDocumentBaseForTesting(QString());
    }

    // A screen smaller than the window's usual minimum (1920 x 1080 or 1280 x 720 at scale 2)
    // still holds the whole frame: the minimum gives way to the screen, title bar included.
    void aSmallScreenHoldsTheWholeFrame_data() {
        QTest::addColumn<QRect>("available");
        QTest::newRow("960 x 540") << QRect(0, 0, 960, 540);
        QTest::newRow("640 x 360") << QRect(0, 0, 640, 360);
    }
    // No minimum is lowered here. The window's own minimum must give way so that the whole frame
    // fits the small screen.
    void aSmallScreenHoldsTheWholeFrame() {
        QFETCH(QRect, available);
        QTemporaryDir dir;
        FakePlatform fakes;
        SetDocumentBaseForTesting(dir.path() + QStringLiteral("/"));
        Settings() = AppSettings{};
        fakes.screen.available = available;
        frmViewer viewer;
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // On failure the message prints the frame's position and size.
        QTRY_VERIFY2(available.contains(viewer.frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                    .arg(viewer.frameGeometry().x())
                                    .arg(viewer.frameGeometry().y())
                                    .arg(viewer.frameGeometry().width())
                                    .arg(viewer.frameGeometry().height())));
        QVERIFY(viewer.geometry() != viewer.frameGeometry());
        SetDocumentBaseForTesting(QString());
    }

    // Started as the program starts, a dialog larger than a small screen (1280 x 720 at scale 2)
    // opens inside it with its controls scrolled, so that OK can still be reached.
    void aDialogLargerThanTheScreenScrolls() {
        QTemporaryDir dir;
        FakePlatform fakes;
        SetDocumentBaseForTesting(dir.path() + QStringLiteral("/"));
        Settings() = AppSettings{};
        fakes.screen.available = QRect(0, 0, 640, 360);
        // Main with an empty path starts the program with no file, so the input dialog below opens
        // over a real started viewer.
        auto viewer = Main(QString());
        frmInputData input(viewer.get());
        // The designed size is read before showing. The scroll area's widget must keep that size
        // while the dialog's frame shrinks to fit the 640 by 360 screen.
        const QSize designed = input.size();
        QVERIFY(designed.height() > 360);
        input.show();
        QVERIFY(QTest::qWaitForWindowExposed(&input));
        QTRY_VERIFY2(fakes.screen.available.contains(input.frameGeometry()),
                     qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                    .arg(input.frameGeometry().x())
                                    .arg(input.frameGeometry().y())
                                    .arg(input.frameGeometry().width())
                                    .arg(input.frameGeometry().height())));
        auto* scroll = input.findChild<QScrollArea*>();
        QVERIFY(scroll != nullptr);
        QCOMPARE(scroll->widget()->size(), designed);
        // OK must sit inside the scrolled widget, or scrolling could not reach it.
        QVERIFY(scroll->widget()->isAncestorOf(input.cmdOK));
        // After the area scrolls OK into view, a non-empty visible region shows it can be clicked.
        scroll->ensureWidgetVisible(input.cmdOK);
        QVERIFY(!input.cmdOK->visibleRegion().isEmpty());
        input.close();
        viewer->close();
        SetDocumentBaseForTesting(QString());
    }

    // CommandLineText drops the first argument and joins the rest with single spaces. A path split
    // at its space into "/a" and "b.saw" comes back as "/a b.saw", and the program name alone
    // gives an empty string.
    void commandLineTextIsTheArgumentsJoined() {
        QCOMPARE(CommandLineText({"vantrel"}), QString());
        QCOMPARE(CommandLineText({"vantrel", "/a b/c.saw"}), QStringLiteral("/a b/c.saw"));
        QCOMPARE(CommandLineText({"vantrel", "/a", "b.saw"}), QStringLiteral("/a b.saw"));
    }
};

VANTREL_QTEST_MAIN(FrmViewerTest)
#include "frmViewer_qtest.moc"
