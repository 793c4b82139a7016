/*
 * The expanded form of a card: one column holding the top icon bar, the title, the description, a
 * table of details, the checklist, links and stored files, comments, a row of card action buttons
 * and a fold button. The constructor builds every widget first and then fills them through the
 * same notice methods the view calls later, so the first state and each later change take one
 * path. Several notices update two places, the top bar and a text composed from two card fields,
 * reading the other field back from the card. zwolnijPrzedZastapieniem deletes most children and
 * nulls their pointers; the notice methods dereference those pointers unchecked, so no notice may
 * arrive afterwards.
 */
#include "ui/szablon_widoku_wpisu_rozwiniety.h"

#include "core/komentarz.h"
#include "core/lista_kontrolna.h"
#include "core/obsluga_odt.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/dialog_pliku.h"
#include "ui/edycja_elementu_wpisu.h"
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/kontrolki.h"
#include "ui/lista_komentarzy.h"
#include "ui/panel_dodaj_element_listy_kontrolnej.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/przyciski_zawijane.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"
#include "ui/toolkit/uklad_kolumny.h"
#include "ui/widok_elementu_listy_kontrolnej.h"
#include "ui/widok_komentarza.h"
#include "ui/widok_linku.h"
#include "ui/widok_listy_kontrolnej.h"
#include "ui/widok_listy_linkow.h"
#include "ui/widok_wpisu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Line limits handed to the wrapping labels for the title and the description.
constexpr int NAJWIECEJ_LINII_TYTULU = 50;
constexpr int NAJWIECEJ_LINII_OPISU = 500;

// Showing a child of a template that is not shown yet would polish it and lay it out
// now, and again when the template shows: only what changes is touched.
void ustawWidocznosc(QWidget* w, bool widoczny)
{
    // The attribute is set only once show or hide was called on the widget itself, so a child
    // never touched counts as not hidden. Traces: untouched and asked visible gives ukryty false,
    // no call, and it shows with the template; untouched and asked hidden calls setVisible(false);
    // explicitly hidden and asked hidden makes no call.
    const bool ukryty = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->isHidden();
    if (ukryty == widoczny)
        w->setVisible(widoczny);
}

// "Title (n):", composed in the language of the moment.
QString naglowek(const char* klucz, const QString& liczba)
{
    // For example a translated "Comments" and "3" give "Comments (3):".
    return tlumacz(klucz) + QStringLiteral(" (") + liczba + QStringLiteral("):");
}

} // namespace

SzablonWidokuWpisuRozwiniety::SzablonWidokuWpisuRozwiniety(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic)
    : SzablonWidokuWpisu(wpis, widokWpisu, rodzic)
{
    // Must come first: every notice below writes to widgets it creates.
    tworzUI();

    // The number notice composes the title line from the number and the card's title, so no
    // separate title call is needed.
    ustawNrWpisuWSzablonie(wpis->nrWpisu());
    ustawTypWpisuWSzablonie(wpis->typWpisu());
    ustawOszacowaniePoczatkoweWSzablonie(wpis->oszacowaniePoczatkowe());
    ustawOszacowanieAktualneWSzablonie(wpis->oszacowanieAktualne());
    ustawStatusWSzablonie(wpis->status());
    ustawOpisWSzablonie(wpis->opis());
    ustawDateUtworzeniaWSzablonie(wpis->dataUtworzenia());
    ustawDateModyfikacjiWSzablonie(wpis->dataModyfikacji());
    // The three loads each build their item views and then their header count.
    wczytajKomentarzeDoSzablonu();
    wczytajElementyListyKontrolnejDoSzablonu();
    wczytajLinkiDoSzablonu();
}

// ---------------------------------------------------------------------------------------
// Widgets

