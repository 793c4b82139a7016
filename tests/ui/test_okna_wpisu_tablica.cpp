/*
 * Checks on the board that a card view's Edit and Add comment actions open the main window's
 * dialog for that card through its registries. An edit confirmed in that dialog shows on the board
 * at once, with the card moved to the list of its new state.
 */
#include "tablica_fixture.h"

#include "ui/formularz_wpisu.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/szablon_widoku_wpisu_zwiniety.h"
#include "ui/wybor_statusu.h"

#include <QLabel>
#include <QPushButton>

using namespace testy;

namespace {

// An empty subclass that only gives these tests their own suite name.
class KomendyKartyTest : public TablicaTest { };

// The card view's Edit command opens the card's edit dialog; OK changes the card, which
// the board shows at once.
TEST_F(KomendyKartyTest, TheEditCommandOpensTheCardsDialog)
{
    Wpis* wpis = dodajWpis(dok().globalnaListaNowe, QStringLiteral("Fix crash"));
    // The board's lists are refiltered so the new card has a view before widok looks it up.
    dok().filtrujWszystkieOknaWpisow();
    WidokWpisu* v = widok(tablica->nowe, wpis);
    ASSERT_NE(v, nullptr);

    // obsluzAkcje returns true for an action it handled.
    EXPECT_TRUE(v->szablon()->obsluzAkcje(Akcja::edytujKarte));
    ListaOkienEdycjiWpisu* rejestr = tablica->glowne->listaOkienEdycjiWpisow();
    ASSERT_EQ(rejestr->liczbaOkien(), 1u);
    OknoEdytujWpis* e = rejestr->okno(0);
    EXPECT_EQ(e->wpis(), wpis);
    ASSERT_TRUE(e->okno() && e->okno()->isVisible());
    // A second Edit brings the same dialog.
    EXPECT_TRUE(v->szablon()->obsluzAkcje(Akcja::edytujKarte));
    // Still one dialog in the registry for this card.
    EXPECT_EQ(rejestr->liczbaOkien(), 1u);

    FormularzWpisu* f = e->formularz();
    f->elTytul()->setText(QStringLiteral("Fix login crash"));
    f->wyborStatusu()->statusWpisu(StatusWpisu::rozpoczety);
    QTest::mouseClick(f->btOK(), Qt::LeftButton);
    // Deferred deletions run so the view that left the new list is gone before the board is
    // checked.
    przetworzUsuwanie();

    EXPECT_EQ(pokazane(tablica->wTrakcie), std::vector<Wpis*>{wpis});
    EXPECT_TRUE(pokazane(tablica->nowe).empty());
    WidokWpisu* nowy = widok(tablica->wTrakcie, wpis);
    ASSERT_NE(nowy, nullptr);
    auto* zwiniety = qobject_cast<SzablonWidokuWpisuZwiniety*>(nowy->szablon());
    ASSERT_NE(zwiniety, nullptr);
    // The collapsed view's header joins the card's number and its title with ": ".
    EXPECT_EQ(zwiniety->twTytul()->text(), wpis->numerWpisuJakoTekst() + QStringLiteral(": Fix login crash"));
}

TEST_F(KomendyKartyTest, TheAddCommentCommandOpensTheCardsCommentDialog)
{
    Wpis* wpis = dodajWpis(dok().globalnaListaNowe, QStringLiteral("Card"));
    dok().filtrujWszystkieOknaWpisow();
    EXPECT_TRUE(widok(tablica->nowe, wpis)->szablon()->obsluzAkcje(Akcja::dodajKomentarzDoKarty));
    ListaOkienDodawaniaKomentarza* rejestr = tablica->glowne->listaOkienDodawaniaKomentarza();
    ASSERT_EQ(rejestr->liczbaOkien(), 1u);
    EXPECT_EQ(rejestr->okno(0)->wpis(), wpis);
    EXPECT_TRUE(rejestr->okno(0)->okno()->isVisible());
}

} // namespace
