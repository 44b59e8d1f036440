// Temporary stand-in for the DXF reader until it lands; removed then.
#pragma once

#include "document/EntityList.h"

#include <QString>

namespace vantrel {
inline bool ReadDxfFileStandIn(EntityList& list, const QString&) {
    list = NewEntityList();
    return false;
}
} // namespace vantrel
