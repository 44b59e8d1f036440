// Saws for the keyway and pinhole editor tests: a round bore with two keyway sets and four
// pinhole sets, every set complete and told apart by its values.
#pragma once

#include "document/SawData.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace vantrel::testing {

inline SawData HubSaw() {
    SawData s;
    s.HasBore = kOn;
    s.Bore.BoreStyle = RoundBore;
    s.Bore.BoreDiameter = 2;

    s.HasKeyways = kOn;
    s.KeywaySet[0].Sets = 2;
    s.KeywaySet[0].Number = 2;
    s.KeywaySet[0].Width = 0.375;
    s.KeywaySet[0].Depth = 0.1875;
    s.KeywaySet[0].FilletRadius = 0.05;
    s.KeywaySet[1].Number = 2;
    s.KeywaySet[1].Width = 0.25;
    s.KeywaySet[1].Depth = 0.125;
    s.KeywaySet[1].StartAngle = 90;

    s.HasPinholes = kOn;
    s.PinholeSet[0].Sets = 4;
    for (int i = 0; i < 4; ++i) {
        PinholeSet& p = s.PinholeSet[static_cast<std::size_t>(i)];
        p.Number = static_cast<std::int16_t>(4 + 2 * i);
        p.Diameter = 0.25 + 0.05 * i;
        p.BoltCircle = 3.5 + i;
        p.StartAngle = 15.0 * i;
        if (i > 0)
            p.Sets = static_cast<std::int16_t>(i + 1);
    }
    return s;
}

// Types `text` over a box's whole text and releases Enter in it.
inline void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// A left click on a caption or box, as the user gives it.
inline void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

} // namespace vantrel::testing
