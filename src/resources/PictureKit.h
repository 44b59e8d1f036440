// The drawing kit of the field pictures: a fixed design square, saw-inch views, entity lists
// drawn through the entity painter, and the dimensioning marks (arrowed lengths, angle arcs,
// radii, labels, centre marks) that every picture shares, so they all look alike.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"
#include "geometry/ToothGeometry.h"
#include "geometry/Trig.h"

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace vantrel::pictures {

// Every picture is laid out in a square of this many units; BeginPicture scales it to the area.
constexpr double kSide = 250;

// The colours: the drawn part, the asked value, thin guides and a faint tint for areas.
QColor InkColour();
QColor ValueColour();
QColor GuideColour();
QColor TintColour();

QPen InkPen(double width = 1.8);
QPen ValuePen(double width = 3.2); // the element the value belongs to
QPen DimPen();                     // dimension and extension lines
QPen GuidePen();                   // dashed reference lines (radial lines, circles)
QPen CentrePen();                  // dash-dot centre lines

// Maps the area onto the design square (scaled to fit, centred) and turns smoothing on.
void BeginPicture(QPainter& p, const QRectF& area);

// Saw inches (y up) to design units: the world point `centre` lands on `screen`, `scale`
// units to the inch.
class View {
public:
    View(QPointF centre, double scale, QPointF screen);
    // The view that fits the world box (x0, y0)..(x1, y1) into the screen box, centred.
    static View Fit(double x0, double y0, double x1, double y1, const QRectF& screen);
    QPointF operator()(double x, double y) const;
    QPointF operator()(const PlanePoint& pt) const { return (*this)(pt.X, pt.Y); }
    double Scale() const { return scale_; }
    double Length(double inches) const { return inches * scale_; }

private:
    QPointF centre_;
    double scale_;
    QPointF screen_;
};

// The screen box of a picture that keeps the bottom strip free for its caption.
QRectF DrawingBox(double margin = 14);

// The hub view: the saw centre in the middle of the drawing box, `across` inches fitting it.
View HubView(double across);

// Draws an entity list through the entity painter with the given pen.
void DrawEntities(QPainter& p, const View& view, const EntityList& list, const QPen& pen);

// Single elements of a tooth or feature record, in saw inches.
void StrokeLine(QPainter& p, const View& view, const ToothLine& line, const QPen& pen);
void StrokeArc(QPainter& p, const View& view, const ToothArc& arc, const QPen& pen);
void StrokeCircle(QPainter& p, const View& view, double x, double y, double radius, const QPen& pen);

// Dimension marks, in design units. Angles in degrees counter-clockwise from +x, as on the saw.
// An arrowhead at `tip` pointing away from `from`.
void Arrowhead(QPainter& p, QPointF tip, QPointF from, const QColor& colour);
// A length from a to b: extension lines out to `offset` (to the left of a->b when positive),
// the arrowed line between them and the text beside it (on the same side).
void LengthDim(QPainter& p, QPointF a, QPointF b, double offset, const QString& text);
// The arrowed line straight from a to b (no extension lines), text at its middle on `side`
// (left of a->b when positive, right when negative).
void ArrowedSpan(QPainter& p, QPointF a, QPointF b, const QString& text, double side = 12);
// A radius: a line from the centre to the circle at the angle, arrowhead on the circle, the
// text just beyond it; the centre gets a small cross.
void RadiusDim(QPainter& p, QPointF centre, double radius, double angle, const QString& text,
               double textGap = 14);
// A diameter: the arrowed line across the circle through its centre at the angle, text
// beyond the circle at the `angle` end.
void DiameterDim(QPainter& p, QPointF centre, double radius, double angle, const QString& text);
// An angle: the arrowed arc of the given radius about the vertex from `from` counter-clockwise
// to `to`, the text outside its middle.
void AngleDim(QPainter& p, QPointF vertex, double radius, double from, double to, const QString& text,
              double textGap = 16);
// Text with a white ground so that lines under it do not hide it; `flags` as Qt::Alignment
// placing the text's box relative to `at` (AlignLeft: the text starts at `at`).
void Label(QPainter& p, QPointF at, const QString& text, int flags, const QColor& colour, double size = 14,
           bool bold = false);
// While one lives, the box of every label drawn (captions included) is kept with its text, in
// design units: the way to check that no two labels of a picture cover each other. One at a time.
struct LabelBox {
    QString text;
    QRectF box;
};
class LabelRecorder {
public:
    LabelRecorder();
    ~LabelRecorder();
    LabelRecorder(const LabelRecorder&) = delete;
    LabelRecorder& operator=(const LabelRecorder&) = delete;
    const std::vector<LabelBox>& boxes() const { return boxes_; }
    void clear() { boxes_.clear(); }
    void add(const QString& text, const QRectF& box) { boxes_.push_back({text, box}); }

private:
    std::vector<LabelBox> boxes_;
};
// A line from the text to the target, arrowhead at the target; no label for an empty text.
void Leader(QPainter& p, QPointF textAt, QPointF target, const QString& text, int flags);
// The caption along the bottom of the picture.
void Caption(QPainter& p, const QString& text);
// A centre mark: a cross of dash-dot lines of the given half size.
void CentreMark(QPainter& p, QPointF centre, double half);
// A dashed guide line.
void GuideLine(QPainter& p, QPointF a, QPointF b);
// A point `length` units from `from` in direction `angle`.
QPointF Polar(QPointF from, double length, double angle);
// The direction of b seen from a, degrees counter-clockwise on the picture.
double Direction(QPointF a, QPointF b);

// Sample parts built by the program's own generators.
// The worked-example blade (20 in, 40 teeth) in the given tooth style, with the values each
// style asks for set to something that shows it well.
SawData SampleSaw(ToothStyleCode style);
// A Square Back sample blade with few teeth and deep gullets, so the teeth read when the whole
// blade is shown.
SawData WholeBlade(int teeth, double gulletDepth = 1.6);
// The view of a whole blade about its centre: `across` inches to the drawing box's height.
View WholeBladeView(double across = 21.5);
// The designed tooth 0 of the saw (the design writes its derived values into the saw).
ToothGeometry SampleTooth(SawData& saw);
// The teeth of the whole blade as the program draws them (no slots, no tip loops).
EntityList SampleTeeth(SawData& saw);

// A hub: the bore circle of the given diameter about the centre with its centre mark, and the
// plate around it shown by a faint collar circle.
void Hub(QPainter& p, const View& view, double boreDiameter, const QPen& borePen);
// A stretch of the rim: the teeth of the saw between the two angles (degrees, counter-clockwise
// from +x) clipped to the wedge, with the plate's inner edge of the stretch as a dashed arc.
void RimSegment(QPainter& p, const View& view, SawData& saw, double from, double to);

} // namespace vantrel::pictures
