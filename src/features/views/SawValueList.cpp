// The saw's value list, section by section.
#include "features/views/SawValueList.h"

#include "document/ChoiceNames.h"
#include "document/Numbers.h"
#include "document/Paths.h"
#include "document/StoredText.h"
#include "document/ToothStyles.h"
#include "features/base/FeatureSets.h"
#include "features/drawing/DrawingFit.h"
#include "features/drawing/NotDrawn.h"
#include "features/rules/SlotSetOwnRules.h"
#include "geometry/TeethEntities.h"

#include <algorithm>

namespace vantrel {

namespace {

QString Fd(double v) {
    return FormatDisplay(v);
}
QString Plain(double v) {
    return PlainNumberText(v);
}

// A name after a blank; nothing for no name.
QString Word(const QString& name) {
    return name.isEmpty() ? name : QStringLiteral(" ") + name;
}

// A stored text field as the panel shows it: a blank, then the field without trailing blanks
// or zero characters.
template <std::size_t N> QString ScreenText(const FixedText<N>& field) {
    return QStringLiteral(" ") + QString::fromLatin1(field.trimmed());
}

QString YesNo(std::int16_t flag) {
    return isOn(flag) ? QStringLiteral(" Yes") : QStringLiteral(" No");
}
QString TrueFalse(std::int16_t flag) {
    return isOn(flag) ? QStringLiteral("True") : QStringLiteral("False");
}

class Block {
public:
    Block(ValueSection section, Shown shown = Shown::Both) : block_{section, shown, {}} {}

