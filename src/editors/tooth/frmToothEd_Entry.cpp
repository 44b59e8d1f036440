// The tooth editor's value entry: a click on a value opens its prompt (dialog mode), Enter in its
// box takes the typed expression (typing mode); each value's limits, what its box shows and
// when, the redraw, the walk of the focus after Enter, the seat and the tooth style choice.
#include "editors/tooth/frmToothEd.h"

#include "document/EntryRules.h"
#include "document/Numbers.h"
#include "document/ToothStyles.h"
#include "features/drawing/DrawingFit.h"
#include "features/teeth/ToothCut.h"
#include "geometry/TeethEntities.h"
#include "platform/Platform.h"
#include "platform/ProgramTitle.h"
#include "prompts/PromptRoutines.h"
#include "widgets/ValueBox.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace vantrel {

namespace {

void ShowInputMessage(const QString& text) {
    ShowMessage(text, ProgramTitle());
}

// The least gullet radii by style (document/ToothStyles).
double FirstRadiusMinimum(int) {
    return kLeastFirstGulletRadius;
}
double SecondRadiusMinimum(int style) {
    return LeastSecondGulletRadius(style);
}
double ThirdRadiusMinimum(int) {
    return kLeastThirdGulletRadius;
}

} // namespace

// One numeric tooth value: its box, member and prompt, when its box is written, whether a bad
// typed expression brings a second message, whether leaving the box rewrites it, and its least
// value by style.
struct frmToothEd::NumericField {
    const char* box;
    double SawData::*member;
    bool (*ask)(SawData&);
    // Written at once (before the redraw) after a caption click, a box click and Enter; else
    // only once the tooth is drawn.
    bool atOnceCaption;
    bool atOnceBox;
    bool atOnceTyping;
    bool secondMessage;
    bool rewrittenOnLeave;
    double (*minimum)(int style);
    // Seat width and height: only with a seat.
    bool seatSize;
};

namespace {

// clang-format off
const auto kAskDiameter = [](SawData& s) { return EnterDiameter(s.Diameter); };
const auto kAskHook = [](SawData& s) { return EnterHookAngle(s.HookAngle); };
const auto kAskClear = [](SawData& s) { return EnterClearanceAngle(s.ClearanceAngle); };
const auto kAskTip = [](SawData& s) { return EnterTipClearance(s.TipClearance); };
const auto kAskSeatWidth = [](SawData& s) { return EnterSeatWidth(s.SeatWidth); };
const auto kAskSeatHeight = [](SawData& s) { return EnterSeatHeight(s.SeatHeight); };
const auto kAskRadius = [](SawData& s) { return EnterGulletRadius(s.GulletRadius); };
const auto kAsk1st = [](SawData& s) { return EnterFirstGulletRadius(s.Gullet1stRadius); };
const auto kAsk2nd = [](SawData& s) { return EnterSecondGulletRadius(s.Gullet2ndRadius, s.ToothStyle); };
const auto kAsk3rd = [](SawData& s) { return EnterThirdGulletRadius(s.Gullet3rdRadius); };
const auto kAskBottom = [](SawData& s) { return EnterGulletBottomAngle(s.GulletBottomAngle); };
const auto kAskWidth = [](SawData& s) { return EnterGulletWidth(s.GulletWidth); };
const auto kAskDepth = [](SawData& s) { return EnterGulletDepth(s.GulletDepth); };
const auto kAskBackAngle = [](SawData& s) { return EnterGulletBackAngle(s.GulletBackAngle); };
const auto kAskBackRadius = [](SawData& s) { return EnterGulletBackRadius(s.GulletBackRadius); };
// clang-format on

} // namespace

