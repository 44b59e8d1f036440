// The main window's file commands: save, save as and reopen, the recent-file list, every way a
// command could lose the user's work, DXF export, Options and the help commands.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "features/bore/Bore.h"
#include "features/opening/ChangedValues.h"
#include "features/bore/Keyways.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/SlotGeneration.h"
#include "features/teeth/ToothCut.h"
#include "mainwindow/SawFilePaths.h"
#include "mainwindow/SawInfoPanel.h"
#include "widgets/frmCfg.h"
#include "widgets/frmHelp.h"
#include "support/KeyedBlade.h"
#include "support/QtTestMain.h"
#include "support/WorkedExample.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Saves the window's saw under `name` through Save Saw As.
void SaveAs(ViewerFixture& f, const QString& name) {
    f.fakes.files.answers.push_back(f.Path(name));
    QVERIFY(f.w().SaveSawAs());
}

QStringList RecentCaptions(frmViewer& w) {
    QStringList out;
    for (QAction* a : w.mnuRecentFiles)
        out << a->text();
    return out;
}

// A saw file on disk holding a different saw from the whole one.
void WriteOtherSaw(const QString& path) {
    SawData other;
    other.HasBore = kOn;
    other.Bore.BoreStyle = RoundBore;
    other.Bore.BoreDiameter = 3;
    QVERIFY(SaveSawFile(other, path));
}

} // namespace

class FrmViewerFileTest : public QObject {
    Q_OBJECT
private slots:
    void saveAsAndReopenGiveTheSameSaw() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        SaveAs(f, QStringLiteral("blade"));
        QVERIFY(QFile::exists(f.Path(QStringLiteral("blade.saw"))));
        QCOMPARE(f.w().windowTitle(), QStringLiteral("blade.saw - Vantrel Viewer"));
        QVERIFY(!f.w().sawChanged());
        QVERIFY(!f.w().action(QStringLiteral("mnuItemUndo"))->isEnabled());
        const SawData saved = f.w().CurrentSaw;

