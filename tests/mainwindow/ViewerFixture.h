// A main window for a test: fake platform services, settings in memory, document folders in a
// temporary folder, the window shown at a fixed size.
#pragma once

#include "document/EntityList.h"
#include "document/Paths.h"
#include "document/Settings.h"
#include "mainwindow/frmViewer.h"
#include "painting/SawPicture.h"
#include "support/Fakes.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace vantrel::testing {

// Whether the main window's command of this name can be chosen now.
inline bool Enabled(frmViewer& w, const char* name) {
    return w.action(QString::fromLatin1(name))->isEnabled();
}

struct ViewerFixture {
    QTemporaryDir folder;
    FakePlatform fakes;
    std::unique_ptr<frmViewer> viewer;

    // Settings to start from; `prepare` may change them before the window loads them.
    template <typename Prepare> explicit ViewerFixture(Prepare&& prepare, QSize size = QSize(1200, 800)) {
        SetDocumentBaseForTesting(folder.path() + QStringLiteral("/"));
        Settings() = AppSettings{};
        prepare(fakes.settings);
        viewer = std::make_unique<frmViewer>();
        viewer->setMinimumSize(0, 0);
        viewer->resize(size);
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
        QCoreApplication::processEvents();
    }
    ViewerFixture() : ViewerFixture([](MemorySettingsStore&) {}) {}
    ~ViewerFixture() {
        if (viewer) {
            viewer->SetSawChanged(false);
            viewer->close();
        }
        SetDocumentBaseForTesting(QString());
    }

    frmViewer& w() { return *viewer; }
    // A file of the temporary document folder.
    QString Path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
};

// A list of entities, built in the test.
inline EntityList ListOf(std::initializer_list<DrawEntity> entities) {
    EntityList list = NewEntityList();
    for (const DrawEntity& e : entities)
        AddEntity(list, e);
    return list;
}

} // namespace vantrel::testing
