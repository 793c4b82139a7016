/*
 * Builds and runs the common frame of the dialogs that attach something to one card. tworzUI
 * creates an OknoDialogu with a header row (type icon, estimate icon, number and title), then the
 * subclass's widgets from tworzWlasneWidgety, a separator and the Cancel / OK row. wczytajWpisDoUI
 * then fills the header from the card. The lambda given to OknoDialogu clears okno_, and every
 * method that touches the window tests okno_ first, so wyswietl rebuilds the window after it has
 * gone. An event filter on the window recomputes its minimum size on each layout request.
 * OknoZalacznikaZCelem adds the target and display-name rows; an edit in either reruns
 * weryfikujUI, and an error line switches OK off and on.
 */
#include "ui/okno_zalacznika_wpisu.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/dialog_pliku.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/okno_komunikatu.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace {

// The tooltip key of the header's estimate icon, after the dialog's prefix; empty for a
// value without an icon.
const char* przyrostekPodpowiedziOszacowania(OszacowanieWpisu o)
{
    // Six estimate values have a tooltip key; wczytajWpisDoUI appends the key to the dialog's
    // prefix. Any other value falls through to the empty suffix.
    switch (o) {
    case OszacowanieWpisu::punkty0: return "ESTIMATION_ICON_0_TOOLTIP";
    case OszacowanieWpisu::punkty1: return "ESTIMATION_ICON_1_TOOLTIP";
    case OszacowanieWpisu::punkty2: return "ESTIMATION_ICON_2_TOOLTIP";
    case OszacowanieWpisu::punkty3: return "ESTIMATION_ICON_3_TOOLTIP";
    case OszacowanieWpisu::punkty5: return "ESTIMATION_ICON_5_TOOLTIP";
    case OszacowanieWpisu::punkty8: return "ESTIMATION_ICON_8_TOOLTIP";
    default: return "";
    }
}

} // namespace

// The width is the smaller of 24 average characters and najwiecej. With a 7-pixel average width it
// is 168 under the default limit, or 100 when najwiecej is 100. skala::wedlugSkali applies it so
// that it follows the font.
void OknoZalacznikaWpisu::ustawMinimalnaSzerokoscTekstu(QWidget* w, int najwiecej)
{
    // Narrower, a long wrapped text would make the window's minimum very tall.
    skala::wedlugSkali(
        w, [w, najwiecej] { w->setMinimumWidth(std::min(w->fontMetrics().averageCharWidth() * 24, najwiecej)); });
}

// Only stores its arguments and builds nothing. tworzUI calls the pure virtual tworzWlasneWidgety,
// which a base constructor cannot reach. The key, icon and prefix pointers are kept raw, so they
// must outlive this object.
OknoZalacznikaWpisu::OknoZalacznikaWpisu(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument,
                                         Wpis* wpis, const char* kluczTytulu, const char16_t* ikonaOkna,
                                         const char* prefiksKluczy)
    : oknoNadrzedne_(oknoNadrzedne), szerokosc_(szerokosc), wysokosc_(wysokosc), dokument_(dokument), wpis_(wpis),
      kluczTytulu_(kluczTytulu), ikonaOkna_(ikonaOkna), prefiksKluczy_(prefiksKluczy)
{
}

OknoZalacznikaWpisu::~OknoZalacznikaWpisu()
{
    OknoDialogu::porzuc(okno_);
}

QWidget* OknoZalacznikaWpisu::okno() const
{
    return okno_;
}

QWidget* OknoZalacznikaWpisu::korzen() const
{
    return ukladGlowny_;
}

QPushButton* OknoZalacznikaWpisu::btOK() const
{
    return btOK_;
}

QPushButton* OknoZalacznikaWpisu::btAnuluj() const
{
    return btAnuluj_;
}

void OknoZalacznikaWpisu::zbudujOkno()
{
    // The order matters: wczytajWpisDoUI writes into the labels that tworzUI creates, and it
    // returns early while okno_ is null.
    tworzUI();
    wczytajWpisDoUI();
}

