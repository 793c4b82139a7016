/*
 * Tests the card list window's paging, the caption, the page field, the add-card listener and
 * neighbour lookups, and how card views are kept, reused or dropped across filtering. The fixture
 * supplies a document with global card lists and a board whose windows show them. Tests add cards,
 * apply a filter and then call przetworzUsuwanie before checking anything that depends on deferred
 * deletion. A filter detaches dropped views at once, but they are destroyed only after the event
 * loop runs. Views of cards that stay keep their identity, and views of cards that leave the page
 * are handed to the cards that arrive.
 */
#include "tablica_fixture.h"

#include "core/konfiguracja.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "ui/akcje.h"
#include "ui/dolny_pasek_ikon_szablonu_wpisu.h"
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/styl.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <functional>
#include <set>

using namespace testy;

namespace {

class OknoWpisowTest : public TablicaTest {
protected:
    // The board window for the "New" list, whose caption reads "New (shown/total)".
    OknoWpisow* noweOkno() { return tablica->nowe; }

    // Sets the page field the way a user would: type the text, then press Return.
    void wpiszStrone(const QString& tekst)
    {
        DigitEditLine* pole = noweOkno()->elNumerStrony();
        pole->setText(tekst);
        QTest::keyClick(pole, Qt::Key_Return);
        // Views dropped by the page switch are destroyed here, so later checks never see them
        // half-deleted.
        przetworzUsuwanie();
    }
};

// A filter that matches nothing still reports page 1 of 1 with the navigator hidden. The caption
// counts 0 cards shown out of the list's 3.
TEST_F(OknoWpisowTest, AnEmptyListShowsOnePageWithoutNavigator)
{
    dodajWpisy(dok().globalnaListaNowe, 3);
    filtruj(QStringLiteral("nothing matches this"));
    przetworzUsuwanie();
    OknoWpisow* o = noweOkno();
    EXPECT_EQ(o->listaWidokowKart()->liczbaWidokow(), 0);
    EXPECT_EQ(o->aktywnaStrona(), 1u);
    EXPECT_EQ(o->twLiczbaStron()->text(), QStringLiteral("1"));
    EXPECT_EQ(o->elNumerStrony()->text(), QStringLiteral("1"));
    EXPECT_FALSE(o->nawigator()->isVisible());
    EXPECT_EQ(o->caption()->text(), QStringLiteral("New (0/3)"));
}

// A page holds 20 cards, so 20 cards make one page and the 21st card starts a second page.
TEST_F(OknoWpisowTest, TwentyCardsMakeOnePageAndTwentyOneTwo)
{
    std::vector<Wpis*> wpisy = dodajWpisy(dok().globalnaListaNowe, 20);
    OknoWpisow* o = noweOkno();
    EXPECT_EQ(o->liczbaStron(), 1u);
    EXPECT_FALSE(o->nawigator()->isVisible());
    EXPECT_EQ(pokazane(o), wpisy);

    wpisy.push_back(dodajWpis(dok().globalnaListaNowe, QStringLiteral("Card 21")));
    // Adding a card does not refilter the window; without this call the page count would stay at
    // 1.
    dok().filtrujWszystkieOknaWpisow();
    EXPECT_EQ(o->liczbaStron(), 2u);
    EXPECT_EQ(o->twLiczbaStron()->text(), QStringLiteral("2"));
    EXPECT_TRUE(o->nawigator()->isVisible());
    EXPECT_EQ(o->aktywnaStrona(), 1u);
    // On the first page only "next" is enabled; on the last page, checked below, only "previous"
    // is.
    EXPECT_FALSE(o->btPoprzedniaStrona()->isEnabled());
    EXPECT_TRUE(o->btNastepnaStrona()->isEnabled());
    EXPECT_EQ(o->listaWidokowKart()->liczbaWidokow(), 20);

    QTest::mouseClick(o->btNastepnaStrona(), Qt::LeftButton);
    przetworzUsuwanie();
    EXPECT_EQ(o->aktywnaStrona(), 2u);
    // Page 2 holds just the 21st card, wpisy[20].
    EXPECT_EQ(pokazane(o), std::vector<Wpis*>{wpisy[20]});
    EXPECT_EQ(o->elNumerStrony()->text(), QStringLiteral("2"));
    EXPECT_TRUE(o->btPoprzedniaStrona()->isEnabled());
    EXPECT_FALSE(o->btNastepnaStrona()->isEnabled());
    // The caption counts every card the filter lets through (21), not only those on the current
    // page.
    EXPECT_EQ(o->caption()->text(), QStringLiteral("New (21/21)"));

    QTest::mouseClick(o->btPoprzedniaStrona(), Qt::LeftButton);
    EXPECT_EQ(o->aktywnaStrona(), 1u);
}

// Page 3 of 50 cards shows cards 41 to 50 (10 views). Filter "x" keeps 30 cards, which makes 2
// pages. Page 3 no longer exists, so the window drops to page 2 and shows filtered cards 21 to 30;
// its first view is listaWpisow()[20].
TEST_F(OknoWpisowTest, TheCurrentPageSurvivesFilteringAndIsLoweredWhenNeeded)
{
    // Titles "Card 1" .. "Card 50"; the 30 cards whose title holds "x" stay under the filter.
    for (int i = 1; i <= 50; ++i)
        dodajWpis(dok().globalnaListaNowe,
                  QStringLiteral("Card %1%2").arg(i).arg(i <= 30 ? QStringLiteral(" x") : QString()));
    dok().filtrujWszystkieOknaWpisow();
    OknoWpisow* o = noweOkno();
    o->wyswietlStrone(3);
    ASSERT_EQ(o->aktywnaStrona(), 3u);
    ASSERT_EQ(o->listaWidokowKart()->liczbaWidokow(), 10);

    filtruj(QStringLiteral("x"));
    przetworzUsuwanie();
    EXPECT_EQ(o->liczbaStron(), 2u);
    EXPECT_EQ(o->aktywnaStrona(), 2u);
    EXPECT_EQ(o->listaWidokowKart()->liczbaWidokow(), 10);
    EXPECT_EQ(o->listaWidokowKart()->widok(0)->wpis(), o->listaWpisow()[20]);

    // Page 2 of 2 stays page 2 when the filter lets all cards through again.
    filtruj(QString());
    // With no filter there are 3 pages again, and the window stays on page 2. Its first card is
    // global index 20, Card 21.
    EXPECT_EQ(o->aktywnaStrona(), 2u);
    EXPECT_EQ(o->listaWidokowKart()->widok(0)->wpis(), dok().globalnaListaNowe.wpisOIndeksie(20));
}

// The filter matches descriptions here: only w[1], w[3] and w[4] carry "keep".
TEST_F(OknoWpisowTest, ViewsOfCardsThatStayAreKeptAndAnExpandedCardStaysExpanded)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 5);
    w[1]->opis(QStringLiteral("keep"));
    w[3]->opis(QStringLiteral("keep"));
    w[4]->opis(QStringLiteral("keep"));
    OknoWpisow* o = noweOkno();
    WidokWpisu* druga = widok(o, w[1]);
    WidokWpisu* czwarta = widok(o, w[3]);
    // The expanded state must survive filtering because the same view object is kept.
    druga->ustawSzablonRozwiniety();
    // QPointer lets the test see the view's destruction without holding a dangling pointer.
    QPointer<WidokWpisu> trzecia = widok(o, w[2]);

    filtruj(QStringLiteral("keep"));
    EXPECT_EQ(pokazane(o), (std::vector<Wpis*>{w[1], w[3], w[4]}));
    EXPECT_EQ(widok(o, w[1]), druga);
    EXPECT_FALSE(druga->czyZwiniety());
    EXPECT_EQ(widok(o, w[3]), czwarta);
    // A dropped view goes after the event.
    ASSERT_TRUE(trzecia);
    // The dropped view is cut from its card during the filter, before it is destroyed.
    EXPECT_TRUE(trzecia->czyOdlaczonyOdWpisu());
    przetworzUsuwanie();
    // After deferred deletion has run, the QPointer reads null.
    EXPECT_FALSE(trzecia);

    // Card 3 comes back between the kept views; the others are not rebuilt.
    filtruj(QString());
    // The restored card gets a view in its place between w[1] and w[3], and the kept views are the
    // same objects as before.
    EXPECT_EQ(pokazane(o), w);
    EXPECT_EQ(widok(o, w[1]), druga);
    EXPECT_EQ(widok(o, w[3]), czwarta);
    EXPECT_FALSE(druga->czyZwiniety());
}

