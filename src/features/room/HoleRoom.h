// What the holes of a saw have room in, below every rule that keeps them apart: whether its tooth
// can be designed and the root of its teeth, the bore's part as the saw draws it and how far it
// reaches, and whether the bore is drawn at all (the bore inside the blade, a lobe spline's lobes
// apart).
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"

#include <QString>

#include <array>
#include <optional>

namespace vantrel {

// InsideSlots: the Inside slot sets alone (SlotSetsBuilt::Inside), drawn when the teeth are not:
// closed in the plate, they need no gullet, where the other styles would open into nothing.
enum class SawPart { Teeth, Pinholes, Keyways, Bore, Slots, InsideSlots };

// The tooth's own lengths and angles, each of which must be a number.
std::array<double, 15> ToothValues(const SawData& saw);

// Whether every gullet radius the saw's tooth style draws is above 0 (the radii of other styles,
// kept in the record, do not count).
bool GulletRadiiOfStyle(const SawData& saw);

// Whether the saw's tooth can be designed: a style of the six, a diameter above 0, every gullet
// radius its style draws above 0 and every tooth value a number. Only such a tooth is designed to
// count or measure what it draws; the others are taken as their style draws them.
bool ToothDesignable(const SawData& saw);

// The radius the bore and the pinholes stay inside: the root of the teeth when the saw has a
// tooth that can be designed, else half its diameter; no limit (infinity) before the saw has a
// diameter.
double HoleRoom(const SawData& saw);

// How near the centre the teeth of a variable-pitch blade come: the deepest of their gullets, found
// from one segment drawn (every segment is the first turned about the centre). Infinity for a blade
// of even pitch, or one whose segment cannot be built. Remembered for the last few teeth asked.
double VariablePitchRoot(const SawData& saw);

// The radius the bore with its keyways stays inside: HoleRoom, and on a blade of variable pitch
// the deepest gullet of its teeth (VariablePitchRoot) where that lies nearer the centre.
double RoomForTheBore(const SawData& saw);

// The farthest reach of the bore the saw draws (with its keyways, BoreReach); 0 without a bore,
// or with one that is not drawn. A hole farther out than this from the centre stands clear of
// the bore; nearer in, it is measured against the bore as drawn (DrawnBoreOutline).
double BoreRoom(const SawData& saw);

// The bore's part as the saw draws it (BorePart: the bore, or its round bore broken by the
// keyways), built on a copy with no message shown; an empty list when no bore is drawn.
EntityList DrawnBoreOutline(const SawData& saw);

// The bore's part, before asking whether the bore itself can be drawn (BoreNotDrawn, which
// measures the bore by this part): the round bore broken by its keyways when they can be cut
// (KeywayFault) and fit round it (KeywaySetsFit), else the bore alone when the saw has one and no
// keyways, or keyways that cannot be cut into its round bore or do not fit round it (it is then
// drawn whole). A keyed bore of any other style shows no centre hole; nothing without a bore.
std::optional<SawPart> BorePart(const SawData& saw);

// The outline of the bore's part `part` (Keyways or Bore) as the drawing builds it, on a copy of
// the saw with no message shown; an imported bore as it was read when its file was chosen
// (ImportBoreEntities). Whether the bore can be drawn is not asked.
EntityList BorePartOutline(const SawData& saw, SawPart part);

// The farthest any point of the saw's bore part (BorePart: the bore, or its keyways) lies from
// the centre; 0 without one.
double BoreReach(const SawData& saw);

// The most lobes one lobe spline's drawing holds (two arcs a lobe in one entity list), and what
// the user is told of more.
int MostLobes();
QString LobeCountFault(int lobes);

// Why the lobes of a lobe spline that can be drawn run into each other ("The lobes of the spline
// must not overlap: only up to <n> lobes of this size fit"): the minor circle keeps no arc
// between two lobes. Empty when they stand apart, or when the spline draws nothing.
QString LobeOverlapFault(const BoreData& bore);

// Why the outline of a lobe spline that can be drawn cannot be cut, by the outline check's own
// test ("The lobes of the spline must cut into the minor circle and stand apart: the lobe
// diameter must be less than <x> or more than <y>", the nearest lobe diameters either side that
// the spline's own rules take; "no lobe diameter cuts into it" where none does): a lobe whose
// circle lies beyond the minor circle, or inside it, or whose arc outside it is of no length, or
// lobes that run into each other beyond the minor circle. Empty when it can be cut, or when the
// spline draws nothing.
QString LobeArcsFault(const BoreData& bore);

// Why `bore` cannot be drawn on the saw: a lobe count beyond MostLobes, lobes that overlap or
// that do not cut into the minor circle, or a bore (with the saw's keyways when it is round) reaching
// HoleRoom ("The bore must lie inside the blade: it must reach less than <2 x HoleRoom> across"); empty when
// it can.
QString BoreFault(const SawData& saw, const BoreData& bore);

// What the user is told of a lobe spline that has no outline to draw.
inline constexpr char kLobeSplineNotDrawable[] =
    "A lobe spline is drawn only with more than 10 lobes and its three diameters above 0";

// What the user is told of a round bore whose diameter is not above 0.
inline constexpr char kRoundBoreNotDrawable[] = "A round bore is drawn only with its diameter above 0";

// Why the saw's bore (with its keyways) is not drawn (a round bore of no diameter above 0, a
// lobe spline with too few lobes or a diameter missing; BoreFault: a lobe count beyond what a drawing holds, a bore reaching the
// root of the teeth or the rim), or empty.
QString BoreNotDrawn(const SawData& saw);

// BoreNotDrawn(saw).isEmpty(), without building the message: a lobe spline whose arcs do not cut
// is told with the nearest lobe diameters that would, a search of its own.
bool BoreDrawn(const SawData& saw);

} // namespace vantrel
