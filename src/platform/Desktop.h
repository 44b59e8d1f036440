// Opening a web page and starting another program.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace vantrel {

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts a program on its own; true when it started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};

} // namespace vantrel
