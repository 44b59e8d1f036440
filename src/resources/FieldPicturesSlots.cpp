// The expansion-slot pictures, drawn on a small blade by the program's own slot generator and
// with the teeth as the slots cut them.
#include "resources/FieldPictureDrawings.h"
#include "resources/PictureKit.h"

#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace vantrel::pictures {

namespace {

SawData SlotSaw() {
    SawData saw;
    saw.HasTooth = kOn;
    saw.HasSlots = kOn;
    saw.ToothStyle = SquareBack;
    saw.Diameter = 10;
    saw.NumTeeth = 36;
    saw.HookAngle = 15;
    saw.ClearanceAngle = 15;
    saw.GulletRadius = 0.15;
    saw.GulletDepth = 0.6;
    return saw;
}

SlotSet SampleSet(SlotStyleCode style, int number) {
    SlotSet s;
    s.Style = style;
    s.Sets = 1;
    s.Number = static_cast<std::int16_t>(number);
    s.HoleDiameter = 0.3;
    s.Width = 0.1;
    switch (style) {
    case SimpleSlot:
    case QuietSlot:
        s.TotalLength = 1.5;
        break;
    case OutsideSlot:
        s.BoltCircle = 6.4;
        s.StartAngle = 2;
        s.HoleCentered = kOn;
        s.HookAngle = 15;
        break;
    case InsideSlot:
        s.Width = 0.3;
        s.FaceLength = 1;
        s.BoltCircle = 5.4;
        break;
    default:
        break;
    }
    return s;
}

struct SlotScene {
    SawData saw;
    EntityList teeth;
    EntityList cuts;
};

SlotScene MakeSlotScene(const SlotSet& first, const SlotSet* second = nullptr) {
    const KeepLoopsActive keep;
    SlotScene s{SlotSaw(), {}, {}};
    s.saw.SlotSet[0] = first;
    if (second != nullptr) {
        s.saw.SlotSet[0].Sets = 2;
        s.saw.SlotSet[1] = *second;
    }
    s.teeth = NewEntityList();
    s.cuts = NewEntityList();
    GenerateTeeth(s.saw, s.teeth, false);
    GenerateSlots(s.saw, s.cuts);
    return s;
}

// The box round every entity of the list, in saw inches.
QRectF Extent(const EntityList& list) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto take = [&](double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    };
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Line) {
            take(e.X1, e.Y1);
            take(e.X4, e.Y4);
        } else {
            take(e.CenterX - e.Radius, e.CenterY - e.Radius);
            take(e.CenterX + e.Radius, e.CenterY + e.Radius);
        }
    });
    return x1 >= x0 ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : QRectF(-1, -1, 2, 2);
}

// A close view of one slot at the top of the blade, with the rim above it. Slots are placed by
// their start angle counter-clockwise from tooth 1, which stands at the top.
View SlotCloseView(const SlotScene& s, double margin = 0.35) {
    QRectF box = Extent(s.cuts);
    box.setBottom(std::max(box.bottom(), s.saw.Diameter / 2));
    box.adjust(-margin, -margin, margin, margin);
    const double side = std::max(box.width(), box.height());
    const QPointF c = box.center();
    return View::Fit(c.x() - side / 2, c.y() - side / 2, c.x() + side / 2, c.y() + side / 2, DrawingBox());
}

View WholeView() {
    return WholeBladeView(10.6);
}

void DrawScene(QPainter& p, const View& view, const SlotScene& s, const QPen& slotPen) {
    DrawEntities(p, view, s.teeth, InkPen(1.4));
    DrawEntities(p, view, s.cuts, slotPen);
}

// The first slot's hole arc, side lines and centre line, from the generated list: the hole is
// the arc of the hole's radius nearest the centre, the sides the two longest lines.
struct SlotParts {
    DrawEntity hole{};
    DrawEntity side1{};
    DrawEntity side2{};
    bool ok = false;
};

