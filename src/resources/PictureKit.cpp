// The field pictures' drawing kit.
#include "resources/PictureKit.h"

#include "document/EntityPainter.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothDesign.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::pictures {

namespace {

// Arrowhead sizes in picture units, after BeginPicture's scaling.
constexpr double kArrowLength = 9;
constexpr double kArrowHalfWidth = 3.4;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The sweep from `from` counter-clockwise to `to`, in (0, 360].
double Sweep(double from, double to) {
    // fmod keeps the sign of to - from, so negatives are lifted. 350 to 10 gives -340, then 20.
    // Equal angles give 360, a full turn, never 0.
    double s = std::fmod(to - from, 360.0);
    if (s <= 0)
        s += 360;
    return s;
}

// Hands entities to a QPainter through a view: the pictures' own entity painter.
class PictureEntityPainter final : public EntityPainter {
public:
    // Holds references only, so the painter and view must outlive it; the shown callers make it on
    // the stack for a single call.
    PictureEntityPainter(QPainter& p, const View& view) : p_(p), view_(view) {}
    void line(double x1, double y1, double x2, double y2) override {
        p_.drawLine(view_(x1, y1), view_(x2, y2));
    }
    void arc(double centerX, double centerY, double radius, double startAngle, double endAngle) override {
        const double r = view_.Length(radius);
        const double sweep = Sweep(startAngle, endAngle);
        // Skips zero, negative or NaN radii. A NaN angle makes the sweep NaN, which the finite
        // check catches.
        if (!(r > 0) || !std::isfinite(sweep))
            return;
        const QPointF c = view_(centerX, centerY);
        // The square that bounds the circle, which QPainterPath's arc calls work on.
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // y points down on the picture, and QPainter's angles run counter-clockwise on the
        // screen, so the saw's angles pass unchanged.
        QPainterPath path;
        // arcMoveTo starts the path at the arc's first point. Without it, arcTo would join the
        // path's start at (0, 0) to the arc with a straight line.
        path.arcMoveTo(box, startAngle);
        path.arcTo(box, startAngle, sweep);
        p_.drawPath(path);
    }
    void circle(double centerX, double centerY, double radius) override {
        const double r = view_.Length(radius);
        // r > 0 is false for NaN as well, so such circles are skipped.
        if (r > 0)
            p_.drawEllipse(view_(centerX, centerY), r, r);
    }

private:
    QPainter& p_;
    const View& view_;
};

} // namespace

// Ink draws outlines, value marks what a picture is about, guide draws references and secondary
// labels, and tint fills highlighted solids.
QColor InkColour() {
    return QColor(30, 34, 40);
}
QColor ValueColour() {
    return QColor(200, 30, 40);
}
QColor GuideColour() {
    return QColor(110, 124, 140);
}
QColor TintColour() {
    return QColor(250, 222, 222);
}

