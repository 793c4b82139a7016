/*
 * Builds and drives the main window: a scrollable board of six status lists under a toolbar and a
 * filter row, with a transparent drag layer stacked over the board. The constructor creates the
 * outer window, the document, the widgets and the per-card dialog registries, then applies the
 * filter, subscribes to the document's name, modification and statistics events, applies the
 * start-up settings and finally creates the keyboard actions that the toolbar buttons share. The
 * six list windows sit in oknaWpisow_ and przelacznikiList_ at matching indices, in the order of
 * the document's global lists, and several lookups rely on that order. Commands that could lose
 * changes go through zapytajONiezapisaneZmiany, whose later answer is guarded by QPointer, and
 * chronione turns exceptions into error boxes. Secondary windows are created on first use and kept
 * for reuse.
 */
#include "ui/glowne_okno.h"

#include "ui/odroczone_usuwanie.h"
#include "ui/okno_dialogu.h"

#include "core/dokument.h"
#include "core/konfiguracja.h"
#include "core/narzedzia.h"
#include "core/statystyki_projektu.h"
#include "core/tlumaczenia.h"
#include "core/zapis_jako.h"
#include "ui/dialog_pliku.h"
#include "ui/kontrolki.h"
#include "ui/okno_aktywnosci.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/okno_konfiguracja.h"
#include "ui/okno_nowy_wpis.h"
#include "ui/okno_o_programie.h"
#include "ui/okno_o_projekcie.h"
#include "ui/okno_ostrzezen.h"
#include "ui/okno_pomoc.h"
#include "ui/okno_statystyki.h"
#include "ui/okno_wpisow.h"
#include "ui/przenoszenie_wpisow.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// Used both for the initial caption and by ustawTytulOkna.
const QString prefiksTytulu = QStringLiteral("Zelvaro - ");
// Counted in code points over the whole label, caption included, not over the project name alone.
constexpr qsizetype maksDlugoscNazwy = 40;

