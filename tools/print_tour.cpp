// Prints every sheet of the program to PDF files through its own windows, as a user would: the
// main window's Print (both, the data sheet alone, the drawing alone), the tooth editor's Print
// Tooth Shape, the bore editor's Print Bore, the variable-pitch editor's Print Segment, and the
// power windows' Print Results and Print. The saws have every section and every text field at
// its full stored length; each is printed on Letter and on A4 (the PDF job's paper follows the
// locale) at the print scales given. The printer dialog is answered with the PDF file entry and
// every question with Yes; each file is FOLDER/PAPER-SCALE-SAW-SHEET.pdf, and a line tells what
// was printed and every message shown. Read the files back with pdftotext -bbox and pdftoppm.
// With --printer NAME (once or more) the sheets go to those installed printers instead, each
// job named by its saw file as the program names it, and a line tells whether it was sent.
// Run it with a settings folder of its own, e.g.
//   XDG_CONFIG_HOME=$(mktemp -d) QT_QPA_PLATFORM=offscreen print_tour FOLDER [--printer NAME] [SCALE ...]
#include "document/SawData.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "mainwindow/frmViewer.h"
#include "mainwindow/modMain.h"
#include "platform/Platform.h"
#include "qtplatform/QtPlatform.h"
#include "printing/PrintCommand.h"
#include "printing/frmPrinter.h"
#include "prompts/QtPrompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using namespace vantrel;

namespace {

QString gFolder;
QString gNextPdf;          // the file the next print goes to
QString gEntry;            // the printer list's entry the tour chooses
int gPrintingMessages = 0; // messages that tell a print went wrong or printed nothing
QString gPages = "BOTH";   // the main window's page choice
int gFaults = 0;

void Note(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Every message is told on the output and answered Yes (or OK).
class AnsweringMessages final : public MessageService {
public:
    MsgAnswer show(const QString& title, const QString& text, MsgIcon, MsgButtons buttons) override {
        Note(
            QStringLiteral("  message \"%1\": %2").arg(title, QString(text).replace(QLatin1Char('\n'), ' ')));
        if (title == QLatin1String("Printing"))
            ++gPrintingMessages;
        switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
        case MsgButtons::YesNoDefaultNo:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        default:
            return MsgAnswer::Ok;
        }
    }
};

// The PDF file chooser answers with the file the tour is printing next.
class PdfFiles final : public FileChooser {
public:
    std::optional<QString> chooseOpen(const FileChoice&) override { return std::nullopt; }
    std::optional<QString> chooseSave(const FileChoice&) override {
        if (gNextPdf.isEmpty())
            return std::nullopt;
        return gNextPdf;
    }
};

// Answers a printer dialog that is up: the tour's printer entry, the page choice, OK.
void AnswerPrinterDialog() {
    auto* dialog = qobject_cast<frmPrinter*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible())
        return;
    const int entry = dialog->cboPrinters->findText(gEntry);
    if (entry < 0) {
        Note(QStringLiteral("  no printer %1 in the list").arg(gEntry));
        dialog->cmdCancel->click();
        return;
    }
    dialog->SelectPrinterEntry(entry);
    if (auto* pages = qobject_cast<frmPrinterPage*>(dialog)) {
        QRadioButton* choice = gPages == QLatin1String("SAWINFO")      ? pages->optSawInfo
                               : gPages == QLatin1String("SAWDRAWING") ? pages->optSawDrawing
                                                                       : pages->optBoth;
        choice->click();
    }
    dialog->cmdOK->click();
}

