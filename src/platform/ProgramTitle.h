// The program's name as its window titles, message boxes and About box show it.
#pragma once

#include <QString>

namespace vantrel {

inline QString ProgramTitle() {
    return QStringLiteral("Vantrel");
}

} // namespace vantrel
