// The general-information pictures: the tip seen from the front and from above (kerf, plate
// thickness, bevels and their alternation) and the plate's tension.
#include "resources/FieldPictureDrawings.h"
#include "resources/PictureKit.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace vantrel::pictures {

namespace {

// Fills and outlines a polygon. The save and restore pair keeps the pen and brush set here out of
// the caller's painter.
void Fill(QPainter& p, const QPolygonF& shape, const QColor& fill, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPolygon(shape);
    p.restore();
}

QColor SteelColour() {
    return QColor(232, 236, 242);
}
QColor TipColour() {
    // Darker than SteelColour, so the tip stands apart from the plate it sits on.
    return QColor(205, 212, 222);
}

// The tooth seen from in front of its face: the plate below, the wider tip on it. `tilt` is the
// top bevel in degrees (positive: high on the left); returns the tip's outline.
QPolygonF FrontView(QPainter& p, QPointF centre, double plate, double kerf, double tipHeight, double tilt) {
    // The tip is tipHeight tall, centred on centre.y().
    const double top = centre.y() - tipHeight / 2;
    const double bottom = centre.y() + tipHeight / 2;
    // The plate starts 2 pixels above the tip's bottom, so it is tucked under the tip drawn next.
    // It runs 1.2 tip heights further down.
    const QPolygonF body({QPointF(centre.x() - plate / 2, bottom - 2),
                          QPointF(centre.x() + plate / 2, bottom - 2),
                          QPointF(centre.x() + plate / 2, bottom + tipHeight * 1.2),
                          QPointF(centre.x() - plate / 2, bottom + tipHeight * 1.2)});
    Fill(p, body, SteelColour(), InkPen(1.6));
    // drop = tan(tilt) x kerf: a kerf of 110 at 15 degrees gives about 29.5 pixels. A positive
    // drop lowers the right top corner and a negative one the left, so the higher corner stays at
    // `top`.
    const double drop = std::tan(tilt * std::numbers::pi / 180) * kerf;
    // Each side narrows by 15 percent of the overhang: kerf 96 over plate 56 gives 6 pixels.
    const double narrow = (kerf - plate) * 0.15; // side clearance: the tip narrows downwards
    const QPolygonF tip({QPointF(centre.x() - kerf / 2, top + (drop > 0 ? 0 : -drop)),
                         QPointF(centre.x() + kerf / 2, top + (drop > 0 ? drop : 0)),
                         QPointF(centre.x() + kerf / 2 - narrow, bottom),
                         QPointF(centre.x() - kerf / 2 + narrow, bottom)});
    Fill(p, tip, TipColour(), InkPen(1.6));
    // The points run top-left, top-right, bottom-right, bottom-left. Callers treat tip[0] to
    // tip[1] as the top edge.
    return tip;
}

// The tip seen from above, the cut going up the picture: the face at the top, bevelled by
// `bevel` degrees (positive: leading on the left).
QPolygonF TopView(QPainter& p, QPointF centre, double plate, double kerf, double length, double bevel) {
    // Uses the same drop rule as FrontView. The plate runs from just under the tip's back to 1.3
    // lengths below the centre.
    const double drop = std::tan(bevel * std::numbers::pi / 180) * kerf;
    const double top = centre.y() - length / 2;
    const QPolygonF body({QPointF(centre.x() - plate / 2, centre.y() + length / 2 - 2),
                          QPointF(centre.x() + plate / 2, centre.y() + length / 2 - 2),
                          QPointF(centre.x() + plate / 2, centre.y() + length * 1.3),
                          QPointF(centre.x() - plate / 2, centre.y() + length * 1.3)});
    Fill(p, body, SteelColour(), InkPen(1.6));
    const QPolygonF tip({QPointF(centre.x() - kerf / 2, top + (drop > 0 ? 0 : -drop)),
                         QPointF(centre.x() + kerf / 2, top + (drop > 0 ? drop : 0)),
                         QPointF(centre.x() + kerf / 2, centre.y() + length / 2),
                         QPointF(centre.x() - kerf / 2, centre.y() + length / 2)});
    Fill(p, tip, TipColour(), InkPen(1.6));
    return tip;
}

// Draws the line, then an arrowhead at `to` pointing away from `from`.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.save();
    QPen pen(colour, 1.4);
    p.setPen(pen);
    p.drawLine(from, to);
    p.restore();
    Arrowhead(p, to, from, colour);
}

// A row of teeth whose bevels alternate one left, one right.
// A bevel of the tip: its bevelled edge (tip[0] to tip[1]) in the value colour and the angle
// from the square, labelled.
void BevelMark(QPainter& p, const QPolygonF& tip, double bevel, const QString& text) {
    p.save();
    p.setPen(ValuePen(3));
    p.drawLine(tip[0], tip[1]);
    p.restore();
    // A horizontal guide 140 pixels long from tip[0] is the square reference. The angle dimension
    // at radius 118 spans from -bevel to 0, from the bevelled edge to that guide.
    GuideLine(p, tip[0], tip[0] + QPointF(140, 0));
    AngleDim(p, tip[0], 118, -bevel, 0, QString());
    // The label ends just left of the arc's far end, 16 pixels up; it is right-aligned so longer
    // text grows leftwards.
    Label(p, tip[0] + QPointF(122, -16), text, Qt::AlignRight | Qt::AlignBottom, ValueColour());
}