void frmToothEd::WireValueEntry() {
    // clang-format off
    static const NumericField fields[] = {
        // box                    member                        prompt          cap    box    typing 2nd msg leave  minimum              seat size
        {"txtDiameter",           &SawData::Diameter,           kAskDiameter,   true,  true,  true,  false, true,  nullptr,             false},
        {"txtHook",               &SawData::HookAngle,          kAskHook,       true,  true,  true,  true,  true,  nullptr,             false},
        {"txtClear",              &SawData::ClearanceAngle,     kAskClear,      true,  true,  true,  true,  true,  nullptr,             false},
        {"txtTipClearance",       &SawData::TipClearance,       kAskTip,        true,  true,  true,  true,  true,  nullptr,             false},
        {"txtSeatWidth",          &SawData::SeatWidth,          kAskSeatWidth,  true,  true,  true,  true,  true,  nullptr,             true},
        {"txtSeatHeight",         &SawData::SeatHeight,         kAskSeatHeight, true,  true,  true,  true,  true,  nullptr,             true},
        {"txtGulletRadius",       &SawData::GulletRadius,       kAskRadius,     false, true,  true,  true,  true,  nullptr,             false},
        {"txt1stGulletRad",       &SawData::Gullet1stRadius,    kAsk1st,        true,  true,  false, false, false, &FirstRadiusMinimum, false},
        {"txt2ndGulletRad",       &SawData::Gullet2ndRadius,    kAsk2nd,        true,  true,  false, false, false, &SecondRadiusMinimum, false},
        {"txt3rdGulletRad",       &SawData::Gullet3rdRadius,    kAsk3rd,        true,  true,  false, false, false, &ThirdRadiusMinimum, false},
        {"txtGulletBottomAngle",  &SawData::GulletBottomAngle,  kAskBottom,     true,  true,  false, true,  false, nullptr,             false},
        {"txtGulletWidth",        &SawData::GulletWidth,        kAskWidth,      true,  true,  false, false, false, nullptr,             false},
        {"txtGulletDepth",        &SawData::GulletDepth,        kAskDepth,      false, false, false, true,  true,  nullptr,             false},
        {"txtGulletBackAngle",    &SawData::GulletBackAngle,    kAskBackAngle,  false, true,  true,  true,  true,  nullptr,             false},
        {"txtGulletBackRadius",   &SawData::GulletBackRadius,   kAskBackRadius, false, false, false, false, true,  nullptr,             false},
    };
    // clang-format on
    for (const NumericField& f : fields) {
        ValueBox* b = Binder(QString::fromLatin1(f.box));
        b->promptFromCaption = [this, &f] { EnterNumeric(f, EntryPath::Caption); };
        b->prompt = [this, &f] { EnterNumeric(f, EntryPath::Box); };
        b->enter = [this, &f] { EnterNumeric(f, EntryPath::Typing); };
        if (f.rewrittenOnLeave)
            b->leave = [this, &f] { LeaveNumeric(f); };
        if (f.seatSize) {
            // Without a seat any key released in the box puts "N/A" back.
            b->box()->installEventFilter(this);
        }
    }

    // What each box stands for, so that after every entry it shows what the saw holds: the
    // seat sizes only with a seat, the areas only while they can be computed, the face length
    // once there is one.
    for (const NumericField& f : fields) {
        Binder(QString::fromLatin1(f.box))->stored = [this, &f]() -> std::optional<double> {
            if (f.seatSize && !isOn(ToothSaw.Seat))
                return std::nullopt;
            return ToothSaw.*f.member;
        };
    }
    const struct {
        const char* box;
        double SawData::*member;
    } computed[] = {{"txtGulletBite", &SawData::TotalGulletArea},
                    {"txtAreaBelowTip", &SawData::AreaBelowTipActual}};
    for (const auto& c : computed) {
        Binder(QString::fromLatin1(c.box))->stored = [this, member = c.member]() -> std::optional<double> {
            if (!ToothAreasShown(ToothSaw))
                return std::nullopt;
            return ToothSaw.*member;
        };
    }
    Binder(QStringLiteral("txtToothFaceLength"))->stored = [this]() -> std::optional<double> {
        if (!(ToothSaw.ToothFaceLength > 0))
            return std::nullopt;
        return ToothSaw.ToothFaceLength;
    };

    ValueBox* teeth = Binder(QStringLiteral("txtNumTeeth"));
    teeth->form = ValueBox::Form::Count;
    teeth->stored = [this]() -> std::optional<double> { return ToothSaw.NumTeeth; };
    teeth->prompt = [this] { EnterNumTeethValue(EntryPath::Box); };
    teeth->enter = [this] { EnterNumTeethValue(EntryPath::Typing); };
    teeth->leave = [this] { Binder(QStringLiteral("txtNumTeeth"))->writeCount(ToothSaw.NumTeeth); };

    ValueBox* seat = Binder(QStringLiteral("txtSeat"));
    seat->promptFromCaption = [this] { EnterSeatDialog(false); };
    seat->prompt = [this] { EnterSeatDialog(true); };
    seat->choose = [this](int index) {
        if (DialogMode())
            return;
        const QString text = index >= 0 ? cboSeat->itemText(index) : QString();
        if (text == QStringLiteral("Yes"))
            ChooseSeat(true);
        else if (text == QStringLiteral("No"))
            ChooseSeat(false);
        RedrawAndRefresh();
    };
    seat->enterOnList = [this] { EnterSeatListOnEnter(); };

    ValueBox* style = Binder(QStringLiteral("txtToothStyle"));
    style->setBoxTexts(ValueBox::Texts{QStringLiteral("Click to activate tooth style input box."),
                                       QStringLiteral("Click to activate tooth style input box."),
                                       std::nullopt});
    style->listShowsTexts = false;
    style->prompt = [this] { EnterToothStyleDialog(); };
    style->choose = [this](int index) {
        if (DialogMode())
            return;
        ChooseStyleFromList(index);
    };
    style->enterOnList = [this] {
        ChooseStyleFromList(cboToothStyle->currentIndex());
        txtDiameter->setFocus(Qt::OtherFocusReason);
    };
}

