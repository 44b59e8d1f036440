// The tooth pictures: the six tooth styles and the tooth values, each drawn on a tooth that the
// tooth design builds, so the outline is the program's own.
#include "resources/FieldPictureDrawings.h"
#include "resources/PictureKit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::pictures {

namespace {

// One designed tooth with the teeth round it, seen through a view of the gullet.
struct ToothScene {
    // The saw the scene was built from. MakeScene passes this copy, not its argument, to the
    // sample calls, which take a non-const reference, so anything they change stays with the
    // scene.
    SawData saw;
    // Geometry of the one designed tooth; the pictures take the elements they highlight in the
    // value colour from it.
    ToothGeometry tooth;
    // Every generated tooth as entities, drawn in ink as the background outline.
    EntityList teeth;
};

// Both samples read s.saw after the copy is made, with the teeth list built before the single
// tooth.
ToothScene MakeScene(SawData saw) {
    ToothScene s{saw, {}, {}};
    s.teeth = SampleTeeth(s.saw);
    s.tooth = SampleTooth(s.saw);
    return s;
}

// The gullet close-up: the tip of tooth 0 at the left, the neighbour's tip at the right, the
// tip circle `top` of the way down the box.
View GulletView(double left = -0.35, double right = 1.75, double top = 0.24) {
    const QRectF box = DrawingBox();
    // The horizontal span from left to right fills the drawing box's width, and the same scale
    // serves y, so the height shown follows from the box's proportions.
    const double scale = box.width() / (right - left);
    // Picks the world y that lands on the box centre so that y = 10, the tip circle of the sample
    // saw's 20-unit diameter, falls `top` of the box height below the box's top edge. With top
    // 0.24, y = 10 sits 0.26 box heights above the centre, which is 0.24 below the top.
    const double y = 10.0 - (0.5 - top) * box.height() / scale;
    return View(QPointF((left + right) / 2, y), scale, box.center());
}

void DrawTeeth(QPainter& p, const View& view, const ToothScene& s) {
    DrawEntities(p, view, s.teeth, InkPen());
}

// Halfway round the arc counter-clockwise. Start 350 and end 10 give sweep -340, then 20, and a
// middle of 360. Equal ends count as a full turn and give start + 180.
double MidAngle(const ToothArc& a) {
    double sweep = a.EndAngle - a.StartAngle;
    if (sweep <= 0)
        sweep += 360;
    return a.StartAngle + sweep / 2;
}

// A whole-style picture: the outline with the elements that make the style in the value colour.
void StylePicture(QPainter& p, const QRectF& area, ToothStyleCode style, const QString& caption) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(style));
    // A wider span, -0.55 to 2.05, with the tip circle lower (0.42 down) than the default
    // close-up.
    const View view = GulletView(-0.55, 2.05, 0.42);
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    // A heavier value pen (2.6) than the single-value pictures use, since several elements are
    // picked out at once.
    const QPen pen = ValuePen(2.6);
    // Chooses which members of the tooth make up each style. Any other code falls to default,
    // which leaves the ink outline and caption with nothing highlighted.
    switch (style) {
    case SquareBack:
        StrokeLine(p, view, t.Back, pen);
        StrokeLine(p, view, t.Clearance, pen);
        break;
    case RoundBack:
        StrokeArc(p, view, t.BackRadius, pen);
        break;
    case ControlStyle:
        StrokeArc(p, view, t.RoundClear, pen);
        break;
    case DoubleRadius:
        StrokeArc(p, view, t.Gullet1, pen);
        StrokeArc(p, view, t.Gullet2, pen);
        break;
    case TripleRadius:
        StrokeArc(p, view, t.Gullet1, pen);
        StrokeArc(p, view, t.Gullet2, pen);
        StrokeArc(p, view, t.Gullet3, pen);
        break;
    case FlatBottom:
        StrokeArc(p, view, t.Gullet1, pen);
        StrokeLine(p, view, t.FlatBottom, pen);
        StrokeArc(p, view, t.Gullet2, pen);
        break;
    default:
        break;
    }
    Caption(p, caption);
}