SlotParts FindParts(const EntityList& cuts, double holeRadius) {
    SlotParts parts;
    double best1 = 0, best2 = 0;
    ForEachEntity(cuts, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Arc && std::abs(e.Radius - holeRadius) < 1e-3 &&
            (!parts.ok ||
             std::hypot(e.CenterX, e.CenterY) < std::hypot(parts.hole.CenterX, parts.hole.CenterY))) {
            parts.hole = e;
            parts.ok = true;
        }
        if (KindOf(e) == EntityKind::Line) {
            const double len = std::hypot(e.X4 - e.X1, e.Y4 - e.Y1);
            if (len > best1) {
                parts.side2 = parts.side1;
                best2 = best1;
                parts.side1 = e;
                best1 = len;
            } else if (len > best2) {
                parts.side2 = e;
                best2 = len;
            }
        }
    });
    return parts;
}

// A close view of one slot of the style, drawn with `slotPen`, and the parts of that slot.
struct SlotCloseUp {
    View view;
    SlotParts parts;
};

SlotCloseUp BeginSlotCloseUp(QPainter& p, const QRectF& area, SlotStyleCode style, const QPen& slotPen,
                             double margin = 0.35) {
    BeginPicture(p, area);
    const SlotSet set = SampleSet(style, 1);
    const SlotScene s = MakeSlotScene(set);
    const View view = SlotCloseView(s, margin);
    DrawScene(p, view, s, slotPen);
    return {view, FindParts(s.cuts, set.HoleDiameter / 2)};
}

// A close view of the slot's inner end: the slot's centre line and the hole's centre mark show
// whether the hole sits on the slot's centre or to one side.
void HoleCloseUp(QPainter& p, const SlotScene& s, const SlotSet& set) {
    const SlotParts parts = FindParts(s.cuts, set.HoleDiameter / 2);
    if (!parts.ok)
        return;
    const QRectF box = DrawingBox();
    const View view(QPointF(parts.hole.CenterX, parts.hole.CenterY + 0.25), box.width() / 1.3, box.center());
    DrawScene(p, view, s, ValuePen(2.2));
    const DrawEntity& a = parts.side1;
    const DrawEntity& b = parts.side2;
    // The slot's centre line, half-way between its sides, carried on past the hole.
    const QPointF top = (view(a.X1, a.Y1) + view(b.X1, b.Y1)) / 2;
    const QPointF bottom = (view(a.X4, a.Y4) + view(b.X4, b.Y4)) / 2;
    const QPointF d = bottom - top;
    p.save();
    p.setPen(CentrePen());
    p.drawLine(top, bottom + d / std::max(1.0, std::hypot(d.x(), d.y())) * 90);
    p.restore();
    const QPointF c = view(parts.hole.CenterX, parts.hole.CenterY);
    p.save();
    p.setPen(InkPen(1.2));
    p.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
    p.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
    p.restore();
    // Left of the slot, above the hole: past the hole the line runs into the caption.
    Label(p, top + d * 0.75 + QPointF(-18, 0), QStringLiteral("slot centre line"),
          Qt::AlignRight | Qt::AlignVCenter, GuideColour(), 12);
}

// A close view of one slot of the style, the slot in the value colour.
void StylePicture(QPainter& p, const QRectF& area, SlotStyleCode style, const QString& caption) {
    BeginSlotCloseUp(p, area, style, ValuePen(2.4));
    Caption(p, caption);
}

// The hole of an Outside slot on the slot's centre line or to one side of it.
void HoleCentrePicture(QPainter& p, const QRectF& area, Flag16 centred, const QString& caption) {
    BeginPicture(p, area);
    SlotSet set = SampleSet(OutsideSlot, 1);
    set.HoleCentered = centred;
    HoleCloseUp(p, MakeSlotScene(set), set);
    Caption(p, caption);
}