EtykietaZawijana* SzablonWidokuWpisuRozwiniety::tworzEtykiete(const char* id, QWidget* rodzic, bool tekstUzytkownika)
{
    auto* etykieta = new EtykietaZawijana(rodzic);
    etykieta->setObjectName(QString::fromLatin1(id));
    // Plain text, so markup characters in user text are shown as typed.
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Word breaking only for labels that show user text; the fixed captions keep whole words.
    etykieta->ustawLamanieSlow(tekstUzytkownika);
    return etykieta;
}

QPushButton* SzablonWidokuWpisuRozwiniety::tworzPrzycisk(const char* id, const char* klucz)
{
    auto* przycisk = new QPushButton(this);
    przycisk->setObjectName(QString::fromLatin1(id));
    // Keeps the button from becoming a default button that Enter would press.
    przycisk->setAutoDefault(false);
    teksty::ustawTekst(przycisk, klucz);
    return przycisk;
}

QToolButton* SzablonWidokuWpisuRozwiniety::tworzPrzyciskObrazkowy(QWidget* rodzic, const char* id, const char* obraz,
                                                                  const char* podpowiedz)
{
    auto* przycisk = new QToolButton(rodzic);
    przycisk->setObjectName(QString::fromLatin1(id));
    // Clicks on the action buttons leave keyboard focus where it was.
    przycisk->setFocusPolicy(Qt::NoFocus);
    przycisk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    wyglad::ustawStyl(przycisk, "TOOLBAR_BUTTON");
    obrazy::ustawObraz(przycisk, QString::fromLatin1(obraz));
    teksty::ustawPodpowiedz(przycisk, podpowiedz);
    return przycisk;
}

