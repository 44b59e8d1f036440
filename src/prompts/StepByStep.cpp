// The step-by-step input: each section of a saw asked question by question, with its defaults
// and its reset after a cancelled required answer.
#include "prompts/StepByStep.h"

#include "document/CheckedNumbers.h"
#include "document/EntryRules.h"
#include "document/Numbers.h"
#include "document/ToothStyles.h"
#include "features/base/FeatureSets.h"
#include "features/bore/Bore.h"
#include "features/bore/BoreFields.h"
#include "features/bore/BoreSplines.h"
#include "features/bore/Keyways.h"
#include "features/bore/LobeSpline.h"
#include "features/drawing/DrawingFit.h"
#include "features/drawing/NotDrawn.h"
#include "features/export/EntryOutline.h"
#include "features/rules/BoreEntryRules.h"
#include "features/rules/HoleRules.h"
#include "features/rules/SlotGeneration.h"
#include "features/rules/SlotSetOwnRules.h"
#include "features/slots/SlotLimits.h"
#include "features/teeth/ToothCut.h"
#include "geometry/Precision.h"
#include "geometry/TeethEntities.h"
#include "geometry/ToothPitch.h"
#include "geometry/Trig.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "prompts/PromptRoutines.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace vantrel {

namespace {

// Keeps the last value answer given through the prompt service while it is installed, so a
// caller can tell an answer the prompt routine did not store (a negative count) from one it did.
class AnswerWatch final : public PromptService {
public:
    AnswerWatch() : inner_(platform().prompts()) { platform().setPrompts(this); }
    ~AnswerWatch() override { platform().setPrompts(&inner_); }
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    std::optional<QString> askValue(const ValuePrompt& prompt) override {
        last = inner_.askValue(prompt);
        return last;
    }
    std::optional<bool> askYesNo(const YesNoPrompt& prompt) override { return inner_.askYesNo(prompt); }

