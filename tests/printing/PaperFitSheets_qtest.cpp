// The bore sheet and the power estimates sheet fit the paper they are printed on (Letter, A4,
// Legal, A5 and Tabloid, to PDF and read back): every word and mark on the printable area, no
// word over another, the power sheet on one page with every line whole.
#include "PaperFit.h"
#include "power/PowerTable.h"
#include "printing/EditorPrints.h"
#include "printing/PowerSheet.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "printing/SheetJob.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class PaperFitSheetsTest : public PaperFitCase {
    Q_OBJECT

private slots:
    void theBoreAndPowerSheetsStayOnTheirPaper_data() { AddPaperRows(); }
    // The bore sheet of a saw with each kind of bore at the print scales a shop uses, and the
    // power sheet of the long wood type: on the paper, the power sheet on one page with every
    // line whole, its value beside its label.
    void theBoreAndPowerSheetsStayOnTheirPaper() {
        QFETCH(int, paper);
        const Paper& p = kPapers[paper];
        FakePlatform fakes; // every question answered Yes
        PageArea area;
        constexpr std::uint8_t kBores[] = {InvoluteSpline, ImportBore, OtherBore};
        // The bore sheet of each bore, its pinholes near the hub reaching out.
        jobs_.verifyFits(
            jobs_.print(p, QStringLiteral("%1-bore.pdf").arg(p.name), PageOrientation::Portrait, area,
                        [&](PrintJob& job) {
                            bool first = true;
                            for (const std::uint8_t bore : kBores)
                                for (const double scale : {1.0, 1.5}) {
                                    Settings().PrintScale = scale;
                                    SawData saw =
                                        LongTextSaw(bore == OtherBore ? std::uint8_t(LobeSpline) : bore);
                                    PinholeSet pinholes[5]{};
                                    pinholes[0].Sets = 1;
                                    pinholes[0].Number = 6;
                                    pinholes[0].Diameter = 0.625;
                                    pinholes[0].BoltCircle = 4.25;
                                    saw.Bore.LobeDiameter = 0.5;
                                    saw.Bore.NumLobes = 8;
                                    if (!first)
                                        job.newPage();
                                    first = false;
                                    PrintBoreSheetJob(job, saw.Bore, pinholes, saw.KeywaySet,
                                                      NewEntityList());
                                }
                        }),
            area);
        // The power sheet of the long wood type.
        SawData power = LongTextSaw(RoundBore);
        power.TotalGulletArea = 0.75;
        PowerTable rows;
        QVERIFY(BuildPowerTable(power, rows, 10));
        const QString powerFile = jobs_.print(p, QStringLiteral("%1-power.pdf").arg(p.name),
                                              PageOrientation::Portrait, area, [&](PrintJob& job) {
                                                  PrintPowerEstimates(job, rows, 10);
                                                  PrintPowerHeader(job, kLongTitle, QDate(2026, 3, 7));
                                              });
        const Printed powerSheet = ReadBack(powerFile);
        jobs_.verifyFits(powerSheet, area);
        QCOMPARE(powerSheet.pdf.pages.size(), 1);
        // Each label with the start of its value (a long value goes on below).
        std::vector<std::pair<int, QStringList>> powerLines;
        for (const PowerLine& l : PowerEstimateLines(rows))
            powerLines.push_back({1, Words(l.label) + Words(l.value).mid(0, 1)});
        jobs_.verifyLinesPrinted(powerSheet, powerLines);
    }
};

VANTREL_QTEST_MAIN(PaperFitSheetsTest)
#include "PaperFitSheets_qtest.moc"
