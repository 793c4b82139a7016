#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QString>
#include <QTextLayout>

// Buttons whose text wraps inside the width they are given, as the card's checklist items
// and links need: Qt's check box and push button keep their text on one line. The text is
// shown exactly as given: no markup, no mnemonic ("&" stays an ampersand and makes no
// shortcut), line feeds break the line, and a word longer than the width is broken too.

// The text of such a button laid out for one width; the layout is kept for the last width
// asked, so that measuring and painting at the same width lay the text out once.
class TekstZawijany {
public:
    void ustawTekst(const QString& tekst);
    const QString& tekst() const { return tekst_; }

    // Height of the text at the width in the font.
    int wysokosc(int szerokosc, const QFont& czcionka) const;
    // Width of the text's longest line, unwrapped.
    int szerokoscNaturalna(const QFont& czcionka) const;
    void rysuj(QPainter& p, const QPoint& lewyGorny, int szerokosc, const QFont& czcionka) const;

private:
    void uloz(int szerokosc, const QFont& czcionka) const;

    QString tekst_;
    mutable QTextLayout uklad_;
    mutable int szerokoscUkladu_ = -1;
    mutable QFont czcionkaUkladu_;
    mutable int wysokoscUkladu_ = 0;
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

private:
    // Width of the indicator with the space after it; height of the indicator.
    int szerokoscZnacznika() const;
    int wysokoscZnacznika() const;

    TekstZawijany tekst_;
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
