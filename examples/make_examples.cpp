// Writes the example saws into a folder: make_examples <folder>. The tests check that the
// files checked in under examples/ are what this writes.
#include "ExampleSaws.h"

#include "document/Settings.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// Messages go to the error output: the generator has no window.
class PrintedMessages final : public vantrel::MessageService {
public:
    vantrel::MsgAnswer show(const QString& title, const QString& text, vantrel::MsgIcon,
                            vantrel::MsgButtons) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return vantrel::MsgAnswer::Ok;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples <folder>\n");
        return 2;
    }
    PrintedMessages messages;
    vantrel::platform().setMessages(&messages);
    vantrel::Settings() = vantrel::AppSettings{};
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    return vantrel::WriteExampleSaws(folder) ? 0 : 1;
}
