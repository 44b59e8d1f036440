// The pinhole and keyway pictures, drawn by the program's own pinhole and keyway generators.
#include "resources/FieldPictureDrawings.h"
#include "resources/PictureKit.h"

#include "features/bore/Keyways.h"
#include "features/pinholes/Pinholes.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <numbers>

namespace vantrel::pictures {

namespace {

// Bore diameter in saw inches, used for the hub, the keyway generator and the close views. Its
// half, 1 in, is the bore radius the keyway dimensions measure from.
constexpr double kBore = 2;

// Four pinholes of 0.4 in on a 4 in bolt circle, the first at 45 degrees.
PinholeSet SamplePinholes() {
    PinholeSet s;
    s.Sets = 1;
    s.Number = 4;
    // The pictures draw each hole at half of this, a radius of 0.225 in.
    s.Diameter = 0.45;
    s.BoltCircle = 4;
    s.StartAngle = 45;
    return s;
}

// Centre of hole i, in pixels. Holes are spaced evenly from StartAngle at 360/Number degrees, on a
// radius of half the bolt circle. With the sample, i = 1 gives 45 + 90 = 135° at radius 2 in,
// which is (-1.41, 1.41) in before `view` maps it. Number must be non-zero.
QPointF PinholeCentre(const View& view, const PinholeSet& s, int i) {
    const double a = (s.StartAngle + 360.0 * i / s.Number) * std::numbers::pi / 180;
    return view(s.BoltCircle / 2 * std::cos(a), s.BoltCircle / 2 * std::sin(a));
}

// The hub with its bore and pinholes; the pinholes in `pen`.
View PinholePicture(QPainter& p, const QRectF& area, const QPen& pen) {
    // Every picture begins here, so all later drawing lands in `area`.
    BeginPicture(p, area);
    // The caller gets this same view back, so its labels and dimensions share the hole positions'
    // inch-to-pixel mapping.
    const View view = HubView(5.6);
    // The hub is drawn first so the generated pinholes stroke over it.
    Hub(p, view, kBore, InkPen());
    // The generator takes the whole fixed array. Value-initialisation leaves every set but the
    // first zeroed, and the first says Sets = 1.
    std::array<PinholeSet, kPinholeSetCount> sets{};
    sets[0] = SamplePinholes();
    EntityList list = NewEntityList();
    GeneratePinholes(sets, list);
    DrawEntities(p, view, list, pen);
    return view;
}

// Only the count and the start angle vary between pictures. The cast wraps any count outside 0 to
// 255.
KeywaySet SampleKeyways(int number, double start) {
    KeywaySet s;
    s.Sets = 1;
    s.Number = static_cast<std::uint8_t>(number);
    s.Width = 0.5;
    s.Depth = 0.3;
    s.FilletRadius = 0.08;
    s.StartAngle = start;
    return s;
}

// The keyway pictures all build their outline through here, so the whole and close views show the
// same generated geometry around a bore of kBore.
EntityList KeywayOutline(const KeywaySet& set) {
    std::array<KeywaySet, kKeywaySetCount> sets{};
    sets[0] = set;
    EntityList list = NewEntityList();
    GenerateKeyways(sets, list, kBore);
    return list;
}

// The whole bore with two keyways.
View KeywayPicture(QPainter& p, const QRectF& area, const QPen& pen) {
    BeginPicture(p, area);
    const View view = HubView(3.6);
    const EntityList list = KeywayOutline(SampleKeyways(2, 0));
    DrawEntities(p, view, list, pen);
    // The centre mark's 1.55 in is turned into pixels by view.Length.
    CentreMark(p, view(0, 0), view.Length(1.55));
    return view;
}

// A close view of one keyway at the top of the bore.
View KeywayClose(QPainter& p, const QRectF& area, const QPen& pen, double across = 1.5, double x = 0) {
    BeginPicture(p, area);
    const QRectF box = DrawingBox();
    const View view(QPointF(x, kBore / 2 + 0.1), box.width() / across, box.center());
    DrawEntities(p, view, KeywayOutline(SampleKeyways(1, 90)), pen);
    // A vertical guide from 0.3 in to 1.5 in, through the keyway's middle.
    GuideLine(p, view(0, 0.3), view(0, kBore / 2 + 0.5));
    return view;
}

} // namespace

void DrawPinholes(QPainter& p, const QRectF& area) {
    PinholePicture(p, area, ValuePen(2.4));
    Caption(p, QStringLiteral("Pinholes"));
}

void DrawPinNum(QPainter& p, const QRectF& area) {
    const View view = PinholePicture(p, area, ValuePen(2));
    const PinholeSet s = SamplePinholes();
    // The loop count comes from the same sample set, so there is one number per generated hole.
    for (int i = 0; i < s.Number; ++i)
        Label(p, PinholeCentre(view, s, i), QString::number(i + 1), Qt::AlignCenter, ValueColour(), 13, true);
    Caption(p, QStringLiteral("Number of Pinholes"));
}

void DrawPinDia(QPainter& p, const QRectF& area) {
    const View view = PinholePicture(p, area, InkPen());
    const PinholeSet s = SamplePinholes();
    // Hole 0 is the one at StartAngle. It is restroked in the value pen over the ink outline.
    const QPointF c = PinholeCentre(view, s, 0);
    const double r = view.Length(s.Diameter / 2);
    p.save();
    p.setPen(ValuePen());
    p.drawEllipse(c, r, r);
    p.restore();
    DiameterDim(p, c, r, 0, QString());
    // The text sits 8 px above the hole's top.
    Label(p, c + QPointF(0, -r - 8), QStringLiteral("pinhole \u00d8"), Qt::AlignHCenter | Qt::AlignBottom,
          ValueColour());
    Caption(p, QStringLiteral("Diameter of Pinholes"));
}

void DrawPinBC(QPainter& p, const QRectF& area) {
    const View view = PinholePicture(p, area, InkPen());
    const PinholeSet s = SamplePinholes();
    StrokeCircle(p, view, 0, 0, s.BoltCircle / 2, ValuePen(1.2));
    // The text under the circle, beyond the dimension's lower end, clear of the bore and the holes.
    DiameterDim(p, view(0, 0), view.Length(s.BoltCircle / 2), 270, QStringLiteral("bolt circle \u00d8"));
    Caption(p, QStringLiteral("Bolt Circle of Pinholes"));
}

void DrawPinAngle(QPainter& p, const QRectF& area) {
    const View view = PinholePicture(p, area, InkPen());
    const PinholeSet s = SamplePinholes();
    const QPointF c = view(0, 0);
    const QPointF first = PinholeCentre(view, s, 0);
    p.save();
    p.setPen(ValuePen(2));
    const double r = view.Length(s.Diameter / 2);
    p.drawEllipse(first, r, r);
    p.restore();
    GuideLine(p, c, first);
    GuideLine(p, c, view(2.6, 0));
    AngleDim(p, c, view.Length(1.4), 0, s.StartAngle, QString());
    Label(p, view(1.2, -0.3), QStringLiteral("start angle"), Qt::AlignLeft | Qt::AlignTop, ValueColour());
    Label(p, view(2.5, 0.05), QStringLiteral("0\u00b0"), Qt::AlignRight | Qt::AlignBottom, GuideColour(), 12);
    Caption(p, QStringLiteral("Start Angle of Pinholes"));
}

void DrawKeyways(QPainter& p, const QRectF& area) {
    KeywayPicture(p, area, ValuePen(2.4));
    Caption(p, QStringLiteral("Keyways"));
}

void DrawKeyNum(QPainter& p, const QRectF& area) {
    const View view = KeywayPicture(p, area, ValuePen(2));
    // These label positions are fixed inches, not derived from the keyway set. Changing
    // SampleKeyways(2, 0) will not move them.
    Label(p, view(1.25, 0.38), QStringLiteral("1"), Qt::AlignCenter, ValueColour(), 14, true);
    Label(p, view(-1.25, 0.38), QStringLiteral("2"), Qt::AlignCenter, ValueColour(), 14, true);
    Caption(p, QStringLiteral("Number of Keyways"));
}

void DrawKeyWidth(QPainter& p, const QRectF& area) {
    const View view = KeywayClose(p, area, InkPen());
    const KeywaySet s = SampleKeyways(1, 90);
    // Bore radius plus depth, 1 + 0.3 = 1.3 in, the keyway's far edge where the width is
    // dimensioned.
    const double top = kBore / 2 + s.Depth;
    LengthDim(p, view(-s.Width / 2, top), view(s.Width / 2, top), 28, QString());
    Label(p, view(0, top + 0.2), QStringLiteral("width"), Qt::AlignHCenter | Qt::AlignBottom, ValueColour());
    Caption(p, QStringLiteral("Width of Keyways"));
}

void DrawKeyDepth(QPainter& p, const QRectF& area) {
    const View view = KeywayClose(p, area, InkPen());
    const KeywaySet s = SampleKeyways(1, 90);
    const double r = kBore / 2;
    // A guide arc of the bore circle from 60° to 120° shows the surface the depth is measured
    // from.
    ToothArc bore;
    bore.Radius = r;
    bore.StartAngle = 60;
    bore.EndAngle = 120;
    StrokeArc(p, view, bore, GuidePen());
    // 0.25 + 0.18 = 0.43 in, just right of the keyway's side. The guide from the keyway edge runs
    // 0.05 in past this.
    const double x = s.Width / 2 + 0.18;
    GuideLine(p, view(s.Width / 2, r + s.Depth), view(x + 0.05, r + s.Depth));
    ArrowedSpan(p, view(x, r), view(x, r + s.Depth), QString());
    Label(p, view(x + 0.06, r + s.Depth / 2), QStringLiteral("depth"), Qt::AlignLeft | Qt::AlignVCenter,
          ValueColour());
    Label(p, view(-0.6, r - 0.22), QStringLiteral("bore circle"), Qt::AlignLeft | Qt::AlignTop, GuideColour(),
          12);
    Caption(p, QStringLiteral("Depth of Keyways"));
}

void DrawKeyFilet(QPainter& p, const QRectF& area) {
    // A narrower 0.8 in view shifted 0.15 in right brings the right-hand bottom corner to the
    // middle.
    const View view = KeywayClose(p, area, InkPen(), 0.8, 0.15);
    const KeywaySet s = SampleKeyways(1, 90);
    const double r = s.FilletRadius;
    const double top = kBore / 2 + s.Depth;
    // The corner arc at the right of the keyway's bottom.
    const ToothArc corner{s.Width / 2 - r, top - r, r, 0, 90, 0};
    StrokeArc(p, view, corner, ValuePen());
    // The radius dimension leaves the centre at 45°, through the arc's middle.
    RadiusDim(p, view(corner.CenterX, corner.CenterY), view.Length(r), 45, QString());
    Label(p, view(s.Width / 2 + 0.03, top + 0.1), QStringLiteral("inside radius"),
          Qt::AlignLeft | Qt::AlignBottom, ValueColour());
    Caption(p, QStringLiteral("Inside Radius of Keyways"));
}

void DrawKeyStAng(QPainter& p, const QRectF& area) {
    // This picture builds its own view rather than using KeywayPicture, because its keyways start
    // at 60° and not 0°.
    BeginPicture(p, area);
    const View view = HubView(3.6);
    const double start = 60;
    DrawEntities(p, view, KeywayOutline(SampleKeyways(2, start)), InkPen());
    CentreMark(p, view(0, 0), view.Length(0.5));
    const QPointF c = view(0, 0);
    GuideLine(p, c, view(1.6, 0));
    // The second guide runs from the centre at the start angle, so it meets the AngleDim arc's
    // end.
    GuideLine(p, c, Polar(c, view.Length(1.6), start));
    AngleDim(p, c, view.Length(0.75), 0, start, QString());
    Label(p, view(0.45, -0.25), QStringLiteral("start angle"), Qt::AlignLeft | Qt::AlignTop, ValueColour());
    Label(p, view(1.6, 0.05), QStringLiteral("0\u00b0"), Qt::AlignRight | Qt::AlignBottom, GuideColour(), 12);
    Caption(p, QStringLiteral("Start Angle of Keyways"));
}

} // namespace vantrel::pictures
