// Short private stand-ins for document-core and geometry services that are being built at the
// same time; each is replaced by the real header as it lands on main.
#pragma once

#include "document/EntityList.h"
#include "document/SawData.h"


#include <array>
#include <cstdint>

namespace vantrel::standin {

double RoundDecimals(double x, int n);

struct ViewExtents {
    double MinY = 0, MinX = 0, MaxY = 0, MaxX = 0, CenterX = 0, CenterY = 0;
};
void GetEntityExtents(const EntityList& list, ViewExtents& extents);
void GetTopBandExtents(const EntityList& list, ViewExtents& extents);
double ArcLengthAtDiameter(double diameter, double angle);

void GenerateTeeth(SawData& saw, EntityList& list, bool loops);
void GeneratePinholes(std::array<PinholeSet, kPinholeSetCount>& sets, EntityList& list);
void GenerateKeyways(std::array<KeywaySet, kKeywaySetCount>& sets, EntityList& list,
                     double boreDiameter);
void GenerateBore(BoreData& bore, EntityList& list, bool loops);
void GenerateSlots(SawData& saw, EntityList& list);


} // namespace vantrel::standin
