// The bore pictures: round bore, imported or other bore, lobe spline and involute spline, each
// spline drawn by the program's own generator.
#include "resources/FieldPictureDrawings.h"
#include "resources/PictureKit.h"

#include "features/bore/InvoluteSpline.h"
#include "features/bore/LobeSpline.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace vantrel::pictures {

namespace {

// Shared body of the Round Bore and Round Bore Diameter pictures. `dimension` adds a diameter
// dimension on a 30-degree line, with its label.
void RoundBorePicture(QPainter& p, const QRectF& area, bool dimension, const QString& caption) {
    BeginPicture(p, area);
    const View view = HubView(4.6);
    Hub(p, view, 2, ValuePen());
    if (dimension) {
        DiameterDim(p, view(0, 0), view.Length(1), 30, QString());
        // Places the label 18 pixels past the dimension's end along that 30-degree line, then 10
        // pixels further right. It is left-aligned so the text runs away from the bore.
        Label(p, Polar(view(0, 0), view.Length(1) + 18, 30) + QPointF(10, 0), QStringLiteral("bore \u00d8"),
              Qt::AlignLeft | Qt::AlignVCenter, ValueColour());
    }
    Caption(p, caption);
}

// Fixed sample values shared by every lobe picture, so the close-ups match the whole outline.
// DrawSplMajDi, DrawSplMinDi and DrawSpNumLob call this function again for the values instead of
// being passed them.
BoreData SampleLobeSpline() {
    BoreData b;
    b.BoreStyle = LobeSpline;
    b.SplineNumber = 2;
    b.MajorDiameter = 5;
    b.MinorDiameter = 4.5;
    b.LobeDiameter = 0.53;
    b.NumLobes = 20;
    return b;
}

// The outline comes from the program's own lobe-spline generator, so these pictures follow any
// change in what it produces.
EntityList LobeOutline(const BoreData& bore) {
    EntityList list = NewEntityList();
    GenerateLobeSpline(bore, list, false);
    return list;
}

// The lobe spline whole, with the major and minor circles when asked for.
void LobePicture(QPainter& p, const QRectF& area, const QString& caption, bool highlight) {
    BeginPicture(p, area);
    const BoreData bore = SampleLobeSpline();
    const View view = HubView(6.2);
    // `highlight` draws the whole outline in the value pen (2.4 wide) for pictures about the
    // spline itself. Otherwise the plain ink pen is used, so a dimension added on top stands out.
    DrawEntities(p, view, LobeOutline(bore), highlight ? ValuePen(2.4) : InkPen());
    CentreMark(p, view(0, 0), view.Length(2.9));
    Caption(p, caption);
}

// The defaults are clearance 0.003, fillet radius 0.03 and a flat top. The clearance, fillet and
// rounded-top pictures change one of these and leave the rest at the defaults.
BoreData SampleInvolute(double clearance = 0.003, double fillet = 0.03, Flag16 roundedTop = kOff) {
    BoreData b;
    b.BoreStyle = InvoluteSpline;
    b.InvoluteFlag = 1;
    b.InvoluteSize = 1;
    b.InvoluteClearance = clearance;
    b.InvoluteFilletRadius = fillet;
    b.RoundedTop = roundedTop;
    return b;
}

// The bore is passed to the generator by non-const reference. Callers read its MajorDiameter and
// MinorDiameter only after this call, since SampleInvolute never sets them.
EntityList InvoluteOutline(BoreData& bore) {
    EntityList list = NewEntityList();
    GenerateInvoluteSpline(bore, list);
    return list;
}

// The involute spline whole.
void InvolutePicture(QPainter& p, const QRectF& area, BoreData& bore, const QPen& pen, View& view) {
    // Writes the view out through the reference, so DrawInvID and DrawInvOD draw their diameter
    // marks at the same scale as the outline.
    BeginPicture(p, area);
    view = HubView(7.6);
    DrawEntities(p, view, InvoluteOutline(bore), pen);
    CentreMark(p, view(0, 0), view.Length(3.5));
}

// A close view of the involute spline's top tooth space.
View InvoluteCloseView(const BoreData& bore) {
    const QRectF box = DrawingBox();
    // Half the sum of the major and minor radii, the middle height of the top tooth space. The
    // view centres there and shows 0.9 blade units across the box.
    const double r = (bore.MajorDiameter + bore.MinorDiameter) / 4;
    return View(QPointF(0, r), box.width() / 0.9, box.center());
}

// Draws the entities of the list whose radius is `radius` (an arc kind of its own) in the pen.
void DrawArcsOfRadius(QPainter& p, const View& view, const EntityList& list, double radius, const QPen& pen) {
    // Copies each arc whose radius is within 1e-4 of `radius`. This lets the fillet or rounded-top
    // arcs be drawn again over the full outline in another pen. The tolerance absorbs rounding in
    // the generated radii.
    EntityList some = NewEntityList();
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Arc && std::abs(e.Radius - radius) < 1e-4)
            AddEntity(some, e);
    });
    DrawEntities(p, view, some, pen);
}

