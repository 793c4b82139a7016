#include "ui/widok_listy_linkow.h"

#include "ui/odroczone_usuwanie.h"
#include "ui/widok_linku.h"

#include <QVBoxLayout>

WidokListyLinkow::WidokListyLinkow(QWidget* rodzic) : QWidget(rodzic), uklad_(new QVBoxLayout(this))
{
    uklad_->setContentsMargins(0, 0, 0, 0);
    uklad_->setSpacing(0);
}

void WidokListyLinkow::dodajWidokLinku(WidokLinku* widok)
{
    uklad_->addWidget(widok);
}

void WidokListyLinkow::wstawWidokLinku(WidokLinku* widok, std::uint64_t pozycja)
{
    const auto liczba = static_cast<std::uint64_t>(uklad_->count());
    uklad_->insertWidget(pozycja >= liczba ? -1 : static_cast<int>(pozycja), widok);
}

WidokLinku* WidokListyLinkow::widokOIndeksie(int indeks) const
{
    QLayoutItem* pozycja = uklad_->itemAt(indeks);
    return pozycja ? qobject_cast<WidokLinku*>(pozycja->widget()) : nullptr;
}

int WidokListyLinkow::pobierzIndeksWidokuLinku(const Link* link) const
{
    for (int i = 0, n = uklad_->count(); i < n; ++i) {
        const WidokLinku* w = widokOIndeksie(i);
        if (w && w->link() == link)
            return i;
    }
    return -1;
}

WidokLinku* WidokListyLinkow::pobierzWidokLinku(const Link* link) const
{
    return widokOIndeksie(pobierzIndeksWidokuLinku(link));
}

void WidokListyLinkow::aktualizujLink(const Link* link)
{
    if (WidokLinku* w = pobierzWidokLinku(link))
        w->aktualizujUI();
}

void WidokListyLinkow::usunLink(const Link* link)
{
    WidokLinku* w = pobierzWidokLinku(link);
    if (!w)
        return;
    uklad_->removeWidget(w);
    usunPoZdarzeniu(w);
}

void WidokListyLinkow::przenies(const Link* przenoszony, const Link* kotwica, int zaKotwica)
{
    WidokLinku* w = pobierzWidokLinku(przenoszony);
    if (!w)
        return;
    uklad_->removeWidget(w);
    const int j = pobierzIndeksWidokuLinku(kotwica);
    // Without the anchor's view the moved one goes to the end.
    uklad_->insertWidget(j < 0 ? -1 : j + zaKotwica, w);
}

void WidokListyLinkow::przeniesLinkPrzedLink(const Link* przenoszony, const Link* kotwica)
{
    przenies(przenoszony, kotwica, 0);
}

void WidokListyLinkow::przeniesLinkZaLink(const Link* przenoszony, const Link* kotwica)
{
    przenies(przenoszony, kotwica, 1);
}
