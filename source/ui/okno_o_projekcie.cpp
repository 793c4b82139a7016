/*
 * Builds and runs the about-project window: a scrolling form with an information tab and a
 * settings tab above a Cancel/OK row. The form is filled from the document when the window is
 * built, and its widgets are reached afterwards only through the QPointer fields. A file-local
 * table drives the six board-list rows, and the same row order is kept in wierszePozycji_, which
 * OK walks to write each setting back through its pointer to member. OK puts every change through
 * a single ZmianaProjektu and hides the window only when that change is accepted.
 */
#include "ui/okno_o_projekcie.h"

#include "core/dokument.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "core/ustawienia_projektu.h"
#include "core/zmiana_projektu.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/okno_komunikatu.h"
#include "ui/tekst_edytora.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One board list's row: the object name and text key of its label, the object names of its two
// radio buttons, and the UstawieniaProjektu member that the row reads and writes.
struct OpisListy {
    const char* idEtykiety;
    const char* klucz;
    const char* idNaPoczatku;
    const char* idNaKoncu;
    PozycjaWstawianiaKart UstawieniaProjektu::*ustawienie;
};

// The board lists in the order of the table and of OK.
const OpisListy opisyList[] = {
    {"_twListaKartNoweTytul", "ABOUT_PROJECT_WIN_LIST_NEW_TITLE", "_rbListaKartNoweNaPoczatku",
     "_rbListaKartNoweNaKoncu", &UstawieniaProjektu::pozycjaNowe},
    {"_twListaKartZaakceptowaneTytul", "ABOUT_PROJECT_WIN_LIST_ACCEPTED_TITLE", "_rbListaKartZaakceptowaneNaPoczatku",
     "_rbListaKartZaakceptowaneNaKoncu", &UstawieniaProjektu::pozycjaZaakceptowane},
    {"_twListaKartWTrakcieTytul", "ABOUT_PROJECT_WIN_LIST_IN_PROGRESS_TITLE", "_rbListaKartWTrakcieNaPoczatku",
     "_rbListaKartWTrakcieNaKoncu", &UstawieniaProjektu::pozycjaWTrakcie},
    {"_twListaKartZrobioneTytul", "ABOUT_PROJECT_WIN_LIST_DONE_TITLE", "_rbListaKartZrobioneNaPoczatku",
     "_rbListaKartZrobioneNaKoncu", &UstawieniaProjektu::pozycjaZrobione},
    {"_twListaKartArchiwumTytul", "ABOUT_PROJECT_WIN_LIST_ARCHIVE_TITLE", "_rbListaKartArchiwumNaPoczatku",
     "_rbListaKartArchiwumNaKoncu", &UstawieniaProjektu::pozycjaArchiwum},
    {"_twListaKartUsunieteTytul", "ABOUT_PROJECT_WIN_LIST_DELETED_TITLE", "_rbListaKartUsunieteNaPoczatku",
     "_rbListaKartUsunieteNaKoncu", &UstawieniaProjektu::pozycjaUsuniete},
};

} // namespace

// The window is built at once, so okno() is non-null right after construction and wyswietl only
// has to show it.
OknoOProjekcie::OknoOProjekcie(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), dokument_(dokument), oknoNadrzedne_(oknoNadrzedne)
{
    tworzUI();
}

OknoOProjekcie::~OknoOProjekcie()
{
    // The window is handed to OknoDialogu::porzuc rather than deleted here; okno_ is a QPointer,
    // so it is null if the window is already gone.
    OknoDialogu::porzuc(okno_);
}

QWidget* OknoOProjekcie::okno() const
{
    return okno_;
}

// True gives naPoczatku and false gives naKoncu; a row's two radios exclude each other, so the
// beginning radio alone decides the row.
PozycjaWstawianiaKart OknoOProjekcie::pozWstawKartZWartRadio(bool naPoczatku)
{
    return naPoczatku ? PozycjaWstawianiaKart::naPoczatku : PozycjaWstawianiaKart::naKoncu;
}