void SzablonWidokuWpisuRozwiniety::tworzUI()
{
    uklad_ = new UkladKolumny(this, 3);
    Wpis* const wpis = this->wpis();

    gornyPasek_ = new GornyPasekIkonSzablonuWpisu(wpis, widokWpisu(), false, this);
    uklad_->addWidget(gornyPasek_);

    twTytul_ = tworzEtykiete("twTytul", this, true);
    twTytul_->ustawMaksymalnaLiczbeLinii(NAJWIECEJ_LINII_TYTULU);
    QFont czcionka = twTytul_->font();
    // The title alone gets the heaviest font weight.
    czcionka.setWeight(QFont::Black);
    twTytul_->setFont(czcionka);
    uklad_->addWidget(twTytul_);

    liniaPrzedOpisem_ = new HorizontalLine(QStringLiteral("liniaPrzedOpisem"), this);
    uklad_->addWidget(liniaPrzedOpisem_);
    twOpis_ = tworzEtykiete("twOpis", this, true);
    twOpis_->ustawMaksymalnaLiczbeLinii(NAJWIECEJ_LINII_OPISU);
    uklad_->addWidget(twOpis_);

    uklad_->addWidget(new HorizontalLine(QStringLiteral("liniaPrzedSzczegolami"), this));
    auto* szczegoly = new QWidget(this);
    auto* tabela = new QGridLayout(szczegoly);
    tabela->setContentsMargins(0, 0, 0, 0);
    tabela->setHorizontalSpacing(6);
    tabela->setVerticalSpacing(2);
    tabela->setColumnStretch(1, 1);
    // Each call appends one row below the previous ones: the caption, set once from its key, goes
    // top-aligned in column 0, and the value label goes in column 1, the only stretching column.
    // Only the value label is returned, since the notices fill it.
    const auto wiersz = [this, szczegoly, tabela](const char* idTytulu, const char* klucz, const char* idWartosci) {
        EtykietaZawijana* tytul = tworzEtykiete(idTytulu, szczegoly, false);
        teksty::ustawTekst(tytul, klucz);
        EtykietaZawijana* wartosc = tworzEtykiete(idWartosci, szczegoly, false);
        // rowCount() grows with each added row, so the rows follow one another in call order.
        const int w = tabela->rowCount();
        tabela->addWidget(tytul, w, 0, Qt::AlignTop);
        tabela->addWidget(wartosc, w, 1);
        return wartosc;
    };
    twDataUtworzeniaWartosc_ = wiersz("twDataUtworzeniaTytul", "EXPANDED_STORY_TEMPL_LABEL_CREATE_DATE_TITLE",
                                      "twDataUtworzeniaWartosc");
    twDataModyfikacjiWartosc_ = wiersz("twDataModyfikacjiTytul", "EXPANDED_STORY_TEMPL_LABEL_MODIFY_DATE_TITLE",
                                       "twDataModyfikacjiWartosc");
    twStatusWartosc_ = wiersz("twStatusTytul", "EXPANDED_STORY_TEMPL_LABEL_STATE_TITLE", "twStatusWartosc");
    twOszacowanieWartosc_ = wiersz("twOszacowanieTytul", "EXPANDED_STORY_TEMPL_LABEL_ESTIMATION_TITLE",
                                   "twOszacowanieWartosc");
    uklad_->addWidget(szczegoly);

    // Checklist
    uklad_->addWidget(new HorizontalLine(QStringLiteral("liniaPrzedListaKontrolna"), this));
    twListaKontrolnaTytul_ = tworzEtykiete("twListaKontrolnaTytul", this, false);
    uklad_->addWidget(twListaKontrolnaTytul_);
    widokListyKontrolnej_ = new WidokListyKontrolnej(this);
    uklad_->addWidget(widokListyKontrolnej_);
    btnDodajElementListyKontrolnej_ = tworzPrzycisk("btnDodajElementListyKontrolnej",
                                                    "EXPANDED_STORY_TEMPL_BTN_ADD_CHECKLIST_ITEM_TITLE");
    btnDodajElementListyKontrolnej_->setFocusPolicy(Qt::NoFocus);
    // The panel receives the add button that sits below it; it stays hidden until that button is
    // clicked.
    panelDodajElement_ = new PanelDodajElementListyKontrolnej(wpis, btnDodajElementListyKontrolnej_, this);
    panelDodajElement_->hide();
    uklad_->addWidget(panelDodajElement_);
    uklad_->addWidget(btnDodajElementListyKontrolnej_);
    // A click shows the panel and hides the button, so the two are not offered at once.
    connect(btnDodajElementListyKontrolnej_, &QPushButton::clicked, this, [this] {
        panelDodajElement_->wyswietl();
        btnDodajElementListyKontrolnej_->hide();
    });

    // Links and stored files
    uklad_->addWidget(new HorizontalLine(QStringLiteral("liniaPrzedLinkami"), this));
    twLinkiTytul_ = tworzEtykiete("twLinkiTytul", this, false);
    uklad_->addWidget(twLinkiTytul_);
    widokListyLinkow_ = new WidokListyLinkow(this);
    uklad_->addWidget(widokListyLinkow_);
    auto* rzad = new BalancedHLayout(this);
    rzad->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    btnDodajLink_ = tworzPrzycisk("btnDodajLink", "EXPANDED_STORY_TEMPL_BTN_ADD_LINK_TITLE");
    btnDodajPlik_ = tworzPrzycisk("btnDodajPlik", "EXPANDED_STORY_TEMPL_BTN_ADD_FILE_TITLE");
    rzad->dodaj(btnDodajLink_);
    rzad->dodaj(btnDodajPlik_);
    uklad_->addWidget(rzad);
    // Both go through the base commands, which first check that the project lives on disk.
    connect(btnDodajLink_, &QPushButton::clicked, this, [this] { dodajLink(); });
    connect(btnDodajPlik_, &QPushButton::clicked, this, [this] { dodajPlik(); });

    // Comments
    uklad_->addWidget(new HorizontalLine(QStringLiteral("liniaPrzedKomentarzami"), this));
    twKomentarzeTytul_ = tworzEtykiete("twKomentarzeTytul", this, false);
    uklad_->addWidget(twKomentarzeTytul_);
    listaKomentarzy_ = new ListaKomentarzy(this);
    uklad_->addWidget(listaKomentarzy_);
    btnDodajKomentarz_ = tworzPrzycisk("btnDodajKomentarz", "EXPANDED_STORY_TEMPL_BTN_ADD_COMMENT_TITLE");
    btnDodajKomentarz_->setFocusPolicy(Qt::NoFocus);
    uklad_->addWidget(btnDodajKomentarz_);
    connect(btnDodajKomentarz_, &QPushButton::clicked, this, [this] { dodajKomentarz(); });

    // Card actions
    uklad_->addWidget(new HorizontalLine(QStringLiteral("liniaPoKomentarzach"), this));
    auto* akcje = new QWidget(this);
    auto* ukladAkcji = new QHBoxLayout(akcje);
    ukladAkcji->setContentsMargins(0, 0, 0, 0);
    ukladAkcji->setSpacing(0);
    ibUsunWpis_ = tworzPrzyciskObrazkowy(akcje, "ibUsunWpis", "usun", "EXPANDED_STORY_TEMPL_BTN_DELETE_TOOLTIP");
    ibKopiujDoSchowka_ = tworzPrzyciskObrazkowy(akcje, "ibKopiujDoSchowka", "schowek",
                                                "EXPANDED_STORY_TEMPL_BTN_COPY_TO_CLIPBOARD_TOOLTIP");
    ibZapiszDoPDF_ = tworzPrzyciskObrazkowy(akcje, "ibZapiszDoPDF", "plik_odt",
                                            "EXPANDED_STORY_TEMPL_BTN_EXPORT_TO_ODT_TOOLTIP");
    ibAktywnosci_ = tworzPrzyciskObrazkowy(akcje, "ibAktywnosci", "aktywnosc",
                                           "EXPANDED_STORY_TEMPL_BTN_STORY_ACTIVITIES_TOOLTIP");
    ibEdytuj_ = tworzPrzyciskObrazkowy(akcje, "ibEdytuj", "edycja", "EXPANDED_STORY_TEMPL_BTN_EDIT_STORY_TOOLTIP");
    for (QToolButton* b : {ibUsunWpis_, ibKopiujDoSchowka_, ibZapiszDoPDF_, ibAktywnosci_, ibEdytuj_})
        ukladAkcji->addWidget(b);
    uklad_->addWidget(akcje);
    connect(ibUsunWpis_, &QToolButton::clicked, this, [this] { usunWpis(); });
    connect(ibKopiujDoSchowka_, &QToolButton::clicked, this, [this] { kopiujKarteDoSchowka(); });
    // Opens the ODT save dialog; the report is written only when a path comes back.
    connect(ibZapiszDoPDF_, &QToolButton::clicked, this, [this] { eksportujDoODT(); });
    connect(ibAktywnosci_, &QToolButton::clicked, this, [this] { pokazLogAktywnosciKarty(); });
    connect(ibEdytuj_, &QToolButton::clicked, this, [this] { edytujKarte(); });

    btnZwin_ = tworzPrzycisk("btnZwin", "EXPANDED_STORY_TEMPL_BTN_EDIT_STORY_TITLE");
    btnZwin_->setFocusPolicy(Qt::NoFocus);
    teksty::ustawPodpowiedz(btnZwin_, "EXPANDED_STORY_TEMPL_BTN_FOLD_TOOLTIP");
    uklad_->addWidget(btnZwin_);
    // The fold replaces this template from inside this click handler, which is why
    // zwolnijPrzedZastapieniem keeps btnZwin_.
    connect(btnZwin_, &QPushButton::clicked, this, [this] { widokWpisu()->ustawSzablonZwiniety(); });
}

