// The lines of the "Saw Information" panel, section by section, and their view.
#include "mainwindow/SawInfoPanel.h"

#include "features/FeatureSets.h"
#include "document/ChoiceNames.h"
#include "document/ToothStyles.h"
#include "features/NotDrawn.h"
#include "mainwindow/Services.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace vantrel {
namespace {

QString Fd(double v) {
    return FormatDisplay(v);
}
QString Plain(double v) {
    return PlainNumberText(v);
}

// A stored text field as the panel shows it: a blank, then the field without trailing blanks
// or zero characters.
template <std::size_t N> QString Text(const FixedText<N>& field) {
    return QStringLiteral(" ") + QString::fromLatin1(field.trimmed());
}

class Lines {
public:
    void header(const QString& label) { out.push_back({label, QString(), true}); }
    void add(const QString& label, const QString& value) { out.push_back({label, value, false}); }
    void blank() { out.push_back({}); }
    // A section the drawing leaves out says so under its header, with the reason.
    void notDrawn(const QString& reason) {
        if (!reason.isEmpty())
            add(QStringLiteral("Not Drawn:"), QStringLiteral(" ") + reason);
    }
    // A section drawn other than the file holds it says so under its header.
    void note(const QString& reason) {
        if (!reason.isEmpty())
            add(QStringLiteral("Note:"), QStringLiteral(" ") + reason);
    }
    std::vector<InfoLine> out;
};

// A name as the panel shows it: after a blank; nothing for no name.
QString Word(const QString& name) {
    return name.isEmpty() ? name : QStringLiteral(" ") + name;
}

void TeethSection(const SawData& s, Lines& l) {
    const int style = s.ToothStyle;
    const auto uses = [style](ToothValue v) { return ToothStyleUses(style, v); };
    l.header(QStringLiteral("Saw Teeth:"));
    const QString notDrawn = TeethNotDrawn(s);
    if (style >= 1 && style <= 6)
        l.add(QStringLiteral("Tooth Style:"), Word(ToothStyleName(style)));
    else
        l.blank();
    l.add(QStringLiteral("Diameter:"), Fd(s.Diameter));
    l.add(QStringLiteral("Number of Teeth:"), Plain(s.NumTeeth));
    l.add(QStringLiteral("Hook Angle:"), Fd(s.HookAngle));
    if (uses(ToothValue::ClearanceAngle))
        l.add(QStringLiteral("Clearance Angle:"), Fd(s.ClearanceAngle));
    if (uses(ToothValue::Gullet1stRadius)) {
        l.add(QStringLiteral("1st Gullet Radius:"), Fd(s.Gullet1stRadius));
        l.add(QStringLiteral("2nd Gullet Radius:"), Fd(s.Gullet2ndRadius));
    }
    if (uses(ToothValue::Gullet3rdRadius))
        l.add(QStringLiteral("3rd Gullet Radius:"), Fd(s.Gullet3rdRadius));
    if (uses(ToothValue::GulletBottomAngle))
        l.add(QStringLiteral("Gullet Bottom Angle:"), Fd(s.GulletBottomAngle));
    if (uses(ToothValue::GulletWidth))
        l.add(QStringLiteral("Gullet Width:"), Fd(s.GulletWidth));
    else
        l.add(QStringLiteral("Gullet Radius:"), Fd(s.GulletRadius));
    l.add(QStringLiteral("Gullet Back Angle:"), Fd(s.GulletBackAngle));
    l.add(QStringLiteral("Gullet Depth:"), Fd(s.GulletDepth));
    if (s.GulletBackRadius > 0)
        l.add(QStringLiteral("Gullet Back Radius:"), Fd(s.GulletBackRadius));
    // Areas are those of the drawn tooth: none for teeth that are not drawn.
    if (notDrawn.isEmpty() && s.Diameter >= 1 && s.NumTeeth >= 8 &&
        (s.GulletRadius > 0 || s.Gullet2ndRadius > 0)) {
        const QString average = isOn(s.General.VariableDepth) ? QStringLiteral(" (Average)") : QString();
        l.add(QStringLiteral("Gullet Area:"), Fd(s.TotalGulletArea) + average);
        l.add(QStringLiteral("Area Below Tip:"), Fd(s.AreaBelowTipActual) + average);
    }
    if (isOn(s.Seat)) {
        l.add(QStringLiteral("Seat Width:"), Fd(s.SeatWidth));
        l.add(QStringLiteral("Seat Height:"), Fd(s.SeatHeight));
    }
    l.add(QStringLiteral("Tip Clearance:"), Fd(s.TipClearance));
    l.notDrawn(notDrawn);
}

void VariablePitchSection(const SawData& s, Lines& l) {
    static const char* const kOrdinals[] = {
        "1st Tooth:", "2nd Tooth:", "3rd Tooth:", "4th Tooth:", "5th Tooth:"};
    const SawGeneralData& g = s.General;
    l.header(QStringLiteral("Variable Pitch:"));
    l.add(QStringLiteral("Teeth per Segment:"), Plain(g.TeethPerSegment) + QStringLiteral(" Teeth"));
    const int teeth = (g.TeethPerSegment >= 3 && g.TeethPerSegment <= 5) ? g.TeethPerSegment : 2;
    for (int k = 0; k < teeth; ++k) {
        const double angle = g.SegmentAngle[static_cast<std::size_t>(k)];
        l.add(QString::fromLatin1(kOrdinals[k]), QString());
        l.add(QStringLiteral("    Pitch:"), Fd(ArcLengthAtDiameter(s.Diameter - s.TipClearance, angle)));
        if (isOn(g.VariableDepth))
            l.add(QStringLiteral("    Depth:"), Fd(g.SegmentDepth[static_cast<std::size_t>(k)]));
        l.add(QStringLiteral("    Angle:"), Fd(angle) + QStringLiteral(" Degrees"));
    }
}

void BoreSection(const SawData& s, Lines& l) {
    const BoreData& b = s.Bore;
    switch (b.BoreStyle) {
    case RoundBore:
        l.header(QStringLiteral("Bore:"));
        l.add(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        l.add(QStringLiteral("Bore Diameter:"), Fd(b.BoreDiameter));
        break;
    case LobeSpline:
        l.header(QStringLiteral("Bore:"));
        l.add(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        l.add(QStringLiteral("Major Diameter:"), Fd(b.MajorDiameter));
        l.add(QStringLiteral("Minor Diameter:"), Fd(b.MinorDiameter));
        l.add(QStringLiteral("Lobe Diameter:"), Fd(b.LobeDiameter));
        l.add(QStringLiteral("Number of Lobes:"), Plain(b.NumLobes));
        break;
    case ImportBore: {
        l.header(QStringLiteral("Bore:"));
        l.add(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        // Files written on Windows keep backslashes in the stored path.
        QString path = QString::fromLatin1(b.BoreFile.trimmed());
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        l.add(QStringLiteral("Bore Filename:"), QStringLiteral(" ") + FileNameOf(path));
        break;
    }
    case InvoluteSpline:
        l.header(QStringLiteral("Bore:"));
        l.add(QStringLiteral("Bore Style:"), Word(BoreStyleDescription(b.BoreStyle)));
        if (b.InvoluteFlag == 1) {
            const QString maker = QString::fromLatin1(b.Manufacturer.trimmed()).trimmed();
            if (!maker.isEmpty())
                l.add(QStringLiteral("Manufacturer:"), QStringLiteral(" ") + maker);
            const QString size = Word(InvoluteSizeName(b.InvoluteSize));
            if (!size.isEmpty())
                l.add(QStringLiteral("Size and Style"), size);
            l.add(QStringLiteral("Rounded Top:"),
                  isOn(b.RoundedTop) ? QStringLiteral(" Yes") : QStringLiteral(" No"));
            l.add(QStringLiteral("Major Diameter:"), Fd(b.MajorDiameter));
            l.add(QStringLiteral("Minor Diameter:"), Fd(b.MinorDiameter));
            l.add(QStringLiteral("Clearance:"), Fd(b.InvoluteClearance));
            l.add(QStringLiteral("Fillet Radius:"), Fd(b.InvoluteFilletRadius));
        }
        break;
    default:
        break;
    }
    if (b.BoreStyle >= RoundBore && b.BoreStyle <= InvoluteSpline)
        l.notDrawn(BoreNotDrawn(s));
}

void KeywaySection(const SawData& s, Lines& l) {
    const int sets = std::min<int>(s.KeywaySet[0].Sets, kKeywaySetCount);
    const QString notDrawn = KeywaysNotDrawn(s);
    const QString cut = KeywaysCutIntoEachOther(s);
    for (int i = 1; i <= sets; ++i) {
        const KeywaySet& k = s.KeywaySet[static_cast<std::size_t>(i - 1)];
        l.header(QStringLiteral("Keyway Set: #") + Plain(i));
        l.add(QStringLiteral("Number:"), Plain(k.Number));
        l.add(QStringLiteral("Width:"), Fd(k.Width));
        l.add(QStringLiteral("Depth:"), Fd(k.Depth));
        l.add(QStringLiteral("Fillet Radius:"), Fd(k.FilletRadius));
        l.add(QStringLiteral("Start Angle:"), Fd(k.StartAngle));
        l.notDrawn(notDrawn);
        l.note(cut);
    }
}

// A set of no style is the demonstration slot.
QString SlotStyleWord(int style) {
    return style == NoSlotStyle ? QStringLiteral(" Demo Slot") : Word(SlotStyleName(style));
}

void SlotSection(const SawData& s, Lines& l) {
    const int sets = std::min<int>(s.SlotSet[0].Sets, kSlotSetCount);
    for (int i = 1; i <= sets; ++i) {
        const SlotSet& t = s.SlotSet[static_cast<std::size_t>(i - 1)];
        const int st = t.Style;
        const bool known = st >= 0 && st <= 4;
        const bool outsideOrInside = st == 3 || st == 4;
        l.header(QStringLiteral("Slot Set: #") + Plain(i));
        if (known)
            l.add(QStringLiteral("Style:"), SlotStyleWord(st));
        l.add(QStringLiteral("Number:"), Plain(t.Number));
        l.add(QStringLiteral("Hole Diameter:"), Fd(t.HoleDiameter));
        l.add(QStringLiteral("Hook Angle:"), Fd(t.HookAngle));
        if (outsideOrInside)
            l.add(QStringLiteral("Hole Centered:"),
                  isOn(t.HoleCentered) ? QStringLiteral("True") : QStringLiteral("False"));
        if (st == 0 || st == 1 || st == 2)
            l.add(QStringLiteral("Total Length:"), Fd(t.TotalLength));
        if (st == 1 || outsideOrInside)
            l.add(QStringLiteral("Width:"), Fd(t.Width));
        if (known)
            l.add(QStringLiteral("Start Angle:"), Fd(t.StartAngle));
        if (outsideOrInside) {
            l.add(QStringLiteral("Bolt Circle:"), Fd(t.BoltCircle));
            l.add(QStringLiteral("Face Length:"), Fd(t.FaceLength));
        }
        l.notDrawn(SlotSetNotDrawn(s, i - 1));
    }
}

// The sets that are drawn, each under its own number; an incomplete set is skipped.
void PinholeSection(const SawData& s, Lines& l) {
    for (const int index : DrawnPinholeSets(s.PinholeSet)) {
        const int i = index + 1;
        const PinholeSet& p = s.PinholeSet[static_cast<std::size_t>(index)];
        l.header(QStringLiteral("Pinhole Set: #") + Plain(i));
        l.add(QStringLiteral("Number:"), Plain(p.Number));
        l.add(QStringLiteral("Diameter:"), Fd(p.Diameter));
        l.add(QStringLiteral("Bolt Circle:"), Fd(p.BoltCircle));
        l.add(QStringLiteral("Start Angle:"), Fd(p.StartAngle));
        l.notDrawn(PinholeSetNotDrawn(s, index));
    }
}

void GeneralSection(const SawData& s, Lines& l) {
    const SawGeneralData& g = s.General;
    l.header(QStringLiteral("General Info:"));
    if (g.NumberOfSaws > 0)
        l.add(QStringLiteral("Number of Saws:"), Plain(g.NumberOfSaws));
    if (!g.TypeOfSaw.isEmpty())
        l.add(QStringLiteral("Type of Saw:"), Text(g.TypeOfSaw));
    const QString tip = Word(TipSizeName(g.TipSize));
    if (!tip.isEmpty())
        l.add(QStringLiteral("Tip Size:"), tip);
    if (g.TipType == 1 || g.TipType == 2)
        l.add(QStringLiteral("Type of Tip:"), Word(TipTypeName(g.TipType)));
    if (g.PlateThickness > 0)
        l.add(QStringLiteral("Plate Thickness:"), Fd(g.PlateThickness));
    if (g.TipKerf > 0)
        l.add(QStringLiteral("Tip Kerf:"), Fd(g.TipKerf));
    if (g.FaceBevel > 0) {
        l.add(QStringLiteral("Face Bevel:"), Plain(g.FaceBevel));
        if (!g.FaceAlternating.isEmpty())
            l.add(QStringLiteral("Face Alternating:"), Text(g.FaceAlternating));
    }
    if (g.TopBevel > 0) {
        l.add(QStringLiteral("Top Bevel:"), Plain(g.TopBevel));
        if (!g.TopAlternating.isEmpty())
            l.add(QStringLiteral("Top Alternating:"), Text(g.TopAlternating));
    }
    if (g.Tension > 0)
        l.add(QStringLiteral("Tension:"), Plain(g.Tension));
}

void OtherBoreSection(const SawData& s, Lines& l) {
    l.header(QStringLiteral("Bore:"));
    // The description is typed in a box of several lines; the panel shows each of its lines on
    // a line of its own, so that none runs out of the panel with the rest behind it.
    QString text = QString::fromLatin1(s.General.OtherBoreText.trimmed()).trimmed();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            l.add(line.trimmed(), QString());
}

void PowerSection(const SawData& s, Lines& l) {
    const SawGeneralData& g = s.General;
    l.header(QStringLiteral("Power Requirements:"));
    l.add(QStringLiteral("RPM's:"), Plain(g.RPM));
    l.add(QStringLiteral("Depth of Cut:"), Plain(g.MaxDepthOfCut));
    l.add(QStringLiteral("Feed Rate:"), Plain(g.FeedRate));
    l.add(QStringLiteral("Type of Wood:"), Text(g.WoodType));
    l.add(QStringLiteral("Bite:"), Fd(s.Bite));
    l.add(QStringLiteral("Area Below Tip:"), Fd(s.AreaBelowTipRequired) + QStringLiteral(" (Required)"));
    l.add(QStringLiteral("Horsepower:"), Fd(g.HorsePower));
}

} // namespace

std::vector<InfoLine> SawInfoLines(const SawData& s) {
    Lines l;
    // Tooth values kept undrawn (a tooth the tabbed dialog or step by step could not draw yet)
    // are listed too, with why they are not drawn.
    if (isOn(s.HasTooth) || !TeethNotDrawn(s).isEmpty()) {
        TeethSection(s, l);
        if (isOn(s.HasTooth) && isOn(s.General.VariablePitch))
            VariablePitchSection(s, l);
    }
    if (isOn(s.HasBore) && s.Bore.BoreStyle != OtherBore)
        BoreSection(s, l);
    if (isOn(s.HasKeyways))
        KeywaySection(s, l);
    if (isOn(s.HasSlots))
        SlotSection(s, l);
    if (isOn(s.HasPinholes))
        PinholeSection(s, l);
    if (isOn(s.HasGeneral))
        GeneralSection(s, l);
    if (s.Bore.BoreStyle == OtherBore)
        OtherBoreSection(s, l);
    if (isOn(s.HasPower))
        PowerSection(s, l);
    return std::move(l.out);
}

SawInfoView::SawInfoView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
}

void SawInfoView::setLines(std::vector<InfoLine> lines) {
    lines_ = std::move(lines);
    layout_.reset();
    update();
}

void SawInfoView::clear() {
    lines_.clear();
    layout_.reset();
    update();
}

QFont SawInfoView::panelFont(bool bold) const {
    // The panel's grid is in pixels, so its font is too: 8.25 points at 96 dots an inch.
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(bold);
    return f;
}

namespace {

// `text` broken into the pieces that fit `width` pixels in `font`: between words where it can,
// inside a word longer than the width. Blanks at a break are dropped; a leading blank stays.
QStringList Wrapped(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList pieces;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        QString piece = text.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        if (!piece.isEmpty() || pieces.isEmpty())
            pieces << piece;
    }
    layout.endLayout();
    return pieces;
}

} // namespace

std::vector<InfoRun> SawInfoView::runs() const {
    return laidOut().runs;
}

const SawInfoView::Layout& SawInfoView::laidOut() const {
    if (layout_ && layout_->width == width())
        return *layout_;
    const QFont normal = panelFont(false);
    const QFont bold = panelFont(true);
    // The value column stands where it always did unless a label would run into it in this font.
    const QFontMetrics metrics(normal);
    int valueColumn = kValueColumn;
    for (const InfoLine& line : lines_)
        if (!line.bold && !line.value.isEmpty())
            valueColumn = std::max(valueColumn, metrics.horizontalAdvance(line.label) + 6);
    std::vector<InfoRun> out;
    int row = 0;
    for (const InfoLine& line : lines_) {
        const bool alone = line.value.isEmpty();
        const QStringList labels = line.label.isEmpty() ? QStringList{QString()}
                                                        : Wrapped(line.label, line.bold ? bold : normal,
                                                                  alone ? width() : valueColumn);
        // A value's leading blanks set it in from the column; the rows it goes on on line up with
        // its first.
        qsizetype lead = 0;
        while (lead < line.value.size() && line.value[lead] == QLatin1Char(' '))
            ++lead;
        const int valueLeft = valueColumn + metrics.horizontalAdvance(line.value.left(lead));
        const QStringList values =
            alone ? QStringList{} : Wrapped(line.value.mid(lead), normal, width() - valueLeft);
        for (int k = 0; k < labels.size(); ++k)
            if (!labels[k].isEmpty())
                out.push_back({labels[k],
                               QRect(0, (row + k) * kLineHeight, alone ? width() : valueColumn, kLineHeight),
                               line.bold});
        for (int k = 0; k < values.size(); ++k)
            out.push_back({values[k],
                           QRect(valueLeft, (row + k) * kLineHeight, width() - valueLeft, kLineHeight),
                           false});
        row += static_cast<int>(std::max(labels.size(), values.size()));
    }
    layout_ = Layout{width(), std::move(out), row};
    return *layout_;
}

int SawInfoView::rowCount() const {
    return laidOut().rows;
}

int SawInfoView::fitToRows(int width, int least) {
    // The rows are counted at the new width before the height is set from them.
    resize(width, height());
    const int rows = rowCount();
    resize(width, std::max(rows * kLineHeight + 8, least));
    return rows;
}

void SawInfoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    const QFont normal = panelFont(false);
    const QFont bold = panelFont(true);
    for (const InfoRun& run : laidOut().runs) {
        p.setFont(run.bold ? bold : normal);
        p.drawText(run.rect, Qt::AlignLeft | Qt::AlignVCenter, run.text);
    }
}

void SawInfoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        emit helpRequested();
}

void SawInfoView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layout_.reset();
}

} // namespace vantrel