// A diameter of the bore drawn: its circle in the value colour, the dimension across it and
// the text `rise` inches above the centre.
void DiameterMark(QPainter& p, const View& view, double diameter, double rise, const QString& text) {
    // Draws the circle in the value pen 1.2 wide and the diameter dimension on a 20-degree line.
    // The text is bottom-aligned so it sits above the height `rise`.
    const double r = diameter / 2;
    StrokeCircle(p, view, 0, 0, r, ValuePen(1.2));
    DiameterDim(p, view(0, 0), view.Length(r), 20, QString());
    Label(p, view(0, rise), text, Qt::AlignHCenter | Qt::AlignBottom, ValueColour());
}

} // namespace

void DrawBore(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    SawData saw = WholeBlade(24, 1.4);
    const View view = WholeBladeView();
    DrawEntities(p, view, SampleTeeth(saw), InkPen(1.4));
    // A bore circle of radius 2.5 blade units, drawn over the teeth in a wide value pen.
    StrokeCircle(p, view, 0, 0, 2.5, ValuePen(2.6));
    CentreMark(p, view(0, 0), view.Length(3.3));
    // The leader ends at (1.8, 1.8), about 2.55 units from the centre, on the 2.5-unit bore
    // circle.
    Leader(p, view(3.2, 4.2), view(1.8, 1.8), QStringLiteral("bore"), Qt::AlignLeft | Qt::AlignBottom);
    Caption(p, QStringLiteral("Bore"));
}

