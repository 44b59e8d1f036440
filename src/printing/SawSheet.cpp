// The saw data sheet: its sections, the walk that places their lines, and its two receivers.
#include "printing/SawSheet.h"

#include "document/Numbers.h"
#include "document/Paths.h"
#include "document/ChoiceNames.h"
#include "document/Settings.h"
#include "document/ToothStyles.h"
#include "features/FeatureSets.h"
#include "geometry/TeethEntities.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantrel {

namespace {

// The walk counts in tenths of a line, so that spacings of 1.3 lines add up exactly and the
// comparisons with 42, 50, 86 and 91 lines are exact.
constexpr int kLine = 10;
constexpr int kSpacing = 13;
constexpr int kSecondColumn = 500;
constexpr int kLaterPage = 1000;
// The first column's values end a little before the second column's labels.
constexpr double kFirstColumnRight = 6250 - 150;

QString Fd(double v) {
    return FormatDisplay(v);
}
QString Plain(double v) {
    return PlainNumberText(v);
}
// A name as the sheet shows it: after a blank; nothing for no name.
QString Word(const QString& name) {
    return name.isEmpty() ? name : QStringLiteral(" ") + name;
}

// The lowest line of a column, in tenths below the column's top, whose text stays on the
// printable area: the sheet's lines start 2300 twips down, one line 260 below the other.
int ColumnFoot(const PageArea& area) {
    const double room = (area.height - PrintTextHeight(kSheetPoints) - kSheetTop) / kSheetLineHeight;
    return std::isfinite(room) ? static_cast<int>(std::floor(std::clamp(room, -1.0, 1e6) * kLine)) : -kLine;
}

class Walk {
public:
    Walk(SheetSink& sink, const PageArea& area) : sink_(sink), width_(area.width) {
        const int foot = ColumnFoot(area);
        // A column ends before the next begins.
        columnFoot_ = std::min(foot, kSecondColumn - 1);
        laterFoot_ = 1050 + foot;
    }
    int pages() const { return page_; }
    int counter() const { return counter_; }

    // A header `spacing` tenths below the counter.
    void header(const QString& label, int spacing) {
        const int at = placeAfter(spacing);
        sink_.header(at / double(kLine), label);
    }
    // A line below the counter. A value runs on in its column on further lines as far as it
    // needs; a line without a value is a text of its own and runs on from its label's place.
    void line(const QString& label, const QString& value = QString()) {
        const bool labelOnly = value.isEmpty();
        TextRows rows(labelOnly ? label : value);
        for (bool first = true; !rows.done(); first = false) {
            const int at = placeAfter(kLine);
            const SheetPlace place = SheetLinePlace(at / double(kLine));
            if (labelOnly)
                sink_.line(at / double(kLine), rows.take(right(at) - place.labelX), QString());
            else if (first)
                sink_.line(at / double(kLine), label, rows.take(right(at) - SheetValueX(place, label)));
            else
                sink_.line(at / double(kLine), QString(), rows.take(right(at) - place.valueX));
        }
    }
    void setCounter(int tenths) { counter_ = tenths; }
    // Breaks the page when the counter is above `threshold` lines on the first page.
    void breakAbove(int threshold) {
        if (counter_ > threshold * kLine && counter_ < kLaterPage)
            newPage();
    }

private:
    // The right edge of the column of a place: the first column's ends before the second.
    double right(int at) const { return at < kSecondColumn ? std::min(kFirstColumnRight, width_) : width_; }

    // Moves the counter down by `step` for the next line. A line that would run past the foot
    // of the first column goes to the top of the second; one that would run past the foot of
    // the second column or of a later page goes to the top of a new page. A place already
    // taken is never given again.
    int placeAfter(int step) {
        const int next = counter_ + step;
        if (counter_ < kSecondColumn) {
            if (next > columnFoot_)
                counter_ = kSecondColumn;
        } else if (counter_ < kLaterPage) {
            if (next > kSecondColumn + columnFoot_)
                newPage();
        } else if (next > laterFoot_ && counter_ > kLaterPage) {
            newPage();
        }
        counter_ += step;
        if (counter_ <= last_)
            counter_ = last_ + kLine;
        last_ = counter_;
        return counter_;
    }
    void newPage() {
        sink_.newPage();
        counter_ = kLaterPage;
        last_ = std::numeric_limits<int>::min();
        ++page_;
    }

