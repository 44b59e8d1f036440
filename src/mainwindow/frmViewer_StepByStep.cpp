// File > New Saw > Step by Step: a new saw entered question by question through the prompts.
#include "mainwindow/frmViewer.h"

#include "features/FeatureSets.h"
#include "prompts/StepByStep.h"

#include <QAction>

namespace vantrel {

void frmViewer::mnuItemStepByStep_Click() {
    if (!AskToSaveChanges(true))
        return;
    InputData();
}

bool frmViewer::InputData() {
    // Entered aside: the saw on the window stays until the tooth has been answered.
    SawData s;
    if (!EnterToothData(s))
        return false;
    if (EnterBoreData(s))
        s.HasBore = kOn;
    if (BoreTakesKeyways(s.Bore) && EnterKeywayData(s))
        s.HasKeyways = kOn;
    if (EnterPinholeData(s))
        s.HasPinholes = kOn;
    // Slots sit between the teeth: they are asked only for a tooth that can be drawn (the user
    // has been told how to finish any other), as the slot editor asks for teeth first.
    if (isOn(s.HasTooth) && EnterSlotData(s))
        s.HasSlots = kOn;
    TakeNewSaw(s);
    return true;
}

} // namespace vantrel
