/*
 * Builds the card form shared by the new-card and edit-card dialogs and keeps its state selector
 * and its two estimate rows consistent with each other. The constructor puts the type, state and
 * estimate selectors in a left column beside a title line and a description box, then adds the
 * separator and the Cancel/OK row. It registers the form with the state selector and registers one
 * listener object with each estimate row. Any reported change lands in one of three rule methods,
 * which read the current values through S, P and A and write back through ustawS, ustawP and
 * ustawA. The destructor detaches every registration it made.
 */
#include "ui/formularz_wpisu.h"

#include "ui/okno_dialogu.h"
#include "ui/przyciski_oszacowania_wpisu.h"
#include "ui/przyciski_typu_wpisu.h"
#include "ui/wybor_statusu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Short local names, so the rules below compare against these two estimate values without
// qualification.
constexpr OszacowanieWpisu doOszacowania = OszacowanieWpisu::doOszacowania;
constexpr OszacowanieWpisu punkty0 = OszacowanieWpisu::punkty0;

} // namespace

QSize EdytorTytuluWpisu::sizeHint() const
{
    // Qt's own hint is 17 letters "x" wide plus the frame; keep the frame, change the text.
    QSize s = QLineEdit::sizeHint();
    const QFontMetrics fm = fontMetrics();
    // Worked example: if both letters are 7 px wide and Qt's hint is 127 (119 for the text plus 8
    // for the frame), the width becomes 127 - 119 + 46 * 7 = 330. The height is kept as Qt
    // computed it.
    s.setWidth(s.width() - 17 * fm.horizontalAdvance(QLatin1Char('x')) + fm.horizontalAdvance(QString(46, u'a')));
    return s;
}

// The initialisers follow the field order of Klucze: type, state, initial estimate, current
// estimate, title, description.
const FormularzWpisu::Klucze FormularzWpisu::kluczeNowegoWpisu{
    "NEW_STORY_WIN_LABEL_STORY_TYPE_TITLE",           "NEW_STORY_WIN_LABEL_STORY_STATE_TITLE",
    "NEW_CARD_WIN_LABEL_CARD_START_ESTIMATION_TITLE", "NEW_CARD_WIN_LABEL_CARD_CURRENT_ESTIMATION_TITLE",
    "NEW_STORY_WIN_LABEL_STORY_NAME_TITLE",           "NEW_STORY_WIN_LABEL_STORY_DESCRIPTION_TITLE",
};

const FormularzWpisu::Klucze FormularzWpisu::kluczeEdycjiWpisu{
    "EDIT_STORY_WIN_LABEL_STORY_TYPE_TITLE",           "EDIT_STORY_WIN_LABEL_STORY_STATE_TITLE",
    "EDIT_CARD_WIN_LABEL_CARD_START_ESTIMATION_TITLE", "EDIT_CARD_WIN_LABEL_CARD_CURRENT_ESTIMATION_TITLE",
    "EDIT_STORY_WIN_LABEL_STORY_NAME_TITLE",           "EDIT_STORY_WIN_LABEL_STORY_DESCRIPTION_TITLE",
};