// Round caps and joins keep the outline's line-and-arc joints smooth.
QPen InkPen(double width) {
    QPen pen(InkColour(), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
QPen ValuePen(double width) {
    QPen pen(ValueColour(), width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
// Flat caps end dimension lines exactly at their endpoints, under the arrowheads.
QPen DimPen() {
    QPen pen(ValueColour(), 1.3);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}
// Qt counts dash lengths in pen widths, so at width 1 this is 5 units on and 3 off.
QPen GuidePen() {
    QPen pen(GuideColour(), 1.0);
    pen.setDashPattern({5, 3});
    return pen;
}
// Long dash, gap, short dash, gap: a centre-line pattern.
QPen CentrePen() {
    QPen pen(GuideColour(), 1.0);
    pen.setDashPattern({10, 3, 2, 3});
    return pen;
}

void BeginPicture(QPainter& p, const QRectF& area) {
    // The shorter side of the area sets the scale, so the square picture never distorts and is
    // centred in a non-square area.
    const double side = std::min(area.width(), area.height());
    // Translate to the area's centre, scale, then shift back by half a picture, so picture
    // coordinates 0..kSide land centred in the area.
    p.translate(area.center());
    p.scale(side / kSide, side / kSide);
    p.translate(-kSide / 2, -kSide / 2);
    // Intersects with any existing clip, so nothing drawn spills outside the square. The painter
    // is left transformed and clipped; nothing here restores it.
    p.setClipRect(QRectF(0, 0, kSide, kSide), Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setBrush(Qt::NoBrush);
}

View::View(QPointF centre, double scale, QPointF screen) : centre_(centre), scale_(scale), screen_(screen) {}

View View::Fit(double x0, double y0, double x1, double y1, const QRectF& screen) {
    // The floor keeps a zero-width or zero-height range from dividing by zero.
    const double w = std::max(std::abs(x1 - x0), 1e-9);
    const double h = std::max(std::abs(y1 - y0), 1e-9);
    // The smaller of the two scales, so the whole range fits both ways.
    const double scale = std::min(screen.width() / w, screen.height() / h);
    return View(QPointF((x0 + x1) / 2, (y0 + y1) / 2), scale, screen.center());
}

QPointF View::operator()(double x, double y) const {
    // World y grows upward and screen y downward, hence the minus. `centre_` maps to `screen_`.
    return QPointF(screen_.x() + (x - centre_.x()) * scale_, screen_.y() - (y - centre_.y()) * scale_);
}

QRectF DrawingBox(double margin) {
    // Leaves a further 16 units free at the bottom, where Caption writes.
    return QRectF(margin, margin, kSide - 2 * margin, kSide - 2 * margin - 16);
}

View HubView(double across) {
    const QRectF box = DrawingBox();
    // Centres the world origin and fits `across` world units into the box's shorter side.
    return View(QPointF(0, 0), std::min(box.width(), box.height()) / across, box.center());
}

// Each entity in the list reaches the painter class above, so arcs get its guards and angle
// handling.
void DrawEntities(QPainter& p, const View& view, const EntityList& list, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    PictureEntityPainter painter(p, view);
    PaintEntities(list, painter);
    p.restore();
}

void StrokeLine(QPainter& p, const View& view, const ToothLine& line, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.drawLine(view(line.X1, line.Y1), view(line.X2, line.Y2));
    p.restore();
}

void StrokeArc(QPainter& p, const View& view, const ToothArc& arc, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    PictureEntityPainter painter(p, view);
    // Reuses the entity painter's arc, so single arcs keep the same conventions and guards as
    // whole outlines.
    painter.arc(arc.CenterX, arc.CenterY, arc.Radius, arc.StartAngle, arc.EndAngle);
    p.restore();
}

void StrokeCircle(QPainter& p, const View& view, double x, double y, double radius, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const double r = view.Length(radius);
    p.drawEllipse(view(x, y), r, r);
    p.restore();
}

QPointF Polar(QPointF from, double length, double angle) {
    // The y term is subtracted because screen y points down, so angles turn counter-clockwise on
    // the screen and 90 points straight up.
    return QPointF(from.x() + length * std::cos(Radians(angle)),
                   from.y() - length * std::sin(Radians(angle)));
}

double Direction(QPointF a, QPointF b) {
    // The inverse of Polar: Direction(a, Polar(a, l, θ)) gives θ, in (-180, 180].
    return std::atan2(-(b.y() - a.y()), b.x() - a.x()) * 180 / std::numbers::pi;
}

void Arrowhead(QPainter& p, QPointF tip, QPointF from, const QColor& colour) {
    // The arrow points along from→tip. A zero-length or NaN span draws nothing.
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (!(len > 0))
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // A filled triangle with its point at `tip`, 9 long and 6.8 wide at its base.
    const QPointF base = tip - u * kArrowLength;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, base + n * kArrowHalfWidth, base - n * kArrowHalfWidth}));
    p.restore();
}

namespace {
// The one recorder that Label reports to. A new recorder replaces the current one; a destroyed one
// clears the pointer only if it is still current, and an outer recorder is not put back.
LabelRecorder* gLabelRecorder = nullptr;
} // namespace

LabelRecorder::LabelRecorder() {
    gLabelRecorder = this;
}

LabelRecorder::~LabelRecorder() {
    if (gLabelRecorder == this)
        gLabelRecorder = nullptr;
}

void Label(QPainter& p, QPointF at, const QString& text, int flags, const QColor& colour, double size,
           bool bold) {
    p.save();
    QFont font = p.font();
    // The size is truncated to whole pixels.
    font.setPixelSize(static_cast<int>(size));
    font.setBold(bold);
    p.setFont(font);
    const QFontMetricsF fm(font);
    // 4 px of padding is added to the text's width for the backing box.
    const QSizeF s(fm.horizontalAdvance(text) + 4, fm.height());
    QPointF topLeft = at;
    // `at` is the top-left unless centre or right and vcentre or bottom flags move it.
    if (flags & Qt::AlignHCenter)
        topLeft.rx() -= s.width() / 2;
    else if (flags & Qt::AlignRight)
        topLeft.rx() -= s.width();
    if (flags & Qt::AlignVCenter)
        topLeft.ry() -= s.height() / 2;
    else if (flags & Qt::AlignBottom)
        topLeft.ry() -= s.height();
    // Keep the text inside the picture.
    topLeft.setX(std::clamp(topLeft.x(), 1.0, kSide - 1 - s.width()));
    topLeft.setY(std::clamp(topLeft.y(), 1.0, kSide - 1 - s.height()));
    const QRectF box(topLeft, s);
    // The recorded box is the clamped one, where the text really appears.
    if (gLabelRecorder != nullptr)
        gLabelRecorder->add(text, box);
    // A mostly opaque white backing hides the lines under the text.
    QColor ground(Qt::white);
    ground.setAlpha(225);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawRect(box);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void LengthDim(QPainter& p, QPointF a, QPointF b, double offset, const QString& text) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (!(len > 0))
        return;
    const QPointF u = d / len;
    // Left of a->b on the screen (y down): (u.y, -u.x).
    const QPointF n(u.y(), -u.x());
    const QPointF a2 = a + n * offset;
    const QPointF b2 = b + n * offset;
    // Extension lines run 4 px past the dimension line, on the offset's side.
    const double over = offset >= 0 ? 4 : -4;
    p.save();
    QPen ext = DimPen();
    ext.setWidthF(0.9);
    p.setPen(ext);
    // Extension lines are drawn only for offsets over half a unit; each starts 2 px clear of its
    // point.
    if (std::abs(offset) > 0.5) {
        p.drawLine(a + n * (offset > 0 ? 2 : -2), a2 + n * over);
        p.drawLine(b + n * (offset > 0 ? 2 : -2), b2 + n * over);
    }
    ArrowedSpan(p, a2, b2, QString(), 0);
    p.restore();
    if (!text.isEmpty()) {
        // The label stands 11 px further out than the dimension line.
        const QPointF mid = (a2 + b2) / 2 + n * (offset >= 0 ? 11 : -11);
        Label(p, mid, text, Qt::AlignCenter, ValueColour());
    }
}

void ArrowedSpan(QPainter& p, QPointF a, QPointF b, const QString& text, double side) {
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (!(len > 0))
        return;
    const QPointF u = d / len;
    p.save();
    p.setPen(DimPen());
    // The threshold is 2.4 × 9 = 21.6 units, room for two arrowheads with a gap between them.
    if (len >= 2.4 * kArrowLength) {
        p.drawLine(a, b);
        Arrowhead(p, a, b, ValueColour());
        Arrowhead(p, b, a, ValueColour());
    } else {
        // Too short for arrows inside: arrows outside pointing in.
        p.drawLine(a - u * 16, b + u * 16);
        Arrowhead(p, a, a - u * 10, ValueColour());
        Arrowhead(p, b, b + u * 10, ValueColour());
    }
    p.restore();
    if (!text.isEmpty()) {
        // `side` moves the label to the left of a→b, as in LengthDim.
        const QPointF n(u.y(), -u.x());
        Label(p, (a + b) / 2 + n * side, text, Qt::AlignCenter, ValueColour());
    }
}

void RadiusDim(QPainter& p, QPointF centre, double radius, double angle, const QString& text,
               double textGap) {
    // The dimension line runs from the centre to the circle; a small ink cross with 3 px arms
    // marks the centre; the arrowhead points outward onto the circle.
    const QPointF onCircle = Polar(centre, radius, angle);
    p.save();
    p.setPen(DimPen());
    p.drawLine(centre, onCircle);
    p.setPen(InkPen(1.2));
    p.drawLine(centre - QPointF(3, 0), centre + QPointF(3, 0));
    p.drawLine(centre - QPointF(0, 3), centre + QPointF(0, 3));
    p.restore();
    Arrowhead(p, onCircle, centre, ValueColour());
    if (!text.isEmpty())
        Label(p, Polar(centre, radius + textGap, angle), text, Qt::AlignCenter, ValueColour());
}

void DiameterDim(QPainter& p, QPointF centre, double radius, double angle, const QString& text) {
    const QPointF a = Polar(centre, radius, angle);
    const QPointF b = Polar(centre, radius, angle + 180);
    // The span runs right across the circle through the centre, from the point opposite `angle` to
    // the one at it.
    ArrowedSpan(p, b, a, QString());
    if (!text.isEmpty())
        Label(p, Polar(centre, radius + 16, angle), text, Qt::AlignCenter, ValueColour());
}

void AngleDim(QPainter& p, QPointF vertex, double radius, double from, double to, const QString& text,
              double textGap) {
    // The arc always turns counter-clockwise from `from`, so swapping from and to marks the other
    // side.
    const double sweep = Sweep(from, to);
    const QRectF box(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius);
    p.save();
    p.setPen(DimPen());
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.arcMoveTo(box, from);
    path.arcTo(box, from, sweep);
    p.drawPath(path);
    p.restore();
    // Arrowheads along the arc's ends: each points from a spot a little way back on the arc.
    const double back = std::min(sweep / 2, kArrowLength / std::max(radius, 1.0) * 180 / std::numbers::pi);
    Arrowhead(p, Polar(vertex, radius, from), Polar(vertex, radius, from + back), ValueColour());
    Arrowhead(p, Polar(vertex, radius, to), Polar(vertex, radius, to - back), ValueColour());
    if (!text.isEmpty())
        Label(p, Polar(vertex, radius + textGap, from + sweep / 2), text, Qt::AlignCenter, ValueColour());
}

void Leader(QPainter& p, QPointF textAt, QPointF target, const QString& text, int flags) {
    p.save();
    p.setPen(DimPen());
    p.drawLine(textAt, target);
    p.restore();
    // The arrowhead sits on the target, aimed away from the text.
    Arrowhead(p, target, textAt, ValueColour());
    if (!text.isEmpty())
        Label(p, textAt, text, flags, ValueColour());
}

void Caption(QPainter& p, const QString& text) {
    // Bottom-centred 3 units above the picture's lower edge, 14 px bold in ink.
    Label(p, QPointF(kSide / 2, kSide - 3), text, Qt::AlignHCenter | Qt::AlignBottom, InkColour(), 14, true);
}

void CentreMark(QPainter& p, QPointF centre, double half) {
    p.save();
    p.setPen(CentrePen());
    p.drawLine(centre - QPointF(half, 0), centre + QPointF(half, 0));
    p.drawLine(centre - QPointF(0, half), centre + QPointF(0, half));
    p.restore();
}

void GuideLine(QPainter& p, QPointF a, QPointF b) {
    p.save();
    p.setPen(GuidePen());
    p.drawLine(a, b);
    p.restore();
}

SawData SampleSaw(ToothStyleCode style) {
    // Values shared by every style come first. The 20 diameter gives the tip circle of radius 10
    // that GulletView assumes.
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = style;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.HookAngle = 20;
    s.ClearanceAngle = 10;
    s.GulletRadius = 0.3;
    s.GulletBackAngle = 20;
    s.GulletDepth = 0.8;
    // Only the extra fields each style reads are filled in; any other style keeps the defaults.
    switch (style) {
    case RoundBack:
        s.GulletBackRadius = 0.35;
        break;
    case DoubleRadius:
        s.Gullet1stRadius = 0.15;
        s.Gullet2ndRadius = 0.35;
        s.GulletWidth = 0.55;
        break;
    case TripleRadius:
        s.Gullet1stRadius = 0.1;
        s.Gullet2ndRadius = 0.45;
        s.Gullet3rdRadius = 0.2;
        s.GulletWidth = 0.52;
        break;
    case FlatBottom:
        s.Gullet1stRadius = 0.12;
        s.Gullet2ndRadius = 0.2;
        s.GulletBottomAngle = 15;
        s.GulletWidth = 0.65;
        break;
    default:
        break;
    }
    return s;
}

SawData WholeBlade(int teeth, double gulletDepth) {
    SawData saw = SampleSaw(SquareBack);
    saw.NumTeeth = static_cast<std::int16_t>(teeth);
    saw.GulletRadius = 0.6;
    saw.GulletDepth = gulletDepth;
    return saw;
}

View WholeBladeView(double across) {
    // Unlike HubView, only the box height sets the scale.
    const QRectF box = DrawingBox();
    return View(QPointF(0, 0), box.height() / across, box.center());
}

ToothGeometry SampleTooth(SawData& saw) {
    // A KeepLoopsActive lives for as long as the calculation runs.
    const KeepLoopsActive keep;
    ToothGeometry tooth;
    CalculateTooth(saw, tooth);
    return tooth;
}

EntityList SampleTeeth(SawData& saw) {
    const KeepLoopsActive keep;
    EntityList list = NewEntityList();
    GenerateTeeth(saw, list, false, nullptr);
    return list;
}

void Hub(QPainter& p, const View& view, double boreDiameter, const QPen& borePen) {
    const QPointF c = view(0, 0);
    // The bore's radius in screen units; a dashed circle 1.9 times as wide is drawn round it.
    const double r = view.Length(boreDiameter / 2);
    p.save();
    p.setPen(GuidePen());
    p.drawEllipse(c, r * 1.9, r * 1.9);
    p.setPen(borePen);
    p.drawEllipse(c, r, r);
    p.restore();
    // The centre mark's arms reach 10 px beyond the bore.
    CentreMark(p, c, r + 10);
}

void RimSegment(QPainter& p, const View& view, SawData& saw, double from, double to) {
    const EntityList teeth = SampleTeeth(saw);
    // 1.2 times the rim radius, so the clipping wedge takes in the tips whole.
    const double outer = saw.Diameter / 2 * 1.2;
    // The guide arc stands three gullet depths in from the rim.
    const double inner = saw.Diameter / 2 - 3 * saw.GulletDepth;
    QPainterPath wedge;
    wedge.moveTo(view(0, 0));
    const double sweep = Sweep(from, to);
    // 49 points and 48 straight steps approximate the wedge's outer edge; 60° to 120° steps by
    // 1.25°.
    for (int i = 0; i <= 48; ++i) {
        const double a = Radians(from + sweep * i / 48);
        wedge.lineTo(view(outer * std::cos(a), outer * std::sin(a)));
    }
    wedge.closeSubpath();
    p.save();
    // setClipPath replaces BeginPicture's square clip inside this save/restore, so only teeth
    // within the sector are drawn.
    p.setClipPath(wedge);
    DrawEntities(p, view, teeth, InkPen());
    p.restore();
    ToothArc edge;
    edge.Radius = inner;
    edge.StartAngle = from;
    edge.EndAngle = to;
    StrokeArc(p, view, edge, GuidePen());
}

} // namespace vantrel::pictures