void OknoOProjekcie::tworzUI()
{
    // The callback passed here clears okno_, and a null okno_ is what makes wyswietl build a fresh
    // form from the document on the next opening.
    const auto [okno, korzen] = tworzOknoPomocnicze(oknoNadrzedne_, "oknoOProjekcie", "ABOUT_PROJECT_WIN_TITLE",
                                                    u"projekt_informacje", [this] { okno_ = nullptr; });
    korzen->uklad()->setContentsMargins(0, 0, 0, 0);
    // On a screen too small for the form the window still fits it, and the form scrolls.
    auto* przewijanie = new PrzewijanaTresc(korzen);
    auto* tresc = new QWidget(przewijanie);
    auto* uklad = new QVBoxLayout(tresc);
    uklad->setContentsMargins(0, 0, 0, 0);

    auto* zakladki = new QTabWidget(tresc);
    zakladki->setObjectName(QStringLiteral("_tabsZakladki"));
    zakladki->setTabPosition(QTabWidget::North);
    // The settings tab must stay at index 1, because zatwierdz switches to that index when the
    // limit field holds no number.
    zakladki->addTab(tworzZakladkeInfo(zakladki), QString());
    zakladki->addTab(tworzZakladkeUstawien(zakladki), QString());
    teksty::ustawTekstZakladki(zakladki, 0, "ABOUT_PROJECT_WIN_TAB_INFO_TITLE");
    teksty::ustawTekstZakladki(zakladki, 1, "ABOUT_PROJECT_WIN_TAB_SETTINGS_TITLE");
    auto* ramkaZakladek = new QVBoxLayout;
    ramkaZakladek->setContentsMargins(4, 4, 4, 4);
    ramkaZakladek->addWidget(zakladki);
    uklad->addLayout(ramkaZakladek, 1);
    tabsZakladki_ = zakladki;

    auto* linia = new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), tresc);
    linia->setContentsMargins(4, 0, 4, 0);
    uklad->addWidget(linia);

    auto* wiersz = new QHBoxLayout;
    wiersz->setContentsMargins(4, 4, 4, 4);
    auto* btAnuluj = przyciskDialogu(tresc, "_btAnuluj", "BUTTON_CANCEL");
    connect(btAnuluj, &QPushButton::clicked, this, [this] { ukryj(); });
    auto* btOK = przyciskDialogu(tresc, "_btOK", "BUTTON_OK");
    connect(btOK, &QPushButton::clicked, this, [this] { zatwierdz(); });
    wiersz->addWidget(btAnuluj);
    wiersz->addStretch(1);
    wiersz->addWidget(btOK);
    uklad->addLayout(wiersz);
    przewijanie->setWidget(tresc);
    korzen->uklad()->addWidget(przewijanie);

    // The window takes the larger of the requested size and the minimum size in each direction:
    // asked for 300x200 with a minimum hint of 400x150, it opens at 400x200.
    okno->resize(QSize(szerokosc_, wysokosc_).expandedTo(okno->minimumSizeHint()));
    okno_ = okno;
}

QWidget* OknoOProjekcie::tworzZakladkeInfo(QWidget* rodzic)
{
    auto* strona = new QWidget(rodzic);
    strona->setObjectName(QStringLiteral("_vlInfo"));
    auto* uklad = new QVBoxLayout(strona);

    uklad->addWidget(etykietaFormularza(strona, "_twTytulNazwaProjektu", "ABOUT_PROJECT_WIN_LABEL_PROJECT_NAME_TITLE"));
    auto* nazwa = new QLineEdit(strona);
    nazwa->setObjectName(QStringLiteral("_elNazwaProjektu"));
    // Without a document, both fields start empty and the limit starts at 0; zatwierdz then
    // applies nothing.
    wczytajTekst(nazwa, dokument_ ? dokument_->nazwaProjektu() : QString());
    // Moves the cursor back to the start, so the beginning of a name longer than the field is
    // shown rather than its end.
    nazwa->setCursorPosition(0);
    uklad->addWidget(nazwa);
    elNazwaProjektu_ = nazwa;

    uklad->addWidget(
        etykietaFormularza(strona, "_twTytulOpisNotatki", "ABOUT_PROJECT_WIN_LABEL_PROJECT_DESCRIPTION_TITLE"));
    auto* opis = new PoleWielowierszowe(QStringLiteral("_ebOpisProjektu"), strona);
    opis->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    opis->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    opis->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    wczytajTekst(opis, dokument_ ? dokument_->opisProjektu() : QString());
    uklad->addWidget(opis, 1);
    ebOpisProjektu_ = opis;
    return strona;
}

