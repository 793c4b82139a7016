/*
 * Tests the card view WidokWpisu on a board window: its collapsed and expanded templates, top bar
 * icons and workflow widgets, checklist bar, context menu, clipboard commands, moves within the
 * list, and where commands go through InterfejsPolecenKart. WidokWpisuTest adds one card to the
 * new list and refilters the windows so that the card gets a view. v() and zwiniety() look the
 * view and template up again on each call, because expanding and folding replace the template.
 * Model setters are checked on the widgets right away, so the view follows the card without a
 * refresh call. The colour style is the exception: it changes only when
 * aktualizujStylWidokowWpisow is called. Several tests use a loose Wpis with no list, so that
 * state changes move it nowhere.
 */
#include "tablica_fixture.h"

#include "core/komentarz.h"
#include "core/konfiguracja.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "ui/dolny_pasek_ikon_szablonu_wpisu.h"
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/kontrolki.h"
#include "ui/szablon_widoku_wpisu_rozwiniety.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/styl.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace testy;

namespace {

class WidokWpisuTest : public TablicaTest {
protected:
    // The one card of the new list and its view.
    Wpis* wpis = nullptr;
    OknoWpisow* o = nullptr;

    void SetUp() override
    {
        TablicaTest::SetUp();
        wpis = dodajWpis(dok().globalnaListaNowe, QStringLiteral("Fix crash"));
        // The windows are refiltered before o is taken, so the new window already holds a view for
        // the card.
        dok().filtrujWszystkieOknaWpisow();
        o = tablica->nowe;
    }

    WidokWpisu* v() { return widok(o, wpis); }
    // Returns null while the view holds the expanded template.
    SzablonWidokuWpisuZwiniety* zwiniety() { return qobject_cast<SzablonWidokuWpisuZwiniety*>(v()->szablon()); }