void SzablonWidokuWpisuRozwiniety::zwolnijPrzedZastapieniem()
{
    // Only the top bar, the fold button and the menu switch templates, so nothing else
    // holds a running handler then: it goes at once, and moving what stays out of the
    // view restyles only that. No notice reaches the template any more.
    const QList<QWidget*> dzieci = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children are listed; the grandchildren, such as the detail labels, go with their
    // parents. An open context menu parented here is kept, since it may be the handler asking for
    // the replacement.
    for (QWidget* w : dzieci)
        if (w != gornyPasek_ && w != btnZwin_ && !qobject_cast<QMenu*>(w))
            delete w;
    // Every pointer to a deleted widget is cleared, so the object holds no dangling widget
    // pointers; the notice methods would then dereference null.
    twTytul_ = nullptr;
    liniaPrzedOpisem_ = nullptr;
    twOpis_ = nullptr;
    twDataUtworzeniaWartosc_ = twDataModyfikacjiWartosc_ = twStatusWartosc_ = twOszacowanieWartosc_ = nullptr;
    twListaKontrolnaTytul_ = twLinkiTytul_ = twKomentarzeTytul_ = nullptr;
    widokListyKontrolnej_ = nullptr;
    panelDodajElement_ = nullptr;
    btnDodajElementListyKontrolnej_ = btnDodajLink_ = btnDodajPlik_ = btnDodajKomentarz_ = nullptr;
    widokListyLinkow_ = nullptr;
    listaKomentarzy_ = nullptr;
    ibUsunWpis_ = ibKopiujDoSchowka_ = ibZapiszDoPDF_ = ibAktywnosci_ = ibEdytuj_ = nullptr;
}

