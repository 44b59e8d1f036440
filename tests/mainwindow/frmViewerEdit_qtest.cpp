// The main window's saw editing: what each editor hands back, the Remove commands, undo and redo.
#include "ViewerFixture.h"
#include "ViewerSaws.h"

#include "document/Handover.h"
#include "features/export/SawExport.h"
#include "mainwindow/SawInfoPanel.h"
#include "platform/Platform.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QtTest>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The entities the export writes for the window's saw, without the header values of element 0.
EntityList ExportedEntities(const SawData& saw) {
    // The export is handed a copy, so the saw passed in stays as it was, whatever the export does
    // with its argument.
    SawData copy = saw;
    EntityList list;
    MessagesSilenced quiet;
    // A failed export gives an empty list. theDrawingIsWhatTheExportWrites checks that its result
    // is not empty, so a failure cannot pass as a match for an empty drawing.
    if (!GenerateSawForExport(copy, list))
        return NewEntityList();
    return list;
}

// The entities of elements 0 .. Count - 1 with element 0's list head left out.
std::vector<DrawEntity> Entities(const EntityList& list) {
    // Only elements 0 to EntityCount - 1 are taken; anything the list holds past its count is left
    // out of the comparison.
    std::vector<DrawEntity> out(list.begin(), list.begin() + EntityCount(list));
    if (!out.empty()) {
        // Element 0 carries header values (count, extents, view centre) as well as an entity.
        // Zeroing them on both sides makes == compare the drawn entities alone.
        out[0].Count = 0;
        out[0].ExtentX = out[0].ExtentY = out[0].ViewCenterX = out[0].ViewCenterY = 0;
    }
    return out;
}

} // namespace

