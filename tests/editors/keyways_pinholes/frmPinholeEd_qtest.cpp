// The pinhole editor: opening on the saw's sets (the "last incomplete set" count, hostile
// counts), its fields in both entry modes, set marks, the set commands for every mask, the
// picture redrawn per key, and the hand-over.
#include "editors/keyways_pinholes/frmPinholeEd.h"

#include "HubSaws.h"
#include "document/Handover.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "document/SawFile.h"
#include "document/EntryRules.h"
#include "features/base/FeatureSets.h"
#include "support/Fakes.h"
#include "widgets/ValueBox.h"
#include "support/QtTestMain.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <bit>
#include <memory>
#include <string>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

using PinholeField = frmPinholeEd::Field;

// An editor shown on a saw, in dialog or typing mode.
struct OpenedPinholes {
    explicit OpenedPinholes(bool dialogMode, const SawData& saw = HubSaw()) {
        Settings() = AppSettings{};
        Settings().PinholeDialog = dialogMode;
        ed = std::make_unique<frmPinholeEd>();
        TransferToPinholeEditor(saw, *ed);
        ed->show();
        ed->activateWindow();
        if (!QTest::qWaitForWindowExposed(ed.get()))
            qWarning("editor not exposed");
        QCoreApplication::processEvents();
        fakes.messages.shown.clear();
    }
    FakePlatform fakes;
    std::unique_ptr<frmPinholeEd> ed;

    PinholeSet& set(int i) { return ed->WorkPinholes[static_cast<std::size_t>(i)]; }
    int count() { return set(0).Sets; }
    QString text(int s, int f) const { return ed->Box(s, f)->text(); }
    QString lastMessage() const { return fakes.messages.lastText(); }
    QString frames() const {
        QString shown;
        for (int s = 0; s < 4; ++s)
            shown += ed->SetFrame(s)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
        return shown;
    }
    bool setEmpty(int s) {
        const PinholeSet& p = set(s);
        bool boxes = true;
        for (int f = 0; f < 4; ++f)
            boxes = boxes && text(s, f).isEmpty();
        return boxes && p.Number == 0 && p.Diameter == 0 && p.BoltCircle == 0 && p.StartAngle == 0;
    }
};

// The saw's pinhole sets from a pattern: 'c' complete (bolt circle 3.5 + index), '-' without a
// bolt circle; `count` in the first set.
SawData WithSets(int count, const std::string& pattern) {
    SawData saw = HubSaw();
    for (std::size_t i = 0; i < 4; ++i) {
        if (i >= pattern.size() || pattern[i] == '-')
            saw.PinholeSet[i].BoltCircle = 0;
    }
    saw.PinholeSet[0].Sets = static_cast<std::int16_t>(count);
    return saw;
}

} // namespace

