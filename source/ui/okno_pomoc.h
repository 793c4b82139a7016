#pragma once

#include "ui/okno_dialogu.h"

#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

class QListWidget;
class QVBoxLayout;

// The scroll area of a help page. The page is laid out at the width of the visible area,
// so that paragraphs wrap to the window, but never narrower than MINIMALNA_SZEROKOSC_TRESCI:
// below that the horizontal scroll bar takes over. Both scroll bars are always shown.
class ScrollWidgetPomocy : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int MINIMALNA_SZEROKOSC_TRESCI = 580;

    explicit ScrollWidgetPomocy(QWidget* rodzic = nullptr);

    // The vertical layout of the page's widgets.
    QVBoxLayout* ukladTresci() const { return ukladTresci_; }

    // What the area asks for on its own: a content of 580 by 200 pixels.
    QSize sizeHint() const override;

private:
    QVBoxLayout* ukladTresci_;
};

// The built-in user guide: the page titles on the left, the chosen page on the right. The
// pages are texts of the program, one set per interface language, in a small line markup
// (see tworzWidgetLinii). A plain object that owns one non-modal top-level window, built on
// first show and again after the user closed it.
class OknoPomoc : public ObiektOknaInformacyjnego {
    Q_OBJECT
public:
    // One help page: its title (the first line) and all its lines.
    class Strona {
    public:
        explicit Strona(const QString& tekst);
        QString tytul;
        QStringList linie;
    };

    static constexpr int LICZBA_STRON = 14;

    // Loads the pages and builds the window without showing it.
    OknoPomoc(int szerokosc, int wysokosc, QWidget* oknoNadrzedne);

    // Shows the window (building it, at the first page, when it was closed); an open window
    // is shown as it is.
    void wyswietl(QWidget* oknoNadrzedne);
    // The caption again, in the current language.
    void aktualizujTytul();
    // After a change of the interface language: the caption, the page list in the new
    // language and its first page. Nothing while the window is closed.
    void aktualizujTlumaczenie();

    // Fills `strony`: the pages under "pl", then under "en", in page order.
    void wczytajStrony();
    // The page list in the configured language, or in English when it has no pages.
    void aktualizujMenu();
    // Removes and destroys every widget of the page shown.
    void wyczyscZawartosc();
    // Shows page `indeks` of the list's language; an index outside the list or a page of
    // fewer than two lines leaves the content empty.
    void parsujStrone(int indeks);

    // The widget of one markup line (before stripping), by the first rule that applies:
    //   "##TYT#1#" heading 1: one line, centred, weight 900
    //   "##TYT#2#", "##TYT#3#" heading 2 and 3: one line, left, weight 900
    //   "##IMG#L#" image of the drawable id, at the left
    //   "##IMG#C#" image of the drawable id, centred
    //   any other text: a wrapping paragraph; an empty line: a paragraph of one blank.
    // The rest after a marker is taken as it stands. A marker counts only at the start of
    // the stripped line. All texts are plain text.
    static QWidget* tworzWidgetLinii(const QString& linia, QWidget* rodzic);

    const std::string& jezykStron() const { return jezykStron_; }

private:
    void tworzUI();
    void zapomnijOkno();
    const std::vector<Strona>& stronyJezyka() const;

    std::map<std::string, std::vector<Strona>> strony_;
    std::string jezykStron_ = "en";

    // Valid while the window exists.
    QListWidget* menuPomocy_ = nullptr;
    ScrollWidgetPomocy* przewijacz_ = nullptr;
};
