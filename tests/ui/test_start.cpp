#include "core/tlumaczenia.h"

#include <QWidget>
#include <gtest/gtest.h>

// The UI suites run offscreen with the embedded resources linked in.
TEST(Start, WidgetsWorkOffscreen)
{
    QWidget w;
    w.resize(100, 50);
    w.show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(tlumacz("UNKNOWN_FILE_NAME"), QStringLiteral("Unknown"));
}
