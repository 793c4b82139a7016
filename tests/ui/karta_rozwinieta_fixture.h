#pragma once

// An expanded card on the board of a real main window (offscreen), in a project that has a
// file on disk, so that links and stored files work. Menus of the item views are built as
// the user's right-click builds them and their entries triggered.

#include "komunikat_fixture.h"
#include "tablica_fixture.h"

#include "core/globalna_lista_aktywnosci.h"
#include "support/test_support.h"
#include "ui/dialog_pliku.h"
#include "ui/okno_komunikatu.h"
#include "ui/szablon_widoku_wpisu_rozwiniety.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <optional>

namespace testy {

class KartaRozwinietaTest : public TablicaTest {
protected:
    void SetUp() override
    {
        TablicaTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        dok().zapiszPlik(sciezkaProjektu().toStdString());
        wpis = dodajWpis(dok().globalnaListaNowe, QStringLiteral("Fix crash"));
        dok().filtrujWszystkieOknaWpisow();
        ulozOkno();
    }

    void TearDown() override
    {
        for (OknoKomunikatu* k : OknoKomunikatu::otwarte())
            k->odpowiedz(AkcjaKomunikatu::anuluj);
        DialogPliku::ustawPodstawienie({});
        TablicaTest::TearDown();
    }

    QString sciezkaProjektu() const { return folder.filePath(QStringLiteral("plan.zelv")); }
    QString folderMagazynu() const { return QString::fromStdString(tablica->dokument->folderMagazynuPlikowProjektu()); }

    // The card's view in the new list, expanded; the old template is gone.
    SzablonWidokuWpisuRozwiniety* rozwin(Wpis* w = nullptr)
    {
        WidokWpisu* v = widok(tablica->nowe, w ? w : wpis);
        EXPECT_NE(v, nullptr);
        if (!v)
            return nullptr;
        v->ustawSzablonRozwiniety();
        przetworzUsuwanie();
        ulozOkno();
        return qobject_cast<SzablonWidokuWpisuRozwiniety*>(v->szablon());
    }

    // A second view of the card, expanded, in a window of its own.
    WidokWpisu* drugiWidok(QWidget& okno)
    {
        auto* v = new WidokWpisu(QString(), wpis, &okno);
        v->ustawSzablonRozwiniety();
        przetworzUsuwanie();
        return v;
    }

    // The item views of one of the template's lists, in the order shown, and a text of each.
    template <class Widok, class Lista>
    static std::vector<Widok*> widokiListy(SzablonWidokuWpisuRozwiniety* s)
    {
        std::vector<Widok*> w;
        const Lista* lista = s->findChild<Lista*>();
        for (int i = 0; lista && i < lista->liczbaWidokow(); ++i)
            w.push_back(qobject_cast<Widok*>(lista->widokOIndeksie(i)));
        return w;
    }
    template <class Widok, class Lista, class Tekst>
    static QStringList tekstyListy(SzablonWidokuWpisuRozwiniety* s, Tekst tekst)
    {
        QStringList t;
        for (Widok* w : widokiListy<Widok, Lista>(s))
            t << tekst(w);
        return t;
    }

    template <class T = QWidget>
    static T* znajdz(QWidget* w, const char* id)
    {
        T* wynik = w->findChild<T*>(QString::fromLatin1(id));
        EXPECT_NE(wynik, nullptr) << id;
        return wynik;
    }

    static QString tekst(QWidget* w, const char* id)
    {
        auto* etykieta = znajdz<QLabel>(w, id);
        return etykieta ? etykieta->text() : QString();
    }

    // The entry of a view's context menu (built as a right-click builds it); the menu
    // belongs to the view, as the user's does.
    template <class Widok>
    static QAction* pozycja(Widok* widok, Akcja akcja)
    {
        QMenu* menu = widok->tworzMenuKontekstowe(widok);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* a : menu->actions())
            if (a->data().toInt() == static_cast<int>(akcja))
                return a;
        ADD_FAILURE() << "no menu entry " << static_cast<int>(akcja);
        return nullptr;
    }

    // Chooses the entry, then lets deferred deletions happen.
    template <class Widok>
    void wybierz(Widok* widok, Akcja akcja)
    {
        QAction* a = pozycja(widok, akcja);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        QMenu* menu = qobject_cast<QMenu*>(a->parent());
        a->trigger();
        delete menu;
        przetworzUsuwanie();
        ulozOkno();
    }

    // The kinds of the card's records in the log, in order.
    std::vector<TypAktywnosci> rodzajeRekordow(const Wpis* w = nullptr) const
    {
        std::vector<TypAktywnosci> r;
        const GlobalnaListaAktywnosci& log = tablica->dokument->aktywnosci;
        for (std::uint64_t i = 0; i < log.liczbaAktywnosci(); ++i) {
            const auto* a = dynamic_cast<const AktywnoscWpisu*>(log.pobierzAktywnoscOIndeksie(i));
            if (a && a->wpis() == (w ? w : wpis))
                r.push_back(a->typAktywnosci());
        }
        return r;
    }
    const Aktywnosc* ostatniRekord() const
    {
        const GlobalnaListaAktywnosci& log = tablica->dokument->aktywnosci;
        return log.liczbaAktywnosci() ? log.pobierzAktywnoscOIndeksie(log.liczbaAktywnosci() - 1) : nullptr;
    }

    // Saves the project and reads the card's object back from the file.
    nlohmann::json zapisanaKarta()
    {
        dok().zapiszPlik(sciezkaProjektu().toStdString());
        QFile f(sciezkaProjektu());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const nlohmann::json j = nlohmann::json::parse(f.readAll().toStdString());
        for (const auto& karta : j.at("window_new"))
            if (karta.at("id") == wpis->IDWpisu())
                return karta;
        for (const auto& karta : j.at("window_deleted"))
            if (karta.at("id") == wpis->IDWpisu())
                return karta;
        ADD_FAILURE() << "card not saved";
        return {};
    }
    nlohmann::json zapisanyProjekt()
    {
        dok().zapiszPlik(sciezkaProjektu().toStdString());
        QFile f(sciezkaProjektu());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return nlohmann::json::parse(f.readAll().toStdString());
    }

    static OknoKomunikatu* komunikat() { return jedynyKomunikat(); }
    // Answers the one open box, then lets deferred deletions happen.
    static void odpowiedz(AkcjaKomunikatu akcja)
    {
        odpowiedzKomunikatowi(akcja);
        przetworzUsuwanie();
    }

    QTemporaryDir folder;
    Wpis* wpis = nullptr;
};

} // namespace testy
