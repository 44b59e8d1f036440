// The shared rules of a bore's values.
#include "features/bore/BoreFields.h"

#include "document/Paths.h"
#include "document/Settings.h"
#include "features/bore/Bore.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

void ClearLobeValues(BoreData& b) {
    b.SplineNumber = 0;
    b.MajorDiameter = 0;
    b.MinorDiameter = 0;
    b.LobeDiameter = 0;
    b.NumLobes = 0;
}

} // namespace

// Returns the position in kBoreStyles by a linear search on each entry's code, so the index agrees
// with the order the style lists show; a code found nowhere gives -1, which SetBoreStyle uses to
// refuse a style.
int BoreStyleListPosition(int style) {
    for (std::size_t i = 0; i < kBoreStyles.size(); ++i)
        if (kBoreStyles[i].code == style)
            return static_cast<int>(i);
    return -1;
}

// The reverse of BoreStyleListPosition: a list box's -1 for no selection, or any index past the
// end, gives NoBoreStyle rather than reading outside kBoreStyles.
int BoreStyleOfListPosition(int position) {
    if (position < 0 || position >= static_cast<int>(kBoreStyles.size()))
        return NoBoreStyle;
    return kBoreStyles[static_cast<std::size_t>(position)].code;
}

// Each clearing level empties everything the level before it does and then more, stopping at an
// early return; Whole therefore falls through both returns.
void ClearBore(BoreData& b, BoreClearing clearing) {
    b.BoreStyle = NoBoreStyle;
    b.BoreDiameter = 0;
    b.BoreFile = "";
    ClearLobeValues(b);
    if (clearing == BoreClearing::Shape)
        return;
    b.InvoluteFlag = 0;
    b.InvoluteSize = 0;
    b.InvoluteClearance = 0;
    b.InvoluteFilletRadius = 0;
    if (clearing == BoreClearing::ShapeAndInvoluteSize)
        return;
    b.RoundedTop = kOff;
    b.InvoluteToothThickness = 0;
    b.Manufacturer = "";
}

// False only for an Import Bore under OtherStylesKeepingImportFile; with Everything the file is
// emptied anyway, because SetBoreStyle then runs ClearBore(Whole) and never asks this.
bool BoreStyleEmptiesFile(int style, BoreStyleResets resets) {
    return !(style == ImportBore && resets == BoreStyleResets::OtherStylesKeepingImportFile);
}

// The check comes first, so a style absent from kBoreStyles leaves the bore exactly as it was.
bool SetBoreStyle(BoreData& b, int style, BoreStyleResets resets) {
    if (BoreStyleListPosition(style) < 0)
        return false;
    if (resets == BoreStyleResets::Everything) {
        ClearBore(b, BoreClearing::Whole);
    } else {
        if (style != RoundBore)
            b.BoreDiameter = 0;
        if (style != LobeSpline)
            ClearLobeValues(b);
        if (BoreStyleEmptiesFile(style, resets))
            b.BoreFile = "";
    }
    b.BoreStyle = static_cast<std::uint8_t>(style);
    // The manufacturer is emptied even under the resets that keep the other involute values, and a
    // flag already set to some value other than 0 is kept.
    if (style == InvoluteSpline) {
        b.Manufacturer = "";
        if (b.InvoluteFlag == 0)
            b.InvoluteFlag = 1;
    }
    return true;
}

QString BoreFileRefusal(const QString& path) {
    if (!IsLatin1Text(path))
        return QStringLiteral("The path of the bore file holds a character that a saw file cannot "
                              "store. Please choose a file with a plainer path.");
    // The width is the size of the fixed field in a default BoreData; a path of exactly that many
    // characters is accepted and one more is refused. The character check runs first, so a path
    // that is both too long and has a bad character gets the character message.
    const auto width = BoreData{}.BoreFile.size();
    if (path.size() > qsizetype(width))
        return QStringLiteral("The path of the bore file is longer than the %1 characters a saw "
                              "file can hold. Please choose a file with a shorter path.")
            .arg(width);
    return {};
}

bool TakeBoreFile(BoreData& bore, const QString& path) {
    const QString refusal = BoreFileRefusal(path);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal, QStringLiteral("Import Bore"), MsgIcon::Warning);
        return false;
    }
    SetBoreFilePath(bore, path);
    return true;
}

std::optional<QString> ChooseBoreFile(BoreData& bore, const QString& shownName) {
    FileChoice choice;
    choice.folder = Settings().ImportBoreDir;
    choice.fileName = shownName;
    choice.filter = QStringLiteral("Dxf Files (*.dxf)");
    choice.overwritePrompt = false;
    const std::optional<QString> chosen = platform().files().chooseOpen(choice);
    // ImportBoreDir is only updated after TakeBoreFile has stored the path, so a cancel, an empty
    // answer or a refused path leaves both the bore and the folder setting as they were.
    if (!chosen || chosen->isEmpty() || !TakeBoreFile(bore, *chosen))
        return std::nullopt;
    Settings().ImportBoreDir = FolderOf(*chosen);
    return chosen;
}

QString BoreDescriptionRefusal(const QString& text) {
    return TextFieldRefusal(text, static_cast<int>(SawGeneralData{}.OtherBoreText.size()),
                            QStringLiteral("description"));
}

QString ManufacturerRefusal(const QString& name, RefusalOrder order) {
    const auto width = BoreData{}.Manufacturer.size();
    const bool fits = name.size() <= qsizetype(width);
    const bool latin1 = IsLatin1Text(name);
    if (fits && latin1)
        return {};
    // With both faults, LengthFirst reports the length because !fits holds; CharacterFirst reports
    // the length only when the text is Latin-1, so a name that is too long and has a bad character
    // gets the character message.
    const bool tellLength = order == RefusalOrder::LengthFirst ? !fits : latin1;
    return tellLength ? QStringLiteral("The manufacturer name can be at most %1 characters long. Please "
                                       "enter a shorter name.")
                            .arg(width)
                      : QStringLiteral("The manufacturer name holds a character that a saw file cannot "
                                       "store. Please enter it again.");
}

} // namespace vantrel
