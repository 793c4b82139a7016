#pragma once

#include <cstdint>

// The program's action ids. Menus and accelerators carry them in QAction::data().
enum class Akcja : std::int32_t {
    // the main window's five static actions
    nowyPlik = 1010000,
    nowyWpis = 1010001, // also the board list window's add-card menu item
    wczytajProjekt = 1010002,
    zapiszProjekt = 1010003,
    pomoc = 1010004,

    // checklist item menu
    kopiujElementListyDoSchowka = 1010005,
    usunElementListy = 1010006,
    edytujElementListy = 1010007,
    przeniesElementListyWyzej = 1010008,
    przeniesElementListyNizej = 1010009,

    // link menu (1010010 and 1010011 are not assigned)
    edytujNazweLinku = 1010012,
    kopiujNazweLinkuDoSchowka = 1010013,
    kopiujSciezkeLinkuDoSchowka = 1010014,
    przeniesLinkWyzej = 1010015,
    przeniesLinkNizej = 1010016,
    usunLink = 1010017,

    // card menus
    rozwinKarte = 1010018,
    zwinKarte = 1010019,
    edytujKarte = 1010020,
    przeniesKarteWyzej = 1010021,
    przeniesKarteNizej = 1010022,
    przeniesKarteNaPoczatek = 1010023,
    przeniesKarteNaKoniec = 1010024,
    dodajLinkDoKarty = 1010025,
    dodajPlikDoKarty = 1010026,
    dodajKomentarzDoKarty = 1010027,
    kopiujKarteDoSchowka = 1010028,
    kopiujTytulKartyDoSchowka = 1010029,
    kopiujOpisKartyDoSchowka = 1010030,
    pokazLogAktywnosciKarty = 1010031,
};
