// No command loses a design: a cancelled window or new saw changes nothing, opening a window
// changes no value, and one Undo takes back exactly the last change that reached the saw, with
// the file name, the changed flag and the imported bore outline it had.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/SawFile.h"
#include "editors/EditorFrame.h"
#include "editors/bore/frmBoreEd.h"
#include "editors/tooth/frmToothEd.h"
#include "features/bore/Bore.h"
#include "support/PromptScript.h"
#include "support/WhenShown.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

QString Caption(const char* file) {
    return QString::fromLatin1(file) + QStringLiteral(" - Vantrel Viewer");
}

// Clicks the named button of the window the main window shows modally, once it is shown; an
// editor runs File > New first when `newFirst` says so.
struct Press : WhenShown<QDialog> {
    explicit Press(const char* button, bool newFirst = false)
        : WhenShown<QDialog>([button, newFirst](QDialog& d) {
              if (auto* editor = qobject_cast<EditorFrame*>(&d); editor != nullptr && newFirst)
                  editor->action(QStringLiteral("mnuItemNew"))->trigger();
              auto* b = d.findChild<QPushButton*>(QString::fromLatin1(button));
              QVERIFY2(b != nullptr, button);
              b->click();
          }) {}
};

// The whole saw saved as "mine.saw": unchanged, Undo and Redo off.
SawData SavedWholeSaw(ViewerFixture& f) {
    EnterWholeSaw(f.w());
    f.fakes.files.answers.push_back(f.Path(QStringLiteral("mine.saw")));
    [&] { QVERIFY(f.w().SaveSawAs()); }();
    return f.w().CurrentSaw;
}

// The questions of a new saw step by step up to the slots: a Round Back tooth, no bore, no
// pinholes.
Script NewToothOnly() {
    return {{"Saw Tooth Style", T("Round Back")},
            {"Saw Diameter", N(16)},
            {"Number of Teeth", N(36)},
            {"Hook Angle", N(15)},
            {"Clearance Angle", N(12)},
            {"Tip Clearance", N(0.02)},
            {"Seat", kNo},
            {"Plate Thickness", N(0.1)},
            {"Gullet Radius", N(0.25)},
            {"Gullet Depth", N(0.6)},
            {"Gullet Back Angle", N(20)},
            {"Gullet Back Radius", N(0.4)},
            {"Bore", kNo},
            {"PinHoles", kNo}};
}

// The saw with its text fields padded alike: a field never written holds zero bytes, one the
// windows wrote holds blanks, and both read as the same text.
SawData TextsPadded(SawData s) {
    SawGeneralData& g = s.General;
    for (auto* t : {&g.FaceAlternating, &g.TopAlternating})
        *t = t->trimmed();
    g.TypeOfSaw = g.TypeOfSaw.trimmed();
    g.WoodType = g.WoodType.trimmed();
    g.GeneralText = g.GeneralText.trimmed();
    g.OtherBoreText = g.OtherBoreText.trimmed();
    s.Bore.BoreFile = s.Bore.BoreFile.trimmed();
    s.Bore.Manufacturer = s.Bore.Manufacturer.trimmed();
    return s;
}

// A circle of `radius` as a DXF file at `path`.
QString WriteCircleDxf(const QString& path, double radius) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write("0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n0.0\n20\n0.0\n40\n" + QByteArray::number(radius) +
            "\n0\nENDSEC\n0\nEOF\n");
    return path;
}

double RadiusOf(const EntityList& list) {
    return EntityCount(list) > 0 ? list[0].Radius : -1;
}

} // namespace

