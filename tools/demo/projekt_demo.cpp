// Writes a small, fixed demonstration project (English or Polish texts) for looking at the
// program and taking the help screenshots: projekt_demo <file.zelv> [en|pl]
// Every change goes through the program's own edit path, as its windows and buttons make it
// (the few helpers below), so the cards, their estimates and the activity log are ones a
// user could leave.

#include "core/dokument.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/magazyn_plikow.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "core/zmiana_projektu.h"
#include "core/zmiana_wpisu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

using T = TypWpisu;
using O = OszacowanieWpisu;
using S = StatusWpisu;

// 2026-11-02 09:00 in Warsaw; every change takes a later time.
PunktCzasu zegar = 1793606400;

void mija(PunktCzasu sekundy = 2400)
{
    zegar += sekundy;
}

// ------------------------------------------------------------------------------------
// The user's operations, each as the window or button that offers it carries it out.

// The new-card window's OK, with the state New.
Wpis* nowaKarta(Dokument& d, const QString& tytul, const QString& opis, TypWpisu typ, OszacowanieWpisu oszacowanie)
{
    mija();
    return utworzWpis(d, {tytul, opis, S::nowy, typ, oszacowanie, oszacowanie});
}

using Przycisk = PrzyciskPrzeplywu;

// A workflow button of the card's top bar.
void przycisk(Wpis* w, Przycisk p)
{
    mija();
    ZmianaWpisu zmiana(w);
    zmiana.przycisk(p);
    zmiana.zakoncz();
}

// An estimate button of a card still to be evaluated.
void oszacuj(Wpis* w, OszacowanieWpisu oszacowanie)
{
    mija();
    ZmianaWpisu zmiana(w);
    zmiana.oszacuj(oszacowanie);
    zmiana.zakoncz();
}

// The edit-card window's OK with a new current estimate.
void zmienAktualneOszacowanie(Wpis* w, OszacowanieWpisu oszacowanie)
{
    mija();
    ZmianaWpisu zmiana(w);
    zmiana.oszacowanieAktualne(oszacowanie);
    zmiana.zakoncz();
}

void komentarz(Wpis* w, const QString& tresc)
{
    mija();
    ZmianaWpisu zmiana(w);
    zmiana.dodajKomentarz(tresc);
    zmiana.zakoncz();
}

void link(Wpis* w, TypLinku typ, const QString& cel, const QString& nazwa)
{
    mija();
    ZmianaWpisu zmiana(w);
    zmiana.dodajLink(typ, cel, nazwa);
    zmiana.zakoncz();
}

void plikDoMagazynu(Wpis* w, const QString& zrodlo)
{
    mija();
    dodajPlikDoMagazynu(*w->dokument(), w, zrodlo, QString(), Narzedzia::teraz());
}

ElementListyKontrolnej* elementListy(Wpis* w, const QString& tekst)
{
    mija(60);
    ZmianaWpisu zmiana(w);
    ElementListyKontrolnej* e = zmiana.dodajElement(tekst);
    zmiana.zakoncz();
    return e;
}

void zaznacz(Wpis* w, ElementListyKontrolnej* e)
{
    mija();
    ZmianaWpisu zmiana(w);
    zmiana.zaznaczenieElementu(e, true);
    zmiana.zakoncz();
}

// The about-project window's OK with a new name and description.
void daneProjektu(Dokument& d, const QString& nazwa, const QString& opis)
{
    mija();
    ZmianaProjektu zmiana(d);
    zmiana.nazwa(nazwa);
    zmiana.opis(opis);
    zmiana.zakoncz();
}

void zapiszTekst(const QString& sciezka, const char* tekst)
{
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly) || plik.write(tekst) < 0)
        throw std::runtime_error("cannot write " + sciezka.toStdString());
}

// ------------------------------------------------------------------------------------

