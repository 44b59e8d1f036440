// Reading and writing settings values through the platform store.
#include "document/Registry.h"

#include "platform/Platform.h"

namespace vantrel {

namespace {
// The store gives no system error code of its own; a store that cannot be written is reported
// with the usual code for "access denied".
constexpr int kWriteFailedCode = 5;
} // namespace

bool RegKeyExists() {
    return platform().settings().keyExists();
}

bool CreateRegKey() {
    SettingsStore& store = platform().settings();
    if (store.keyExists())
        return false;
    return store.createKey();
}

namespace {
void ReportWriteFailure() {
    ShowMessage(QStringLiteral("Error ") + QString::number(kWriteFailedCode), QStringLiteral("Vantrel"));
}
} // namespace

bool SaveRegString(const QString& name, const QString& text, bool report) {
    if (!RegKeyExists())
        CreateRegKey();
    if (!RegKeyExists())
        return false;
    if (!platform().settings().write(name, text)) {
        if (report)
            ReportWriteFailure();
        return false;
    }
    return true;
}

void BeginRegBatch() {
    platform().settings().beginBatch();
}

bool EndRegBatch(bool report) {
    if (platform().settings().endBatch())
        return true;
    if (report)
        ReportWriteFailure();
    return false;
}

QString GetRegString(const QString& name) {
    if (!RegKeyExists())
        return {};
    return platform().settings().read(name).value_or(QString());
}

} // namespace vantrel
