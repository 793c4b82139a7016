/*
 * Implements the shared pieces of a card's item views: a line editor that reports Return and
 * Escape as signals, an editor-plus-buttons bundle wired to callbacks, context menus built from
 * action tables, and a list of views in a column layout. WidokElementuKarty switches between its
 * display widget and an editor built on first use. pokazEdytor loads the item's text, potwierdz
 * switches back only when zatwierdzEdycje accepts, and anuluj reloads the item's text before
 * switching back. ListaWidokowElementow addresses views by layout position.
 */
#include "ui/edycja_elementu_wpisu.h"

#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/odroczone_usuwanie.h"
#include "ui/okno_dialogu.h"
#include "ui/tekst_edytora.h"
#include "ui/toolkit/uklad_kolumny.h"
#include "ui/widok_wpisu.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

EdytorLinii::EdytorLinii(QWidget* rodzic) : QLineEdit(rodzic)
{
    setObjectName(QStringLiteral("_elNazwa"));
}

void EdytorLinii::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        emit potwierdzono();
        return;
    case Qt::Key_Escape:
        e->accept();
        emit anulowano();
        return;
    default: QLineEdit::keyPressEvent(e);
    }
}

EdytorZPrzyciskami EdytorZPrzyciskami::tworz(QWidget* wlasciciel, QLayout* uklad, std::function<void()> potwierdz,
                                             std::function<void()> anuluj, std::function<void()> ok)
{
    EdytorZPrzyciskami e;
    e.edytor = new EdytorLinii(wlasciciel);
    e.wierszPrzyciskow = new QWidget(wlasciciel);
    const WierszPrzyciskow wiersz = tworzWierszPrzyciskow(e.wierszPrzyciskow);
    // The row's margins are cleared so its buttons line up with the editor's edges.
    wiersz.uklad->setContentsMargins(0, 0, 0, 0);
    e.wierszPrzyciskow->setLayout(wiersz.uklad);
    e.btOK = wiersz.btOK;
    e.btOK->setObjectName(QString());
    e.btAnuluj = wiersz.btAnuluj;
    e.btAnuluj->setObjectName(QStringLiteral("_btnAnuluj"));

    // The lambda holds a copy of the bundle, but the pointers in it name the same widgets, so the
    // check acts on the live OK button. Every connection uses the owner as context and ends when
    // the owner is destroyed.
    QObject::connect(e.edytor, &QLineEdit::textChanged, wlasciciel, [e] { e.weryfikujUI(); });
    QObject::connect(e.edytor, &EdytorLinii::potwierdzono, wlasciciel, potwierdz);
    // Without its own handler, OK does exactly what Return does.
    QObject::connect(e.btOK, &QPushButton::clicked, wlasciciel, ok ? std::move(ok) : potwierdz);
    QObject::connect(e.edytor, &EdytorLinii::anulowano, wlasciciel, anuluj);
    QObject::connect(e.btAnuluj, &QPushButton::clicked, wlasciciel, anuluj);

    uklad->addWidget(e.edytor);
    uklad->addWidget(e.wierszPrzyciskow);
    return e;
}

void EdytorZPrzyciskami::weryfikujUI() const
{
    // A bundle that was never built does nothing; text of "   " disables OK.
    if (edytor && btOK)
        btOK->setEnabled(!edytor->text().trimmed().isEmpty());
}

void EdytorZPrzyciskami::pokaz(bool widoczny) const
{
    if (edytor)
        edytor->setVisible(widoczny);
    if (wierszPrzyciskow)
        wierszPrzyciskow->setVisible(widoczny);
}

QMenu* tworzMenuAkcji(QWidget* rodzic, std::span<const PozycjaMenuAkcji> pozycje,
                      const std::function<void(QAction*)>& stan, std::function<void(Akcja)> obsluz)
{
    auto* menu = new QMenu(rodzic);
    for (const PozycjaMenuAkcji& p : pozycje) {
        // A null key adds a separator, and its action id is ignored.
        if (!p.klucz) {
            menu->addSeparator();
            continue;
        }
        QAction* akcja = menu->addAction(tlumacz(p.klucz));
        // The id is stored as an int and cast back in the triggered handler, so every Akcja value
        // round-trips.
        akcja->setData(static_cast<int>(p.akcja));
        if (stan)
            stan(akcja);
    }
    QObject::connect(menu, &QMenu::triggered, menu, [obsluz = std::move(obsluz)](QAction* akcja) {
        if (obsluz)
            obsluz(static_cast<Akcja>(akcja->data().toInt()));
    });
    return menu;
}

void pokazMenuAkcji(QMenu* menu, const QPoint& punkt)
{
    // Each right-click builds a new menu, so deleting it on close keeps menus from piling up;
    // popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(punkt);
}

// ---------------------------------------------------------------------------------------
// WidokElementuKarty

WidokElementuKarty::WidokElementuKarty(const QString& idWidzetu, QWidget* rodzic)
    : QWidget(rodzic), uklad_(new UkladKolumny(this, 2))
{
    setObjectName(idWidzetu);
}