void budujProjekt(Dokument& d, bool pl, const QString& folder)
{
    auto tr = [pl](const char* en, const char* polski) { return QString::fromUtf8(pl ? polski : en); };

    daneProjektu(d, QStringLiteral("Zelvaro"),
                 tr("The winter plan of work on the program.", "Plan prac nad programem na zimę."));

    // #1..#11 in this order: the help's pictures refer to the numbers.
    nowaKarta(
        d, tr("Export the board as CSV", "Eksport tablicy do CSV"),
        tr("Users ask for a spreadsheet of all open cards.", "Użytkownicy chcą arkusza wszystkich otwartych kart."),
        T::funkcjonalnosc, O::doOszacowania);
    Wpis* dwukropek = nowaKarta(
        d, tr("Crash when the file name has a colon", "Awaria, gdy nazwa pliku ma dwukropek"),
        tr("Reported by two users on the forum; happens on save.", "Zgłoszone przez dwóch użytkowników; przy zapisie."),
        T::blad, O::punkty2);
    Wpis* nocne = nowaKarta(d, tr("Set up nightly builds", "Nocne kompilacje"), QString(), T::infrastruktura,
                            O::doOszacowania);
    Wpis* motyw = nowaKarta(
        d, tr("Dark theme for the charts", "Ciemny motyw wykresów"),
        tr("Charts should follow the program's theme.", "Wykresy powinny mieć kolory motywu programu."),
        T::funkcjonalnosc, O::doOszacowania);
    Wpis* skroty = nowaKarta(d, tr("Keyboard shortcuts for the board", "Skróty klawiszowe tablicy"),
                             tr("Move the selected card between lists with the keyboard; show the shortcuts in the "
                                "help.",
                                "Przenoszenie zaznaczonej karty klawiaturą; skróty opisane w pomocy."),
                             T::funkcjonalnosc, O::punkty3);
    Wpis* start = nowaKarta(d, tr("Slow start with big projects", "Wolny start dużych projektów"),
                            tr("Opening a project of 10,000 cards takes two seconds.",
                               "Otwarcie projektu z 10 000 kart trwa dwie sekundy."),
                            T::blad, O::punkty5);
    Wpis* wydanie = nowaKarta(
        d, tr("Release 1.3", "Wydanie 1.3"),
        tr("Collect the finished cards and publish the packages.", "Zebrać skończone karty i opublikować pakiety."),
        T::wydanie, O::punkty2);
    Wpis* tlumaczenie = nowaKarta(d, tr("Polish translation of the help", "Polskie tłumaczenie pomocy"), QString(),
                                  T::inne, O::punkty1);
    Wpis* kolory = nowaKarta(d, tr("Card colours by type", "Kolory kart według typu"),
                             tr("Three colour modes in the settings.", "Trzy tryby kolorów w ustawieniach."),
                             T::funkcjonalnosc, O::punkty3);
    Wpis* beta = nowaKarta(d, tr("First public beta", "Pierwsza publiczna beta"), QString(), T::kamienMilowy,
                           O::punkty0);
    Wpis* duplikat = nowaKarta(d, tr("Duplicate of the colon crash", "Duplikat awarii z dwukropkiem"), QString(),
                               T::blad, O::doOszacowania);

    // The finished work first, as it happened.
    for (Wpis* w : {beta, kolory, tlumaczenie}) {
        przycisk(w, Przycisk::akceptuj);
        przycisk(w, Przycisk::rozpocznij);
        przycisk(w, Przycisk::zakoncz);
        przycisk(w, Przycisk::zatwierdzone);
        przycisk(w, Przycisk::dostarczone);
    }
    przycisk(beta, Przycisk::archiwizuj);
    przycisk(duplikat, Przycisk::odrzuc);

    // The work under way, the most urgent card first in its list.
    przycisk(skroty, Przycisk::akceptuj);
    ElementListyKontrolnej* mapa = elementListy(skroty, tr("Design the key map", "Zaprojektować mapę klawiszy"));
    elementListy(skroty, tr("Implement moving", "Zaimplementować przenoszenie"));
    elementListy(skroty, tr("Write the help page", "Napisać stronę pomocy"));
    przycisk(skroty, Przycisk::rozpocznij);
    zaznacz(skroty, mapa);
    zmienAktualneOszacowanie(skroty, O::punkty2);
    komentarz(skroty, tr("Ctrl+arrows, as other boards do.", "Ctrl+strzałki, jak w innych tablicach."));
    zapiszTekst(folder + QStringLiteral("/docs/keys.md"), "# Keys\n");
    link(skroty, TypLinku::plikRelatywny, QStringLiteral("docs/keys.md"), QString());

    przycisk(start, Przycisk::akceptuj);
    przycisk(start, Przycisk::rozpocznij);
    zaznacz(start, elementListy(start, tr("Profile the load", "Profilowanie wczytywania")));
    przycisk(start, Przycisk::zakoncz);

    przycisk(wydanie, Przycisk::akceptuj);
    przycisk(wydanie, Przycisk::rozpocznij);
    link(wydanie, TypLinku::adresWWW, QStringLiteral("https://example.org/releases"),
         tr("Release page", "Strona wydań"));
    zapiszTekst(folder + QStringLiteral("/docs/notes.txt"), "Release notes draft\n");
    plikDoMagazynu(wydanie, folder + QStringLiteral("/docs/notes.txt"));
    przycisk(wydanie, Przycisk::zakoncz);
    przycisk(wydanie, Przycisk::zatwierdzone);

    // Accepted: one still to be estimated, one estimated since.
    przycisk(nocne, Przycisk::akceptuj);
    przycisk(motyw, Przycisk::akceptuj);
    oszacuj(motyw, O::punkty5);
    elementListy(motyw, tr("Pick the colours", "Dobrać kolory"));
    elementListy(motyw, tr("Check contrast", "Sprawdzić kontrast"));

    // New, one already discussed.
    komentarz(dwukropek, tr("I cannot reproduce it on version 1.2.2.", "Nie mogę tego powtórzyć na wersji 1.2.2."));
    komentarz(dwukropek, tr("It happens only on a network drive.", "Powtarza się tylko na dysku sieciowym."));

    // A limit the in-progress list keeps to, so that its caption shows one (the about-project
    // window's settings tab; not recorded).
    mija();
    d.ograniczenieListyWTrakcie = 3;
    d.ustawDokumentZmodyfikowany();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikacja(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: projekt_demo <file.zelv> [en|pl]\n");
        return 2;
    }
    const bool pl = argc > 2 && QString::fromUtf8(argv[2]) == QStringLiteral("pl");
    ustawJezyk(pl ? QStringLiteral("pl") : QStringLiteral("en"));
    Narzedzia::ustawZegar([] { return zegar; });
    const QString sciezka = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    try {
        Dokument d(nullptr);
        d.nazwaPlikuProjektu(sciezka.toStdString());
        budujProjekt(d, pl, QFileInfo(sciezka).absolutePath());
        d.zapiszPlik(sciezka.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
