// The bore editor: the style row and its resets, the layout by style and mode, each style's
// fields in both modes, the imported outline that stays the editor's own until it is sent, the
// step-by-step entry, and the round trips with the main window.
#include "editors/bore/frmBoreEd.h"

#include "../../mainwindow/ViewerFixture.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "features/bore/BoreSplines.h"
#include "features/room/HoleRoom.h"
#include "mainwindow/SawInfoPanel.h"
#include "features/rules/HoleRules.h"
#include "painting/SawPicture.h"
#include "support/ComboFit.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

struct BoreFixture {
    FakePlatform fakes;
    explicit BoreFixture(bool dialogMode = true, QStringList names = {}) {
        Settings() = AppSettings{};
        Settings().BoreDialog = dialogMode;
        Settings().InvManufacturer = names;
        ImportBoreEntities = NewEntityList();
    }
};

bool Shown(const QWidget* w) {
    return w->isVisibleTo(w->parentWidget());
}

void Open(frmBoreEd& ed, const SawData& saw) {
    TransferToBoreEditor(saw, ed);
}

// A saw with a round bore of `diameter`, a keyway set of two and a set of four pinholes.
SawData BoreHubSaw(double diameter = 2) {
    SawData s;
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = diameter;
    s.HasKeyways = kOn;
    KeywaySet& k = s.KeywaySet[0];
    k.Sets = 1;
    k.Number = 2;
    k.Width = 0.5;
    k.Depth = 0.25;
    k.FilletRadius = 0.03;
    s.HasPinholes = kOn;
    PinholeSet& p = s.PinholeSet[0];
    p.Sets = 1;
    p.Number = 4;
    p.Diameter = 0.5;
    p.BoltCircle = 4;
    p.StartAngle = 45;
    return s;
}

SawData BoreSaw(int style) {
    SawData s = BoreHubSaw();
    s.HasKeyways = kOff;
    s.KeywaySet = {};
    s.Bore.BoreStyle = static_cast<std::uint8_t>(style);
    // The pinholes stand clear of the largest standard lobe spline, so no bore entered here
    // swallows them.
    s.PinholeSet[0].BoltCircle = 9;
    return s;
}

// A DXF file of circles of the given radii.
QString WriteDxf(const QString& path, std::initializer_list<double> radii) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    QByteArray text = "0\nSECTION\n2\nENTITIES\n";
    for (double r : radii)
        text += "0\nCIRCLE\n8\n0\n10\n0.0\n20\n0.0\n40\n" + QByteArray::number(r) + "\n";
    text += "0\nENDSEC\n0\nEOF\n";
    f.write(text);
    return path;
}

double RadiusOf(const EntityList& list) {
    return EntityCount(list) > 0 ? list[0].Radius : -1;
}

// Presses and releases Enter in a widget, as the user does.
void Enter(QWidget* w) {
    QTest::keyClick(w, Qt::Key_Return);
}

void SetBoxText(QLineEdit* box, const QString& text) {
    box->setText(text);
}

} // namespace

class FrmBoreEdTest : public QObject {
    Q_OBJECT
private slots:
    void init() { ImportBoreEntities = NewEntityList(); }

    void styleCodesAndListPositions() {
        const int positions[] = {-1, 0, 3, 1, 4, 2, -1};
        const char* names[] = {
            "", "Round Bore", "Import Bore", "Lobe Spline", "Other Bore", "Involute Spline", ""};
        for (int style = 0; style <= 6; ++style) {
            QCOMPARE(frmBoreEd::StyleListPosition(style), positions[style]);
            QCOMPARE(frmBoreEd::StyleName(style), QString::fromLatin1(names[style]));
            if (positions[style] >= 0)
                QCOMPARE(frmBoreEd::StyleOfListPosition(positions[style]), style);
        }
        BoreFixture f(false);
        frmBoreEd ed;
        QStringList items;
        for (int i = 0; i < ed.cboBoreStyle->count(); ++i)
            items << ed.cboBoreStyle->itemText(i);
        QCOMPARE(items,
                 (QStringList{"Round Bore", "Lobe Spline", "Involute Spline", "Import Bore", "Other Bore"}));
        // Loading a saw selects the style's position.
        Open(ed, BoreSaw(ImportBore));
        QCOMPARE(ed.cboBoreStyle->currentIndex(), 3);
        QCOMPARE(ed.txtBoreStyle->text(), QStringLiteral("Import Bore"));
        Open(ed, BoreSaw(NoBoreStyle));
        QCOMPARE(ed.cboBoreStyle->currentIndex(), -1);
        QCOMPARE(ed.txtBoreStyle->text(), QString());
    }

