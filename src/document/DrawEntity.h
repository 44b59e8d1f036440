// One drawing entity (line, arc, circle, solid or text) as every outline of the program holds it.
#pragma once

#include "document/FixedText.h"

#include <cstdint>
#include <string_view>

namespace vantrel {

// The five kind names, always compared as the full ten characters. Any other content of
// `Kind` (a blank element holds ten zero characters) marks no entity.
inline constexpr std::string_view kKindLine = "LINE      ";
inline constexpr std::string_view kKindArc = "ARC       ";
inline constexpr std::string_view kKindCircle = "CIRCLE    ";
inline constexpr std::string_view kKindSolid = "SOLID     ";
inline constexpr std::string_view kKindText = "TEXT      ";

enum class EntityKind { None, Line, Arc, Circle, Solid, Text };

// Lengths in inches with the saw centre at (0, 0), x right, y up; angles in degrees,
// counter-clockwise from the positive x axis. A value-initialised entity is blank (every field
// zero, the texts zero characters). Packed form: 191 bytes, see SawCodec.h.
struct DrawEntity {
    FixedText<10> Kind{};
    double X1 = 0; // LINE start; SOLID corner 1; TEXT insertion point
    double Y1 = 0;
    double X2 = 0; // SOLID corner 2
    double Y2 = 0;
    double X3 = 0; // SOLID corner 3
    double Y3 = 0;
    double X4 = 0; // LINE end; SOLID corner 4
    double Y4 = 0;
    double CenterX = 0; // ARC and CIRCLE
    double CenterY = 0;
    double Radius = 0;
    double StartAngle = 0; // ARC: runs counter-clockwise from StartAngle to EndAngle
    double EndAngle = 0;
    double TextHeight = 0; // TEXT
    double TextAngle = 0;
    FixedText<20> Text{};
    std::uint8_t Colour = 0; // DXF colour number as read from a DXF file
    std::int32_t Count = 0;  // element 0 of a list only: number of entities in the list
    std::int16_t Reserved = 0;
    std::int16_t Dotted = 0; // non-zero: a dotted line (comes only from saw files)
    double ExtentY = 0;      // element 0 only: the DXF header's drawing extent and view centre
    double ExtentX = 0;
    double ViewCenterX = 0;
    double ViewCenterY = 0;

    friend bool operator==(const DrawEntity&, const DrawEntity&) = default;
};

inline EntityKind KindOf(const DrawEntity& e) {
    const std::string_view k(e.Kind.bytes.data(), e.Kind.bytes.size());
    if (k == kKindLine)
        return EntityKind::Line;
    if (k == kKindArc)
        return EntityKind::Arc;
    if (k == kKindCircle)
        return EntityKind::Circle;
    if (k == kKindSolid)
        return EntityKind::Solid;
    if (k == kKindText)
        return EntityKind::Text;
    return EntityKind::None;
}

// True for the kinds that are drawn, printed and measured: LINE, ARC and CIRCLE.
inline bool IsDrawn(const DrawEntity& e) {
    const EntityKind k = KindOf(e);
    return k == EntityKind::Line || k == EntityKind::Arc || k == EntityKind::Circle;
}

inline DrawEntity MakeLine(double x1, double y1, double x2, double y2) {
    DrawEntity e;
    e.Kind = kKindLine;
    e.X1 = x1;
    e.Y1 = y1;
    e.X4 = x2;
    e.Y4 = y2;
    return e;
}

inline DrawEntity MakeArc(double centerX, double centerY, double radius, double startAngle, double endAngle) {
    DrawEntity e;
    e.Kind = kKindArc;
    e.CenterX = centerX;
    e.CenterY = centerY;
    e.Radius = radius;
    e.StartAngle = startAngle;
    e.EndAngle = endAngle;
    return e;
}

inline DrawEntity MakeCircle(double centerX, double centerY, double radius) {
    DrawEntity e;
    e.Kind = kKindCircle;
    e.CenterX = centerX;
    e.CenterY = centerY;
    e.Radius = radius;
    return e;
}

} // namespace vantrel
