// The tooth shape editor: the layout by style and mode, the record routines on their edge
// cases, the tooth picture, and sending to, refusing by and cancelling back to the main window.
#include "editors/tooth/frmToothEd.h"

#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/drawing/NotDrawn.h"
#include "features/views/ToothPreview.h"
#include "geometry/TeethEntities.h"
#include "mainwindow/SampleSaws.h"
#include "mainwindow/ViewerFixture.h"
#include "painting/SawPicture.h"
#include "support/ComboFit.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"
#include "support/WorkedExample.h"
#include "widgets/BusyAnimation.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <stdexcept>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

struct ToothFixture {
    FakePlatform fakes;
    explicit ToothFixture(bool dialogMode = true) {
        Settings() = AppSettings{};
        Settings().ToothShapeDialog = dialogMode;
    }
};

SawData ToothEdSaw(ToothStyleCode style = RoundBack) {
    SawData s = WorkedExampleSaw(style);
    s.HasTooth = kOn;
    s.GulletDepth = 0.5;
    s.Gullet1stRadius = 0.2;
    s.Gullet2ndRadius = 0.3;
    s.Gullet3rdRadius = 0.1;
    s.GulletWidth = 0.4;
    return s;
}

// The editor with a saw handed over as the main window hands it.
void Open(frmToothEd& ed, const SawData& saw) {
    TransferToToothEditor(saw, ed);
}

// The colour of a pixel of the tooth picture, without alpha.
unsigned Pixel(const frmToothEd& ed, int x, int y) {
    return ed.picture()->image().pixel(x, y) & 0xFFFFFFu;
}

bool Shown(const QWidget* w) {
    return w->isVisibleTo(w->parentWidget());
}

// A main window that refuses or fails instead of taking the tooth.
class StubViewer : public ViewerPort {
public:
    bool accept = false;
    bool fail = false;
    int asked = 0;
    bool SetToothInfo() override {
        ++asked;
        if (fail)
            throw std::runtime_error("Out of memory");
        return accept;
    }
    void SetBoreInfo() override {}
    void SetPinholeInfo() override {}
    void SetKeywayInfo() override {}
    void SetVariableInfo() override {}
    void SetSlotInfo() override {}
    void SetInputInfo() override {}
    void SetPowerInfo() override {}
    void SetGeneralInfo() override {}
    void SetUndoRedoEnabled(bool, bool) override {}
};

struct RegisteredStub {
    StubViewer viewer;
    ViewerPort* saved = RegisteredViewer();
    RegisteredStub() { RegisterViewer(&viewer); }
    ~RegisteredStub() { RegisterViewer(saved); }
};

} // namespace

class FrmToothEdTest : public QObject {
    Q_OBJECT
private slots:
    void aFreshEditorShowsSquareBack() {
        ToothFixture f;
        frmToothEd ed;
        QCOMPARE(ed.windowTitle(), QStringLiteral("Tooth Shape Editor"));
        QVERIFY(Shown(ed.txtClear) && Shown(ed.txtGulletRadius));
        for (QWidget* w :
             {static_cast<QWidget*>(ed.txtGulletBackRadius), static_cast<QWidget*>(ed.txt1stGulletRad),
              static_cast<QWidget*>(ed.txt2ndGulletRad), static_cast<QWidget*>(ed.txt3rdGulletRad),
              static_cast<QWidget*>(ed.txtGulletWidth), static_cast<QWidget*>(ed.txtGulletBottomAngle)})
            QVERIFY2(!Shown(w), qPrintable(w->objectName()));
        QVERIFY(ed.action(QStringLiteral("mnuItemDialogBoxes"))->isChecked());
        QCOMPARE(ed.lblNumTeeth->text(), QStringLiteral("Number of  Teeth:"));
        // Nothing drawn: the picture is the background alone.
        QCOMPARE(Pixel(ed, 10, 10), 0x000000u);
    }

