// The main window as it first appears.
#include "mainwindow/frmViewer.h"

#include <QtTest>

class FrmViewerTest : public QObject {
    Q_OBJECT
private slots:
    void captionNamesUntitledSaw() {
        vantrel::frmViewer viewer;
        QCOMPARE(viewer.windowTitle(), QStringLiteral("untitled.saw - Vantrel Viewer"));
    }
};

QTEST_MAIN(FrmViewerTest)
#include "frmViewer_qtest.moc"
