#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QString>
#include <utility>
#include <vector>

// Buttons whose text wraps inside the width they are given, as the card's checklist items
// and links need: Qt's check box and push button keep their text on one line. The text is
// shown exactly as given: no markup, no mnemonic ("&" stays an ampersand and makes no
// shortcut), line feeds break the line, and a word longer than the width is broken too.

// The text of such a button, broken into lines for a width. Layouts ask for the height at
// several widths, several times each, for every item of a long checklist: the words are
// measured once (per font) and the lines of any width are found from those measures alone,
// so no width makes the text be shaped again. Painting draws the very lines measured.
class TekstZawijany {
public:
    void ustawTekst(const QString& tekst);
    const QString& tekst() const { return tekst_; }

    // Height of the text at the width in the font.
    int wysokosc(int szerokosc, const QFont& czcionka) const;
    // Width of the text's longest line, unwrapped.
    int szerokoscNaturalna(const QFont& czcionka) const;
    void rysuj(QPainter& p, const QPoint& lewyGorny, int szerokosc, const QFont& czcionka,
               bool podkreslony = false) const;

    // The lines at the width: start and length in the text, trailing spaces left out.
    std::vector<std::pair<qsizetype, qsizetype>> linie(int szerokosc, const QFont& czcionka) const;

private:
    // A word with the spaces after it; a line feed ends its line.
    struct Slowo {
        qsizetype poczatek = 0;
        qsizetype dlugosc = 0; // without the spaces after it
        qsizetype zeSpacjami = 0;
        int szerokosc = 0; // without the spaces after it
        int szerokoscZeSpacjami = 0;
        bool koniecLinii = false;
    };
    void zmierz(const QFont& czcionka) const;

    QString tekst_;
    mutable QFont czcionka_;
    mutable bool zmierzony_ = false;
    mutable std::vector<Slowo> slowa_;
    mutable int szerokoscNaturalna_ = 0;
};

// A label of plain text that wraps as the buttons above do; text() is the text shown, as
// it was set (setText or ustawTekst).
class EtykietaTekstu : public QLabel {
    Q_OBJECT
public:
    explicit EtykietaTekstu(QWidget* rodzic = nullptr);

    void ustawTekst(const QString& tekst) { setText(tekst); }
    // Shows at most this many lines (0: no limit); the text below them is cut off.
    void ustawMaksymalnaLiczbeLinii(int liczba);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const TekstZawijany& tekstZawijany() const;
    int wysokoscTekstu(int szerokosc) const;

    mutable TekstZawijany tekst_;
    int maksymalnaLiczbaLinii_ = 0;
};

// A check box whose label wraps. The indicator stands beside the first line; a click
// anywhere on the box toggles it.
class CheckBoxZawijany : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBoxZawijany(QWidget* rodzic = nullptr);

    // Sets the label as plain text (text() returns it unchanged).
    void ustawTekst(const QString& tekst);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& punkt) const override;
    bool event(QEvent* e) override;

private:
    // Width of the indicator with the space after it; height of the indicator. Asked at
    // every width a layout tries, and each asking of a styled widget looks up its style
    // rules: kept until the style or the font changes.
    int szerokoscZnacznika() const;
    int wysokoscZnacznika() const;
    void zmierzZnacznik() const;

    TekstZawijany tekst_;
    mutable int szerokoscZnacznika_ = -1;
    mutable int wysokoscZnacznika_ = -1;
};

// A flat button that stands for an address: an image at its left and a wrapping text,
// drawn in the link colour and underlined under the pointer (style "LINK_BUTTON").
class PrzyciskAdresu : public QAbstractButton {
    Q_OBJECT
public:
    explicit PrzyciskAdresu(QWidget* rodzic = nullptr);

    // Sets the text as plain text (text() returns it unchanged).
    void ustawTekst(const QString& tekst);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;

private:
    static constexpr int DOPELNIENIE = 2;
    static constexpr int ODSTEP = 4;
    struct Przesuniecia {
        int obrazu = 0;
        int tekstu = 0;
        int wysokoscObrazu = 0;
    };
    Przesuniecia przesuniecia() const;
    int szerokoscObrazu() const;

    TekstZawijany tekst_;
};
