/*
 * tworzUI builds a modal settings dialog whose controls are reached through k_. The callback given
 * to OknoDialogu clears okno_ and k_ when the dialog goes away, so each method first checks okno_,
 * and wyswietl builds a new window when needed. wyswietl loads the process-wide configuration into
 * the controls. OK calls zapiszKonfiguracjeDoInstancji on that instance, which applies the changed
 * language, DPI, font face and size and colour mode, and then closes the window. Default settings
 * loads only a freshly constructed configuration into the controls, and Cancel closes without
 * writing anything.
 */
#include "ui/okno_konfiguracja.h"

#include "core/konfiguracja.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/dialog_pliku.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/jezyk_interfejsu.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/teksty.h"
#include "ui/wybor_dpi.h"
#include "ui/wybor_fonta.h"
#include "ui/wybor_rozmiaru_fonta.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace {

// Creates a radio with the given widget id and translated text and appends it to the parent's
// layout, which must already exist.
QRadioButton* radio(QWidget* rodzic, const char* id, const char* klucz)
{
    auto* r = new QRadioButton(rodzic);
    r->setObjectName(QLatin1String(id));
    teksty::ustawTekst(r, klucz);
    rodzic->layout()->addWidget(r);
    return r;
}

// A null key gives a label holding one space, used as a blank line of spacing.
QLabel* etykieta(QWidget* rodzic, const char* klucz)
{
    auto* e = new QLabel(rodzic);
    e->setTextFormat(Qt::PlainText);
    if (klucz)
        teksty::ustawTekst(e, klucz);
    else
        e->setText(QStringLiteral(" ")); // a blank line of spacing
    rodzic->layout()->addWidget(e);
    return e;
}

// The group gets its own vertical layout at once, so radio and etykieta can append to it.
QGroupBox* grupa(QWidget* rodzic, const char* id, const char* klucz)
{
    auto* g = new QGroupBox(rodzic);
    g->setObjectName(QLatin1String(id));
    teksty::ustawTekst(g, klucz);
    new QVBoxLayout(g);
    return g;
}

// Checks the button of the value among those given for 0, 1, 2; any other value checks none.
void zaznaczWedlugWartosci(std::int32_t wartosc, std::initializer_list<QRadioButton*> przyciski)
{
    // The bounds check stops enum values outside the list from indexing past it. For example, 2
    // with three buttons checks the third, and 5 checks none.
    if (wartosc >= 0 && wartosc < static_cast<std::int32_t>(przyciski.size()))
        przyciski.begin()[wartosc]->setChecked(true);
}

// The position of the first checked button, or -1.
int pierwszyZaznaczony(std::initializer_list<QRadioButton*> przyciski)
{
    int i = 0;
    for (QRadioButton* p : przyciski) {
        if (p->isChecked())
            return i;
        ++i;
    }
    return -1;
}

} // namespace

OknoKonfiguracja::OknoKonfiguracja(int szerokosc, int wysokosc, QWidget* oknoNadrzedne)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), oknoNadrzedne_(oknoNadrzedne)
{
    tworzUI();
}

OknoKonfiguracja::~OknoKonfiguracja()
{
    OknoDialogu::porzuc(okno_);
}

QWidget* OknoKonfiguracja::okno() const
{
    return okno_;
}