    void showToothControlsByStyleAndMode_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("dialog");
        for (int style = 0; style <= 6; ++style)
            for (bool dialog : {true, false})
                QTest::addRow("style %d, %s", style, dialog ? "dialog" : "typing") << style << dialog;
    }
    void showToothControlsByStyleAndMode() {
        QFETCH(int, style);
        QFETCH(bool, dialog);
        ToothFixture f(dialog);
        frmToothEd ed;
        ed.ShowToothControls(style);
        // The table of shown values, styles 0 to 6, each with its caption.
        const struct {
            QLabel* label;
            QLineEdit* box;
            const char* shownFor;
        } rows[] = {
            {ed.lblGulletBackRadius, ed.txtGulletBackRadius, "0010111"},
            {ed.lblClear, ed.txtClear, "1110111"},
            {ed.lblGulletRadius, ed.txtGulletRadius, "1111000"},
            {ed.lbl1stGulletRad, ed.txt1stGulletRad, "0000111"},
            {ed.lbl2ndGulletRad, ed.txt2ndGulletRad, "0000111"},
            {ed.lbl3rdGulletRad, ed.txt3rdGulletRad, "0000010"},
            {ed.lblGulletWidth, ed.txtGulletWidth, "0000111"},
            {ed.lblGulletBottomAngle, ed.txtGulletBottomAngle, "0000001"},
        };
        for (const auto& row : rows) {
            const bool shown = row.shownFor[style] == '1';
            QCOMPARE(Shown(row.label), shown);
            QCOMPARE(Shown(row.box), shown);
        }
        // Selectors by mode.
        QCOMPARE(Shown(ed.txtToothStyle), dialog);
        QCOMPARE(Shown(ed.txtSeat), dialog);
        QCOMPARE(Shown(ed.cboToothStyle), !dialog);
        QCOMPARE(Shown(ed.cboSeat), !dialog);
        // Every visible value box is locked exactly in dialog mode; the computed ones always.
        for (QLineEdit* box : ed.inputFrame()->findChildren<QLineEdit*>()) {
            if (!Shown(box))
                continue;
            const bool computed =
                box == ed.txtGulletBite || box == ed.txtAreaBelowTip || box == ed.txtToothFaceLength;
            QVERIFY2(box->isReadOnly() == (dialog || computed), qPrintable(box->objectName()));
        }
        // Every relayout waits a quarter second first.
        QVERIFY(f.fakes.clock.pauses >= 2);
    }

    // The lists show every entry whole in the font in use, and stand clear of the next column in
    // every layout; they never shrink below the width they were laid out with.
    void theListsShowTheirEntriesWhole() {
        ToothFixture f(false);
        frmToothEd ed;
        const int designed = TwipsToPixels(1305);
        const struct {
            QComboBox* list;
            QLineEdit* box;
        } lists[] = {{ed.cboToothStyle, ed.txtToothStyle}, {ed.cboSeat, ed.txtSeat}};
        for (int style = SquareBack; style <= FlatBottom; ++style) {
            ed.ShowToothControls(style);
            for (const auto& l : lists) {
                QVERIFY2(CutComboEntry(*l.list).isEmpty(), qPrintable(CutComboEntry(*l.list)));
                QVERIFY2(ComboOverlap(*l.list).isEmpty(),
                         qPrintable(l.list->objectName() + " covers " + ComboOverlap(*l.list)));
                QVERIFY(l.list->width() >= designed);
                // The box under the list shows the same choice in dialog mode.
                QCOMPARE(l.box->geometry(), QRect(l.list->pos(), QSize(l.list->width(), l.box->height())));
            }
        }
    }

    void aStyleOutsideTheTableChangesNothing() {
        ToothFixture f(false);
        frmToothEd ed;
        ed.ShowToothControls(DoubleRadius);
        const int pauses = f.fakes.clock.pauses;
        Settings().ToothShapeDialog = true;
        ed.ShowToothControls(7);
        ed.ShowToothControls(-1);
        QCOMPARE(f.fakes.clock.pauses - pauses, 2);
        QVERIFY(Shown(ed.txt1stGulletRad) && !ed.txt1stGulletRad->isReadOnly());
        QVERIFY(Shown(ed.cboToothStyle));
    }

    void theModeSwitchRelaysTheSawsStyle() {
        ToothFixture f(true);
        frmToothEd ed;
        Open(ed, ToothEdSaw(DoubleRadius));
        QVERIFY(ed.txt1stGulletRad->isReadOnly() && ed.txtGulletWidth->isReadOnly());
        ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        QVERIFY(!Settings().ToothShapeDialog);
        QVERIFY(!ed.txt1stGulletRad->isReadOnly() && !ed.txtGulletWidth->isReadOnly());
        QVERIFY(Shown(ed.cboToothStyle) && Shown(ed.cboSeat));
        // A saw without a style lays out as Square Back, the style box staying blank.
        SawData none = ToothEdSaw(SquareBack);
        none.ToothStyle = NoToothStyle;
        frmToothEd other;
        Open(other, none);
        other.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        QVERIFY(Shown(other.txtGulletRadius) && !Shown(other.txtGulletBackRadius));
        QCOMPARE(other.txtToothStyle->text(), QString());
    }

    void getTeethDataFillsTheBoxes() {
        ToothFixture f;
        frmToothEd ed;
        SawData saw = ToothEdSaw(RoundBack);
        saw.NumTeeth = 24;
        saw.Seat = kOff;
        saw.SeatWidth = 0.1;
        saw.TotalGulletArea = 0.25;
        saw.AreaBelowTipActual = 0.125;
        saw.ToothFaceLength = 0;
        ed.txtToothFaceLength->setText(QStringLiteral("old"));
        Open(ed, saw);
        QCOMPARE(ed.txtToothStyle->text(), QStringLiteral("Round Back"));
        QCOMPARE(ed.cboToothStyle->currentIndex(), 1);
        QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" 20.000"));
        QCOMPARE(ed.txtNumTeeth->text(), QStringLiteral(" 24"));
        QCOMPARE(ed.txtSeat->text(), QStringLiteral("No"));
        QCOMPARE(ed.cboSeat->currentText(), QStringLiteral("No"));
        QCOMPARE(ed.txtSeatWidth->text(), QStringLiteral("N/A"));
        QCOMPARE(ed.txtSeatHeight->text(), QStringLiteral("N/A"));
        QCOMPARE(ed.ToothSaw.SeatWidth, 0.1);
        // The stored areas as they are; the face length box keeps its text.
        QCOMPARE(ed.txtGulletBite->text(), QStringLiteral(" 0.250"));
        QCOMPARE(ed.txtAreaBelowTip->text(), QStringLiteral(" 0.125"));
        QCOMPARE(ed.txtToothFaceLength->text(), QStringLiteral("old"));
        QVERIFY(Shown(ed.txtGulletBackRadius));
        // The tooth is drawn and designed into the editor's saw.
        QVERIFY(ed.ToothSaw.ToothFaceLength > 0);
        QVERIFY(ed.picture()->image().pixelColor(ed.picture()->width() / 2, 72) != QColor(Qt::black));
        // The square under the picture's centre is kept for the send animation.
        const QPoint spot =
            BusyAnimation::CentredSpot(QSizeF(ed.picture()->width() / 96.0, ed.picture()->height() / 96.0));
        QCOMPARE(ed.Animation().Background(), ed.picture()->image().copy(QRect(spot, QSize(79, 79))));
    }

    void getTeethDataOnTheEdgeCases() {
        ToothFixture f;
        {
            // No diameter, teeth or gullet radius: nothing to draw, but the saw keeps every value
            // and shows those it holds; the boxes of the zeros stay blank.
            frmToothEd ed;
            SawData saw = ToothEdSaw(DoubleRadius);
            saw.Diameter = 0;
            saw.NumTeeth = 0;
            saw.GulletRadius = 0;
            Open(ed, saw);
            QCOMPARE(ed.ToothSaw, saw);
            QCOMPARE(ed.txt1stGulletRad->text(), FormatDisplay(saw.Gullet1stRadius));
            QCOMPARE(ed.txt2ndGulletRad->text(), FormatDisplay(saw.Gullet2ndRadius));
            QCOMPARE(ed.txtHook->text(), FormatDisplay(saw.HookAngle));
            QCOMPARE(ed.txtDiameter->text(), QString());
            QCOMPARE(ed.txtNumTeeth->text(), QString());
            QCOMPARE(ed.cboToothStyle->currentIndex(), DoubleRadius - 1);
            QVERIFY(Shown(ed.txt1stGulletRad));
        }
        {
            // Only a gullet radius: a tooth, its boxes filled, nothing drawn.
            frmToothEd ed;
            SawData saw;
            saw.GulletRadius = 0.25;
            Open(ed, saw);
            QCOMPARE(ed.txtGulletRadius->text(), QStringLiteral(" 0.250"));
            QCOMPARE(ed.txtNumTeeth->text(), QStringLiteral(" 0"));
            QCOMPARE(Pixel(ed, ed.picture()->width() / 2, 72), 0x000000u);
        }
        {
            // Style 0 with a diameter: the style boxes keep their text and no layout is made.
            frmToothEd ed;
            Open(ed, ToothEdSaw(TripleRadius));
            SawData none = ToothEdSaw(SquareBack);
            none.ToothStyle = NoToothStyle;
            Open(ed, none);
            QCOMPARE(ed.txtToothStyle->text(), QStringLiteral("Triple Radius"));
            QVERIFY(Shown(ed.txt3rdGulletRad));
            QCOMPARE(ed.txtHook->text(), QStringLiteral(" 20.000"));
        }
        {
            // Seven teeth with stored areas: shown as stored, where the refresh would say N/A.
            frmToothEd ed;
            SawData saw = ToothEdSaw(SquareBack);
            saw.NumTeeth = 7;
            saw.TotalGulletArea = 0.5;
            Open(ed, saw);
            QCOMPARE(ed.txtGulletBite->text(), QStringLiteral(" 0.500"));
            ed.UpdateToothInfoBoxes();
            QCOMPARE(ed.txtGulletBite->text(), QStringLiteral("N/A"));
        }
    }

    void aDamagedSawOpensSafely() {
        ToothFixture f;
        // A value that is no number shows as 0; a huge one in full, grouped by thousands.
        const QString thousands = QStringLiteral(",000").repeated(100) + QStringLiteral(".000");
        const struct {
            double bad;
            QString diameter;
        } cases[] = {{std::nan(""), QStringLiteral(" 0.000")},
                     {HUGE_VAL, QStringLiteral(" 0.000")},
                     {1e300, QStringLiteral(" 1") + thousands},
                     {-1e300, QStringLiteral(" -1") + thousands}};
        for (const auto& [bad, diameter] : cases) {
            frmToothEd ed;
            SawData saw = ToothEdSaw(TripleRadius);
            saw.Diameter = bad;
            saw.GulletRadius = bad;
            saw.Gullet3rdRadius = bad;
            saw.HookAngle = bad;
            saw.NumTeeth = -32768;
            saw.ToothStyle = 99;
            Open(ed, saw);
            ed.UpdateToothInfoBoxes();
            ed.RedrawTooth();
            QCOMPARE(ed.txtDiameter->text(), diameter);
            QCOMPARE(ed.txtNumTeeth->text(), QStringLiteral("-32768"));
            QCOMPARE(ed.txtGulletBite->text(), QStringLiteral("N/A"));
        }
    }

    void updateToothInfoBoxesShowsTheAreasWhenTheyCanBeComputed_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("teeth");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1 in, 8 teeth") << 1.0 << 8 << int(SquareBack) << true;
        QTest::newRow("0.99 in") << 0.99 << 8 << int(SquareBack) << false;
        QTest::newRow("7 teeth") << 1.0 << 7 << int(SquareBack) << false;
        QTest::newRow("triple radius, second radius only") << 20.0 << 40 << int(TripleRadius) << true;
    }
    void updateToothInfoBoxesShowsTheAreasWhenTheyCanBeComputed() {
        QFETCH(double, diameter);
        QFETCH(int, teeth);
        QFETCH(int, style);
        QFETCH(bool, shown);
        ToothFixture f;
        frmToothEd ed;
        SawData& s = ed.ToothSaw;
        s.Diameter = diameter;
        s.NumTeeth = static_cast<std::int16_t>(teeth);
        s.ToothStyle = static_cast<std::int16_t>(style);
        s.GulletRadius = style == TripleRadius ? 0 : 0.01;
        s.Gullet2ndRadius = style == TripleRadius ? 0.3 : 0;
        s.TotalGulletArea = 0.0123;
        s.AreaBelowTipActual = 0.0456;
        ed.UpdateToothInfoBoxes();
        QCOMPARE(ed.txtGulletBite->text(), shown ? QStringLiteral(" 0.012") : QStringLiteral("N/A"));
        QCOMPARE(ed.txtAreaBelowTip->text(), shown ? QStringLiteral(" 0.046") : QStringLiteral("N/A"));
    }

    void updateToothInfoBoxesRewritesOnlyWhatTheDesignChanged() {
        ToothFixture f;
        frmToothEd ed;
        Open(ed, ToothEdSaw(RoundBack));
        SawData& s = ed.ToothSaw;
        // A value the program wrote with more decimals than shown stays as written.
        s.GulletBackAngle = 14.4096;
        ed.Binder(QStringLiteral("txtGulletBackAngle"))->writeValue(14.4096);
        ed.txtGulletBackAngle->setCursorPosition(2);
        // A typed text that differs, a field the design changed, a blank box for a zero field.
        ed.txtHook->setText(QStringLiteral("99"));
        s.GulletDepth = 0.61234;
        s.GulletBottomAngle = 0;
        ed.Binder(QStringLiteral("txtGulletBottomAngle"))->write(QString());
        ed.txtGulletRadius->setText(QStringLiteral("0.3"));
        s.ToothFaceLength = 0;
        ed.txtToothFaceLength->setText(QStringLiteral("kept"));
        ed.UpdateToothInfoBoxes();
        QCOMPARE(ed.txtGulletBackAngle->text(), QStringLiteral(" 14.410"));
        QCOMPARE(ed.txtGulletBackAngle->cursorPosition(), 2); // not rewritten
        QCOMPARE(ed.txtGulletDepth->text(), QStringLiteral(" 0.612"));
        QCOMPARE(ed.txtGulletBottomAngle->text(), QString());
        QCOMPARE(ed.txtGulletRadius->text(), QStringLiteral("0.3")); // reads as its value
        QCOMPARE(ed.txtHook->text(), QStringLiteral("99"));          // not a design value
        QCOMPARE(ed.txtToothFaceLength->text(), QStringLiteral("kept"));
    }

    void emptyDataAndNew() {
        ToothFixture f;
        frmToothEd ed;
        SawData saw = ToothEdSaw(DoubleRadius);
        saw.General.VariablePitch = kOn;
        saw.General.TeethPerSegment = 4;
        saw.General.SegmentAngle[2] = 9;
        saw.Bite = 0.01;
        saw.AreaBelowTipRequired = 0.2;
        Open(ed, saw);
        const double area = ed.ToothSaw.TotalGulletArea;
        const QString width = ed.txtGulletWidth->text();
        ed.EmptyData();
        const SawData& s = ed.ToothSaw;
        QCOMPARE(s.ToothStyle, std::int16_t(0));
        QCOMPARE(s.Diameter, 0.0);
        QCOMPARE(s.Gullet2ndRadius, 0.0);
        QCOMPARE(s.Bite, 0.0);
        QCOMPARE(s.AreaBelowTipRequired, 0.0);
        QCOMPARE(s.General.VariablePitch, Flag16(0));
        QCOMPARE(s.General.SegmentAngle[2], 0.0);
        QCOMPARE(ed.txtGulletBite->text(), QString());
        QCOMPARE(s.TotalGulletArea, area);
        QCOMPARE(ed.txtGulletWidth->text(), width);
        QCOMPARE(s.GulletWidth, 0.4);
        QCOMPARE(s.HasTooth, kOn);
        QCOMPARE(ed.cboSeat->currentIndex(), -1);
        // The layout of the style shown before stays.
        QVERIFY(Shown(ed.txt1stGulletRad));

        // New clears the rest as well, and the picture.
        Open(ed, saw);
        ed.action(QStringLiteral("mnuItemNew"))->trigger();
        QCOMPARE(s.GulletWidth, 0.0);
        QCOMPARE(s.TotalGulletArea, 0.0);
        QCOMPARE(s.ToothFaceLength, 0.0);
        QCOMPARE(s.HasTooth, Flag16(0));
        QCOMPARE(ed.txtGulletWidth->text(), QString());
        QCOMPARE(ed.txtToothFaceLength->text(), QString());
        QCOMPARE(Pixel(ed, ed.picture()->width() / 2, 72), 0x000000u);
        QVERIFY(Shown(ed.txt1stGulletRad));
    }

    void removeDataPutsTheFocusOnTheStyle() {
        for (bool dialog : {true, false}) {
            ToothFixture f(dialog);
            frmToothEd ed;
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            ed.activateWindow();
            Open(ed, ToothEdSaw(RoundBack));
            ed.RemoveData();
            QCOMPARE(ed.ToothSaw.ToothStyle, std::int16_t(0));
            QCOMPARE(ed.ToothSaw.Diameter, 0.0);
            // The seat list is left alone.
            QCOMPARE(ed.cboSeat->currentIndex(), 1);
            QWidget* styleBox = dialog ? static_cast<QWidget*>(ed.txtToothStyle) : ed.cboToothStyle;
            QTRY_COMPARE(QApplication::focusWidget(), styleBox);
            if (dialog)
                QCOMPARE(ed.txtToothStyle->text(), QString());
            else
                QCOMPARE(ed.cboToothStyle->currentIndex(), -1);
        }
    }

    void setVariableInfoRedrawsButLeavesTheBoxes() {
        ToothFixture f;
        frmToothEd ed;
        Open(ed, ToothEdSaw(RoundBack));
        SawData back = ed.ToothSaw;
        back.HookAngle = 25;
        back.General.VariablePitch = kOn;
        TransferVariableBack(back, kVariableTagToothShape);
        QCOMPARE(ed.ToothSaw.HookAngle, 25.0);
        QCOMPARE(ed.txtHook->text(), QStringLiteral(" 20.000"));
        ed.ResetVariablePitch();
        QCOMPARE(ed.ToothSaw.General.VariablePitch, Flag16(0));
    }

    void thePictureShowsTheToothAtItsPlace() {
        ToothFixture f;
        Settings().BackGroundColor = kBlack;
        Settings().SawLineColor = kWhite;
        Settings().SawEdgeColor = kWhite;
        frmToothEd ed;
        SawData saw = ToothEdSaw(SquareBack);
        Open(ed, saw);
        const QImage image = ed.picture()->image();
        const double cx = std::round(ed.picture()->width() / 2.0 / 96 * 1e5) / 1e5;
        // The top tip (tooth 0's tip on the blade's vertical) 0.75 in below the upper edge.
        auto lit = [&image](double xInches, double yInches) {
            const int x = static_cast<int>(std::lround(xInches * 96));
            const int y = static_cast<int>(std::lround(yInches * 96));
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (image.pixelColor(x + dx, y + dy).lightness() > 100)
                        return true;
            return false;
        };
        QVERIFY(lit(cx, 0.75));
        // Halfway along tooth 0's face, the first entity of the list.
        SawData designed = saw;
        EntityList list;
        QVERIFY(BuildToothPreview(designed, list));
        const DrawEntity& face = list[0];
        const double ox = cx;
        const double oy = 20.0 / 2 + 0.75;
        QVERIFY(lit(ox + (face.X1 + face.X4) / 2, oy - (face.Y1 + face.Y4) / 2));
        // Far above the tips and at the blade's centre height there is only background.
        QVERIFY(!lit(cx, 0.3));
        QVERIFY(!lit(cx, 3.0));
        // At DisplayScale 1.5 the tip still stands 0.75 in down, the face 1.5 times as far out.
        Settings().DisplayScale = 1.5;
        ed.RedrawTooth();
        const QImage scaled = ed.picture()->image();
        QVERIFY(scaled.pixelColor(static_cast<int>(std::lround(cx * 96)), 72).lightness() > 100 ||
                scaled.pixelColor(static_cast<int>(std::lround(cx * 96)), 73).lightness() > 100);
    }

    void sendHandsTheToothToTheMainWindow() {
        ViewerFixture f;
        Settings().ToothShapeDialog = true;
        f.w().CurrentSaw = LargeSlottedSaw();
        frmToothEd ed(&f.w());
        Open(ed, f.w().CurrentSaw);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.ToothSaw.HookAngle = 15;
        ed.cmdOK->click();
        QCOMPARE(ed.result(), int(QDialog::Accepted));
        QVERIFY(!ed.isVisible());
        QCOMPARE(f.w().CurrentSaw.HookAngle, 15.0);
        QCOMPARE(f.w().CurrentSaw.NumTeeth, std::int16_t(200));
        QVERIFY(f.w().sawChanged());
    }

    // The teeth carry the slots: a blade made smaller under long Quiet slots would leave the set
    // out (its slots would reach the centre), so Send refuses it, naming the set and why, and the
    // main window keeps its saw; the blade as it was is sent.
    void aToothThatLeavesOutTheSlotsIsNotSent() {
        ViewerFixture f;
        Settings().ToothShapeDialog = true;
        SawData slotted = WorkedExampleSaw(SquareBack);
        slotted.HasTooth = kOn;
        slotted.Diameter = 24;
        slotted.NumTeeth = 60;
        slotted.GulletDepth = 0.6;
        slotted.HasSlots = kOn;
        slotted.SlotSet[0] =
            SlotSet{.Style = QuietSlot, .Sets = 1, .Number = 12, .HoleDiameter = 0.375, .TotalLength = 8};
        QVERIFY(NotDrawnReasons(slotted).isEmpty());
        f.w().CurrentSaw = slotted;
        const SawData before = f.w().CurrentSaw;
        frmToothEd ed(&f.w());
        Open(ed, f.w().CurrentSaw);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        f.fakes.messages.shown.clear();
        ed.ToothSaw.Diameter = 16;
        ed.action(QStringLiteral("mnuItemSend"))->trigger();
        QVERIFY(ed.isVisible());
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QVERIFY2(f.fakes.messages.lastText().startsWith(QStringLiteral("Slot set 1 would not be drawn: ")),
                 qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(f.w().CurrentSaw, before);
        ed.ToothSaw.Diameter = 24;
        ed.action(QStringLiteral("mnuItemSend"))->trigger();
        QCOMPARE(ed.result(), int(QDialog::Accepted));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
    }

    void theSendGuardAndTheMainWindowsRefusal_data() {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<int>("teeth");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("message");
        // The editor refuses a tooth that cannot be cut with the reason, before any animation.
        QTest::newRow("first and second radius") << 0.0 << 0.2 << 0.5 << 40 << true << true << QString();
        // A Send that cannot act says why, in the main window's words, before it animates.
        QTest::newRow("second radius alone") << 0.0 << 0.0 << 0.5 << 40 << false << false
                                             << QStringLiteral("Gullet radius must be greater than zero");
        QTest::newRow("three teeth") << 0.3 << 0.0 << 0.0 << 3 << false << false
                                     << QStringLiteral("Number of teeth must be at least four");
        QTest::newRow("no teeth") << 0.3 << 0.0 << 0.0 << 0 << false << false
                                  << QStringLiteral("Number of teeth must be at least four");
        QTest::newRow("more teeth than can be drawn")
            << 0.2 << 0.2 << 0.5 << 3000 << false << false << QStringLiteral("Only up to 2730 teeth allowed");
    }
    void theSendGuardAndTheMainWindowsRefusal() {
        QFETCH(double, radius);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(int, teeth);
        QFETCH(bool, asked);
        QFETCH(bool, sent);
        QFETCH(QString, message);
        ViewerFixture f;
        const SawData before = f.w().CurrentSaw;
        frmToothEd ed(&f.w());
        SawData saw = ToothEdSaw(DoubleRadius);
        saw.GulletRadius = radius;
        saw.Gullet1stRadius = first;
        saw.Gullet2ndRadius = second;
        saw.NumTeeth = static_cast<std::int16_t>(teeth);
        Open(ed, saw);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const SawData edited = ed.ToothSaw;
        const int frames = f.fakes.clock.pauses;
        ed.action(QStringLiteral("mnuItemSend"))->trigger();
        QCOMPARE(f.fakes.clock.pauses > frames, asked);
        QCOMPARE(ed.result() == QDialog::Accepted, sent);
        QCOMPARE(ed.isVisible(), !sent);
        QCOMPARE(f.fakes.messages.lastText(), message);
        if (!sent) {
            // Open, unlocked, with the user's values; the main window's saw untouched.
            QVERIFY(ed.inputFrame()->isEnabled());
            QVERIFY(ed.action(QStringLiteral("mnuItemNew"))->isEnabled());
            QCOMPARE(ed.cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(ed.ToothSaw, edited);
            QCOMPARE(f.w().CurrentSaw, before);
        }
    }

    void aMainWindowThatFailsLeavesTheEditorOpen() {
        ToothFixture f;
        RegisteredStub stub;
        stub.viewer.fail = true;
        frmToothEd ed;
        Open(ed, ToothEdSaw(RoundBack));
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const SawData edited = ed.ToothSaw;
        ed.SendToViewer();
        QCOMPARE(stub.viewer.asked, 1);
        QVERIFY(ed.isVisible());
        QVERIFY(!ed.IsLocked());
        QVERIFY(ed.inputFrame()->isEnabled());
        QCOMPARE(ed.ToothSaw, edited);
        QVERIFY(f.fakes.messages.lastText().contains(QStringLiteral("Out of memory")));
        QVERIFY(f.fakes.messages.lastText().endsWith(QStringLiteral("Sub Program mnuItemSend")));
    }

    // Ctrl+V is Send to Viewer, as the File menu shows it, from a value box in typing mode too:
    // the box does not take it as Paste, its whole text selected or not.
    void ctrlVSendsFromABoxAsFromAnyControl() {
        ToothFixture f(false);
        RegisteredStub stub;
        stub.viewer.accept = false;
        frmToothEd ed;
        Open(ed, ToothEdSaw(RoundBack));
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        QApplication::clipboard()->setText(QStringLiteral("7"));
        ed.txtHook->setFocus();
        QTRY_VERIFY(ed.txtHook->hasFocus());
        const QString shown = ed.txtHook->text();
        QTest::keyClick(ed.txtHook, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(ed.txtHook->hasSelectedText());
        QTest::keyClick(ed.txtHook, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(stub.viewer.asked, 1);
        QCOMPARE(ed.txtHook->text(), shown);
        ed.txtHook->setFocus();
        QTRY_VERIFY(ed.txtHook->hasFocus());
        ed.txtHook->clear();
        QTest::keyClick(ed.txtHook, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(stub.viewer.asked, 2);
        QCOMPARE(ed.txtHook->text(), shown); // the stored value again, nothing pasted
        ed.cmdCancel->setFocus();
        QTRY_VERIFY(ed.cmdCancel->hasFocus());
        QTest::keyClick(ed.cmdCancel, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(stub.viewer.asked, 3);
        // And so from every box the window shows.
        int sends = stub.viewer.asked;
        for (QLineEdit* box : ed.inputFrame()->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled())
                continue;
            box->setFocus();
            QTRY_VERIFY2(box->hasFocus(), qPrintable(box->objectName()));
            const QString before = box->text();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QVERIFY2(stub.viewer.asked == ++sends, qPrintable(box->objectName()));
            QCOMPARE(box->text(), before);
        }
    }

    void theCommandOpensTheEditorAndCancelLeavesTheSaw() {
        ViewerFixture f;
        const SawData saw = LargeSlottedSaw();
        f.w().CurrentSaw = saw;
        UndoSaw = SawData{};
        QPointer<frmToothEd> seen;
        SawData opened;
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<frmToothEd*>(QApplication::activeModalWidget());
            QVERIFY(seen);
            opened = seen->ToothSaw;
            seen->ToothSaw.HookAngle = 5;
            seen->cmdCancel->click();
        });
        f.w().action(QStringLiteral("mnuItemToothShape"))->trigger();
        QCOMPARE(opened.NumTeeth, std::int16_t(200));
        QCOMPARE(opened.Diameter, 48.0);
        QCOMPARE(f.w().CurrentSaw, saw);
        // Opening and cancelling keep no undo copy.
        QCOMPARE(UndoSaw, SawData{});
        QVERIFY(seen.isNull()); // destroyed once closed
        QVERIFY(!f.w().sawChanged());
        // The editor port is cleared with the editor: the variable-pitch result goes nowhere.
        TransferVariableBack(saw, kVariableTagToothShape);
        QCOMPARE(f.w().CurrentSaw, saw);
    }

    void optionsApplyRedrawsAFreshEditor() {
        ToothFixture f;
        frmToothEd ed;
        // Never shown, empty saw: the redraw only clears the picture.
        ed.RedrawTooth();
        ed.UpdateSawData();
        QCOMPARE(Pixel(ed, 5, 5), 0x000000u);
        Settings().BackGroundColor = kBlue;
        ed.RedrawForSettings();
        QCOMPARE(Pixel(ed, 5, 5), 0x0000ffu);
    }
};

VANTREL_QTEST_MAIN(FrmToothEdTest)
#include "frmToothEd_qtest.moc"
