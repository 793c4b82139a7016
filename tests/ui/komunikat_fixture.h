#pragma once

// The program's message boxes as the UI suites read and answer them.

#include "ui/okno_komunikatu.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace testy {

// The one open message box (a failure when there is none or more).
inline OknoKomunikatu* jedynyKomunikat()
{
    const QList<OknoKomunikatu*> otwarte = OknoKomunikatu::otwarte();
    EXPECT_EQ(otwarte.size(), 1);
    return otwarte.isEmpty() ? nullptr : otwarte.back();
}

// Clicks the button of the action in the one open box.
inline void odpowiedzKomunikatowi(AkcjaKomunikatu akcja)
{
    OknoKomunikatu* k = jedynyKomunikat();
    ASSERT_NE(k, nullptr);
    QPushButton* przycisk = k->przycisk(akcja);
    ASSERT_NE(przycisk, nullptr);
    QTest::mouseClick(przycisk, Qt::LeftButton);
}

} // namespace testy
