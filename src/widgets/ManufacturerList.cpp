// Filling a list box with the involute-spline manufacturers.
#include "widgets/ManufacturerList.h"

#include "document/Settings.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace vantrel {

void FillInvoluteManufacturerList(QComboBox& list) {
    const QStringList& names = Settings().InvManufacturer;
    const QSignalBlocker quiet(&list);
    const QString edit = list.currentText();
    const int chosen = list.currentIndex();
    for (int i = 0; i < names.size(); ++i) {
        if (i < list.count())
            list.setItemText(i, names[i].trimmed());
        else
            list.addItem(names[i].trimmed());
    }
    // Filling an empty list chooses nothing.
    if (list.currentIndex() != chosen)
        list.setCurrentIndex(chosen);
    if (list.isEditable())
        list.setEditText(edit);
}

} // namespace vantrel
