// Named text values under the application key, section "Settings".
#pragma once

#include "platform/FileWrite.h"

#include <QHash>
#include <QString>

#include <optional>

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
    // Where the values are kept, and why the last store that failed did, when known.
    virtual QString location() const { return {}; }
    virtual FileWriteFailure lastFailure() const { return {}; }

    // The failure last told to the user, so that a store that keeps failing for the same reason
    // is told once; nothing when none was told since the last whole store that succeeded.
    std::optional<FileWriteFailure> told;
};

// The store on disk: an INI file, by default Vantrel/Vantrel.ini in the user's configuration
// folder, read and written by Qt's settings class. The file is read once, when it is first
// needed; the values written since are kept beside what was read, and reads give them. Every
// store writes the whole section: Qt's settings class writes it into a scratch folder beside the
// file, the copy is read back and compared with what was meant, and only then do its bytes go
// over the file through WriteFileWhole, so a failed store leaves the file as it was. Only the
// "Settings" section is kept.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore(); // the user's own settings file
    explicit IniSettingsStore(const QString& path);

    bool keyExists() const override;
    bool createKey() override;
    std::optional<QString> read(const QString& name) const override;
    bool write(const QString& name, const QString& value) override;
    void beginBatch() override;
    bool endBatch() override;
    QString location() const override { return path_; }
    FileWriteFailure lastFailure() const override { return failure_; }

private:
    void load() const;
    bool store();

    QString path_;
    bool batching_ = false;
    FileWriteFailure failure_;
    mutable bool loaded_ = false;
    // Every value of the section, by its name as Qt's settings class keeps it: those read from
    // the file, and over them the values written since.
    mutable QHash<QString, QString> values_;
};

} // namespace vantrel