// A gullet radius: the arc in the value colour with its radius.
void RadiusPicture(QPainter& p, const QRectF& area, ToothStyleCode style, ToothArc ToothGeometry::*arc,
                   const QString& text, const QString& caption) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(style));
    const View view = GulletView();
    DrawTeeth(p, view, s);
    // `arc` is a pointer to member, so one routine serves every gullet arc; the wrappers below
    // choose the member and the style whose sample saw has that arc.
    const ToothArc& a = s.tooth.*arc;
    // The radius line and its label both run at the arc's middle angle, so they meet the drawn arc
    // and not its extension.
    const double angle = MidAngle(a);
    StrokeArc(p, view, a, ValuePen());
    // Empty text keeps RadiusDim from writing its own label; the label is placed next, 16 px
    // beyond the arc along the same angle, in the value colour.
    RadiusDim(p, view(a.CenterX, a.CenterY), view.Length(a.Radius), angle, QString());
    Label(p, Polar(view(a.CenterX, a.CenterY), view.Length(a.Radius) + 16, angle), text, Qt::AlignCenter,
          ValueColour());
    Caption(p, caption);
}

// The tooth with a seat and a tip brazed on it, seen close to the tip.
ToothScene SeatScene() {
    // A square-back sample with its seat turned on, 0.1 wide and 0.32 high in saw units. The seat,
    // tip-size, carbide and clearance pictures share it.
    SawData saw = SampleSaw(SquareBack);
    saw.Seat = kOn;
    saw.SeatWidth = 0.1;
    saw.SeatHeight = 0.32;
    return MakeScene(saw);
}

// A close-up on tooth 0's tip, -0.55 to 0.75 across, with the tip circle 0.3 of the way down.
View TipView() {
    return GulletView(-0.55, 0.75, 0.3);
}

// The tip on the seat: a block against the face above the seat, standing a little proud.
QPolygonF TipBlock(const View& view, const ToothGeometry& t, double proud) {
    // Turns the face's direction into an angle h. The face runs from its upper end (X1, Y1) to its
    // lower end. A face going straight down gives atan2(0, positive) = 0.
    const double h = std::atan2(-(t.Face.X2 - t.Face.X1), -(t.Face.Y2 - t.Face.Y1)); // hook, radians
    // The unit vector along the face, from its upper end towards its lower end; for h = 0 it is
    // (0, -1).
    const PlanePoint down{-std::sin(h), -std::cos(h)};
    // The face direction turned 90° counter-clockwise in saw coordinates; for h = 0 it is (1, 0).
    const PlanePoint across{std::cos(h), -std::sin(h)}; // towards the gullet
    // The seat's length sets the block's thickness across the face.
    const double w = std::hypot(t.Seat.X2 - t.Seat.X1, t.Seat.Y2 - t.Seat.Y1);
    // The block's top corner starts `proud` back up the face, beyond the face's upper end.
    const PlanePoint top{t.Face.X1 - down.X * proud, t.Face.Y1 - down.Y * proud};
    const PlanePoint bottom{t.Seat.X1, t.Seat.Y1};
    // A parallelogram in screen points: [0] top on the face line, [1] top far corner, [2] bottom
    // far corner, [3] the seat's first end. DrawTipSize and DrawTipCarb index these corners.
    return QPolygonF({view(top.X, top.Y), view(top.X + across.X * w, top.Y + across.Y * w),
                      view(bottom.X + across.X * w, bottom.Y + across.Y * w), view(bottom.X, bottom.Y)});
}

void DrawTipBlock(QPainter& p, const QPolygonF& block) {
    // save/restore keeps the pen and the grey-blue fill from reaching later strokes.
    p.save();
    p.setPen(InkPen(1.4));
    p.setBrush(QColor(215, 220, 228));
    p.drawPolygon(block);
    p.restore();
}

} // namespace

