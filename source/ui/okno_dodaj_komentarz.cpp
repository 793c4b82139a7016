/*
 * Builds the add-comment dialog of a card. Its own widgets are a label and a wrapping multi-line
 * editor, and each edit re-runs weryfikujUI, so OK is enabled only while the text holds more than
 * blanks. zatwierdz makes one change on the card through ZmianaWpisu, run inside
 * OknoKomunikatu::zmienLubPokazOdmowe, and hides the window only when a comment was added.
 */
#include "ui/okno_dodaj_komentarz.h"

#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/narzedzia.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/okno_komunikatu.h"
#include "ui/tekst_edytora.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

OknoDodajKomentarz::OknoDodajKomentarz(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument,
                                       Wpis* wpis)
    : OknoZalacznikaWpisu(szerokosc, wysokosc, oknoNadrzedne, dokument, wpis, "ADD_COMMENT_WIN_TITLE", u"komentarz",
                          "ADD_COMMENT_WIN_")
{
    zbudujOkno();
}

void OknoDodajKomentarz::tworzWlasneWidgety(QVBoxLayout* uklad)
{
    QWidget* rodzic = korzen();
    // A fixed two-pixel gap above the label.
    uklad->addSpacerItem(new QSpacerItem(0, 2, QSizePolicy::Minimum, QSizePolicy::Fixed));
    uklad->addWidget(
        etykietaFormularza(rodzic, "twTrescKomentarzaTytul", "ADD_COMMENT_WIN_LABEL_COMMENT_CONTENT_TITLE"));

    auto* edytor = new PoleWielowierszowe(QStringLiteral("ebTrescKomentarza"), rodzic);
    edytor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edytor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edytor->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edytor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Stretch 1 lets the editor take the height the window gains.
    uklad->addWidget(edytor, 1);
    ebTrescKomentarza_ = edytor;
    connect(edytor, &QPlainTextEdit::textChanged, this, [this] { weryfikujUI(); });
}

void OknoDodajKomentarz::weryfikujUI()
{
    // Example: a text of "  \n" trims to empty, so OK stays disabled.
    if (btOK())
        btOK()->setEnabled(ebTrescKomentarza_ && !ebTrescKomentarza_->toPlainText().trimmed().isEmpty());
}

void OknoDodajKomentarz::zatwierdz()
{
    if (!ebTrescKomentarza_ || !wpis())
        return;
    // Stays false unless the lambda runs through the addition, so a refused or failed change
    // leaves the window open.
    bool dodano = false;
    OknoKomunikatu::zmienLubPokazOdmowe(okno(), [&] {
        ZmianaWpisu zmiana(dokument(), wpis());
        dodano = zmiana.dodajKomentarz(tekstWpisany(ebTrescKomentarza_)) != nullptr;
        zmiana.zakoncz();
    });
    if (dodano)
        ukryj();
}
