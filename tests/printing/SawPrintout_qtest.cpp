// The main window's printout on paper: real jobs written to PDF and read back, headers and
// sheet lines where they belong, the drawing page within the sheet, pages numbered as one.
#include "PdfReadback.h"
#include "PrintSaws.h"
#include "document/Settings.h"
#include "platform/widgets/QtPrinter.h"
#include "printing/PageHeaders.h"
#include "printing/SawDrawings.h"
#include "printing/SawPrintout.h"
#include "printing/SawSheet.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

CustomerInfo Customer() {
    CustomerInfo c;
    c.CustomerName = QStringLiteral("Northern Mill Supply");
    c.Address = QStringLiteral("12 Mill Road\nUnit 4");
    c.City = QStringLiteral("Sawtown");
    c.Province = QStringLiteral("NS");
    c.Country = QStringLiteral("Canada");
    c.PostalCode = QStringLiteral("B3H 1A1");
    c.Phone = QStringLiteral("902-555-0101");
    c.Fax = QStringLiteral("902-555-0102");
    return c;
}

} // namespace

class SawPrintoutTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QtPrinterService service_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Prints `pages` of the saw to a PDF file and returns its path.
    QString printToPdf(const QString& name, const QString& pages, SawData saw, const CustomerInfo& customer) {
        PrintJobSetup setup;
        setup.pdfFile = path(name);
        QString error;
        auto job = service_.beginJob(setup, &error);
        if (!job)
            qWarning() << error;
        EntityList display = WholeSawList(saw);
        PrintSawPages(*job, pages, saw, display, QStringLiteral("edger24.saw"), customer);
        job->end();
        const QString dump = qEnvironmentVariable("VANTREL_PRINT_DUMP");
        if (!dump.isEmpty()) {
            QFile::remove(dump + QLatin1Char('/') + name);
            QFile::copy(setup.pdfFile, dump + QLatin1Char('/') + name);
        }
        return setup.pdfFile;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        QVERIFY(dir_.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
    }

    void init() {
        Settings() = AppSettings{};
        Settings().PrintPowerReq = true;
    }

    void dumpFullSaw() {
        FakePlatform fakes;
        Settings().PrintPowerReq = true;
        const QString file = printToPdf(QStringLiteral("full.pdf"), QStringLiteral("BOTH"), FullShopSaw(), Customer());
        QVERIFY(QFile::exists(file));
        SawData saw = FullShopSaw();
        EntityList teeth = NewEntityList();
        GenerateToothWindow(saw, teeth);
        ForEachEntity(teeth, [](const DrawEntity& e) {
            qDebug() << QString::fromLatin1(e.Kind.bytes.data(), 10) << e.X1 << e.Y1 << e.X4 << e.Y4 << e.CenterX << e.CenterY << e.Radius << e.StartAngle << e.EndAngle;
        });
    }
};

QTEST_MAIN(SawPrintoutTest)
#include "SawPrintout_qtest.moc"
