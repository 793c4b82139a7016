/*
 * Builds and updates the row at the top of a card view: a fold or expand toggle, icons for the
 * card's type, current estimate, description, comments and links or files, and on the right one
 * workflow widget that matches the card's state. tworzUI builds the fixed part and records where
 * workflow widgets start, so it runs before any setter. pokazWpis copies a card's fields into the
 * icons, and ustawStatus builds a state's workflow widget on first need, slots it in bar order and
 * hides the others. The workflow and estimate buttons pass their click through a ZmianaWpisu on
 * the shown card, wrapped in OknoKomunikatu::zmienLubPokazOdmowe.
 */
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"

#include "core/konfiguracja.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/kontrolki.h"
#include "ui/okno_komunikatu.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"
#include "ui/widok_wpisu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Przeplyw = GornyPasekIkonSzablonuWpisu::Przeplyw;
using Przycisk = GornyPasekIkonSzablonuWpisu::Przycisk;

// The workflow widget of a state; -1 for a value that is no state.
int przeplywDlaStatusu(StatusWpisu status)
{
    // Each state maps to the Przeplyw value whose integer is also that widget's index in
    // przeplyw_.
    switch (status) {
    case StatusWpisu::nowy: return static_cast<int>(Przeplyw::nowy);
    case StatusWpisu::doOszacowania: return static_cast<int>(Przeplyw::doOszacowania);
    case StatusWpisu::nierozpoczety: return static_cast<int>(Przeplyw::nierozpoczety);
    case StatusWpisu::rozpoczety: return static_cast<int>(Przeplyw::rozpoczety);
    case StatusWpisu::doWeryfikacji: return static_cast<int>(Przeplyw::doWeryfikacji);
    case StatusWpisu::doDostarczenia: return static_cast<int>(Przeplyw::doDostarczenia);
    case StatusWpisu::zakonczony: return static_cast<int>(Przeplyw::zakonczony);
    case StatusWpisu::zarchiwizowany: return static_cast<int>(Przeplyw::zarchiwizowany);
    case StatusWpisu::usuniety: return static_cast<int>(Przeplyw::usuniety);
    }
    // Reached only by a value outside the listed states; ustawStatus then leaves the bar as it
    // was.
    return -1;
}

// One estimate button: the value it sets, its object name, and the translation keys of its caption
// and tooltip.
struct PrzyciskOszacowania {
    OszacowanieWpisu wartosc;
    const char* id;
    const char* klucz;
    const char* kluczPodpowiedzi;
};

// tworzWidzetPrzeplywu lays these out three to a row in this order, so 0, 1, 2 fill the first row
// and 3, 5, 8 the second.
constexpr PrzyciskOszacowania przyciskiOszacowania[] = {
    {OszacowanieWpisu::punkty0, "btnPrzyciskStatusDoOszacowania0", "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_0_TITLE",
     "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_0_TOOLTIP"},
    {OszacowanieWpisu::punkty1, "btnPrzyciskStatusDoOszacowania1", "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_1_TITLE",
     "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_1_TOOLTIP"},
    {OszacowanieWpisu::punkty2, "btnPrzyciskStatusDoOszacowania2", "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_2_TITLE",
     "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_2_TOOLTIP"},
    {OszacowanieWpisu::punkty3, "btnPrzyciskStatusDoOszacowania3", "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_3_TITLE",
     "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_3_TOOLTIP"},
    {OszacowanieWpisu::punkty5, "btnPrzyciskStatusDoOszacowania5", "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_5_TITLE",
     "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_5_TOOLTIP"},
    {OszacowanieWpisu::punkty8, "btnPrzyciskStatusDoOszacowania8", "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_8_TITLE",
     "STORY_TEMPL_ICON_LINE_BUTTON_ESTIMATION_8_TOOLTIP"},
};

// Null for punkty0 and any value not listed; the estimate icon then keeps whatever tooltip it had.
const char* kluczPodpowiedziOszacowania(OszacowanieWpisu o)
{
    switch (o) {
    case OszacowanieWpisu::punkty1: return "STORY_TEMPL_ICON_LINE_ESTIMATION_1_ICON_TOOLTIP";
    case OszacowanieWpisu::punkty2: return "STORY_TEMPL_ICON_LINE_ESTIMATION_2_ICON_TOOLTIP";
    case OszacowanieWpisu::punkty3: return "STORY_TEMPL_ICON_LINE_ESTIMATION_3_ICON_TOOLTIP";
    case OszacowanieWpisu::punkty5: return "STORY_TEMPL_ICON_LINE_ESTIMATION_5_ICON_TOOLTIP";
    case OszacowanieWpisu::punkty8: return "STORY_TEMPL_ICON_LINE_ESTIMATION_8_ICON_TOOLTIP";
    default: return nullptr;
    }
}

