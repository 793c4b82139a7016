#include "ui/toolkit/skala.h"

#include "ui/toolkit/ekran.h"

#include <QBoxLayout>
#include <QObject>
#include <QPointer>
#include <QSpacerItem>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace skala {

namespace {

// Lives as a child of the size's owner, so it goes with it.
class Rozmiar : public QObject {
public:
    Rozmiar(QObject* wlasciciel, std::function<void()> ustaw);
    ~Rozmiar() override;

    std::function<void()> ustaw;

private:
    std::uint64_t numer_;
};

// By the order of giving, so that every change makes the sizes in the same order.
std::map<std::uint64_t, Rozmiar*>& rozmiary()
{
    static std::map<std::uint64_t, Rozmiar*> r;
    return r;
}

std::uint64_t nastepnyNumer = 0;

Rozmiar::Rozmiar(QObject* wlasciciel, std::function<void()> u)
    : QObject(wlasciciel), ustaw(std::move(u)), numer_(nastepnyNumer++)
{
    rozmiary().emplace(numer_, this);
}

Rozmiar::~Rozmiar()
{
    rozmiary().erase(numer_);
}

} // namespace

void wedlugSkali(QObject* wlasciciel, std::function<void()> ustaw)
{
    if (!wlasciciel || !ustaw)
        return;
    ustaw();
    new Rozmiar(wlasciciel, std::move(ustaw));
}

void dodajOdstep(QBoxLayout* uklad, double punkty)
{
    auto* odstep = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    uklad->addSpacerItem(odstep); // the layout owns it from here on
    wedlugSkali(uklad, [uklad, odstep, punkty] {
        const int d = ekran::piksele(punkty);
        const bool poziomo = uklad->direction() == QBoxLayout::LeftToRight
                             || uklad->direction() == QBoxLayout::RightToLeft;
        if (poziomo)
            odstep->changeSize(d, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        else
            odstep->changeSize(0, d, QSizePolicy::Minimum, QSizePolicy::Fixed);
        uklad->invalidate();
    });
}

void przelicz()
{
    // A setter runs code of Qt's (a re-polish, a layout); over a copy, what it adds or
    // removes meanwhile cannot upset the walk.
    std::vector<QPointer<Rozmiar>> wszystkie;
    wszystkie.reserve(rozmiary().size());
    for (const auto& [numer, r] : rozmiary())
        wszystkie.emplace_back(r);
    for (const QPointer<Rozmiar>& r : wszystkie)
        if (r)
            r->ustaw();
}

} // namespace skala