    static int liczbaSzablonow(WidokWpisu* w)
    {
        // Only direct children are counted. The expand test shows the old template, though still
        // alive, is no longer counted, so the view detaches it before its deferred delete.
        return static_cast<int>(w->findChildren<SzablonWidokuWpisu*>(QString(), Qt::FindDirectChildrenOnly).size());
    }
};

TEST_F(WidokWpisuTest, CollapsedTitleShowsNumberAndTitle)
{
    wpis->nrWpisu(7);
    // The collapsed title is "#<number>: <title>", and it follows both the number and the title
    // setter.
    EXPECT_EQ(zwiniety()->twTytul()->text(), QStringLiteral("#7: Fix crash"));
    wpis->tytul(QStringLiteral("Fix login crash"));
    EXPECT_EQ(zwiniety()->twTytul()->text(), QStringLiteral("#7: Fix login crash"));
    EXPECT_EQ(zwiniety()->twTytul()->font().weight(), QFont::Black);
    // A title is shown as typed, never as markup.
    wpis->tytul(QStringLiteral("<b>x</b>"));
    // Plain text format keeps "<b>x</b>" as literal characters.
    EXPECT_EQ(zwiniety()->twTytul()->textFormat(), Qt::PlainText);
}

TEST_F(WidokWpisuTest, ExpandingAndFoldingKeepsOneTemplateThatFollowsTheCard)
{
    WidokWpisu* widok = v();
    ASSERT_TRUE(widok->czyZwiniety());
    QPointer<SzablonWidokuWpisu> stary = widok->szablon();

    // Through the expander, as the user does: the old template lives until the event ends.
    QTest::mouseClick(zwiniety()->gornyPasek()->rozwijacz(), Qt::LeftButton);
    EXPECT_FALSE(widok->czyZwiniety());
    EXPECT_TRUE(qobject_cast<SzablonWidokuWpisuRozwiniety*>(widok->szablon()));
    EXPECT_EQ(liczbaSzablonow(widok), 1);
    EXPECT_TRUE(stary);
    przetworzUsuwanie();
    EXPECT_FALSE(stary);

    // Folding through the action gives a single template again.
    qobject_cast<SzablonWidokuWpisuRozwiniety*>(widok->szablon())->obsluzAkcje(Akcja::zwinKarte);
    przetworzUsuwanie();
    EXPECT_TRUE(widok->czyZwiniety());
    EXPECT_EQ(liczbaSzablonow(widok), 1);

    wpis->tytul(QStringLiteral("Renamed"));
    // The rename reaches the new collapsed template; the card shows #1.
    EXPECT_EQ(zwiniety()->twTytul()->text(), QStringLiteral("#1: Renamed"));
}

TEST_F(WidokWpisuTest, StyleFollowsTheTypeInTheColouredModesOnly)
{
    Konfiguracja& k = Konfiguracja::instancjaLubDomyslna();
    // Konfiguracja is a single shared instance, so the colour mode is restored at the end. Only
    // EXPECTs run in between, so the restore is always reached.
    const KoloryWidokowWpisow poprzednie = k.koloryWidokowWpisow;

    k.koloryWidokowWpisow = KoloryWidokowWpisow::domyslne;
    wpis->typWpisu(TypWpisu::blad);
    // In the default mode the style name ignores the card type.
    EXPECT_EQ(wyglad::styl(v()), QStringLiteral("WPIS_VIEW"));

    k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuStonowane;
    wpis->typWpisu(TypWpisu::inne);
    EXPECT_EQ(wyglad::styl(v()), QStringLiteral("WPIS_VIEW_INNE_30"));

    k.koloryWidokowWpisow = KoloryWidokowWpisow::zalezneOdTypuIntensywne;
    // Changing the mode alone does not restyle existing views; the window must be asked to update
    // them.
    EXPECT_EQ(wyglad::styl(v()), QStringLiteral("WPIS_VIEW_INNE_30")); // until asked
    o->aktualizujStylWidokowWpisow();
    EXPECT_EQ(wyglad::styl(v()), QStringLiteral("WPIS_VIEW_INNE_90"));

    k.koloryWidokowWpisow = poprzednie;
}

TEST_F(WidokWpisuTest, UpperHalfIsAboveTheMiddle)
{
    QWidget okno;
    okno.resize(300, 300);
    WidokWpisu w(QString(), wpis, &okno);
    // Geometry is in parent coordinates: top 100, height 41, so the middle is 100 + 41/2 = 120 in
    // integer arithmetic. A point counts as upper only when y < 120, so 119 is above and 120 is
    // not.
    w.setGeometry(0, 100, 200, 41);
    EXPECT_TRUE(w.czyPunktWGornejPolowieWpisu(0, 119));
    EXPECT_FALSE(w.czyPunktWGornejPolowieWpisu(500, 120)); // the middle itself is not above; x is not used
    EXPECT_TRUE(w.czyPunktWGornejPolowieWpisu(-5, 0));

    // przesun moves the view and keeps its size.
    w.przesun(30, 40);
    EXPECT_EQ(w.geometry(), QRect(30, 40, 200, 41));
}

TEST_F(WidokWpisuTest, ClipboardCommandsAndTheDisabledEmptyDescription)
{
    wpis->nrWpisu(12);
    wpis->tytul(QStringLiteral("Login"));
    // The menu is owned here; tworzMenuKontekstowe is given no parent.
    std::unique_ptr<QMenu> menu(zwiniety()->tworzMenuKontekstowe(nullptr));
    QAction* kopiujOpis = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toInt() == static_cast<int>(Akcja::kopiujOpisKartyDoSchowka))
            kopiujOpis = a;
    ASSERT_TRUE(kopiujOpis);
    // The copy-description entry is disabled while the description is empty.
    EXPECT_FALSE(kopiujOpis->isEnabled());
    EXPECT_EQ(kopiujOpis->text(), QStringLiteral("Copy description to clipboard"));

    wpis->opis(QStringLiteral("Steps: 1, 2"));
    // The menu is built again after the description is set, to read its new enabled state.
    menu.reset(zwiniety()->tworzMenuKontekstowe(nullptr));
    for (QAction* a : menu->actions()) {
        if (a->data().toInt() == static_cast<int>(Akcja::kopiujOpisKartyDoSchowka)) {
            EXPECT_TRUE(a->isEnabled());
        }
    }

    EXPECT_TRUE(zwiniety()->obsluzAkcje(Akcja::kopiujTytulKartyDoSchowka));
    // The copied title uses the same "#<number>: <title>" form as the collapsed title.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("#12: Login"));
    EXPECT_TRUE(zwiniety()->obsluzAkcje(Akcja::kopiujOpisKartyDoSchowka));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Steps: 1, 2"));
    EXPECT_TRUE(zwiniety()->obsluzAkcje(Akcja::kopiujKarteDoSchowka));
    // Copying the whole card gives exactly the card's jakoTekst text.
    EXPECT_EQ(QApplication::clipboard()->text(), wpis->jakoTekst());
    // Ids of the other template's menu are not this one's.
    EXPECT_FALSE(zwiniety()->obsluzAkcje(Akcja::zwinKarte));
}

