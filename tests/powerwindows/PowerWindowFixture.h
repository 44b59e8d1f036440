// What the power and general window tests share: the main window's side of the hand-back,
// recorded, and a window opened on a saw handed over as the main window does it.
#pragma once

#include "document/Handover.h"
#include "document/Settings.h"
#include "support/Fakes.h"

#include <QtTest>

#include <memory>

namespace vantrel::testing {

// Counts the power and general information taken back, and keeps the saw last taken.
class RecordingViewer final : public ViewerPort {
public:
    int powerTaken = 0;
    int generalTaken = 0;
    SawData taken{};
    bool SetToothInfo() override { return true; }
    void SetBoreInfo() override {}
    void SetPinholeInfo() override {}
    void SetKeywayInfo() override {}
    void SetVariableInfo() override {}
    void SetSlotInfo() override {}
    void SetInputInfo() override {}
    void SetPowerInfo() override {
        ++powerTaken;
        taken = TransferSaw;
    }
    void SetGeneralInfo() override {
        ++generalTaken;
        taken = TransferSaw;
    }
    void SetUndoRedoEnabled(bool, bool) override {}
};

// A window of type T, given `saw` through `transfer`, shown and active, with the recording
// viewer registered and three display places.
template <class T> struct OpenWindow {
    FakePlatform fakes;
    RecordingViewer viewer;
    std::unique_ptr<T> dlg;

    template <class Port> OpenWindow(const SawData& saw, void (*transfer)(const SawData&, Port&)) {
        Settings().DisplayPlaces = 3;
        RegisterViewer(&viewer);
        dlg = std::make_unique<T>();
        transfer(saw, *dlg);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    }
    ~OpenWindow() { RegisterViewer(nullptr); }
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;

    T& w() { return *dlg; }
};

} // namespace vantrel::testing
