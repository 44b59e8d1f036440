// The slot editor: taking the saw (set count, style lists, clearing by tooth style), layout and
// display by style and mode, display that never rewrites the record, value entry in both modes
// with the limits, the set commands, New Step by Step, hostile records and the preview.
#include "editors/slots/frmSlotEd.h"

#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/SawCodec.h"
#include "document/Settings.h"
#include "../../mainwindow/ViewerFixture.h"
#include "editors/slots/frmRemoveSlots.h"
#include "features/drawing/NotDrawn.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/HoleParts.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "painting/SawPicture.h"
#include "support/ComboFit.h"
#include "support/EntityFingerprint.h"
#include "support/Fakes.h"
#include "support/KeyedBlade.h"
#include "support/QtTestMain.h"
#include "support/WorkedExample.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A blade of `style` whose tooth can be designed, with no slots yet.
SawData Blade(ToothStyleCode style = SquareBack, int teeth = 36, double diameter = 14) {
    // Builds on the worked-example saw for `style` and sets the tooth count, diameter and gullet
    // radii and width. Tests that depend on those numbers can then rely on them whatever the
    // example holds. Any slot sets a test needs are set by that test itself.
    SawData s = WorkedExampleSaw(style);
    s.HasTooth = kOn;
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    s.Diameter = diameter;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = 0.3;
    s.Gullet3rdRadius = 0.2;
    s.GulletWidth = 0.5;
    return s;
}

// Every set gets 4 slots, a 0.5 hole, a 0.25 width and a 5° hook. The `sets` value goes into the
// record's Sets field; for SlotSet[0] the editor reads that field as the number of sets to show.
SlotSet MakeSet(std::int16_t style, std::int16_t sets = 1) {
    SlotSet s;
    s.Style = style;
    s.Sets = sets;
    s.Number = 4;
    s.HoleDiameter = 0.5;
    s.Width = 0.25;
    s.HookAngle = 5;
    if (style == OutsideSlot || style == InsideSlot) {
        // Inside slots stand inside the root of the teeth of the 14 in blade.
        s.BoltCircle = style == InsideSlot ? 9 : 11;
        // Only an Inside set starts with a face length (1); after Add Set the box shows it as "
        // 1.000".
        s.FaceLength = style == InsideSlot ? 1 : 0;
        s.StartAngle = 45;
    } else {
        // Simple and Quiet sets are placed by total length, not by bolt circle and start angle.
        s.TotalLength = 1.5;
    }
    return s;
}

// The saw as the main window holds it: drawn once, so the drawing's corrections are in it.
SawData Drawn(SawData s) {
    // The entities are thrown away; only what GenerateTeeth and GenerateSlots changed in `s` is
    // returned. Tests open the editor on Drawn(saw) whenever they compare its record with the saw
    // they passed in.
    EntityList list = NewEntityList();
    GenerateTeeth(s, list, true);
    GenerateSlots(s, list);
    return s;
}

// The fakes member supplies scripted prompt answers and records the messages for as long as the
// fixture lives. The constructor resets the settings, chooses dialog or typing mode, and clears
// the global UndoSaw and TransferSaw, so a hand-over left by an earlier test cannot satisfy a
// later check on TransferSaw.
struct SlotFixture {
    FakePlatform fakes;
    explicit SlotFixture(bool dialogMode) {
        Settings() = AppSettings{};
        Settings().SlotDialog = dialogMode;
        UndoSaw = SawData{};
        TransferSaw = SawData{};
    }
};

// Opens the editor on `saw` and shows it.
void Open(frmSlotEd& ed, const SawData& saw) {
    // The saw is loaded before the editor is shown. Waiting for exposure and activating the window
    // lets later focus changes and mouse clicks reach the widgets.
    TransferToSlotEditor(saw, ed);
    ed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ed));
    ed.activateWindow();
    QCoreApplication::processEvents();
}

QLineEdit* BoxOf(const frmSlotEd& ed, int set, SlotField f) {
    // Binder gives the ValueBox for one field of one set; box() is its line edit.
    return ed.Binder(set, f)->box();
}

void Focus(QWidget* w) {
    // Processing events lets the focus change, and any rewriting of the box being left, finish
    // before the next check.
    w->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// Types `text` into a box and releases Enter.
void TypeInSlot(QLineEdit* box, const QString& text) {
    Focus(box);
    // Selecting everything first makes the typed text replace the shown value instead of being
    // added to it.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Submits whatever the box already shows, without typing anything.
void Enter(QWidget* w) {
    Focus(w);
    QTest::keyClick(w, Qt::Key_Return);
}

// The mouse moving over a widget.
void Hover(QWidget* w) {
    // The move is sent straight to `w` at its local point (2, 2), so the editor's hover handling
    // runs without a real cursor being there.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

QWidget* FocusNow() {
    return QApplication::focusWidget();
}

// Checks the end points, centre, radius and angles of every entity; any NaN or infinity makes the
// result false.
bool AllFinite(const EntityList& list) {
    bool finite = true;
    ForEachEntity(list, [&finite](const DrawEntity& e) {
        for (double v : {e.X1, e.Y1, e.X4, e.Y4, e.CenterX, e.CenterY, e.Radius, e.StartAngle, e.EndAngle})
            finite = finite && std::isfinite(v);
    });
    return finite;
}

// Runs `act` on the removal dialog once it is shown modally.
class RemovalDriver : public QObject {
public:
    // Works like the keyway and pinhole driver, but for the slot removal dialog, and with a flag
    // in place of a count.
    explicit RemovalDriver(std::function<void(frmRemoveSlots&)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<frmRemoveSlots*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            timer_.stop();
            seen = true;
            act_(*dialog);
        });
        timer_.start();
    }
    bool seen = false;

private:
    std::function<void(frmRemoveSlots&)> act_;
    QTimer timer_;
};

// Makes set `set` Outside slots as the user does: in the prompt (dialog mode) or the list.
void ChooseOutsideSlots(frmSlotEd& ed, SlotFixture& f, int set, bool dialog) {
    // In dialog mode, clicking the style caption opens a text prompt, which gets the queued answer
    // "Outside Slot".
    if (dialog) {
        f.fakes.prompts.answerText(QStringLiteral("Outside Slot"));
        QTest::mouseClick(ed.Set(set).lblStyle, Qt::LeftButton);
        return;
    }
    QComboBox* list = ed.Set(set).cboSlotStyle;
    const int outside = list->findText(QStringLiteral("Outside Slot"));
    // setCurrentIndex does not emit `activated`, which Qt emits only on user interaction, so the
    // signal is emitted by hand, as a user's choice would emit it.
    list->setCurrentIndex(outside);
    emit list->activated(outside);
}

// Sends the editor's saw: refused with a message beginning `refusal`, the editor staying open
// and nothing handed over, unless the saw came so (a file's sets go back as they came).
void ExpectSendRefusedUnlessItCameSo(frmSlotEd& ed, SlotFixture& f, const QString& refusal, bool cameSo,
                                     const QString& what) {
    // TransferSaw is emptied first, so any hand-over shows up as a difference from an empty
    // record.
    TransferSaw = SawData{};
    f.fakes.messages.answers = {MsgAnswer::Yes}; // should the outline be asked about
    ed.cmdOK->click();
    // Refused means at least one message was shown and the last one starts with `refusal`. The
    // three checks below require a refusal, an open editor and an empty TransferSaw exactly when
    // the saw did not arrive already changed.
    const bool refused = !f.fakes.messages.shown.empty() && f.fakes.messages.lastText().startsWith(refusal);
    QVERIFY2(refused == !cameSo, qPrintable(what + QStringLiteral(": ") + f.fakes.messages.lastText()));
    QVERIFY2(ed.isVisible() == !cameSo, qPrintable(what));
    QVERIFY2((TransferSaw == SawData{}) == !cameSo, qPrintable(what));
}

// Field names in SlotField order. They are used only to label failure messages.
const char* const kNames[kSlotFieldCount] = {"Style", "Number", "Diameter", "Centered", "Length",
                                             "Hook",  "Start",  "Width",    "Bolt",     "Face"};

} // namespace

class FrmSlotEdTest : public QObject {
    Q_OBJECT
private slots:
    // ---- Taking the saw ----

    void theSetCountIsHeldToOneOrTwoOnOpening_data() {
        // Stored counts outside 1..2 are clamped on opening: -2 and 0 show 1, and 4 shows 2.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("negative") << -2 << 1;
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("four, from a damaged file") << 4 << 2;
    }
    void theSetCountIsHeldToOneOrTwoOnOpening() {
        QFETCH(int, stored);
        QFETCH(int, shown);
        SlotFixture f(true);
        SawData saw = Blade();
        // Each set on teeth of its own, clear of the others.
        for (int i = 0; i < 4; ++i) {
            saw.SlotSet[std::size_t(i)] = MakeSet(SimpleSlot, std::int16_t(stored));
            saw.SlotSet[std::size_t(i)].StartAngle = 20 * i;
        }
        saw.SlotSet[0].Sets = std::int16_t(stored);
        frmSlotEd ed;
        Open(ed, saw);
        QCOMPARE(ed.SetCount(), shown);
        QCOMPARE(int(ed.SlotSaw.SlotSet[0].Sets), shown);
        QCOMPARE(ed.Set(0).fraSlotInfo->isVisible(), true);
        QCOMPARE(ed.Set(1).fraSlotInfo->isVisible(), shown == 2);
        // Only the counted sets are drawn: four Simple slots of three entities each.
        QCOMPARE(EntityCount(ed.SlotEntities), 12 * shown);
        // Sets past the second travel untouched.
        QCOMPARE(ed.SlotSaw.SlotSet[2], saw.SlotSet[2]);
    }

    void theStyleListsFollowTheToothStyle() {
        SlotFixture f(false);
        for (ToothStyleCode tooth :
             {SquareBack, RoundBack, ControlStyle, DoubleRadius, TripleRadius, FlatBottom}) {
            frmSlotEd ed;
            Open(ed, Drawn(Blade(tooth)));
            // Tooth codes up to ControlStyle, which are SquareBack, RoundBack and ControlStyle in
            // this loop, offer all four styles. The side-gullet teeth offer only Outside and
            // Inside.
            const QStringList expected = tooth <= ControlStyle ? QStringList{"Simple Slot", "Quiet Slot",
                                                                             "Outside Slot", "Inside Slot"}
                                                               : QStringList{"Outside Slot", "Inside Slot"};
            for (int set : {0, 1}) {
                QStringList items;
                for (int i = 0; i < ed.Set(set).cboSlotStyle->count(); ++i)
                    items << ed.Set(set).cboSlotStyle->itemText(i);
                QCOMPARE(items, expected);
                // Every name reads whole in the font in use, the list clear of its neighbours.
                for (const QComboBox* list : {ed.Set(set).cboSlotStyle, ed.Set(set).cboCentered}) {
                    // Both helpers return an empty string when everything is fine and a
                    // description otherwise, which is printed if the check fails.
                    QVERIFY2(CutComboEntry(*list).isEmpty(), qPrintable(CutComboEntry(*list)));
                    QVERIFY2(ComboOverlap(*list).isEmpty(), qPrintable(ComboOverlap(*list)));
                }
                QVERIFY(ed.Set(set).fraSlotInfo->geometry().right() < ed.inputFrame()->width());
            }
        }
    }