// Each style wrapper only hands StylePicture its style code and caption.
void DrawSqrBack(QPainter& p, const QRectF& area) {
    StylePicture(p, area, SquareBack, QStringLiteral("Square Back"));
}
void DrawRndBack(QPainter& p, const QRectF& area) {
    StylePicture(p, area, RoundBack, QStringLiteral("Round Back"));
}
void DrawGuContr(QPainter& p, const QRectF& area) {
    StylePicture(p, area, ControlStyle, QStringLiteral("Control Style"));
}
void DrawGuDouble(QPainter& p, const QRectF& area) {
    StylePicture(p, area, DoubleRadius, QStringLiteral("Double Radius"));
}
void DrawGuTriple(QPainter& p, const QRectF& area) {
    StylePicture(p, area, TripleRadius, QStringLiteral("Triple Radius"));
}
void DrawGuFlatBo(QPainter& p, const QRectF& area) {
    StylePicture(p, area, FlatBottom, QStringLiteral("Flat Bottom"));
}

void DrawTipClear(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = SeatScene();
    const View view = TipView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    // One value both raises the block's top up the face and sets the gap between the two circles
    // drawn below.
    const double proud = 0.09;
    DrawTipBlock(p, TipBlock(view, t, proud));
    // The plate's tip circle and the finished circle over the tips.
    const double rt = t.Face.Y1;
    // Two short arcs, each only 84° to 96°. The outer one (r > rt) is the finished circle in the
    // value pen; the plate's own is a dashed guide.
    for (double r : {rt, rt + proud}) {
        ToothArc c;
        c.Radius = r;
        c.StartAngle = 84;
        c.EndAngle = 96;
        StrokeArc(p, view, c, r > rt ? ValuePen(1.2) : GuidePen());
    }
    // A vertical span at x = -0.42 between the two circles. It is short on screen, so ArrowedSpan
    // may put its arrows outside.
    const QPointF a = view(-0.42, rt);
    const QPointF b = view(-0.42, rt + proud);
    ArrowedSpan(p, a, b, QString());
    Label(p, view(-0.47, rt + proud + 0.1), QStringLiteral("finished diameter"),
          Qt::AlignLeft | Qt::AlignBottom, ValueColour(), 13);
    Label(p, view(0.2, rt - 0.01), QStringLiteral("plate tip circle"), Qt::AlignLeft | Qt::AlignTop,
          GuideColour(), 13);
    // Right of the tip, under the plate tip circle's label and above the next tooth's back; the
    // leader leaves its left end for the gap between the two circles.
    const QPointF clearance = view(t.Face.X1 + 0.13, rt + proud / 2);
    const QPointF text(clearance.x() + 3, clearance.y() + 38);
    // Empty text and flags 0: the arrow is drawn here and the label is written next at size 13,
    // smaller than Leader's own label would be.
    Leader(p, text, clearance, QString(), 0);
    // The radial gap is half the clearance on the diameter, hence the ÷ 2.
    Label(p, text, QStringLiteral("tip clearance \u00f7 2"), Qt::AlignLeft | Qt::AlignVCenter, ValueColour(),
          13);
    Caption(p, QStringLiteral("Tip Clearance (Dia)"));
}

void DrawSeat(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = SeatScene();
    const View view = TipView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    StrokeLine(p, view, t.Face, ValuePen());
    StrokeLine(p, view, t.Seat, ValuePen());
    // The leader runs from a spot 0.25 below the seat's first end to the seat's midpoint, and the
    // word is hung to its left and below.
    Leader(p, view(0.35, t.Seat.Y1 - 0.25), view((t.Seat.X1 + t.Seat.X2) / 2, (t.Seat.Y1 + t.Seat.Y2) / 2),
           QStringLiteral("seat"), Qt::AlignRight | Qt::AlignTop);
    Caption(p, QStringLiteral("Seat for the tip"));
}

