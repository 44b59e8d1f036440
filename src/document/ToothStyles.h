// The six tooth styles: the one table through which a style's code and its name (combo entry,
// style box, prompt answer) convert, the one table of which tooth values each style uses, and
// the least gullet radii by style.
#pragma once

#include "document/SawData.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vantrel {

// ---- Names ----

// The names of styles 1 to 6, in code order: entry i is style i + 1.
inline constexpr std::array<const char*, 6> kToothStyleNames = {
    "Square Back", "Round Back", "Control Style", "Double Radius", "Triple Radius", "Flat Bottom"};

// The names of styles 1 to 6, in code order: entry i of the list is style i + 1.
QStringList ToothStyleNames();

// The name of style 1 to 6; empty for any other code (0: no style chosen yet).
QString ToothStyleName(int code);

// The code of a name exactly as listed, 0 for any other text.
int ToothStyleCode(const QString& name);

// True for the codes of the six styles.
constexpr bool IsToothStyle(int code) {
    return code >= SquareBack && code <= FlatBottom;
}

// ---- The values a style uses ----

// The tooth values that only some styles use; every other tooth value belongs to every style.
enum class ToothValue : std::uint8_t {
    ClearanceAngle,
    GulletWidth,
    GulletRadius,
    Gullet1stRadius,
    Gullet2ndRadius,
    Gullet3rdRadius,
    GulletBottomAngle,
    GulletBackRadius,
};

struct ToothStyleValue {
    ToothValue value;
    double SawData::*member;
    // Bit `style` set for each style 1 to 6 that uses the value.
    std::uint8_t styles;
    // Whether another style that does not use the value empties it. The gullet width and the
    // bottom angle are kept: they are only ever replaced by what is entered for them.
    bool clearedWhenUnused;
};

constexpr std::uint8_t ToothStyleBits(std::initializer_list<int> styles) {
    std::uint8_t bits = 0;
    for (int s : styles)
        bits = static_cast<std::uint8_t>(bits | (1u << s));
    return bits;
}

// Style by value: which of the styles uses each value. Square Back and Round Back draw one
// gullet radius, Round Back with a back radius; Control Style has no clearance angle and no
// back radius; Double Radius, Triple Radius and Flat Bottom draw their gullet from a width and
// two radii (Triple Radius a third, Flat Bottom a bottom angle) and take a back radius.
// clang-format off
inline constexpr std::array<ToothStyleValue, 8> kToothStyleValues = {{
    {ToothValue::ClearanceAngle,    &SawData::ClearanceAngle,
     ToothStyleBits({SquareBack, RoundBack, DoubleRadius, TripleRadius, FlatBottom}), true},
    {ToothValue::GulletWidth,       &SawData::GulletWidth,
     ToothStyleBits({DoubleRadius, TripleRadius, FlatBottom}),                        false},
    {ToothValue::GulletRadius,      &SawData::GulletRadius,
     ToothStyleBits({SquareBack, RoundBack, ControlStyle}),                           true},
    {ToothValue::Gullet1stRadius,   &SawData::Gullet1stRadius,
     ToothStyleBits({DoubleRadius, TripleRadius, FlatBottom}),                        true},
    {ToothValue::Gullet2ndRadius,   &SawData::Gullet2ndRadius,
     ToothStyleBits({DoubleRadius, TripleRadius, FlatBottom}),                        true},
    {ToothValue::Gullet3rdRadius,   &SawData::Gullet3rdRadius,
     ToothStyleBits({TripleRadius}),                                                  true},
    {ToothValue::GulletBottomAngle, &SawData::GulletBottomAngle,
     ToothStyleBits({FlatBottom}),                                                    false},
    {ToothValue::GulletBackRadius,  &SawData::GulletBackRadius,
     ToothStyleBits({RoundBack, DoubleRadius, TripleRadius, FlatBottom}),             true},
}};
// clang-format on

// Whether `style` uses `value`. Any code other than the six (0: no style chosen yet) is laid
// out, listed and checked as Square Back.
constexpr bool ToothStyleUses(int style, ToothValue value) {
    const int row = IsToothStyle(style) ? style : int(SquareBack);
    return (kToothStyleValues[static_cast<std::size_t>(value)].styles >> row) & 1u;
}

// The member that holds `value`.
constexpr double SawData::*ToothValueMember(ToothValue value) {
    return kToothStyleValues[static_cast<std::size_t>(value)].member;
}

// Whether the saw's style draws its gullet from two or three radii and a width (Double Radius,
// Triple Radius, Flat Bottom) rather than from one gullet radius.
constexpr bool MultiRadiusStyle(int style) {
    return ToothStyleUses(style, ToothValue::Gullet1stRadius);
}

// Empties the values the saw's style (1 to 6) does not use and another style's change empties;
// nothing for any other code.
void ClearUnusedToothValues(SawData& saw);

// ---- Least gullet radii ----

// The least radii the tooth editor and the tabbed dialog hold an entered gullet radius to, and
// the tooth design holds the first, second (Triple Radius, Flat Bottom) radius to when it
// draws. The tabbed dialog holds no least second radius on Flat Bottom: there the design alone
// holds it. The design holds no least second radius on Double Radius, nor a least third one:
// those the windows hold.
inline constexpr double kLeastFirstGulletRadius = 0.03;
inline constexpr double kLeastThirdGulletRadius = 0.1;
// Double Radius 0.1, Triple Radius 0.375, Flat Bottom 0.125; 0 (none) for other styles.
constexpr double LeastSecondGulletRadius(int style) {
    switch (style) {
    case DoubleRadius:
        return 0.1;
    case TripleRadius:
        return 0.375;
    case FlatBottom:
        return 0.125;
    default:
        return 0;
    }
}

} // namespace vantrel