void OknoKonfiguracja::tworzUI()
{
    // The dialog is owned by the parent's top-level window. Its callback forgets the window and
    // resets every control pointer to null, which the okno_ checks in the other methods rely on.
    auto* okno = new OknoDialogu(oknoNadrzedne_ ? oknoNadrzedne_->window() : nullptr, [this] {
        okno_ = nullptr;
        k_ = {};
    });
    okno->setObjectName(QStringLiteral("oknoKonfiguracja"));
    okno->setWindowTitle(tlumacz("CONFIG_WIN_TITLE"));
    okno->setWindowIcon(obrazy::ikonaWszystkichGestosci(u"ustawienia_programu"));
    okno->setWindowModality(Qt::ApplicationModal);

    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(4, 4, 4, 4);

    // The settings scroll when a large font or DPI makes them taller than the screen, so
    // that the buttons below stay within reach.
    auto* przewijanie = new QScrollArea(okno);
    przewijanie->setFrameShape(QFrame::NoFrame);
    // Widget-resizable makes the content follow the viewport's width instead of keeping its own
    // hint size.
    przewijanie->setWidgetResizable(true);
    auto* tresc = new QWidget(przewijanie);
    auto* ukladTresci = new QVBoxLayout(tresc);
    ukladTresci->setContentsMargins(0, 0, 0, 0);

    // Start-up.
    QGroupBox* gbUruchamianie = grupa(tresc, "gbUruchamianie", "CONFIG_WIN_LABEL_RUN_SETTINGS_TITLE");
    k_.rbUruchamianiePustyProjekt = radio(gbUruchamianie, "rbUruchamianiePustyProjekt",
                                          "CONFIG_WIN_RADIO_SHOW_EMPTY_PROJECT_TITLE");
    k_.rbUruchamianieOstatniProjekt = radio(gbUruchamianie, "rbUruchamianieOstatniProjekt",
                                            "CONFIG_WIN_RADIO_SHOW_LAST_OPENED_PROJECT_TITLE");
    k_.rbUruchamianieWybranyProjekt = radio(gbUruchamianie, "rbUruchamianieWybranyProjekt",
                                            "CONFIG_WIN_RADIO_SHOW_CHOSEN_PROJECT_TITLE");
    // The path field and its browse button share one row inside the start-up group.
    auto* ten = new QWidget(gbUruchamianie);
    ten->setObjectName(QStringLiteral("ten"));
    auto* ukladSciezki = new QHBoxLayout(ten);
    ukladSciezki->setContentsMargins(0, 0, 0, 0);
    k_.elWybranyProjekt = new QLineEdit(ten);
    k_.elWybranyProjekt->setObjectName(QStringLiteral("elWybranyProjekt"));
    ukladSciezki->addWidget(k_.elWybranyProjekt, 1, Qt::AlignVCenter);
    auto* btWybierzProjekt = przyciskDialogu(ten, "btWybierzProjekt", "CONFIG_WIN_BTN_CHOOSE_PROJECT");
    ukladSciezki->addWidget(btWybierzProjekt, 0, Qt::AlignVCenter);
    gbUruchamianie->layout()->addWidget(ten);
    ukladTresci->addWidget(gbUruchamianie);

    // Language. Both radios carry the same widget id; the language names are no keys.
    QGroupBox* gbJezyk = grupa(tresc, "gbJezyk", "CONFIG_WIN_LABEL_LANGUAGE_SETTINGS_TITLE");
    // The first pass finds rbJezykAngielski null and fills it. The second pass finds it set and
    // fills rbJezykPolski, so the two pointers follow the list order.
    for (const char* nazwa : {"English", "Polski"}) {
        auto* r = new QRadioButton(QString::fromLatin1(nazwa), gbJezyk);
        r->setObjectName(QStringLiteral("rbJezykAngielski"));
        gbJezyk->layout()->addWidget(r);
        (k_.rbJezykAngielski ? k_.rbJezykPolski : k_.rbJezykAngielski) = r;
    }
    ukladTresci->addWidget(gbJezyk);

    // Other settings.
    QGroupBox* gbInne = grupa(tresc, "gbInne", "CONFIG_WIN_LABEL_OTHER_SETTINGS_TITLE");
    etykieta(gbInne, "CONFIG_WIN_LABEL_UI_SETTINGS_TITLE");
    k_.wyborDPI = new WyborDPI(gbInne);
    gbInne->layout()->addWidget(k_.wyborDPI);
    k_.wyborFonta = new WyborFonta(gbInne);
    gbInne->layout()->addWidget(k_.wyborFonta);
    k_.wyborRozmiaruFonta = new WyborRozmiaruFonta(gbInne);
    gbInne->layout()->addWidget(k_.wyborRozmiaruFonta);
    k_.cbPrzyPrzeciaganiuPokazCoJestPodKursorem = new QCheckBox(gbInne);
    k_.cbPrzyPrzeciaganiuPokazCoJestPodKursorem->setObjectName(
        QStringLiteral("cbPrzyPrzeciaganiuPokazCoJestPodKursorem"));
    teksty::ustawTekst(k_.cbPrzyPrzeciaganiuPokazCoJestPodKursorem,
                       "CONFIG_WIN_WHILE_STORY_DRAGGING_SHOW_WHAT_IS_UNDER_THE_CURSOR_TITLE");
    teksty::ustawPodpowiedz(k_.cbPrzyPrzeciaganiuPokazCoJestPodKursorem,
                            "CONFIG_WIN_WHILE_STORY_DRAGGING_SHOW_WHAT_IS_UNDER_THE_CURSOR_TOOLTIP");
    gbInne->layout()->addWidget(k_.cbPrzyPrzeciaganiuPokazCoJestPodKursorem);
    // A blank label separates the checkbox from the colour block below.
    etykieta(gbInne, nullptr);

    // The colour radios have a parent of their own, so they form a group of their own.
    auto* kolory = new QWidget(gbInne);
    auto* ukladKolorow = new QVBoxLayout(kolory);
    ukladKolorow->setContentsMargins(0, 0, 0, 0);
    etykieta(kolory, "CONFIG_WIN_LABEL_STORY_PAINT_MODE_TITLE");
    k_.rbKoloryWpisowDomyslne = radio(kolory, "rbKoloryWpisowDomyslne",
                                      "CONFIG_WIN_RADIO_STORY_PAINT_MODE_DEFAULT_COLORS_TITLE");
    k_.rbKoloryWpisowZalezneOdTypuStonowane = radio(
        kolory, "rbKoloryWpisowZalezneOdTypuStonowane",
        "CONFIG_WIN_RADIO_STORY_PAINT_MODE_TYPE_DEPENDENT_TONED_COLORS_TITLE");
    k_.rbKoloryWpisowZalezneOdTypuIntensywne = radio(
        kolory, "rbKoloryWpisowZalezneOdTypuIntensywne",
        "CONFIG_WIN_RADIO_STORY_PAINT_MODE_TYPE_DEPENDENT_INTENSIVE_COLORS_TITLE");
    etykieta(kolory, nullptr);
    gbInne->layout()->addWidget(kolory);

    etykieta(gbInne, "CONFIG_WIN_LABEL_FILTER_SETTINGS_TITLE");
    k_.cbFiltrujPoWcisnieciuPrzyciskuFiltruj = new QCheckBox(gbInne);
    k_.cbFiltrujPoWcisnieciuPrzyciskuFiltruj->setObjectName(QStringLiteral("cbFiltrujPoWcisnieciuPrzyciskuFiltruj"));
    teksty::ustawTekst(k_.cbFiltrujPoWcisnieciuPrzyciskuFiltruj,
                       "CONFIG_WIN_CHECKBOX_FILTER_ONLY_ON_FILTER_BUTTON_CLICK_TITLE");
    gbInne->layout()->addWidget(k_.cbFiltrujPoWcisnieciuPrzyciskuFiltruj);
    // The stretch keeps the group's contents at the top when the group is taller than they need.
    static_cast<QVBoxLayout*>(gbInne->layout())->addStretch(1);
    ukladTresci->addWidget(gbInne, 1);
    przewijanie->setWidget(tresc);
    uklad->addWidget(przewijanie, 1);

    auto* linia = new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), okno);
    linia->setContentsMargins(8, 8, 8, 8);
    uklad->addWidget(linia);

    // Cancel, Default settings and OK, spread over the row.
    WierszPrzyciskow wiersz = tworzWierszPrzyciskow(okno);
    wiersz.uklad->setContentsMargins(3, 0, 3, 1);
    k_.btUstawieniaDomyslne = przyciskDialogu(okno, "btUstawieniaDomyslne", "CONFIG_WIN_BTN_DEFAULT_SETTINGS");
    // The insertion indexes depend on the items tworzWierszPrzyciskow has already put into the
    // row. Changing that row moves where this button and its stretch land.
    wiersz.uklad->insertWidget(2, k_.btUstawieniaDomyslne);
    wiersz.uklad->insertStretch(3, 1);
    k_.btAnuluj = wiersz.btAnuluj;
    k_.btOK = wiersz.btOK;
    uklad->addLayout(wiersz.uklad);

    // Each connection uses this object as its context, so the connections are dropped when the
    // object is destroyed.
    QObject::connect(btWybierzProjekt, &QPushButton::clicked, this, [this] { wybierzProjekt(); });
    QObject::connect(k_.btAnuluj, &QPushButton::clicked, this, [this] { ukryj(); });
    QObject::connect(k_.btUstawieniaDomyslne, &QPushButton::clicked, this, [this] { ustawieniaDomyslne(); });
    QObject::connect(k_.btOK, &QPushButton::clicked, this, [this] { zatwierdz(); });

    // Resizable, and as large as its content needs as far as the screen allows.
    const QSize ekranDostepny = dostepneMiejsceNaOkno(okno);
    // The scroll bar's width is added to the needed width, so a vertical bar does not cover the
    // settings when they scroll.
    const int pasekPrzewijania = przewijanie->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // What the window holds besides the settings: its margins across, the rows below down.
    const QMargins m = uklad->contentsMargins();
    // The spare width is only the outer margins. The spare height is the window's minimum height
    // minus the scroll area's, which is the line and the button row.
    const QSize zapas(m.left() + m.right(), okno->minimumSizeHint().height() - przewijanie->minimumSizeHint().height());
    const QSize potrzebny = tresc->minimumSizeHint() + QSize(pasekPrzewijania, 0);
    // The scroll area asks for the whole content, capped by the screen minus the spare room.
    // Example: with 80 spare and a 700-high screen, content 500 high gets 500, while content 800
    // high gets 620 and the rest scrolls.
    przewijanie->setMinimumSize(potrzebny.boundedTo(ekranDostepny - zapas));
    ustawRozmiarPoczatkowy(okno, QSize(szerokosc_, wysokosc_));
    // okno_ is set only after the layout and size are complete.
    okno_ = okno;
}

