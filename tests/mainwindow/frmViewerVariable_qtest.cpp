// The main window's Variable Pitch command: its three checks, and the editor opened on the saw
// with its result drawn as a variable-pitch blade.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "document/Handover.h"
#include "document/Numbers.h"
#include "editors/tooth/frmVariable.h"
#include "features/rules/ClippedTeeth.h"
#include "support/WhenShown.h"
#include "support/QtTestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A saw the editor can open on: the whole saw without its slots, with `teeth` teeth.
SawData ToothedSaw(int teeth) {
    // Clearing both the slot flag and the slot set leaves nothing of the whole saw's slots, since
    // the Variable Pitch command refuses any saw with slots.
    SawData s = WholeSaw();
    s.HasSlots = kOff;
    s.SlotSet = {};
    s.NumTeeth = static_cast<std::int16_t>(teeth);
    return s;
}

// Runs `act` on the variable-pitch editor once it is shown modally; `seen` when it was.
struct EditorDriver : WhenShown<frmVariable> {
    explicit EditorDriver(std::function<void(frmVariable&)> act) : WhenShown(std::move(act), 10) {}
};

// Types as a user would: focus first, events run so the focus change is handled, selectAll so the
// text replaces what the box holds instead of adding to it, then Return so the editor takes the
// value.
void TypeInVariable(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Each test builds its own ViewerFixture, puts the saw straight into CurrentSaw, and reads the
// outcome from CurrentSaw, UndoSaw, the drawing and the messages the fakes recorded.
class FrmViewerVariableTest : public QObject {
    Q_OBJECT
private slots:
    // The rows fix the order of the checks: slots are reported even when the saw has no teeth, and
    // missing teeth are reported before the tooth count is looked at.
    void checksRefuseInOrder_data() {
        QTest::addColumn<bool>("hasSlots");
        QTest::addColumn<bool>("teeth");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString slotsText = QStringLiteral("Variable pitch are not available with slot saws!");
        const QString noTeeth =
            QStringLiteral("Saw must have teeth to before variable pitch can be calculated!");
        const QString count = QStringLiteral("The current number of teeth does not \n"
                                             "allow for even sized segments needed \n"
                                             "for variable pitch to be calculated!");
        QTest::newRow("slots, even without teeth") << true << false << 24 << "Slots Detected" << slotsText;
        QTest::newRow("slots") << true << true << 24 << "Slots Detected" << slotsText;
        QTest::newRow("no teeth") << false << false << 24 << "Need Teeth" << noTeeth;
        QTest::newRow("22 teeth") << false << true << 22 << "Number of Teeth" << count;
        QTest::newRow("0 teeth") << false << true << 0 << "Number of Teeth" << count;
    }
    void checksRefuseInOrder() {
        QFETCH(bool, hasSlots);
        QFETCH(bool, teeth);
        QFETCH(int, count);
        QFETCH(QString, title);
        QFETCH(QString, text);
        ViewerFixture f;
        SawData saw = ToothedSaw(count);
        saw.HasSlots = hasSlots ? kOn : kOff;
        saw.HasTooth = teeth ? kOn : kOff;
        f.w().CurrentSaw = saw;
        // UndoSaw is emptied so the last compare shows that a refused command records nothing to
        // undo.
        UndoSaw = SawData{};
        // If the editor did open, it is rejected at once, so a failing row ends instead of waiting
        // on a modal window.
        EditorDriver driver([](frmVariable& e) { e.reject(); });
        // The command stays enabled for these saws; it refuses with a message, not with a disabled
        // menu item.
        QVERIFY(f.w().action(QStringLiteral("mnuItemVariable"))->isEnabled());
        f.w().action(QStringLiteral("mnuItemVariable"))->trigger();
        QVERIFY(!driver.seen);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        const ShownMessage& m = f.fakes.messages.shown.back();
        QCOMPARE(m.title, title);
        QCOMPARE(m.text, text);
        QCOMPARE(m.icon, MsgIcon::Information);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        QCOMPARE(UndoSaw, SawData{});
    }

    // 21 teeth: a segment of three, one tooth typed; OK draws the variable-pitch blade.
    void okDrawsTheVariablePitchBlade() {
        ViewerFixture f;
        const SawData saw = ToothedSaw(21);
        f.w().CurrentSaw = saw;
        f.w().RebuildAllEntities();
        const int evenTeeth = EntityCount(f.w().ToothEntities);
        // evenTeeth counts the even-pitch drawing made before the editor runs, for comparison with
        // the variable-pitch blade below.
        const SawData before = f.w().CurrentSaw; // with the tooth design's derived values
        QString tag;
        EditorDriver driver([&](frmVariable& e) {
            tag = e.Tag;
            QCOMPARE(e.cboPattern->currentText(), QStringLiteral(" 3 Teeth"));
            TypeInVariable(e.txtToothAngle[0], QStringLiteral("20"));
            QTest::mouseClick(e.cmdOK, Qt::LeftButton);
        });
        // The toolbar button is clicked rather than the action triggered, so the toolbar route
        // into the editor is exercised too.
        QTest::mouseClick(f.w().tlbViewer->widgetForAction(f.w().action(QStringLiteral("tlbVariable"))),
                          Qt::LeftButton);
        QVERIFY(driver.seen);
        QCOMPARE(tag, QStringLiteral("Viewer"));
        QCOMPARE(UndoSaw, before);
        const SawGeneralData& g = f.w().CurrentSaw.General;
        QCOMPARE(g.VariablePitch, kOn);
        QCOMPARE(g.TeethPerSegment, std::int16_t(3));
        QCOMPARE(g.SegmentAngle[0], 20.0);
        // 21 teeth at 3 per segment give 7 segments, so the three tooth angles of a segment sum to
        // 360/7 ≈ 51.428571, rounded to 5 decimals: 51.42857.
        QCOMPARE(g.SegmentAngle[0] + g.SegmentAngle[1] + g.SegmentAngle[2], RoundDecimals(360.0 / 7, 5));
        QVERIFY(f.w().sawChanged());

        // The drawing is the variable-pitch blade of the saw that came back.
        SawData back = f.w().CurrentSaw;
        // The expected drawing is generated from the saw that came back, then compared with the
        // shown one entity by entity.
        EntityList expected = NewEntityList();
        GenerateTeeth(back, expected, true);
        QCOMPARE(EntityCount(f.w().ToothEntities), EntityCount(expected));
        QVERIFY(EntityCount(expected) > 0);
        bool same = true;
        for (int i = 0; i < EntityCount(expected); ++i)
            same = same && f.w().ToothEntities[std::size_t(i)] == expected[std::size_t(i)];
        QVERIFY(same);
        // The same saw with VariablePitch off draws as many entities as the even blade did, yet at
        // least one differs from the variable-pitch drawing, so OK really changed what is drawn.
        SawData even = back;
        even.General.VariablePitch = kOff;
        EntityList evenList = NewEntityList();
        GenerateTeeth(even, evenList, true);
        QCOMPARE(EntityCount(evenList), evenTeeth);
        bool differs = false;
        for (int i = 0; i < EntityCount(evenList) && i < EntityCount(expected); ++i)
            differs = differs || !(evenList[std::size_t(i)] == expected[std::size_t(i)]);
        QVERIFY(differs);
    }

    // 24 teeth pass the checks, so the editor opens; a typed angle followed by Cancel must leave
    // the saw, UndoSaw and the changed flag as they were.
    void cancelLeavesTheSaw() {
        ViewerFixture f;
        const SawData saw = ToothedSaw(24);
        f.w().CurrentSaw = saw;
        UndoSaw = SawData{};
        EditorDriver driver([](frmVariable& e) {
            TypeInVariable(e.txtToothAngle[0], QStringLiteral("17"));
            QTest::mouseClick(e.cmdCancel, Qt::LeftButton);
        });
        f.w().mnuItemVariable_Click();
        QVERIFY(driver.seen);
        QCOMPARE(f.w().CurrentSaw, saw);
        QCOMPARE(UndoSaw, SawData{});
        QVERIFY(!f.w().sawChanged());
    }
};

VANTREL_QTEST_MAIN(FrmViewerVariableTest)
#include "frmViewerVariable_qtest.moc"
