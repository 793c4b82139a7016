/*
 * Builds the estimate button row from a fixed table that pairs each button's object name, image,
 * tooltip key and estimate, and keeps the buttons in a parallel array at the same index, so every
 * lookup in either direction goes through the table position. Each button's change signal leads to
 * one private handler, which reads the whole row back into a single estimate and hands it to the
 * attached listener, if there is one. No separate value is stored: the setter and the getter work
 * only through the buttons' checked state.
 */
#include "ui/przyciski_oszacowania_wpisu.h"

#include "ui/kontrolki.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>

namespace {

struct OpisPrzycisku {
    const char* id;
    const char16_t* obraz;
    const char* podpowiedz;
    OszacowanieWpisu oszacowanie;
};

// The order here is the order of the row, of przyciski_ and of the getter's scan from index 0.
// Only these six estimates have a button; any other value finds none in przycisk() and is ignored
// by the setter.
constexpr std::array<OpisPrzycisku, 6> opisy{{
    {"irbOszacowanie0", u"oszacowanie_edycja_00_kol", "ESTIMATION_SELECT_BUTTONS_0_TOOLTIP", OszacowanieWpisu::punkty0},
    {"irbOszacowanie1", u"oszacowanie_edycja_01_kol", "ESTIMATION_SELECT_BUTTONS_1_TOOLTIP", OszacowanieWpisu::punkty1},
    {"irbOszacowanie2", u"oszacowanie_edycja_02_kol", "ESTIMATION_SELECT_BUTTONS_2_TOOLTIP", OszacowanieWpisu::punkty2},
    {"irbOszacowanie3", u"oszacowanie_edycja_03_kol", "ESTIMATION_SELECT_BUTTONS_3_TOOLTIP", OszacowanieWpisu::punkty3},
    {"irbOszacowanie5", u"oszacowanie_edycja_05_kol", "ESTIMATION_SELECT_BUTTONS_5_TOOLTIP", OszacowanieWpisu::punkty5},
    {"irbOszacowanie8", u"oszacowanie_edycja_08_kol", "ESTIMATION_SELECT_BUTTONS_8_TOOLTIP", OszacowanieWpisu::punkty8},
}};

} // namespace

PrzyciskiOszacowaniaWpisu::PrzyciskiOszacowaniaWpisu(bool zezwolenieNaWylaczenie, QWidget* rodzic)
    : QWidget(rodzic), zezwolenieNaWylaczenie_(zezwolenieNaWylaczenie)
{
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    for (std::size_t i = 0; i < opisy.size(); ++i) {
        const OpisPrzycisku& o = opisy[i];
        auto* p = new ImageRadioButton(QString::fromLatin1(o.id), o.obraz, this);
        wyglad::ustawDopelnienie(p, QMargins(6, 6, 6, 6));
        teksty::ustawPodpowiedz(p, o.podpowiedz);
        // Kept in step with zezwolenieNaWylaczenie_, which zezwolNaWylaczenie later rewrites
        // together with this field on every button.
        p->allowUncheck = zezwolenieNaWylaczenie;
        // Only the button whose state the user or the setter changed reports; the
        // sibling it unchecked stays silent, so one change makes one report.
        connect(p, &ImageRadioButton::zmienionoZaznaczenie, this, [this] { zmienionoZaznaczenie(); });
        uklad->addWidget(p);
        // Index i here matches index i of opisy; przycisk() and the getter rely on that pairing.
        przyciski_[i] = p;
    }
    uklad->addStretch(1);
}

PrzyciskiOszacowaniaWpisu::~PrzyciskiOszacowaniaWpisu()
{
    // The buttons go after this object; nothing they do then may reach the listener.
    onZmienionoOszacowanie.odlacz();
    // Removes the lambda connections made with this object as context, so a button that changes
    // state while being destroyed cannot call zmienionoZaznaczenie on a half-destroyed row.
    for (ImageRadioButton* p : przyciski_)
        p->disconnect(this);
}

void PrzyciskiOszacowaniaWpisu::zezwolNaWylaczenie(bool zezwolenie)
{
    zezwolenieNaWylaczenie_ = zezwolenie;
    for (ImageRadioButton* p : przyciski_)
        p->allowUncheck = zezwolenie;
}

ImageRadioButton* PrzyciskiOszacowaniaWpisu::przycisk(OszacowanieWpisu oszacowanie) const
{
    for (std::size_t i = 0; i < opisy.size(); ++i)
        if (opisy[i].oszacowanie == oszacowanie)
            return przyciski_[i];
    return nullptr;
}

void PrzyciskiOszacowaniaWpisu::oszacowanieWpisu(OszacowanieWpisu oszacowanie)
{
    if (oszacowanie == OszacowanieWpisu::doOszacowania) {
        // Only the checked button changes, and it alone reports.
        for (ImageRadioButton* p : przyciski_)
            p->setChecked(false);
        return;
    }
    // A value with no button yields null and nothing changes; checking the button that is already
    // checked changes no state, so nothing is reported either.
    if (ImageRadioButton* p = przycisk(oszacowanie))
        p->setChecked(true);
}

OszacowanieWpisu PrzyciskiOszacowaniaWpisu::oszacowanieWpisu() const
{
    // With two buttons checked at once the lower estimate would win, because the scan stops at the
    // first hit.
    for (std::size_t i = 0; i < opisy.size(); ++i)
        if (przyciski_[i]->isChecked())
            return opisy[i].oszacowanie;
    return OszacowanieWpisu::doOszacowania;
}

void PrzyciskiOszacowaniaWpisu::zmienionoZaznaczenie()
{
    // Read after the change has taken effect: with 2 checked, a click on 5 reports punkty5; with
    // unchecking allowed, a click on the checked 5 leaves no button checked and reports
    // doOszacowania.
    const OszacowanieWpisu wartosc = oszacowanieWpisu();
    // With no listener attached the value is read and dropped.
    if (auto* s = onZmienionoOszacowanie.sluchacz())
        s->zmienionoOszacowanie(wartosc);
}
