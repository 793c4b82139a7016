/*
 * The folded form of a card: a top icon bar, a bold title line "#number: title" and, only while
 * the card's checklist has items, a bottom bar that shows checklist progress. The constructor
 * builds these widgets and then sends the card's current values through the same notice handlers
 * used for later changes. Most notices only switch flags on the top bar or refresh the bottom bar,
 * and notices about details the folded form doesn't show do nothing. The context menu and the
 * action handler add expanding and the four moves within the board list, which look up an anchor
 * card through the list window's commands.
 */
#include "ui/szablon_widoku_wpisu_zwiniety.h"

#include "core/globalna_lista_wpisow.h"
#include "core/lista_kontrolna.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/dolny_pasek_ikon_szablonu_wpisu.h"
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/kontrolki.h"
#include "ui/polecenia_kart.h"
#include "ui/widok_wpisu.h"

#include <QLabel>
#include <QVBoxLayout>

SzablonWidokuWpisuZwiniety::SzablonWidokuWpisuZwiniety(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic)
    : SzablonWidokuWpisu(wpis, widokWpisu, rodzic)
{
    // No margins and a small spacing keep the folded card compact; this layout is later reached
    // through layout() when the bottom bar is created after the constructor.
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);

    gornyPasek_ = new GornyPasekIkonSzablonuWpisu(wpis, widokWpisu, true, this);
    uklad->addWidget(gornyPasek_);

    twTytul_ = new EtykietaZawijana(this);
    twTytul_->setObjectName(QStringLiteral("twTytul"));
    twTytul_->setTextFormat(Qt::PlainText);
    QFont czcionka = twTytul_->font();
    czcionka.setWeight(QFont::Black);
    twTytul_->setFont(czcionka);
    uklad->addWidget(twTytul_);

    // The bottom bar is created only when there are items to show progress for; otherwise it is
    // created later, by the first checklist item added or by pokazWpis.
    if (wpis->listaKontrolna().liczbaElementow() > 0) {
        dolnyPasek_ = new DolnyPasekIkonSzablonuWpisu(wpis, widokWpisu, this);
        uklad->addWidget(dolnyPasek_);
    }

    // The number handler builds the whole title line from this number and the card's current
    // title, so the title is filled in here too.
    ustawNrWpisuWSzablonie(wpis->nrWpisu());
    ustawTypWpisuWSzablonie(wpis->typWpisu());
    ustawOszacowanieAktualneWSzablonie(wpis->oszacowanieAktualne());
    ustawStatusWSzablonie(wpis->status());
    ustawOpisWSzablonie(wpis->opis());
    wczytajKomentarzeDoSzablonu();
    wczytajLinkiDoSzablonu();
}

// Reuses this template for another card; the bottom bar is hidden if the new card has no checklist
// items, refreshed and shown if it has items and the bar exists, or created if it has items and
// the bar doesn't exist yet. Always returns true.
bool SzablonWidokuWpisuZwiniety::pokazWpis(Wpis* wpis)
{
    ustawWpis(wpis);
    gornyPasek_->pokazWpis(wpis);
    ustawTekstTytulu(wpis->nrWpisu(), wpis->tytul());
    if (wpis->listaKontrolna().liczbaElementow() == 0) {
        if (dolnyPasek_)
            dolnyPasek_->hide();
    } else if (dolnyPasek_) {
        dolnyPasek_->pokazWpis(wpis);
        dolnyPasek_->show();
    } else {
        dolnyPasek_ = new DolnyPasekIkonSzablonuWpisu(wpis, widokWpisu(), this);
        // addWidget appends, so the bottom bar ends up below the title.
        layout()->addWidget(dolnyPasek_);
        dolnyPasek_->show();
    }
    return true;
}