    void simpleAndQuietSetsAreEmptiedOnASideGulletTooth() {
        SlotFixture f(true);
        // Second set first: a Simple second set goes, then the Quiet first set.
        SawData both = Blade(DoubleRadius);
        both.SlotSet[0] = MakeSet(QuietSlot, 2);
        both.SlotSet[1] = MakeSet(SimpleSlot, 2);
        frmSlotEd a;
        Open(a, both);
        // The Quiet first set and the Simple second set are both emptied on the Double Radius
        // tooth. The count drops to one, set 0 loses its style, and both numbers become 0.
        QCOMPARE(a.SetCount(), 1);
        QCOMPARE(a.SlotSaw.SlotSet[0].Style, std::int16_t(NoSlotStyle));
        QCOMPARE(a.SlotSaw.SlotSet[0].Number, std::int16_t(0));
        QCOMPARE(a.SlotSaw.SlotSet[1].Number, std::int16_t(0));
        QVERIFY(!a.Set(1).fraSlotInfo->isVisible());

        // An Outside second set stays and moves up when the Quiet first set is emptied.
        SawData mixed = Blade(FlatBottom);
        mixed.SlotSet[0] = MakeSet(QuietSlot, 2);
        mixed.SlotSet[1] = MakeSet(OutsideSlot, 2);
        frmSlotEd b;
        Open(b, mixed);
        // On Flat Bottom the Quiet set is emptied and the Outside set moves into slot 0 with its
        // 0.5 hole. The record it left behind reads Sets 0.
        QCOMPARE(b.SetCount(), 1);
        QCOMPARE(b.SlotSaw.SlotSet[0].Style, std::int16_t(OutsideSlot));
        QCOMPARE(b.SlotSaw.SlotSet[0].HoleDiameter, 0.5);
        QCOMPARE(b.SlotSaw.SlotSet[1].Sets, std::int16_t(0));
    }

    // ---- Layout and display ----

    void rowsFollowTheStyleAndTheMode() {
        // Shown rows by style 0..4, in SlotField order.
        const char* shown[] = {"1110111000", "1110111100", "1110111000", "1111011111", "1111011111"};
        // Each string in `shown` has ten flags in SlotField order: Style, Number, Diameter,
        // Centered, Length, Hook, Start, Width, Bolt, Face. For example, Quiet (style 2) is
        // "1110111000": it shows Style, Number, Diameter, Length, Hook and Start, and hides
        // Centered, Width, Bolt and Face. The index assumes style codes 0..4.
        for (bool dialog : {true, false}) {
            SlotFixture f(dialog);
            for (std::int16_t style = NoSlotStyle; style <= InsideSlot; ++style) {
                SawData saw = Blade();
                saw.SlotSet[0] = MakeSet(style);
                frmSlotEd ed;
                Open(ed, Drawn(saw));
                for (int k = 0; k < kSlotFieldCount; ++k) {
                    ValueBox* b = ed.Binder(0, SlotField(k));
                    const bool rowShown = shown[style][k] == '1';
                    QVERIFY2(b->label()->isVisible() == rowShown, kNames[k]);
                    // Every box is locked in dialog mode, where values come from prompts, and open
                    // for typing otherwise.
                    QVERIFY2(b->isLocked() == dialog, kNames[k]);
                    // In typing mode, a field that has a list (style or centring) shows the list
                    // and hides its box. In dialog mode the box shows and the list is hidden.
                    const bool listInstead = b->combo() != nullptr && !dialog;
                    QVERIFY2(b->box()->isVisible() == (rowShown && !listInstead), kNames[k]);
                    if (b->combo() != nullptr)
                        QVERIFY2(b->combo()->isVisible() == (rowShown && listInstead), kNames[k]);
                }
            }
        }
    }

    void displayWritesPresentSetsInTheBoxes() {
        SlotFixture f(true);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(OutsideSlot, 2);
        saw.SlotSet[0].Number = 6;
        saw.SlotSet[0].HoleCentered = 1; // any value but 0 is true
        saw.SlotSet[1] = MakeSet(SimpleSlot, 2);
        saw.SlotSet[1].Number = 0; // not present, and not drawn, but its boxes show all it holds
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        QCOMPARE(BoxOf(ed, 0, SlotField::Style)->text(), QStringLiteral("Outside Slot"));
        // The number box shows a leading blank; decimals show to three places, as in " 0.500".
        QCOMPARE(BoxOf(ed, 0, SlotField::Number)->text(), QStringLiteral(" 6"));
        QCOMPARE(BoxOf(ed, 0, SlotField::Diameter)->text(), QStringLiteral(" 0.500"));
        QCOMPARE(BoxOf(ed, 0, SlotField::Centered)->text(), QStringLiteral("True"));
        QCOMPARE(ed.Set(0).cboCentered->currentText(), QStringLiteral("True"));
        QCOMPARE(ed.Set(0).cboSlotStyle->currentText(), QStringLiteral("Outside Slot"));
        // MakeSet stored a face length of 0 for this Outside set, yet the box shows a positive
        // face length.
        QVERIFY(BoxOf(ed, 0, SlotField::Face)->text().toDouble() > 0);
        QCOMPARE(BoxOf(ed, 1, SlotField::Style)->text(), QStringLiteral("Simple Slot"));
        QCOMPARE(BoxOf(ed, 1, SlotField::Number)->text(), QStringLiteral(" 0"));
        QCOMPARE(BoxOf(ed, 1, SlotField::Diameter)->text(), QStringLiteral(" 0.500"));
        QCOMPARE(BoxOf(ed, 1, SlotField::Hook)->text(), QStringLiteral(" 5.000"));
        // showsStored must hold for every box: each box's text stands for the value stored in the
        // record.
        for (ValueBox* b : ed.ValueBoxes())
            QVERIFY2(b->showsStored(), qPrintable(b->box()->objectName()));

        // A set emptied (no style, no value) keeps its boxes as they were.
        saw.SlotSet[1] = SlotSet{};
        saw.SlotSet[1].Sets = 0;
        frmSlotEd empty;
        Open(empty, Drawn(saw));
        QCOMPARE(BoxOf(empty, 1, SlotField::Style)->text(), QString());
        QCOMPARE(BoxOf(empty, 1, SlotField::Hook)->text(), QString());
    }

