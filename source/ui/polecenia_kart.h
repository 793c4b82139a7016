#pragma once

#include "ui/okno_komunikatu.h"

#include <QString>
#include <vector>

class ListaOkienDodawaniaKomentarza;
class ListaOkienDodawaniaLinkow;
class ListaOkienDodawaniaPlikowDoFStore;
class ListaOkienEdycjiWpisu;
class Wpis;

// What a card view and its template ask of the windows around them. The board list window
// that holds the view hands it one: it answers for its own cards (the neighbours a card is
// moved next to within its list) and passes the rest on to the main window, which owns the
// per-card dialog registries and shows the activity window and the message boxes. A view
// that no board list window holds (one hanging on the drag layer) is handed the main
// window's, which has no cards to offer.
class InterfejsPolecenKart {
public:
    virtual ~InterfejsPolecenKart() = default;

    // The per-card dialog registries; null while the main window is being built.
    virtual ListaOkienEdycjiWpisu* listaOkienEdycjiWpisow() const = 0;
    virtual ListaOkienDodawaniaKomentarza* listaOkienDodawaniaKomentarza() const = 0;
    virtual ListaOkienDodawaniaLinkow* listaOkienDodawaniaLinkow() const = 0;
    virtual ListaOkienDodawaniaPlikowDoFStore* listaOkienDodawaniaPlikowDoFStore() const = 0;
    virtual void wyswietlOknoAktywnosciDlaWpisu(Wpis* wpis) = 0;

    // Message boxes over the main window: an error box titled "Error" with a translated
    // text and OK, the same with a failure's own message, and any question.
    virtual void wyswietlKomunikatBledu(const QString& przetlumaczonyTekst) = 0;
    virtual void wyswietlKomunikatBleduZWyjatku(const QString& tekst) = 0;
    virtual void wyswietlPytanie(const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje,
                                 int domyslna, OknoKomunikatu::Sluchacz sluchacz) = 0;

    // The cards of the board list window that holds the view (its filtered cards, all
    // pages, in board order): the card before or after the given one, the first and the
    // last; none when there is no such card.
    virtual Wpis* pobierzWpisPowyzejWpisu(const Wpis* wpis) const = 0;
    virtual Wpis* pobierzWpisPonizejWpisu(const Wpis* wpis) const = 0;
    virtual Wpis* pobierzPierwszyWpis() const = 0;
    virtual Wpis* pobierzOstatniWpis() const = 0;
};
