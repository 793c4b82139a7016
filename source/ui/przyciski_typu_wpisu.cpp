/*
 * Builds the type button row from a fixed table of object name, image, tooltip key and type, with
 * each button kept at the same index in przyciski_. Buttons cannot be unchecked by a click and the
 * constructor checks the first one, so the row holds a type from the start; the setter and the
 * getter go only through the buttons' checked state and the table.
 */
#include "ui/przyciski_typu_wpisu.h"

#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>

namespace {

struct OpisPrzycisku {
    const char* id;
    const char16_t* obraz;
    const char* podpowiedz;
    TypWpisu typ;
};

// The order of the row is also the order in which the getter looks for the checked button.
constexpr std::array<OpisPrzycisku, 6> opisy{{
    {"irbFunkcjonalnosc", u"funkcjonalnosc_kol", "TYPE_SELECT_BUTTONS_FEATURE_TOOLTIP", TypWpisu::funkcjonalnosc},
    {"irbBlad", u"blad_kol", "TYPE_SELECT_BUTTONS_BUG_TOOLTIP", TypWpisu::blad},
    {"irbInfrastruktura", u"infrastruktura_kol", "TYPE_SELECT_BUTTONS_INFRASTRUCTURE_TOOLTIP",
     TypWpisu::infrastruktura},
    {"irbWydanie", u"wydanie_kol", "TYPE_SELECT_BUTTONS_RELEASE_TOOLTIP", TypWpisu::wydanie},
    {"irbInne", u"inne_kol", "TYPE_SELECT_BUTTONS_OTHER_TOOLTIP", TypWpisu::inne},
    {"irbKamienMilowy", u"milestone_kol", "TYPE_SELECT_BUTTONS_MILESTONE_TOOLTIP", TypWpisu::kamienMilowy},
}};

} // namespace

PrzyciskiTypuWpisu::PrzyciskiTypuWpisu(QWidget* rodzic) : QWidget(rodzic)
{
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    for (std::size_t i = 0; i < opisy.size(); ++i) {
        const OpisPrzycisku& o = opisy[i];
        auto* p = new ImageRadioButton(QString::fromLatin1(o.id), o.obraz, this);
        wyglad::ustawDopelnienie(p, QMargins(6, 6, 6, 6));
        teksty::ustawPodpowiedz(p, o.podpowiedz);
        // A click on the checked button leaves it checked, so the user can never empty the row.
        p->allowUncheck = false;
        uklad->addWidget(p);
        przyciski_[i] = p;
    }
    uklad->addStretch(1);
    // Feature, the table's first entry, so the getter has a type to return before any setter call.
    przyciski_[0]->setChecked(true);
}

ImageRadioButton* PrzyciskiTypuWpisu::przycisk(TypWpisu typ) const
{
    for (std::size_t i = 0; i < opisy.size(); ++i)
        if (opisy[i].typ == typ)
            return przyciski_[i];
    return nullptr;
}

void PrzyciskiTypuWpisu::typWpisu(TypWpisu typ)
{
    // A type with no entry in the table yields null and the row stays as it is.
    if (ImageRadioButton* p = przycisk(typ))
        p->setChecked(true); // the button unchecks the one checked before
}

TypWpisu PrzyciskiTypuWpisu::typWpisu() const
{
    for (std::size_t i = 0; i < opisy.size(); ++i)
        if (przyciski_[i]->isChecked())
            return opisy[i].typ;
    // Reached only when no button is checked; the message is translated at the moment of the throw
    // and carries this source file's name.
    throw Wyjatek(tlumacz("TYPE_SELECT_BUTTONS_ERROR_NO_TYPE_SELECTED"), __FILE__);
}
