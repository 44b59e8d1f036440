// The tabbed input dialog's Slots and Pinholes tabs: the rows of both, the slot styles each
// tooth style offers, the layout by slot style, removing and emptying sets, the face length of
// Outside slots, and what OK hands the main window.
#include "InputDialogDriver.h"

#include "../mainwindow/ViewerFixture.h"
#include "document/EntryRules.h"
#include "document/Numbers.h"
#include "features/rules/HoleParts.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "input/InputOk.h"
#include "input/InputSlotSets.h"
#include "support/ComboFit.h"
#include "support/LayoutChecks.h"
#include "support/QtTestMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <cmath>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

const QString kTooMany = QStringLiteral("Only up to 12 slots allowed");
const QString kTooManyPins = QStringLiteral("Only up to 24 pinholes allowed");
const QString kNegative = QStringLiteral("Negative value not allowed");

QStringList Entries(const QComboBox* list) {
    QStringList e;
    for (int i = 0; i < list->count(); ++i)
        e << list->itemText(i);
    return e;
}

// A dialog whose slot sets are open: a tooth style chosen, and a slot style in set 0.
void OpenSlots(Dialog& f, const char* tooth, const char* slotStyle) {
    Driver in = f.in();
    in.go("cboToothStyle");
    in.choose("cboToothStyle", QString::fromLatin1(tooth));
    if (slotStyle != nullptr) {
        in.go("cboSlotStyle(0)");
        in.choose("cboSlotStyle(0)", QString::fromLatin1(slotStyle));
    }
}

bool Shown(Dialog& f, const char* name) {
    return !f.w().control(QString::fromLatin1(name))->isHidden();
}

// The 20 in Square Back the slot tests cut their sets into.
void TwentyInchBlade(SawData& r, int teeth) {
    r.ToothStyle = SquareBack;
    r.Diameter = 20;
    r.NumTeeth = static_cast<std::int16_t>(teeth);
    r.HookAngle = 20;
    r.ClearanceAngle = 10;
    r.GulletRadius = 0.3;
    r.GulletBackAngle = 20;
    r.GulletDepth = 0.6;
}

} // namespace

class InputSetsTest : public QObject {
    Q_OBJECT
private slots:
    // ---- Slots: opening and style lists ----

    void slotSetsOpenWithTheFirstToothStyle_data() {
        QTest::addColumn<QString>("tooth");
        QTest::addColumn<QStringList>("styles");
        const QStringList all{"Simple Slot", "Quiet Slot", "Outside Slot", "Inside Slot"};
        const QStringList closed{"Outside Slot", "Inside Slot"};
        QTest::newRow("Square Back") << QStringLiteral("Square Back") << all;
        QTest::newRow("Round Back") << QStringLiteral("Round Back") << all;
        QTest::newRow("Control Style") << QStringLiteral("Control Style") << all;
        QTest::newRow("Double Radius") << QStringLiteral("Double Radius") << closed;
        QTest::newRow("Triple Radius") << QStringLiteral("Triple Radius") << closed;
        QTest::newRow("Flat Bottom") << QStringLiteral("Flat Bottom") << closed;
    }
    void slotSetsOpenWithTheFirstToothStyle() {
        QFETCH(QString, tooth);
        QFETCH(QStringList, styles);
        Dialog f;
        Driver in = f.in();
        // Closed at first: the tab's switch gives no slot control the focus.
        QVERIFY(!f.w().control(QStringLiteral("fraSlotInfo(0)"))->isEnabled());
        QVERIFY(!f.w().control(QStringLiteral("fraSlotInfo(1)"))->isEnabled());
        f.w().InputSawData->setCurrentIndex(4);
        QVERIFY(!in.focused().endsWith(u')'));
        in.go("cboToothStyle");
        in.choose("cboToothStyle", tooth);
        for (const char* set : {"cboSlotStyle(0)", "cboSlotStyle(1)"}) {
            QCOMPARE(Entries(in.list(set)), styles);
            QCOMPARE(in.list(set)->currentIndex(), -1);
        }
        QVERIFY(f.w().control(QStringLiteral("fraSlotInfo(1)"))->isEnabled());
        f.w().InputSawData->setCurrentIndex(0);
        f.w().InputSawData->setCurrentIndex(4);
        QCOMPARE(in.focused(), QStringLiteral("cboSlotStyle(0)"));
        // The switch clears the picture; the style list the focus lands on shows its own.
        QCOMPARE(f.w().pictureKey(), QStringLiteral("Slots"));
        in.go("txtNumber(0)");
        in.go("cboSlotStyle(1)");
        QCOMPARE(f.w().pictureKey(), QStringLiteral("Slots"));
    }

    // The lists show every style whole, and the grown columns stay clear of their neighbours
    // and inside the tab.
    void slotListsShowTheirEntriesWhole() {
        Dialog f;
        f.w().InputSawData->setCurrentIndex(4);
        OpenSlots(f, "Square Back", nullptr);
        QWidget* page = f.w().InputSawData->widget(4);
        for (const char* frame : {"fraSlotInfo(0)", "fraSlotInfo(1)"}) {
            QWidget* set = f.w().control(QString::fromLatin1(frame));
            QVERIFY(page->rect().contains(set->geometry()));
            for (const QObject* o : page->children()) {
                const auto* other = qobject_cast<const QWidget*>(o);
                if (other != nullptr && other != set && other->isVisibleTo(page) &&
                    !other->objectName().startsWith(QLatin1String("fraSlotInfo")))
                    QVERIFY2(!other->geometry().intersects(set->geometry()), qPrintable(other->objectName()));
            }
        }
        for (const char* name : {"cboSlotStyle(0)", "cboSlotStyle(1)", "cboCentered(0)", "cboCentered(1)"}) {
            const QComboBox* list = f.w().list(QString::fromLatin1(name));
            QCOMPARE(list->count() > 0, true);
            QVERIFY2(CutComboEntry(*list).isEmpty(),
                     qPrintable(QString::fromLatin1(name) + CutComboEntry(*list)));
            QVERIFY2(ComboOverlap(*list).isEmpty(),
                     qPrintable(QString::fromLatin1(name) + ComboOverlap(*list)));
        }
        QCOMPARE(Entries(f.w().list(QStringLiteral("cboSlotStyle(0)"))).size(), 4);
    }

    // The tooth style and wood species lists show every entry whole, clear of their
    // neighbours, and their tabs still read whole.
    void toothAndWoodListsShowTheirEntriesWhole() {
        Dialog f;
        for (const auto& [tab, name] : {std::pair{2, "cboToothStyle"}, std::pair{1, "cboSpecificEnergy"}}) {
            f.w().InputSawData->setCurrentIndex(tab);
            const QComboBox* list = f.w().list(QString::fromLatin1(name));
            QVERIFY(list->count() > 0);
            QVERIFY2(CutComboEntry(*list).isEmpty(),
                     qPrintable(QString::fromLatin1(name) + CutComboEntry(*list)));
            QVERIFY2(ComboOverlap(*list).isEmpty(),
                     qPrintable(QString::fromLatin1(name) + ComboOverlap(*list)));
            const QWidget* page = f.w().InputSawData->widget(tab);
            for (const QObject* o : page->children())
                if (const auto* w = qobject_cast<const QWidget*>(o); w != nullptr && w->isVisibleTo(page))
                    QVERIFY2(page->rect().contains(w->geometry()), qPrintable(w->objectName()));
            // The picture shows beside the tooth tab's frame (the power tab hides it).
            const QWidget* frame = list->parentWidget();
            QVERIFY2(f.w().PicDisplay->isHidden() ||
                         !frame->geometry().intersects(
                             f.w().PicDisplay->geometry().translated(-page->mapTo(&f.w(), QPoint(0, 0)))),
                     name);
        }
    }

    // A tooth style that does not take Simple or Quiet slots removes such sets at once; an
    // Outside set stays.
    void aNewToothStyleRemovesSlotStylesItDoesNotAllow() {
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Quiet Slot");
        in.typeEnter("txtNumber(0)", QStringLiteral("6"));
        in.typeEnter("txtHoleDia(0)", QStringLiteral("0.5"));
        in.typeEnter("txtLength(0)", QStringLiteral("2"));
        in.go("cboSlotStyle(1)");
        in.choose("cboSlotStyle(1)", QStringLiteral("Outside Slot"));
        in.typeEnter("txtNumber(1)", QStringLiteral("4"));
        in.go("cboToothStyle");
        in.choose("cboToothStyle", QStringLiteral("Double Radius"));
        QCOMPARE(f.saw().SlotSet[0].Style, NoSlotStyle);
        QCOMPARE(f.saw().SlotSet[0].Number, 0);
        QCOMPARE(f.saw().SlotSet[0].TotalLength, 0.0);
        QCOMPARE(in.text("txtLength(0)"), QString());
        QCOMPARE(in.text("txtNumber(0)"), QString());
        QCOMPARE(f.saw().SlotSet[1].Style, OutsideSlot);
        QCOMPARE(f.saw().SlotSet[1].Number, 4);
        QCOMPARE(in.text("txtNumber(1)"), QStringLiteral(" 4"));
        // Back to a tooth that takes every style: the Outside set keeps its style, unchosen.
        in.choose("cboToothStyle", QStringLiteral("Square Back"));
        QCOMPARE(f.saw().SlotSet[1].Style, OutsideSlot);
        QCOMPARE(in.list("cboSlotStyle(1)")->currentIndex(), -1);
    }

