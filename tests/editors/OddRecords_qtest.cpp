// Saw records holding values no window can set, as a saw file from an older version or another
// tool may: every window that opens a saw record opens it, shows it and hands it back with
// every number a number, and the printouts draw nothing that is not one.
#include "../printing/PrintSaws.h"
#include "document/Handover.h"
#include "document/SawCodec.h"
#include "document/SawData.h"
#include "document/Settings.h"
#include "editors/bore/frmBoreEd.h"
#include "editors/keyways_pinholes/frmKeywayEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "editors/slots/frmSlotEd.h"
#include "editors/tooth/frmToothEd.h"
#include "editors/tooth/frmVariable.h"
#include "powerwindows/frmGeneral.h"
#include "powerwindows/frmPower.h"
#include "printing/EditorPrints.h"
#include "printing/PrintCommand.h"
#include "printing/SawPrintout.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// A main window that takes every saw it is handed.
struct TakingViewer : ViewerPort {
    int taken = 0;
    SawData saw{};
    void take() {
        ++taken;
        saw = TransferSaw;
    }
    bool SetToothInfo() override {
        take();
        return true;
    }
    void SetBoreInfo() override { take(); }
    void SetPinholeInfo() override { take(); }
    void SetKeywayInfo() override { take(); }
    void SetVariableInfo() override { take(); }
    void SetSlotInfo() override { take(); }
    void SetInputInfo() override { take(); }
    void SetPowerInfo() override { take(); }
    void SetGeneralInfo() override { take(); }
    void SetUndoRedoEnabled(bool, bool) override {}
};

// Every real of the record is a number: packing writes a value that is not one as 0, so
// the record read back differs.
bool AllNumbers(const SawData& saw) {
    SawData back;
    return UnpackSawData(PackSawData(saw), back) && back == saw;
}

// The reals and the counts and codes of a record, to be given odd values.
std::vector<std::function<double&(SawData&)>> Reals() {
    std::vector<std::function<double&(SawData&)>> out;
    for (double SawData::*f : {&SawData::Diameter,
                               &SawData::TipClearance,
                               &SawData::HookAngle,
                               &SawData::ClearanceAngle,
                               &SawData::SeatWidth,
                               &SawData::SeatHeight,
                               &SawData::GulletRadius,
                               &SawData::GulletDepth,
                               &SawData::MinimumDepth,
                               &SawData::TotalGulletArea,
                               &SawData::GulletBackAngle,
                               &SawData::GulletBackRadius,
                               &SawData::Gullet1stRadius,
                               &SawData::Gullet2ndRadius,
                               &SawData::Gullet3rdRadius,
                               &SawData::GulletWidth,
                               &SawData::Bite,
                               &SawData::AreaBelowTipRequired,
                               &SawData::AreaBelowTipActual,
                               &SawData::GulletBottomAngle,
                               &SawData::ToothFaceLength})
        out.push_back([f](SawData& s) -> double& { return s.*f; });
    for (double BoreData::*f :
         {&BoreData::BoreDiameter, &BoreData::MajorDiameter, &BoreData::MinorDiameter,
          &BoreData::LobeDiameter, &BoreData::InvoluteFilletRadius, &BoreData::InvoluteClearance})
        out.push_back([f](SawData& s) -> double& { return s.Bore.*f; });
    for (double SawGeneralData::*f :
         {&SawGeneralData::TipSize, &SawGeneralData::PlateThickness, &SawGeneralData::TipKerf,
          &SawGeneralData::FaceBevel, &SawGeneralData::TopBevel, &SawGeneralData::Tension,
          &SawGeneralData::MaxDepthOfCut, &SawGeneralData::FeedRate, &SawGeneralData::HorsePower})
        out.push_back([f](SawData& s) -> double& { return s.General.*f; });
    for (std::size_t i = 0; i < 5; ++i) {
        out.push_back([i](SawData& s) -> double& { return s.General.SegmentAngle[i]; });
        out.push_back([i](SawData& s) -> double& { return s.General.SegmentDepth[i]; });
    }
    for (std::size_t i = 0; i < 2; ++i) {
        for (double PinholeSet::*f :
             {&PinholeSet::Diameter, &PinholeSet::BoltCircle, &PinholeSet::StartAngle})
            out.push_back([i, f](SawData& s) -> double& { return s.PinholeSet[i].*f; });
        for (double SlotSet::*f :
             {&SlotSet::HookAngle, &SlotSet::HoleDiameter, &SlotSet::BoltCircle, &SlotSet::StartAngle,
              &SlotSet::Width, &SlotSet::TotalLength, &SlotSet::FaceLength})
            out.push_back([i, f](SawData& s) -> double& { return s.SlotSet[i].*f; });
        for (double KeywaySet::*f :
             {&KeywaySet::Width, &KeywaySet::Depth, &KeywaySet::FilletRadius, &KeywaySet::StartAngle})
            out.push_back([i, f](SawData& s) -> double& { return s.KeywaySet[i].*f; });
    }
    return out;
}

