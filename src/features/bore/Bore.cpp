// Bore outlines by style and the imported-bore file choice.
#include "features/bore/Bore.h"

#include "document/DxfReader.h"
#include "document/Paths.h"
#include "document/Settings.h"
#include "features/bore/InvoluteSpline.h"
#include "features/bore/LobeSpline.h"
#include "platform/Platform.h"
#include "platform/VectorState.h"

#include <QFileInfo>

namespace vantrel {

void MakeBoreCircle(double diameter, DrawEntity& entity) {
    entity.Kind = kKindCircle;
    entity.CenterX = 0;
    entity.CenterY = 0;
    entity.Radius = diameter / 2;
}

bool CanOpenFile(const QString& path) {
    // Only a regular file: a path from a saw file must not name a device or a pipe.
    return FileExists(path);
}

QString BoreFilePath(const BoreData& bore) {
    return QString::fromLatin1(bore.BoreFile.trimmed());
}

namespace {
// A value given: any but 0 (or no number at all).
bool Given(double v) {
    return v < 0 || v > 0;
}
} // namespace

bool BoreIsComplete(const BoreData& b) {
    switch (b.BoreStyle) {
    case RoundBore:
        return Given(b.BoreDiameter);
    case ImportBore:
        return !BoreFilePath(b).trimmed().isEmpty();
    case LobeSpline:
        // Any of its values: a spline the user entered stays, named where it is not drawn.
        return Given(b.MajorDiameter) || Given(b.MinorDiameter) || Given(b.LobeDiameter) || b.NumLobes != 0;
    case OtherBore:
        return true;
    case InvoluteSpline:
        return b.InvoluteFlag > 0 && b.InvoluteSize != 0;
    default:
        return false;
    }
}

void SetBoreFilePath(BoreData& bore, const QString& path) {
    bore.BoreFile = path.toLatin1().toStdString();
}

void ReadImportedBore(const BoreData& bore, EntityList& importBoreEntities) {
    if (bore.BoreStyle != ImportBore)
        return;
    const QString path = BoreFilePath(bore);
    // A file that opens but yields no outline must not wipe the outline kept with the saw.
    EntityList read = NewEntityList();
    if (CanOpenFile(path) && ReadDxfFile(read, path)) {
        importBoreEntities = NewEntityList();
        AppendEntities(importBoreEntities, read);
    }
}

void GenerateBore(BoreData& bore, EntityList& list, bool loops, const EntityList& importBoreEntities) {
    ClearVectorUpperState();
    list = NewEntityList();
    switch (bore.BoreStyle) {
    case RoundBore:
        // A circle of no size, or of less, is no bore to draw.
        if (bore.BoreDiameter > 0) {
            MakeBoreCircle(bore.BoreDiameter, list[0]);
            list[0].Count = 1;
        }
        break;
    case LobeSpline:
        GenerateLobeSpline(bore, list, loops);
        break;
    case ImportBore:
        AppendEntities(list, importBoreEntities);
        break;
    case InvoluteSpline:
        GenerateInvoluteSpline(bore, list);
        break;
    default:
        break;
    }
}

bool BrowseBoreDxf(QString& path) {
    FileChoice choice;
    choice.folder = Settings().ImportBoreDir;
    choice.fileName = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    choice.filter = QStringLiteral("DXF Files (*.dxf);;All Files (*)");
    choice.overwritePrompt = false;
    const std::optional<QString> chosen = platform().files().chooseOpen(choice);
    if (!chosen || chosen->isEmpty()) {
        path.clear();
        return false;
    }
    path = *chosen;
    Pause();
    return true;
}

} // namespace vantrel
