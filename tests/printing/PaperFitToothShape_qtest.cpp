// The tooth editor's tooth-shape picture fits the paper it is printed on (Letter, A4, Legal, A5
// and Tabloid, to PDF and read back) at the print scales a shop uses.
#include "PaperFit.h"
#include "printing/EditorPrints.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class PaperFitToothShapeTest : public PaperFitCase {
    Q_OBJECT

private slots:
    void theToothShapeStaysOnItsPaper_data() { AddPaperRows(); }
    // The tooth-shape picture at the print scales a shop uses.
    void theToothShapeStaysOnItsPaper() {
        QFETCH(int, paper);
        const Paper& p = kPapers[paper];
        FakePlatform fakes;
        PageArea area;
        jobs_.verifyFits(jobs_.print(p, QStringLiteral("%1-tooth.pdf").arg(p.name), PageOrientation::Portrait,
                                     area,
                                     [&](PrintJob& job) {
                                         for (const double scale : {1.0, 1.5}) {
                                             Settings().PrintScale = scale;
                                             if (scale > 1)
                                                 job.newPage();
                                             PrintToothShapeJob(job, FullShopSaw());
                                         }
                                     }),
                         area);
    }
};

VANTREL_QTEST_MAIN(PaperFitToothShapeTest)
#include "PaperFitToothShape_qtest.moc"