bool frmToothEd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && !DialogMode() && !isOn(ToothSaw.Seat) &&
        (watched == txtSeatWidth || watched == txtSeatHeight)) {
        auto* box = static_cast<QLineEdit*>(watched);
        Binder(box->objectName())->write(kNA);
    }
    return EditorFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Numeric values

bool frmToothEd::RedrawAndRefresh(const std::function<void()>& afterDrawing) {
    if (!RedrawToothPreview())
        return false;
    if (afterDrawing)
        afterDrawing();
    UpdateToothInfoBoxes();
    return true;
}

void frmToothEd::EnterNumeric(const NumericField& f, EntryPath path) {
    SawData& s = ToothSaw;
    const QString name = QString::fromLatin1(f.box);
    ValueBox* b = Binder(name);
    const bool diameter = f.member == &SawData::Diameter;

    if (f.seatSize && !isOn(s.Seat)) {
        // No seat, no seat sizes: nothing is asked or taken.
        if (path != EntryPath::Caption)
            b->write(kNA);
        if (path != EntryPath::Typing)
            RedrawAndRefresh();
        return;
    }

    bool taken = false;
    if (path == EntryPath::Typing) {
        // Each Enter evaluates anew, so a bad expression has just been told by the evaluator;
        // nine values add a message of their own.
        if (const std::optional<double> typed = b->typedValue()) {
            s.*f.member = *typed;
            taken = true;
        } else if (f.secondMessage) {
            ShowInputMessage(QStringLiteral("Not a valid value"));
        }
    } else {
        taken = f.ask(s);
    }

    bool changedByRule = false;
    if (taken) {
        if (f.minimum != nullptr) {
            const double least = f.minimum(s.ToothStyle);
            if (s.*f.member < least)
                s.*f.member = least;
        }
        if (diameter && s.ToothStyle == ControlStyle && s.Diameter > 100) {
            ShowInputMessage(
                QStringLiteral("Control style saw can not exceed\n        100 inches in diameter"));
            s.Diameter = 100;
        }
    }
    // A negative diameter becomes 0 after the box, typed or clicked, answered or not; an answer
    // through the caption is taken as given.
    if (diameter && path != EntryPath::Caption && s.Diameter < 0) {
        s.Diameter = 0;
        changedByRule = true;
    }

    const bool atOnce = path == EntryPath::Caption ? f.atOnceCaption
                        : path == EntryPath::Box   ? f.atOnceBox
                                                   : f.atOnceTyping;
    if ((taken && atOnce) || changedByRule)
        b->writeValue(s.*f.member);
    RedrawAndRefresh([&] {
        if (!atOnce)
            b->writeValue(s.*f.member);
    });
    if (path == EntryPath::Typing)
        MoveFocusAfterEnter(name);
}

void frmToothEd::LeaveNumeric(const NumericField& f) {
    ValueBox* b = Binder(QString::fromLatin1(f.box));
    if (f.seatSize && !isOn(ToothSaw.Seat))
        b->write(kNA);
    else
        b->writeValue(ToothSaw.*f.member);
}

