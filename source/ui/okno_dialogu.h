#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QSize>
#include <QStringView>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

class QLabel;
class QListWidget;
class QPushButton;
class QScreen;
class QHBoxLayout;
class QVBoxLayout;
class VerticalLayoutWithKeyTracking;

// The top-level window of a dialog object (the card dialogs, the attachment dialogs and the
// secondary windows are plain objects that own one such window). It tells its owner when it
// closes, by any means: a button, a key, the close box or the owner's own request. A closed
// window deletes itself (usunPoZamknieciu: never inside a loop run on its behalf), so a dialog
// builds a fresh one to show again. Shown the first time, it fits the screen and stands
// centred over its parent's window, unless the program placed it itself: window managers
// differ in where they put a transient window (some pick a screen corner).
class OknoDialogu : public QWidget {
    Q_OBJECT
public:
    OknoDialogu(QWidget* rodzic, std::function<void()> poZamknieciu);

    // Later closes tell no one (the owner is going away).
    void odlaczWlasciciela() { poZamknieciu_ = nullptr; }

    // Closes and schedules the deletion of a window whose owner is going away.
    static void porzuc(OknoDialogu* okno);

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::function<void()> poZamknieciu_;
    bool umieszczone_ = false;
};

// The bottom row of a dialog: Cancel at the left, OK at the right.
struct WierszPrzyciskow {
    QHBoxLayout* uklad;
    QPushButton* btAnuluj;
    QPushButton* btOK;
};
WierszPrzyciskow tworzWierszPrzyciskow(QWidget* rodzic);

// A secondary window built by its owner: a dialog-type window over the top-level window of
// `rodzic`, with its widget id, the title of the key and the icon, and the key-tracking root
// that fills it. Escape released anywhere in the window closes it.
struct OknoPomocnicze {
    OknoDialogu* okno;
    VerticalLayoutWithKeyTracking* korzen;
};
OknoPomocnicze tworzOknoPomocnicze(QWidget* rodzic, const char* idWidzetu, std::string_view kluczTytulu,
                                   QStringView ikona, std::function<void()> poZamknieciu);

// Shows a window over the others and activates it.
void pokazNaWierzchu(QWidget* okno);

// The room a window has on its parent's screen: the available area less the window's frame, and a
// pixel in each direction (zmiescRamke).
QSize dostepneMiejsceNaOkno(const QWidget* okno);

// Gives a resizable window its first size: `rozmiar`, at least what its content needs. The
// screen bounds it when the window first shows (zmiescNaEkranie).
void ustawRozmiarPoczatkowy(QWidget* okno, QSize rozmiar);

// Whether the frame a top-level window reports (`zgloszona`) frames its area `wnetrze`. Until
// the window manager has framed the window, and for a while after it moved or framed it anew,
// X11 may report no frame (the window's own area) or one that is no frame: a pixel at the
// window's corner, or where the window stood before.
bool czyRamkaOkna(const QRect& zgloszona, const QRect& wnetrze);

// The frame a top-level window has in its normal state, as margins around its area: what every
// fit and the stored position of the main window go by. It is the one recorded for the window
// (ustawRamkeWlasna); else, once the window manager has framed the window in its normal state, the
// one the platform reports; else, before that (or while maximised or full screen, whose frame may
// have no borders), the one the window manager says it will give (ramkaOdMenedzeraOkien), the
// one recorded for its parent window, or, where nothing tells, the one the style draws.
QMargins ramkaOkna(const QWidget* okno);

// The frame the platform reports around a top-level window, once the window manager has framed
// it (czyRamkaOkna); none before.
std::optional<QMargins> ramkaZgloszona(const QWidget* okno);

// Records the frame a window has in its normal state, which ramkaOkna gives from then on, in every
// state: a window just restored may still report the frame of the state it left.
void ustawRamkeWlasna(QWidget* okno, QMargins ramka);
bool maRamkeWlasna(const QWidget* okno);

// Gives a top-level window the frame `ramka`, `m` being its frame around its area. Before it has
// a platform window, its frame is placed, and Qt makes the platform window with its frame there;
// once it has one (shown, or made before it shows), X11 places a window by its area (static
// gravity), so the area is placed, in one request: a move and a resize sent apart may reach the
// window manager as two placements, and some (metacity) then report the window where it is not.
void postawOkno(QWidget* okno, const QRect& ramka, QMargins m);

