// Joining the features of the saw into the export list, and the Export Dxf File steps.
#include "features/export/SawExport.h"

#include "document/DxfWriter.h"
#include "document/SawFile.h"
#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/drawing/DrawingFit.h"
#include "features/drawing/DrawnParts.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/SawOutline.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "geometry/OutlineCheck.h"
#include "platform/Platform.h"
#include "platform/VectorState.h"

#include <algorithm>

namespace vantrel {

namespace {

// Builds one feature into a fresh work list and joins it onto the result, noting where it went
// in `parts` when given. False when the generator is missing or fails, or when the join is
// refused for capacity.
bool JoinFeature(const SawExportGenerators::Generator& generate, SawData& saw, EntityList& result,
                 OutlinePartKind kind, OutlineParts* parts) {
    if (!generate)
        return false;
    EntityList work = NewEntityList();
    if (!generate(saw, work))
        return false;
    const int first = EntityCount(result);
    if (!AppendEntities(result, work))
        return false;
    if (parts)
        parts->push_back({kind, first, EntityCount(work)});
    return true;
}

// The slots' part split by set, when the generator told which sets it built.
void SplitSlotPart(const SawExportGenerators& generators, OutlineParts& parts) {
    if (!generators.BuiltSlots || parts.empty() || parts.back().Kind != OutlinePartKind::Slots)
        return;
    const OutlinePart whole = parts.back();
    parts.pop_back();
    for (const BuiltSlotSet& set : *generators.BuiltSlots)
        parts.push_back({OutlinePartKind::SlotSet, whole.First + set.First, set.Count, set.Index, set.Style});
}

} // namespace

SawExportGenerators DefaultSawExportGenerators(EntityList& importBoreEntities) {
    SawExportGenerators g;
    // The teeth with their tip treatment, as the main window draws them. The generator turns a
    // blade it cannot build into an empty list, so a saw with teeth and no tooth entity is a
    // failed step: a file of the saw without its teeth would be no drawing of the saw.
    g.Teeth = [](SawData& saw, EntityList& list) {
        GenerateTeeth(saw, list, true);
        return EntityCount(list) > 0;
    };
    g.Pinholes = [](SawData& saw, EntityList& list) {
        // The sets drawn: those that lie inside the blade.
        GeneratePinholes(PinholeSetsToDraw(saw), list);
        return true;
    };
    g.Keyways = [](SawData& saw, EntityList& list) {
        GenerateKeyways(saw.KeywaySet, list, saw.Bore.BoreDiameter);
        return true;
    };
    g.Bore = [&importBoreEntities](SawData& saw, EntityList& list) {
        GenerateBore(saw.Bore, list, true, importBoreEntities);
        return true;
    };
    g.BuiltSlots = std::make_shared<std::vector<BuiltSlotSet>>();
    g.Slots = [built = g.BuiltSlots](SawData& saw, EntityList& list) {
        GenerateSlots(saw, list, built.get());
        return true;
    };
    g.InsideSlots = [built = g.BuiltSlots](SawData& saw, EntityList& list) {
        GenerateSlots(saw, list, built.get(), SlotSetsBuilt::Inside);
        return true;
    };
    return g;
}

SawExportGenerators DefaultSawExportGenerators() {
    return DefaultSawExportGenerators(ImportBoreEntities);
}

bool GenerateSawForExport(SawData& saw, EntityList& list, const SawExportGenerators& generators,
                          OutlineParts* parts) {
    ClearVectorUpperState();
    list = NewEntityList();
    if (parts)
        parts->clear();

    // Teeth that cannot be cut are not drawn, and a saw without them is not exported; nor is a
    // saw the drawing has no room for whole: the file would lack what the drawing leaves out.
    if (isOn(saw.HasTooth) && !TeethDrawn(saw))
        return false;
    if (!DrawingHoldsSaw(saw))
        return false;
    const bool built = BuildDrawnParts(saw, [&](SawPart part) {
        switch (part) {
        case SawPart::Teeth:
            return JoinFeature(generators.Teeth, saw, list, OutlinePartKind::Teeth, parts);
        case SawPart::Pinholes:
            return JoinFeature(generators.Pinholes, saw, list, OutlinePartKind::Pinholes, parts);
        case SawPart::Keyways:
            return JoinFeature(generators.Keyways, saw, list, OutlinePartKind::Keyways, parts);
        case SawPart::Bore:
            if (saw.Bore.BoreStyle != InvoluteSpline)
                return JoinFeature(generators.Bore, saw, list, OutlinePartKind::Bore, parts);
            ShowMessage(QStringLiteral("Vantrel does not currently\nexport involute splines."),
                        QStringLiteral("Exporting Dxf File"), MsgIcon::Information, MsgButtons::Ok);
            return true;
        case SawPart::Slots:
        case SawPart::InsideSlots:
            if (!JoinFeature(part == SawPart::Slots ? generators.Slots : generators.InsideSlots, saw, list,
                             OutlinePartKind::Slots, parts))
                return false;
            if (parts)
                SplitSlotPart(generators, *parts);
            return true;
        }
        return false;
    });
    if (!built)
        return false;

    // The header: the drawing's extent at the diameter and the view centre at the saw centre.
    // Set after every join, since a join onto an empty list takes the joined list's element 0
    // whole; a saw without teeth keeps the zeros of a fresh list. An outline written although
    // something reaches past the rim (by more than the rounding of the tips) gets the extent it
    // really has.
    if (isOn(saw.HasTooth)) {
        DrawEntity& head = list.front();
        const double reach = OutlineReach(list);
        const double extent = reach > saw.Diameter / 2 + OutlineTolerance() ? 2 * reach : saw.Diameter;
        head.ExtentY = extent;
        head.ExtentX = extent;
        head.ViewCenterX = 0;
        head.ViewCenterY = 0;
    }
    return true;
}

bool GenerateSawForExport(SawData& saw, EntityList& list, OutlineParts* parts) {
    return GenerateSawForExport(saw, list, DefaultSawExportGenerators(), parts);
}

bool ExportSawToDxf(SawData& saw, const QString& path, const SawExportGenerators& generators,
                    const ExportWriting& writing) {
    EntityList list;
    OutlineParts parts;
    if (!GenerateSawForExport(saw, list, generators, &parts)) {
        ShowMessage(ExportRefusal(saw), QStringLiteral("Dxf Canceled"), MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    if (!AcceptOutlineProblems(CheckExportOutline(list, parts, OutlineTolerance(), 32, &saw),
                               QString::fromLatin1(kWriteDxfAnyway), QStringLiteral("Export Dxf File")))
        return false;
    if (writing)
        writing(true);
    const bool written = WriteDxfFile(list, path);
    if (writing)
        writing(false);
    return written;
}

bool GenerateSawForExportQuietly(const SawData& saw, EntityList& list, OutlineParts& parts) {
    SawData copy = saw;
    MessagesSilenced quiet;
    return GenerateSawForExport(copy, list, &parts);
}

std::vector<OutlineProblem> CheckSawOutline(const SawData& saw, std::size_t limit) {
    EntityList list;
    OutlineParts parts;
    // A saw the export cannot build says so itself when it is exported.
    if (!GenerateSawForExportQuietly(saw, list, parts))
        return {};
    return CheckExportOutline(list, parts, OutlineTolerance(), limit, &saw);
}

namespace {

// Whether the teeth of `saw`, opened by its Simple and Outside slots, keep any piece.
bool SlottedTeethKeepAPiece(SawData saw) {
    EntityList list;
    MessagesSilenced quiet;
    GenerateTeeth(saw, list, true);
    return EntityCount(list) > 0;
}

} // namespace

QString SlotsCutTheTeethAway(const SawData& saw) {
    if (!isOn(saw.HasSlots) || isOn(saw.General.VariablePitch) || SlottedTeethKeepAPiece(saw))
        return {};
    const int sets = SlotSetsInUse(saw);
    for (int i = 0; i < sets; ++i) {
        SawData alone = saw;
        alone.SlotSet = {};
        alone.SlotSet[0] = saw.SlotSet[static_cast<std::size_t>(i)];
        alone.SlotSet[0].Sets = 1;
        if (!SlottedTeethKeepAPiece(alone))
            return QStringLiteral("The slots of slot set %1 cut every tooth away: they are too wide or too "
                                  "many for the teeth.")
                .arg(i + 1);
    }
    return QStringLiteral("The slots cut every tooth away: together they are too wide or too many for the "
                          "teeth.");
}

QString ExportRefusal(const SawData& saw) {
    QString text = QStringLiteral("Unable to save saw to dxf file");
    if (const QString why = TeethNotDrawn(saw); !why.isEmpty())
        text += QStringLiteral("\n\nThe teeth are not drawn: ") + why;
    else if (const QString room = PartsNotDrawnForRoom(saw); !room.isEmpty())
        text += QStringLiteral("\n\n") + room;
    else if (const QString cut = SlotsCutTheTeethAway(saw); !cut.isEmpty())
        text += QStringLiteral("\n\n") + cut;
    return text;
}

bool ExportSawToDxf(SawData& saw, const QString& path) {
    return ExportSawToDxf(saw, path, DefaultSawExportGenerators());
}

} // namespace vantrel
