/*
 * Drives the dragging of cards with synthetic mouse events and checks both what PrzenoszenieWpisow
 * reports and the order of the document's global lists afterwards. The helpers work in window
 * coordinates. wcisnij presses on a card and stores the press point in wcisniecie; przesun and
 * pusc move and release over the drag layer. przeciagnij chains them, moving 20 pixels first so
 * that the drag must be running before the target is reached. The tests cover the start threshold,
 * where the dragged view sits, drops outside any list, reordering, moves into other lists with
 * their state and estimate records, menu moves during a drag, and views that vanish mid-gesture.
 */
#include "tablica_fixture.h"

#include "core/konfiguracja.h"

#include <QLabel>
#include <QScrollBar>

using namespace testy;

namespace {

class PrzenoszenieTest : public TablicaTest {
protected:
    QWidget* warstwa() { return tablica->warstwa; }
    PrzenoszenieWpisow* przenoszenie() { return tablica->przenoszenie; }

    // A point of the view (its centre by default) in the window's coordinates.
    QPoint punkt(QWidget* w, QPoint wWidzecie = QPoint(-1, -1)) const
    {
        if (wWidzecie == QPoint(-1, -1))
            wWidzecie = w->rect().center();
        return w->mapTo(w->window(), wWidzecie);
    }
    // Below every view of the window: its empty space.
    QPoint pustyObszar(OknoWpisow* o) const
    {
        // 20 pixels from the left and 5 above the bottom of the scroll viewport; this is empty
        // space only while the views end more than 5 pixels above that bottom.
        QWidget* obszar = o->przewijaczWpisow()->viewport();
        return punkt(obszar, QPoint(20, obszar->height() - 5));
    }

    // Presses on the card's title, as a user would.
    void wcisnij(WidokWpisu* v)
    {
        // A collapsed card is pressed on its title widget; any other template, such as the
        // expanded one, is pressed on the view itself.
        auto* s = qobject_cast<SzablonWidokuWpisuZwiniety*>(v->szablon());
        QWidget* cel = s ? static_cast<QWidget*>(s->twTytul()) : v;
        // Stored in window coordinates before the press, so every later move can be given as an
        // offset from it.
        wcisniecie = punkt(cel);
        QTest::mousePress(cel, Qt::LeftButton, {}, cel->rect().center());
    }
    // Moves and releases go to the drag layer, with window points mapped into its coordinates.
    void przesun(QPoint wOknie) { QTest::mouseMove(warstwa(), warstwa()->mapFrom(tablica->okno, wOknie)); }
    void pusc(QPoint wOknie)
    {
        QTest::mouseRelease(warstwa(), Qt::LeftButton, {}, warstwa()->mapFrom(tablica->okno, wOknie));
        przetworzUsuwanie();
    }
    // The whole gesture: press on the view, a move past the threshold, then on to the target.
    void przeciagnij(WidokWpisu* v, QPoint cel)
    {
        wcisnij(v);
        // 20 pixels down is past the 10-pixel threshold, so the drag must be running before the
        // target; the ASSERT ends only this helper.
        przesun(wcisniecie + QPoint(0, 20));
        ASSERT_TRUE(przenoszenie()->przeciaganie());
        przesun(cel);
        pusc(cel);
    }

    // `n` cards in the accepted list, then one filtering.
    std::vector<Wpis*> zaakceptowane(int n)
    {
        std::vector<Wpis*> z;
        for (int i = 0; i < n; ++i)
            z.push_back(dodajWpis(dok().globalnaListaZaakceptowane, QStringLiteral("Accepted %1").arg(i)));
        // Filtering builds the views for the new cards, and laying out gives them positions before
        // points are taken from them.
        dok().filtrujWszystkieOknaWpisow();
        ulozOkno();
        return z;
    }

    // The list's cards in index order, from 0 to liczbaWpisow() - 1.
    std::vector<Wpis*> kolejnosc(const GlobalnaListaWpisow& lista)
    {
        std::vector<Wpis*> w;
        for (std::uint64_t i = 0; i < lista.liczbaWpisow(); ++i)
            w.push_back(lista.wpisOIndeksie(i));
        return w;
    }

