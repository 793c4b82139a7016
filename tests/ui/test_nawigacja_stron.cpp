// The page navigator's row as the user reads it at every DPI and in both languages.

#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/nawigacja_stron.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/teksty.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>

namespace {

class Strony : public Stronicowanie {
public:
    std::uint64_t aktualnaStrona() const override { return 2; }
    std::uint64_t liczbaStron() const override { return 37; }
    void wyswietlStrone(std::uint64_t) override { }
};

const NawigacjaStron::Opis opis = {
    .idTytulu = "_twTytulStrona",
    .kluczTytulu = "ACTIVITY_LOG_WIN_NAVIGATION_SITE_TITLE",
    .idNumeru = "_elNumerStrony",
    .idZ = "twTytulZ",
    .kluczZ = "ACTIVITY_LOG_WIN_NAVIGATION_FROM_TITLE",
    .idLiczby = "twLiczbaStron",
    .idPoprzedniej = "_btPoprzedniaStrona",
    .kluczPodpowiedziPoprzedniej = "ACTIVITY_LOG_WIN_NAVIGATION_PREV_BTN_TOOLTIP",
    .idNastepnej = "_btNastepnaStrona",
    .kluczPodpowiedziNastepnej = "ACTIVITY_LOG_WIN_NAVIGATION_NEXT_BTN_TOOLTIP",
};

class NawigacjaStronTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }
    void TearDown() override
    {
        ekran::ustawNadpisanieDpi(0);
        wyglad::powiadomOZmianieMotywu();
        ustawJezyk(QStringLiteral("en"));
    }
};

int prawaKrawedz(const QWidget* w)
{
    return w->x() + w->width();
}

} // namespace

// The row was built at one DPI and is shown after a change to another, as in a window kept
// open; the count must not touch "from", nor any part its neighbour.
TEST_F(NawigacjaStronTest, ThePartsStandApartAtEveryDpiInBothLanguages)
{
    Strony strony; // outlives the row, as a paged list does
    QWidget okno;
    auto* uklad = new QVBoxLayout(&okno);
    auto* nawigacja = new NawigacjaStron(opis, strony, &okno);
    uklad->addWidget(nawigacja);
    nawigacja->pokazLiczbeStron();
    nawigacja->pokazNumerStrony();
    nawigacja->weryfikuj();
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));

    auto* z = nawigacja->findChild<QLabel*>(QStringLiteral("twTytulZ"));
    ASSERT_NE(z, nullptr);
    QLabel* liczba = nawigacja->twLiczbaStron();
    const QWidget* czesci[] = {nawigacja->findChild<QLabel*>(QStringLiteral("_twTytulStrona")),
                               nawigacja->elNumerStrony(),
                               z,
                               liczba,
                               nawigacja->btPoprzedniaStrona(),
                               nawigacja->btNastepnaStrona()};
    int odstepPrzy96 = 0;
    for (const char* jezyk : {"en", "pl"}) {
        for (const int dpi : {0, 150, 200}) {
            ustawJezyk(QString::fromLatin1(jezyk));
            teksty::aktualizujTeksty(&okno);
            ASSERT_TRUE(ekran::ustawNadpisanieDpi(dpi));
            wyglad::powiadomOZmianieMotywu();
            okno.adjustSize();
            QApplication::processEvents();
            const std::string o = std::string(jezyk) + " at DPI " + std::to_string(dpi);

            // At least a space of the row's font between "from" and the count, and between
            // any two parts.
            const int spacja = z->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            EXPECT_GE(liczba->x() - prawaKrawedz(z), spacja) << o;
            for (std::size_t i = 1; i < std::size(czesci); ++i)
                EXPECT_GT(czesci[i]->x(), prawaKrawedz(czesci[i - 1])) << o << ", part " << i;
            // Each text is shown whole.
            EXPECT_GE(z->width(), z->fontMetrics().horizontalAdvance(z->text())) << o;
            EXPECT_GE(liczba->width(), liczba->fontMetrics().horizontalAdvance(liczba->text())) << o;
            EXPECT_GE(nawigacja->elNumerStrony()->width(),
                      nawigacja->elNumerStrony()->fontMetrics().horizontalAdvance(QStringLiteral("0000")))
                << o;

            const int odstep = liczba->x() - prawaKrawedz(z);
            if (dpi == 0)
                odstepPrzy96 = odstep;
            else
                EXPECT_GT(odstep, odstepPrzy96) << o << ": the gap follows the DPI";
        }
    }
}
