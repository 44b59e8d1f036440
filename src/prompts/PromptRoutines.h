// One prompt routine per saw value: each asks its value through the prompt service (value or
// yes/no prompt, with its caption, list of standard values and picture) and stores the answer.
//
// Every routine returns true when the user answered, also when the answer changed nothing,
// and false when the user cancelled; a cancelled routine leaves its member as it was. The
// routines apply only their own bounds: the caller limits against other values, rounds,
// shows and redraws. Each ends with the quarter-second Pause.
#pragma once

#include "document/SawData.h"

#include <QString>

#include <cstdint>

namespace vantrel {

// Tooth and general data.
bool EnterToothStyle(std::int16_t& toothStyle); // exact names of list 9; others change nothing
bool EnterDiameter(double& diameter);
bool EnterNumTeeth(std::int16_t& numTeeth); // rounded, halves to even; out of 16 bits: refused
bool EnterTipClearance(double& tipClearance);
bool EnterSeat(Flag16& seat);
bool EnterSeatWidth(double& seatWidth);
bool EnterSeatHeight(double& seatHeight);
bool EnterHookAngle(double& hookAngle);
bool EnterClearanceAngle(double& clearanceAngle);
bool EnterGulletRadius(double& gulletRadius);
bool EnterFirstGulletRadius(double& radius);
bool EnterSecondGulletRadius(double& radius, std::int16_t toothStyle); // picture by tooth style
bool EnterThirdGulletRadius(double& radius);
bool EnterGulletBottomAngle(double& angle);
bool EnterGulletWidth(double& width);
bool EnterGulletDepth(double& depth);
bool EnterGulletBackAngle(double& angle);
bool EnterGulletBackRadius(double& radius);
bool EnterTipKerf(double& tipKerf);
bool EnterPlateThickness(double& plateThickness);

// Bore, lobe spline and involute spline.
bool EnterBore(Flag16& hasBore);
bool EnterBoreStyle(std::uint8_t& boreStyle); // names of list 10 mapped to the bore style codes
bool EnterRoundBoreDiameter(double& diameter);
bool EnterSplineNumber(std::int16_t& splineNumber); // "#2" 1, "#3" 2, "#3.5" 3, "#4" 4
bool EnterSplineMajorDiameter(double& diameter);
bool EnterSplineMinorDiameter(double& diameter);
bool EnterLobeDiameter(double& diameter);
bool EnterNumLobes(std::int16_t& numLobes); // negative: not stored; out of 16 bits: refused
// The configured manufacturer names are offered; the answer is taken without its surrounding
// blanks (blanks only give an empty name).
bool EnterInvoluteManufacturer(QString& manufacturer);
bool EnterInvoluteSizeStyle(std::int16_t& involuteSize);
// Within the size's band, nominal +- 0.05. An answer of 0 counts as a cancel (false); either
// way an empty member (0) then takes the nominal inside diameter of the size.
bool EnterInvoluteInsideDiameter(double& minorDiameter, std::int16_t involuteSize);
// Within the size's band, the minimum to the minimum + 0.25.
bool EnterInvoluteOutsideDiameter(double& majorDiameter, std::int16_t involuteSize);
bool EnterInvoluteClearance(double& clearance); // within 0.003 to 0.05
bool EnterInvoluteFilletRadius(double& radius); // within 0 to 0.125
bool EnterInvoluteRoundedTop(Flag16& roundedTop);

// The manufacturer of an involute bore, asked with EnterInvoluteManufacturer. A name longer
// than the record's field, or with a character the saw file cannot hold, is refused with a
// message and asked again. The name is stored blank-padded and added to the configured names
// (an empty name is not added); the configured names are not saved here.
bool EnterBoreManufacturer(BoreData& bore);

// Pinholes, keyways and slots.
bool EnterPinholes(Flag16& hasPinholes);
bool EnterPinholeNumber(std::int16_t& number); // negative: not stored; out of 16 bits: refused
bool EnterPinholeDiameter(double& diameter);
bool EnterPinholeBoltCircle(double& boltCircle);
bool EnterPinholeStartAngle(double& startAngle);
bool EnterKeyways(Flag16& hasKeyways);
bool EnterKeywayNumber(std::uint8_t& number); // negative: not stored; above 255: 255
bool EnterKeywayWidth(double& width);
bool EnterKeywayDepth(double& depth);
bool EnterKeywayRadius(double& filletRadius);
bool EnterKeywayStartAngle(double& startAngle);
// The two counts as the set editors ask them: true when answered; `refused` tells that the
// answer was negative or does not fit the field, and then nothing is stored.
bool EnterPinholeNumber(std::int16_t& number, bool& refused);
bool EnterKeywayNumber(std::uint8_t& number, bool& refused);
bool EnterSlots(Flag16& hasSlots);
// List 16 or 27 by tooth; any of the four names is stored, for the caller to judge by the tooth.
bool EnterSlotStyle(std::int16_t& slotStyle, std::int16_t toothStyle);
bool EnterSlotNumber(std::int16_t& number);                            // negative: not stored; above 255: 255
// The whole part of the answer within 0 to 2; a negative answer stores 0 and returns false.
bool EnterSlotSets(std::int16_t& sets);
bool EnterSlotHoleDiameter(double& diameter);
bool EnterSlotHookAngle(double& hookAngle);
bool EnterSlotStartAngle(double& startAngle);
bool EnterSlotWidth(double& width);
bool EnterSlotTotalLength(double& totalLength);
bool EnterSlotFaceLength(double& faceLength);
bool EnterSlotBoltCircle(double& boltCircle);
bool EnterSlotHoleCentered(Flag16& holeCentered);

} // namespace vantrel