    // The last press point in window coordinates, set by wcisnij.
    QPoint wcisniecie;
};

// An offset from the press point, and whether that move should start a drag.
struct PrzypadekProgu {
    QPoint ruch;
    bool przeciaganie;
};

class Prog : public PrzenoszenieTest, public ::testing::WithParamInterface<PrzypadekProgu> { };

TEST_P(Prog, ADragStartsOnlyPastTenPixels)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 2);
    WidokWpisu* v = widok(tablica->nowe, w[0]);
    wcisnij(v);
    // A press alone records the view as the one to drag without starting a drag.
    EXPECT_EQ(przenoszenie()->przeciaganyWidokWpisu(), v);
    przesun(wcisniecie + GetParam().ruch);
    EXPECT_EQ(przenoszenie()->przeciaganie(), GetParam().przeciaganie);
    // Once dragging, the view hangs on the drag layer and has left its list (position -1); below
    // the threshold it stays first (position 0).
    EXPECT_EQ(v->parentWidget() == warstwa(), GetParam().przeciaganie);
    EXPECT_EQ(tablica->nowe->pozycjaWpisuNaLiscie(v), GetParam().przeciaganie ? -1 : 0);
    pusc(wcisniecie + GetParam().ruch);
    EXPECT_FALSE(przenoszenie()->przeciaganie());
    EXPECT_EQ(przenoszenie()->przeciaganyWidokWpisu(), nullptr);
}

// The expected results fit a limit of more than 10 pixels on either axis taken alone: (10, 10) is
// about 14 pixels away yet starts nothing, while (11, 0) and (-11, 3) start a drag.
INSTANTIATE_TEST_SUITE_P(Ruchy, Prog,
                         ::testing::Values(PrzypadekProgu{{10, 0}, false}, PrzypadekProgu{{0, -10}, false},
                                           PrzypadekProgu{{10, 10}, false}, PrzypadekProgu{{11, 0}, true},
                                           PrzypadekProgu{{0, 11}, true}, PrzypadekProgu{{-11, 3}, true}));

TEST_F(PrzenoszenieTest, TheViewFollowsThePointerOrStaysBesideIt)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 1);
    WidokWpisu* v = widok(tablica->nowe, w[0]);
    const QPoint lewyGorny = punkt(v, QPoint(0, 0));
    wcisnij(v);
    // The press point's offset inside the view; the view keeps it while it follows the pointer.
    const QPoint uchwyt = wcisniecie - lewyGorny;
    przesun(wcisniecie + QPoint(40, 60));
    // Pressed at P and moved to P + (40, 60), the top-left moves by the same (40, 60), so the
    // press point stays under the pointer.
    EXPECT_EQ(punkt(v, QPoint(0, 0)), wcisniecie + QPoint(40, 60) - uchwyt);
    EXPECT_EQ(tablica->okno->cursor().shape(), Qt::PointingHandCursor);
    pusc(QPoint(1, 1));

    Konfiguracja::instancjaLubDomyslna().pokazPodKursoremPrzyPrzeciaganiu = true;
    v = widok(tablica->nowe, w[0]);
    wcisnij(v);
    przesun(wcisniecie + QPoint(0, 30));
    // With the setting on, the top-left lands 15 pixels right of and below the pointer: pointer P
    // + (0, 30), top-left P + (15, 45).
    EXPECT_EQ(punkt(v, QPoint(0, 0)), wcisniecie + QPoint(15, 45));
    EXPECT_EQ(tablica->okno->cursor().shape(), Qt::ArrowCursor);
    pusc(QPoint(1, 1));
    // The configuration instance outlives the test, so the setting is put back for the tests that
    // follow.
    Konfiguracja::instancjaLubDomyslna().pokazPodKursoremPrzyPrzeciaganiu = false;
}

TEST_F(PrzenoszenieTest, AnExpandedCardIsNotDragged)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 1);
    WidokWpisu* v = widok(tablica->nowe, w[0]);
    v->ustawSzablonRozwiniety();
    przetworzUsuwanie();
    // 3 pixels above the bottom of the expanded view; a 40-pixel move from there must not start a
    // drag, and the view stays in the list's container.
    const QPoint p = punkt(v, QPoint(v->width() / 2, v->height() - 3));
    QTest::mousePress(v, Qt::LeftButton, {}, v->mapFrom(tablica->okno, p));
    przesun(p + QPoint(0, 40));
    EXPECT_FALSE(przenoszenie()->przeciaganie());
    EXPECT_EQ(v->parentWidget(), tablica->nowe->listaWidokowKart());
    pusc(p + QPoint(0, 40));
}

