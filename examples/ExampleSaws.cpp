// The example saws: the tooth styles, a saw with every hole and slot, a variable-pitch saw.
#include "ExampleSaws.h"

#include "document/EntityList.h"
#include "document/SawFile.h"
#include "features/bore/Bore.h"
#include "features/bore/Keyways.h"
#include "features/pinholes/Pinholes.h"
#include "features/rules/ClippedTeeth.h"
#include "features/rules/SlotGeneration.h"

#include <QDir>

namespace vantrel {

namespace {

// A 20 in, 40-tooth blade with a 1 in round bore; the tooth values suit every style.
SawData Blade(ToothStyleCode style) {
    SawData s;
    s.HasTooth = kOn;
    s.ToothStyle = style;
    s.Diameter = 20;
    s.NumTeeth = 40;
    s.TipClearance = 0.02;
    s.HookAngle = 20;
    s.ClearanceAngle = 12;
    s.GulletRadius = 0.3;
    s.GulletBackAngle = 20;
    s.GulletDepth = 0.6;
    s.Gullet1stRadius = 0.1;
    s.Gullet2ndRadius = 0.35;
    s.Gullet3rdRadius = 0.2;
    s.GulletWidth = 0.6;
    s.GulletBottomAngle = 10;
    if (style == RoundBack || style == DoubleRadius || style == TripleRadius || style == FlatBottom)
        s.GulletBackRadius = 0.1;
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 1;
    return s;
}

// A 24 in, 60-tooth Round Back saw with a 2 in bore and two keyways, eight pinholes on two
// bolt circles and six Quiet expansion slots.
SawData EveryFeature() {
    SawData s = Blade(RoundBack);
    s.Diameter = 24;
    s.NumTeeth = 60;
    s.GulletRadius = 0.25;
    s.GulletDepth = 0.55;
    s.GulletBackRadius = 0.08;
    s.Bore.BoreDiameter = 2;

    s.HasKeyways = kOn;
    KeywaySet& keys = s.KeywaySet[0];
    keys.Sets = 1;
    keys.Number = 2;
    keys.Width = 0.5;
    keys.Depth = 0.25;
    keys.FilletRadius = 0.05;
    keys.StartAngle = 90;

    s.HasPinholes = kOn;
    PinholeSet& inner = s.PinholeSet[0];
    inner.Sets = 2;
    inner.Number = 4;
    inner.Diameter = 0.5;
    inner.BoltCircle = 4;
    inner.StartAngle = 45;
    PinholeSet& outer = s.PinholeSet[1];
    outer.Number = 4;
    outer.Diameter = 0.375;
    outer.BoltCircle = 6;
    outer.StartAngle = 0;

    s.HasSlots = kOn;
    SlotSet& quiet = s.SlotSet[0];
    quiet.Style = QuietSlot;
    quiet.Sets = 1;
    quiet.Number = 6;
    quiet.HoleDiameter = 0.3;
    quiet.TotalLength = 2;
    quiet.StartAngle = 0;
    return s;
}

// A 20 in, 36-tooth Square Back saw whose teeth repeat in segments of 9, 10 and 11 degrees.
SawData VariablePitchSaw() {
    SawData s = Blade(SquareBack);
    s.NumTeeth = 36;
    s.GulletRadius = 0.25;
    s.General.VariablePitch = kOn;
    s.General.TeethPerSegment = 3;
    s.General.SegmentAngle = {9, 10, 11, 0, 0, 0, 0};
    return s;
}

// Designs the saw through the generators, as the main window does when it draws it, so that
// the file holds the values a save from the program would hold.
SawData Designed(SawData saw) {
    EntityList list;
    if (isOn(saw.HasTooth))
        GenerateTeeth(saw, list, true);
    if (isOn(saw.HasPinholes))
        GeneratePinholes(saw.PinholeSet, list);
    if (isOn(saw.HasKeyways))
        GenerateKeyways(saw.KeywaySet, list, saw.Bore.BoreDiameter);
    else if (isOn(saw.HasBore)) {
        EntityList none;
        GenerateBore(saw.Bore, list, true, none);
    }
    if (isOn(saw.HasSlots))
        GenerateSlots(saw, list);
    return saw;
}

} // namespace

std::vector<ExampleSaw> ExampleSaws() {
    return {
        {QStringLiteral("square-back.saw"), Designed(Blade(SquareBack))},
        {QStringLiteral("round-back.saw"), Designed(Blade(RoundBack))},
        {QStringLiteral("control-style.saw"), Designed(Blade(ControlStyle))},
        {QStringLiteral("double-radius.saw"), Designed(Blade(DoubleRadius))},
        {QStringLiteral("triple-radius.saw"), Designed(Blade(TripleRadius))},
        {QStringLiteral("flat-bottom.saw"), Designed(Blade(FlatBottom))},
        {QStringLiteral("bore-keyways-pinholes-slots.saw"), Designed(EveryFeature())},
        {QStringLiteral("variable-pitch.saw"), Designed(VariablePitchSaw())},
    };
}

bool WriteExampleSaws(const QString& folder) {
    for (ExampleSaw& e : ExampleSaws())
        if (!SaveSawFile(e.saw, QDir(folder).filePath(e.fileName)))
            return false;
    return true;
}

} // namespace vantrel