    void showBoreControlsPerStyleAndMode_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("names");
        for (int style = 0; style <= 6; ++style)
            for (bool dialog : {true, false})
                QTest::addRow("style %d %s", style, dialog ? "dialog" : "typing") << style << dialog << true;
        QTest::addRow("involute typing without names") << 5 << false << false;
    }
    void showBoreControlsPerStyleAndMode() {
        QFETCH(int, style);
        QFETCH(bool, dialog);
        QFETCH(bool, names);
        BoreFixture f(dialog, names ? QStringList{QStringLiteral("Acme")} : QStringList{});
        frmBoreEd ed;
        BoreData b;
        b.BoreStyle = static_cast<std::uint8_t>(style);
        const int pauses = f.fakes.clock.pauses;
        ed.ShowBoreControls(b);
        QVERIFY(f.fakes.clock.pauses > pauses);
        const struct {
            QWidget* w;
            int style;
        } rows[] = {
            {ed.lblDiameter, 1},   {ed.txtDiameter, 1},     {ed.lblFileName, 2},  {ed.txtFileName, 2},
            {ed.cmdImportBore, 2}, {ed.lblDescription, 4},  {ed.txtOther, 4},     {ed.lblSplineNum, 3},
            {ed.lblSplineOD, 3},   {ed.txtSplineOD, 3},     {ed.txtSplineID, 3},  {ed.txtLobeDia, 3},
            {ed.txtNumLobes, 3},   {ed.lblManufacturer, 5}, {ed.lblSizeStyle, 5}, {ed.lblTopRounded, 5},
            {ed.txtGearOD, 5},     {ed.txtGearID, 5},       {ed.txtClearance, 5}, {ed.txtFilletRadius, 5},
        };
        for (const auto& r : rows)
            QVERIFY2(Shown(r.w) == (r.style == style), qPrintable(r.w->objectName()));
        QVERIFY(Shown(ed.lblBoreStyle));
        QCOMPARE(Shown(ed.txtBoreStyle), dialog);
        QCOMPARE(Shown(ed.cboBoreStyle), !dialog);
        // Choices: locked boxes in dialog mode, lists in typing mode.
        QCOMPARE(Shown(ed.txtSplineNum), style == 3 && dialog);
        QCOMPARE(Shown(ed.cboSplineNum), style == 3 && !dialog);
        QCOMPARE(Shown(ed.txtSizeStyle), style == 5 && dialog);
        QCOMPARE(Shown(ed.cboSizeStyle), style == 5 && !dialog);
        QCOMPARE(Shown(ed.txtTopRounded), style == 5 && dialog);
        QCOMPARE(Shown(ed.cboTopRounded), style == 5 && !dialog);
        QCOMPARE(Shown(ed.txtManufacturer), style == 5 && (dialog || !names));
        QCOMPARE(Shown(ed.cboManufacturer), style == 5 && !dialog && names);
        for (QLineEdit* box : {ed.txtBoreStyle, ed.txtDiameter, ed.txtFileName, ed.txtSplineOD,
                               ed.txtSplineID, ed.txtLobeDia, ed.txtNumLobes, ed.txtGearOD, ed.txtGearID,
                               ed.txtClearance, ed.txtFilletRadius, ed.txtManufacturer})
            QVERIFY2(box->isReadOnly() == dialog, qPrintable(box->objectName()));
        for (QLineEdit* box : {ed.txtSplineNum, ed.txtSizeStyle, ed.txtTopRounded})
            QVERIFY(box->isReadOnly());
        QVERIFY(!ed.txtOther->isReadOnly());
    }

    // The lists show every entry whole in the font in use, in every style's layout: they grow
    // (never below their designed width) with the boxes of their column, the panel widening.
    void theListsShowTheirEntriesWhole() {
        BoreFixture f(false, {QStringLiteral("Acme")});
        frmBoreEd ed;
        const int designed = TwipsToPixels(1365);
        const struct {
            QComboBox* list;
            QLineEdit* box;
        } lists[] = {{ed.cboBoreStyle, ed.txtBoreStyle},
                     {ed.cboSplineNum, ed.txtSplineNum},
                     {ed.cboSizeStyle, ed.txtSizeStyle},
                     {ed.cboTopRounded, ed.txtTopRounded}};
        for (int style : {RoundBore, LobeSpline, InvoluteSpline}) {
            BoreData b;
            b.BoreStyle = static_cast<std::uint8_t>(style);
            ed.ShowBoreControls(b);
            for (const auto& l : lists) {
                if (!Shown(l.list))
                    continue;
                QVERIFY2(CutComboEntry(*l.list).isEmpty(), qPrintable(CutComboEntry(*l.list)));
                QVERIFY2(ComboOverlap(*l.list).isEmpty(),
                         qPrintable(l.list->objectName() + " covers " + ComboOverlap(*l.list)));
                QVERIFY(l.list->width() >= designed);
                QCOMPARE(l.box->geometry(), QRect(l.list->pos(), QSize(l.list->width(), l.box->height())));
            }
        }
        // The picture stands clear of the wider panel.
        QVERIFY(!ed.picture()->geometry().intersects(ed.inputFrame()->geometry()));
        Settings().RightPicViewer = false;
        ed.RedrawBore();
        QVERIFY(!ed.picture()->geometry().intersects(ed.inputFrame()->geometry()));
        QVERIFY(ed.inputFrame()->geometry().right() < ed.body()->width());
    }

    // The resets of each style, by the way it is chosen, from a record that holds everything.
    void styleResetsByRoute_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("route");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("major");
        QTest::addColumn<bool>("fileKept");
        QTest::addColumn<QString>("manufacturer");
        using R = frmBoreEd::StyleRoute;
        QTest::newRow("round") << 1 << int(R::List) << 2.0 << 0.0 << false << "Acme";
        QTest::newRow("lobe") << 3 << int(R::StyleBox) << 0.0 << 6.0 << false << "Acme";
        QTest::newRow("import by list") << 2 << int(R::List) << 0.0 << 0.0 << true << "Acme";
        QTest::newRow("import by box") << 2 << int(R::StyleBox) << 0.0 << 0.0 << false << "Acme";
        QTest::newRow("other") << 4 << int(R::Caption) << 0.0 << 0.0 << false << "Acme";
        QTest::newRow("involute") << 5 << int(R::List) << 0.0 << 0.0 << false << "";
    }
    void styleResetsByRoute() {
        QFETCH(int, style);
        QFETCH(int, route);
        QFETCH(double, diameter);
        QFETCH(double, major);
        QFETCH(bool, fileKept);
        QFETCH(QString, manufacturer);
        BoreFixture f(route == 0 ? false : true);
        frmBoreEd ed;
        SawData s = BoreSaw(RoundBore);
        BoreData& b = s.Bore;
        b.BoreDiameter = 2;
        b.SplineNumber = 2;
        b.MajorDiameter = 6;
        b.MinorDiameter = 5.5;
        b.LobeDiameter = 0.53;
        b.NumLobes = 25;
        b.BoreFile = "/splines/hub.dxf";
        b.Manufacturer = "Acme";
        b.InvoluteSize = 0; // no size: the involute drawing keeps its diameters
        b.InvoluteClearance = 0.02;
        b.RoundedTop = kOn;
        s.General.OtherBoreText = "words";
        Open(ed, s);
        ed.ChooseStyle(style, static_cast<frmBoreEd::StyleRoute>(route));
        const BoreData& w = ed.WorkBore;
        QCOMPARE(int(w.BoreStyle), style);
        QCOMPARE(w.BoreDiameter, diameter);
        QCOMPARE(w.MajorDiameter, major);
        QCOMPARE(w.NumLobes, std::int16_t(major > 0 ? 25 : 0));
        QCOMPARE(w.BoreFile.trimmed() == "/splines/hub.dxf", fileKept);
        QCOMPARE(ed.txtFileName->text(), fileKept ? QStringLiteral("hub.dxf") : QString());
        QCOMPARE(QString::fromLatin1(w.Manufacturer.trimmed()), manufacturer);
        // Never touched by a style choice.
        QCOMPARE(w.InvoluteClearance, 0.02);
        QCOMPARE(w.RoundedTop, kOn);
        QCOMPARE(ed.EditorSaw.General.OtherBoreText.trimmed(), std::string("words"));
        QCOMPARE(ed.txtBoreStyle->text(), frmBoreEd::StyleName(style));
        QCOMPARE(w.InvoluteFlag, std::int16_t(style == 5 ? 1 : 0));
    }

    // Choosing Involute Spline again resets the diameters and the manufacturer; the boxes show
    // the record after the resets and the drawing's hold.
    void involuteAgainShowsTheRecord() {
        BoreFixture f(true, {QStringLiteral("Acme"), QStringLiteral("Borg")});
        frmBoreEd ed;
        SawData s = BoreSaw(InvoluteSpline);
        BoreData& b = s.Bore;
        b.InvoluteFlag = 1;
        b.InvoluteSize = 3;
        b.MajorDiameter = 7.1;
        b.MinorDiameter = 6.5;
        b.InvoluteClearance = 0.01;
        b.Manufacturer = " borg";
        Open(ed, s);
        QCOMPARE(ed.txtSizeStyle->text(), QStringLiteral("7 In. 30 Deg"));
        QCOMPARE(ed.cboManufacturer->currentIndex(), 1);
        QCOMPARE(ed.txtGearOD->text(), QStringLiteral(" 7.100"));
        f.fakes.prompts.answerText(QStringLiteral("Involute Spline"));
        QTest::mouseClick(ed.txtBoreStyle, Qt::LeftButton);
        const BoreData& w = ed.WorkBore;
        // Resets to 0, then the drawing holds them in the size's band.
        QCOMPARE(w.MajorDiameter, 7.005);
        QCOMPARE(w.MinorDiameter, 6.45);
        QCOMPARE(ed.txtGearOD->text(), QStringLiteral(" 7.005"));
        QCOMPARE(ed.txtGearID->text(), QStringLiteral(" 6.450"));
        QCOMPARE(ed.txtManufacturer->text(), QString());
        QCOMPARE(ed.txtClearance->text(), QStringLiteral(" 0.010"));
        QCOMPARE(ed.txtSizeStyle->text(), QStringLiteral("7 In. 30 Deg"));
        QCOMPARE(w.InvoluteSize, std::int16_t(3));
    }

    void newAndAStyleOutsideTheTable() {
        BoreFixture f(false);
        frmBoreEd ed;
        SawData s = BoreSaw(LobeSpline);
        s.Bore.MajorDiameter = 6;
        s.Bore.InvoluteSize = 2;
        s.Bore.Manufacturer = "Acme";
        s.General.OtherBoreText = "x";
        Open(ed, s);
        ed.action(QStringLiteral("mnuItemNew"))->trigger();
        QCOMPARE(int(ed.WorkBore.BoreStyle), 0);
        QCOMPARE(ed.WorkBore.MajorDiameter, 0.0);
        QCOMPARE(ed.WorkBore.InvoluteSize, std::int16_t(2));
        QCOMPARE(ed.WorkBore.Manufacturer.trimmed(), std::string("Acme"));
        QVERIFY(ed.EditorSaw.General.OtherBoreText.isEmpty());
        QCOMPARE(ed.cboBoreStyle->currentIndex(), -1);
        QVERIFY(!Shown(ed.txtSplineOD));
        // An unknown style code shows the style row alone.
        Open(ed, BoreSaw(9));
        QVERIFY(Shown(ed.cboBoreStyle) && !Shown(ed.txtDiameter) && !Shown(ed.txtOther));
    }

    void roundBoreDiameterInBothModes() {
        BoreFixture f(true);
        frmBoreEd ed;
        Open(ed, BoreSaw(RoundBore));
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const int redraws = ed.PreviewRedraws();
        f.fakes.prompts.answerNumber(2.1234567);
        QTest::mouseClick(ed.lblDiameter, Qt::LeftButton);
        QCOMPARE(ed.WorkBore.BoreDiameter, 2.12345);
        QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" 2.123"));
        QVERIFY(ed.PreviewRedraws() > redraws);
        // A cancel changes nothing; a negative answer is kept, rounded, without a word.
        f.fakes.prompts.answerCancel();
        QTest::mouseClick(ed.txtDiameter, Qt::LeftButton);
        QCOMPARE(ed.WorkBore.BoreDiameter, 2.12345);
        f.fakes.prompts.answerNumber(-1.2345678);
        QTest::mouseClick(ed.txtDiameter, Qt::LeftButton);
        QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(ed.WorkBore.BoreDiameter, RoundDecimals(-1.2345678, 5));
        QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" -1.235"));

        ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        QVERIFY(!Settings().BoreDialog);
        ed.activateWindow();
        ed.txtDiameter->setFocus();
        SetBoxText(ed.txtDiameter, QStringLiteral("1 1/2"));
        Enter(ed.txtDiameter);
        QCOMPARE(ed.WorkBore.BoreDiameter, 1.5);
        QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" 1.500"));
        QTRY_VERIFY(ed.cboBoreStyle->hasFocus());
        // A click in typing mode asks nothing and only redraws.
        const int before = ed.PreviewRedraws();
        QTest::mouseClick(ed.lblDiameter, Qt::LeftButton);
        QCOMPARE(ed.PreviewRedraws(), before + 1);
        QVERIFY(f.fakes.prompts.valueAnswers.empty());
        // A negative diameter typed is 0, without a word.
        f.fakes.messages.shown.clear();
        ed.txtDiameter->setFocus();
        SetBoxText(ed.txtDiameter, QStringLiteral("-0.5"));
        Enter(ed.txtDiameter);
        QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(ed.WorkBore.BoreDiameter, 0.0);
        QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" 0.000"));
        QTRY_VERIFY(ed.cboBoreStyle->hasFocus());
        // The hint follows the mode.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), ed.lblDiameter->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ed.lblDiameter, &move);
        QCOMPARE(ed.Status(), QStringLiteral("Enter the diameter of the bore."));
    }

    // A bore that cannot be drawn on the saw is refused where it is typed or chosen, with its
    // limit, once: a round bore beyond a 20 in blade, more lobes than a drawing holds.
    // A round bore the saw's keyways (2 x 1.2 and 2 x 0.5) no longer fit round is refused in
    // both modes with the least bore once, the diameter kept; without keyways it is taken.
    void aBoreTheKeywaysDoNotFitRoundIsRefused() {
        for (const bool keyed : {true, false}) {
            for (const bool dialog : {true, false}) {
                BoreFixture f(dialog);
                frmBoreEd ed;
                SawData saw = BoreHubSaw(2);
                saw.HasKeyways = keyed ? kOn : kOff;
                saw.KeywaySet[0].Sets = 2;
                saw.KeywaySet[0].Width = 1.2;
                saw.KeywaySet[1] = saw.KeywaySet[0];
                saw.KeywaySet[1].Width = 0.5;
                saw.KeywaySet[1].StartAngle = 90;
                Open(ed, saw);
                ed.show();
                QVERIFY(QTest::qWaitForWindowExposed(&ed));
                ed.activateWindow();
                f.fakes.messages.shown.clear();
                if (dialog) {
                    f.fakes.prompts.answerNumber(1.25);
                    QTest::mouseClick(ed.lblDiameter, Qt::LeftButton);
                } else {
                    ed.txtDiameter->setFocus();
                    SetBoxText(ed.txtDiameter, QStringLiteral("1.25"));
                    Enter(ed.txtDiameter);
                }
                if (!keyed) {
                    QCOMPARE(ed.WorkBore.BoreDiameter, 1.25);
                    QVERIFY(f.fakes.messages.shown.empty());
                    continue;
                }
                QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
                QCOMPARE(f.fakes.messages.lastText(),
                         QStringLiteral("The keyways do not fit round the bore. The bore diameter must be "
                                        "at least 1.300."));
                QCOMPARE(ed.WorkBore.BoreDiameter, 2.0);
                QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" 2.000"));
            }
        }
    }

    // A bore beyond the blade of 20 in is told the widest every rule of its entry takes: one
    // inside the pinholes (0.5 on a bolt circle of 9).
    void aBoreThatCannotBeDrawnIsRefused() {
        const QString beyond =
            QStringLiteral("The bore must lie inside the blade: it must reach less than 8.500 across");
        for (const bool dialog : {true, false}) {
            BoreFixture f(dialog);
            frmBoreEd ed;
            SawData saw = BoreSaw(RoundBore);
            saw.Diameter = 20;
            Open(ed, saw);
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            ed.activateWindow();
            f.fakes.messages.shown.clear();
            if (dialog) {
                f.fakes.prompts.answerNumber(30);
                QTest::mouseClick(ed.lblDiameter, Qt::LeftButton);
            } else {
                ed.txtDiameter->setFocus();
                SetBoxText(ed.txtDiameter, QStringLiteral("30"));
                Enter(ed.txtDiameter);
            }
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.lastText(), beyond);
            QCOMPARE(ed.WorkBore.BoreDiameter, 2.0);
            QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" 2.000"));
        }
        for (const bool dialog : {true, false}) {
            BoreFixture f(dialog);
            frmBoreEd ed;
            SawData saw = BoreSaw(LobeSpline);
            saw.Bore.MajorDiameter = 7;
            saw.Bore.MinorDiameter = 6.5;
            saw.Bore.LobeDiameter = 0.53;
            saw.Bore.NumLobes = 30;
            Open(ed, saw);
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            ed.activateWindow();
            f.fakes.messages.shown.clear();
            const int most = MostLobes();
            if (dialog) {
                f.fakes.prompts.answerNumber(most + 1);
                QTest::mouseClick(ed.txtNumLobes, Qt::LeftButton);
            } else {
                ed.txtNumLobes->setFocus();
                SetBoxText(ed.txtNumLobes, QString::number(most + 1));
                Enter(ed.txtNumLobes);
            }
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.lastText(),
                     QStringLiteral("Only up to %1 lobes can be drawn").arg(most));
            QCOMPARE(ed.WorkBore.NumLobes, std::int16_t(30));
            QCOMPARE(ed.txtNumLobes->text(), QStringLiteral("30"));
        }
    }

    // An involute spline is judged where it is entered as a round or lobe bore is: the report's
    // 7 in Square Back (gullet depth 0.4) takes "6 In. 30 Deg" but not a major diameter of 6.25,
    // which reaches its teeth, and its 20 in blade with pinholes of 0.5 on 6.6 not "6 In. 37.5
    // Deg" with a major diameter of 6.2, which reaches them; told once, in both entry modes, the
    // bore keeping its values. Nor is a size whose own diameters the blade cannot take chosen.
    void anInvoluteBoreIsJudgedAsEveryBoreIs() {
        const struct {
            const char* file;
            int size;
            double major;
            const char* told;
        } cases[] = {
            {"square-back-7in.saw", 1, 6.25,
             "The bore must lie inside the blade: it must reach less than 6.181 across"},
            {"inv-pins.saw", 2, 6.2,
             "The bore must lie inside the pinholes: it must reach less than 6.100 across"},
        };
        for (const auto& c : cases)
            for (const bool dialog : {true, false}) {
                BoreFixture f(dialog);
                const SawFileRead read =
                    ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/") + QString::fromLatin1(c.file));
                QCOMPARE(read.Outcome, SawFileOutcome::Opened);
                frmBoreEd ed;
                Open(ed, read.Saw);
                ed.show();
                QVERIFY(QTest::qWaitForWindowExposed(&ed));
                ed.activateWindow();
                f.fakes.messages.shown.clear();
                if (dialog) {
                    f.fakes.prompts.answerText(QStringLiteral("Involute Spline"));
                    QTest::mouseClick(ed.txtBoreStyle, Qt::LeftButton);
                    ed.WorkBore.InvoluteSize = static_cast<std::int16_t>(c.size);
                    SetInvoluteSplineSize(ed.WorkBore);
                    ed.ShowInvoluteRecord();
                } else {
                    ed.Binder(QStringLiteral("txtBoreStyle"))
                        ->selectEntry(ed.cboBoreStyle->findText(QStringLiteral("Involute Spline")));
                    ed.Binder(QStringLiteral("txtSizeStyle"))->selectEntry(c.size - 1);
                }
                QCOMPARE(ed.WorkBore.BoreStyle, std::uint8_t(InvoluteSpline));
                QCOMPARE(ed.WorkBore.InvoluteSize, std::int16_t(c.size));
                QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
                const BoreData nominal = ed.WorkBore;
                if (dialog) {
                    f.fakes.prompts.answerNumber(c.major);
                    QTest::mouseClick(ed.txtGearOD, Qt::LeftButton);
                } else {
                    ed.txtGearOD->setFocus();
                    SetBoxText(ed.txtGearOD, QString::number(c.major));
                    Enter(ed.txtGearOD);
                }
                QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
                QCOMPARE(f.fakes.messages.lastText(), QString::fromLatin1(c.told));
                QCOMPARE(ed.WorkBore.MajorDiameter, nominal.MajorDiameter);
                QCOMPARE(ed.txtGearOD->text(), FormatDisplay(nominal.MajorDiameter));
            }
        // "8 In. 30 Deg" on the 7 in blade: the list keeps the size chosen before.
        BoreFixture f(false);
        const SawFileRead read = ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/square-back-7in.saw"));
        frmBoreEd ed;
        Open(ed, read.Saw);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        ed.Binder(QStringLiteral("txtBoreStyle"))
            ->selectEntry(ed.cboBoreStyle->findText(QStringLiteral("Involute Spline")));
        ed.Binder(QStringLiteral("txtSizeStyle"))->selectEntry(0);
        f.fakes.messages.shown.clear();
        ed.Binder(QStringLiteral("txtSizeStyle"))->selectEntry(4);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QVERIFY2(f.fakes.messages.lastText().startsWith(QStringLiteral("The bore must lie inside the blade")),
                 qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(ed.WorkBore.InvoluteSize, std::int16_t(1));
        QCOMPARE(ed.cboSizeStyle->currentIndex(), 0);
    }

    // In typing mode a refused value leaves the focus in its box with the box's text selected, so
    // a value typed at once replaces it and is taken; the focus moves on only then.
    void aRefusedTypedValueKeepsTheFocusInItsBox() {
        SawData round = BoreSaw(RoundBore);
        round.Diameter = 20;
        SawData lobes = BoreSaw(LobeSpline);
        lobes.Bore.MajorDiameter = 5;
        lobes.Bore.MinorDiameter = 4.46;
        lobes.Bore.LobeDiameter = 0.4;
        lobes.Bore.NumLobes = 34;
        const struct {
            const char* name;
            SawData saw;
            const char* box;
            const char* refused;
            const char* retyped;
            const char* next; // where the focus goes after the retyped value
        } cases[] = {
            {"a bore beyond the blade", round, "txtDiameter", "30", "3", "cboBoreStyle"},
            {"lobes that overlap", lobes, "txtLobeDia", "0.54", "0.4", "txtNumLobes"},
            {"more lobes than fit", lobes, "txtNumLobes", "40", "34", "cboBoreStyle"},
        };
        for (const auto& c : cases) {
            BoreFixture f(false);
            frmBoreEd ed;
            Open(ed, c.saw);
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            ed.activateWindow();
            auto* box = ed.findChild<QLineEdit*>(QLatin1String(c.box));
            QVERIFY2(box != nullptr, c.box);
            const QString shown = box->text();
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            f.fakes.messages.shown.clear();
            SetBoxText(box, QLatin1String(c.refused));
            Enter(box);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCoreApplication::processEvents();
            QVERIFY2(box->hasFocus(), c.name);
            QCOMPARE(box->text(), shown);
            QCOMPARE(box->selectedText(), shown);
            QTest::keyClicks(box, QLatin1String(c.retyped));
            Enter(box);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(box->text().trimmed().toDouble(), QByteArray(c.retyped).toDouble());
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QLatin1String(c.next));
        }
    }

    // The report's lobe spline (major 5, lobe 0.54, 34 lobes) runs its lobes into each other:
    // a lobe diameter or a count that does so is refused with the most lobes that fit, told once,
    // and the spline keeps its values; so is a bore over the saw's pinholes.
    void lobesThatOverlapAndABoreOverThePinholesAreRefused() {
        for (const bool dialog : {true, false}) {
            BoreFixture f(dialog);
            frmBoreEd ed;
            SawData saw = BoreSaw(LobeSpline);
            saw.Bore.MajorDiameter = 5;
            saw.Bore.MinorDiameter = 4.46;
            saw.Bore.LobeDiameter = 0.4;
            saw.Bore.NumLobes = 34;
            Open(ed, saw);
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            ed.activateWindow();
            const BoreData before = ed.WorkBore;
            const struct {
                QLineEdit* box;
                double entered;
            } entries[] = {{ed.txtLobeDia, 0.54}, {ed.txtNumLobes, 40}};
            for (const auto& e : entries) {
                f.fakes.messages.shown.clear();
                if (dialog) {
                    f.fakes.prompts.answerNumber(e.entered);
                    QTest::mouseClick(e.box, Qt::LeftButton);
                } else {
                    e.box->setFocus();
                    SetBoxText(e.box, QString::number(e.entered));
                    Enter(e.box);
                }
                QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
                QVERIFY2(f.fakes.messages.lastText().startsWith(
                             QStringLiteral("The lobes of the spline must not overlap: only up to ")),
                         qPrintable(f.fakes.messages.lastText()));
                QCOMPARE(ed.WorkBore.LobeDiameter, before.LobeDiameter);
                QCOMPARE(ed.WorkBore.NumLobes, before.NumLobes);
            }
            QCOMPARE(ed.txtLobeDia->text(), QStringLiteral(" 0.400"));
            QCOMPARE(ed.txtNumLobes->text(), QStringLiteral("34"));
        }
        for (const bool dialog : {true, false}) {
            BoreFixture f(dialog);
            frmBoreEd ed;
            Open(ed, BoreHubSaw()); // pinholes of 0.5 on a bolt circle of 4
            ed.show();
            QVERIFY(QTest::qWaitForWindowExposed(&ed));
            ed.activateWindow();
            f.fakes.messages.shown.clear();
            if (dialog) {
                f.fakes.prompts.answerNumber(3.5);
                QTest::mouseClick(ed.lblDiameter, Qt::LeftButton);
            } else {
                ed.txtDiameter->setFocus();
                SetBoxText(ed.txtDiameter, QStringLiteral("3.5"));
                Enter(ed.txtDiameter);
            }
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.lastText(),
                     QStringLiteral(
                         "The bore must lie inside the pinholes: it must reach less than 3.500 across"));
            QCOMPARE(ed.WorkBore.BoreDiameter, 2.0);
        }
    }

    // A saw file's lobe spline of more lobes than a drawing holds opens without a word at
    // every redraw: the picture leaves it out.
    void aFilesLobeCountBeyondTheDrawingIsLeftOutOfThePicture() {
        BoreFixture f(false);
        frmBoreEd ed;
        SawData saw = BoreSaw(LobeSpline);
        saw.Bore.MajorDiameter = 3;
        saw.Bore.MinorDiameter = 2.8;
        saw.Bore.LobeDiameter = 0.001;
        saw.Bore.NumLobes = 32767;
        Open(ed, saw);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        const int redraws = ed.PreviewRedraws();
        QTest::mouseClick(ed.lblSplineOD, Qt::LeftButton);
        QVERIFY(ed.PreviewRedraws() > redraws);
        QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(ed.WorkBore.NumLobes, std::int16_t(32767));
    }

    void lobeSplineFields() {
        BoreFixture f(false);
        frmBoreEd ed;
        Open(ed, BoreSaw(LobeSpline));
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        // "#3 1/2" from the list: the standard sizes and the list's own text.
        ed.Binder(QStringLiteral("txtSplineNum"))->selectEntry(2);
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(3));
        QCOMPARE(ed.WorkBore.MajorDiameter, 7.0);
        QCOMPARE(ed.WorkBore.NumLobes, std::int16_t(30));
        QCOMPARE(ed.txtSplineNum->text(), QStringLiteral("#3 1/2"));
        QCOMPARE(ed.txtSplineOD->text(), QStringLiteral(" 7.000"));
        QCOMPARE(ed.txtNumLobes->text(), QStringLiteral("30"));

        // A typed major 7.34 recognises #3.5 again after another number; the list keeps its item.
        ed.WorkBore.SplineNumber = 1;
        ed.txtSplineOD->setFocus();
        SetBoxText(ed.txtSplineOD, QStringLiteral("7.34"));
        Enter(ed.txtSplineOD);
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(3));
        QCOMPARE(ed.txtSplineNum->text(), QStringLiteral("#3.5"));
        QCOMPARE(ed.cboSplineNum->currentIndex(), 2);
        QTRY_VERIFY(ed.txtSplineID->hasFocus());

        // The band: major 6, lobe 0.53.
        ed.WorkBore.MajorDiameter = 6;
        const struct {
            const char* typed;
            double held;
        } band[] = {{"6", 6 - 0.75 * 0.53}, {"5", 6 - 1.25 * 0.53}, {"5.5", 5.5}};
        for (const auto& c : band) {
            SetBoxText(ed.txtSplineID, QString::fromLatin1(c.typed));
            Enter(ed.txtSplineID);
            QCOMPARE(ed.WorkBore.MinorDiameter, RoundDecimals(c.held, 5));
        }
        // Lobes typed: cut downwards; a count beyond the 16-bit field leaves the number as it
        // was, without a word, the box showing it again, and the focus moves on.
        SetBoxText(ed.txtNumLobes, QStringLiteral("25.9"));
        Enter(ed.txtNumLobes);
        QCOMPARE(ed.WorkBore.NumLobes, std::int16_t(25));
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(3)); // no recognition from the count
        f.fakes.messages.shown.clear();
        for (const char* beyond : {"40000", "32768", "-32769", "32767 + 1", "99999999999"}) {
            ed.txtNumLobes->setFocus();
            QTRY_VERIFY(ed.txtNumLobes->hasFocus());
            SetBoxText(ed.txtNumLobes, QString::fromLatin1(beyond));
            Enter(ed.txtNumLobes);
            QVERIFY2(f.fakes.messages.shown.empty(), beyond);
            QCOMPARE(ed.WorkBore.NumLobes, std::int16_t(25));
            QCOMPARE(ed.txtNumLobes->text(), QStringLiteral("25"));
            QTRY_VERIFY2(ed.cboBoreStyle->hasFocus(), beyond);
        }
        // Enter in the lobe diameter recognises #3 (25 lobes, major 6, lobe 0.53).
        SetBoxText(ed.txtLobeDia, QStringLiteral("0.53"));
        Enter(ed.txtLobeDia);
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(2));
        QCOMPARE(ed.txtSplineNum->text(), QStringLiteral("#3"));
    }

    // Typing mode: a negative major or minor diameter becomes 0, a negative lobe diameter or
    // count of lobes is kept, each without a word, and the focus moves on as after any value.
    // A spline kept so is not drawn, and the saw says so.
    void negativeLobeValuesTypedAreCorrectedOrKept_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("major");
        QTest::addColumn<double>("minor");
        QTest::addColumn<double>("lobe");
        QTest::addColumn<int>("lobes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        // The spline typed over: #3 (major 6, minor 5.5, lobe 0.53, 25 lobes).
        QTest::newRow("major") << "txtSplineOD" << "-1" << 0.0 << 5.5 << 0.53 << 25 << " 0.000"
                               << "txtSplineID";
        QTest::newRow("minor") << "txtSplineID" << "-0.5" << 6.0 << 0.0 << 0.53 << 25 << " 0.000"
                               << "txtLobeDia";
        QTest::newRow("lobe diameter") << "txtLobeDia" << "-0.25" << 6.0 << 5.5 << RoundDecimals(-0.25, 5) << 25
                                       << " -0.250"
                                       << "txtNumLobes";
        QTest::newRow("lobes") << "txtNumLobes" << "-2.5" << 6.0 << 5.5 << 0.53 << -3 << "-3"
                               << "cboBoreStyle";
    }
    void negativeLobeValuesTypedAreCorrectedOrKept() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(double, major);
        QFETCH(double, minor);
        QFETCH(double, lobe);
        QFETCH(int, lobes);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        BoreFixture f(false);
        frmBoreEd ed;
        Open(ed, BoreSaw(LobeSpline));
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        ed.Binder(QStringLiteral("txtSplineNum"))->selectEntry(1);
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(2));
        auto* edit = ed.findChild<QLineEdit*>(box);
        QVERIFY(edit != nullptr);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        f.fakes.messages.shown.clear();
        SetBoxText(edit, typed);
        Enter(edit);
        QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(ed.WorkBore.MajorDiameter, major);
        QCOMPARE(ed.WorkBore.MinorDiameter, minor);
        QCOMPARE(ed.WorkBore.LobeDiameter, lobe);
        QCOMPARE(int(ed.WorkBore.NumLobes), lobes);
        QCOMPARE(edit->text(), shown);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), next);
        SawData sent = ed.EditorSaw;
        sent.Bore = ed.WorkBore;
        QCOMPARE(BoreNotDrawn(sent), QString::fromLatin1(kLobeSplineNotDrawable));
    }

    // A value the bore editor keeps that cannot be drawn stays in the saw it sends: a negative
    // answer of dialog mode for each value, a negative lobe diameter or count of lobes typed, a
    // negative major diameter typed (0) beside the other values. The main window lists the bore
    // and names why it is not drawn; Remove > Bore can take it away.
    void aBoreKeptUndrawnIsSentListedAndNamed_data() {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("reason");
        const QString round = QString::fromLatin1(kRoundBoreNotDrawable);
        const QString lobes = QString::fromLatin1(kLobeSplineNotDrawable);
        QTest::newRow("answered diameter") << true << int(RoundBore) << "txtDiameter" << "-2.1234567"
                                           << RoundDecimals(-2.1234567, 5) << round;
        // Rounded as every value is (towards zero after 0.05 of the last place is added).
        QTest::newRow("answered small diameter")
            << true << int(RoundBore) << "txtDiameter" << "-0.00002" << -0.00001 << round;
        QTest::newRow("answered major")
            << true << int(LobeSpline) << "txtSplineOD" << "-6" << RoundDecimals(-6, 5) << lobes;
        QTest::newRow("answered minor")
            << true << int(LobeSpline) << "txtSplineID" << "-5.5" << RoundDecimals(-5.5, 5) << lobes;
        QTest::newRow("answered lobe diameter")
            << true << int(LobeSpline) << "txtLobeDia" << "-0.3" << RoundDecimals(-0.3, 5) << lobes;
        QTest::newRow("answered lobes") << true << int(LobeSpline) << "txtNumLobes" << "-2.5" << -2.0 << lobes;
        QTest::newRow("typed lobe diameter")
            << false << int(LobeSpline) << "txtLobeDia" << "-0.3" << RoundDecimals(-0.3, 5) << lobes;
        QTest::newRow("typed lobes") << false << int(LobeSpline) << "txtNumLobes" << "-2.5" << -3.0 << lobes;
        QTest::newRow("typed major") << false << int(LobeSpline) << "txtSplineOD" << "-1" << 0.0 << lobes;
    }
    void aBoreKeptUndrawnIsSentListedAndNamed() {
        QFETCH(bool, dialog);
        QFETCH(int, style);
        QFETCH(QString, box);
        QFETCH(QString, answer);
        QFETCH(double, stored);
        QFETCH(QString, reason);
        ViewerFixture f;
        Settings().BoreDialog = dialog;
        // A #3 lobe spline, or a round bore of 3.
        SawData saw = BoreSaw(style);
        saw.Bore.BoreDiameter = style == RoundBore ? 3 : 0;
        if (style == LobeSpline) {
            saw.Bore.SplineNumber = 2;
            saw.Bore.MajorDiameter = 6;
            saw.Bore.MinorDiameter = 5.5;
            saw.Bore.LobeDiameter = 0.53;
            saw.Bore.NumLobes = 25;
        }
        f.w().CurrentSaw = saw;
        f.w().RebuildAllEntities();
        const auto field = [&box](const BoreData& b) {
            return box == QLatin1String("txtDiameter")   ? b.BoreDiameter
                   : box == QLatin1String("txtSplineOD") ? b.MajorDiameter
                   : box == QLatin1String("txtSplineID") ? b.MinorDiameter
                   : box == QLatin1String("txtLobeDia")  ? b.LobeDiameter
                                                         : double(b.NumLobes);
        };
        // Checked in the editor, which is sent whatever it finds, so that a fault never leaves
        // it open.
        bool seen = false;
        QString fault;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<frmBoreEd*>(QApplication::activeModalWidget());
            if (shown == nullptr)
                return;
            seen = true;
            frmBoreEd& ed = *shown;
            ed.activateWindow();
            static_cast<void>(QTest::qWaitForWindowActive(&ed));
            auto* edit = ed.findChild<QLineEdit*>(box);
            if (edit == nullptr) {
                fault = QStringLiteral("no box ") + box;
            } else if (dialog) {
                f.fakes.prompts.answerText(answer);
                QTest::mouseClick(edit, Qt::LeftButton);
            } else {
                edit->setFocus();
                static_cast<void>(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
                SetBoxText(edit, answer);
                Enter(edit);
            }
            if (fault.isEmpty() && !f.fakes.messages.shown.empty())
                fault = QStringLiteral("told: ") + f.fakes.messages.lastText();
            else if (fault.isEmpty() && field(ed.WorkBore) != stored)
                fault = QStringLiteral("stored %1").arg(field(ed.WorkBore));
            ed.cmdOK->click();
        });
        f.w().action(QStringLiteral("mnuItemBore"))->trigger();
        QVERIFY(seen);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const SawData& sent = f.w().CurrentSaw;
        QCOMPARE(field(sent.Bore), stored);
        QVERIFY(isOn(sent.HasBore));
        QVERIFY(f.w().action(QStringLiteral("mnuItemClearBore"))->isEnabled());
        bool listed = false, named = false;
        for (const InfoLine& line : SawInfoLines(sent)) {
            listed = listed || (line.bold && line.label == QStringLiteral("Bore:"));
            named = named || (line.label == QStringLiteral("Not Drawn:") && line.value.trimmed() == reason);
        }
        QVERIFY(listed);
        QVERIFY(named);
        // Nothing of the bore is drawn.
        QCOMPARE(EntityCount(DrawnBoreOutline(sent)), 0);
    }

    void lobeSplineDialogAnswers() {
        BoreFixture f(true);
        frmBoreEd ed;
        Open(ed, BoreSaw(LobeSpline));
        f.fakes.prompts.answerText(QStringLiteral("#3.5"));
        QTest::mouseClick(ed.txtSplineNum, Qt::LeftButton);
        QCOMPARE(ed.WorkBore.MinorDiameter, 6.5);
        QCOMPARE(ed.txtSplineNum->text(), QStringLiteral("#3.5"));
        // A caption click answers without recognition, a box click recognises.
        ed.WorkBore.SplineNumber = 0;
        f.fakes.prompts.answerNumber(7.1234567);
        QTest::mouseClick(ed.lblSplineOD, Qt::LeftButton);
        QCOMPARE(ed.WorkBore.MajorDiameter, 7.12345);
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(0));
        f.fakes.prompts.answerNumber(7.1);
        QTest::mouseClick(ed.txtSplineOD, Qt::LeftButton);
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(3));
        // A negative count answered is kept, rounded, halves to even.
        f.fakes.prompts.answerNumber(-4.5);
        QTest::mouseClick(ed.txtNumLobes, Qt::LeftButton);
        QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
        QCOMPARE(ed.WorkBore.NumLobes, std::int16_t(-4));
        QCOMPARE(ed.txtNumLobes->text(), QStringLiteral("-4"));
    }

    void involuteSizesAndValuesTyped() {
        BoreFixture f(false);
        frmBoreEd ed;
        SawData s = BoreSaw(InvoluteSpline);
        s.Bore.InvoluteFlag = 1;
        Open(ed, s);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        // Before a size: Enter in the diameters does nothing, the clearance is taken.
        ed.txtGearOD->setFocus();
        SetBoxText(ed.txtGearOD, QStringLiteral("9"));
        Enter(ed.txtGearOD);
        QCOMPARE(ed.WorkBore.MajorDiameter, 0.0);
        SetBoxText(ed.txtClearance, QStringLiteral("0.1"));
        Enter(ed.txtClearance);
        QCOMPARE(ed.WorkBore.InvoluteClearance, 0.05);
        // Size 1, then 9 typed for the major: held at the size's top.
        ed.Binder(QStringLiteral("txtSizeStyle"))->selectEntry(0);
        QCOMPARE(ed.WorkBore.InvoluteToothThickness, 0.3869);
        QCOMPARE(ed.WorkBore.InvoluteClearance, 0.003);
        QCOMPARE(ed.txtClearance->text(), QStringLiteral(" 0.003"));
        SetBoxText(ed.txtGearOD, QStringLiteral("9"));
        Enter(ed.txtGearOD);
        QCOMPARE(ed.WorkBore.MajorDiameter, 6.255);
        QCOMPARE(ed.txtGearOD->text(), QStringLiteral(" 6.255"));
        SetBoxText(ed.txtFilletRadius, QStringLiteral("-1"));
        Enter(ed.txtFilletRadius);
        QCOMPARE(ed.WorkBore.InvoluteFilletRadius, 0.0);
        // Size 3, minor 5: the size's lower bound.
        ed.Binder(QStringLiteral("txtSizeStyle"))->selectEntry(2);
        SetBoxText(ed.txtGearID, QStringLiteral("5"));
        Enter(ed.txtGearID);
        QCOMPARE(ed.WorkBore.MinorDiameter, 6.45);
        // A rounded top: the major is the tops' diameter and takes no entry.
        ed.Binder(QStringLiteral("txtTopRounded"))->selectEntry(0);
        QCOMPARE(ed.WorkBore.RoundedTop, kOn);
        const double tops = ed.WorkBore.MajorDiameter;
        QCOMPARE(ed.txtGearOD->text(), FormatDisplay(tops));
        SetBoxText(ed.txtGearOD, QStringLiteral("7.2"));
        Enter(ed.txtGearOD);
        QCOMPARE(ed.WorkBore.MajorDiameter, tops);
        // A click on an involute value or its caption asks nothing and only redraws; the
        // manufacturer and rounded-top captions and the manufacturer box do nothing.
        const std::size_t asked = f.fakes.prompts.valuePrompts.size();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ed.lblSizeStyle, ed.lblGearOD, ed.txtGearOD, ed.lblGearID, ed.txtGearID, ed.lblClearance,
                 ed.txtClearance, ed.lblFilletRadius, ed.txtFilletRadius}) {
            const int before = ed.PreviewRedraws();
            QTest::mouseClick(w, Qt::LeftButton);
            QVERIFY2(ed.PreviewRedraws() == before + 1, qPrintable(w->objectName()));
        }
        for (QWidget* w :
             std::initializer_list<QWidget*>{ed.lblManufacturer, ed.lblTopRounded, ed.txtManufacturer}) {
            const int before = ed.PreviewRedraws();
            QTest::mouseClick(w, Qt::LeftButton);
            QVERIFY2(ed.PreviewRedraws() == before, qPrintable(w->objectName()));
        }
        QCOMPARE(f.fakes.prompts.valuePrompts.size(), asked);
        QCOMPARE(ed.WorkBore.MajorDiameter, tops);
        QCOMPARE(ed.txtGearOD->text(), FormatDisplay(tops));
    }

    void manufacturerListGrowsSortedWithoutDoubles() {
        BoreFixture f(false, {QStringLiteral("Borg"), QStringLiteral("Zeta")});
        frmBoreEd ed;
        SawData s = BoreSaw(InvoluteSpline);
        s.Bore.InvoluteFlag = 1;
        Open(ed, s);
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        ed.activateWindow();
        QVERIFY(Shown(ed.cboManufacturer));
        ed.cboManufacturer->setFocus();
        ed.cboManufacturer->setEditText(QStringLiteral("Acme"));
        Enter(ed.cboManufacturer->lineEdit());
        QCOMPARE(Settings().InvManufacturer, (QStringList{"Acme", "Borg", "Zeta"}));
        QCOMPARE(ed.cboManufacturer->itemText(0), QStringLiteral("Acme"));
        QCOMPARE(ed.WorkBore.Manufacturer.trimmed(), std::string("Acme"));
        ed.cboManufacturer->setEditText(QStringLiteral(" BORG "));
        Enter(ed.cboManufacturer->lineEdit());
        QCOMPARE(Settings().InvManufacturer.size(), 3);
        QCOMPARE(ed.WorkBore.Manufacturer.trimmed(), std::string("BORG"));
        // A name longer than the field is refused, not cut.
        ed.cboManufacturer->setEditText(QStringLiteral("A manufacturer of 25 ch"));
        Enter(ed.cboManufacturer->lineEdit());
        QVERIFY(f.fakes.messages.lastText().contains(QStringLiteral("at most 20 characters")));
        QCOMPARE(ed.WorkBore.Manufacturer.trimmed(), std::string("BORG"));
        QCOMPARE(Settings().InvManufacturer.size(), 3);

        // A name picked from the list is taken; it is listed already.
        ed.cboManufacturer->setCurrentIndex(2);
        emit ed.cboManufacturer->activated(2);
        QCOMPARE(ed.WorkBore.Manufacturer.trimmed(), std::string("Zeta"));
        QCOMPARE(ed.txtManufacturer->text(), QStringLiteral("Zeta"));

        // Dialog mode: the prompt's answer joins the list, sorted, and is selected.
        ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        f.fakes.prompts.answerText(QStringLiteral("Cobalt"));
        QTest::mouseClick(ed.txtManufacturer, Qt::LeftButton);
        QCOMPARE(Settings().InvManufacturer, (QStringList{"Acme", "Borg", "Cobalt", "Zeta"}));
        QCOMPARE(ed.cboManufacturer->currentIndex(), 2);
        QCOMPARE(ed.txtManufacturer->text(), QStringLiteral("Cobalt"));
    }

    void aManufacturerTypedWhileNoneIsConfigured() {
        BoreFixture f(false);
        frmBoreEd ed;
        SawData s = BoreSaw(InvoluteSpline);
        s.Bore.InvoluteFlag = 1;
        Open(ed, s);
        QVERIFY(Shown(ed.txtManufacturer) && !ed.txtManufacturer->isReadOnly());
        QTest::keyClicks(ed.txtManufacturer, QStringLiteral("Acme"));
        QCOMPARE(ed.WorkBore.Manufacturer.trimmed(), std::string("Acme"));
        // One character past the field is refused with a message; the name stays whole.
        QTest::keyClicks(ed.txtManufacturer, QStringLiteral(" Saw Spline Works"));
        QVERIFY(f.fakes.messages.lastText().contains(QStringLiteral("at most 20 characters")));
        QCOMPARE(ed.WorkBore.Manufacturer.trimmed(), std::string("Acme Saw Spline Work"));
        QCOMPARE(ed.txtManufacturer->text(), QStringLiteral("Acme Saw Spline Work"));
        QVERIFY(Settings().InvManufacturer.isEmpty());
    }

    void selectFileImportsIntoTheEditorsOwnOutline() {
        BoreFixture f(true);
        QTemporaryDir dir;
        const QString hub = WriteDxf(dir.filePath(QStringLiteral("hub.dxf")), {1.5});
        const QString empty = WriteDxf(dir.filePath(QStringLiteral("empty.dxf")), {});
        frmBoreEd ed;
        Open(ed, BoreSaw(ImportBore));
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        Settings().ImportBoreDir = QStringLiteral("/start/");
        // Cancelled: nothing changes and the editor is not left locked.
        ed.cmdImportBore->click();
        QCOMPARE(f.fakes.files.asked.back().folder, QStringLiteral("/start/"));
        QVERIFY(!ed.IsLocked());
        QVERIFY(ed.WorkBore.BoreFile.isEmpty());
        f.fakes.files.answers.push_back(hub);
        ed.cmdImportBore->click();
        QCOMPARE(QString::fromLatin1(ed.WorkBore.BoreFile.trimmed()), hub);
        QCOMPARE(ed.txtFileName->text(), QStringLiteral("hub.dxf"));
        QCOMPARE(Settings().ImportBoreDir, dir.path() + QStringLiteral("/"));
        QCOMPARE(RadiusOf(ed.ImportOutline), 1.5);
        QVERIFY(!ed.IsLocked());
        QVERIFY(ed.inputFrame()->isEnabled());
        // The document's outline is not the editor's.
        QCOMPARE(EntityCount(ImportBoreEntities), 0);
        // The next choice offers the last name; a file that cannot be read is told once and
        // changes nothing: the name, the outline and the file Send hands on stay a pair.
        f.fakes.messages.shown.clear();
        f.fakes.files.answers.push_back(empty);
        ed.cmdImportBore->click();
        QCOMPARE(f.fakes.files.asked.back().fileName, QStringLiteral("hub.dxf"));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QVERIFY(f.fakes.messages.lastText().startsWith(QStringLiteral("Nothing to draw in dxf file")));
        QCOMPARE(RadiusOf(ed.ImportOutline), 1.5);
        QCOMPARE(QString::fromLatin1(ed.WorkBore.BoreFile.trimmed()), hub);
        QCOMPARE(ed.txtFileName->text(), QStringLiteral("hub.dxf"));
        QVERIFY(!ed.IsLocked());
        ed.RedrawBorePreview();
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        // A path longer than the field is refused with a message, never cut.
        f.fakes.files.answers.push_back(QStringLiteral("/") + QString(210, QLatin1Char('a')) +
                                        QStringLiteral(".dxf"));
        ed.cmdImportBore->click();
        QVERIFY(f.fakes.messages.lastText().contains(QStringLiteral("longer than the 200 characters")));
        QCOMPARE(QString::fromLatin1(ed.WorkBore.BoreFile.trimmed()), hub);
        QVERIFY(!ed.IsLocked());
    }

    // An imported outline off the saw centre, or reaching further up than down, is drawn whole:
    // every pixel of it inside the picture, the outline filling the picture the tighter way.
    void theImportedOutlineIsShownWhole_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("off the centre") << QStringLiteral("off-centre-bore.dxf");
        QTest::newRow("lopsided") << QStringLiteral("lopsided-bore.dxf");
    }
    void theImportedOutlineIsShownWhole() {
        QFETCH(QString, file);
        BoreFixture f(true);
        SawData saw = BoreSaw(ImportBore);
        saw.HasPinholes = kOff;
        saw.PinholeSet = {};
        SetBoreFilePath(saw.Bore, QStringLiteral(VANTREL_TEST_DATA "/dxf/") + file);
        // The outline the main window read when the saw came to it.
        ReadImportedBore(saw.Bore, ImportBoreEntities);
        frmBoreEd ed;
        Open(ed, saw);
        QVERIFY(EntityCount(ed.ImportOutline) > 0);
        const QImage image = ed.picture()->image();
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() < 100 && c.green() > 150 && c.blue() > 150)
                    drawn |= QRect(x, y, 1, 1);
            }
        QVERIFY2(!drawn.isEmpty(), "nothing drawn");
        const QRect inner = image.rect().adjusted(1, 1, -1, -1);
        QVERIFY2(inner.contains(drawn),
                 qPrintable(QStringLiteral("outline at %1,%2 %3x%4 in a picture of %5x%6")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(image.width())
                                .arg(image.height())));
        QVERIFY(drawn.width() > 0.9 * image.width() || drawn.height() > 0.9 * image.height());
    }

    void descriptionGoesWithTheSawWhateverTheStyle() {
        BoreFixture f(false);
        frmBoreEd ed;
        SawData s = BoreSaw(OtherBore);
        s.General.OtherBoreText = "  a hex bore  ";
        Open(ed, s);
        QCOMPARE(ed.txtOther->toPlainText(), QStringLiteral("a hex bore"));
        ed.txtOther->setPlainText(QStringLiteral("square, 2 in"));
        QCOMPARE(ed.EditorSaw.General.OtherBoreText.trimmed(), std::string("square, 2 in"));
        ed.txtOther->setPlainText(QStringLiteral("square \u20ac"));
        QVERIFY(f.fakes.messages.lastText().contains(QStringLiteral("cannot store")));
        QCOMPARE(ed.txtOther->toPlainText(), QStringLiteral("square, 2 in"));
        ed.ChooseStyle(RoundBore, frmBoreEd::StyleRoute::List);
        QCOMPARE(ed.EditorSaw.General.OtherBoreText.trimmed(), std::string("square, 2 in"));
        // A description held by a saw of another style is what the box shows once chosen.
        SawData round = BoreSaw(RoundBore);
        round.General.OtherBoreText = "kept";
        Open(ed, round);
        ed.ChooseStyle(OtherBore, frmBoreEd::StyleRoute::List);
        QCOMPARE(ed.txtOther->toPlainText(), QStringLiteral("kept"));
    }

    void stepByStepEntry() {
        BoreFixture f(true);
        frmBoreEd ed;
        UndoSaw = SawData{};
        Open(ed, BoreHubSaw());
        FakePrompts& p = f.fakes.prompts;
        // Lobe spline: major 6 and minor 4 (raised into the band), 25 lobes, lobe 0.53: "#3".
        p.answerText(QStringLiteral("Lobe Spline"));
        p.answerNumber(6);
        p.answerNumber(4);
        p.answerNumber(25);
        p.answerNumber(0.53);
        ed.action(QStringLiteral("mnuItemStepByStep"))->trigger();
        QCOMPARE(int(ed.WorkBore.BoreStyle), int(LobeSpline));
        QCOMPARE(ed.WorkBore.MinorDiameter, RoundDecimals(6 - 1.25 * 0.53, 5));
        QCOMPARE(ed.WorkBore.SplineNumber, std::int16_t(2));
        QCOMPARE(ed.txtSplineNum->text(), QStringLiteral("#3"));
        QVERIFY(Shown(ed.txtSplineOD));
        // Cancelling the last lobe prompt clears the bore.
        p.answerText(QStringLiteral("Lobe Spline"));
        p.answerNumber(6);
        p.answerNumber(5.5);
        p.answerNumber(25);
        p.answerCancel();
        ed.action(QStringLiteral("mnuItemStepByStep"))->trigger();
        QCOMPARE(int(ed.WorkBore.BoreStyle), 0);
        QCOMPARE(ed.WorkBore.MajorDiameter, 0.0);
        QCOMPARE(ed.txtBoreStyle->text(), QString());
        // Involute: rounded top Yes skips the outside diameter; cancelled clearance and fillet
        // take 0.003 and 0.
        p.valuePrompts.clear();
        p.answerText(QStringLiteral("Involute Spline"));
        p.answerText(QStringLiteral("Acme"));
        p.answerText(QStringLiteral("7 In. 37.5 Deg"));
        p.yesNoAnswers.push_back(true);
        p.answerNumber(6.5);
        p.answerCancel();
        p.answerCancel();
        ed.action(QStringLiteral("mnuItemStepByStep"))->trigger();
        QCOMPARE(int(ed.WorkBore.BoreStyle), int(InvoluteSpline));
        QCOMPARE(ed.WorkBore.InvoluteSize, std::int16_t(4));
        QCOMPARE(ed.WorkBore.InvoluteClearance, 0.003);
        QCOMPARE(ed.WorkBore.InvoluteFilletRadius, 0.0);
        QCOMPARE(ed.txtManufacturer->text(), QStringLiteral("Acme"));
        QCOMPARE(Settings().InvManufacturer, QStringList{QStringLiteral("Acme")});
        for (const ValuePrompt& asked : p.valuePrompts)
            QVERIFY(asked.caption != QStringLiteral("Involute Spline Outside Diameter"));
        // Import: the dialog cancelled clears the bore; the folder setting is not changed.
        Settings().ImportBoreDir = QStringLiteral("/start/");
        p.answerText(QStringLiteral("Import Bore"));
        ed.action(QStringLiteral("mnuItemStepByStep"))->trigger();
        QCOMPARE(int(ed.WorkBore.BoreStyle), 0);
        QCOMPARE(Settings().ImportBoreDir, QStringLiteral("/start/"));
        // Cancelling the style empties the bore; nothing reached the main window's undo copy.
        p.answerCancel();
        ed.action(QStringLiteral("mnuItemStepByStep"))->trigger();
        QCOMPARE(int(ed.WorkBore.BoreStyle), 0);
        QCOMPARE(UndoSaw, SawData{});
    }

    // Send and Cancel with the main window: the bore, the keyway set, the flags and Remove > Bore.
    void sendAndCancelRoundTrips_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("hasBore");
        QTest::addColumn<bool>("hasKeyways");
        QTest::newRow("round bore") << int(RoundBore) << true << true;
        QTest::newRow("other bore") << int(OtherBore) << true << false;
        QTest::newRow("no bore") << int(NoBoreStyle) << false << false;
    }
    void sendAndCancelRoundTrips() {
        QFETCH(int, style);
        QFETCH(bool, hasBore);
        QFETCH(bool, hasKeyways);
        ViewerFixture f;
        const SawData saw = BoreHubSaw(3);
        f.w().CurrentSaw = saw;
        f.w().RebuildAllEntities();
        // Cancel: nothing comes back.
        QTimer::singleShot(0, [] {
            auto* ed = qobject_cast<frmBoreEd*>(QApplication::activeModalWidget());
            QVERIFY(ed);
            ed->WorkBore.BoreDiameter = 9;
            ed->cmdCancel->click();
        });
        f.w().action(QStringLiteral("mnuItemBore"))->trigger();
        QCOMPARE(f.w().CurrentSaw, saw);
        QVERIFY(!f.w().sawChanged());
        // Send: the chosen style goes back.
        QTimer::singleShot(0, [style] {
            auto* ed = qobject_cast<frmBoreEd*>(QApplication::activeModalWidget());
            QVERIFY(ed);
            if (style == NoBoreStyle)
                ed->action(QStringLiteral("mnuItemNew"))->trigger();
            else
                ed->ChooseStyle(style, frmBoreEd::StyleRoute::List);
            ed->cmdOK->click();
        });
        f.w().action(QStringLiteral("mnuItemBore"))->trigger();
        QCOMPARE(int(f.w().CurrentSaw.Bore.BoreStyle), style);
        QCOMPARE(isOn(f.w().CurrentSaw.HasBore), hasBore);
        QCOMPARE(f.w().action(QStringLiteral("mnuItemClearBore"))->isEnabled(), hasBore);
        QCOMPARE(isOn(f.w().CurrentSaw.HasKeyways), hasKeyways);
        QCOMPARE(f.w().CurrentSaw.PinholeSet, saw.PinholeSet);
        QVERIFY(f.w().sawChanged());
    }

    // A previewed and cancelled import leaves the main window's outline, drawing and saved file
    // as they were; a sent import replaces them.
    void anImportReachesTheMainWindowOnlyBySend() {
        ViewerFixture f;
        QTemporaryDir dir;
        const QString first = WriteDxf(dir.filePath(QStringLiteral("first.dxf")), {1.0});
        const QString second = WriteDxf(dir.filePath(QStringLiteral("second.dxf")), {2.5});
        SawData saw = BoreSaw(ImportBore);
        SetBoreFilePath(saw.Bore, first);
        // Sent with its outline, as the editor sends an import.
        ReadImportedBore(saw.Bore, ImportBoreEntities);
        TransferSaw = saw;
        f.w().SetBoreInfo();
        QCOMPARE(RadiusOf(ImportBoreEntities), 1.0);
        const SawData before = f.w().CurrentSaw;
        const QImage drawing = f.w().picViewer->image();
        const QString savedBefore = dir.filePath(QStringLiteral("before.saw"));
        SawData copy = f.w().CurrentSaw;
        QVERIFY(SaveSawFile(copy, savedBefore));

        auto importSecond = [&](bool send) {
            f.fakes.files.answers.push_back(second);
            QTimer::singleShot(0, [send] {
                auto* ed = qobject_cast<frmBoreEd*>(QApplication::activeModalWidget());
                QVERIFY(ed);
                QCOMPARE(RadiusOf(ed->ImportOutline), 1.0);
                ed->cmdImportBore->click();
                QCOMPARE(RadiusOf(ed->ImportOutline), 2.5);
                (send ? ed->cmdOK : ed->cmdCancel)->click();
            });
            f.w().action(QStringLiteral("mnuItemBore"))->trigger();
        };
        importSecond(false);
        QCOMPARE(RadiusOf(ImportBoreEntities), 1.0);
        QCOMPARE(f.w().CurrentSaw, before);
        QCOMPARE(f.w().picViewer->image(), drawing);
        const QString savedAfter = dir.filePath(QStringLiteral("after.saw"));
        copy = f.w().CurrentSaw;
        QVERIFY(SaveSawFile(copy, savedAfter));
        QFile a(savedBefore), b(savedAfter);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());

        importSecond(true);
        QCOMPARE(RadiusOf(ImportBoreEntities), 2.5);
        QCOMPARE(QString::fromLatin1(f.w().CurrentSaw.Bore.BoreFile.trimmed()), second);
        QVERIFY(f.w().picViewer->image() != drawing);
        // The outline sent stays the document's even when its file goes away.
        QFile::remove(second);
        f.w().RebuildAllEntities();
        QCOMPARE(RadiusOf(ImportBoreEntities), 2.5);
    }

    // A chosen file is read once: the editor's redraws and its Send take the outline read then,
    // and an editor opened on an imported bore shows the outline the main window holds.
    void anImportIsReadOncePerChoice() {
        ViewerFixture f;
        QTemporaryDir dir;
        const QString first = WriteDxf(dir.filePath(QStringLiteral("first.dxf")), {1.0});
        const QString second = WriteDxf(dir.filePath(QStringLiteral("second.dxf")), {2.5});
        SawData saw = BoreSaw(ImportBore);
        SetBoreFilePath(saw.Bore, first);
        ImportBoreEntities = NewEntityList();
        AddEntity(ImportBoreEntities, MakeCircle(0, 0, 1.0));
        TransferSaw = saw;
        f.w().SetBoreInfo();
        const int firstReads = f.fakes.reads.readsOf(first);
        f.fakes.files.answers.push_back(second);
        bool seen = false;
        double shownFirst = -1, shownSecond = -1;
        int readsAtOpening = -1;
        QTimer::singleShot(0, [&] {
            auto* ed = qobject_cast<frmBoreEd*>(QApplication::activeModalWidget());
            if (!ed)
                return;
            seen = true;
            shownFirst = RadiusOf(ed->ImportOutline);
            readsAtOpening = f.fakes.reads.readsOf(first);
            ed->cmdImportBore->click();
            shownSecond = RadiusOf(ed->ImportOutline);
            ed->RedrawBorePreview();
            ed->RedrawBorePreview();
            ed->cmdOK->click();
        });
        f.w().action(QStringLiteral("mnuItemBore"))->trigger();
        QVERIFY(seen);
        QCOMPARE(shownFirst, 1.0);
        QCOMPARE(readsAtOpening, firstReads);
        QCOMPARE(shownSecond, 2.5);
        QCOMPARE(RadiusOf(ImportBoreEntities), 2.5);
        QCOMPARE(RadiusOf(f.w().BoreEntities), 2.5);
        QCOMPARE(f.fakes.reads.readsOf(second), 1);
        QCOMPARE(f.fakes.reads.readsOf(first), firstReads);
    }

    void optionsApplyRedrawsAndRearranges() {
        BoreFixture f(true);
        frmBoreEd ed;
        Open(ed, BoreHubSaw());
        QVERIFY(ed.picture()->x() > ed.inputFrame()->x());
        Settings().RightPicViewer = false;
        Settings().BackGroundColor = kBlue;
        ed.RedrawForSettings();
        QVERIFY(ed.picture()->x() < ed.inputFrame()->x());
        QCOMPARE(ed.picture()->image().pixel(3, 3) & 0xFFFFFFu, 0x0000ffu);
        // A screen no wider than the main window's minimum: its size at the top left corner.
        f.fakes.screen.available = QRect(0, 0, 800, 600);
        ed.RedrawBore();
        QCOMPARE(ed.pos(), QPoint(0, 0));
        QCOMPARE(ed.size(), QSize(800, 600));
    }

    // Looked at as a user: a round bore with two keyways and four pinholes.
    void lookAtTheEditor() {
        BoreFixture f(true);
        Settings().RightPicViewer = true;
        frmBoreEd ed;
        Open(ed, BoreHubSaw());
        ed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ed));
        QCOMPARE(ed.windowTitle(), QStringLiteral("Bore Editor"));
        QCOMPARE(ed.txtDiameter->text(), QStringLiteral(" 2.000"));
        QVERIFY(ed.action(QStringLiteral("mnuItemPrintBore"))->isEnabled());
        const QByteArray grab = qgetenv("VANTREL_GRAB");
        if (!grab.isEmpty())
            ed.grab().save(QString::fromLocal8Bit(grab));
        const QImage image = ed.picture()->image();
        // The saw centre at the picture's centre, crossed by the centre lines; outlines drawn.
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                drawn += c.red() < 100 && c.green() > 150 && c.blue() > 150;
            }
        QVERIFY(drawn > 200);
        if (grab.isEmpty())
            return;
        // The two spline layouts, for a look: a lobe spline in dialog mode, an involute in typing.
        SawData lobe = BoreSaw(LobeSpline);
        lobe.Bore.SplineNumber = 2;
        SetLobeSplineSize(lobe.Bore);
        Open(ed, lobe);
        ed.grab().save(QString::fromLocal8Bit(grab) + QStringLiteral(".lobe.png"));
        ed.action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        Settings().InvManufacturer = QStringList{QStringLiteral("Acme")};
        SawData involute = BoreSaw(InvoluteSpline);
        involute.Bore.InvoluteFlag = 1;
        involute.Bore.InvoluteSize = 4;
        involute.Bore.Manufacturer = "Acme";
        SetInvoluteSplineSize(involute.Bore);
        Open(ed, involute);
        ed.grab().save(QString::fromLocal8Bit(grab) + QStringLiteral(".involute.png"));
    }
};

VANTREL_QTEST_MAIN(FrmBoreEdTest)
#include "frmBoreEd_qtest.moc"
