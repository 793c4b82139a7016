#include "ui/szablon_widoku_wpisu_rozwiniety.h"

#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/toolkit/teksty.h"
#include "ui/widok_wpisu.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SzablonWidokuWpisuRozwiniety::SzablonWidokuWpisuRozwiniety(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic)
    : SzablonWidokuWpisu(wpis, widokWpisu, rodzic)
{
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(3);

    gornyPasek_ = new GornyPasekIkonSzablonuWpisu(wpis, widokWpisu, false, this);
    uklad->addWidget(gornyPasek_);

    twTytul_ = tworzEtykiete("twTytul");
    QFont czcionka = twTytul_->font();
    czcionka.setWeight(QFont::Black);
    twTytul_->setFont(czcionka);
    uklad->addWidget(twTytul_);
    twOpis_ = tworzEtykiete("twOpis");
    uklad->addWidget(twOpis_);

    auto* szczegoly = new QFormLayout;
    szczegoly->setContentsMargins(0, 0, 0, 0);
    const auto wiersz = [this, szczegoly](const char* idTytulu, const char* klucz, const char* idWartosci) {
        QLabel* tytul = tworzEtykiete(idTytulu);
        teksty::ustawTekst(tytul, klucz);
        QLabel* wartosc = tworzEtykiete(idWartosci);
        szczegoly->addRow(tytul, wartosc);
        return wartosc;
    };
    twDataUtworzenia_ = wiersz("twDataUtworzeniaTytul", "EXPANDED_STORY_TEMPL_LABEL_CREATE_DATE_TITLE",
                               "twDataUtworzeniaWartosc");
    twDataModyfikacji_ = wiersz("twDataModyfikacjiTytul", "EXPANDED_STORY_TEMPL_LABEL_MODIFY_DATE_TITLE",
                                "twDataModyfikacjiWartosc");
    twStatus_ = wiersz("twStatusTytul", "EXPANDED_STORY_TEMPL_LABEL_STATE_TITLE", "twStatusWartosc");
    twOszacowanie_ = wiersz("twOszacowanieTytul", "EXPANDED_STORY_TEMPL_LABEL_ESTIMATION_TITLE",
                            "twOszacowanieWartosc");
    uklad->addLayout(szczegoly);

    twListaKontrolna_ = tworzEtykiete("twListaKontrolnaTytul");
    twLinki_ = tworzEtykiete("twLinkiTytul");
    twKomentarze_ = tworzEtykiete("twKomentarzeTytul");
    for (QLabel* naglowek : {twListaKontrolna_, twLinki_, twKomentarze_})
        uklad->addWidget(naglowek);

    btnZwin_ = new QPushButton(this);
    btnZwin_->setObjectName(QStringLiteral("btnZwin"));
    btnZwin_->setFocusPolicy(Qt::NoFocus);
    teksty::ustawTekst(btnZwin_, "EXPANDED_STORY_TEMPL_BTN_EDIT_STORY_TITLE");
    teksty::ustawPodpowiedz(btnZwin_, "EXPANDED_STORY_TEMPL_BTN_FOLD_TOOLTIP");
    connect(btnZwin_, &QPushButton::clicked, this, [this] { this->widokWpisu()->ustawSzablonZwiniety(); });
    uklad->addWidget(btnZwin_);

    ustawNrWpisuWSzablonie(wpis->nrWpisu());
    ustawTypWpisuWSzablonie(wpis->typWpisu());
    ustawOszacowaniePoczatkoweWSzablonie(wpis->oszacowaniePoczatkowe());
    ustawOszacowanieAktualneWSzablonie(wpis->oszacowanieAktualne());
    ustawStatusWSzablonie(wpis->status());
    ustawOpisWSzablonie(wpis->opis());
    ustawDateUtworzeniaWSzablonie(wpis->dataUtworzenia());
    ustawDateModyfikacjiWSzablonie(wpis->dataModyfikacji());
    wczytajKomentarzeDoSzablonu();
    aktualizujListeKontrolna();
    aktualizujLinki();
}

QLabel* SzablonWidokuWpisuRozwiniety::tworzEtykiete(const char* id)
{
    auto* etykieta = new QLabel(this);
    etykieta->setObjectName(QString::fromLatin1(id));
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setWordWrap(true);
    return etykieta;
}

