// The INI-file settings store on QSettings.
#include "platform/SettingsStore.h"

#include <QSettings>

namespace vantrel {

namespace {
const QString kSection = QStringLiteral("Settings");
const QString kMarker = QStringLiteral("Settings/.created");
} // namespace

IniSettingsStore::IniSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Vantrel"), QStringLiteral("Vantrel"))) {}

IniSettingsStore::IniSettingsStore(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

IniSettingsStore::~IniSettingsStore() = default;

bool IniSettingsStore::keyExists() const {
    return settings_->contains(kMarker) || !settings_->childKeys().isEmpty() ||
           settings_->childGroups().contains(kSection);
}

bool IniSettingsStore::createKey() {
    if (!settings_->contains(kMarker))
        settings_->setValue(kMarker, QStringLiteral("true"));
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

std::optional<QString> IniSettingsStore::read(const QString& name) const {
    const QString key = kSection + QLatin1Char('/') + name;
    if (!settings_->contains(key))
        return std::nullopt;
    return settings_->value(key).toString();
}

bool IniSettingsStore::write(const QString& name, const QString& value) {
    settings_->setValue(kSection + QLatin1Char('/') + name, value);
    if (batching_)
        return true;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

void IniSettingsStore::beginBatch() { batching_ = true; }

bool IniSettingsStore::endBatch() {
    batching_ = false;
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString IniSettingsStore::fileName() const { return settings_->fileName(); }

} // namespace vantrel
