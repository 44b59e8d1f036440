// The variable-pitch section fits the paper it is printed on (Letter, A4, Legal, A5 and
// Tabloid, to PDF and read back): on its landscape pages at the print scale, drawing on each.
#include "PaperFit.h"
#include "SectionJoins.h"
#include "printing/EditorPrints.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class PaperFitSectionsTest : public PaperFitCase {
    Q_OBJECT

private slots:
    void theSectionStaysOnItsPaper_data() { AddPaperRows(); }
    // The variable-pitch section on its pages at each print scale, with drawing on each page:
    // a coarse segment at 1 and 1.5, a deep one at 2, which is taller than every paper, and the
    // 72 in saw's segment, about 18 in tall, at 1.
    void theSectionStaysOnItsPaper() {
        QFETCH(int, paper);
        const Paper& p = kPapers[paper];
        FakePlatform fakes; // every question answered Yes
        PageArea area;
        // The sections one after the other in one file (read back at once).
        const std::pair<SawData, double> sections[] = {{CoarseVariableSaw(), 1.0},
                                                       {CoarseVariableSaw(), 1.5},
                                                       {DeepVariableSaw(), 2.0},
                                                       {SawFromFile("vp72-15T-tall.saw"), 1.0}};
        const Printed pages = ReadBack(jobs_.print(p, QStringLiteral("%1-segments.pdf").arg(p.name),
                                                   PageOrientation::Landscape, area, [&](PrintJob& job) {
                                                       for (const auto& [saw, scale] : sections) {
                                                           Settings().PrintScale = scale;
                                                           if (&saw != &sections[0].first)
                                                               job.newPage();
                                                           PrintToothShapeJob(job, saw);
                                                       }
                                                   }));
        jobs_.verifyFits(pages, area);
        int first = 1;
        for (const auto& [saw, scale] : sections) {
            jobs_.verifySectionPages(pages, first, area, saw, scale);
            EntityList list = NewEntityList();
            SawData copy = saw;
            GenerateToothWindow(copy, list);
            first += LayOutSection(list, scale, area).pages;
        }
        QCOMPARE(first - 1, int(pages.pages.size()));
    }
};

VANTREL_QTEST_MAIN(PaperFitSectionsTest)
#include "PaperFitSections_qtest.moc"
