#include "tablica_fixture.h"

#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"

#include <QPushButton>
#include <QScrollArea>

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
    zwez(1900);
    const QString caly = tlumacz("STORYLISTWIN_TITLE_IN_PROGRESS") + QStringLiteral(" (1/1) ")
                         + tlumacz("CARDLISTWIN_MAX_ALLOWED_CARD_NUMBER") + QStringLiteral(" 6");
    EXPECT_EQ(podpis->text(), caly);
    EXPECT_EQ(podpis->widocznyTekst(), caly);
    EXPECT_TRUE(podpis->toolTip().isEmpty());

    zwez(600);
    const QString widoczny = podpis->widocznyTekst();
    EXPECT_TRUE(widoczny.endsWith(QStringLiteral(" (1/1) ") + tlumacz("CARDLISTWIN_MAX_ALLOWED_CARD_NUMBER")
                                  + QStringLiteral(" 6")))
        << widoczny.toStdString();
    EXPECT_TRUE(widoczny.contains(QChar(0x2026))) << widoczny.toStdString();
    EXPECT_LE(podpis->fontMetrics().horizontalAdvance(widoczny), podpis->obszarTekstu().width());
    EXPECT_EQ(podpis->text(), caly);
    EXPECT_EQ(podpis->toolTip(), caly);

    zwez(1900);
    EXPECT_EQ(podpis->widocznyTekst(), caly);
    EXPECT_TRUE(podpis->toolTip().isEmpty());
}

} // namespace
