// Writes a small, fixed demonstration project (English or Polish texts) for looking at the
// program and taking the help screenshots: projekt_demo <file.zelv> [en|pl]
// Every change goes through the model, so the activity log is the one a user would leave.

#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <vector>

namespace {

// 2026-11-02 09:00 in Warsaw; every change takes a later time.
PunktCzasu zegar = 1793606400;

PunktCzasu chwila(PunktCzasu krok = 2400)
{
    zegar += krok;
    return zegar;
}

struct Karta {
    const char* tytul[2];
    const char* opis[2];
    TypWpisu typ;
    OszacowanieWpisu oszacowanie;
    StatusWpisu status;
    std::vector<std::pair<const char*, const char*>> lista; // checklist items, en / pl
};

QString t(const char* const (&teksty)[2], int j)
{
    return QString::fromUtf8(teksty[j]);
}

using T = TypWpisu;
using O = OszacowanieWpisu;
using S = StatusWpisu;

const std::vector<Karta> karty = {
    {{"Export the board as CSV", "Eksport tablicy do CSV"},
     {"Users ask for a spreadsheet of all open cards.", "Użytkownicy chcą arkusza wszystkich otwartych kart."},
     T::funkcjonalnosc,
     O::doOszacowania,
     S::nowy,
     {}},
    {{"Crash when the file name has a colon", "Awaria, gdy nazwa pliku ma dwukropek"},
     {"Reported by two users on the forum; happens on save.", "Zgłoszone przez dwóch użytkowników; przy zapisie."},
     T::blad,
     O::punkty2,
     S::nowy,
     {}},
    {{"Set up nightly builds", "Nocne kompilacje"}, {"", ""}, T::infrastruktura, O::punkty3, S::doOszacowania, {}},
    {{"Dark theme for the charts", "Ciemny motyw wykresów"},
     {"Charts should follow the program's theme.", "Wykresy powinny mieć kolory motywu programu."},
     T::funkcjonalnosc,
     O::punkty5,
     S::nierozpoczety,
     {{"Pick the colours", "Dobrać kolory"}, {"Check contrast", "Sprawdzić kontrast"}}},
    {{"Keyboard shortcuts for the board", "Skróty klawiszowe tablicy"},
     {"Move the selected card between lists with the keyboard; show the shortcuts in the help.",
      "Przenoszenie zaznaczonej karty klawiaturą; skróty opisane w pomocy."},
     T::funkcjonalnosc,
     O::punkty3,
     S::rozpoczety,
     {{"Design the key map", "Zaprojektować mapę klawiszy"},
      {"Implement moving", "Zaimplementować przenoszenie"},
      {"Write the help page", "Napisać stronę pomocy"}}},
    {{"Slow start with big projects", "Wolny start dużych projektów"},
     {"Opening a project of 10,000 cards takes two seconds.", "Otwarcie projektu z 10 000 kart trwa dwie sekundy."},
     T::blad,
     O::punkty5,
     S::doWeryfikacji,
     {{"Profile the load", "Profilowanie wczytywania"}}},
    {{"Release 1.3", "Wydanie 1.3"},
     {"Collect the finished cards and publish the packages.", "Zebrać skończone karty i opublikować pakiety."},
     T::wydanie,
     O::punkty2,
     S::doDostarczenia,
     {}},
    {{"Polish translation of the help", "Polskie tłumaczenie pomocy"},
     {"", ""},
     T::inne,
     O::punkty1,
     S::zakonczony,
     {}},
    {{"Card colours by type", "Kolory kart według typu"},
     {"Three colour modes in the settings.", "Trzy tryby kolorów w ustawieniach."},
     T::funkcjonalnosc,
     O::punkty3,
     S::zakonczony,
     {}},
    {{"First public beta", "Pierwsza publiczna beta"}, {"", ""}, T::kamienMilowy, O::punkty0, S::zarchiwizowany, {}},
    {{"Duplicate of the colon crash", "Duplikat awarii z dwukropkiem"},
     {"", ""},
     T::blad,
     O::doOszacowania,
     S::usuniety,
     {}},
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: projekt_demo <file.zelv> [en|pl]\n");
        return 2;
    }
    const int j = argc > 2 && QString::fromUtf8(argv[2]) == QStringLiteral("pl") ? 1 : 0;
    ustawJezyk(j ? QStringLiteral("pl") : QStringLiteral("en"));
    Narzedzia::ustawZegar([] { return zegar; });
    const QString sciezka = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    try {
        Dokument d(nullptr);
        d.nazwaPlikuProjektu(sciezka.toStdString());
        const PunktCzasu start = chwila();
        d.aktywnosci.dodajAktywnoscProjektZmienionoNazwe(start, d.nazwaProjektu(), QStringLiteral("Zelvaro"));
        d.nazwaProjektu(QStringLiteral("Zelvaro"));
        const QString opis = j ? QStringLiteral("Plan prac nad programem na zimę.")
                               : QStringLiteral("The winter plan of work on the program.");
        d.aktywnosci.dodajAktywnoscProjektZmienionoOpis(start, d.opisProjektu(), opis);
        d.opisProjektu(opis);

        const QString magazyn = QString::fromStdString(d.folderMagazynuPlikowProjektu());

        for (const Karta& k : karty) {
            const PunktCzasu czas = chwila();
            Wpis* w = d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe);
            w->tytul(t(k.tytul, j));
            w->opis(t(k.opis, j));
            w->typWpisu(k.typ);
            w->oszacowaniePoczatkowe(k.oszacowanie);
            w->oszacowanieAktualne(k.oszacowanie);
            d.aktywnosci.dodajAktywnoscWpisDodano(czas, w);
            for (const auto& [en, plTekst] : k.lista) {
                ElementListyKontrolnej* e = w->listaKontrolna().dodajElement(QString::fromUtf8(j ? plTekst : en));
                d.aktywnosci.dodajAktywnoscWpisDodanoElementListyKontrolnej(chwila(60), w, e);
            }
            if (k.status != S::nowy) {
                const PunktCzasu c = chwila();
                d.aktywnosci.dodajAktywnoscWpisZmienionoStatus(c, w, w->status(), k.status);
                w->status(k.status);
                w->dataModyfikacji(c);
            }
            if (!k.lista.empty() && k.status != S::nierozpoczety) {
                ElementListyKontrolnej* e = w->listaKontrolna().pobierzElementOIndeksie(0);
                e->czyZaznaczony(true);
                d.aktywnosci.dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(chwila(60), w, e, false,
                                                                                          true);
            }
            if (k.typ == T::blad && k.status == S::nowy) {
                Komentarz* c = d.komentarze.dodajKomentarz(
                    w, j ? QStringLiteral("Nie mogę tego powtórzyć na wersji 1.2.2.")
                         : QStringLiteral("I cannot reproduce it on version 1.2.2."));
                d.aktywnosci.dodajAktywnoscWpisDodanoKomentarz(chwila(), w, c);
                c = d.komentarze.dodajKomentarz(w, j ? QStringLiteral("Powtarza się tylko na dysku sieciowym.")
                                                     : QStringLiteral("It happens only on a network drive."));
                d.aktywnosci.dodajAktywnoscWpisDodanoKomentarz(chwila(), w, c);
            }
            if (k.lista.size() >= 3) {
                Komentarz* c = d.komentarze.dodajKomentarz(w,
                                                           j ? QStringLiteral("Ctrl+strzałki, jak w innych tablicach.")
                                                             : QStringLiteral("Ctrl+arrows, as other boards do."));
                d.aktywnosci.dodajAktywnoscWpisDodanoKomentarz(chwila(), w, c);
                Link* l = d.linki.dodajLink(w, TypLinku::plikRelatywny, QStringLiteral("docs/keys.md"), QString());
                d.aktywnosci.dodajAktywnoscWpisDodanoLink(chwila(), w, l);
            }
            if (k.typ == T::wydanie) {
                Link* l = d.linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.org/releases"),
                                            j ? QStringLiteral("Strona wydań") : QStringLiteral("Release page"));
                d.aktywnosci.dodajAktywnoscWpisDodanoLink(chwila(), w, l);
                const QString folderKarty = magazyn + QLatin1Char('/') + QString::number(w->nrWpisu());
                QDir().mkpath(folderKarty);
                QFile plik(folderKarty + QStringLiteral("/notes.txt"));
                if (plik.open(QIODevice::WriteOnly))
                    plik.write("Release notes draft\n");
                l = d.linki.dodajLink(w, TypLinku::plikWFStore,
                                      QString::number(w->nrWpisu()) + QStringLiteral("/notes.txt"), QString());
                d.aktywnosci.dodajAktywnoscWpisDodanoLink(chwila(), w, l);
            }
        }
        // A limit the in-progress list keeps to, so that its caption shows one.
        d.ograniczenieListyWTrakcie = 3;
        d.zapiszPlik(sciezka.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