std::vector<SzablonWidokuWpisu::PozycjaMenu> SzablonWidokuWpisuRozwiniety::pozycjeMenu() const
{
    return {
        {Akcja::zwinKarte, "EXPANDED_STORY_TEMPL_POPUP_FOLD"},
        {Akcja{}, nullptr},
        {Akcja::edytujKarte, "EXPANDED_STORY_TEMPL_POPUP_EDIT"},
        {Akcja{}, nullptr},
        {Akcja::dodajLinkDoKarty, "EXPANDED_STORY_TEMPL_POPUP_ADD_LINK"},
        {Akcja::dodajPlikDoKarty, "EXPANDED_STORY_TEMPL_POPUP_ADD_FILE"},
        {Akcja::dodajKomentarzDoKarty, "EXPANDED_STORY_TEMPL_POPUP_ADD_COMMENT"},
        {Akcja{}, nullptr},
        {Akcja::kopiujKarteDoSchowka, "EXPANDED_STORY_TEMPL_POPUP_COPY_TO_CLIPBOARD"},
        {Akcja::kopiujTytulKartyDoSchowka, "EXPANDED_STORY_TEMPL_POPUP_COPY_TITLE_TO_CLIPBOARD"},
        {Akcja::kopiujOpisKartyDoSchowka, "EXPANDED_STORY_TEMPL_POPUP_COPY_DESCRIPTION_TO_CLIPBOARD"},
        {Akcja{}, nullptr},
        {Akcja::pokazLogAktywnosciKarty, "EXPANDED_STORY_TEMPL_POPUP_SHOW_ACTIVITY_LOG"},
    };
}

bool SzablonWidokuWpisuRozwiniety::obsluzAkcje(Akcja akcja)
{
    switch (akcja) {
    case Akcja::zwinKarte: widokWpisu()->ustawSzablonZwiniety(); return true;
    case Akcja::rozwinKarte:
    case Akcja::przeniesKarteWyzej:
    case Akcja::przeniesKarteNizej:
    case Akcja::przeniesKarteNaPoczatek:
    case Akcja::przeniesKarteNaKoniec: return false;
    default: return SzablonWidokuWpisu::obsluzAkcje(akcja);
    }
}

void SzablonWidokuWpisuRozwiniety::aktualizujTytul(std::uint64_t nr, const QString& tytul)
{
    twTytul_->setText(QLatin1Char('#') + QString::number(nr) + QStringLiteral(": ") + tytul);
}

void SzablonWidokuWpisuRozwiniety::aktualizujOszacowanie(OszacowanieWpisu aktualne, OszacowanieWpisu poczatkowe)
{
    twOszacowanie_->setText(tlumacz(oszacowanieJakoTekst(aktualne)) + QLatin1Char('/')
                            + tlumacz(oszacowanieJakoTekst(poczatkowe)));
}

void SzablonWidokuWpisuRozwiniety::aktualizujListeKontrolna()
{
    const ListaKontrolna& lista = wpis()->listaKontrolna();
    twListaKontrolna_->setText(tlumacz("EXPANDED_STORY_TEMPL_LABEL_CHECKLIST_TITLE") + QStringLiteral(" (")
                               + QString::number(lista.liczbaZaznaczonychElementow()) + QLatin1Char('/')
                               + QString::number(lista.liczbaElementow()) + QStringLiteral("):"));
}

void SzablonWidokuWpisuRozwiniety::aktualizujLinki()
{
    twLinki_->setText(tlumacz("EXPANDED_STORY_TEMPL_LABEL_LINKS_AND_FILES_TITLE") + QStringLiteral(" (")
                      + QString::number(wpis()->liczbaLinkow()) + QStringLiteral("):"));
    gornyPasek_->ustawCzyJestLinkLubPlik(wpis()->liczbaLinkow() > 0);
}

void SzablonWidokuWpisuRozwiniety::ustawTytulWSzablonie(const QString& tytul)
{
    aktualizujTytul(wpis()->nrWpisu(), tytul);
}

void SzablonWidokuWpisuRozwiniety::ustawNrWpisuWSzablonie(std::uint64_t nr)
{
    aktualizujTytul(nr, wpis()->tytul());
}