// A fixed-size image label carrying `id` as its object name, added by the caller to the bar's
// layout.
QLabel* tworzIkone(QWidget* rodzic, const char* id, const char* obraz)
{
    auto* ikona = new QLabel(rodzic);
    ikona->setObjectName(QString::fromLatin1(id));
    ikona->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    obrazy::ustawObraz(ikona, QString::fromLatin1(obraz));
    return ikona;
}

} // namespace

// Only the widget tree is built here; the icons keep their default images until pokazWpis shows a
// card.
GornyPasekIkonSzablonuWpisu::GornyPasekIkonSzablonuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, bool zwiniety,
                                                         QWidget* rodzic)
    : QWidget(rodzic), wpis_(wpis), widokWpisu_(widokWpisu), zwiniety_(zwiniety)
{
    tworzUI();
}

// Requires a non-null card. wpis_ is replaced first because the comment and link tooltips read
// their counts through it.
void GornyPasekIkonSzablonuWpisu::pokazWpis(Wpis* wpis)
{
    wpis_ = wpis;
    // Refreshing the state may build that state's workflow widget on first use.
    ustawTypWpisu(wpis->typWpisu());
    ustawOszacowanieAktualne(wpis->oszacowanieAktualne());
    ustawStatus(wpis->status());
    ustawOpis(wpis->opis());
    ustawCzyJestKomentarz(wpis->liczbaKomentarzy() > 0);
    ustawCzyJestLinkLubPlik(wpis->liczbaLinkow() > 0);
}

void GornyPasekIkonSzablonuWpisu::tworzUI()
{
    // Maximum vertical policy: the bar never grows taller than its size hint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);

    // The icons on the left, the free width, then the workflow widgets on the right, all in
    // the bar's own row: a card view is built often, so it is kept to few widgets.
    if (zwiniety_) {
        // A folded card gets the closed triangle and the expand tooltip; an expanded one gets the
        // open triangle and the fold tooltip.
        rozwijacz_ = new FlatImageButton(QStringLiteral("rozwijacz"), u"trojkat_zamkniety", this);
        teksty::ustawPodpowiedz(rozwijacz_, "STORY_TEMPL_ICON_LINE_EXPAND_ICON_TOOLTIP");
    } else {
        rozwijacz_ = new FlatImageButton(QStringLiteral("zwijacz"), u"trojkat", this);
        teksty::ustawPodpowiedz(rozwijacz_, "STORY_TEMPL_ICON_LINE_FOLD_ICON_TOOLTIP");
    }
    // zwiniety_ is read when the click happens, and the card view is asked for the other template.
    connect(rozwijacz_, &QToolButton::clicked, this, [this] {
        if (zwiniety_)
            widokWpisu_->ustawSzablonRozwiniety();
        else
            widokWpisu_->ustawSzablonZwiniety();
    });
    uklad->addWidget(rozwijacz_, 0, Qt::AlignLeft | Qt::AlignVCenter);

    // Default images, shown until the setters replace them.
    typWpisu_ = tworzIkone(this, "typWpisu", "funkcjonalnosc_kol");
    imgOszacowanie_ = tworzIkone(this, "imgOszacowanie", "oszacowanie_05_kol");
    imgCzyJestOpis_ = tworzIkone(this, "imgCzyJestOpis", "opis_kol");
    teksty::ustawPodpowiedz(imgCzyJestOpis_, "STORY_TEMPL_ICON_LINE_DESCRIPTION_ICON_TOOLTIP");
    imgCzyJestKomentarz_ = tworzIkone(this, "imgCzyJestKomentarz", "komentarz_kol");
    imgCzyJestLinkLubPlik_ = tworzIkone(this, "imgCzyJestLinkLubPlik", "link_lub_plik_kol");
    for (QLabel* ikona : {typWpisu_, imgOszacowanie_, imgCzyJestOpis_, imgCzyJestKomentarz_, imgCzyJestLinkLubPlik_})
        uklad->addWidget(ikona, 0, Qt::AlignLeft | Qt::AlignVCenter);

    // The stretch takes the free width, pushing the workflow widgets to the right edge.
    uklad->addStretch(1);
    ukladPrzeplywu_ = uklad;
    // The toggle, five icons and the stretch make seven items, so workflow widgets are inserted
    // from layout index 7 on.
    poczatekPrzeplywu_ = uklad->count();
}