void DrawSeatWide(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = SeatScene();
    const View view = TipView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    StrokeLine(p, view, t.Seat, ValuePen());
    // A negative offset puts the dimension to the right of the first-to-second direction on the
    // screen, 34 px out.
    LengthDim(p, view(t.Seat.X1, t.Seat.Y1), view(t.Seat.X2, t.Seat.Y2), -34, QString());
    Label(p, view(t.Seat.X2 + 0.08, t.Seat.Y2 - 0.2), QStringLiteral("seat width"),
          Qt::AlignLeft | Qt::AlignTop, ValueColour());
    Caption(p, QStringLiteral("Seat Width"));
}

void DrawSeatHigh(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = SeatScene();
    const View view = TipView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    // The seat height is shown as the length of the face line, from the tip down to where the seat
    // begins.
    StrokeLine(p, view, t.Face, ValuePen());
    const QPointF a = view(t.Face.X1, t.Face.Y1);
    const QPointF b = view(t.Face.X2, t.Face.Y2);
    LengthDim(p, a, b, 30, QString());
    // Beside the dimension, in the open gullet: left of the face the tooth's top runs out of the
    // picture. The dimension stands 30 to the left of a->b, (u.y, -u.x) on the screen.
    const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y()));
    // 40 px to the left of a→b puts the label 10 px beyond the dimension line drawn at 30.
    Label(p, (a + b) / 2 + QPointF(d.y(), -d.x()) * 40, QStringLiteral("seat height"),
          Qt::AlignLeft | Qt::AlignVCenter, ValueColour());
    Caption(p, QStringLiteral("Seat Height"));
}

void DrawHook(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(SquareBack));
    const View view = GulletView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    const QPointF tip = view(t.Face.X1, t.Face.Y1);
    StrokeLine(p, view, t.Face, ValuePen());
    StrokeLine(p, view, t.FaceLower, ValuePen());
    // Adds 360 so the face shares a turn with 270. For example, -110 becomes 250, the sweep from
    // it to 270 is 20°, and the label bisector (face + 270) / 2 is 260; without the shift the
    // average would be 80, on the far side.
    const double face = Direction(tip, view(t.Face.X2, t.Face.Y2)) + 360;
    // A vertical guide from 12 px above the tip to 150 px below it, the reference the hook is
    // measured from.
    GuideLine(p, tip + QPointF(0, -12), tip + QPointF(0, 150));
    GuideLine(p, tip, Polar(tip, 150, face));
    Label(p, tip + QPointF(4, 150), QStringLiteral("to centre"), Qt::AlignLeft | Qt::AlignBottom,
          GuideColour(), 12);
    // The arc runs counter-clockwise from the face to straight down, at 125 px.
    AngleDim(p, tip, 125, face, 270, QString());
    Label(p, Polar(tip, 125, (face + 270) / 2) + QPointF(-6, 14), QStringLiteral("hook"), Qt::AlignCenter,
          ValueColour());
    Caption(p, QStringLiteral("Hook Angle"));
}

void DrawClrAngle(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(SquareBack));
    const View view = GulletView(-0.1, 2.0);
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    const QPointF tip = view(t.Clearance.X2, t.Clearance.Y2);
    StrokeLine(p, view, t.Clearance, ValuePen());
    // The tangent to the tip circle at the neighbour's tip.
    const double radial = std::atan2(t.Clearance.Y2, t.Clearance.X2) * 180 / std::numbers::pi;
    const double tangent = radial + 90;
    // The tangent guide starts 30 px behind the tip and runs 140 px ahead.
    GuideLine(p, Polar(tip, -30, tangent), Polar(tip, 140, tangent));
    // The direction back along the clearance line from the neighbour's tip to the line's other
    // end.
    const double land = Direction(tip, view(t.Clearance.X1, t.Clearance.Y1));
    GuideLine(p, tip, Polar(tip, 170, land));
    // Counter-clockwise from the tangent to the clearance line: the clearance angle.
    AngleDim(p, tip, 135, tangent, land, QString());
    Label(p, Polar(tip, 135, land) + QPointF(10, 18), QStringLiteral("clearance"), Qt::AlignCenter,
          ValueColour());
    Caption(p, QStringLiteral("Clearance Angle"));
}