    void header(const QString& label, Shown shown = Shown::Both) {
        block_.rows.push_back({label, {}, shown, true});
    }
    void row(const QString& label, const QString& value, Shown shown = Shown::Both) {
        block_.rows.push_back({label, value, shown, false});
    }
    // A value the screen and the paper write each in their own way: one row when they agree.
    void row(const QString& label, const QString& onScreen, const QString& onPaper) {
        if (onScreen == onPaper) {
            row(label, onScreen);
        } else {
            row(label, onScreen, Shown::OnScreen);
            row(label, onPaper, Shown::OnPaper);
        }
    }
    void rows(const std::vector<ValueRow>& more) {
        block_.rows.insert(block_.rows.end(), more.begin(), more.end());
    }
    // What the drawing leaves out is told on screen under the header, with the reason.
    void notDrawn(const QString& reason) {
        if (!reason.isEmpty())
            row(QStringLiteral("Not Drawn:"), QStringLiteral(" ") + reason, Shown::OnScreen);
    }
    ValueBlock take() { return std::move(block_); }

private:
    ValueBlock block_;
};

ValueBlock TeethBlock(const SawData& s, const QString& notDrawn) {
    const int style = s.ToothStyle;
    const auto uses = [style](ToothValue v) { return ToothStyleUses(style, v); };
    Block b(ValueSection::Teeth, isOn(s.HasTooth) ? Shown::Both : Shown::OnScreen);
    b.header(QStringLiteral("Saw Teeth:"));
    // A style the program does not know: a blank line on screen, the label alone on paper.
    if (IsToothStyle(style)) {
        b.row(QStringLiteral("Tooth Style:"), Word(ToothStyleName(style)));
    } else {
        b.row(QString(), QString(), Shown::OnScreen);
        b.row(QStringLiteral("Tooth Style:"), QString(), Shown::OnPaper);
    }
    b.row(QStringLiteral("Diameter:"), Fd(s.Diameter));
    b.row(QStringLiteral("Number of Teeth:"), Plain(s.NumTeeth));
    b.row(QStringLiteral("Hook Angle:"), Fd(s.HookAngle));
    if (uses(ToothValue::ClearanceAngle))
        b.row(QStringLiteral("Clearance Angle:"), Fd(s.ClearanceAngle));
    if (uses(ToothValue::Gullet1stRadius)) {
        b.row(QStringLiteral("1st Gullet Radius:"), Fd(s.Gullet1stRadius));
        b.row(QStringLiteral("2nd Gullet Radius:"), Fd(s.Gullet2ndRadius));
    }
    if (uses(ToothValue::Gullet3rdRadius))
        b.row(QStringLiteral("3rd Gullet Radius:"), Fd(s.Gullet3rdRadius));
    if (uses(ToothValue::GulletBottomAngle))
        b.row(QStringLiteral("Gullet Bottom Angle:"), Fd(s.GulletBottomAngle));
    if (uses(ToothValue::GulletWidth))
        b.row(QStringLiteral("Gullet Width:"), Fd(s.GulletWidth));
    else
        b.row(QStringLiteral("Gullet Radius:"), Fd(s.GulletRadius));
    b.row(QStringLiteral("Gullet Back Angle:"), Fd(s.GulletBackAngle));
    b.row(QStringLiteral("Gullet Depth:"), Fd(s.GulletDepth));
    if (s.GulletBackRadius > 0)
        b.row(QStringLiteral("Gullet Back Radius:"), Fd(s.GulletBackRadius));
    // The screen lists the areas of a drawn tooth only; the paper always prints them, the area
    // below the tip of an even depth as "(Actual)".
    const bool areas = notDrawn.isEmpty() && s.Diameter >= 1 && s.NumTeeth >= 8 &&
                       (s.GulletRadius > 0 || s.Gullet2ndRadius > 0);
    const Shown areasShown = areas ? Shown::Both : Shown::OnPaper;
    const bool variableDepth = isOn(s.General.VariableDepth);
    const QString average = variableDepth ? QStringLiteral(" (Average)") : QString();
    b.row(QStringLiteral("Gullet Area:"), Fd(s.TotalGulletArea) + average, areasShown);
    if (variableDepth) {
        b.row(QStringLiteral("Area Below Tip:"), Fd(s.AreaBelowTipActual) + average, areasShown);
    } else {
        if (areas)
            b.row(QStringLiteral("Area Below Tip:"), Fd(s.AreaBelowTipActual), Shown::OnScreen);
        b.row(QStringLiteral("Area Below Tip (Actual):"), Fd(s.AreaBelowTipActual), Shown::OnPaper);
    }
    if (isOn(s.Seat)) {
        b.row(QStringLiteral("Seat Width:"), Fd(s.SeatWidth));
        b.row(QStringLiteral("Seat Height:"), Fd(s.SeatHeight));
    }
    b.row(QStringLiteral("Tip Clearance:"), Fd(s.TipClearance));
    b.notDrawn(notDrawn);
    return b.take();
}

// The paper prints the segment whenever the saw holds variable pitch; the screen with the teeth.
ValueBlock VariablePitchBlock(const SawData& s) {
    static const char* const kOrdinals[] = {
        "1st Tooth:", "2nd Tooth:", "3rd Tooth:", "4th Tooth:", "5th Tooth:"};
    const SawGeneralData& g = s.General;
    Block b(ValueSection::VariablePitch, isOn(s.HasTooth) ? Shown::Both : Shown::OnPaper);
    b.header(QStringLiteral("Variable Pitch:"));
    b.row(QStringLiteral("Teeth per Segment:"), Plain(g.TeethPerSegment) + QStringLiteral(" Teeth"));
    const int teeth = (g.TeethPerSegment >= 3 && g.TeethPerSegment <= 5) ? g.TeethPerSegment : 2;
    for (int k = 0; k < teeth; ++k) {
        const double angle = g.SegmentAngle[static_cast<std::size_t>(k)];
        b.row(QString::fromLatin1(kOrdinals[k]), QString());
        b.row(QStringLiteral("    Pitch:"), Fd(ArcLengthAtDiameter(s.Diameter - s.TipClearance, angle)));
        if (isOn(g.VariableDepth))
            b.row(QStringLiteral("    Depth:"), Fd(g.SegmentDepth[static_cast<std::size_t>(k)]));
        b.row(QStringLiteral("    Angle:"), Fd(angle) + QStringLiteral(" Degrees"));
    }
    return b.take();
}

// A style the program does not know has no header on screen; the paper prints the header and
// the style's label alone.
ValueBlock BoreBlock(const SawData& s) {
    const std::vector<ValueRow> rows = BoreValueRows(s.Bore);
    Block b(ValueSection::Bore);
    b.header(QStringLiteral("Bore:"), rows.empty() ? Shown::OnPaper : Shown::Both);
    if (rows.empty()) {
        b.row(QStringLiteral("Bore Style:"), QString(), Shown::OnPaper);
        return b.take();
    }
    b.rows(rows);
    QString notDrawn = BoreNotDrawn(s);
    if (const std::optional<SawPart> part = BorePart(s); notDrawn.isEmpty() && part)
        notDrawn = PartNotDrawnForRoom(s, *part);
    b.notDrawn(notDrawn);
    return b.take();
}

// Four sets on screen, the two the program uses on paper.
void KeywayBlocks(const SawData& s, std::vector<ValueBlock>& out) {
    const int onScreen = std::min<int>(s.KeywaySet[0].Sets, kKeywaySetCount);
    const int onPaper = std::clamp<int>(s.KeywaySet[0].Sets, 0, kKeywaySetsUsed);
    const QString notDrawn = KeywaysNotDrawn(s);
    for (int i = 0; i < std::max(onScreen, onPaper); ++i) {
        const KeywaySet& k = s.KeywaySet[static_cast<std::size_t>(i)];
        const Shown shown = i < onScreen && i < onPaper ? Shown::Both
                            : i < onScreen              ? Shown::OnScreen
                                                        : Shown::OnPaper;
        Block b(ValueSection::KeywaySet, shown);
        b.header(QStringLiteral("Keyway Set: #") + Plain(i + 1));
        b.row(QStringLiteral("Number:"), Plain(k.Number));
        b.row(QStringLiteral("Width:"), Fd(k.Width));
        b.row(QStringLiteral("Depth:"), Fd(k.Depth));
        b.row(QStringLiteral("Fillet Radius:"), Fd(k.FilletRadius));
        b.row(QStringLiteral("Start Angle:"), Fd(k.StartAngle));
        b.notDrawn(notDrawn);
        out.push_back(b.take());
    }
}

// The screen names a set of no style the demonstration slot, the paper names none.
void SlotBlocks(const SawData& s, std::vector<ValueBlock>& out) {
    const int sets = SlotSetsInUse(s);
    for (int i = 0; i < sets; ++i) {
        const SlotSet& t = s.SlotSet[static_cast<std::size_t>(i)];
        const int st = t.Style;
        const bool known = st >= NoSlotStyle && st <= InsideSlot;
        const bool outsideOrInside = st == OutsideSlot || st == InsideSlot;
        Block b(ValueSection::SlotSet);
        b.header(QStringLiteral("Slot Set: #") + Plain(i + 1));
        if (st == NoSlotStyle)
            b.row(QStringLiteral("Style:"), QStringLiteral(" Demo Slot"), Shown::OnScreen);
        else if (known)
            b.row(QStringLiteral("Style:"), Word(SlotStyleName(st)), Shown::OnScreen);
        if (known && st != NoSlotStyle)
            b.row(QStringLiteral("Slot Style:"), SlotStyleName(st), Shown::OnPaper);
        b.row(QStringLiteral("Number:"), Plain(t.Number));
        b.row(QStringLiteral("Hole Diameter:"), Fd(t.HoleDiameter));
        b.row(QStringLiteral("Hook Angle:"), Fd(t.HookAngle));
        if (outsideOrInside)
            b.row(QStringLiteral("Hole Centered:"), TrueFalse(t.HoleCentered));
        if (st == NoSlotStyle || st == SimpleSlot || st == QuietSlot)
            b.row(QStringLiteral("Total Length:"), Fd(t.TotalLength));
        if (st == SimpleSlot || outsideOrInside)
            b.row(QStringLiteral("Width:"), Fd(t.Width));
        if (known)
            b.row(QStringLiteral("Start Angle:"), Fd(t.StartAngle));
        if (outsideOrInside) {
            b.row(QStringLiteral("Bolt Circle:"), Fd(t.BoltCircle));
            b.row(QStringLiteral("Face Length:"), Fd(t.FaceLength));
        }
        b.notDrawn(SlotSetNotDrawn(s, i));
        out.push_back(b.take());
    }
}

// The sets that are drawn, each under its own number; an incomplete set is skipped.
void PinholeBlocks(const SawData& s, std::vector<ValueBlock>& out) {
    for (const int index : DrawnPinholeSets(s.PinholeSet)) {
        const PinholeSet& p = s.PinholeSet[static_cast<std::size_t>(index)];
        Block b(ValueSection::PinholeSet);
        b.header(QStringLiteral("Pinhole Set: #") + Plain(index + 1));
        b.row(QStringLiteral("Number:"), Plain(p.Number));
        b.row(QStringLiteral("Diameter:"), Fd(p.Diameter));
        b.row(QStringLiteral("Bolt Circle:"), Fd(p.BoltCircle));
        b.row(QStringLiteral("Start Angle:"), Fd(p.StartAngle));
        b.notDrawn(PinholeSetNotDrawn(s, index));
        out.push_back(b.take());
    }
}

// A stored text: on screen when its field holds more than blanks at its end, on paper when it
// holds more than blanks.
template <std::size_t N> void TextRow(Block& b, const char* label, const FixedText<N>& field) {
    const QString paper = TrimmedText(field);
    if (!field.isEmpty() && !paper.isEmpty())
        b.row(QString::fromLatin1(label), ScreenText(field), QStringLiteral(" ") + paper);
    else if (!field.isEmpty())
        b.row(QString::fromLatin1(label), ScreenText(field), Shown::OnScreen);
    else if (!paper.isEmpty())
        b.row(QString::fromLatin1(label), QStringLiteral(" ") + paper, Shown::OnPaper);
}

// The screen names a tip type only when there is one; the paper also says " None".
ValueBlock GeneralBlock(const SawData& s) {
    const SawGeneralData& g = s.General;
    Block b(ValueSection::General);
    b.header(QStringLiteral("General Info:"), Shown::OnScreen);
    b.header(QStringLiteral("General Information"), Shown::OnPaper);
    if (g.NumberOfSaws > 0)
        b.row(QStringLiteral("Number of Saws:"), Plain(g.NumberOfSaws));
    TextRow(b, "Type of Saw:", g.TypeOfSaw);
    if (const QString tip = TipSizeName(g.TipSize); !tip.isEmpty())
        b.row(QStringLiteral("Tip Size:"), Word(tip));
    if (const QString type = TipTypeName(g.TipType); !type.isEmpty())
        b.row(QStringLiteral("Type of Tip:"), Word(type), g.TipType == 0 ? Shown::OnPaper : Shown::Both);
    if (g.PlateThickness > 0)
        b.row(QStringLiteral("Plate Thickness:"), Fd(g.PlateThickness));
    if (g.TipKerf > 0)
        b.row(QStringLiteral("Tip Kerf:"), Fd(g.TipKerf));
    if (g.FaceBevel > 0) {
        b.row(QStringLiteral("Face Bevel:"), Plain(g.FaceBevel));
        TextRow(b, "Face Alternating:", g.FaceAlternating);
    }
    if (g.TopBevel > 0) {
        b.row(QStringLiteral("Top Bevel:"), Plain(g.TopBevel));
        TextRow(b, "Top Alternating:", g.TopAlternating);
    }
    if (g.Tension > 0)
        b.row(QStringLiteral("Tension:"), Plain(g.Tension));
    return b.take();
}

// The description is typed in a box of several lines: the screen shows each of its lines on a
// line of its own, so that none runs out of the panel with the rest behind it; the paper
// prints it as one text, in as many lines as the column needs.
ValueBlock OtherBoreBlock(const SawData& s) {
    Block b(ValueSection::OtherBore);
    b.header(QStringLiteral("Bore:"));
    QString text = QString::fromLatin1(s.General.OtherBoreText.trimmed()).trimmed();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            b.row(line.trimmed(), QString(), Shown::OnScreen);
    b.row(TrimmedText(s.General.OtherBoreText), QString(), Shown::OnPaper);
    return b.take();
}

ValueBlock PowerBlock(const SawData& s) {
    const SawGeneralData& g = s.General;
    Block b(ValueSection::Power);
    b.header(QStringLiteral("Power Requirements:"));
    b.row(QStringLiteral("RPM's:"), Plain(g.RPM));
    b.row(QStringLiteral("Depth of Cut:"), Plain(g.MaxDepthOfCut));
    b.row(QStringLiteral("Feed Rate:"), Plain(g.FeedRate));
    b.row(QStringLiteral("Type of Wood:"), ScreenText(g.WoodType),
          QStringLiteral(" ") + StoredText(g.WoodType));
    b.row(QStringLiteral("Bite:"), Fd(s.Bite));
    b.row(QStringLiteral("Area Below Tip:"), Fd(s.AreaBelowTipRequired) + QStringLiteral(" (Required)"),
          Shown::OnScreen);
    b.row(QStringLiteral("Area Below Tip (Required):"), Fd(s.AreaBelowTipRequired), Shown::OnPaper);
    b.row(QStringLiteral("Horsepower:"), Fd(g.HorsePower));
    return b.take();
}

} // namespace

std::vector<ValueRow> BoreValueRows(const BoreData& b) {
    Block rows(ValueSection::Bore);
    const QString style = Word(BoreStyleDescription(b.BoreStyle));
    switch (b.BoreStyle) {
    case RoundBore:
        rows.row(QStringLiteral("Bore Style:"), style);
        rows.row(QStringLiteral("Bore Diameter:"), Fd(b.BoreDiameter));
        break;
    case LobeSpline:
        rows.row(QStringLiteral("Bore Style:"), style);
        rows.row(QStringLiteral("Major Diameter:"), Fd(b.MajorDiameter));
        rows.row(QStringLiteral("Minor Diameter:"), Fd(b.MinorDiameter));
        rows.row(QStringLiteral("Lobe Diameter:"), Fd(b.LobeDiameter));
        rows.row(QStringLiteral("Number of Lobes:"), Plain(b.NumLobes));
        break;
    case ImportBore: {
        rows.row(QStringLiteral("Bore Style:"), style);
        // Files written on Windows keep backslashes in the stored path.
        const auto name = [](QString path) {
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            return QStringLiteral(" ") + FileNameOf(path);
        };
        rows.row(QStringLiteral("Bore Filename:"), name(QString::fromLatin1(b.BoreFile.trimmed())),
                 name(TrimmedText(b.BoreFile)));
        break;
    }
    case InvoluteSpline:
        rows.row(QStringLiteral("Bore Style:"), style);
        if (b.InvoluteFlag == 1) {
            // The screen names a maker only when there is one; the paper prints the field whole.
            const QString maker = QString::fromLatin1(b.Manufacturer.trimmed()).trimmed();
            if (!maker.isEmpty())
                rows.row(QStringLiteral("Manufacturer:"), QStringLiteral(" ") + maker, Shown::OnScreen);
            rows.row(QStringLiteral("Manufacturer:"), QStringLiteral(" ") + StoredText(b.Manufacturer),
                     Shown::OnPaper);
            if (const QString size = InvoluteSizeName(b.InvoluteSize); !size.isEmpty())
                rows.row(QStringLiteral("Size and Style"), Word(size));
            rows.row(QStringLiteral("Rounded Top:"), YesNo(b.RoundedTop));
            rows.row(QStringLiteral("Major Diameter:"), Fd(b.MajorDiameter));
            rows.row(QStringLiteral("Minor Diameter:"), Fd(b.MinorDiameter));
            rows.row(QStringLiteral("Clearance:"), Fd(b.InvoluteClearance));
            rows.row(QStringLiteral("Fillet Radius:"), Fd(b.InvoluteFilletRadius));
        }
        break;
    default:
        break;
    }
    return std::move(rows.take().rows);
}

std::vector<ValueBlock> SawValueList(const SawData& s) {
    std::vector<ValueBlock> out;
    // Tooth values kept undrawn (a tooth the tabbed dialog or step by step could not draw yet)
    // are listed on screen too, with why they are not drawn.
    const QString teethNotDrawn = TeethNotDrawn(s);
    if (isOn(s.HasTooth) || !teethNotDrawn.isEmpty())
        out.push_back(TeethBlock(s, teethNotDrawn));
    if (isOn(s.General.VariablePitch))
        out.push_back(VariablePitchBlock(s));
    if (isOn(s.HasBore) && s.Bore.BoreStyle != OtherBore)
        out.push_back(BoreBlock(s));
    if (isOn(s.HasKeyways))
        KeywayBlocks(s, out);
    if (isOn(s.HasSlots))
        SlotBlocks(s, out);
    if (isOn(s.HasPinholes))
        PinholeBlocks(s, out);
    if (isOn(s.HasGeneral))
        out.push_back(GeneralBlock(s));
    if (s.Bore.BoreStyle == OtherBore)
        out.push_back(OtherBoreBlock(s));
    if (isOn(s.HasPower))
        out.push_back(PowerBlock(s));
    return out;
}

} // namespace vantrel