// ---------------------------------------------------------------------------------------
// Menu

std::vector<SzablonWidokuWpisu::PozycjaMenu> SzablonWidokuWpisuRozwiniety::pozycjeMenu() const
{
    // The entries in menu order; an entry with Akcja{} and a null key is a separator, and its
    // Akcja is never read.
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
    // Folding is known only to this form, so the base never sees it.
    case Akcja::zwinKarte: widokWpisu()->ustawSzablonZwiniety(); return true;
    // The collapsed form's commands, reported unhandled here.
    case Akcja::rozwinKarte:
    case Akcja::przeniesKarteWyzej:
    case Akcja::przeniesKarteNizej:
    case Akcja::przeniesKarteNaPoczatek:
    case Akcja::przeniesKarteNaKoniec: return false;
    default: return SzablonWidokuWpisu::obsluzAkcje(akcja);
    }
}

// ---------------------------------------------------------------------------------------
// Card actions

void SzablonWidokuWpisuRozwiniety::usunWpis()
{
    // The card moves to the deleted list, whose window may drop this very view.
    usunWpisZKarty(wpis());
}

void SzablonWidokuWpisuRozwiniety::eksportujDoODT()
{
    // A save dialog for .odt files that starts in the home folder and can also list every file.
    ParametryDialoguPliku p;
    p.rodzaj = ParametryDialoguPliku::Rodzaj::zapiszPlik;
    p.tytul = tlumacz("EXPORTTOODTDLG_TITLE");
    p.ikona = QStringLiteral("plik_odt");
    p.folderStartowy = Narzedzia::pobierzFolderDomowy();
    p.domyslneRozszerzenie = QStringLiteral(".odt");
    p.filtry = {{tlumacz("FILEFILTER_ODT_TITLE"), QStringLiteral("*.odt")},
                {tlumacz("FILEFILTER_ALL_FILES_TITLE"), QStringLiteral("*")}};
    // The card pointer is kept only for comparison: czyWidokPokazujeWpis decides whether the view
    // still shows it before the card is touched.
    QPointer<SzablonWidokuWpisuRozwiniety> ja(this);
    QPointer<WidokWpisu> widok(widokWpisu());
    const Wpis* wpis = this->wpis();
    // The callback receives no path when the dialog is cancelled, and then nothing is written.
    DialogPliku::wyswietl(this, p, [ja, widok, wpis](std::optional<QString> sciezka) {
        // The answer comes after the click: the card or its view may be gone by then.
        if (sciezka && ja && czyWidokPokazujeWpis(widok, wpis))
            ja->zapiszRaport(*sciezka);
    });
}