// Shared by workflow buttons, estimate buttons and the archived indicator. NoFocus keeps a click
// from moving keyboard focus onto the button, and the margins come from the configuration.
QPushButton* GornyPasekIkonSzablonuWpisu::tworzPrzycisk(QWidget* rodzic, const char* id, const char* klucz,
                                                        const char* kluczPodpowiedzi)
{
    auto* przycisk = new QPushButton(rodzic);
    przycisk->setObjectName(QString::fromLatin1(id));
    przycisk->setFocusPolicy(Qt::NoFocus);
    teksty::ustawTekst(przycisk, klucz);
    teksty::ustawPodpowiedz(przycisk, kluczPodpowiedzi);
    wyglad::ustawMarginesy(przycisk, Konfiguracja::instancjaLubDomyslna().marginesyPrzyciskow);
    return przycisk;
}

QPushButton* GornyPasekIkonSzablonuWpisu::tworzPrzyciskPrzeplywu(QWidget* rodzic, const char* id, const char* klucz,
                                                                 const char* kluczPodpowiedzi, Przycisk rodzaj)
{
    QPushButton* przycisk = tworzPrzycisk(rodzic, id, klucz, kluczPodpowiedzi);
    // The button kind is captured by value, so each button reports its own step.
    connect(przycisk, &QPushButton::clicked, this, [this, rodzaj] { kliknietoPrzycisk(rodzaj); });
    return przycisk;
}

// Two workflow buttons stacked with no gap in one container, for example accept above reject.
QWidget* GornyPasekIkonSzablonuWpisu::tworzGrupe(const char* id1, const char* k1, const char* p1, Przycisk b1,
                                                 const char* id2, const char* k2, const char* p2, Przycisk b2)
{
    auto* grupa = new QWidget(this);
    auto* uklad = new QVBoxLayout(grupa);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(tworzPrzyciskPrzeplywu(grupa, id1, k1, p1, b1));
    uklad->addWidget(tworzPrzyciskPrzeplywu(grupa, id2, k2, p2, b2));
    return grupa;
}