void WholeSawSlots(QPainter& p, const QRectF& area, const SlotScene& s, const QPen& slotPen, View& view) {
    BeginPicture(p, area);
    view = WholeView();
    DrawScene(p, view, s, slotPen);
    CentreMark(p, view(0, 0), 12);
}

} // namespace

void DrawSlots(QPainter& p, const QRectF& area) {
    View view = WholeView();
    WholeSawSlots(p, area, MakeSlotScene(SampleSet(SimpleSlot, 4)), ValuePen(2), view);
    Caption(p, QStringLiteral("Expansion Slots"));
}

void DrawSlotSimp(QPainter& p, const QRectF& area) {
    StylePicture(p, area, SimpleSlot, QStringLiteral("Simple Slot"));
}
void DrawSlotQuit(QPainter& p, const QRectF& area) {
    StylePicture(p, area, QuietSlot, QStringLiteral("Quiet Slot"));
}
void DrawSlotOut(QPainter& p, const QRectF& area) {
    StylePicture(p, area, OutsideSlot, QStringLiteral("Outside Slot"));
}
void DrawSlotIns(QPainter& p, const QRectF& area) {
    StylePicture(p, area, InsideSlot, QStringLiteral("Inside Slot"));
}

void DrawSlotNum(QPainter& p, const QRectF& area) {
    View view = WholeView();
    const SlotSet set = SampleSet(SimpleSlot, 4);
    WholeSawSlots(p, area, MakeSlotScene(set), ValuePen(2), view);
    for (int i = 0; i < 4; ++i) {
        const double a = (90 + set.StartAngle + 90.0 * i + 12) * std::numbers::pi / 180;
        Label(p, view(3.6 * std::cos(a), 3.6 * std::sin(a)), QString::number(i + 1), Qt::AlignCenter,
              ValueColour(), 14, true);
    }
    Caption(p, QStringLiteral("Number of Slots"));
}

void DrawSlotSets(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    const SlotSet first = SampleSet(SimpleSlot, 3);
    SlotSet second = SampleSet(InsideSlot, 3);
    second.StartAngle = 60;
    const SlotScene s = MakeSlotScene(first, &second);
    const View view = WholeView();
    DrawEntities(p, view, s.teeth, InkPen(1.4));
    // Each set on its own: the first in the value colour, the second in ink.
    const SlotScene one = MakeSlotScene(first);
    DrawEntities(p, view, s.cuts, InkPen(2));
    DrawEntities(p, view, one.cuts, ValuePen(2.2));
    CentreMark(p, view(0, 0), 12);
    for (const auto& [angle, radius, text, colour] :
         {std::tuple{90 + first.StartAngle, 2.7, "set 1", ValueColour()},
          std::tuple{90 + second.StartAngle, 1.5, "set 2", InkColour()}}) {
        const double a = angle * std::numbers::pi / 180;
        Label(p, view(radius * std::cos(a), radius * std::sin(a)), QString::fromLatin1(text), Qt::AlignCenter,
              colour, 13, true);
    }
    Caption(p, QStringLiteral("Number of Slot Sets"));
}

void DrawStHoleDi(QPainter& p, const QRectF& area) {
    const SlotCloseUp close = BeginSlotCloseUp(p, area, SimpleSlot, InkPen());
    const View& view = close.view;
    const SlotParts& parts = close.parts;
    if (parts.ok) {
        const QPointF c = view(parts.hole.CenterX, parts.hole.CenterY);
        const double r = view.Length(parts.hole.Radius);
        p.save();
        p.setPen(ValuePen(2));
        p.drawEllipse(c, r, r);
        p.restore();
        DiameterDim(p, c, r, 0, QString());
        Label(p, c + QPointF(r + 8, 0), QStringLiteral("hole \u00d8"), Qt::AlignLeft | Qt::AlignVCenter,
              ValueColour());
    }
    Caption(p, QStringLiteral("Hole Diameter of Slots"));
}