// Lies above the board and receives the mouse events for dragging cards; it paints nothing.
class WarstwaPrzenoszenia : public QWidget {
public:
    explicit WarstwaPrzenoszenia(QWidget* rodzic) : QWidget(rodzic)
    {
        setObjectName(QStringLiteral("warstwaPrzenoszenia"));
        // Nothing is painted behind the layer, so the board below shows through.
        setAttribute(Qt::WA_NoSystemBackground);
        // The board under it receives the mouse; what the board leaves unconsumed reaches
        // the main window, where card dragging (PrzenoszenieWpisow) takes it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

using ekran::piksele;

QString tekstZeStd(const std::string& s)
{
    // The explicit length keeps embedded zero bytes in the text. The bytes are read as UTF-8.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The first `n` characters (code points, not UTF-16 units).
QString pierwszeZnaki(const QString& tekst, qsizetype n)
{
    // Counting code points means a character outside the BMP, which takes two UTF-16 units, counts
    // once and is never split. For example, "ab" followed by one emoji has 4 UTF-16 units but 3
    // code points.
    const QList<uint> znaki = tekst.toUcs4();
    // A text at or under the limit is returned unchanged.
    if (znaki.size() <= n)
        return tekst;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(znaki.constData()), n);
}

qsizetype liczbaZnakow(const QString& tekst)
{
    // Counts the same way pierwszeZnaki cuts, so the length check and the cut in
    // ustawNazweProjektu agree.
    return tekst.toUcs4().size();
}

// Both dialog kinds start in the home folder and offer the project filter first, then all files.
// Only the save kind gets a default extension and a proposed name.
ParametryDialoguPliku parametryDialoguProjektu(ParametryDialoguPliku::Rodzaj rodzaj)
{
    ParametryDialoguPliku p;
    p.rodzaj = rodzaj;
    p.folderStartowy = Narzedzia::pobierzFolderDomowy();
    p.filtry = {{tlumacz("FILEFILTER_ZELV_TITLE"), QStringLiteral("*.zelv")},
                {tlumacz("FILEFILTER_ALL_FILES_TITLE"), QStringLiteral("*")}};
    if (rodzaj == ParametryDialoguPliku::Rodzaj::otworzPlik) {
        p.tytul = tlumacz("OPENPROJECTDLG_TITLE");
        p.ikona = QStringLiteral("wczytaj");
    } else {
        p.tytul = tlumacz("SAVEPROJECTDLG_TITLE");
        p.ikona = QStringLiteral("zapisz_jako");
        p.domyslneRozszerzenie = QStringLiteral(".zelv");
        p.proponowanaNazwa = tlumacz("UNKNOWN_FILE_NAME");
    }
    return p;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Construction

GlowneOkno::GlowneOkno(int szerokosc, int wysokosc, std::vector<std::string> argumenty)
    : argumenty_(std::move(argumenty))
{
    setObjectName(QStringLiteral("glowneOkno"));

    auto* okno = new OknoGlowneUI;
    pamietajPetleOkna(okno);
    okno->setWindowTitle(prefiksTytulu + tlumacz("UNKNOWN_FILE_NAME"));
    okno->resize(szerokosc, wysokosc);
    okno_ = okno;

    // The document resets itself at once; the board list windows do not exist yet.
    dokument_ = std::make_unique<Dokument>(this);

    // The back pointer is set before the widgets are built.
    okno->glowne = this;
    tworzGUI();

    // The registries are created after the document. This is why usunOknaPrzypisaneDoWpisow checks
    // each of them for null.
    listaOkienEdycjiWpisow_ = std::make_unique<ListaOkienEdycjiWpisu>(okno, dokument_.get());
    listaOkienDodawaniaKomentarza_ = std::make_unique<ListaOkienDodawaniaKomentarza>(okno, dokument_.get());
    listaOkienDodawaniaLinkow_ = std::make_unique<ListaOkienDodawaniaLinkow>(okno, dokument_.get());
    listaOkienDodawaniaPlikowDoFStore_ = std::make_unique<ListaOkienDodawaniaPlikowDoFStore>(okno, dokument_.get());

    // Pushes the initial filter to the document: all type toggles checked and empty text.
    filtruj();

    dokument_->onZmienionoNazwePlikuProjektu.przypisz(this);
    dokument_->onZmienionoZmodyfikowanieDokumentu.przypisz(this);
    dokument_->onZmienionoNazweProjektu.przypisz(this);
    dokument_->statystyki.onPrzeliczonoPodstawoweStatystyki.przypisz(this);

    // May load a project before the actions exist. Until tworzAkcje runs, aktualizujStanAkcji
    // walks an empty list, and tworzAkcje sets the real action states at its end.
    poUruchomieniu();

    tworzAkcje();
}

GlowneOkno::~GlowneOkno() = default;

Konfiguracja& GlowneOkno::konfiguracja() const
{
    return Konfiguracja::instancjaLubDomyslna();
}

void GlowneOkno::tworzGUI()
{
    auto* ukladOkna = new QVBoxLayout(okno_);
    ukladOkna->setContentsMargins(0, 0, 0, 0);
    // On a screen too small for the board the window still fits it, and the board scrolls.
    auto* przewijanie = new PrzewijanaTresc(okno_);
    // This widget becomes the content of the scroll area, and the scroll area fills the outer
    // window without margins.
    przewijanie->setWidget(this);
    ukladOkna->addWidget(przewijanie);

    // The frame: the board and, above it, the drag layer, each filling it.
    auto* ramka = new QStackedLayout(this);
    // StackAll shows every page at once, so the board and the drag layer overlap instead of
    // replacing each other.
    ramka->setStackingMode(QStackedLayout::StackAll);
    ramka->setContentsMargins(0, 0, 0, 0);

    ukladGlowny_ = std::make_unique<QWidget>(this);
    ukladGlowny_->setObjectName(QStringLiteral("ukladGlowny"));
    ramka->addWidget(ukladGlowny_.get());
    auto* uklad = new QVBoxLayout(ukladGlowny_.get());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    warstwaPrzenoszenia_ = std::make_unique<WarstwaPrzenoszenia>(this);
    ramka->addWidget(warstwaPrzenoszenia_.get());
    // Making the layer current raises it above the board in StackAll mode.
    ramka->setCurrentWidget(warstwaPrzenoszenia_.get());

    // The toolbar row must be the first item of this layout, because tworzPrzelacznikiList fetches
    // item 0 to append the list toggles to it.
    tworzPasekNarzedzi(uklad);
    tworzWierszInformacjiIFiltru(uklad);

    pasekOkienWpisow_ = new PasekOkienWpisow(ukladGlowny_.get());
    pasekOkienWpisow_->setObjectName(QStringLiteral("pasekOkienWpisow"));
    pasekOkienWpisow_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    uklad->addWidget(pasekOkienWpisow_, 1);

    // The list windows must exist before the toggles, which index oknaWpisow_, and before the drag
    // handler below.
    tworzOknaWpisow();
    tworzPrzelacznikiList();

    // Last, the drag layer's mouse listener.
    const auto& o = oknaWpisow_;
    // The drag handler receives the six lists in the same index order as oknaWpisow_.
    przenoszenieWpisow_ = new PrzenoszenieWpisow(this, warstwaPrzenoszenia_.get(), dokument_.get(),
                                                 {o[0], o[1], o[2], o[3], o[4], o[5]});
    przenoszenieWpisow_->setObjectName(QStringLiteral("przenoszenieWpisow"));
}

QToolButton* GlowneOkno::tworzPrzyciskObrazkowy(const char* id, const char* obraz, const char* podpowiedz,
                                                std::optional<int> lewyMargines)
{
    // Created as a child of the board widget, so it is found later by findChild through its object
    // name.
    auto* przycisk = new FlatImageButton(QString::fromLatin1(id), QString::fromLatin1(obraz), ukladGlowny_.get());
    // Sizes are computed through piksele inside the callback given to skala::wedlugSkali, not as
    // fixed pixel counts. Without a left margin the button gets padding only; this is the form the
    // filter button uses.
    skala::wedlugSkali(przycisk, [przycisk, lewyMargines] {
        const int p = piksele(4);
        const QMargins dopelnienie(p, p, p, p);
        // a toolbar button: 3 points above and below, 0 on the right
        if (lewyMargines)
            wyglad::ustawMarginesyIDopelnienie(przycisk, QMargins(piksele(*lewyMargines), piksele(3), 0, piksele(3)),
                                               dopelnienie);
        else
            wyglad::ustawDopelnienie(przycisk, dopelnienie);
    });
    teksty::ustawPodpowiedz(przycisk, podpowiedz);
    return przycisk;
}

void GlowneOkno::tworzPasekNarzedzi(QBoxLayout* uklad)
{
    auto* wiersz = new QHBoxLayout;
    wiersz->setContentsMargins(0, 0, 0, 0);
    wiersz->setSpacing(0);

    // An entry whose klik is nullptr is connected later in tworzAkcje to the action that shares
    // its id. The ids here must match the table there.
    struct Opis {
        const char* id;
        const char* obraz;
        const char* podpowiedz;
        int lewyMargines;
        std::function<void()> klik;
    };
    const std::vector<Opis> opisy = {
        {"ibNowyProjekt", "projekt_nowy", "MAINWIN_BTN_TOOLTIP_NEW_PROJECT", 2, nullptr},
        {"ibWczytajProjekt", "wczytaj", "MAINWIN_BTN_TOOLTIP_OPEN_PROJECT", 2, nullptr},
        {"ibZapiszProjekt", "zapisz", "MAINWIN_BTN_TOOLTIP_SAVE_PROJECT", 2, nullptr},
        {"ibZapiszProjektJako", "zapisz_jako", "MAINWIN_BTN_TOOLTIP_SAVE_PROJECT_AS", 2,
         [this] { zapiszDokumentJako(false, false, {}); }},
        {"ibOProjekcie", "projekt_informacje", "MAINWIN_BTN_TOOLTIP_ABOUT_PROJECT", 8,
         [this] { wyswietlOknoOProjekcie(); }},
        {"ibStatystyki", "statystyki", "MAINWIN_BTN_TOOLTIP_PROJECT_STATS", 2, [this] { wyswietlOknoStatystyki(); }},
        {"ibAktywnosci", "aktywnosc", "MAINWIN_BTN_TOOLTIP_ACTIVITIES", 2, [this] { wyswietlOknoAktywnosci(); }},
        {"ibNowyWpis", "wpis_nowy", "MAINWIN_BTN_TOOLTIP_NEW_ISSUE", 8, nullptr},
        {"ibKonfiguracja", "ustawienia_programu", "MAINWIN_BTN_TOOLTIP_PROGRAM_CONFIG", 8,
         [this] { wyswietlOknoKonfiguracja(); }},
        {"ibOProgramie", "o_programie", "MAINWIN_BTN_TOOLTIP_ABOUT_PROGRAM", 2, [this] { wyswietlOknoOProgramie(); }},
        {"ibPomoc", "pomoc", "MAINWIN_BTN_TOOLTIP_HELP", 2, nullptr},
    };
    for (const Opis& opis : opisy) {
        // 2 points on the left, 8 before a group
        QToolButton* przycisk = tworzPrzyciskObrazkowy(opis.id, opis.obraz, opis.podpowiedz, opis.lewyMargines);
        // The stretch added after the loop keeps the buttons packed at the left.
        wiersz->addWidget(przycisk, 0, Qt::AlignLeft | Qt::AlignVCenter);
        if (opis.klik)
            connect(przycisk, &QToolButton::clicked, this, opis.klik);
    }
    wiersz->addStretch(1);
    uklad->addLayout(wiersz);
}

void GlowneOkno::tworzWierszInformacjiIFiltru(QBoxLayout* uklad)
{
    auto* wiersz = new QHBoxLayout;
    // Order in the row: the two labels, a spacer, the filter button, the text editor, then one
    // toggle per card type.
    skala::wedlugSkali(wiersz, [wiersz] {
        wiersz->setContentsMargins(piksele(2), 0, piksele(2), piksele(2));
        wiersz->setSpacing(piksele(2));
    });
    wiersz->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* etykiety = new QVBoxLayout;
    etykiety->setSpacing(0);
    twNazwaProjektu_ = new QLabel(ukladGlowny_.get());
    twNazwaProjektu_->setObjectName(QStringLiteral("twNazwaProjektu"));
    twNazwaProjektu_->setTextFormat(Qt::PlainText);
    teksty::ustawTekst(twNazwaProjektu_, "MAINWIN_TEXTWGET_TITLE_PROJECT_NAME");
    twPostepProjektu_ = new QLabel(ukladGlowny_.get());
    twPostepProjektu_->setObjectName(QStringLiteral("twPostepProjektu"));
    twPostepProjektu_->setTextFormat(Qt::PlainText);
    teksty::ustawTekst(twPostepProjektu_, "MAINWIN_TEXTWGET_TITLE_PROJECT_PROGRESS");
    etykiety->addWidget(twNazwaProjektu_);
    etykiety->addWidget(twPostepProjektu_);
    wiersz->addLayout(etykiety);

    // spacer of weight 2 against the editor's 1
    auto* odstep = new QWidget(ukladGlowny_.get());
    odstep->setMinimumWidth(10);
    odstep->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    wiersz->addWidget(odstep, 2);

    // This button always filters, while the text editor and the toggles filter only through
    // filtrujPoZmianie.
    ibFiltruj_ = tworzPrzyciskObrazkowy("ibFiltruj", "filtruj", "MAINWIN_BTN_TOOLTIP_FILTER");
    connect(ibFiltruj_, &QToolButton::clicked, this, [this] { filtruj(); });
    wiersz->addWidget(ibFiltruj_);

    elFiltrTekstowy_ = new QLineEdit(ukladGlowny_.get());
    elFiltrTekstowy_->setObjectName(QStringLiteral("elFiltrTekstowy"));
    elFiltrTekstowy_->setAlignment(Qt::AlignCenter);
    elFiltrTekstowy_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    teksty::ustawPodpowiedz(elFiltrTekstowy_, "MAINWIN_EDIT_TOOLTIP_FILTER_TEXT_FILTER");
    connect(elFiltrTekstowy_, &QLineEdit::textChanged, this, [this] { filtrujPoZmianie(); });
    wiersz->addWidget(elFiltrTekstowy_, 1);

    struct Filtr {
        const char* id;
        const char* obraz;
        const char* podpowiedz;
        // The bit this toggle contributes to the filter mask in filtruj.
        std::uint64_t typ;
    };
    // The second and third toggles share their id.
    const Filtr filtry[] = {
        {"icbFiltrPokazFunkcjonalnosci", "funkcjonalnosc", "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_FEATURES", 2},
        {"icbFiltrPokazBledy", "blad", "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_BUGS", 1},
        {"icbFiltrPokazBledy", "infrastruktura", "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_INFRASTRUCTURE_JOBS", 4},
        {"icbFiltrPokazWydanie", "wydanie", "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_RELEASES", 8},
        {"icbFiltrPokazInne", "inne", "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_OTHERS", 16},
        {"icbFiltrPokazKamienMilowy", "milestone", "MAINWIN_BTN_TOOLTIP_FILTER_SHOW_HIDE_MILESTONES", 32},
    };
    for (const Filtr& f : filtry) {
        // image check button: stays pressed while its type is shown
        auto* przycisk = new QToolButton(ukladGlowny_.get());
        przycisk->setObjectName(QString::fromLatin1(f.id));
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setCheckable(true);
        przycisk->setChecked(true);
        przycisk->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        obrazy::ustawObraz(przycisk, QString::fromLatin1(f.obraz));
        wyglad::ustawStyl(przycisk, "BUTTON_CHECK_TRANSPARENT");
        teksty::ustawPodpowiedz(przycisk, f.podpowiedz);
        connect(przycisk, &QToolButton::clicked, this, [this] { filtrujPoZmianie(); });
        wiersz->addWidget(przycisk);
        // Pairs each bit with its button for filtruj. For example, with only the bug and release
        // toggles checked the mask is 1 | 8 = 9.
        filtryTypow_.emplace_back(f.typ, przycisk);
    }
    uklad->addLayout(wiersz);
}

void GlowneOkno::tworzOknaWpisow()
{
    struct Opis {
        const char* id;
        const char* klucz;
        GlobalnaListaWpisow* lista;
        StatusWpisu status;
    };
    Dokument& d = *dokument_;
    // The order here fixes the indices 0 to 5 used by oknoArchiwum through oknoUsuniete, by
    // oknoWpisow, by tworzPrzelacznikiList and by the drag handler.
    const Opis opisy[] = {
        {"oknoWpisowArchiwum", "STORYLISTWIN_TITLE_ARCHIVE", &d.globalnaListaArchiwum, StatusWpisu::zarchiwizowany},
        {"oknoWpisowZrobione", "STORYLISTWIN_TITLE_DONE", &d.globalnaListaZrobione, StatusWpisu::zakonczony},
        {"oknoWpisowWTrakcie", "STORYLISTWIN_TITLE_IN_PROGRESS", &d.globalnaListaWTrakcie, StatusWpisu::rozpoczety},
        {"oknoWpisowZaakceptowane", "STORYLISTWIN_TITLE_ACCEPTED", &d.globalnaListaZaakceptowane,
         StatusWpisu::doOszacowania},
        {"oknoWpisowNowe", "STORYLISTWIN_TITLE_NEW", &d.globalnaListaNowe, StatusWpisu::nowy},
        {"oknoWpisowUsuniete", "STORYLISTWIN_TITLE_DELETED", &d.globalnaListaUsuniete, StatusWpisu::usuniety},
    };
    // Keeps the table length and the array size equal at compile time.
    static_assert(std::size(opisy) == std::tuple_size_v<decltype(oknaWpisow_)>);
    for (std::size_t i = 0; i < std::size(opisy); ++i) {
        const Opis& o = opisy[i];
        auto* okno = new OknoWpisow(QString::fromLatin1(o.id), o.klucz, o.lista, pasekOkienWpisow_);
        const StatusWpisu status = o.status;
        // The status is captured by value, so a list's add-card button opens the new-card dialog
        // preset to that list's status; the accepted list, for example, gives doOszacowania.
        okno->onAddCardClick = [this, status](ListaKart*) { wyswietlOknoNowyWpis(status); };
        okno->ustawPoleceniaGlownegoOkna(this);
        pasekOkienWpisow_->dodaj(okno);
        oknaWpisow_[i] = okno;
    }
}

OknoWpisow* GlowneOkno::oknoWpisow(const GlobalnaListaWpisow& lista) const
{
    const Dokument& d = *dokument_;
    // Must list the document's lists in the same order as tworzOknaWpisow.
    const GlobalnaListaWpisow* listy[] = {&d.globalnaListaArchiwum, &d.globalnaListaZrobione,
                                          &d.globalnaListaWTrakcie, &d.globalnaListaZaakceptowane,
                                          &d.globalnaListaNowe,     &d.globalnaListaUsuniete};
    // Matches by address. A list that is not one of the six gives nullptr.
    for (std::size_t i = 0; i < std::size(listy); ++i)
        if (listy[i] == &lista)
            return oknaWpisow_[i];
    return nullptr;
}

void GlowneOkno::tworzPrzelacznikiList()
{
    struct Opis {
        const char* id;
        const char* tekst;
        const char* podpowiedz;
        bool widoczne;
    };
    const Opis opisy[] = {
        {"cbPokazArchiwum", "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_ARCHIVE",
         "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_ARCHIVE", false},
        {"cbPokazZrobione", "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_DONE", "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_DONE",
         true},
        {"cbPokazWTrakcie", "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_IN_PROGRESS",
         "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_IN_PROGRESS", true},
        {"cbPokazZaakceptowane", "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_ACCEPTED",
         "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_ACCEPTED", true},
        {"cbPokazNowe", "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_NEW", "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_NEW", true},
        {"cbPokazUsuniete", "MAINWIN_BTN_TITLE_SHOWHIDE_STORYLIST_DELETED",
         "MAINWIN_BTN_TOOLTIP_SHOWHIDE_STORYLIST_DELETED", false},
    };
    // Depends on tworzPasekNarzedzi having added the toolbar row first to the board layout.
    auto* wiersz = static_cast<QBoxLayout*>(ukladGlowny_->layout()->itemAt(0)->layout());
    for (std::size_t i = 0; i < std::size(opisy); ++i) {
        const Opis& o = opisy[i];
        auto* przelacznik = new CheckButton(QString::fromLatin1(o.id), o.tekst, ukladGlowny_.get());
        przelacznik->setFocusPolicy(Qt::NoFocus);
        // never narrower than its text: the window grows its minimum width instead
        przelacznik->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
        teksty::ustawPodpowiedz(przelacznik, o.podpowiedz);
        wiersz->addWidget(przelacznik);
        przelacznikiList_[i] = przelacznik;
        // Index i pairs the toggle with its list window. The archive and deleted lists start
        // hidden.
        OknoWpisow* okno = oknaWpisow_[i];
        okno->setVisible(o.widoczne);
        // The initial check state is set before the toggled connection exists, so building the
        // toggles does not call wyswietlOknoWpisow.
        przelacznik->setChecked(o.widoczne);
        connect(przelacznik, &QPushButton::toggled, this,
                [this, okno](bool zaznaczony) { wyswietlOknoWpisow(okno, zaznaczony); });
    }
}

void GlowneOkno::tworzAkcje()
{
    struct Opis {
        Akcja id;
        const char* etykieta;
        QKeySequence skrot;
    };
    const Opis opisy[] = {
        {Akcja::nowyPlik, "ACTION_NEW_PROJECT", QKeySequence()},
        {Akcja::wczytajProjekt, "ACTION_OPEN_PROJECT", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Akcja::zapiszProjekt, "ACTION_SAVE_PROJECT", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Akcja::nowyWpis, "ACTION_NEW_STORY", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Akcja::pomoc, "ACTION_HELP", QKeySequence(Qt::Key_F1)},
    };
    for (const Opis& o : opisy) {
        auto* a = new QAction(tlumacz(o.etykieta), okno_);
        // The id is kept in the action's data, where handleAction, akcja and
        // handleActionStateRequest read it back as an int.
        a->setData(static_cast<int>(o.id));
        a->setShortcut(o.skrot);
        // The shortcut works while the outer window is the active window.
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, a] { handleAction(a); });
        okno_->addAction(a);
        akcje_.push_back(a);
    }

    // The toolbar's command buttons trigger their actions and follow their state.
    const std::pair<const char*, Akcja> przyciski[] = {{"ibNowyProjekt", Akcja::nowyPlik},
                                                       {"ibWczytajProjekt", Akcja::wczytajProjekt},
                                                       {"ibZapiszProjekt", Akcja::zapiszProjekt},
                                                       {"ibNowyWpis", Akcja::nowyWpis},
                                                       {"ibPomoc", Akcja::pomoc}};
    for (const auto& [id, idAkcji] : przyciski) {
        // Looks up the button by the id given in tworzPasekNarzedzi.
        auto* przycisk = ukladGlowny_->findChild<QToolButton*>(QString::fromLatin1(id));
        QAction* a = akcja(idAkcji);
        connect(przycisk, &QToolButton::clicked, a, &QAction::trigger);
        // QAction::changed fires on setEnabled, so the button's enabled state follows the
        // action's.
        connect(a, &QAction::changed, przycisk, [przycisk, a] { przycisk->setEnabled(a->isEnabled()); });
    }
    // Sets every action's initial state, including Save, which may depend on a project loaded at
    // start-up.
    aktualizujStanAkcji();
}

QAction* GlowneOkno::akcja(Akcja id) const
{
    // A linear search over the few actions. An unknown id gives nullptr.
    for (QAction* a : akcje_)
        if (a->data().toInt() == static_cast<int>(id))
            return a;
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// What the document calls

InterfejsOknaWpisow* GlowneOkno::oknoArchiwum()
{
    // The fixed indices follow the table order in tworzOknaWpisow.
    return oknaWpisow_[0];
}

InterfejsOknaWpisow* GlowneOkno::oknoZrobione()
{
    return oknaWpisow_[1];
}

InterfejsOknaWpisow* GlowneOkno::oknoWTrakcie()
{
    return oknaWpisow_[2];
}

InterfejsOknaWpisow* GlowneOkno::oknoZaakceptowane()
{
    return oknaWpisow_[3];
}

InterfejsOknaWpisow* GlowneOkno::oknoNowe()
{
    return oknaWpisow_[4];
}

InterfejsOknaWpisow* GlowneOkno::oknoUsuniete()
{
    return oknaWpisow_[5];
}

void GlowneOkno::usunOknaPrzypisaneDoWpisow()
{
    // A card view being dragged shows a card that the reset is about to destroy.
    if (przenoszenieWpisow_)
        przenoszenieWpisow_->porzuc();
    // The document resets itself in its constructor, before the registries exist.
    if (listaOkienEdycjiWpisow_)
        listaOkienEdycjiWpisow_->usunWszystkieOkna();
    if (listaOkienDodawaniaKomentarza_)
        listaOkienDodawaniaKomentarza_->usunWszystkieOkna();
    if (listaOkienDodawaniaLinkow_)
        listaOkienDodawaniaLinkow_->usunWszystkieOkna();
    if (listaOkienDodawaniaPlikowDoFStore_)
        listaOkienDodawaniaPlikowDoFStore_->usunWszystkieOkna();
    // The project window is hidden but kept for reuse.
    if (oknoOProjekcie_)
        oknoOProjekcie_->ukryj();
}

// ---------------------------------------------------------------------------------------
// Title and labels

void GlowneOkno::ustawTytulOkna()
{
    // Returns without effect when the window or the document does not exist yet.
    if (!okno_ || !dokument_)
        return;
    const std::string& sciezka = dokument_->nazwaPlikuProjektu();
    QString tytul = prefiksTytulu;
    // A star marks unsaved changes, for example "Zelvaro - *plan.zelv"; an unsaved new project
    // shows the translated unknown-file name instead.
    if (dokument_->czyDokumentZmodyfikowany())
        tytul += QLatin1Char('*');
    tytul += sciezka.empty() ? tlumacz("UNKNOWN_FILE_NAME") : tekstZeStd(sciezka);
    okno_->setWindowTitle(tytul);
}

void GlowneOkno::ustawNazweProjektu()
{
    if (!twNazwaProjektu_ || !dokument_)
        return;
    QString tekst = tlumacz("MAINWIN_TEXTWGET_TITLE_PROJECT_NAME") + QLatin1Char(' ') + dokument_->nazwaProjektu();
    // Example: caption plus name of 45 code points gives the first 40 followed by "...", 43 in
    // all.
    if (liczbaZnakow(tekst) > maksDlugoscNazwy)
        tekst = pierwszeZnaki(tekst, maksDlugoscNazwy) + QStringLiteral("...");
    // Removes the key that teksty::ustawTekst attached, so the label counts as composed text and a
    // language change rebuilds it through this method, not from the key.
    twNazwaProjektu_->setProperty("kluczTekstu", QVariant());
    twNazwaProjektu_->setText(tekst);
}

void GlowneOkno::ustawPostepProjektu(StatystykiProjektu& statystyki)
{
    if (!twPostepProjektu_)
        return;
    // Gives the caption, the percentage of finished cards with 2 as the digits argument, then
    // finished/total without deleted cards; 3 finished out of 8 gives "... 37.50% (3/8)".
    const QString tekst = tlumacz("MAINWIN_TEXTWGET_TITLE_PROJECT_PROGRESS") + QLatin1Char(' ')
                          + Narzedzia::liczbaJakoTekst(statystyki.procentWykonaniaWgLiczbyWpisow(), 2)
                          + QStringLiteral("% (") + QString::number(statystyki.liczbaWpisowZakonczonych())
                          + QLatin1Char('/') + QString::number(statystyki.calkowitaLiczbaWpisowBezUsunietych())
                          + QLatin1Char(')');
    // Also clears the key, for the same reason as in ustawNazweProjektu.
    twPostepProjektu_->setProperty("kluczTekstu", QVariant());
    if (twPostepProjektu_->text() != tekst)
        twPostepProjektu_->setText(tekst);
}

void GlowneOkno::zmienionoNazweProjektu(const QString&)
{
    ustawNazweProjektu();
}

void GlowneOkno::zmienionoNazwePlikuProjektu(const std::string&)
{
    ustawTytulOkna();
}

void GlowneOkno::zmienionoZmodyfikowanieDokumentu(bool)
{
    // A change in the modified flag updates both the star in the caption and whether Save is
    // enabled.
    ustawTytulOkna();
    aktualizujStanAkcji();
}

void GlowneOkno::przeliczonoPodstawoweStatystyki(StatystykiProjektu& statystyki)
{
    ustawPostepProjektu(statystyki);
}

void GlowneOkno::wyswietl()
{
    if (okno_)
        okno_->show();
}

// ---------------------------------------------------------------------------------------
// Message boxes and the guard

void GlowneOkno::wyswietlPytanie(const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje,
                                 int domyslna, OknoKomunikatu::Sluchacz sluchacz)
{
    // Without an outer window nothing is shown and the listener is dropped, so the caller gets no
    // answer at all.
    if (!okno_)
        return;
    OknoKomunikatu::wyswietl(okno_, tytul, tekst, std::move(akcje), domyslna, std::move(sluchacz));
}

void GlowneOkno::wyswietlKomunikatBledu(const QString& przetlumaczonyTekst)
{
    if (okno_)
        OknoKomunikatu::wyswietlBlad(okno_, przetlumaczonyTekst);
}

void GlowneOkno::wyswietlKomunikatBleduZWyjatku(const QString& tekst)
{
    wyswietlKomunikatBledu(tekst);
}

// Only std::exception is caught and turned into an error box; any other exception propagates.
// Returns true only when the action completed.
bool GlowneOkno::chronione(const std::function<void()>& dzialanie)
{
    try {
        dzialanie();
        return true;
    } catch (const std::exception& e) {
        wyswietlKomunikatBleduZWyjatku(komunikatWyjatku(e));
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Project commands

void GlowneOkno::zapytajONiezapisaneZmiany(std::function<void()> dalej, bool zamknijPotem, bool nowyProjektPotem,
                                           const std::string& sciezkaDoOtwarciaPotem)
{
    // The answer arrives after this call returns, so the lambda checks that the main window still
    // exists before using it.
    QPointer<GlowneOkno> ja(this);
    wyswietlPytanie(tlumacz("MESSAGEBOX_TITLE_SAVE_DOCUMENT_QUESTION"),
                    tlumacz("MAINWIN_MESSAGEBOX_UNSAVED_CHANGES_QUESTION"),
                    {AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}, 0,
                    [ja, dalej = std::move(dalej), zamknijPotem, nowyProjektPotem,
                     sciezkaDoOtwarciaPotem](AkcjaKomunikatu odpowiedz) {
                        if (!ja)
                            return;
                        ja->chronione([&] {
                            switch (odpowiedz) {
                            // Yes on a project with no file yet goes to Save As, carrying the
                            // three follow-up flags in place of dalej, which that route never
                            // calls.
                            case AkcjaKomunikatu::tak: {
                                const std::string sciezka = ja->dokument_->nazwaPlikuProjektu();
                                if (sciezka.empty()) {
                                    ja->zapiszDokumentJako(zamknijPotem, nowyProjektPotem, sciezkaDoOtwarciaPotem);
                                    return;
                                }
                                ja->dokument_->zapiszPlik(sciezka);
                                // dalej runs only if saving cleared the modified flag. A save that
                                // throws is reported by chronione and does not continue.
                                if (!ja->dokument_->czyDokumentZmodyfikowany())
                                    dalej();
                                return;
                            }
                            // No continues without saving. Cancel, or any other answer, does
                            // nothing.
                            case AkcjaKomunikatu::nie: dalej(); return;
                            default: return;
                            }
                        });
                    });
}

void GlowneOkno::nowyProjektZeSprawdzeniemZmodyfikowaniaAktualnego()
{
    // An unmodified document is reset at once, without a question.
    if (!dokument_->czyDokumentZmodyfikowany()) {
        dokument_->nowy();
        return;
    }
    QPointer<GlowneOkno> ja(this);
    zapytajONiezapisaneZmiany(
        [ja] {
            if (ja)
                ja->dokument_->nowy();
        },
        false, true, {});
}

void GlowneOkno::wczytajProjektZeSprawdzeniemZmodyfikowaniaAktualnego(const std::string& sciezka)
{
    // An empty path is ignored before any question is asked.
    if (sciezka.empty())
        return;
    if (!dokument_->czyDokumentZmodyfikowany()) {
        wczytajProjekt(sciezka);
        return;
    }
    QPointer<GlowneOkno> ja(this);
    zapytajONiezapisaneZmiany(
        [ja, sciezka] {
            if (ja)
                ja->wczytajProjekt(sciezka);
        },
        false, false, sciezka);
}

void GlowneOkno::wczytajProjekt(const std::string& sciezka)
{
    if (sciezka.empty())
        return;
    QStringList komunikaty;
    // Load errors become an error box. Non-fatal problems are collected in komunikaty.
    const bool wczytano = chronione([&] {
        dokument_->wczytajZJSON(sciezka, komunikaty);
        if (okno_)
            okno_->update();
    });
    // The warnings window appears only after a successful load that produced warnings.
    if (!wczytano || komunikaty.empty())
        return;
    // Created once and reused for later loads.
    if (!oknoOstrzezen_) {
        oknoOstrzezen_ = std::make_unique<OknoOstrzezen>(650, 400, okno_);
        oknoOstrzezen_->setParent(this);
        oknoOstrzezen_->setObjectName(QStringLiteral("oknoOstrzezen"));
    }
    oknoOstrzezen_->wczytajOstrzezenia(komunikaty);
    oknoOstrzezen_->wyswietl();
}

void GlowneOkno::otworzProjekt()
{
    QPointer<GlowneOkno> ja(this);
    // The file dialog answers later. Cancel gives an empty optional and does nothing; a chosen
    // file still passes the unsaved-changes check.
    DialogPliku::wyswietl(okno_, parametryDialoguProjektu(ParametryDialoguPliku::Rodzaj::otworzPlik),
                          [ja](std::optional<QString> sciezka) {
                              if (ja && sciezka)
                                  ja->wczytajProjektZeSprawdzeniemZmodyfikowaniaAktualnego(sciezka->toStdString());
                          });
}

void GlowneOkno::zapiszProjekt()
{
    const std::string sciezka = dokument_->nazwaPlikuProjektu();
    // A project never saved goes to Save As with no follow-ups.
    if (sciezka.empty()) {
        zapiszDokumentJako(false, false, {});
        return;
    }
    // Saves in place, and errors become an error box.
    chronione([&] { dokument_->zapiszPlik(sciezka); });
}

void GlowneOkno::zapiszDokumentJako(bool zamknijPotem, bool nowyProjektPotem, const std::string& sciezkaDoOtwarciaPotem)
{
    QPointer<GlowneOkno> ja(this);
    // The follow-up flags travel through the dialog's answer to zapiszJako.
    DialogPliku::wyswietl(okno_, parametryDialoguProjektu(ParametryDialoguPliku::Rodzaj::zapiszPlik),
                          [ja, zamknijPotem, nowyProjektPotem, sciezkaDoOtwarciaPotem](std::optional<QString> sciezka) {
                              if (ja && sciezka)
                                  ja->zapiszJako(*sciezka, zamknijPotem, nowyProjektPotem, sciezkaDoOtwarciaPotem);
                          });
}

void GlowneOkno::zapiszJako(const QString& wybranaSciezka, bool zamknijPotem, bool nowyProjektPotem,
                            const std::string& sciezkaDoOtwarciaPotem)
{
    // The follow-ups run only after a successful save, in the order close, new project, open file.
    if (!chronione([&] { zapiszProjektJako(*dokument_, wybranaSciezka); }))
        return;
    if (zamknijPotem)
        zamknijOkno();
    if (nowyProjektPotem && dokument_)
        dokument_->nowy();
    if (!sciezkaDoOtwarciaPotem.empty() && dokument_)
        wczytajProjekt(sciezkaDoOtwarciaPotem);
}

void GlowneOkno::obsluzUpuszczonePliki(const std::vector<std::string>& sciezki, QWidget* okno)
{
    if (sciezki.empty())
        return;
    // Drops aimed at a window other than the main one are ignored; a null window counts as the
    // main one.
    if (okno && okno != okno_)
        return;
    // A modal window takes all input; the platform delivers no drop then.
    if (QApplication::activeModalWidget())
        return;
    // Of several dropped files only the last one is opened.
    wczytajProjektZeSprawdzeniemZmodyfikowaniaAktualnego(sciezki.back());
}

// ---------------------------------------------------------------------------------------
// Start-up and closing

void GlowneOkno::poUruchomieniu()
{
    Konfiguracja& k = konfiguracja();
    // With no argument after the program's own, the configured start-up file may be loaded.
    // Otherwise the first argument is used instead.
    if (argumenty_.size() <= 1) {
        if (k.dzialaniePoUruchomieniu == DzialaniePoUruchomieniu::wyswietlOstatniProjekt
            || k.dzialaniePoUruchomieniu == DzialaniePoUruchomieniu::wyswietlWybranyProjekt)
            wczytajProjekt(k.plikDoOtwarcia);
    } else {
        const QString argument = tekstZeStd(argumenty_[1]);
        // A relative argument is resolved against the current directory and cleaned, so
        // "../a/./p.zelv" run from /x/y becomes /x/a/p.zelv.
        wczytajProjekt(QDir::cleanPath(QDir::current().absoluteFilePath(argument)).toStdString());
    }

    if (!okno_)
        return;
    // Each coordinate is applied separately; an unset one keeps the current value. For example, X
    // = 100 with Y unset moves to (100, current y).
    if (k.oknoX != Konfiguracja::pozycjaNieustawiona || k.oknoY != Konfiguracja::pozycjaNieustawiona) {
        const QPoint teraz = okno_->pos();
        okno_->move(k.oknoX != Konfiguracja::pozycjaNieustawiona ? k.oknoX : teraz.x(),
                    k.oknoY != Konfiguracja::pozycjaNieustawiona ? k.oknoY : teraz.y());
    }
    // The saved size is applied only when both sides are positive.
    if (k.oknoSzerokosc > 0 && k.oknoWysokosc > 0)
        okno_->resize(k.oknoSzerokosc, k.oknoWysokosc);
    // 2 is the value przedZamknieciem stores for a maximised window.
    if (k.stanOkna == 2)
        okno_->maksymalizujPrzedPokazaniem();
}

void GlowneOkno::przedZamknieciem()
{
    if (!okno_)
        return;
    Konfiguracja& k = konfiguracja();
    // The last project is remembered only under the "show last project" start-up choice. An
    // unsaved project stores an empty name.
    if (k.dzialaniePoUruchomieniu == DzialaniePoUruchomieniu::wyswietlOstatniProjekt)
        k.plikDoOtwarcia = dokument_->nazwaPlikuProjektu();
    const Qt::WindowStates stan = okno_->windowState();
    // Minimised is checked before maximised, and anything else is stored as 1.
    k.stanOkna = (stan & Qt::WindowMinimized) ? 3 : (stan & Qt::WindowMaximized) ? 2 : 1;
    // A maximised window keeps the user's own rectangle for when it is restored.
    const GeometriaOkna g = okno_->geometriaDoZapisu();
    // A geometry without a position stores pozycjaNieustawiona, so the next start keeps the
    // default placement.
    k.oknoX = g.pozycja ? g.pozycja->x() : Konfiguracja::pozycjaNieustawiona;
    k.oknoY = g.pozycja ? g.pozycja->y() : Konfiguracja::pozycjaNieustawiona;
    k.oknoSzerokosc = g.rozmiar.width();
    k.oknoWysokosc = g.rozmiar.height();
}

void GlowneOkno::obsluzProsbeOZamkniecie(bool& mozeZamknac)
{
    // Settings are recorded on every close request, even one that is then refused.
    przedZamknieciem();
    // zamykanieZatwierdzone_, set by zamknijOkno, lets the close that follows a confirmed answer
    // pass without a second question.
    if (zamykanieZatwierdzone_ || !dokument_->czyDokumentZmodyfikowany()) {
        mozeZamknac = true;
        return;
    }
    // The close is refused for now. If the user's answer allows it, zamknijOkno closes the window
    // later.
    mozeZamknac = false;
    QPointer<GlowneOkno> ja(this);
    zapytajONiezapisaneZmiany(
        [ja] {
            if (ja)
                ja->zamknijOkno();
        },
        true, false, {});
}

void GlowneOkno::zamknijOkno()
{
    if (!okno_)
        return;
    // The flag is set before close() so that a close request raised by it is accepted. It is
    // cleared again if the window refuses to close.
    zamykanieZatwierdzone_ = true;
    const bool zamknieto = okno_->close();
    if (!zamknieto)
        zamykanieZatwierdzone_ = false;
}

void GlowneOkno::obsluzZamkniecie()
{
    // Non-modal secondary windows are hidden here once they exist; the modal ones
    // (statistics, load warnings) cannot be open now.
    if (oknoOProjekcie_)
        oknoOProjekcie_->ukryj();
    if (oknoOProgramie_)
        oknoOProgramie_->ukryj();
    if (oknoPomoc_)
        oknoPomoc_->ukryj();
    if (oknoLicencji_)
        oknoLicencji_->ukryj();
    if (oknoTechnologie_)
        oknoTechnologie_->ukryj();
    if (oknoNowyWpis_)
        oknoNowyWpis_->ukryj();
    if (oknoAktywnosci_)
        oknoAktywnosci_->ukryj();
    // The per-card dialogs go last, after every secondary window is hidden.
    usunOknaPrzypisaneDoWpisow();
}

// ---------------------------------------------------------------------------------------
// Actions, filter and board list windows

bool GlowneOkno::handleAction(QAction* a)
{
    // Returns true for the five known actions and false for anything else. The new-card action
    // opens the dialog with the status nowy.
    if (!a)
        return false;
    const int id = a->data().toInt();
    switch (static_cast<Akcja>(id)) {
    case Akcja::nowyPlik: nowyProjektZeSprawdzeniemZmodyfikowaniaAktualnego(); return true;
    case Akcja::nowyWpis: wyswietlOknoNowyWpis(StatusWpisu::nowy); return true;
    case Akcja::wczytajProjekt: otworzProjekt(); return true;
    case Akcja::zapiszProjekt: zapiszProjekt(); return true;
    case Akcja::pomoc: wyswietlOknoPomoc(); return true;
    default: return false;
    }
}

bool GlowneOkno::handleActionStateRequest(QAction* a)
{
    // Only Save has a computed state: it is enabled while the document has unsaved changes. For
    // any other action this returns false.
    if (!a || a->data().toInt() != static_cast<int>(Akcja::zapiszProjekt))
        return false;
    a->setEnabled(dokument_ && dokument_->czyDokumentZmodyfikowany());
    return true;
}

void GlowneOkno::aktualizujStanAkcji()
{
    // Actions that handleActionStateRequest does not handle are always enabled.
    for (QAction* a : akcje_)
        if (!handleActionStateRequest(a))
            a->setEnabled(true);
}

void GlowneOkno::filtrujPoZmianie()
{
    // When the configuration asks for filtering on the button only, typing and the type toggles
    // change nothing until the button is pressed.
    if (!konfiguracja().filtrujTylkoPoKliknieciuPrzycisku)
        filtruj();
}

void GlowneOkno::filtruj()
{
    // ORs the bits of the checked toggles. If every toggle is unchecked the mask is 0.
    std::uint64_t maska = 0;
    for (const auto& [typ, przycisk] : filtryTypow_)
        if (przycisk->isChecked())
            maska |= typ;
    // Stores the text and the mask first, then refilters every list window.
    dokument_->ustawOpcjeFiltrowaniaWpisow(elFiltrTekstowy_->text(), maska);
    dokument_->filtrujWszystkieOknaWpisow();
}

QPushButton* GlowneOkno::przelacznikListy(const OknoWpisow* okno) const
{
    // Uses the same index pairing as tworzPrzelacznikiList. An unknown window gives nullptr.
    for (std::size_t i = 0; i < oknaWpisow_.size(); ++i)
        if (oknaWpisow_[i] == okno)
            return przelacznikiList_[i];
    return nullptr;
}

void GlowneOkno::wyswietlOknoWpisow(OknoWpisow* okno, bool widoczne)
{
    if (!okno)
        return;
    // updateGeometry lets the outer window recompute its size limits now that a list has appeared
    // or vanished.
    okno->setVisible(widoczne);
    if (okno_)
        okno_->updateGeometry();
    // The toggle is changed only when it disagrees. When the toggle itself started the call it
    // already agrees, so its toggled signal does not fire again.
    if (QPushButton* przelacznik = przelacznikListy(okno); przelacznik && przelacznik->isChecked() != widoczne)
        przelacznik->setChecked(widoczne);
}

void GlowneOkno::aktualizujTlumaczenie()
{
    for (OknoWpisow* okno : oknaWpisow_)
        if (okno)
            okno->aktualizujTlumaczenie();
    // The open edit-card and add-comment dialogs follow the language in their captions.
    if (listaOkienEdycjiWpisow_)
        listaOkienEdycjiWpisow_->aktualizujTytulyOkien();
    if (listaOkienDodawaniaKomentarza_)
        listaOkienDodawaniaKomentarza_->aktualizujTytulyOkien();
    // The secondary windows that exist re-title themselves; help shows its pages in the
    // new language. The licence and technologies windows keep their captions (and the
    // licence its agreement) until built again.
    if (oknoOProgramie_)
        oknoOProgramie_->aktualizujTytul();
    if (oknoKonfiguracja_)
        oknoKonfiguracja_->aktualizujTytul();
    if (oknoOProjekcie_)
        oknoOProjekcie_->aktualizujTytul();
    if (oknoStatystyki_)
        oknoStatystyki_->aktualizujTytul();
    if (oknoPomoc_)
        oknoPomoc_->aktualizujTlumaczenie();
    // Texts given as keys follow in every window: the toolbar tooltips, list toggles and
    // filter bar here, and the labels, buttons and lists of the open secondary windows and
    // per-card dialogs. What was composed or is kept by design (counts, names, the licence
    // agreement, the captions not re-titled above) is no key and stays as it was.
    teksty::aktualizujTekstyOkien();
    // Action texts came from tlumacz, not from keys, so they are set again here from the same keys
    // used in tworzAkcje.
    for (QAction* a : akcje_) {
        static const std::pair<Akcja, const char*> etykiety[] = {{Akcja::nowyPlik, "ACTION_NEW_PROJECT"},
                                                                 {Akcja::wczytajProjekt, "ACTION_OPEN_PROJECT"},
                                                                 {Akcja::zapiszProjekt, "ACTION_SAVE_PROJECT"},
                                                                 {Akcja::nowyWpis, "ACTION_NEW_STORY"},
                                                                 {Akcja::pomoc, "ACTION_HELP"}};
        for (const auto& [id, klucz] : etykiety)
            if (a->data().toInt() == static_cast<int>(id))
                a->setText(tlumacz(klucz));
    }
    // The composed labels are rebuilt last, in the new language.
    ustawPostepProjektu(dokument_->statystyki);
    ustawNazweProjektu();
}

void GlowneOkno::aktualizujStylWidokowWpisow()
{
    // Passes a colour change in the configuration on to every list window.
    for (OknoWpisow* okno : oknaWpisow_)
        if (okno)
            okno->aktualizujStylWidokowWpisow();
}

// ---------------------------------------------------------------------------------------
// Secondary windows: each is built by its own window's code.

void GlowneOkno::tworzOknoAktywnosci()
{
    // Built once and shared by both ways of opening the activity window.
    if (oknoAktywnosci_)
        return;
    oknoAktywnosci_ = std::make_unique<OknoAktywnosci>(700, 500, okno_.data(), dokument_.get());
    oknoAktywnosci_->setParent(this);
    oknoAktywnosci_->setObjectName(QStringLiteral("oknoAktywnosci"));
}

void GlowneOkno::wyswietlOknoAktywnosciDlaWpisu(Wpis* wpis)
{
    tworzOknoAktywnosci();
    // The window is shown first and then switched to the card, or to the whole project in
    // wyswietlOknoAktywnosci.
    oknoAktywnosci_->wyswietl();
    oknoAktywnosci_->przelaczNaWpis(wpis);
}

void GlowneOkno::wyswietlOknoLicencji(QWidget* rodzic)
{
    if (!oknoLicencji_) {
        // The parent passed on the first call is used for construction; each later call passes its
        // own parent to wyswietl.
        oknoLicencji_ = std::make_unique<OknoLicencji>(600, 500, rodzic);
        oknoLicencji_->setParent(this);
        // Asking for the technologies used opens that window from the licence window.
        connect(oknoLicencji_.get(), &OknoLicencji::wybranoUzyteTechnologie, this,
                &GlowneOkno::wyswietlOknoTechnologii);
        oknoLicencji_->setObjectName(QStringLiteral("oknoLicencji"));
    }
    oknoLicencji_->wyswietl(rodzic);
}

void GlowneOkno::wyswietlOknoTechnologii(QWidget* rodzic)
{
    if (!oknoTechnologie_) {
        oknoTechnologie_ = std::make_unique<OknoTechnologie>(800, 600, rodzic);
        oknoTechnologie_->setParent(this);
        oknoTechnologie_->setObjectName(QStringLiteral("oknoTechnologie"));
    }
    oknoTechnologie_->wyswietl(rodzic);
}

void GlowneOkno::wyswietlOknoNowyWpis(StatusWpisu status)
{
    if (!oknoNowyWpis_) {
        oknoNowyWpis_ = std::make_unique<OknoNowyWpis>(650, 400, okno_.data(), dokument_.get());
        oknoNowyWpis_->setParent(this);
        oknoNowyWpis_->setObjectName(QStringLiteral("oknoNowyWpis"));
    }
    // The one new-card window is reused; the status chooses the state it starts with.
    oknoNowyWpis_->wyswietl(status);
}

void GlowneOkno::wyswietlOknoOProjekcie()
{
    if (!oknoOProjekcie_) {
        oknoOProjekcie_ = std::make_unique<OknoOProjekcie>(700, 500, okno_.data(), dokument_.get());
        oknoOProjekcie_->setParent(this);
        oknoOProjekcie_->setObjectName(QStringLiteral("oknoOProjekcie"));
    }
    oknoOProjekcie_->wyswietl();
}

void GlowneOkno::wyswietlOknoStatystyki()
{
    if (!oknoStatystyki_)
        oknoStatystyki_ = std::make_unique<OknoStatystyki>(700, 500, okno_.data(), dokument_.get());
    oknoStatystyki_->wyswietl();
}

void GlowneOkno::wyswietlOknoAktywnosci()
{
    tworzOknoAktywnosci();
    oknoAktywnosci_->wyswietl();
    oknoAktywnosci_->przelaczNaProjekt();
}

void GlowneOkno::wyswietlOknoKonfiguracja()
{
    if (!oknoKonfiguracja_) {
        oknoKonfiguracja_ = std::make_unique<OknoKonfiguracja>(700, 500, okno_.data());
        // Connected once, since the window is built once: a language change retranslates
        // everything, and a colour change restyles the cards.
        connect(oknoKonfiguracja_.get(), &OknoKonfiguracja::zmienionoJezyk, this, &GlowneOkno::aktualizujTlumaczenie);
        connect(oknoKonfiguracja_.get(), &OknoKonfiguracja::zmienionoKoloryWpisow, this,
                &GlowneOkno::aktualizujStylWidokowWpisow);
    }
    oknoKonfiguracja_->wyswietl();
}

void GlowneOkno::wyswietlOknoOProgramie()
{
    if (!oknoOProgramie_) {
        oknoOProgramie_ = std::make_unique<OknoOProgramie>(500, 300, okno_.data());
        oknoOProgramie_->setParent(this);
        // The licence window, and from it the technologies window, is reached from the about
        // window.
        connect(oknoOProgramie_.get(), &OknoOProgramie::wybranoInformacjeLicencyjne, this,
                &GlowneOkno::wyswietlOknoLicencji);
        oknoOProgramie_->setObjectName(QStringLiteral("oknoOProgramie"));
    }
    oknoOProgramie_->wyswietl();
}

void GlowneOkno::wyswietlOknoPomoc()
{
    if (!oknoPomoc_) {
        oknoPomoc_ = std::make_unique<OknoPomoc>(1320, 600, okno_.data());
        oknoPomoc_->setParent(this);
        oknoPomoc_->setObjectName(QStringLiteral("oknoPomoc"));
    }
    // Help is shown over the main window each time.
    oknoPomoc_->wyswietl(okno_.data());
}
