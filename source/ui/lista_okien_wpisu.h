#pragma once

#include "core/konfiguracja.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class Dokument;
class Wpis;

// A registry of one kind of per-card dialog: at most one dialog per card, found by the
// card's identity, kept (closed or open) until the registry forgets them all. The four
// registries (edit card, add comment, add link, add stored file) differ only in the
// dialog they create, which offers:
//   constructor (width, height, parent window, Dokument*, Wpis*), builds its window hidden
//   wyswietl()        shows the window, building it again when it was closed
//   aktualizujTytul() translates the window's caption again
//   ukryj()           closes the window if there is one
//   wpis()            the card
template <class Okno>
class ListaOkienWpisu {
public:
    ListaOkienWpisu(QWidget* oknoNadrzedne, Dokument* dokument) : oknoNadrzedne_(oknoNadrzedne), dokument_(dokument) { }
    virtual ~ListaOkienWpisu() { usunWszystkieOkna(); }

    ListaOkienWpisu(const ListaOkienWpisu&) = delete;
    ListaOkienWpisu& operator=(const ListaOkienWpisu&) = delete;

    // The card's dialog, shown: the one it has (brought to the front as it stands), or a
    // new one of the configured per-card dialog size.
    Okno* wyswietlOkno(Wpis* wpis)
    {
        for (const auto& o : okna_)
            if (o->wpis() == wpis) {
                o->wyswietl();
                return o.get();
            }
        // Read at this moment: the settings window may have changed it since.
        const Konfiguracja& k = Konfiguracja::instancjaLubDomyslna();
        okna_.push_back(std::make_unique<Okno>(k.szerokoscOkienWpisu, k.wysokoscOkienWpisu, oknoNadrzedne_.data(),
                                               dokument_, wpis));
        Okno* okno = okna_.back().get();
        okno->wyswietl();
        return okno;
    }

    void aktualizujTytulyOkien()
    {
        for (const auto& o : okna_)
            o->aktualizujTytul();
    }

    // Closes every dialog and forgets it at once.
    void usunWszystkieOkna()
    {
        // Taken out first, so that nothing reached from a closing dialog finds a half-emptied list.
        std::vector<std::unique_ptr<Okno>> okna = std::move(okna_);
        okna_.clear();
        for (auto& o : okna) {
            o->ukryj();
            o.reset();
        }
    }

    // The dialogs in creation order.
    std::size_t liczbaOkien() const { return okna_.size(); }
    Okno* okno(std::size_t indeks) const { return okna_[indeks].get(); }

private:
    std::vector<std::unique_ptr<Okno>> okna_;
    QPointer<QWidget> oknoNadrzedne_;
    Dokument* dokument_;
};
