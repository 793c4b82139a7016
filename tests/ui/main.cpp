/*
 * Runs the UI suites under Google Test; the offscreen platform, unless set already, is chosen
 * before QApplication reads it.
 */
#include "support/test_support.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testy::przygotujSrodowisko();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
