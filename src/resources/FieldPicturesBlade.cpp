// The whole-blade pictures: diameter, number of teeth, and the angle and space of one pitch.
#include "resources/FieldPictureDrawings.h"
#include "resources/PictureKit.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vantrel::pictures {

namespace {

// Turns a polar position into a picture point through the view. The radius is in blade units and
// the angle in degrees from the x axis, so 90 with radius 1 maps the blade point (0, 1).
QPointF TipPoint(const View& view, double radius, double angle) {
    return view(radius * std::cos(angle * std::numbers::pi / 180),
                radius * std::sin(angle * std::numbers::pi / 180));
}

// The upper part of a blade with `teeth` teeth and its centre, for the pitch pictures.
void PitchScene(QPainter& p, SawData& saw, View& view) {
    // Writes the view through the reference, so DrawAngle and DrawPitch place their dimensions in
    // the same scale as the rim drawn here.
    const QRectF box = DrawingBox();
    // Centres blade point (0, 5.3) in the drawing box at box.width() / 13.5 pixels per blade unit.
    // A band 13.5 units wide is therefore shown across the box.
    view = View(QPointF(0, 5.3), box.width() / 13.5, box.center());
    RimSegment(p, view, saw, 40, 140);
    CentreMark(p, view(0, 0), 10);
}

} // namespace

void DrawDiameter(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    // WholeBlade(16) in DrawNumTeeth must agree with its loop count of 16, or the numbered markers
    // would not sit on the drawn teeth.
    SawData saw = WholeBlade(24);
    const View view = WholeBladeView();
    DrawEntities(p, view, SampleTeeth(saw), InkPen(1.4));
    Hub(p, view, 2, InkPen(1.2));
    DiameterDim(p, view(0, 0), view.Length(10), 0, QString());
    Label(p, view(0, 1.2), QStringLiteral("diameter"), Qt::AlignHCenter | Qt::AlignBottom, ValueColour());
    Caption(p, QStringLiteral("Saw Diameter (finished)"));
}

void DrawNumTeeth(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    SawData saw = WholeBlade(16);
    const View view = WholeBladeView(22);
    DrawEntities(p, view, SampleTeeth(saw), InkPen(1.4));
    Hub(p, view, 2, InkPen(1.2));
    // The markers sit half the tip clearance inside half the diameter.
    const double rt = saw.Diameter / 2 - saw.TipClearance / 2;
    // Places one marker per tooth, clockwise from the top in steps of 360 / 16 = 22.5 degrees: i =
    // 0 is at 90 degrees and i = 1 at 67.5. The count 16 must match WholeBlade(16).
    for (int i = 0; i < 16; ++i) {
        const double a = 90 - 360.0 * i / 16;
        const QPointF tip = TipPoint(view, rt, a);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(ValueColour());
        p.drawEllipse(tip, 3.2, 3.2);
        p.restore();
        // Each number sits 2.2 units nearer the centre and 6 degrees further clockwise than its
        // marker, so it does not cover the dot.
        Label(p, TipPoint(view, rt - 2.2, a - 6), QString::number(i + 1), Qt::AlignCenter, ValueColour(), 12);
    }
    Caption(p, QStringLiteral("Number of Teeth"));
}

void DrawAngle(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    SawData saw = WholeBlade(16);
    // A throwaway view; PitchScene overwrites it before anything is drawn.
    View view(QPointF(), 1, QPointF());
    PitchScene(p, saw, view);
    const double rt = saw.Diameter / 2;
    // One pitch as an angle. A 16-tooth blade gives 22.5 degrees, so the dimension runs from 67.5
    // to 90.
    const double pitch = 360.0 / saw.NumTeeth;
    const QPointF c = view(0, 0);
    // The guide lines run from the centre to the tips at 90 degrees and one pitch clockwise of it,
    // bounding the angle.
    for (double a : {90.0, 90.0 - pitch})
        GuideLine(p, c, TipPoint(view, rt, a));
    AngleDim(p, c, view.Length(5.5), 90 - pitch, 90, QString());
    // The label sits 16 pixels beyond the arc, on the pitch's bisector (78.75 degrees for 16
    // teeth).
    Label(p, Polar(c, view.Length(5.5) + 16, 90 - pitch / 2), QStringLiteral("angle \u00b0"), Qt::AlignCenter,
          ValueColour());
    Caption(p, QStringLiteral("Pitch Angle (degrees)"));
}

void DrawPitch(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    SawData saw = WholeBlade(16);
    View view(QPointF(), 1, QPointF());
    PitchScene(p, saw, view);
    const double rt = saw.Diameter / 2;
    const double pitch = 360.0 / saw.NumTeeth;
    const QPointF c = view(0, 0);
    for (double a : {90.0, 90.0 - pitch})
        GuideLine(p, c, TipPoint(view, rt + 0.8, a));
    AngleDim(p, c, view.Length(rt + 0.5), 90 - pitch, 90, QString());
    Label(p, Polar(c, view.Length(rt + 1.3), 90 - pitch / 2), QStringLiteral("space"), Qt::AlignCenter,
          ValueColour());
    Caption(p, QStringLiteral("Tooth Space (tip to tip)"));
}

} // namespace vantrel::pictures
