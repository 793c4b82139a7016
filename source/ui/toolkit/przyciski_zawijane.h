#pragma once

#include "ui/toolkit/tekst_zawijany.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QString>

// Buttons whose text wraps inside the width they are given, as the card's checklist items
// and links need: Qt's check box and push button keep their text on one line. The text is
// shown exactly as given: no markup, no mnemonic ("&" stays an ampersand and makes no
// shortcut), line feeds break the line. It is laid out and drawn as a wrapped QLabel of the
// button's text area would show it (TekstZawijany), a word longer than the width broken too.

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
    // The label in the box's font, on its screen.
    const TekstZawijany& tekst() const;

    mutable TekstZawijany tekst_;
    mutable int szerokoscZnacznika_ = -1;
    mutable int wysokoscZnacznika_ = -1;
};

// A flat button that stands for an address: an image, then a wrapping text from the same side,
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
    int szerokoscObrazu() const;
    int wysokoscObrazu() const;
    const TekstZawijany& tekst() const;

    mutable TekstZawijany tekst_;
};