    // ---- Slots: the rows ----

    void slotRowsTakeTheirValues_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus"); // after Enter
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("mark"); // the set's Sets afterwards
        const QStringList quiet;
        auto row = [](const char* name, const char* style, const char* control, const char* typed,
                      bool withEnter, double value, const char* shown, const char* focus,
                      const QStringList& messages, const char* picture, int mark) {
            QTest::newRow(name) << QString::fromLatin1(style) << QString::fromLatin1(control)
                                << QString::fromLatin1(typed) << withEnter << value
                                << QString::fromLatin1(shown) << QString::fromLatin1(focus) << messages
                                << QString::fromLatin1(picture) << mark;
        };
        row("number 15", "Simple Slot", "txtNumber(0)", "15", true, 12, " 12", "txtHoleDia(0)", {kTooMany},
            "SlotNum", 1);
        row("number 15 left", "Simple Slot", "txtNumber(0)", "15", false, 12, " 12", "", quiet, "SlotNum", 1);
        // Beyond the 16-bit count: refused with the counts the box takes, the set keeping its
        // number.
        row("number beyond 16 bits", "Simple Slot", "txtNumber(0)", "99999", true, 0, "", "txtNumber(0)",
            {WholeRangeRefusal(0, 12)}, "SlotNum", 1);
        row("number 2.9", "Simple Slot", "txtNumber(1)", "2.9", true, 2, " 2", "txtHoleDia(1)", quiet,
            "SlotNum", 2);
        row("number -0.5 removes the set", "Simple Slot", "txtNumber(0)", "-0.5", true, 0, "", "txtNumber(0)",
            {kNegative}, "SlotNum", 1);
        // A bad text is told once, and the box is emptied.
        row("number bad", "Simple Slot", "txtNumber(1)", "2x", true, 0, "", "txtNumber(1)",
            {kNotValidEquation}, "SlotNum", 0);
        row("hole, simple", "Simple Slot", "txtHoleDia(0)", "1/2", true, 0.5, " 0.500", "txtLength(0)", quiet,
            "StHoleDi", 1);
        row("hole, outside", "Outside Slot", "txtHoleDia(0)", "0.5", true, 0.5, " 0.500", "cboCentered(0)",
            quiet, "StHoleDi", 1);
        row("hole, no style shown", "", "txtHoleDia(1)", "0.5", true, 0.5, " 0.500", "txtHoleDia(1)", quiet,
            "StHoleDi", 2);
        row("hole bad left", "Simple Slot", "txtHoleDia(0)", "((", false, 0, "", "", {kNotValidEquation},
            "StHoleDi", 0);
        row("length", "Quiet Slot", "txtLength(0)", "2.25", true, 2.25, " 2.250", "txtHookAngle(0)", quiet,
            "StTotLen", 1);
        row("hook 30", "Simple Slot", "txtHookAngle(0)", "30", true, 25, " 25.000", "txtSlotStartAngle(0)",
            quiet, "SlotHook", 1);
        row("hook -40 left", "Simple Slot", "txtHookAngle(0)", "-40", false, -25, " -25.000", "", quiet,
            "SlotHook", 1);
        row("hook, no style shown", "", "txtHookAngle(0)", "10", true, 10, " 10.000", "txtHookAngle(0)",
            quiet, "SlotHook", 1);
        row("start 400, quiet", "Quiet Slot", "txtSlotStartAngle(0)", "400", true, 400, " 400.000",
            "txtNumber(0)", quiet, "SlotStAn", 1);
        row("start, inside", "Inside Slot", "txtSlotStartAngle(0)", "5", true, 5, " 5.000", "txtWidth(0)",
            quiet, "SlotStAn", 1);
        row("width empty left", "Simple Slot", "txtWidth(0)", "", false, 0, " 0.000", "", quiet, "SlotWide",
            1);
        row("width, simple", "Simple Slot", "txtWidth(0)", "0.25", true, 0.25, " 0.250", "txtNumber(0)",
            quiet, "SlotWide", 1);
        row("width, inside", "Inside Slot", "txtWidth(0)", "0.25", true, 0.25, " 0.250", "txtBoltCircle(0)",
            quiet, "SlotWide", 1);
        row("bolt circle, inside", "Inside Slot", "txtBoltCircle(0)", "8", true, 8, " 8.000",
            "txtFaceLength(0)", quiet, "SlotBC", 1);
        row("face, inside", "Inside Slot", "txtFaceLength(0)", "1.5", true, 1.5, " 1.500", "cboSlotStyle(0)",
            quiet, "SlotFace", 1);
        // For any other style the face-length box takes nothing and Enter moves nothing.
        row("face, simple", "Simple Slot", "txtFaceLength(0)", "1.5", true, 0, "1.5", "txtFaceLength(0)",
            quiet, "SlotFace", 0);
    }
    void slotRowsTakeTheirValues() {
        QFETCH(QString, style);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QFETCH(QStringList, messages);
        QFETCH(QString, picture);
        QFETCH(int, mark);
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", nullptr);
        const int set = control.endsWith(QLatin1String("(1)")) ? 1 : 0;
        const QByteArray styleList = QStringLiteral("cboSlotStyle(%1)").arg(set).toLatin1();
        if (!style.isEmpty()) {
            in.go(styleList.constData());
            in.choose(styleList.constData(), style);
        }
        // The marks of this row alone: the style list has written the count.
        f.w().record().SlotSet[0].Sets = 0;
        f.w().record().SlotSet[1].Sets = 0;
        const QByteArray name = control.toLatin1();
        f.w().box(control)->setVisible(true);
        in.type(name.constData(), typed);
        QCOMPARE(f.w().pictureKey(), picture);
        if (withEnter)
            in.enter(name.constData());
        else
            in.leave();
        const SlotSet& s = f.saw().SlotSet[static_cast<std::size_t>(set)];
        const QString field = control.section(u'(', 0, 0);
        const double stored = field == QLatin1String("txtNumber")           ? s.Number
                              : field == QLatin1String("txtHoleDia")        ? s.HoleDiameter
                              : field == QLatin1String("txtLength")         ? s.TotalLength
                              : field == QLatin1String("txtHookAngle")      ? s.HookAngle
                              : field == QLatin1String("txtSlotStartAngle") ? s.StartAngle
                              : field == QLatin1String("txtWidth")          ? s.Width
                              : field == QLatin1String("txtBoltCircle")     ? s.BoltCircle
                                                                            : s.FaceLength;
        QCOMPARE(stored, value);
        QCOMPARE(f.w().box(control)->text(), shown);
        if (withEnter)
            QCOMPARE(in.focused(), focus);
        QCOMPARE(f.messages(), messages);
        QCOMPARE(int(s.Sets), mark);
    }

    void slotSetsAreLaidOutByStyle_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("Simple") << QStringLiteral("Simple Slot")
                                << QStringList{"txtLength(1)", "txtWidth(1)", "txtHookAngle(1)",
                                               "txtSlotStartAngle(1)"}
                                << QStringList{"cboCentered(1)", "txtBoltCircle(1)", "txtFaceLength(1)"};
        QTest::newRow("Quiet") << QStringLiteral("Quiet Slot") << QStringList{"txtLength(1)", "txtHoleDia(1)"}
                               << QStringList{"txtWidth(1)", "cboCentered(1)", "txtBoltCircle(1)",
                                              "txtFaceLength(1)"};
        QTest::newRow("Outside") << QStringLiteral("Outside Slot")
                                 << QStringList{"cboCentered(1)", "txtWidth(1)", "txtBoltCircle(1)",
                                                "txtFaceLength(1)"}
                                 << QStringList{"txtLength(1)"};
        QTest::newRow("Inside") << QStringLiteral("Inside Slot")
                                << QStringList{"cboCentered(1)", "txtBoltCircle(1)", "txtFaceLength(1)"}
                                << QStringList{"txtLength(1)"};
    }
    void slotSetsAreLaidOutByStyle() {
        QFETCH(QString, style);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", nullptr);
        // Before a style is chosen the set shows the rows of a set without one.
        QVERIFY(Shown(f, "txtLength(1)") && !Shown(f, "cboCentered(1)") && !Shown(f, "txtFaceLength(1)"));
        in.go("cboSlotStyle(1)");
        in.choose("cboSlotStyle(1)", style);
        QCOMPARE(f.saw().SlotSet[0].Sets, 2);
        for (const QString& c : shown) {
            QVERIFY2(!f.w().control(c)->isHidden(), qPrintable(c));
            QVERIFY(!f.w().labelOf(c)->isHidden());
        }
        for (const QString& c : hidden) {
            QVERIFY2(f.w().control(c)->isHidden(), qPrintable(c));
            QVERIFY(f.w().labelOf(c)->isHidden());
        }
        // The first set has no style: laid out as a Quiet set.
        QVERIFY(Shown(f, "txtLength(0)") && !Shown(f, "txtWidth(0)") && !Shown(f, "cboCentered(0)"));
        // A style chosen in the first set makes the count 1; the second keeps its layout.
        in.choose("cboSlotStyle(0)", QStringLiteral("Outside Slot"));
        QCOMPARE(f.saw().SlotSet[0].Sets, 1);
        for (const QString& c : hidden)
            QVERIFY(f.w().control(c)->isHidden());
        QCOMPARE(f.w().pictureKey(), QStringLiteral("SlotOut"));
    }

    // The Slots tab with its sets in no style and in each style, the Pinholes and the Keyways
    // tabs, read whole: no row covers another, leaves its frame or meets its caption, and no
    // frame's caption sits on another frame. An Outside or Inside set shows the hole centring it holds.
    void setTabsReadWhole_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("no style") << QString();
        for (const char* style : {"Simple Slot", "Quiet Slot", "Outside Slot", "Inside Slot"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void setTabsReadWhole() {
        QFETCH(QString, style);
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", nullptr);
        if (!style.isEmpty()) {
            for (const char* set : {"cboSlotStyle(1)", "cboSlotStyle(0)"}) {
                in.go(set);
                in.choose(set, style);
            }
        }
        const bool centred = style == QLatin1String("Outside Slot") || style == QLatin1String("Inside Slot");
        for (const char* list : {"cboCentered(0)", "cboCentered(1)"}) {
            QCOMPARE(Shown(f, list), centred);
            if (centred)
                QCOMPARE(in.list(list)->currentText(), QStringLiteral("False"));
        }
        for (int tab : {4, 5, 6}) {
            f.w().InputSawData->setCurrentIndex(tab);
            const QWidget* page = f.w().InputSawData->widget(tab);
            const QString fault = LayoutFault(*page);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }

    void holeCentringIsChosenByTheList() {
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Inside Slot");
        f.w().record().SlotSet[0].Sets = 0;
        in.go("cboCentered(0)");
        QCOMPARE(f.w().pictureKey(), QStringLiteral("SlotCent"));
        in.choose("cboCentered(0)", QStringLiteral("True"));
        QCOMPARE(f.saw().SlotSet[0].HoleCentered, kOn);
        in.choose("cboCentered(0)", QStringLiteral("False"));
        QCOMPARE(f.saw().SlotSet[0].HoleCentered, kOff);
        QCOMPARE(f.w().pictureKey(), QStringLiteral("SlotNotC"));
        in.list("cboCentered(0)")->setCurrentIndex(0);
        in.enter("cboCentered(0)");
        QCOMPARE(f.saw().SlotSet[0].HoleCentered, kOn);
        QCOMPARE(in.focused(), QStringLiteral("txtHookAngle(0)"));
        QCOMPARE(f.saw().SlotSet[0].Sets, 0); // no mark
    }

    // Enter walks each style's chain within its set.
    void enterWalksTheSlotChains_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("Simple") << QStringLiteral("Simple Slot")
                                << QStringList{"txtHoleDia(1)",        "txtLength(1)", "txtHookAngle(1)",
                                               "txtSlotStartAngle(1)", "txtWidth(1)",  "txtNumber(1)"};
        QTest::newRow("Quiet") << QStringLiteral("Quiet Slot")
                               << QStringList{"txtHoleDia(1)", "txtLength(1)", "txtHookAngle(1)",
                                              "txtSlotStartAngle(1)", "txtNumber(1)"};
        QTest::newRow("Outside") << QStringLiteral("Outside Slot")
                                 << QStringList{"txtHoleDia(1)",        "cboCentered(1)", "txtHookAngle(1)",
                                                "txtSlotStartAngle(1)", "txtWidth(1)",    "txtBoltCircle(1)",
                                                "cboSlotStyle(1)"};
        QTest::newRow("Inside") << QStringLiteral("Inside Slot")
                                << QStringList{"txtHoleDia(1)",        "cboCentered(1)", "txtHookAngle(1)",
                                               "txtSlotStartAngle(1)", "txtWidth(1)",    "txtBoltCircle(1)",
                                               "txtFaceLength(1)",     "cboSlotStyle(1)"};
    }
    void enterWalksTheSlotChains() {
        QFETCH(QString, style);
        QFETCH(QStringList, chain);
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", nullptr);
        in.go("cboSlotStyle(1)");
        in.choose("cboSlotStyle(1)", style);
        in.typeEnter("txtNumber(1)", QStringLiteral("4"));
        QStringList seen{in.focused()};
        for (int i = 1; i < chain.size(); ++i) {
            in.enter(in.focused().toLatin1().constData());
            seen << in.focused();
        }
        QCOMPARE(seen, chain);
        // Enter in a style list moves nothing.
        in.go("cboSlotStyle(1)");
        in.enter("cboSlotStyle(1)");
        QCOMPARE(in.focused(), QStringLiteral("cboSlotStyle(1)"));
    }

    // ---- Slots: removing a set ----

    void numberZeroRemovesItsSetOnly() {
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Simple Slot");
        in.typeEnter("txtNumber(0)", QStringLiteral("6"));
        in.typeEnter("txtHoleDia(0)", QStringLiteral("0.5"));
        in.go("cboSlotStyle(1)");
        in.choose("cboSlotStyle(1)", QStringLiteral("Inside Slot"));
        in.typeEnter("txtNumber(1)", QStringLiteral("4"));
        in.go("cboCentered(1)");
        in.choose("cboCentered(1)", QStringLiteral("True"));
        in.typeEnter("txtFaceLength(1)", QStringLiteral("1.5"));
        QCOMPARE(f.saw().SlotSet[0].Sets, 2);

        in.typeEnter("txtNumber(0)", QStringLiteral("0"));
        const SlotSet& first = f.saw().SlotSet[0];
        QCOMPARE(first.Style, NoSlotStyle);
        QCOMPARE(first.HoleDiameter, 0.0);
        QCOMPARE(first.Sets, 1); // the count
        QCOMPARE(in.text("txtHoleDia(0)"), QString());
        QCOMPARE(in.list("cboSlotStyle(0)")->currentIndex(), -1);
        QCOMPARE(in.focused(), QStringLiteral("txtNumber(0)"));
        // The second set stays in its frame.
        QCOMPARE(f.saw().SlotSet[1].Style, InsideSlot);
        QCOMPARE(f.saw().SlotSet[1].FaceLength, 1.5);
        QCOMPARE(in.text("txtNumber(1)"), QStringLiteral(" 4"));
        QCOMPARE(in.list("cboSlotStyle(1)")->currentText(), QStringLiteral("Inside Slot"));

        // The second set's 0 clears it, its centring list too, and the count is 1.
        in.typeLeave("txtNumber(1)", QString());
        const SlotSet& second = f.saw().SlotSet[1];
        QCOMPARE(second.Style, NoSlotStyle);
        QCOMPARE(second.HoleCentered, kOff);
        QCOMPARE(second.FaceLength, 0.0);
        QCOMPARE(second.Sets, 1);
        QCOMPARE(f.saw().SlotSet[0].Sets, 1);
        QCOMPARE(in.list("cboCentered(1)")->currentIndex(), -1);
        QCOMPARE(in.text("txtFaceLength(1)"), QString());
    }

    void removeSlotSetEmptiesTheRecordWhereItStands() {
        // The record rule alone: the first of two sets is emptied in place, never filled from
        // the second.
        SawData s;
        s.SlotSet[0] = SlotSet{.Style = SimpleSlot, .Sets = 2, .Number = 6, .HoleDiameter = 0.5};
        s.SlotSet[1] = SlotSet{.Style = InsideSlot, .Sets = 2, .Number = 4, .HoleDiameter = 0.75};
        input::RemoveSlotSetRecord(s, 0);
        QCOMPARE(s.SlotSet[0].Style, NoSlotStyle);
        QCOMPARE(s.SlotSet[0].Number, 0);
        QCOMPARE(s.SlotSet[0].Sets, 1);
        QCOMPARE(s.SlotSet[1].HoleDiameter, 0.75);
        QCOMPARE(s.SlotSet[1].Sets, 2);
        input::RemoveSlotSetRecord(s, 1);
        QCOMPARE(s.SlotSet[1].Number, 0);
        QCOMPARE(s.SlotSet[1].Sets, 1);
        const SawData before = s;
        input::RemoveSlotSetRecord(s, 2);
        QVERIFY(s == before);
    }

    // ---- Slots: bolt circle and face length ----

    void anOutsideBoltCircleGetsItsFaceLength() {
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Outside Slot");
        in.typeEnter("txtDiameter", QStringLiteral("20"));
        in.typeEnter("txtNumTeeth", QStringLiteral("36"));
        in.typeEnter("txtGulletDepth", QStringLiteral("0.5"));
        in.typeEnter("txtGulletRadius", QStringLiteral("0.4"));
        in.typeEnter("txtNumber(0)", QStringLiteral("6"));
        in.typeEnter("txtHoleDia(0)", QStringLiteral("0.5"));
        in.typeEnter("txtBoltCircle(0)", QStringLiteral("3"));
        const SlotSet& s = f.saw().SlotSet[0];
        QCOMPARE(s.BoltCircle, 5.5); // 20 / 4 + 0.5
        QCOMPARE(in.text("txtBoltCircle(0)"), QStringLiteral(" 5.500"));
        QVERIFY(s.FaceLength > 0);
        QCOMPARE(in.text("txtFaceLength(0)"), FormatDisplay(PlainNumberText(s.FaceLength)));
        QVERIFY(in.box("txtFaceLength(0)")->isReadOnly());
        QCOMPARE(in.focused(), QStringLiteral("cboSlotStyle(0)"));
        // Above the range: the largest circle the gullets leave, the hole wholly below them.
        in.typeEnter("txtBoltCircle(0)", QStringLiteral("30"));
        QCOMPARE(s.BoltCircle, HighestSlotBoltCircle(f.saw(), 0.5));
        QVERIFY(s.BoltCircle < 20 - 2 * f.saw().GulletDepth);
        // Switched to Inside, the face box stays read-only until a bolt circle is confirmed.
        in.choose("cboSlotStyle(0)", QStringLiteral("Inside Slot"));
        QVERIFY(in.box("txtFaceLength(0)")->isReadOnly());
        in.typeEnter("txtBoltCircle(0)", QStringLiteral("12"));
        QCOMPARE(s.BoltCircle, 12.0);
        QVERIFY(!in.box("txtFaceLength(0)")->isReadOnly());
        QCOMPARE(in.focused(), QStringLiteral("txtFaceLength(0)"));
    }

    // A bolt circle typed before the saw is sized keeps its value: the range means nothing
    // yet. OK applies the limits once the saw has its diameter.
    void aBoltCircleBeforeTheDiameterSurvives() {
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Outside Slot");
        in.typeEnter("txtNumTeeth", QStringLiteral("36"));
        in.typeEnter("txtNumber(0)", QStringLiteral("6"));
        in.typeEnter("txtHoleDia(0)", QStringLiteral("0.5"));
        in.typeEnter("txtWidth(0)", QStringLiteral("0.25"));
        in.typeEnter("txtBoltCircle(0)", QStringLiteral("3"));
        QCOMPARE(f.saw().SlotSet[0].BoltCircle, 3.0);
        QCOMPARE(in.text("txtBoltCircle(0)"), QStringLiteral(" 3.000"));
        QCOMPARE(f.saw().SlotSet[0].FaceLength, 0.0);

        in.typeEnter("txtDiameter", QStringLiteral("10"));
        in.typeEnter("txtClear", QStringLiteral("10"));
        in.typeEnter("txtGulletDepth", QStringLiteral("0.5"));
        in.typeEnter("txtGulletRadius", QStringLiteral("0.3"));
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        QCOMPARE(f.viewer.inputTaken, 1);
        const SawData& taken = f.viewer.taken;
        QCOMPARE(taken.HasTooth, kOn);
        QCOMPARE(taken.SlotSet[0].BoltCircle, 3.0); // inside 3 (10 / 4 + 0.5) .. 9
        QVERIFY(taken.SlotSet[0].FaceLength > 0);
        QCOMPARE(taken.HasSlots, kOn);
        QCOMPARE(taken.SlotSet[0].Sets, 1);
    }

    void aDisallowedSlotStyleNeverReachesTheMainWindow() {
        Dialog f;
        Driver in = f.in();
        // Values typed in a set with no style under a Double Radius tooth, which takes no
        // Quiet slot (the way such a set is drawn).
        OpenSlots(f, "Double Radius", nullptr);
        in.typeEnter("txtDiameter", QStringLiteral("20"));
        in.typeEnter("txtNumTeeth", QStringLiteral("36"));
        in.typeEnter("txtClear", QStringLiteral("10"));
        in.typeEnter("txtGulletDepth", QStringLiteral("0.6"));
        in.typeEnter("txt1stGulletRad", QStringLiteral("0.1"));
        in.typeEnter("txt2ndGulletRad", QStringLiteral("0.3"));
        in.typeEnter("txtNumber(0)", QStringLiteral("6"));
        in.typeEnter("txtHoleDia(0)", QStringLiteral("0.5"));
        in.typeEnter("txtLength(0)", QStringLiteral("2"));
        // And a Simple style written behind the dialog's back.
        f.w().record().SlotSet[1] =
            SlotSet{.Style = SimpleSlot, .Sets = 2, .Number = 4, .HoleDiameter = 0.5, .TotalLength = 1.5};
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        const SawData& taken = f.viewer.taken;
        QCOMPARE(taken.HasTooth, kOn);
        QCOMPARE(taken.HasSlots, kOff);
        for (const SlotSet& s : taken.SlotSet) {
            QVERIFY(s.Style != SimpleSlot && s.Style != QuietSlot);
            QCOMPARE(s.Number, 0);
        }
    }

    // A style or centring that runs a complete set into the pinholes the saw draws is taken as
    // chosen; OK then refuses the saw with the limit and the dialog stays open, so no pinhole
    // leaves the drawing without a word. Mended, OK hands it over.
    void slotsChosenOntoThePinholesAreRefusedAtOk() {
        for (const bool centring : {false, true}) {
            Dialog f;
            Driver in = f.in();
            OpenSlots(f, "Square Back", "Inside Slot");
            TwentyInchBlade(f.w().record(), 40);
            in.typeEnter("txtNumber(0)", QStringLiteral("1"));
            in.typeEnter("txtHoleDia(0)", QStringLiteral("0.5"));
            in.typeEnter("txtWidth(0)", QStringLiteral("0.25"));
            in.typeEnter("txtFaceLength(0)", QStringLiteral("1"));
            in.typeEnter("txtBoltCircle(0)", QStringLiteral("9"));
            // A pinhole the changed set meets and the set as it is stands clear of: on the middle
            // of an Outside slot's side, or just beyond the hole where centring moves it.
            const SawData taken = input::AsOkTakesIt(f.saw());
            SlotSet changed = taken.SlotSet[0];
            double x = 0, y = 0, diameter = 0.3;
            if (!centring) {
                changed.Style = OutsideSlot;
                const EntityList now = SlotSetGround(taken, changed);
                x = (now[0].X1 + now[0].X4) / 2;
                y = (now[0].Y1 + now[0].Y4) / 2;
            } else {
                changed.HoleCentered = kOn;
                // Side, side, outer end, hole.
                const DrawEntity from = SlotSetGround(taken, taken.SlotSet[0])[3];
                const DrawEntity to = SlotSetGround(taken, changed)[3];
                const double dx = to.CenterX - from.CenterX, dy = to.CenterY - from.CenterY;
                const double step = (to.Radius + 0.03) / std::hypot(dx, dy);
                x = to.CenterX + dx * step;
                y = to.CenterY + dy * step;
                diameter = 0.1;
            }
            in.go("txtPinNumber(0)");
            in.typeEnter("txtPinNumber(0)", QStringLiteral("1"));
            in.typeEnter("txtPinDiameter(0)", QString::number(diameter));
            in.typeEnter("txtPinBoltCircle(0)", QString::number(2 * std::hypot(x, y), 'g', 12));
            in.typeEnter("txtPinStartAngle(0)",
                         QString::number(std::atan2(y, x) * 180 / 3.14159265358979, 'g', 12));
            QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'|')));
            QVERIFY(!SlotPinholesFault(input::AsOkTakesIt(f.saw()), changed).isEmpty());
            if (centring) {
                in.go("cboCentered(0)");
                in.choose("cboCentered(0)", QStringLiteral("True"));
            } else {
                in.go("cboSlotStyle(0)");
                in.choose("cboSlotStyle(0)", QStringLiteral("Outside Slot"));
            }
            QVERIFY(f.messages().isEmpty());
            QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
            QCOMPARE(f.viewer.inputTaken, 0);
            QVERIFY(f.w().isVisible());
            QCOMPARE(f.messages().size(), 1);
            QVERIFY2(
                f.messages()[0].startsWith(QStringLiteral("Slots must not overlap the pinholes of set 1: ")),
                qPrintable(f.messages()[0]));
            // The choice undone, OK hands the saw over with its pinholes.
            if (centring)
                in.choose("cboCentered(0)", QStringLiteral("False"));
            else
                in.choose("cboSlotStyle(0)", QStringLiteral("Inside Slot"));
            QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
            QCOMPARE(f.viewer.inputTaken, 1);
            QCOMPARE(f.viewer.taken.HasPinholes, kOn);
            QCOMPARE(f.viewer.taken.HasSlots, kOn);
        }
    }

    // A count above 12 is held to 12 and told so, then the 12 are judged as any count, as the slot
    // editor judges them: four Simple slots a tooth on from a first set of ten, typed 13, would
    // stand in the first set's gullets as 12; told both, the set keeps its four.
    void aCountHeldToTwelveIsThenJudged() {
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Simple Slot");
        TwentyInchBlade(f.w().record(), 40);
        const auto enterSet = [&](int set, const char* number, const char* start) {
            const auto name = [set](const char* box) { return QStringLiteral("%1(%2)").arg(box).arg(set); };
            in.typeEnter(qPrintable(name("txtNumber")), QString::fromLatin1(number));
            in.typeEnter(qPrintable(name("txtSlotStartAngle")), QString::fromLatin1(start));
            in.typeEnter(qPrintable(name("txtHoleDia")), QStringLiteral("0.25"));
            in.typeEnter(qPrintable(name("txtWidth")), QStringLiteral("0.0625"));
            in.typeEnter(qPrintable(name("txtLength")), QStringLiteral("1.5"));
        };
        enterSet(0, "10", "0");
        in.go("cboSlotStyle(1)");
        in.choose("cboSlotStyle(1)", QStringLiteral("Simple Slot"));
        enterSet(1, "4", "9");
        QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'|')));
        in.typeEnter("txtNumber(1)", QStringLiteral("13"));
        QCOMPARE(f.messages().size(), 2);
        QCOMPARE(f.messages()[0], QStringLiteral("Only up to 12 slots allowed"));
        QVERIFY2(f.messages()[1].startsWith(QStringLiteral("Slots must not overlap the slots of set 1: ")),
                 qPrintable(f.messages()[1]));
        QCOMPARE(int(f.saw().SlotSet[1].Number), 4);
        QCOMPARE(in.text("txtNumber(1)"), QStringLiteral(" 4"));
    }

    // The second slot set is judged against the first as the first is drawn: Inside slots on the
    // first set's slots are refused with the limit, and so is a count that runs them there, the
    // set keeping what it had. A style that runs the set onto the first after its values were
    // taken (Inside slots inside the first set's, made Outside slots that run out through them)
    // is refused at OK, the dialog staying open; undone, OK hands the saw over with both sets.
    void aSlotSetOntoTheOtherIsRefused() {
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Inside Slot");
        TwentyInchBlade(f.w().record(), 40);
        const auto enterSet = [&](int set, const char* start, const char* bolt) {
            const auto name = [set](const char* box) { return QStringLiteral("%1(%2)").arg(box).arg(set); };
            in.typeEnter(qPrintable(name("txtNumber")), QStringLiteral("4"));
            in.typeEnter(qPrintable(name("txtHoleDia")), QStringLiteral("0.375"));
            in.typeEnter(qPrintable(name("txtWidth")), QStringLiteral("0.125"));
            in.typeEnter(qPrintable(name("txtFaceLength")), QStringLiteral("1"));
            in.typeEnter(qPrintable(name("txtSlotStartAngle")), QString::fromLatin1(start));
            in.typeEnter(qPrintable(name("txtBoltCircle")), QString::fromLatin1(bolt));
        };
        enterSet(0, "0", "9");
        QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'|')));
        in.go("cboSlotStyle(1)");
        in.choose("cboSlotStyle(1)", QStringLiteral("Inside Slot"));
        enterSet(1, "0", "9");
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages()[0].startsWith(
                     QStringLiteral("Slots must not overlap the slots of set 1: the bolt circle must be ")),
                 qPrintable(f.messages()[0]));
        QCOMPARE(f.saw().SlotSet[1].BoltCircle, 0.0);
        // Between the first set's slots the bolt circle is taken; a count that brings the set
        // onto them is not.
        f.fakes.messages.shown.clear();
        in.typeEnter("txtSlotStartAngle(1)", QStringLiteral("45"));
        in.typeEnter("txtBoltCircle(1)", QStringLiteral("9"));
        QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'|')));
        QCOMPARE(f.saw().SlotSet[1].BoltCircle, 9.0);
        in.typeEnter("txtNumber(1)", QStringLiteral("8"));
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages()[0].startsWith(QStringLiteral("Slots must not overlap the slots of set 1: ")),
                 qPrintable(f.messages()[0]));
        QCOMPARE(int(f.saw().SlotSet[1].Number), 4);
        QCOMPARE(in.text("txtNumber(1)"), QStringLiteral(" 4"));

        // Inside the first set's slots, then made Outside slots, the second set runs out through
        // them.
        f.fakes.messages.shown.clear();
        in.typeEnter("txtBoltCircle(1)", QStringLiteral("5"));
        in.typeEnter("txtSlotStartAngle(0)", QStringLiteral("45"));
        in.typeEnter("txtBoltCircle(0)", QStringLiteral("9"));
        QVERIFY2(f.messages().isEmpty(), qPrintable(f.messages().join(u'|')));
        in.go("cboSlotStyle(1)");
        in.choose("cboSlotStyle(1)", QStringLiteral("Outside Slot"));
        QVERIFY(f.messages().isEmpty());
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        QCOMPARE(f.viewer.inputTaken, 0);
        QVERIFY(f.w().isVisible());
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages()[0].startsWith(QStringLiteral("Slots must not overlap the slots of set 1: ")),
                 qPrintable(f.messages()[0]));
        in.choose("cboSlotStyle(1)", QStringLiteral("Inside Slot"));
        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        QCOMPARE(f.viewer.inputTaken, 1);
        QCOMPARE(f.viewer.taken.SlotSet[0].Sets, 2);
        QVERIFY(!SlotSetGivesWay(f.viewer.taken, 1));
    }

    // ---- Pinholes ----

    void pinholeRowsTakeTheirValues_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("mark");
        const QStringList quiet;
        auto row = [](const char* name, const char* control, const char* typed, bool withEnter, double value,
                      const char* shown, const char* focus, const QStringList& messages, const char* picture,
                      int mark) {
            QTest::newRow(name) << QString::fromLatin1(control) << QString::fromLatin1(typed) << withEnter
                                << value << QString::fromLatin1(shown) << QString::fromLatin1(focus)
                                << messages << QString::fromLatin1(picture) << mark;
        };
        row("number 30", "txtPinNumber(0)", "30", true, 24, " 24", "txtPinDiameter(0)", {kTooManyPins},
            "PinNum", 1);
        row("number 30 left", "txtPinNumber(1)", "30", false, 24, " 24", "", quiet, "PinNum", 2);
        row("number beyond 16 bits", "txtPinNumber(0)", "99999", true, 0, "", "txtPinNumber(0)",
            {WholeRangeRefusal(0, 24)}, "PinNum", 1);
        row("number 2.7", "txtPinNumber(3)", "2.7", true, 2, " 2", "txtPinDiameter(3)", quiet, "PinNum", 4);
        row("number -1", "txtPinNumber(2)", "-1", true, 0, "", "txtPinNumber(2)", {kNegative}, "PinNum", 3);
        row("number empty left", "txtPinNumber(2)", "", false, 0, "", "", quiet, "PinNum", 3);
        // A bad text is told once, and the box is emptied.
        row("number bad", "txtPinNumber(0)", "2x", true, 0, "", "txtPinNumber(0)", {kNotValidEquation},
            "PinNum", 0);
        row("diameter", "txtPinDiameter(1)", "3/8", true, 0.375, " 0.375", "txtPinBoltCircle(1)", quiet,
            "PinDia", 2);
        row("diameter -1 left", "txtPinDiameter(1)", "-1", false, -1, " -1.000", "", quiet, "PinDia", 2);
        row("bolt circle", "txtPinBoltCircle(0)", "4", true, 4, " 4.000", "txtPinStartAngle(0)", quiet,
            "PinBC", 1);
        row("start 370", "txtPinStartAngle(0)", "370", true, 10, " 10.000", "txtPinNumber(1)", quiet,
            "PinAngle", 1);
        row("start -90", "txtPinStartAngle(1)", "-90", true, 270, " 270.000", "txtPinNumber(2)", quiet,
            "PinAngle", 2);
        row("start 360", "txtPinStartAngle(2)", "360", false, 360, " 360.000", "", quiet, "PinAngle", 3);
        row("start 720", "txtPinStartAngle(2)", "720", true, 0, " 0.000", "txtPinNumber(3)", quiet,
            "PinAngle", 3);
        row("start 1080", "txtPinStartAngle(3)", "1080", true, 0, " 0.000", "txtPinNumber(0)", quiet,
            "PinAngle", 4);
        row("start 540", "txtPinStartAngle(3)", "540", false, 180, " 180.000", "", quiet, "PinAngle", 4);
        row("start bad", "txtPinStartAngle(3)", "2x", true, 0, "", "txtPinStartAngle(3)", {kNotValidEquation},
            "PinAngle", 0);
    }
    void pinholeRowsTakeTheirValues() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QFETCH(QStringList, messages);
        QFETCH(QString, picture);
        QFETCH(int, mark);
        Dialog f;
        Driver in = f.in();
        const QByteArray name = control.toLatin1();
        // On the tab already: the box's own picture shows (a tab switch leaves it cleared).
        f.w().InputSawData->setCurrentIndex(5);
        in.leave();
        f.w().record().PinholeSet[0].Sets = 0; // leaving the empty first box marked its set
        in.type(name.constData(), typed);
        QCOMPARE(f.w().InputSawData->currentIndex(), 5);
        QCOMPARE(f.w().pictureKey(), picture);
        if (withEnter)
            in.enter(name.constData());
        else
            in.leave();
        const int set = control.at(control.size() - 2).digitValue();
        const PinholeSet& p = f.saw().PinholeSet[static_cast<std::size_t>(set)];
        const QString field = control.section(u'(', 0, 0);
        const double stored = field == QLatin1String("txtPinNumber")       ? p.Number
                              : field == QLatin1String("txtPinDiameter")   ? p.Diameter
                              : field == QLatin1String("txtPinBoltCircle") ? p.BoltCircle
                                                                           : p.StartAngle;
        QCOMPARE(stored, value);
        QCOMPARE(f.w().box(control)->text(), shown);
        if (withEnter)
            QCOMPARE(in.focused(), focus);
        QCOMPARE(f.messages(), messages);
        QCOMPARE(int(p.Sets), mark);
    }

    // A bolt circle or diameter that puts a set beyond the blade (a 20 in saw without teeth) is
    // refused where it is typed, with the limit once; the set keeps its value.
    void aPinholeSetBeyondTheBladeIsRefused() {
        Dialog f;
        Driver in = f.in();
        f.w().record().Diameter = 20;
        f.w().InputSawData->setCurrentIndex(5);
        in.typeEnter("txtPinNumber(0)", QStringLiteral("4"));
        in.typeEnter("txtPinDiameter(0)", QStringLiteral("0.5"));
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("4"));
        f.fakes.messages.shown.clear();
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("1000"));
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral("Pinholes must lie inside the blade: the bolt circle plus "
                                            "the pinhole diameter must be less than 20.000")});
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 4.0);
        QVERIFY(f.w().box(QStringLiteral("txtPinBoltCircle(0)"))->text() != QStringLiteral("1000"));
        in.typeEnter("txtPinDiameter(0)", QStringLiteral("17"));
        QCOMPARE(f.messages().size(), 2);
        QCOMPARE(f.saw().PinholeSet[0].Diameter, 0.5);
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("19"));
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 19.0);
        QCOMPARE(f.messages().size(), 2);
    }

    // The Slots tab judges a value as every window does, against the saw as OK will take it:
    // Inside slots beyond the root of the teeth are refused with the limit once, the set keeping
    // its value; the count is held to the teeth; a width is held to its hole, and a narrower hole
    // takes the width with it; a total length that puts the hole in the gullet is refused.
    void slotValuesTheSawCannotDrawAreRefused() {
        {
            Dialog f;
            Driver in = f.in();
            OpenSlots(f, "Square Back", "Inside Slot");
            TwentyInchBlade(f.w().record(), 40);
            in.typeEnter("txtNumber(0)", QStringLiteral("4"));
            in.typeEnter("txtHoleDia(0)", QStringLiteral("0.375"));
            in.typeEnter("txtWidth(0)", QStringLiteral("0.125"));
            in.typeEnter("txtFaceLength(0)", QStringLiteral("1"));
            in.typeEnter("txtBoltCircle(0)", QStringLiteral("9"));
            QVERIFY(f.messages().isEmpty());
            // A pinhole where a bolt circle of 13 puts the first slot's hole: refused, the limit
            // named once.
            SlotSet moved = f.saw().SlotSet[0];
            moved.BoltCircle = 13;
            const EntityList ground = SlotSetGround(input::AsOkTakesIt(f.saw()), moved);
            QCOMPARE(EntityCount(ground), 16);
            const DrawEntity& hole = ground[3]; // side, side, outer end, hole
            f.w().record().PinholeSet[0] = {1,
                                            1,
                                            0.25,
                                            2 * std::hypot(hole.CenterX, hole.CenterY),
                                            std::atan2(hole.CenterY, hole.CenterX) * 180 / 3.14159265358979,
                                            {}};
            in.typeEnter("txtBoltCircle(0)", QStringLiteral("13"));
            QCOMPARE(f.messages().size(), 1);
            QVERIFY2(f.messages()[0].startsWith(QStringLiteral(
                         "Slots must not overlap the pinholes of set 1: the bolt circle must be ")),
                     qPrintable(f.messages()[0]));
            QCOMPARE(f.saw().SlotSet[0].BoltCircle, 9.0);
            // One where a count of 6 puts the second slot's hole: the count is refused with the
            // limit once, the set keeping its 4.
            moved = f.saw().SlotSet[0];
            moved.Number = 6;
            const DrawEntity second = SlotSetGround(input::AsOkTakesIt(f.saw()), moved)[7];
            f.w().record().PinholeSet[0].BoltCircle = 2 * std::hypot(second.CenterX, second.CenterY);
            f.w().record().PinholeSet[0].StartAngle =
                std::atan2(second.CenterY, second.CenterX) * 180 / 3.14159265358979;
            f.fakes.messages.shown.clear();
            in.typeEnter("txtNumber(0)", QStringLiteral("6"));
            QCOMPARE(f.messages().size(), 1);
            QVERIFY2(
                f.messages()[0].startsWith(QStringLiteral("Slots must not overlap the pinholes of set 1: ")),
                qPrintable(f.messages()[0]));
            QCOMPARE(int(f.saw().SlotSet[0].Number), 4);
            QCOMPARE(in.text("txtNumber(0)"), QStringLiteral(" 4"));
            f.w().record().PinholeSet[0] = {};
            f.fakes.messages.shown.clear();
            in.typeEnter("txtBoltCircle(0)", QStringLiteral("26"));
            const QString room =
                FormatDisplay(PlainNumberText(2 * HoleRoom(input::AsOkTakesIt(f.saw())))).trimmed();
            QCOMPARE(f.messages(),
                     QStringList{QStringLiteral("Inside slots must lie inside the blade: they must "
                                                "reach less than ") +
                                 room + QStringLiteral(" across")});
            QCOMPARE(f.saw().SlotSet[0].BoltCircle, 9.0);
            QCOMPARE(f.w().box(QStringLiteral("txtBoltCircle(0)"))->text(), QStringLiteral(" 9.000"));
        }
        Dialog f;
        Driver in = f.in();
        OpenSlots(f, "Square Back", "Simple Slot");
        TwentyInchBlade(f.w().record(), 8);
        in.typeEnter("txtNumber(0)", QStringLiteral("10"));
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral("Only up to 8 slots allowed: no more slots than teeth")});
        QCOMPARE(int(f.saw().SlotSet[0].Number), 8);
        QCOMPARE(f.w().box(QStringLiteral("txtNumber(0)"))->text(), QStringLiteral(" 8"));
        f.fakes.messages.shown.clear();
        in.typeEnter("txtHoleDia(0)", QStringLiteral("0.25"));
        in.typeEnter("txtWidth(0)", QStringLiteral("0.5"));
        QCOMPARE(f.saw().SlotSet[0].Width, 0.25);
        QCOMPARE(f.w().box(QStringLiteral("txtWidth(0)"))->text(), QStringLiteral(" 0.250"));
        in.typeEnter("txtHoleDia(0)", QStringLiteral("0.2"));
        QCOMPARE(f.saw().SlotSet[0].Width, 0.2);
        QCOMPARE(f.w().box(QStringLiteral("txtWidth(0)"))->text(), QStringLiteral(" 0.200"));
        QVERIFY(f.messages().isEmpty());
        in.typeEnter("txtLength(0)", QStringLiteral("1"));
        // A slot as wide as its hole meets it at its widest: shorter than the hole, it still
        // hangs clear of the gullet.
        in.typeEnter("txtLength(0)", QStringLiteral("0.15"));
        QVERIFY(f.messages().isEmpty());
        in.typeEnter("txtLength(0)", QStringLiteral("0.05"));
        const QString head =
            QStringLiteral("The slot's hole must lie below the gullet: the total length must be more than ");
        QCOMPARE(f.messages().size(), 1);
        QVERIFY2(f.messages()[0].startsWith(head), qPrintable(f.messages()[0]));
        QCOMPARE(f.saw().SlotSet[0].TotalLength, 0.15);
        // The limit named, typed, is taken.
        const double least = f.messages()[0].mid(head.size()).toDouble();
        in.typeEnter("txtLength(0)", QString::number(least + 0.001));
        QCOMPARE(f.messages().size(), 1);
        QCOMPARE(f.saw().SlotSet[0].TotalLength, least + 0.001);
    }

    // A pinhole set onto another set's pinholes is refused where its start angle or count is
    // typed, the limit named once: the report's four small pinholes in the four large ones.
    void aPinholeSetOnAnotherSetsIsRefused() {
        Dialog f;
        Driver in = f.in();
        f.w().record().Diameter = 24;
        f.w().InputSawData->setCurrentIndex(5);
        const char* const values[2][4] = {{"4", "0.75", "6", "45"}, {"4", "0.25", "6", "0"}};
        for (int set = 0; set < 2; ++set) {
            const QByteArray s = "(" + QByteArray::number(set) + ")";
            in.typeEnter(("txtPinNumber" + s).constData(), QString::fromLatin1(values[set][0]));
            in.typeEnter(("txtPinDiameter" + s).constData(), QString::fromLatin1(values[set][1]));
            in.typeEnter(("txtPinBoltCircle" + s).constData(), QString::fromLatin1(values[set][2]));
            in.typeEnter(("txtPinStartAngle" + s).constData(), QString::fromLatin1(values[set][3]));
        }
        QVERIFY(f.messages().isEmpty());
        in.typeEnter("txtPinStartAngle(1)", QStringLiteral("45"));
        QCOMPARE(f.messages(), QStringList{QStringLiteral(
                                   "Pinholes must not overlap the pinholes of set 1: the bolt circle "
                                   "must be less than 5.000 or more than 7.000")});
        QCOMPARE(f.saw().PinholeSet[1].StartAngle, 0.0);
        in.typeEnter("txtPinNumber(1)", QStringLiteral("8"));
        QCOMPARE(f.messages().size(), 2);
        QVERIFY2(
            f.messages()[1].startsWith(QStringLiteral("Pinholes must not overlap the pinholes of set 1: ")),
            qPrintable(f.messages()[1]));
        QCOMPARE(int(f.saw().PinholeSet[1].Number), 4);
        in.typeEnter("txtPinBoltCircle(1)", QStringLiteral("4.999"));
        in.typeEnter("txtPinStartAngle(1)", QStringLiteral("45"));
        QCOMPARE(f.messages().size(), 2);
        QCOMPARE(f.saw().PinholeSet[1].StartAngle, 45.0);
    }

    // Pinholes inside the bore entered on the Bore tab are refused where they are typed.
    void aPinholeSetInsideTheBoreIsRefused() {
        Dialog f;
        Driver in = f.in();
        f.w().record().Diameter = 24;
        f.w().record().Bore = BoreData{RoundBore, 4};
        f.w().InputSawData->setCurrentIndex(5);
        in.typeEnter("txtPinNumber(0)", QStringLiteral("4"));
        in.typeEnter("txtPinDiameter(0)", QStringLiteral("0.5"));
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("3"));
        QCOMPARE(f.messages(),
                 QStringList{QStringLiteral("Pinholes must lie outside the bore: the bolt circle "
                                            "minus the pinhole diameter must be more than 4.000")});
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 0.0);
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("5"));
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 5.0);
        QCOMPARE(f.messages().size(), 1);
    }

    // A limit the set's own rule names on the Pinholes tab is one every rule of the entry takes:
    // pinholes typed onto the bore under a ring of pinholes of set 2 are told a bolt circle clear
    // of that ring too, which is then taken.
    void aPinholeSetsOwnLimitIsTakenByEveryRuleOfTheEntry() {
        Dialog f;
        Driver in = f.in();
        f.w().record().Diameter = 24;
        f.w().record().Bore = BoreData{RoundBore, 2};
        f.w().InputSawData->setCurrentIndex(5);
        in.typeEnter("txtPinNumber(1)", QStringLiteral("8"));
        in.typeEnter("txtPinDiameter(1)", QStringLiteral("0.5"));
        in.typeEnter("txtPinBoltCircle(1)", QStringLiteral("3.2"));
        in.typeEnter("txtPinNumber(0)", QStringLiteral("8"));
        in.typeEnter("txtPinDiameter(0)", QStringLiteral("0.5"));
        QVERIFY(f.messages().isEmpty());
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("2.2"));
        QCOMPARE(f.messages(), QStringList{QStringLiteral("Pinholes must lie outside the bore: the bolt "
                                                          "circle must be more than 4.200")});
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 0.0);
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("4.201"));
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 4.201);
        QCOMPARE(f.messages().size(), 1);
    }

    // An entry that would fill the drawing past its room, with what the other tabs hold, is
    // refused with the numbers, the set keeping its value; the tooth count is held to the most
    // the drawing holds beside the keyed bore. (2,283 Flat Bottom teeth of 7 pieces and a keyed
    // bore of 12 leave 7 of the 16,000.)
    void anEntryTheDrawingCannotHoldIsRefusedWithTheNumbers() {
        Dialog f;
        Driver in = f.in();
        SawData& r = f.w().record();
        const double pitch = 0.33;
        r.ToothStyle = FlatBottom;
        r.NumTeeth = 2283;
        r.Diameter = 2285 * pitch / 3.14159265358979;
        r.HookAngle = 20;
        r.ClearanceAngle = 12;
        r.GulletBackAngle = 20;
        r.Gullet1stRadius = 0.06 * pitch;
        r.Gullet2ndRadius = 0.25 * pitch;
        r.GulletWidth = 0.4 * pitch;
        r.GulletBottomAngle = 10;
        r.GulletDepth = 0.4 * pitch;
        r.GulletBackRadius = 0.3 * pitch;
        r.Bore = BoreData{RoundBore, 4};
        r.KeywaySet[0].Number = 2;
        r.KeywaySet[0].Width = 0.5;
        r.KeywaySet[0].Depth = 0.25;
        r.KeywaySet[0].FilletRadius = 0.0625; // two filleted keyways are drawn with 12 pieces
        f.w().InputSawData->setCurrentIndex(5);
        in.typeEnter("txtPinNumber(0)", QStringLiteral("8"));
        in.typeEnter("txtPinDiameter(0)", QStringLiteral("0.5"));
        f.fakes.messages.shown.clear();
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("20"));
        const QString full = QStringLiteral("The drawing holds 16000 lines, arcs and circles (Options, "
                                            "File Size); the saw would need 16001: the teeth 15981, the "
                                            "pinholes 8, the bore and keyways 12.");
        QCOMPARE(f.messages(), QStringList{full});
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 0.0);
        in.typeEnter("txtPinNumber(0)", QStringLiteral("7"));
        in.typeEnter("txtPinBoltCircle(0)", QStringLiteral("20"));
        QCOMPARE(f.saw().PinholeSet[0].BoltCircle, 20.0);
        QCOMPARE(f.messages().size(), 1);

        // With the seven pinholes the drawing holds no tooth more.
        f.fakes.messages.shown.clear();
        in.typeEnter("txtNumTeeth", QStringLiteral("2284"));
        QCOMPARE(f.saw().NumTeeth, std::int16_t(2283));
        const QString most = QStringLiteral("Only up to 2283 teeth allowed: each Flat Bottom tooth is "
                                            "drawn with 7 lines and arcs, and the drawing holds 16000 "
                                            "(Options, File Size), 19 of them taken by the pinholes and "
                                            "the bore and keyways");
        QCOMPARE(f.messages(), QStringList{most});
    }

    void aPinholeNumberOfZeroEmptiesItsSetOnly() {
        Dialog f;
        Driver in = f.in();
        // The tab opens on the first set's number; the sets are open from the start.
        f.w().InputSawData->setCurrentIndex(5);
        QCOMPARE(in.focused(), QStringLiteral("txtPinNumber(0)"));
        for (const char* set : {"(1)", "(2)"}) {
            const QByteArray s(set);
            in.typeEnter(("txtPinNumber" + s).constData(), QStringLiteral("6"));
            in.typeEnter(("txtPinDiameter" + s).constData(), QStringLiteral("0.5"));
            in.typeEnter(("txtPinBoltCircle" + s).constData(), QStringLiteral("4"));
            in.typeEnter(("txtPinStartAngle" + s).constData(), QStringLiteral("15"));
        }
        in.typeEnter("txtPinNumber(2)", QStringLiteral("0"));
        const PinholeSet& third = f.saw().PinholeSet[2];
        QCOMPARE(third.Number, 0);
        QCOMPARE(third.Diameter, 0.0);
        QCOMPARE(third.BoltCircle, 0.0);
        QCOMPARE(third.StartAngle, 0.0);
        QCOMPARE(third.Sets, 3);
        for (const char* b :
             {"txtPinNumber(2)", "txtPinDiameter(2)", "txtPinBoltCircle(2)", "txtPinStartAngle(2)"})
            QCOMPARE(in.text(b), QString());
        QCOMPARE(in.focused(), QStringLiteral("txtPinNumber(2)"));
        QCOMPARE(f.saw().PinholeSet[1].Diameter, 0.5);
        QCOMPARE(in.text("txtPinStartAngle(1)"), QStringLiteral(" 15.000"));

        QTest::mouseClick(f.w().cmdOK, Qt::LeftButton);
        const SawData& taken = f.viewer.taken;
        QCOMPARE(taken.HasPinholes, kOn);
        QCOMPARE(taken.PinholeSet[0].Sets, 2); // set 0 is empty; sets are not compacted
        QCOMPARE(taken.PinholeSet[1].Number, 6);
    }
};

