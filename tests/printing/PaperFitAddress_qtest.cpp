// The customer block at the head of the saw data sheet prints the whole name and address the
// Options take, on every paper a shop prints on (to PDF and read back).
#include "PaperFit.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "printing/SheetJob.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"

using namespace vantrel;
using namespace vantrel::testing;

class PaperFitAddressTest : public PaperFitCase {
    Q_OBJECT

private slots:
    // The customer block at the head of the sheet prints every word of the name and address the
    // Options take (an address of 90 characters on two lines, every member at its full length
    // in wide letters, an address of one wide word), row by row in their order, between the
    // date's line and the sheet, on every paper.
    void theWholeAddressAtTheHeadOfTheSheet() {
        for (const Paper& p : kPapers) {
            FakePlatform fakes;
            // An address of one word as wide as the Options take: its rows are cut where the
            // paper ends.
            CustomerInfo oneWord = WidestCustomer();
            oneWord.Address = QStringLiteral("W").repeated(90);
            const CustomerInfo customers[] = {FullCustomer(), WidestCustomer(), oneWord};
            for (const CustomerInfo& customer : customers) {
                PageArea area;
                const SawData saw = ToothOnlySaw();
                const QString file =
                    jobs_.print(p, QStringLiteral("%1-address-%2.pdf").arg(p.name).arg(&customer - customers),
                                PageOrientation::Portrait, area, [&](PrintJob& job) {
                                    PrintSawPages(job, QStringLiteral("SAWINFO"), saw, EntityList(),
                                                  QStringLiteral("rip20.saw"), customer);
                                });
                const Printed readBack = ReadBack(file);
                jobs_.verifyFits(readBack, area);
                const PdfText& pdf = readBack.pdf;
                const auto sheet = pdf.find(QStringLiteral("Teeth:"), 1);
                QVERIFY(sheet);
                // The block: left of the date and page texts, from the name's line to the sheet
                // (the layout's places, reduced on paper narrower than it).
                const double f = SheetReduction(area);
                QList<PdfWord> block;
                for (const PdfWord& w : pdf.words)
                    if (w.page == 1 && w.yMin >= (area.top + 845 * f) / 20 - 1 && w.yMin < sheet->yMin - 1 &&
                        w.xMin < (area.left + 9500 * f) / 20 - 1)
                        block.append(w);
                std::sort(block.begin(), block.end(), [](const PdfWord& a, const PdfWord& b) {
                    return a.yMin < b.yMin - 1 || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
                });
                QStringList printed;
                double foot = 0;
                for (const PdfWord& w : block) {
                    printed << Words(w.text);
                    foot = std::max(foot, w.yMax);
                }
                const QStringList expected =
                    Words(customer.CustomerName + ' ' + customer.Address + ' ' + customer.City + ' ' +
                          customer.Province + ' ' + customer.PostalCode + QStringLiteral(" Phone: ") +
                          customer.Phone + QStringLiteral(" Fax: ") + customer.Fax);
                // Every character in its order, wherever the rows break.
                QCOMPARE(printed.join(QString()), expected.join(QString()));
                QVERIFY2(foot <= sheet->yMin,
                         qPrintable(QStringLiteral("%1: the block reaches %2, the sheet starts at %3")
                                        .arg(p.name)
                                        .arg(foot)
                                        .arg(sheet->yMin)));
            }
        }
    }
};

VANTREL_QTEST_MAIN(PaperFitAddressTest)
#include "PaperFitAddress_qtest.moc"
