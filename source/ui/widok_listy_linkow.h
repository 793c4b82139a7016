#pragma once

#include "ui/edycja_elementu_wpisu.h"

#include <cstdint>

class Link;
class WidokLinku;

// The links and stored files of an expanded card: one link view per visible link, in the
// card's link order. The template adds the views and forwards the card's notices about
// links here; the list finds a link's view by identity.
class WidokListyLinkow : public ListaWidokowElementow {
    Q_OBJECT
public:
    explicit WidokListyLinkow(QWidget* rodzic = nullptr);

    void dodajWidokLinku(WidokLinku* widok);
    // A position past the end appends.
    void wstawWidokLinku(WidokLinku* widok, std::uint64_t pozycja);
    WidokLinku* pobierzWidokLinku(const Link* link) const;
    int pobierzIndeksWidokuLinku(const Link* link) const;
    // Each does nothing when the link has no view here.
    void aktualizujLink(const Link* link);
    // The view is destroyed after the current event.
    void usunLink(const Link* link);
    void przeniesLinkPrzedLink(const Link* przenoszony, const Link* kotwica);
    void przeniesLinkZaLink(const Link* przenoszony, const Link* kotwica);

private:
    void przenies(const Link* przenoszony, const Link* kotwica, int zaKotwica);
};
