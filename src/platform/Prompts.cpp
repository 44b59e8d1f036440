// The rules of the value and yes/no prompts that do not depend on a window.
#include "platform/Prompts.h"

#include <array>

namespace vantrel {

namespace {
// One row of the choice-list picture table: the window caption, the list line chosen under it, and
// the picture key that line shows.
struct LinePicture {
    const char* caption;
    const char* line;
    const char* picture;
};

// Rows are matched on caption and line together. "Import Bore" and "Other Bore" share one key.
// "Saw Spline Number" and the two involute captions have no rows, so their lines keep the picture
// the dialog already shows.
constexpr std::array<LinePicture, 15> kLinePictures{{
    {"Saw Tooth Style", "Square Back", "SqrBack"},
    {"Saw Tooth Style", "Round Back", "RndBack"},
    {"Saw Tooth Style", "Control Style", "GuContr"},
    {"Saw Tooth Style", "Double Radius", "GuDouble"},
    {"Saw Tooth Style", "Triple Radius", "GuTriple"},
    {"Saw Tooth Style", "Flat Bottom", "GuFlatBo"},
    {"Saw Bore Style", "Round Bore", "RounBore"},
    {"Saw Bore Style", "Lobe Spline", "SplLobe"},
    {"Saw Bore Style", "Involute Spline", "InvSpl"},
    {"Saw Bore Style", "Import Bore", "BoreStyl"},
    {"Saw Bore Style", "Other Bore", "BoreStyl"},
    {"Slot Style", "Quiet Slot", "SlotQuit"},
    {"Slot Style", "Simple Slot", "SlotSimp"},
    {"Slot Style", "Outside Slot", "SlotOut"},
    {"Slot Style", "Inside Slot", "SlotIns"},
}};
} // namespace

bool IsChoiceCaption(const QString& caption) {
    // Built on the first call and reused afterwards.
    static const QStringList choices{
        QStringLiteral("Saw Tooth Style"),         QStringLiteral("Saw Bore Style"),
        QStringLiteral("Saw Spline Number"),       QStringLiteral("Slot Style"),
        QStringLiteral("Involute Size and Style"), QStringLiteral("Involute Manufacturer")};
    return choices.contains(caption, Qt::CaseSensitive);
}

QString ChoiceLinePicture(const QString& caption, const QString& line) {
    // Linear scan; the first row matching both texts wins, e.g. ("Slot Style", "Outside Slot")
    // gives "SlotOut".
    for (const LinePicture& p : kLinePictures) {
        // Both comparisons are exact, letter case included, so "round bore" finds no picture.
        if (caption == QLatin1String(p.caption) && line == QLatin1String(p.line))
            return QString::fromLatin1(p.picture);
    }
    return QString();
}

QString YesNoOptionPicture(const QString& caption, bool yes) {
    // The only caption with option pictures: Yes gives "SlotCent", No gives "SlotNotC".
    if (caption == QLatin1String("Hole Centered"))
        return yes ? QStringLiteral("SlotCent") : QStringLiteral("SlotNotC");
    return QString();
}

// Examples: 0.1 gives "0.1" and 1e20 gives "1e+20".
QString NumberAnswerText(double value) {
    // 'g' with 15 digits is locale-free in QString::number and reads back through LeadingNumber.
    return QString::number(value, 'g', 15);
}

} // namespace vantrel
