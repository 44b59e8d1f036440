// The tooth style table.
#include "document/ToothStyles.h"

namespace vantrel {

QStringList ToothStyleNames() {
    return {QStringLiteral("Square Back"),   QStringLiteral("Round Back"),    QStringLiteral("Control Style"),
            QStringLiteral("Double Radius"), QStringLiteral("Triple Radius"), QStringLiteral("Flat Bottom")};
}

QString ToothStyleName(int code) {
    const QStringList names = ToothStyleNames();
    return code >= 1 && code <= names.size() ? names[code - 1] : QString();
}

int ToothStyleCode(const QString& name) {
    const int i = static_cast<int>(ToothStyleNames().indexOf(name));
    return i < 0 ? 0 : i + 1;
}

} // namespace vantrel
