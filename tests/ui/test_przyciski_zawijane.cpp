#include "ui/toolkit/przyciski_zawijane.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The lines of a text at the width of so many x's of the application font.
QStringList linie(const QString& tekst, int znakow)
{
    TekstZawijany t;
    t.ustawTekst(tekst);
    const QFont czcionka = QApplication::font();
    const int szerokosc = QFontMetrics(czcionka).horizontalAdvance(QString(znakow, QLatin1Char('x')));
    QStringList wynik;
    for (const auto& [poczatek, dlugosc] : t.linie(szerokosc, czcionka))
        wynik << tekst.mid(poczatek, dlugosc);
    return wynik;
}

TEST(TekstZawijany, BreaksAtSpacesThenAnywhereKeepingLineFeedsAndLeadingBlanks)
{
    const QString x10 = QString(10, QLatin1Char('x'));
    struct {
        QString tekst;
        int znakow;
        QStringList linie;
    } const przypadki[] = {
        {QString(), 10, {QString()}},
        {QStringLiteral("xxx xxx"), 10, {QStringLiteral("xxx xxx")}},
        {QStringLiteral("xxxx xxxx xxxx"), 10, {QStringLiteral("xxxx xxxx"), QStringLiteral("xxxx")}},
        {x10 + x10 + QStringLiteral("xx"), 10, {x10, x10, QStringLiteral("xx")}},
        {QStringLiteral("xx ") + x10 + x10, 10, {QStringLiteral("xx"), x10, x10}},
        {QStringLiteral("a\n\nb\n"), 10, {QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}},
        {QStringLiteral("  x  "), 10, {QStringLiteral("  x")}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(linie(p.tekst, p.znakow), p.linie) << p.tekst.toStdString();
}

// A broken word's pieces are measured as they are drawn, whole: none runs past the width.
TEST(TekstZawijany, PiecesOfABrokenWordFitTheWidthAsDrawn)
{
    QString adres = QStringLiteral("https://example.org/");
    while (adres.size() < 240)
        adres += QStringLiteral("abcdefghij0123456789");
    for (const QFont& czcionka : {QApplication::font(), [] {
                                      QFont f = QApplication::font();
                                      f.setWeight(QFont::Black);
                                      f.setPixelSize(17);
                                      return f;
                                  }()}) {
        TekstZawijany t;
        t.ustawTekst(QStringLiteral("See ") + adres);
        const QFontMetrics miara(czcionka);
        for (int szerokosc = 60; szerokosc <= 300; szerokosc += 7)
            for (const auto& [poczatek, dlugosc] : t.linie(szerokosc, czcionka))
                ASSERT_LE(miara.horizontalAdvance(t.tekst().mid(poczatek, dlugosc)), szerokosc)
                    << szerokosc << ' ' << t.tekst().mid(poczatek, dlugosc).toStdString();
    }
}

TEST(TekstZawijany, HeightFollowsTheWidth)
{
    TekstZawijany t;
    t.ustawTekst(QStringLiteral("one two three four five six seven eight nine ten"));
    const QFont czcionka = QApplication::font();
    const int linia = QFontMetrics(czcionka).lineSpacing();
    EXPECT_EQ(t.wysokosc(100000, czcionka), linia);
    EXPECT_GT(t.wysokosc(60, czcionka), 3 * linia);
    EXPECT_EQ(t.wysokosc(100000, czcionka), linia) << "a narrow width leaves nothing behind";
    t.ustawTekst(QStringLiteral("one"));
    EXPECT_EQ(t.wysokosc(60, czcionka), linia);
}

TEST(CheckBoxZawijany, TextIsPlainAndTheWholeBoxToggles)
{
    CheckBoxZawijany pole;
    pole.ustawTekst(QStringLiteral("Save & <b>quit</b> and a long tail of words that wraps"));
    EXPECT_EQ(pole.text(), QStringLiteral("Save & <b>quit</b> and a long tail of words that wraps"));
    EXPECT_TRUE(pole.shortcut().isEmpty()) << "no mnemonic";
    pole.resize(120, pole.heightForWidth(120));
    EXPECT_GT(pole.height(), 2 * pole.fontMetrics().lineSpacing());
    pole.show();
    QSignalSpy klikniecia(&pole, &QCheckBox::clicked);
    // On the last wrapped line, far from the indicator.
    QTest::mouseClick(&pole, Qt::LeftButton, {}, QPoint(100, pole.height() - 2));
    EXPECT_EQ(klikniecia.size(), 1);
    EXPECT_TRUE(pole.isChecked());
}

TEST(CheckBoxZawijany, SizeFollowsANewStyleOfTheIndicator)
{
    CheckBoxZawijany pole;
    pole.ustawTekst(QStringLiteral("A few words that fit on one line at this width"));
    pole.show();
    const int szerokosc = 200 + pole.minimumSizeHint().width();
    const int przed = pole.heightForWidth(szerokosc);
    // Measured once, the box must still follow a style that changes its indicator.
    pole.setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 150px; height: 80px; }"));
    EXPECT_GE(pole.heightForWidth(szerokosc), 80);
    EXPECT_GT(pole.minimumSizeHint().width(), 150);
    pole.setStyleSheet(QString());
    EXPECT_EQ(pole.heightForWidth(szerokosc), przed);
}

} // namespace
