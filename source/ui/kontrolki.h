#pragma once

#include "ui/toolkit/tekst_zawijany.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QMargins>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QKeyEvent;
class QVBoxLayout;

// The program's own small widgets. Each changes one behaviour of a Qt widget; none holds
// model data. The first constructor argument is the widget id (the object name).

// Root of a dialog or secondary window: sees the key events that the focused widget and
// its parents left unconsumed, wherever the focus lies in its window, so that the window
// gets Escape and Return from any field unless an editor consumed them itself.
//
// The handler is given every such key press and, for a key whose press it saw, the
// release; auto-repeated releases and releases without a press seen in this window (the
// Escape that closed another window) never reach it. It returns whether it handled the
// event. It may close or hide the window; delete the window only with deleteLater().
class VerticalLayoutWithKeyTracking : public QWidget {
    Q_OBJECT
public:
    using ObslugaKlawiszy = std::function<bool(QKeyEvent*)>;

    explicit VerticalLayoutWithKeyTracking(QWidget* rodzic = nullptr);

    // The vertical layout that holds the window's rows.
    QVBoxLayout* uklad() const { return uklad_; }

    bool wantsKeyTracking() const { return true; }

    void ustawObslugeKlawiszy(ObslugaKlawiszy obsluga) { obsluga_ = std::move(obsluga); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    QVBoxLayout* uklad_;
    QSet<int> wcisniete_;
    ObslugaKlawiszy obsluga_;
};

// A text button that stays pressed while checked; every click inverts the state, then
// clicked() is emitted. Style "BUTTON_CHECK_TRANSPARENT", margins 2. The text is a key.
class CheckButton : public QPushButton {
    Q_OBJECT
public:
    CheckButton(const QString& idWidzetu, std::string_view kluczTekstu, QWidget* rodzic = nullptr);
};

// A flat image button (style "TOOLBAR_BUTTON"): not focusable, as big as its image.
// Place it with FlatImageButton::WYROWNANIE in its layout.
class FlatImageButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr Qt::Alignment WYROWNANIE = Qt::AlignLeft | Qt::AlignTop;

    FlatImageButton(const QString& idWidzetu, QStringView idObrazu, QWidget* rodzic = nullptr);
};

// An image button that behaves as a radio button among the ImageRadioButton children of
// its parent (other siblings are ignored): at most one of them is checked.
//
// The owner listens to zmienionoZaznaczenie (not toggled()): it is told by the button whose
// state the user or the owner changed, with the new state, and never by a sibling that
// button unchecked. Setting a button's state from code reports like a click does; setting
// the state it already has reports nothing.
class ImageRadioButton : public QToolButton {
    Q_OBJECT
public:
    ImageRadioButton(const QString& idWidzetu, QStringView idObrazu, QWidget* rodzic = nullptr);

    // True only while a sibling unchecks this button; silences its reaction.
    bool siblingUncheck = false;
    // Whether a click on the checked button unchecks it (otherwise it stays checked).
    bool allowUncheck = false;

    // Unchecks every other ImageRadioButton of the parent, silently.
    void uncheckSiblings();

signals:
    void zmienionoZaznaczenie(ImageRadioButton* przycisk, bool zaznaczony);

protected:
    // A click: siblings first, then this button's new state.
    void nextCheckState() override;

private:
    void handleCheckChange(bool zaznaczony);
};

// An image button that stays pressed while checked, as the filter bars' toggles: checked
// when built, not focusable, as tall as its row. The tooltip is a key.
class ImageCheckButton : public QToolButton {
    Q_OBJECT
public:
    ImageCheckButton(const QString& idWidzetu, QStringView idObrazu, std::string_view kluczPodpowiedzi,
                     QWidget* rodzic = nullptr);
};

// A one-pixel separator line, #736E82, along the top of the widget inside its margins
// (left 1, top 4, right 1, bottom 4). Fills the width; takes no clicks, focus or hover.
class HorizontalLine : public QWidget {
    Q_OBJECT
public:
    explicit HorizontalLine(const QString& idWidzetu, QWidget* rodzic = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    HorizontalLine(const QString& idWidzetu, const QMargins& marginesy, QWidget* rodzic);
    void paintEvent(QPaintEvent* e) override;
};

// The separator above a window's bottom button row: margins left 4, top 6, right 4, bottom 4.
class LiniaPrzedNawigacja : public HorizontalLine {
    Q_OBJECT
public:
    explicit LiniaPrzedNawigacja(const QString& idWidzetu, QWidget* rodzic = nullptr);
};

// A one-line editor that takes digits only from the keyboard: a typed text is refused
// whole when the editor already holds more than 6 characters or the text holds anything
// but the digits 0-9. Editing keys, shortcuts, Return, pasted text and texts set by the
// program pass unfiltered; whoever reads the number checks it.
class DigitEditLine : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int NAJDLUZSZY_PRZED_WPISANIEM = 6;