TEST_F(PrzenoszenieTest, AReleaseBeforeTheThresholdIsAPlainClick)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 2);
    wcisnij(widok(tablica->nowe, w[0]));
    // A release at the press point never crosses the threshold: the order stays and the document
    // stays unmodified.
    pusc(wcisniecie);
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), w);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
}

TEST_F(PrzenoszenieTest, ADropOutsideEveryListPutsTheViewBack)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 3);
    WidokWpisu* v = widok(tablica->nowe, w[1]);
    przeciagnij(v, QPoint(5, 5)); // over the toolbar
    // Dropped where no list lies, the view goes back to its old index 1 and the list is not
    // touched.
    EXPECT_EQ(tablica->nowe->pozycjaWpisuNaLiscie(v), 1);
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), w);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
}

TEST_F(PrzenoszenieTest, OnlyVisibleListWindowsAreHit)
{
    const QPoint wArchiwum = punkt(tablica->archiwum, QPoint(10, 60));
    EXPECT_EQ(przenoszenie()->zwrocOknoWpisowWPunkcieOkna(wArchiwum.x(), wArchiwum.y()), tablica->archiwum);
    // A point of a hidden window hits nothing, even though its geometry is unchanged.
    tablica->archiwum->hide(); // before any new layout: nothing else lies there yet
    EXPECT_EQ(przenoszenie()->zwrocOknoWpisowWPunkcieOkna(wArchiwum.x(), wArchiwum.y()), nullptr);
    const QPoint wNowych = punkt(tablica->nowe, QPoint(10, 60));
    EXPECT_EQ(przenoszenie()->zwrocOknoWpisowWPunkcieOkna(wNowych.x(), wNowych.y()), tablica->nowe);
    EXPECT_EQ(przenoszenie()->globalnaListaWpisowDlaOkna(tablica->nowe), &dok().globalnaListaNowe);
    EXPECT_EQ(przenoszenie()->globalnaListaWpisowDlaOkna(nullptr), nullptr);
}

TEST_F(PrzenoszenieTest, ReorderingWithinAListMarksTheProjectModifiedOnly)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 4);
    // All modification dates are set to 100 so that the test can show a reorder leaves them alone.
    for (Wpis* x : w)
        x->dataModyfikacji(100);
    OknoWpisow* o = tablica->nowe;
    krokZegara = 1;

    // Onto the upper half of card 2: before it.
    WidokWpisu* v = widok(o, w[3]);
    przeciagnij(v, punkt(widok(o, w[1]), QPoint(10, 2)));
    // w[3] leaves [0, 1, 2, 3] and goes before w[1], which gives [0, 3, 1, 2].
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), (std::vector<Wpis*>{w[0], w[3], w[1], w[2]}));
    EXPECT_EQ(widok(o, w[3]), v); // the dragged view itself was kept
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    for (Wpis* x : w)
        EXPECT_EQ(x->dataModyfikacji(), 100);

    // Onto the lower half of the last card: after it.
    WidokWpisu* ostatni = widok(o, w[2]);
    przeciagnij(widok(o, w[0]), punkt(ostatni, QPoint(10, ostatni->height() - 2)));
    // w[0] leaves [0, 3, 1, 2] and goes after w[2], which gives [3, 1, 2, 0].
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), (std::vector<Wpis*>{w[3], w[1], w[2], w[0]}));

    // Into the empty space: after the last card shown.
    przeciagnij(widok(o, w[3]), pustyObszar(o));
    // w[3] goes after the last card shown, w[0], which gives [1, 2, 0, 3]; no activity record is
    // written for a reorder.
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), (std::vector<Wpis*>{w[1], w[2], w[0], w[3]}));
    EXPECT_EQ(pokazane(o), kolejnosc(dok().globalnaListaNowe));
    EXPECT_TRUE(rekordy().empty());
}

