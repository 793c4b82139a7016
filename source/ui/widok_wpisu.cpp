/*
 * Shows one card in a board list: the frame registers with the card, styles itself by the card's
 * type and holds one template, collapsed or expanded. doSzablonu forwards each of the card's
 * notices to that template unless the view has been detached. pokazWpis moves the view to another
 * card and reuses the template where it can. ustawSzablonZwiniety and ustawSzablonRozwiniety swap
 * templates, deferring deletion of the old one. odlaczOdWpisu unregisters only once, whether the
 * list window or the destructor calls it.
 */
#include "ui/widok_wpisu.h"

#include "core/konfiguracja.h"
#include "core/wpis.h"
#include "ui/odroczone_usuwanie.h"
#include "ui/szablon_widoku_wpisu_rozwiniety.h"
#include "ui/szablon_widoku_wpisu_zwiniety.h"
#include "ui/toolkit/styl.h"

#include <QVBoxLayout>
#include <vector>

namespace {

// Showing or hiding a widget lays out at once each of its shown ancestors that has a layout.
// While a card view takes another card its parts show and hide several times; its layouts
// wait meanwhile and are laid out once, with the list's.
class WstrzymanieUkladowWidoku {
public:
    explicit WstrzymanieUkladowWidoku(QWidget* widok)
    {
        // findChildren searches recursively, so the layouts of nested parts pause too. Layouts
        // that are already off are left out, so the destructor turns on only what this guard
        // turned off.
        for (QLayout* uklad : widok->findChildren<QLayout*>())
            if (uklad->isEnabled()) {
                uklad->setEnabled(false);
                wylaczone_.push_back(uklad);
            }
    }
    ~WstrzymanieUkladowWidoku()
    {
        for (QLayout* uklad : wylaczone_) {
            uklad->setEnabled(true);
            // Invalidating marks them for a later layout pass without laying out now; the list's
            // pass then covers them.
            uklad->invalidate();
        }
    }
    WstrzymanieUkladowWidoku(const WstrzymanieUkladowWidoku&) = delete;
    WstrzymanieUkladowWidoku& operator=(const WstrzymanieUkladowWidoku&) = delete;

private:
    std::vector<QLayout*> wylaczone_;
};

} // namespace

WidokWpisu::WidokWpisu(const QString& idWidgetu, Wpis* wpis, QWidget* rodzic) : QFrame(rodzic), wpis_(wpis)
{
    setObjectName(idWidgetu);
    auto* uklad = new QVBoxLayout(this);
    uklad->setSpacing(0);
    uklad->setContentsMargins(5, 3, 5, 3);

    wpis_->dodajWidokWpisuDoListyWidokow(this);
    wyglad::ustawStyl(this, Konfiguracja::instancjaLubDomyslna().stylWidokuWpisuDlaTypu(
                                static_cast<std::uint64_t>(wpis_->typWpisu())));

    szablon_ = new SzablonWidokuWpisuZwiniety(wpis_, this, this);
    uklad->addWidget(szablon_);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

WidokWpisu::~WidokWpisu()
{
    odlaczOdWpisu();
}

void WidokWpisu::odlaczOdWpisu()
{
    // The flag makes the call idempotent: the list window may detach a view that is later
    // destroyed, and the card is told only once.
    if (odlaczony_)
        return;
    odlaczony_ = true;
    wpis_->odlaczWidokWpisuZListyWidokow(this);
}

void WidokWpisu::pokazWpis(Wpis* wpis)
{
    // Unregisters from the old card first, so that card stops notifying this view before the
    // pointer changes.
    odlaczOdWpisu();
    wpis_ = wpis;
    // odlaczOdWpisu set the flag; clearing it lets notices through to the template again.
    odlaczony_ = false;
    wpis_->dodajWidokWpisuDoListyWidokow(this);
    aktualizujStylWidokuWpisu();
    // A collapsed template takes the card as it is; an expanded one folds, as a new view
    // shows its card collapsed.
    if (szablon_) {
        // The guard ends with this block, before any template swap below, so the reused template's
        // layouts are invalidated once.
        WstrzymanieUkladowWidoku wstrzymanie(this);
        if (szablon_->pokazWpis(wpis_))
            return;
    }
    // The view stays, so the former template can wait for its deletion inside it, hidden:
    // moving it to another parent would restyle all of it first.
    if (szablon_) {
        // Removed from the layout and hidden at once, it takes no space while it waits for
        // deleteLater.
        layout()->removeWidget(szablon_);
        szablon_->hide();
        szablon_->deleteLater();
    }
    szablon_ = new SzablonWidokuWpisuZwiniety(wpis_, this, this);
    layout()->addWidget(szablon_);
    szablon_->show();
}

Wpis* WidokWpisu::wpis() const
{
    return wpis_;
}

void WidokWpisu::odlozSzablon()
{
    if (!szablon_)
        return;
    // Released first, then handed to usunPoZdarzeniu; the pointer is cleared at once, so no notice
    // reaches the leaving template.
    szablon_->zwolnijPrzedZastapieniem();
    usunPoZdarzeniu(szablon_);
    szablon_ = nullptr;
}

void WidokWpisu::ustawSzablonZwiniety()
{
    odlozSzablon();
    // Always builds a new template, even when the current one is already collapsed.
    szablon_ = new SzablonWidokuWpisuZwiniety(wpis_, this, this);
    layout()->addWidget(szablon_);
    szablon_->show();
}

void WidokWpisu::ustawSzablonRozwiniety()
{
    odlozSzablon();
    szablon_ = new SzablonWidokuWpisuRozwiniety(wpis_, this, this);
    layout()->addWidget(szablon_);
    szablon_->show();
}

template <class F>
void WidokWpisu::doSzablonu(F&& f)
{
    // A missing template and a detached view both drop the notice silently.
    if (szablon_ && !odlaczony_)
        f(*szablon_);
}

void WidokWpisu::ustawTytulWWidoku(const QString& tytul)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawTytulWSzablonie(tytul); });
}