// RadiusPicture wrappers. The second-radius member appears under three styles, each labelled R2.
void DrawGuRadius(QPainter& p, const QRectF& area) {
    RadiusPicture(p, area, SquareBack, &ToothGeometry::Gullet, QStringLiteral("R"),
                  QStringLiteral("Gullet Radius"));
}
void DrawGu1stRd(QPainter& p, const QRectF& area) {
    RadiusPicture(p, area, DoubleRadius, &ToothGeometry::Gullet1, QStringLiteral("R1"),
                  QStringLiteral("First Gullet Radius"));
}
void DrawGu2ndRd(QPainter& p, const QRectF& area) {
    RadiusPicture(p, area, TripleRadius, &ToothGeometry::Gullet2, QStringLiteral("R2"),
                  QStringLiteral("Second Gullet Radius"));
}
void DrawGuDRad2(QPainter& p, const QRectF& area) {
    RadiusPicture(p, area, DoubleRadius, &ToothGeometry::Gullet2, QStringLiteral("R2"),
                  QStringLiteral("Second Gullet Radius"));
}
void DrawGuFRad2(QPainter& p, const QRectF& area) {
    RadiusPicture(p, area, FlatBottom, &ToothGeometry::Gullet2, QStringLiteral("R2"),
                  QStringLiteral("Second Gullet Radius"));
}
void DrawGu3rdRd(QPainter& p, const QRectF& area) {
    RadiusPicture(p, area, TripleRadius, &ToothGeometry::Gullet3, QStringLiteral("R3"),
                  QStringLiteral("Third Gullet Radius"));
}

void DrawGuBotAng(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(FlatBottom));
    const View view = GulletView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    StrokeLine(p, view, t.FlatBottom, ValuePen());
    const QPointF a = view(t.FlatBottom.X1, t.FlatBottom.Y1);
    const QPointF b = view(t.FlatBottom.X2, t.FlatBottom.Y2);
    // Screen direction of the flat, from its first end to its second.
    const double flat = Direction(a, b);
    // A horizontal guide, the 0° reference, 120 px to the right of the flat's first end.
    GuideLine(p, a, a + QPointF(120, 0));
    // A guide along the flat, from its second end to a point 120 px from its first end.
    GuideLine(p, b, Polar(a, 120, flat));
    // Counter-clockwise from the flat to horizontal. A flat with direction -15 gives a 15° arc.
    AngleDim(p, a, 95, flat, 0, QString());
    Label(p, a + QPointF(100, 26), QStringLiteral("bottom angle"), Qt::AlignLeft | Qt::AlignTop,
          ValueColour());
    Caption(p, QStringLiteral("Gullet Bottom Angle"));
}

