// The example saws of the examples/ folder: a few saws a new user can open at once, made and
// written by the program's own code so that they always open with the current reader.
#pragma once

#include "document/SawData.h"

#include <QString>

#include <vector>

namespace vantrel {

struct ExampleSaw {
    QString fileName; // "round-back.saw"
    SawData saw;      // as designed: the values the outline generators write back are in it
};

// Every example, each designed through the outline generators (which correct and complete the
// record the way the main window does when it draws a saw). Uses the settings in force.
std::vector<ExampleSaw> ExampleSaws();

// Writes every example into `folder` (which must exist) with the saw-file writer; false, after
// the writer's message, when one cannot be written.
bool WriteExampleSaws(const QString& folder);

} // namespace vantrel
