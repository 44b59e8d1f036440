// A value typed in an editor and confirmed with Enter, to the preview painted, as the user meets
// it: the tooth, slot, pinhole and bore editors, typing mode, on a 48 in, 200-tooth saw and on a
// 240 in saw of 2,730 teeth, both with slots and pinholes, in a 1600 x 1000 editor; and on the
// 48 in saw of 2,730 teeth with two sets of 1,365 Simple slots, three pinhole sets and four
// keyways (argument 1365), where each value typed is one not typed before.
#include "GuiState.h"
#include "LargeSlottedSaws.h"

#include "document/Handover.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "editors/bore/frmBoreEd.h"
#include "editors/keyways_pinholes/frmPinholeEd.h"
#include "editors/slots/frmSlotEd.h"
#include "editors/tooth/frmToothEd.h"
#include "support/Fakes.h"
#include "widgets/ValueBox.h"

#include <QLineEdit>
#include <QtTest>

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

void Settle(QWidget& w) {
    w.resize(1600, 1000);
    w.show();
    QCoreApplication::processEvents();
}

// One typed value: the text put in the box (not timed), then Enter released and the events
// run until the preview is painted.
void TypeAndEnter(benchmark::State& state, QLineEdit* box, const QString& text) {
    state.PauseTiming();
    box->setFocus(Qt::OtherFocusReason);
    box->setText(text);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

constexpr int kSlotSetsSaw = 1365;

// The saw of argument `teeth`: the large slotted saw of that many teeth, or for kSlotSetsSaw the
// 48 in saw of two sets of 1,365 Simple slots.
SawData SawOf(int teeth) {
    if (teeth == kSlotSetsSaw)
        return ReadSawFile(QStringLiteral(VANTREL_SAW_DATA "/two-simple-sets-1365-48in.saw")).Saw;
    return bench::LargeSlottedSawOf(teeth);
}

// The text typed at `step`: one of `cycle` for the large slotted saws; on the saw of slot sets the
// box's first value moved by `by` more at each step, so that no answer is remembered.
QString Typed(benchmark::State& state, QLineEdit* box, int step, const QString& cycle, double by) {
    static double first = 0;
    if (state.range(0) != kSlotSetsSaw)
        return cycle;
    if (step == 0)
        first = box->text().trimmed().toDouble();
    return QString::number(first + by * (step % 40 + 1), 'f', 4);
}

void BM_ToothEditorEnter(benchmark::State& state) {
    bench::EnterGuiState();
    testing::FakePlatform fakes;
    Settings() = AppSettings{};
    Settings().ToothShapeDialog = false;
    frmToothEd editor;
    TransferToToothEditor(SawOf(static_cast<int>(state.range(0))), editor);
    Settle(editor);
    int step = 0;
    for (auto _ : state) {
        TypeAndEnter(state, editor.txtHook, Typed(state, editor.txtHook, step, QString::number(18 + step % 5), 0.01));
        ++step;
    }
}
BENCHMARK(BM_ToothEditorEnter)->Arg(200)->Arg(2730)->Arg(kSlotSetsSaw)->Unit(benchmark::kMillisecond);

void BM_SlotEditorEnter(benchmark::State& state) {
    bench::EnterGuiState();
    testing::FakePlatform fakes;
    Settings() = AppSettings{};
    Settings().SlotDialog = false;
    frmSlotEd editor;
    TransferToSlotEditor(SawOf(static_cast<int>(state.range(0))), editor);
    Settle(editor);
    QLineEdit* box = editor.Binder(0, SlotField::Length)->box();
    int step = 0;
    for (auto _ : state) {
        TypeAndEnter(state, box, Typed(state, box, step, QString::number(2.5 + 0.1 * (step % 5)), 0.001));
        ++step;
    }
}
BENCHMARK(BM_SlotEditorEnter)->Arg(200)->Arg(2730)->Arg(kSlotSetsSaw)->Unit(benchmark::kMillisecond);

void BM_PinholeEditorEnter(benchmark::State& state) {
    bench::EnterGuiState();
    testing::FakePlatform fakes;
    Settings() = AppSettings{};
    Settings().PinholeDialog = false;
    frmPinholeEd editor;
    TransferToPinholeEditor(SawOf(static_cast<int>(state.range(0))), editor);
    Settle(editor);
    QLineEdit* box = editor.Box(0, frmPinholeEd::BoltCircle);
    int step = 0;
    for (auto _ : state) {
        TypeAndEnter(state, box, Typed(state, box, step, QString::number(9 + 0.25 * (step % 5)), 0.001));
        ++step;
    }
}
BENCHMARK(BM_PinholeEditorEnter)->Arg(200)->Arg(2730)->Arg(kSlotSetsSaw)->Unit(benchmark::kMillisecond);

void BM_BoreEditorEnter(benchmark::State& state) {
    bench::EnterGuiState();
    testing::FakePlatform fakes;
    Settings() = AppSettings{};
    Settings().BoreDialog = false;
    frmBoreEd editor;
    TransferToBoreEditor(SawOf(static_cast<int>(state.range(0))), editor);
    Settle(editor);
    int step = 0;
    for (auto _ : state) {
        TypeAndEnter(state, editor.txtDiameter,
                     Typed(state, editor.txtDiameter, step, QString::number(3.5 + 0.25 * (step % 5)), -0.001));
        ++step;
    }
}
BENCHMARK(BM_BoreEditorEnter)->Arg(200)->Arg(2730)->Arg(kSlotSetsSaw)->Unit(benchmark::kMillisecond);

} // namespace