    DigitEditLine(const QString& idWidzetu, const QString& tekstPoczatkowy, QWidget* rodzic = nullptr);

    // Sets the key's text, translated now.
    void ustawTekstZKlucza(std::string_view klucz);

    // Whether typed text `wpisany` may enter an editor holding `obecny`.
    static bool czyPrzyjac(const QString& obecny, const QString& wpisany);

    // The text, stripped of white space at both ends, read as an unsigned decimal number;
    // none when it is empty, holds anything but digits or exceeds 64 bits (pasted text).
    std::optional<std::uint64_t> liczba() const { return liczba(text()); }
    static std::optional<std::uint64_t> liczba(QStringView tekst);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
};

// A multi-line plain-text field. A paste, a drop or a middle-click paste inserts the source's
// text as plain text, and a source without text inserts nothing: Qt 6.4's own editor crashes
// on a clipboard that holds no format at all (X11 when nothing owns the clipboard).
class PoleWielowierszowe : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PoleWielowierszowe(const QString& idWidzetu, QWidget* rodzic = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* zrodlo) const override;
    void insertFromMimeData(const QMimeData* zrodlo) override;
};

// Layout of the equal-width rows: every visible child gets the same width, the largest
// minimum width of the visible children plus an equal share of the space left (integer
// division truncating toward zero, so it can be negative; the remainder stays unused at
// the right end), and the row's full height, placed left to right without gaps. Hidden
// children take no room. Minimum width = largest minimum × visible children.
class UkladRownychSzerokosci : public QLayout {
public:
    explicit UkladRownychSzerokosci(QWidget* rodzic = nullptr);
    ~UkladRownychSzerokosci() override;

    void addItem(QLayoutItem* element) override;
    QLayoutItem* itemAt(int indeks) const override;
    QLayoutItem* takeAt(int indeks) override;
    int count() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& prostokat) override;
    Qt::Orientations expandingDirections() const override { return {}; }

    // Figures of the last measurement.
    int maxMinChildWidth() const { return maxMinChildWidth_; }
    int visibleChildCount() const { return visibleChildCount_; }
    int maxMinChildHeight() const { return maxMinChildHeight_; }

private:
    void zmierz() const;

    QList<QLayoutItem*> elementy_;
    mutable int maxMinChildWidth_ = 0;
    mutable int visibleChildCount_ = 0;
    mutable int maxMinChildHeight_ = 0;
};

// A widget whose children form an equal-width row. The caller gives the size policies.
class RzadRownychSzerokosci : public QWidget {
    Q_OBJECT
public:
    explicit RzadRownychSzerokosci(QWidget* rodzic = nullptr);

    // Appends a child at the right end.
    void dodaj(QWidget* dziecko);

    int maxMinChildWidth() const { return uklad_->maxMinChildWidth(); }
    int visibleChildCount() const { return uklad_->visibleChildCount(); }
    int maxMinChildHeight() const { return uklad_->maxMinChildHeight(); }

private:
    UkladRownychSzerokosci* uklad_;
};

// The main window's row of the six board list windows.
class PasekOkienWpisow : public RzadRownychSzerokosci {
    Q_OBJECT
public:
    using RzadRownychSzerokosci::RzadRownychSzerokosci;
};

// The expanded card's row of the add-link and add-stored-file buttons.
class BalancedHLayout : public RzadRownychSzerokosci {
    Q_OBJECT
public:
    using RzadRownychSzerokosci::RzadRownychSzerokosci;
};

// A flat text button that stands for an address (style "LINK_BUTTON", no icon, no left
// padding): its text is shown as it is, and a click opens the address with the desktop's
// handler (otworzAdres: no shell).
class PrzyciskLinku : public QPushButton {
    Q_OBJECT
public:
    explicit PrzyciskLinku(const QString& idWidzetu, QWidget* rodzic = nullptr);

    // Shows `tekst`; a click opens `adres`.
    void ustawAdres(const QString& tekst, const QString& adres);

    // The text shown and the address a click opens.
    const QString& tekst() const { return tekst_; }
    const QString& adres() const { return adres_; }

private:
    QString tekst_;
    QString adres_;
};

