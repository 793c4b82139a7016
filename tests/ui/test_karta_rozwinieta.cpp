/*
 * Google Test cases that drive the expanded card template through its widgets and then check the
 * card model, the activity records, the modified flag and the saved JSON. Each test first sets up
 * the fixture's entry, then calls rozwin() to get the expanded template. It then clicks, types or
 * triggers menu actions with QTest and reads the results back through widgets found by object
 * name. Tests that compare modification times set krokZegara to 1 before acting. Some tests open a
 * second view of the same card to check that views follow the model rather than their own widget
 * state.
 */
#include "karta_rozwinieta_fixture.h"

#include "core/komentarz.h"
#include "core/lista_kontrolna.h"
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/lista_komentarzy.h"
#include "ui/panel_dodaj_element_listy_kontrolnej.h"
#include "ui/toolkit/przyciski_zawijane.h"
#include "ui/widok_elementu_listy_kontrolnej.h"
#include "ui/widok_komentarza.h"
#include "ui/widok_listy_kontrolnej.h"

#include <QClipboard>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QToolButton>
#include <functional>

using namespace testy;

namespace {

using O = OszacowanieWpisu;
using T = TypAktywnosci;

// Adds lookups for checklist item views: the checkbox and the name editor are found by object
// name, and the editor's OK is the button with no object name.
class KartaRozwinieta : public KartaRozwinietaTest {
protected:
    // The item views in the order the list shows them.
    static std::vector<WidokElementuListyKontrolnej*> widokiElementow(SzablonWidokuWpisuRozwiniety* s)
    {
        return widokiListy<WidokElementuListyKontrolnej, WidokListyKontrolnej>(s);
    }
    static QStringList tekstyElementow(SzablonWidokuWpisuRozwiniety* s)
    {
        // Reads each item's checkbox caption, so a test can compare the shown order with a plain
        // list of names.
        return tekstyListy<WidokElementuListyKontrolnej, WidokListyKontrolnej>(
            s, [](QWidget* w) { return pole(w)->text(); });
    }
    static CheckBoxZawijany* pole(QWidget* w) { return znajdz<CheckBoxZawijany>(w, "_chbxElemListKontr"); }
    static QLineEdit* edytor(QWidget* w) { return znajdz<QLineEdit>(w, "_elNazwa"); }
    // The editor's OK (the button of its row that is not Cancel).
    static QPushButton* ok(QWidget* w)
    {
        // Relies on OK being the only push button in the item or panel without an object name;
        // returns null when there is none.
        for (QPushButton* p : w->findChildren<QPushButton*>())
            if (p->objectName().isEmpty())
                return p;
        return nullptr;
    }
};

// Sets the number, both estimates and two items, one of them checked, before expanding, so the
// header values checked below come from this state.
TEST_F(KartaRozwinieta, ShowsTheWidgetsInOrderAndTheCardsValues)
{
    wpis->nrWpisu(4);
    wpis->oszacowaniePoczatkowe(O::punkty5);
    wpis->oszacowanieAktualne(O::punkty3);
    wpis->listaKontrolna().dodajElement(QStringLiteral("a"))->czyZaznaczony(true);
    wpis->listaKontrolna().dodajElement(QStringLiteral("b"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    ASSERT_NE(s, nullptr);

    // The template's own rows, top to bottom, by id.
    QStringList ids;
    // Only widgets placed directly in the template's layout and given an object name are listed,
    // so unnamed rows drop out; labels such as twOszacowanieWartosc sit deeper and are not in this
    // list.
    for (int i = 0; i < s->layout()->count(); ++i)
        if (QWidget* w = s->layout()->itemAt(i)->widget(); w && !w->objectName().isEmpty())
            ids << w->objectName();
    EXPECT_EQ(ids, (QStringList{"twTytul", "liniaPrzedOpisem", "twOpis", "liniaPrzedSzczegolami",
                                "liniaPrzedListaKontrolna", "twListaKontrolnaTytul", "btnDodajElementListyKontrolnej",
                                "liniaPrzedLinkami", "twLinkiTytul", "liniaPrzedKomentarzami", "twKomentarzeTytul",
                                "btnDodajKomentarz", "liniaPoKomentarzach", "btnZwin"}));
    // The header tool buttons must not take keyboard focus.
    for (const char* id : {"ibUsunWpis", "ibKopiujDoSchowka", "ibZapiszDoPDF", "ibAktywnosci", "ibEdytuj"})
        EXPECT_EQ(znajdz<QToolButton>(s, id)->focusPolicy(), Qt::NoFocus) << id;
    EXPECT_EQ(znajdz<QAbstractButton>(s, "btnDodajLink")->text(), QStringLiteral("Add link"));
    EXPECT_EQ(znajdz<QAbstractButton>(s, "btnZwin")->text(), QStringLiteral("Fold"));

    // The title text "Fix crash" comes from the fixture's entry; only the number 4 is set here.
    EXPECT_EQ(tekst(s, "twTytul"), QStringLiteral("#4: Fix crash"));
    // The estimate shows as 3/5 with the current estimate set to 3 and the initial one to 5.
    EXPECT_EQ(tekst(s, "twOszacowanieWartosc"), QStringLiteral("3/5"));
    EXPECT_EQ(tekst(s, "twStatusWartosc"), QStringLiteral("New"));
    EXPECT_EQ(tekst(s, "twDataUtworzeniaTytul"), QStringLiteral("Create date:"));
    // Counts checked items over all items: "a" is checked and "b" is not, giving 1/2.
    EXPECT_EQ(tekst(s, "twListaKontrolnaTytul"), QStringLiteral("Checklist (1/2):"));
    EXPECT_EQ(tekst(s, "twLinkiTytul"), QStringLiteral("Link (0):"));
    EXPECT_EQ(tekst(s, "twKomentarzeTytul"), QStringLiteral("Comments (0):"));

    // The title keeps the number; user text is never markup.
    wpis->tytul(QStringLiteral("<img src=x> & more"));
    // Setting the title updates the label at once, without expanding again.
    EXPECT_EQ(tekst(s, "twTytul"), QStringLiteral("#4: <img src=x> & more"));
    for (const char* id : {"twTytul", "twOpis"})
        EXPECT_EQ(znajdz<QLabel>(s, id)->textFormat(), Qt::PlainText);
    // At most 50 lines of title and 500 of description are shown.
    wpis->tytul(QStringLiteral("line\n").repeated(60));
    wpis->opis(QStringLiteral("line\n").repeated(600));
    // For each label, a plain QLabel with the same font holding exactly the line limit gives the
    // expected height at width 300: 60 title lines must measure as 50, and 600 description lines
    // as 500.
    for (const auto& [id, linie] : {std::pair{"twTytul", 50}, std::pair{"twOpis", 500}}) {
        auto* etykieta = znajdz<QLabel>(s, id);
        QLabel wzor;
        wzor.setFont(etykieta->font());
        wzor.setWordWrap(true);
        // linie-1 lines ending in a break plus one last line without a break makes exactly linie
        // lines.
        wzor.setText(QStringLiteral("line\n").repeated(linie - 1) + QStringLiteral("line"));
        const int wysokosc = wzor.heightForWidth(300);
        EXPECT_EQ(etykieta->heightForWidth(300), wysokosc) << id;
        // Given more room, it still draws no line past the last.
        etykieta->resize(300, 2 * wysokosc);
        const QImage obraz = etykieta->grab().toImage();
        // The bottom-left pixel serves as background, since with twice the height nothing should
        // be drawn in the bottom row.
        const QRgb tlo = obraz.pixel(0, obraz.height() - 1);
        // dol ends as the lowest row holding any non-background pixel, or -1 if there is none.
        int dol = -1;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixel(x, y) != tlo)
                    dol = y;
        // The last ink lies above the limit height but within one line spacing of it: the 50th or
        // 500th line is drawn and the next one is not.
        EXPECT_LT(dol, wysokosc) << id;
        EXPECT_GT(dol, wysokosc - etykieta->fontMetrics().lineSpacing()) << id;
    }
    // Clearing the description puts the visibility checks below in their empty starting state.
    wpis->opis(QString());

    // The description and the line above it only while there is one.
    auto* opis = znajdz<QLabel>(s, "twOpis");
    auto* linia = znajdz(s, "liniaPrzedOpisem");
    EXPECT_FALSE(opis->isVisibleTo(s));
    EXPECT_FALSE(linia->isVisibleTo(s));
    wpis->opis(QStringLiteral("line 1\nline 2"));
    EXPECT_TRUE(opis->isVisibleTo(s));
    EXPECT_TRUE(linia->isVisibleTo(s));
    EXPECT_EQ(opis->text(), QStringLiteral("line 1\nline 2"));
    wpis->opis(QString());
    EXPECT_FALSE(opis->isVisibleTo(s));
    EXPECT_FALSE(linia->isVisibleTo(s));
}

// After the switch to Polish, the date header is translated, but the checklist header keeps its
// English text and old count; adding an item rebuilds it in Polish with 0/2.
TEST_F(KartaRozwinieta, HeadersKeepTheirLanguageUntilTheirContentChanges)
{
    wpis->listaKontrolna().dodajElement(QStringLiteral("a"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    ustawJezyk(QStringLiteral("pl"));
    // The retranslation is requested explicitly after the language switch.
    tablica->glowne->aktualizujTlumaczenie();
    EXPECT_EQ(tekst(s, "twListaKontrolnaTytul"), QStringLiteral("Checklist (0/1):"));
    EXPECT_NE(tekst(s, "twDataUtworzeniaTytul"), QStringLiteral("Create date:"));
    wpis->listaKontrolna().dodajElement(QStringLiteral("b"));
    EXPECT_EQ(tekst(s, "twListaKontrolnaTytul"), QStringLiteral("Lista kontrolna (0/2):"));
}

// The panel and its button never show together: opening the panel hides the button, and Escape or
// OK reverses that.
TEST_F(KartaRozwinieta, AddPanelAlternatesWithItsButtonAndAddsOnReturn)
{
    wpis->listaKontrolna().dodajElement(QStringLiteral("a"))->czyZaznaczony(true);
    wpis->listaKontrolna().dodajElement(QStringLiteral("b"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    auto* dodaj = znajdz<QPushButton>(s, "btnDodajElementListyKontrolnej");
    auto* panel = s->findChild<PanelDodajElementListyKontrolnej*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisibleTo(s));

    QTest::mouseClick(dodaj, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisibleTo(s));
    EXPECT_FALSE(dodaj->isVisibleTo(s));
    QLineEdit* e = edytor(panel);
    // OK stays disabled while the editor is empty.
    EXPECT_FALSE(ok(panel)->isEnabled());

    krokZegara = 1;
    // Leading and trailing spaces are typed to show that the item keeps them; the text still
    // counts as non-blank, so OK turns on.
    QTest::keyClicks(e, QStringLiteral("  third  "));
    EXPECT_TRUE(ok(panel)->isEnabled());
    QTest::keyClick(e, Qt::Key_Return);
    // The two items plus the new one make 3, still with one checked.
    EXPECT_EQ(tekst(s, "twListaKontrolnaTytul"), QStringLiteral("Checklist (1/3):"));
    EXPECT_EQ(tekstyElementow(s), (QStringList{"a", "b", "  third  "}));
    EXPECT_EQ(rodzajeRekordow(), std::vector<T>{T::wpisDodanoElementListyKontrolnej});
    ASSERT_NE(ostatniRekord(), nullptr);
    // The card's modification time equals the record's creation time, as both come from the same
    // action.
    EXPECT_EQ(wpis->dataModyfikacji(), ostatniRekord()->dataUtworzenia());
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    // Open for the next one; Return on the empty editor adds nothing.
    EXPECT_TRUE(panel->isVisibleTo(s));
    EXPECT_TRUE(e->text().isEmpty());
    // Spaces alone count as blank: Return is ignored and the count stays at 3.
    QTest::keyClicks(e, QStringLiteral("   "));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(wpis->listaKontrolna().liczbaElementow(), 3u);

    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisibleTo(s));
    EXPECT_TRUE(dodaj->isVisibleTo(s));

    // OK adds and closes.
    QTest::mouseClick(dodaj, Qt::LeftButton);
    // Reopening after Escape starts with an empty editor.
    EXPECT_TRUE(e->text().isEmpty()) << "opened empty";
    QTest::keyClicks(e, QStringLiteral("fourth"));
    QTest::mouseClick(ok(panel), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisibleTo(s));
    EXPECT_TRUE(dodaj->isVisibleTo(s));

    // The saved checklist holds four entries with the typed text unchanged, spaces included.
    const nlohmann::json lista = zapisanaKarta().at("checklist");
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[2].at("text"), "  third  ");
    EXPECT_EQ(lista[3].at("text"), "fourth");
}

// Checking an item writes exactly one record, even though two views of the card are open and both
// update.
TEST_F(KartaRozwinieta, OneClickOneRecordWhateverTheNumberOfViews)
{
    ElementListyKontrolnej* element = wpis->listaKontrolna().dodajElement(QStringLiteral("a"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    // A second view of the same card, expanded too.
    QWidget drugieOkno;
    WidokWpisu* drugi = drugiWidok(drugieOkno);

    krokZegara = 1;
    QTest::mouseClick(pole(widokiElementow(s)[0]), Qt::LeftButton);
    EXPECT_TRUE(element->czyZaznaczony());
    EXPECT_TRUE(pole(drugi)->isChecked()) << "the other view follows the model";
    EXPECT_EQ(tekst(drugi, "twListaKontrolnaTytul"), QStringLiteral("Checklist (1/1):"));
    ASSERT_EQ(rodzajeRekordow(), std::vector<T>{T::wpisZmienionoZaznaczenieElementListyKontrolnej});
    ASSERT_NE(ostatniRekord(), nullptr);
    // The record keeps the previous state as translated text, so checking an item stores the
    // unchecked label.
    EXPECT_EQ(ostatniRekord()->poprzedniaWartoscJakoTekst(), tlumacz("CHECKLIST_UNCHECKED"));
    EXPECT_EQ(wpis->dataModyfikacji(), ostatniRekord()->dataUtworzenia());

    // Unchecking from the other view: again one record, from true to false.
    QTest::mouseClick(pole(drugi), Qt::LeftButton);
    EXPECT_FALSE(element->czyZaznaczony());
    EXPECT_FALSE(pole(widokiElementow(s)[0])->isChecked());
    EXPECT_EQ(rodzajeRekordow().size(), 2u);
    ASSERT_NE(ostatniRekord(), nullptr);
    EXPECT_EQ(ostatniRekord()->poprzedniaWartoscJakoTekst(), tlumacz("CHECKLIST_CHECKED"));
    // The checked state is saved as the string "false", not as a JSON boolean.
    EXPECT_EQ(zapisanaKarta().at("checklist")[0].at("checked"), "false");
}

TEST_F(KartaRozwinieta, EditingInPlaceStoresTheTextAsTypedAndIgnoresBlankOrUnchanged)
{
    ElementListyKontrolnej* element = wpis->listaKontrolna().dodajElement(QStringLiteral("step"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    WidokElementuListyKontrolnej* v = widokiElementow(s)[0];
    krokZegara = 1;

    // Each case opens the editor from the item menu, sets a text and presses a key. Only a
    // non-blank, changed text confirmed with Return writes the name, a record and a new time.
    struct {
        const char* wpisany;
        Qt::Key klawisz;
        const char* zapisany;
        bool rekord;
    } const przypadki[] = {
        {"step", Qt::Key_Return, "step", false}, // unchanged
        {"   ", Qt::Key_Return, "step", false}, // blank
        {"other", Qt::Key_Escape, "step", false}, // cancelled
        {" step two ", Qt::Key_Return, " step two ", true}, // white space kept
    };
    for (const auto& p : przypadki) {
        const PunktCzasu przed = wpis->dataModyfikacji();
        const std::size_t rekordy = rodzajeRekordow().size();
        wybierz(v, Akcja::edytujElementListy);
        QLineEdit* e = edytor(v);
        ASSERT_TRUE(e->isVisibleTo(v));
        EXPECT_FALSE(pole(v)->isVisibleTo(v));
        // Each pass opens the editor on the current name, not on the text left over from the
        // previous case.
        EXPECT_EQ(e->text(), element->nazwa());
        e->setText(QString::fromUtf8(p.wpisany));
        // OK follows the trimmed text, so "   " disables it, while a stored name keeps its spaces.
        EXPECT_EQ(ok(v)->isEnabled(), !e->text().trimmed().isEmpty()) << p.wpisany;
        EXPECT_TRUE(e->hasFocus());
        QTest::keyClick(e, p.klawisz);
        EXPECT_FALSE(e->isVisibleTo(v)) << p.wpisany;
        EXPECT_TRUE(pole(v)->isVisibleTo(v));
        // Focus goes back to the checkbox after the editor closes, whichever key closed it.
        EXPECT_TRUE(pole(v)->hasFocus()) << "the keyboard goes on from the item";
        EXPECT_EQ(element->nazwa(), QString::fromUtf8(p.zapisany)) << p.wpisany;
        EXPECT_EQ(pole(v)->text(), element->nazwa());
        EXPECT_EQ(rodzajeRekordow().size(), rekordy + (p.rekord ? 1 : 0)) << p.wpisany;
        // The modification time changes exactly when a record is written.
        EXPECT_EQ(wpis->dataModyfikacji() != przed, p.rekord) << p.wpisany;
    }
    // The hidden editor still holds the last text entered.
    EXPECT_EQ(edytor(v)->text(), QStringLiteral(" step two "));
    const Aktywnosc* rekord = ostatniRekord();
    ASSERT_NE(rekord, nullptr);
    EXPECT_EQ(rekord->poprzedniaWartoscJakoTekst(), QStringLiteral("step"));
    EXPECT_EQ(rekord->nowaWartoscJakoTekst(), QStringLiteral(" step two "));
    EXPECT_EQ(zapisanaKarta().at("checklist")[0].at("text"), " step two ");
}

TEST_F(KartaRozwinieta, ItemMenuMovesCopiesAndDeletes)
{
    ListaKontrolna& lista = wpis->listaKontrolna();
    for (const char* t : {"one", "two", "three"})
        lista.dodajElement(QString::fromLatin1(t));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    std::vector<WidokElementuListyKontrolnej*> v = widokiElementow(s);
    // Move up is disabled on the first item, and move down on the last.
    EXPECT_FALSE(pozycja(v[0], Akcja::przeniesElementListyWyzej)->isEnabled());
    EXPECT_TRUE(pozycja(v[0], Akcja::przeniesElementListyNizej)->isEnabled());
    EXPECT_TRUE(pozycja(v[2], Akcja::przeniesElementListyWyzej)->isEnabled());
    EXPECT_FALSE(pozycja(v[2], Akcja::przeniesElementListyNizej)->isEnabled());
    EXPECT_EQ(pozycja(v[1], Akcja::usunElementListy)->text(), QStringLiteral("Delete"));

    // A move: no record, but a new modification time and the modified mark.
    krokZegara = 1;
    const PunktCzasu przed = wpis->dataModyfikacji();
    wybierz(v[0], Akcja::przeniesElementListyNizej);
    // Moving "one" down from one, two, three gives two, one, three.
    EXPECT_EQ(tekstyElementow(s), (QStringList{"two", "one", "three"}));
    EXPECT_TRUE(rodzajeRekordow().empty());
    EXPECT_GT(wpis->dataModyfikacji(), przed);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    // Moving "three" up from the last place gives two, three, one.
    wybierz(v[2], Akcja::przeniesElementListyWyzej);
    EXPECT_EQ(tekstyElementow(s), (QStringList{"two", "three", "one"}));

    // "two" is now first and gets checked; the copy below must still be only its name.
    lista.pobierzElementOIndeksie(0)->czyZaznaczony(true);
    wybierz(v[1], Akcja::kopiujElementListyDoSchowka);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("two")) << "the bare text";

    // Deleting records first (the record names the item), then the item and its view go.
    QPointer<WidokElementuListyKontrolnej> usuwany = v[1];
    wybierz(v[1], Akcja::usunElementListy);
    EXPECT_FALSE(usuwany);
    EXPECT_EQ(rodzajeRekordow(), std::vector<T>{T::wpisUsunietoElementListyKontrolnej});
    ASSERT_NE(ostatniRekord(), nullptr);
    EXPECT_TRUE(ostatniRekord()->krotkiOpisZmiany().contains(QStringLiteral("two")));
    EXPECT_EQ(tekstyElementow(s), (QStringList{"three", "one"}));
    // Two items are left and none is checked, because "two" was the checked one.
    EXPECT_EQ(tekst(s, "twListaKontrolnaTytul"), QStringLiteral("Checklist (0/2):"));

    // The only item can move neither way.
    wybierz(widokiElementow(s)[0], Akcja::usunElementListy);
    WidokElementuListyKontrolnej* jedyny = widokiElementow(s)[0];
    EXPECT_FALSE(pozycja(jedyny, Akcja::przeniesElementListyWyzej)->isEnabled());
    EXPECT_FALSE(pozycja(jedyny, Akcja::przeniesElementListyNizej)->isEnabled());
    EXPECT_EQ(zapisanaKarta().at("checklist").size(), 1u);
}

TEST_F(KartaRozwinieta, ItemMovesNextToTheEndsReachTheEnds)
{
    // The second item moves up to the top and the second-to-last down to the bottom:
    // the model, the shown order and the menus agree.
    ListaKontrolna& lista = wpis->listaKontrolna();
    for (const char* t : {"a", "b", "c", "d"})
        lista.dodajElement(QString::fromLatin1(t));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    // Reads the names from the model so that the shown order can be compared with it.
    const auto wModelu = [&] {
        QStringList teksty;
        for (std::uint64_t i = 0; i < lista.liczbaElementow(); ++i)
            teksty << lista.pobierzElementOIndeksie(i)->nazwa();
        return teksty;
    };
    for (WidokElementuListyKontrolnej* v : {widokiElementow(s)[1], widokiElementow(s)[2]}) {
        EXPECT_TRUE(pozycja(v, Akcja::przeniesElementListyWyzej)->isEnabled());
        EXPECT_TRUE(pozycja(v, Akcja::przeniesElementListyNizej)->isEnabled());
    }

    // "b" moves up from second to first place.
    wybierz(widokiElementow(s)[1], Akcja::przeniesElementListyWyzej);
    EXPECT_EQ(wModelu(), (QStringList{"b", "a", "c", "d"}));
    EXPECT_EQ(tekstyElementow(s), wModelu());
    // "c", now third of b, a, c, d, moves down to last place.
    wybierz(widokiElementow(s)[2], Akcja::przeniesElementListyNizej);
    EXPECT_EQ(wModelu(), (QStringList{"b", "a", "d", "c"}));
    EXPECT_EQ(tekstyElementow(s), wModelu());
    EXPECT_FALSE(pozycja(widokiElementow(s)[0], Akcja::przeniesElementListyWyzej)->isEnabled());
    EXPECT_FALSE(pozycja(widokiElementow(s)[3], Akcja::przeniesElementListyNizej)->isEnabled());
}

TEST_F(KartaRozwinieta, CommentsShowNumberTextAndDateAndCopyTheirClipboardForm)
{
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    auto* lista = s->findChild<ListaKomentarzy*>();
    ASSERT_NE(lista, nullptr);
    // The comment list is hidden while the card has no comments, and it shows after one is added.
    EXPECT_FALSE(lista->isVisibleTo(s));

    dok().komentarze.dodajKomentarz(wpis, QStringLiteral("first"));
    // The markup and the line break must show as plain text.
    Komentarz* k = dok().komentarze.dodajKomentarz(wpis, QStringLiteral("<b>two</b>\nlines"));
    EXPECT_TRUE(lista->isVisibleTo(s));
    EXPECT_EQ(tekst(s, "twKomentarzeTytul"), QStringLiteral("Comments (2):"));
    // The comment icon in the top bar appears once the card has a comment.
    EXPECT_TRUE(s->gornyPasek()->findChild<QLabel*>(QStringLiteral("imgCzyJestKomentarz"))->isVisibleTo(s));

    const QList<WidokKomentarza*> widoki = lista->findChildren<WidokKomentarza*>();
    ASSERT_EQ(widoki.size(), 2);
    // The second view is expected to show k, the second comment added.
    WidokKomentarza* v = widoki[1];
    EXPECT_EQ(tekst(v, "twNumer"), k->nrKomentarzaJakoTekst());
    EXPECT_EQ(tekst(v, "twTresc"), QStringLiteral("<b>two</b>\nlines"));
    EXPECT_EQ(znajdz<QLabel>(v, "twTresc")->textFormat(), Qt::PlainText);
    EXPECT_EQ(tekst(v, "twData"), k->dataUtworzeniaJakoTekst());
    EXPECT_TRUE(znajdz<QLabel>(v, "twData")->alignment() & Qt::AlignRight);
    QTest::mouseClick(znajdz<QPushButton>(v, "btKopiuj"), Qt::LeftButton);
    // The copy button puts the comment's jakoTekst form on the clipboard, not only its content.
    EXPECT_EQ(QApplication::clipboard()->text(), k->jakoTekst());

    // Built again from the card, in the card's order.
    s = rozwin();
    const QList<WidokKomentarza*> odnowione = s->findChildren<WidokKomentarza*>();
    ASSERT_EQ(odnowione.size(), 2);
    EXPECT_EQ(odnowione[1]->komentarz(), k);
}

TEST_F(KartaRozwinieta, FoldingFromInsideLeavesTheOldTemplateHiddenUntilTheEventEnds)
{
    wpis->listaKontrolna().dodajElement(QStringLiteral("Step"));
    dok().linki.dodajLink(wpis, TypLinku::adresWWW, QStringLiteral("example.com"), QString());
    dok().komentarze.dodajKomentarz(wpis, QStringLiteral("Seen"));
    WidokWpisu* v = widok(tablica->nowe, wpis);
    const auto zwinPrzyciskiem = [](SzablonWidokuWpisuRozwiniety* s) {
        QTest::mouseClick(znajdz<QPushButton>(s, "btnZwin"), Qt::LeftButton);
    };
    const auto zwinZMenu = [](SzablonWidokuWpisuRozwiniety* s) {
        QAction* a = pozycja(s, Akcja::zwinKarte);
        ASSERT_NE(a, nullptr);
        a->trigger();
    };
    // Each pass expands the card again and folds it, first with the button and then from the menu.
    // In both cases the fold runs from a handler inside the template being replaced.
    for (const auto& zwin : {std::function<void(SzablonWidokuWpisuRozwiniety*)>(zwinPrzyciskiem),
                             std::function<void(SzablonWidokuWpisuRozwiniety*)>(zwinZMenu)}) {
        QPointer<SzablonWidokuWpisuRozwiniety> stary = rozwin();
        ASSERT_TRUE(stary);
        QPointer<WidokElementuListyKontrolnej> element = stary->findChild<WidokElementuListyKontrolnej*>();
        QPointer<WidokKomentarza> komentarz = stary->findChild<WidokKomentarza*>();
        ASSERT_TRUE(element && komentarz);

        zwin(stary);
        // The handler that asked ran inside the old template: it is still there, hidden
        // and out of the view, while the new one shows the card.
        ASSERT_TRUE(stary);
        EXPECT_FALSE(stary->isVisible());
        // The old template is detached from v, so v holds exactly one template, the folded one.
        EXPECT_NE(stary->parentWidget(), v);
        EXPECT_TRUE(v->czyZwiniety());
        EXPECT_EQ(v->findChildren<SzablonWidokuWpisu*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
        // Its long lists hold no such handler and are gone already.
        EXPECT_FALSE(element);
        EXPECT_FALSE(komentarz);
        // The card's notices go to the new template only.
        wpis->listaKontrolna().dodajElement(QStringLiteral("Next"));
        dok().komentarze.dodajKomentarz(wpis, QStringLiteral("Again"));
        przetworzUsuwanie();
        EXPECT_FALSE(stary);
    }
    // Each pass added one item, so "Step" plus two "Next" items makes 0/3, none checked.
    EXPECT_EQ(tekst(rozwin(), "twListaKontrolnaTytul"), QStringLiteral("Checklist (0/3):"));
}

// Deleting from the expanded card moves it to the deleted list without a record or a new time. The
// document is still marked modified, and the second view shows the new status.
TEST_F(KartaRozwinieta, DeleteButtonMovesTheCardWithoutARecordOrANewTime)
{
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    QWidget drugieOkno;
    WidokWpisu* drugi = drugiWidok(drugieOkno);
    krokZegara = 1;
    const PunktCzasu przed = wpis->dataModyfikacji();
    // The document starts unmodified, so the later check shows that the delete itself set the
    // flag.
    ASSERT_FALSE(dok().czyDokumentZmodyfikowany());

    QTest::mouseClick(znajdz<QToolButton>(s, "ibUsunWpis"), Qt::LeftButton);
    przetworzUsuwanie();
    ulozOkno();
    EXPECT_EQ(wpis->status(), StatusWpisu::usuniety);
    EXPECT_EQ(wpis->globalnaListaWlasciciel(), &dok().globalnaListaUsuniete);
    EXPECT_EQ(pokazane(tablica->usuniete), std::vector<Wpis*>{wpis});
    EXPECT_EQ(pokazane(tablica->nowe), std::vector<Wpis*>{});
    EXPECT_TRUE(rodzajeRekordow().empty());
    EXPECT_EQ(wpis->dataModyfikacji(), przed);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    EXPECT_EQ(tekst(drugi, "twStatusWartosc"), QStringLiteral("Deleted"));
    // The saved project lists the card once under window_deleted.
    EXPECT_EQ(zapisanyProjekt().at("window_deleted").size(), 1u);
}

TEST_F(KartaRozwinieta, ExportAsksForAFileAndWritesTheReport)
{
    std::vector<std::pair<ParametryDialoguPliku, DialogPliku::Odpowiedz>> dialogi;
    // Each file dialog request is captured with its answer callback, so the test answers it later
    // and in order.
    DialogPliku::ustawPodstawienie(
        [&](const ParametryDialoguPliku& p, DialogPliku::Odpowiedz o) { dialogi.emplace_back(p, std::move(o)); });
    wpis->tytul(QStringLiteral("A < B & C's"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    auto* eksport = znajdz<QToolButton>(s, "ibZapiszDoPDF");
    const QString cel = folder.filePath(QStringLiteral("report"));

    // Cancelled: nothing written, nothing shown.
    QTest::mouseClick(eksport, Qt::LeftButton);
    ASSERT_EQ(dialogi.size(), 1u);
    const ParametryDialoguPliku& p = dialogi[0].first;
    EXPECT_EQ(p.rodzaj, ParametryDialoguPliku::Rodzaj::zapiszPlik);
    EXPECT_EQ(p.tytul, QStringLiteral("Export to ODT"));
    EXPECT_EQ(p.domyslneRozszerzenie, QStringLiteral(".odt"));
    EXPECT_EQ(p.folderStartowy, folderDomowy());
    ASSERT_EQ(p.filtry.size(), 2u);
    EXPECT_EQ(p.filtry[0].second, QStringLiteral("*.odt"));
    EXPECT_EQ(p.filtry[1].second, QStringLiteral("*"));
    // Answering with nullopt cancels: no file starting with "report" appears and no message is
    // open.
    dialogi[0].second(std::nullopt);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("report*")}).isEmpty());
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());

    // Saved: the default extension is added and the report holds the card.
    QTest::mouseClick(eksport, Qt::LeftButton);
    // "report" has no extension, so .odt is appended to it.
    dialogi[1].second(cel);
    QFile raport(cel + QStringLiteral(".odt"));
    ASSERT_TRUE(raport.open(QIODevice::ReadOnly));
    const QByteArray bajty = raport.readAll();
    // An ODT file is a ZIP archive, and its bytes start with PK.
    EXPECT_TRUE(bajty.startsWith("PK"));
    // The title's <, & and ' are written as XML entities.
    EXPECT_TRUE(bajty.contains("A &lt; B &amp; C&apos;s"));
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany()) << "an export changes nothing";

    // A failure is shown with its message; the template stays.
    QTest::mouseClick(eksport, Qt::LeftButton);
    // The folder "missing" is not created by the test, so the write fails and the error message
    // names the path.
    dialogi[2].second(folder.filePath(QStringLiteral("missing/report.odt")));
    OknoKomunikatu* k = komunikat();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->tytul(), QStringLiteral("Error"));
    EXPECT_TRUE(k->tekst().contains(QStringLiteral("missing/report.odt")));
    odpowiedz(AkcjaKomunikatu::ok);

    // An answer after the card was folded writes nothing.
    QTest::mouseClick(eksport, Qt::LeftButton);
    // The template is folded before the dialog answers, and the late answer must write nothing.
    QTest::mouseClick(znajdz<QPushButton>(s, "btnZwin"), Qt::LeftButton);
    przetworzUsuwanie();
    dialogi[3].second(folder.filePath(QStringLiteral("late.odt")));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("late.odt"))));
}

} // namespace
