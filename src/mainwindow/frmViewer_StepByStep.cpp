// File > New Saw > Step by Step: a new saw entered question by question through the prompts.
#include "mainwindow/frmViewer.h"

#include "features/base/FeatureSets.h"
#include "features/drawing/DrawingFit.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "prompts/StepByStep.h"

#include <QAction>

namespace vantrel {

void frmViewer::mnuItemStepByStep_Click() {
    if (!AskToSaveChanges(true))
        return;
    InputData();
}

namespace {

// A section just answered that fills the drawing past its room, with what was answered before,
// is not taken: the user is told the numbers, and the section is emptied as a cancelled one is.
// True when the section is kept.
bool SectionHasRoom(SawData& saw, void (*reset)(SawData&)) {
    const QString full = DrawingTooSmall(saw);
    if (full.isEmpty())
        return true;
    ShowMessage(full, ProgramTitle(), MsgIcon::Information, MsgButtons::Ok);
    reset(saw);
    return false;
}

} // namespace

bool frmViewer::InputData() {
    // Entered aside: the saw on the window stays until the tooth has been answered.
    SawData s;
    if (!EnterToothData(s))
        return false;
    if (EnterBoreData(s)) {
        s.HasBore = kOn;
        SectionHasRoom(s, ResetBoreInput);
    }
    if (BoreTakesKeyways(s.Bore) && EnterKeywayData(s)) {
        s.HasKeyways = kOn;
        SectionHasRoom(s, ResetKeywayInput);
    }
    if (EnterPinholeData(s)) {
        s.HasPinholes = kOn;
        SectionHasRoom(s, ResetPinholeInput);
    }
    // Slots sit between the teeth: they are asked only for a tooth that can be drawn (the user
    // has been told how to finish any other), as the slot editor asks for teeth first.
    if (isOn(s.HasTooth) && EnterSlotData(s)) {
        s.HasSlots = kOn;
        SectionHasRoom(s, ResetSlotInput);
    }
    TakeNewSaw(s);
    return true;
}

} // namespace vantrel