class FrmPinholeEdTest : public QObject {
    Q_OBJECT
private slots:
    // Opening shows the sets in use: the count held to 1..4 and cut back to its last complete
    // set (the main window's rule), an incomplete set before it shown empty; hostile counts
    // never index past the sets.
    void opening_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("frames");
        QTest::newRow("no pinholes") << 0 << "----" << 1 << "1000";
        QTest::newRow("three complete") << 3 << "cccc" << 3 << "1110";
        QTest::newRow("second missing") << 4 << "c-cc" << 4 << "1111";
        QTest::newRow("second and third missing") << 4 << "c--c" << 4 << "1111";
        QTest::newRow("first missing") << 2 << "-c" << 2 << "1100";
        QTest::newRow("last missing") << 3 << "cc-c" << 2 << "1100";
        QTest::newRow("six") << 6 << "cccc" << 4 << "1111";
        QTest::newRow("nine") << 9 << "cccc" << 4 << "1111";
        QTest::newRow("minus three") << -3 << "cccc" << 1 << "1000";
        QTest::newRow("most negative") << -32768 << "cccc" << 1 << "1000";
    }
    void opening() {
        QFETCH(int, count);
        QFETCH(QString, pattern);
        QFETCH(int, after);
        QFETCH(QString, frames);
        const SawData saw = WithSets(count, pattern.toStdString());
        OpenedPinholes o(true, saw);
        QCOMPARE(o.count(), after);
        QCOMPARE(o.frames(), frames);
        // The main window counts the same sets from the same record.
        SawData sent = saw;
        sent.PinholeSet[0].Sets = static_cast<std::int16_t>(ShownPinholeSets(count));
        QCOMPARE(std::max<int>(1, PinholeSetsInUse(sent.PinholeSet)), after);
        // Only complete sets are written; an incomplete first set shows empty boxes.
        for (int s = 0; s < 4; ++s) {
            const bool filled = frames[s] == QLatin1Char('1') && pattern[s] == QLatin1Char('c');
            QCOMPARE(o.text(s, PinholeField::Number).isEmpty(), !filled);
        }
        QCOMPARE(o.ed->WorkPinholes[4], PinholeSet{});
        // The commands stay within the four sets.
        o.ed->AddPinholeSet();
        o.ed->RedrawForSettings();
        o.ed->RemovePinholeSets(15);
        QCOMPARE(o.count(), 1);
    }

    void opensWithTheValuesShown() {
        OpenedPinholes o(true);
        QCOMPARE(o.ed->windowTitle(), QStringLiteral("Pinhole Editor"));
        QCOMPARE(o.text(2, PinholeField::Number), QStringLiteral(" 8"));
        QCOMPARE(o.text(2, PinholeField::Diameter), QStringLiteral(" 0.350"));
        QCOMPARE(o.text(2, PinholeField::BoltCircle), QStringLiteral(" 5.500"));
        QCOMPARE(o.text(3, PinholeField::StartAngle), QStringLiteral(" 45.000"));
        QCOMPARE(o.ed->SetFrame(3)->title(), QStringLiteral("Fourth Set"));
        QCOMPARE(o.ed->Caption(0, PinholeField::Number)->text(), QStringLiteral("Number of Pinholes:"));
        QCOMPARE(o.ed->action(QStringLiteral("mnuItemAddSet"))->text(),
                 QStringLiteral("&Add Set of Pinholes"));
        for (int s = 0; s < 4; ++s)
            QVERIFY(o.ed->Box(s, PinholeField::BoltCircle)->isReadOnly());
        o.ed->action(QStringLiteral("mnuItemDialogBoxes"))->trigger();
        for (int s = 0; s < 4; ++s)
            QVERIFY(!o.ed->Box(s, PinholeField::BoltCircle)->isReadOnly());
    }

    void typedNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole part") << "12.9" << 12 << " 12"
                                    << "";
        QTest::newRow("above 24") << "30" << 24 << " 24"
                                  << "Only up to 24 pinholes allowed";
        // The answers every window gives: the most, or 0 (the set cleared) for a negative count.
        QTest::newRow("negative") << "-1" << 0 << ""
                                  << "Negative value not allowed";
        // Beyond the 16-bit count: refused with the counts the box takes, the set keeping its
        // number.
        QTest::newRow("above the field") << "40000" << 6 << " 6" << WholeRangeRefusal(0, 24);
        // No expression: told, the box emptied, the set keeping its number.
        QTest::newRow("not an expression") << "(3" << 6 << ""
                                           << "Not a valid equation!";
    }
    void typedNumber() {
        QFETCH(QString, typed);
        QFETCH(int, number);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        OpenedPinholes o(false);
        Type(o.ed->Box(1, PinholeField::Number), typed);
        QCOMPARE(int(o.set(1).Number), number);
        QCOMPARE(o.text(1, PinholeField::Number), shown);
        QCOMPARE(o.lastMessage(), message);
        QCOMPARE(o.ed->Box(1, PinholeField::Diameter)->hasFocus(), message.isEmpty() || number == 24);
        QCOMPARE(o.count(), 4);
    }

    void dialogNumber_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("twelve") << "12" << 12 << "";
        QTest::newRow("thirty") << "30" << 24 << "Only up to 24 pinholes allowed";
        QTest::newRow("negative") << "-2" << 4 << "Not a valid value";
        QTest::newRow("above the field") << "40000" << 4 << "Not a valid value";
        QTest::newRow("cancel") << "" << 4 << "";
    }
    void dialogNumber() {
        QFETCH(QString, answer);
        QFETCH(int, number);
        QFETCH(QString, message);
        OpenedPinholes o(true);
        if (answer.isEmpty())
            o.fakes.prompts.answerCancel();
        else
            o.fakes.prompts.answerText(answer);
        const int before = o.ed->PreviewRedraws();
        Click(o.ed->Box(0, PinholeField::Number));
        QCOMPARE(o.fakes.prompts.valuePrompts.back().caption, QStringLiteral("Number of Pinholes"));
        QCOMPARE(int(o.set(0).Number), number);
        QCOMPARE(o.text(0, PinholeField::Number), QStringLiteral(" %1").arg(number));
        QCOMPARE(o.lastMessage(), message);
        QCOMPARE(o.ed->PreviewRedraws(), before + 1);
        QCOMPARE(o.count(), 4);
    }

    // Number 0 clears the set; in the first set the count goes to 0 until the next entry there.
    void numberZeroClearsTheSet() {
        for (bool dialog : {false, true}) {
            OpenedPinholes o(dialog);
            if (dialog) {
                o.fakes.prompts.answerText(QStringLiteral("0"));
                Click(o.ed->Caption(0, PinholeField::Number));
            } else {
                Type(o.ed->Box(0, PinholeField::Number), QStringLiteral("0"));
                QVERIFY(o.ed->Box(0, PinholeField::Number)->hasFocus());
            }
            QVERIFY(o.setEmpty(0));
            QCOMPARE(o.count(), 0);
            if (dialog) {
                o.fakes.prompts.answerText(QStringLiteral("0.3"));
                Click(o.ed->Box(0, PinholeField::Diameter));
            } else {
                // Leaving the cleared Number box shows 0 again.
                o.ed->Box(0, PinholeField::Diameter)->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                QCOMPARE(o.text(0, PinholeField::Number), QStringLiteral(" 0"));
                Type(o.ed->Box(0, PinholeField::Diameter), QStringLiteral("0.3"));
            }
            QCOMPARE(o.count(), 1);
        }
    }

    void startAngle_data() {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<double>("stored");
        for (bool dialog : {false, true}) {
            const char* mode = dialog ? "dialog " : "typed ";
            QTest::addRow("%s370", mode) << dialog << "370" << 10.0;
            QTest::addRow("%s-90", mode) << dialog << "-90" << 270.0;
            QTest::addRow("%s360", mode) << dialog << "360" << 360.0;
            QTest::addRow("%s720", mode) << dialog << "720" << 0.0;
        }
    }
    void startAngle() {
        QFETCH(bool, dialog);
        QFETCH(QString, entered);
        QFETCH(double, stored);
        OpenedPinholes o(dialog);
        if (dialog) {
            o.fakes.prompts.answerText(entered);
            Click(o.ed->Box(2, PinholeField::StartAngle));
        } else {
            Type(o.ed->Box(2, PinholeField::StartAngle), entered);
            QVERIFY(o.ed->Box(2, PinholeField::Number)->hasFocus());
        }
        QCOMPARE(o.set(2).StartAngle, stored);
        QCOMPARE(o.text(2, PinholeField::StartAngle), FormatDisplay(stored));
    }

    void diameterRounding() {
        {
            OpenedPinholes o(false);
            Type(o.ed->Box(0, PinholeField::Diameter), QStringLiteral("0.1234567"));
            QCOMPARE(o.set(0).Diameter, 0.1234567);
            QVERIFY(o.ed->Box(0, PinholeField::BoltCircle)->hasFocus());
        }
        {
            OpenedPinholes o(true);
            o.fakes.prompts.answerText(QStringLiteral("0.1234567"));
            Click(o.ed->Caption(0, PinholeField::Diameter));
            QCOMPARE(o.set(0).Diameter, 0.12345);
        }
    }

    // Every accepted entry marks its set; an entry in the first set never lowers the count.
    void entriesMarkTheirSet() {
        SawData saw = WithSets(3, "cccc");
        saw.PinholeSet[2].Sets = 0;
        OpenedPinholes o(false, saw);
        Type(o.ed->Box(2, PinholeField::BoltCircle), QStringLiteral("6"));
        QCOMPARE(int(o.set(2).Sets), 3);
        Type(o.ed->Box(0, PinholeField::BoltCircle), QStringLiteral("3"));
        QCOMPARE(o.count(), 3);
        // A refused entry marks nothing.
        o.set(1).Sets = 0;
        Type(o.ed->Box(1, PinholeField::Number), QStringLiteral("-4"));
        QCOMPARE(int(o.set(1).Sets), 0);
    }

    // Keys: in typing mode only the Number box redraws the picture, once per key; a click
    // redraws unless on the Number caption; in dialog mode keys draw nothing.
    void redrawsPerKey() {
        {
            OpenedPinholes o(false);
            QLineEdit* number = o.ed->Box(1, PinholeField::Number);
            number->setFocus();
            int before = o.ed->PreviewRedraws();
            QTest::keyClicks(number, QStringLiteral("12"));
            QCOMPARE(o.ed->PreviewRedraws(), before + 2);
            QLineEdit* diameter = o.ed->Box(1, PinholeField::Diameter);
            diameter->setFocus();
            before = o.ed->PreviewRedraws();
            QTest::keyClicks(diameter, QStringLiteral("0.5"));
            QCOMPARE(o.ed->PreviewRedraws(), before);
            QTest::keyClick(diameter, Qt::Key_Return);
            QCOMPARE(o.ed->PreviewRedraws(), before + 1);
            before = o.ed->PreviewRedraws();
            Click(o.ed->Caption(1, PinholeField::Number));
            QCOMPARE(o.ed->PreviewRedraws(), before);
            Click(o.ed->Caption(1, PinholeField::Diameter));
            QCOMPARE(o.ed->PreviewRedraws(), before + 1);
        }
        {
            OpenedPinholes o(true);
            QLineEdit* number = o.ed->Box(0, PinholeField::Number);
            number->setFocus();
            const int before = o.ed->PreviewRedraws();
            QTest::keyClick(number, Qt::Key_Right);
            QCOMPARE(o.ed->PreviewRedraws(), before);
            // In dialog mode no key does anything, Return neither: the prompt opens by a click.
            QTest::keyClick(number, Qt::Key_Return);
            QCOMPARE(o.ed->PreviewRedraws(), before);
            QCOMPARE(o.fakes.prompts.valuePrompts.size(), std::size_t(0));
        }
    }

    void addSet() {
        {
            OpenedPinholes o(true, WithSets(2, "cccc"));
            QCOMPARE(o.frames(), QStringLiteral("1100"));
            o.ed->action(QStringLiteral("mnuItemAddSet"))->trigger();
            QCOMPARE(o.count(), 3);
            QCOMPARE(o.frames(), QStringLiteral("1110"));
        }
        {
            // The last set without a bolt circle: refused, no further frame.
            OpenedPinholes o(true, WithSets(2, "cccc"));
            o.set(1).BoltCircle = 0;
            o.ed->AddPinholeSet();
            QCOMPARE(o.lastMessage(), QStringLiteral("You must enter all data for previous pinholes"));
            QCOMPARE(o.count(), 2);
            QCOMPARE(o.frames(), QStringLiteral("1100"));
        }
        {
            // Four in use: nothing, no message.
            OpenedPinholes o(true);
            o.ed->AddPinholeSet();
            QCOMPARE(o.count(), 4);
            QVERIFY(o.fakes.messages.shown.empty());
        }
    }

    // Remove Set for every mask on four sets: the remaining sets move down in order (values and
    // box texts), are marked by their new places, the count is the sets in use less those
    // removed (at least 1), and as many frames as sets removed are hidden from the fourth back.
    void removeEveryMask() {
        for (int mask = 0; mask <= 16; ++mask) {
            OpenedPinholes o(false);
            o.ed->Box(3, PinholeField::Diameter)->setText(QStringLiteral("0.4 typed"));
            o.ed->RemovePinholeSets(mask);
            const bool acts = mask >= 1 && mask <= 15;
            const int removed = acts ? std::popcount(static_cast<unsigned>(mask)) : 0;
            // The bolt circles 3.5 .. 6.5 of the sets that remain, in order.
            std::vector<double> remaining;
            for (int s = 0; s < 4; ++s)
                if (!acts || (mask & (1 << s)) == 0)
                    remaining.push_back(3.5 + s);
            QCOMPARE(o.count(), std::max(1, 4 - removed));
            for (int s = 0; s < 4; ++s) {
                const bool kept = s < static_cast<int>(remaining.size());
                QCOMPARE(o.set(s).BoltCircle, kept ? remaining[static_cast<std::size_t>(s)] : 0.0);
                if (s > 0)
                    QCOMPARE(int(o.set(s).Sets), kept ? s + 1 : 0);
                if (!kept)
                    QVERIFY(o.setEmpty(s));
                else
                    QCOMPARE(o.text(s, PinholeField::BoltCircle), FormatDisplay(remaining[static_cast<std::size_t>(s)]));
            }
            if (acts && (mask & 8) == 0)
                QCOMPARE(o.text(3 - std::popcount(static_cast<unsigned>(mask & 7)), PinholeField::Diameter),
                         QStringLiteral("0.4 typed"));
            QString frames;
            for (int s = 0; s < 4; ++s)
                frames += s == 0 || s < 4 - removed ? QLatin1Char('1') : QLatin1Char('0');
            QCOMPARE(o.frames(), frames);
        }
    }

    // Three of four in use: removing the second moves the third up; the third frame stays and
    // only the fourth is hidden.
    void removeTheSecondOfThree() {
        SawData saw = WithSets(3, "ccc-");
        saw.PinholeSet[3] = {};
        OpenedPinholes o(false, saw);
        QCOMPARE(o.frames(), QStringLiteral("1110"));
        o.ed->RemovePinholeSets(2);
        QCOMPARE(o.count(), 2);
        QCOMPARE(o.set(1).BoltCircle, 5.5);
        QCOMPARE(o.text(1, PinholeField::Number), QStringLiteral(" 8"));
        QVERIFY(o.setEmpty(2));
        QCOMPARE(o.frames(), QStringLiteral("1110"));
        // A set beyond the count that was not in use does not lower the count.
        o.ed->RemovePinholeSets(8);
        QCOMPARE(o.count(), 2);
    }

    void newClearsEverySet() {
        OpenedPinholes o(true);
        o.ed->action(QStringLiteral("mnuItemNew"))->trigger();
        for (int s = 0; s < 4; ++s)
            QVERIFY(o.setEmpty(s));
        QCOMPARE(o.count(), 1);
        QCOMPARE(o.frames(), QStringLiteral("1000"));
        // The keyways and the bore stay.
        QCOMPARE(o.ed->WorkKeyways[0].Number, std::uint8_t(2));
    }

    // Send hands back the working pinhole sets; keyways and bore go back as they came, also
    // when the picture's keyway rule would have changed them.
    void sendHandsTheSawBack() {
        SawData saw = HubSaw();
        saw.KeywaySet[0].Number = 3; // the picture fits the second set (2) to 1
        saw.KeywaySet[0].StartAngle = 1500;
        saw.PinholeSet[4].Number = 5; // beyond the four sets: never loaded, sent as received
        OpenedPinholes o(false, saw);
        Type(o.ed->Box(3, PinholeField::Number), QStringLiteral("6"));
        o.ed->cmdOK->click();
        QCOMPARE(TransferSaw.PinholeSet[3].Number, std::int16_t(6));
        QCOMPARE(TransferSaw.PinholeSet[4], saw.PinholeSet[4]);
        QCOMPARE(TransferSaw.KeywaySet, saw.KeywaySet);
        QCOMPARE(TransferSaw.Bore, saw.Bore);
    }

    // A bolt circle or diameter that puts a set beyond the blade (a 20 in saw without teeth) is
    // refused where it is typed or chosen: the limit said once, the set's value kept.
    void aSetBeyondTheBladeIsRefused() {
        SawData saw = HubSaw();
        saw.Diameter = 20;
        const QString said = QStringLiteral(
            "Pinholes must lie inside the blade: the bolt circle plus the pinhole diameter must "
            "be less than 20.000");
        for (const bool dialog : {false, true}) {
            OpenedPinholes o(dialog, saw);
            if (dialog) {
                o.fakes.prompts.answerText(QStringLiteral("1000"));
                Click(o.ed->Caption(0, PinholeField::BoltCircle));
            } else {
                Type(o.ed->Box(0, PinholeField::BoltCircle), QStringLiteral("1000"));
                QVERIFY(o.ed->Box(0, PinholeField::BoltCircle)->hasFocus());
                o.ed->Box(0, PinholeField::StartAngle)->setFocus();
                QCoreApplication::processEvents();
            }
            QCOMPARE(o.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(o.lastMessage(), said);
            QCOMPARE(o.set(0).BoltCircle, 3.5);
            QCOMPARE(o.text(0, PinholeField::BoltCircle).trimmed(), QStringLiteral("3.500"));
        }
        // Up to the rim is accepted.
        OpenedPinholes o(false, saw);
        Type(o.ed->Box(0, PinholeField::BoltCircle), QStringLiteral("19"));
        QVERIFY(o.fakes.messages.shown.empty());
        QCOMPARE(o.set(0).BoltCircle, 19.0);
    }

    // Pinholes the saw cannot have are refused where they are typed or answered, the limit said
    // once and the set's value kept: in the 2 in bore (over the keyway at 0 degrees, whose bottom
    // they must clear), running into each other or into another set's. A count is held to the
    // most that fit, said once.
    void pinholesInTheBoreOrOnEachOtherAreRefused() {
        struct Case {
            int set, field;
            double entered;
            const char* told;
        };
        const Case cases[] = {
            {0, PinholeField::BoltCircle, 2,
             "Pinholes must lie outside the bore: the bolt circle minus the pinhole diameter "
             "must be more than 2.375"},
            {0, PinholeField::Diameter, 1.6, "Pinholes must lie outside the bore: "},
            {3, PinholeField::Diameter, 2.1,
             "Pinholes of one set must not overlap: the pinhole diameter must be less than "},
            // The second set's pinhole at 75 degrees onto the third set's.
            {1, PinholeField::Diameter, 0.7,
             "Pinholes must not overlap the pinholes of set 3: the pinhole diameter must be less than "},
            {1, PinholeField::BoltCircle, 5.5,
             "Pinholes must not overlap the pinholes of set 3: the bolt circle must be less than "},
        };
        for (const bool dialog : {false, true})
            for (const Case& c : cases) {
                OpenedPinholes o(dialog);
                const PinholeSet before = o.set(c.set);
                if (dialog) {
                    o.fakes.prompts.answerNumber(c.entered);
                    Click(o.ed->Box(c.set, c.field));
                } else {
                    Type(o.ed->Box(c.set, c.field), QString::number(c.entered));
                }
                QCOMPARE(o.fakes.messages.shown.size(), std::size_t(1));
                QVERIFY2(o.lastMessage().startsWith(QString::fromLatin1(c.told)),
                         qPrintable(o.lastMessage()));
                QVERIFY(o.set(c.set) == before);
                QVERIFY(o.ed->Binder(c.set, c.field)->showsStored());
            }
        // Pinholes of 1 in on a 3.5 in bolt circle: ten fit round it (the other sets, which ten
        // would run into, out of use).
        SawData saw = HubSaw();
        saw.PinholeSet[0].Diameter = 1;
        saw.PinholeSet[0].Sets = 1;
        for (const bool dialog : {false, true}) {
            OpenedPinholes o(dialog, saw);
            if (dialog) {
                o.fakes.prompts.answerNumber(12);
                Click(o.ed->Box(0, PinholeField::Number));
            } else {
                Type(o.ed->Box(0, PinholeField::Number), QStringLiteral("12"));
            }
            QCOMPARE(int(o.set(0).Number), 10);
            QCOMPARE(o.text(0, PinholeField::Number), QStringLiteral(" 10"));
            QCOMPARE(o.fakes.messages.shown.size(), std::size_t(1));
            QCOMPARE(o.lastMessage(),
                     QStringLiteral("Pinholes of one set must not overlap: only up to 10 pinholes of this "
                                    "diameter fit"));
        }
    }

    // A limit the set's own rule names is one every rule of the entry takes: on the file's
    // variable-pitch blade pinholes typed onto the bore are told a bolt circle clear of the teeth
    // too, which is then taken; 2,730 pinholes from a file, which no bolt circle on the 24 in
    // blade holds apart, are told that none fit. Refused, the set keeps its value.
    void anOwnLimitNamedIsTakenByEveryRuleOfTheEntry() {
        const auto file = [](const char* name) {
            return ReadSawFile(QStringLiteral(VANTREL_TEST_DATA "/saws/") + QString::fromLatin1(name)).Saw;
        };
        SawData teeth = file("vp-pinholes-cross-teeth-4in.saw");
        teeth.PinholeSet[0].Diameter = 0.5;
        teeth.PinholeSet[0].BoltCircle = 1.5;
        SawData crowded = file("two-slot-sets-one-gullet.saw");
        crowded.HasSlots = kOff;
        crowded.SlotSet = {};
        crowded.HasPinholes = kOn;
        crowded.PinholeSet = {};
        crowded.PinholeSet[0] = {1, 2730, 0.5, 20, 0, {}};
        const struct {
            const char* name;
            const SawData& saw;
            double typed;
            const char* told;
            double taken; // a bolt circle then typed and taken, or 0
        } rows[] = {
            {"on the bore among the teeth", teeth, 1,
             "Pinholes must lie outside the bore: the bolt circle must be more than 1.307", 1.308},
            {"2,730 pinholes", crowded, 22,
             "Pinholes of one set must not overlap: no pinholes of this set fit there", 0},
        };
        for (const auto& r : rows)
            for (const bool dialog : {false, true}) {
                OpenedPinholes o(dialog, r.saw);
                const PinholeSet before = o.set(0);
                const auto enter = [&](double v) {
                    if (dialog) {
                        o.fakes.prompts.answerNumber(v);
                        Click(o.ed->Box(0, PinholeField::BoltCircle));
                    } else {
                        Type(o.ed->Box(0, PinholeField::BoltCircle), QString::number(v));
                    }
                };
                enter(r.typed);
                QVERIFY2(o.fakes.messages.shown.size() == 1, r.name);
                QCOMPARE(o.lastMessage(), QString::fromLatin1(r.told));
                QVERIFY(o.set(0) == before);
                if (r.taken > 0) {
                    enter(r.taken);
                    QVERIFY2(o.fakes.messages.shown.size() == 1, qPrintable(o.lastMessage()));
                    QCOMPARE(o.set(0).BoltCircle, r.taken);
                }
            }
    }

    // A bore outline a saw file left open gives an outline that cannot be cut: Send says so and
    // sends only when the user answers Yes (the editor stays open with its values on No).
    void sendAsksBeforeAnOutlineThatCannotBeCut() {
        const EntityList importedWas = ImportBoreEntities;
        SawData open = HubSaw();
        open.HasKeyways = kOff;
        open.Bore.BoreStyle = ImportBore;
        ImportBoreEntities = NewEntityList();
        AddEntity(ImportBoreEntities, MakeLine(-1, 0, 1, 0.5));
        AddEntity(ImportBoreEntities, MakeLine(1, 0.5, 0, 1));
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            OpenedPinholes o(false, open);
            Type(o.ed->Box(0, PinholeField::BoltCircle), QStringLiteral("4"));
            QVERIFY(o.fakes.messages.shown.empty());
            TransferSaw = SawData{};
            o.fakes.messages.answers = {answer};
            o.ed->cmdOK->click();
            QCOMPARE(o.fakes.messages.shown.size(), std::size_t(1));
            const ShownMessage& asked = o.fakes.messages.shown[0];
            QCOMPARE(asked.title, QStringLiteral("Pinhole Editor"));
            QCOMPARE(asked.buttons, MsgButtons::YesNoDefaultNo);
            QVERIFY2(asked.text.contains(QStringLiteral("The bore: an end at")), qPrintable(asked.text));
            QVERIFY(asked.text.endsWith(QStringLiteral("Send the saw anyway?")));
            QCOMPARE(TransferSaw.PinholeSet[0].BoltCircle, answer == MsgAnswer::Yes ? 4.0 : 0.0);
            QCOMPARE(o.ed->isVisible(), answer == MsgAnswer::No);
        }
        ImportBoreEntities = importedWas;
        // The saw as it came, every set clear of the hub, is sent with nothing asked.
        OpenedPinholes o(false);
        o.ed->cmdOK->click();
        QVERIFY(o.fakes.messages.shown.empty());
        QVERIFY(!o.ed->isVisible());
    }
};

VANTREL_QTEST_MAIN(FrmPinholeEdTest)
#include "frmPinholeEd_qtest.moc"