void SzablonWidokuWpisuRozwiniety::ustawTypWpisuWSzablonie(TypWpisu typ)
{
    gornyPasek_->ustawTypWpisu(typ);
}

void SzablonWidokuWpisuRozwiniety::ustawOszacowaniePoczatkoweWSzablonie(OszacowanieWpisu oszacowanie)
{
    aktualizujOszacowanie(wpis()->oszacowanieAktualne(), oszacowanie);
}

void SzablonWidokuWpisuRozwiniety::ustawOszacowanieAktualneWSzablonie(OszacowanieWpisu oszacowanie)
{
    gornyPasek_->ustawOszacowanieAktualne(oszacowanie);
    aktualizujOszacowanie(oszacowanie, wpis()->oszacowaniePoczatkowe());
}

void SzablonWidokuWpisuRozwiniety::ustawStatusWSzablonie(StatusWpisu status)
{
    gornyPasek_->ustawStatus(status);
    teksty::ustawTekst(twStatus_, statusJakoTekst(status));
}

void SzablonWidokuWpisuRozwiniety::ustawOpisWSzablonie(const QString& opis)
{
    gornyPasek_->ustawOpis(opis);
    twOpis_->setText(opis);
    twOpis_->setVisible(!opis.isEmpty());
}

void SzablonWidokuWpisuRozwiniety::ustawDateUtworzeniaWSzablonie(PunktCzasu czas)
{
    twDataUtworzenia_->setText(Narzedzia::dataJakoTekst(czas));
}

void SzablonWidokuWpisuRozwiniety::ustawDateModyfikacjiWSzablonie(PunktCzasu czas)
{
    twDataModyfikacji_->setText(Narzedzia::dataJakoTekst(czas));
}

void SzablonWidokuWpisuRozwiniety::dodajKomentarzDoSzablonu(Komentarz*)
{
    wczytajKomentarzeDoSzablonu();
}

void SzablonWidokuWpisuRozwiniety::wczytajKomentarzeDoSzablonu()
{
    const std::uint64_t liczba = wpis()->liczbaKomentarzy();
    gornyPasek_->ustawCzyJestKomentarz(liczba > 0);
    twKomentarze_->setText(tlumacz("EXPANDED_STORY_TEMPL_LABEL_COMMENTS_TITLE") + QStringLiteral(" (")
                           + QString::number(liczba) + QStringLiteral("):"));
}

void SzablonWidokuWpisuRozwiniety::dodajElementListyKontrolnejDoSzablonu(ElementListyKontrolnej*)
{
    aktualizujListeKontrolna();
}

void SzablonWidokuWpisuRozwiniety::przeniesWyzejElementListyKontrolnejWSzablonie(ElementListyKontrolnej*)
{
}

void SzablonWidokuWpisuRozwiniety::przeniesNizejElementListyKontrolnejWSzablonie(ElementListyKontrolnej*)
{
}

void SzablonWidokuWpisuRozwiniety::aktualizujElementListyKontrolnejWSzablonie(ElementListyKontrolnej*)
{
    aktualizujListeKontrolna();
}

void SzablonWidokuWpisuRozwiniety::usunElementListyKontrolnejZSzablonu(ElementListyKontrolnej*)
{
    aktualizujListeKontrolna();
}

void SzablonWidokuWpisuRozwiniety::dodajLinkDoSzablonu(Link*)
{
    aktualizujLinki();
}

void SzablonWidokuWpisuRozwiniety::wstawLinkDoSzablonu(Link*, std::uint64_t)
{
    aktualizujLinki();
}

void SzablonWidokuWpisuRozwiniety::usunLinkZSzablonu(Link*)
{
    aktualizujLinki();
}

void SzablonWidokuWpisuRozwiniety::aktualizujLinkWSzablonie(Link*)
{
}

void SzablonWidokuWpisuRozwiniety::przeniesLinkPrzedLinkWSzablonie(Link*, Link*)
{
}

void SzablonWidokuWpisuRozwiniety::przeniesLinkZaLinkWSzablonie(Link*, Link*)
{
}

void SzablonWidokuWpisuRozwiniety::aktualizujTlumaczenie()
{
    gornyPasek_->ustawCzyJestKomentarz(wpis()->liczbaKomentarzy() > 0);
}
