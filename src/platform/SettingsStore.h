// Named text values under the application key, section "Settings".
#pragma once

#include "platform/FileWrite.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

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
};

// The store on disk: an INI file, by default Vantrel/Vantrel.ini in the user's configuration
// folder. The file is read once, when it is first needed; every read after that looks one key
// up. Every store writes the whole file through WriteFileWhole, so a failed store leaves the
// file as it was. Values are written as the INI files of Qt's settings class write them (and
// read back from them): quoted when they hold ';', ',', '=' or blanks at an end, with
// backslash escapes for quotes, backslashes and control characters, in UTF-8. Only the
// "Settings" section is kept, its keys in the order of the file and new keys after them;
// lines that are not "key=value" are dropped at the next store.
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
    QString fileName() const { return path_; }

private:
    void load() const;
    bool store();

    QString path_;
    bool batching_ = false;
    FileWriteFailure failure_;
    // Keys and values as they stand in the file (escaped): the lines read from the file, in its
    // order and viewing its bytes (or their rewritten form), and the values written since,
    // which come first.
    mutable bool loaded_ = false;
    mutable bool hasSection_ = false;
    mutable QByteArray fileBytes_;
    using Lines = std::vector<std::pair<QByteArrayView, QByteArrayView>>;

    // Finds a line of the file by its key. Built as the file is read, with one cheap hash per
    // line, so that a file of very many keys is read in about the time it takes to read it.
    class KeyIndex {
    public:
        // Room for `keys` keys without growing.
        void reserve(std::size_t keys);
        // The line holding `key`, or -1.
        qsizetype find(QByteArrayView key, const Lines& lines) const;
        // The line holding `key`; when there is none, line `next` is taken for it.
        qsizetype findOrAdd(QByteArrayView key, const Lines& lines, qsizetype next);

    private:
        struct Slot {
            std::uint32_t line = 0; // 1 + the line, 0 when free
            std::uint32_t tag = 0;  // the key's hash, to pass over most other keys unread
        };
        void rebuild(std::size_t size);
        std::vector<Slot> slots_;
        std::size_t used_ = 0;
    };

    mutable std::deque<QByteArray> canonical_; // keys and values of the file in the store's form
    mutable Lines fileLines_;
    mutable KeyIndex fileIndex_;
    mutable QHash<QByteArray, QByteArray> written_;
};

} // namespace vantrel
