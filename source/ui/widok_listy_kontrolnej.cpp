/*
 * Maps checklist items to their views in the base item list. Every lookup scans the views for the
 * one whose item pointer matches, and the moves, the update and the removal act on the index it
 * finds. A missing item gives index -1, which each method either checks or passes on to the base
 * list.
 */
#include "ui/widok_listy_kontrolnej.h"

#include "ui/widok_elementu_listy_kontrolnej.h"

#include <QLayout>

WidokListyKontrolnej::WidokListyKontrolnej(QWidget* rodzic) : ListaWidokowElementow(rodzic)
{
    layout()->setSpacing(2);
}

void WidokListyKontrolnej::dodajWidokElementuListyKontrolnej(WidokElementuListyKontrolnej* widok)
{
    wstawWidok(widok, -1);
}

int WidokListyKontrolnej::pobierzIndeksWidokuElementuListyKontrolnej(const ElementListyKontrolnej* element) const
{
    // Views of another type fail the cast and never match.
    return indeksWidoku([element](QWidget* w) {
        const auto* v = qobject_cast<WidokElementuListyKontrolnej*>(w);
        return v && v->elementListyKontrolnej() == element;
    });
}

WidokElementuListyKontrolnej*
WidokListyKontrolnej::pobierzWidokElementuListyKontrolnej(const ElementListyKontrolnej* element) const
{
    return qobject_cast<WidokElementuListyKontrolnej*>(
        widokOIndeksie(pobierzIndeksWidokuElementuListyKontrolnej(element)));
}

void WidokListyKontrolnej::przeniesWyzejElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    const int i = pobierzIndeksWidokuElementuListyKontrolnej(element);
    // The first view (index 0) and a missing item (-1) do not move.
    if (i > 0)
        przeniesWidok(i, i - 1);
}

void WidokListyKontrolnej::przeniesNizejElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    const int i = pobierzIndeksWidokuElementuListyKontrolnej(element);
    // With 4 views, index 3 is the last and stays; -1 is skipped too.
    if (i >= 0 && i + 1 < liczbaWidokow())
        przeniesWidok(i, i + 1);
}

void WidokListyKontrolnej::aktualizujNizejElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    if (WidokElementuListyKontrolnej* w = pobierzWidokElementuListyKontrolnej(element))
        w->aktualizujUI();
}

void WidokListyKontrolnej::usunElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    usunWidok(pobierzIndeksWidokuElementuListyKontrolnej(element));
}