// Each test builds its own ViewerFixture, hands a saw to the window through the Transfer functions
// or its menu actions, and then checks the window's entity lists, CurrentSaw, the changed flag and
// which commands are enabled.
class FrmViewerEditTest : public QObject {
    Q_OBJECT
private slots:
    // Keyways have no list of their own: they are drawn into BoreEntities, so the display is the
    // sum of four lists, not five. One change enables Undo but leaves Redo off.
    void inputInfoRebuildsEveryListAndMarksTheSawChanged() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        QVERIFY(EntityCount(f.w().PinholeEntities) > 0);
        QVERIFY(EntityCount(f.w().BoreEntities) > 0);
        QCOMPARE(EntityCount(f.w().DisplayEntities),
                 EntityCount(f.w().ToothEntities) + EntityCount(f.w().PinholeEntities) +
                     EntityCount(f.w().BoreEntities) + EntityCount(f.w().SlotEntities));
        QVERIFY(f.w().sawChanged());
        QVERIFY(Enabled(f.w(), "mnuItemUndo"));
        QVERIFY(!Enabled(f.w(), "mnuItemRedo"));
    }

    // Each row pairs a section's handover with the Remove command it should enable.
    void eachMemberTakesTheSawAndRebuildsItsList_data() {
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("removeItem");
        // 0 tooth, 1 variable, 2 bore, 3 pinholes, 4 keyways, 5 slots
        QTest::newRow("tooth") << 0 << "mnuItemClearTeeth";
        // The variable data has no Remove command, so the empty name makes the test skip that
        // check.
        QTest::newRow("variable") << 1 << "";
        QTest::newRow("bore") << 2 << "mnuItemClearBore";
        QTest::newRow("pinholes") << 3 << "mnuItemClearPinholes";
        QTest::newRow("keyways") << 4 << "mnuItemClearKeyways";
        QTest::newRow("slots") << 5 << "mnuItemClearSlots";
    }
    void eachMemberTakesTheSawAndRebuildsItsList() {
        QFETCH(int, member);
        QFETCH(QString, removeItem);
        ViewerFixture f;
        // The flag is cleared first, so sawChanged() being true later shows that the handover
        // itself marked the saw.
        f.w().SetSawChanged(false);
        const SawData saw = WholeSaw();
        // Only the tooth handover returns a result, because it can refuse a tooth; the others
        // return nothing.
        switch (member) {
        case 0: QVERIFY(TransferToothToViewer(saw)); break;
        case 1: TransferVariableBack(saw, kVariableTagViewer); break;
        case 2: TransferBoreToViewer(saw); break;
        case 3: TransferPinholeToViewer(saw); break;
        case 4: TransferKeywayToViewer(saw); break;
        case 5: TransferSlotToViewer(saw); break;
        }
        // The window's lists hold what the joined sections hold.
        const SawData& s = f.w().CurrentSaw;
        // Each section's list counts toward the display only while its flag is on. The bore list
        // counts when either the bore or the keyways are on, because both are drawn into it.
        int joined = 0;
        if (isOn(s.HasTooth))
            joined += EntityCount(f.w().ToothEntities);
        if (isOn(s.HasPinholes))
            joined += EntityCount(f.w().PinholeEntities);
        if (isOn(s.HasBore) || isOn(s.HasKeyways))
            joined += EntityCount(f.w().BoreEntities);
        if (isOn(s.HasSlots))
            joined += EntityCount(f.w().SlotEntities);
        QCOMPARE(EntityCount(f.w().DisplayEntities), joined);
        // Both the bore and the keyway handovers fill BoreEntities.
        if (member == 2 || member == 4)
            QVERIFY(EntityCount(f.w().BoreEntities) > 0);
        if (member == 3)
            QVERIFY(EntityCount(f.w().PinholeEntities) > 0);
        // The whole record is taken, not only the section.
        QCOMPARE(f.w().CurrentSaw.General.TypeOfSaw, saw.General.TypeOfSaw);
        // Every handover, whichever section it carries, marks the saw changed and enables Undo.
        QVERIFY(f.w().sawChanged());
        QVERIFY(Enabled(f.w(), "mnuItemUndo"));
        if (!removeItem.isEmpty())
            QVERIFY(f.w().action(removeItem)->isEnabled());
    }

    // Every rebuild shows what the export writes: the parts walked in one list, each regenerated
    // whenever what it is drawn from may have changed.
    void theDrawingIsWhatTheExportWrites_data() {
        // start picks the saw first entered and member the change then handed over. The drawing is
        // compared with the export both before and after that change.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("member");
        // start: 0 the whole saw, 1 its keyed round bore without the bore flag (as a file may
        // hold it), 2 with Inside slots round the bore, 3 without teeth, with a Simple and an
        // Inside set; member: 0 tooth, 2 bore, 3 pinholes, 4 keyways, 5 slots, 6 a tooth that
        // moves the root of the teeth inside the pinholes, 7 a bore enlarged over the slots
        QTest::newRow("whole saw, tooth") << 0 << 0;
        QTest::newRow("whole saw, bore") << 0 << 2;
        QTest::newRow("keyed bore without its flag, tooth") << 1 << 0;
        QTest::newRow("keyed bore without its flag, pinholes") << 1 << 3;
        QTest::newRow("keyed bore without its flag, keyways") << 1 << 4;
        QTest::newRow("keyed bore without its flag, slots") << 1 << 5;
        // Member 6 shrinks the blade from 20 to 5 with 24 teeth and a gullet radius of 0.15, while
        // the pinholes keep their bolt circle of 4. The slots are turned off so that only the
        // pinholes are affected.
        QTest::newRow("a smaller blade leaves the pinholes out") << 0 << 6;
        // Member 7 sets a bore diameter of 5.5, larger than the Inside slots' bolt circle of 5 set
        // by start 2, and the test then expects no slot entities.
        QTest::newRow("a bore enlarged over Inside slots leaves them out") << 2 << 7;
        QTest::newRow("no teeth: the Inside slots alone, pinholes") << 3 << 3;
    }
    void theDrawingIsWhatTheExportWrites() {
        QFETCH(int, start);
        QFETCH(int, member);
        ViewerFixture f;
        SawData whole = WholeSaw();
        // With start 1 the bore data stays a round bore of diameter 2 and the keyways stay on;
        // only the HasBore flag is off.
        if (start == 1)
            whole.HasBore = kOff;
        // The Inside set is built from set 0 in every case but is used only by starts 2 and 3.
        SlotSet inside = whole.SlotSet[0];
        inside.Style = InsideSlot;
        inside.FaceLength = 1;
        inside.BoltCircle = 5;
        if (start == 2)
            whole.SlotSet[0] = inside;
        // Start 3 has no teeth. Sets on set 0 is set to 2, so set 1 (the Inside set) is counted
        // alongside the Simple set 0.
        if (start == 3) {
            whole.HasTooth = kOff;
            whole.SlotSet[1] = inside;
            whole.SlotSet[0].Sets = 2;
        }
        TransferInputToViewer(whole);
        // Without this check, starts 2 and 3 could pass with no Inside slots drawn at all.
        if (start >= 2)
            QVERIFY(EntityCount(f.w().SlotEntities) > 0);
        // Changes build on the saw the window kept, not on the saw handed in, so anything the
        // handover adjusted carries into the next step.
        SawData saw = f.w().CurrentSaw;
        // The drawing must already match the export before any change is made.
        QVERIFY(Entities(f.w().DisplayEntities) == Entities(ExportedEntities(saw)));
        switch (member) {
        case 0:
            saw.HookAngle = 15;
            QVERIFY(TransferToothToViewer(saw));
            break;
        case 2:
            saw.Bore.BoreDiameter = 2.5;
            TransferBoreToViewer(saw);
            break;
        case 3:
            saw.PinholeSet[0].Number = 6;
            TransferPinholeToViewer(saw);
            break;
        case 4:
            saw.KeywaySet[0].Number = 3;
            TransferKeywayToViewer(saw);
            break;
        case 5:
            saw.SlotSet[0].Number = 6;
            TransferSlotToViewer(saw);
            break;
        case 6:
            saw.Diameter = 5;
            saw.NumTeeth = 24;
            saw.GulletRadius = 0.15;
            saw.HasSlots = kOff;
            QVERIFY(TransferToothToViewer(saw));
            break;
        case 7:
            saw.Bore.BoreDiameter = 5.5;
            TransferBoreToViewer(saw);
            break;
        }
        // The export is run on the window's record after the change, so both sides come from the
        // same saw.
        const std::vector<DrawEntity> exported = Entities(ExportedEntities(f.w().CurrentSaw));
        QVERIFY(!exported.empty());
        // Sizes are compared before contents, so a missing or extra entity fails with a clearer
        // message.
        QCOMPARE(Entities(f.w().DisplayEntities).size(), exported.size());
        QVERIFY(Entities(f.w().DisplayEntities) == exported);
        if (member == 7)
            QCOMPARE(EntityCount(f.w().SlotEntities), 0);
    }

    // first and second go into Gullet1stRadius and Gullet2ndRadius. An empty message means the
    // tooth is taken.
    void aToothThatCannotBeDrawnIsRefused_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<int>("teeth");
        QTest::addColumn<double>("gullet");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("no diameter") << 0.0 << 2 << 0.3 << 0.0 << 0.0 << "Diameter must be greater than zero";
        QTest::newRow("three teeth") << 10.0 << 3 << 0.3 << 0.0 << 0.0 << "Number of teeth must be at least four";
        QTest::newRow("one of two radii") << 10.0 << 4 << 0.0 << 0.1 << 0.0 << "Gullet radius must be greater than zero";
        // A Square Back needs its single gullet radius: two hidden radii of another style do not
        // make its tooth.
        QTest::newRow("two radii of another style")
            << 10.0 << 4 << 0.0 << 0.1 << 0.2 << "Gullet radius must be greater than zero";
        // (Forty teeth: the land of four would leave the tip circle.)
        QTest::newRow("its own radius passes") << 10.0 << 40 << 0.3 << 0.0 << 0.0 << "";
        // 3000 teeth is more than the 2730 the message allows; NumTeeth is a 16-bit field, so 3000
        // still fits in it.
        QTest::newRow("more teeth than can be drawn")
            << 48.0 << 3000 << 0.03 << 0.0 << 0.0 << "Only up to 2730 teeth allowed";
        // A blade diameter of 0.5 is smaller than the whole saw's round bore of diameter 2.
        QTest::newRow("a blade inside its bore")
            << 0.5 << 4 << 0.03 << 0.0 << 0.0 << "The teeth must stand outside the bore";
        // Eight teeth on 20 in: a land at clearance 10 runs out of the tip circle.
        QTest::newRow("a land past the tips") << 20.0 << 8 << 0.3 << 0.0 << 0.0
                                              << "The clearance land leaves the tip circle: the clearance "
                                                 "angle must be at least 20.206 for this pitch";
    }
    void aToothThatCannotBeDrawnIsRefused() {
        QFETCH(double, diameter);
        QFETCH(int, teeth);
        QFETCH(double, gullet);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(QString, message);
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.Diameter = diameter;
        // NumTeeth is a 16-bit field, so the row's int is cast to match it.
        saw.NumTeeth = static_cast<std::int16_t>(teeth);
        saw.GulletRadius = gullet;
        saw.Gullet1stRadius = first;
        saw.Gullet2ndRadius = second;
        // UndoSaw is set to a known saw, so the test can show that a refusal leaves it as it was.
        UndoSaw = WholeSaw(); // kept by a refusal
        const bool taken = TransferToothToViewer(saw);
        QCOMPARE(taken, message.isEmpty());
        // A taken tooth is checked only by its tooth count; a refused one goes on to the checks
        // below.
        if (message.isEmpty()) {
            QCOMPARE(f.w().CurrentSaw.NumTeeth, std::int16_t(teeth));
            return;
        }
        // A refusal shows exactly one message, with the program's title. The fixture's empty saw
        // stays unchanged and unmarked, and Undo stays disabled.
        QCOMPARE(f.fakes.messages.shown.size(), std::size_t(1));
        QCOMPARE(f.fakes.messages.lastText(), message);
        QCOMPARE(f.fakes.messages.shown[0].title, QStringLiteral("Vantrel"));
        QVERIFY(f.w().CurrentSaw == SawData{});
        QVERIFY(!f.w().sawChanged());
        QVERIFY(!Enabled(f.w(), "mnuItemUndo"));
        QVERIFY(UndoSaw == WholeSaw());
    }

    // complete has one character per set: '1' gives that set a diameter of 0.5 and '0' leaves it
    // at 0, which makes the set incomplete. For example, "100" with a count of 3 ends after set 0
    // and gives 1, while "101" keeps 3 because set 2 is complete.
    void pinholeSetCountStopsAtTheIncompleteSets_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("complete");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("has");
        QTest::newRow("set 1 incomplete") << 3 << "101" << 3 << true;
        QTest::newRow("sets 1 and 2 incomplete") << 3 << "100" << 1 << true;
        QTest::newRow("set 0 incomplete") << 2 << "01" << 2 << true;
        QTest::newRow("none complete") << 2 << "00" << 0 << false;
        QTest::newRow("all complete") << 2 << "11" << 2 << true;
    }
    // The count of sets in use ends after the last complete set; an incomplete set before it
    // stays in its place, and every complete set is drawn and listed.
    void pinholeSetCountStopsAtTheIncompleteSets() {
        QFETCH(int, count);
        QFETCH(QString, complete);
        QFETCH(int, expected);
        QFETCH(bool, has);
        ViewerFixture f;
        SawData saw;
        for (int i = 0; i < complete.size(); ++i) {
            PinholeSet& p = saw.PinholeSet[static_cast<std::size_t>(i)];
            p.Number = 4;
            p.BoltCircle = 4 + 2 * i;
            // Each set gets its own bolt circle (4, 6, 8), so no two sets are alike.
            p.Diameter = complete[i] == QLatin1Char('1') ? 0.5 : 0;
        }
        // Sets on set 0 holds the count of sets in use for the whole saw.
        saw.PinholeSet[0].Sets = static_cast<std::int16_t>(count);
        TransferPinholeToViewer(saw);
        QCOMPARE(int(f.w().CurrentSaw.PinholeSet[0].Sets), expected);
        QCOMPARE(isOn(f.w().CurrentSaw.HasPinholes), has);
        QCOMPARE(Enabled(f.w(), "mnuItemClearPinholes"), has);
        // Four pinholes for each complete set, drawn and listed.
        const int drawn = static_cast<int>(complete.count(QLatin1Char('1')));
        // Every set has Number = 4, so only complete sets add entities, four apiece. With none
        // complete HasPinholes is off, and the list is not checked.
        if (has)
            QCOMPARE(EntityCount(f.w().PinholeEntities), 4 * drawn);
        int listed = 0;
        // Each complete set adds one info line whose label starts with "Pinhole Set: #".
        for (const InfoLine& line : SawInfoLines(f.w().CurrentSaw))
            listed += line.label.startsWith(QStringLiteral("Pinhole Set: #")) ? 1 : 0;
        QCOMPARE(listed, drawn);
    }

    void keywaysBoreAndSlotFlags() {
        ViewerFixture f;
        // Keyway set 0 without a number: no keyways, the stored count kept.
        SawData saw = WholeSaw();
        // A Number of 0 on set 0 turns the keyways off, while the Sets value of 3 is kept as
        // stored.
        saw.KeywaySet[0].Number = 0;
        saw.KeywaySet[0].Sets = 3;
        TransferKeywayToViewer(saw);
        QVERIFY(!isOn(f.w().CurrentSaw.HasKeyways));
        QCOMPARE(int(f.w().CurrentSaw.KeywaySet[0].Sets), 3);
        // Two complete sets count two.
        saw = WholeSaw();
        // The whole saw stores Sets = 1, but two complete sets make the handover count 2.
        saw.KeywaySet[1] = saw.KeywaySet[0];
        TransferKeywayToViewer(saw);
        QCOMPARE(int(f.w().CurrentSaw.KeywaySet[0].Sets), 2);

        // A round bore with keyways turned into a lobe spline drops the keyways.
        TransferInputToViewer(WholeSaw());
        saw = WholeSaw();
        saw.Bore.BoreStyle = LobeSpline;
        saw.Bore.MajorDiameter = 2;
        saw.Bore.MinorDiameter = 1.8;
        saw.Bore.LobeDiameter = 0.3;
        saw.Bore.NumLobes = 3;
        TransferBoreToViewer(saw);
        QVERIFY(!isOn(f.w().CurrentSaw.HasKeyways));
        QCOMPARE(int(f.w().CurrentSaw.KeywaySet[0].Number), 0);
        QVERIFY(!Enabled(f.w(), "mnuItemClearKeyways"));
        QVERIFY(isOn(f.w().CurrentSaw.HasBore));

        // Other Bore with no description is still a bore.
        saw = SawData{};
        saw.Bore.BoreStyle = OtherBore;
        TransferBoreToViewer(saw);
        QVERIFY(isOn(f.w().CurrentSaw.HasBore));

        // Slots by face length alone; none without either length.
        saw = WholeSaw();
        // TotalLength is 0 but FaceLength is 0.5, and the slots stay on. Once both are 0 the slots
        // go off and Remove Slots is disabled.
        saw.SlotSet[0].TotalLength = 0;
        saw.SlotSet[0].FaceLength = 0.5;
        TransferSlotToViewer(saw);
        QVERIFY(isOn(f.w().CurrentSaw.HasSlots));
        saw.SlotSet[0].FaceLength = 0;
        TransferSlotToViewer(saw);
        QVERIFY(!isOn(f.w().CurrentSaw.HasSlots));
        QVERIFY(!Enabled(f.w(), "mnuItemClearSlots"));
    }

    void generalAndPowerChangeNeitherDrawingNorView() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        // The flag is cleared, so the check at the end shows that these handovers marked the saw
        // again.
        f.w().SetSawChanged(false);
        const ViewState view = f.w().CurrentView;
        const int drawn = EntityCount(f.w().DisplayEntities);
        SawData saw = f.w().CurrentSaw;
        saw.General.HorsePower = 12.5;
        TransferPowerToViewer(saw);
        QVERIFY(isOn(f.w().CurrentSaw.HasPower));
        saw.General.HorsePower = 0;
        // With HasGeneral off and no horsepower, Remove General is disabled.
        saw.HasGeneral = kOff;
        TransferGeneralToViewer(saw);
        QVERIFY(!Enabled(f.w(), "mnuItemClearGeneral"));
        // The view's scroll and scale, and the entity count, must be the same as before both
        // handovers.
        QCOMPARE(f.w().CurrentView.HScroll, view.HScroll);
        QCOMPARE(f.w().CurrentView.Scale, view.Scale);
        QCOMPARE(EntityCount(f.w().DisplayEntities), drawn);
        QVERIFY(f.w().sawChanged());
    }

    // disabled names every command that must be disabled after the removal. Removing the teeth
    // also disables Remove Slots for the whole saw's Simple slots.
    void removeThenUndoThenRedoForEachSection_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("disabled");
        QTest::newRow("general") << "mnuItemClearGeneral" << QStringList{"mnuItemClearGeneral"};
        QTest::newRow("teeth") << "mnuItemClearTeeth" << QStringList{"mnuItemClearTeeth", "mnuItemClearSlots"};
        QTest::newRow("bore") << "mnuItemClearBore" << QStringList{"mnuItemClearBore"};
        QTest::newRow("pinholes") << "mnuItemClearPinholes" << QStringList{"mnuItemClearPinholes"};
        QTest::newRow("keyways") << "mnuItemClearKeyways" << QStringList{"mnuItemClearKeyways"};
        QTest::newRow("slots") << "mnuItemClearSlots" << QStringList{"mnuItemClearSlots"};
    }
    void removeThenUndoThenRedoForEachSection() {
        QFETCH(QString, command);
        QFETCH(QStringList, disabled);
        ViewerFixture f;
        EnterWholeSaw(f.w());
        const SawData whole = f.w().CurrentSaw;
        const int drawnWhole = EntityCount(f.w().DisplayEntities);
        // The action is kept, so its enabled state can be checked again after Undo and Redo.
        QAction* item = f.w().action(command);
        QVERIFY(item->isEnabled());
        item->trigger();
        const SawData removed = f.w().CurrentSaw;
        // A removal must change the record; otherwise Undo and Redo below would prove nothing.
        QVERIFY(!(removed == whole));
        for (const QString& name : disabled)
            QVERIFY2(!f.w().action(name)->isEnabled(), qPrintable(name));
        QVERIFY(Enabled(f.w(), "mnuItemUndo"));
        QVERIFY(!Enabled(f.w(), "mnuItemRedo"));
        // The bore and the pinholes always draw something, so removing them shrinks the drawing.
        if (command == QLatin1String("mnuItemClearBore") || command == QLatin1String("mnuItemClearPinholes"))
            QVERIFY(EntityCount(f.w().DisplayEntities) < drawnWhole);

        // Undo restores the exact record and entity count, and it moves the enabled state from
        // Undo to Redo.
        f.w().action(QStringLiteral("mnuItemUndo"))->trigger();
        QVERIFY(f.w().CurrentSaw == whole);
        QCOMPARE(EntityCount(f.w().DisplayEntities), drawnWhole);
        QVERIFY(!Enabled(f.w(), "mnuItemUndo"));
        QVERIFY(Enabled(f.w(), "mnuItemRedo"));
        // The restored section can be removed again, General Information included.
        QVERIFY(item->isEnabled());

        // Redo restores exactly the record that the removal left behind.
        f.w().action(QStringLiteral("mnuItemRedo"))->trigger();
        QVERIFY(f.w().CurrentSaw == removed);
        QVERIFY(Enabled(f.w(), "mnuItemUndo"));
        QVERIFY(!Enabled(f.w(), "mnuItemRedo"));
        QVERIFY(!item->isEnabled());
    }

    // Only set 0 is in use in the whole saw; sets 4, 3 and 2 lie past that count.
    void removeClearsOnlyItsOwnSets() {
        ViewerFixture f;
        SawData saw = WholeSaw();
        saw.PinholeSet[4].Number = 9;
        saw.KeywaySet[3].Number = 9;
        saw.SlotSet[2].Number = 9;
        saw.General.HorsePower = 3;
        saw.HasPower = kOn;
        TransferInputToViewer(saw);
        f.w().UpdateAllRemoveMenus();
        // Each Remove command runs once on the same saw, so each one is shown to clear only its
        // own section's data.
        for (const char* name : {"mnuItemClearPinholes", "mnuItemClearKeyways", "mnuItemClearSlots", "mnuItemClearGeneral"})
            f.w().action(QString::fromLatin1(name))->trigger();
        const SawData& s = f.w().CurrentSaw;
        QCOMPARE(int(s.PinholeSet[4].Number), 9);
        QCOMPARE(int(s.KeywaySet[3].Number), 9);
        QCOMPARE(int(s.SlotSet[2].Number), 9);
        // Remove General leaves the horsepower and the power flag as they were.
        QCOMPARE(s.General.HorsePower, 3.0);
        QVERIFY(isOn(s.HasPower));
        // Removing the bore leaves the keyways; the drawing then shows no centre hole.
        TransferInputToViewer(WholeSaw());
        f.w().UpdateAllRemoveMenus();
        f.w().action(QStringLiteral("mnuItemClearBore"))->trigger();
        QVERIFY(isOn(f.w().CurrentSaw.HasKeyways));
        QVERIFY(f.w().action(QStringLiteral("mnuItemClearKeyways"))->isEnabled());
    }

    void theUndoButtonDoesNothingWithNothingToUndo() {
        ViewerFixture f;
        EnterWholeSaw(f.w());
        f.w().SetSawChanged(false);
        // An empty UndoSaw means there is nothing to undo. The buttons must then leave the teeth
        // on.
        UndoSaw = SawData{};
        f.w().tlbViewer_ButtonClick(QStringLiteral("tlbUndo"));
        QVERIFY(isOn(f.w().CurrentSaw.HasTooth));
        f.w().tlbViewer_ButtonClick(QStringLiteral("tlbRedo"));
        QVERIFY(isOn(f.w().CurrentSaw.HasTooth));
        // With something to undo the button runs the command.
        f.w().action(QStringLiteral("mnuItemClearTeeth"))->trigger();
        f.w().tlbViewer_ButtonClick(QStringLiteral("tlbUndo"));
        QVERIFY(isOn(f.w().CurrentSaw.HasTooth));
        QVERIFY(Enabled(f.w(), "mnuItemRedo"));
    }

    // The toolbar's Undo and Redo look as the menu items do, through every change of state.
    void theToolbarUndoAndRedoFollowTheirMenuItems() {
        ViewerFixture f;
        frmViewer& w = f.w();
        // Each check compares a toolbar button with its menu item for both Undo and Redo, and a
        // failure names the step and the button.
        const auto same = [&w](const char* step) {
            for (const auto& [button, item] : {std::pair{"tlbUndo", "mnuItemUndo"}, std::pair{"tlbRedo", "mnuItemRedo"}})
                QVERIFY2(Enabled(w, button) == Enabled(w, item), qPrintable(QStringLiteral("%1: %2").arg(step, button)));
        };
        same("at start");
        QVERIFY(!Enabled(w, "tlbUndo"));
        EnterWholeSaw(w);
        same("after a change");
        QVERIFY(Enabled(w, "tlbUndo"));
        w.action(QStringLiteral("mnuItemUndo"))->trigger();
        same("after undo");
        QVERIFY(Enabled(w, "tlbRedo"));
        w.tlbViewer_ButtonClick(QStringLiteral("tlbRedo"));
        same("after the Redo button");
        // Clearing the changed flag, as a save would, disables both Undo and Redo.
        w.SetSawChanged(false);
        same("after saving");
        QVERIFY(!Enabled(w, "tlbUndo"));
        QVERIFY(!Enabled(w, "tlbRedo"));
    }
};

// Supplies main() for this test class; the moc file included after it provides the Qt meta-object
// code for Q_OBJECT.
VANTREL_QTEST_MAIN(FrmViewerEditTest)
#include "frmViewerEdit_qtest.moc"