void SzablonWidokuWpisuRozwiniety::zapiszRaport(const QString& sciezka)
{
    // Any standard exception from building or saving the report becomes an error box instead of
    // leaving this method.
    try {
        ObslugaODT raport;
        raport.generujDokumentWpisu(*wpis());
        raport.zapiszPlikODT(sciezka);
    } catch (const std::exception& e) {
        wyswietlKomunikatBleduZWyjatku(komunikatWyjatku(e));
    }
}

// ---------------------------------------------------------------------------------------
// Texts composed from the card

void SzablonWidokuWpisuRozwiniety::ustawTekstTytulu(std::uint64_t nr, const QString& tytul)
{
    // For example number 12 and title "Login" give "#12: Login".
    twTytul_->setText(QLatin1Char('#') + QString::number(nr) + QStringLiteral(": ") + tytul);
}

void SzablonWidokuWpisuRozwiniety::ustawTekstOszacowania(OszacowanieWpisu aktualne, OszacowanieWpisu poczatkowe)
{
    // The current estimate first, then the initial one, each translated, joined by a slash.
    twOszacowanieWartosc_->setText(tlumacz(oszacowanieJakoTekst(aktualne)) + QLatin1Char('/')
                                   + tlumacz(oszacowanieJakoTekst(poczatkowe)));
}

void SzablonWidokuWpisuRozwiniety::aktualizujNaglowekListyKontrolnej()
{
    const ListaKontrolna& lista = wpis()->listaKontrolna();
    // Checked items over all items: 2 checked of 5 gives "(2/5):".
    twListaKontrolnaTytul_->setText(naglowek("EXPANDED_STORY_TEMPL_LABEL_CHECKLIST_TITLE",
                                             QString::number(lista.liczbaZaznaczonychElementow()) + QLatin1Char('/')
                                                 + QString::number(lista.liczbaElementow())));
}

void SzablonWidokuWpisuRozwiniety::aktualizujNaglowekLinkow()
{
    twLinkiTytul_->setText(
        naglowek("EXPANDED_STORY_TEMPL_LABEL_LINKS_AND_FILES_TITLE", QString::number(wpis()->liczbaLinkow())));
}

void SzablonWidokuWpisuRozwiniety::aktualizujNaglowekKomentarzy()
{
    twKomentarzeTytul_->setText(
        naglowek("EXPANDED_STORY_TEMPL_LABEL_COMMENTS_TITLE", QString::number(wpis()->liczbaKomentarzy())));
}

// ---------------------------------------------------------------------------------------
// Notices

void SzablonWidokuWpisuRozwiniety::ustawTytulWSzablonie(const QString& tytul)
{
    // Only the title changed, so the number is read back from the card.
    ustawTekstTytulu(wpis()->nrWpisu(), tytul);
}

void SzablonWidokuWpisuRozwiniety::ustawNrWpisuWSzablonie(std::uint64_t nr)
{
    // The title is read back from the card to compose the full line.
    ustawTekstTytulu(nr, wpis()->tytul());
}

void SzablonWidokuWpisuRozwiniety::ustawTypWpisuWSzablonie(TypWpisu typ)
{
    gornyPasek_->ustawTypWpisu(typ);
}

void SzablonWidokuWpisuRozwiniety::ustawOszacowaniePoczatkoweWSzablonie(OszacowanieWpisu oszacowanie)
{
    // Only the initial estimate changed; the current one is read from the card for the combined
    // text.
    ustawTekstOszacowania(wpis()->oszacowanieAktualne(), oszacowanie);
}

