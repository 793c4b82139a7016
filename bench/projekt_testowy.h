/*
 * Builds and saves the benchmarks' shared big project. A generator with a fixed seed fills a fresh
 * document with cards spread over six global lists, each with a random title, description, type,
 * estimates, comments, two links and checklist items. It then appends activity records in ten
 * passes over the cards and writes the file. Because every value comes from that one generator in
 * a fixed order, the same `kart` always gives the same project.
 */
#pragma once

// The benchmarks' big project: 10,000 cards spread over the six lists, each with 3
// comments, 2 links and 5 checklist items, and 100,000 activity records of every family.
// The same project on every run. Larger ones keep the same mix: ten records a card.

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"

#include "teksty_losowe.h"

#include <random>
#include <string>
#include <vector>

namespace projekt_testowy {

constexpr int liczbaKart = 10000;
constexpr int komentarzyNaKarte = 3;
constexpr int linkowNaKarte = 2;
constexpr int elementowNaKarte = 5;
constexpr int liczbaAktywnosci = 100000;
// Derived so the record count follows the card count: 100000 / 10000 = 10. Integer division
// truncates, so 105000 records would still give 10 a card.
constexpr int aktywnosciNaKarte = liczbaAktywnosci / liczbaKart;

// Fills an empty document with `kart` cards, then saves it as `sciezka`.
inline void zapiszDuzyProjekt(const std::string& sciezka, int kart = liczbaKart)
{
    using teksty_losowe::zdanie;
    Dokument d(nullptr);
    d.nazwaPlikuProjektu(sciezka);
    d.nazwaProjektu(QStringLiteral("Duży projekt"));
    // One generator feeds every random choice below in a fixed order, so adding or removing a
    // single draw anywhere changes every value after it.
    std::mt19937 los(12345);
    d.opisProjektu(zdanie(los, 30));
    // los() % 6 picks an index from 0 to 5, so this array must keep exactly six lists.
    GlobalnaListaWpisow* listy[] = {&d.globalnaListaNowe,     &d.globalnaListaZaakceptowane, &d.globalnaListaWTrakcie,
                                    &d.globalnaListaZrobione, &d.globalnaListaArchiwum,      &d.globalnaListaUsuniete};
    // What each card received is kept here so the activity loop can point its records at a real
    // comment, link or checklist item of that card.
    struct Elementy {
        Wpis* wpis;
        std::vector<Komentarz*> komentarze;
        std::vector<Link*> linki;
        std::vector<ElementListyKontrolnej*> elementy;
    };
    std::vector<Elementy> karty;
    for (int i = 0; i < kart; ++i) {
        Wpis* w = d.tworzWpisWGlobalnejLiscie(listy[los() % 6]);
        Elementy e{w, {}, {}, {}};
        w->tytul(zdanie(los, 3 + int(los() % 5)));
        w->opis(zdanie(los, 10 + int(los() % 30)));
        // One set bit: a draw of 3 gives 1 << 3 == 8. Types use bits 0 to 5, and both estimates
        // use bits 0 to 6.
        w->typWpisu(static_cast<TypWpisu>(std::uint64_t{1} << (los() % 6)));
        w->oszacowaniePoczatkowe(static_cast<OszacowanieWpisu>(std::uint64_t{1} << (los() % 7)));
        w->oszacowanieAktualne(static_cast<OszacowanieWpisu>(std::uint64_t{1} << (los() % 7)));
        for (int k = 0; k < komentarzyNaKarte; ++k)
            e.komentarze.push_back(d.komentarze.dodajKomentarz(w, zdanie(los, 8 + int(los() % 12))));
        // The card index goes into each target, so no two cards share a link target.
        e.linki.push_back(d.linki.dodajLink(w, TypLinku::adresWWW,
                                            QStringLiteral("https://example.com/issues/%1").arg(i), zdanie(los, 2)));
        e.linki.push_back(d.linki.dodajLink(w, TypLinku::plikAbsolutny,
                                            QStringLiteral("/home/user/docs/plan-%1.odt").arg(i), QString()));
        for (int k = 0; k < elementowNaKarte; ++k) {
            ElementListyKontrolnej* el = w->listaKontrolna().dodajElement(zdanie(los, 2 + int(los() % 4)));
            // los() % 2 becomes false or true, so about half the items start checked.
            el->czyZaznaczony(los() % 2);
            e.elementy.push_back(el);
        }
        karty.push_back(std::move(e));
    }
    // Ten records a card, of the kinds a user makes most, and a few for the project.
    GlobalnaListaAktywnosci& log = d.aktywnosci;
    // A fixed start time. Each record adds 60, so record times strictly increase.
    PunktCzasu czas = 1700000000;
    for (int i = 0; i < kart * aktywnosciNaKarte; ++i) {
        // i cycles through the cards, so each block of `kart` records gives every card exactly one
        // record.
        const Elementy& e = karty[std::size_t(i) % karty.size()];
        Wpis* w = e.wpis;
        czas += 60;
        // The kind changes once per block: with 10,000 cards, records 0 to 9,999 are all "added",
        // 10,000 to 19,999 are title changes, and so on through the ten kinds.
        switch ((i / kart) % 10) {
        case 0: log.dodajAktywnoscWpisDodano(czas, w); break;
        case 1: log.dodajAktywnoscWpisZmienionoTytul(czas, w, zdanie(los, 4), w->tytul()); break;
        case 2: log.dodajAktywnoscWpisZmienionoOpis(czas, w, zdanie(los, 12), w->opis()); break;
        case 3: log.dodajAktywnoscWpisZmienionoStatus(czas, w, StatusWpisu::nowy, w->status()); break;
        case 4:
            log.dodajAktywnoscWpisZmienionoAktualneOszacowanie(czas, w, OszacowanieWpisu::doOszacowania,
                                                               w->oszacowanieAktualne());
            break;
        case 5: log.dodajAktywnoscWpisDodanoKomentarz(czas, w, e.komentarze[0]); break;
        case 6: log.dodajAktywnoscWpisDodanoElementListyKontrolnej(czas, w, e.elementy[0]); break;
        case 7:
            log.dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(czas, w, e.elementy[1], false, true);
            break;
        case 8: log.dodajAktywnoscWpisDodanoLink(czas, w, e.linki[0]); break;
        default:
            // In the last block (90,000 to 99,999 with the defaults), every hundredth record is a
            // project rename: 100 of them. The other 9,900 are type changes.
            if (i % 100 == 0)
                log.dodajAktywnoscProjektZmienionoNazwe(czas, zdanie(los, 2), d.nazwaProjektu());
            else
                log.dodajAktywnoscWpisZmienionoTyp(czas, w, TypWpisu::funkcjonalnosc, w->typWpisu());
        }
    }
    // Saved to the same path that was given to the document at the start.
    d.zapiszPlik(sciezka);
}

} // namespace projekt_testowy
