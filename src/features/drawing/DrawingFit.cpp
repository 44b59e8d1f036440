// The room the drawing has for the saw, and what is left out or refused for want of it.
#include "features/drawing/DrawingFit.h"

#include "document/EntityList.h"
#include "document/EntryRules.h"
#include "document/SawFile.h"
#include "document/Settings.h"
#include "features/base/FeatureSets.h"
#include "features/base/ImportedOutline.h"
#include "features/base/RecentAnswers.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/teeth/TeethDrawn.h"
#include "features/teeth/TeethOutline.h"
#include "features/teeth/ToothCut.h"
#include "geometry/ToothGeometry.h"
#include "platform/Platform.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace vantrel {

namespace {

bool Has(const std::vector<SawPart>& parts, SawPart part) {
    return std::find(parts.begin(), parts.end(), part) != parts.end();
}

bool Has(const std::vector<PartLoad>& loads, SawPart part) {
    return std::any_of(loads.begin(), loads.end(), [part](const PartLoad& l) { return l.Part == part; });
}

// Whether slots may open the teeth: a Simple or Outside set among the sets the teeth are opened
// by. (A set the slot rules leave out opens none; counting it here only costs a drawing.)
bool SlotsMayOpenTeeth(const SawData& saw) {
    const int sets = SlotSetsInUse(saw);
    if (saw.HasSlots != kOn || sets == 0)
        return false;
    for (int i = 0; i < sets; ++i) {
        const std::int16_t style = saw.SlotSet[static_cast<std::size_t>(i)].Style;
        if (style == SimpleSlot || style == OutsideSlot)
            return true;
    }
    return false;
}

struct SawAndSettings {
    SawData saw;
    OutlineSettings settings;
    friend bool operator==(const SawAndSettings&, const SawAndSettings&) = default;
};

// What a fit of the drawing hangs on: the saw, the settings the outlines follow, the drawing's
// size and the imported bore outline.
struct FitAsked {
    SawAndSettings drawn;
    std::int32_t memorySize = 0;
    std::uint64_t imported = 0; // ImportedOutlineDigest
    friend bool operator==(const FitAsked&, const FitAsked&) = default;
};

// The teeth as the window draws them, opened by their slots: the teeth drawn the same way with
// no tooth opened, counted from tooth 0 and a turned copy at the pitch, and what the openings
// change, each tooth the slots open made as the drawing makes it (the pieces an opened tooth
// keeps may change with the angle it is turned to). The openings are made afresh each time, the
// slots measured against the bore as drawn.
int OpenedTeethEntities(const SawData& saw) {
    SawData unopened = saw;
    unopened.SlotSet = {};
    return TeethEntitiesCounted(unopened) + OpeningsEntityChange(saw, true);
}

int TeethEntities(const SawData& saw, bool whole) {
    return whole || !SlotsMayOpenTeeth(saw) ? WholeTeethEntities(saw) : OpenedTeethEntities(saw);
}

int BorePartEntities(const SawData& saw, SawPart part) {
    // An imported outline is drawn as it is kept: counted without a copy.
    if (part != SawPart::Keyways && saw.Bore.BoreStyle == ImportBore)
        return EntityCount(ImportBoreEntities);
    return EntityCount(BorePartOutline(saw, part));
}

int PartEntities(const SawData& saw, SawPart part, bool teethWhole) {
    switch (part) {
    case SawPart::Teeth:
        return TeethEntities(saw, teethWhole);
    case SawPart::Pinholes:
        return PinholeEntityCount(PinholeSetsToDraw(saw));
    case SawPart::Keyways:
    case SawPart::Bore:
        return BorePartEntities(saw, part);
    case SawPart::Slots:
        return SlotEntityCount(saw, SlotSetsBuilt::All);
    case SawPart::InsideSlots:
        return SlotEntityCount(saw, SlotSetsBuilt::Inside);
    }
    return 0;
}

// The parts taken in their order, each while the room left holds it.
std::vector<SawPart> WithoutRoom(const std::vector<PartLoad>& loads, int room) {
    std::vector<SawPart> leftOut;
    std::int64_t left = room;
    for (const PartLoad& load : loads) {
        if (load.Entities <= left)
            left -= load.Entities;
        else
            leftOut.push_back(load.Part);
    }
    return leftOut;
}

int Whole(std::int64_t n) {
    return static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
}

// "the teeth 15995, the bore and keyways 17"
QString LoadList(const std::vector<PartLoad>& loads) {
    QStringList items;
    for (const PartLoad& load : loads)
        if (load.Entities > 0)
            items << DrawnPartName(load.Part) + QStringLiteral(" ") + QString::number(load.Entities);
    return items.join(QStringLiteral(", "));
}

QString RoomAndNeed(const DrawingFit& fit, const char* need) {
    return QStringLiteral("The drawing holds %1 lines, arcs and circles (Options, File Size); %2 %3: %4")
        .arg(fit.Room)
        .arg(QString::fromLatin1(need))
        .arg(fit.Needed)
        .arg(LoadList(fit.Loads));
}

} // namespace