// ---------------------------------------------------------------------------------------------
// Number of teeth

void frmToothEd::EnterNumTeethValue(EntryPath path) {
    SawData& s = ToothSaw;
    ValueBox* b = Binder(QStringLiteral("txtNumTeeth"));
    const std::int16_t before = s.NumTeeth;
    auto countText = [](int n) {
        return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
    };

    if (path == EntryPath::Typing) {
        if (const std::optional<double> typed = b->typedValue()) {
            // The whole part, as every window takes a typed count.
            if (const std::optional<std::int16_t> count = TypedCount(*typed))
                s.NumTeeth = *count;
            else
                ShowInputMessage(TeethBeyondTheirField(s));
            b->writeCount(s.NumTeeth);
        }
    } else if (EnterNumTeeth(s.NumTeeth)) {
        if (b->text() != countText(s.NumTeeth))
            b->writeCount(s.NumTeeth);
    }
    if (s.NumTeeth != before && isOn(s.General.VariablePitch))
        ResetVariablePitch();

    // Also after a cancel or a bad text: a new saw has no teeth yet.
    if (s.NumTeeth < 4) {
        ShowInputMessage(
            QStringLiteral("  Saw must have at least four teeth\nfor Vantrel to calculate tooth shape!"));
        s.NumTeeth = 4;
        b->writeCount(s.NumTeeth);
        if (isOn(s.General.VariablePitch))
            ResetVariablePitch();
    } else if (const int most = MostTeethDrawn(s); s.NumTeeth > most) {
        // No more teeth than the drawing holds, the limit of every window.
        ShowInputMessage(TooManyTeethText(s));
        s.NumTeeth = static_cast<std::int16_t>(most);
        b->writeCount(s.NumTeeth);
        if (isOn(s.General.VariablePitch))
            ResetVariablePitch();
    }
    RedrawAndRefresh();
    if (path == EntryPath::Typing)
        MoveFocusAfterEnter(QStringLiteral("txtNumTeeth"));
}

// ---------------------------------------------------------------------------------------------
// Seat

void frmToothEd::EnterSeatDialog(bool fromBox) {
    SawData& s = ToothSaw;
    ValueBox* seat = Binder(QStringLiteral("txtSeat"));
    ValueBox* width = Binder(QStringLiteral("txtSeatWidth"));
    ValueBox* height = Binder(QStringLiteral("txtSeatHeight"));
    if (EnterSeat(s.Seat)) {
        if (isOn(s.Seat)) {
            seat->write(QStringLiteral("Yes"));
            seat->selectEntry(0);
            // The boxes show what the saw holds while the sizes are asked.
            width->writeValue(s.SeatWidth);
            height->writeValue(s.SeatHeight);
            if (EnterSeatWidth(s.SeatWidth))
                width->writeValue(s.SeatWidth);
            if (EnterSeatHeight(s.SeatHeight))
                height->writeValue(s.SeatHeight);
            if (fromBox)
                txtSeatHeight->setFocus(Qt::OtherFocusReason);
        } else {
            seat->write(QStringLiteral("No"));
            seat->selectEntry(1);
            s.SeatWidth = 0;
            s.SeatHeight = 0;
            width->write(kNA);
            height->write(kNA);
            if (fromBox)
                txtTipClearance->setFocus(Qt::OtherFocusReason);
        }
    }
    RedrawAndRefresh();
}

void frmToothEd::ChooseSeat(bool withSeat) {
    SawData& s = ToothSaw;
    ValueBox* width = Binder(QStringLiteral("txtSeatWidth"));
    ValueBox* height = Binder(QStringLiteral("txtSeatHeight"));
    if (withSeat) {
        Binder(QStringLiteral("txtSeat"))->write(QStringLiteral("Yes"));
        s.Seat = kOn;
        if (s.SeatWidth == 0)
            s.SeatWidth = 0.04;
        if (s.SeatHeight == 0)
            s.SeatHeight = std::clamp(s.GulletRadius, 0.2, 0.34);
        width->writeValue(s.SeatWidth);
        height->writeValue(s.SeatHeight);
    } else {
        // The sizes stay in the saw, so choosing "Yes" again brings them back.
        Binder(QStringLiteral("txtSeat"))->write(QStringLiteral("No"));
        s.Seat = kOff;
        width->write(kNA);
        height->write(kNA);
    }
}

