// Reading and writing settings values through the platform store.
#include "document/Registry.h"

#include "platform/Platform.h"
#include "platform/ProgramTitle.h"

#include <QDir>

#include <algorithm>

namespace vantrel {

namespace {
// A store that gives no reason of its own is reported with the usual code for "access denied".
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
// "Error " and the system's number for the failure, then the file and the reason in words; told
// once while the store keeps failing for the same reason.
void ReportWriteFailure() {
    SettingsStore& store = platform().settings();
    const FileWriteFailure failure = store.lastFailure();
    if (store.told && store.told->code == failure.code && store.told->reason == failure.reason)
        return;
    store.told = failure;
    QString text =
        QStringLiteral("Error ") + QString::number(failure.code != 0 ? failure.code : kWriteFailedCode);
    if (!failure.reason.isEmpty())
        text += QStringLiteral("\r\nThe settings file %1 could not be written: %2.")
                    .arg(QDir::toNativeSeparators(store.location()), failure.reason);
    ShowMessage(text, ProgramTitle());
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

bool SaveRegStrings(const QString& prefix, const QStringList& texts, bool report) {
    if (!RegKeyExists())
        CreateRegKey();
    if (!RegKeyExists())
        return false;
    if (!platform().settings().writeNumbered(prefix, texts)) {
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
    SettingsStore& store = platform().settings();
    if (store.endBatch()) {
        store.told.reset();
        return true;
    }
    if (report)
        ReportWriteFailure();
    return false;
}

QString GetRegString(const QString& name) {
    return GetRegValue(name).value_or(QString());
}

std::optional<QString> GetRegValue(const QString& name) {
    if (!RegKeyExists())
        return std::nullopt;
    return platform().settings().read(name);
}

std::vector<std::optional<QString>> GetRegValues(const QString& prefix, int count) {
    if (!RegKeyExists())
        return std::vector<std::optional<QString>>(std::size_t(std::max(count, 0)));
    return platform().settings().readNumbered(prefix, count);
}

} // namespace vantrel