void WidokElementuKarty::ustawWidzet(QWidget* widzet)
{
    widzet_ = widzet;
    // The widget goes into the column first, so the editor and its row, added later, sit below it.
    uklad_->addWidget(widzet);
}

QMenu* WidokElementuKarty::tworzMenuKontekstowe(QWidget* rodzic)
{
    return tworzMenuAkcji(
        rodzic, pozycjeMenu(), [this](QAction* a) { handleActionStateRequest(a); },
        [this](Akcja a) { obsluzAkcje(a); });
}

void WidokElementuKarty::contextMenuEvent(QContextMenuEvent* e)
{
    pokazMenuAkcji(tworzMenuKontekstowe(this), e->globalPos());
    // Accepted so no parent widget opens a menu of its own for the same click.
    e->accept();
}

void WidokElementuKarty::uruchomEdycje()
{
    // Built on the first edit only; later edits reuse the same editor and buttons.
    if (!edycja_.edytor)
        edycja_ = EdytorZPrzyciskami::tworz(
            this, uklad_, [this] { potwierdz(); }, [this] { anuluj(); });
}

void WidokElementuKarty::weryfikujUI()
{
    edycja_.weryfikujUI();
}

void WidokElementuKarty::pokazEdytor()
{
    uruchomEdycje();
    wczytajTekst(edycja_.edytor, tekstElementu());
    // OK is checked again because the loaded text may be empty.
    weryfikujUI();
    edycja_.pokaz(true);
    edycja_.edytor->setFocus();
    // The widget is hidden only after the editor has taken the focus.
    widzet_->hide();
}

void WidokElementuKarty::pokazWidzet()
{
    // Whoever edited with the keyboard goes on from the item, not from the next button.
    const bool fokus = edycja_.edytor && edycja_.edytor->hasFocus();
    widzet_->show();
    edycja_.pokaz(false);
    if (fokus)
        widzet_->setFocus();
}

void WidokElementuKarty::aktualizujEdytor()
{
    if (!edycja_.edytor)
        return;
    const QString tekst = tekstElementu();
    // An editor that already holds the item's text is left untouched.
    if (edycja_.edytor->text() != tekst)
        wczytajTekst(edycja_.edytor, tekst);
}

QString WidokElementuKarty::tekstEdytora() const
{
    // Empty while no edit has ever started.
    return edycja_.edytor ? tekstDoZapisu(edycja_.edytor) : QString();
}

void WidokElementuKarty::potwierdz()
{
    // When the change is refused, the editor stays open with what was typed.
    if (zatwierdzEdycje())
        pokazWidzet();
}

void WidokElementuKarty::anuluj()
{
    // The typed text is discarded: the editor goes back to the item's text before it is hidden.
    wczytajTekst(edycja_.edytor, tekstElementu());
    weryfikujUI();
    pokazWidzet();
}

// ---------------------------------------------------------------------------------------
// ListaWidokowElementow

ListaWidokowElementow::ListaWidokowElementow(QWidget* rodzic) : QWidget(rodzic), uklad_(new UkladKolumny(this))
{
}

int ListaWidokowElementow::liczbaWidokow() const
{
    return uklad_->count();
}

QWidget* ListaWidokowElementow::widokOIndeksie(int indeks) const
{
    QLayoutItem* pozycja = uklad_->itemAt(indeks);
    return pozycja ? pozycja->widget() : nullptr;
}

void ListaWidokowElementow::wstawWidok(QWidget* widok, int pozycja)
{
    uklad_->wstawWidget(pozycja, widok);
}

int ListaWidokowElementow::indeksWidoku(const std::function<bool(QWidget*)>& test) const
{
    // Layout entries that are not widgets give null and are skipped.
    for (int i = 0, n = uklad_->count(); i < n; ++i)
        if (QWidget* w = widokOIndeksie(i); w && test(w))
            return i;
    return -1;
}

void ListaWidokowElementow::przeniesWidok(int indeks, int pozycja)
{
    QWidget* widok = widokOIndeksie(indeks);
    if (!widok)
        return;
    // The view is removed first, so the position counts in the list without it: moving index 0 of
    // A, B, C to position 2 gives B, C, A.
    uklad_->removeWidget(widok);
    wstawWidok(widok, pozycja);
}

void ListaWidokowElementow::usunWidok(int indeks)
{
    QWidget* widok = widokOIndeksie(indeks);
    if (!widok)
        return;
    // The view leaves the layout now, so counts and indices change at once, before the widget is
    // destroyed.
    uklad_->removeWidget(widok);
    usunPoZdarzeniu(widok);
}

// ---------------------------------------------------------------------------------------

bool czyWidokPokazujeWpis(const QPointer<WidokWpisu>& widok, const Wpis* wpis)
{
    // The QPointer is null once the view is destroyed, so a deleted view fails before any member
    // is called.
    return widok && !widok->czyOdlaczonyOdWpisu() && widok->wpis() == wpis;
}