void OknoKonfiguracja::wyswietl()
{
    // A closed window has already had its pointers reset, so a new one is built with fresh
    // controls.
    if (!okno_)
        tworzUI();
    // The controls are loaded on every show, so values left in them by an earlier Cancel are
    // replaced.
    wczytajKonfiguracjeDoUI(Konfiguracja::instancjaLubDomyslna());
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

void OknoKonfiguracja::aktualizujTytul()
{
    if (okno_)
        okno_->setWindowTitle(tlumacz("CONFIG_WIN_TITLE"));
}

void OknoKonfiguracja::ukryj()
{
    if (okno_)
        okno_->close();
}

void OknoKonfiguracja::wczytajKonfiguracjeDoUI(Konfiguracja& k)
{
    if (!okno_)
        return;
    zaznaczWedlugWartosci(
        static_cast<std::int32_t>(k.dzialaniePoUruchomieniu),
        {k_.rbUruchamianiePustyProjekt, k_.rbUruchamianieOstatniProjekt, k_.rbUruchamianieWybranyProjekt});
    k_.elWybranyProjekt->setText(QString::fromStdString(k.plikDoOtwarcia));
    (k.jezyk == "pl" ? k_.rbJezykPolski : k_.rbJezykAngielski)->setChecked(true);
    zaznaczWedlugWartosci(
        static_cast<std::int32_t>(k.koloryWidokowWpisow),
        {k_.rbKoloryWpisowDomyslne, k_.rbKoloryWpisowZalezneOdTypuStonowane, k_.rbKoloryWpisowZalezneOdTypuIntensywne});
    k_.wyborDPI->dpi(k.dpi);

    WyborFonta* fonty = k_.wyborFonta;
    // An empty font name stands for the theme's default face.
    if (k.font.empty()) {
        fonty->ustawDomyslny();
    } else {
        bool znaleziony = false;
        // The loop does not stop at a match, so with duplicate names the last matching index is
        // selected.
        for (int i = 0; i < fonty->liczbaFontow(); ++i)
            if (fonty->fontOIndeksie(i) == k.font) {
                fonty->ustawFontOIndeksie(i);
                znaleziony = true;
            }
        if (!znaleziony) {
            // The face is no longer installed: back to the theme's faces now, whatever
            // the user does with the dialog.
            wyglad::ustawKrojCzcionki(QString());
            // This changes the configuration passed in. From wyswietl that is the process-wide
            // instance; from ustawieniaDomyslne it is only the temporary one.
            k.font.clear();
            powiadomOZmianieWygladu();
            fonty->ustawDomyslny();
        }
    }

    k_.wyborRozmiaruFonta->rozmiar(k.rozmiarFonta);
    k_.cbPrzyPrzeciaganiuPokazCoJestPodKursorem->setChecked(k.pokazPodKursoremPrzyPrzeciaganiu);
    k_.cbFiltrujPoWcisnieciuPrzyciskuFiltruj->setChecked(k.filtrujTylkoPoKliknieciuPrzycisku);
}

void OknoKonfiguracja::zapiszKonfiguracjeDoInstancji(Konfiguracja& k)
{
    if (!okno_)
        return;
    bool motywZmieniony = false;

    const int start = pierwszyZaznaczony(
        {k_.rbUruchamianiePustyProjekt, k_.rbUruchamianieOstatniProjekt, k_.rbUruchamianieWybranyProjekt});
    // With no start-up radio checked, the stored start-up action stays as it was.
    if (start >= 0)
        k.dzialaniePoUruchomieniu = static_cast<DzialaniePoUruchomieniu>(start);
    k.plikDoOtwarcia = k_.elWybranyProjekt->text().toStdString();

    // Any state other than the Polish radio checked stores "en".
    k.jezyk = k_.rbJezykPolski->isChecked() ? "pl" : "en";
    // The comparison is with the language in force, not with the previous k.jezyk, so the signal
    // fires only when the interface really has to change.
    if (QString::fromStdString(k.jezyk) != jezyk()) {
        ustawJezykInterfejsu(QString::fromStdString(k.jezyk));
        emit zmienionoJezyk();
    }

    // Only 0 and 72 to 500 become the override; any other value is kept without effect.
    k.dpi = k_.wyborDPI->dpi();
    // The comparison is with the override in force, not with the stored value.
    if (k.dpi != ekran::nadpisanieDpi()) {
        ekran::ustawNadpisanieDpi(k.dpi);
        motywZmieniony = true;
    }

    WyborFonta* fonty = k_.wyborFonta;
    // With no stored face, any non-default choice is a change. With a stored face, only a
    // different non-default choice is. The else branch handles a return to the default face.
    // Example: stored "A" with "B" selected applies B, and stored "A" with the default selected
    // clears it.
    if (k.font.empty() ? !fonty->czyDomyslny() : (!fonty->czyDomyslny() && fonty->wybranaNazwaFonta() != k.font)) {
        k.font = fonty->wybranaNazwaFonta();
        wyglad::ustawKrojCzcionki(QString::fromStdString(k.font));
        motywZmieniony = true;
    } else if (!k.font.empty() && fonty->czyDomyslny()) {
        k.font.clear();
        wyglad::ustawKrojCzcionki(QString());
        motywZmieniony = true;
    }

    const int rozmiar = k_.wyborRozmiaruFonta->rozmiar();
    if (k.rozmiarFonta != rozmiar) {
        k.rozmiarFonta = rozmiar;
        wyglad::ustawRozmiarCzcionki(rozmiar);
        motywZmieniony = true;
    }

    // One notification covers DPI, face and size together, sent after all three are applied.
    if (motywZmieniony)
        powiadomOZmianieWygladu();

    k.pokazPodKursoremPrzyPrzeciaganiu = k_.cbPrzyPrzeciaganiuPokazCoJestPodKursorem->isChecked();

    // When no colour radio is checked, the mode counts as 0.
    const int kolory = std::max(0,
                                pierwszyZaznaczony({k_.rbKoloryWpisowDomyslne, k_.rbKoloryWpisowZalezneOdTypuStonowane,
                                                    k_.rbKoloryWpisowZalezneOdTypuIntensywne}));
    // The signal is emitted only on a real change, so card views are restyled only when needed.
    if (static_cast<KoloryWidokowWpisow>(kolory) != k.koloryWidokowWpisow) {
        k.koloryWidokowWpisow = static_cast<KoloryWidokowWpisow>(kolory);
        emit zmienionoKoloryWpisow();
    }

    k.filtrujTylkoPoKliknieciuPrzycisku = k_.cbFiltrujPoWcisnieciuPrzyciskuFiltruj->isChecked();
}

void OknoKonfiguracja::wybierzProjekt()
{
    if (!okno_)
        return;
    ParametryDialoguPliku p;
    p.rodzaj = ParametryDialoguPliku::Rodzaj::otworzPlik;
    p.tytul = tlumacz("CHOOSEPROJECTDLG_TITLE");
    p.ikona = QStringLiteral("wczytaj");
    p.folderStartowy = Narzedzia::pobierzFolderDomowy();
    p.filtry = {{tlumacz("FILEFILTER_ZELV_TITLE"), QStringLiteral("*.zelv")},
                {tlumacz("FILEFILTER_ALL_FILES_TITLE"), QStringLiteral("*")}};
    // The window may be closed before the answer comes.
    QPointer<QLineEdit> pole = k_.elWybranyProjekt;
    // The callback captures a guarded pointer instead of this. It writes only when the field still
    // exists and a path came back, so a cancelled dialog leaves the field as it was.
    DialogPliku::wyswietl(okno_, p, [pole](std::optional<QString> sciezka) {
        if (pole && sciezka)
            pole->setText(*sciezka);
    });
}

void OknoKonfiguracja::ustawieniaDomyslne()
{
    // A temporary configuration only to show its defaults; the instance is not touched.
    Konfiguracja domyslna;
    // Only the controls change; pressing OK afterwards writes these defaults into the instance.
    wczytajKonfiguracjeDoUI(domyslna);
}

void OknoKonfiguracja::zatwierdz()
{
    // The controls are written into the instance before the window closes, while k_ still points
    // to them.
    zapiszKonfiguracjeDoInstancji(Konfiguracja::instancjaLubDomyslna());
    ukryj();
}