    // A set the opening leaves out (Outside slots whose bolt circle runs them into the bore of a
    // file) shows every value the file holds in either mode: its style, hole centring, angles and
    // face length as well as its counts and sizes, so the user sees the set there is to mend.
    void aSetTheDrawingLeavesOutShowsAllItsValues_data() {
        QTest::addColumn<bool>("dialog");
        QTest::newRow("dialog mode") << true;
        QTest::newRow("typing mode") << false;
    }
    void aSetTheDrawingLeavesOutShowsAllItsValues() {
        QFETCH(bool, dialog);
        // The saw file is copied into the fixture's temporary folder and opened through the main
        // window, so the editor gets it through the normal menu path.
        ViewerFixture f;
        Settings().SlotDialog = dialog;
        const QString name = QStringLiteral("outside-slots-into-bore-100in.saw");
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/saws/") + name, f.Path(name)));
        QVERIFY(f.w().OpenSawFileByPath(name, f.folder.path() + QLatin1Char('/')));
        const SlotSet held = f.w().CurrentSaw.SlotSet[0];
        QCOMPARE(held.Style, std::int16_t(OutsideSlot));
        // SlotSetNotDrawn returns a non-empty text when the drawing leaves set 0 out; the file
        // must be such a case.
        QVERIFY(!SlotSetNotDrawn(f.w().CurrentSaw, 0).isEmpty());
        // Checked in the editor, which is closed whatever it finds.
        bool seen = false;
        QStringList faults;
        // The zero-delay shot fires inside the modal loop that the menu trigger starts. Faults are
        // collected instead of asserted because a QVERIFY failing inside the lambda would only
        // leave the lambda, with the editor still open and the trigger still blocked.
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<frmSlotEd*>(QApplication::activeModalWidget());
            // If the editor is not the active modal widget when the shot fires, `seen` stays false
            // and the test fails after the trigger returns.
            if (shown == nullptr)
                return;
            seen = true;
            frmSlotEd& ed = *shown;
            const struct {
                SlotField field;
                QString text;
            } boxes[] = {
                {SlotField::Style, QStringLiteral("Outside Slot")},
                {SlotField::Number, QLatin1Char(' ') + QString::number(held.Number)},
                {SlotField::Diameter, FormatDisplay(held.HoleDiameter)},
                {SlotField::Centered, QStringLiteral("False")},
                {SlotField::Hook, FormatDisplay(held.HookAngle)},
                {SlotField::Start, FormatDisplay(held.StartAngle)},
                {SlotField::Width, FormatDisplay(held.Width)},
                {SlotField::Bolt, FormatDisplay(held.BoltCircle)},
                {SlotField::Face, FormatDisplay(held.FaceLength)},
            };
            for (const auto& b : boxes)
                if (BoxOf(ed, 0, b.field)->text() != b.text)
                    faults << BoxOf(ed, 0, b.field)->objectName() + QStringLiteral(" shows \"") +
                                  BoxOf(ed, 0, b.field)->text() + QStringLiteral("\", not \"") + b.text +
                                  QLatin1Char('"');
            if (!dialog && ed.Set(0).cboSlotStyle->currentText() != QStringLiteral("Outside Slot"))
                faults << QStringLiteral("the style list shows ") + ed.Set(0).cboSlotStyle->currentText();
            if (!dialog && ed.Set(0).cboCentered->currentText() != QStringLiteral("False"))
                faults << QStringLiteral("the centring list shows ") + ed.Set(0).cboCentered->currentText();
            for (ValueBox* b : ed.ValueBoxes())
                if (!b->showsStored())
                    faults << b->box()->objectName() + QStringLiteral(" does not show its value");
            // The editor is closed whatever was found, so the trigger returns and the collected
            // faults can be reported.
            ed.reject();
        });
        f.w().action(QStringLiteral("mnuItemSlots"))->trigger();
        QVERIFY(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void displayNeverRewritesTheRecord_data() {
        // A second set of -1 means the saw has only one set. `styleText` is what both the style
        // box and the style list should show.
        QTest::addColumn<int>("tooth");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("styleText");
        QTest::newRow("unset style, four-style list, typing")
            << int(SquareBack) << 0 << -1 << false << "Quiet Slot";
        QTest::newRow("unset style, four-style list, dialog")
            << int(SquareBack) << 0 << -1 << true << "Quiet Slot";
        // A set with no style but values is laid out as a Quiet set, which a Flat Bottom tooth
        // cannot take: it is emptied, as the tabbed dialog empties it.
        QTest::newRow("unset style, two-style list, typing") << int(FlatBottom) << 0 << -1 << false << "";
        QTest::newRow("two sets, typing")
            << int(RoundBack) << int(SimpleSlot) << int(InsideSlot) << false << "Simple Slot";
        QTest::newRow("Outside on a double radius tooth")
            << int(DoubleRadius) << int(OutsideSlot) << -1 << false << "Outside Slot";
    }
    void displayNeverRewritesTheRecord() {
        QFETCH(int, tooth);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, dialog);
        QFETCH(QString, styleText);
        SlotFixture f(dialog);
        SawData saw = Blade(ToothStyleCode(tooth));
        // With a second set both records get Sets 2; otherwise set 0 alone gets Sets 1.
        saw.SlotSet[0] = MakeSet(std::int16_t(first), second >= 0 ? 2 : 1);
        if (second >= 0)
            saw.SlotSet[1] = MakeSet(std::int16_t(second), 2);
        SawData drawn = Drawn(saw);
        frmSlotEd ed;
        Open(ed, drawn);
        // When the drawing rules disallow set 0 (an unset style laid out as Quiet on a Flat Bottom
        // tooth), the expected record is emptied in the same way. The editor's set 0 must then
        // equal an empty set with Sets 1, and the whole record must equal `drawn`.
        if (SlotSetDisallowed(drawn, 0)) {
            ClearSlotSetRecord(drawn, 0);
            QCOMPARE(ed.SlotSaw.SlotSet[0], SlotSet{.Sets = 1});
        }
        QCOMPARE(ed.SlotSaw, drawn);
        QCOMPARE(BoxOf(ed, 0, SlotField::Style)->text(), styleText);
        QCOMPARE(ed.Set(0).cboSlotStyle->currentText(), styleText);
        // The Options dialog's Apply redraws and rewrites the boxes; the record stays.
        Settings().DisplayPlaces = 4;
        RedrawOpenWindowsForSettings();
        QCOMPARE(ed.SlotSaw, drawn);
        QCOMPARE(BoxOf(ed, 0, SlotField::Diameter)->text(),
                 drawn.SlotSet[0].HoleDiameter > 0 ? QStringLiteral(" 0.5000") : QString());
    }

    // Switching mode reselects only some boxes. Going to dialog mode, the focused hook box loses
    // its selection, its cursor goes to 0, and it becomes read-only. Coming back to typing, the
    // focused number box of set 0 is fully selected. A box of set 1 keeps its one-character
    // selection.
    void switchingModeReselectsOnlyTheFirstSetsLeadingBoxes() {
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(QuietSlot, 2);
        saw.SlotSet[1] = MakeSet(QuietSlot, 2);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        QLineEdit* hook = BoxOf(ed, 0, SlotField::Hook);
        Focus(hook);
        hook->setSelection(1, 2);
        ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        QVERIFY(ed.DialogMode());
        QVERIFY(!hook->hasSelectedText());
        QCOMPARE(hook->cursorPosition(), 0);
        QVERIFY(hook->isReadOnly());
        QVERIFY(!ed.Set(0).cboSlotStyle->isVisible());
        QLineEdit* number = BoxOf(ed, 0, SlotField::Number);
        Focus(number);
        ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        // The switch changes the stored setting, not only the editor's look.
        QVERIFY(!Settings().SlotDialog);
        QCOMPARE(number->selectedText(), number->text());
        QVERIFY(ed.Set(0).cboSlotStyle->isVisible());
        QLineEdit* second = BoxOf(ed, 1, SlotField::Number);
        Focus(second);
        second->setSelection(0, 1);
        ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        QCOMPARE(second->selectionLength(), 1);
    }

    // ---- Typed entries ----

    void typedValuesTakeTheirLimits() {
        SlotFixture f(false);
        struct Case {
            std::int16_t style;
            SlotField field;
            const char* typed;
            double stored;
            const char* shown;
        };
        // Hooks are held to ±25 and "4/3" is taken as an expression. A Quiet start of 13 becomes
        // 10 and 15 becomes 20, while 400 and an Outside start of 17 stay as typed. Widths are
        // held between 0.03 and the 0.5 hole.
        const Case cases[] = {
            {QuietSlot, SlotField::Hook, "40", 25, " 25.000"},
            {QuietSlot, SlotField::Hook, "-30", -25, " -25.000"},
            {QuietSlot, SlotField::Hook, "25", 25, " 25.000"},
            {QuietSlot, SlotField::Length, "4/3", 4.0 / 3, " 1.333"},
            {QuietSlot, SlotField::Start, "13", 10, " 10.000"},
            {QuietSlot, SlotField::Start, "15", 20, " 20.000"},
            {QuietSlot, SlotField::Start, "400", 400, " 400.000"},
            {OutsideSlot, SlotField::Start, "17", 17, " 17.000"},
            // Typed widths are held to the hole as the prompt's are.
            {SimpleSlot, SlotField::Width, "5", 0.5, " 0.500"},
            {SimpleSlot, SlotField::Width, "-1", 0.03, " 0.030"},
            {OutsideSlot, SlotField::Width, "5", 0.5, " 0.500"},
            {OutsideSlot, SlotField::Width, "0.01", 0.03, " 0.030"},
            {InsideSlot, SlotField::Width, "5", 0.5, " 0.500"},
        };
        for (const Case& c : cases) {
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(c.style);
            // Every case starts from a start angle of 0, so the start-angle cases begin from a
            // known value.
            saw.SlotSet[0].StartAngle = 0;
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            TypeInSlot(BoxOf(ed, 0, c.field), QString::fromLatin1(c.typed));
            const SlotSet& s = ed.SlotSaw.SlotSet[0];
            // Picks the record field that matches the edited box; every field not listed falls
            // through to Width.
            const double stored = c.field == SlotField::Hook     ? s.HookAngle
                                  : c.field == SlotField::Length ? s.TotalLength
                                  : c.field == SlotField::Start  ? s.StartAngle
                                                                 : s.Width;
            QVERIFY2(stored == c.stored, c.typed);
            QCOMPARE(BoxOf(ed, 0, c.field)->text(), QString::fromLatin1(c.shown));
            // Every outline drawn stays finite.
            QVERIFY(AllFinite(ed.SlotEntities));
            QVERIFY(EntityCount(ed.SlotEntities) > 0);
        }
    }

    // Values that leave a set the saw cannot draw are refused with the limit, told once, and the
    // set keeps what it had, typed or answered in a prompt: the report's Inside slots on a bolt
    // circle of 26 on a 20 in saw, a Simple slot whose total length puts its hole in the gullet,
    // Inside slots moved onto the pinholes, or raised in count onto them (the saw's slots off or
    // on), a Quiet slot lengthened onto them, and a set turned onto the other set, or raised in
    // count onto it.
    void valuesTheSawCannotDrawAreRefusedWithTheLimit() {
        // Each case names the entry, the start of the message expected, and how the saw is set up
        // so that the entry breaks one rule.
        struct Case {
            std::int16_t style;
            SlotField field;
            double entered;
            const char* told;
            bool onPinholes = false; // a pinhole set stands where the entry puts a slot's hole:
            int slot = 0;            // the hole of this slot
            bool slotsOn = false;    // the saw comes with its slots on
            int set = 0;             // the set entered
            bool besideSet = false;  // a second set of Inside slots stands between the first's
        };
        const Case cases[] = {
            {InsideSlot, SlotField::Bolt, 26,
             "Inside slots must lie inside the blade: they must reach less than "},
            {InsideSlot, SlotField::Face, 9,
             "Inside slots must lie inside the blade: they must reach less than "},
            {InsideSlot, SlotField::Bolt, 1, "Inside slots must lie outside the bore: "},
            {SimpleSlot, SlotField::Length, 0.4,
             "The slot's hole must lie below the gullet: the total length must be more than 0.439"},
            {QuietSlot, SlotField::Diameter, 1.2,
             "The slot's hole must lie below the gullet: the total length must be more than "},
            {InsideSlot, SlotField::Bolt, 14,
             "Slots must not overlap the pinholes of set 1: the bolt circle must be ", true},
            {InsideSlot, SlotField::Number, 6, "Slots must not overlap the pinholes of set 1: ", true, 1},
            {QuietSlot, SlotField::Length, 2,
             "Slots must not overlap the pinholes of set 1: the total length must be ", true},
            {InsideSlot, SlotField::Bolt, 14,
             "Slots must not overlap the pinholes of set 1: the bolt circle must be ", true, 0, true},
            {InsideSlot, SlotField::Number, 6, "Slots must not overlap the pinholes of set 1: ", true, 1,
             true},
            {InsideSlot, SlotField::Start, 45, "Slots must not overlap the slots of set 1: ", false, 0, false,
             1, true},
            {InsideSlot, SlotField::Number, 8, "Slots must not overlap the slots of set 2: ", false, 0, false,
             0, true},
        };
        for (const bool dialog : {false, true})
            for (const Case& c : cases) {
                SlotFixture f(dialog);
                // The saw is 20 in with 40 teeth and a round bore of 2, and it has a pinhole set
                // only in the onPinholes cases.
                SawData saw = Blade(SquareBack, 40, 20);
                saw.HasBore = kOn;
                saw.Bore = BoreData{RoundBore, 2};
                saw.HasSlots = c.slotsOn ? kOn : kOff;
                saw.SlotSet[0] = MakeSet(c.style);
                if (c.besideSet) {
                    saw.SlotSet[0].Sets = 2;
                    saw.SlotSet[1] = MakeSet(InsideSlot, 2);
                    saw.SlotSet[1].StartAngle = 0;
                }
                if (c.onPinholes) {
                    // The set is built as the entry would leave it, and its outline is drawn with
                    // SlotSetGround. One pinhole of diameter 0.25 is then centred on the chosen
                    // slot's hole. Its bolt circle is twice the hole centre's distance from the
                    // origin, and its angle is the centre's polar angle in degrees.
                    SlotSet moved = saw.SlotSet[0];
                    if (c.field == SlotField::Number)
                        moved.Number = static_cast<std::int16_t>(c.entered);
                    else if (c.field == SlotField::Length)
                        moved.TotalLength = c.entered;
                    else
                        moved.BoltCircle = c.entered;
                    const EntityList ground = SlotSetGround(Drawn(saw), moved);
                    // An Inside slot's hole is its fourth piece (side, side, outer end, hole), a
                    // Quiet slot's the last of seven (cut, curl and tail there and back, hole).
                    const DrawEntity& hole =
                        c.style == QuietSlot ? ground[7 * c.slot + 6] : ground[4 * c.slot + 3];
                    saw.HasPinholes = kOn;
                    saw.PinholeSet[0] = {1,
                                         1,
                                         0.25,
                                         2 * std::hypot(hole.CenterX, hole.CenterY),
                                         std::atan2(hole.CenterY, hole.CenterX) * 180 / 3.14159265358979,
                                         {}};
                }
                const SawData drawn = Drawn(saw);
                frmSlotEd ed;
                Open(ed, drawn);
                // Dialog mode answers a prompt opened by clicking the box; typing mode types the
                // number and presses Enter.
                if (dialog) {
                    f.fakes.prompts.answerNumber(c.entered);
                    QTest::mouseClick(BoxOf(ed, c.set, c.field), Qt::LeftButton);
                } else {
                    TypeInSlot(BoxOf(ed, c.set, c.field), QString::number(c.entered));
                }
                // The row index is found by pointer difference into `cases` and appears only in
                // failure messages.
                const QString what =
                    QStringLiteral("%1 %2, row %3").arg(kNames[int(c.field)]).arg(c.entered).arg(&c - cases);
                // Each refusal gives exactly one message, with the limit in its text. For example,
                // a Simple total length of 0.4 is refused with "more than 0.439". The set's record
                // stays as drawn, and its box still shows the stored value.
                QVERIFY2(f.fakes.messages.shown.size() == 1, qPrintable(what));
                QVERIFY2(f.fakes.messages.lastText().startsWith(QString::fromLatin1(c.told)),
                         qPrintable(f.fakes.messages.lastText()));
                QVERIFY2(ed.SlotSaw.SlotSet[c.set] == drawn.SlotSet[c.set], qPrintable(what));
                QVERIFY2(ed.Binder(c.set, c.field)->showsStored(), qPrintable(what));
            }
    }

    // No more slots than teeth: a count beyond them is held to them, said once, in both modes.
    void aCountIsHeldToTheTeeth() {
        for (const bool dialog : {false, true}) {
            SlotFixture f(dialog);
            // With 8 teeth, a count of 10 is held to 8 and shown as " 8", with exactly one message
            // in either mode.
            SawData saw = Blade(SquareBack, 8, 14);
            saw.SlotSet[0] = MakeSet(SimpleSlot);
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            if (dialog) {
                f.fakes.prompts.answerNumber(10);
                QTest::mouseClick(ed.Set(0).lblNumber, Qt::LeftButton);
            } else {
                TypeInSlot(BoxOf(ed, 0, SlotField::Number), QStringLiteral("10"));
            }
            QCOMPARE(int(ed.SlotSaw.SlotSet[0].Number), 8);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.lastText(),
                     QStringLiteral("Only up to 8 slots allowed: no more slots than teeth"));
            QCOMPARE(BoxOf(ed, 0, SlotField::Number)->text(), QStringLiteral(" 8"));
        }
    }

    // A count that would fill the drawing past its room is refused with the numbers, the set
    // keeping its count: 2,283 Flat Bottom teeth and a keyed bore leave 7 of the 16,000 lines,
    // arcs and circles, room for one Inside slot of 4 and not for two.
    void aCountTheDrawingCannotHoldIsRefusedWithTheNumbers() {
        for (const bool dialog : {false, true}) {
            SlotFixture f(dialog);
            // The message gives the numbers: the teeth take 15981 entities and the bore and
            // keyways 12. Two Inside slots at 4 entities each make 15981 + 12 + 8 = 16001, one
            // over the 16000 limit. One slot makes 15997, which fits.
            SawData saw = KeyedBlade(FlatBottom, 2283);
            saw.HasSlots = kOn;
            saw.SlotSet[0] = MakeSet(InsideSlot);
            saw.SlotSet[0].Number = 1;
            saw.SlotSet[0].BoltCircle = 200;
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            // Messages shown while opening are cleared, so the counts below start from zero.
            f.fakes.messages.shown.clear();
            const auto enter = [&](int n) {
                if (dialog) {
                    f.fakes.prompts.answerNumber(n);
                    QTest::mouseClick(ed.Set(0).lblNumber, Qt::LeftButton);
                } else {
                    TypeInSlot(BoxOf(ed, 0, SlotField::Number), QString::number(n));
                }
            };
            enter(2);
            QCOMPARE(int(ed.SlotSaw.SlotSet[0].Number), 1);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(
                f.fakes.messages.lastText(),
                QStringLiteral(
                    "The drawing holds 16000 lines, arcs and circles (Options, File Size); the saw would "
                    "need 16001: the teeth 15981, the bore and keyways 12, the slots 8."));
            // Entering the count the set already has adds no message.
            enter(1);
            QCOMPARE(int(ed.SlotSaw.SlotSet[0].Number), 1);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        }
    }

    // A style or centring that runs a set into pinholes the saw draws is taken as chosen, and Send
    // refuses the saw with the limit, the editor staying open: no pinhole leaves the drawing
    // without a word. Slots a saw (a file's) brought onto its pinholes go back as they came.
    void aSendThatHidesDrawnPinholesIsRefused() {
        // Style turns the Inside set into Outside slots; Centring switches its hole centring on.
        enum class Change { Style, Centring };
        struct Case {
            Change change;
            bool dialog;
            bool cameSo = false; // the saw arrives with the change already made
        };
        const Case cases[] = {{Change::Style, false},
                              {Change::Style, true},
                              {Change::Centring, false},
                              {Change::Centring, true},
                              {Change::Style, false, true}};
        for (const Case& c : cases) {
            SlotFixture f(c.dialog);
            SawData saw = Blade(SquareBack, 40, 20);
            saw.HasBore = kOn;
            saw.Bore = BoreData{RoundBore, 2};
            saw.HasSlots = kOn;
            saw.SlotSet[0] = MakeSet(InsideSlot);
            saw.SlotSet[0].Number = 1;
            SlotSet changed = saw.SlotSet[0];
            if (c.change == Change::Style)
                changed.Style = OutsideSlot;
            else
                changed.HoleCentered = kOn;
            // One pinhole that the changed slot meets and the slot as it was stands clear of: on
            // the middle of an Outside slot's side, or just beyond the hole where centring moves it.
            const SawData plain = Drawn(saw);
            const EntityList was = SlotSetGround(plain, plain.SlotSet[0]);
            const EntityList now = SlotSetGround(plain, changed);
            double x = 0, y = 0, diameter = 0.3;
            if (c.change == Change::Style) {
                // For a style change, the pinhole goes at the midpoint of the changed outline's
                // first entity, a side line from (X1, Y1) to (X4, Y4).
                x = (now[0].X1 + now[0].X4) / 2;
                y = (now[0].Y1 + now[0].Y4) / 2;
            } else {
                const DrawEntity& from = was[3]; // side, side, outer end, hole
                const DrawEntity& to = now[3];
                // For centring, the hole moves from `from` to `to`. The pinhole goes on that same
                // line beyond `to`, at to.Radius + 0.03 from its centre. With diameter 0.1 (radius
                // 0.05) it reaches 0.02 into the moved hole.
                const double dx = to.CenterX - from.CenterX, dy = to.CenterY - from.CenterY;
                const double step = (to.Radius + 0.03) / std::hypot(dx, dy);
                x = to.CenterX + dx * step;
                y = to.CenterY + dy * step;
                diameter = 0.1;
            }
            saw.HasPinholes = kOn;
            saw.PinholeSet[0] = {
                1, 1, diameter, 2 * std::hypot(x, y), std::atan2(y, x) * 180 / 3.14159265358979, {}};
            const SawData before = Drawn(saw);
            // Preconditions: the set as it stands must be clear of the pinhole, and the changed
            // set must hit it.
            QVERIFY(SlotPinholesFault(before, before.SlotSet[0]).isEmpty());
            QVERIFY(!SlotPinholesFault(before, changed).isEmpty());
            if (c.cameSo)
                saw.SlotSet[0] = changed;
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            // Each change is made the way the user would make it in that mode. A saw that arrives
            // already changed is not edited.
            if (!c.cameSo && c.change == Change::Style) {
                ChooseOutsideSlots(ed, f, 0, c.dialog);
            } else if (!c.cameSo && c.dialog) {
                f.fakes.prompts.yesNoAnswers.push_back(true);
                QTest::mouseClick(BoxOf(ed, 0, SlotField::Centered), Qt::LeftButton);
            } else if (!c.cameSo) {
                // Index 0 of the centring list is True and index 1 is False.
                emit ed.Set(0).cboCentered->activated(0); // True
            }
            const QString what = QStringLiteral("row %1").arg(&c - cases);
            QVERIFY2(ed.SlotSaw.SlotSet[0].Style == changed.Style &&
                         ed.SlotSaw.SlotSet[0].HoleCentered == changed.HoleCentered,
                     qPrintable(what));
            // The editor takes the change without a word; the refusal comes only at Send.
            QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(what));
            ExpectSendRefusedUnlessItCameSo(ed, f, QStringLiteral("Slots must not overlap the pinholes of set 1: "),
                                            c.cameSo, what);
        }
    }

    // The same for a style that runs the second set onto the first: Inside slots inside the
    // first set's, made Outside slots that run out through them to the teeth. Sets a saw (a
    // file's) brought onto each other go back as they came.
    void aSendThatRunsASetOntoTheOtherIsRefused() {
        struct Case {
            bool dialog;
            bool cameSo = false; // the saw arrives with the second set made Outside
        };
        // Three cases: typing, dialog, and a typing-mode saw that arrives with set 1 already
        // Outside.
        for (const Case& c : {Case{false}, Case{true}, Case{false, true}}) {
            SlotFixture f(c.dialog);
            SawData saw = Blade(SquareBack, 40, 20);
            saw.HasBore = kOn;
            saw.Bore = BoreData{RoundBore, 2};
            saw.HasSlots = kOn;
            saw.SlotSet[0] = MakeSet(InsideSlot, 2);
            saw.SlotSet[1] = MakeSet(InsideSlot, 2);
            // The second set's Inside slots sit on a bolt circle of 5, inside the first set's 9.
            // Without the change, SlotSetGivesWay is false for set 1; with it, true.
            saw.SlotSet[1].BoltCircle = 5;
            SawData changed = saw;
            changed.SlotSet[1].Style = OutsideSlot;
            QVERIFY(!SlotSetGivesWay(Drawn(saw), 1));
            QVERIFY(SlotSetGivesWay(Drawn(changed), 1));
            frmSlotEd ed;
            Open(ed, Drawn(c.cameSo ? changed : saw));
            if (!c.cameSo)
                ChooseOutsideSlots(ed, f, 1, c.dialog);
            const QString what = QStringLiteral("dialog %1, came so %2").arg(c.dialog).arg(c.cameSo);
            QVERIFY2(ed.SlotSaw.SlotSet[1].Style == OutsideSlot, qPrintable(what));
            QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(what));
            ExpectSendRefusedUnlessItCameSo(ed, f, QStringLiteral("Slots must not overlap the slots of set 1: "),
                                            c.cameSo, what);
        }
    }

    // The expression "2*(3" is unbalanced and cannot be read. Sets is forced to 0 after opening,
    // which would otherwise raise it to 1, so the check below shows that a failed entry does not
    // mark its set.
    void aBadExpressionIsToldOnceAndStoresNothing() {
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(QuietSlot, 0);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        ed.SlotSaw.SlotSet[0].Sets = 0;
        QLineEdit* length = BoxOf(ed, 0, SlotField::Length);
        TypeInSlot(length, QStringLiteral("2*(3"));
        QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("Not a valid equation!"));
        // The box is emptied and keeps the focus.
        QCOMPARE(length->text(), QString());
        QCOMPARE(FocusNow(), length);
        QCOMPARE(ed.SlotSaw.SlotSet[0].TotalLength, 1.5);
        QCOMPARE(ed.SlotSaw.SlotSet[0].Sets, std::int16_t(0));
        // Leaving it shows the length the set kept, and tells nothing more.
        BoxOf(ed, 0, SlotField::Hook)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(length->text(), QStringLiteral(" 1.500"));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
    }

    // A start angle typed far beyond a turn is taken and kept as typed, and the slots stand where
    // its whole turns taken off put them (1e18 is 280 degrees past whole turns), as 280 typed puts
    // them.
    void aStartFarBeyondATurnIsPlacedWithinATurn() {
        SlotFixture f(true);
        SawData saw = Blade(SquareBack, 40, 20);
        saw.SlotSet[0] = MakeSet(OutsideSlot);
        saw.SlotSet[0].BoltCircle = 15;
        const SawData drawn = Drawn(saw);
        // `within` holds the slots drawn from a start of 280. The 1e18 run must store 1e18 exactly
        // and draw the same entities.
        EntityList within;
        for (const QString& typed : {QStringLiteral("280"), QStringLiteral("1e18")}) {
            frmSlotEd ed;
            Open(ed, drawn);
            // Neither start angle may add a message.
            const std::size_t told = f.fakes.messages.shown.size();
            f.fakes.prompts.answerText(typed);
            QTest::mouseClick(BoxOf(ed, 0, SlotField::Start), Qt::LeftButton);
            QCOMPARE(f.fakes.messages.shown.size(), told);
            QVERIFY(AllFinite(ed.SlotEntities));
            QVERIFY(EntityCount(ed.SlotEntities) > 0);
            if (within.empty()) {
                within = ed.SlotEntities;
            } else {
                QCOMPARE(ed.SlotSaw.SlotSet[0].StartAngle, 1e18);
                QVERIFY(ed.SlotEntities == within);
            }
        }
    }

    // A set whose start angle a damaged record left as no number: other values are still taken,
    // and a typed start angle mends it.
    void aDamagedSetCanBeMended() {
        // A NaN start angle draws nothing on opening, but other fields still take entries. Once a
        // start is typed, 4 slots of 4 entities each (as EntityCount counts them) are drawn.
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(QuietSlot);
        saw.SlotSet[0].StartAngle = std::numeric_limits<double>::quiet_NaN();
        frmSlotEd ed;
        Open(ed, saw);
        QCOMPARE(EntityCount(ed.SlotEntities), 0);
        TypeInSlot(BoxOf(ed, 0, SlotField::Hook), QStringLiteral("12"));
        QCOMPARE(ed.SlotSaw.SlotSet[0].HookAngle, 12.0);
        TypeInSlot(BoxOf(ed, 0, SlotField::Start), QStringLiteral("10"));
        QCOMPARE(ed.SlotSaw.SlotSet[0].StartAngle, 10.0);
        QCOMPARE(EntityCount(ed.SlotEntities), 4 * 4);
        QVERIFY(AllFinite(ed.SlotEntities));
        QVERIFY(f.fakes.messages.shown.empty());
    }

    // Pressing Enter on an untouched box keeps the full stored value. The box shows " 1,080.000"
    // and " 0.250", and reading those texts back would lose the width's extra digits.
    void untouchedBoxesKeepTheStoredValue() {
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(OutsideSlot);
        saw.SlotSet[0].StartAngle = 1080;
        saw.SlotSet[0].Width = 0.2504096;
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        QCOMPARE(BoxOf(ed, 0, SlotField::Start)->text(), QStringLiteral(" 1,080.000"));
        Enter(BoxOf(ed, 0, SlotField::Start));
        QCOMPARE(ed.SlotSaw.SlotSet[0].StartAngle, 1080.0);
        Enter(BoxOf(ed, 0, SlotField::Width));
        QCOMPARE(ed.SlotSaw.SlotSet[0].Width, 0.2504096);
    }

    // Enter moves the focus to the next visible field of the set. Where that field is hidden, such
    // as Width for a Quiet set, the focus stays put.
    void enterMovesAlongTheSetsChain() {
        SlotFixture f(false);
        struct Case {
            std::int16_t style;
            SlotField from;
            SlotField to; // the same field: the next one is hidden
        };
        const Case cases[] = {
            {QuietSlot, SlotField::Diameter, SlotField::Length},
            {QuietSlot, SlotField::Hook, SlotField::Start},
            {QuietSlot, SlotField::Start, SlotField::Start},
            {SimpleSlot, SlotField::Start, SlotField::Width},
            {SimpleSlot, SlotField::Width, SlotField::Width},
            {InsideSlot, SlotField::Bolt, SlotField::Face},
            {NoSlotStyle, SlotField::Diameter, SlotField::Diameter},
        };
        for (const Case& c : cases) {
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(c.style);
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            // The box's own text is typed back, so only the move of the focus is tested.
            TypeInSlot(BoxOf(ed, 0, c.from), BoxOf(ed, 0, c.from)->text());
            QCOMPARE(FocusNow(), static_cast<QWidget*>(BoxOf(ed, 0, c.to)));
        }
        // Outside: the hole goes on to the centring list.
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(OutsideSlot);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        TypeInSlot(BoxOf(ed, 0, SlotField::Diameter), QStringLiteral("0.4"));
        QCOMPARE(FocusNow(), static_cast<QWidget*>(ed.Set(0).cboCentered));
    }

    // On this 10 in saw with gullet depth 0.6, a typed bolt circle of 2 is raised to 3.0. The
    // measured face length is positive, shown in a read-only box, and the focus moves on to the
    // style list.
    void aTypedBoltCircleIsKeptInRangeAndMeasuresAnOutsideFace() {
        SlotFixture f(false);
        SawData saw = Blade(SquareBack, 36, 10);
        saw.GulletDepth = 0.6;
        saw.SlotSet[0] = MakeSet(OutsideSlot);
        saw.SlotSet[0].BoltCircle = 5;
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        TypeInSlot(BoxOf(ed, 0, SlotField::Bolt), QStringLiteral("2"));
        QCOMPARE(ed.SlotSaw.SlotSet[0].BoltCircle, 3.0);
        QCOMPARE(BoxOf(ed, 0, SlotField::Bolt)->text(), QStringLiteral(" 3.000"));
        QVERIFY(ed.SlotSaw.SlotSet[0].FaceLength > 0);
        QCOMPARE(ed.Binder(0, SlotField::Face)->number(), ed.SlotSaw.SlotSet[0].FaceLength);
        QVERIFY(BoxOf(ed, 0, SlotField::Face)->isReadOnly());
        QCOMPARE(FocusNow(), static_cast<QWidget*>(ed.Set(0).cboSlotStyle));
    }

    // Set 1 starts with Sets 0. Typing a length into it marks it with Sets 2, and both sets then
    // draw: 2 sets × 4 slots × 4 entities.
    void typedEntriesMarkTheirSet() {
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(QuietSlot, 2);
        saw.SlotSet[1] = MakeSet(QuietSlot, 0);
        saw.SlotSet[1].StartAngle = 20; // between the first set's slots
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        TypeInSlot(BoxOf(ed, 0, SlotField::Length), QStringLiteral("1.25"));
        QCOMPARE(ed.SetCount(), 2);
        TypeInSlot(BoxOf(ed, 1, SlotField::Length), QStringLiteral("1.25"));
        QCOMPARE(ed.SlotSaw.SlotSet[1].Sets, std::int16_t(2));
        QCOMPARE(EntityCount(ed.SlotEntities), 2 * 4 * 4);
    }

    // setText stands in for an edit that was never confirmed. On leaving, the length box is
    // rewritten with the stored " 1.500". The width box keeps its unconfirmed "0.3", and the
    // record keeps 0.25.
    void leavingABoxRewritesOnlyTheFirstFour() {
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(SimpleSlot);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        QLineEdit* length = BoxOf(ed, 0, SlotField::Length);
        Focus(length);
        length->setText(QStringLiteral("9"));
        Focus(BoxOf(ed, 0, SlotField::Width));
        QCOMPARE(length->text(), QStringLiteral(" 1.500"));
        QLineEdit* width = BoxOf(ed, 0, SlotField::Width);
        width->setText(QStringLiteral("0.3"));
        Focus(length);
        QCOMPARE(width->text(), QStringLiteral("0.3"));
        QCOMPARE(ed.SlotSaw.SlotSet[0].Width, 0.25);
    }

    void typedNumbers() {
        SlotFixture f(false);
        struct Case {
            const char* typed;
            int stored;
            const char* message;
        };
        // Typed counts: 13 is held to 12 with a message, 4.7 is cut to 4 without one, and -2 gives
        // 0 with "Negative value not allowed".
        const Case cases[] = {
            {"13", 12, "Only up to 12 slots allowed"},
            {"4.7", 4, nullptr},
            {"-2", 0, "Negative value not allowed"},
        };
        for (const Case& c : cases) {
            f.fakes.messages.shown.clear();
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(SimpleSlot);
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            TypeInSlot(BoxOf(ed, 0, SlotField::Number), QString::fromLatin1(c.typed));
            QCOMPARE(int(ed.SlotSaw.SlotSet[0].Number), c.stored);
            if (c.message != nullptr) {
                QCOMPARE(f.fakes.messages.lastText(), QString::fromLatin1(c.message));
                // Count limits are shown with the information icon.
                QCOMPARE(f.fakes.messages.shown.back().icon, MsgIcon::Information);
            }
            // A count of 0 empties the set: the hole becomes 0 and its box goes blank. Any other
            // count moves the focus on to the hole diameter.
            if (c.stored == 0) {
                // The set is emptied.
                QCOMPARE(ed.SlotSaw.SlotSet[0].HoleDiameter, 0.0);
                QCOMPARE(BoxOf(ed, 0, SlotField::Diameter)->text(), QString());
            } else {
                QCOMPARE(BoxOf(ed, 0, SlotField::Number)->text(),
                         QStringLiteral(" ") + QString::number(c.stored));
                QCOMPARE(FocusNow(), static_cast<QWidget*>(BoxOf(ed, 0, SlotField::Diameter)));
            }
        }
    }

    void choosingStylesInTypingMode() {
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(SimpleSlot);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        // Simple to Outside keeps the values; the Outside rows show.
        QComboBox* list = ed.Set(0).cboSlotStyle;
        const int outside = list->findText(QStringLiteral("Outside Slot"));
        list->setCurrentIndex(outside);
        emit list->activated(outside);
        // Moving from Simple to Outside keeps the total length and width in the record, even
        // though the Length row is then hidden.
        const SlotSet& s = ed.SlotSaw.SlotSet[0];
        QCOMPARE(s.Style, std::int16_t(OutsideSlot));
        QCOMPARE(s.TotalLength, 1.5);
        QCOMPARE(s.Width, 0.25);
        QVERIFY(ed.Set(0).cboCentered->isVisible());
        QVERIFY(!BoxOf(ed, 0, SlotField::Length)->isVisible());
        // The centring list stores and shows the choice, and leaves the face box alone.
        const QString face = BoxOf(ed, 0, SlotField::Face)->text();
        // In typing mode, choosing the centring leaves the face box as it was. In dialog mode, the
        // prompted centring rewrites it.
        emit ed.Set(0).cboCentered->activated(0);
        QCOMPARE(s.HoleCentered, kOn);
        QCOMPARE(BoxOf(ed, 0, SlotField::Centered)->text(), QStringLiteral("True"));
        QCOMPARE(BoxOf(ed, 0, SlotField::Face)->text(), face);
        // Enter on the list goes on to the number.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(FocusNow(), static_cast<QWidget*>(BoxOf(ed, 0, SlotField::Number)));
    }

    // ---- Dialog entries ----

    void promptedValuesTakeTheirLimits() {
        SlotFixture f(true);
        struct Case {
            std::int16_t style;
            SlotField field;
            bool onLabel;
            double answer;
            double stored;
        };
        // Prompted values: Simple and Outside widths are held to 0.03..0.5, but a Quiet width of 7
        // is kept. Hooks are held to ±25. 4/3 is rounded to 1.33333. A start of 400 through the
        // caption becomes 40, and 13 becomes 10.
        const Case cases[] = {
            {SimpleSlot, SlotField::Width, false, 0.6, 0.5},
            {SimpleSlot, SlotField::Width, true, -0.1, 0.03},
            {OutsideSlot, SlotField::Width, false, 0.01, 0.03},
            {QuietSlot, SlotField::Width, false, 7, 7},
            {QuietSlot, SlotField::Hook, true, 40, 25},
            {QuietSlot, SlotField::Hook, false, -40, -25},
            {QuietSlot, SlotField::Length, false, 4.0 / 3, 1.33333},
            {QuietSlot, SlotField::Start, true, 400, 40},
            {QuietSlot, SlotField::Start, false, 13, 10},
        };
        for (const Case& c : cases) {
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(c.style);
            saw.SlotSet[0].StartAngle = 0;
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            f.fakes.prompts.answerNumber(c.answer);
            ValueBox* b = ed.Binder(0, c.field);
            // In dialog mode, clicking either the caption or the box opens the prompt.
            if (c.onLabel)
                QTest::mouseClick(b->label(), Qt::LeftButton);
            else
                QTest::mouseClick(b->box(), Qt::LeftButton);
            const SlotSet& s = ed.SlotSaw.SlotSet[0];
            const double stored = c.field == SlotField::Hook     ? s.HookAngle
                                  : c.field == SlotField::Length ? s.TotalLength
                                  : c.field == SlotField::Start  ? s.StartAngle
                                                                 : s.Width;
            // The stored value is rounded to the decimal places, negative values towards zero.
            QVERIFY2(
                std::fabs(stored - c.stored) <= 1e-5,
                qPrintable(QStringLiteral("%1 %2 %3").arg(kNames[int(c.field)]).arg(c.answer).arg(stored)));
        }
        // A cancelled prompt changes nothing; a typing-mode click opens none.
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(QuietSlot);
        const SawData drawn = Drawn(saw);
        frmSlotEd ed;
        Open(ed, drawn);
        // A cancelled prompt must leave the whole record equal to the drawn saw.
        f.fakes.prompts.answerCancel();
        QTest::mouseClick(BoxOf(ed, 0, SlotField::Hook), Qt::LeftButton);
        QCOMPARE(ed.SlotSaw, drawn);
    }

    // Twelve Quiet slots made long enough to meet at the centre, typed or chosen in the prompt, are
    // refused with the length that keeps them apart. The set keeps its length; a length that
    // stays clear is taken.
    void aLengthThatRunsTheSlotsIntoEachOtherIsRefused() {
        for (const bool dialog : {false, true}) {
            SlotFixture f(dialog);
            // The saw is 24 in with 60 teeth and 12 Quiet slots with a 0.375 hole and a length of
            // 8. A length of 11 is refused with the limit 10.991 and the set keeps 8. A length of
            // 9 is then taken with no further message.
            SawData saw = WorkedExampleSaw(SquareBack);
            saw.HasTooth = kOn;
            saw.Diameter = 24;
            saw.NumTeeth = 60;
            saw.GulletDepth = 0.6;
            saw.HasSlots = kOn;
            saw.SlotSet[0] = SlotSet{.Style = QuietSlot, .Sets = 1, .Number = 12, .HoleDiameter = 0.375,
                                     .TotalLength = 8};
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            f.fakes.messages.shown.clear();
            const auto enter = [&](double length) {
                if (dialog) {
                    f.fakes.prompts.answerNumber(length);
                    QTest::mouseClick(BoxOf(ed, 0, SlotField::Length), Qt::LeftButton);
                } else {
                    TypeInSlot(BoxOf(ed, 0, SlotField::Length), QString::number(length));
                }
            };
            enter(11);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.lastText(),
                     QStringLiteral("Slots of one set must not overlap: the total length must be less than 10.991"));
            QCOMPARE(ed.SlotSaw.SlotSet[0].TotalLength, 8.0);
            enter(9);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(ed.SlotSaw.SlotSet[0].TotalLength, 9.0);
        }
    }

    // The caption's hole leaves the width as it is: slots wider than their holes cross the teeth
    // they open, so a hole narrower than the width is refused there and the set keeps its hole.
    void aNewHoleByTheBoxNarrowsTheWidthTheCaptionDoesNot() {
        // The same hole of 0.4 is entered against a width of 0.5. Through the box, the hole
        // becomes 0.4 and the width is narrowed to 0.4. Through the caption, it is refused with a
        // "Slots must " message, and hole and width stay 0.5.
        SlotFixture f(true);
        for (bool onLabel : {false, true}) {
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(OutsideSlot);
            saw.SlotSet[0].Width = 0.5;
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            f.fakes.messages.shown.clear();
            f.fakes.prompts.answerNumber(0.4);
            ValueBox* hole = ed.Binder(0, SlotField::Diameter);
            QTest::mouseClick(onLabel ? static_cast<QWidget*>(hole->label()) : hole->box(), Qt::LeftButton);
            QCOMPARE(ed.SlotSaw.SlotSet[0].HoleDiameter, onLabel ? 0.5 : 0.4);
            QCOMPARE(ed.SlotSaw.SlotSet[0].Width, onLabel ? 0.5 : 0.4);
            QCOMPARE(BoxOf(ed, 0, SlotField::Width)->text(),
                     onLabel ? QStringLiteral(" 0.500") : QStringLiteral(" 0.400"));
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(onLabel ? 1 : 0));
            if (onLabel)
                QVERIFY2(f.fakes.messages.lastText().startsWith(QStringLiteral("Slots must ")),
                         qPrintable(f.fakes.messages.lastText()));
        }
    }

    // The bolt circle answered by the caption is held to its range at once; the box shows what
    // is held, by either way in.
    void aBoltCircleByTheCaptionShowsWhatIsHeld() {
        // A bolt circle of 2 through the caption is held to 3.0 at once. Entering 2 again through
        // the box still leaves " 3.000".
        SlotFixture f(true);
        SawData saw = Blade(SquareBack, 36, 10);
        saw.GulletDepth = 0.6;
        saw.SlotSet[0] = MakeSet(OutsideSlot);
        saw.SlotSet[0].BoltCircle = 5;
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        f.fakes.prompts.answerNumber(2);
        QTest::mouseClick(ed.Set(0).lblBoltCircle, Qt::LeftButton);
        QCOMPARE(ed.SlotSaw.SlotSet[0].BoltCircle, 3.0);
        QCOMPARE(BoxOf(ed, 0, SlotField::Bolt)->text(), QStringLiteral(" 3.000"));
        f.fakes.prompts.answerNumber(2);
        QTest::mouseClick(BoxOf(ed, 0, SlotField::Bolt), Qt::LeftButton);
        QCOMPARE(BoxOf(ed, 0, SlotField::Bolt)->text(), QStringLiteral(" 3.000"));
    }

    // A start angle the drawing moves (here once the bolt circle makes the set drawable) is
    // held as drawn, in both modes, and its box shows it: what the main window draws from the
    // sent saw is what the boxes said.
    void correctedValuesAreShownAfterEveryEntry() {
        // With a bolt circle of 0 the set does not draw, so a start of 1 is kept as entered. A
        // bolt circle of 11 makes it drawable; the drawing then moves the start, and the record
        // and the start box both show the moved value.
        for (bool dialog : {false, true}) {
            SlotFixture f(dialog);
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(OutsideSlot);
            saw.SlotSet[0].BoltCircle = 0;
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            auto enter = [&](SlotField field, double value) {
                if (dialog) {
                    f.fakes.prompts.answerNumber(value);
                    QTest::mouseClick(BoxOf(ed, 0, field), Qt::LeftButton);
                } else {
                    TypeInSlot(BoxOf(ed, 0, field), QString::number(value));
                }
            };
            enter(SlotField::Start, 1);
            QCOMPARE(ed.SlotSaw.SlotSet[0].StartAngle, 1.0);
            enter(SlotField::Bolt, 11);
            const SawData sent = Drawn(ed.SlotSaw);
            QVERIFY(sent.SlotSet[0].StartAngle != 1.0);
            QCOMPARE(ed.SlotSaw.SlotSet[0].StartAngle, sent.SlotSet[0].StartAngle);
            QCOMPARE(BoxOf(ed, 0, SlotField::Start)->text(), FormatDisplay(sent.SlotSet[0].StartAngle));
            for (ValueBox* b : ed.ValueBoxes())
                QVERIFY2(b->showsStored(), qPrintable(b->box()->objectName()));
        }
    }

    // In dialog mode Enter opens no prompt: in the hole diameter, total length and hook angle
    // boxes it does nothing; in the start angle, width, bolt circle and face length boxes it takes
    // the shown value again (the value the box stands for, to the last digit) and moves the focus
    // on. Space opens nothing either.
    void enterInDialogModeTakesTheShownValueOfSomeBoxes_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("acts");
        // Next is -1 for the face length, whose Enter goes on to the style list.
        QTest::addColumn<int>("next"); // the field the focus moves to; -1 the style list
        QTest::newRow("hole diameter") << int(SimpleSlot) << int(SlotField::Diameter) << false << 0;
        QTest::newRow("total length") << int(SimpleSlot) << int(SlotField::Length) << false << 0;
        QTest::newRow("hook angle") << int(SimpleSlot) << int(SlotField::Hook) << false << 0;
        QTest::newRow("start angle") << int(InsideSlot) << int(SlotField::Start) << true
                                     << int(SlotField::Width);
        QTest::newRow("width") << int(InsideSlot) << int(SlotField::Width) << true << int(SlotField::Bolt);
        QTest::newRow("bolt circle") << int(InsideSlot) << int(SlotField::Bolt) << true
                                     << int(SlotField::Face);
        QTest::newRow("face length") << int(InsideSlot) << int(SlotField::Face) << true << -1;
    }
    void enterInDialogModeTakesTheShownValueOfSomeBoxes() {
        QFETCH(int, style);
        QFETCH(int, field);
        QFETCH(bool, acts);
        QFETCH(int, next);
        SlotFixture f(true);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(static_cast<std::int16_t>(style));
        // More digits than the box shows: Enter keeps them.
        saw.SlotSet[0].Width = 0.2501;
        // Sets is set to 0 so that a confirmed Enter shows up as Sets becoming 1.
        saw.SlotSet[0].Sets = 0;
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        const SawData before = ed.SlotSaw;
        QLineEdit* box = BoxOf(ed, 0, static_cast<SlotField>(field));
        const QString shown = box->text();
        Focus(box);
        // Space must neither open a prompt nor move the focus.
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(FocusNow(), static_cast<QWidget*>(box));
        QTest::keyClick(box, Qt::Key_Return);
        // No prompt, no message, and the same text. The width stays at 0.2501 rather than becoming
        // the shown 0.250.
        QCOMPARE(f.fakes.prompts.valuePrompts.size(), std::size_t(0));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(0));
        QCOMPARE(box->text(), shown);
        QCOMPARE(ed.SlotSaw.SlotSet[0].Width, 0.2501);
        if (!acts) {
            QCOMPARE(FocusNow(), static_cast<QWidget*>(box));
            // Boxes that do nothing must leave the record identical when both records are compared
            // in packed form.
            QCOMPARE(PackSawData(ed.SlotSaw), PackSawData(before));
            return;
        }
        QWidget* to = next < 0 ? static_cast<QWidget*>(ed.Set(0).cboSlotStyle)
                               : BoxOf(ed, 0, static_cast<SlotField>(next));
        // The locked boxes of dialog mode take the focus; the style list is hidden there.
        if (to->isVisible())
            QCOMPARE(FocusNow(), to);
        // A confirmed entry marks its set.
        QCOMPARE(ed.SlotSaw.SlotSet[0].Sets, std::int16_t(1));
    }

    void promptedNumbers() {
        SlotFixture f(true);
        struct Case {
            double answer;
            int stored;
            bool message;
        };
        // Prompted counts: 13 is held to 12 with a message. 4.5 gives 4 and 5.5 gives 6, halves
        // going to the even count. -2 gives 0 without a message and empties the hole.
        const Case cases[] = {{13, 12, true}, {4.5, 4, false}, {5.5, 6, false}, {-2, 0, false}};
        for (const Case& c : cases) {
            f.fakes.messages.shown.clear();
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(SimpleSlot);
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            f.fakes.prompts.answerNumber(c.answer);
            QTest::mouseClick(ed.Set(0).lblNumber, Qt::LeftButton);
            QCOMPARE(int(ed.SlotSaw.SlotSet[0].Number), c.stored);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(c.message ? 1 : 0));
            if (c.stored == 0)
                QCOMPARE(ed.SlotSaw.SlotSet[0].HoleDiameter, 0.0);
        }
    }

    void promptedStylesOnASideGulletToothBecomeOutside() {
        SlotFixture f(true);
        // On a Triple Radius tooth, answering Simple or Quiet shows the not-available message and
        // makes the set Outside, and the bolt circle row appears.
        for (const char* answer : {"Simple Slot", "Quiet Slot"}) {
            SawData saw = Blade(TripleRadius);
            saw.SlotSet[0] = MakeSet(InsideSlot);
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            f.fakes.prompts.answerText(QString::fromLatin1(answer));
            QTest::mouseClick(ed.Set(0).lblStyle, Qt::LeftButton);
            QCOMPARE(f.fakes.messages.lastText(),
                     QString::fromLatin1(answer) +
                         QStringLiteral(
                             " not available with Double and Triple Radius and Flat Bottom Tooth Styles"));
            QCOMPARE(ed.SlotSaw.SlotSet[0].Style, std::int16_t(OutsideSlot));
            QCOMPARE(BoxOf(ed, 0, SlotField::Style)->text(), QStringLiteral("Outside Slot"));
            QVERIFY(BoxOf(ed, 0, SlotField::Bolt)->isVisible());
        }
    }

    void promptedCentringRewritesTheFace() {
        SlotFixture f(true);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(OutsideSlot);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        // The face box is filled with "x" so the test can see it being rewritten. After the
        // prompted centring, it must show the set's stored face length again.
        BoxOf(ed, 0, SlotField::Face)->setText(QStringLiteral("x"));
        f.fakes.prompts.yesNoAnswers.push_back(true);
        QTest::mouseClick(BoxOf(ed, 0, SlotField::Centered), Qt::LeftButton);
        QCOMPARE(ed.SlotSaw.SlotSet[0].HoleCentered, kOn);
        QCOMPARE(BoxOf(ed, 0, SlotField::Centered)->text(), QStringLiteral("True"));
        QCOMPARE(ed.Binder(0, SlotField::Face)->number(), ed.SlotSaw.SlotSet[0].FaceLength);
    }

    void statusTextsFollowTheMode() {
        for (bool dialog : {true, false}) {
            SlotFixture f(dialog);
            SawData saw = Blade();
            saw.SlotSet[0] = MakeSet(OutsideSlot);
            frmSlotEd ed;
            Open(ed, Drawn(saw));
            // Status texts begin "Click to enter" in dialog mode and "Enter" in typing mode.
            Hover(ed.Set(0).lblBoltCircle);
            QCOMPARE(ed.Status(), dialog
                                      ? QStringLiteral("Click to enter the bolt circle of slot bottom hole.")
                                      : QStringLiteral("Enter the bolt circle of slot bottom hole."));
            // The face length has texts for an Inside slot only.
            Hover(ed.Set(0).lblFaceLength);
            // The face caption of an Outside set has no text of its own, so the status still shows
            // the bolt circle text from the last hover.
            QCOMPARE(ed.Status(), dialog
                                      ? QStringLiteral("Click to enter the bolt circle of slot bottom hole.")
                                      : QStringLiteral("Enter the bolt circle of slot bottom hole."));
            // The style is changed straight in the record, with no redisplay, and the face box
            // then gives its Inside-slot text.
            ed.SlotSaw.SlotSet[0].Style = InsideSlot;
            Hover(ed.Set(0).txtFaceLength);
            QCOMPARE(ed.Status(), dialog ? QStringLiteral("Click to enter the length of slot face.")
                                         : QStringLiteral("Enter the length of slot face."));
        }
    }

    // ---- Set commands ----

    void addSetNeedsACompleteFirstSetAndShowsTheNewSetAtOnce() {
        // A first set with no slots counts as incomplete, so Add Set is refused with a message.
        // Once its number is typed, Add Set shows set 1 at once, laid out and filled from its
        // Inside record. A third Add Set, past the two-set limit, does nothing and says nothing.
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(QuietSlot);
        saw.SlotSet[0].Number = 0;
        saw.SlotSet[1] = MakeSet(InsideSlot, 0);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        QAction* add = ed.action(QStringLiteral("mnuItemAddSet"));
        add->trigger();
        QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("You must enter all data for previous slots"));
        QCOMPARE(ed.SetCount(), 1);
        TypeInSlot(BoxOf(ed, 0, SlotField::Number), QStringLiteral("4"));
        add->trigger();
        QCOMPARE(ed.SetCount(), 2);
        QVERIFY(ed.Set(1).fraSlotInfo->isVisible());
        // Laid out and written from the record at once.
        QCOMPARE(ed.Set(1).cboSlotStyle->currentText(), QStringLiteral("Inside Slot"));
        QVERIFY(ed.Set(1).cboCentered->isVisible());
        QCOMPARE(BoxOf(ed, 1, SlotField::Face)->text(), QStringLiteral(" 1.000"));
        const std::size_t messages = f.fakes.messages.shown.size();
        add->trigger();
        QCOMPARE(f.fakes.messages.shown.size(), messages);
        QCOMPARE(ed.SetCount(), 2);
    }

    void removingSets_data() {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("style0");
        QTest::addColumn<int>("count");
        QTest::newRow("both") << true << true << true << int(NoSlotStyle) << 1;
        // Removing only the first set moves the Inside second set up into slot 0.
        QTest::newRow("first: the second moves up") << true << false << true << int(InsideSlot) << 1;
        QTest::newRow("second") << false << true << true << int(SimpleSlot) << 1;
        QTest::newRow("nothing checked") << false << false << true << int(SimpleSlot) << 2;
        QTest::newRow("cancel") << true << true << false << int(SimpleSlot) << 2;
    }
    void removingSets() {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, ok);
        QFETCH(int, style0);
        QFETCH(int, count);
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(SimpleSlot, 2);
        saw.SlotSet[1] = MakeSet(InsideSlot, 2);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        // The second set's face text is kept to check that the set moved into slot 0 shows it.
        const QString moved = BoxOf(ed, 1, SlotField::Face)->text();
        QString caption;
        RemovalDriver driver([&](frmRemoveSlots& d) {
            caption = d.windowTitle();
            // Both boxes must open unticked. The ticks, and OK or Cancel, follow the data row.
            QVERIFY(!d.chkFirstSet->isChecked() && !d.chkSecondSet->isChecked());
            d.chkFirstSet->setChecked(first);
            d.chkSecondSet->setChecked(second);
            QTest::mouseClick(ok ? d.cmdOK : d.cmdCancel, Qt::LeftButton);
        });
        ed.action(QStringLiteral("mnuItemRemoveSet"))->trigger();
        QVERIFY(driver.seen);
        QCOMPARE(caption, QStringLiteral("Slots to Remove "));
        QCOMPARE(int(ed.SlotSaw.SlotSet[0].Style), style0);
        QCOMPARE(ed.SetCount(), count);
        QCOMPARE(ed.Set(1).fraSlotInfo->isVisible(), count == 2);
        if (style0 == InsideSlot)
            QCOMPARE(BoxOf(ed, 0, SlotField::Face)->text(), moved);
        if (style0 == NoSlotStyle)
            QCOMPARE(EntityCount(ed.SlotEntities), 0);
    }

    // A count of 0 in the second set removes it. In the first set, the Quiet second set moves up
    // and draws 4 slots × 4 entities.
    void aNumberOfZeroEmptiesItsSet() {
        SlotFixture f(false);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(SimpleSlot, 2);
        saw.SlotSet[1] = MakeSet(QuietSlot, 2);
        frmSlotEd a;
        Open(a, Drawn(saw));
        TypeInSlot(BoxOf(a, 1, SlotField::Number), QStringLiteral("0"));
        QCOMPARE(a.SetCount(), 1);
        QVERIFY(!a.Set(1).fraSlotInfo->isVisible());
        QCOMPARE(a.SlotSaw.SlotSet[0].Style, std::int16_t(SimpleSlot));

        frmSlotEd b;
        Open(b, Drawn(saw));
        TypeInSlot(BoxOf(b, 0, SlotField::Number), QStringLiteral("0"));
        QCOMPARE(b.SetCount(), 1);
        QCOMPARE(b.SlotSaw.SlotSet[0].Style, std::int16_t(QuietSlot));
        QCOMPARE(EntityCount(b.SlotEntities), 4 * 4);
    }

    // New keeps one set with no slots and nothing drawn. Copying the sets back from `drawn` shows
    // that nothing outside SlotSet changed.
    void newLeavesOneEmptySet() {
        SlotFixture f(true);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(SimpleSlot, 2);
        saw.SlotSet[1] = MakeSet(InsideSlot, 2);
        const SawData drawn = Drawn(saw);
        frmSlotEd ed;
        Open(ed, drawn);
        ed.action(QStringLiteral("mnuItemNew"))->trigger();
        QCOMPARE(ed.SetCount(), 1);
        QCOMPARE(ed.SlotSaw.SlotSet[0].Number, std::int16_t(0));
        QCOMPARE(EntityCount(ed.SlotEntities), 0);
        // Nothing else of the saw changed.
        SawData rest = ed.SlotSaw;
        rest.SlotSet = drawn.SlotSet;
        QCOMPARE(rest, drawn);
    }

    // The queued answers are used in the order the command asks for them, so they must match its
    // sequence of questions. Six Quiet slots draw 6 × 4 entities and one set frame.
    void newStepByStep() {
        SlotFixture f(true);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(SimpleSlot, 2);
        saw.SlotSet[1] = MakeSet(InsideSlot, 2);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        QAction* step = ed.action(QStringLiteral("mnuItemStepByStep"));
        QVERIFY(step->isEnabled());
        // One Quiet set answered in full.
        FakePrompts& p = f.fakes.prompts;
        p.yesNoAnswers.push_back(true);
        p.answerNumber(1);
        p.answerText(QStringLiteral("Quiet Slot"));
        p.answerNumber(6);
        p.answerNumber(0.25);
        p.answerNumber(1.25);
        p.answerNumber(8);
        step->trigger();
        QCOMPARE(ed.SetCount(), 1);
        QVERIFY(!ed.Set(1).fraSlotInfo->isVisible());
        QCOMPARE(BoxOf(ed, 0, SlotField::Number)->text(), QStringLiteral(" 6"));
        QCOMPARE(BoxOf(ed, 0, SlotField::Length)->text(), QStringLiteral(" 1.250"));
        QCOMPARE(EntityCount(ed.SlotEntities), 6 * 4);

        // Cancelled at the number: both sets empty, one frame, and the main window's saw is
        // not marked changed.
        SawChanged = kOff;
        p.yesNoAnswers.push_back(true);
        p.answerNumber(2);
        p.answerText(QStringLiteral("Simple Slot"));
        p.answerCancel();
        step->trigger();
        QCOMPARE(ed.SetCount(), 1);
        QCOMPARE(ed.SlotSaw.SlotSet[0].Number, std::int16_t(0));
        QCOMPARE(ed.SlotSaw.SlotSet[1].Number, std::int16_t(0));
        QCOMPARE(SawChanged, kOff);

        // No slots at all: one empty set.
        p.yesNoAnswers.push_back(false);
        step->trigger();
        QCOMPARE(ed.SetCount(), 1);
        QCOMPARE(EntityCount(ed.SlotEntities), 0);
    }

    // ---- Hostile records and the preview ----

    void hostileRecordsOpenSafely_data() {
        // Each row is opened in both modes. The cases are: four sets, an unset style under Flat
        // Bottom, zero and negative teeth, an unknown style code 9, and an unknown tooth code 11.
        QTest::addColumn<int>("tooth");
        QTest::addColumn<int>("teeth");
        QTest::addColumn<int>("sets");
        QTest::addColumn<int>("style");
        QTest::newRow("four sets") << int(SquareBack) << 36 << 4 << int(QuietSlot);
        QTest::newRow("unset style under Flat Bottom") << int(FlatBottom) << 36 << 1 << int(NoSlotStyle);
        QTest::newRow("no teeth") << int(SquareBack) << 0 << 2 << int(SimpleSlot);
        QTest::newRow("negative teeth") << int(SquareBack) << -5 << 1 << int(OutsideSlot);
        QTest::newRow("unknown style") << int(SquareBack) << 36 << 1 << 9;
        QTest::newRow("unknown tooth") << 11 << 36 << 2 << int(InsideSlot);
    }
    void hostileRecordsOpenSafely() {
        QFETCH(int, tooth);
        QFETCH(int, teeth);
        QFETCH(int, sets);
        QFETCH(int, style);
        for (bool dialog : {true, false}) {
            SlotFixture f(dialog);
            // Blade casts the int to ToothStyleCode, so tooth code 11 reaches the editor
            // unchanged.
            SawData saw = Blade(ToothStyleCode(tooth), teeth);
            for (int i = 0; i < 4; ++i)
                saw.SlotSet[std::size_t(i)] = MakeSet(std::int16_t(style), std::int16_t(sets));
            frmSlotEd ed;
            Open(ed, saw);
            // Whatever the record holds, the count must stay in 1..2 and every drawn value must be
            // finite. With fewer than one tooth, nothing is drawn.
            QVERIFY(ed.SetCount() >= 1 && ed.SetCount() <= 2);
            QVERIFY(AllFinite(ed.SlotEntities));
            if (teeth < 1)
                QCOMPARE(EntityCount(ed.SlotEntities), 0);
            // Full view and Add Set are run on the hostile record too, and must still draw finite
            // values without passing two sets.
            ed.action(QStringLiteral("mnuItemFullScale"))->trigger();
            ed.action(QStringLiteral("mnuItemAddSet"))->trigger();
            QVERIFY(AllFinite(ed.SlotEntities));
            QVERIFY(ed.SetCount() <= 2);
        }
    }

    // The preview is the saw Send hands over: after every entry it draws the teeth cut where
    // the slots open them and the slots, exactly as the main window draws the saw sent (an
    // Outside slot first entered on a saw with no slots, and a table of slot sets).
    void thePreviewDrawsTheSawThatIsSent_data() {
        QTest::addColumn<int>("row");
        const char* const names[] = {"Outside slots typed in", "Simple", "Quiet", "Outside", "Inside",
                                     "Simple and Outside"};
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }
    void thePreviewDrawsTheSawThatIsSent() {
        QFETCH(int, row);
        SlotFixture f(false);
        Settings().Loops = false;
        // What the main window draws of a sent saw: its slotList flagged as it flags them, the
        // teeth cut by the slotList, then the slotList.
        auto drawnFromSent = [](SawData s, EntityList& slotList) {
            // This copies what the main window does: HasSlots follows whether set 0 is complete,
            // the teeth are drawn with the slot list, and the slot list is appended after the
            // teeth. The output is compared by fingerprint.
            s.HasSlots = SlotSetComplete(s.SlotSet[0]) ? kOn : kOff;
            EntityList list = NewEntityList();
            GenerateTeeth(s, list, false);
            slotList = NewEntityList();
            if (isOn(s.HasSlots))
                GenerateSlots(s, slotList);
            AppendEntities(list, slotList);
            return list;
        };
        auto same = [&](frmSlotEd& ed, const SawData& sent, const char* after) {
            EntityList slotList;
            const EntityList drawn = drawnFromSent(sent, slotList);
            QVERIFY2(EntityFingerprint(ed.PreviewEntities) == EntityFingerprint(drawn), after);
            QVERIFY2(EntityFingerprint(ed.SlotEntities) == EntityFingerprint(slotList), after);
        };
        SawData saw = Blade(RoundBack, 40, 20);
        saw.HasSlots = kOff;
        // Row 0 opens with no set and builds an Outside set by typing. The other rows open on a
        // ready set and then change its width.
        switch (row) {
        case 1:
            saw.SlotSet[0] = MakeSet(SimpleSlot);
            break;
        case 2:
            saw.SlotSet[0] = MakeSet(QuietSlot);
            break;
        case 3:
            saw.SlotSet[0] = MakeSet(OutsideSlot);
            break;
        case 4:
            saw.SlotSet[0] = MakeSet(InsideSlot);
            break;
        case 5:
            saw.SlotSet[0] = MakeSet(SimpleSlot, 2);
            saw.SlotSet[1] = MakeSet(OutsideSlot, 2);
            saw.SlotSet[1].StartAngle = 20;
            break;
        default:
            break;
        }
        frmSlotEd ed;
        Open(ed, saw);
        ed.action(QStringLiteral("mnuItemFullScale"))->trigger();
        if (row == 0) {
            QComboBox* style = ed.Set(0).cboSlotStyle;
            const int outside = style->findText(QStringLiteral("Outside Slot"));
            style->setCurrentIndex(outside);
            emit style->activated(outside);
            same(ed, ed.SlotSaw, "style");
            const std::pair<SlotField, const char*> entries[] = {
                {SlotField::Number, "4"}, {SlotField::Diameter, "0.375"}, {SlotField::Hook, "-25"},
                {SlotField::Start, "0"},  {SlotField::Width, "0.125"},    {SlotField::Bolt, "15"}};
            for (const auto& [field, text] : entries) {
                TypeInSlot(BoxOf(ed, 0, field), QString::fromLatin1(text));
                same(ed, ed.SlotSaw, kNames[static_cast<int>(field)]);
                if (field == SlotField::Diameter) {
                    // List index 1 is False.
                    emit ed.Set(0).cboCentered->activated(1); // Hole Centered False
                    same(ed, ed.SlotSaw, "centring");
                }
            }
        } else {
            same(ed, ed.SlotSaw, "opening");
            TypeInSlot(BoxOf(ed, 0, SlotField::Width), QStringLiteral("0.125"));
            same(ed, ed.SlotSaw, "width");
        }
        // After Send the editor closes. The preview last shown must match the drawing of the
        // handed-over TransferSaw, and that drawing must contain slots.
        const EntityList shown = ed.PreviewEntities;
        TransferSaw = SawData{};
        f.fakes.messages.answers = {MsgAnswer::Yes}; // should the outline be asked about
        ed.cmdOK->click();
        QVERIFY(!ed.isVisible());
        EntityList slotList;
        QVERIFY(EntityFingerprint(shown) == EntityFingerprint(drawnFromSent(TransferSaw, slotList)));
        QVERIFY(EntityCount(slotList) > 0);
    }

    void fullViewIsOffAtEveryOpeningAndShowsTheWholeSaw() {
        SlotFixture f(true);
        SawData saw = Blade();
        saw.SlotSet[0] = MakeSet(SimpleSlot);
        frmSlotEd ed;
        Open(ed, Drawn(saw));
        QAction* full = ed.action(QStringLiteral("mnuItemFullScale"));
        QVERIFY(!full->isChecked());
        QVERIFY(!ed.FullScale);
        full->trigger();
        QVERIFY(full->isChecked());
        QVERIFY(ed.FullScale);
        // The whole blade lies inside the picture: its top and bottom rows are background.
        const QImage image = ed.picture()->image();
        // The top-left pixel is taken as the background. Every pixel of the top and bottom rows
        // must match it, which shows the whole blade fits inside the picture.
        const QRgb background = image.pixel(0, 0);
        bool edgesClear = true;
        for (int x = 0; x < image.width(); ++x)
            edgesClear = edgesClear && image.pixel(x, 0) == background &&
                         image.pixel(x, image.height() - 1) == background;
        QVERIFY(edgesClear);
        // A second editor opens with full view off again, so the setting is not carried between
        // openings.
        frmSlotEd again;
        Open(again, Drawn(saw));
        QVERIFY(!again.FullScale);
        QVERIFY(!again.action(QStringLiteral("mnuItemFullScale"))->isChecked());
    }

    void thePictureStandsBesideTheInputSideBySetting() {
        // With RightPicViewer on, the input frame is at the left and the status text is
        // left-aligned. With it off, the layout is mirrored and the status is right-aligned. Both
        // panes fill the body's height.
        for (bool right : {true, false}) {
            SlotFixture f(true);
            Settings().RightPicViewer = right;
            frmSlotEd ed;
            Open(ed, Drawn(Blade()));
            const QRect frame = ed.inputFrame()->geometry();
            const QRect picture = ed.picture()->geometry();
            QCOMPARE(frame.height(), ed.body()->height());
            QCOMPARE(picture.height(), ed.body()->height());
            if (right) {
                QCOMPARE(frame.left(), 0);
                QVERIFY(picture.left() > frame.right());
                QVERIFY(ed.statusLine()->alignment() & Qt::AlignLeft);
            } else {
                QCOMPARE(picture.left(), 0);
                QVERIFY(frame.left() > picture.right());
                QVERIFY(ed.statusLine()->alignment() & Qt::AlignRight);
            }
            // Both buttons keep their distance from the frame's bottom.
            QCOMPARE(ed.cmdOK->geometry().top(), ed.cmdCancel->geometry().top());
            QVERIFY(ed.cmdOK->geometry().bottom() < frame.height());
            // The OK button ends inside the frame, with its top less than 40 px above the frame's
            // bottom.
            QVERIFY(frame.height() - ed.cmdOK->geometry().top() < 40);
            // The picture was drawn at its own size.
            QCOMPARE(ed.picture()->image().size(), picture.size());
        }
    }

    void menusAndLock() {
        SlotFixture f(true);
        frmSlotEd ed;
        Open(ed, Drawn(Blade()));
        // Captions and names pair up by index, 14 actions in all, and every one starts enabled.
        const QStringList captions = {"&New",
                                      "Ne&w Step by Step",
                                      "&Send to Viewer",
                                      "E&xit",
                                      "&Add Set of Slots",
                                      "&Remove Set of Slots",
                                      "&Full View",
                                      "Dialog Boxes",
                                      "&Options",
                                      "&Contents",
                                      "&Search For Help On...",
                                      "&Obtaining Technical Support...",
                                      "&Splash",
                                      "&About"};
        const QStringList names = {"mnuItemNew",       "mnuItemStepByStep",  "mnuItemSend",
                                   "mnuItemExit",      "mnuItemAddSet",      "mnuItemRemoveSet",
                                   "mnuItemFullScale", "mnuItemDialogBoxes", "mnuItemOptions",
                                   "mnuItemContents",  "mnuItemSearch",      "mnuItemTech",
                                   "mnuItemSplash",    "mnuItemAbout"};
        for (int i = 0; i < names.size(); ++i) {
            QAction* a = ed.action(names[i]);
            QVERIFY2(a != nullptr, qPrintable(names[i]));
            QCOMPARE(a->text(), captions[i]);
            QVERIFY(a->isEnabled());
        }
        ed.LockEditor();
        // LockEditor disables eight of the actions and leaves Exit, Add Set, Remove Set and
        // Contents enabled.
        for (const char* locked : {"mnuItemNew", "mnuItemStepByStep", "mnuItemSend", "mnuItemFullScale",
                                   "mnuItemDialogBoxes", "mnuItemOptions", "mnuItemSplash", "mnuItemAbout"})
            QVERIFY2(!ed.action(QString::fromLatin1(locked))->isEnabled(), locked);
        for (const char* open : {"mnuItemExit", "mnuItemAddSet", "mnuItemRemoveSet", "mnuItemContents"})
            QVERIFY2(ed.action(QString::fromLatin1(open))->isEnabled(), open);
        // Unlocking restores the editor before it is destroyed.
        ed.UnlockEditor();
    }
};

VANTREL_QTEST_MAIN(FrmSlotEdTest)
#include "frmSlotEd_qtest.moc"
