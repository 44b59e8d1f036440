// The tooth style table.
#include "document/ToothStyles.h"

namespace vantrel {

QStringList ToothStyleNames() {
    QStringList names;
    for (const char* name : kToothStyleNames)
        names << QString::fromLatin1(name);
    return names;
}

// Code 1 is entry 0 of kToothStyleNames, so code 3 gives "Control Style"; code 0 or 7 gives empty
// text.
QString ToothStyleName(int code) {
    return IsToothStyle(code) ? QString::fromLatin1(kToothStyleNames[static_cast<std::size_t>(code - 1)])
                              : QString();
}

int ToothStyleCode(const QString& name) {
    const int i = static_cast<int>(ToothStyleNames().indexOf(name));
    // indexOf matches exactly, so "Round Back" at index 1 gives 2, and an unlisted name's -1 gives
    // 0.
    return i < 0 ? 0 : i + 1;
}

void ClearUnusedToothValues(SawData& saw) {
    if (!IsToothStyle(saw.ToothStyle))
        return;
    // Gullet width and bottom angle are never zeroed: their rows have clearedWhenUnused false.
    for (const ToothStyleValue& row : kToothStyleValues)
        if (row.clearedWhenUnused && !ToothStyleUses(saw.ToothStyle, row.value))
            saw.*row.member = 0;
}

} // namespace vantrel