// Runs `print`, which prints to `file`, and tells whether the file was written; on a printer,
// whether the job was sent.
void Printed(const QString& file, const std::function<void()>& print) {
    if (gEntry != kPdfFileEntry) {
        const int before = gPrintingMessages;
        print();
        const bool sent = gPrintingMessages == before;
        if (!sent)
            ++gFaults;
        Note(QStringLiteral("%1 %2 to %3")
                 .arg(sent ? QStringLiteral("sent") : QStringLiteral("NOT SENT"), file, gEntry));
        return;
    }
    gNextPdf = gFolder + QLatin1Char('/') + file;
    QFile::remove(gNextPdf);
    print();
    const bool written = QFileInfo(gNextPdf).size() > 0;
    if (!written)
        ++gFaults;
    Note(QStringLiteral("%1 %2").arg(written ? QStringLiteral("wrote") : QStringLiteral("NOT WRITTEN"),
                                     gNextPdf));
    gNextPdf.clear();
}

// Opens a modal window with `open`, runs `inside` once it has shown and settled, then closes it.
// Some windows open after a busy pause of their own, longer on a loaded machine: the window is
// waited for (up to half a minute) rather than given a fixed time.
void InModal(const std::function<void()>& open, const std::function<void()>& inside) {
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer;
    poll->setInterval(100);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, before, inside] {
        QWidget* shown = QApplication::activeModalWidget();
        *waited += poll->interval();
        if ((shown == nullptr || shown == before || !shown->isVisible()) && *waited < 30000)
            return;
        poll->stop();
        poll->deleteLater();
        const QPointer<QWidget> w = shown != before ? shown : nullptr;
        QTimer::singleShot(300, [w, inside] {
            inside();
            QApplication::processEvents();
            if (auto* cancel = w ? w->findChild<QPushButton*>(QStringLiteral("cmdCancel")) : nullptr;
                cancel != nullptr && cancel->isVisible())
                cancel->click();
            else if (w)
                w->close();
        });
    });
    poll->start();
    open();
    QApplication::processEvents();
}

QString Repeat(const QString& text, int length) {
    return text.repeated(length / std::max<qsizetype>(1, text.size()) + 1).left(length);
}

// Teeth with a seat, variable pitch, a round bore with two keyway sets, two pinhole sets, two
// slot sets, general data and power requirements; every text at its full length.
SawData FullSaw() {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = SquareBack;
    s.Diameter = 24;
    s.NumTeeth = 36;
    s.HookAngle = 18;
    s.ClearanceAngle = 12;
    s.GulletRadius = 0.375;
    s.GulletBackAngle = 25;
    s.TipClearance = 0.0625;
    s.Seat = kOn;
    s.SeatWidth = 0.04;
    s.SeatHeight = 0.25;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 4;
    s.General.SegmentAngle = {9, 10, 11, 10, 0, 0, 0};

    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 2.5;
    s.HasKeyways = kOn;
    s.KeywaySet[0].Sets = 2;
    s.KeywaySet[0].Number = 2;
    s.KeywaySet[0].Width = 0.5;
    s.KeywaySet[0].Depth = 0.25;
    s.KeywaySet[0].FilletRadius = 0.03;
    s.KeywaySet[1].Number = 2;
    s.KeywaySet[1].Width = 0.375;
    s.KeywaySet[1].Depth = 0.1875;
    s.KeywaySet[1].FilletRadius = 0.03;
    s.KeywaySet[1].StartAngle = 90;

    s.HasPinholes = kOn;
    s.PinholeSet[0].Sets = 2;
    s.PinholeSet[0].Number = 4;
    s.PinholeSet[0].Diameter = 0.5;
    s.PinholeSet[0].BoltCircle = 5;
    s.PinholeSet[1].Number = 2;
    s.PinholeSet[1].Diameter = 0.625;
    s.PinholeSet[1].BoltCircle = 7;
    s.PinholeSet[1].StartAngle = 45;

    s.HasSlots = kOn;
    s.SlotSet[0].Style = SimpleSlot;
    s.SlotSet[0].Sets = 2;
    s.SlotSet[0].Number = 6;
    s.SlotSet[0].HoleDiameter = 0.3125;
    s.SlotSet[0].TotalLength = 2.5;
    s.SlotSet[0].Width = 0.125;
    s.SlotSet[1].Style = QuietSlot;
    s.SlotSet[1].Number = 3;
    s.SlotSet[1].HoleDiameter = 0.25;
    s.SlotSet[1].TotalLength = 1.5;
    s.SlotSet[1].StartAngle = 30;

    s.HasGeneral = kOn;
    SawGeneralData& g = s.General;
    g.NumberOfSaws = 12;
    g.TypeOfSaw = Repeat(QStringLiteral("WMW Double Arbor Edger "), 25).toStdString();
    g.TipSize = 0.375;
    g.TipType = 1;
    g.PlateThickness = 0.125;
    g.TipKerf = 0.1875;
    g.FaceBevel = 10;
    g.FaceAlternating = Repeat(QStringLiteral("WMWM"), 15).toStdString();
    g.TopBevel = 15;
    g.TopAlternating = Repeat(QStringLiteral("MWMW"), 15).toStdString();
    g.Tension = 2.5;
    g.GeneralText = Repeat(QStringLiteral("General text kept with the saw. "), 255).toStdString();

    s.HasPower = kOn;
    g.RPM = 3600;
    g.MaxDepthOfCut = 4;
    g.FeedRate = 120;
    g.WoodType = "Douglas Fir (Rocky Mt)"; // the longest wood name, padded to its 30
    g.HorsePower = 31.8;
    s.Bite = 0.0533;
    s.AreaBelowTipRequired = 0.42;
    return s;
}