void DrawGuWidth(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(DoubleRadius));
    const View view = GulletView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    // Unlike TipBlock, the face direction here comes from the saw's hook angle rather than from
    // the face line; down and across are built the same way.
    const double h = s.saw.HookAngle * std::numbers::pi / 180;
    const PlanePoint down{-std::sin(h), -std::cos(h)};
    const PlanePoint across{std::cos(h), -std::sin(h)};
    // Square to the face, through the second arc's centre: from the face line (carried on
    // below the face) to the far side of the second arc.
    const ToothArc& g2 = t.Gullet2;
    // The distance along the face direction from the tip to the point level with the second arc's
    // centre, a dot product with the unit vector.
    const double along = (g2.CenterX - t.Face.X1) * down.X + (g2.CenterY - t.Face.Y1) * down.Y;
    // The foot of the perpendicular from the second arc's centre to the face line, which may lie
    // beyond the face's drawn end.
    const PlanePoint a{t.Face.X1 + down.X * along, t.Face.Y1 + down.Y * along};
    // The far side of the second arc, one radius from its centre along `across`. a→b therefore
    // crosses the gullet square to the face.
    const PlanePoint b{g2.CenterX + across.X * g2.Radius, g2.CenterY + across.Y * g2.Radius};
    // Continues the face as a guide from the lower face's end to 0.15 past the foot point.
    GuideLine(p, view(t.FaceLower.X2, t.FaceLower.Y2), view(a.X + down.X * 0.15, a.Y + down.Y * 0.15));
    StrokeArc(p, view, t.Gullet1, ValuePen(2.2));
    StrokeArc(p, view, t.Gullet2, ValuePen(2.2));
    ArrowedSpan(p, view(a.X, a.Y), view(b.X, b.Y), QString());
    Label(p, (view(a.X, a.Y) + view(b.X, b.Y)) / 2 + QPointF(0, 48), QStringLiteral("gullet width"),
          Qt::AlignCenter, ValueColour());
    Caption(p, QStringLiteral("Gullet Width"));
}

void DrawGuDepth(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(SquareBack));
    const View view = GulletView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    // As in DrawTipClear, the tip's y is taken as the tip-circle radius.
    const double rt = t.Face.Y1;
    ToothArc tipCircle;
    tipCircle.Radius = rt;
    tipCircle.StartAngle = 78;
    tipCircle.EndAngle = 96;
    StrokeArc(p, view, tipCircle, GuidePen());
    const double x = t.Gullet.CenterX;
    // The lowest point of the gullet circle.
    const double bottom = t.Gullet.CenterY - t.Gullet.Radius;
    // Where the tip circle crosses the vertical through the gullet centre: rt = 10 and x = 0.6
    // give √99.64 ≈ 9.982. The depth is measured vertically between this and the gullet bottom.
    const double top = std::sqrt(rt * rt - x * x);
    GuideLine(p, view(x - 0.25, bottom), view(x + 0.45, bottom));
    // The span stands 0.35 to the right of the gullet centre so it clears the arc.
    ArrowedSpan(p, view(x + 0.35, top), view(x + 0.35, bottom), QString());
    Label(p, view(x + 0.42, (top + bottom) / 2), QStringLiteral("depth"), Qt::AlignLeft | Qt::AlignVCenter,
          ValueColour());
    Label(p, view(-0.5, rt + 0.12), QStringLiteral("tip circle"), Qt::AlignLeft | Qt::AlignBottom,
          GuideColour(), 12);
    Caption(p, QStringLiteral("Gullet Depth"));
}

void DrawGuBkAngl(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = MakeScene(SampleSaw(SquareBack));
    const View view = GulletView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    StrokeLine(p, view, t.Back, ValuePen());
    StrokeLine(p, view, t.Face, ValuePen(1.6));
    const QPointF foot = view(t.Back.X1, t.Back.Y1);
    const double back = Direction(foot, view(t.Back.X2, t.Back.Y2));
    // The face direction taken upward, from its lower end to the tip, the reverse of DrawHook's.
    const double face = Direction(view(t.Face.X2, t.Face.Y2), view(t.Face.X1, t.Face.Y1));
    // A line parallel to the face through the foot of the back line.
    GuideLine(p, Polar(foot, -20, face), Polar(foot, 120, face));
    // Counter-clockwise from the back line to the parallel. The label sits on the plain average of
    // the two directions, which bisects the arc while they stay on one side of ±180°.
    AngleDim(p, foot, 80, back, face, QString());
    Label(p, Polar(foot, 100, (back + face) / 2) + QPointF(8, 0), QStringLiteral("back angle"),
          Qt::AlignLeft | Qt::AlignVCenter, ValueColour());
    Label(p, Polar(foot, 124, face) + QPointF(-4, 0), QStringLiteral("\u2225 face"),
          Qt::AlignRight | Qt::AlignVCenter, GuideColour(), 12);
    Caption(p, QStringLiteral("Gullet Back Angle"));
}

