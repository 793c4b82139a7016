#include "ui/widok_listy_kontrolnej.h"

#include "ui/odroczone_usuwanie.h"
#include "ui/widok_elementu_listy_kontrolnej.h"

#include <QVBoxLayout>

WidokListyKontrolnej::WidokListyKontrolnej(QWidget* rodzic) : QWidget(rodzic), uklad_(new QVBoxLayout(this))
{
    uklad_->setContentsMargins(0, 0, 0, 0);
    uklad_->setSpacing(2);
}

void WidokListyKontrolnej::dodajWidokElementuListyKontrolnej(WidokElementuListyKontrolnej* widok)
{
    uklad_->addWidget(widok);
}

WidokElementuListyKontrolnej* WidokListyKontrolnej::widokOIndeksie(int indeks) const
{
    QLayoutItem* pozycja = uklad_->itemAt(indeks);
    return pozycja ? qobject_cast<WidokElementuListyKontrolnej*>(pozycja->widget()) : nullptr;
}

int WidokListyKontrolnej::pobierzIndeksWidokuElementuListyKontrolnej(const ElementListyKontrolnej* element) const
{
    for (int i = 0, n = uklad_->count(); i < n; ++i) {
        const WidokElementuListyKontrolnej* w = widokOIndeksie(i);
        if (w && w->elementListyKontrolnej() == element)
            return i;
    }
    return -1;
}

WidokElementuListyKontrolnej*
WidokListyKontrolnej::pobierzWidokElementuListyKontrolnej(const ElementListyKontrolnej* element) const
{
    return widokOIndeksie(pobierzIndeksWidokuElementuListyKontrolnej(element));
}

void WidokListyKontrolnej::przenies(const ElementListyKontrolnej* element, int o)
{
    const int i = pobierzIndeksWidokuElementuListyKontrolnej(element);
    const int cel = i + o;
    if (i < 0 || cel < 0 || cel >= uklad_->count())
        return;
    QWidget* widok = widokOIndeksie(i);
    uklad_->removeWidget(widok);
    uklad_->insertWidget(cel, widok);
}

void WidokListyKontrolnej::przeniesWyzejElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    przenies(element, -1);
}

void WidokListyKontrolnej::przeniesNizejElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    przenies(element, 1);
}

void WidokListyKontrolnej::aktualizujNizejElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    if (WidokElementuListyKontrolnej* w = pobierzWidokElementuListyKontrolnej(element))
        w->aktualizujUI();
}

void WidokListyKontrolnej::usunElementListyKontrolnej(const ElementListyKontrolnej* element)
{
    WidokElementuListyKontrolnej* w = pobierzWidokElementuListyKontrolnej(element);
    if (!w)
        return;
    uklad_->removeWidget(w);
    usunPoZdarzeniu(w);
}
