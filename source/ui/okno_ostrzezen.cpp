/*
 * Shows a list of warnings in an application-modal window of fixed size, with three explanatory
 * labels, a multi-line box of numbered warnings and an OK button. The window is built in the
 * constructor, and is built again on demand after zapomnijOkno, the callback handed to
 * OknoDialogu, has cleared both widget pointers. wczytajOstrzezenia appends to whatever the box
 * already holds, and wyswietl brings the window to the front.
 */
#include "ui/okno_ostrzezen.h"

#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A label showing the translated text of the key as plain text, so characters that look like
// markup are shown as they are.
QLabel* etykieta(QWidget* rodzic, const char* klucz)
{
    auto* e = new QLabel(rodzic);
    e->setTextFormat(Qt::PlainText);
    teksty::ustawTekst(e, klucz);
    return e;
}

} // namespace

OknoOstrzezen::OknoOstrzezen(int szerokosc, int wysokosc, QWidget* rodzic)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), rodzic_(rodzic)
{
    tworzUI();
}

OknoOstrzezen::~OknoOstrzezen()
{
    // The cast gives null when okno_ is already gone.
    OknoDialogu::porzuc(qobject_cast<OknoDialogu*>(okno_.data()));
}

void OknoOstrzezen::tworzUI()
{
    // The window is parented to the top-level window of rodzic_, or has no parent when rodzic_ is
    // null.
    auto* okno = new OknoDialogu(rodzic_ ? rodzic_->window() : nullptr, [this] { zapomnijOkno(); });
    okno->setWindowModality(Qt::ApplicationModal);
    okno->setWindowTitle(tlumacz("WARNINGS_WIN_TITLE"));
    okno->setWindowIcon(obrazy::ikona(u"o_programie"));
    okno->setObjectName(QStringLiteral("oknoOstrzezen"));
    auto* ukladOkna = new QVBoxLayout(okno);
    ukladOkna->setContentsMargins(0, 0, 0, 0);

    auto* korzen = new VerticalLayoutWithKeyTracking(okno);
    ukladOkna->addWidget(korzen);
    // Only the release of Escape is handled; every other key event is returned as unhandled.
    korzen->ustawObslugeKlawiszy([this](QKeyEvent* e) {
        if (e->type() != QEvent::KeyRelease || e->key() != Qt::Key_Escape)
            return false;
        ukryj();
        return true;
    });
    QVBoxLayout* uklad = korzen->uklad();
    uklad->setContentsMargins(4, 4, 4, 4);

    auto* info = etykieta(korzen, "WARNINGS_WIN_LABEL_INFO_TITLE");
    info->setObjectName(QStringLiteral("_twInformacjaOOstrzezeniach"));
    uklad->addWidget(info);
    uklad->addWidget(etykieta(korzen, "WARNINGS_WIN_LABEL_INFO_LOADED_TITLE"));
    uklad->addWidget(etykieta(korzen, "WARNINGS_WIN_LABEL_INFO_BACKUP_TITLE"));

    auto* eb = new PoleWielowierszowe(QStringLiteral("_ebOstrzezenia"), korzen);
    eb->setLineWrapMode(QPlainTextEdit::NoWrap);
    eb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    eb->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    uklad->addWidget(eb, 1);
    ebOstrzezenia_ = eb;

    uklad->addWidget(new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), korzen));

    auto* wiersz = new QHBoxLayout;
    wiersz->addStretch(1);
    auto* ok = new QPushButton(korzen);
    ok->setObjectName(QStringLiteral("_btOK"));
    teksty::ustawTekst(ok, "BUTTON_OK");
    ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { ukryj(); });
    wiersz->addWidget(ok, 1);
    uklad->addLayout(wiersz);

    // Not resizable, but never smaller than its content needs.
    const QSize rozmiar = QSize(szerokosc_, wysokosc_).expandedTo(okno->minimumSizeHint());
    // The sizing rule matches the about-project window, but the size is fixed: asked for 300x200
    // with a minimum hint of 400x150, the window is 400x200 and cannot be resized.
    okno->setFixedSize(rozmiar);
    okno_ = okno;
}

void OknoOstrzezen::zapomnijOkno()
{
    okno_ = nullptr;
    ebOstrzezenia_ = nullptr;
}

void OknoOstrzezen::wczytajOstrzezenia(const QStringList& ostrzezenia)
{
    // A forgotten window is rebuilt empty, so warnings loaded before it closed are not carried
    // over.
    if (!okno_)
        tworzUI();
    const QString slowo = tlumacz("WARNINGS_WIN_WARNINIG_TITLE");
    QString tekst = ebOstrzezenia_->toPlainText();
    // Each call numbers its warnings from 0 and appends them after the existing text; two warnings
    // A and B give "<word> 0:", A, a blank line, "<word> 1:", B and a blank line, and a second
    // call starts again at 0.
    for (qsizetype i = 0; i < ostrzezenia.size(); ++i)
        tekst += slowo + QLatin1Char(' ') + QString::number(i) + QStringLiteral(":\n") + ostrzezenia[i]
                 + QStringLiteral("\n\n");
    ebOstrzezenia_->setPlainText(tekst);
}

void OknoOstrzezen::wyswietl()
{
    if (!okno_)
        tworzUI();
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

void OknoOstrzezen::aktualizujTytul()
{
    if (okno_)
        okno_->setWindowTitle(tlumacz("WARNINGS_WIN_TITLE"));
}

void OknoOstrzezen::ukryj()
{
    if (okno_)
        okno_->close();
}

QString OknoOstrzezen::tekstOstrzezen() const
{
    // Returns an empty string once the window has been forgotten.
    return ebOstrzezenia_ ? ebOstrzezenia_->toPlainText() : QString();
}