// Called by ustawStatus only when the state's slot is empty, so each state's widget is built at
// most once per bar.
QWidget* GornyPasekIkonSzablonuWpisu::tworzWidzetPrzeplywu(Przeplyw p)
{
    QWidget* w = nullptr;
    switch (p) {
    case Przeplyw::nowy:
        w = tworzGrupe("btnPrzyciskStatusNowyAkceptuj", "STORY_TEMPL_ICON_LINE_BUTTON_ACCEPT_TITLE",
                       "STORY_TEMPL_ICON_LINE_BUTTON_ACCEPT_TOOLTIP", Przycisk::akceptuj, "btnPrzyciskStatusNowyOdrzuc",
                       "STORY_TEMPL_ICON_LINE_BUTTON_REJECT_TITLE", "STORY_TEMPL_ICON_LINE_BUTTON_REJECT_TOOLTIP",
                       Przycisk::odrzuc);
        break;
    case Przeplyw::doOszacowania: {
        w = new QWidget(this);
        auto* tabela = new QGridLayout(w);
        tabela->setContentsMargins(0, 0, 0, 0);
        tabela->setSpacing(0);
        // Grid cell from the entry's index: the fifth entry (i = 4, punkty5) goes to row 4 / 3 =
        // 1, column 4 % 3 = 1.
        int i = 0;
        for (const PrzyciskOszacowania& o : przyciskiOszacowania) {
            QPushButton* przycisk = tworzPrzycisk(w, o.id, o.klucz, o.kluczPodpowiedzi);
            // Copied out of the table entry so the lambda captures a plain value.
            const OszacowanieWpisu wartosc = o.wartosc;
            connect(przycisk, &QPushButton::clicked, this, [this, wartosc] { kliknietoOszacowanie(wartosc); });
            tabela->addWidget(przycisk, i / 3, i % 3);
            ++i;
        }
        break;
    }
    case Przeplyw::nierozpoczety:
        w = tworzPrzyciskPrzeplywu(this, "btnPrzyciskStatusZaakceptowanyRozpocznij",
                                   "STORY_TEMPL_ICON_LINE_BUTTON_START_TITLE",
                                   "STORY_TEMPL_ICON_LINE_BUTTON_START_TOOLTIP", Przycisk::rozpocznij);
        break;
    case Przeplyw::rozpoczety:
        w = tworzPrzyciskPrzeplywu(this, "btnPrzyciskStatusRozpoczetyZakoncz",
                                   "STORY_TEMPL_ICON_LINE_BUTTON_FINISH_TITLE",
                                   "STORY_TEMPL_ICON_LINE_BUTTON_FINISH_TOOLTIP", Przycisk::zakoncz);
        break;
    case Przeplyw::doWeryfikacji:
        w = tworzGrupe("btnPrzyciskStatusRozpoczetyWeryfPopraw", "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_IMPROVE_TITLE",
                       "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_IMPROVE_TOOLTIP", Przycisk::weryfikacjaPopraw,
                       "btnPrzyciskStatusRozpoczetyWeryfZatwierdzone",
                       "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_APPROVED_TITLE",
                       "STORY_TEMPL_ICON_LINE_BUTTON_VERIFY_APPROVED_TOOLTIP", Przycisk::zatwierdzone);
        break;
    case Przeplyw::doDostarczenia:
        w = tworzGrupe(
            "btnPrzyciskStatusRozpoczetyDostarczPopraw", "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_IMPROVE_TITLE",
            "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_IMPROVE_TOOLTIP", Przycisk::dostarczeniePopraw,
            "btnPrzyciskStatusRozpoczetyDostarczDostarczone", "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_DELIVERED_TITLE",
            "STORY_TEMPL_ICON_LINE_BUTTON_DELIVERY_DELIVERED_TOOLTIP", Przycisk::dostarczone);
        break;
    case Przeplyw::zakonczony:
        w = tworzPrzyciskPrzeplywu(this, "btnPrzyciskStatusZrobioneArchiwizuj",
                                   "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVE_TITLE",
                                   "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVE_TOOLTIP", Przycisk::archiwizuj);
        break;
    case Przeplyw::zarchiwizowany:
        // The archived state shows a disabled button with no handler connected, as a label of the
        // state.
        w = tworzPrzycisk(this, "btnPrzyciskStatusArchiwum", "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVED_TITLE",
                          "STORY_TEMPL_ICON_LINE_BUTTON_ARCHIVED_TOOLTIP");
        w->setEnabled(false);
        break;
    case Przeplyw::usuniety:
        w = tworzPrzyciskPrzeplywu(this, "btnPrzyciskStatusUsunietyPrzywroc", "STORY_TEMPL_ICON_LINE_BUTTON_REDO_TITLE",
                                   "STORY_TEMPL_ICON_LINE_BUTTON_REDO_TOOLTIP", Przycisk::przywroc);
        break;
    }
    // Keep the bar's order among the widgets built so far.
    const int indeks = static_cast<int>(p);
    // Counts the built widgets with a smaller index. If only indices 0 and 3 exist and index 6 is
    // built, pozycja is 2, so the widget goes in at poczatekPrzeplywu_ + 2, after both.
    int pozycja = 0;
    for (int i = 0; i < indeks; ++i)
        if (przeplyw_[static_cast<std::size_t>(i)])
            ++pozycja;
    ukladPrzeplywu_->insertWidget(poczatekPrzeplywu_ + pozycja, w, 0, Qt::AlignRight | Qt::AlignTop);
    przeplyw_[static_cast<std::size_t>(indeks)] = w;
    return w;
}

// Null while widoczny_ is negative, that is before ustawStatus has shown any widget.
QWidget* GornyPasekIkonSzablonuWpisu::widocznyWidzetPrzeplywu() const
{
    return widoczny_ < 0 ? nullptr : przeplyw_[static_cast<std::size_t>(widoczny_)];
}

