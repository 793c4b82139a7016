/*
 * Drives the edit-card dialog: tworzUI builds an OknoDialogu around a FormularzWpisu and wires its
 * OK, Cancel and key handling, and wczytajWpisDoUI fills it from the card. The dialog's callback
 * clears okno_ and formularz_, which is how wyswietl knows to build and load the window again, and
 * why the other methods check those pointers before use. zastosujZmiani reads the whole form into
 * one ZmianaWpisu and closes the window only when that change went through.
 */
#include "ui/okno_edytuj_wpis.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/zmiana_wpisu.h"
#include "ui/formularz_wpisu.h"
#include "ui/okno_dialogu.h"
#include "ui/okno_komunikatu.h"
#include "ui/przyciski_oszacowania_wpisu.h"
#include "ui/przyciski_typu_wpisu.h"
#include "ui/tekst_edytora.h"
#include "ui/toolkit/obrazy.h"
#include "ui/wybor_statusu.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

OknoEdytujWpis::OknoEdytujWpis(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis)
    : oknoNadrzedne_(oknoNadrzedne), szerokosc_(szerokosc), wysokosc_(wysokosc), dokument_(dokument), wpis_(wpis)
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
    // Run by the dialog when its window goes, so a later wyswietl builds a fresh window instead of
    // using a dead one.
    auto* okno = new OknoDialogu(oknoNadrzedne_, [this] {
        okno_ = nullptr;
        formularz_ = nullptr;
    });
    okno->setObjectName(QStringLiteral("oknoEdytujWpis"));
    okno->setWindowTitle(tlumacz("EDIT_STORY_WIN_TITLE"));
    okno->setWindowIcon(obrazy::ikonaWszystkichGestosci(u"wpis_edytuj"));

    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* formularz = new FormularzWpisu(
        FormularzWpisu::kluczeEdycjiWpisu, [this] { weryfikujUI(); }, okno);
    uklad->addWidget(formularz);
    formularz->ustawObslugeKlawiszy([this](QKeyEvent* e) { return obsluzKlawisz(e); });
    // With this as the context object, the connections end when this object is destroyed.
    QObject::connect(formularz->btAnuluj(), &QPushButton::clicked, this, [this] { ukryj(); });
    QObject::connect(formularz->btOK(), &QPushButton::clicked, this, [this] { zastosujZmiany(); });

    // Each side is raised to the minimum size hint when smaller: asked for 500x200 with a hint of
    // 420x310, the window opens at 500x310.
    okno->resize(QSize(szerokosc_, wysokosc_).expandedTo(okno->minimumSizeHint()));
    // Stored only once the window is complete, so nothing sees a half-built one.
    okno_ = okno;
    formularz_ = formularz;
}

void OknoEdytujWpis::wczytajWpisDoUI()
{
    if (!formularz_ || !wpis_)
        return;
    FormularzWpisu& f = *formularz_;
    wczytajTekst(f.elTytul(), wpis_->tytul());
    wczytajTekst(f.ebOpis(), wpis_->opis());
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
    // Run on every show, so OK matches the current title whether the window was just rebuilt or
    // kept open.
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
    // Escape is acted on at its release; returning true consumes it, and every other key is left
    // to the form.
    if (e->type() == QEvent::KeyRelease && e->key() == Qt::Key_Escape) {
        ukryj();
        return true;
    }
    return false;
}

void OknoEdytujWpis::zastosujZmiany()
{
    // Without the form, card or document nothing is written and the window stays open.
    if (!formularz_ || !wpis_ || !dokument_)
        return;
    const FormularzWpisu& f = *formularz_;
    // Only the fields that differ from the card are written, each with its record. Refused,
    // the dialog stays open with what was typed.
    const bool zmieniono = OknoKomunikatu::zmienLubPokazOdmowe(okno_, [&] {
        // One change carries all six values from the form, and zakoncz is called only after they
        // are all set.
        ZmianaWpisu zmiana(dokument_, wpis_);
        zmiana.wartosci({tekstDoZapisu(f.elTytul()), tekstDoZapisu(f.ebOpis()), f.wyborStatusu()->statusWpisu(),
                         f.przyciskiTypu()->typWpisu(), f.oszacowaniePoczatkowe()->oszacowanieWpisu(),
                         f.oszacowanieAktualne()->oszacowanieWpisu()});
        zmiana.zakoncz();
    });
    if (zmieniono)
        ukryj();
}
