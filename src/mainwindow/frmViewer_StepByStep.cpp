// File > New Saw > Step by Step: a new saw entered question by question through the prompts.
#include "mainwindow/frmViewer.h"

#include "features/FeatureSets.h"
#include "prompts/StepByStep.h"

#include <QAction>

namespace vantrel {

void frmViewer::WireStepByStepCommand() {
    setCommandWired(action(QStringLiteral("mnuItemStepByStep")));
}

void frmViewer::mnuItemStepByStep_Click() {
    if (!AskToSaveChanges(true))
        return;
    BeginNewSaw();
    // The remove commands of the saw that was there go with it, also when the entry is
    // cancelled at once.
    UpdateAllRemoveMenus();
    if (InputData())
        ShowNewSaw();
    ScrollGuard = false;
}

bool frmViewer::InputData() {
    SawData& s = CurrentSaw;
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
    UpdateAllRemoveMenus();
    SetSawChanged(true);
    return true;
}

} // namespace vantrel