TEST_F(PrzenoszenieTest, BelowTheLastViewOfPageOneMeansAfterItsLastCard)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 25);
    OknoWpisow* o = tablica->nowe;
    // Scrolled to the bottom, so the empty space lies below the last view of the first page.
    o->przewijaczWpisow()->verticalScrollBar()->setValue(o->przewijaczWpisow()->verticalScrollBar()->maximum());
    ulozOkno();
    // The expectations put w[17] right after w[19], the last card of page one, and not at the end
    // of the list: w[20] follows it and w[24] stays last.
    przeciagnij(widok(o, w[17]), pustyObszar(o));
    const std::vector<Wpis*> po = kolejnosc(dok().globalnaListaNowe);
    EXPECT_EQ(po[18], w[19]);
    EXPECT_EQ(po[19], w[17]);
    EXPECT_EQ(po[20], w[20]);
    EXPECT_EQ(po.back(), w[24]);
}

// The estimate rule itself is tested with the card change in the core; here, that each
// window applies it with its own state.
TEST_F(PrzenoszenieTest, IntoAnotherListEstimatesFollowTheTargetAndTheStateIsSet)
{
    // p and a are the initial and current estimates before the drop, okno selects the target
    // window from the Tablica, and the rest is the expected outcome with the card's records in
    // order.
    struct Przypadek {
        const char* nazwa;
        OszacowanieWpisu p, a; // before
        OknoWpisow* Tablica::*okno;
        OszacowanieWpisu noweP, noweA;
        StatusWpisu status;
        std::vector<std::string> rekordy;
    };
    using O = OszacowanieWpisu;
    const Przypadek przypadki[] = {
        {"both unknown into done",
         O::doOszacowania,
         O::doOszacowania,
         &Tablica::zrobione,
         O::punkty0,
         O::punkty0,
         StatusWpisu::zakonczony,
         {"P To evaluate>0", "A To evaluate>0", "S New>Done"}},
        {"initial 3 into in progress",
         O::punkty3,
         O::doOszacowania,
         &Tablica::wTrakcie,
         O::punkty3,
         O::punkty3,
         StatusWpisu::rozpoczety,
         {"A To evaluate>3", "S New>Started"}},
        {"both 5 into archive",
         O::punkty5,
         O::punkty5,
         &Tablica::archiwum,
         O::punkty5,
         O::punkty0,
         StatusWpisu::zarchiwizowany,
         {"A 5>0", "S New>Archived"}},
        {"unknown into accepted",
         O::doOszacowania,
         O::punkty3,
         &Tablica::zaakceptowane,
         O::doOszacowania,
         O::punkty3,
         StatusWpisu::doOszacowania,
         {"S New>To evaluate"}},
        {"estimated into accepted",
         O::punkty1,
         O::doOszacowania,
         &Tablica::zaakceptowane,
         O::punkty1,
         O::doOszacowania,
         StatusWpisu::nierozpoczety,
         {"S New>Not started"}},
        {"into deleted",
         O::doOszacowania,
         O::doOszacowania,
         &Tablica::usuniete,
         O::doOszacowania,
         O::doOszacowania,
         StatusWpisu::usuniety,
         {"S New>Deleted"}},
    };
    krokZegara = 1;
    for (const Przypadek& p : przypadki) {
        Wpis* wpis = dodajWpis(dok().globalnaListaNowe, QString::fromLatin1(p.nazwa), p.p, p.a);
        dok().filtrujWszystkieOknaWpisow();
        // The member pointer picks the case's target window out of the Tablica.
        OknoWpisow* cel = (*tablica).*p.okno;
        // The count of distinct record times before the drop; exactly one more time is expected
        // after it.
        const std::size_t przed = czasyRekordow().size();
        przeciagnij(widok(tablica->nowe, wpis), pustyObszar(cel));
        EXPECT_EQ(rekordy(wpis), p.rekordy) << p.nazwa;
        // One time for the whole drop, every record and the modification time.
        EXPECT_EQ(czasyRekordow().size(), przed + 1) << p.nazwa;
        EXPECT_EQ(wpis->dataModyfikacji(), *czasyRekordow().rbegin()) << p.nazwa;
        EXPECT_EQ(wpis->status(), p.status) << p.nazwa;
        EXPECT_EQ(wpis->oszacowaniePoczatkowe(), p.noweP) << p.nazwa;
        EXPECT_EQ(wpis->oszacowanieAktualne(), p.noweA) << p.nazwa;
        // The list that now owns the card must map back to the target window.
        EXPECT_EQ(okno(*wpis->globalnaListaWlasciciel()), cel) << p.nazwa;
        EXPECT_NE(widok(cel, wpis), nullptr) << p.nazwa;
        EXPECT_EQ(widok(tablica->nowe, wpis), nullptr) << p.nazwa;
    }
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
}

