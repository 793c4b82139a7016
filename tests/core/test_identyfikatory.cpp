/*
 * Calls nowyUuid 2000 times and checks that each result is 36 lowercase hex-and-dash characters,
 * that QUuid parses it as a random DCE-variant UUID, that it round-trips to the same text without
 * braces, and that it never repeats.
 */
#include "core/identyfikatory.h"

#include <QUuid>
#include <gtest/gtest.h>
#include <set>

TEST(Identyfikatory, LosoweUuidWersji4)
{
    std::set<std::string> widziane;
    for (int i = 0; i < 2000; ++i) {
        const std::string u = nowyUuid();
        ASSERT_EQ(u.size(), 36u);
        EXPECT_EQ(u.find_first_not_of("0123456789abcdef-"), std::string::npos) << u;
        const QUuid q = QUuid::fromString(QString::fromStdString(u));
        EXPECT_EQ(q.version(), QUuid::Random) << u;
        EXPECT_EQ(q.variant(), QUuid::DCE) << u;
        EXPECT_EQ(q.toString(QUuid::WithoutBraces).toStdString(), u);
        EXPECT_TRUE(widziane.insert(u).second) << "repeated " << u;
    }
}