void OknoZalacznikaWpisu::tworzUI()
{
    // okno_ is a QPointer, and this callback also clears it. Either way a closed window shows up
    // as a null okno_.
    auto* okno = new OknoDialogu(oknoNadrzedne_, [this] { okno_ = nullptr; });
    okno->setWindowTitle(tlumacz(kluczTytulu_));
    okno->setWindowIcon(obrazy::ikonaWszystkichGestosci(ikonaOkna_));
    okno->resize(szerokosc_, wysokosc_);

    auto* ukladOkna = new QVBoxLayout(okno);
    ukladOkna->setContentsMargins(0, 0, 0, 0);
    auto* korzen = new VerticalLayoutWithKeyTracking(okno);
    korzen->uklad()->setContentsMargins(4, 4, 4, 4);
    // The root passes key events here first; a true return from obsluzKlawisz consumes the key.
    korzen->ustawObslugeKlawiszy([this](QKeyEvent* e) { return obsluzKlawisz(e); });
    ukladOkna->addWidget(korzen);
    QVBoxLayout* uklad = korzen->uklad();

    auto* wierszNaglowka = new QHBoxLayout;
    wierszNaglowka->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* ikonaTypu = new QLabel(korzen);
    ikonaTypu->setObjectName(QStringLiteral("typWpisu"));
    obrazy::ustawObraz(ikonaTypu, u"funkcjonalnosc_kol");
    auto* ikonaOszacowania = new QLabel(korzen);
    ikonaOszacowania->setObjectName(QStringLiteral("imgOszacowanie"));
    // Both images and the "Tytul" text below are placeholders that wczytajWpisDoUI replaces.
    obrazy::ustawObraz(ikonaOszacowania, u"oszacowanie_05_kol");
    auto* tytul = new QLabel(QStringLiteral("Tytul"), korzen);
    tytul->setObjectName(QStringLiteral("twNumerITytulWpisu"));
    tytul->setTextFormat(Qt::PlainText); // a title is shown as typed, never as markup
    tytul->setWordWrap(true);
    ustawMinimalnaSzerokoscTekstu(tytul);
    tytul->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    wierszNaglowka->addWidget(ikonaTypu, 0, Qt::AlignVCenter);
    wierszNaglowka->addWidget(ikonaOszacowania, 0, Qt::AlignVCenter);
    // Stretch factor 1 gives the title all spare width, while the icons keep their own size.
    wierszNaglowka->addWidget(tytul, 1, Qt::AlignVCenter);
    uklad->addLayout(wierszNaglowka);

    ukladGlowny_ = korzen;
    ikonaTypu_ = ikonaTypu;
    ikonaOszacowania_ = ikonaOszacowania;
    twNumerITytulWpisu_ = tytul;

    // ukladGlowny_ is already set, so korzen() returns this root while the subclass parents its
    // rows to it. btOK() is still null during this call, which is why pokazBlad and ukryjBlad test
    // it.
    tworzWlasneWidgety(uklad);

    uklad->addWidget(new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), korzen));
    const WierszPrzyciskow przyciski = tworzWierszPrzyciskow(korzen);
    uklad->addLayout(przyciski.uklad);
    btAnuluj_ = przyciski.btAnuluj;
    btOK_ = przyciski.btOK;
    connect(przyciski.btAnuluj, &QPushButton::clicked, this, [this] { ukryj(); });
    connect(przyciski.btOK, &QPushButton::clicked, this, [this] { zatwierdz(); });

    // The filter goes on once the window is complete, so each of its later layout requests reaches
    // ustawRozmiarMinimalny.
    okno_ = okno;
    okno->installEventFilter(this);
}

void OknoZalacznikaWpisu::wczytajWpisDoUI()
{
    if (!wpis_ || !okno_)
        return;
    // If numerWpisuJakoTekst gives "#12" and the title is "Login", the label reads "#12: Login".
    twNumerITytulWpisu_->setText(wpis_->numerWpisuJakoTekst() + QStringLiteral(": ") + wpis_->tytul());

    obrazy::ustawObraz(ikonaTypu_, QString::fromLatin1(ikonaKolTypuWpisu(wpis_->typWpisu())));
    teksty::ustawPodpowiedz(ikonaTypu_, typWpisuJakoTekst(wpis_->typWpisu()));

    const OszacowanieWpisu e = wpis_->oszacowanieAktualne();
    const QString ikona = QString::fromLatin1(ikonaKolOszacowania(e));
    // An estimate with no icon name hides the label rather than showing a stale image.
    if (ikona.isEmpty()) {
        ikonaOszacowania_->hide(); // takes no space while the estimate is to be evaluated
    } else {
        obrazy::ustawObraz(ikonaOszacowania_, ikona);
        // With a prefix "P_" and punkty3, the tooltip key is "P_ESTIMATION_ICON_3_TOOLTIP".
        teksty::ustawPodpowiedz(ikonaOszacowania_, std::string(prefiksKluczy_) + przyrostekPodpowiedziOszacowania(e));
        ikonaOszacowania_->show();
    }
}

