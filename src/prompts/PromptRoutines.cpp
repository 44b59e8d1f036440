// The prompt routines as one table of descriptors walked by one runner, so that the routines
// cannot drift apart: each routine names its row and its member.
#include "prompts/PromptRoutines.h"

#include "document/CheckedNumbers.h"
#include "document/ChoiceNames.h"
#include "document/EntryRules.h"
#include "document/Numbers.h"
#include "document/Settings.h"
#include "document/ToothStyles.h"
#include "document/ValueLists.h"
#include "features/bore/BoreFields.h"
#include "features/bore/BoreSplines.h"
#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>

namespace vantrel {

namespace {

// How the answer becomes the member.
enum class Kind {
    Number,   // the evaluated number as it is
    Limited,  // the number held within low..high
    Whole,    // rounded, halves to even, into the member's integer type
    Count,    // as Whole, but a negative count is not stored; above `high` see OutOfRange
    SetCount, // the whole part within 0..high; a negative answer stores 0 and counts as a cancel
    Choice,   // the code of the list name equal to the whole answer
    YesNo,    // -1 for Yes, 0 for No
};

struct ChoiceName {
    const char* name;
    int code;
};

// The names of a table whose entry i names code i + 1.
template <std::size_t N>
constexpr std::array<ChoiceName, N> CodedFromOne(const std::array<const char*, N>& names) {
    std::array<ChoiceName, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = {names[i], static_cast<int>(i + 1)};
    return out;
}

constexpr auto kToothStyleChoices = CodedFromOne(kToothStyleNames);
constexpr auto kBoreStyleChoices = [] {
    std::array<ChoiceName, kBoreStyles.size()> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {kBoreStyles[i].name, kBoreStyles[i].code};
    return out;
}();
constexpr ChoiceName kSplineNumbers[] = {{"#2", 1}, {"#3", 2}, {"#3.5", 3}, {"#4", 4}};
constexpr auto kInvoluteSizes = CodedFromOne(kInvoluteSizeTexts);
constexpr auto kSlotStyleChoices = CodedFromOne(kSlotStyleNames);

// What a count above the row's `high` stores: `high` itself, or nothing. A count beyond 16
// bits is refused with a message.
enum class OutOfRange { Clamp, Keep };

struct Descriptor {
    Kind kind;
    const char* caption;
    const char* prompt; // the question of a yes/no prompt, without its "Click Yes or No!" line
    int list;           // 0: no list
    const char* picture;
    std::span<const ChoiceName> choices = {}; // Choice: the names and their codes
    double low = 0;                           // Limited: the bounds; Count, SetCount: `high`
    double high = 0;
    OutOfRange outOfRange = OutOfRange::Clamp;
};

// Rows of the table, one per routine.
// clang-format off
enum Id {
    ToothStyle, Diameter, NumTeeth, TipClearance, Seat, SeatWidth, SeatHeight, HookAngle, ClearanceAngle,
    GulletRadius, FirstGulletRadius, SecondGulletRadius, ThirdGulletRadius, GulletBottomAngle, GulletWidth,
    GulletDepth, GulletBackAngle, GulletBackRadius, TipKerf, PlateThickness, Bore, BoreStyle,
    RoundBoreDiameter, SplineNumber, SplineMajorDiameter, SplineMinorDiameter, LobeDiameter, NumLobes,
    InvoluteManufacturer, InvoluteSizeStyle, InvoluteInsideDiameter, InvoluteOutsideDiameter,
    InvoluteClearance, InvoluteFilletRadius, InvoluteRoundedTop, Pinholes, PinholeNumber, PinholeDiameter,
    PinholeBoltCircle, PinholeStartAngle, Keyways, KeywayNumber, KeywayWidth, KeywayDepth, KeywayRadius,
    KeywayStartAngle, Slots, SlotStyle, SlotNumber, SlotSets, SlotHoleDiameter, SlotHookAngle, SlotStartAngle,
    SlotWidth, SlotTotalLength, SlotFaceLength, SlotBoltCircle, SlotHoleCentered, IdCount,
};
// clang-format on

using K = Kind;
constexpr double kInt16Max = std::numeric_limits<std::int16_t>::max();

// clang-format off
constexpr Descriptor kPrompts[IdCount] = {
    // Tooth and general data.
    {K::Choice, "Saw Tooth Style", "Enter Saw Tooth Style", 9, "SqrBack", kToothStyleChoices},
    {K::Number, "Saw Diameter", "Enter Saw Diameter", 1, "Diameter"},
    {K::Whole, "Number of Teeth", "Enter Number of Teeth", 2, "NumTeeth"},
    {K::Number, "Tip Clearance", "Enter the Tip Clearance. Value to \r\nremove from diameter of saw for tips.", 3, "TipClear"},
    {K::YesNo, "Seat", "Does Saw Have a Seat?", 0, "Seat"},
    {K::Number, "Seat Width", "Enter Width of Seat!", 3, "SeatWide"},
    {K::Number, "Seat Height", "Enter Height of Seat!", 4, "SeatHigh"},
    {K::Number, "Hook Angle", "Enter Hook Angle of Saw!", 5, "Hook"},
    {K::Number, "Clearance Angle", "Enter Clearance Angle!", 5, "ClrAngle"},
    {K::Number, "Gullet Radius", "Enter Gullet Radius!", 7, "GuRadius"},
    {K::Number, "First Gullet Radius", "Enter First Gullet Radius!", 7, "Gu1stRd"},
    {K::Number, "Second Gullet Radius", "Enter Second Gullet Radius!", 39, ""}, // picture by style
    {K::Number, "Third Gullet Radius", "Enter Third Gullet Radius!", 7, "Gu3rdRd"},
    {K::Number, "Gullet Bottom Angle", "Enter Gullet Bottom Angle!", 38, "GuBotAng"},
    {K::Number, "Gullet Width", "Enter Gullet Width!", 7, "GuWidth"},
    {K::Number, "Gullet Depth", "Enter Gullet Depth!", 8, "GuDepth"},
    {K::Number, "Gullet Back Angle", "Enter Gullet Back Angle!", 5, "GuBkAngl"},
    {K::Number, "Gullet Back Radius", "Enter Gullet Back Radius!", 7, "GuBkRad"},
    {K::Number, "Tip Kerf", "Enter the Tip Kerf.", 40, "TipKerf"},
    {K::Number, "Plate Thickness", "Enter the Plate Thickness.", 40, "PlateTh"},
    // Bore, lobe spline and involute spline.
    {K::YesNo, "Bore", "Does Saw Have a Bore?", 0, "Bore"},
    {K::Choice, "Saw Bore Style", "Enter Saw Bore Style", 10, "BoreStyl", kBoreStyleChoices},
    {K::Number, "Round Bore Diameter", "Enter Round Bore Diameter", 11, "BoreDia"},
    {K::Choice, "Saw Spline Number", "Enter Saw Spline Number", 19, "SplSize", kSplineNumbers},
    {K::Number, "Spline Outside Diameter", "Enter Spline Outside Diameter", 21, "SplMajDi"},
    {K::Number, "Spline Inside Diameter", "Enter Spline Inside Diameter", 22, "SplMinDi"},
    {K::Number, "Spline Lobe Diameter", "Enter Spline Lobe Diameter", 20, "LobeDia"},
    {K::Whole, "Number of Lobes", "Enter Number of Lobes", 23, "SpNumLob"},
    {K::Choice, "Involute Manufacturer", "Enter Involute Manufacturer", 0, ""}, // its own routine
    {K::Choice, "Involute Size and Style", "Enter Involute Size and Style", 29, "InvSpl", kInvoluteSizes},
    // The two involute diameters take their list and band from the involute size.
    {K::Limited, "Involute Spline Inside Diameter", "Enter Involute Spline Inside Diameter", 0, "InvID"},
    {K::Limited, "Involute Spline Outside Diameter", "Enter Involute Spline Outside Diameter", 0, "InvOD"},
    {K::Limited, "Involute Spline Clearance", "Enter Involute Spline Clearance", 28, "Clearanc", {},
     kInvoluteClearanceMin, kInvoluteClearanceMax},
    {K::Limited, "Involute Spline Fillet Radius", "Enter Involute Spline Fillet Radius", 3, "FilletRa", {}, 0,
     kInvoluteFilletMax},
    {K::YesNo, "Rounded Top", "Does the involute have a rounded top?", 0, "RoundTop"},
    // Pinholes, keyways and slots.
    {K::YesNo, "PinHoles", "Does Saw Have Pinholes?", 0, "Pinholes"},
    {K::Count, "Number of Pinholes", "Enter number of pinholes", 12, "PinNum", {}, 0, kInt16Max, OutOfRange::Keep},
    {K::Number, "Diameter of Pinholes", "Enter the diameter of pinholes", 7, "PinDia"},
    {K::Number, "Bolt Circle of Pinholes", "Enter the bolt circle of pinholes", 11, "PinBC"},
    {K::Number, "Start Angle of Pinholes", "Enter start angle of pinholes", 13, "PinAngle"},
    {K::YesNo, "Keyways", "Does Saw Have Keyways?", 0, "Keyways"},
    {K::Count, "Number of Keyways", "Enter number of Keyways", 15, "KeyNum", {}, 0, 255},
    {K::Number, "Width of Keyways", "Enter the width of keyways", 7, "KeyWidth"},
    {K::Number, "Depth of Keyways", "Enter the depth of keyways", 7, "KeyDepth"},
    {K::Number, "Inside Radius of Keyways", "Enter the inside radius of keyways", 7, "KeyFilet"},
    {K::Number, "Start Angle of keyways", "Enter start angle of keyways", 13, "KeyStAng"},
    {K::YesNo, "Slots", "Does Saw Have Slots?", 0, "Slots"},
    // List and picture by the tooth style.
    {K::Choice, "Slot Style", "Enter slot style", 0, "", kSlotStyleChoices},
    {K::Count, "Number of Slots", "Enter number of slots", 12, "SlotNum", {}, 0, 255},
    {K::SetCount, "Number of Sets", "Enter number of sets", 24, "SlotSets", {}, 0, 2},
    {K::Number, "Hole Diameter of Slots", "Enter the hole diameter of slots", 7, "StHoleDi"},
    {K::Number, "Hook Angle of Slots", "Enter the hook angle of slots", 17, "SlotHook"},
    {K::Number, "Start Angle of Slots", "Enter the start angle of slots", 13, "SlotStAn"},
    {K::Number, "Width of Slots", "Enter the width of slots", 7, "SlotWide"},
    {K::Number, "Total Length of Slots", "Enter the total length of slots", 18, "StTotLen"},
    {K::Number, "Length of Slot Face", "Enter the length of slot face", 26, "SlotFace"},
    {K::Number, "Bolt Circle", "Enter the bolt circle of inside hole.", 25, "SlotBC"},
    {K::YesNo, "Hole Centered", "Is the hole centered in the slot?", 0, "SlotCent"},
};
// clang-format on

// What one opening of a prompt shows where it differs from its row: the list and picture
// chosen by the tooth style or the involute size.
struct PromptShown {
    int list;
    QString picture;
};

PromptShown AsInRow(const Descriptor& d) {
    return {d.list, QString::fromLatin1(d.picture)};
}

// Asks the row's value prompt as shown and returns the answer text; nothing for a cancel.
std::optional<QString> AskValue(const Descriptor& d, const PromptShown& shown) {
    ValuePrompt prompt;
    prompt.prompt = QString::fromLatin1(d.prompt);
    prompt.values = StandardValueList(shown.list);
    prompt.pictureKey = shown.picture;
    prompt.caption = QString::fromLatin1(d.caption);
    std::optional<QString> answer = platform().prompts().askValue(prompt);
    Pause();
    if (answer && answer->isEmpty())
        return std::nullopt;
    return answer;
}

std::optional<bool> AskYesNo(const Descriptor& d) {
    YesNoPrompt prompt;
    prompt.question = QString::fromLatin1(d.prompt) + QStringLiteral("\r\nClick Yes or No!");
    prompt.caption = QString::fromLatin1(d.caption);
    prompt.pictureKey = QString::fromLatin1(d.picture);
    const std::optional<bool> answer = platform().prompts().askYesNo(prompt);
    Pause();
    return answer;
}

// A whole number (made whole by `rounding`) for a member of type T; nothing when it does not fit.
template <class T> std::optional<T> WholeFor(double n, WholeRounding rounding = WholeRounding::HalfEven) {
    static_assert(std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint8_t>);
    if constexpr (std::is_same_v<T, std::int16_t>)
        return CheckedInt16(n, rounding);
    else
        return CheckedUInt8(n, rounding);
}

// The code of the list name equal to the whole answer, case and blanks counted.
std::optional<int> ChoiceCode(const Descriptor& d, const QString& answer) {
    for (const ChoiceName& c : d.choices)
        if (answer == QLatin1String(c.name))
            return c.code;
    return std::nullopt;
}

// The runner: asks the row's prompt and stores the answer into the member by the row's kind.
template <class T> bool Run(Id id, T& member, const PromptShown& shown) {
    const Descriptor& d = kPrompts[id];
    if (d.kind == Kind::YesNo) {
        const std::optional<bool> yes = AskYesNo(d);
        if (!yes)
            return false;
        if constexpr (std::is_integral_v<T>)
            member = static_cast<T>(*yes ? kOn : kOff);
        return true;
    }
    const std::optional<QString> answer = AskValue(d, shown);
    if (!answer)
        return false;
    const double n = LeadingNumber(*answer);
    if constexpr (std::is_floating_point_v<T>) {
        if (d.kind == Kind::Limited)
            member = std::clamp(n, d.low, d.high);
        else
            member = n;
        return true;
    } else {
        // An answer beyond the whole number it is read as is refused with the range that holds;
        // the member keeps its value.
        auto refuse = [&](const QString& range) {
            ShowMessage(range, QString::fromLatin1(d.caption), MsgIcon::Information);
            return true;
        };
        switch (d.kind) {
        case Kind::Choice:
            // A name that is none of the list's leaves the member as it was.
            if (const std::optional<int> code = ChoiceCode(d, *answer))
                member = static_cast<T>(*code);
            return true;
        case Kind::Whole:
            if (const std::optional<T> whole = WholeFor<T>(n))
                member = *whole;
            else
                return refuse(WholeRangeRefusal<T>());
            return true;
        case Kind::Count: {
            // Judged on the rounded count: -0.3 is a count of 0, not a negative one. A count is
            // read as a 16-bit count first, as every window reads one typed.
            const double r = RoundWhole(n);
            if (!CheckedInt16(r))
                return refuse(WholeRangeRefusal<std::int16_t>());
            if (r < 0)
                return true;
            if (r > d.high) {
                if (d.outOfRange == OutOfRange::Clamp)
                    member = WholeFor<T>(d.high).value_or(member);
                return true;
            }
            if (const std::optional<T> whole = WholeFor<T>(r))
                member = *whole;
            return true;
        }
        case Kind::SetCount:
            if (n < 0) {
                member = 0;
                return false;
            }
            member = WholeFor<T>(std::min(RoundWhole(n, WholeRounding::Down), d.high)).value_or(member);
            return true;
        default:
            return true;
        }
    }
}

template <class T> bool Run(Id id, T& member) {
    return Run(id, member, AsInRow(kPrompts[id]));
}

// A count asked for a set editor: the rounded answer is stored only when it is not negative
// and fits the member; otherwise `refused` is set.
template <class T> bool RunCheckedCount(Id id, T& member, bool& refused) {
    refused = false;
    const Descriptor& d = kPrompts[id];
    const std::optional<QString> answer = AskValue(d, AsInRow(d));
    if (!answer)
        return false;
    const double r = RoundWhole(LeadingNumber(*answer));
    const std::optional<T> whole = r < 0 ? std::nullopt : WholeFor<T>(r);
    if (whole)
        member = *whole;
    else
        refused = true;
    return true;
}

// The inside-diameter list, nominal diameter and outside-diameter list of an involute size;
// nothing for a size outside 1..6. The nominal diameter is the size's standard one.
struct InvoluteBand {
    int insideList;
    double nominal;
    int outsideList;
};

std::optional<InvoluteBand> BandOf(std::int16_t size) {
    const std::optional<InvoluteSplineRow> row = InvoluteSplineOf(size);
    if (!row)
        return std::nullopt;
    // Sizes 1 and 2 (6 in.) use lists 34 and 31, 3 and 4 lists 35 and 32, 5 and 6 lists 36 and 33.
    const int pair = (size - 1) / 2;
    return InvoluteBand{34 + pair, row->minor, 31 + pair};
}

} // namespace

// Tooth and general data.
bool EnterToothStyle(std::int16_t& toothStyle) {
    return Run(ToothStyle, toothStyle);
}
bool EnterDiameter(double& diameter) {
    return Run(Diameter, diameter);
}
bool EnterNumTeeth(std::int16_t& numTeeth) {
    return Run(NumTeeth, numTeeth);
}
bool EnterTipClearance(double& tipClearance) {
    return Run(TipClearance, tipClearance);
}
bool EnterSeat(Flag16& seat) {
    return Run(Seat, seat);
}
bool EnterSeatWidth(double& seatWidth) {
    return Run(SeatWidth, seatWidth);
}
bool EnterSeatHeight(double& seatHeight) {
    return Run(SeatHeight, seatHeight);
}
bool EnterHookAngle(double& hookAngle) {
    return Run(HookAngle, hookAngle);
}
bool EnterClearanceAngle(double& clearanceAngle) {
    return Run(ClearanceAngle, clearanceAngle);
}
bool EnterGulletRadius(double& gulletRadius) {
    return Run(GulletRadius, gulletRadius);
}
bool EnterFirstGulletRadius(double& radius) {
    return Run(FirstGulletRadius, radius);
}
bool EnterSecondGulletRadius(double& radius, std::int16_t toothStyle) {
    const char* picture = toothStyle == DoubleRadius   ? "GuDRad2"
                          : toothStyle == TripleRadius ? "Gu2ndRd"
                          : toothStyle == FlatBottom   ? "GuFRad2"
                                                       : "";
    return Run(SecondGulletRadius, radius,
               PromptShown{kPrompts[SecondGulletRadius].list, QString::fromLatin1(picture)});
}
bool EnterThirdGulletRadius(double& radius) {
    return Run(ThirdGulletRadius, radius);
}
bool EnterGulletBottomAngle(double& angle) {
    return Run(GulletBottomAngle, angle);
}
bool EnterGulletWidth(double& width) {
    return Run(GulletWidth, width);
}
bool EnterGulletDepth(double& depth) {
    return Run(GulletDepth, depth);
}
bool EnterGulletBackAngle(double& angle) {
    return Run(GulletBackAngle, angle);
}
bool EnterGulletBackRadius(double& radius) {
    return Run(GulletBackRadius, radius);
}
bool EnterTipKerf(double& tipKerf) {
    return Run(TipKerf, tipKerf);
}
bool EnterPlateThickness(double& plateThickness) {
    return Run(PlateThickness, plateThickness);
}

// Bore, lobe spline and involute spline.
bool EnterBore(Flag16& hasBore) {
    return Run(Bore, hasBore);
}
bool EnterBoreStyle(std::uint8_t& boreStyle) {
    return Run(BoreStyle, boreStyle);
}
bool EnterRoundBoreDiameter(double& diameter) {
    return Run(RoundBoreDiameter, diameter);
}
bool EnterSplineNumber(std::int16_t& splineNumber) {
    return Run(SplineNumber, splineNumber);
}
bool EnterSplineMajorDiameter(double& diameter) {
    return Run(SplineMajorDiameter, diameter);
}
bool EnterSplineMinorDiameter(double& diameter) {
    return Run(SplineMinorDiameter, diameter);
}
bool EnterLobeDiameter(double& diameter) {
    return Run(LobeDiameter, diameter);
}
bool EnterNumLobes(std::int16_t& numLobes) {
    return Run(NumLobes, numLobes);
}

bool EnterInvoluteManufacturer(QString& manufacturer) {
    const Descriptor& d = kPrompts[InvoluteManufacturer];
    ValuePrompt prompt;
    prompt.prompt = QString::fromLatin1(d.prompt);
    for (const QString& name : Settings().InvManufacturer)
        prompt.values.append(name.trimmed());
    prompt.caption = QString::fromLatin1(d.caption);
    const std::optional<QString> answer = platform().prompts().askValue(prompt);
    Pause();
    if (!answer || answer->isEmpty())
        return false;
    manufacturer = answer->trimmed();
    return true;
}

bool EnterInvoluteSizeStyle(std::int16_t& involuteSize) {
    return Run(InvoluteSizeStyle, involuteSize);
}

bool EnterInvoluteInsideDiameter(double& minorDiameter, std::int16_t involuteSize) {
    const Descriptor& d = kPrompts[InvoluteInsideDiameter];
    const std::optional<InvoluteBand> band = BandOf(involuteSize);
    const std::optional<QString> answer =
        AskValue(d, PromptShown{band ? band->insideList : 0, QString::fromLatin1(d.picture)});
    // The number decides, not the text: an answer of 0 is taken as a cancel.
    const double n = answer ? LeadingNumber(*answer) : 0.0;
    if (n == 0) {
        if (minorDiameter == 0 && band)
            minorDiameter = band->nominal;
        return false;
    }
    minorDiameter = band ? std::clamp(n, band->nominal - 0.05, band->nominal + 0.05) : n;
    return true;
}

bool EnterInvoluteOutsideDiameter(double& majorDiameter, std::int16_t involuteSize) {
    const Descriptor& d = kPrompts[InvoluteOutsideDiameter];
    const std::optional<InvoluteBand> band = BandOf(involuteSize);
    const std::optional<QString> answer =
        AskValue(d, PromptShown{band ? band->outsideList : 0, QString::fromLatin1(d.picture)});
    if (!answer)
        return false;
    const double n = LeadingNumber(*answer);
    majorDiameter = LimitInvoluteMajorDiameter(n, involuteSize);
    return true;
}

bool EnterInvoluteClearance(double& clearance) {
    return Run(InvoluteClearance, clearance);
}
bool EnterInvoluteFilletRadius(double& radius) {
    return Run(InvoluteFilletRadius, radius);
}
bool EnterInvoluteRoundedTop(Flag16& roundedTop) {
    return Run(InvoluteRoundedTop, roundedTop);
}

bool EnterBoreManufacturer(BoreData& bore) {
    QString name = QString::fromLatin1(bore.Manufacturer.trimmed());
    for (;;) {
        if (!EnterInvoluteManufacturer(name))
            return false;
        const QString refusal = ManufacturerRefusal(name, RefusalOrder::LengthFirst);
        if (refusal.isEmpty())
            break;
        ShowMessage(refusal, QStringLiteral("Involute Manufacturer"), MsgIcon::Warning);
    }
    bore.Manufacturer = name.toLatin1().toStdString();
    if (!name.isEmpty())
        AddInvoluteManufacturer(name);
    return true;
}

// Pinholes, keyways and slots.
bool EnterPinholes(Flag16& hasPinholes) {
    return Run(Pinholes, hasPinholes);
}
bool EnterPinholeNumber(std::int16_t& number) {
    return Run(PinholeNumber, number);
}
bool EnterPinholeDiameter(double& diameter) {
    return Run(PinholeDiameter, diameter);
}
bool EnterPinholeBoltCircle(double& boltCircle) {
    return Run(PinholeBoltCircle, boltCircle);
}
bool EnterPinholeStartAngle(double& startAngle) {
    return Run(PinholeStartAngle, startAngle);
}
bool EnterKeyways(Flag16& hasKeyways) {
    return Run(Keyways, hasKeyways);
}
bool EnterKeywayNumber(std::uint8_t& number) {
    return Run(KeywayNumber, number);
}
bool EnterPinholeNumber(std::int16_t& number, bool& refused) {
    return RunCheckedCount(PinholeNumber, number, refused);
}
bool EnterKeywayNumber(std::uint8_t& number, bool& refused) {
    return RunCheckedCount(KeywayNumber, number, refused);
}
bool EnterKeywayWidth(double& width) {
    return Run(KeywayWidth, width);
}
bool EnterKeywayDepth(double& depth) {
    return Run(KeywayDepth, depth);
}
bool EnterKeywayRadius(double& filletRadius) {
    return Run(KeywayRadius, filletRadius);
}
bool EnterKeywayStartAngle(double& startAngle) {
    return Run(KeywayStartAngle, startAngle);
}
bool EnterSlots(Flag16& hasSlots) {
    return Run(Slots, hasSlots);
}
bool EnterSlotStyle(std::int16_t& slotStyle, std::int16_t toothStyle) {
    const int list = SlotStyleListFor(toothStyle);
    const char* picture = list == 16 ? "SlotSimp" : list == 27 ? "SlotOut" : "";
    return Run(SlotStyle, slotStyle, PromptShown{list, QString::fromLatin1(picture)});
}
bool EnterSlotNumber(std::int16_t& number) {
    return Run(SlotNumber, number);
}
bool EnterSlotSets(std::int16_t& sets) {
    return Run(SlotSets, sets);
}
bool EnterSlotHoleDiameter(double& diameter) {
    return Run(SlotHoleDiameter, diameter);
}
bool EnterSlotHookAngle(double& hookAngle) {
    return Run(SlotHookAngle, hookAngle);
}
bool EnterSlotStartAngle(double& startAngle) {
    return Run(SlotStartAngle, startAngle);
}
bool EnterSlotWidth(double& width) {
    return Run(SlotWidth, width);
}
bool EnterSlotTotalLength(double& totalLength) {
    return Run(SlotTotalLength, totalLength);
}
bool EnterSlotFaceLength(double& faceLength) {
    return Run(SlotFaceLength, faceLength);
}
bool EnterSlotBoltCircle(double& boltCircle) {
    return Run(SlotBoltCircle, boltCircle);
}
bool EnterSlotHoleCentered(Flag16& holeCentered) {
    return Run(SlotHoleCentered, holeCentered);
}

} // namespace vantrel