SawData BoreSaw(std::uint8_t style) {
    SawData s = FullSaw();
    s.General.VariablePitch = kOff;
    s.HasKeyways = kOff;
    s.Bore.BoreStyle = style;
    s.Bore.BoreDiameter = 2.5;
    s.Bore.MajorDiameter = 2.75;
    s.Bore.MinorDiameter = 2.5;
    if (style == LobeSpline) {
        // The #2 lobe spline.
        s.Bore.MajorDiameter = 5;
        s.Bore.MinorDiameter = 4.5;
        s.Bore.LobeDiameter = 0.53;
        s.Bore.NumLobes = 20;
        s.Bore.SplineNumber = 1;
        s.PinholeSet[0].BoltCircle = 6;
        s.PinholeSet[1].BoltCircle = 6.5;
    }
    s.Bore.InvoluteFlag = 1;
    s.Bore.InvoluteSize = 4;
    s.Bore.InvoluteFilletRadius = 0.02;
    s.Bore.InvoluteClearance = 0.01;
    s.Bore.Manufacturer = Repeat(QStringLiteral("WMW Spline Works "), 20).toStdString();
    s.General.OtherBoreText =
        Repeat(
            QStringLiteral("Special bore for the double arbor edger, with two drive pins at 180 degrees and "
                           "a keyway cut to the customer's sample; match the old saw. WWWWMMMMWWWWMMMM "),
            512)
            .toStdString();
    return s;
}

// A 48-inch saw with the largest lobe spline and its pinholes near the hub: too large for the
// bore sheet and the drawing page at a high print scale.
SawData LargeSaw() {
    SawData s = BoreSaw(LobeSpline);
    s.Diameter = 48;
    s.NumTeeth = 24;
    s.GulletRadius = 1.1;
    s.Bore.MajorDiameter = 8;
    s.Bore.MinorDiameter = 7.5;
    s.Bore.NumLobes = 34;
    s.Bore.SplineNumber = 4;
    s.PinholeSet[0].BoltCircle = 9;
    s.PinholeSet[1].BoltCircle = 9.5;
    return s;
}

