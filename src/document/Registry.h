// Named text values of the application's settings section, over the platform settings store
// (application key "Vantrel", section "Settings"). Nothing is cached between calls.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantrel {

// Creates the settings key when it is missing, then writes the value. False when the value
// could not be written; a key that exists but cannot be written is reported with a message
// "Error " and a number, the settings file and the reason, unless `report` is false. A failure
// is told once while the store keeps failing for the same reason; a batch that is stored makes
// the next failure news again.
bool SaveRegString(const QString& name, const QString& text, bool report = true);

// The value's text; empty when the key or the value does not exist. Never creates the key.
QString GetRegString(const QString& name);

// The value's text, or nothing when the key or the value does not exist.
std::optional<QString> GetRegValue(const QString& name);

// A list at once: the values named `prefix` followed by 1 to `count`, each as GetRegValue gives
// it; and texts saved under such names, each as SaveRegString saves it.
std::vector<std::optional<QString>> GetRegValues(const QString& prefix, int count);
bool SaveRegStrings(const QString& prefix, const QStringList& texts, bool report = true);

// True when the settings key exists.
bool RegKeyExists();

// True only when the key was newly created by this call.
bool CreateRegKey();

// Values saved between the two calls are stored together at the end. EndRegBatch is false
// when they could not be stored, reported like a failed write unless `report` is false.
void BeginRegBatch();
bool EndRegBatch(bool report = true);

} // namespace vantrel