// ---- The main window ----

class InputSetsViewerTest : public QObject {
    Q_OBJECT
private slots:
    // A whole saw entered in the dialog is drawn exactly as the same saw taken through the
    // editors' hand-overs in a second main window.
    void aWholeSawIsDrawnAsTheEditorsDrawIt_data() {
        QTest::addColumn<bool>("lobe");
        QTest::newRow("round bore, keyways") << false;
        QTest::newRow("lobe spline, no keyways") << true;
    }
    void aWholeSawIsDrawnAsTheEditorsDrawIt() {
        QFETCH(bool, lobe);
        ViewerFixture f;
        Settings().DisplayPlaces = 3;
        Settings().DecimalPlaces = 5;
        QLocale::setDefault(QLocale::c());
        frmViewer& w = f.w();
        bool filled = false;
        QTimer::singleShot(0, [&filled, lobe] {
            auto* dialog = qobject_cast<frmInputData*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            Driver in{*dialog};
            in.go("cboToothStyle");
            in.choose("cboToothStyle", QStringLiteral("Square Back"));
            in.typeEnter("txtDiameter", QStringLiteral("24"));
            in.typeEnter("txtNumTeeth", QStringLiteral("36"));
            in.typeEnter("txtClear", QStringLiteral("10"));
            in.typeEnter("txtGulletRadius", QStringLiteral("0.5"));
            in.go("cboBoreStyle");
            if (lobe) {
                in.choose("cboBoreStyle", QStringLiteral("Lobe Spline"));
                in.go("cboSplineNum");
                in.choose("cboSplineNum", dialog->list(QStringLiteral("cboSplineNum"))->itemText(1));
            } else {
                in.choose("cboBoreStyle", QStringLiteral("Round Bore"));
                in.typeEnter("txtBoreDia", QStringLiteral("2.5"));
                in.typeEnter("txtKeyNumber(0)", QStringLiteral("2"));
                in.typeEnter("txtKeyWidth(0)", QStringLiteral("0.5"));
                in.typeEnter("txtKeyDepth(0)", QStringLiteral("0.25"));
                in.typeEnter("txtKeyRadius(0)", QStringLiteral("0.1"));
                in.typeEnter("txtKeyStartAngle(0)", QStringLiteral("90"));
            }
            in.go("cboSlotStyle(0)");
            in.choose("cboSlotStyle(0)", QStringLiteral("Simple Slot"));
            in.typeEnter("txtNumber(0)", QStringLiteral("6"));
            in.typeEnter("txtHoleDia(0)", QStringLiteral("0.375"));
            in.typeEnter("txtLength(0)", QStringLiteral("3"));
            in.typeEnter("txtHookAngle(0)", QStringLiteral("10"));
            in.typeEnter("txtSlotStartAngle(0)", QStringLiteral("5"));
            in.typeEnter("txtWidth(0)", QStringLiteral("0.125"));
            in.go("cboSlotStyle(1)");
            in.choose("cboSlotStyle(1)", QStringLiteral("Quiet Slot"));
            in.typeEnter("txtNumber(1)", QStringLiteral("4"));
            in.typeEnter("txtHoleDia(1)", QStringLiteral("0.25"));
            in.typeEnter("txtLength(1)", QStringLiteral("2"));
            in.typeEnter("txtHookAngle(1)", QStringLiteral("-5"));
            in.typeEnter("txtSlotStartAngle(1)", QStringLiteral("30"));
            const char* const pins[][4] = {
                {"txtPinNumber(0)", "txtPinDiameter(0)", "txtPinBoltCircle(0)", "txtPinStartAngle(0)"},
                {"txtPinNumber(1)", "txtPinDiameter(1)", "txtPinBoltCircle(1)", "txtPinStartAngle(1)"},
                {"txtPinNumber(2)", "txtPinDiameter(2)", "txtPinBoltCircle(2)", "txtPinStartAngle(2)"},
            };
            // The first set clear of the 6 in lobe spline.
            const char* const values[][4] = {
                {"4", "0.5", "7", "0"}, {"6", "0.375", "8", "15"}, {"2", "0.75", "10", "45"}};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j)
                    in.typeEnter(pins[i][j], QString::fromLatin1(values[i][j]));
            filled = true;
            QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        });
        w.action(QStringLiteral("mnuItemNewTabbed"))->trigger();
        QVERIFY(filled);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(f.fakes.messages.shown.empty());

