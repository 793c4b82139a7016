#pragma once

// What the model calls above itself. The model never knows a widget: each window or
// view that the model drives implements one of these small interfaces, and every
// pointer to one may be null (the document resets itself before any window exists).

#include "core/narzedzia.h"

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

enum class TypWpisu : std::uint64_t;
enum class StatusWpisu : std::uint64_t;
enum class OszacowanieWpisu : std::uint64_t;

class Wpis;
class Komentarz;
class Link;
class ElementListyKontrolnej;
class StatystykiProjektu;

// A view that shows one card. The card calls every registered view once per change,
// after its own field has changed; the view compares nothing.
class InterfejsWidokuWpisu {
public:
    virtual ~InterfejsWidokuWpisu() = default;

    virtual void ustawTytulWWidoku(const QString& tytul) = 0;
    virtual void ustawNrWpisuWWidoku(std::uint64_t nr) = 0;
    virtual void ustawTypWpisuWWidoku(TypWpisu typ) = 0;
    virtual void ustawOszacowaniePoczatkoweWWidoku(OszacowanieWpisu oszacowanie) = 0;
    virtual void ustawOszacowanieAktualneWWidoku(OszacowanieWpisu oszacowanie) = 0;
    virtual void ustawStatusWWidoku(StatusWpisu status) = 0;
    virtual void ustawOpisWWidoku(const QString& opis) = 0;
    virtual void ustawDateModyfikacjiWWidoku(PunktCzasu czas) = 0;

    virtual void dodajKomentarzDoWidoku(Komentarz* komentarz) = 0;

    virtual void dodajElementListyKontrolnejDoWidoku(ElementListyKontrolnej* element) = 0;
    virtual void przeniesWyzejElementListyKontrolnejWWidoku(ElementListyKontrolnej* element) = 0;
    virtual void przeniesNizejElementListyKontrolnejWWidoku(ElementListyKontrolnej* element) = 0;
    virtual void aktualizujElementListyKontrolnejWWidoku(ElementListyKontrolnej* element) = 0;
    virtual void usunElementListyKontrolnejZWidoku(ElementListyKontrolnej* element) = 0;

    virtual void dodajLinkDoWidoku(Link* link) = 0;
    virtual void wstawLinkDoWidoku(Link* link, std::uint64_t pozycja) = 0;
    virtual void usunLinkZWidoku(Link* link) = 0;
    virtual void aktualizujLinkWWidoku(Link* link) = 0;
    virtual void przeniesLinkPrzedLinkWWidoku(Link* przenoszony, Link* kotwica) = 0;
    virtual void przeniesLinkZaLinkWWidoku(Link* przenoszony, Link* kotwica) = 0;
};

// One board list window, as the document drives it.
class InterfejsOknaWpisow {
public:
    virtual ~InterfejsOknaWpisow() = default;

    // The filtered cards of the window's list, in board order. The window keeps its own
    // copy of the array (the cards are shared) until the next hand-over.
    virtual void ustawListeWpisow(const std::vector<Wpis*>& wpisy) = 0;
    virtual void przeladujAktywnaStrone() = 0;
    virtual void usunWszystkieWidokiWpisowBezposrednio() = 0;
    virtual void ograniczenieListyWpisow(std::uint64_t ograniczenie) = 0;
};

// The main window, as the document sees it. The six board list windows are null
// until they are built.
class InterfejsGlownegoOkna {
public:
    virtual ~InterfejsGlownegoOkna() = default;

    virtual InterfejsOknaWpisow* oknoArchiwum() = 0;
    virtual InterfejsOknaWpisow* oknoZrobione() = 0;
    virtual InterfejsOknaWpisow* oknoWTrakcie() = 0;
    virtual InterfejsOknaWpisow* oknoZaakceptowane() = 0;
    virtual InterfejsOknaWpisow* oknoNowe() = 0;
    virtual InterfejsOknaWpisow* oknoUsuniete() = 0;

    // Closes every per-card dialog and hides the about-project window; copes with
    // registries that do not exist yet.
    virtual void usunOknaPrzypisaneDoWpisow() = 0;
};

// Listener interfaces: one operation each.
class OnZmienionoNazweProjektuHandler {
public:
    virtual ~OnZmienionoNazweProjektuHandler() = default;
    virtual void zmienionoNazweProjektu(const QString& nazwa) = 0;
};

class OnZmienionoNazwePlikuProjektuHandler {
public:
    virtual ~OnZmienionoNazwePlikuProjektuHandler() = default;
    virtual void zmienionoNazwePlikuProjektu(const std::string& sciezka) = 0;
};

class OnZmienionoZmodyfikowanieDokumentuHandler {
public:
    virtual ~OnZmienionoZmodyfikowanieDokumentuHandler() = default;
    virtual void zmienionoZmodyfikowanieDokumentu(bool zmodyfikowany) = 0;
};

class OnZmienionoLiczbeWpisowHandler {
public:
    virtual ~OnZmienionoLiczbeWpisowHandler() = default;
    virtual void zmienionoLiczbeWpisow(std::uint64_t liczba) = 0;
};

class OnPrzeliczonoPodstawoweStatystykiHandler {
public:
    virtual ~OnPrzeliczonoPodstawoweStatystykiHandler() = default;
    virtual void przeliczonoPodstawoweStatystyki(StatystykiProjektu& statystyki) = 0;
};

class OnZmienionoStatusHandler {
public:
    virtual ~OnZmienionoStatusHandler() = default;
    virtual void zmienionoStatus(StatusWpisu status) = 0;
};

class OnZmienionoOszacowanieHandler {
public:
    virtual ~OnZmienionoOszacowanieHandler() = default;
    virtual void zmienionoOszacowanie(OszacowanieWpisu oszacowanie) = 0;
};

// A signal with at most one listener, called synchronously only while one is assigned.
template <class Sluchacz>
class Sygnal {
public:
    void przypisz(Sluchacz* sluchacz) { sluchacz_ = sluchacz; }
    // Removes the listener only when it is the given one, so a late destructor of a
    // former listener cannot disconnect its successor.
    void odlacz(Sluchacz* sluchacz)
    {
        if (sluchacz_ == sluchacz)
            sluchacz_ = nullptr;
    }
    void odlacz() { sluchacz_ = nullptr; }
    Sluchacz* sluchacz() const { return sluchacz_; }

private:
    Sluchacz* sluchacz_ = nullptr;
};
