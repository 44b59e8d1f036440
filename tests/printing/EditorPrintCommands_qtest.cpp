// The print commands of the editors and the power windows: what each prints once a printer is
// chosen, their refusals before the printer dialog, and the cancel paths, which leave the
// editor unlocked and its record as it was.
#include "document/Handover.h"
#include "document/Settings.h"
#include "editors/EditorPrints.h"
#include "editors/bore/frmBoreEd.h"
#include "editors/tooth/frmToothEd.h"
#include "editors/tooth/frmVariable.h"
#include "power/PowerTable.h"
#include "powerwindows/frmPower.h"
#include "powerwindows/frmPowerEst.h"
#include "printing/EditorPrints.h"
#include "printing/frmPrinter.h"
#include "support/Fakes.h"
#include "support/WorkedExample.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Answers the printer dialog once it is up: OK on the first printer, or Cancel.
void AnswerPrinterDialog(bool ok, bool* shown = nullptr) {
    QTimer::singleShot(0, [ok, shown] {
        auto* dlg = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        if (shown)
            *shown = true;
        QTest::mouseClick(ok ? dlg->cmdOK : dlg->cmdCancel, Qt::LeftButton);
    });
}

SawData PlainSaw() {
    SawData s = WorkedExampleSaw(SquareBack);
    s.HasTooth = kOn;
    return s;
}

// 30 inches, 40 teeth, segments of five teeth over 45 degrees: two pages at the print scale 1.
SawData CommandsVariableSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 30;
    s.NumTeeth = 40;
    s.HookAngle = 18;
    s.ClearanceAngle = 12;
    s.GulletRadius = 0.375;
    s.GulletBackAngle = 25;
    s.TipClearance = 0.0625;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 5;
    s.General.SegmentAngle = {8, 9, 10, 8.5, 9.5, 0, 0};
    return s;
}

SawData PowerSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.HasGeneral = kOn;
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.General.PlateThickness = 0.125;
    s.General.TipKerf = 0.1875;
    s.General.RPM = 3600;
    s.General.MaxDepthOfCut = 2;
    s.General.FeedRate = 200;
    s.General.WoodType = "Redwood";
    s.General.HorsePower = 13.14348;
    s.Bite = 0.01111;
    s.TotalGulletArea = 0.75;
    return s;
}

} // namespace

class EditorPrintCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Settings() = AppSettings{}; }

    // A saw without variable pitch prints the tooth-shape picture on a portrait page; the
    // editor's saw is not changed and the editor ends unlocked.
    void toothShapePrintsThePicture() {
        FakePlatform fakes;
        frmToothEd ed;
        TransferToToothEditor(PlainSaw(), ed);
        QAction* entry = ed.action(QStringLiteral("mnuItemPrintShape"));
        QVERIFY(entry && entry->isEnabled());
        const SawData before = ed.ToothSaw;
        AnswerPrinterDialog(true);
        entry->trigger();
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        QCOMPARE(r.setup.orientation, PageOrientation::Portrait);
        QCOMPARE(r.setup.printerName, QStringLiteral("Office Laser"));
        QVERIFY(r.ended && !r.aborted);
        QCOMPARE(r.pages, 1);
        const auto images = r.callsOf(PrintCall::Kind::Image);
        QCOMPARE(images.size(), std::size_t(1));
        QCOMPARE(images[0].values, (std::vector<double>{3000, 1300, 6480, 12960}));
        QVERIFY(r.callsOf(PrintCall::Kind::Text).empty());
        QVERIFY(!ed.IsLocked());
        QCOMPARE(ed.ToothSaw.NumTeeth, before.NumTeeth);
        QCOMPARE(ed.ToothSaw.General.VariablePitch, before.General.VariablePitch);
        QVERIFY(fakes.messages.shown.empty());
    }

    // A variable-pitch saw prints its segment on landscape pages, after the question; a No
    // drops the job with no further message; a cancelled dialog prints nothing.
    void toothShapeOfAVariablePitchSaw() {
        FakePlatform fakes;
        frmToothEd ed;
        TransferToToothEditor(CommandsVariableSaw(), ed);
        QVERIFY(isOn(ed.ToothSaw.General.VariablePitch));
        QAction* entry = ed.action(QStringLiteral("mnuItemPrintShape"));

        fakes.messages.answers.push_back(MsgAnswer::Yes);
        AnswerPrinterDialog(true);
        entry->trigger();
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        QCOMPARE(fakes.printer.lastJob().setup.orientation, PageOrientation::Landscape);
        QVERIFY(fakes.printer.lastJob().ended);
        QCOMPARE(fakes.printer.lastJob().pages, 2);
        QCOMPARE(fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(fakes.messages.shown[0].title, QStringLiteral("Variable Pitch Printout."));

        fakes.messages.answers.push_back(MsgAnswer::No);
        AnswerPrinterDialog(true);
        entry->trigger();
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(2));
        QVERIFY(fakes.printer.lastJob().aborted && !fakes.printer.lastJob().ended);
        QVERIFY(fakes.printer.lastJob().calls.empty());
        QCOMPARE(fakes.messages.shown.size(), std::size_t(2)); // the question alone
        QVERIFY(!ed.IsLocked());

        bool shown = false;
        AnswerPrinterDialog(false, &shown);
        entry->trigger();
        QVERIFY(shown);
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(2));
        QCOMPARE(fakes.messages.shown.size(), std::size_t(2));
        QVERIFY(!ed.IsLocked());
    }

    // The bore sheet is refused before any dialog for bores that are plain circles or none,
    // and prints the data and the drawing for a lobe spline.
    void printBore() {
        FakePlatform fakes;
        frmToothEd editor; // any editor frame
        PinholeSet pinholes[5]{};
        KeywaySet keyways[4]{};
        EntityList imported = NewEntityList();
        int redraws = 0;
        for (const int style : {0, int(RoundBore), int(OtherBore)}) {
            BoreData bore;
            bore.BoreStyle = static_cast<std::uint8_t>(style);
            const auto outcome =
                PrintBoreCommand(editor, bore, pinholes, keyways, imported, [&redraws] { ++redraws; });
            QVERIFY(!outcome);
            QCOMPARE(fakes.messages.shown.back().title, QStringLiteral("Print Bore!"));
            QCOMPARE(fakes.messages.shown.back().text,
                     QStringLiteral("Available for only Lobe Spline, \nInvolute Spline, and Imported Bore"));
        }
        QVERIFY(fakes.printer.jobs.empty());
        QCOMPARE(redraws, 0);

        BoreData lobes;
        lobes.BoreStyle = LobeSpline;
        lobes.MajorDiameter = 2.5;
        lobes.MinorDiameter = 2.0;
        lobes.LobeDiameter = 0.53;
        lobes.NumLobes = 12;
        pinholes[0].Sets = 1;
        pinholes[0].Number = 4;
        pinholes[0].Diameter = 0.5;
        pinholes[0].BoltCircle = 4;
        AnswerPrinterDialog(false);
        QCOMPARE(PrintBoreCommand(editor, lobes, pinholes, keyways, imported, [&redraws] { ++redraws; }),
                 PrintOutcome::Cancelled);
        QVERIFY(fakes.printer.jobs.empty());
        QCOMPARE(redraws, 0);
        AnswerPrinterDialog(true);
        QCOMPARE(PrintBoreCommand(editor, lobes, pinholes, keyways, imported, [&redraws] { ++redraws; }),
                 PrintOutcome::Printed);
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        QCOMPARE(r.setup.orientation, PageOrientation::Portrait);
        QVERIFY(r.ended);
        QVERIFY(r.findText(QStringLiteral("Bore:")));
        QVERIFY(r.findText(QStringLiteral(" Lobe Spline")));
        // 24 arcs of the lobes and roots, and the four pinholes.
        QCOMPARE(r.callsOf(PrintCall::Kind::Arc).size(), std::size_t(24 + 4));
        QCOMPARE(redraws, 1);
        QVERIFY(!editor.IsLocked());
    }

    // The bore editor's entry prints its working bore, sent or not, and redraws its preview.
    void theBoreEditorsPrintBore() {
        FakePlatform fakes;
        frmBoreEd ed;
        SawData saw;
        saw.HasBore = kOn;
        saw.Bore.BoreStyle = RoundBore;
        saw.Bore.BoreDiameter = 2;
        TransferToBoreEditor(saw, ed);
        QAction* entry = ed.action(QStringLiteral("mnuItemPrintBore"));
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
        QCOMPARE(fakes.messages.shown.back().title, QStringLiteral("Print Bore!"));
        QVERIFY(fakes.printer.jobs.empty());

        ed.WorkBore.BoreStyle = LobeSpline;
        ed.WorkBore.MajorDiameter = 2.5;
        ed.WorkBore.MinorDiameter = 2.0;
        ed.WorkBore.LobeDiameter = 0.53;
        ed.WorkBore.NumLobes = 12;
        const BoreData before = ed.WorkBore;
        const int redraws = ed.PreviewRedraws();
        AnswerPrinterDialog(true);
        entry->trigger();
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        QVERIFY(fakes.printer.lastJob().ended);
        QVERIFY(fakes.printer.lastJob().findText(QStringLiteral(" Lobe Spline")));
        QCOMPARE(fakes.printer.lastJob().callsOf(PrintCall::Kind::Arc).size(), std::size_t(24));
        QVERIFY(ed.WorkBore == before);
        QVERIFY(ed.PreviewRedraws() > redraws);
        QVERIFY(!ed.IsLocked());
    }

    // Print Segment prints the segment with the working values and puts the editor's record
    // back on every path; only OK hands anything back.
    void printSegmentRestoresTheRecord() {
        FakePlatform fakes;
        frmVariable dlg;
        dlg.Tag = kVariableTagViewer;
        TransferToVariableEditor(CommandsVariableSaw(), dlg, kVariableTagViewer);
        QVERIFY(dlg.cmdPrint->isEnabled());
        // A changed pitch: the working values differ from the record.
        QLineEdit* first = dlg.txtToothAngle[0];
        first->setText(QStringLiteral("8"));
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(dlg.Model().ToothAngle[0], 8.0);
        const SawData before = dlg.Model().Saw();

        AnswerPrinterDialog(false);
        QTest::mouseClick(dlg.cmdPrint, Qt::LeftButton);
        QVERIFY(fakes.printer.jobs.empty());
        QVERIFY(dlg.Model().Saw() == before);

        fakes.messages.answers.push_back(MsgAnswer::Yes);
        AnswerPrinterDialog(true);
        QTest::mouseClick(dlg.cmdPrint, Qt::LeftButton);
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        QCOMPARE(fakes.printer.lastJob().setup.orientation, PageOrientation::Landscape);
        QVERIFY(fakes.printer.lastJob().ended);
        QVERIFY(dlg.Model().Saw() == before);
        QCOMPARE(dlg.Model().ToothAngle[0], 8.0);

        fakes.messages.answers.push_back(MsgAnswer::No);
        AnswerPrinterDialog(true);
        QTest::mouseClick(dlg.cmdPrint, Qt::LeftButton);
        QVERIFY(fakes.printer.lastJob().aborted);
        QVERIFY(dlg.Model().Saw() == before);
    }

    // A segment with nothing to print says so and leaves no job.
    void anEmptySegmentPrintsNothing() {
        FakePlatform fakes;
        AnswerPrinterDialog(true);
        QCOMPARE(PrintSegmentCommand(nullptr, SawData{}), PrintOutcome::NothingPrinted);
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        QVERIFY(fakes.printer.lastJob().aborted && fakes.printer.lastJob().calls.empty());
        QCOMPARE(fakes.messages.lastText(), QStringLiteral("Nothing was printed."));
    }

    // Print Results needs a percent first; then it prints the sheet of the table it builds.
    // The estimates window prints the table it shows.
    void powerPrints() {
        FakePlatform fakes;
        Settings().CurrentSawFile = QStringLiteral("ripper.saw");
        frmPower power;
        TransferToPowerEditor(PowerSaw(), power);
        QVERIFY(power.cmdPrint->isEnabled());
        QTest::mouseClick(power.cmdPrint, Qt::LeftButton);
        QCOMPARE(fakes.messages.lastText(),
                 QStringLiteral("You must first select a percent from the above list."));
        QCOMPARE(fakes.messages.shown.back().title, QStringLiteral("Select Percent"));
        QVERIFY(fakes.printer.jobs.empty());

        power.cboPercent->setEditText(QStringLiteral("10 Percent"));
        AnswerPrinterDialog(true);
        QTest::mouseClick(power.cmdPrint, Qt::LeftButton);
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        const FakePrintJobRecord& r = fakes.printer.lastJob();
        QCOMPARE(r.setup.orientation, PageOrientation::Portrait);
        QVERIFY(r.ended);
        QVERIFY(r.findText(QStringLiteral("Power estimates based on increasing feedrate by 10 percent")));
        QVERIFY(r.findText(QStringLiteral("ripper.saw")));
        QVERIFY(r.findText(QStringLiteral(" 3961   *")));

        PowerTable table;
        QVERIFY(BuildPowerTable(PowerSaw(), table, 15));
        frmPowerEst estimates;
        TransferPowerEstimates(table, 15, estimates);
        AnswerPrinterDialog(false);
        QTest::mouseClick(estimates.cmdPrint, Qt::LeftButton);
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(1));
        AnswerPrinterDialog(true);
        QTest::mouseClick(estimates.cmdPrint, Qt::LeftButton);
        QCOMPARE(fakes.printer.jobs.size(), std::size_t(2));
        QVERIFY(fakes.printer.lastJob().findText(
            QStringLiteral("Power estimates based on increasing feedrate by 15 percent")));
    }
};

VANTREL_QTEST_MAIN(EditorPrintCommandsTest)
#include "EditorPrintCommands_qtest.moc"
