/*
 * tworzUI builds a modal OknoDialogu holding a FormularzWpisu. The form's change callback reruns
 * weryfikujUI, and its key hook sends key events to obsluzKlawisz. wyswietl builds a new window
 * when the old one is gone, sets the state and focuses the title. OK, Ctrl+Return, or Return
 * outside the description and the state list all reach tworzWpis. tworzWpis creates the card in
 * the document and closes the window, or on failure shows an error and keeps the form.
 */
#include "ui/okno_nowy_wpis.h"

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

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

OknoNowyWpis::OknoNowyWpis(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument)
    : oknoNadrzedne_(oknoNadrzedne), szerokosc_(szerokosc), wysokosc_(wysokosc), dokument_(dokument)
{
    tworzUI();
}

OknoNowyWpis::~OknoNowyWpis()
{
    OknoDialogu::porzuc(okno_);
}

QWidget* OknoNowyWpis::okno() const
{
    return okno_;
}

FormularzWpisu* OknoNowyWpis::formularz() const
{
    return formularz_;
}

void OknoNowyWpis::tworzUI()
{
    // When the dialog goes away, the callback clears both pointers, which the other methods check.
    auto* okno = new OknoDialogu(oknoNadrzedne_, [this] {
        okno_ = nullptr;
        formularz_ = nullptr;
    });
    okno->setObjectName(QStringLiteral("oknoNowyWpis"));
    okno->setWindowTitle(tlumacz("NEW_STORY_WIN_TITLE"));
    okno->setWindowIcon(obrazy::ikonaWszystkichGestosci(u"wpis_nowy"));
    okno->setWindowModality(Qt::ApplicationModal);

    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* formularz = new FormularzWpisu(
        FormularzWpisu::kluczeNowegoWpisu, [this] { weryfikujUI(); }, okno);
    uklad->addWidget(formularz);
    formularz->ustawObslugeKlawiszy([this](QKeyEvent* e) { return obsluzKlawisz(e); });
    formularz->btOK()->setDefault(true);
    QObject::connect(formularz->btAnuluj(), &QPushButton::clicked, this, [this] { ukryj(); });
    QObject::connect(formularz->btOK(), &QPushButton::clicked, this, [this] { tworzWpis(); });

    // Never smaller than the form needs.
    okno->resize(QSize(szerokosc_, wysokosc_).expandedTo(okno->minimumSizeHint()));
    okno_ = okno;
    formularz_ = formularz;
}

void OknoNowyWpis::wyswietl(StatusWpisu status)
{
    if (!okno_)
        tworzUI();
    // This runs before showing, so OK's enabled state matches the form's current title.
    weryfikujUI();
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
    formularz_->wyborStatusu()->statusWpisu(status);
    formularz_->elTytul()->setFocus(Qt::OtherFocusReason);
}

void OknoNowyWpis::ukryj()
{
    if (okno_)
        okno_->close();
}

void OknoNowyWpis::weryfikujUI()
{
    if (formularz_)
        formularz_->btOK()->setEnabled(formularz_->czyTytulPoprawny());
}

bool OknoNowyWpis::obsluzKlawisz(QKeyEvent* e)
{
    // Only key releases are handled here; presses pass on unchanged.
    if (e->type() != QEvent::KeyRelease || !formularz_)
        return false;
    if (e->key() == Qt::Key_Escape) {
        ukryj();
        return true;
    }
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter)
        return false;

    QPushButton* ok = formularz_->btOK();
    // A disabled OK still marks Return as handled, so the key does not go on to the focused
    // widget.
    if (!ok->isEnabled())
        return true;
    // The keypad flag is masked off, so Ctrl with keypad Enter counts the same as Ctrl with the
    // main Return key.
    const Qt::KeyboardModifiers modyfikatory = e->modifiers() & ~Qt::KeypadModifier;
    if (modyfikatory == Qt::ControlModifier) {
        ok->click();
        return true;
    }
    // The description keeps Return for its new lines, the state list for its own use.
    const QWidget* fokus = QApplication::focusWidget();
    const QWidget* opis = formularz_->ebOpis();
    const QWidget* lista = formularz_->wyborStatusu()->cbStatus();
    // isAncestorOf also catches focus on a child widget inside the editor or the combo box.
    const bool wOpisie = fokus && (fokus == opis || opis->isAncestorOf(fokus));
    const bool wLiscie = fokus && (fokus == lista || lista->isAncestorOf(fokus));
    if (!wOpisie && !wLiscie)
        ok->click();
    return true;
}

void OknoNowyWpis::tworzWpis()
{
    if (!formularz_ || !dokument_)
        return;
    const FormularzWpisu& f = *formularz_;
    try {
        // The six form values are passed in this order as the new card's data; utworzWpis may
        // throw.
        utworzWpis(*dokument_, {f.elTytul()->text(), tekstWpisany(f.ebOpis()), f.wyborStatusu()->statusWpisu(),
                                f.przyciskiTypu()->typWpisu(), f.oszacowaniePoczatkowe()->oszacowanieWpisu(),
                                f.oszacowanieAktualne()->oszacowanieWpisu()});
    } catch (const std::exception& e) {
        // No card was made (the project has run out of IDs or numbers): the form stays
        // open with what the user typed.
        OknoKomunikatu::wyswietlBlad(okno_, komunikatWyjatku(e));
        return;
    }
    // The window closes only after the card was created.
    ukryj();
}