void DrawSlotHook(QPainter& p, const QRectF& area) {
    const SlotCloseUp close = BeginSlotCloseUp(p, area, OutsideSlot, InkPen(), 0.5);
    const View& view = close.view;
    const SlotParts& parts = close.parts;
    if (parts.ok) {
        const DrawEntity& side = parts.side1;
        // The side line from its outer end inwards, and the radial line through that end.
        const bool firstOuter = std::hypot(side.X1, side.Y1) > std::hypot(side.X4, side.Y4);
        const QPointF outer = firstOuter ? view(side.X1, side.Y1) : view(side.X4, side.Y4);
        const QPointF inner = firstOuter ? view(side.X4, side.Y4) : view(side.X1, side.Y1);
        StrokeLine(p, view, ToothLine{side.X1, side.Y1, side.X4, side.Y4}, ValuePen());
        const double slot = Direction(outer, inner);
        const double radial = Direction(outer, view(0, 0));
        GuideLine(p, outer, Polar(outer, 150, radial));
        const double from = std::min(slot, radial), to = std::max(slot, radial);
        AngleDim(p, outer, 135, from, to, QString());
        Label(p, Polar(outer, 150, (from + to) / 2) + QPointF(0, 6), QStringLiteral("hook"), Qt::AlignCenter,
              ValueColour());
        Label(p, Polar(outer, 150, radial) + QPointF(4, 0), QStringLiteral("to centre"),
              Qt::AlignLeft | Qt::AlignBottom, GuideColour(), 12);
    }
    Caption(p, QStringLiteral("Hook Angle of Slots"));
}

void DrawSlotStAn(QPainter& p, const QRectF& area) {
    View view = WholeView();
    SlotSet set = SampleSet(InsideSlot, 3);
    set.StartAngle = 40;
    WholeSawSlots(p, area, MakeSlotScene(set), InkPen(2), view);
    SlotSet one = set;
    one.Number = 1;
    DrawEntities(p, view, MakeSlotScene(one).cuts, ValuePen(2.4));
    const QPointF c = view(0, 0);
    const double first = 90 + set.StartAngle;
    GuideLine(p, c, view(0, 5.2));
    GuideLine(p, c, Polar(c, view.Length(4.2), first));
    AngleDim(p, c, view.Length(2.6), 90, first, QString());
    // Up and left of the centre, inside the teeth; "tooth 1" above the saw beside the line to it.
    Label(p, c + QPointF(-4, -4), QStringLiteral("start angle"), Qt::AlignRight | Qt::AlignBottom,
          ValueColour(), 13);
    Label(p, QPointF(c.x() + 4, 1), QStringLiteral("tooth 1"), Qt::AlignLeft | Qt::AlignTop, GuideColour(),
          12);
    Caption(p, QStringLiteral("Start Angle of Slots"));
}

void DrawSlotWide(QPainter& p, const QRectF& area) {
    const SlotCloseUp close = BeginSlotCloseUp(p, area, InsideSlot, InkPen());
    const View& view = close.view;
    const SlotParts& parts = close.parts;
    if (parts.ok) {
        // Across the slot between its two sides, at their middles.
        const QPointF m1 = (view(parts.side1.X1, parts.side1.Y1) + view(parts.side1.X4, parts.side1.Y4)) / 2;
        const QPointF m2 = (view(parts.side2.X1, parts.side2.Y1) + view(parts.side2.X4, parts.side2.Y4)) / 2;
        StrokeLine(p, view, ToothLine{parts.side1.X1, parts.side1.Y1, parts.side1.X4, parts.side1.Y4},
                   ValuePen(2));
        StrokeLine(p, view, ToothLine{parts.side2.X1, parts.side2.Y1, parts.side2.X4, parts.side2.Y4},
                   ValuePen(2));
        ArrowedSpan(p, m1, m2, QString());
        Label(p, (m1 + m2) / 2 + QPointF(std::abs(m2.x() - m1.x()) / 2 + 20, 0), QStringLiteral("width"),
              Qt::AlignLeft | Qt::AlignVCenter, ValueColour());
    }
    Caption(p, QStringLiteral("Width of Slots"));
}

