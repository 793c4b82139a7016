#include "ui/okno_edytuj_wpis.h"

#include "core/dokument.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/formularz_wpisu.h"
#include "ui/okno_dialogu.h"
#include "ui/przyciski_oszacowania_wpisu.h"
#include "ui/przyciski_typu_wpisu.h"
#include "ui/toolkit/obrazy.h"
#include "ui/wybor_statusu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

OknoEdytujWpis::OknoEdytujWpis(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis)
    : oknoNadrzedne_(oknoNadrzedne)
    , szerokosc_(szerokosc)
    , wysokosc_(wysokosc)
    , dokument_(dokument)
    , wpis_(wpis)
{
    tworzUI();
    wczytajWpisDoUI();
}

OknoEdytujWpis::~OknoEdytujWpis()
{
    OknoDialogu::porzuc(okno_);
}

QWidget* OknoEdytujWpis::okno() const
{
    return okno_;
}

FormularzWpisu* OknoEdytujWpis::formularz() const
{
    return formularz_;
}

void OknoEdytujWpis::tworzUI()
{
    auto* okno = new OknoDialogu(oknoNadrzedne_, [this] {
        okno_ = nullptr;
        formularz_ = nullptr;
    });
    okno->setObjectName(QStringLiteral("oknoEdytujWpis"));
    okno->setWindowTitle(tlumacz("EDIT_STORY_WIN_TITLE"));
    okno->setWindowIcon(obrazy::ikonaWszystkichGestosci(u"wpis_edytuj"));

    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* formularz = new FormularzWpisu(FormularzWpisu::kluczeEdycjiWpisu, [this] { weryfikujUI(); }, okno);
    uklad->addWidget(formularz);
    formularz->ustawObslugeKlawiszy([this](QKeyEvent* e) { return obsluzKlawisz(e); });
    QObject::connect(formularz->btAnuluj(), &QPushButton::clicked, this, [this] { ukryj(); });
    QObject::connect(formularz->btOK(), &QPushButton::clicked, this, [this] { zastosujZmiany(); });

    okno->resize(QSize(szerokosc_, wysokosc_).expandedTo(okno->minimumSizeHint()));
    okno_ = okno;
    formularz_ = formularz;
}

void OknoEdytujWpis::wczytajWpisDoUI()
{
    if (!formularz_ || !wpis_)
        return;
    FormularzWpisu& f = *formularz_;
    f.elTytul()->setText(wpis_->tytul());
    f.ebOpis()->setPlainText(wpis_->opis());
    // Through the setters with the coupling attached: a card whose values break the rules
    // is shown as the rules make it, and OK writes that back.
    f.oszacowaniePoczatkowe()->oszacowanieWpisu(wpis_->oszacowaniePoczatkowe());
    f.oszacowanieAktualne()->oszacowanieWpisu(wpis_->oszacowanieAktualne());
    f.wyborStatusu()->statusWpisu(wpis_->status());
    f.przyciskiTypu()->typWpisu(wpis_->typWpisu());
}

void OknoEdytujWpis::wyswietl()
{
    if (!okno_) {
        tworzUI();
        wczytajWpisDoUI();
    }
    weryfikujUI();
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

void OknoEdytujWpis::aktualizujTytul()
{
    if (okno_)
        okno_->setWindowTitle(tlumacz("EDIT_STORY_WIN_TITLE"));
}

void OknoEdytujWpis::ukryj()
{
    if (okno_)
        okno_->close();
}

void OknoEdytujWpis::weryfikujUI()
{
    if (formularz_)
        formularz_->btOK()->setEnabled(formularz_->czyTytulPoprawny());
}

bool OknoEdytujWpis::obsluzKlawisz(QKeyEvent* e)
{
    if (e->type() == QEvent::KeyRelease && e->key() == Qt::Key_Escape) {
        ukryj();
        return true;
    }
    return false;
}

void OknoEdytujWpis::zastosujZmiany()
{
    if (!formularz_ || !wpis_ || !dokument_)
        return;
    const FormularzWpisu& f = *formularz_;
    Wpis* w = wpis_;
    GlobalnaListaAktywnosci& log = dokument_->aktywnosci;
    const PunktCzasu teraz = Narzedzia::teraz();
    bool zmieniono = false;

    // Each change is recorded first, while the card still holds the old value.
    if (const QString t = f.elTytul()->text(); t != w->tytul()) {
        log.dodajAktywnoscWpisZmienionoTytul(teraz, w, w->tytul(), t);
        w->tytul(t);
        zmieniono = true;
    }
    if (const QString o = f.ebOpis()->toPlainText(); o != w->opis()) {
        log.dodajAktywnoscWpisZmienionoOpis(teraz, w, w->opis(), o);
        w->opis(o);
        zmieniono = true;
    }
    if (const OszacowanieWpisu p = f.oszacowaniePoczatkowe()->oszacowanieWpisu(); p != w->oszacowaniePoczatkowe()) {
        log.dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(teraz, w, w->oszacowaniePoczatkowe(), p);
        w->oszacowaniePoczatkowe(p);
        zmieniono = true;
    }
    if (const OszacowanieWpisu a = f.oszacowanieAktualne()->oszacowanieWpisu(); a != w->oszacowanieAktualne()) {
        log.dodajAktywnoscWpisZmienionoAktualneOszacowanie(teraz, w, w->oszacowanieAktualne(), a);
        w->oszacowanieAktualne(a);
        zmieniono = true;
    }
    if (const StatusWpisu s = f.wyborStatusu()->statusWpisu(); s != w->status()) {
        log.dodajAktywnoscWpisZmienionoStatus(teraz, w, w->status(), s);
        w->status(s); // moves the card to the board list of the new state
        zmieniono = true;
    }
    if (const TypWpisu t = f.przyciskiTypu()->typWpisu(); t != w->typWpisu()) {
        log.dodajAktywnoscWpisZmienionoTyp(teraz, w, w->typWpisu(), t);
        w->typWpisu(t);
        zmieniono = true;
    }
    if (zmieniono) {
        dokument_->ustawDokumentZmodyfikowany();
        w->dataModyfikacji(teraz);
    }
    ukryj();
}
