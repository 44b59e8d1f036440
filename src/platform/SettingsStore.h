// Named text values under the application key, section "Settings".
#pragma once

#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace vantrel {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool keyExists() const = 0;
    // Creates the key when missing; true when it exists afterwards.
    virtual bool createKey() = 0;
    // The value, or nothing when it was never written.
    virtual std::optional<QString> read(const QString& name) const = 0;
    virtual bool write(const QString& name, const QString& value) = 0;
    // Writes between the two calls may be held back and stored together at the end (saving
    // the whole set of settings at once); endBatch tells whether they were stored.
    virtual void beginBatch() {}
    virtual bool endBatch() { return true; }
};

// The store on disk: an INI file, by default in the user's configuration folder.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();                        // the user's own settings file
    explicit IniSettingsStore(const QString& path);
    ~IniSettingsStore() override;

    bool keyExists() const override;
    bool createKey() override;
    std::optional<QString> read(const QString& name) const override;
    bool write(const QString& name, const QString& value) override;
    void beginBatch() override;
    bool endBatch() override;
    QString fileName() const;

private:
    std::unique_ptr<QSettings> settings_;
    bool batching_ = false;
};

} // namespace vantrel
