// Saves the tabbed input dialog's Slots and Pinholes tabs, filled in as a user fills them, as
// FOLDER/slots.png and FOLDER/pinholes.png. Runs on any display, the offscreen one included.
#include "input/InputDialogDriver.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// Grabs the window's rendering into a pixmap and writes it to path, with the image format taken
// from the suffix; reports the native path on stdout or stderr and returns whether the file was
// written.
bool Save(QWidget& window, const QString& path) {
    const bool saved = window.grab().save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
                 qPrintable(QDir::toNativeSeparators(path)));
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists; a failure exits with 1, apart from the
    // usage error's 2.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }

    Dialog f;
    Driver in = f.in();
    in.go("cboToothStyle");
    in.choose("cboToothStyle", QStringLiteral("Square Back"));
    in.go("cboSlotStyle(0)");
    in.choose("cboSlotStyle(0)", QStringLiteral("Simple Slot"));
    in.typeEnter("txtNumber(0)", QStringLiteral("6"));
    in.typeEnter("txtHoleDia(0)", QStringLiteral("0.5"));
    in.go("cboSlotStyle(1)");
    in.choose("cboSlotStyle(1)", QStringLiteral("Outside Slot"));
    in.go("txtHoleDia(1)");
    // The slots shot is taken here, before any pinhole field is filled in.
    bool saved = Save(f.w(), folder + QStringLiteral("/slots.png"));
    in.typeEnter("txtPinNumber(0)", QStringLiteral("4"));
    in.typeEnter("txtPinDiameter(0)", QStringLiteral("0.5"));
    in.go("txtPinBoltCircle(0)");
    // Save comes before && so the pinholes shot is still taken after a failed slots shot; the
    // reverse order would skip it by short-circuit.
    saved = Save(f.w(), folder + QStringLiteral("/pinholes.png")) && saved;
    return saved ? 0 : 1;
}