// A filter that puts other cards on the page gives them the views of the cards that left
// it: each such view now shows, follows and is styled by its new card only, collapsed as
// a new view would be.
TEST_F(OknoWpisowTest, ViewsOfCardsThatLeaveThePageShowTheCardsThatCome)
{
    // Alpha cards keep the default type and beta cards are typed blad, so a reused view must
    // switch to the new card's style.
    std::vector<Wpis*> alfa;
    std::vector<Wpis*> beta;
    for (int i = 0; i < 3; ++i)
        alfa.push_back(dodajWpis(dok().globalnaListaNowe, QStringLiteral("alpha %1").arg(i)));
    for (int i = 0; i < 3; ++i) {
        beta.push_back(dodajWpis(dok().globalnaListaNowe, QStringLiteral("beta %1").arg(i)));
        beta.back()->typWpisu(TypWpisu::blad);
    }
    OknoWpisow* o = noweOkno();
    filtruj(QStringLiteral("alpha"));
    ASSERT_EQ(pokazane(o), alfa);
    // An expanded alpha view should come back collapsed once it shows a beta card.
    widok(o, alfa[1])->ustawSzablonRozwiniety();
    przetworzUsuwanie();
    // Guarded pointers to the three alpha views, used to prove each one survives as a beta view.
    std::vector<QPointer<WidokWpisu>> widoki;
    for (WidokWpisu* v : o->listaWidokowKart()->widoki())
        widoki.emplace_back(v);

    filtruj(QStringLiteral("beta"));
    przetworzUsuwanie();
    ASSERT_EQ(pokazane(o), beta);
    // Each alpha view still exists and appears exactly once among the window's views, so no view
    // was rebuilt or duplicated.
    for (std::size_t i = 0; i < widoki.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(widoki[i]);
        EXPECT_EQ(std::count(o->listaWidokowKart()->widoki().begin(), o->listaWidokowKart()->widoki().end(),
                             widoki[i].data()),
                  1);
    }
    for (Wpis* w : beta) {
        WidokWpisu* v = widok(o, w);
        SCOPED_TRACE(w->tytul().toStdString());
        EXPECT_TRUE(v->czyZwiniety());
        EXPECT_FALSE(v->czyOdlaczonyOdWpisu());
        // The view's style must equal the configured style the window assigns for the beta cards'
        // type, not the alpha style it had before.
        EXPECT_EQ(wyglad::styl(v), QString::fromLatin1(Konfiguracja::instancjaLubDomyslna().stylWidokuWpisuDlaTypu(1)));
        auto* szablon = qobject_cast<SzablonWidokuWpisuZwiniety*>(v->szablon());
        ASSERT_NE(szablon, nullptr);
        EXPECT_EQ(szablon->wpis(), w);
        EXPECT_EQ(szablon->twTytul()->text(), w->numerWpisuJakoTekst() + QStringLiteral(": ") + w->tytul());
    }

    // The cards that left reach no view any more; the new ones reach theirs.
    for (Wpis* w : alfa)
        w->tytul(QStringLiteral("gone"));
    beta[2]->tytul(QStringLiteral("beta again"));
    for (WidokWpisu* v : o->listaWidokowKart()->widoki()) {
        auto* szablon = qobject_cast<SzablonWidokuWpisuZwiniety*>(v->szablon());
        EXPECT_FALSE(szablon->twTytul()->text().contains(QStringLiteral("gone")));
    }
    EXPECT_TRUE(qobject_cast<SzablonWidokuWpisuZwiniety*>(widok(o, beta[2])->szablon())
                    ->twTytul()
                    ->text()
                    .endsWith(QStringLiteral("beta again")));

    // Fewer cards than views: the views left over go after the event.
    filtruj(QStringLiteral("again"));
    EXPECT_EQ(pokazane(o), std::vector<Wpis*>{beta[2]});
    przetworzUsuwanie();
    EXPECT_EQ(std::count_if(widoki.begin(), widoki.end(), [](const QPointer<WidokWpisu>& v) { return !v.isNull(); }),
              1);
}