// The screen a window's frame `ramka` stands on (the one under its centre), else the window's
// own; null when there is none.
const QScreen* ekranRamki(const QRect& ramka, const QWidget* okno);

// Where a window's frame `ramka` goes within `obszar`: shrunk to a pixel short of the area in each
// direction where it is bigger, though not smaller than `minimum`, and moved as little as it takes
// to lie inside; a frame that stays bigger than the area keeps its top-left corner (the title and
// the window menu) in it.
QRect zmiescRamke(const QRect& ramka, QSize minimum, const QRect& obszar);

// Fits a top-level window's frame `ramka` on the screen it stands on (ekranRamki): no bigger
// than the available area, though not smaller than the window's area of `minimum` with its frame,
// moved as little as it takes to lie inside; and places the window there unless it stands there
// already. Returns the frame it fitted; none where there is no screen.
std::optional<QRect> postawNaEkranie(QWidget* okno, const QRect& ramka, QSize minimum);

// What every top-level window does when it first shows: it fits the available area of the
// screen it opens on, frame included (content that cannot shrink that far scrolls). A window
// with a parent that the program did not place stands centred over the parent's window; a
// window that nobody placed is left where the platform puts it, only its size bounded.
// Returns the frame it gave the window (its position means nothing for an unplaced window).
QRect zmiescNaEkranie(QWidget* okno);

// Tells the theme that the DPI, the font face or the size changed (wyglad::powiadomOZmianieMotywu)
// and brings every open top-level window that grows with it back inside the available area of
// its screen: moved as little as it takes, and shrunk where the area is smaller.
void powiadomOZmianieWygladu();

// A window's whole content in a scroll area that shows no bars and changes nothing where the
// screen holds the content: it asks for the content's size and lets the window shrink no
// further than the content allows. Only a screen smaller than that lets it shrink to the
// screen, and the content then scrolls.
class PrzewijanaTresc : public QScrollArea {
public:
    explicit PrzewijanaTresc(QWidget* rodzic);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
};

// A push button of a dialog: widget id, text from an i18n key, never a default button.
QPushButton* przyciskDialogu(QWidget* rodzic, const char* idWidzetu, const char* klucz);

// A label of a dialog's form: widget id, plain text from an i18n key.
QLabel* etykietaFormularza(QWidget* rodzic, const char* idWidzetu, const char* klucz);

// The object behind a non-modal information window (help, about, licence, technologies):
// the size it was made with, its parent window and the window while it is open. Closing
// the window by any means forgets it; the next show builds it again.
class ObiektOknaInformacyjnego : public QObject {
    Q_OBJECT
public:
    ~ObiektOknaInformacyjnego() override;

    // The window while it is open, else null.
    QWidget* okno() const { return okno_; }
    void ukryj();

protected:
    ObiektOknaInformacyjnego(int szerokosc, int wysokosc, QWidget* oknoNadrzedne);

    // A new window of the kind, kept as the open one; `zamknieto` also runs when it closes.
    OknoPomocnicze tworzOkno(const char* idWidzetu, std::string_view kluczTytulu, QStringView ikona,
                             std::function<void()> zamknieto = {});

    // The list of titles at the left of a window (help pages, technologies): as wide as
    // its entries, as tall as the window allows.
    static QListWidget* tworzListeTytulow(QWidget* rodzic, const char* idWidzetu);
    // Selects the first entry without telling the list's listeners.
    static void zaznaczPierwszyBezPowiadomienia(QListWidget* lista);
    // Shows the page of the entry the user picks (`liczbaStron` tells how many there are now);
    // a selection that becomes none (-1, while the list is cleared) changes nothing. Then
    // selects the first entry and shows its page, when there is one.
    void podlaczListeStron(QListWidget* lista, std::function<std::size_t()> liczbaStron,
                           std::function<void(int)> wczytajStrone);
    // The bottom row under a line: `wiersz` (or a new row) gets a spacer and Close, which hides
    // the window.
    QPushButton* dodajWierszZamknij(QWidget* rodzic, QVBoxLayout* uklad, QHBoxLayout* wiersz = nullptr);

    int szerokosc_;
    int wysokosc_;
    QPointer<QWidget> oknoNadrzedne_;

private:
    QPointer<OknoDialogu> okno_;
};