// Writes an outline file for the imported bore under a path of the field's full 200 characters.
QString ImportPath() {
    QString folder = gFolder + QStringLiteral("/import-");
    const int nameLength = 20;
    folder += Repeat(QStringLiteral("long-folder-name-"), 200 - folder.size() - 1 - nameLength);
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') +
                         Repeat(QStringLiteral("bore-outline-WMW"), nameLength - 4) + QStringLiteral(".dxf");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        // A circle of 2.5 inches with a key of 0.5 x 0.25.
        f.write("0\nSECTION\n2\nENTITIES\n"
                "0\nARC\n8\n0\n10\n0\n20\n0\n40\n1.25\n50\n101.5\n51\n78.5\n"
                "0\nLINE\n8\n0\n10\n0.25\n20\n1.2247\n11\n0.25\n21\n1.5\n"
                "0\nLINE\n8\n0\n10\n0.25\n20\n1.5\n11\n-0.25\n21\n1.5\n"
                "0\nLINE\n8\n0\n10\n-0.25\n20\n1.5\n11\n-0.25\n21\n1.2247\n"
                "0\nENDSEC\n0\nEOF\n");
        f.close();
    }
    return path;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QStringList args = app.arguments().mid(1);
    QStringList printers;
    for (qsizetype i = args.indexOf(QStringLiteral("--printer")); i >= 0 && i + 1 < args.size();
         i = args.indexOf(QStringLiteral("--printer"))) {
        printers << args[i + 1];
        args.remove(i, 2);
    }
    QList<double> scales;
    for (const QString& a : args.mid(1))
        scales << a.toDouble();
    if (args.isEmpty() || scales.contains(0.0)) {
        std::fprintf(stderr, "usage: %s FOLDER [--printer NAME] [SCALE ...]\n", argv[0]);
        return 2;
    }
    if (scales.isEmpty())
        scales = {1.0, 1.5};
    gFolder = QDir(args[0]).absolutePath();
    QDir().mkpath(gFolder);
    InstallQtPlatform();
    InstallQtPrompts();
    AnsweringMessages messages;
    PdfFiles files;
    platform().setMessages(&messages);
    platform().setFiles(&files);

    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, AnswerPrinterDialog);
    answerer.start(100);

    CustomerInfo& c = Settings().Customer;
    c.CustomerName = Repeat(QStringLiteral("WMW Northwestern Sawmill Supply and Machine Works "), 50);
    c.Address = Repeat(QStringLiteral("Unit 14, 2250 Industrial Parkway North, "), 44) + QLatin1Char('\n') +
                Repeat(QStringLiteral("Building C, Loading Dock 3, "), 45);
    c.City = Repeat(QStringLiteral("WMW Port Coquitlam "), 20);
    c.Province = Repeat(QStringLiteral("MWM Newfoundland"), 15);
    c.Country = Repeat(QStringLiteral("Canada "), 20);
    c.PostalCode = Repeat(QStringLiteral("WMW 1A1-0042"), 12);
    c.Phone = Repeat(QStringLiteral("+1 (902) 555-0101 x1"), 20);
    c.Fax = Repeat(QStringLiteral("+1 (902) 555-0102 x2"), 20);
    Settings().PrintPowerReq = true;

    // The saws, saved under long names, as a shop names its saw files.
    struct Saw {
        const char* name;
        SawData data;
    };
    std::vector<Saw> saws = {{"full", FullSaw()},           {"involute", BoreSaw(InvoluteSpline)},
                             {"lobe", BoreSaw(LobeSpline)}, {"import", BoreSaw(ImportBore)},
                             {"other", BoreSaw(OtherBore)}, {"large", LargeSaw()}};
    saws[3].data.Bore.BoreFile = ImportPath().toStdString();

    auto viewer = Main(QString());
    frmViewer& w = *viewer;
    const auto trigger = [&w](const char* action) {
        return [&w, action] { w.action(QString::fromLatin1(action))->trigger(); };
    };
    const auto modalAction = [](const char* name) {
        return [name] {
            QWidget* m = QApplication::activeModalWidget();
            auto* a = m != nullptr ? m->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
            if (a == nullptr)
                Note(QStringLiteral("  no %1 in the window").arg(QString::fromLatin1(name)));
            else
                a->trigger();
        };
    };
    const auto modalButton = [](const char* name) {
        return [name] {
            QWidget* m = QApplication::activeModalWidget();
            auto* b = m != nullptr ? m->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
            if (b == nullptr)
                Note(QStringLiteral("  no %1 in the window").arg(QString::fromLatin1(name)));
            else
                b->click();
        };
    };

    QTimer::singleShot(1000, [&] {
        struct Paper {
            QString name;
            QLocale locale;
            QString entry;
        };
        QList<Paper> papers;
        for (const QString& printer : printers)
            papers.append({printer, QLocale(QLocale::English, QLocale::UnitedStates), printer});
        if (papers.isEmpty())
            papers = {
                {QStringLiteral("Letter"), QLocale(QLocale::English, QLocale::UnitedStates), kPdfFileEntry},
                {QStringLiteral("A4"), QLocale(QLocale::English, QLocale::UnitedKingdom), kPdfFileEntry}};
        for (const Paper& paper : papers) {
            QLocale::setDefault(paper.locale);
            gEntry = paper.entry;
            for (const double scale : scales) {
                for (Saw& saw : saws) {
                    const QString stem = QStringLiteral("%1-%2-%3")
                                             .arg(paper.name)
                                             .arg(scale)
                                             .arg(QString::fromLatin1(saw.name));
                    const QString sawFile =
                        gFolder + QLatin1Char('/') +
                        Repeat(
                            QStringLiteral("%1-Double-Arbor-Edger-WMW-").arg(QString::fromLatin1(saw.name)),
                            60) +
                        QStringLiteral(".saw");
                    SawData copy = saw.data;
                    if (!SaveSawFile(copy, sawFile) ||
                        !w.OpenSawFileByPath(QFileInfo(sawFile).fileName(),
                                             QFileInfo(sawFile).absolutePath() + QLatin1Char('/'))) {
                        Note(QStringLiteral("could not open %1").arg(sawFile));
                        ++gFaults;
                        continue;
                    }
                    Settings().PrintScale = scale;
                    Settings().PrintPowerReq = true;
                    QApplication::processEvents();
                    for (const char* pages : {"BOTH", "SAWINFO", "SAWDRAWING"}) {
                        gPages = QString::fromLatin1(pages);
                        Printed(stem + QStringLiteral("-main-%1.pdf").arg(gPages.toLower()),
                                trigger("mnuItemPrint"));
                    }
                    Printed(stem + QStringLiteral("-tooth.pdf"),
                            [&] { InModal(trigger("mnuItemToothShape"), modalAction("mnuItemPrintShape")); });
                    if (saw.data.Bore.BoreStyle != RoundBore && saw.data.Bore.BoreStyle != OtherBore)
                        Printed(stem + QStringLiteral("-bore.pdf"),
                                [&] { InModal(trigger("mnuItemBore"), modalAction("mnuItemPrintBore")); });
                    if (QLatin1String(saw.name) == QLatin1String("full")) {
                        Printed(stem + QStringLiteral("-segment.pdf"),
                                [&] { InModal(trigger("mnuItemVariable"), modalButton("cmdPrint")); });
                        Printed(stem + QStringLiteral("-power-results.pdf"), [&] {
                            InModal(trigger("mnuItemPower"), [&] {
                                QWidget* power = QApplication::activeModalWidget();
                                if (auto* percent =
                                        power->findChild<QComboBox*>(QStringLiteral("cboPercent")))
                                    percent->setCurrentIndex(1);
                                modalButton("cmdPrint")();
                            });
                        });
                        Printed(stem + QStringLiteral("-power-estimates.pdf"), [&] {
                            InModal(trigger("mnuItemPower"), [&] {
                                QWidget* power = QApplication::activeModalWidget();
                                if (auto* percent =
                                        power->findChild<QComboBox*>(QStringLiteral("cboPercent")))
                                    percent->setCurrentIndex(1);
                                InModal(modalButton("cmdView"), modalButton("cmdPrint"));
                            });
                        });
                    }
                }
            }
        }
        Note(QStringLiteral("%1 faults").arg(gFaults));
        QApplication::exit(gFaults == 0 ? 0 : 1);
    });
    return QApplication::exec();
}