namespace {

// Turns an icon's pixmap into a number by hashing its raw bytes, so two icons with the same
// picture compare equal inside the text description.
std::size_t obrazIkony(const QLabel* ikona)
{
    const QImage obraz = ikona->pixmap().toImage();
    return qHash(QByteArray(reinterpret_cast<const char*>(obraz.constBits()), obraz.sizeInBytes()));
}

// What a collapsed card view shows: the title, each icon of the top bar (shown or not, its
// picture and tooltip), the workflow buttons shown, and the checklist bar.
std::string wygladZwinietego(WidokWpisu* v)
{
    // A view that is not collapsed yields a fixed string, so a comparison with a collapsed view
    // fails visibly.
    auto* szablon = qobject_cast<SzablonWidokuWpisuZwiniety*>(v->szablon());
    if (!szablon)
        return "not collapsed";
    std::string w = szablon->twTytul()->text().toStdString();
    // isVisibleTo(szablon) checks visibility relative to the template, so it works for views that
    // were never shown on screen.
    for (QLabel* ikona : szablon->gornyPasek()->findChildren<QLabel*>()) {
        w += " | " + ikona->objectName().toStdString() + (ikona->isVisibleTo(szablon) ? " shown " : " hidden ")
             + std::to_string(obrazIkony(ikona)) + " " + ikona->toolTip().toStdString();
    }
    for (QPushButton* b : szablon->gornyPasek()->findChildren<QPushButton*>())
        if (b->isVisibleTo(szablon))
            w += " | " + b->objectName().toStdString();
    // The checklist bar only counts when it exists and is not hidden, along with its progress
    // text.
    if (szablon->dolnyPasek() && szablon->dolnyPasek()->isVisibleTo(szablon))
        w += " | checklist " + szablon->dolnyPasek()->tekst()->text().toStdString();
    return w;
}

} // namespace