void SzablonWidokuWpisuRozwiniety::ustawOszacowanieAktualneWSzablonie(OszacowanieWpisu oszacowanie)
{
    // The top bar shows only the current estimate, so only this notice updates it.
    gornyPasek_->ustawOszacowanieAktualne(oszacowanie);
    ustawTekstOszacowania(oszacowanie, wpis()->oszacowaniePoczatkowe());
}

void SzablonWidokuWpisuRozwiniety::ustawStatusWSzablonie(StatusWpisu status)
{
    gornyPasek_->ustawStatus(status);
    // The status text is set by translation key, not as a fixed string.
    teksty::ustawTekst(twStatusWartosc_, statusJakoTekst(status));
}

void SzablonWidokuWpisuRozwiniety::ustawOpisWSzablonie(const QString& opis)
{
    gornyPasek_->ustawOpis(opis);
    twOpis_->setText(opis);
    // An empty description hides its label and the line above it, so no empty section is left.
    ustawWidocznosc(twOpis_, !opis.isEmpty());
    ustawWidocznosc(liniaPrzedOpisem_, !opis.isEmpty());
}

void SzablonWidokuWpisuRozwiniety::ustawDateUtworzeniaWSzablonie(PunktCzasu czas)
{
    twDataUtworzeniaWartosc_->setText(Narzedzia::dataJakoTekst(czas));
}

void SzablonWidokuWpisuRozwiniety::ustawDateModyfikacjiWSzablonie(PunktCzasu czas)
{
    twDataModyfikacjiWartosc_->setText(Narzedzia::dataJakoTekst(czas));
}

void SzablonWidokuWpisuRozwiniety::dodajKomentarzDoSzablonu(Komentarz* komentarz)
{
    // The comment view joins the list, the top bar is told a comment exists, and the list is shown
    // in case it was hidden with no comments.
    listaKomentarzy_->dodajWidokKomentrza(new WidokKomentarza(QString(), komentarz, listaKomentarzy_));
    gornyPasek_->ustawCzyJestKomentarz(true);
    ustawWidocznosc(listaKomentarzy_, true);
    aktualizujNaglowekKomentarzy();
}

void SzablonWidokuWpisuRozwiniety::wczytajKomentarzeDoSzablonu()
{
    Wpis* const wpis = this->wpis();
    const std::uint64_t liczba = wpis->liczbaKomentarzy();
    // Views are added in the card's index order.
    for (std::uint64_t i = 0; i < liczba; ++i)
        listaKomentarzy_->dodajWidokKomentrza(
            new WidokKomentarza(QString(), wpis->pobierzKomentarzOIndeksie(i), listaKomentarzy_));
    gornyPasek_->ustawCzyJestKomentarz(liczba > 0);
    // With no comments the list stays hidden and the header shows 0.
    ustawWidocznosc(listaKomentarzy_, liczba > 0);
    aktualizujNaglowekKomentarzy();
}

void SzablonWidokuWpisuRozwiniety::dodajElementListyKontrolnejDoSzablonu(ElementListyKontrolnej* element)
{
    // The header is recounted because the total grew by one.
    widokListyKontrolnej_->dodajWidokElementuListyKontrolnej(
        new WidokElementuListyKontrolnej(QString(), wpis(), element, widokListyKontrolnej_));
    aktualizujNaglowekListyKontrolnej();
}

void SzablonWidokuWpisuRozwiniety::przeniesWyzejElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element)
{
    widokListyKontrolnej_->przeniesWyzejElementListyKontrolnej(element);
}

void SzablonWidokuWpisuRozwiniety::przeniesNizejElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element)
{
    widokListyKontrolnej_->przeniesNizejElementListyKontrolnej(element);
}

void SzablonWidokuWpisuRozwiniety::aktualizujElementListyKontrolnejWSzablonie(ElementListyKontrolnej* element)
{
    // The header is recounted because the element's checked state may have changed.
    widokListyKontrolnej_->aktualizujNizejElementListyKontrolnej(element);
    aktualizujNaglowekListyKontrolnej();
}

