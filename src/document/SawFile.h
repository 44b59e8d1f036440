// The saw file: one saw design, and the outline of an imported bore, stored on disk.
#pragma once

#include "document/EntityList.h"
#include "document/SawCodec.h"
#include "document/SawData.h"

#include <QString>
#include <string_view>
#include <vector>

namespace vantrel {

// Layout: 25 bytes of header, 25 bytes of version text, the packed SawData (3,055 bytes) and,
// only when the bore is an Import Bore, a 32-bit entity count N and N packed DrawEntity records
// (the imported outline followed by one blank record). Versions 1.0, 1.01 and 1.02 share it.
inline constexpr std::string_view kSawFileHeader = "Tornick File:  Version = ";
inline constexpr std::string_view kSawFileVersion = "1.02";
inline constexpr qsizetype kSawFileBodyOffset = 50;

// Named in the message shown when a file comes from a newer version of the program.
inline constexpr const char* kMakerWebSite = "www.vantrel.example";

// The outline of the last imported bore. The bore generator refills it from the DXF file of an
// Import Bore, SaveSawFile stores it; the main window sets it to the outline of a saw file it
// opens, and empties it when it clears its drawing lists.
extern EntityList ImportBoreEntities;

// Writes `saw` (whose SaveMarker becomes 2) to `path`, with ImportBoreEntities after the record
// when the bore is an Import Bore. The file is replaced only once the new one is complete: a
// failed save leaves any earlier file untouched, shows a message naming the file and the
// reason, and returns false.
bool SaveSawFile(SawData& saw, const QString& path);

enum class SawFileOutcome {
    Opened,            // read (a newer version is read too, after a message)
    NoFile,            // nothing to open at the path: nothing read, nothing shown
    NotSawFile,        // the header is not the saw file's
    UnreadableVersion, // an older version, or a version text that is no number
    Damaged,           // the file does not hold what its layout promises
};

// The numbers shown after "Error Number = " when a file is refused as damaged.
enum SawFileError : int {
    kSawFileCannotRead = 1,     // the file exists but could not be read
    kSawFileShortRecord = 2,    // the file ends inside the saw record
    kSawFileBadEntityCount = 3, // the outline's count is missing, negative or past the capacity
    kSawFileShortOutline = 4,   // the file ends before the outline's last record
    kSawFileBadListCount = 5,   // the outline's first record counts more entities than stored
};

// What reading a saw file gave: how it went, what the user is to be told, and what it held.
struct SawFileRead {
    SawFileOutcome Outcome = SawFileOutcome::NoFile;
    // For the user, with the title ProgramTitle(): why the file is refused, or, for a file of a
    // newer version that was read, that some of it may not be available. Empty for a file read
    // as it is and for NoFile.
    QString Message;
    SawData Saw;                          // the saw read (Opened)
    EntityList Outline = NewEntityList(); // an Import Bore's stored outline (Opened)
    // The reals of the record the file holds as no finite number, each read as 0 (Opened).
    std::vector<NonFiniteReal> NonFinite;
};

// Reads the saw file at `path`; shows nothing (TellSawFileRead shows the message).
SawFileRead ReadSawFile(const QString& path);

// Shows the message of `read`, when it has one.
void TellSawFileRead(const SawFileRead& read);

// ReadSawFile with its message shown: `saw` (replaced whole) and, when its bore is an Import
// Bore, `list` (replaced) take what was read; they change only when the file is read (Opened).
SawFileOutcome OpenSawFile(SawData& saw, const QString& path, EntityList& list);

} // namespace vantrel
