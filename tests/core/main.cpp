/*
 * Runs the core test suite: prepares the environment, creates a non-GUI Qt application, then hands
 * control to Google Test.
 */
#include "support/test_support.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testy::przygotujSrodowisko();
    QCoreApplication aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