bool WalkPartsWithRoomForAll(SawData& saw, const std::function<bool(SawPart part)>& build) {
    if (TeethDrawn(saw) && !build(SawPart::Teeth))
        return false;
    if (isOn(saw.HasPinholes) && !build(SawPart::Pinholes))
        return false;
    if (BoreDrawn(saw))
        if (const std::optional<SawPart> bore = BorePart(saw); bore && !build(*bore))
            return false;
    if (!isOn(saw.General.VariablePitch) && isOn(saw.HasSlots)) {
        if (TeethDrawn(saw)) {
            if (!build(SawPart::Slots))
                return false;
        } else if (AnySlotSetBuilt(saw, SlotSetsBuilt::Inside) && !build(SawPart::InsideSlots)) {
            return false;
        }
    }
    return true;
}

std::vector<SawPart> PartsWalked(const SawData& saw, PartWalk walk) {
    SawData copy = saw;
    std::vector<SawPart> parts;
    walk(copy, [&parts](SawPart part) {
        parts.push_back(part);
        return true;
    });
    return parts;
}

std::vector<SawPart> PartsWithRoomForAll(const SawData& saw) {
    return PartsWalked(saw, WalkPartsWithRoomForAll);
}

std::vector<PartLoad> DrawingLoads(const SawData& saw) {
    std::vector<PartLoad> loads;
    for (const SawPart part : PartsWithRoomForAll(saw))
        loads.push_back({part, PartEntities(saw, part, false)});
    return loads;
}

namespace {

DrawingFit FitDrawingNow(const SawData& saw) {
    DrawingFit fit;
    fit.Room = DrawingRoom();
    fit.Loads = DrawingLoads(saw);
    fit.Needed = Whole(LoadSum(fit.Loads));
    if (fit.Needed <= fit.Room)
        return fit;
    fit.LeftOut = WithoutRoom(fit.Loads, fit.Room);
    // Slots that open the teeth and find no room take their openings with them: the teeth are
    // then drawn whole, and the parts are fitted again with the teeth as they are then drawn.
    const bool slotsOut = Has(fit.LeftOut, SawPart::Slots) || Has(fit.LeftOut, SawPart::Teeth);
    if (slotsOut && Has(PartsWithRoomForAll(saw), SawPart::Slots) && SlotsMayOpenTeeth(saw)) {
        std::vector<PartLoad> whole;
        for (const PartLoad& load : fit.Loads)
            if (load.Part != SawPart::Slots)
                whole.push_back(load.Part == SawPart::Teeth
                                    ? PartLoad{load.Part, PartEntities(saw, load.Part, true)}
                                    : load);
        fit.LeftOut = WithoutRoom(whole, fit.Room);
        fit.LeftOut.push_back(SawPart::Slots);
        fit.TeethWhole = true;
    } else if (Has(fit.LeftOut, SawPart::Teeth) && Has(fit.Loads, SawPart::Slots)) {
        // Slots hang from the teeth.
        if (!Has(fit.LeftOut, SawPart::Slots))
            fit.LeftOut.push_back(SawPart::Slots);
    }
    return fit;
}

} // namespace

DrawingFit FitDrawing(const SawData& saw) {
    // The last few fits: the panel asks for each set it lists, the rebuild and the export again.
    thread_local RecentAnswers<FitAsked, DrawingFit> recent;
    const FitAsked asked{{saw, CurrentOutlineSettings()}, Settings().MemorySize, ImportedOutlineDigest(saw)};
    return recent.get(asked, [&saw] { return FitDrawingNow(saw); });
}

QString PartNotDrawnForRoom(const SawData& saw, SawPart part) {
    const DrawingFit fit = FitDrawing(saw);
    const bool slotPart = part == SawPart::Slots || part == SawPart::InsideSlots;
    const bool slotsOut = Has(fit.LeftOut, SawPart::Slots) || Has(fit.LeftOut, SawPart::InsideSlots);
    if (!Has(fit.LeftOut, part) && !(slotPart && slotsOut))
        return {};
    return QStringLiteral("No room in the drawing: the saw needs %1 lines, arcs and circles, it holds %2 "
                          "(Options, File Size)")
        .arg(fit.Needed)
        .arg(fit.Room);
}

QString DrawingTooSmall(const SawData& saw) {
    const DrawingFit fit = FitDrawing(saw);
    if (fit.Fits())
        return {};
    return RoomAndNeed(fit, "the saw would need") + QStringLiteral(".");
}