void DrawBoreStyl(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    const View view = HubView(4.6);
    // An outline of any shape, as a drawing file gives it.
    QPainterPath path;
    // The loop runs i from 0 to 6, giving seven points for six corners at radius 1.05 starting
    // straight up. The seventh point (450 degrees) lands on the first and closes the outline.
    const int corners = 6;
    for (int i = 0; i <= corners; ++i) {
        const double a = (90 + 360.0 * i / corners) * std::numbers::pi / 180;
        const QPointF pt = view(1.05 * std::cos(a), 1.05 * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    // A small hole at (0, 0.7), radius 0.14, is added to the same path, so the shape shows as one
    // outline with a hole.
    path.addEllipse(view(0, 0.7), view.Length(0.14), view.Length(0.14));
    p.save();
    p.setPen(GuidePen());
    // A guide circle of radius 1.9 is drawn around the shape.
    p.drawEllipse(view(0, 0), view.Length(1.9), view.Length(1.9));
    p.setPen(ValuePen(2.4));
    p.drawPath(path);
    p.restore();
    CentreMark(p, view(0, 0), view.Length(1.3));
    Label(p, view(0, -1.55), QStringLiteral("any outline, e.g. from a DXF file"),
          Qt::AlignHCenter | Qt::AlignTop, ValueColour(), 12);
    Caption(p, QStringLiteral("Imported or Other Bore"));
}

void DrawRounBore(QPainter& p, const QRectF& area) {
    RoundBorePicture(p, area, false, QStringLiteral("Round Bore"));
}

void DrawBoreDia(QPainter& p, const QRectF& area) {
    RoundBorePicture(p, area, true, QStringLiteral("Round Bore Diameter"));
}

void DrawSplLobe(QPainter& p, const QRectF& area) {
    LobePicture(p, area, QStringLiteral("Lobe Spline"), true);
}

void DrawSplSize(QPainter& p, const QRectF& area) {
    LobePicture(p, area, QStringLiteral("Spline Number"), true);
    // Two rows of spline numbers are printed across the middle of the kSide square, 16 pixels
    // above and below its centre, over the lobe outline.
    Label(p, QPointF(kSide / 2, kSide / 2 - 16), QStringLiteral("#2  #3"), Qt::AlignCenter, ValueColour(), 15,
          true);
    Label(p, QPointF(kSide / 2, kSide / 2 + 16), QStringLiteral("#3\u00bd  #4"), Qt::AlignCenter,
          ValueColour(), 15, true);
}

void DrawSplMajDi(QPainter& p, const QRectF& area) {
    LobePicture(p, area, QStringLiteral("Spline Outside Diameter"), false);
    // HubView(6.2) matches the view inside LobePicture, so the circle lands on the outline. The
    // two numbers must stay equal.
    DiameterMark(p, HubView(6.2), SampleLobeSpline().MajorDiameter, 0.35, QStringLiteral("outside \u00d8"));
}

void DrawSplMinDi(QPainter& p, const QRectF& area) {
    LobePicture(p, area, QStringLiteral("Spline Inside Diameter"), false);
    DiameterMark(p, HubView(6.2), SampleLobeSpline().MinorDiameter, 0.35, QStringLiteral("inside \u00d8"));
}

void DrawLobeDia(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    const BoreData bore = SampleLobeSpline();
    const EntityList list = LobeOutline(bore);
    // A close view of the lobe nearest the top.
    const DrawEntity* lobe = nullptr;
    // Picks the lobe nearest the top: an arc of radius LobeDiameter / 2 (0.265) whose centre has
    // the largest y.
    ForEachEntity(list, [&](const DrawEntity& e) {
        if (KindOf(e) == EntityKind::Arc && std::abs(e.Radius - bore.LobeDiameter / 2) < 1e-4 &&
            (lobe == nullptr || e.CenterY > lobe->CenterY))
            lobe = &e;
    });
    const QRectF box = DrawingBox();
    // Centres the view just below the minor radius (4.5 / 2 - 0.05 = 2.2) and shows 2 blade units
    // across the box. The top lobes therefore appear large.
    const View view(QPointF(0, bore.MinorDiameter / 2 - 0.05), box.width() / 2.0, box.center());
    DrawEntities(p, view, list, InkPen());
    // If no arc matched, only the outline and the caption are drawn.
    if (lobe != nullptr) {
        const QPointF c = view(lobe->CenterX, lobe->CenterY);
        const double r = view.Length(lobe->Radius);
        // Draws the lobe's whole circle in the guide pen, then the part of it that belongs to the
        // outline in the value pen on top.
        StrokeCircle(p, view, lobe->CenterX, lobe->CenterY, lobe->Radius, GuidePen());
        StrokeArc(p, view,
                  ToothArc{lobe->CenterX, lobe->CenterY, lobe->Radius, lobe->StartAngle, lobe->EndAngle, 0},
                  ValuePen());
        DiameterDim(p, c, r, 0, QString());
        Label(p, c + QPointF(0, -r - 10), QStringLiteral("lobe \u00d8"), Qt::AlignHCenter | Qt::AlignBottom,
              ValueColour());
    }
    Caption(p, QStringLiteral("Spline Lobe Diameter"));
}

void DrawSpNumLob(QPainter& p, const QRectF& area) {
    LobePicture(p, area, QStringLiteral("Number of Lobes"), false);
    const View view = HubView(6.2);
    const BoreData bore = SampleLobeSpline();
    for (int i = 0; i < bore.NumLobes; ++i) {
        // Numbers the 20 lobes 1 to 20, clockwise from the top every 18 degrees. They sit at
        // radius 2.5 + 0.32 = 2.82, just outside the major circle.
        const double a = (90 - 360.0 * i / bore.NumLobes) * std::numbers::pi / 180;
        const double r = bore.MajorDiameter / 2 + 0.32;
        Label(p, view(r * std::cos(a), r * std::sin(a)), QString::number(i + 1), Qt::AlignCenter,
              ValueColour(), 11);
    }
}

void DrawInvSpl(QPainter& p, const QRectF& area) {
    BoreData bore = SampleInvolute();
    View view(QPointF(), 1, QPointF());
    // The whole-spline picture uses the value pen. DrawInvID and DrawInvOD use the ink pen
    // instead, so their diameter mark stands out.
    InvolutePicture(p, area, bore, ValuePen(1.8), view);
    Caption(p, QStringLiteral("Involute Spline"));
}

void DrawInvID(QPainter& p, const QRectF& area) {
    BoreData bore = SampleInvolute();
    View view(QPointF(), 1, QPointF());
    InvolutePicture(p, area, bore, InkPen(1.4), view);
    // The diameter is read from the bore after InvolutePicture has passed it to the generator.
    DiameterMark(p, view, bore.MinorDiameter, 0.4, QStringLiteral("inside \u00d8"));
    Caption(p, QStringLiteral("Involute Inside Diameter"));
}

void DrawInvOD(QPainter& p, const QRectF& area) {
    BoreData bore = SampleInvolute();
    View view(QPointF(), 1, QPointF());
    InvolutePicture(p, area, bore, InkPen(1.4), view);
    DiameterMark(p, view, bore.MajorDiameter, 0.4, QStringLiteral("outside \u00d8"));
    Caption(p, QStringLiteral("Involute Outside Diameter"));
}

void DrawClearanc(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    BoreData tight = SampleInvolute(0.003);
    // Generates two outlines, clearance 0.003 and 0.05, and draws both in the loose one's close
    // view so their flanks can be compared. The loose outline is drawn second so it lies on top.
    BoreData loose = SampleInvolute(0.05);
    const EntityList tightList = InvoluteOutline(tight);
    const EntityList looseList = InvoluteOutline(loose);
    const View view = InvoluteCloseView(loose);
    // The mating shaft's flank (no clearance) dashed, the bore's flank with its clearance over it.
    DrawEntities(p, view, tightList, GuidePen());
    DrawEntities(p, view, looseList, InkPen());
    const double r = (loose.MajorDiameter + loose.MinorDiameter) / 4;
    // The leader runs from just right of the centre line, 0.25 below the mid radius, to 0.05 above
    // it.
    Leader(p, view(0.05, r - 0.25), view(0.2, r + 0.05), QStringLiteral("clearance"),
           Qt::AlignRight | Qt::AlignTop);
    Label(p, view(0, r + 0.36), QStringLiteral("dashed: without clearance"),
          Qt::AlignHCenter | Qt::AlignBottom, GuideColour(), 12);
    Caption(p, QStringLiteral("Involute Spline Clearance"));
}

void DrawFilletRa(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    // A fillet of 0.1 instead of the default 0.03, so the fillet arcs are large enough to see in
    // the close view. DrawArcsOfRadius then highlights the arcs of exactly that radius.
    BoreData bore = SampleInvolute(0.003, 0.1);
    const EntityList list = InvoluteOutline(bore);
    const View view = InvoluteCloseView(bore);
    DrawEntities(p, view, list, InkPen());
    DrawArcsOfRadius(p, view, list, bore.InvoluteFilletRadius, ValuePen());
    const double r = (bore.MajorDiameter + bore.MinorDiameter) / 4;
    Label(p, view(0, r - 0.3), QStringLiteral("fillet radius"), Qt::AlignHCenter | Qt::AlignTop,
          ValueColour());
    Caption(p, QStringLiteral("Involute Spline Fillet Radius"));
}

void DrawRoundTop(QPainter& p, const QRectF& area) {
    BeginPicture(p, area);
    BoreData flat = SampleInvolute(0.003, 0.03, kOff);
    BoreData round = SampleInvolute(0.003, 0.03, kOn);
    const EntityList flatList = InvoluteOutline(flat);
    const EntityList roundList = InvoluteOutline(round);
    const View view = InvoluteCloseView(round);
    // The flat-topped outline is drawn first in the guide pen, then the rounded one over it in
    // ink.
    DrawEntities(p, view, flatList, GuidePen());
    DrawEntities(p, view, roundList, InkPen());
    // Only arcs of radius 0.135 in the rounded outline are highlighted. If the generator produces
    // another radius, nothing is highlighted.
    DrawArcsOfRadius(p, view, roundList, 0.135, ValuePen());
    const double r = (round.MajorDiameter + round.MinorDiameter) / 4;
    Label(p, view(0, r - 0.3), QStringLiteral("rounded top"), Qt::AlignHCenter | Qt::AlignTop, ValueColour());
    Label(p, view(0, r + 0.36), QStringLiteral("flat top (dashed)"), Qt::AlignHCenter | Qt::AlignBottom,
          GuideColour(), 12);
    Caption(p, QStringLiteral("Rounded Top"));
}

} // namespace vantrel::pictures
