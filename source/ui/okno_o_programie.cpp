/*
 * The about box, the program licence window and the technology browser are built on
 * ObiektOknaInformacyjnego. Each builds its window in tworzUI through tworzOkno, and each builds
 * it again in wyswietl when it no longer exists. The about and licence windows emit signals
 * carrying their parent window, so the next window opens over that same parent. OknoTechnologie
 * turns the static component table into one text page per language at construction. It then fills
 * a title list and shows the selected page's description, address and licence text.
 */
#include "ui/okno_o_programie.h"

#include "core/konfiguracja.h"
#include "core/logi.h"
#include "core/otwieranie_adresow.h"
#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/teksty_wbudowane.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString OknoOProgramie::TWORCA = QStringLiteral("Morvisk");
const QString OknoOProgramie::NOTA_PRAWNA = QStringLiteral("Copyright \u00a9 2026 Morvisk. MIT License.");

namespace {

QLabel* stalaEtykieta(QWidget* rodzic, const char* idWidzetu, const QString& tekst)
{
    // The text is set exactly as given and shown literally.
    auto* e = new QLabel(rodzic);
    e->setObjectName(QString::fromLatin1(idWidzetu));
    e->setTextFormat(Qt::PlainText);
    e->setText(tekst);
    return e;
}

// The read-only text box of a licence: selectable and copyable through the editor's own
// menu; long lines wrap at the box's width. Texts laid out in columns (the components'
// licence files) take a fixed-width face.
QPlainTextEdit* poleLicencji(QWidget* rodzic, bool stalaSzerokosc)
{
    auto* eb = new PoleWielowierszowe(QStringLiteral("_ebLicencja"), rodzic);
    eb->setReadOnly(true);
    eb->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    eb->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    eb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    eb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    wyglad::ustawStyl(eb, "EDIT_BOX_LICENCJE");
    if (stalaSzerokosc) {
        QFont czcionka = eb->font();
        // The families are tried in order, and the monospace style hint serves when none of them
        // is installed.
        czcionka.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                              QStringLiteral("Noto Mono"), QStringLiteral("monospace")});
        czcionka.setStyleHint(QFont::Monospace);
        czcionka.setFixedPitch(true);
        eb->setFont(czcionka);
    }
    return eb;
}

// The components the program is built with: name, description in English and in Polish,
// web address and the embedded licence texts (res/licencje/, copied from the Debian
// packages by tools/licencje.sh). Both descriptions stand in one row, so the two languages
// list the same components in the same order. Libraries used only by the tests and
// benchmarks are not shipped and not listed.
struct Technologia {
    const char* nazwa;
    const char* opisAngielski;
    const char* opisPolski;
    const char* adres;
    std::vector<const char*> licencje;
};

// The table is built on first call and kept. Its order is the order of the list in the technology
// window and of both page vectors.
const std::vector<Technologia>& technologie()
{
    static const std::vector<Technologia> lista = {
        {"C++ and GCC",
         "The C++20 language, compiled by GCC 12 with its standard library libstdc++",
         "Język C++20 i kompilator GCC 12 wraz z biblioteką standardową libstdc++",
         "https://gcc.gnu.org/",
         {"gcc.txt", "gpl-3.txt"}},
        {"Qt 6",
         "The widget toolkit: Qt Core, Qt GUI and Qt Widgets, linked dynamically (LGPLv3)",
         "Biblioteka interfejsu graficznego: moduły Qt Core, Qt GUI i Qt Widgets, łączone dynamicznie (LGPLv3)",
         "https://www.qt.io/",
         {"qt6.txt", "lgpl-3.txt", "gpl-3.txt"}},
        {"nlohmann/json",
         "JSON for Modern C++: reads and writes the project and configuration files",
         "JSON for Modern C++: odczytuje i zapisuje pliki projektów oraz plik konfiguracyjny",
         "https://github.com/nlohmann/json",
         {"nlohmann-json.txt"}},
        {"simdjson",
         "A fast JSON parser: reads the project files",
         "Szybki parser formatu JSON: odczytuje pliki projektów",
         "https://simdjson.org/",
         {"simdjson.txt", "apache-2.0.txt"}},
        {"libzip",
         "A library for ZIP archives: packs the OpenDocument reports",
         "Biblioteka do obsługi archiwów ZIP: pakuje raporty w formacie OpenDocument",
         "https://libzip.org/",
         {"libzip.txt"}},
        {"zlib",
         "A compression library: the CRC-32 checksums of the report archives",
         "Biblioteka kompresji danych: oblicza sumy kontrolne CRC-32 archiwów z raportami",
         "https://zlib.net/",
         {"zlib.txt"}},
        {"SDL2",
         "Simple DirectMedia Layer: the per-user folder of the configuration file",
         "Simple DirectMedia Layer: wyznacza folder użytkownika, w którym przechowywany jest plik konfiguracyjny",
         "https://www.libsdl.org/",
         {"sdl2.txt"}},
        {"Material Design Icons",
         "The pictures of the program's icons",
         "Ikony używane w programie",
         "https://github.com/jossef/material-design-icons-iconfont",
         {"material-design-icons.txt"}},
    };
    return lista;
}

} // namespace

