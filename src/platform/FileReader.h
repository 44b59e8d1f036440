// Opening files for reading, behind an interface so tests can see which files the program reads
// and how often.
#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

namespace vantrel {

class FileReader {
public:
    virtual ~FileReader() = default;
    // The file at `path` opened for reading, without buffering; null when it cannot be opened.
    virtual std::unique_ptr<QIODevice> openForReading(const QString& path) = 0;
};

class SystemFileReader final : public FileReader {
public:
    std::unique_ptr<QIODevice> openForReading(const QString& path) override;
};

} // namespace vantrel