std::vector<SzablonWidokuWpisu::PozycjaMenu> SzablonWidokuWpisuZwiniety::pozycjeMenu() const
{
    // Entries with an empty action and a null key split the menu into groups.
    return {
        {Akcja::rozwinKarte, "FOLDED_CARD_TEMPL_POPUP_EXPAND"},
        {Akcja{}, nullptr},
        {Akcja::edytujKarte, "FOLDED_CARD_TEMPL_POPUP_EDIT"},
        {Akcja{}, nullptr},
        {Akcja::przeniesKarteWyzej, "FOLDED_CARD_TEMPL_POPUP_MOVE_UP"},
        {Akcja::przeniesKarteNizej, "FOLDED_CARD_TEMPL_POPUP_MOVE_DOWN"},
        {Akcja{}, nullptr},
        {Akcja::przeniesKarteNaPoczatek, "FOLDED_CARD_TEMPL_POPUP_MOVE_TO_THE_BEGINNING"},
        {Akcja::przeniesKarteNaKoniec, "FOLDED_CARD_TEMPL_POPUP_MOVE_TO_THE_END"},
        {Akcja{}, nullptr},
        {Akcja::dodajLinkDoKarty, "FOLDED_CARD_TEMPL_POPUP_ADD_LINK"},
        {Akcja::dodajPlikDoKarty, "FOLDED_CARD_TEMPL_POPUP_ADD_FILE"},
        {Akcja::dodajKomentarzDoKarty, "FOLDED_CARD_TEMPL_POPUP_ADD_COMMENT"},
        {Akcja{}, nullptr},
        {Akcja::kopiujKarteDoSchowka, "FOLDED_CARD_TEMPL_POPUP_COPY_TO_CLIPBOARD"},
        {Akcja::kopiujTytulKartyDoSchowka, "FOLDED_CARD_TEMPL_POPUP_COPY_TITLE_TO_CLIPBOARD"},
        {Akcja::kopiujOpisKartyDoSchowka, "FOLDED_CARD_TEMPL_POPUP_COPY_DESCRIPTION_TO_CLIPBOARD"},
        {Akcja{}, nullptr},
        {Akcja::pokazLogAktywnosciKarty, "FOLDED_CARD_TEMPL_POPUP_SHOW_ACTIVITY_LOG"},
    };
}

bool SzablonWidokuWpisuZwiniety::obsluzAkcje(Akcja akcja)
{
    // Expanding and the four moves are handled here; every other action goes to the base template.
    switch (akcja) {
    case Akcja::rozwinKarte: widokWpisu()->ustawSzablonRozwiniety(); return true;
    case Akcja::przeniesKarteWyzej: przeniesWpisWyzej(); return true;
    case Akcja::przeniesKarteNizej: przeniesWpisNizej(); return true;
    case Akcja::przeniesKarteNaPoczatek: przeniesWpisNaPoczatek(); return true;
    case Akcja::przeniesKarteNaKoniec: przeniesWpisNaKoniec(); return true;
    default: return SzablonWidokuWpisu::obsluzAkcje(akcja);
    }
}

// ---------------------------------------------------------------------------------------
// Notices

void SzablonWidokuWpisuZwiniety::ustawTekstTytulu(std::uint64_t nr, const QString& tytul)
{
    // For example, number 42 and title "Fix login" give "#42: Fix login".
    twTytul_->setText(QLatin1Char('#') + QString::number(nr) + QStringLiteral(": ") + tytul);
}

void SzablonWidokuWpisuZwiniety::ustawTytulWSzablonie(const QString& tytul)
{
    ustawTekstTytulu(wpis()->nrWpisu(), tytul);
}

void SzablonWidokuWpisuZwiniety::ustawNrWpisuWSzablonie(std::uint64_t nr)
{
    ustawTekstTytulu(nr, wpis()->tytul());
}

void SzablonWidokuWpisuZwiniety::ustawTypWpisuWSzablonie(TypWpisu typ)
{
    gornyPasek_->ustawTypWpisu(typ);
}

// Only the current estimate is shown on the top bar, so a change to the initial estimate needs no
// update.
void SzablonWidokuWpisuZwiniety::ustawOszacowaniePoczatkoweWSzablonie(OszacowanieWpisu)
{
}

void SzablonWidokuWpisuZwiniety::ustawOszacowanieAktualneWSzablonie(OszacowanieWpisu oszacowanie)
{
    gornyPasek_->ustawOszacowanieAktualne(oszacowanie);
}

void SzablonWidokuWpisuZwiniety::ustawStatusWSzablonie(StatusWpisu status)
{
    gornyPasek_->ustawStatus(status);
}

void SzablonWidokuWpisuZwiniety::ustawOpisWSzablonie(const QString& opis)
{
    gornyPasek_->ustawOpis(opis);
}

void SzablonWidokuWpisuZwiniety::ustawDateUtworzeniaWSzablonie(PunktCzasu)
{
}

void SzablonWidokuWpisuZwiniety::ustawDateModyfikacjiWSzablonie(PunktCzasu)
{
}

void SzablonWidokuWpisuZwiniety::dodajKomentarzDoSzablonu(Komentarz*)
{
    // An added comment always means at least one exists, so no count is needed.
    gornyPasek_->ustawCzyJestKomentarz(true);
}

void SzablonWidokuWpisuZwiniety::wczytajKomentarzeDoSzablonu()
{
    // Sets the flag from the card's real count, so a card with no comments clears it.
    gornyPasek_->ustawCzyJestKomentarz(wpis()->liczbaKomentarzy() > 0);
}