        const SawData s = w.CurrentSaw;
        for (const Flag16 flag : {s.HasTooth, s.HasBore, s.HasSlots, s.HasPinholes})
            QCOMPARE(flag, kOn);
        QCOMPARE(s.HasKeyways, lobe ? kOff : kOn);
        QCOMPARE(int(s.Bore.BoreStyle), lobe ? int(LobeSpline) : int(RoundBore));
        if (!lobe) {
            QCOMPARE(int(s.KeywaySet[0].Sets), 1);
            QCOMPARE(int(s.KeywaySet[0].Number), 2);
        }
        QCOMPARE(s.SlotSet[0].Sets, 2);
        QCOMPARE(s.SlotSet[0].Style, SimpleSlot);
        QCOMPARE(s.SlotSet[1].Style, QuietSlot);
        QCOMPARE(s.SlotSet[1].Number, 4);
        QCOMPARE(s.SlotSet[1].Sets, 2);
        // The first set's mark is the count; each other entered set is marked with its own number.
        QCOMPARE(s.PinholeSet[0].Sets, 3);
        QCOMPARE(s.PinholeSet[1].Sets, 2);
        QCOMPARE(s.PinholeSet[2].Sets, 3);
        QCOMPARE(s.PinholeSet[3].Sets, 3); // the empty set after them takes the count
        QCOMPARE(s.PinholeSet[2].Number, 2);
        for (const EntityList* list :
             {&w.ToothEntities, &w.BoreEntities, &w.SlotEntities, &w.PinholeEntities})
            QVERIFY(EntityCount(*list) > 0);

        // The same saw taken through the editors' hand-overs, one section after another.
        frmViewer editors;
        editors.setMinimumSize(0, 0);
        editors.resize(w.size());
        editors.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editors));
        TransferSaw = s;
        QVERIFY(editors.SetToothInfo());
        TransferSaw = s;
        editors.SetBoreInfo();
        TransferSaw = s;
        editors.SetKeywayInfo();
        TransferSaw = s;
        editors.SetSlotInfo();
        TransferSaw = s;
        editors.SetPinholeInfo();
        QVERIFY(editors.CurrentSaw == s);
        QCOMPARE(EntityCount(editors.DisplayEntities), EntityCount(w.DisplayEntities));
        QVERIFY(editors.DisplayEntities == w.DisplayEntities);
        QVERIFY(editors.ToothEntities == w.ToothEntities);
        QVERIFY(editors.BoreEntities == w.BoreEntities);
        QVERIFY(editors.SlotEntities == w.SlotEntities);
        QVERIFY(editors.PinholeEntities == w.PinholeEntities);
        editors.SetSawChanged(false);
        editors.close();
    }
};

VANTREL_QTEST_MAIN_EACH(InputSetsTest, InputSetsViewerTest)

#include "frmInputDataSets_qtest.moc"
