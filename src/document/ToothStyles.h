// The six tooth styles by code and name: the one table through which a style's code and its
// name (combo entry, style box, prompt answer) convert.
#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// The names of styles 1 to 6, in code order: entry i of the list is style i + 1.
QStringList ToothStyleNames();

// The name of style 1 to 6; empty for any other code (0: no style chosen yet).
QString ToothStyleName(int code);

// The code of a name exactly as listed, 0 for any other text.
int ToothStyleCode(const QString& name);

} // namespace vantrel