void DrawStTotLen(QPainter& p, const QRectF& area) {
    const SlotCloseUp close = BeginSlotCloseUp(p, area, SimpleSlot, ValuePen(2));
    const View& view = close.view;
    const SlotParts& parts = close.parts;
    if (parts.ok) {
        // From the bottom of the gullet down the slot to the far side of the hole.
        const PlanePoint hole{parts.hole.CenterX, parts.hole.CenterY};
        const double rh = std::hypot(hole.X, hole.Y);
        const PlanePoint u{hole.X / rh, hole.Y / rh};
        const double mouth =
            std::max(std::hypot(parts.side1.X1, parts.side1.Y1), std::hypot(parts.side1.X4, parts.side1.Y4));
        const double end = rh - parts.hole.Radius;
        const QPointF a = view(u.X * mouth, u.Y * mouth);
        const QPointF b = view(u.X * end, u.Y * end);
        LengthDim(p, a, b, -view.Length(parts.hole.Radius) - 24, QString());
        Label(p, (a + b) / 2 + QPointF(view.Length(parts.hole.Radius) + 34, 0),
              QStringLiteral("total length"), Qt::AlignLeft | Qt::AlignVCenter, ValueColour());
    }
    Caption(p, QStringLiteral("Total Length of Slots"));
}

void DrawSlotFace(QPainter& p, const QRectF& area) {
    const SlotCloseUp close = BeginSlotCloseUp(p, area, InsideSlot, InkPen());
    const View& view = close.view;
    const SlotParts& parts = close.parts;
    if (parts.ok) {
        const DrawEntity& e = parts.side1.X1 > parts.side2.X1 ? parts.side1 : parts.side2;
        StrokeLine(p, view, ToothLine{e.X1, e.Y1, e.X4, e.Y4}, ValuePen());
        const QPointF a = view(e.X1, e.Y1), b = view(e.X4, e.Y4);
        const double offset = a.y() < b.y() ? 26 : -26; // to the right of the slot
        LengthDim(p, a, b, offset, QString());
        Label(p, (a + b) / 2 + QPointF(40, 0), QStringLiteral("face length"),
              Qt::AlignLeft | Qt::AlignVCenter, ValueColour());
    }
    Caption(p, QStringLiteral("Length of Slot Face"));
}

void DrawSlotBC(QPainter& p, const QRectF& area) {
    View view = WholeView();
    // The slots on the diagonals leave the circle's middle free: the diameter across it, the text
    // under the centre inside the circle.
    SlotSet set = SampleSet(InsideSlot, 4);
    set.StartAngle = 45;
    WholeSawSlots(p, area, MakeSlotScene(set), InkPen(2), view);
    StrokeCircle(p, view, 0, 0, set.BoltCircle / 2, ValuePen(1.2));
    DiameterDim(p, view(0, 0), view.Length(set.BoltCircle / 2), 0, QString());
    Label(p, view(0, 0) + QPointF(0, 14), QStringLiteral("bolt circle \u00d8"),
          Qt::AlignHCenter | Qt::AlignTop, ValueColour(), 13);
    Caption(p, QStringLiteral("Bolt Circle of the Holes"));
}

void DrawSlotCent(QPainter& p, const QRectF& area) {
    HoleCentrePicture(p, area, kOn, QStringLiteral("Hole Centred on the Slot"));
}

void DrawSlotNotC(QPainter& p, const QRectF& area) {
    HoleCentrePicture(p, area, kOff, QStringLiteral("Hole Not Centred (to one side)"));
}

} // namespace vantrel::pictures
