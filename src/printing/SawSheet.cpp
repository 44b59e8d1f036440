// The saw data sheet: the walk that places the paper's rows of the value list in columns and
// pages, and its receivers.
#include "printing/SawSheet.h"

#include "document/Settings.h"
#include "features/views/SawValueList.h"
#include "printing/PrintFit.h"
#include "printing/PrintText.h"
#include "printing/SheetJob.h"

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

// The rows of a block the paper prints, its header `spacing` tenths below the counter.
void PrintBlock(const ValueBlock& block, Walk& w, int spacing) {
    for (const ValueRow& row : block.rows) {
        if (!OnPaper(row.shown))
            continue;
        if (row.header)
            w.header(row.label, spacing);
        else
            w.line(row.label, row.value);
    }
}

// Whether the paper has anything to print under a block's header.
bool HasPaperValues(const ValueBlock& block) {
    return std::any_of(block.rows.begin(), block.rows.end(),
                       [](const ValueRow& row) { return !row.header && OnPaper(row.shown); });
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
    for (const ValueRow& row : BoreValueRows(b))
        if (OnPaper(row.shown))
            out.push_back({row.label, row.value});
    return out;
}

int WalkSawSheet(const SawData& s, SheetSink& sink, const PageArea& area) {
    Walk w(sink, SheetArea(area));
    const std::vector<ValueBlock> blocks = SawValueList(s);
    // The blocks of one section that the paper prints, in their order.
    const auto each = [&blocks](ValueSection section, const auto& print) {
        for (const ValueBlock& b : blocks)
            if (b.section == section && OnPaper(b.shown))
                print(b);
    };
    const auto spaced = [&w](const ValueBlock& b) { PrintBlock(b, w, kSpacing); };
    // A section at the top of the second column starts there; lower down, spaced.
    const auto inSecondColumn = [&w](const ValueBlock& b) {
        PrintBlock(b, w, w.counter() > kSecondColumn ? kSpacing : 0);
    };
    // First column.
    each(ValueSection::Teeth, [&w](const ValueBlock& b) { PrintBlock(b, w, 0); });
    each(ValueSection::Bore, spaced);
    each(ValueSection::PinholeSet, [&w](const ValueBlock& b) {
        // A set that would not end in the first column starts the second one.
        const int below = w.counter() + kSpacing;
        int spacing = kSpacing;
        if (below > 42 * kLine && below < kSecondColumn) {
            w.setCounter(kSecondColumn);
            spacing = 0;
        }
        PrintBlock(b, w, spacing);
    });
    each(ValueSection::OtherBore, spaced);
    // Second column.
    if (w.counter() < kSecondColumn)
        w.setCounter(kSecondColumn);
    each(ValueSection::General, [&](const ValueBlock& b) {
        // Nothing to say: no header either, so that the next section does not print over it.
        if (HasPaperValues(b))
            inSecondColumn(b);
    });
    if (Settings().PrintPowerReq)
        each(ValueSection::Power, spaced);
    each(ValueSection::VariablePitch, inSecondColumn);
    each(ValueSection::SlotSet, [&](const ValueBlock& b) {
        w.breakAbove(86);
        spaced(b);
    });
    each(ValueSection::KeywaySet, [&](const ValueBlock& b) {
        w.breakAbove(91);
        spaced(b);
    });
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
    SheetJob sheet(job);
    sheet.setFontName(kPrintFontName);
    PrinterSink sink(sheet, pageEnds);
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