// A label whose text wraps at word boundaries and that remembers what it measured. Layouts
// ask a wrapped label for its hints and its height at a width many times over, and each
// answer lays the whole text out anew; with many cards on a board that is most of the layout
// time. A card view given other cards while the user types in the filter shows the same few
// titles again, so the measures of the last few texts are kept, each with everything its
// answers depend on (text, font, box, wrapping, widest width).
//
// Wrapped plain text (not selectable) is laid out and drawn by the rule every wrapped text of
// a card follows (TekstZawijany), which is a wrapped QLabel's but for one break: a user's
// text also breaks inside a word that is wider than the label on its own (a web address, a
// path), so such a word never makes the label, and what holds it, wider: its minimum width
// is a few characters, not its longest word. The program's own texts (dates, states, field
// names) break between words only, as in any label.
class EtykietaZawijana : public QLabel {
    Q_OBJECT
public:
    explicit EtykietaZawijana(QWidget* rodzic = nullptr);

    // Whether a word wider than the label is broken inside (by default: yes).
    void ustawLamanieSlow(bool lamanie);
    // Shows at most this many lines (0, the default: no limit); the text below them is cut
    // off.
    void ustawMaksymalnaLiczbeLinii(int liczba);

    int heightForWidth(int szerokosc) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // What the remembered measures were taken with.
    struct Stan {
        QString tekst;
        QFont czcionka;
        QMargins ramka;
        Qt::Alignment wyrownanie;
        bool zawijanie = false;
        bool ukladaSam = false;
        bool lamanieSlow = false;
        int maksymalnaLiczbaLinii = 0;
        int wciecie = 0;
        int margines = 0;
        int minimalnaSzerokosc = 0;
        int maksymalnaSzerokosc = 0;
        Qt::TextFormat format = Qt::AutoText;
        int dpi = 0; // the screen's: a font measures differently on another
        bool operator==(const Stan&) const = default;
    };
    static constexpr int SZEROKOSCI = 8;
    struct Pomiar {
        Stan stan;
        bool jestStan = false;
        bool saRozmiary = false;
        QSize rozmiar;
        QSize minimalny;
        int szerokosci[SZEROKOSCI] = {};
        int wysokosci[SZEROKOSCI] = {};
        int liczba = 0;
        int nastepny = 0;
        TekstZawijany tekst; // laid out as the label shows it, when it lays the text out itself
    };
    // The measures of the label as it is now; the oldest text's make room for a new one.
    Pomiar& pomiar() const;
    void zmierzRozmiary(Pomiar& p) const;

    // Whether the label lays out and draws the text itself: wrapped plain text that QLabel
    // draws without a text control (not selectable).
    bool czyUkladaSam() const;
    // The indent QLabel counts in its hints on the side the text is aligned to.
    int wciecie() const;
    // Room the box, the margin and the indent take across and down, for the text as laid out.
    QSize zapas(const TekstZawijany& tekst) const;

    bool lamanieSlow_ = true;
    int maksymalnaLiczbaLinii_ = 0;
    static constexpr int TEKSTY = 4;
    mutable Pomiar pomiary_[TEKSTY];
    mutable int ostatni_ = 0;
    mutable int nastepnyPomiar_ = 0;
};

// One bar of a bar chart.
struct SlupekWykresu {
    double wartosc = 0; // a negative value is drawn as 0
    QColor kolor;
    QString opis; // under the bar; a line feed starts a new line
};

// A simple bar chart: a title, then the bars left to right in the order given over a scale
// from 0, each with its description centred under it. Every bar has a slot as wide as the
// sample description text (or its widest description line, when wider), and the plot is
// `proporcjaOsi` times as high as it is wide. It paints itself at its own size: text through
// the widget's font, which follows the program's DPI, and gaps through ekran::piksele.
class WykresSlupkowy : public QWidget {
    Q_OBJECT
    // The title, under the name a keyed text takes (teksty::ustawTekst).
    Q_PROPERTY(QString title READ tytul WRITE ustawTytul)
public:
    explicit WykresSlupkowy(const QString& idWidzetu, QWidget* rodzic = nullptr);

    void ustawTytul(const QString& tytul);
    const QString& tytul() const { return tytul_; }
    void ustawSlupki(std::vector<SlupekWykresu> slupki);
    const std::vector<SlupekWykresu>& slupki() const { return slupki_; }
    // The text every bar's description area is made wide enough for.
    void ustawWzorOpisu(const QString& wzor);
    // Height of the plot over its width.
    void ustawProporcjeOsi(double proporcja);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct Uklad {
        QRect tytul;
        QRect wykres; // the plot: the bars stand on its bottom edge
        int szerokoscSlotu = 0;
        int wysokoscOpisu = 0;
        int szerokoscPodzialki = 0;
        QSize rozmiar;
    };
    // The top of the scale and its step.
    struct Skala {
        double gora = 1;
        double krok = 1;
    };
    Skala skala() const;
    Uklad uklad() const;
    void zmieniono();

    QString tytul_;
    std::vector<SlupekWykresu> slupki_;
    QString wzorOpisu_;
    double proporcjaOsi_ = 0.3;
};
