// The rules of a bore's values that the bore editor, the tabbed dialog's Bore tab, step by step
// and the main window share: the style list, what emptying a bore or changing its style resets,
// the choice and storing of an imported outline's file, and the texts a saw file can hold.
#pragma once

#include "document/ChoiceNames.h"
#include "document/EntryRules.h"
#include "document/SawData.h"

#include <QString>

#include <array>
#include <optional>

namespace vantrel {

// ---- The style list ----

// The bore styles' names in the order the style lists show them are kBoreStyleListNames
// (document/ChoiceNames). A style's place in that list (-1 for no style or an unknown one), and the style at
// a place (NoBoreStyle outside the list).
int BoreStyleListPosition(int style);
int BoreStyleOfListPosition(int position);

// ---- Emptying ----

// How much of a bore ClearBore empties.
enum class BoreClearing {
    // The style, round diameter, file (blank), spline number, major, minor and lobe diameters and
    // number of lobes; the involute values stay. The bore editor's New.
    Shape,
    // Also the involute flag, size, clearance and fillet radius; the rounded top, tooth thickness
    // and manufacturer stay. A cancelled step-by-step bore.
    ShapeAndInvoluteSize,
    // Every value (the reserved fields stay). The Bore tab's emptying and the main window's
    // Remove Bore.
    Whole,
};
void ClearBore(BoreData& bore, BoreClearing clearing);

// What a change of bore style empties besides setting the style.
enum class BoreStyleResets {
    // The values of the other styles: the round diameter unless the style is Round Bore, the
    // lobe values (spline number, major, minor and lobe diameters, number of lobes) unless it is
    // Lobe Spline, and the file whatever the style. The involute values stay. The bore editor's
    // style box in dialog mode.
    OtherStyles,
    // The same, but an Import Bore keeps the file it names. The bore editor's list and caption.
    OtherStylesKeepingImportFile,
    // Every value, as ClearBore(Whole). The Bore tab.
    Everything,
};
// Sets the bore's style (1 to 5) and empties what `resets` says. An involute spline then starts
// with no manufacturer and its flag on (a flag already set stays). False, and nothing changed,
// for any other style.
bool SetBoreStyle(BoreData& bore, int style, BoreStyleResets resets);
// Whether SetBoreStyle empties the bore's file for that style.
bool BoreStyleEmptiesFile(int style, BoreStyleResets resets);

// ---- The imported outline's file ----

// Why a path cannot be stored as a bore file (too long for the field, or a character the saw
// file cannot hold); empty when it can.
QString BoreFileRefusal(const QString& path);
// Stores the path as the bore's file; a path BoreFileRefusal refuses is refused with its message
// (titled "Import Bore") and nothing changes. True when stored.
bool TakeBoreFile(BoreData& bore, const QString& path);
// "Select File" of the bore editor and the Bore tab: asks for a DXF file in the ImportBoreDir
// folder, offering `shownName`. A chosen path is taken as TakeBoreFile takes it, and its folder
// becomes ImportBoreDir; the path is returned. Nothing, and nothing changed, when the user
// cancels or the path is refused. (Step by step browses with BrowseBoreDxf instead.)
std::optional<QString> ChooseBoreFile(BoreData& bore, const QString& shownName);

// ---- Texts a saw file holds ----

// Why a description of the bore cannot be stored in the saw (longer than the field, or a
// character the saw file cannot hold; the character is told first); empty when it can.
QString BoreDescriptionRefusal(const QString& text);
// Which fault of a manufacturer name is told when it has both.
enum class RefusalOrder {
    CharacterFirst, // the bore editor
    LengthFirst,    // the manufacturer prompt
};
// Why a name cannot be stored as the involute manufacturer (longer than the field, or a
// character the saw file cannot hold); empty when it can.
QString ManufacturerRefusal(const QString& name, RefusalOrder order);

} // namespace vantrel