// A collapsed view given another card shows exactly what a new view of that card shows:
// its state's workflow buttons, its icons and its checklist bar.
TEST_F(OknoWpisowTest, AViewGivenAnotherCardShowsItAsANewViewWould)
{
    std::vector<Wpis*> alfa;
    std::vector<Wpis*> beta;
    // The accepted list is used so that the workflow buttons for accepted cards, such as start,
    // appear on the views.
    GlobalnaListaWpisow& lista = dok().globalnaListaZaakceptowane;
    for (int i = 0; i < 3; ++i)
        alfa.push_back(dodajWpis(lista, QStringLiteral("alpha %1").arg(i)));
    // alpha[0] has a checklist, so its reused view must drop or replace its checklist bar.
    alfa[0]->listaKontrolna().dodajElement(QStringLiteral("step"));
    for (int i = 0; i < 3; ++i) {
        Wpis* w = dodajWpis(lista, QStringLiteral("beta %1").arg(i), OszacowanieWpisu::punkty3,
                            OszacowanieWpisu::punkty2);
        w->status(StatusWpisu::nierozpoczety);
        w->typWpisu(TypWpisu::wydanie);
        beta.push_back(w);
    }
    // beta[1] gets a description and a comment, and beta[2] gets a checklist with one of its two
    // items checked, so each beta view needs different icons and bars.
    beta[1]->opis(QStringLiteral("what"));
    dok().komentarze.dodajKomentarz(beta[1], QStringLiteral("note"));
    beta[2]->listaKontrolna().dodajElement(QStringLiteral("one"))->czyZaznaczony(true);
    beta[2]->listaKontrolna().dodajElement(QStringLiteral("two"));
    OknoWpisow* o = okno(lista);
    filtruj(QStringLiteral("alpha"));
    ASSERT_EQ(pokazane(o), alfa);
    // The alpha views, used to prove that each beta card is shown through one of them.
    std::set<WidokWpisu*> widokiAlfa(o->listaWidokowKart()->widoki().begin(), o->listaWidokowKart()->widoki().end());

    filtruj(QStringLiteral("beta"));
    ASSERT_EQ(pokazane(o), beta);
    for (Wpis* w : beta) {
        SCOPED_TRACE(w->tytul().toStdString());
        WidokWpisu* v = widok(o, w);
        EXPECT_TRUE(widokiAlfa.count(v));
        // A fresh view of the same card serves as the reference. It lives on the stack and is
        // destroyed at the end of each iteration.
        WidokWpisu nowy(QString(), w);
        EXPECT_EQ(wygladZwinietego(v), wygladZwinietego(&nowy));
    }

    // The workflow buttons act on the card the view shows now.
    QPushButton* start =
        widok(o, beta[0])->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusZaakceptowanyRozpocznij"));
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    przetworzUsuwanie();
    EXPECT_EQ(beta[0]->status(), StatusWpisu::rozpoczety);
    for (Wpis* w : alfa)
        EXPECT_EQ(w->status(), StatusWpisu::doOszacowania);
}