TEST_F(PrzenoszenieTest, DroppedOntoACardOfAnotherListItLandsNextToIt)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 1);
    const std::vector<Wpis*> z = zaakceptowane(3);
    OknoWpisow* cel = tablica->zaakceptowane;
    // The upper part of z[1] means before it, which gives [z0, w0, z1, z2].
    przeciagnij(widok(tablica->nowe, w[0]), punkt(widok(cel, z[1]), QPoint(10, 2)));
    EXPECT_EQ(kolejnosc(dok().globalnaListaZaakceptowane), (std::vector<Wpis*>{z[0], w[0], z[1], z[2]}));
    EXPECT_EQ(pokazane(cel), kolejnosc(dok().globalnaListaZaakceptowane));
    EXPECT_TRUE(pokazane(tablica->nowe).empty());
}

TEST_F(PrzenoszenieTest, MenuMovesActInTheListThatHoldsTheView)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 2);
    const std::vector<Wpis*> z = zaakceptowane(2);

    // Hanging on the drag layer the card has no neighbours: its moves do nothing.
    WidokWpisu* v = widok(tablica->nowe, w[1]);
    wcisnij(v);
    przesun(wcisniecie + QPoint(0, 20));
    ASSERT_EQ(v->parentWidget(), warstwa());
    // The action is reported as handled, yet with no neighbours on the layer the order stays and
    // the document is not modified.
    EXPECT_TRUE(v->szablon()->obsluzAkcje(Akcja::przeniesKarteNaPoczatek));
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), w);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());

    // Dropped into the accepted list, it moves among the accepted cards.
    const QPoint cel = pustyObszar(tablica->zaakceptowane);
    przesun(cel);
    pusc(cel);
    ASSERT_EQ(widok(tablica->zaakceptowane, w[1]), v);
    // After the drop the list is [z0, z1, w1]; moving w1 to the start gives [w1, z0, z1], and w[0]
    // stays alone in the new list.
    EXPECT_TRUE(v->szablon()->obsluzAkcje(Akcja::przeniesKarteNaPoczatek));
    przetworzUsuwanie();
    EXPECT_EQ(kolejnosc(dok().globalnaListaZaakceptowane), (std::vector<Wpis*>{w[1], z[0], z[1]}));
    EXPECT_EQ(pokazane(tablica->zaakceptowane), kolejnosc(dok().globalnaListaZaakceptowane));
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), std::vector<Wpis*>{w[0]});
}

TEST_F(PrzenoszenieTest, AViewDroppedByItsWindowDuringThePressIsForgotten)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 2);
    w[0]->tytul(QStringLiteral("alpha"));
    w[1]->tytul(QStringLiteral("beta"));
    WidokWpisu* v = widok(tablica->nowe, w[0]);
    wcisnij(v);
    // The window rebuilds its page meanwhile: the pressed view is no longer in it.
    filtruj(QStringLiteral("beta"));
    // 30 pixels is past the threshold, yet no drag starts because the pressed view was forgotten.
    przesun(wcisniecie + QPoint(0, 30));
    EXPECT_FALSE(przenoszenie()->przeciaganie());
    pusc(wcisniecie + QPoint(0, 30));
    EXPECT_EQ(kolejnosc(dok().globalnaListaNowe), w);
}

TEST_F(PrzenoszenieTest, AResetDuringADragDropsTheDraggedView)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 2);
    // A QPointer, so the test can see the view deleted by the reset.
    QPointer<WidokWpisu> v = widok(tablica->nowe, w[0]);
    wcisnij(v);
    przesun(wcisniecie + QPoint(0, 30));
    ASSERT_TRUE(przenoszenie()->przeciaganie());
    dok().nowy(); // the cards go: so does the view that shows one
    EXPECT_FALSE(v);
    EXPECT_FALSE(przenoszenie()->przeciaganie());
    // The release after the reset finds no drag and writes no record.
    pusc(wcisniecie + QPoint(0, 30));
    EXPECT_TRUE(rekordy().empty());
}

} // namespace