void DrawGuBkRad(QPainter& p, const QRectF& area) {
    RadiusPicture(p, area, RoundBack, &ToothGeometry::BackRadius, QStringLiteral("R"),
                  QStringLiteral("Gullet Back Radius"));
}

} // namespace vantrel::pictures

namespace vantrel::pictures {

void DrawTipSize(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = SeatScene();
    const View view = TipView();
    DrawTeeth(p, view, s);
    // A block standing 0.06 proud of the face, less than in the clearance picture.
    const QPolygonF block = TipBlock(view, s.tooth, 0.06);
    DrawTipBlock(p, block);
    // Along the tip, on its gullet side.
    LengthDim(p, block[1], block[2], -22, QString());
    Label(p, (block[1] + block[2]) / 2 + QPointF(30, 0), QStringLiteral("tip size"),
          Qt::AlignLeft | Qt::AlignVCenter, ValueColour());
    Caption(p, QStringLiteral("Tip Size"));
}

void DrawTipCarb(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    ToothScene s = SeatScene();
    const View view = TipView();
    DrawTeeth(p, view, s);
    // The block is drawn here in the value pen and tint rather than through DrawTipBlock, so the
    // carbide itself is the highlighted value.
    const QPolygonF block = TipBlock(view, s.tooth, 0.06);
    p.save();
    p.setPen(ValuePen(2));
    p.setBrush(TintColour());
    p.drawPolygon(block);
    p.restore();
    // The name in the open air right of the tip, above the next tooth; the note on the plate left
    // of the gullet, on two lines to stay clear of it.
    Leader(p, block[1] + QPointF(14, 10), (block[1] + block[2]) / 2, QStringLiteral("carbide tip"),
           Qt::AlignLeft | Qt::AlignVCenter);
    // Corner [3] is the block's end on the seat; two short labels stand to its left, one below the
    // other.
    Label(p, block[3] + QPointF(-22, 4), QStringLiteral("brazed on"), Qt::AlignRight | Qt::AlignTop,
          GuideColour(), 12);
    Label(p, block[3] + QPointF(-22, 18), QStringLiteral("the seat"), Qt::AlignRight | Qt::AlignTop,
          GuideColour(), 12);
    Caption(p, QStringLiteral("Carbide Tips"));
}

void DrawTipStell(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    // A plain square back with no seat, since the deposit goes over the tooth itself.
    ToothScene s = MakeScene(SampleSaw(SquareBack));
    const View view = TipView();
    DrawTeeth(p, view, s);
    const ToothGeometry& t = s.tooth;
    // A deposit welded over the tip, standing proud of the face and of the top.
    const QPointF tip = view(t.Face.X1, t.Face.Y1);
    // The face direction in the same 180°–540° range as DrawHook, for the Polar points along the
    // face.
    const double face = Direction(tip, view(t.Face.X2, t.Face.Y2)) + 360;
    // The cap is shaped in screen pixels about the tip, so its size does not follow the view's
    // scale. It starts 46 px down the face, swells out 9 px, crosses above the tip, runs 48 px
    // back over the top, and closes at the tip.
    QPainterPath cap;
    cap.moveTo(Polar(tip, 46, face));
    cap.quadTo(Polar(tip, 30, face) + QPointF(9, 0), tip + QPointF(6, -7));
    cap.quadTo(tip + QPointF(-22, -11), tip + QPointF(-48, -4));
    cap.lineTo(tip + QPointF(-48, 6));
    cap.lineTo(tip);
    cap.closeSubpath();
    p.save();
    p.setPen(ValuePen(2));
    p.setBrush(TintColour());
    p.drawPath(cap);
    p.restore();
    Leader(p, tip + QPointF(36, 64), tip + QPointF(4, 10), QStringLiteral("stellite"),
           Qt::AlignLeft | Qt::AlignTop);
    Caption(p, QStringLiteral("Stellite Tips"));
}

} // namespace vantrel::pictures