TEST_F(OknoWpisowTest, CaptionCountsAndAlertWithACardLimit)
{
    OknoWpisow* o = tablica->wTrakcie;
    GlobalnaListaWpisow& lista = dok().globalnaListaWTrakcie;
    for (int i = 0; i < 4; ++i)
        dodajWpis(lista, i < 2 ? QStringLiteral("Shown %1").arg(i) : QStringLiteral("Hidden %1").arg(i))
            ->status(StatusWpisu::rozpoczety);
    // Filter matching ignores case: "shown" keeps the two "Shown" cards out of 4.
    filtruj(QStringLiteral("shown"));

    // A limit of 4 with 4 cards is not over the limit, so the style stays plain.
    o->ograniczenieListyWpisow(4);
    EXPECT_EQ(o->caption()->text(), QStringLiteral("In progress (2/4) allowed: 4"));
    EXPECT_EQ(o->captionStyle(), QStringLiteral("DOCK_WINDOW_CAPTION")); // equal to the limit is no alert

    // The count signal changes the style at once, but not the caption's counts.
    dodajWpis(lista, QStringLiteral("Hidden 5"));
    EXPECT_EQ(o->captionStyle(), QStringLiteral("DOCK_WINDOW_CAPTION_ALERT"));
    EXPECT_EQ(o->caption()->text(), QStringLiteral("In progress (2/4) allowed: 4"));
    dok().filtrujWszystkieOknaWpisow();
    EXPECT_EQ(o->caption()->text(), QStringLiteral("In progress (2/5) allowed: 4"));

    // A limit of 0 removes both the "allowed" part and the alert.
    o->ograniczenieListyWpisow(0);
    EXPECT_EQ(o->caption()->text(), QStringLiteral("In progress (2/5)"));
    EXPECT_EQ(o->captionStyle(), QStringLiteral("DOCK_WINDOW_CAPTION"));
}