QString PartsNotDrawnForRoom(const SawData& saw) {
    const DrawingFit fit = FitDrawing(saw);
    if (fit.Fits())
        return {};
    QStringList out;
    for (const SawPart part : fit.LeftOut)
        if (!out.contains(DrawnPartName(part)))
            out << DrawnPartName(part);
    QString text = RoomAndNeed(fit, "the saw needs") + QStringLiteral(". Not drawn: ") +
                   out.join(QStringLiteral(", ")) + QStringLiteral(".");
    if (fit.TeethWhole)
        text += QStringLiteral(" The teeth are drawn without the slots' openings.");
    return text;
}

std::vector<PartLoad> LoadsBesideTheTeeth(const SawData& saw, int pieces) {
    std::vector<PartLoad> loads;
    if (isOn(saw.HasPinholes))
        loads.push_back({SawPart::Pinholes, PartEntities(saw, SawPart::Pinholes, false)});
    if (BoreDrawn(saw))
        if (const std::optional<SawPart> bore = BorePart(saw))
            loads.push_back({*bore, PartEntities(saw, *bore, false)});
    if (!isOn(saw.General.VariablePitch) && isOn(saw.HasSlots)) {
        std::int64_t slotLoad = SlotEntityCount(saw, SlotSetsBuilt::All);
        if (SlotsMayOpenTeeth(saw) && saw.NumTeeth >= 1)
            slotLoad += std::max<std::int64_t>(0, std::int64_t{OpenedTeethEntities(saw)} -
                                                      std::int64_t{saw.NumTeeth} * pieces);
        loads.push_back({SawPart::Slots, Whole(slotLoad)});
    }
    std::erase_if(loads, [](const PartLoad& l) { return l.Entities <= 0; });
    return loads;
}

namespace {

// What `teeth` teeth and the parts beside them need of the drawing: the teeth counted as they are
// drawn at that count, a tooth's pieces at its pitch (they may change with the pitch; a variable
// pitch may give a tooth a piece more, and is drawn to be counted), or as the style draws them
// before the tooth can be designed.
// `beside` is what the parts beside the teeth take at the saw's own count, which is not asked
// again when the count tried is the saw's.
std::int64_t NeedWithTeeth(const SawData& saw, int teeth, int pieces, std::int64_t beside) {
    SawData at = saw;
    at.NumTeeth = static_cast<std::int16_t>(teeth);
    const std::int64_t drawn =
        ToothDesignable(at) ? std::int64_t{TeethEntitiesCounted(at)} : std::int64_t{teeth} * pieces;
    return drawn + (teeth == saw.NumTeeth ? beside : LoadSum(LoadsBesideTheTeeth(at, pieces)));
}

} // namespace

int MostTeethBeside(const SawData& saw, int pieces, int alone) {
    const std::int64_t room = DrawingRoom();
    const std::int64_t beside = LoadSum(LoadsBesideTheTeeth(saw, pieces));
    int most = static_cast<int>(
        std::min<std::int64_t>(alone, std::max<std::int64_t>(0, room - beside) / std::max(pieces, 1)));
    // The count is checked as counted at its pitch: where it does not fit, the next guess divides the room left
    // by what a tooth takes at this count, and the last steps go one tooth at a time.
    for (int guess = 0; guess < 8 && most > 0; ++guess) {
        const std::int64_t need = NeedWithTeeth(saw, most, pieces, beside);
        if (need <= room)
            return most;
        const std::int64_t teethNeed = need - beside;
        const double perTooth = static_cast<double>(std::max<std::int64_t>(teethNeed, 1)) / most;
        const int next = static_cast<int>(std::floor(static_cast<double>(room - beside) / perTooth));
        most = std::clamp(next, 0, most - 1);
    }
    while (most > 0 && NeedWithTeeth(saw, most, pieces, beside) > room)
        --most;
    return most;
}

QString TooManyTeethBeside(const SawData& saw, int pieces, int alone) {
    const int most = MostTeethBeside(saw, pieces, alone);
    if (most >= alone)
        return {};
    // The pieces of a tooth at the count named (they may change with the pitch).
    int each = pieces;
    if (SawData at = saw; most > 0 && ToothDesignable(at)) {
        at.NumTeeth = static_cast<std::int16_t>(most);
        each = std::max(1, (TeethEntitiesCounted(at) + most - 1) / most);
    }
    return TeethLimitText(most, saw, each, LoadsBesideTheTeeth(saw, pieces));
}

int MostTeethDrawn(const SawData& saw) {
    const int pieces = ToothPieces(saw);
    return MostTeethBeside(saw, pieces, MostTeethFor(pieces));
}

QString TooManyTeethText(const SawData& saw) {
    const int pieces = ToothPieces(saw);
    const QString beside = TooManyTeethBeside(saw, pieces, MostTeethFor(pieces));
    return beside.isEmpty() ? TooManyTeethFor(saw, pieces) : beside;
}

QString TeethBeyondTheirField(const SawData& saw) {
    return WholeRangeRefusal(4, MostTeethDrawn(saw));
}
} // namespace vantrel
