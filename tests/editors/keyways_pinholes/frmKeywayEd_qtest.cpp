// The keyway editor: its fields in both entry modes (count limits and messages, the fillet rule,
// start angles, a redraw of the picture for every key), the set commands, opening on hostile set
// counts, and the hand-over to the main window.
#include "editors/keyways_pinholes/frmKeywayEd.h"

#include "document/EntityList.h"
#include "document/Numbers.h"
#include "features/bore/Keyways.h"

#include "HubSaws.h"
#include "document/EntryRules.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "features/bore/Keyways.h"
#include "features/export/SawExport.h"
#include "features/export/SawOutline.h"
#include "features/rules/HoleRules.h"
#include "painting/SawPicture.h"
#include "support/Fakes.h"
#include "support/QtTestMain.h"
#include "widgets/ValueBox.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

using KeywayField = frmKeywayEd::Field;

// An editor shown on a saw, in dialog or typing mode.
struct OpenedKeyways {
    explicit OpenedKeyways(bool dialogMode, const SawData& saw = HubSaw()) {
        Settings() = AppSettings{};
        Settings().KeywayDialog = dialogMode;
        ed = std::make_unique<frmKeywayEd>();
        TransferToKeywayEditor(saw, *ed);
        ed->show();
        ed->activateWindow();
        if (!QTest::qWaitForWindowExposed(ed.get()))
            qWarning("editor not exposed");
        QCoreApplication::processEvents();
        fakes.messages.shown.clear();
    }
    FakePlatform fakes;
    std::unique_ptr<frmKeywayEd> ed;

    KeywaySet& set(int i) { return ed->WorkKeyways[static_cast<std::size_t>(i)]; }
    QString text(int s, int f) const { return ed->Box(s, f)->text(); }
    QString lastMessage() const { return fakes.messages.lastText(); }
    int messages() const { return static_cast<int>(fakes.messages.shown.size()); }
    bool setEmpty(int s) {
        const KeywaySet& k = set(s);
        bool boxes = true;
        for (int f = 0; f < 5; ++f)
            boxes = boxes && text(s, f).isEmpty();
        return boxes && k.Number == 0 && k.Width == 0 && k.Depth == 0 && k.FilletRadius == 0 &&
               k.StartAngle == 0 && k.Sets == 0;
    }
};

} // namespace

class FrmKeywayEdTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheSawsSets() {
        OpenedKeyways o(true);
        QCOMPARE(o.ed->windowTitle(), QStringLiteral("Keyway Editor"));
        QVERIFY(o.ed->SetFrame(0)->isVisible());
        QVERIFY(o.ed->SetFrame(1)->isVisible());
        QCOMPARE(o.text(0, KeywayField::Number), QStringLiteral(" 2"));
        QCOMPARE(o.text(0, KeywayField::Width), QStringLiteral(" 0.375"));
        QCOMPARE(o.text(1, KeywayField::StartAngle), QStringLiteral(" 90.000"));
        QVERIFY(o.ed->Box(0, KeywayField::Width)->isReadOnly());
        QCOMPARE(o.ed->action(QStringLiteral("mnuItemAddSet"))->text(),
                 QStringLiteral("&Add Set of Keyways"));
        QCOMPARE(o.ed->action(QStringLiteral("mnuItemRemoveSet"))->text(),
                 QStringLiteral("&Remove Set of Keyways"));
        QVERIFY(o.ed->action(QStringLiteral("mnuItemAddSet"))->isEnabled());
        // The mode switch unlocks the boxes.
        o.ed->action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        QVERIFY(!Settings().KeywayDialog);
        QVERIFY(!o.ed->Box(1, KeywayField::Depth)->isReadOnly());
    }

    // The picture stands right or left of the set panel by RightPicViewer, after Options Apply
    // too, with the values kept.
    void arrangesBySide() {
        OpenedKeyways o(false);
        Type(o.ed->Box(0, KeywayField::Width), QStringLiteral("0.3"));
        for (bool right : {false, true}) {
            Settings().RightPicViewer = right;
            o.ed->RedrawForSettings();
            const QRect panel = o.ed->inputFrame()->geometry();
            const QRect picture = o.ed->picture()->geometry();
            QCOMPARE(panel.left() == 0, right);
            QCOMPARE(picture.left() == 0, !right);
            QVERIFY(!panel.intersects(picture));
            QCOMPARE(o.ed->statusLine()->alignment() & Qt::AlignHorizontal_Mask,
                     right ? Qt::AlignLeft : Qt::AlignRight);
            QCOMPARE(o.text(0, KeywayField::Width), QStringLiteral(" 0.300"));
        }
    }

    // A count of 0 or more than two sets from a file opens held to what the editor shows.
    void hostileCountsOpenClamped_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("200") << 200 << 2;
        QTest::newRow("255") << 255 << 2;
    }
    void hostileCountsOpenClamped() {
        QFETCH(int, count);
        QFETCH(int, shown);
        SawData saw = HubSaw();
        saw.KeywaySet[0].Sets = static_cast<std::uint8_t>(count);
        saw.KeywaySet[2] = saw.KeywaySet[1]; // a third set the editor never shows
        OpenedKeyways o(true, saw);
        QCOMPARE(int(o.ed->WorkKeyways[0].Sets), shown);
        QCOMPARE(int(o.ed->EditorSaw.KeywaySet[0].Sets), shown);
        QCOMPARE(o.ed->SetFrame(1)->isVisible(), shown == 2);
        QCOMPARE(o.text(1, KeywayField::Number).isEmpty(), shown == 1);
        // Every command still works on the sets shown.
        o.ed->AddKeywaySet();
        QCOMPARE(int(o.ed->WorkKeyways[0].Sets), 2);
        o.ed->RedrawForSettings();
        o.ed->RemoveKeywaySets(3);
        QCOMPARE(int(o.ed->WorkKeyways[0].Sets), 1);
        // The third set passes through untouched.
        QCOMPARE(o.ed->WorkKeyways[2], saw.KeywaySet[2]);
    }

    void typedNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole part") << "2.9" << 2 << " 2"
                                    << "";
        QTest::newRow("expression") << "1+2" << 3 << " 3"
                                    << "";
        QTest::newRow("above four") << "100" << 4 << " 4"
                                    << "Only up to 4 keyways allowed";
        // The answers every window gives: the most, or 0 (the set cleared) for a negative count.
        QTest::newRow("above the field") << "300" << 4 << " 4"
                                         << "Only up to 4 keyways allowed";
        QTest::newRow("negative") << "-1" << 0 << ""
                                  << "Negative value not allowed";
        // Beyond the 16-bit count: refused with the counts the box takes, the set keeping its
        // number.
        QTest::newRow("beyond the count") << "40000" << 2 << " 2" << WholeRangeRefusal(0, 4);
        QTest::newRow("a little below zero") << "-0.5" << 0 << ""
                                             << "Negative value not allowed";
        // No expression: told, the box emptied, the set keeping its number.
        QTest::newRow("not an expression") << "2*/" << 2 << ""
                                           << "Not a valid equation!";
    }
    void typedNumber() {
        QFETCH(QString, typed);
        QFETCH(int, number);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        OpenedKeyways o(false);
        Type(o.ed->Box(0, KeywayField::Number), typed);
        QCOMPARE(int(o.set(0).Number), number);
        QCOMPARE(o.text(0, KeywayField::Number), shown);
        QCOMPARE(o.lastMessage(), message);
        // Refused and invalid entries keep the focus; an accepted one moves on to the width.
        QCOMPARE(o.ed->Box(0, KeywayField::Width)->hasFocus(), message.isEmpty() || number == 4);
    }

    // The keyway rule fits the second set's count to the first's as the picture is drawn; the
    // box shows what will be sent.
    void secondSetFollowsTheFirst() {
        OpenedKeyways o(false);
        Type(o.ed->Box(0, KeywayField::Number), QStringLiteral("3"));
        QCOMPARE(int(o.set(1).Number), 1);
        QCOMPARE(o.text(1, KeywayField::Number), QStringLiteral(" 1"));
    }

    void numberZeroClearsTheSet() {
        for (bool dialog : {false, true}) {
            OpenedKeyways o(dialog);
            if (dialog) {
                o.fakes.prompts.answerText(QStringLiteral("0"));
                Click(o.ed->Box(0, KeywayField::Number));
            } else {
                Type(o.ed->Box(0, KeywayField::Number), QStringLiteral("0"));
                QVERIFY(o.ed->Box(0, KeywayField::Number)->hasFocus());
            }
            QVERIFY(o.setEmpty(0));
            // The first set's count goes with it; the second set stays.
            QCOMPARE(int(o.set(0).Sets), 0);
            QCOMPARE(int(o.set(1).Number), 2);
        }
    }

    void dialogNumber_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("three") << "3" << 3 << "";
        QTest::newRow("rounded") << "2.6" << 3 << "";
        QTest::newRow("thirty") << "30" << 4 << "Only up to 4 keyways allowed";
        QTest::newRow("above the field") << "300" << 2 << "Not a valid value";
        QTest::newRow("negative") << "-2" << 2 << "Not a valid value";
        QTest::newRow("cancel") << "" << 2 << "";
    }
    void dialogNumber() {
        QFETCH(QString, answer);
        QFETCH(int, number);
        QFETCH(QString, message);
        OpenedKeyways o(true);
        if (answer.isEmpty())
            o.fakes.prompts.answerCancel();
        else
            o.fakes.prompts.answerText(answer);
        const int before = o.ed->PreviewRedraws();
        Click(o.ed->Caption(0, KeywayField::Number));
        QCOMPARE(o.fakes.prompts.valuePrompts.back().caption, QStringLiteral("Number of Keyways"));
        QCOMPARE(int(o.set(0).Number), number);
        QCOMPARE(o.text(0, KeywayField::Number), QStringLiteral(" %1").arg(number));
        QCOMPARE(o.lastMessage(), message);
        if (!message.isEmpty())
            QCOMPARE(o.fakes.messages.shown.back().icon, MsgIcon::Information);
        QCOMPARE(o.ed->PreviewRedraws(), before + 1);
    }

    // The fillet stays inside the keyway, never below 0, whichever value changed and however.
    void filletRule_data() {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<double>("fillet");
        for (bool dialog : {false, true}) {
            const char* mode = dialog ? "dialog: " : "typed: ";
            QTest::addRow("%swidth narrows it", mode)
                << dialog << 1.0 << 0.5 << 0.2 << int(KeywayField::Width) << "0.25" << 0.11;
            QTest::addRow("%sdepth lowers it", mode)
                << dialog << 0.25 << 0.5 << 0.11 << int(KeywayField::Depth) << "0.05" << 0.05;
            QTest::addRow("%sradius held", mode)
                << dialog << 0.25 << 0.5 << 0.0 << int(KeywayField::Radius) << "0.3" << 0.11;
            QTest::addRow("%sradius fits", mode)
                << dialog << 0.25 << 0.5 << 0.0 << int(KeywayField::Radius) << "0.05" << 0.05;
            QTest::addRow("%sno width: 0, not -0.015", mode)
                << dialog << 0.0 << 0.0 << 0.0 << int(KeywayField::Depth) << "0.1" << 0.0;
            QTest::addRow("%snarrow: 0", mode)
                << dialog << 0.25 << 0.5 << 0.1 << int(KeywayField::Width) << "0.02" << 0.0;
            QTest::addRow("%snegative radius: 0", mode)
                << dialog << 0.25 << 0.5 << 0.1 << int(KeywayField::Radius) << "-0.1" << 0.0;
        }
    }
    void filletRule() {
        QFETCH(bool, dialog);
        QFETCH(double, width);
        QFETCH(double, depth);
        QFETCH(double, radius);
        QFETCH(int, field);
        QFETCH(QString, entered);
        QFETCH(double, fillet);
        OpenedKeyways o(dialog);
        o.set(0).Width = width;
        o.set(0).Depth = depth;
        o.set(0).FilletRadius = radius;
        if (dialog) {
            o.fakes.prompts.answerText(entered);
            Click(o.ed->Box(0, field));
        } else {
            Type(o.ed->Box(0, field), entered);
        }
        QVERIFY(qAbs(o.set(0).FilletRadius - fillet) < 1e-12);
        QCOMPARE(o.text(0, KeywayField::Radius), FormatDisplay(fillet));
        QVERIFY(o.set(0).FilletRadius >= 0);
    }

    void startAngle() {
        {
            // The drawing holds a start angle to one pitch (180 degrees for two keyways), as the
            // main window will: the set takes what is drawn and the box shows it, for a value
            // from a file and for a typed one alike.
            SawData saw = HubSaw();
            saw.KeywaySet[0].StartAngle = 1500;
            OpenedKeyways o(false, saw);
            QCOMPARE(o.set(0).Number, 2);
            QCOMPARE(o.set(0).StartAngle, 180.0);
            QCOMPARE(o.text(0, KeywayField::StartAngle), QStringLiteral(" 180.000"));
            Type(o.ed->Box(0, KeywayField::StartAngle), QString()); // Enter on the untouched text
            QCOMPARE(o.set(0).StartAngle, 180.0);
            QVERIFY(o.ed->Box(0, KeywayField::Number)->hasFocus());
            Type(o.ed->Box(0, KeywayField::StartAngle), QStringLiteral("400"));
            QCOMPARE(o.set(0).StartAngle, 180.0);
            QCOMPARE(o.text(0, KeywayField::StartAngle), QStringLiteral(" 180.000"));
            Type(o.ed->Box(0, KeywayField::StartAngle), QStringLiteral("12.5"));
            QCOMPARE(o.set(0).StartAngle, 12.5);
            QCOMPARE(o.text(0, KeywayField::StartAngle), QStringLiteral(" 12.500"));
        }
        {
            // Dialog answers come into one turn and are rounded to the decimal places.
            OpenedKeyways o(true);
            o.fakes.prompts.answerText(QStringLiteral("400"));
            Click(o.ed->Box(0, KeywayField::StartAngle));
            QCOMPARE(o.set(0).StartAngle, 40.0);
            o.fakes.prompts.answerText(QStringLiteral("12.3456789"));
            Click(o.ed->Caption(0, KeywayField::StartAngle));
            QCOMPARE(o.set(0).StartAngle, 12.34567); // cut after adding 0.05 of the last place
            QCOMPARE(o.fakes.prompts.valuePrompts.back().caption, QStringLiteral("Start Angle of keyways"));
        }
    }

    // The drawing turns the second set clear of the first; the set holds what is drawn, in both
    // modes, and the box shows it: the same rule run again by the main window changes nothing.
    void correctedStartAnglesAreShown() {
        for (bool dialog : {false, true}) {
            OpenedKeyways o(dialog);
            if (dialog) {
                o.fakes.prompts.answerNumber(170);
                Click(o.ed->Box(1, KeywayField::StartAngle));
            } else {
                Type(o.ed->Box(1, KeywayField::StartAngle), QStringLiteral("170"));
            }
            // Worked by hand: half a keyway in the 2 in bore is atan(0.1875 / 0.98226) = 10.80697
            // degrees for the first set and atan(0.125 / 0.99215) = 7.18080 for the second (each
            // side's reach along the keyway, sqrt(1 - half width^2), to five places); two keyways
            // keep those and a degree apart, 18.98777. The second set's keyway at 350 cuts into the
            // first set's at 360, so the set is turned back to 360 - 18.98777, which is 161.01223
            // within its pitch of 180.
            const double held = o.set(1).StartAngle;
            QVERIFY2(std::abs(held - 161.01223) < 1e-9, qPrintable(QString::number(held, 'g', 17)));
            QCOMPARE(o.text(1, KeywayField::StartAngle), FormatDisplay(held));
            std::array<KeywaySet, 4> again = o.ed->WorkKeyways;
            EntityList list = NewEntityList();
            GenerateKeyways(again, list, o.ed->WorkBore.BoreDiameter);
            QCOMPARE(again[1].StartAngle, held);
            QCOMPARE(again[0].StartAngle, o.set(0).StartAngle);
        }
    }

    // A width not narrower than the bore (2 in) is refused where it is typed or chosen: the
    // keyway generator's message once, the width the set had kept, the bore still drawn.
    void aWidthNotNarrowerThanTheBoreIsRefused() {
        for (const bool dialog : {false, true}) {
            OpenedKeyways o(dialog);
            if (dialog) {
                o.fakes.prompts.answerNumber(3);
                Click(o.ed->Caption(0, KeywayField::Width));
            } else {
                Type(o.ed->Box(0, KeywayField::Width), QStringLiteral("3"));
                QVERIFY(o.ed->Box(0, KeywayField::Width)->hasFocus());
                // Leaving the box rewritten by the program says nothing more.
                o.ed->Box(0, KeywayField::Depth)->setFocus();
                QCoreApplication::processEvents();
            }
            QCOMPARE(o.messages(), 1);
            QCOMPARE(o.lastMessage(),
                     QStringLiteral("Generate Keyways. Keyway width must be less than the bore diameter."));
            QCOMPARE(o.set(0).Width, 0.375);
            QCOMPARE(o.text(0, KeywayField::Width), QStringLiteral(" 0.375"));
            QVERIFY(KeywayFault(o.ed->WorkKeyways, o.ed->WorkBore.BoreDiameter).isEmpty());
        }
    }

    // A count, width or depth that leaves the keyways not fitting round the 2 in bore is
    // refused where it is typed or chosen: the limit once, the value the set had kept and shown,
    // the typed box keeping the focus; what is drawn still fits.
    void keywaysThatDoNotFitAreRefused_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("crowdedFirst"); // the first set 2 x 1.2, the second 2 x 0.5
        QTest::addColumn<QString>("message");
        const QString head = QStringLiteral("The keyways do not fit round the bore.");
        QTest::newRow("a second set too wide beside the first")
            << 1 << int(KeywayField::Width) << "1.98" << false << head + " Keyway width must be at most 1.964.";
        QTest::newRow("a first set too wide beside the second")
            << 0 << int(KeywayField::Width) << "1.99" << false << head + " Keyway width must be at most 1.984.";
        QTest::newRow("more keyways than fit")
            << 0 << int(KeywayField::Number) << "4" << true << head + " Keyway width must be at most 1.015.";
        QTest::newRow("more keyways than fit, beyond four")
            << 0 << int(KeywayField::Number) << "9" << true << head + " Keyway width must be at most 1.015.";
        // A second set without its depth takes no part: its depth makes it whole.
        QTest::newRow("a depth that makes a crowded set whole")
            << 1 << int(KeywayField::Depth) << "0.1" << true << head + " Keyway width must be at most 1.600.";
    }
    void keywaysThatDoNotFitAreRefused() {
        QFETCH(int, set);
        QFETCH(int, field);
        QFETCH(QString, entry);
        QFETCH(bool, crowdedFirst);
        QFETCH(QString, message);
        SawData saw = HubSaw();
        if (crowdedFirst) {
            saw.KeywaySet[0].Width = 1.2;
            saw.KeywaySet[1].Width = 0.5;
        }
        if (field == KeywayField::Depth) {
            saw.KeywaySet[1].Width = 1.9;
            saw.KeywaySet[1].Depth = 0;
        }
        for (const bool dialog : {false, true}) {
            OpenedKeyways o(dialog, saw);
            const KeywaySet before = o.set(set);
            QString shown = o.text(set, field);
            // A typed box of a set not yet whole shows, refused, the value the set holds.
            if (!dialog && shown.isEmpty())
                shown = FormatDisplay(0.0);
            if (dialog) {
                o.fakes.prompts.answerText(entry);
                Click(o.ed->Caption(set, field));
            } else {
                Type(o.ed->Box(set, field), entry);
                QVERIFY(o.ed->Box(set, field)->hasFocus());
                o.ed->Box(set, (field + 1) % 5)->setFocus();
                QCoreApplication::processEvents();
            }
            QCOMPARE(o.messages(), 1);
            QCOMPARE(o.lastMessage(), message);
            QCOMPARE(o.set(set), before);
            QCOMPARE(o.text(set, field), shown);
            QVERIFY(KeywaySetsFit(o.ed->WorkKeyways, o.ed->WorkBore.BoreDiameter));
        }
    }

    // Keyways entered onto the pinholes the saw draws are refused in both modes, each value with
    // the limit of that value (the depth's where none of it clears them): the set keeps its value
    // and its box shows it. The limit named, entered, is taken, and the saw sent draws its
    // pinholes and cuts cleanly. A 1.5 in bore; pinholes of 0.25 on a bolt circle of 2.2 at 90
    // and 270, or one pinhole over the corner of a keyway at 0.
    void keywaysOntoThePinholesAreRefused_data() {
        QTest::addColumn<bool>("corner");
        QTest::addColumn<int>("number");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("fillet");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("limitEntry");
        QTest::newRow("depth") << false << 2 << 0.25 << 0.2 << 0.0 << 90.0 << int(KeywayField::Depth) << "0.5"
                               << "the keyway depth must be at most 0.224"
                               << "0.224";
        QTest::newRow("width") << false << 2 << 0.25 << 0.5 << 0.0 << 45.0 << int(KeywayField::Width) << "1.4"
                               << "the keyway width must be at most 1.305"
                               << "1.305";
        QTest::newRow("start angle") << false << 2 << 0.25 << 0.5 << 0.0 << 0.0
                                     << int(KeywayField::StartAngle) << "90"
                                     << "the start angle must be at most 76.000 or at least 104.000"
                                     << "104";
        QTest::newRow("number") << false << 1 << 0.25 << 0.5 << 0.0 << 0.0 << int(KeywayField::Number) << "4"
                                << "the number of keyways must be 1, 2 or 3"
                                << "3";
        QTest::newRow("fillet") << true << 1 << 0.5 << 0.25 << 0.1 << 0.0 << int(KeywayField::Radius) << "0"
                                << "the fillet radius must be at least 0.029"
                                << "0.029";
    }
    void keywaysOntoThePinholesAreRefused() {
        QFETCH(bool, corner);
        QFETCH(int, number);
        QFETCH(double, width);
        QFETCH(double, depth);
        QFETCH(double, fillet);
        QFETCH(double, start);
        QFETCH(int, field);
        QFETCH(QString, entry);
        QFETCH(QString, limit);
        QFETCH(QString, limitEntry);
        SawData saw{};
        saw.HasBore = kOn;
        saw.Bore.BoreStyle = RoundBore;
        saw.Bore.BoreDiameter = 1.5;
        saw.HasKeyways = kOn;
        saw.KeywaySet[0] = KeywaySet{};
        saw.KeywaySet[0].Sets = 1;
        saw.KeywaySet[0].Number = static_cast<std::uint8_t>(number);
        saw.KeywaySet[0].Width = width;
        saw.KeywaySet[0].Depth = depth;
        saw.KeywaySet[0].FilletRadius = fillet;
        saw.KeywaySet[0].StartAngle = start;
        saw.HasPinholes = kOn;
        // The corner's pinhole: centred at (1.08, 0.33) as a keyway at 0 lies.
        const double cornerBolt = 2 * std::hypot(1.08, 0.33);
        const double cornerAt = std::atan2(0.33, 1.08) * 180 / 3.14159265358979;
        saw.PinholeSet[0] =
            corner ? PinholeSet{1, 1, 0.25, cornerBolt, cornerAt, {}} : PinholeSet{1, 2, 0.25, 2.2, 90, {}};
        for (const bool dialog : {false, true}) {
            OpenedKeyways o(dialog, saw);
            auto enter = [&](const QString& text) {
                if (dialog) {
                    o.fakes.prompts.answerText(text);
                    Click(o.ed->Caption(0, field));
                } else {
                    Type(o.ed->Box(0, field), text);
                }
            };
            const KeywaySet before = o.set(0);
            const QString shown = o.text(0, field);
            enter(entry);
            QCOMPARE(o.messages(), 1);
            QCOMPARE(o.lastMessage(), QStringLiteral("The keyways must lie clear of the pinholes: ") + limit);
            QCOMPARE(o.set(0), before);
            QCOMPARE(o.text(0, field), shown);
            if (!dialog)
                QVERIFY(o.ed->Box(0, field)->hasFocus());
            enter(limitEntry);
            QCOMPARE(o.messages(), 1);
            QVERIFY(o.set(0) != before);
            o.ed->cmdOK->click();
            QVERIFY(!o.ed->isVisible());
            QCOMPARE(TransferSaw.KeywaySet[0], o.set(0));
            QCOMPARE(PinholeSetDrawingFault(TransferSaw, 0), QString());
            QVERIFY(CheckSawOutline(TransferSaw).empty());
            QCOMPARE(o.messages(), 1);
        }
    }

    // Keyways a saw file crowded round its bore can be mended from the editor: a set emptied,
    // fewer or narrower keyways are taken, and a start angle or fillet (which never decide the
    // fit) too; each is told nothing.
    void crowdedKeywaysCanBeTakenOut() {
        SawData saw = HubSaw();
        for (KeywaySet& k : saw.KeywaySet)
            if (k.Number != 0)
                k.Width = 1.9; // two and two keyways of 1.9 in a 2 in bore
        for (const bool dialog : {false, true}) {
            OpenedKeyways o(dialog, saw);
            QVERIFY(!KeywaySetsFit(o.ed->WorkKeyways, 2));
            auto enter = [&](int set, int field, const QString& entry) {
                if (dialog) {
                    o.fakes.prompts.answerText(entry);
                    Click(o.ed->Caption(set, field));
                } else {
                    Type(o.ed->Box(set, field), entry);
                }
            };
            enter(1, KeywayField::StartAngle, QStringLiteral("45"));
            enter(0, KeywayField::Radius, QStringLiteral("0.1"));
            enter(1, KeywayField::Number, QStringLiteral("0"));
            QVERIFY(o.setEmpty(1));
            QCOMPARE(o.messages(), 0);
            enter(0, KeywayField::Width, QStringLiteral("1"));
            QCOMPARE(o.set(0).Width, 1.0);
            QCOMPARE(o.messages(), 0);
            QVERIFY(KeywaySetsFit(o.ed->WorkKeyways, 2));
        }
    }

    // One message; the box is emptied and keeps the focus; leaving it tells nothing more and
    // shows the width the set kept.
    void invalidTypedWidthEmptiesTheBox() {
        OpenedKeyways o(false);
        Type(o.ed->Box(0, KeywayField::Width), QStringLiteral("0.3/"));
        QCOMPARE(o.lastMessage(), QStringLiteral("Not a valid equation!"));
        QCOMPARE(o.set(0).Width, 0.375);
        QCOMPARE(o.text(0, KeywayField::Width), QString());
        QVERIFY(o.ed->Box(0, KeywayField::Width)->hasFocus());
        const std::size_t told = o.fakes.messages.shown.size();
        o.ed->Box(0, KeywayField::Depth)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(o.text(0, KeywayField::Width), QStringLiteral(" 0.375"));
        QCOMPARE(o.fakes.messages.shown.size(), told);
    }

    // Every key released in a box draws the picture once, in either mode; Enter in typing mode
    // is the entry's own.
    void everyKeyRedraws() {
        {
            OpenedKeyways o(false);
            QLineEdit* box = o.ed->Box(0, KeywayField::Depth);
            box->setFocus();
            box->selectAll();
            int before = o.ed->PreviewRedraws();
            QTest::keyClicks(box, QStringLiteral("0.2"));
            QCOMPARE(o.ed->PreviewRedraws(), before + 3);
            before = o.ed->PreviewRedraws();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(o.set(0).Depth, 0.2);
            QCOMPARE(o.ed->PreviewRedraws(), before + 2); // after the depth, and at the end
            before = o.ed->PreviewRedraws();
            Click(o.ed->Caption(1, KeywayField::Width));
            QCOMPARE(o.ed->PreviewRedraws(), before + 1);
        }
        {
            OpenedKeyways o(true);
            QLineEdit* box = o.ed->Box(1, KeywayField::Radius);
            box->setFocus();
            const int before = o.ed->PreviewRedraws();
            QTest::keyClick(box, Qt::Key_Left);
            QCOMPARE(o.ed->PreviewRedraws(), before + 1);
            // Return, as every key in dialog mode, only redraws: the prompt opens by a click.
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(o.ed->PreviewRedraws(), before + 2);
            QCOMPARE(o.fakes.prompts.valuePrompts.size(), std::size_t(0));
        }
    }

    void addSet() {
        {
            // One complete set: the second frame comes.
            SawData saw = HubSaw();
            saw.KeywaySet[0].Sets = 1;
            OpenedKeyways o(true, saw);
            QVERIFY(!o.ed->SetFrame(1)->isVisible());
            o.ed->action(QStringLiteral("mnuItemAddSet"))->trigger();
            QCOMPARE(int(o.set(0).Sets), 2);
            QVERIFY(o.ed->SetFrame(1)->isVisible());
            QCOMPARE(o.messages(), 0);
            // With two shown it only shows the second again.
            o.ed->AddKeywaySet();
            QCOMPARE(int(o.set(0).Sets), 2);
            QCOMPARE(o.messages(), 0);
        }
        {
            // The first set without its depth: refused.
            SawData saw = HubSaw();
            saw.KeywaySet[0].Sets = 1;
            saw.KeywaySet[0].Depth = 0;
            OpenedKeyways o(true, saw);
            o.ed->AddKeywaySet();
            QCOMPARE(o.lastMessage(), QStringLiteral("You must enter all data for previous keyways"));
            QCOMPARE(o.fakes.messages.shown.back().icon, MsgIcon::None);
            QCOMPARE(int(o.set(0).Sets), 1);
            QVERIFY(!o.ed->SetFrame(1)->isVisible());
        }
        {
            // With the first set cleared the first use brings the count back to 1 only.
            OpenedKeyways o(false);
            o.ed->RemoveKeywaySets(2);
            Type(o.ed->Box(0, KeywayField::Number), QStringLiteral("0"));
            QCOMPARE(int(o.set(0).Sets), 0);
            o.ed->AddKeywaySet();
            QCOMPARE(int(o.set(0).Sets), 1);
            QVERIFY(!o.ed->SetFrame(1)->isVisible());
        }
    }

    // Remove Set for every mask, on two sets: the count is the sets in use less those removed
    // (at least 1), a removed first set takes the second's values and box texts.
    void removeSets_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("firstWidth");
        QTest::addColumn<bool>("secondShown");
        QTest::newRow("none") << 0 << 2 << 0.375 << true;
        QTest::newRow("first") << 1 << 1 << 0.25 << false;
        QTest::newRow("second") << 2 << 1 << 0.375 << false;
        QTest::newRow("both") << 3 << 1 << 0.0 << false;
        QTest::newRow("out of range") << 4 << 2 << 0.375 << true;
    }
    void removeSets() {
        QFETCH(int, mask);
        QFETCH(int, count);
        QFETCH(double, firstWidth);
        QFETCH(bool, secondShown);
        OpenedKeyways o(false);
        o.ed->Box(1, KeywayField::Depth)->setText(QStringLiteral("0.5 typed")); // goes along as it stands
        o.ed->RemoveKeywaySets(mask);
        QCOMPARE(int(o.set(0).Sets), count);
        QCOMPARE(o.set(0).Width, firstWidth);
        QCOMPARE(o.ed->SetFrame(1)->isVisible(), secondShown);
        if (mask == 1) {
            QCOMPARE(o.set(0).StartAngle, 90.0);
            QCOMPARE(o.text(0, KeywayField::Depth), QStringLiteral("0.5 typed"));
            QCOMPARE(o.text(0, KeywayField::StartAngle), QStringLiteral(" 90.000"));
        }
        if (mask >= 1 && mask <= 3)
            QVERIFY(o.setEmpty(1));
    }

    void newEmptiesBothSets() {
        OpenedKeyways o(true);
        o.ed->action(QStringLiteral("mnuItemNew"))->trigger();
        QVERIFY(o.setEmpty(1));
        QCOMPARE(o.set(0).Number, std::uint8_t(0));
        QCOMPARE(int(o.set(0).Sets), 1);
        QVERIFY(!o.ed->SetFrame(1)->isVisible());
    }

    // Send hands the whole private saw back with the working keyway sets; the pinholes and
    // everything else go back as received.
    void sendHandsTheSawBack() {
        SawData saw = HubSaw();
        saw.KeywaySet[3].Number = 7; // beyond the sets the editor loads
        OpenedKeyways o(false, saw);
        Type(o.ed->Box(1, KeywayField::Width), QStringLiteral("0.3"));
        o.ed->WorkPinholes[0].Number = 99; // the preview's copy is never handed back
        o.ed->cmdOK->click();
        QCOMPARE(TransferSaw.KeywaySet[1].Width, 0.3);
        QCOMPARE(TransferSaw.PinholeSet, saw.PinholeSet);
        QCOMPARE(TransferSaw.KeywaySet[3], saw.KeywaySet[3]);
        QCOMPARE(TransferSaw.Bore, saw.Bore);
        QVERIFY(!o.ed->isVisible());
    }
};

VANTREL_QTEST_MAIN(FrmKeywayEdTest)
#include "frmKeywayEd_qtest.moc"