// ------------------------------------------------------------- about box --

OknoOProgramie::OknoOProgramie(int szerokosc, int wysokosc, QWidget* oknoNadrzedne)
    : ObiektOknaInformacyjnego(szerokosc, wysokosc, oknoNadrzedne)
{
    tworzUI();
}

void OknoOProgramie::tworzUI()
{
    // tworzOkno gives the dialog (okno) and its root widget (korzen), whose vertical layout takes
    // the content.
    const OknoPomocnicze o = tworzOkno("oknoOProgramie", "ABOUT_PROGRAM_WIN_TITLE", u"o_programie");
    QVBoxLayout* uklad = o.korzen->uklad();
    uklad->setContentsMargins(4, 4, 4, 4);
    // The version and home page come from the configuration in force when the box is built.
    const Konfiguracja& k = Konfiguracja::instancjaLubDomyslna();

    auto* gora = new QHBoxLayout;
    auto* ikona = new QLabel(o.korzen);
    ikona->setObjectName(QStringLiteral("_imgIkonaProgramu"));
    obrazy::ustawObraz(ikona, u"ikona_programu");
    gora->addWidget(ikona, 0, Qt::AlignTop);
    auto* opis = new QVBoxLayout;
    // The product's name: 16 points at the DPI in force, also after the DPI changes (a size in
    // pixels is no longer the theme's to change).
    QLabel* nazwa = stalaEtykieta(o.korzen, "_twTytulNazwaProgramu", QStringLiteral("Zelvaro"));
    // The lambda captures the label, not this, and sets its font from the current scale.
    skala::wedlugSkali(nazwa, [nazwa] {
        QFont czcionka;
        czcionka.setPixelSize(ekran::piksele(16));
        nazwa->setFont(czcionka);
    });
    opis->addWidget(nazwa);
    QLabel* wersja = stalaEtykieta(o.korzen, "_twWersjaProgramu", k.wersjaProgramu);
    // Expanding lets the version label take the column's spare width.
    wersja->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    opis->addWidget(wersja);
    opis->addWidget(stalaEtykieta(o.korzen, "_twTworca", TWORCA));
    auto* strona = new PrzyciskLinku(QStringLiteral("_urlStronyAplikacji"), o.korzen);
    strona->ustawAdres(QString::fromStdString(k.adresStronyProgramuTekst),
                       QString::fromStdString(k.adresStronyProgramu));
    opis->addWidget(strona, 0, Qt::AlignLeft);
    opis->addStretch(1);
    gora->addLayout(opis, 1);
    uklad->addLayout(gora);
    // The stretch pushes the legal notice, the line and the buttons to the bottom.
    uklad->addStretch(1);
    uklad->addWidget(stalaEtykieta(o.korzen, "_twCopyRight", NOTA_PRAWNA));
    uklad->addWidget(new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), o.korzen));

    auto* dol = new QHBoxLayout;
    QPushButton* btLicencja = przyciskDialogu(o.korzen, "_btInformacjeLicencyjne",
                                              "ABOUT_PROGRAM_WIN_BTN_LICENSING_INFORMATION_TITLE");
    QPushButton* btListaZmian = przyciskDialogu(o.korzen, "_btListaZmian", "ABOUT_PROGRAM_WIN_BTN_CHANGELOG_TITLE");
    QPushButton* btOK = przyciskDialogu(o.korzen, "_btOK", "BUTTON_OK");
    // OK and the stretch before it both have factor 1, so they share the width the two other
    // buttons leave.
    btOK->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dol->addWidget(btLicencja);
    dol->addWidget(btListaZmian);
    dol->addStretch(1);
    dol->addWidget(btOK, 1);
    uklad->addLayout(dol);

    // The licence window goes over the main window, not over this box.
    QObject::connect(btLicencja, &QPushButton::clicked, this,
                     [this] { emit wybranoInformacjeLicencyjne(oknoNadrzedne_); });
    QObject::connect(btListaZmian, &QPushButton::clicked, this, [] {
        // The changelog address is read from the configuration at click time, not when the box was
        // built.
        otworzAdres(QString::fromStdString(Konfiguracja::instancjaLubDomyslna().urlStronaListyZmian()));
    });
    QObject::connect(btOK, &QPushButton::clicked, this, [this] { ukryj(); });
    // The box opens with the focus on OK. The home-page link, first in the tab order, would
    // otherwise take it and show its focus look (the link colour) while the box is active,
    // and plain text whenever another window is: after a visit to the settings, say.
    btOK->setFocus();

    // Not resizable: the size asked for, or what the content needs when that is more. The
    // content can need more later (a larger DPI or font, texts in another language), and
    // the box grows with it.
    o.korzen->setMinimumSize(szerokosc_, wysokosc_);
    // The constraint is set on the dialog's own layout, so the window size follows the layout's
    // size hint.
    o.okno->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void OknoOProgramie::wyswietl()
{
    // A window that has gone is built again, reading the configuration anew.
    if (!okno())
        tworzUI();
    pokazNaWierzchu(okno());
}