TEST_F(WidokWpisuTest, CollapsedMenuEntriesAndSeparators)
{
    std::unique_ptr<QMenu> menu(zwiniety()->tworzMenuKontekstowe(nullptr));
    QStringList wpisy;
    for (QAction* a : menu->actions())
        wpisy << (a->isSeparator() ? QStringLiteral("-") : QString::number(a->data().toInt()));
    // Each entry carries its Akcja id in data(). The expected string fixes both the order of the
    // entries and where the separators fall.
    EXPECT_EQ(wpisy.join(u' '), QStringLiteral("1010018 - 1010020 - 1010021 1010022 - 1010023 1010024 - 1010025 "
                                               "1010026 1010027 - 1010028 1010029 1010030 - 1010031"));
    for (QAction* a : menu->actions()) {
        // No collapsed menu entry has an icon or a shortcut.
        EXPECT_TRUE(a->icon().isNull());
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
}

TEST_F(WidokWpisuTest, IconsFollowTheCard)
{
    GornyPasekIkonSzablonuWpisu* pasek = zwiniety()->gornyPasek();
    const auto ikona = [pasek](const char* id) { return pasek->findChild<QLabel*>(QString::fromLatin1(id)); };

    struct Przypadek {
        OszacowanieWpisu o;
        bool widoczna;
        const char* obraz;
        QString podpowiedz;
    };
    // The estimate icon is hidden for doOszacowania and punkty0. Each point value from 1 to 8
    // shows its own image and a tooltip naming the value.
    const Przypadek przypadki[] = {
        {OszacowanieWpisu::doOszacowania, false, "", {}},
        {OszacowanieWpisu::punkty0, false, "", {}},
        {OszacowanieWpisu::punkty1, true, "oszacowanie_01_kol", QStringLiteral("Current estimation: 1")},
        {OszacowanieWpisu::punkty2, true, "oszacowanie_02_kol", QStringLiteral("Current estimation: 2")},
        {OszacowanieWpisu::punkty3, true, "oszacowanie_03_kol", QStringLiteral("Current estimation: 3")},
        {OszacowanieWpisu::punkty5, true, "oszacowanie_05_kol", QStringLiteral("Current estimation: 5")},
        {OszacowanieWpisu::punkty8, true, "oszacowanie_08_kol", QStringLiteral("Current estimation: 8")},
    };
    for (const Przypadek& p : przypadki) {
        wpis->oszacowanieAktualne(p.o);
        QLabel* img = ikona("imgOszacowanie");
        EXPECT_EQ(img->isVisibleTo(pasek), p.widoczna) << static_cast<int>(p.o);
        if (p.widoczna) {
            EXPECT_EQ(obrazy::obrazWidzetu(img), QString::fromLatin1(p.obraz));
            EXPECT_EQ(img->toolTip(), p.podpowiedz);
        }
    }

    wpis->typWpisu(TypWpisu::blad);
    EXPECT_EQ(obrazy::obrazWidzetu(ikona("typWpisu")), QStringLiteral("blad_kol"));
    // The type tooltip is the translated name of the type.
    EXPECT_EQ(ikona("typWpisu")->toolTip(), tlumacz(typWpisuJakoTekst(TypWpisu::blad)));

    EXPECT_FALSE(ikona("imgCzyJestOpis")->isVisibleTo(pasek));
    wpis->opis(QStringLiteral("x"));
    EXPECT_TRUE(ikona("imgCzyJestOpis")->isVisibleTo(pasek));
    wpis->opis(QString());
    EXPECT_FALSE(ikona("imgCzyJestOpis")->isVisibleTo(pasek));

    EXPECT_FALSE(ikona("imgCzyJestKomentarz")->isVisibleTo(pasek));
    EXPECT_FALSE(ikona("imgCzyJestLinkLubPlik")->isVisibleTo(pasek));
    dok().komentarze.dodajKomentarz(wpis, QStringLiteral("first"));
    EXPECT_TRUE(ikona("imgCzyJestKomentarz")->isVisibleTo(pasek));
    // The comment tooltip counts comments, here one.
    EXPECT_EQ(ikona("imgCzyJestKomentarz")->toolTip(), QStringLiteral("Kanban card has comments (1)"));
}

TEST_F(WidokWpisuTest, ChecklistBarIsCreatedWhenFirstNeededAndHiddenWhenEmpty)
{
    SzablonWidokuWpisuZwiniety* s = zwiniety();
    // There is no bar until the checklist has an item.
    EXPECT_EQ(s->dolnyPasek(), nullptr);
    ListaKontrolna& lista = wpis->listaKontrolna();
    ElementListyKontrolnej* pierwszy = lista.dodajElement(QStringLiteral("a"));
    ASSERT_NE(s->dolnyPasek(), nullptr);
    // The bar is added as the last item of the template's layout.
    EXPECT_EQ(s->layout()->itemAt(s->layout()->count() - 1)->widget(), s->dolnyPasek()); // the last child
    // The text is "<percent>% (<checked>/<total>)"; one unchecked item gives 0% (0/1).
    EXPECT_EQ(s->dolnyPasek()->tekst()->text(), QStringLiteral("0% (0/1)"));
    EXPECT_TRUE(s->dolnyPasek()->isVisibleTo(s));

    for (int i = 0; i < 7; ++i)
        lista.dodajElement(QStringLiteral("item"));
    pierwszy->czyZaznaczony(true);
    // 12.5 rounds as printf rounds it.
    EXPECT_EQ(s->dolnyPasek()->tekst()->text(), QStringLiteral("12% (1/8)"));

    // Index 1 is removed repeatedly, so the checked first item is the one that stays, giving 100%
    // (1/1).
    while (lista.liczbaElementow() > 1)
        lista.usunElement(lista.pobierzElementOIndeksie(1));
    EXPECT_EQ(s->dolnyPasek()->tekst()->text(), QStringLiteral("100% (1/1)"));
    lista.usunElement(pierwszy);
    // Emptying the list hides the bar rather than destroying it; adding an item shows the same bar
    // again.
    EXPECT_FALSE(s->dolnyPasek()->isVisibleTo(s));
    lista.dodajElement(QStringLiteral("again"));
    EXPECT_TRUE(s->dolnyPasek()->isVisibleTo(s));
    EXPECT_EQ(s->dolnyPasek()->tekst()->text(), QStringLiteral("0% (0/1)"));

    // A template built for a card with items has its bar from the start.
    v()->ustawSzablonZwiniety();
    ASSERT_NE(zwiniety()->dolnyPasek(), nullptr);

    // Partly transparent white: 0x6E is the transparency, so alpha 255 - 0x6E.
    const QColor kolor = zwiniety()->dolnyPasek()->tekst()->palette().color(QPalette::WindowText);
    EXPECT_EQ(kolor.rgb() & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(kolor.alpha(), 255 - 0x6E);
}

TEST(TekstPostepu, FormatsLikePrintf)
{
    // The percent is passed in separately from the counts. 100/3 gives 33, 62.5 gives 62 as 12.5
    // gave 12 above, and 66.67 rounds up to 67.
    EXPECT_EQ(DolnyPasekIkonSzablonuWpisu::tekstPostepu(100.0 / 3, 1, 3), QStringLiteral("33% (1/3)"));
    EXPECT_EQ(DolnyPasekIkonSzablonuWpisu::tekstPostepu(100, 2, 2), QStringLiteral("100% (2/2)"));
    EXPECT_EQ(DolnyPasekIkonSzablonuWpisu::tekstPostepu(0, 0, 3), QStringLiteral("0% (0/3)"));
    EXPECT_EQ(DolnyPasekIkonSzablonuWpisu::tekstPostepu(62.5, 5, 8), QStringLiteral("62% (5/8)"));
    EXPECT_EQ(DolnyPasekIkonSzablonuWpisu::tekstPostepu(66.67, 2, 3), QStringLiteral("67% (2/3)"));
}

// ---------------------------------------------------------------------------------------
// Moves within the list

struct PrzypadekPrzesuniecia {
    const char* nazwa;
    int karta; // index among cards 1..4
    Akcja akcja;
    QString filtr; // a text filter, or none
    std::vector<int> oczekiwane; // the board list's order afterwards, by card number
};

// Runs once for each PrzypadekPrzesuniecia listed in the instantiation below.
class Przesuwanie : public TablicaTest, public ::testing::WithParamInterface<PrzypadekPrzesuniecia> { };

TEST_P(Przesuwanie, MovesByTheWindowsCards)
{
    const PrzypadekPrzesuniecia& p = GetParam();
    // Four cards. Cards 2 and 3 get titles without "card", so the "card" filter leaves only cards
    // 1 and 4 in the window.
    const std::vector<Wpis*> w = dodajWpisy(dok().globalnaListaNowe, 4);
    w[1]->tytul(QStringLiteral("hidden 2"));
    w[2]->tytul(QStringLiteral("hidden 3"));
    // A fixed modification time lets the test show that moves never change it.
    for (Wpis* x : w)
        x->dataModyfikacji(100);
    if (!p.filtr.isEmpty())
        filtruj(p.filtr);
    else
        dok().filtrujWszystkieOknaWpisow();
    // The document must start unmodified so that the later check sees only the move.
    ASSERT_FALSE(dok().czyDokumentZmodyfikowany());

    // The card index counts from 0 in the board list, so 3 is the fourth card.
    WidokWpisu* widokKarty = widok(tablica->nowe, w[static_cast<std::size_t>(p.karta)]);
    ASSERT_NE(widokKarty, nullptr);
    // obsluzAkcje returns true for a move even when the card is already at that end and nothing
    // changes.
    EXPECT_TRUE(widokKarty->szablon()->obsluzAkcje(p.akcja));
    przetworzUsuwanie();

    std::vector<int> kolejnosc;
    for (std::uint64_t i = 0; i < dok().globalnaListaNowe.liczbaWpisow(); ++i)
        kolejnosc.push_back(static_cast<int>(dok().globalnaListaNowe.wpisOIndeksie(i)->nrWpisu()));
    EXPECT_EQ(kolejnosc, p.oczekiwane) << p.nazwa;
    // The cases at the ends leave 1,2,3,4. Those must not mark the document modified; every other
    // case must.
    const bool przesunieto = kolejnosc != std::vector<int>{1, 2, 3, 4};
    // A new order is saved like any change; it writes no record and no modification time.
    EXPECT_EQ(dok().czyDokumentZmodyfikowany(), przesunieto) << p.nazwa;
    for (Wpis* x : w)
        EXPECT_EQ(x->dataModyfikacji(), 100);
    // The window shows the new order.
    std::vector<int> pokazaneNr;
    for (Wpis* x : pokazane(tablica->nowe))
        pokazaneNr.push_back(static_cast<int>(x->nrWpisu()));
    std::vector<int> oczekiwanePokazane;
    // With a filter only cards 1 and 4 are shown, in their new order.
    for (int nr : p.oczekiwane)
        if (p.filtr.isEmpty() || nr == 1 || nr == 4)
            oczekiwanePokazane.push_back(nr);
    EXPECT_EQ(pokazaneNr, oczekiwanePokazane) << p.nazwa;
}

INSTANTIATE_TEST_SUITE_P(
    Ruchy, Przesuwanie,
    ::testing::Values(
        PrzypadekPrzesuniecia{"first up", 0, Akcja::przeniesKarteWyzej, {}, {1, 2, 3, 4}},
        PrzypadekPrzesuniecia{"last down", 3, Akcja::przeniesKarteNizej, {}, {1, 2, 3, 4}},
        PrzypadekPrzesuniecia{"first to the beginning", 0, Akcja::przeniesKarteNaPoczatek, {}, {1, 2, 3, 4}},
        PrzypadekPrzesuniecia{"last to the end", 3, Akcja::przeniesKarteNaKoniec, {}, {1, 2, 3, 4}},
        PrzypadekPrzesuniecia{"third up", 2, Akcja::przeniesKarteWyzej, {}, {1, 3, 2, 4}},
        PrzypadekPrzesuniecia{"second down", 1, Akcja::przeniesKarteNizej, {}, {1, 3, 2, 4}},
        PrzypadekPrzesuniecia{"third to the beginning", 2, Akcja::przeniesKarteNaPoczatek, {}, {3, 1, 2, 4}},
        PrzypadekPrzesuniecia{"second to the end", 1, Akcja::przeniesKarteNaKoniec, {}, {1, 3, 4, 2}},
        PrzypadekPrzesuniecia{
            "fourth up past hidden cards", 3, Akcja::przeniesKarteWyzej, QStringLiteral("card"), {4, 1, 2, 3}},
        PrzypadekPrzesuniecia{
            "first down past hidden cards", 0, Akcja::przeniesKarteNizej, QStringLiteral("card"), {2, 3, 4, 1}}),
    [](const auto& info) {
        // Spaces are replaced so that each case's name can serve as a parameterised test name.
        std::string n = info.param.nazwa;
        for (char& c : n)
            if (c == ' ')
                c = '_';
        return n;
    });

// ---------------------------------------------------------------------------------------
// Workflow widgets

TEST_F(WidokWpisuTest, OneWorkflowWidgetIsShownPerState)
{
    // For each state, one button of the expected widget must be visible, and only one workflow
    // widget may be visible at a time.
    struct Przypadek {
        StatusWpisu status;
        const char* przycisk; // one button of the widget that must show
    };
    const Przypadek przypadki[] = {
        {StatusWpisu::nowy, "btnPrzyciskStatusNowyOdrzuc"},
        {StatusWpisu::doOszacowania, "btnPrzyciskStatusDoOszacowania8"},
        {StatusWpisu::nierozpoczety, "btnPrzyciskStatusZaakceptowanyRozpocznij"},
        {StatusWpisu::rozpoczety, "btnPrzyciskStatusRozpoczetyZakoncz"},
        {StatusWpisu::doWeryfikacji, "btnPrzyciskStatusRozpoczetyWeryfZatwierdzone"},
        {StatusWpisu::doDostarczenia, "btnPrzyciskStatusRozpoczetyDostarczDostarczone"},
        {StatusWpisu::zakonczony, "btnPrzyciskStatusZrobioneArchiwizuj"},
        {StatusWpisu::zarchiwizowany, "btnPrzyciskStatusArchiwum"},
        {StatusWpisu::usuniety, "btnPrzyciskStatusUsunietyPrzywroc"},
    };
    // A bar of a card outside any list, so that setting states moves nothing.
    QWidget okno;
    // The card has no list, so setting states on the bar moves it nowhere.
    Wpis luzny(99, nullptr, QStringLiteral("loose"));
    WidokWpisu w(QString(), &luzny, &okno);
    GornyPasekIkonSzablonuWpisu* pasek = qobject_cast<SzablonWidokuWpisuZwiniety*>(w.szablon())->gornyPasek();
    for (const Przypadek& p : przypadki) {
        pasek->ustawStatus(p.status);
        QPushButton* b = pasek->findChild<QPushButton*>(QString::fromLatin1(p.przycisk));
        ASSERT_NE(b, nullptr) << p.przycisk;
        EXPECT_TRUE(b->isVisibleTo(pasek)) << p.przycisk;
        int widoczne = 0;
        // widzetPrzeplywu may return null for widgets not built yet; those count as not shown.
        for (int i = 0; i < GornyPasekIkonSzablonuWpisu::liczbaWidzetowPrzeplywu; ++i)
            if (QWidget* x = pasek->widzetPrzeplywu(static_cast<GornyPasekIkonSzablonuWpisu::Przeplyw>(i)))
                widoczne += x->isVisibleTo(pasek) ? 1 : 0;
        EXPECT_EQ(widoczne, 1) << p.przycisk;
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    }
    // The archive state's button is shown but disabled.
    EXPECT_FALSE(pasek->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusArchiwum"))->isEnabled());
    // Not a state: nothing changes.
    pasek->ustawStatus(static_cast<StatusWpisu>(3));
    EXPECT_TRUE(
        pasek->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusUsunietyPrzywroc"))->isVisibleTo(pasek));
}

TEST_F(WidokWpisuTest, ALooseCardChangesStateWithoutRecordsAndIgnoresEstimateButtons)
{
    QWidget okno;
    Wpis luzny(99, nullptr, QStringLiteral("loose"));
    luzny.status(StatusWpisu::doDostarczenia);
    luzny.oszacowanieAktualne(OszacowanieWpisu::punkty3);
    WidokWpisu w(QString(), &luzny, &okno);
    GornyPasekIkonSzablonuWpisu* pasek = qobject_cast<SzablonWidokuWpisuZwiniety*>(w.szablon())->gornyPasek();
    // The clock is set so that the new modification time can be checked exactly.
    zegar = 5000;
    // Clicking "dostarczone" in doDostarczenia finishes the card, resets its current estimate to
    // punkty0 and stamps the modification time.
    pasek->kliknietoPrzycisk(GornyPasekIkonSzablonuWpisu::Przycisk::dostarczone);
    EXPECT_EQ(luzny.status(), StatusWpisu::zakonczony);
    EXPECT_EQ(luzny.oszacowanieAktualne(), OszacowanieWpisu::punkty0);
    EXPECT_EQ(luzny.dataModyfikacji(), 5000);

    luzny.status(StatusWpisu::doOszacowania);
    // For a card with no list an estimate button is ignored: the state and the initial estimate
    // stay as they were.
    pasek->kliknietoOszacowanie(OszacowanieWpisu::punkty5);
    EXPECT_EQ(luzny.status(), StatusWpisu::doOszacowania);
    EXPECT_EQ(luzny.oszacowaniePoczatkowe(), OszacowanieWpisu::doOszacowania);
}

} // namespace

namespace {

TEST_F(WidokWpisuTest, LinksAndFilesNeedAProjectFileOnDisk)
{
    for (Akcja akcja : {Akcja::dodajLinkDoKarty, Akcja::dodajPlikDoKarty}) {
        // The action counts as handled even though it is refused with an error message.
        EXPECT_TRUE(zwiniety()->obsluzAkcje(akcja));
        const QList<OknoKomunikatu*> otwarte = OknoKomunikatu::otwarte();
        ASSERT_EQ(otwarte.size(), 1);
        EXPECT_EQ(otwarte[0]->tekst(), QStringLiteral("The links & files functionality requires a project file "
                                                      "stored on the disk. Please save project and try again."));
        EXPECT_EQ(otwarte[0]->tytul(), QStringLiteral("Error"));
        // Each message is answered and its deletion processed, so the next iteration again finds
        // exactly one open.
        otwarte[0]->odpowiedz(AkcjaKomunikatu::ok);
        przetworzUsuwanie();
    }

    // With a project file the refusal is not shown.
    dok().nazwaPlikuProjektu(QDir::tempPath().toStdString() + "/project.zelv");
    ASSERT_TRUE(dok().czyMoznaUzycLinkow());
    EXPECT_TRUE(zwiniety()->obsluzAkcje(Akcja::dodajLinkDoKarty));
    EXPECT_TRUE(zwiniety()->obsluzAkcje(Akcja::dodajPlikDoKarty));
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
}

} // namespace

// ---------------------------------------------------------------------------------------
// Where the commands go

namespace {

// Stands in for the board list window and the main window behind it.
class AtrapaPolecen : public InterfejsPolecenKart {
public:
    // Null window lists make the edit and comment commands do nothing, which is why they leave no
    // event.
    ListaOkienEdycjiWpisu* listaOkienEdycjiWpisow() const override { return nullptr; }
    ListaOkienDodawaniaKomentarza* listaOkienDodawaniaKomentarza() const override { return nullptr; }
    ListaOkienDodawaniaLinkow* listaOkienDodawaniaLinkow() const override { return nullptr; }
    ListaOkienDodawaniaPlikowDoFStore* listaOkienDodawaniaPlikowDoFStore() const override { return nullptr; }
    // Each shown message or window is recorded as a short text in zdarzenia, for the test to
    // compare.
    void wyswietlOknoAktywnosciDlaWpisu(Wpis* w) override { zdarzenia.push_back("activity " + tytul(w)); }
    void wyswietlKomunikatBledu(const QString& t) override { zdarzenia.push_back("error " + t.toStdString()); }
    void wyswietlKomunikatBleduZWyjatku(const QString& t) override
    {
        zdarzenia.push_back("failure " + t.toStdString());
    }
    void wyswietlPytanie(const QString& t, const QString&, std::vector<AkcjaKomunikatu>, int,
                         OknoKomunikatu::Sluchacz) override
    {
        zdarzenia.push_back("question " + t.toStdString());
    }
    // The neighbour queries ignore the card and return whatever the test put in the fields, so the
    // test decides which card counts as above, below, first or last.
    Wpis* pobierzWpisPowyzejWpisu(const Wpis*) const override { return powyzej; }
    Wpis* pobierzWpisPonizejWpisu(const Wpis*) const override { return ponizej; }
    Wpis* pobierzPierwszyWpis() const override { return pierwszy; }
    Wpis* pobierzOstatniWpis() const override { return ostatni; }

    static std::string tytul(const Wpis* w) { return w->tytul().toStdString(); }

    Wpis* powyzej = nullptr;
    Wpis* ponizej = nullptr;
    Wpis* pierwszy = nullptr;
    Wpis* ostatni = nullptr;
    std::vector<std::string> zdarzenia;
};

TEST(PoleceniaKart, AViewSendsItsCommandsWhereItsInterfaceSendsThem)
{
    ustawJezyk(QStringLiteral("en"));
    Dokument dok(nullptr);
    GlobalnaListaWpisow& lista = dok.globalnaListaNowe;
    std::vector<Wpis*> w;
    for (const char* t : {"a", "b", "c"}) {
        // Three cards a, b and c. The view is for c and sits in no board window.
        w.push_back(dok.tworzWpisWGlobalnejLiscie(&lista));
        w.back()->tytul(QString::fromLatin1(t));
    }
    const auto kolejnosc = [&lista] {
        std::string k;
        for (std::uint64_t i = 0; i < lista.liczbaWpisow(); ++i)
            k += AtrapaPolecen::tytul(lista.wpisOIndeksie(i));
        return k;
    };
    QWidget okno;
    WidokWpisu v(QString(), w[2], &okno);

    // With nowhere to send them, the commands do nothing.
    for (Akcja a : {Akcja::edytujKarte, Akcja::dodajLinkDoKarty, Akcja::dodajPlikDoKarty, Akcja::dodajKomentarzDoKarty,
                    Akcja::pokazLogAktywnosciKarty, Akcja::przeniesKarteNaPoczatek})
        EXPECT_TRUE(v.szablon()->obsluzAkcje(a));
    EXPECT_EQ(kolejnosc(), "abc");

    AtrapaPolecen polecenia;
    v.ustawPolecenia(&polecenia);
    for (Akcja a : {Akcja::edytujKarte, Akcja::dodajLinkDoKarty, Akcja::dodajPlikDoKarty, Akcja::dodajKomentarzDoKarty,
                    Akcja::pokazLogAktywnosciKarty})
        EXPECT_TRUE(v.szablon()->obsluzAkcje(a));
    v.szablon()->wyswietlKomunikatBleduZWyjatku(QStringLiteral("disk full"));
    v.szablon()->wyswietlPytanie(QStringLiteral("Delete?"), {}, {AkcjaKomunikatu::tak}, 0, nullptr);
    const QString tekst = tlumacz(
        "EXPANDED_STORY_TEMPL_LINKS_FUNCTIONALITY_NEED_PROJECT_BE_SAVED_ON_DISK_ERROR_MESSAGE");
    const std::string odmowa = "error " + tekst.toStdString();
    // Only the add-link and add-file refusals, the activity window, and the two direct calls reach
    // the interface; edit and add-comment find null window lists.
    EXPECT_EQ(polecenia.zdarzenia,
              (std::vector<std::string>{odmowa, odmowa, "activity c", "failure disk full", "question Delete?"}));

    // The moves take their neighbours from the interface, past cards it does not offer.
    polecenia.powyzej = w[0];
    // With a above c, moving c up puts it before a rather than before its direct neighbour b.
    EXPECT_TRUE(v.szablon()->obsluzAkcje(Akcja::przeniesKarteWyzej));
    EXPECT_EQ(kolejnosc(), "cab");
    // With b as last, moving c to the end puts it after b, restoring abc.
    polecenia.ostatni = w[1];
    EXPECT_TRUE(v.szablon()->obsluzAkcje(Akcja::przeniesKarteNaKoniec));
    EXPECT_EQ(kolejnosc(), "abc");
    EXPECT_TRUE(dok.czyDokumentZmodyfikowany());

    // The expanded template reaches the same interface.
    polecenia.zdarzenia.clear();
    v.ustawSzablonRozwiniety();
    // Deferred deletes are sent so that the old collapsed template is gone before the expanded one
    // is used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.szablon()->obsluzAkcje(Akcja::pokazLogAktywnosciKarty));
    EXPECT_EQ(polecenia.zdarzenia, std::vector<std::string>{"activity c"});
}

} // namespace