    SheetSink& sink_;
    double width_;
    int columnFoot_ = 0;
    int laterFoot_ = 0;
    int counter_ = 0;
    int last_ = std::numeric_limits<int>::min();
    int page_ = 1;
};

void TeethSection(const SawData& s, Walk& w) {
    const int style = s.ToothStyle;
    const auto uses = [style](ToothValue v) { return ToothStyleUses(style, v); };
    const bool variableDepth = isOn(s.General.VariableDepth);
    w.header(QStringLiteral("Saw Teeth:"), 0);
    w.line(QStringLiteral("Tooth Style:"), Word(ToothStyleName(style)));
    w.line(QStringLiteral("Diameter:"), Fd(s.Diameter));
    w.line(QStringLiteral("Number of Teeth:"), Plain(s.NumTeeth));
    w.line(QStringLiteral("Hook Angle:"), Fd(s.HookAngle));
    if (uses(ToothValue::ClearanceAngle))
        w.line(QStringLiteral("Clearance Angle:"), Fd(s.ClearanceAngle));
    if (uses(ToothValue::Gullet1stRadius)) {
        w.line(QStringLiteral("1st Gullet Radius:"), Fd(s.Gullet1stRadius));
        w.line(QStringLiteral("2nd Gullet Radius:"), Fd(s.Gullet2ndRadius));
    }
    if (uses(ToothValue::Gullet3rdRadius))
        w.line(QStringLiteral("3rd Gullet Radius:"), Fd(s.Gullet3rdRadius));
    if (uses(ToothValue::GulletBottomAngle))
        w.line(QStringLiteral("Gullet Bottom Angle:"), Fd(s.GulletBottomAngle));
    if (uses(ToothValue::GulletWidth))
        w.line(QStringLiteral("Gullet Width:"), Fd(s.GulletWidth));
    else
        w.line(QStringLiteral("Gullet Radius:"), Fd(s.GulletRadius));
    w.line(QStringLiteral("Gullet Back Angle:"), Fd(s.GulletBackAngle));
    w.line(QStringLiteral("Gullet Depth:"), Fd(s.GulletDepth));
    if (s.GulletBackRadius > 0)
        w.line(QStringLiteral("Gullet Back Radius:"), Fd(s.GulletBackRadius));
    const QString average = QStringLiteral(" (Average)");
    w.line(QStringLiteral("Gullet Area:"), Fd(s.TotalGulletArea) + (variableDepth ? average : QString()));
    if (variableDepth)
        w.line(QStringLiteral("Area Below Tip:"), Fd(s.AreaBelowTipActual) + average);
    else
        w.line(QStringLiteral("Area Below Tip (Actual):"), Fd(s.AreaBelowTipActual));
    if (isOn(s.Seat)) {
        w.line(QStringLiteral("Seat Width:"), Fd(s.SeatWidth));
        w.line(QStringLiteral("Seat Height:"), Fd(s.SeatHeight));
    }
    w.line(QStringLiteral("Tip Clearance:"), Fd(s.TipClearance));
}


void BoreSection(const SawData& s, Walk& w) {
    w.header(QStringLiteral("Bore:"), kSpacing);
    const std::vector<SheetValue> lines = BoreDataLines(s.Bore);
    if (lines.empty())
        w.line(QStringLiteral("Bore Style:"), QString());
    for (const SheetValue& l : lines)
        w.line(l.label, l.value);
}

// The sets the outlines draw: a stored count is held to them, so the sheet lists what the
// main window shows and never reads past the record's arrays (the pinhole sets listed are
// DrawnPinholeSets).
int SlotSetsToList(const SawData& s) {
    return std::clamp<int>(s.SlotSet[0].Sets, 0, kSlotSetCount);
}
int KeywaySetsToList(const SawData& s) {
    return std::clamp<int>(s.KeywaySet[0].Sets, 0, kKeywaySetsUsed);
}

void PinholeSection(const SawData& s, Walk& w) {
    for (const int i : DrawnPinholeSets(s.PinholeSet)) {
        const PinholeSet& p = s.PinholeSet[static_cast<std::size_t>(i)];
        // A set that would not end in the first column starts the second one.
        const int spaced = w.counter() + kSpacing;
        int spacing = kSpacing;
        if (spaced > 42 * kLine && spaced < kSecondColumn) {
            w.setCounter(kSecondColumn);
            spacing = 0;
        }
        w.header(QStringLiteral("Pinhole Set: #") + Plain(i + 1), spacing);
        w.line(QStringLiteral("Number:"), Plain(p.Number));
        w.line(QStringLiteral("Diameter:"), Fd(p.Diameter));
        w.line(QStringLiteral("Bolt Circle:"), Fd(p.BoltCircle));
        w.line(QStringLiteral("Start Angle:"), Fd(p.StartAngle));
    }
}

void OtherBoreSection(const SawData& s, Walk& w) {
    w.header(QStringLiteral("Bore:"), kSpacing);
    // One text at the label's place, in as many lines as the column needs.
    w.line(TrimmedText(s.General.OtherBoreText));
}

void GeneralSection(const SawData& s, Walk& w) {
    const SawGeneralData& g = s.General;
    std::vector<SheetValue> lines;
    const auto line = [&lines](const char* label, const QString& value) {
        lines.push_back({QString::fromLatin1(label), value});
    };
    if (g.NumberOfSaws > 0)
        line("Number of Saws:", Plain(g.NumberOfSaws));
    if (!TrimmedText(g.TypeOfSaw).isEmpty())
        line("Type of Saw:", QStringLiteral(" ") + TrimmedText(g.TypeOfSaw));
    const QString tip = Word(TipSizeName(g.TipSize));
    if (!tip.isEmpty())
        line("Tip Size:", tip);
    if (const QString type = TipTypeName(g.TipType); !type.isEmpty())
        line("Type of Tip:", Word(type));
    if (g.PlateThickness > 0)
        line("Plate Thickness:", Fd(g.PlateThickness));
    if (g.TipKerf > 0)
        line("Tip Kerf:", Fd(g.TipKerf));
    if (g.FaceBevel > 0) {
        line("Face Bevel:", Plain(g.FaceBevel));
        if (!TrimmedText(g.FaceAlternating).isEmpty())
            line("Face Alternating:", QStringLiteral(" ") + TrimmedText(g.FaceAlternating));
    }
    if (g.TopBevel > 0) {
        line("Top Bevel:", Plain(g.TopBevel));
        if (!TrimmedText(g.TopAlternating).isEmpty())
            line("Top Alternating:", QStringLiteral(" ") + TrimmedText(g.TopAlternating));
    }
    if (g.Tension > 0)
        line("Tension:", Plain(g.Tension));
    // Nothing to say: no header either, so that the next section does not print over it.
    if (lines.empty())
        return;
    w.header(QStringLiteral("General Information"), w.counter() > kSecondColumn ? kSpacing : 0);
    for (const SheetValue& l : lines)
        w.line(l.label, l.value);
}

void PowerSection(const SawData& s, Walk& w) {
    const SawGeneralData& g = s.General;
    w.header(QStringLiteral("Power Requirements:"), kSpacing);
    w.line(QStringLiteral("RPM's:"), Plain(g.RPM));
    w.line(QStringLiteral("Depth of Cut:"), Plain(g.MaxDepthOfCut));
    w.line(QStringLiteral("Feed Rate:"), Plain(g.FeedRate));
    w.line(QStringLiteral("Type of Wood:"), QStringLiteral(" ") + StoredText(g.WoodType));
    w.line(QStringLiteral("Bite:"), Fd(s.Bite));
    w.line(QStringLiteral("Area Below Tip (Required):"), Fd(s.AreaBelowTipRequired));
    w.line(QStringLiteral("Horsepower:"), Fd(g.HorsePower));
}

void VariablePitchSection(const SawData& s, Walk& w) {
    static const char* const kOrdinals[] = {
        "1st Tooth:", "2nd Tooth:", "3rd Tooth:", "4th Tooth:", "5th Tooth:"};
    const SawGeneralData& g = s.General;
    w.header(QStringLiteral("Variable Pitch:"), w.counter() > kSecondColumn ? kSpacing : 0);
    w.line(QStringLiteral("Teeth per Segment:"), Plain(g.TeethPerSegment) + QStringLiteral(" Teeth"));
    const int teeth = (g.TeethPerSegment >= 3 && g.TeethPerSegment <= 5) ? g.TeethPerSegment : 2;
    for (int k = 0; k < teeth; ++k) {
        const double angle = g.SegmentAngle[static_cast<std::size_t>(k)];
        w.line(QString::fromLatin1(kOrdinals[k]));
        w.line(QStringLiteral("    Pitch:"), Fd(ArcLengthAtDiameter(s.Diameter - s.TipClearance, angle)));
        if (isOn(g.VariableDepth))
            w.line(QStringLiteral("    Depth:"), Fd(g.SegmentDepth[static_cast<std::size_t>(k)]));
        w.line(QStringLiteral("    Angle:"), Fd(angle) + QStringLiteral(" Degrees"));
    }
}

void SlotSection(const SawData& s, Walk& w) {
    for (int i = 0; i < SlotSetsToList(s); ++i) {
        const SlotSet& t = s.SlotSet[static_cast<std::size_t>(i)];
        const int style = t.Style;
        w.breakAbove(86);
        w.header(QStringLiteral("Slot Set: #") + Plain(i + 1), kSpacing);
        if (style >= 1 && style <= 4)
            w.line(QStringLiteral("Slot Style:"), SlotStyleName(style));
        w.line(QStringLiteral("Number:"), Plain(t.Number));
        w.line(QStringLiteral("Hole Diameter:"), Fd(t.HoleDiameter));
        w.line(QStringLiteral("Hook Angle:"), Fd(t.HookAngle));
        switch (style) {
        case SimpleSlot:
            w.line(QStringLiteral("Total Length:"), Fd(t.TotalLength));
            w.line(QStringLiteral("Width:"), Fd(t.Width));
            w.line(QStringLiteral("Start Angle:"), Fd(t.StartAngle));
            break;
        case NoSlotStyle:
        case QuietSlot:
            w.line(QStringLiteral("Total Length:"), Fd(t.TotalLength));
            w.line(QStringLiteral("Start Angle:"), Fd(t.StartAngle));
            break;
        case OutsideSlot:
        case InsideSlot:
            w.line(QStringLiteral("Hole Centered:"),
                   isOn(t.HoleCentered) ? QStringLiteral("True") : QStringLiteral("False"));
            w.line(QStringLiteral("Width:"), Fd(t.Width));
            w.line(QStringLiteral("Start Angle:"), Fd(t.StartAngle));
            w.line(QStringLiteral("Bolt Circle:"), Fd(t.BoltCircle));
            w.line(QStringLiteral("Face Length:"), Fd(t.FaceLength));
            break;
        default:
            break;
        }
    }
}

void KeywaySection(const SawData& s, Walk& w) {
    for (int i = 0; i < KeywaySetsToList(s); ++i) {
        const KeywaySet& k = s.KeywaySet[static_cast<std::size_t>(i)];
        w.breakAbove(91);
        w.header(QStringLiteral("Keyway Set: #") + Plain(i + 1), kSpacing);
        w.line(QStringLiteral("Number:"), Plain(k.Number));
        w.line(QStringLiteral("Width:"), Fd(k.Width));
        w.line(QStringLiteral("Depth:"), Fd(k.Depth));
        w.line(QStringLiteral("Fillet Radius:"), Fd(k.FilletRadius));
        w.line(QStringLiteral("Start Angle:"), Fd(k.StartAngle));
    }
}

class CountingSink final : public SheetSink {
public:
    void newPage() override {}
    void header(double, const QString&) override {}
    void line(double, const QString&, const QString&) override {}
};

class RecordingSink final : public SheetSink {
public:
    std::vector<SheetLine> lines;
    int page = 1;
    void newPage() override { ++page; }
    void header(double at, const QString& label) override {
        lines.push_back({page, at, label, QString(), true});
    }
    void line(double at, const QString& label, const QString& value) override {
        lines.push_back({page, at, label, value, false});
    }
};

class PrinterSink final : public SheetSink {
public:
    PrinterSink(PrintJob& job, const std::function<void(int)>& pageEnds) : job_(job), pageEnds_(pageEnds) {}
    void newPage() override {
        if (pageEnds_)
            pageEnds_(page_);
        job_.newPage();
        ++page_;
    }
    void header(double at, const QString& label) override {
        job_.setFontSize(kSheetPoints);
        job_.setFontBold(true);
        PrintDataLine(job_, label, QString(), at);
        job_.setFontSize(kSheetPoints);
        job_.setFontBold(false);
    }
    void line(double at, const QString& label, const QString& value) override {
        PrintDataLine(job_, label, value, at);
    }

private:
    PrintJob& job_;
    const std::function<void(int)>& pageEnds_;
    int page_ = 1;
};

} // namespace