void OknoOProgramie::aktualizujTytul()
{
    if (okno())
        okno()->setWindowTitle(tlumacz("ABOUT_PROGRAM_WIN_TITLE"));
}

// ---------------------------------------------------------------- licence --

OknoLicencji::OknoLicencji(int szerokosc, int wysokosc, QWidget* oknoNadrzedne)
    : ObiektOknaInformacyjnego(szerokosc, wysokosc, oknoNadrzedne),
      tekstAngielski(tekstWbudowany(QStringLiteral(":/res/licencje/zelvaro_en.txt"))),
      tekstPolski(tekstWbudowany(QStringLiteral(":/res/licencje/zelvaro_pl.txt")))
{
    tworzUI();
}

void OknoLicencji::tworzUI()
{
    const OknoPomocnicze o = tworzOkno("oknoLicencji", "LICENSE_WIN_TITLE", u"o_programie");
    QVBoxLayout* uklad = o.korzen->uklad();
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(etykietaFormularza(o.korzen, "_twLicencjaTytul", "LICENSE_WIN_LABEL_LICENSE_TITLE"));
    QPlainTextEdit* eb = poleLicencji(o.korzen, false);
    // The language is chosen when the window is built, so a later change shows only after a
    // rebuild.
    eb->setPlainText(Konfiguracja::instancjaLubDomyslna().jezyk == "pl" ? tekstPolski : tekstAngielski);
    uklad->addWidget(eb, 1);

    auto* dol = new QHBoxLayout;
    QPushButton* btTechnologie = przyciskDialogu(o.korzen, "_btUzyteTechnologie",
                                                 "LICENSE_WIN_TECHNOLOGIES_USED_TITLE");
    dol->addWidget(btTechnologie);
    // The technologies button goes into the same row as the close button.
    dodajWierszZamknij(o.korzen, uklad, dol);

    QObject::connect(btTechnologie, &QPushButton::clicked, this,
                     [this] { emit wybranoUzyteTechnologie(oknoNadrzedne_); });
    ustawRozmiarPoczatkowy(o.okno, QSize(szerokosc_, wysokosc_));
}

void OknoLicencji::wyswietl(QWidget* oknoNadrzedne)
{
    // The parent is stored first, so tworzUI, when it runs, sees the new value, and the signal
    // later carries it.
    oknoNadrzedne_ = oknoNadrzedne;
    if (!okno())
        tworzUI();
    pokazNaWierzchu(okno());
}

// ----------------------------------------------------------- technologies --

OknoTechnologie::Strona::Strona(const QString& tekst)
{
    const QStringList linie = podzielNaLinie(tekst);
    tytul = linie.isEmpty() ? QStringLiteral("unknown") : linie[0];
    // An empty text gives "unknown" as both title and description. A one-line text gives that line
    // as title and an empty description, address and licence.
    nazwa = linie.isEmpty() ? QStringLiteral("unknown") : linie.size() > 1 ? linie[1] : QString();
    adresWWW = linie.size() > 2 ? linie[2] : QString();
    if (linie.size() > 3)
        linieLicencji = linie.mid(3);
}

OknoTechnologie::OknoTechnologie(int szerokosc, int wysokosc, QWidget* oknoNadrzedne)
    : ObiektOknaInformacyjnego(szerokosc, wysokosc, oknoNadrzedne)
{
    // The pages are built before the UI, because tworzUI fills the menu from them.
    wczytajStrony();
    tworzUI();
}