void AlternationPicture(QPainter& p, const QRectF& area, bool face, const QString& caption) {
    BeginPicture(p, area);
    // Four teeth 58 pixels apart at x = 38, 96, 154 and 212. Even positions get +15 degrees and
    // odd ones -15, matching the L, R, L, R labels.
    const char* sides[] = {"L", "R", "L", "R"};
    for (int i = 0; i < 4; ++i) {
        const QPointF c(38 + i * 58, 100);
        const double bevel = i % 2 == 0 ? 15 : -15;
        // `face` chooses the view from above (plate 16, kerf 40, length 40). Otherwise the front
        // view is used (plate 16, kerf 40, height 34).
        QPolygonF tip = face ? TopView(p, c, 16, 40, 40, bevel) : FrontView(p, c, 16, 40, 34, bevel);
        p.save();
        p.setPen(ValuePen(2.6));
        p.drawLine(tip[0], tip[1]);
        p.restore();
        Label(p, QPointF(c.x(), 36), QString::fromLatin1(sides[i]), Qt::AlignCenter, ValueColour(), 16, true);
    }
    // The cut-direction arrow is drawn only for the view from above.
    if (face)
        Arrow(p, QPointF(14, 190), QPointF(14, 150), GuideColour());
    Label(p, QPointF(kSide / 2, 200),
          face ? QStringLiteral("seen from above, e.g. 1 Left, 1 Right")
               : QStringLiteral("seen from the front, e.g. 1 Left, 1 Right"),
          Qt::AlignCenter, GuideColour(), 12);
    Caption(p, caption);
}

} // namespace

void DrawTipKerf(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    // Plate 56 and kerf 96 with no tilt, so the top edge tip[0] to tip[1] is exactly the kerf
    // wide.
    const QPolygonF tip = FrontView(p, QPointF(125, 110), 56, 96, 60, 0);
    LengthDim(p, tip[0], tip[1], 26, QString());
    Label(p, QPointF(125, 36), QStringLiteral("tip kerf"), Qt::AlignCenter, ValueColour());
    Label(p, QPointF(125, 222), QStringLiteral("seen from the front of the tooth"), Qt::AlignCenter,
          GuideColour(), 12);
    Caption(p, QStringLiteral("Tip Kerf"));
}

void DrawPlateTh(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    FrontView(p, QPointF(125, 80), 56, 96, 60, 0);
    // The plate is 56 wide and centred at x = 125, so a and b lie on its sides at 97 and 153.
    const QPointF a(125 - 28, 175), b(125 + 28, 175);
    GuideLine(p, a - QPointF(40, 0), a);
    ArrowedSpan(p, a - QPointF(0, 0), b, QString());
    p.save();
    p.setPen(ValuePen(2.6));
    // The tip's bottom is at 80 + 30 = 110, and the plate runs from 108 to 182. These lines from
    // 112 to 208 trace the plate's sides and carry them past its end.
    p.drawLine(QPointF(a.x(), 112), QPointF(a.x(), 208));
    p.drawLine(QPointF(b.x(), 112), QPointF(b.x(), 208));
    p.restore();
    Label(p, QPointF(b.x() + 10, 175), QStringLiteral("plate"), Qt::AlignLeft | Qt::AlignVCenter,
          ValueColour());
    Caption(p, QStringLiteral("Plate Thickness"));
}

void DrawFacBevel(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    const double bevel = 15;
    const QPolygonF tip = TopView(p, QPointF(125, 105), 50, 110, 70, bevel);
    BevelMark(p, tip, bevel, QStringLiteral("face bevel"));
    Arrow(p, QPointF(22, 200), QPointF(22, 150), GuideColour());
    Label(p, QPointF(30, 205), QStringLiteral("cut"), Qt::AlignLeft | Qt::AlignVCenter, GuideColour(), 12);
    Label(p, QPointF(140, 222), QStringLiteral("tip seen from above"), Qt::AlignCenter, GuideColour(), 12);
    Caption(p, QStringLiteral("Face Bevel"));
}

void DrawFaceAlt(QPainter& p, const QRectF& area) {
    AlternationPicture(p, area, true, QStringLiteral("Face Bevel Alternating"));
}

void DrawTopBevel(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    const double bevel = 15;
    const QPolygonF tip = FrontView(p, QPointF(125, 105), 50, 110, 60, bevel);
    BevelMark(p, tip, bevel, QStringLiteral("top bevel"));
    Label(p, QPointF(125, 222), QStringLiteral("seen from the front of the tooth"), Qt::AlignCenter,
          GuideColour(), 12);
    Caption(p, QStringLiteral("Top Bevel"));
}

void DrawTopAlt(QPainter& p, const QRectF& area) {
    AlternationPicture(p, area, false, QStringLiteral("Top Bevel Alternating"));
}

void DrawTension(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    // Only the blade outline from SampleTeeth is drawn here; the returned saw is not used for
    // anything else.
    SawData saw = WholeBlade(24, 1.4);
    const View view = WholeBladeView();
    const QPointF c = view(0, 0);
    // The tensioned ring, rolled or hammered part-way between the hub and the rim.
    QPainterPath ring;
    // Two circles in one path. With the path's default odd-even fill only the band between radius
    // 4.4 and 6.6 is tinted, and the inside stays open.
    ring.addEllipse(c, view.Length(6.6), view.Length(6.6));
    ring.addEllipse(c, view.Length(4.4), view.Length(4.4));
    p.save();
    p.setPen(ValuePen(1.4));
    p.setBrush(TintColour());
    p.drawPath(ring);
    p.restore();
    // The teeth and the hub are drawn after the ring, so their lines lie on top of the tint.
    DrawEntities(p, view, SampleTeeth(saw), InkPen(1.4));
    Hub(p, view, 2, InkPen(1.2));
    Label(p, view(0, 5.5), QStringLiteral("tension ring"), Qt::AlignCenter, ValueColour(), 13, true);
    Caption(p, QStringLiteral("Plate Tension"));
}

} // namespace vantrel::pictures