        f.w().mnuItemNew_Click();
        QVERIFY(f.w().CurrentSaw == SawData{});
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("blade.saw")));
        f.w().mnuItemOpen_Click();
        QVERIFY(f.w().CurrentSaw == saved);
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("blade.saw"));
        QCOMPARE(Settings().CurrentSawDir, f.folder.path() + QLatin1Char('/'));
        QVERIFY(EntityCount(f.w().DisplayEntities) > 0);
        QVERIFY(!f.w().sawChanged());
        QVERIFY(f.w().action(QStringLiteral("mnuItemClearGeneral"))->isEnabled());
        QVERIFY(f.fakes.messages.shown.empty());
    }

    void saveUnderTheCurrentNameAsksBeforeReplacing() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        SaveAs(f, QStringLiteral("blade.saw"));
        const QStringList listed = RecentCaptions(f.w());
        TransferGeneralToViewer(SawData{});
        QVERIFY(f.w().sawChanged());
        f.fakes.messages.answers.push_back(MsgAnswer::No);
        f.w().mnuItemSave_Click();
        QCOMPARE(f.fakes.messages.shown.back().title, QStringLiteral("Save"));
        QVERIFY(f.fakes.messages.lastText().endsWith(
            QStringLiteral("blade.saw\nThis file already exists.\nDo you want to replace it?")));
        QVERIFY(f.w().sawChanged());
        f.fakes.messages.answers.push_back(MsgAnswer::Yes);
        f.w().mnuItemSave_Click();
        QVERIFY(!f.w().sawChanged());
        SawData back;
        EntityList list;
        QCOMPARE(OpenSawFile(back, f.Path(QStringLiteral("blade.saw")), list), SawFileOutcome::Opened);
        QVERIFY(back == f.w().CurrentSaw);
        // Saving under the name it has does not touch the list.
        QCOMPARE(RecentCaptions(f.w()), listed);
    }

    void recentListPersistsThroughTheSettings() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        for (const char* name : {"a.saw", "b.saw", "c.saw", "d.saw", "e.saw", "f.saw"})
            SaveAs(f, QString::fromLatin1(name));
        SaveAs(f, QStringLiteral("c.saw"));
        const QString dir = f.folder.path() + QLatin1Char('/');
        const QStringList expected = {dir + "c.saw", dir + "f.saw", dir + "e.saw", dir + "d.saw", dir + "b.saw"};
        QCOMPARE(RecentCaptions(f.w()), expected);
        QCOMPARE(f.fakes.settings.values.value(QStringLiteral("RecentNumFiles")), QStringLiteral("5"));
        QCOMPARE(f.fakes.settings.values.value(QStringLiteral("RecentFile1")), QStringLiteral("c.saw"));
        QCOMPARE(f.fakes.settings.values.value(QStringLiteral("RecentDriveDir1")), dir);

        // A window started later lists the same files, and they open.
        Settings() = AppSettings{};
        frmViewer second;
        QCOMPARE(RecentCaptions(second), expected);
        QVERIFY(second.mnuRecentFiles[3]->isEnabled());
        second.mnuRecentFiles[3]->trigger(); // d.saw
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("d.saw"));
        QCOMPARE(RecentCaptions(second).first(), dir + "d.saw");
        QVERIFY(second.CurrentSaw == f.w().CurrentSaw);
        second.close();
    }

    // Every command that replaces the saw keeps it when the user asked to save and the save did
    // not happen.
    void aSaveAskedForButNotDoneKeepsTheSaw_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("failWrite");
        QTest::newRow("blank saw, save cancelled") << 0 << false;
        QTest::newRow("open, save cancelled") << 1 << false;
        QTest::newRow("recent file, save cancelled") << 2 << false;
        QTest::newRow("exit, save cancelled") << 3 << false;
        QTest::newRow("blank saw, save failed") << 0 << true;
        QTest::newRow("open, save failed") << 1 << true;
    }
    void aSaveAskedForButNotDoneKeepsTheSaw() {
        QFETCH(int, command);
        QFETCH(bool, failWrite);
        ViewerFixture f;
        // The saw-file writer marks the record it writes, even when the write fails; that
        // mark is no part of the design.
        auto same = [](SawData a, SawData b) {
            a.General.SaveMarker = b.General.SaveMarker = 0;
            return a == b;
        };
        WriteOtherSaw(f.Path(QStringLiteral("other.saw")));
        AddRecentFile(Settings(), QStringLiteral("other.saw"), f.folder.path() + QLatin1Char('/'));
        f.w().RebuildRecentMenu();
        EnterWholeSaw(f.w());
        const SawData mine = f.w().CurrentSaw;
        f.fakes.messages.answers.push_back(MsgAnswer::Yes); // save the changes
        if (command == 1)
            f.fakes.files.answers.push_back(f.Path(QStringLiteral("other.saw"))); // the file to open
        if (failWrite)
            f.fakes.files.answers.push_back(f.Path(QStringLiteral("no/such/folder/mine.saw")));
        else
            f.fakes.files.answers.push_back(std::nullopt); // the save dialog cancelled
        switch (command) {
        case 0: f.w().mnuItemNew_Click(); break;
        case 1: f.w().mnuItemOpen_Click(); break;
        case 2: f.w().mnuRecentFiles[0]->trigger(); break;
        case 3: f.w().mnuItemExit_Click(); break;
        }
        QCOMPARE(f.fakes.messages.shown.front().title, QStringLiteral("Save File."));
        QVERIFY(same(f.w().CurrentSaw, mine));
        QVERIFY(f.w().sawChanged());
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("untitled.saw"));
        QVERIFY(f.w().isVisible());
    }

    void theFileAlreadyOpen() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        SaveAs(f, QStringLiteral("blade.saw"));
        const SawData onDisk = f.w().CurrentSaw;
        const QString path = f.Path(QStringLiteral("blade.saw"));

        // Unchanged: opening it again does nothing.
        f.fakes.files.answers.push_back(path);
        f.w().mnuItemOpen_Click();
        QVERIFY(f.fakes.messages.shown.empty());

        // Changed, Yes, and No to the replace question: the file is not read over the edits.
        TransferGeneralToViewer(SawData{});
        const SawData edited = f.w().CurrentSaw;
        f.fakes.files.answers.push_back(path);
        f.fakes.messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
        f.w().mnuItemOpen_Click();
        QCOMPARE(f.fakes.messages.shown.at(0).title, QStringLiteral("File open!"));
        QCOMPARE(f.fakes.messages.shown.at(0).text, QStringLiteral("     File already open!  Save file before opening?"));
        QCOMPARE(f.fakes.messages.shown.at(1).title, QStringLiteral("Save"));
        QVERIFY(f.w().CurrentSaw == edited);
        QVERIFY(f.w().sawChanged());

        // Changed and No: the file is read back, the edits given up as the user chose.
        f.fakes.files.answers.push_back(path);
        f.fakes.messages.answers = {MsgAnswer::No};
        f.w().mnuItemOpen_Click();
        QVERIFY(f.w().CurrentSaw == onDisk);
        QVERIFY(!f.w().sawChanged());
    }

    void aFailedOpenKeepsTheSawAndStaysOffTheList() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        SaveAs(f, QStringLiteral("blade.saw"));
        TransferGeneralToViewer(SawData{});
        const SawData mine = f.w().CurrentSaw;
        const QStringList listed = RecentCaptions(f.w());
        QFile bad(f.Path(QStringLiteral("bad.saw")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("this is not a saw file at all, not even close to one.....");
        bad.close();
        f.fakes.messages.answers = {MsgAnswer::No}; // do not save before opening
        f.fakes.files.answers.push_back(bad.fileName());
        f.w().mnuItemOpen_Click();
        QVERIFY(f.fakes.messages.shown.size() >= 2); // the question, then the reader's message
        QVERIFY(f.w().CurrentSaw == mine);
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("blade.saw"));
        QCOMPARE(f.w().windowTitle(), QStringLiteral("blade.saw - Vantrel Viewer"));
        QCOMPARE(RecentCaptions(f.w()), listed);
        QVERIFY(EntityCount(f.w().DisplayEntities) > 0);
    }

    void aRecentFileThatIsGoneIsReported() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        SaveAs(f, QStringLiteral("gone.saw"));
        SaveAs(f, QStringLiteral("kept.saw"));
        QVERIFY(QFile::remove(f.Path(QStringLiteral("gone.saw"))));
        f.w().mnuRecentFiles[1]->trigger();
        QCOMPARE(f.fakes.messages.shown.back().title, QStringLiteral("File Not Found!"));
        QCOMPARE(f.fakes.messages.lastText(),
                 QStringLiteral("File ") + f.Path(QStringLiteral("gone.saw")) + QStringLiteral(" not found!"));
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("kept.saw"));
    }

    void saveAsAddsTheEndingAndAsksBeforeReplacingUnderIt() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        WriteOtherSaw(f.Path(QStringLiteral("blade.saw")));
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("blade")));
        f.fakes.messages.answers = {MsgAnswer::No};
        QVERIFY(!f.w().SaveSawAs());
        QCOMPARE(f.fakes.messages.shown.back().title, QStringLiteral("Save"));
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("untitled.saw"));
        QVERIFY(f.w().sawChanged());
    }

    void exportWritesADrawingThatEzdxfReads() {
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.HasTooth = saw.HasSlots = kOff;
        TransferInputToViewer(saw);
        SaveAs(f, QStringLiteral("blade.saw"));
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("blade")));
        f.w().mnuItemExport_Click();
        const FileChoice& asked = f.fakes.files.asked.back();
        QCOMPARE(asked.fileName, QStringLiteral("blade.dxf"));
        QCOMPARE(asked.folder, Settings().CurrentDxfDir);
        const QString dxf = f.Path(QStringLiteral("blade.dxf"));
        QVERIFY(QFile::exists(dxf));
        QVERIFY(f.fakes.messages.shown.empty());
        if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("no Debian python for the DXF check");
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, ezdxf\n"
                                 "doc = ezdxf.readfile(sys.argv[1])\n"
                                 "a = doc.audit()\n"
                                 "n = len(doc.modelspace())\n"
                                 "print(n)\n"
                                 "sys.exit(1 if a.has_errors or n == 0 else 0)\n"),
                  dxf});
        QVERIFY(py.waitForFinished(60000));
        QVERIFY2(py.exitCode() == 0, py.readAllStandardError().constData());
        SawData copy = f.w().CurrentSaw;
        EntityList exported;
        QVERIFY(GenerateSawForExport(copy, exported));
        int drawn = 0; // the list may hold blank elements, which write nothing
        ForEachEntity(exported, [&](const DrawEntity& e) { drawn += KindOf(e) != EntityKind::None; });
        QVERIFY(drawn > 0);
        QCOMPARE(QString::fromLatin1(py.readAllStandardOutput()).trimmed().toInt(), drawn);
    }

    // The Export command writes the file the tested export writes, byte for byte.
    void exportCommandWritesWhatTheExportWrites() {
        ViewerFixture f;
        TransferInputToViewer(WholeSaw());
        SawData copy = f.w().CurrentSaw;
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("command.dxf")));
        f.w().mnuItemExport_Click();
        QVERIFY(f.fakes.messages.shown.empty());
        QVERIFY(ExportSawToDxf(copy, f.Path(QStringLiteral("tested.dxf"))));
        QFile command(f.Path(QStringLiteral("command.dxf")));
        QFile tested(f.Path(QStringLiteral("tested.dxf")));
        QVERIFY(command.open(QIODevice::ReadOnly) && tested.open(QIODevice::ReadOnly));
        const QByteArray written = command.readAll();
        QVERIFY(written.contains("LWPOLYLINE") || written.contains("ARC"));
        QCOMPARE(written, tested.readAll());
    }

    // A saw with an imported bore reads its DXF file once as it opens; the drawing, the panel,
    // the tooth rule, a tooth sent, the export and Undo all take the outline read then.
    void anImportedBoreIsReadOncePerOpening() {
        ViewerFixture f;
        frmViewer& w = f.w();
        const QString hub = f.Path(QStringLiteral("hub.dxf"));
        {
            QFile dxf(hub);
            QVERIFY(dxf.open(QIODevice::WriteOnly));
            dxf.write("0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1.5\n"
                      "0\nENDSEC\n0\nEOF\n");
        }
        SawData saw = WholeSaw();
        saw.HasKeyways = kOff;
        saw.KeywaySet = {};
        saw.Bore.BoreStyle = ImportBore;
        SetBoreFilePath(saw.Bore, hub);
        // The outline saved with the saw is an older one: the file's is what the open shows.
        ImportBoreEntities = ListOf({MakeCircle(0, 0, 1)});
        QVERIFY(SaveSawFile(saw, f.Path(QStringLiteral("hub.saw"))));
        ImportBoreEntities = NewEntityList();

        f.fakes.files.answers.push_back(f.Path(QStringLiteral("hub.saw")));
        w.mnuItemOpen_Click();
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("hub.saw"));
        QCOMPARE(f.fakes.reads.readsOf(hub), 1);
        QCOMPARE(EntityCount(w.BoreEntities), 1);
        QCOMPARE(w.BoreEntities[0].Radius, 1.5);
        // The whole saw's gullet depth is drawn anew and named at opening; nothing else is told.
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t{1});
        QVERIFY(
            f.fakes.messages.lastText().startsWith(QStringLiteral("Drawing the saw changed these values")));
        f.fakes.messages.shown.clear();

        SawData tooth = w.CurrentSaw;
        tooth.HookAngle = 22;
        QVERIFY(TransferToothToViewer(tooth));
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("blade")));
        w.mnuItemExport_Click();
        QVERIFY(QFile::exists(f.Path(QStringLiteral("blade.dxf"))));
        w.action(QStringLiteral("mnuItemUndo"))->trigger();
        QCOMPARE(w.CurrentSaw.HookAngle, saw.HookAngle);
        QCOMPARE(w.BoreEntities[0].Radius, 1.5);
        QVERIFY(f.fakes.messages.shown.empty());
        QCOMPARE(f.fakes.reads.readsOf(hub), 1);
    }

    // A file holding what no window accepts opens, draws the rest, says once what it does not
    // draw, and the panel keeps saying it; the export names it too.
    void aFileWithWhatNoWindowAcceptsSaysWhatIsNotDrawn_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("said");
        QTest::newRow("more teeth than can be drawn") << 0 << QStringLiteral("Only up to 2730 teeth allowed");
        QTest::newRow("a tooth without its radius")
            << 1 << QStringLiteral("Gullet radius must be greater than zero");
        QTest::newRow("a keyway wider than the bore")
            << 2 << QStringLiteral("Generate Keyways. Keyway width must be less than the bore diameter.");
    }
    void aFileWithWhatNoWindowAcceptsSaysWhatIsNotDrawn() {
        QFETCH(int, which);
        QFETCH(QString, said);
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.GulletDepth = 0.6; // deep enough that drawing the teeth changes no value
        saw.HasSlots = kOff;
        switch (which) {
        case 0:
            saw.Diameter = 48;
            saw.NumTeeth = 3000;
            saw.GulletRadius = 0.01;
            break;
        case 1:
            saw.GulletRadius = 0;
            saw.Gullet1stRadius = 0.1; // hidden radii of another style do not make the tooth
            saw.Gullet2ndRadius = 0.3;
            break;
        default:
            saw.HasKeyways = kOn;
            saw.KeywaySet[0].Sets = 1;
            saw.KeywaySet[0].Number = 2;
            saw.KeywaySet[0].Width = saw.Bore.BoreDiameter + 1;
            saw.KeywaySet[0].Depth = 0.25;
            break;
        }
        const QString path = f.Path(QStringLiteral("odd.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("odd.saw"), f.folder.path() + QLatin1Char('/')));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].text, said);

        // The panel says it under the feature, and shows no gullet area of a tooth not drawn.
        bool told = false, area = false;
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw)) {
            told =
                told || (line.label == QStringLiteral("Not Drawn:") && line.value == QLatin1Char(' ') + said);
            area = area || line.label == QStringLiteral("Gullet Area:");
        }
        QVERIFY(told);
        QCOMPARE(area, which == 2);
        if (which == 2) {
            // The bore is drawn whole: one full circle of its diameter and nothing of the keyways.
            QCOMPARE(EntityCount(f.w().BoreEntities), 1);
            QCOMPARE(KindOf(f.w().BoreEntities[0]), EntityKind::Circle);
            QVERIFY(EntityCount(f.w().ToothEntities) > 0);
        } else {
            QCOMPARE(EntityCount(f.w().ToothEntities), 0);
            // Nothing to cut without the teeth: the export says why and writes nothing.
            f.fakes.messages.shown.clear();
            f.fakes.files.answers.push_back(f.Path(QStringLiteral("odd")));
            f.w().mnuItemExport_Click();
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.shown[0].text,
                     QStringLiteral("Unable to save saw to dxf file\n\nThe teeth are not drawn: ") + said);
            QVERIFY(!QFile::exists(f.Path(QStringLiteral("odd.dxf"))));
        }
    }

    // A file that holds more than the drawing (at the default File Size): what fits is drawn in
    // order, and the rest is named once, with the numbers, never "Increase dxf memory!"; the
    // panel says it under the part, and the export says why it writes nothing.
    void aFileFullerThanTheDrawingSaysWhatIsLeftOutOnce_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("fine-pitch teeth and a keyed bore") << 0 << QStringLiteral("the bore and keyways");
        QTest::newRow("teeth, pinholes and thousands of Quiet slots") << 1 << QStringLiteral("the slots");
    }
    void aFileFullerThanTheDrawingSaysWhatIsLeftOutOnce() {
        QFETCH(int, which);
        QFETCH(QString, leftOut);
        ViewerFixture f;
        SawData saw;
        if (which == 0) {
            saw = KeyedBlade(FlatBottom, 2285);
        } else {
            // A 24 in Round Back of 1,500 teeth, four sets of 1,500 small pinholes and two sets
            // of 750 small Quiet slots, the second on the teeth between the first's: 9,000 and
            // 6,000 fit, the slots' 6,000 do not.
            saw.HasTooth = kOn;
            saw.HookAngle = 20;
            saw.ClearanceAngle = 12;
            saw.GulletBackAngle = 20;
            const double pitch = 24 * 3.14159265358979 / 1500;
            saw.ToothStyle = RoundBack;
            saw.Diameter = 24;
            saw.NumTeeth = 1500;
            saw.GulletRadius = 0.18 * pitch;
            saw.GulletBackRadius = 0.06 * pitch;
            saw.HasPinholes = kOn;
            for (int i = 0; i < 4; ++i)
                saw.PinholeSet[static_cast<std::size_t>(i)] = {4, 1500, 0.015, 16.0 + i, 0, {}};
            saw.HasSlots = kOn;
            for (int i = 0; i < 2; ++i) {
                SlotSet& q = saw.SlotSet[static_cast<std::size_t>(i)];
                q.Style = QuietSlot;
                q.Sets = 2;
                q.Number = 750;
                q.HoleDiameter = 0.015;
                q.TotalLength = 2;
                q.StartAngle = 360.0 / 1500 * i;
            }
        }
        const QString path = f.Path(QStringLiteral("full.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("full.saw"), f.folder.path() + QLatin1Char('/')));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        const QString told = f.fakes.messages.shown[0].text;
        QVERIFY2(told.startsWith(QStringLiteral("The drawing holds 16000 lines, arcs and circles (Options, File Size); "
                                                "the saw needs ")),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Not drawn: ") + leftOut + QLatin1Char('.')), qPrintable(told));
        QVERIFY(EntityCount(f.w().DisplayEntities) <= 16000);
        QVERIFY(EntityCount(f.w().ToothEntities) > 0);

        bool listed = false;
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            listed = listed || (line.label == QStringLiteral("Not Drawn:") &&
                                line.value.startsWith(QStringLiteral(" No room in the drawing: the saw needs ")));
        QVERIFY(listed);

        f.fakes.messages.shown.clear();
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("full")));
        f.w().mnuItemExport_Click();
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QVERIFY2(f.fakes.messages.shown[0].text.startsWith(QStringLiteral("Unable to save saw to dxf file\n\n")) &&
                     f.fakes.messages.shown[0].text.endsWith(told.section(QLatin1Char('\n'), 0, 0)),
                 qPrintable(f.fakes.messages.shown[0].text));
        QVERIFY(!QFile::exists(f.Path(QStringLiteral("full.dxf"))));
    }

    // A file whose teeth the drawing cannot hold, or whose teeth would stand past the rim or fold,
    // opens without them and says why once (never only "Increase dxf memory!"); the panel lists
    // them under "Not Drawn:" and the export says why it writes nothing.
    void aFileWhoseTeethCannotBeDrawnSaysWhy_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("said");
        QTest::newRow("Triple Radius, 2300 teeth")
            << 0
            << QStringLiteral(
                   "Only up to 2285 teeth allowed: each Triple Radius tooth is drawn with 7 lines and "
                   "arcs, and the drawing holds 16000 (Options, File Size)");
        QTest::newRow("Round Back with a seat, 2667 teeth")
            << 1
            << QStringLiteral(
                   "Only up to 2666 teeth allowed: each Round Back tooth is drawn with 6 lines and arcs, "
                   "and the drawing holds 16000 (Options, File Size)");
        QTest::newRow("a heel past the rim")
            << 2
            << QStringLiteral("The clearance land leaves the tip circle: the clearance angle must be at "
                              "least 16.507 for this pitch");
        QTest::newRow("a back folded down the gullet")
            << 3
            << QStringLiteral("The clearance land passes below the whole gullet: the clearance angle must be "
                              "at most 21.454");
    }
    void aFileWhoseTeethCannotBeDrawnSaysWhy() {
        QFETCH(int, which);
        QFETCH(QString, said);
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.HasSlots = kOff;
        switch (which) {
        case 0:
            saw.ToothStyle = TripleRadius;
            saw.Diameter = 300;
            saw.NumTeeth = 2300;
            saw.HookAngle = 10;
            saw.Gullet1stRadius = 0.03;
            saw.Gullet2ndRadius = 0.375;
            saw.Gullet3rdRadius = 0.1;
            saw.GulletWidth = 0.2;
            saw.GulletDepth = 0.2;
            saw.GulletBackRadius = 0.1;
            break;
        case 1:
            saw.ToothStyle = RoundBack;
            saw.Diameter = 200;
            saw.NumTeeth = 2667;
            saw.HookAngle = 15;
            saw.ClearanceAngle = 15;
            saw.GulletRadius = 0.05;
            saw.GulletDepth = 0.1;
            saw.Seat = kOn;
            saw.SeatWidth = 0.01;
            saw.SeatHeight = 0.03;
            break;
        case 2:
            saw.Diameter = 14;
            saw.NumTeeth = 8;
            saw.HookAngle = 15;
            saw.ClearanceAngle = 8;
            saw.GulletRadius = 0.5;
            saw.GulletDepth = 1.5;
            break;
        default:
            saw.ToothStyle = RoundBack;
            saw.Diameter = 16;
            saw.NumTeeth = 36;
            saw.HookAngle = 25;
            saw.ClearanceAngle = 25;
            saw.GulletBackAngle = 25;
            saw.GulletRadius = 0.1875;
            saw.GulletDepth = 0.375;
            break;
        }
        const QString path = f.Path(QStringLiteral("odd.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("odd.saw"), f.folder.path() + QLatin1Char('/')));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].text, said);
        bool told = false;
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            told =
                told || (line.label == QStringLiteral("Not Drawn:") && line.value == QLatin1Char(' ') + said);
        QVERIFY(told);
        QCOMPARE(EntityCount(f.w().ToothEntities), 0);
        QVERIFY(EntityCount(f.w().BoreEntities) > 0);
        f.fakes.messages.shown.clear();
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("odd")));
        f.w().mnuItemExport_Click();
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].text,
                 QStringLiteral("Unable to save saw to dxf file\n\nThe teeth are not drawn: ") + said);
        QVERIFY(!QFile::exists(f.Path(QStringLiteral("odd.dxf"))));
    }

    // A file holding a hook far beyond any blade's (a damaged or hand-made one) opens at once:
    // its teeth are drawn, or the opening says once why not and the panel lists them under "Not
    // Drawn:" for that reason.
    void aFileWithAHookFarBeyondAnyBladesOpensAnswered_data() {
        QTest::addColumn<double>("hook");
        for (const double hook : {-1e4, -1e14, -1e15, -1e17, 1e300, -1e300})
            QTest::newRow(qPrintable(QString::number(hook))) << hook;
    }
    void aFileWithAHookFarBeyondAnyBladesOpensAnswered() {
        QFETCH(double, hook);
        ViewerFixture f;
        SawData saw;
        saw.HasTooth = kOn;
        saw.ToothStyle = DoubleRadius;
        saw.Diameter = 2.011;
        saw.NumTeeth = 12;
        saw.HookAngle = hook;
        saw.ClearanceAngle = 60;
        saw.GulletBackAngle = 20;
        saw.Gullet1stRadius = 0.05;
        saw.Gullet2ndRadius = 0.1;
        saw.GulletWidth = 0.1;
        saw.GulletDepth = 0.2;
        const QString path = f.Path(QStringLiteral("hook.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("hook.saw"), f.folder.path() + QLatin1Char('/')));
        QCOMPARE(f.w().CurrentSaw.HookAngle, hook);
        const QString why = ToothCutFault(f.w().CurrentSaw);
        QString notDrawn;
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            if (line.label == QStringLiteral("Not Drawn:"))
                notDrawn = line.value.trimmed();
        if (why.isEmpty()) {
            QVERIFY(EntityCount(f.w().ToothEntities) > 0);
            QVERIFY2(notDrawn.isEmpty(), qPrintable(notDrawn));
        } else {
            QCOMPARE(EntityCount(f.w().ToothEntities), 0);
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QVERIFY2(f.fakes.messages.shown[0].text.startsWith(why), qPrintable(f.fakes.messages.lastText()));
            QCOMPARE(notDrawn, why);
        }
    }

    // A file holding the largest number there is in a gullet radius or the hook of a multi-radius
    // tooth, or a number so large that its gullet lies far off the saw, opens saying once what is
    // wrong, the values the user has to change named, as any tooth that cannot be drawn does; no
    // arithmetic fault of the drawing is shown on the way.
    void aFileWithTheLargestNumberInATeethValueSaysSoOnce_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("hook");
        QTest::addColumn<double>("back");
        QTest::addColumn<double>("second");
        QTest::addColumn<QString>("told");
        constexpr double kMax = std::numeric_limits<double>::max();
        const QString g2Max = QStringLiteral("The 2nd Gullet Radius of 1.79769e+308 is too large: the gullet "
                                             "cannot be drawn");
        const QString g2Far = QStringLiteral("The 2nd Gullet Radius of 1e+300 is too large: the gullet "
                                             "cannot be drawn");
        const QString angles = QStringLiteral("The Hook Angle of -1.79769e+308 and the Gullet Back Angle of "
                                              "-1.79769e+308 are too large: the gullet cannot be drawn");
        QTest::newRow("Double Radius, Gullet 2nd Radius") << int(DoubleRadius) << 20.0 << 20.0 << kMax << g2Max;
        QTest::newRow("Triple Radius, Gullet 2nd Radius") << int(TripleRadius) << 20.0 << 20.0 << kMax << g2Max;
        QTest::newRow("Triple Radius, Hook Angle")
            << int(TripleRadius) << kMax << 20.0 << 0.4 << QString::fromLatin1(kNoTipAngle);
        QTest::newRow("Double Radius, Gullet 2nd Radius 1e300")
            << int(DoubleRadius) << 20.0 << 20.0 << 1e300 << g2Far;
        QTest::newRow("Triple Radius, Gullet 2nd Radius 1e300")
            << int(TripleRadius) << 20.0 << 20.0 << 1e300 << g2Far;
        QTest::newRow("Double Radius, hook and back angles the lowest")
            << int(DoubleRadius) << -kMax << -kMax << 0.4 << angles;
        QTest::newRow("Triple Radius, hook and back angles the lowest")
            << int(TripleRadius) << -kMax << -kMax << 0.4 << angles;
    }
    void aFileWithTheLargestNumberInATeethValueSaysSoOnce() {
        QFETCH(int, style);
        QFETCH(double, hook);
        QFETCH(double, back);
        QFETCH(double, second);
        QFETCH(QString, told);
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.HasSlots = kOff;
        saw.ToothStyle = static_cast<std::int16_t>(style);
        saw.Gullet1stRadius = 0.1;
        saw.Gullet2ndRadius = second;
        saw.Gullet3rdRadius = 0.15;
        saw.GulletWidth = 0.5;
        saw.HookAngle = hook;
        saw.GulletBackAngle = back;
        const QString path = f.Path(QStringLiteral("largest.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("largest.saw"), f.folder.path() + QLatin1Char('/')));
        QStringList shown;
        for (const ShownMessage& m : f.fakes.messages.shown)
            shown << m.text;
        QVERIFY2(shown.size() == 1, qPrintable(shown.join(QStringLiteral("\n----\n"))));
        QCOMPARE(shown[0], told);
        QCOMPARE(EntityCount(f.w().ToothEntities), 0);
        QString notDrawn;
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            if (line.label == QStringLiteral("Not Drawn:"))
                notDrawn = line.value.trimmed();
        QCOMPARE(notDrawn, told);
    }

    // A file whose keyways do not fit round its bore opens drawing the bore whole, without them,
    // and says so once; the panel says it under each keyway set. The saw is not changed.
    void aFileWithKeywaysThatDoNotFitSaysSo() {
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.GulletDepth = 0.6; // deep enough that drawing the teeth changes no value
        saw.HasSlots = kOff;
        saw.HasKeyways = kOn;
        saw.Bore.BoreStyle = RoundBore;
        saw.KeywaySet[0].Sets = 2;
        for (KeywaySet* k : {&saw.KeywaySet[0], &saw.KeywaySet[1]}) {
            k->Number = 3;
            k->Width = saw.Bore.BoreDiameter * 0.6;
            k->Depth = 0.25;
            k->FilletRadius = 0;
        }
        saw.KeywaySet[1].StartAngle = 60;
        QVERIFY(!KeywaySetsFit(saw.KeywaySet, saw.Bore.BoreDiameter));
        const QString path = f.Path(QStringLiteral("crowded.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("crowded.saw"), f.folder.path() + QLatin1Char('/')));
        const QString said = QStringLiteral("The keyways do not fit round the bore. They are not drawn.");
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.shown[0].text, said);
        int notes = 0;
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            notes += line.label == QStringLiteral("Not Drawn:") && line.value == QLatin1Char(' ') + said;
        QCOMPARE(notes, 2);
        // The bore drawn whole, one circle, and the saw as the file holds it.
        QCOMPARE(EntityCount(f.w().BoreEntities), 1);
        QCOMPARE(KindOf(f.w().BoreEntities[0]), EntityKind::Circle);
        QCOMPARE(f.w().CurrentSaw.KeywaySet[0].Width, saw.KeywaySet[0].Width);
        QCOMPARE(f.w().CurrentSaw.KeywaySet[1].Number, std::uint8_t(3));
    }

    // A file of twelve Quiet slots long enough to cross at the centre opens with the set left out
    // and named by the length that keeps them apart, never asking the export's question; the same
    // saw with shorter slots opens with nothing to say.
    void aFileWhoseOutlineCannotBeCutSaysSoAtOpening() {
        ViewerFixture f;
        SawData saw = testing::WorkedExampleSaw(SquareBack);
        saw.HasTooth = kOn;
        saw.Diameter = 24;
        saw.NumTeeth = 60;
        saw.GulletDepth = 0.6;
        saw.HasSlots = kOn;
        for (const double length : {8.0, 11.0}) {
            saw.SlotSet[0] = SlotSet{.Style = QuietSlot, .Sets = 1, .Number = 12, .HoleDiameter = 0.375,
                                     .TotalLength = length};
            const QString name = QStringLiteral("quiet-%1.saw").arg(length);
            QVERIFY(SaveSawFile(saw, f.Path(name)));
            f.fakes.messages.shown.clear();
            QVERIFY(f.w().OpenSawFileByPath(name, f.folder.path() + QLatin1Char('/')));
            if (length < 10) {
                QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
                continue;
            }
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QVERIFY2(f.fakes.messages.lastText().contains(QStringLiteral(
                         "Slots of one set must not overlap: the total length must be less than 10.991")),
                     qPrintable(f.fakes.messages.lastText()));
            QVERIFY(!f.fakes.messages.lastText().contains(QStringLiteral("cannot be cut")));
            QCOMPARE(EntityCount(f.w().SlotEntities), 0);
        }
    }

    // A file's holes beyond the blade, or a lobe spline of more lobes than a drawing holds, open:
    // the rest drawn, the reason said once (never "Increase dxf memory!"), the panel saying it
    // under the feature; the export leaves them out and writes the rest closed.
    // Values the drawing corrects (an Outside slot's bolt circle above the highest circle, a
    // keyway start beyond a turn) are named in the one message of the opening, old and new,
    // each once, beside what is not drawn; the saw holds the new values, which Save writes.
    void openingNamesEachValueItChangedOnce() {
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.SlotSet[0] = SlotSet{.Style = OutsideSlot, .Sets = 1, .Number = 4, .HookAngle = 5,
                                 .HoleDiameter = 0.5, .BoltCircle = 19.5, .StartAngle = 45, .Width = 0.25};
        saw.KeywaySet[0].StartAngle = -400;
        saw.PinholeSet[0].BoltCircle = 40; // beyond the blade: not drawn
        const QString path = f.Path(QStringLiteral("changed.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("changed.saw"), f.folder.path() + QLatin1Char('/')));
        const SawData& held = f.w().CurrentSaw;
        QVERIFY(held.SlotSet[0].BoltCircle < 19.5);
        QVERIFY(held.KeywaySet[0].StartAngle != -400);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        const QString told = f.fakes.messages.shown[0].text;
        // Written as the panel writes them.
        auto shown = [](double v) { return FormatDisplay(v).trimmed(); };
        const QString bolt =
            QStringLiteral("Slot set 1 Bolt Circle: 19.500 becomes ") + shown(held.SlotSet[0].BoltCircle);
        const QString start = QStringLiteral("Keyway set 1 Start Angle: -400.000 becomes ") +
                              shown(held.KeywaySet[0].StartAngle);
        QCOMPARE(told.count(bolt), 1);
        QCOMPARE(told.count(start), 1);
        QVERIFY2(told.contains(QStringLiteral("Pinholes must lie inside the blade")), qPrintable(told));
        QVERIFY(!f.w().sawChanged());

        // Saved as held: opened again, nothing more is changed.
        QVERIFY(f.w().SaveSaw());
        f.fakes.messages.shown.clear();
        f.w().mnuItemNew_Click();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("changed.saw"), f.folder.path() + QLatin1Char('/')));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QVERIFY2(!f.fakes.messages.shown[0].text.contains(QStringLiteral("becomes")), qPrintable(f.fakes.messages.lastText()));
    }

    // A saw file may hold what the windows hold or cap where it is entered: a keyway fillet past
    // half its keyway's width, a slot wider than its hole, counts of sets beyond those the
    // editors show; and a real that is no number, which is read as 0. It opens held as the
    // windows hold it, each change named in the one message; the saw held cuts clean and exports
    // without a question, and Save keeps what was held.
    void aFileValueTheWindowsHoldOpensHeld_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::newRow("a keyway fillet of 0.30 on a width of 0.5")
            << QStringLiteral("keyway-fillet-0.30-of-width-0.5.saw")
            << QStringLiteral("Keyway set 1 Fillet Radius: 0.300 becomes 0.235");
        QTest::newRow("an Inside slot of width 0.75 in a hole of 0.5")
            << QStringLiteral("inside-slot-wider-than-hole-24in.saw")
            << QStringLiteral("Slot set 1 Width: 0.750 becomes 0.500");
        QTest::newRow("a count of three slot sets")
            << QStringLiteral("one-simple-set-count3.saw") << QStringLiteral("Slot set 1 Sets: 3 becomes 2");
        QTest::newRow("a count of -1 slot sets") << QStringLiteral("slot-sets-count-minus1-24in.saw")
                                                 << QStringLiteral("Slot set 1 Sets: -1 becomes 1");
        QTest::newRow("a count of four keyway sets") << QStringLiteral("keyway-sets-count4-24in.saw")
                                                     << QStringLiteral("Keyway set 1 Sets: 4 becomes 2");
        QTest::newRow("a count of six pinhole sets") << QStringLiteral("pinhole-sets-count6-24in.saw")
                                                     << QStringLiteral("Pinhole set 1 Sets: 6 becomes 4");
        QTest::newRow("a slot hole that is no number")
            << QStringLiteral("slot-hole-nan-24in.saw")
            << QStringLiteral("Slot set 1 Hole Diameter: not a number becomes 0.000");
    }
    void aFileValueTheWindowsHoldOpensHeld() {
        QFETCH(QString, file);
        QFETCH(QString, line);
        ViewerFixture f;
        const QString path = f.Path(file);
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/saws/") + file, path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString folder = f.folder.path() + QLatin1Char('/');
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(file, folder));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        const QString told = f.fakes.messages.shown[0].text;
        QVERIFY2(told.contains(QStringLiteral("Drawing the saw changed these values")), qPrintable(told));
        QVERIFY2(told.count(line) == 1, qPrintable(told));
        QVERIFY(!f.w().sawChanged());

        // What is drawn cuts clean: the export's outline check finds nothing, the export asks
        // nothing.
        const std::vector<OutlineProblem> problems = CheckSawOutline(f.w().CurrentSaw);
        QVERIFY2(problems.empty(), qPrintable(OutlineProblemText(problems)));
        f.fakes.messages.shown.clear();
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("held")));
        f.w().mnuItemExport_Click();
        QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
        QVERIFY(QFile::exists(f.Path(QStringLiteral("held.dxf"))));

        // Saved as held: opened again, the values are kept and nothing more is changed.
        const SawData held = f.w().CurrentSaw;
        QVERIFY(f.w().SaveSaw());
        f.w().mnuItemNew_Click();
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(file, folder));
        for (const auto& shown : f.fakes.messages.shown)
            QVERIFY2(!shown.text.contains(QStringLiteral("becomes")), qPrintable(shown.text));
        QVERIFY2(ChangedValues(held, f.w().CurrentSaw).isEmpty(),
                 qPrintable(ChangedValues(held, f.w().CurrentSaw).join(QLatin1Char('\n'))));
    }

    void aFileWithHolesNoWindowAcceptsSaysWhatIsNotDrawn_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("start");
        const QString pinholes = QStringLiteral("Pinholes must lie inside the blade");
        const QString bore = QStringLiteral("The bore must lie inside the blade");
        QTest::newRow("pinholes on a bolt circle of 1e20") << 0 << pinholes;
        QTest::newRow("a second pinhole set of diameter 1e20") << 1 << pinholes;
        QTest::newRow("a 30 in bore on a 20 in saw") << 2 << bore;
        QTest::newRow("a lobe spline of 32767 lobes") << 3 << QStringLiteral("Only up to");
        QTest::newRow("pinholes inside the bore") << 4 << QStringLiteral("Pinholes must lie outside the bore");
        QTest::newRow("Inside slots on a bolt circle of 26")
            << 5 << QStringLiteral("Inside slots must lie inside the blade");
        QTest::newRow("a second pinhole set in the first's pinholes")
            << 6 << QStringLiteral("Pinholes must not overlap the pinholes of set 1");
        const QString overSlots = QStringLiteral("Slots must not overlap the slots of set 1");
        QTest::newRow("a second set of Inside slots over the first's") << 7 << overSlots;
        QTest::newRow("two equal sets of Simple slots") << 8 << overSlots;
    }
    void aFileWithHolesNoWindowAcceptsSaysWhatIsNotDrawn() {
        QFETCH(int, which);
        QFETCH(QString, start);
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.GulletDepth = 0.6; // deep enough that drawing the teeth changes no value
        saw.HasSlots = kOff;
        switch (which) {
        case 0:
            saw.PinholeSet[0].BoltCircle = 1e20;
            break;
        case 1:
            saw.PinholeSet[0].Sets = 2;
            saw.PinholeSet[1] = {2, 6, 1e20, 5, 0, {}};
            break;
        case 2:
            saw.Bore.BoreDiameter = 30;
            break;
        case 4:
            saw.PinholeSet[0].BoltCircle = 2.5;
            break;
        case 6:
            saw.PinholeSet[0].Sets = 2;
            saw.PinholeSet[1] = {2, 4, 0.2, 4, 0, {}};
            break;
        case 7:
            // Four Inside slots, and four more on a bolt circle half an inch larger, three
            // degrees on.
            saw.HasSlots = kOn;
            saw.SlotSet[0] = SlotSet{.Style = InsideSlot, .Sets = 2, .Number = 4, .HoleDiameter = 0.375,
                                     .BoltCircle = 8, .Width = 0.125, .FaceLength = 2};
            saw.SlotSet[1] = saw.SlotSet[0];
            saw.SlotSet[1].BoltCircle = 8.5;
            saw.SlotSet[1].StartAngle = 3;
            {
                // The total length the drawing works out, held already: the opening changes no value.
                SawData drawn = saw;
                EntityList list;
                GenerateSlots(drawn, list);
                saw.SlotSet[0].TotalLength = drawn.SlotSet[0].TotalLength;
            }
            break;
        case 8:
            saw.HasSlots = kOn;
            saw.SlotSet[0].Sets = 2;
            saw.SlotSet[1] = saw.SlotSet[0];
            break;
        case 5:
            saw.HasSlots = kOn;
            saw.SlotSet[0] = SlotSet{};
            saw.SlotSet[0].Sets = 1;
            saw.SlotSet[0].Style = InsideSlot;
            saw.SlotSet[0].Number = 4;
            saw.SlotSet[0].HoleDiameter = 0.375;
            saw.SlotSet[0].Width = 0.125;
            saw.SlotSet[0].FaceLength = 1;
            saw.SlotSet[0].BoltCircle = 26;
            break;
        default:
            saw.HasKeyways = kOff;
            saw.Bore.BoreStyle = LobeSpline;
            saw.Bore.MajorDiameter = 3;
            saw.Bore.MinorDiameter = 2.8;
            saw.Bore.LobeDiameter = 0.001;
            saw.Bore.NumLobes = 32767;
            break;
        }
        const QString path = f.Path(QStringLiteral("holes.saw"));
        QVERIFY(SaveSawFile(saw, path));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("holes.saw"), f.folder.path() + QLatin1Char('/')));
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        const QString said = f.fakes.messages.shown[0].text;
        QVERIFY2(said.startsWith(start), qPrintable(said));
        QVERIFY(!said.contains(QStringLiteral("memory")));

        bool told = false;
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            told =
                told || (line.label == QStringLiteral("Not Drawn:") && line.value == QLatin1Char(' ') + said);
        QVERIFY(told);
        QVERIFY(EntityCount(f.w().ToothEntities) > 0);
        if (which <= 1 || which == 4 || which == 6) {
            // The sets inside the blade (and clear of the others) are drawn, the other is not; the
            // bore is drawn.
            QCOMPARE(EntityCount(f.w().PinholeEntities), which == 1 || which == 6 ? 4 : 0);
            QVERIFY(EntityCount(f.w().BoreEntities) > 0);
        } else if (which == 5) {
            // The Inside slots are not drawn; everything else is.
            QCOMPARE(EntityCount(f.w().SlotEntities), 0);
            QCOMPARE(EntityCount(f.w().PinholeEntities), 4);
            QVERIFY(EntityCount(f.w().BoreEntities) > 0);
        } else if (which >= 7) {
            // The first slot set is drawn, the second is not; everything else is.
            QCOMPARE(EntityCount(f.w().SlotEntities), 4 * SlotEntitiesPerSlot(saw.SlotSet[0].Style));
            QCOMPARE(EntityCount(f.w().PinholeEntities), 4);
            QVERIFY(EntityCount(f.w().BoreEntities) > 0);
        } else {
            QCOMPARE(EntityCount(f.w().BoreEntities), 0);
            QCOMPARE(EntityCount(f.w().PinholeEntities), 4);
        }

        // The export writes what is drawn, closed, and asks nothing.
        f.fakes.messages.shown.clear();
        f.fakes.files.answers.push_back(f.Path(QStringLiteral("holes")));
        f.w().mnuItemExport_Click();
        QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
        QVERIFY(QFile::exists(f.Path(QStringLiteral("holes.dxf"))));
    }

    // Saw files of pairs the windows once took and the export refused (slots over the bore, slot
    // sets whose ends touch, slots of one set crossing, pinholes over the teeth of a variable
    // pitch): each opens saying what it leaves out, and exports without asking.
    void pairsOnceTakenOpenNamedAndExportWithoutAsking() {
        for (const char* name :
             {"outside-slots-into-bore-100in.saw", "outside-slots-bc7-in-bore-8.saw",
              "slot-sets-ends-meet-56in-bolt-20.686.saw", "inside-set-crosses-itself-5in.saw",
              "vp-pinholes-cross-teeth-4in.saw"}) {
            ViewerFixture f;
            QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/saws/") + QString::fromLatin1(name),
                                f.Path(QStringLiteral("pair.saw"))));
            f.fakes.messages.shown.clear();
            QVERIFY2(f.w().OpenSawFileByPath(QStringLiteral("pair.saw"), f.folder.path() + QLatin1Char('/')),
                     name);
            QVERIFY2(!f.fakes.messages.shown.empty(), name);
            bool told = false;
            for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
                told = told || line.label == QStringLiteral("Not Drawn:");
            QVERIFY2(told, name);
            f.fakes.messages.shown.clear();
            f.fakes.files.answers.push_back(f.Path(QStringLiteral("pair")));
            f.w().mnuItemExport_Click();
            QVERIFY2(f.fakes.messages.shown.empty(), qPrintable(f.fakes.messages.lastText()));
            QVERIFY2(QFile::exists(f.Path(QStringLiteral("pair.dxf"))), name);
        }
    }

    // Two sets of 1,365 Simple slots on a 48 in blade, each taken by the set rule, open without a
    // word about the slots and are both drawn.
    void twoSetsOfManySlotsOpenDrawingBoth() {
        ViewerFixture f;
        QVERIFY(QFile::copy(QStringLiteral(VANTREL_TEST_DATA "/saws/two-simple-sets-1365-48in.saw"),
                            f.Path(QStringLiteral("sets.saw"))));
        f.fakes.messages.shown.clear();
        QVERIFY(f.w().OpenSawFileByPath(QStringLiteral("sets.saw"), f.folder.path() + QLatin1Char('/')));
        for (const auto& shown : f.fakes.messages.shown)
            QVERIFY2(!shown.text.contains(QStringLiteral("slot"), Qt::CaseInsensitive), qPrintable(shown.text));
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            QVERIFY2(line.label != QStringLiteral("Not Drawn:"), qPrintable(line.value));
        const SawData& saw = f.w().CurrentSaw;
        QCOMPARE(saw.SlotSet[0].Number, std::int16_t(1365));
        QCOMPARE(saw.SlotSet[1].Number, std::int16_t(1365));
        // Each set alone, as the window builds it: together they are the window's slots.
        int alone = 0;
        for (const int set : {0, 1}) {
            SawData one = saw;
            one.SlotSet[0] = saw.SlotSet[static_cast<std::size_t>(set)];
            one.SlotSet[0].Sets = 1;
            EntityList list = NewEntityList();
            GenerateSlots(one, list);
            QVERIFY(EntityCount(list) > 0);
            alone += EntityCount(list);
        }
        QCOMPARE(EntityCount(f.w().SlotEntities), alone);
    }

    // An outline that cannot be cut (slots whose sides are drawn on each other) is written only
    // when asked for.
    void exportAsksBeforeAnOutlineThatCannotBeCut() {
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            ViewerFixture f;
            SawData saw = WholeSaw();
            // Slots whose width was never entered: their sides drawn on each other.
            saw.SlotSet[0].Width = 0;
            TransferInputToViewer(saw);
            f.fakes.messages.shown.clear();
            f.fakes.files.answers.push_back(f.Path(QStringLiteral("open")));
            f.fakes.messages.answers = {answer};
            f.w().mnuItemExport_Click();
            QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(f.fakes.messages.shown[0].title, QStringLiteral("Export Dxf File"));
            QVERIFY(f.fakes.messages.shown[0].text.endsWith(QStringLiteral("Write the DXF file anyway?")));
            QCOMPARE(f.fakes.messages.shown[0].buttons, MsgButtons::YesNoDefaultNo);
            QCOMPARE(QFile::exists(f.Path(QStringLiteral("open.dxf"))), answer == MsgAnswer::Yes);
        }
    }

    void optionsApplyRedrawsAndClosingSavesTheSettings() {
        ViewerFixture f;
        f.fakes.settings.values.clear();
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<frmCfg*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            dlg->ChooseColour = [](const QColor&) -> std::optional<QColor> { return QColor(0, 0, 128); };
            QTest::mouseClick(dlg->lblBackColor, Qt::LeftButton);
            dlg->cmdApply_Click();
            dlg->optLastFile->click(); // not applied
            dlg->cmdCancel_Click();
        });
        f.w().action(QStringLiteral("mnuItemOptions"))->trigger();
        QCOMPARE(Settings().BackGroundColor, RGBColour(0, 0, 128));
        QCOMPARE(f.w().picViewer->grab().toImage().pixelColor(3, 3), QColor(0, 0, 128));
        QVERIFY(!Settings().StartLastFile);
        // Saved when the dialog closed, whichever button closed it.
        QCOMPARE(f.fakes.settings.values.value(QStringLiteral("BackGroundColor")), QString::number(RGBColour(0, 0, 128)));
        QCOMPARE(f.fakes.settings.values.value(QStringLiteral("StartLastFile")), QStringLiteral("False"));
    }

    void helpCommands() {
        ViewerFixture f;
        f.w().action(QStringLiteral("mnuItemContents"))->trigger();
        QVERIFY(frmHelp::Instance()->CurrentPage().toString().endsWith(QStringLiteral("index.html")));
        f.w().action(QStringLiteral("mnuItemTech"))->trigger();
        QVERIFY(frmHelp::Instance()->CurrentPage().toString().endsWith(QStringLiteral("support.html")));
        frmHelp::Instance()->close();

        f.w().action(QStringLiteral("mnuItemOnlineHelp"))->trigger();
        QCOMPARE(f.fakes.desktop.urls.size(), std::size_t(1));
        QCOMPARE(f.fakes.desktop.urls[0].path(), QStringLiteral("/help.php"));
        QVERIFY(f.fakes.messages.shown.empty());
        f.fakes.desktop.succeed = false;
        f.w().action(QStringLiteral("mnuItemOnlineHelp"))->trigger();
        QCOMPARE(f.fakes.messages.lastText(), QStringLiteral("There was an error when trying to open a default browser"));
        QCOMPARE(f.fakes.messages.shown.back().icon, MsgIcon::Critical);
    }

    // The panel's right-click opens the panel's own topic, over the drawing and below the menus;
    // Escape and the Close button close the help window.
    void panelRightClickOpensThePanelTopicBesideTheMenus() {
        ViewerFixture f;
        if (frmHelp* old = frmHelp::Instance())
            old->close();
        QCoreApplication::processEvents();
        QTest::mouseClick(f.w().picSawData, Qt::RightButton);
        frmHelp* help = frmHelp::Instance();
        QVERIFY(help && help->isVisible());
        QVERIFY(help->CurrentPage().toString().endsWith(QStringLiteral("panel.html")));
        const QRect drawing(f.w().picViewer->mapToGlobal(QPoint(0, 0)), f.w().picViewer->size());
        const int menuBottom = f.w().menuBar()->mapToGlobal(QPoint(0, f.w().menuBar()->height())).y();
        QVERIFY(help->frameGeometry().top() >= menuBottom);
        QVERIFY(drawing.intersects(help->frameGeometry()));
        QTest::keyClick(help->txtSearch, Qt::Key_Escape);
        QTRY_VERIFY(frmHelp::Instance() == nullptr || !frmHelp::Instance()->isVisible());

        f.w().action(QStringLiteral("mnuItemContents"))->trigger();
        help = frmHelp::Instance();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->cmdClose->text(), QStringLiteral("Close"));
        QTest::mouseClick(help->cmdClose, Qt::LeftButton);
        QTRY_VERIFY(frmHelp::Instance() == nullptr || !frmHelp::Instance()->isVisible());
    }

    void feedsAndSpeedsStartsTheProgramWithoutAShell() {
        ViewerFixture f([](MemorySettingsStore& s) {
            s.exists = true;
            s.values.insert(QStringLiteral("FeedSpeedLocation"), QStringLiteral("/opt/feeds/feed calc; rm -rf x"));
        });
        QAction* item = f.w().action(QStringLiteral("mnuItemFeedsSpeeds"));
        QVERIFY(item->isVisible());
        item->trigger();
        QCOMPARE(f.fakes.desktop.programs.size(), std::size_t(1));
        QCOMPARE(f.fakes.desktop.programs[0], QStringLiteral("/opt/feeds/feed calc; rm -rf x"));
    }
};

VANTREL_QTEST_MAIN(FrmViewerFileTest)
#include "frmViewerFile_qtest.moc"