void OknoTechnologie::wczytajStrony()
{
    for (const Technologia& t : technologie()) {
        // The address and the licence texts, the same in both languages.
        QString reszta = QString::fromUtf8(t.adres) + u'\n';
        for (const char* plik : t.licencje) {
            QString licencja = tekstWbudowany(QStringLiteral(":/res/licencje/") + QString::fromLatin1(plik));
            // Each licence is made to end with a newline, so the next one starts on its own line.
            if (!licencja.endsWith(u'\n'))
                licencja += u'\n';
            // One blank line between two licence texts.
            if (!reszta.endsWith(QStringLiteral("\n\n")) && plik != t.licencje.front())
                reszta += u'\n';
            reszta += licencja;
        }
        const QString nazwa = QString::fromUtf8(t.nazwa) + u'\n';
        // Both page lists get one entry per component, in table order, so a list index picks the
        // same component in either language.
        stronyAngielskie_.emplace_back(nazwa + QString::fromUtf8(t.opisAngielski) + u'\n' + reszta);
        stronyPolskie_.emplace_back(nazwa + QString::fromUtf8(t.opisPolski) + u'\n' + reszta);
    }
}

void OknoTechnologie::tworzUI()
{
    // This window passes a callback that clears its widget pointers when the window goes away.
    const OknoPomocnicze o = tworzOkno("oknoTechnologie", "TECH_WIN_TITLE", u"o_programie", [this] { zapomnijOkno(); });
    // The page language is fixed when the window is built.
    polskie_ = Konfiguracja::instancjaLubDomyslna().jezyk == "pl";
    QVBoxLayout* uklad = o.korzen->uklad();
    uklad->setContentsMargins(4, 4, 4, 4);
    uklad->addWidget(etykietaFormularza(o.korzen, "_opisOkna", "TECH_WIN_DESCRIPTION"));
    // A one-space label serves as a blank line.
    uklad->addWidget(stalaEtykieta(o.korzen, "", QStringLiteral(" ")));

    auto* srodek = new QHBoxLayout;
    menu_ = tworzListeTytulow(o.korzen, "_menu");
    srodek->addWidget(menu_);
    auto* szczegoly = new QVBoxLayout;
    nazwaTechnologii_ = stalaEtykieta(o.korzen, "_nazwaTechnologii", QString());
    nazwaTechnologii_->setWordWrap(true); // a long description goes on in a second line, whole
    QFont czcionka = nazwaTechnologii_->font();
    czcionka.setWeight(QFont::Black);
    nazwaTechnologii_->setFont(czcionka);
    szczegoly->addWidget(nazwaTechnologii_);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(stalaEtykieta(o.korzen, "twWWW", QStringLiteral("WWW:")));
    urlTechnologii_ = new PrzyciskLinku(QStringLiteral("_urlTechnologii"), o.korzen);
    wiersz->addWidget(urlTechnologii_);
    wiersz->addStretch(1);
    szczegoly->addLayout(wiersz);
    szczegoly->addWidget(stalaEtykieta(o.korzen, "", QStringLiteral(" ")));
    ebLicencja_ = poleLicencji(o.korzen, true);
    szczegoly->addWidget(ebLicencja_, 1);
    srodek->addLayout(szczegoly, 1);
    uklad->addLayout(srodek, 1);

    dodajWierszZamknij(o.korzen, uklad);
    // The menu is filled before podlaczListeStron ties its selection to page loading.
    aktualizujMenu();
    podlaczListeStron(
        menu_, [this] { return strony().size(); }, [this](int indeks) { wczytajStrone(indeks); });
    ustawRozmiarPoczatkowy(o.okno, QSize(szerokosc_, wysokosc_));
}

void OknoTechnologie::zapomnijOkno()
{
    menu_ = nullptr;
    nazwaTechnologii_ = nullptr;
    urlTechnologii_ = nullptr;
    ebLicencja_ = nullptr;
}

void OknoTechnologie::aktualizujMenu()
{
    if (!menu_)
        return;
    menu_->clear();
    for (const Strona& s : strony())
        menu_->addItem(s.tytul);
}

void OknoTechnologie::wczytajStrone(int indeks)
{
    logi::debug(QStringLiteral("Wczytaj strone ") + QString::number(indeks));
    // The check rejects calls after the window has gone and indexes outside the pages, such as -1.
    if (!okno() || indeks < 0 || static_cast<std::size_t>(indeks) >= strony().size())
        return;
    const Strona& s = strony()[static_cast<std::size_t>(indeks)];
    nazwaTechnologii_->setText(s.nazwa);
    urlTechnologii_->ustawAdres(s.adresWWW, s.adresWWW);
    // The licence lines are joined with newlines again, one per line as they were split.
    ebLicencja_->setPlainText(s.linieLicencji.join(u'\n'));
}

void OknoTechnologie::wyswietl(QWidget* oknoNadrzedne)
{
    // The parent is stored first, so tworzUI, when it runs, sees the new value.
    oknoNadrzedne_ = oknoNadrzedne;
    if (!okno())
        tworzUI();
    pokazNaWierzchu(okno());
}
