// Files opened for reading from the file system.
#include "platform/FileReader.h"

#include <QFile>

namespace vantrel {

std::unique_ptr<QIODevice> SystemFileReader::openForReading(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    return file;
}

} // namespace vantrel
