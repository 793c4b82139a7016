#pragma once

// Pieces shared by the views of a card's checklist items and links: the in-place editor
// with its Cancel / OK row and their context menus.

#include "core/narzedzia.h"
#include "ui/akcje.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <span>

class QAction;
class QMenu;
class QPushButton;
class QLayout;
class UkladKolumny;
class WidokWpisu;
class Wpis;

// A one-line editor (id "_elNazwa") that takes Return and Escape itself: it reports them
// and passes neither on to its parents.
class EdytorLinii : public QLineEdit {
    Q_OBJECT
public:
    explicit EdytorLinii(QWidget* rodzic = nullptr);

signals:
    void potwierdzono();
    void anulowano();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The editor and below it the row of Cancel (id "_btnAnuluj"), a spacer and OK.
struct EdytorZPrzyciskami {
    EdytorLinii* edytor = nullptr;
    QWidget* wierszPrzyciskow = nullptr;
    QPushButton* btOK = nullptr;
    QPushButton* btAnuluj = nullptr;

    // Appends both to the layout of `wlasciciel`. Return runs `potwierdz`, OK runs `ok`
    // (`potwierdz` when none is given), Escape and Cancel run `anuluj`; every change of the
    // text checks OK again.
    static EdytorZPrzyciskami tworz(QWidget* wlasciciel, QLayout* uklad, std::function<void()> potwierdz,
                                    std::function<void()> anuluj, std::function<void()> ok = nullptr);

    // OK is enabled exactly when the text, stripped of white space at both ends, is not empty.
    void weryfikujUI() const;
    // Shows or hides the editor with its row.
    void pokaz(bool widoczny) const;
};

// A context menu entry: an action id and its label key; a null key stands for a separator.
struct PozycjaMenuAkcji {
    Akcja akcja;
    const char* klucz;
};

// Builds a menu with the labels of the current language; `stan` is asked about every entry
// before the menu shows, and the chosen entry's id goes to `obsluz`. The caller owns it.
QMenu* tworzMenuAkcji(QWidget* rodzic, std::span<const PozycjaMenuAkcji> pozycje,
                      const std::function<void(QAction*)>& stan, std::function<void(Akcja)> obsluz);

// Opens a menu at a point of the screen without waiting for it (the chosen command may
// destroy the widget that opened it); the menu deletes itself when it closes.
void pokazMenuAkcji(QMenu* menu, const QPoint& punkt);

// The view of one of a card's items (a checklist item, a link): one widget that shows it
// (a check box, a link button) or, while the user edits its text in place, the editor with
// its Cancel / OK row. The editor is built on the first edit and kept. Its context menu
// opens wherever the user right-clicks on the view.
class WidokElementuKarty : public QWidget {
    Q_OBJECT
public:
    // The context menu, its entries asked whether they are enabled; the caller owns it.
    QMenu* tworzMenuKontekstowe(QWidget* rodzic);
    // Runs a menu action; false for ids that are not the view's.
    virtual bool obsluzAkcje(Akcja akcja) = 0;
    virtual bool handleActionStateRequest(QAction* akcja) = 0;

    void uruchomEdycje();
    void weryfikujUI();

protected:
    WidokElementuKarty(const QString& idWidzetu, QWidget* rodzic);

    // The widget that shows the item; appended first.
    void ustawWidzet(QWidget* widzet);
    // The editor in the widget's place, holding the item's text, with the focus.
    void pokazEdytor();
    // The widget again in the editor's place.
    void pokazWidzet();
    // The editor follows the item's text (when it exists and differs).
    void aktualizujEdytor();
    QString tekstEdytora() const;

    virtual std::span<const PozycjaMenuAkcji> pozycjeMenu() const = 0;
    // The item's text, as the editor starts from it.
    virtual QString tekstElementu() const = 0;
    // Confirm: apply the editor's text to the item (when it may). False when the change was
    // refused: the editor stays open with what was typed.
    virtual bool zatwierdzEdycje() = 0;

    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void potwierdz();
    void anuluj();

    UkladKolumny* uklad_;
    QWidget* widzet_ = nullptr;
    EdytorZPrzyciskami edycja_;
};

// Whether a card view still shows the card: a late answer (a message box, a file dialog)
// acts only then. A view that is gone, dropped by its board list window or now showing
// another card does not.
bool czyWidokPokazujeWpis(const QPointer<WidokWpisu>& widok, const Wpis* wpis);

// A vertical list of item views in the order of the card's items; a view is found by the
// item it shows.
class ListaWidokowElementow : public QWidget {
    Q_OBJECT
public:
    explicit ListaWidokowElementow(QWidget* rodzic = nullptr);

    int liczbaWidokow() const;
    QWidget* widokOIndeksie(int indeks) const;

protected:
    // A position past the end or negative appends.
    void wstawWidok(QWidget* widok, int pozycja);
    // The index of the first view that the test accepts, or -1.
    int indeksWidoku(const std::function<bool(QWidget*)>& test) const;
    // Moves the view at the index to the position (in the list without it).
    void przeniesWidok(int indeks, int pozycja);
    // The view leaves the list now and is destroyed after the current event (it may be
    // the view whose menu asked for the removal).
    void usunWidok(int indeks);

private:
    UkladKolumny* uklad_;
};