// The caption is never narrower than its ellipsis and counts inside its padding. A new
// padding from its style, however the style brings it, moves that narrowest width as a new
// font does: to what a caption built afresh with that padding asks.
TEST_F(OknoWpisowTest, TheCaptionsNarrowestFollowsANewPaddingOfItsStyle)
{
    OknoWpisow* o = tablica->wTrakcie;
    o->ograniczenieListyWpisow(6);
    PodpisListy* podpis = o->caption();
    const QString styl = wyglad::styl(podpis);
    const QString caly = podpis->text();
    // Splits the caption at " (" into its title and counts, so a fresh caption can be given the
    // same two parts.
    const qsizetype poczatekLiczb = caly.indexOf(QStringLiteral(" ("));
    ASSERT_GT(poczatekLiczb, 0) << caly.toStdString();
    // The minimum width before any padding; each case must return to it.
    const int przed = podpis->minimumWidth();
    const QString arkusz = qApp->styleSheet();
    // Restores the application style sheet on every exit, including a failed ASSERT.
    const auto przywrocArkusz = qScopeGuard([&] { qApp->setStyleSheet(arkusz); });
    const QString dopelnienie = QStringLiteral("padding: 3px 40px 3px 25px;");

    // Each way a style gives the caption a padding, and takes it back.
    struct Sposob {
        const char* opis;
        // The third case adds a rule for a new style id, which must not change the caption until
        // the caption takes that id.
        QString arkuszAplikacji; // the application's sheet through the case
        std::function<void(QWidget*, bool)> ustaw;
    };
    // The three ways a style can bring padding: the widget's own sheet, an application rule for
    // its current style id, and a switch to a style id that an application rule matches.
    const Sposob sposoby[] = {
        {"its own style sheet", arkusz,
         [&](QWidget* w, bool jest) { w->setStyleSheet(jest ? dopelnienie : QString()); }},
        {"a rule of the application's style sheet", arkusz,
         [&](QWidget*, bool jest) {
             qApp->setStyleSheet(
                 arkusz + (jest ? QStringLiteral("QWidget[styleId=\"%1\"] { %2 }").arg(styl, dopelnienie) : QString()));
         }},
        // As the program sets a widget's look: a new style id, re-polished.
        {"a style id the application's sheet matches",
         arkusz + QStringLiteral("QWidget[styleId=\"SZEROKI_PODPIS\"] { %1 }").arg(dopelnienie),
         [&](QWidget* w, bool jest) { wyglad::ustawStyl(w, jest ? QStringLiteral("SZEROKI_PODPIS") : styl); }},
    };
    for (const Sposob& sposob : sposoby) {
        qApp->setStyleSheet(sposob.arkuszAplikacji);
        ulozOkno();
        // The application sheet alone must not move the baseline.
        ASSERT_EQ(podpis->minimumWidth(), przed) << sposob.opis;
        sposob.ustaw(podpis, true);
        ulozOkno();
        const int po = podpis->minimumWidth();
        EXPECT_GT(po, przed) << sposob.opis;
        {
            // A caption built fresh with the same parent, name, style and padding gives the width
            // the reused caption should now ask for.
            PodpisListy swiezy(podpis->parentWidget());
            swiezy.setObjectName(podpis->objectName());
            wyglad::ustawStyl(&swiezy, styl);
            sposob.ustaw(&swiezy, true);
            swiezy.ustawCzesci(caly.left(poczatekLiczb), caly.mid(poczatekLiczb));
            EXPECT_EQ(po, swiezy.minimumWidth()) << sposob.opis;
        }
        sposob.ustaw(podpis, false);
        ulozOkno();
        // Removing the padding again must bring the width back to the baseline.
        EXPECT_EQ(podpis->minimumWidth(), przed) << sposob.opis << ", taken back";
    }
}

TEST_F(OknoWpisowTest, PageFieldShowsTheTypedPageAndPutsTheCurrentOneBack)
{
    // 45 cards at 20 per page make 3 pages (20, 20, 5).
    dodajWpisy(dok().globalnaListaNowe, 45);
    OknoWpisow* o = noweOkno();
    // The window is shown so that the field's key and focus events behave as they do for a user.
    o->show();

    wpiszStrone(QStringLiteral("2"));
    EXPECT_EQ(o->aktywnaStrona(), 2u);

    struct Przypadek {
        QString tekst;
        std::uint64_t strona;
        QString pole;
    };
    // Text that is invalid, empty, zero or too large to read leaves the page unchanged and puts
    // its number back. A page past the end moves to the last page, 3.
    const Przypadek przypadki[] = {
        {QStringLiteral("0"), 2, QStringLiteral("2")}, // there is no page 0
        {QString(), 2, QStringLiteral("2")}, // empty: refilled
        {QStringLiteral("9999999"), 3, QStringLiteral("3")}, // beyond the last: the last
        {QStringLiteral("1x"), 3, QStringLiteral("3")}, // pasted text that is no number
        {QStringLiteral("99999999999999999999999"), 3, QStringLiteral("3")}, // too large to read
        {QStringLiteral("1"), 1, QStringLiteral("1")},
    };
    for (const Przypadek& p : przypadki) {
        wpiszStrone(p.tekst);
        EXPECT_EQ(o->aktywnaStrona(), p.strona) << p.tekst.toStdString();
        EXPECT_EQ(o->elNumerStrony()->text(), p.pole) << p.tekst.toStdString();
    }

    // Leaving the field puts the current page back.
    o->elNumerStrony()->setText(QStringLiteral("3"));
    // Leaving the field with "3" typed restores the current page, 1, and does not switch pages.
    QFocusEvent wyjscie(QEvent::FocusOut);
    QApplication::sendEvent(o->elNumerStrony(), &wyjscie);
    EXPECT_EQ(o->elNumerStrony()->text(), QStringLiteral("1"));
    EXPECT_EQ(o->aktywnaStrona(), 1u);
}