    std::optional<QString> last;

private:
    PromptService& inner_;
};

// Asks the number of holes of one set with `ask` (a prompt routine on a copy of the member).
// A negative answer is refused with a message and asked again, and so is one beyond a 16-bit
// count (the prompt has said so); an answer above `limit` gives `limit`, with `overLimit` shown
// when it is not empty. False when the user cancelled.
template <class T, class Ask>
bool AskSetCount(T& member, Ask ask, int limit, const QString& overLimit, const QString& title) {
    for (;;) {
        T value = member;
        double answered = 0;
        {
            AnswerWatch watch;
            if (!ask(value))
                return false;
            answered = watch.last ? RoundWhole(LeadingNumber(*watch.last)) : 0.0;
        }
        if (!CheckedInt16(answered))
            continue;
        if (answered < 0) {
            ShowMessage(QString::fromLatin1(kNegativeNotAllowed), title, MsgIcon::Information);
            continue;
        }
        if (answered > limit) {
            if (!overLimit.isEmpty())
                ShowMessage(overLimit, title, MsgIcon::Information);
            member = static_cast<T>(limit);
            return true;
        }
        member = value;
        return true;
    }
}

// A choice as step by step takes it: the prompt routine `ask` runs on a copy of the member and
// its answer is read again here, so that a name of `names` (code 1 first) typed in any case and
// between blanks is that choice. A name that is none of them, or one `refusal` gives a reason
// against, is told and asked again, so no section is left without a choice it can use. False
// when the user cancelled.
template <class T, class Ask>
bool AskChoiceInAnyCase(T& member, Ask ask, const QStringList& names, const QString& caption,
                        QString (*refusal)(int code, int context) = nullptr, int context = 0) {
    for (;;) {
        T value = member;
        QString typed;
        {
            AnswerWatch watch;
            if (!ask(value))
                return false;
            typed = watch.last.value_or(QString()).trimmed();
        }
        int code = 0;
        for (int i = 0; i < names.size() && code == 0; ++i)
            if (typed.compare(names[i], Qt::CaseInsensitive) == 0)
                code = i + 1;
        if (code == 0) {
            ShowMessage(typed + QStringLiteral(" is not in the list. Choose one of: ") +
                            names.join(QStringLiteral(", ")),
                        caption, MsgIcon::Information);
            continue;
        }
        if (refusal != nullptr) {
            if (const QString why = refusal(code, context); !why.isEmpty()) {
                ShowMessage(why, caption, MsgIcon::Information);
                continue;
            }
        }
        member = static_cast<T>(code);
        return true;
    }
}

QStringList NamesOf(QString (*name)(int code), int count) {
    QStringList names;
    for (int code = 1; code <= count; ++code)
        names << name(code);
    return names;
}

bool AskToothStyle(std::int16_t& style) {
    return AskChoiceInAnyCase(
        style, [](std::int16_t& v) { return EnterToothStyle(v); }, ToothStyleNames(),
        QStringLiteral("Saw Tooth Style"));
}

bool AskInvoluteSize(std::int16_t& size) {
    QStringList names;
    for (const char* text : kInvoluteSizeTexts)
        names << QString::fromLatin1(text);
    return AskChoiceInAnyCase(
        size, [](std::int16_t& v) { return EnterInvoluteSizeStyle(v); }, names,
        QStringLiteral("Involute Size and Style"));
}

// A slot style the tooth takes; one it does not take is refused in the slot editor's words.
bool AskSlotStyle(std::int16_t& style, std::int16_t toothStyle) {
    return AskChoiceInAnyCase(
        style, [toothStyle](std::int16_t& v) { return EnterSlotStyle(v, toothStyle); },
        NamesOf(SlotStyleName, 4), QStringLiteral("Slot Style"),
        [](int code, int tooth) {
            return SlotStyleAllowed(tooth, code) ? QString() : SlotStyleRefusal(code);
        },
        toothStyle);
}

// The tooth pitch used for the gullet defaults; nothing when the saw has no positive diameter
// or number of teeth to take it from.
std::optional<double> PitchForDefaults(const SawData& saw) {
    if (!(saw.Diameter > 0) || saw.NumTeeth <= 0)
        return std::nullopt;
    return saw.Diameter * kPi / saw.NumTeeth;
}

// An optional gullet value after its prompt: when cancelled it becomes pitch x factor, or keeps
// the value it held when there is no pitch.
void DefaultOnCancel(bool answered, double& value, const std::optional<double>& pitch, double factor) {
    if (!answered && pitch)
        value = RoundPlaces(*pitch * factor);
}

// The gullet width on cancel: the rounded tooth pitch x 0.333 (0 without a pitch).
void AskGulletWidth(SawData& saw, const std::optional<double>& pitch) {
    if (!EnterGulletWidth(saw.GulletWidth))
        saw.GulletWidth = pitch ? RoundPlaces(ToothPitch(saw.Diameter, saw.NumTeeth) * 0.333) : 0.0;
}

void AskGulletValues(SawData& saw) {
    const std::optional<double> pitch = PitchForDefaults(saw);
    const int style = saw.ToothStyle;
    if (!MultiRadiusStyle(style)) {
        DefaultOnCancel(EnterGulletRadius(saw.GulletRadius), saw.GulletRadius, pitch, 0.18);
        return;
    }
    DefaultOnCancel(EnterFirstGulletRadius(saw.Gullet1stRadius), saw.Gullet1stRadius, pitch, 0.1);
    DefaultOnCancel(EnterSecondGulletRadius(saw.Gullet2ndRadius, saw.ToothStyle), saw.Gullet2ndRadius, pitch,
                    0.3);
    if (ToothStyleUses(style, ToothValue::Gullet3rdRadius))
        DefaultOnCancel(EnterThirdGulletRadius(saw.Gullet3rdRadius), saw.Gullet3rdRadius, pitch, 0.1);
    AskGulletWidth(saw, pitch);
    if (ToothStyleUses(style, ToothValue::GulletBottomAngle) &&
        !EnterGulletBottomAngle(saw.GulletBottomAngle))
        saw.GulletBottomAngle = 5;
}

// The seat and the general values after it. True when the plate thickness or the tip kerf was
// answered.
bool AskSeatAndGeneral(SawData& saw) {
    bool general = false;
    auto askPlate = [&] {
        if (EnterPlateThickness(saw.General.PlateThickness)) {
            saw.HasGeneral = kOn;
            general = true;
        }
    };
    auto noSeat = [&] {
        saw.Seat = kOff;
        saw.SeatWidth = 0;
        saw.SeatHeight = 0;
    };
    if (!EnterSeat(saw.Seat)) {
        askPlate(); // the seat stays as it was
        return general;
    }
    if (isOn(saw.Seat)) {
        if (!EnterSeatWidth(saw.SeatWidth) || !EnterSeatHeight(saw.SeatHeight))
            noSeat();
        askPlate();
        if (EnterTipKerf(saw.General.TipKerf)) {
            saw.HasGeneral = kOn;
            general = true;
        }
    } else {
        askPlate();
        saw.SeatWidth = 0;
        saw.SeatHeight = 0;
    }
    return general;
}

// A bore file chosen with the file dialog: a path that the bore's field cannot hold whole is
// refused and the dialog opens again. False when the user cancelled.
bool AskBoreFile(BoreData& bore) {
    QString path = BoreFilePath(bore);
    for (;;) {
        if (!BrowseBoreDxf(path))
            return false;
        if (TakeBoreFile(bore, path))
            return true;
    }
}

// Why the bore's entry (JudgeBoreEntry) refuses the bore `candidate` on `saw`; empty when it
// takes it, and without a saw.
QString BoreEntryFaultOn(const SawData* saw, const BoreData& candidate) {
    return saw != nullptr ? JudgeBoreEntry(*saw, candidate) : QString();
}

// An answer asked again while the bore's entry rule refuses the bore it makes on `saw`
// (BoreEntryFault), shown: false when it is cancelled. Without a saw, asked once.
template <typename T, typename Ask>
bool AskInsideTheBlade(BoreData& bore, T BoreData::*member, Ask ask, const SawData* saw) {
    for (;;) {
        BoreData candidate = bore;
        if (!ask(candidate.*member))
            return false;
        const QString fault = BoreEntryFaultOn(saw, candidate);
        if (fault.isEmpty()) {
            bore.*member = candidate.*member;
            return true;
        }
        ShowMessage(fault, ProgramTitle());
    }
}

// An optional involute answer, judged as AskInsideTheBlade judges a round or lobe bore's and
// asked again while refused: true when answered. A cancel keeps what the prompt leaves for it
// (the nominal inside diameter in an empty field), unless that is refused too.
template <typename T, typename Ask>
bool AskInvoluteInsideTheBlade(BoreData& bore, T BoreData::*member, Ask ask, const SawData* saw) {
    for (;;) {
        BoreData candidate = bore;
        const bool answered = ask(candidate.*member);
        const QString fault = BoreEntryFaultOn(saw, candidate);
        if (fault.isEmpty())
            bore.*member = candidate.*member;
        if (fault.isEmpty() || !answered)
            return answered;
        ShowMessage(fault, ProgramTitle());
    }
}

// The involute spline questions, each judged on `saw` as the round and lobe bores are; false
// after a cancelled required answer.
bool AskInvoluteBore(BoreData& bore, const SawData* saw) {
    bore.InvoluteFlag = 1;
    if (!EnterBoreManufacturer(bore))
        return false;
    if (!AskInsideTheBlade(
            bore, &BoreData::InvoluteSize, [](std::int16_t& v) { return AskInvoluteSize(v); }, saw))
        return false;
    const std::int16_t size = bore.InvoluteSize;
    // The outside diameter is asked only for a top answered as not rounded.
    if (AskInvoluteInsideTheBlade(
            bore, &BoreData::RoundedTop, [](Flag16& v) { return EnterInvoluteRoundedTop(v); }, saw) &&
        !isOn(bore.RoundedTop))
        AskInvoluteInsideTheBlade(
            bore, &BoreData::MajorDiameter,
            [size](double& v) { return EnterInvoluteOutsideDiameter(v, size); }, saw);
    // A cancel leaves the nominal inside diameter in an empty field; nothing more to do here.
    AskInvoluteInsideTheBlade(
        bore, &BoreData::MinorDiameter, [size](double& v) { return EnterInvoluteInsideDiameter(v, size); },
        saw);
    if (!AskInvoluteInsideTheBlade(
            bore, &BoreData::InvoluteClearance, [](double& v) { return EnterInvoluteClearance(v); }, saw))
        bore.InvoluteClearance = kInvoluteClearanceMin;
    if (!AskInvoluteInsideTheBlade(
            bore, &BoreData::InvoluteFilletRadius, [](double& v) { return EnterInvoluteFilletRadius(v); },
            saw))
        bore.InvoluteFilletRadius = 0;
    return true;
}

// The questions of the bore style; false after a cancelled required answer. With a saw, a bore
// diameter, a number of lobes or an involute value that cannot be drawn on it is refused and
// asked again.
bool AskBoreByStyle(BoreData& bore, const SawData* saw) {
    switch (bore.BoreStyle) {
    case RoundBore:
        return AskInsideTheBlade(
            bore, &BoreData::BoreDiameter, [](double& v) { return EnterRoundBoreDiameter(v); }, saw);
    case ImportBore:
        return AskBoreFile(bore);
    case LobeSpline:
        if (!EnterSplineMajorDiameter(bore.MajorDiameter) || !EnterSplineMinorDiameter(bore.MinorDiameter))
            return false;
        LimitLobeMinorDiameter(bore);
        return AskInsideTheBlade(
                   bore, &BoreData::NumLobes, [](std::int16_t& n) { return EnterNumLobes(n); }, saw) &&
               AskInsideTheBlade(
                   bore, &BoreData::LobeDiameter, [](double& v) { return EnterLobeDiameter(v); }, saw);
    case InvoluteSpline:
        return AskInvoluteBore(bore, saw);
    default: // Other Bore, or an answer that named no style
        return true;
    }
}

// Slot width limits against the hole: an Outside or Inside slot as every window holds it; a
// Simple slot here is kept 0.01 inside its hole and at least 0.03 wide (the slot editor and the
// tabbed dialog let it reach the hole and go down to 0).
void LimitAnsweredSlotWidth(SlotSet& set) {
    if (set.Style != SimpleSlot) {
        set.Width = LimitSlotWidth(set.Style, set.Width, set.HoleDiameter);
        return;
    }
    if (set.Width > set.HoleDiameter)
        set.Width = set.HoleDiameter - 0.01;
    if (set.Width < 0.03)
        set.Width = 0.03;
}

// Whether slot set `index` as the saw holds it is refused (JudgeSlotSetEntry).
bool SlotSetRefused(const SawData& saw, int index) {
    const SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    return !SlotSetEntryTakes(saw, index, set) || !JudgeSlotSetEntry(saw, index, set).isEmpty();
}

// A value of slot set `index` asked again while the set it makes cannot be drawn on the saw or
// runs into the parts it draws (SlotSetEntryFault), the limit named by the value asked
// (SlotSetValueFault), or, at its last prompt, leaves an outline that cannot be cut
// (JudgeSlotSetValue): false when it is cancelled. Where no value of it takes the set, the answer
// is taken: while `later` a value asked after it can still clear the set, and its prompt judges
// it; at the last prompt the rule's head is told once with "no slots of this set fit there", and
// the set is not kept (KeepSlotSetTaken). Before the start angle of a set that has one, a set the
// start angle can turn clear of the parts in its way is taken too: the start angle is the value
// that clears it, and its prompt judges it. `ask` reads the answer into the candidate set's value
// and holds it to the value's own limits.
template <typename Ask>
bool AskDrawableSlotValue(SawData& saw, int index, double SlotSet::*member, SlotValue asked, bool later,
                          Ask ask) {
    SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    const bool startLater = later && set.Style != QuietSlot && asked != SlotValue::StartAngle;
    for (;;) {
        SlotSet candidate = set;
        if (!ask(candidate.*member, candidate))
            return false;
        const SlotValueRefusal refusal = JudgeSlotSetValue(saw, index, candidate, asked, !later);
        if (refusal.told.isEmpty() || !refusal.clears ||
            (startLater && SlotSetValueFault(saw, index, candidate, SlotValue::StartAngle).clears)) {
            set = candidate;
            if (!refusal.told.isEmpty() && !later)
                ShowMessage(refusal.told, ProgramTitle());
            return true;
        }
        ShowMessage(refusal.told, ProgramTitle());
    }
}

// After the questions of slot set `index`: a set still refused (no value asked cleared it, or the
// prompt that could was cancelled) is not kept. A second set is emptied and the saw keeps its
// first; a refused first set ends the slots' questions (false).
bool KeepSlotSetTaken(SawData& saw, int index) {
    if (!SlotSetRefused(saw, index))
        return true;
    if (index == 0)
        return false;
    ClearSlotSetRecord(saw, index);
    return true;
}

// The questions of one slot set by its style. False after a cancelled required answer; a
// cancelled optional answer ends the set's questions with true. Each answer is judged as the
// value it is (AskDrawableSlotValue); the set is judged against the other parts once the value
// that can clear it, the start angle of a Simple, Outside or Inside set, has been asked, and a
// set left refused when its questions end is not kept (KeepSlotSetTaken).
bool AskSlotSetByStyle(SawData& saw, int index) {
    SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    const bool hasStart = set.Style != QuietSlot;
    auto totalLength = [&] {
        return AskDrawableSlotValue(saw, index, &SlotSet::TotalLength, SlotValue::TotalLength, true,
                                    [](double& v, SlotSet&) { return EnterSlotTotalLength(v); });
    };
    // The hook, width and start angle move the slots too: each is judged as the lengths are. The
    // hook is a Quiet set's last question.
    auto hook = [&] {
        return AskDrawableSlotValue(saw, index, &SlotSet::HookAngle, SlotValue::HookAngle, hasStart,
                                    [](double& v, SlotSet&) {
                                        if (!EnterSlotHookAngle(v))
                                            return false;
                                        TestHookAngle(v);
                                        return true;
                                    });
    };
    auto width = [&] {
        return AskDrawableSlotValue(saw, index, &SlotSet::Width, SlotValue::Width, true,
                                    [](double& v, SlotSet& candidate) {
                                        if (!EnterSlotWidth(v))
                                            return false;
                                        LimitAnsweredSlotWidth(candidate);
                                        return true;
                                    });
    };
    auto startAngle = [&] {
        if (!AskDrawableSlotValue(saw, index, &SlotSet::StartAngle, SlotValue::StartAngle, false,
                                  [](double& v, SlotSet&) { return EnterSlotStartAngle(v); }))
            return false;
        if (saw.NumTeeth > 0)
            SnapSlotStartAngle(saw, static_cast<std::int16_t>(index));
        return true;
    };
    // The start angle, asked after the questions before it, or after a cancel among them while
    // the set is refused: it is the value that can turn the set clear of the other parts.
    auto startAngleAfter = [&](bool answered) {
        if (answered || SlotSetRefused(saw, index))
            startAngle();
    };
    // The Outside and Inside questions after their first: false means a cancelled bolt circle.
    auto outsideRest = [&] {
        if (hook() && width() && EnterSlotHoleCentered(set.HoleCentered)) {
            if (!AskDrawableSlotValue(saw, index, &SlotSet::BoltCircle, SlotValue::BoltCircle, true,
                                      [](double& v, SlotSet&) { return EnterSlotBoltCircle(v); }))
                return false;
            startAngleAfter(true);
        } else {
            startAngleAfter(false);
        }
        return KeepSlotSetTaken(saw, index);
    };
    switch (set.Style) {
    case SimpleSlot:
        if (!totalLength())
            return false;
        startAngleAfter(hook() && width());
        return KeepSlotSetTaken(saw, index);
    case QuietSlot:
        if (!totalLength())
            return false;
        hook();
        return KeepSlotSetTaken(saw, index);
    case OutsideSlot:
        return outsideRest();
    case InsideSlot:
        if (!EnterSlotFaceLength(set.FaceLength))
            return false;
        return outsideRest();
    default:
        return true;
    }
}

bool AskSlotSet(SawData& saw, int index) {
    SlotSet& set = saw.SlotSet[static_cast<std::size_t>(index)];
    if (!AskSlotStyle(set.Style, saw.ToothStyle))
        return false;
    // No more than 12, nor more than the saw has teeth, told as every window tells it.
    const int most = saw.NumTeeth >= 1 ? std::min<int>(kMaxSlotsPerSet, saw.NumTeeth) : kMaxSlotsPerSet;
    const bool number = AskSetCount(
        set.Number, [](std::int16_t& n) { return EnterSlotNumber(n); }, most,
        TypedSlotCount(most + 1, saw).told, QStringLiteral("Number of Slots"));
    if (!number || !EnterSlotHoleDiameter(set.HoleDiameter))
        return false;
    return AskSlotSetByStyle(saw, index);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Tooth

namespace {

// A value of the first pinhole set, asked again while the set it makes is one no window takes
// (beyond the blade, on the bore or a keyway: PinholeSetFault) or whose outline cannot be cut
// (JudgePinholeEntry), the limit shown: false when it is cancelled.
template <typename Ask>
bool AskPinholeValueOnTheBlade(SawData& saw, double PinholeSet::*member, PinholeValue entered, Ask ask) {
    PinholeSet& p = saw.PinholeSet[0];
    for (;;) {
        PinholeSet candidate = p;
        if (!ask(candidate.*member))
            return false;
        const QString fault = JudgePinholeEntry(saw, 0, candidate, entered);
        if (fault.isEmpty()) {
            p = candidate;
            return true;
        }
        ShowMessage(fault, ProgramTitle());
    }
}

// A value of the first keyway set, asked again while the set would not fit round the bore (the
// questions make one set), or the keyways it makes would cut into the pinholes or the slots the
// saw draws, or their outline cannot be cut (JudgeKeywayEntry), the limit shown: false when it is
// cancelled.
template <typename Ask>
bool AskKeywayValueClearOfPinholes(SawData& saw, double KeywaySet::*member, KeywayValue entered, Ask ask) {
    KeywaySet& k = saw.KeywaySet[0];
    for (;;) {
        KeywaySet candidate = k;
        if (!ask(candidate.*member))
            return false;
        const QString fault = JudgeKeywayEntry(saw, 0, candidate, entered, KeywayFitOver::EnteredSet);
        if (fault.isEmpty()) {
            k = candidate;
            return true;
        }
        ShowMessage(fault, ProgramTitle());
    }
}

// The first set's keyway width, narrower than the bore and leaving the keyways room round it:
// an answer that is not is refused and asked again.
bool EnterKeywayWidthInBore(SawData& saw) {
    KeywaySet& k = saw.KeywaySet[0];
    for (;;) {
        double typed = k.Width;
        if (!EnterKeywayWidth(typed))
            return false;
        if (!KeywayWidthFits(typed, saw.Bore.BoreDiameter)) {
            ShowMessage(QString::fromLatin1(kKeywayTooWide), ProgramTitle());
            continue;
        }
        // The questions make one set. The depth is asked next and does not decide the fit: the
        // set is judged whole.
        KeywaySet entered = k;
        entered.Width = typed;
        if (!(entered.Depth > 0))
            entered.Depth = 1;
        const QString refusal = KeywayEntryRefusal(std::span(&entered, 1), 0, saw.Bore.BoreDiameter);
        if (refusal.isEmpty()) {
            k.Width = typed;
            return true;
        }
        ShowMessage(refusal, ProgramTitle());
    }
}

// The number of teeth, held to the most the drawing holds for the tooth as far as it is known,
// as in every window.
bool EnterTeethCount(SawData& saw) {
    if (!EnterNumTeeth(saw.NumTeeth))
        return false;
    if (const int most = MostTeethDrawn(saw); saw.NumTeeth > most) {
        ShowMessage(TooManyTeethText(saw), QStringLiteral("Number of Teeth"), MsgIcon::Information);
        saw.NumTeeth = static_cast<std::int16_t>(most);
    }
    return true;
}

} // namespace

QString ToothNotDrawableReason(const SawData& saw) {
    const QString why = ToothCutFault(saw);
    return why.isEmpty() ? why : why + QLatin1Char('.');
}

void ResetToothInput(SawData& saw) {
    saw.HasTooth = kOff;
    saw.ToothStyle = NoToothStyle;
    saw.Diameter = 0;
    saw.NumTeeth = 0;
    saw.TipClearance = 0;
    saw.Seat = kOff;
    saw.SeatWidth = 0;
    saw.SeatHeight = 0;
    saw.HookAngle = 0;
    saw.ClearanceAngle = 0;
    saw.GulletRadius = 0;
    saw.GulletDepth = 0;
    saw.GulletBackAngle = 0;
    saw.GulletBackRadius = 0;
    saw.GulletBottomAngle = 0;
}

bool EnterToothData(SawData& saw, ToothEntryPlace place) {
    const bool required = AskToothStyle(saw.ToothStyle) && [&] {
        // The back radius and the clearance of a style that has none are emptied at once; the
        // gullet radii are asked by style later.
        if (IsToothStyle(saw.ToothStyle))
            for (const ToothValue v : {ToothValue::GulletBackRadius, ToothValue::ClearanceAngle})
                if (!ToothStyleUses(saw.ToothStyle, v))
                    saw.*ToothValueMember(v) = 0;
        return EnterDiameter(saw.Diameter) && EnterTeethCount(saw) && EnterHookAngle(saw.HookAngle);
    }();
    if (!required) {
        ResetToothInput(saw);
        return false;
    }
    if (ToothStyleUses(saw.ToothStyle, ToothValue::ClearanceAngle) &&
        !EnterClearanceAngle(saw.ClearanceAngle))
        saw.ClearanceAngle = 8;
    EnterTipClearance(saw.TipClearance);
    // The saw's type is asked again in the general information once its plate or kerf changed.
    if (AskSeatAndGeneral(saw))
        saw.General.TypeOfSaw = "";
    AskGulletValues(saw);
    if (!EnterGulletDepth(saw.GulletDepth))
        saw.GulletDepth = 0;
    if (!EnterGulletBackAngle(saw.GulletBackAngle))
        saw.GulletBackAngle = 15;
    // A style without a back radius empties it; with no style it stays as it is.
    if (IsToothStyle(saw.ToothStyle) && (!ToothStyleUses(saw.ToothStyle, ToothValue::GulletBackRadius) ||
                                         !EnterGulletBackRadius(saw.GulletBackRadius)))
        saw.GulletBackRadius = 0;
    const QString why = ToothNotDrawableReason(saw);
    if (!why.isEmpty()) {
        saw.HasTooth = kOff;
        const QString kept =
            place == ToothEntryPlace::ToothEditor
                ? QStringLiteral("Your answers are kept in the Tooth Shape Editor: finish the tooth here, "
                                 "then send it once it is drawn.")
                : QStringLiteral("Your answers are kept with the saw. Open the Tooth Shape Editor to "
                                 "finish the tooth; slots can be added once the tooth is drawn.");
        ShowMessage(ToothNotDrawnYet(saw, kept), QStringLiteral("Tooth Shape"), MsgIcon::Information);
        return true;
    }
    saw.HasTooth = kOn;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Bore

void ResetBoreInput(SawData& saw) {
    saw.HasBore = kOff;
    ClearBore(saw.Bore, BoreClearing::ShapeAndInvoluteSize);
}

bool EnterBoreStyleStepByStep(std::uint8_t& boreStyle) {
    return AskChoiceInAnyCase(
        boreStyle, [](std::uint8_t& v) { return EnterBoreStyle(v); }, NamesOf(BoreStyleName, 5),
        QStringLiteral("Saw Bore Style"));
}

bool EnterBoreByStyle(BoreData& bore, const SawData* saw) {
    return AskBoreByStyle(bore, saw);
}

bool EnterBoreData(SawData& saw) {
    if (!EnterBore(saw.HasBore) || !isOn(saw.HasBore))
        return false;
    if (!EnterBoreStyleStepByStep(saw.Bore.BoreStyle) || !AskBoreByStyle(saw.Bore, &saw)) {
        ResetBoreInput(saw);
        return false;
    }
    saw.HasBore = kOn;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Keyways

void ResetKeywayInput(SawData& saw) {
    saw.HasKeyways = kOff;
    for (int i = 0; i < 3; ++i)
        EmptyKeywaySet(saw.KeywaySet[static_cast<std::size_t>(i)]);
}

bool EnterKeywayData(SawData& saw) {
    if (!EnterKeyways(saw.HasKeyways) || !isOn(saw.HasKeyways))
        return false;
    KeywaySet& k = saw.KeywaySet[0];
    k.Sets = 1;
    const bool number = AskSetCount(
        k.Number, [](std::uint8_t& n) { return EnterKeywayNumber(n); }, kMaxKeywaysPerSet, QString(),
        QStringLiteral("Number of Keyways"));
    // No keyway, no keyways: 0 answered is the same as No. The depth makes the set whole: from
    // there on each answer is judged against the pinholes the saw draws.
    if (!number || k.Number == 0 || !EnterKeywayWidthInBore(saw) ||
        !AskKeywayValueClearOfPinholes(saw, &KeywaySet::Depth, KeywayValue::Depth,
                                       [](double& v) { return EnterKeywayDepth(v); }) ||
        !AskKeywayValueClearOfPinholes(saw, &KeywaySet::FilletRadius, KeywayValue::FilletRadius,
                                       [](double& v) { return EnterKeywayRadius(v); })) {
        ResetKeywayInput(saw);
        return false;
    }
    ClampKeywayRadius(k);
    AskKeywayValueClearOfPinholes(saw, &KeywaySet::StartAngle, KeywayValue::StartAngle, [](double& v) {
        if (!EnterKeywayStartAngle(v))
            return false;
        NormalizeAngle(v);
        return true;
    });
    return true;
}

// ---------------------------------------------------------------------------------------------
// Pinholes

void ResetPinholeInput(SawData& saw) {
    saw.HasPinholes = kOff;
    for (int i = 0; i < 4; ++i)
        EmptyPinholeSet(saw.PinholeSet[static_cast<std::size_t>(i)]);
}

bool EnterPinholeData(SawData& saw) {
    if (!EnterPinholes(saw.HasPinholes) || !isOn(saw.HasPinholes))
        return false;
    PinholeSet& p = saw.PinholeSet[0];
    p.Sets = 1;
    const bool number = AskSetCount(
        p.Number, [](std::int16_t& n) { return EnterPinholeNumber(n); }, kMaxPinholesPerSet,
        QString::fromLatin1(kTooManyPinholes),
        QStringLiteral("Number of Pinholes"));
    // No pinhole, no pinholes: 0 answered is the same as No.
    const bool bolt = number && p.Number != 0 && EnterPinholeDiameter(p.Diameter) &&
                      AskPinholeValueOnTheBlade(saw, &PinholeSet::BoltCircle, PinholeValue::BoltCircle,
                                                [](double& v) { return EnterPinholeBoltCircle(v); });
    if (!bolt) {
        ResetPinholeInput(saw);
        return false;
    }
    // The start angle turns the pinholes round the bore's keyways: judged as the bolt circle is.
    if (AskPinholeValueOnTheBlade(saw, &PinholeSet::StartAngle, PinholeValue::Any,
                                  [](double& v) { return EnterPinholeStartAngle(v); }))
        NormalizeAngle(p.StartAngle);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Slots

void ResetSlotInput(SawData& saw) {
    saw.HasSlots = kOff;
    for (SlotSet& s : saw.SlotSet) {
        ClearSlotSetValues(s);
        s.Sets = 0;
    }
}

bool EnterSlotData(SawData& saw) {
    if (!EnterSlots(saw.HasSlots) || !isOn(saw.HasSlots))
        return false;
    // No set, no slots: 0 sets answered is the same as No.
    if (!EnterSlotSets(saw.SlotSet[0].Sets) || saw.SlotSet[0].Sets < 1) {
        ResetSlotInput(saw);
        return false;
    }
    const int sets = saw.SlotSet[0].Sets;
    saw.SlotSet[1].Sets = saw.SlotSet[0].Sets;
    for (int i = 0; i < sets && i < kSlotSetsUsed; ++i) {
        if (!AskSlotSet(saw, i)) {
            ResetSlotInput(saw);
            return false;
        }
    }
    return true;
}

} // namespace vantrel
