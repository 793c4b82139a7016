// A full activity log refuses a change: the handler the user acted through shows the refusal
// over its own window and nothing changes. Every action arrives as the platform delivers a
// real input event (through the window), so nothing may be thrown through Qt's delivery.

#include "karta_rozwinieta_fixture.h"

#include "core/lista_kontrolna.h"
#include "ui/formularz_wpisu.h"
#include "ui/lista_okien_wpisu.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/widok_elementu_listy_kontrolnej.h"
#include "ui/widok_listy_kontrolnej.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QWindow>

using namespace testy;

namespace {

class PelnyLicznik : public KartaRozwinietaTest {
protected:
    // Room for `ile` more records.
    void miejsce(std::uint64_t ile)
    {
        dok().aktywnosci.ostatnieIDAktywnosci = UINT64_MAX - ile;
        dok().aktywnosci.ostatniNrAktywnosci = UINT64_MAX - ile;
    }

    // A point of a widget in its top-level window's coordinates.
    static QPoint wOknie(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
    static QWindow* okna(QWidget* w)
    {
        QWindow* o = w->window()->windowHandle();
        EXPECT_NE(o, nullptr);
        return o;
    }
    // A click as the platform delivers it: to the window, which finds the widget. The
    // widget is scrolled into sight first, as the user would (narrow lists scroll sideways).
    static void kliknij(QWidget* w, Qt::MouseButton przycisk = Qt::LeftButton)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* obszar = qobject_cast<QScrollArea*>(p))
                obszar->ensureWidgetVisible(w, 0, 0);
        const QPoint punkt = wOknie(w, w->rect().center());
        ASSERT_TRUE(w->window()->childAt(punkt) == w || w->isAncestorOf(w->window()->childAt(punkt)));
        QTest::mouseClick(okna(w), przycisk, {}, punkt);
    }

    // The refusal is shown once, over `rodzic`; answered, it leaves no box behind.
    void sprawdzOdmowe(QWidget* rodzic)
    {
        OknoKomunikatu* k = komunikat();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->windowTitle(), QStringLiteral("Error"));
        EXPECT_EQ(k->tekst(), tlumacz("DOCUMENT_ERROR_NO_FREE_ID_OR_NUMBER"));
        EXPECT_EQ(k->parentWidget(), rodzic);
        odpowiedz(AkcjaKomunikatu::ok);
        EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
        EXPECT_EQ(dok().aktywnosci.liczbaAktywnosci(), rekordyPrzed);
        EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
        EXPECT_EQ(wpis->dataModyfikacji(), 5);
    }

    void przygotuj()
    {
        wpis->dataModyfikacji(5);
        dok().zapiszPlik(sciezkaProjektu().toStdString());
        ASSERT_FALSE(dok().czyDokumentZmodyfikowany());
        rekordyPrzed = dok().aktywnosci.liczbaAktywnosci();
        miejsce(0);
    }

    std::uint64_t rekordyPrzed = 0;
};

TEST_F(PelnyLicznik, AWorkflowButton)
{
    przygotuj();
    auto* accept = widok(tablica->nowe, wpis)->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusNowyAkceptuj"));
    ASSERT_NE(accept, nullptr);
    kliknij(accept);
    przetworzUsuwanie();
    sprawdzOdmowe(tablica->okno);
    EXPECT_EQ(wpis->status(), StatusWpisu::nowy);
    EXPECT_NE(widok(tablica->nowe, wpis), nullptr);

    // One record, one ID left: it goes through.
    miejsce(1);
    kliknij(widok(tablica->nowe, wpis)->findChild<QPushButton*>(QStringLiteral("btnPrzyciskStatusNowyAkceptuj")));
    przetworzUsuwanie();
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_EQ(wpis->status(), StatusWpisu::doOszacowania);
    EXPECT_EQ(dok().aktywnosci.liczbaAktywnosci(), rekordyPrzed + 1);
}