SheetPlace SheetLinePlace(double line) {
    if (line >= 100)
        return {1200, 3800, kSheetTop + kSheetLineHeight * (line - 105)};
    if (line >= 50)
        return {6250, 9000, kSheetTop + kSheetLineHeight * (line - 50)};
    return {1200, 3950, kSheetTop + kSheetLineHeight * line};
}

double SheetValueX(const SheetPlace& place, const QString& label) {
    // A label too long for its column pushes its value to the right rather than under it.
    return label.isEmpty() ? place.valueX : std::max(place.valueX, place.labelX + SheetTextWidth(label) + 60);
}

void PrintDataLine(PrintJob& job, const QString& label, const QString& value, double line) {
    const SheetPlace at = SheetLinePlace(line);
    // The printer takes positions as single-precision values.
    const double y = static_cast<float>(at.y);
    job.text(at.labelX, y, label);
    job.text(value.isEmpty() ? at.valueX : SheetValueX(at, label), y, value);
}

std::vector<SheetValue> BoreDataLines(const BoreData& b) {
    std::vector<SheetValue> out;
    const auto line = [&out](const QString& label, const QString& value) { out.push_back({label, value}); };
    switch (b.BoreStyle) {
    case RoundBore:
        line(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        line(QStringLiteral("Bore Diameter:"), Fd(b.BoreDiameter));
        break;
    case LobeSpline:
        line(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        line(QStringLiteral("Major Diameter:"), Fd(b.MajorDiameter));
        line(QStringLiteral("Minor Diameter:"), Fd(b.MinorDiameter));
        line(QStringLiteral("Lobe Diameter:"), Fd(b.LobeDiameter));
        line(QStringLiteral("Number of Lobes:"), Plain(b.NumLobes));
        break;
    case ImportBore: {
        line(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        // Files written on Windows keep backslashes in the stored path.
        QString path = TrimmedText(b.BoreFile);
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        line(QStringLiteral("Bore Filename:"), QStringLiteral(" ") + FileNameOf(path));
        break;
    }
    case InvoluteSpline:
        line(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        if (b.InvoluteFlag == 1) {
            line(QStringLiteral("Manufacturer:"), QStringLiteral(" ") + StoredText(b.Manufacturer));
            const QString size = Word(InvoluteSizeName(b.InvoluteSize));
            if (!size.isEmpty())
                line(QStringLiteral("Size and Style"), size);
            line(QStringLiteral("Rounded Top:"),
                 isOn(b.RoundedTop) ? QStringLiteral(" Yes") : QStringLiteral(" No"));
            line(QStringLiteral("Major Diameter:"), Fd(b.MajorDiameter));
            line(QStringLiteral("Minor Diameter:"), Fd(b.MinorDiameter));
            line(QStringLiteral("Clearance:"), Fd(b.InvoluteClearance));
            line(QStringLiteral("Fillet Radius:"), Fd(b.InvoluteFilletRadius));
        }
        break;
    default:
        break;
    }
    return out;
}

int WalkSawSheet(const SawData& s, SheetSink& sink, const PageArea& area) {
    Walk w(sink, area);
    // First column.
    if (isOn(s.HasTooth))
        TeethSection(s, w);
    if (isOn(s.HasBore) && s.Bore.BoreStyle != OtherBore)
        BoreSection(s, w);
    if (isOn(s.HasPinholes))
        PinholeSection(s, w);
    if (s.Bore.BoreStyle == OtherBore)
        OtherBoreSection(s, w);
    // Second column.
    if (w.counter() < kSecondColumn)
        w.setCounter(kSecondColumn);
    if (isOn(s.HasGeneral))
        GeneralSection(s, w);
    if (isOn(s.HasPower) && Settings().PrintPowerReq)
        PowerSection(s, w);
    if (isOn(s.General.VariablePitch))
        VariablePitchSection(s, w);
    if (isOn(s.HasSlots))
        SlotSection(s, w);
    if (isOn(s.HasKeyways))
        KeywaySection(s, w);
    return w.pages();
}

std::vector<SheetLine> SawSheetLines(const SawData& saw, const PageArea& area) {
    RecordingSink sink;
    WalkSawSheet(saw, sink, area);
    return std::move(sink.lines);
}

void PrintSawData(const SawData& saw, PrintJob& job, std::int16_t& page,
                  const std::function<void(int)>& pageEnds) {
    page = 1;
    job.setFontName(kPrintFontName);
    PrinterSink sink(job, pageEnds);
    page = static_cast<std::int16_t>(std::min(WalkSawSheet(saw, sink, job.pageArea()), 32767));
}

std::int16_t CountSawDataPages(const SawData& saw, const PageArea& area) {
    CountingSink sink;
    return static_cast<std::int16_t>(std::min(WalkSawSheet(saw, sink, area), 32767));
}

double SheetTextWidth(const QString& text) {
    return PrintTextWidth(text, kSheetPoints);
}

} // namespace vantrel