std::vector<std::function<void(SawData&, int)>> Counts() {
    return {
        [](SawData& s, int v) { s.NumTeeth = std::int16_t(v); },
        [](SawData& s, int v) { s.ToothStyle = std::int16_t(v); },
        [](SawData& s, int v) { s.Bore.BoreStyle = std::uint8_t(v); },
        [](SawData& s, int v) { s.Bore.NumLobes = std::int16_t(v); },
        [](SawData& s, int v) { s.Bore.InvoluteSize = std::int16_t(v); },
        [](SawData& s, int v) { s.General.TipType = std::int16_t(v); },
        [](SawData& s, int v) { s.General.NumberOfSaws = v; },
        [](SawData& s, int v) { s.General.RPM = v; },
        [](SawData& s, int v) { s.General.TeethPerSegment = std::int16_t(v); },
        [](SawData& s, int v) { s.PinholeSet[0].Sets = std::int16_t(v); },
        [](SawData& s, int v) { s.PinholeSet[1].Number = std::int16_t(v); },
        [](SawData& s, int v) { s.SlotSet[0].Sets = std::int16_t(v); },
        [](SawData& s, int v) { s.SlotSet[0].Style = std::int16_t(v); },
        [](SawData& s, int v) { s.SlotSet[0].Number = std::int16_t(v); },
        [](SawData& s, int v) { s.KeywaySet[0].Sets = std::uint8_t(v); },
        [](SawData& s, int v) { s.KeywaySet[1].Number = std::uint8_t(v); },
    };
}

// A whole shop saw (teeth with a variable pitch, a bore, keyway, pinhole and slot sets,
// general and power data) with a few of its values made odd, as the saw-file reader reads any
// record: huge and tiny reals, counts and codes out of range.
SawData OddRecord(QRandomGenerator& random) {
    SawData saw = FullShopSaw();
    saw.General.VariablePitch = random.bounded(2) == 0 ? kOn : kOff;
    saw.General.TeethPerSegment = 4;
    saw.General.SegmentAngle = {9, 10, 11, 10, 0, 0, 0};
    saw.General.SegmentDepth = {0.5, 0.5, 0.5, 0.5, 0, 0, 0};
    saw.Bore.BoreStyle = std::uint8_t(random.bounded(1, 6));
    saw.Bore.MajorDiameter = 2.75;
    saw.Bore.MinorDiameter = 2.5;
    saw.Bore.LobeDiameter = 0.5;
    saw.Bore.NumLobes = 8;
    saw.Bore.InvoluteSize = 2;
    saw.Bore.InvoluteFlag = 1;
    static const auto reals = Reals();
    static const auto counts = Counts();
    const double odd[] = {1e305, -1e305, 1e30, -1e30, -1, 0, 1e-300, 1e9, 360, -720};
    const int oddCounts[] = {-32768, -1, 0, 1, 2, 7, 255, 32767, 100000};
    if (random.bounded(8) == 0) {
        // Every real at once at the same odd value: arithmetic that multiplies them overflows.
        const double v = odd[random.bounded(int(std::size(odd)))];
        for (const auto& real : reals)
            real(saw) = v;
    }
    for (int k = 1 + random.bounded(4); k > 0; --k)
        reals[std::size_t(random.bounded(int(reals.size())))](saw) = odd[random.bounded(int(std::size(odd)))];
    if (random.bounded(2) == 0)
        counts[std::size_t(random.bounded(int(counts.size())))](
            saw, oddCounts[random.bounded(int(std::size(oddCounts)))]);
    return saw;
}

// No box of the window shows a value that is not a number.
void VerifyBoxes(const QWidget& window, int n) {
    for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
        const QString text = box->text().toLower();
        QVERIFY2(
            !text.contains(QStringLiteral("inf")) && !text.contains(QStringLiteral("nan")),
            qPrintable(QStringLiteral("record %1: %2 shows %3").arg(n).arg(box->objectName(), box->text())));
    }
}

} // namespace

class OddRecordsTest : public QObject {
    Q_OBJECT