QWidget* OknoOProjekcie::tworzZakladkeUstawien(QWidget* rodzic)
{
    auto* strona = new QWidget(rodzic);
    strona->setObjectName(QStringLiteral("_vlUstawienia"));
    auto* uklad = new QVBoxLayout(strona);

    auto* gbOgraniczenie = new QGroupBox(strona);
    gbOgraniczenie->setObjectName(QStringLiteral("gbOgraniczenie"));
    teksty::ustawTekst(gbOgraniczenie, "ABOUT_PROJECT_WIN_GROUPBOX_LIMIT_WIP_TITLE");
    auto* wierszOgraniczenia = new QHBoxLayout(gbOgraniczenie);
    wierszOgraniczenia->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    wierszOgraniczenia->addWidget(etykietaFormularza(gbOgraniczenie, "_twTytulOgraniczenieKartWTrakcie",
                                                     "ABOUT_PROJECT_WIN_LABEL_LIMIT_IN_PROGRESS_CARDS_TITLE"));
    skala::dodajOdstep(wierszOgraniczenia, 3);
    auto* ograniczenie = new DigitEditLine(QStringLiteral("_delOgraniczenieKartWTrakcie"),
                                           QString::number(dokument_ ? dokument_->ograniczenieListyWTrakcie : 0),
                                           gbOgraniczenie);
    // Caps the field at the width of ten digits in its own font plus 12 pixels; the measurement is
    // handed to skala::wedlugSkali rather than taken once.
    skala::wedlugSkali(ograniczenie, [ograniczenie] {
        ograniczenie->setMaximumWidth(ograniczenie->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    });
    // Any edit may have put the text right again.
    connect(ograniczenie, &QLineEdit::textEdited, this, [this] { oznaczBladOgraniczenia(false); });
    wierszOgraniczenia->addWidget(ograniczenie);
    wierszOgraniczenia->addStretch(1);
    delOgraniczenieKartWTrakcie_ = ograniczenie;
    uklad->addWidget(gbOgraniczenie);

    auto* gbPozycja = new QGroupBox(strona);
    gbPozycja->setObjectName(QStringLiteral("gbPozycjaWstawianiaKart"));
    teksty::ustawTekst(gbPozycja, "ABOUT_PROJECT_WIN_GROUPBOX_DEFAULT_CARD_INSERTION_POS");
    auto* tabela = new QGridLayout(gbPozycja);
    tabela->setColumnStretch(1, 1);
    // Row i of the grid, opisyList[i] and wierszePozycji_[i] all describe the same list; the table
    // has six entries, matching the size of the array.
    for (std::size_t i = 0; i < std::size(opisyList); ++i) {
        const OpisListy& o = opisyList[i];
        const int wiersz = static_cast<int>(i);
        tabela->addWidget(etykietaFormularza(gbPozycja, o.idEtykiety, o.klucz), wiersz, 0);
        // The two radio buttons of a row share a parent, which makes them one group.
        auto* grupa = new QWidget(gbPozycja);
        auto* ukladGrupy = new QHBoxLayout(grupa);
        ukladGrupy->setContentsMargins(0, 0, 0, 0);
        auto* naPoczatku = new QRadioButton(grupa);
        naPoczatku->setObjectName(QString::fromLatin1(o.idNaPoczatku));
        teksty::ustawTekst(naPoczatku, "ABOUT_PROJECT_WIN_LIST_SETTING_AT_THE_BEGINNING");
        auto* naKoncu = new QRadioButton(grupa);
        naKoncu->setObjectName(QString::fromLatin1(o.idNaKoncu));
        teksty::ustawTekst(naKoncu, "ABOUT_PROJECT_WIN_LIST_SETTING_AT_THE_END");
        // Only a document whose setting is naKoncu checks the end radio; every other value, and a
        // missing document, checks the beginning radio.
        const bool koniec = dokument_ && dokument_->ustawienia.*o.ustawienie == PozycjaWstawianiaKart::naKoncu;
        (koniec ? naKoncu : naPoczatku)->setChecked(true);
        ukladGrupy->addWidget(naPoczatku);
        ukladGrupy->addWidget(naKoncu);
        ukladGrupy->addStretch(1);
        tabela->addWidget(grupa, wiersz, 1);
        // Keeping only the beginning radio is enough, because when it is unchecked the row means
        // the end.
        wierszePozycji_[i] = {o.ustawienie, naPoczatku};
    }
    uklad->addWidget(gbPozycja);
    uklad->addStretch(1);
    return strona;
}

void OknoOProjekcie::aktualizujTytul()
{
    // Only a live window is retitled; a window built later gets its title from the key given in
    // tworzUI.
    if (okno_)
        okno_->setWindowTitle(tlumacz("ABOUT_PROJECT_WIN_TITLE"));
}

void OknoOProjekcie::wyswietl()
{
    // Rebuilding reads the document again, so values typed before an earlier close are not kept.
    if (!okno_)
        tworzUI();
    pokazNaWierzchu(okno_);
}

void OknoOProjekcie::ukryj()
{
    if (okno_)
        okno_->close();
}

void OknoOProjekcie::oznaczBladOgraniczenia(bool blad)
{
    // Does nothing once the field is gone.
    if (delOgraniczenieKartWTrakcie_)
        wyglad::ustawStyl(delOgraniczenieKartWTrakcie_, blad ? "EDIT_LINE_ERROR" : "");
}

void OknoOProjekcie::zatwierdz()
{
    // Without a window there is no form to read, and without a document there is nothing to
    // change.
    if (!okno_ || !dokument_)
        return;
    Dokument& d = *dokument_;

    // Text pasted into the limit field that is no number (or no 64-bit one) is shown as
    // wrong and nothing is applied, so the rest of the form is not lost either.
    const QString tekstOgraniczenia = delOgraniczenieKartWTrakcie_->text().trimmed();
    // An empty field keeps the document's current limit, so clearing the field and pressing OK
    // leaves the limit as it was; "12" yields 12, and text that liczba() cannot read yields no
    // value.
    const std::optional<std::uint64_t> ograniczenie = tekstOgraniczenia.isEmpty()
                                                          ? std::optional<std::uint64_t>(d.ograniczenieListyWTrakcie)
                                                          : delOgraniczenieKartWTrakcie_->liczba();
    if (!ograniczenie) {
        // Points the user at the field: the settings tab is shown, the field gets focus and its
        // whole text is selected for retyping; the error mark stays until the next edit.
        oznaczBladOgraniczenia(true);
        tabsZakladki_->setCurrentIndex(1);
        delOgraniczenieKartWTrakcie_->setFocus(Qt::OtherFocusReason);
        delOgraniczenieKartWTrakcie_->selectAll();
        return;
    }

    // Refused, the window stays open with what was typed and nothing is applied.
    const bool zmieniono = OknoKomunikatu::zmienLubPokazOdmowe(okno_, [&] {
        ZmianaProjektu zmiana(d);
        zmiana.nazwaIOpis(tekstDoZapisu(elNazwaProjektu_), tekstDoZapisu(ebOpisProjektu_));
        zmiana.ograniczenieListyWTrakcie(*ograniczenie);
        for (const WierszPozycji& w : wierszePozycji_)
            zmiana.pozycjaWstawiania(w.ustawienie, pozWstawKartZWartRadio(w.naPoczatku->isChecked()));
        zmiana.zakoncz();
    });
    // The window is hidden only when the change went through.
    if (zmieniono)
        ukryj();
}
