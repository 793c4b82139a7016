#include "tablica_fixture.h"

#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QScrollArea>
#include <cmath>

using namespace testy;

namespace {

// The board squeezed under the lists' natural width: nothing of a card may be cut
// mid-word, and the captions keep their counts.
class WaskieKolumnyTest : public TablicaTest {
protected:
    void zwez(int szerokosc)
    {
        tablica->okno->resize(szerokosc, 600);
        ulozOkno();
    }
};

TEST_F(WaskieKolumnyTest, WorkflowButtonsAreNeverNarrowerThanTheirText)
{
    for (const char* jezyk : {"en", "pl"}) {
        SCOPED_TRACE(jezyk);
        ustawJezyk(QString::fromLatin1(jezyk));
        tablica->glowne->aktualizujTlumaczenie();
        // Every icon of the top bar, and a state whose buttons are the longest words.
        for (StatusWpisu s : {StatusWpisu::rozpoczety, StatusWpisu::doWeryfikacji, StatusWpisu::doDostarczenia}) {
            Wpis* w = dodajWpis(dok().globalnaListaWTrakcie, QStringLiteral("A title long enough to wrap twice"),
                                OszacowanieWpisu::punkty3, OszacowanieWpisu::punkty3);
            w->status(s);
            w->opis(QStringLiteral("Description"));
            dok().komentarze.dodajKomentarz(w, QStringLiteral("Comment"));
            dok().linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.org"), QString());
            w->listaKontrolna().dodajElement(QStringLiteral("Item"));
        }
        dok().filtrujWszystkieOknaWpisow();
        zwez(700);

        int sprawdzone = 0;
        for (QPushButton* b : tablica->wTrakcie->listaWidokowKart()->findChildren<QPushButton*>()) {
            if (!b->isVisible() || b->text().isEmpty())
                continue;
            EXPECT_GE(b->contentsRect().width(), b->fontMetrics().horizontalAdvance(b->text()))
                << b->text().toStdString();
            ++sprawdzone;
        }
        EXPECT_GE(sprawdzone, 5);
        // The column scrolls sideways instead.
        auto* przewijacz = tablica->wTrakcie->findChild<QScrollArea*>(QStringLiteral("przewijaczWpisow"));
        ASSERT_NE(przewijacz, nullptr);
        EXPECT_GE(przewijacz->widget()->width(), 230);
        dok().nowy();
        zwez(1300);
    }
}

TEST_F(WaskieKolumnyTest, ACaptionThatCannotFitShortensTheTitleAndKeepsTheCounts)
{
    ustawJezyk(QStringLiteral("pl"));
    tablica->glowne->aktualizujTlumaczenie();
    dodajWpis(dok().globalnaListaWTrakcie, QStringLiteral("Card"))->status(StatusWpisu::rozpoczety);
    tablica->wTrakcie->ograniczenieListyWpisow(6);
    dok().filtrujWszystkieOknaWpisow();

    PodpisListy* podpis = tablica->wTrakcie->caption();
    const QString liczby = QStringLiteral(" (1/1) ") + tlumacz("CARDLISTWIN_MAX_ALLOWED_CARD_NUMBER")
                           + QStringLiteral(" 6");
    const QString caly = tlumacz("STORYLISTWIN_TITLE_IN_PROGRESS") + liczby;
    const QFontMetricsF fm(podpis->font());
    // As narrow as the window goes: the lists share its width, and none is narrower than
    // its caption's ellipsis and counts.
    zwez(0);
    const QString widoczny = podpis->widocznyTekst();
    EXPECT_TRUE(widoczny.endsWith(QChar(0x2026) + liczby)) << widoczny.toStdString();
    EXPECT_LE(fm.horizontalAdvance(widoczny), podpis->obszarTekstu().width()) << widoczny.toStdString();
    EXPECT_EQ(podpis->text(), caly);
    EXPECT_EQ(podpis->toolTip(), caly);

    // Wide enough for the whole caption in the face in use.
    const int calyWymaga = int(std::ceil(fm.horizontalAdvance(caly)));
    for (int szerokosc = tablica->okno->width(); podpis->obszarTekstu().width() < calyWymaga && szerokosc < 5000;
         szerokosc += 50)
        zwez(szerokosc);
    EXPECT_EQ(podpis->widocznyTekst(), caly);
    EXPECT_TRUE(podpis->toolTip().isEmpty());
    zwez(0);
    EXPECT_NE(podpis->widocznyTekst(), caly);
    EXPECT_EQ(podpis->toolTip(), caly);
}

// A caption at every width from its narrowest to the width of its whole text, in the face
// in use: the counts stay whole and inside, the title keeps the whole letters that fit
// before an ellipsis, and where not even one fits the ellipsis alone stands for it.
TEST(PodpisListyTest, AtEveryWidthTheCountsStayWholeAndTheTitleGivesWayLetterByLetter)
{
    const QFontMetricsF fm(QApplication::font());
    // The last, one character, is narrower than the ellipsis in some faces.
    for (const QString& tytul : {QStringLiteral("W toku"), QStringLiteral("Zaakceptowane"), QStringLiteral("Ŵ")}) {
        const QString liczby = QStringLiteral(" (12/340) limit: 6");
        const QString caly = tytul + liczby;
        PodpisListy podpis;
        podpis.ustawCzesci(tytul, liczby);
        podpis.show();
        const int ramka = podpis.width() - podpis.obszarTekstu().width();
        const int najwezszy = podpis.minimumWidth();
        podpis.resize(najwezszy, podpis.height());
        ASSERT_EQ(podpis.width(), najwezszy);
        const bool calyWejdzie = fm.horizontalAdvance(caly) <= podpis.obszarTekstu().width();
        EXPECT_EQ(podpis.widocznyTekst(), calyWejdzie ? caly : QChar(0x2026) + liczby) << tytul.toStdString();
        int ileZLiterami = 0;
        for (int szerokosc = najwezszy; szerokosc <= int(std::ceil(fm.horizontalAdvance(caly))) + ramka; ++szerokosc) {
            podpis.resize(szerokosc, podpis.height());
            const QString widoczny = podpis.widocznyTekst();
            const std::string opis = tytul.toStdString() + " at " + std::to_string(szerokosc) + ": "
                                     + widoczny.toStdString();
            const qreal miejsce = podpis.obszarTekstu().width();
            EXPECT_LE(fm.horizontalAdvance(widoczny), miejsce) << opis;
            if (widoczny == caly) {
                EXPECT_TRUE(podpis.toolTip().isEmpty()) << opis;
                continue;
            }
            EXPECT_EQ(podpis.toolTip(), caly) << opis;
            ASSERT_TRUE(widoczny.endsWith(QChar(0x2026) + liczby)) << opis;
            const QString poczatek = widoczny.first(widoczny.size() - liczby.size() - 1);
            EXPECT_TRUE(tytul.startsWith(poczatek)) << opis;
            EXPECT_LT(poczatek.size(), tytul.size()) << opis;
            // A letter more would not fit (within a pixel: the letters are measured apart); no
            // letter at all only where not even one fits.
            const QString dluzszy = tytul.first(poczatek.size() + 1) + QChar(0x2026) + liczby;
            EXPECT_GT(fm.horizontalAdvance(dluzszy), miejsce - 1) << opis;
            ileZLiterami += !poczatek.isEmpty();
        }
        // The title is shown shortened at some widths, unless it has only one letter.
        EXPECT_EQ(ileZLiterami > 0, tytul.size() > 1) << tytul.toStdString();
    }
}

} // namespace
