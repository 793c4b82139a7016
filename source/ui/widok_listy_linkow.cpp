/*
 * Maps links to their views in the base item list by pointer identity, as the checklist list does.
 * It adds insertion at a card position and moves relative to another link. przenies turns "before"
 * or "after" an anchor into the index where the moved view ends up.
 */
#include "ui/widok_listy_linkow.h"

#include "ui/widok_linku.h"

#include <limits>

WidokListyLinkow::WidokListyLinkow(QWidget* rodzic) : ListaWidokowElementow(rodzic)
{
}

void WidokListyLinkow::dodajWidokLinku(WidokLinku* widok)
{
    wstawWidok(widok, -1);
}

void WidokListyLinkow::wstawWidokLinku(WidokLinku* widok, std::uint64_t pozycja)
{
    // A position of INT_MAX or more appends as -1 instead of overflowing the cast.
    const bool zaKoncem = pozycja >= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    wstawWidok(widok, zaKoncem ? -1 : static_cast<int>(pozycja));
}

int WidokListyLinkow::pobierzIndeksWidokuLinku(const Link* link) const
{
    return indeksWidoku([link](QWidget* w) {
        const auto* v = qobject_cast<WidokLinku*>(w);
        return v && v->link() == link;
    });
}

WidokLinku* WidokListyLinkow::pobierzWidokLinku(const Link* link) const
{
    return qobject_cast<WidokLinku*>(widokOIndeksie(pobierzIndeksWidokuLinku(link)));
}

void WidokListyLinkow::aktualizujLink(const Link* link)
{
    if (WidokLinku* w = pobierzWidokLinku(link))
        w->aktualizujUI();
}

void WidokListyLinkow::usunLink(const Link* link)
{
    usunWidok(pobierzIndeksWidokuLinku(link));
}

void WidokListyLinkow::przenies(const Link* przenoszony, const Link* kotwica, int zaKotwica)
{
    const int i = pobierzIndeksWidokuLinku(przenoszony);
    if (i < 0)
        return;
    // The anchor's index among the others; without the anchor's view the moved one goes
    // to the end.
    int j = pobierzIndeksWidokuLinku(kotwica);
    // Example: with A B C D, moving B (1) after D (3) gives j = 2 among A C D, so the target is 3
    // and the order becomes A C D B.
    if (j > i)
        --j;
    przeniesWidok(i, j < 0 ? -1 : j + zaKotwica);
}

void WidokListyLinkow::przeniesLinkPrzedLink(const Link* przenoszony, const Link* kotwica)
{
    przenies(przenoszony, kotwica, 0);
}

void WidokListyLinkow::przeniesLinkZaLink(const Link* przenoszony, const Link* kotwica)
{
    przenies(przenoszony, kotwica, 1);
}