// A document reset destroys views immediately, before the cards they point at, instead of
// deferring it.
TEST_F(OknoWpisowTest, AResetDropsEveryViewAtOnce)
{
    dodajWpisy(dok().globalnaListaNowe, 3);
    QPointer<WidokWpisu> v = noweOkno()->listaWidokowKart()->widok(0);
    dok().nowy();
    EXPECT_FALSE(v); // destroyed before the cards, not after the event
    EXPECT_EQ(noweOkno()->listaWidokowKart()->liczbaWidokow(), 0);
    EXPECT_EQ(noweOkno()->caption()->text(), QStringLiteral("New (0/0)"));
}

TEST_F(OknoWpisowTest, AddCardButtonAndMenuItemReachTheListener)
{
    OknoWpisow* o = noweOkno();
    int wywolania = 0;
    // The listener receives the window itself, as a ListaKart.
    o->onAddCardClick = [&](ListaKart* okno) {
        EXPECT_EQ(okno, o);
        ++wywolania;
    };
    QTest::mouseClick(o->addButton(), Qt::LeftButton);
    EXPECT_EQ(wywolania, 1);
    // The add button takes no focus, so clicking it leaves focus where it was.
    EXPECT_EQ(o->addButton()->focusPolicy(), Qt::NoFocus);

    // The menu is owned here and freed when the test ends. With a null argument it holds only "Add
    // card...".
    std::unique_ptr<QMenu> menu(o->tworzMenuKontekstowe(nullptr));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Add card..."));
    menu->actions()[0]->trigger();
    EXPECT_EQ(wywolania, 2);
    // The window does not handle edytujKarte: the call returns false and the listener is not
    // called.
    EXPECT_FALSE(o->obsluzAkcje(static_cast<int>(Akcja::edytujKarte)));
    EXPECT_EQ(wywolania, 2);
}

TEST_F(OknoWpisowTest, NeighboursAreTakenFromTheFilteredCards)
{
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 4);
    // Titles without "card" fall out of the filter, so the filtered order is w[0], w[3].
    w[1]->tytul(QStringLiteral("hidden"));
    w[2]->tytul(QStringLiteral("hidden"));
    filtruj(QStringLiteral("card"));
    OknoWpisow* o = noweOkno();
    EXPECT_EQ(o->pobierzWpisPowyzejWpisu(w[3]), w[0]);
    EXPECT_EQ(o->pobierzWpisPonizejWpisu(w[0]), w[3]);
    EXPECT_EQ(o->pobierzWpisPowyzejWpisu(w[0]), nullptr);
    EXPECT_EQ(o->pobierzWpisPonizejWpisu(w[3]), nullptr);
    // A card that the filter hides has no neighbours in this window.
    EXPECT_EQ(o->pobierzWpisPowyzejWpisu(w[1]), nullptr); // not in the window
    EXPECT_EQ(o->pobierzPierwszyWpis(), w[0]);
    EXPECT_EQ(o->pobierzOstatniWpis(), w[3]);
}

TEST_F(OknoWpisowTest, LanguageRefreshRebuildsTheCaption)
{
    dodajWpisy(dok().globalnaListaNowe, 2);
    ustawJezyk(QStringLiteral("pl"));
    // Changing the language does not rebuild the caption by itself; it must be refreshed
    // explicitly.
    noweOkno()->aktualizujTlumaczenie();
    EXPECT_EQ(noweOkno()->caption()->text(), tlumacz("STORYLISTWIN_TITLE_NEW") + QStringLiteral(" (2/2)"));
    EXPECT_NE(noweOkno()->caption()->text(), QStringLiteral("New (2/2)"));
    // Switches back to English so later tests see English captions.
    ustawJezyk(QStringLiteral("en"));
}

} // namespace