void GornyPasekIkonSzablonuWpisu::ustawTypWpisu(TypWpisu typ)
{
    // The image and tooltip both follow the type.
    obrazy::ustawObraz(typWpisu_, QString::fromLatin1(ikonaKolTypuWpisu(typ)));
    teksty::ustawPodpowiedz(typWpisu_, typWpisuJakoTekst(typ));
}

void GornyPasekIkonSzablonuWpisu::ustawOszacowanieAktualne(OszacowanieWpisu oszacowanie)
{
    const char* ikona = ikonaKolOszacowania(oszacowanie);
    // Hidden for zero points or a value with no image; the image and tooltip are not touched then.
    if (ikona[0] == '\0' || oszacowanie == OszacowanieWpisu::punkty0) {
        imgOszacowanie_->hide();
        return;
    }
    obrazy::ustawObraz(imgOszacowanie_, QString::fromLatin1(ikona));
    if (const char* klucz = kluczPodpowiedziOszacowania(oszacowanie))
        teksty::ustawPodpowiedz(imgOszacowanie_, klucz);
    imgOszacowanie_->show();
}

void GornyPasekIkonSzablonuWpisu::ustawStatus(StatusWpisu status)
{
    // An unknown state returns early, so the widget shown before stays visible.
    const int nowy = przeplywDlaStatusu(status);
    if (nowy < 0)
        return;
    QWidget* pokazany = przeplyw_[static_cast<std::size_t>(nowy)];
    if (!pokazany)
        pokazany = tworzWidzetPrzeplywu(static_cast<Przeplyw>(nowy));
    // Hides every other built widget, leaving exactly one visible; slots not yet built are null
    // and skipped.
    for (QWidget* w : przeplyw_)
        if (w && w != pokazany)
            w->hide();
    pokazany->show();
    widoczny_ = nowy;
}

void GornyPasekIkonSzablonuWpisu::ustawOpis(const QString& opis)
{
    // The description icon is visible only for non-empty text.
    imgCzyJestOpis_->setVisible(!opis.isEmpty());
}

void GornyPasekIkonSzablonuWpisu::ustawCzyJestKomentarz(bool jest)
{
    // The count comes from wpis_ rather than the flag, so wpis_ must already be the card being
    // shown. When there are no comments the icon is hidden and its old tooltip is left as it was.
    if (jest)
        imgCzyJestKomentarz_->setToolTip(tlumaczFormat("STORY_TEMPL_ICON_LINE_COMMENT_ICON_TOOLTIP_WITH_COUNT_%s",
                                                       {QString::number(wpis_->liczbaKomentarzy())}));
    imgCzyJestKomentarz_->setVisible(jest);
}

void GornyPasekIkonSzablonuWpisu::ustawCzyJestLinkLubPlik(bool jest)
{
    if (jest)
        imgCzyJestLinkLubPlik_->setToolTip(tlumaczFormat("CARD_TEMPL_ICON_LINE_LINK_OR_FILE_ICON_TOOLTIP_WITH_COUNT_%s",
                                                         {QString::number(wpis_->liczbaLinkow())}));
    imgCzyJestLinkLubPlik_->setVisible(jest);
}

// ---------------------------------------------------------------------------------------
// Clicks. A state change moves the card to another board list, whose windows drop and
// build card views while this handler runs: this bar may already be on its way out, so
// after the change only the card and the document are touched, through locals.

void GornyPasekIkonSzablonuWpisu::kliknietoPrzycisk(Przycisk przycisk)
{
    // A refusal comes before anything changed, while this bar is still in place.
    OknoKomunikatu::zmienLubPokazOdmowe(this, [&] {
        // The change is built from the card pointer read now, before the state change can drop
        // this bar.
        ZmianaWpisu zmiana(wpis_); // none for a card outside any board list
        // Records the button's step; zakoncz applies it, and nothing after it reads this bar's
        // members.
        zmiana.przycisk(przycisk);
        zmiana.zakoncz();
    });
}

void GornyPasekIkonSzablonuWpisu::kliknietoOszacowanie(OszacowanieWpisu oszacowanie)
{
    OknoKomunikatu::zmienLubPokazOdmowe(this, [&] {
        // Same pattern as a workflow click, with the estimate as the recorded step.
        ZmianaWpisu zmiana(wpis_);
        zmiana.oszacuj(oszacowanie);
        zmiana.zakoncz();
    });
}
