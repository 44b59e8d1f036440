// Named text values under the application key, section "Settings".
#pragma once

#include "platform/FileWrite.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <unordered_map>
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
    // A list at once: the values named `prefix` followed by 1 to `count` ("Description1",
    // "Description2", ...), each as read gives it; and texts written under such names, as write
    // writes each (false when one was not). A store may do either faster than one by one.
    virtual std::vector<std::optional<QString>> readNumbered(const QString& prefix, int count) const;
    virtual bool writeNumbered(const QString& prefix, const QStringList& texts);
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
// folder, in the form of Qt's settings class (IniText.h). The file is read once, when it is first
// needed; every read after that looks one key up, and a list of numbered values is read and
// written in one pass over its lines. A value written as it is already held changes nothing
// held. Every store writes the whole section, its keys in the order of their names, through
// WriteFileChecked: the file as written is read back and compared with what was meant before it
// takes the file's name, so a failed store leaves the file as it was; the store after it starts
// from what it wrote. Only the "Settings" section is kept; a line whose key no setting can name
// (one ending in a slash, say) is kept as it was.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore(); // the user's own settings file
    explicit IniSettingsStore(const QString& path);

    bool keyExists() const override;
    bool createKey() override;
    std::optional<QString> read(const QString& name) const override;
    bool write(const QString& name, const QString& value) override;
    std::vector<std::optional<QString>> readNumbered(const QString& prefix, int count) const override;
    bool writeNumbered(const QString& prefix, const QStringList& texts) override;
    void beginBatch() override;
    bool endBatch() override;
    QString location() const override { return path_; }
    FileWriteFailure lastFailure() const override { return failure_; }

private:
    // What a line written in the store's own escaped form stands for, to be checked when the
    // line is read back: its name and, when its value was escaped, its text.
    struct Meant {
        QString name;
        std::optional<QString> text;
        bool keyEscaped = false; // the key is the written form of the name
        bool plainKey = false;   // the key is the name itself
    };
    // A line of the section: its key and value as written, in the file's bytes or in a form the
    // store made. A line without a Meant has a plain key and a plain value.
    struct Line {
        QByteArrayView key;
        QByteArrayView value;
        const Meant* meant = nullptr;
    };
    struct Written {
        QByteArray value;
        Meant meant;
    };
    struct KeyHash {
        std::size_t operator()(const QByteArray& key) const { return qHash(key); }
    };

    void load() const;
    bool store();
    static bool InNameOrder(const Line& a, const Line& b);
    // The line read under the written form `key` of a setting's name, or null.
    const Line* find(const QByteArray& key, const QString& name) const;
    // The text a line stands for.
    static QString TextOf(const Line& line);
    // Calls `entry(n, line)` for the lines named the plain `prefix` followed by a number n from
    // 1 to `count`, in the order of their names (the names with a prefix stand together).
    template <typename Entry> void forNumbered(const QByteArray& prefix, int count, Entry entry) const;
    // The lines of the values written that are new since the last store, in the order of their
    // names.
    std::vector<Line> addedLines() const;
    QString differs(QByteArrayView readBack, const std::vector<Line>& added) const;

    QString path_;
    bool batching_ = false;
    FileWriteFailure failure_;
    mutable bool loaded_ = false;
    mutable QByteArray fileBytes_;
    // The lines read, one a name, in the order of their names.
    mutable std::vector<Line> lines_;
    mutable std::deque<QByteArray> madeBytes_; // keys and values of lines read, in another form
    mutable std::deque<Meant> madeMeant_;
    // The values written that differ from the lines read, by key as written (the lines hold on
    // to their entries).
    std::unordered_map<QByteArray, Written, KeyHash> written_;
    // The keys of written_ that no line holds: new since the last store.
    std::vector<const QByteArray*> added_;
};

} // namespace vantrel