TEST_F(PelnyLicznik, ACardMenuCommand)
{
    wpis->listaKontrolna().dodajElement(QStringLiteral("a"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    ASSERT_NE(s, nullptr);
    przygotuj();
    const auto elementy = widokiListy<WidokElementuListyKontrolnej, WidokListyKontrolnej>(s);
    ASSERT_EQ(elementy.size(), 1u);

    // The item's menu as a right-click opens it, its Delete chosen with the mouse.
    kliknij(elementy[0], Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* usun = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toInt() == static_cast<int>(Akcja::usunElementListy))
            usun = a;
    ASSERT_NE(usun, nullptr);
    QTest::mouseClick(okna(menu), Qt::LeftButton, {}, menu->actionGeometry(usun).center());
    przetworzUsuwanie();

    sprawdzOdmowe(tablica->okno);
    EXPECT_EQ(wpis->listaKontrolna().liczbaElementow(), 1u);
    EXPECT_EQ((widokiListy<WidokElementuListyKontrolnej, WidokListyKontrolnej>(s).size()), 1u);
}

// A refused check leaves the box showing the item's flag.
TEST_F(PelnyLicznik, ACheckBox)
{
    wpis->listaKontrolna().dodajElement(QStringLiteral("a"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    ASSERT_NE(s, nullptr);
    przygotuj();
    const auto elementy = widokiListy<WidokElementuListyKontrolnej, WidokListyKontrolnej>(s);
    ASSERT_EQ(elementy.size(), 1u);
    auto* pole = elementy[0]->findChild<QCheckBox*>(QStringLiteral("_chbxElemListKontr"));
    ASSERT_NE(pole, nullptr);
    kliknij(pole);
    przetworzUsuwanie();
    sprawdzOdmowe(tablica->okno);
    EXPECT_FALSE(wpis->listaKontrolna().pobierzElementOIndeksie(0)->czyZaznaczony());
    EXPECT_FALSE(pole->isChecked());
}

// A refused rename in place keeps the editor open with what was typed.
TEST_F(PelnyLicznik, AnEditInPlace)
{
    wpis->listaKontrolna().dodajElement(QStringLiteral("a"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    ASSERT_NE(s, nullptr);
    przygotuj();
    WidokElementuListyKontrolnej* element = widokiListy<WidokElementuListyKontrolnej, WidokListyKontrolnej>(s).at(0);
    element->wyswietlTrybEdycji();
    auto* edytor = element->findChild<QLineEdit*>(QStringLiteral("_elNazwa"));
    ASSERT_NE(edytor, nullptr);
    edytor->setText(QStringLiteral("b"));
    QTest::keyClick(edytor, Qt::Key_Return);
    przetworzUsuwanie();
    sprawdzOdmowe(tablica->okno);
    EXPECT_EQ(wpis->listaKontrolna().pobierzElementOIndeksie(0)->nazwa(), QStringLiteral("a"));
    EXPECT_TRUE(edytor->isVisible());
    EXPECT_EQ(edytor->text(), QStringLiteral("b"));
}

TEST_F(PelnyLicznik, ADialogsOK)
{
    przygotuj();
    OknoEdytujWpis* edycja = tablica->glowne->listaOkienEdycjiWpisow()->wyswietlOkno(wpis);
    ASSERT_NE(edycja, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edycja->okno()));
    FormularzWpisu* f = edycja->formularz();
    f->elTytul()->setText(QStringLiteral("Renamed"));
    kliknij(f->btOK());
    przetworzUsuwanie();

    // The dialog stays open with what was typed.
    sprawdzOdmowe(edycja->okno());
    ASSERT_NE(edycja->okno(), nullptr);
    EXPECT_EQ(f->elTytul()->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(wpis->tytul(), QStringLiteral("Fix crash"));

    miejsce(1);
    kliknij(f->btOK());
    przetworzUsuwanie();
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_EQ(edycja->okno(), nullptr);
    EXPECT_EQ(wpis->tytul(), QStringLiteral("Renamed"));
}

TEST_F(PelnyLicznik, ADrop)
{
    dodajWpis(dok().globalnaListaNowe, QStringLiteral("Other"));
    dok().filtrujWszystkieOknaWpisow();
    ulozOkno();
    przygotuj();
    const std::vector<Wpis*> przed = pokazane(tablica->nowe);
    ASSERT_EQ(przed.size(), 2u);

    WidokWpisu* v = widok(tablica->nowe, wpis);
    auto* tytul = qobject_cast<SzablonWidokuWpisuZwiniety*>(v->szablon())->twTytul();
    QWindow* okno = okna(tytul);
    const QPoint start = wOknie(tytul, tytul->rect().center());
    QWidget* obszar = tablica->zrobione->przewijaczWpisow()->viewport();
    const QPoint cel = wOknie(obszar, QPoint(20, obszar->height() - 5));
    QTest::mousePress(okno, Qt::LeftButton, {}, start);
    QTest::mouseMove(okno, start + QPoint(0, 20));
    ASSERT_TRUE(tablica->przenoszenie->przeciaganie());
    QTest::mouseMove(okno, cel);
    QTest::mouseRelease(okno, Qt::LeftButton, {}, cel);
    przetworzUsuwanie();

    // The view is back in its place, the card where it was.
    sprawdzOdmowe(tablica->okno);
    EXPECT_FALSE(tablica->przenoszenie->przeciaganie());
    EXPECT_EQ(wpis->globalnaListaWlasciciel(), &dok().globalnaListaNowe);
    EXPECT_EQ(wpis->oszacowaniePoczatkowe(), OszacowanieWpisu::doOszacowania);
    EXPECT_EQ(pokazane(tablica->nowe), przed);
    EXPECT_EQ(widok(tablica->nowe, wpis), v);
    EXPECT_TRUE(pokazane(tablica->zrobione).empty());
}

} // namespace
