// Bore outlines by style and the imported-bore file choice.
#include "features/Bore.h"

#include "features/InvoluteSpline.h"
#include "features/LobeSpline.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>

namespace vantrel {

// Only the kind, centre and radius are set; the centre is the blade's origin and the radius half
// the diameter, so a diameter of 30 gives a radius of 15.
void MakeBoreCircle(double diameter, DrawEntity& entity) {
    entity.Kind = "CIRCLE";
    entity.CenterX = 0;
    entity.CenterY = 0;
    entity.Radius = diameter / 2;
}

// Empty paths and paths that are not regular files, such as folders or missing names, fail before
// any open is tried; the QFile closes again when it goes out of scope.
bool CanOpenFile(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString BoreFilePath(const BoreData& bore) {
    return QString::fromLatin1(bore.BoreFile.trimmed());
}

void SetBoreFilePath(BoreData& bore, const QString& path) {
    bore.BoreFile = path.toLatin1().toStdString();
}

void GenerateBore(BoreData& bore, EntityList& list, bool loops, EntityList& importBoreEntities) {
    // Every style starts from two blank entities; a style matched by no case leaves just those two
    // blanks.
    list.assign(2, DrawEntity{});
    switch (bore.BoreStyle) {
    case RoundBore:
        MakeBoreCircle(bore.BoreDiameter, list[0]);
        list[0].Count = 1;
        break;
    case LobeSpline:
        GenerateLobeSpline(bore, list, loops);
        break;
    case ImportBore: {
        const QString path = BoreFilePath(bore);
        // A readable file replaces the kept entities with two blanks followed by what was just
        // read; an unreadable one falls back to whatever entities were kept from an earlier read.
        if (CanOpenFile(path)) {
            importBoreEntities.assign(2, DrawEntity{});
            ReadDxfFile(list, path);
            AppendEntities(importBoreEntities, list);
        } else {
            AppendEntities(list, importBoreEntities);
        }
        break;
    }
    case InvoluteSpline:
        GenerateInvoluteSpline(bore, list);
        break;
    default:
        break;
    }
}

bool BrowseBoreDxf(QString& path) {
    FileChoice choice;
    choice.folder = ImportBoreDirSetting();
    choice.fileName = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    choice.filter = QStringLiteral("DXF Files (*.dxf);;All Files (*)");
    choice.overwritePrompt = false;
    const std::optional<QString> chosen = platform().files().chooseOpen(choice);
    // A cancelled or empty choice clears the caller's path, so false always leaves it empty.
    if (!chosen || chosen->isEmpty()) {
        path.clear();
        return false;
    }
    path = *chosen;
    Pause();
    return true;
}

} // namespace vantrel
