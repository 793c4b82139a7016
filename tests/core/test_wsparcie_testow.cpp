#include "support/test_support.h"

#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using R = ::testing::TestPartResult;

// What a check run as an unprivileged user reports to the calling test: nothing when it
// passes, a failure when it fails, and a skip with its reason when it skips (under root the
// check runs in a child process, whose own results end with it).
TEST(JakoZwyklyUzytkownik, WynikSprawdzeniaDocieraDoTestu)
{
    struct Przypadek {
        const char* opis;
        std::function<void()> sprawdz;
        std::vector<R::Type> wyniki;
        const char* fragment; // of the last result's message
    };
    const Przypadek przypadki[] = {
        {"passes", [] { EXPECT_NE(::geteuid(), 0u); }, {}, ""},
        {"skips", [] { GTEST_SKIP() << "no printer here"; }, {R::kSkip}, "no printer here"},
        {"fails", [] { ADD_FAILURE() << "boom"; }, {R::kNonFatalFailure}, ""},
        {"fails fatally", [] { FAIL() << "boom"; }, {::geteuid() == 0 ? R::kNonFatalFailure : R::kFatalFailure}, ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ::testing::TestPartResultArray zebrane;
        {
            ::testing::ScopedFakeTestPartResultReporter przechwyt(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &zebrane);
            testy::jakoZwyklyUzytkownik({}, p.sprawdz);
        }
        std::vector<R::Type> typy;
        for (int i = 0; i < zebrane.size(); ++i)
            typy.push_back(zebrane.GetTestPartResult(i).type());
        EXPECT_EQ(typy, p.wyniki);
        if (!typy.empty()) {
            const std::string ostatni = zebrane.GetTestPartResult(zebrane.size() - 1).message();
            EXPECT_NE(ostatni.find(p.fragment), std::string::npos) << ostatni;
        }
    }
}

// A failure outweighs a skip that follows it.
TEST(JakoZwyklyUzytkownik, PorazkaPrzedPominieciemToPorazka)
{
    ::testing::TestPartResultArray zebrane;
    {
        ::testing::ScopedFakeTestPartResultReporter przechwyt(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &zebrane);
        testy::jakoZwyklyUzytkownik({}, [] {
            ADD_FAILURE() << "boom";
            GTEST_SKIP() << "then gave up";
        });
    }
    bool porazka = false;
    for (int i = 0; i < zebrane.size(); ++i)
        porazka = porazka || zebrane.GetTestPartResult(i).failed();
    EXPECT_TRUE(porazka);
}

} // namespace