void frmToothEd::EnterSeatListOnEnter() {
    if (cboSeat->currentIndex() == 0) {
        ChooseSeat(true);
        RedrawAndRefresh();
        txtSeatWidth->setFocus(Qt::OtherFocusReason);
    } else {
        // "No", or nothing chosen yet: "No", with the same handling as the user's choice.
        Binder(QStringLiteral("txtSeat"))->selectEntry(1);
        txtTipClearance->setFocus(Qt::OtherFocusReason);
    }
}

// ---------------------------------------------------------------------------------------------
// Focus after Enter

QWidget* frmToothEd::NextAfterEnter(const QString& from) const {
    const int style = ToothSaw.ToothStyle;
    const bool multiRadius = MultiRadiusStyle(style);
    const bool seat = isOn(ToothSaw.Seat);
    auto uses = [style](ToothValue v) { return ToothStyleUses(style, v); };
    const struct {
        const char* from;
        QWidget* to;
    } chain[] = {
        {"txtDiameter", txtNumTeeth},
        {"txtNumTeeth", txtHook},
        {"txtHook", uses(ToothValue::ClearanceAngle) ? txtClear : txtGulletRadius},
        {"txtClear", multiRadius ? txtGulletWidth : txtGulletRadius},
        {"txtGulletRadius", txtGulletBackAngle},
        {"txtGulletWidth", txt1stGulletRad},
        {"txt1stGulletRad", txt2ndGulletRad},
        {"txt2ndGulletRad", !multiRadius                        ? nullptr
                            : uses(ToothValue::Gullet3rdRadius) ? txt3rdGulletRad
                            : uses(ToothValue::GulletBottomAngle)
                                ? txtGulletBottomAngle
                                : static_cast<QWidget*>(txtGulletBackAngle)},
        {"txt3rdGulletRad", txtGulletBackAngle},
        {"txtGulletBottomAngle", txtGulletBackAngle},
        {"txtGulletBackAngle", txtGulletDepth},
        // With no style yet the back radius box is hidden: the focus stays.
        {"txtGulletDepth", IsToothStyle(style) && !uses(ToothValue::GulletBackRadius)
                               ? static_cast<QWidget*>(cboSeat)
                               : txtGulletBackRadius},
        {"txtGulletBackRadius", cboSeat},
        {"txtSeatWidth", seat ? txtSeatHeight : nullptr},
        {"txtSeatHeight", seat ? txtTipClearance : nullptr},
        {"txtTipClearance", cboToothStyle},
    };
    for (const auto& link : chain)
        if (from == QLatin1String(link.from))
            return link.to;
    return nullptr;
}

void frmToothEd::MoveFocusAfterEnter(const QString& boxName) {
    QWidget* next = NextAfterEnter(boxName);
    // A box the style hides is not moved to: the focus stays.
    if (next != nullptr && next->isVisibleTo(inputFrame()))
        next->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Tooth style

void frmToothEd::ChangeToothStyle(int style, bool fromDialog) {
    SawData& s = ToothSaw;
    if (style == s.ToothStyle || style < SquareBack || style > FlatBottom)
        return;
    // Another style always ends variable pitch.
    if (isOn(s.General.VariablePitch))
        ResetVariablePitch();
    s.ToothStyle = static_cast<std::int16_t>(style);
    ValueBox* box = Binder(QStringLiteral("txtToothStyle"));
    box->write(ToothStyleName(style));
    if (fromDialog)
        box->selectEntry(style - 1);

    ClearUnusedToothValues(s);
    ShowToothControls(style);
}

void frmToothEd::ChooseStyleFromList(int index) {
    const int style = index >= 0 ? ToothStyleCode(cboToothStyle->itemText(index)) : 0;
    if (style != 0)
        ChangeToothStyle(style, false);
    RedrawAndRefresh();
}

void frmToothEd::EnterToothStyleDialog() {
    std::int16_t chosen = 0;
    if (EnterToothStyle(chosen) && chosen >= SquareBack && chosen <= FlatBottom)
        ChangeToothStyle(chosen, true);
    RedrawAndRefresh();
}

} // namespace vantrel