void SzablonWidokuWpisuRozwiniety::usunElementListyKontrolnejZSzablonu(ElementListyKontrolnej* element)
{
    widokListyKontrolnej_->usunElementListyKontrolnej(element);
    // The header count follows the card, recounted after the view drops the element.
    aktualizujNaglowekListyKontrolnej();
}

void SzablonWidokuWpisuRozwiniety::wczytajElementyListyKontrolnejDoSzablonu()
{
    Wpis* const wpis = this->wpis();
    const ListaKontrolna& lista = wpis->listaKontrolna();
    for (std::uint64_t i = 0, n = lista.liczbaElementow(); i < n; ++i)
        widokListyKontrolnej_->dodajWidokElementuListyKontrolnej(
            new WidokElementuListyKontrolnej(QString(), wpis, lista.pobierzElementOIndeksie(i), widokListyKontrolnej_));
    aktualizujNaglowekListyKontrolnej();
}

void SzablonWidokuWpisuRozwiniety::dodajLinkDoSzablonu(Link* link)
{
    // The top bar is told before the view is added; the header count is read from the card.
    gornyPasek_->ustawCzyJestLinkLubPlik(true);
    widokListyLinkow_->dodajWidokLinku(new WidokLinku(QString(), wpis(), link, this, widokListyLinkow_));
    aktualizujNaglowekLinkow();
}

void SzablonWidokuWpisuRozwiniety::wstawLinkDoSzablonu(Link* link, std::uint64_t pozycja)
{
    gornyPasek_->ustawCzyJestLinkLubPlik(true);
    // The position is passed on unchanged to the list view.
    widokListyLinkow_->wstawWidokLinku(new WidokLinku(QString(), wpis(), link, this, widokListyLinkow_), pozycja);
    aktualizujNaglowekLinkow();
}

void SzablonWidokuWpisuRozwiniety::usunLinkZSzablonu(Link* link)
{
    widokListyLinkow_->usunLink(link);
    aktualizujNaglowekLinkow();
    // The top bar flag follows the card's own link count, not the views left in the list.
    gornyPasek_->ustawCzyJestLinkLubPlik(wpis()->liczbaLinkow() > 0);
}

void SzablonWidokuWpisuRozwiniety::aktualizujLinkWSzablonie(Link* link)
{
    widokListyLinkow_->aktualizujLink(link);
}

void SzablonWidokuWpisuRozwiniety::przeniesLinkPrzedLinkWSzablonie(Link* przenoszony, Link* kotwica)
{
    widokListyLinkow_->przeniesLinkPrzedLink(przenoszony, kotwica);
}

void SzablonWidokuWpisuRozwiniety::przeniesLinkZaLinkWSzablonie(Link* przenoszony, Link* kotwica)
{
    widokListyLinkow_->przeniesLinkZaLink(przenoszony, kotwica);
}

void SzablonWidokuWpisuRozwiniety::wczytajLinkiDoSzablonu()
{
    Wpis* const wpis = this->wpis();
    const std::uint64_t liczba = wpis->liczbaLinkow();
    // Views are added in the card's index order; the top bar flag is set from the same count.
    for (std::uint64_t i = 0; i < liczba; ++i)
        widokListyLinkow_->dodajWidokLinku(
            new WidokLinku(QString(), wpis, wpis->pobierzLinkOIndeksie(i), this, widokListyLinkow_));
    aktualizujNaglowekLinkow();
    gornyPasek_->ustawCzyJestLinkLubPlik(liczba > 0);
}

void SzablonWidokuWpisuRozwiniety::aktualizujTlumaczenie()
{
    // Here only the top bar's comment flag is re-sent, from the card's count; none of the composed
    // headers or the title line is rebuilt in this method.
    gornyPasek_->ustawCzyJestKomentarz(wpis()->liczbaKomentarzy() > 0);
}