// Each listener is bound to the rule for its own row. The body registers the listeners' addresses
// with the selectors, so both must be fully built before the body runs.
FormularzWpisu::FormularzWpisu(const Klucze& klucze, std::function<void()> weryfikujUI, QWidget* rodzic)
    : VerticalLayoutWithKeyTracking(rodzic),
      sluchaczPoczatkowego_(this, &FormularzWpisu::zmienionoOszacowaniePoczatkowe),
      sluchaczAktualnego_(this, &FormularzWpisu::zmienionoOszacowanieAktualne)
{
    setObjectName(QStringLiteral("formularzWpisu"));
    QVBoxLayout* korzen = uklad();
    korzen->setContentsMargins(4, 4, 4, 4);

    auto* pierwszyWiersz = new QHBoxLayout;
    // Stretch 1 lets this row take all the extra height, while the separator and the button row
    // keep their natural height.
    korzen->addLayout(pierwszyWiersz, 1);

    auto* lewa = new QVBoxLayout;
    lewa->addWidget(etykietaFormularza(this, "twTypWpisuTytul", klucze.typ));
    przyciskiTypu_ = new PrzyciskiTypuWpisu(this);
    lewa->addWidget(przyciskiTypu_);
    lewa->addWidget(etykietaFormularza(this, "twStatusWpisuTytul", klucze.status));
    wyborStatusu_ = new WyborStatusu(this);
    lewa->addWidget(wyborStatusu_);
    lewa->addWidget(etykietaFormularza(this, "twPoczatkoweOszacowanieWpisuTytul", klucze.oszacowaniePoczatkowe));
    oszacowaniePoczatkowe_ = new PrzyciskiOszacowaniaWpisu(true, this);
    lewa->addWidget(oszacowaniePoczatkowe_);
    lewa->addWidget(etykietaFormularza(this, "twAktualneOszacowanieWpisuTytul", klucze.oszacowanieAktualne));
    oszacowanieAktualne_ = new PrzyciskiOszacowaniaWpisu(false, this);
    lewa->addWidget(oszacowanieAktualne_);
    lewa->addStretch(1);
    pierwszyWiersz->addLayout(lewa);

    // A fixed 20-pixel gap between the two columns that adds no height.
    pierwszyWiersz->addSpacerItem(new QSpacerItem(20, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(etykietaFormularza(this, "twTytulWpisu", klucze.tytul));
    elTytul_ = new EdytorTytuluWpisu(this);
    elTytul_->setObjectName(QStringLiteral("elTytul"));
    elTytul_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    prawa->addWidget(elTytul_);
    prawa->addWidget(etykietaFormularza(this, "twOpisWpisu", klucze.opis));
    ebOpis_ = new PoleWielowierszowe(QStringLiteral("ebOpis"), this);
    ebOpis_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ebOpis_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ebOpis_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ebOpis_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The description takes all the extra height of the right column, while the title line stays
    // at a fixed height.
    prawa->addWidget(ebOpis_, 1);
    pierwszyWiersz->addLayout(prawa, 1);

    korzen->addWidget(new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), this));
    const WierszPrzyciskow przyciski = tworzWierszPrzyciskow(this);
    korzen->addLayout(przyciski.uklad);
    btAnuluj_ = przyciski.btAnuluj;
    btOK_ = przyciski.btOK;

    // The state selector calls this form's zmienionoStatus directly. Both estimate rows report
    // through the same handler interface, so each needs its own listener to tell the rules apart.
    wyborStatusu_->onZmienionoStatus.przypisz(this);
    oszacowaniePoczatkowe_->onZmienionoOszacowanie.przypisz(&sluchaczPoczatkowego_);
    oszacowanieAktualne_->onZmienionoOszacowanie.przypisz(&sluchaczAktualnego_);
    // The callback is moved into the lambda and an empty one is skipped, so a default-constructed
    // std::function may be passed.
    connect(elTytul_, &QLineEdit::textChanged, this, [f = std::move(weryfikujUI)] {
        if (f)
            f();
    });
}

FormularzWpisu::~FormularzWpisu()
{
    // The selectors are destroyed after this object, as its children.
    wyborStatusu_->onZmienionoStatus.odlacz(this);
    oszacowaniePoczatkowe_->onZmienionoOszacowanie.odlacz(&sluchaczPoczatkowego_);
    oszacowanieAktualne_->onZmienionoOszacowanie.odlacz(&sluchaczAktualnego_);
    // Also drops the title connection, so weryfikujUI can no longer run once destruction has
    // started.
    elTytul_->disconnect(this);
}

bool FormularzWpisu::czyTytulPoprawny() const
{
    // A title of only spaces counts as empty: "   " gives false, while " a " gives true.
    return !elTytul_->text().trimmed().isEmpty();
}

StatusWpisu FormularzWpisu::S() const
{
    return wyborStatusu_->statusWpisu();
}