    // Opens `count` odd records in a window and hands each back: `open` builds the window
    // with the record and hands it over, `send` presses its OK.
    template <typename Window>
    void each(int count, quint32 seed, const std::function<void(Window&, const SawData&)>& open,
              const std::function<void(Window&)>& send) {
        QRandomGenerator random(seed);
        int taken = 0;
        for (int n = 0; n < count; ++n) {
            FakePlatform fakes;
            Settings() = AppSettings{};
            // Typing mode: a box takes what is typed into it.
            Settings().ToothShapeDialog = Settings().BoreDialog = Settings().PinholeDialog =
                Settings().KeywayDialog = Settings().SlotDialog = false;
            TakingViewer viewer;
            RegisterViewer(&viewer);
            const SawData saw = OddRecord(random);
            QVERIFY(AllNumbers(saw));
            {
                Window window;
                open(window, saw);
                VerifyBoxes(window, n);
                // A value or two typed into boxes, so that the window computes with the others.
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                QList<QLineEdit*> boxes;
                for (QLineEdit* box : window.template findChildren<QLineEdit*>())
                    if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
                        boxes.append(box);
                const char* const typed[] = {"1", "1e305", "-1e305", "0", "2.5"};
                for (int k = 0; k < 2 && !boxes.isEmpty(); ++k) {
                    QLineEdit* box = boxes[random.bounded(int(boxes.size()))];
                    box->setFocus(Qt::OtherFocusReason);
                    box->selectAll();
                    QTest::keyClicks(box, QString::fromLatin1(typed[random.bounded(int(std::size(typed)))]));
                    QTest::keyClick(box, Qt::Key_Return);
                    QCoreApplication::processEvents();
                }
                VerifyBoxes(window, n);
                send(window);
                VerifyBoxes(window, n);
            }
            if (viewer.taken > 0) {
                ++taken;
                QVERIFY2(AllNumbers(viewer.saw), qPrintable(QStringLiteral("record %1").arg(n)));
            }
            RegisterViewer(nullptr);
        }
        // Many records are taken: the windows refuse only a saw they cannot send (an odd value
        // often leaves teeth that cannot be cut: a seat 360 in high, a segment of 100,000 teeth).
        QVERIFY2(taken * 3 >= count, qPrintable(QStringLiteral("%1 of %2 taken").arg(taken).arg(count)));
    }

private slots:
    // The check itself: a real that is not a number is seen.
    void aValueThatIsNotANumberIsSeen() {
        SawData saw = FullShopSaw();
        QVERIFY(AllNumbers(saw));
        saw.General.HorsePower = std::numeric_limits<double>::infinity();
        QVERIFY(!AllNumbers(saw));
        saw.General.HorsePower = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!AllNumbers(saw));
    }

    void theEditors() {
        each<frmToothEd>(
            12, 1, [](frmToothEd& w, const SawData& s) { TransferToToothEditor(s, w); },
            [](frmToothEd& w) { w.SendToViewer(); });
        each<frmBoreEd>(
            12, 2, [](frmBoreEd& w, const SawData& s) { TransferToBoreEditor(s, w); },
            [](frmBoreEd& w) { w.SendToViewer(); });
        each<frmKeywayEd>(
            12, 3, [](frmKeywayEd& w, const SawData& s) { TransferToKeywayEditor(s, w); },
            [](frmKeywayEd& w) { w.SendToViewer(); });
        each<frmPinholeEd>(
            12, 4, [](frmPinholeEd& w, const SawData& s) { TransferToPinholeEditor(s, w); },
            [](frmPinholeEd& w) { w.SendToViewer(); });
        each<frmSlotEd>(
            12, 5, [](frmSlotEd& w, const SawData& s) { TransferToSlotEditor(s, w); },
            [](frmSlotEd& w) { w.SendToViewer(); });
    }

    void theVariablePitchGeneralAndPowerWindows() {
        each<frmVariable>(
            30, 6,
            [](frmVariable& w, const SawData& s) {
                w.Tag = kVariableTagViewer;
                TransferToVariableEditor(s, w, kVariableTagViewer);
            },
            [](frmVariable& w) { QTest::mouseClick(w.cmdOK, Qt::LeftButton); });
        each<frmGeneral>(
            30, 7, [](frmGeneral& w, const SawData& s) { TransferToGeneralEditor(s, w); },
            [](frmGeneral& w) { QTest::mouseClick(w.cmdOK, Qt::LeftButton); });
        each<frmPower>(
            30, 8, [](frmPower& w, const SawData& s) { TransferToPowerEditor(s, w); },
            [](frmPower& w) { QTest::mouseClick(w.cmdOK, Qt::LeftButton); });
    }

    // The printouts of odd records: every position and size handed to the printer a number.
    void thePrintouts() {
        QRandomGenerator random(9);
        for (int n = 0; n < 40; ++n) {
            FakePlatform fakes;
            Settings() = AppSettings{};
            Settings().PrintPowerReq = true;
            SawData saw = OddRecord(random);
            const EntityList display = WholeSawList(saw);
            const auto print = [&](const std::function<void(PrintJob&)>& draw) {
                auto job = fakes.printer.beginJob(PrintJobSetup{});
                try {
                    draw(*job);
                } catch (const PrintDeclined&) {
                }
                for (const PrintCall& c : fakes.printer.lastJob().calls)
                    for (const double v : c.values)
                        QVERIFY2(std::isfinite(v),
                                 qPrintable(QStringLiteral("record %1: %2").arg(n).arg(c.text)));
            };
            print([&](PrintJob& job) {
                PrintSawPages(job, QStringLiteral("BOTH"), saw, display, QStringLiteral("odd.saw"),
                              CustomerInfo{});
            });
            print([&](PrintJob& job) {
                PrintBoreSheetJob(job, saw.Bore, saw.PinholeSet, saw.KeywaySet, NewEntityList());
            });
            print([&](PrintJob& job) { PrintToothShapeJob(job, saw); });
            SawData plain = saw;
            plain.General.VariablePitch = kOff;
            print([&](PrintJob& job) { PrintToothShapeJob(job, plain); });
        }
    }
};

VANTREL_QTEST_MAIN(OddRecordsTest)
#include "OddRecords_qtest.moc"