void OknoZalacznikaWpisu::wyswietl()
{
    // After a close the window is rebuilt from scratch, so any earlier input is gone. weryfikujUI
    // runs on every show so that OK matches the current form.
    if (!okno_)
        zbudujOkno();
    weryfikujUI();
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

bool OknoZalacznikaWpisu::eventFilter(QObject* obiekt, QEvent* e)
{
    // Reacts only to the window's own layout requests and passes every event on unconsumed.
    if (e->type() == QEvent::LayoutRequest && okno_ && obiekt == okno_.data())
        ustawRozmiarMinimalny();
    return QObject::eventFilter(obiekt, e);
}

void OknoZalacznikaWpisu::ustawRozmiarMinimalny()
{
    // Qt gives a window the minimum height of its rows as measured at their own narrowest,
    // which leaves wrapped texts (the title, a description) clipped when the window is made
    // small. At the window's minimum width its texts are at their tallest: that height is
    // enough for any width. Measured again whenever rows come, go or change.
    QLayout* uklad = okno_->layout();
    if (!uklad)
        return;
    // Activating first makes the measured sizes reflect rows just added or removed.
    uklad->activate();
    QSize minimum = uklad->totalMinimumSize();
    if (uklad->hasHeightForWidth())
        minimum.setHeight(std::max(minimum.height(), uklad->totalMinimumHeightForWidth(minimum.width())));
    if (okno_->minimumSize() != minimum)
        okno_->setMinimumSize(minimum);
}

void OknoZalacznikaWpisu::aktualizujTytul()
{
    if (okno_)
        okno_->setWindowTitle(tlumacz(kluczTytulu_));
}

void OknoZalacznikaWpisu::ukryj()
{
    if (okno_)
        okno_->close();
}

void OknoZalacznikaWpisu::wyswietlBlad(const QString& tekst)
{
    if (okno_)
        OknoKomunikatu::wyswietlBlad(okno_, tekst);
}

bool OknoZalacznikaWpisu::chronione(const std::function<void()>& dzialanie)
{
    // Only std::exception is caught. Anything else propagates past this method, and no error box
    // is shown for it.
    try {
        dzialanie();
        return true;
    } catch (const std::exception& e) {
        wyswietlBlad(komunikatWyjatku(e));
    }
    return false;
}

bool OknoZalacznikaWpisu::obsluzKlawisz(QKeyEvent* e)
{
    // Escape counts on release; every other key returns false and goes on to the focused widget.
    if (e->type() == QEvent::KeyRelease && e->key() == Qt::Key_Escape) {
        ukryj();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------

namespace {

// The error line's colour, #CD5C5C.
constexpr quint32 KOLOR_BLEDU = 0x00CD5C5C;

} // namespace

void OknoZalacznikaZCelem::dodajOdstep(QVBoxLayout* uklad)
{
    // The 12 passes through skala, so the gap follows the display scale.
    skala::dodajOdstep(uklad, 12);
}

void OknoZalacznikaZCelem::tworzWierszCelu(QVBoxLayout* uklad, const char* kluczTytulu)
{
    // Every widget is parented to the root, so this must run from tworzWlasneWidgety, once
    // korzen() is set.
    QWidget* rodzic = korzen();
    uklad->addWidget(etykietaFormularza(rodzic, "twTytulCel", kluczTytulu));

    auto* wiersz = new QHBoxLayout;
    auto* elCel = new QLineEdit(rodzic);
    elCel->setObjectName(QStringLiteral("elCel"));
    auto* btWybierz = przyciskDialogu(rodzic, "btWybierzCel", "ADD_LINK_WIN_BUTTON_CHOOSE_TARGET_TITLE");
    wiersz->addWidget(elCel, 1);
    wiersz->addWidget(btWybierz);
    uklad->addLayout(wiersz);

    auto* twBlad = new QLabel(rodzic);
    twBlad->setObjectName(QStringLiteral("twBlad"));
    twBlad->setTextFormat(Qt::PlainText);
    twBlad->setWordWrap(true);
    // Hidden, the line keeps its room: rows that moved up as the user typed would leave the
    // next click, aimed at the name, on empty space.
    QSizePolicy zasady = twBlad->sizePolicy();
    zasady.setRetainSizeWhenHidden(true);
    twBlad->setSizePolicy(zasady);
    QPalette paleta = twBlad->palette();
    paleta.setColor(QPalette::WindowText, wyglad::kolor(KOLOR_BLEDU));
    twBlad->setPalette(paleta);
    twBlad->hide();
    uklad->addWidget(twBlad);

    // The target is what the user types first, whatever the form shows above it.
    elCel->setFocus(Qt::OtherFocusReason);
    elCel_ = elCel;
    btWybierzCel_ = btWybierz;
    twBlad_ = twBlad;
    // Each keystroke in the target reruns weryfikujUI, which decides between pokazBlad and
    // ukryjBlad.
    connect(elCel, &QLineEdit::textChanged, this, [this] { weryfikujUI(); });
    connect(btWybierz, &QPushButton::clicked, this, [this] { wybierzCel(); });
}

void OknoZalacznikaZCelem::tworzWierszNazwy(QVBoxLayout* uklad, const char* kluczTytulu)
{
    QWidget* rodzic = korzen();
    dodajOdstep(uklad);
    uklad->addWidget(etykietaFormularza(rodzic, "twTytulWyswietlanaNazwa", kluczTytulu));
    auto* elNazwa = new QLineEdit(rodzic);
    elNazwa->setObjectName(QStringLiteral("elWyswietlanaNazwa"));
    uklad->addWidget(elNazwa);
    // The stretch after the name takes any extra height below the form instead of between its
    // rows.
    uklad->addStretch(1);
    elWyswietlanaNazwa_ = elNazwa;
    connect(elNazwa, &QLineEdit::textChanged, this, [this] { weryfikujUI(); });
}

void OknoZalacznikaZCelem::pokazBlad(const char* klucz)
{
    // btOK() can be null while the form is still being built, as explained at tworzUI.
    if (btOK())
        btOK()->setEnabled(false);
    if (twBlad_) {
        teksty::ustawTekst(twBlad_, klucz);
        twBlad_->show();
    }
}

void OknoZalacznikaZCelem::ukryjBlad()
{
    if (btOK())
        btOK()->setEnabled(true);
    if (twBlad_)
        twBlad_->hide();
}

void OknoZalacznikaZCelem::otworzWybor(bool folder)
{
    // Without a window there is nothing to parent the file dialog to.
    if (!okno())
        return;
    ParametryDialoguPliku p;
    p.rodzaj = folder ? ParametryDialoguPliku::Rodzaj::wybierzFolder : ParametryDialoguPliku::Rodzaj::otworzPlik;
    p.tytul = tlumacz(folder ? "CHOOSEFOLDERDLG_TITLE" : "CHOOSEFILEDLG_TITLE");
    p.folderStartowy = QString::fromStdString(dokument()->folderPlikuProjektu());
    // A single filter matching every file.
    p.filtry = {{tlumacz("FILEFILTER_ALL_FILES_TITLE"), QStringLiteral("*")}};
    // The editor goes with its window: an answer for a window closed meanwhile goes nowhere.
    DialogPliku::wyswietl(okno(), p, [elCel = elCel_](std::optional<QString> sciezka) {
        // The QPointer copy becomes null if the editor is destroyed before the answer arrives; a
        // cancelled dialog gives no path.
        if (elCel && sciezka)
            elCel->setText(*sciezka);
    });
}

QString OknoZalacznikaZCelem::cel() const
{
    // An empty string when the target row was never built or its editor is gone.
    return elCel_ ? elCel_->text() : QString();
}

QString OknoZalacznikaZCelem::wyswietlanaNazwa() const
{
    return elWyswietlanaNazwa_ ? elWyswietlanaNazwa_->text() : QString();
}

QPushButton* OknoZalacznikaZCelem::btWybierzCel() const
{
    return btWybierzCel_;
}