OszacowanieWpisu FormularzWpisu::P() const
{
    return oszacowaniePoczatkowe_->oszacowanieWpisu();
}

OszacowanieWpisu FormularzWpisu::A() const
{
    return oszacowanieAktualne_->oszacowanieWpisu();
}

void FormularzWpisu::ustawS(StatusWpisu s)
{
    wyborStatusu_->statusWpisu(s);
}

void FormularzWpisu::ustawP(OszacowanieWpisu o)
{
    oszacowaniePoczatkowe_->oszacowanieWpisu(o);
}

void FormularzWpisu::ustawA(OszacowanieWpisu o)
{
    oszacowanieAktualne_->oszacowanieWpisu(o);
}

void FormularzWpisu::zmienionoStatus(StatusWpisu status)
{
    // Examples: with P set and A = doOszacowania, choosing rozpoczety copies P into A. With both
    // estimates unset, choosing zakonczony sets both to punkty0.
    switch (status) {
    // Moving back to estimation clears both estimates.
    case StatusWpisu::doOszacowania:
        ustawP(doOszacowania);
        ustawA(doOszacowania);
        break;
    case StatusWpisu::nierozpoczety:
    case StatusWpisu::rozpoczety:
    case StatusWpisu::doWeryfikacji:
    case StatusWpisu::doDostarczenia:
        // In the active states both estimates must hold a value. If neither does, both become
        // punkty0; if only one does, the other copies it.
        if (P() == doOszacowania && A() == doOszacowania) {
            ustawP(punkty0);
            ustawA(punkty0);
        } else if (P() == doOszacowania) {
            ustawP(A());
        } else if (A() == doOszacowania) {
            ustawA(P());
        }
        break;
    case StatusWpisu::zakonczony:
    case StatusWpisu::zarchiwizowany:
        // Finished and archived cards end with a current estimate of punkty0, unless P was the
        // unset one: then P copies A and A keeps its value.
        if (P() == doOszacowania && A() == doOszacowania) {
            ustawP(punkty0);
            ustawA(punkty0);
        } else if (P() == doOszacowania) {
            ustawP(A());
        } else if (A() != punkty0) {
            ustawA(punkty0);
        }
        break;
    // New and deleted cards keep their estimates as they are.
    case StatusWpisu::nowy:
    case StatusWpisu::usuniety: break;
    }
}

void FormularzWpisu::zmienionoOszacowaniePoczatkowe(OszacowanieWpisu e)
{
    // Unsetting the initial estimate sends the card back to estimation, unless the card is new,
    // deleted or already there. The current estimate is unset too.
    if (e == doOszacowania) {
        oszacowanieAktualne_->zezwolNaWylaczenie(true);
        const StatusWpisu s = S();
        if (s != StatusWpisu::nowy && s != StatusWpisu::doOszacowania && s != StatusWpisu::usuniety)
            ustawS(StatusWpisu::doOszacowania);
        if (A() != doOszacowania)
            ustawA(doOszacowania);
    } else {
        // A real initial estimate takes a card out of estimation into nierozpoczety. An unset
        // current estimate takes the same value, and a set one is kept.
        oszacowanieAktualne_->zezwolNaWylaczenie(false);
        if (S() == StatusWpisu::doOszacowania)
            ustawS(StatusWpisu::nierozpoczety);
        if (A() == doOszacowania)
            ustawA(e);
    }
}

void FormularzWpisu::zmienionoOszacowanieAktualne(OszacowanieWpisu e)
{
    // A value given to the current estimate fills an unset initial estimate.
    if (e != doOszacowania && P() == doOszacowania)
        ustawP(e);
    const StatusWpisu s = S();
    // A nonzero current estimate reopens a finished or archived card as rozpoczety, which mirrors
    // zmienionoStatus forcing punkty0 on those states.
    if ((s == StatusWpisu::zakonczony || s == StatusWpisu::zarchiwizowany) && e != punkty0)
        ustawS(StatusWpisu::rozpoczety);
}
