// SPDX-License-Identifier: MIT
// Test entry. Tests registered with NEEDS_GUI run with QT_QPA_PLATFORM set
// (offscreen) and get a QApplication; the others a QCoreApplication, so that
// they need no platform plugin at all.
#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QCoreApplication> app;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    return RUN_ALL_TESTS();
}