void WidokWpisu::ustawNrWpisuWWidoku(std::uint64_t nr)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawNrWpisuWSzablonie(nr); });
}

void WidokWpisu::ustawTypWpisuWWidoku(TypWpisu typ)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawTypWpisuWSzablonie(typ); });
    // The style follows the type even when the notice was dropped, and it reads the type from the
    // card rather than from the argument.
    aktualizujStylWidokuWpisu();
}

void WidokWpisu::ustawOszacowaniePoczatkoweWWidoku(OszacowanieWpisu oszacowanie)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawOszacowaniePoczatkoweWSzablonie(oszacowanie); });
}

void WidokWpisu::ustawOszacowanieAktualneWWidoku(OszacowanieWpisu oszacowanie)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawOszacowanieAktualneWSzablonie(oszacowanie); });
}

void WidokWpisu::ustawStatusWWidoku(StatusWpisu status)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawStatusWSzablonie(status); });
}

void WidokWpisu::ustawOpisWWidoku(const QString& opis)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawOpisWSzablonie(opis); });
}

void WidokWpisu::ustawDateUtworzeniaWWidoku(PunktCzasu czas)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawDateUtworzeniaWSzablonie(czas); });
}

void WidokWpisu::ustawDateModyfikacjiWWidoku(PunktCzasu czas)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.ustawDateModyfikacjiWSzablonie(czas); });
}

void WidokWpisu::przesun(int x, int y)
{
    QPoint lewyGorny(x, y);
    // The point is in window coordinates; mapFrom converts it to the parent's coordinates, which
    // setGeometry expects. A view without a parent uses the point as given.
    if (QWidget* rodzic = parentWidget())
        lewyGorny = rodzic->mapFrom(window(), lewyGorny);
    setGeometry(QRect(lewyGorny, size()));
    update();
}

bool WidokWpisu::czyPunktWGornejPolowieWpisu(int /*x*/, int y) const
{
    // A top-level view's top is 0; otherwise it is the view's top in window coordinates. Example:
    // with top 100 and height 40, y 119 is in the upper half and y 120 is not.
    const int gora = isWindow() ? 0 : mapTo(window(), QPoint(0, 0)).y();
    return gora + height() / 2 > y;
}

bool WidokWpisu::czyZwiniety() const
{
    return qobject_cast<SzablonWidokuWpisuZwiniety*>(szablon_) != nullptr;
}

void WidokWpisu::dodajKomentarzDoWidoku(Komentarz* komentarz)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.dodajKomentarzDoSzablonu(komentarz); });
}

void WidokWpisu::dodajElementListyKontrolnejDoWidoku(ElementListyKontrolnej* element)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.dodajElementListyKontrolnejDoSzablonu(element); });
}

void WidokWpisu::przeniesWyzejElementListyKontrolnejWWidoku(ElementListyKontrolnej* element)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.przeniesWyzejElementListyKontrolnejWSzablonie(element); });
}

void WidokWpisu::przeniesNizejElementListyKontrolnejWWidoku(ElementListyKontrolnej* element)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.przeniesNizejElementListyKontrolnejWSzablonie(element); });
}

void WidokWpisu::aktualizujElementListyKontrolnejWWidoku(ElementListyKontrolnej* element)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.aktualizujElementListyKontrolnejWSzablonie(element); });
}

void WidokWpisu::usunElementListyKontrolnejZWidoku(ElementListyKontrolnej* element)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.usunElementListyKontrolnejZSzablonu(element); });
}

void WidokWpisu::dodajLinkDoWidoku(Link* link)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.dodajLinkDoSzablonu(link); });
}

void WidokWpisu::wstawLinkDoWidoku(Link* link, std::uint64_t pozycja)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.wstawLinkDoSzablonu(link, pozycja); });
}

void WidokWpisu::usunLinkZWidoku(Link* link)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.usunLinkZSzablonu(link); });
}

void WidokWpisu::aktualizujLinkWWidoku(Link* link)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.aktualizujLinkWSzablonie(link); });
}

void WidokWpisu::przeniesLinkPrzedLinkWWidoku(Link* przenoszony, Link* kotwica)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.przeniesLinkPrzedLinkWSzablonie(przenoszony, kotwica); });
}

void WidokWpisu::przeniesLinkZaLinkWWidoku(Link* przenoszony, Link* kotwica)
{
    doSzablonu([&](SzablonWidokuWpisu& s) { s.przeniesLinkZaLinkWSzablonie(przenoszony, kotwica); });
}

void WidokWpisu::aktualizujStylWidokuWpisu()
{
    // Reads the type from the card each time, so a view moved by pokazWpis gets its new card's
    // style.
    wyglad::ustawStyl(this, Konfiguracja::instancjaLubDomyslna().stylWidokuWpisuDlaTypu(
                                static_cast<std::uint64_t>(wpis_->typWpisu())));
}

void WidokWpisu::aktualizujTlumaczenie()
{
    // Forwarded like the card's notices, so a detached view ignores it too.
    doSzablonu([](SzablonWidokuWpisu& s) { s.aktualizujTlumaczenie(); });
}