void SzablonWidokuWpisuZwiniety::dodajElementListyKontrolnejDoSzablonu(ElementListyKontrolnej*)
{
    // The first checklist item creates the bottom bar, which reads its progress from the card when
    // built.
    if (!dolnyPasek_) {
        // Appended, so it stays the last child.
        dolnyPasek_ = new DolnyPasekIkonSzablonuWpisu(wpis(), widokWpisu(), this);
        layout()->addWidget(dolnyPasek_);
        dolnyPasek_->show();
        return;
    }
    dolnyPasek_->aktualizujPostep();
    // show() brings back a bar that was hidden when the last item was removed.
    dolnyPasek_->show();
}

void SzablonWidokuWpisuZwiniety::przeniesWyzejElementListyKontrolnejWSzablonie(ElementListyKontrolnej*)
{
}

void SzablonWidokuWpisuZwiniety::przeniesNizejElementListyKontrolnejWSzablonie(ElementListyKontrolnej*)
{
}

void SzablonWidokuWpisuZwiniety::aktualizujElementListyKontrolnejWSzablonie(ElementListyKontrolnej*)
{
    if (dolnyPasek_)
        dolnyPasek_->aktualizujPostep();
}

void SzablonWidokuWpisuZwiniety::usunElementListyKontrolnejZSzablonu(ElementListyKontrolnej*)
{
    if (!dolnyPasek_)
        return;
    // When the last item is removed the bar is hidden but kept, so a later addition only has to
    // show it again.
    if (wpis()->listaKontrolna().liczbaElementow() == 0)
        dolnyPasek_->hide();
    else
        dolnyPasek_->aktualizujPostep();
}

void SzablonWidokuWpisuZwiniety::dodajLinkDoSzablonu(Link*)
{
    gornyPasek_->ustawCzyJestLinkLubPlik(true);
}

void SzablonWidokuWpisuZwiniety::wstawLinkDoSzablonu(Link*, std::uint64_t)
{
    gornyPasek_->ustawCzyJestLinkLubPlik(true);
}

void SzablonWidokuWpisuZwiniety::usunLinkZSzablonu(Link*)
{
    // Other links or files may remain, so the flag is recounted instead of cleared.
    gornyPasek_->ustawCzyJestLinkLubPlik(wpis()->liczbaLinkow() > 0);
}

void SzablonWidokuWpisuZwiniety::wczytajLinkiDoSzablonu()
{
    gornyPasek_->ustawCzyJestLinkLubPlik(wpis()->liczbaLinkow() > 0);
}

void SzablonWidokuWpisuZwiniety::aktualizujLinkWSzablonie(Link*)
{
}

void SzablonWidokuWpisuZwiniety::przeniesLinkPrzedLinkWSzablonie(Link*, Link*)
{
}

void SzablonWidokuWpisuZwiniety::przeniesLinkZaLinkWSzablonie(Link*, Link*)
{
}

void SzablonWidokuWpisuZwiniety::aktualizujTlumaczenie()
{
    // The comment count's tooltip is a composed text: compose it again.
    gornyPasek_->ustawCzyJestKomentarz(wpis()->liczbaKomentarzy() > 0);
}

// ---------------------------------------------------------------------------------------
// Moves within the board list

void SzablonWidokuWpisuZwiniety::przeniesWpisNaPoczatek()
{
    przenies(Przesuniecie::naPoczatek);
}

void SzablonWidokuWpisuZwiniety::przeniesWpisWyzej()
{
    przenies(Przesuniecie::wyzej);
}

void SzablonWidokuWpisuZwiniety::przeniesWpisNizej()
{
    przenies(Przesuniecie::nizej);
}

void SzablonWidokuWpisuZwiniety::przeniesWpisNaKoniec()
{
    przenies(Przesuniecie::naKoniec);
}

void SzablonWidokuWpisuZwiniety::przenies(Przesuniecie kierunek)
{
    // The board list window holding the view knows its neighbours; on the drag layer the
    // view has none.
    InterfejsPolecenKart* okno = polecenia();
    // Without a list window there is nothing to move against, so the call does nothing.
    if (!okno)
        return;
    Wpis* const wpis = this->wpis();
    Wpis* kotwica = nullptr;
    switch (kierunek) {
    case Przesuniecie::naPoczatek: kotwica = okno->pobierzPierwszyWpis(); break;
    case Przesuniecie::wyzej: kotwica = okno->pobierzWpisPowyzejWpisu(wpis); break;
    case Przesuniecie::nizej: kotwica = okno->pobierzWpisPonizejWpisu(wpis); break;
    case Przesuniecie::naKoniec: kotwica = okno->pobierzOstatniWpis(); break;
    }
    // No anchor, or the card being its own anchor, means there is nothing to move. For example,
    // moving the first card to the beginning gives the card itself as anchor.
    if (!kotwica || kotwica == wpis)
        return;
    // The list window rebuilds its page, which may drop this very view.
    przeniesWpisWLiscie(wpis, kotwica, kierunek == Przesuniecie::naPoczatek || kierunek == Przesuniecie::wyzej);
}