class FrmViewerUndoTest : public QObject {
    Q_OBJECT
private slots:
    // A change (Remove > Slots), then a window opened (an editor's File > New run in it) and
    // cancelled: the saw, its name, its changed flag and Undo are as the change left them, and
    // Undo takes the change back.
    void aCancelledWindowChangesNothingAndUndoTakesBackTheChangeBefore_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("newSaw");
        QTest::newRow("tooth editor") << "mnuItemToothShape" << false;
        QTest::newRow("bore editor") << "mnuItemBore" << false;
        QTest::newRow("pinhole editor") << "mnuItemPinholes" << false;
        QTest::newRow("keyway editor") << "mnuItemKeyways" << false;
        QTest::newRow("slot editor") << "mnuItemSlots" << false;
        QTest::newRow("general information") << "mnuItemGeneral" << false;
        QTest::newRow("power requirements") << "mnuItemPower" << false;
        QTest::newRow("variable pitch") << "mnuItemVariable" << false;
        QTest::newRow("new saw, tabbed dialog") << "mnuItemNewTabbed" << true;
        QTest::newRow("new saw, step by step") << "mnuItemStepByStep" << true;
    }
    void aCancelledWindowChangesNothingAndUndoTakesBackTheChangeBefore() {
        QFETCH(QString, command);
        QFETCH(bool, newSaw);
        ViewerFixture f;
        frmViewer& w = f.w();
        const SawData saved = SavedWholeSaw(f);
        w.action(QStringLiteral("mnuItemClearSlots"))->trigger();
        const SawData changed = w.CurrentSaw;
        const int drawn = EntityCount(w.DisplayEntities);
        const ViewState view = w.CurrentView;

        const bool stepByStep = command == QLatin1String("mnuItemStepByStep");
        if (newSaw)
            f.fakes.messages.answers.push_back(MsgAnswer::No); // do not save the changes
        if (stepByStep)
            f.fakes.prompts.answerCancel(); // the tooth style
        Press cancel("cmdCancel", true);
        w.action(command)->trigger();
        QCOMPARE(cancel.seen, !stepByStep);
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(newSaw ? 1 : 0));

        QVERIFY(w.CurrentSaw == changed);
        QCOMPARE(EntityCount(w.DisplayEntities), drawn);
        QVERIFY(w.CurrentView == view);
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("mine.saw"));
        QCOMPARE(w.windowTitle(), Caption("mine.saw"));
        QVERIFY(w.sawChanged());
        QVERIFY(Enabled(w, "mnuItemUndo"));
        QVERIFY(!Enabled(w, "mnuItemRedo"));
        QVERIFY(!Enabled(w, "mnuItemClearSlots"));

        w.action(QStringLiteral("mnuItemUndo"))->trigger();
        QVERIFY(w.CurrentSaw == saved);
        QVERIFY(Enabled(w, "mnuItemClearSlots"));
        QVERIFY(!w.sawChanged()); // the saw as it is in its file
        QCOMPARE(w.windowTitle(), Caption("mine.saw"));
        w.action(QStringLiteral("mnuItemRedo"))->trigger();
        QVERIFY(w.CurrentSaw == changed);
        QVERIFY(w.sawChanged());
    }

    // A new saw, then Undo: the saw before comes back with its name and its changed flag, and
    // Save writes it under that name without asking for one; Redo brings the new saw back.
    void undoAndRedoOfANewSawCarryTheNameAndTheChangedFlag_data() {
        QTest::addColumn<bool>("tabbed");
        QTest::addColumn<bool>("changedBefore");
        QTest::newRow("tabbed dialog, saved saw") << true << false;
        QTest::newRow("tabbed dialog, changed saw") << true << true;
        QTest::newRow("step by step, saved saw") << false << false;
        QTest::newRow("step by step, changed saw") << false << true;
    }
    void undoAndRedoOfANewSawCarryTheNameAndTheChangedFlag() {
        QFETCH(bool, tabbed);
        QFETCH(bool, changedBefore);
        ViewerFixture f;
        frmViewer& w = f.w();
        SavedWholeSaw(f);
        if (changedBefore) {
            w.action(QStringLiteral("mnuItemClearGeneral"))->trigger();
            f.fakes.messages.answers.push_back(MsgAnswer::No);
        }
        const SawData before = w.CurrentSaw;
        if (tabbed) {
            Press ok("cmdOK");
            w.action(QStringLiteral("mnuItemNewTabbed"))->trigger();
            QVERIFY(ok.seen);
        } else {
            Queue(f.fakes.prompts, NewToothOnly() + Script{{"Slots", kNo}});
            w.action(QStringLiteral("mnuItemStepByStep"))->trigger();
            QVERIFY(f.fakes.prompts.valueAnswers.empty());
            QVERIFY(isOn(w.CurrentSaw.HasTooth));
        }
        const SawData entered = w.CurrentSaw;
        QVERIFY(!(entered == before));
        QCOMPARE(w.windowTitle(), Caption("untitled.saw"));
        QVERIFY(w.sawChanged());
        QCOMPARE(Enabled(w, "mnuItemClearGeneral"), isOn(entered.HasGeneral));

        w.action(QStringLiteral("mnuItemUndo"))->trigger();
        QVERIFY(w.CurrentSaw == before);
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("mine.saw"));
        QCOMPARE(w.windowTitle(), Caption("mine.saw"));
        QCOMPARE(w.sawChanged(), changedBefore);
        QVERIFY(!Enabled(w, "mnuItemUndo"));
        QVERIFY(Enabled(w, "mnuItemRedo"));
        QVERIFY(Enabled(w, "mnuItemClearTeeth"));

        w.action(QStringLiteral("mnuItemRedo"))->trigger();
        QVERIFY(w.CurrentSaw == entered);
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("untitled.saw"));
        QCOMPARE(w.windowTitle(), Caption("untitled.saw"));
        QVERIFY(w.sawChanged());
        QVERIFY(Enabled(w, "mnuItemUndo"));

        // Undone again, the saw saves under its own name: no file dialog.
        w.action(QStringLiteral("mnuItemUndo"))->trigger();
        const std::size_t dialogs = f.fakes.files.asked.size();
        f.fakes.messages.answers.push_back(MsgAnswer::Yes); // replace mine.saw
        QVERIFY(w.SaveSaw());
        QCOMPARE(f.fakes.files.asked.size(), dialogs);
        SawData reread;
        EntityList bore = NewEntityList();
        QCOMPARE(OpenSawFile(reread, f.Path(QStringLiteral("mine.saw")), bore), SawFileOutcome::Opened);
        QVERIFY(reread.HasGeneral == before.HasGeneral && reread.NumTeeth == before.NumTeeth);
    }

    // A tooth without diameter, teeth or gullet radius (the tabbed dialog or a file can hold
    // one): the tooth editor opens with its style, radii and angles kept and shown, and once the
    // diameter and teeth are typed, Send hands them all on.
    void openingTheToothEditorKeepsTheValuesOfAToothWithoutSize_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("double radius") << int(DoubleRadius);
        QTest::newRow("triple radius") << int(TripleRadius);
        QTest::newRow("flat bottom") << int(FlatBottom);
    }
    void openingTheToothEditorKeepsTheValuesOfAToothWithoutSize() {
        QFETCH(int, style);
        ViewerFixture f;
        Settings().ToothShapeDialog = false;
        SawData saw;
        saw.ToothStyle = static_cast<std::int16_t>(style);
        saw.HookAngle = 15;
        saw.ClearanceAngle = 12;
        // Radii the style's design keeps as they are.
        saw.Gullet1stRadius = 0.1;
        saw.Gullet2ndRadius = 0.4;
        saw.Gullet3rdRadius = style == TripleRadius ? 0.2 : 0;
        saw.GulletBottomAngle = style == FlatBottom ? 5 : 0;
        saw.GulletDepth = 0.6;
        TransferInputToViewer(saw);
        frmViewer& w = f.w();
        const SawData inWindow = w.CurrentSaw;
        SawData opened;
        QString firstRadiusShown;
        WhenShown<frmToothEd> send([&](frmToothEd& ed) {
            opened = ed.ToothSaw;
            firstRadiusShown = ed.txt1stGulletRad->text();
            for (auto [box, text] : {std::pair{ed.txtDiameter, "30"}, std::pair{ed.txtNumTeeth, "36"}}) {
                box->setFocus(Qt::OtherFocusReason);
                box->setText(QString::fromLatin1(text));
                QTest::keyClick(box, Qt::Key_Return);
            }
            ed.cmdOK->click();
            if (ed.isVisible()) // refused: the test fails below, without waiting here
                ed.cmdCancel->click();
        });
        w.action(QStringLiteral("mnuItemToothShape"))->trigger();
        QVERIFY(send.seen);
        QVERIFY(opened == inWindow);
        QCOMPARE(firstRadiusShown, FormatDisplay(0.1));
        const SawData& s = w.CurrentSaw;
        QCOMPARE(s.Diameter, 30.0);
        QCOMPARE(int(s.ToothStyle), style);
        QCOMPARE(s.Gullet1stRadius, 0.1);
        QCOMPARE(s.Gullet2ndRadius, 0.4);
        QCOMPARE(s.Gullet3rdRadius, saw.Gullet3rdRadius);
        QCOMPARE(s.HookAngle, 15.0);
        QVERIFY(isOn(s.HasTooth));
    }

    // Opening a window and sending it untouched gives the saw back as it went.
    void anUntouchedWindowSendsTheSawBackAsItWent_data() {
        QTest::addColumn<QString>("command");
        for (const char* c : {"mnuItemToothShape", "mnuItemBore", "mnuItemPinholes", "mnuItemKeyways",
                              "mnuItemSlots", "mnuItemGeneral", "mnuItemPower"})
            QTest::newRow(c) << c;
    }
    void anUntouchedWindowSendsTheSawBackAsItWent() {
        QFETCH(QString, command);
        ViewerFixture f;
        EnterWholeSaw(f.w());
        const SawData before = f.w().CurrentSaw;
        Press ok("cmdOK");
        f.w().action(command)->trigger();
        QVERIFY(ok.seen);
        QCOMPARE(TextsPadded(f.w().CurrentSaw), TextsPadded(before));
        QCOMPARE(UndoSaw, before);
    }

    // Step by step with slots answered Yes and 0 sets: the saw has no slots, so Remove > Slots
    // stays off and Variable Pitch opens.
    void noSlotSetNoSlotFlag() {
        ViewerFixture f;
        frmViewer& w = f.w();
        Queue(f.fakes.prompts, NewToothOnly() + Script{{"Slots", kYes}, {"Number of Sets", N(0)}});
        w.action(QStringLiteral("mnuItemStepByStep"))->trigger();
        QVERIFY(f.fakes.prompts.valueAnswers.empty());
        QVERIFY(isOn(w.CurrentSaw.HasTooth));
        QCOMPARE(w.CurrentSaw.HasSlots, kOff);
        QVERIFY(!Enabled(w, "mnuItemClearSlots"));
        Press cancel("cmdCancel");
        w.action(QStringLiteral("mnuItemVariable"))->trigger();
        QVERIFY(cancel.seen);
        QVERIFY(f.fakes.messages.shown.empty());
    }

    // No to "Saw file has changed!" lets the command go on, but the saw stays marked changed
    // until something replaces it: a file that cannot be read leaves it so.
    void aSaveDeclinedThenAFailedOpenKeepsTheSawChanged() {
        ViewerFixture f;
        frmViewer& w = f.w();
        EnterWholeSaw(w);
        const SawData before = w.CurrentSaw;
        QFile bad(f.Path(QStringLiteral("bad.saw")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a saw file");
        bad.close();
        f.fakes.files.answers.push_back(bad.fileName());
        f.fakes.messages.answers.push_back(MsgAnswer::No);
        w.mnuItemOpen_Click();
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(2)); // the question, then why not
        QVERIFY(w.CurrentSaw == before);
        QVERIFY(w.sawChanged());
        QVERIFY(Enabled(w, "mnuItemUndo"));
        QCOMPARE(Settings().CurrentSawFile, QStringLiteral("untitled.saw"));
        // Exit asks once; No ends it without asking again.
        f.fakes.messages.answers.push_back(MsgAnswer::No);
        w.mnuItemExit_Click();
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(3));
        QVERIFY(!w.isVisible());
    }

    // An imported bore whose DXF file has gone is drawn from the outline kept with the saw. A new
    // saw or a bore sent from the bore editor replaces that outline; Undo brings it back with the
    // saw, Redo takes it away again.
    void undoBringsTheImportedOutlineBack_data() {
        QTest::addColumn<bool>("boreEditor");
        QTest::newRow("new saw") << false;
        QTest::newRow("bore editor import") << true;
    }
    void undoBringsTheImportedOutlineBack() {
        QFETCH(bool, boreEditor);
        ViewerFixture f;
        frmViewer& w = f.w();
        SawData saw = WholeSaw();
        saw.HasKeyways = kOff;
        saw.KeywaySet = {};
        saw.Bore.BoreStyle = ImportBore;
        const QString first = WriteCircleDxf(f.Path(QStringLiteral("first.dxf")), 1.0);
        SetBoreFilePath(saw.Bore, first);
        // Sent with its outline, as the bore editor sends an import.
        ReadImportedBore(saw.Bore, ImportBoreEntities);
        TransferBoreToViewer(saw);
        QFile::remove(first);
        w.RebuildAllEntities();
        QCOMPARE(RadiusOf(w.BoreEntities), 1.0);

        if (boreEditor) {
            const QString second = WriteCircleDxf(f.Path(QStringLiteral("second.dxf")), 2.5);
            f.fakes.files.answers.push_back(second);
            WhenShown<frmBoreEd> send([](frmBoreEd& ed) {
                ed.cmdImportBore->click();
                ed.cmdOK->click();
            });
            w.action(QStringLiteral("mnuItemBore"))->trigger();
            QVERIFY(send.seen);
            QCOMPARE(RadiusOf(w.BoreEntities), 2.5);
        } else {
            f.fakes.messages.answers.push_back(MsgAnswer::No);
            Press ok("cmdOK");
            w.action(QStringLiteral("mnuItemNewTabbed"))->trigger();
            QVERIFY(ok.seen);
            QCOMPARE(EntityCount(ImportBoreEntities), 0);
        }
        const double after = RadiusOf(ImportBoreEntities);

        w.action(QStringLiteral("mnuItemUndo"))->trigger();
        QCOMPARE(RadiusOf(ImportBoreEntities), 1.0);
        QCOMPARE(RadiusOf(w.BoreEntities), 1.0);
        w.action(QStringLiteral("mnuItemRedo"))->trigger();
        QCOMPARE(RadiusOf(ImportBoreEntities), after);
    }
};

VANTREL_QTEST_MAIN(FrmViewerUndoTest)
#include "frmViewerUndo_qtest.moc"
