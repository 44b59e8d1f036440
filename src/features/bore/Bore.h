// The saw's centre hole as an entity list, by bore style, and the choice of a DXF file as an
// imported bore outline.
#pragma once

#include "document/SawData.h"
#include "features/base/FeatureMath.h"

#include <QString>

namespace vantrel {

// Replaces the list by the bore outline of bore.BoreStyle: a circle for a Round Bore of a
// diameter above 0, the lobe
// or involute spline, or the imported outline; nothing for Other Bore, no bore or an unknown
// style. The involute generator writes its corrected diameters and thickness back into bore.
//
// importBoreEntities is the imported outline that belongs with this bore, as ReadImportedBore
// last left it: the document's own list for the main window and the export, a list the preview
// owns for an editor, so a preview of another file never replaces what the document draws and
// saves. No file is read here.
void GenerateBore(BoreData& bore, EntityList& list, bool loops, const EntityList& importBoreEntities);

// Reads the outline of an imported bore from its file, when the file is chosen or the saw is
// opened; every later drawing takes the outline from importBoreEntities. When the file can be
// opened and holds an outline, importBoreEntities becomes it; when it cannot (gone, blank, not a
// regular file) or holds none (the reader has told the user why), importBoreEntities stays as it
// was: the outline kept with the saw, which is saved with it. Nothing for another style.
void ReadImportedBore(const BoreData& bore, EntityList& importBoreEntities);

// The round bore circle at the saw centre.
void MakeBoreCircle(double diameter, DrawEntity& entity);

// Whether a bore of its style holds enough to count as the saw's bore: a round bore with a
// diameter, an imported bore with a file, a lobe spline with any of its four sizes, any Other
// Bore, an involute spline with its size chosen; no style (or an unknown one) is no bore. A value
// is given when it is not 0: a bore the user entered stays in the saw, listed, and named where
// it is not drawn (BoreNotDrawn), a negative value a window kept included. The main window's bore
// flag and the input dialog's OK both follow it.
bool BoreIsComplete(const BoreData& bore);

// True when the path names a regular file that can be opened for reading.
bool CanOpenFile(const QString& path);

// The path held in the bore's fixed-width BoreFile field, padding removed.
QString BoreFilePath(const BoreData& bore);
// Stores a path into BoreFile, blank-padded to the field's width.
void SetBoreFilePath(BoreData& bore, const QString& path);

// Asks for a DXF file to import as a bore, starting in the ImportBoreDir folder. True with the
// chosen path; false with an empty path when the user cancels. path holds the previous choice on
// entry (its file name is offered again).
bool BrowseBoreDxf(QString& path);

} // namespace vantrel
