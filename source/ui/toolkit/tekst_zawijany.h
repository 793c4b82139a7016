#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QTextOption>
#include <memory>

class QPainter;
class QPaintDevice;
class QRect;
class QRectF;
class QTextLayout;

// A plain text wrapped the way a wrapped QLabel wraps and draws it, for every widget that
// shows such a text (labels, check boxes, address buttons), so that they all lay it out by
// one rule: in the text's own direction (a right-to-left text is aligned and ordered as
// such whatever the window's direction), shaped, with QLabel's tab stops where it keeps
// them, and measured as it is drawn. The departures: where words may be broken, a word
// wider than the line is broken inside instead of running past the edge; a right-to-left
// line that ends in a tab starts at the right edge its tab stops count from, where QLabel
// moves it a tab stop in and its last word past the other edge; and the whole text is drawn,
// where QLabel stops at U+009C.
//
// Layouts ask for the height at several widths, several times each: the text is shaped
// once and only its lines are found again for a new width, and the last few answers are
// kept.
class TekstZawijany {
public:
    struct Format {
        QFont czcionka;
        // As a QLabel is given it: a leading side follows the text's direction.
        Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignTop;
        // A user's text may break inside a word that does not fit; the program's own don't.
        bool lamanieSlow = true;
        // Lines shown at most (0: all); the text below them is cut off.
        int maksymalnaLiczbaLinii = 0;
        bool operator==(const Format&) const = default;
    };

    TekstZawijany();
    ~TekstZawijany();
    TekstZawijany(const TekstZawijany&) = delete;
    TekstZawijany& operator=(const TekstZawijany&) = delete;

    // The text and its format, for the device it is shown on; measures taken for anything
    // else are forgotten.
    void ustaw(const QString& tekst, const Format& format, const QPaintDevice* urzadzenie);
    const QString& tekst() const { return tekst_; }
    const Format& format() const { return format_; }

    // Laid out at the width: its widest line and its height down to the last line shown, in
    // whole pixels as QLabel reads them.
    QSize rozmiar(int szerokosc) const;
    // Its longest word's width (what a wrapped QLabel asks for at its narrowest).
    int najdluzszeSlowo() const;
    // The narrowest it can be shown: its longest word, or where words break a few characters.
    int najmniejszaSzerokosc() const;
    // What a wrapped QLabel prefers for it in a widget at most `najszerszy` wide, of which
    // `zajete` is not the text's (its box, margins, an indicator or an image).
    QSize rozmiarPreferowany(int najszerszy, int zajete) const;

    // The alignment on screen that follows from the text's own direction.
    Qt::Alignment wyrownanieNaEkranie() const;
    // The direction, the alignment on screen, the tab stops and the wrapping it is laid out
    // and drawn with.
    QTextOption opcja() const;

    // Draws it as QLabel draws it into the rectangle its text may take, with the painter's
    // pen; underlined on request.
    void rysuj(QPainter& p, const QRect& obszar, bool podkreslony = false) const;

private:
    struct Pomiar {
        QSize rozmiar;
        bool uciety = false; // lines past the last shown were left out
    };
    QTextOption::WrapMode zawijanie() const;
    Qt::LayoutDirection kierunek() const;
    QTextLayout& uklad() const;
    void rysujUklad(QPainter& p, const QRectF& pole, QTextLayout& u) const;
    Pomiar zmierz(int szerokosc, QTextOption::WrapMode zawijanie) const;
    const Pomiar& pomiar(int szerokosc) const;

    QString tekst_;
    Format format_;
    const QPaintDevice* urzadzenie_ = nullptr;
    int dpi_ = 0;
    mutable std::unique_ptr<QTextLayout> uklad_;
    static constexpr int SZEROKOSCI = 8;
    mutable int szerokosci_[SZEROKOSCI] = {};
    mutable Pomiar pomiary_[SZEROKOSCI];
    mutable int liczba_ = 0;
    mutable int nastepny_ = 0;
    mutable int najdluzszeSlowo_ = -1;
    mutable int probaPreferowanego_ = -1;
    mutable QSize preferowany_;
};
