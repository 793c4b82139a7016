#include "tusz_tekstu.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/przyciski_zawijane.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using testy::liniePoPrawej;
using testy::poleTuszu;
using testy::tabulatoryOdPrawej;

namespace {

// Texts a user writes on a card: right to left (its punctuation at its end, on the left),
// Arabic (joined letters), mixed both ways, tabbed, with line feeds and blank lines.
const QString tekstyUzytkownika[] = {
    QStringLiteral("האם זה עובד?"),
    QStringLiteral("إصلاح الخطأ في صفحة الدخول، مرة أخرى! ثم اختبار الصفحة كلها من جديد"),
    QStringLiteral("Fix the שלום עולם header (again) before the release"),
    QStringLiteral("תיקון the login page בכותרת, again and again"),
    QStringLiteral("a\tb\tc\td"),
    QStringLiteral("Name:\tvalue\tand a few more words\tafter tabs\tto wrap"),
    QStringLiteral("שלום\tעולם\tמה\tשלומך היום, חבר"),
    QStringLiteral("First line\n\nafter an empty one\n"),
    QStringLiteral("  leading blanks and trailing ones  "),
    QString(),
};

// Each text in a window running left to right, and the first few in one running right to
// left too.
std::vector<std::pair<QString, Qt::LayoutDirection>> zKierunkami()
{
    std::vector<std::pair<QString, Qt::LayoutDirection>> wynik;
    for (const QString& tekst : tekstyUzytkownika)
        wynik.emplace_back(tekst, Qt::LeftToRight);
    for (int i = 0; i < 5; ++i)
        wynik.emplace_back(tekstyUzytkownika[i], Qt::RightToLeft);
    return wynik;
}

// The same plain colours on a button and on the label it is compared with.
void ustawKolory(QWidget& w)
{
    QPalette paleta = w.palette();
    for (const QPalette::ColorRole tlo : {QPalette::Window, QPalette::Button})
        paleta.setColor(tlo, Qt::black);
    for (const QPalette::ColorRole tekst : {QPalette::WindowText, QPalette::ButtonText})
        paleta.setColor(tekst, Qt::white);
    w.setPalette(paleta);
}

// A QLabel showing the text as a wrapped label of the same font does, leading and top.
void ustawWzor(QLabel& wzor, const QWidget& przycisk, const QString& tekst)
{
    ustawKolory(wzor);
    wzor.setFont(przycisk.font());
    wzor.setTextFormat(Qt::PlainText);
    wzor.setWordWrap(true);
    wzor.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An empty text too, not only a label never given one.
    wzor.setText(QStringLiteral("x"));
    wzor.setText(tekst);
}

std::string opis(const QRect& r)
{
    return std::to_string(r.left()) + ".." + std::to_string(r.right()) + " x " + std::to_string(r.top()) + ".."
           + std::to_string(r.bottom());
}

// Where a button's text area lies: how far in from each side (the bottom's counted below the
// text or the mark beside it, whichever reaches lower), and where that mark ends.
struct Obszar {
    int lewa = 0;
    int gora = 0;
    int prawa = 0;
    int dol = 0;
    int dolZnaku = 0;
};

// A button of the text at two widths against a QLabel of its text area: the same height of
// text, the same ink, the same pixels. In a right-to-left window the area is mirrored.
void porownajZEtykieta(QAbstractButton& przycisk, const QString& tekst, const Obszar& o, std::string co)
{
    QLabel wzor;
    ustawWzor(wzor, przycisk, tekst);
    ustawKolory(przycisk);
    if (przycisk.layoutDirection() == Qt::RightToLeft) {
        wzor.setLayoutDirection(Qt::RightToLeft);
        co += "in a right-to-left window: ";
    }
    // QLabel measures tabs as if every text ran left to right, and draws a right-to-left
    // text with tabs taller than it measures it; the button measures what it draws. It also
    // moves such a line that ends in a tab by a tab stop, past the edge: the button's lines
    // are a QLabel's of each line alone.
    const bool qlabelMierzyInaczej = tekst.contains(QLatin1Char('\t')) && tekst.isRightToLeft();
    for (const int szerokosc : {400, 130}) {
        wzor.setText(tekst);
        const std::string gdzie = co + tekst.toStdString() + " at " + std::to_string(szerokosc);
        const int szerokoscTekstu = szerokosc - o.lewa - o.prawa;
        const int wysokosc = przycisk.heightForWidth(szerokosc);
        const int wysokoscWzoru = std::max(o.gora + wzor.heightForWidth(szerokoscTekstu), o.dolZnaku) + o.dol;
        if (qlabelMierzyInaczej) {
            EXPECT_GE(wysokosc, wysokoscWzoru) << gdzie;
        } else {
            EXPECT_EQ(wysokosc, wysokoscWzoru) << gdzie;
        }
        przycisk.resize(szerokosc, wysokosc);
        const QRect obszar = QStyle::visualRect(przycisk.layoutDirection(), przycisk.rect(),
                                                QRect(o.lewa, o.gora, szerokoscTekstu, wysokosc - o.gora - o.dol));
        wzor.resize(obszar.size());
        if (tabulatoryOdPrawej(tekst, wzor.alignment()))
            wzor.setText(liniePoPrawej(tekst, wzor.font(), &wzor, szerokoscTekstu));
        const QImage tekstPrzycisku = przycisk.grab().toImage().copy(obszar);
        const QImage tekstEtykiety = wzor.grab().toImage();
        const QRect tusz = poleTuszu(tekstPrzycisku);
        EXPECT_EQ(opis(tusz), opis(poleTuszu(tekstEtykiety))) << gdzie;
        EXPECT_TRUE(tekstPrzycisku == tekstEtykiety) << gdzie;
        // The last line drawn is the last line measured (when it shows anything).
        if (!tekst.section(QLatin1Char('\n'), -1).trimmed().isEmpty() && o.gora + tusz.bottom() + 1 >= o.dolZnaku) {
            EXPECT_GT(tusz.bottom(), obszar.height() - przycisk.fontMetrics().lineSpacing()) << gdzie;
        }
    }
}

// The check box's text stands beside the indicator, their middles level on the first line.
Obszar obszarTekstu(const CheckBoxZawijany& pole)
{
    QStyleOptionButton opcje;
    opcje.initFrom(&pole);
    const QStyle* s = pole.style();
    const int znacznik = s->pixelMetric(QStyle::PM_IndicatorHeight, &opcje, &pole);
    const int linia = pole.fontMetrics().height();
    return {.lewa = s->pixelMetric(QStyle::PM_IndicatorWidth, &opcje, &pole)
                    + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcje, &pole),
            .gora = std::max(0, (znacznik - linia) / 2),
            .dolZnaku = std::max(0, (linia - znacznik) / 2) + znacznik};
}

// An address button's image, 16 pixels square.
void ustawObraz(PrzyciskAdresu& przycisk)
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::red);
    przycisk.setIcon(QIcon(obraz));
    przycisk.setIconSize(obraz.size());
}

// Two pixels all round, and the image with four more before the text, its middle level with
// the first line's.
Obszar obszarTekstu(const PrzyciskAdresu& przycisk)
{
    const bool zObrazem = !przycisk.icon().isNull();
    const int linia = przycisk.fontMetrics().height();
    return {.lewa = zObrazem ? 2 + 16 + 4 : 2,
            .gora = 2 + (zObrazem ? std::max(0, (16 - linia) / 2) : 0),
            .prawa = 2,
            .dol = 2,
            .dolZnaku = zObrazem ? 2 + std::max(0, (linia - 16) / 2) + 16 : 0};
}

} // namespace

// The text of the card's buttons wraps and is drawn as a QLabel of their text area would
// show it: in its own direction, shaped, with the label's tab stops, and lines with tabs
// wrapping too.
TEST(CheckBoxZawijany, TheLabelIsLaidOutAndDrawnAsAWrappedQLabelOfItsTextArea)
{
    for (const auto& [tekst, kierunek] : zKierunkami()) {
        CheckBoxZawijany pole;
        pole.setLayoutDirection(kierunek);
        pole.ustawTekst(tekst);
        porownajZEtykieta(pole, tekst, obszarTekstu(pole), "");
    }
}

TEST(PrzyciskAdresu, TheTextIsLaidOutAndDrawnAsAWrappedQLabelOfItsTextArea)
{
    for (const bool zObrazem : {false, true}) {
        for (const auto& [tekst, kierunek] : zKierunkami()) {
            PrzyciskAdresu przycisk;
            przycisk.setLayoutDirection(kierunek);
            if (zObrazem)
                ustawObraz(przycisk);
            przycisk.ustawTekst(tekst);
            porownajZEtykieta(przycisk, tekst, obszarTekstu(przycisk), zObrazem ? "with an image: " : "");
        }
    }
}

// Under the pointer an address button's text is underlined, in the colour of a link pointed
// at, as a QLabel of its text area shows it in an underlined font: a right-to-left text with
// tabs, which the button draws from its own layout, as any other.
TEST(PrzyciskAdresu, UnderThePointerTheTextIsUnderlinedAsAQLabelUnderlinesIt)
{
    // Right to left, mixed, with tabs, and right to left with tabs.
    for (const int i : {0, 2, 5, 6}) {
        const QString& tekst = tekstyUzytkownika[i];
        PrzyciskAdresu przycisk;
        przycisk.ustawTekst(tekst);
        ustawKolory(przycisk);
        const int szerokosc = 130;
        const int wysokosc = przycisk.heightForWidth(szerokosc);
        przycisk.resize(szerokosc, wysokosc);
        przycisk.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&przycisk));
        QTest::mouseMove(&przycisk, przycisk.rect().center());
        ASSERT_TRUE(przycisk.underMouse()) << tekst.toStdString();

        const Obszar o = obszarTekstu(przycisk);
        const QRect obszar(o.lewa, o.gora, szerokosc - o.lewa - o.prawa, wysokosc - o.gora - o.dol);
        QLabel wzor;
        ustawWzor(wzor, przycisk, tekst);
        QFont podkreslona = wzor.font();
        podkreslona.setUnderline(true);
        wzor.setFont(podkreslona);
        QPalette barwy = wzor.palette();
        barwy.setColor(QPalette::WindowText, wyglad::kolor(paleta::LINK_NAJECHANY));
        wzor.setPalette(barwy);
        wzor.resize(obszar.size());
        if (tabulatoryOdPrawej(tekst, wzor.alignment()))
            wzor.setText(liniePoPrawej(tekst, wzor.font(), &wzor, obszar.width()));
        const QImage tekstPrzycisku = przycisk.grab().toImage().copy(obszar);
        const QImage tekstEtykiety = wzor.grab().toImage();
        EXPECT_EQ(opis(poleTuszu(tekstPrzycisku)), opis(poleTuszu(tekstEtykiety))) << tekst.toStdString();
        EXPECT_TRUE(tekstPrzycisku == tekstEtykiety) << tekst.toStdString();
    }
}

// A word wider than the button is broken inside, and no piece runs past the text's edge.
TEST(PrzyciskAdresu, AWordWiderThanTheButtonIsBrokenAndDrawnWhole)
{
    QString adres = QStringLiteral("https://example.org/");
    while (adres.size() < 240)
        adres += QStringLiteral("abcdefghij0123456789");
    for (const QString& tekst : {adres, QStringLiteral("See ") + adres + QStringLiteral(" for the details")}) {
        PrzyciskAdresu przycisk;
        przycisk.ustawTekst(tekst);
        const QFontMetrics miara = przycisk.fontMetrics();
        EXPECT_LE(przycisk.minimumSizeHint().width(), 4 + miara.averageCharWidth() * 4);
        EXPECT_LT(przycisk.sizeHint().width(), miara.horizontalAdvance(adres));
        for (int szerokosc = 60; szerokosc <= 300; szerokosc += 37) {
            const int wysokosc = przycisk.heightForWidth(szerokosc);
            EXPECT_GE(wysokosc, miara.horizontalAdvance(adres) / szerokosc * miara.height()) << szerokosc;
            przycisk.resize(szerokosc, wysokosc);
            // Drawn into a wider image, nothing lands right of the text's edge, and the last
            // line shows.
            ustawKolory(przycisk);
            QImage obraz(szerokosc + 50, wysokosc, QImage::Format_RGB32);
            obraz.fill(Qt::black);
            przycisk.render(&obraz);
            QRect tusz;
            for (int y = 0; y < obraz.height(); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    if (obraz.pixel(x, y) != qRgb(0, 0, 0))
                        tusz |= QRect(x, y, 1, 1);
            EXPECT_LE(tusz.right(), szerokosc - 2) << szerokosc;
            EXPECT_GE(tusz.bottom(), wysokosc - 2 - miara.height()) << szerokosc;
        }
    }
}

// The measures kept for the widths asked before follow a new text, font and format.
TEST(TekstZawijany, KeptMeasuresFollowEveryChange)
{
    const QFont czcionka = QApplication::font();
    QFont duza = czcionka;
    duza.setPixelSize(30);
    QLabel wzor;
    wzor.setWordWrap(true);
    wzor.setTextFormat(Qt::PlainText);
    wzor.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TekstZawijany t;
    const auto porownaj = [&](const char* krok) {
        for (const int szerokosc : {60, 100000, 60, 150, 100000})
            EXPECT_EQ(t.rozmiar(szerokosc).height(), wzor.heightForWidth(szerokosc)) << krok << ' ' << szerokosc;
    };
    const QString dlugi = QStringLiteral("one two three four five six seven eight nine ten");
    t.ustaw(dlugi, {czcionka, Qt::AlignLeft | Qt::AlignTop, true, 0}, nullptr);
    wzor.setText(dlugi);
    porownaj("text");
    t.ustaw(QStringLiteral("one"), {czcionka, Qt::AlignLeft | Qt::AlignTop, true, 0}, nullptr);
    wzor.setText(QStringLiteral("one"));
    porownaj("new text");
    t.ustaw(QStringLiteral("one"), {duza, Qt::AlignLeft | Qt::AlignTop, true, 0}, nullptr);
    wzor.setFont(duza);
    porownaj("new font");
    // At most two lines of it.
    t.ustaw(dlugi, {duza, Qt::AlignLeft | Qt::AlignTop, true, 2}, nullptr);
    wzor.setText(QStringLiteral("one two"));
    EXPECT_EQ(t.rozmiar(100000).height(), wzor.heightForWidth(100000));
    wzor.setText(QStringLiteral("one\ntwo"));
    EXPECT_EQ(t.rozmiar(60).height(), wzor.heightForWidth(100000));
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

// A right-to-left text of words between tabs keeps QLabel's tab stops, counted from the
// right edge. A QLabel moves a line that ends in a tab left by that tab, a whole tab stop,
// and the line's last word goes past the edge; the text is drawn line by line from the right
// edge, every word inside its area and in its order, as a QLabel draws each line alone. In an
// area shorter than the text, the lines that do not fit are cut off at its bottom edge, the
// line it crosses too, as a QLabel cuts them.
TEST(TekstZawijany, EveryWordOfARightToLeftTextWithTabsIsDrawnInsideItsAreaInOrder)
{
    const QString slowa = QStringLiteral("אחד\tשניים\tשלושה\tארבעה\tחמישה\tשישה\tשבעה\tשמונה\tתשעה\tעשרה\tאחד עשר");
    const QFont czcionka = QApplication::font();
    // Room around the area, wider than a tab stop, where a line moved past its edge shows.
    const int zapas = 10 * QFontMetrics(czcionka).horizontalAdvance(QLatin1Char('x'));
    const int linia = QFontMetrics(czcionka).lineSpacing();
    for (const QString& tekst : {slowa, slowa + QLatin1Char('\n') + slowa}) {
        int pozaUQLabel = 0;
        for (const int szerokosc : {70, 110, 150, 200, 260, 330, 420, 600}) {
            TekstZawijany t;
            t.ustaw(tekst, {czcionka, Qt::AlignLeft | Qt::AlignTop, true, 0}, nullptr);
            const int wysokoscTekstu = t.rozmiar(szerokosc).height();
            // As tall as the text, and shorter: its bottom edge across its last line, and
            // across its second.
            for (const int wysokosc : {wysokoscTekstu, wysokoscTekstu - linia / 2, linia + linia / 2}) {
                if (wysokosc > wysokoscTekstu)
                    continue;
                const std::string opis = tekst.toStdString() + " at " + std::to_string(szerokosc) + " x "
                                         + std::to_string(wysokosc) + " of " + std::to_string(wysokoscTekstu);
                const QRect obszar(zapas, zapas, szerokosc, wysokosc);
                QImage obraz(obszar.marginsAdded(QMargins(zapas, zapas, zapas, zapas)).size(), QImage::Format_RGB32);
                obraz.fill(Qt::black);
                {
                    QPainter p(&obraz);
                    p.setPen(Qt::white);
                    t.rysuj(p, obszar);
                }
                EXPECT_TRUE(obszar.contains(poleTuszu(obraz))) << opis << ": " << ::opis(poleTuszu(obraz));

                // Line by line as a QLabel of the area (in the same font) draws each line alone.
                QLabel wzor;
                ustawWzor(wzor, wzor, liniePoPrawej(tekst, czcionka, nullptr, szerokosc));
                wzor.setAutoFillBackground(true);
                wzor.resize(obszar.size());
                QImage linie(obraz.size(), QImage::Format_RGB32);
                linie.fill(Qt::black);
                wzor.render(&linie, obszar.topLeft());
                EXPECT_TRUE(obraz == linie) << opis;
            }

            // A QLabel of the whole text with the same room around it.
            const QRect obszar(zapas, zapas, szerokosc, wysokoscTekstu);
            const QSize rozmiarObrazu = obszar.marginsAdded(QMargins(zapas, zapas, zapas, zapas)).size();
            QLabel etykieta;
            ustawWzor(etykieta, etykieta, tekst);
            etykieta.setAutoFillBackground(true);
            etykieta.setMargin(zapas);
            etykieta.resize(rozmiarObrazu);
            pozaUQLabel += !obszar.contains(poleTuszu(etykieta.grab().toImage()));
        }
        // The case is one that QLabel draws past the edge at some widths.
        EXPECT_GT(pozaUQLabel, 0) << tekst.toStdString();
    }
}

// QPainter::drawText takes U+009C for the end of a text's first variant and draws nothing
// past it. The card's widgets draw the whole text, U+009C itself of no width, and measure it
// as they draw it: as they show the text without it.
TEST(TekstZawijany, ATextHoldingU009CIsDrawnWholeAndMeasuredAsDrawn)
{
    const QString teksty[] = {
        QStringLiteral("Price list: the new one, with words enough to wrap over a few lines"),
        QStringLiteral("שלום\tעולם\tמה\tשלומך היום, חבר"),
    };
    const auto porownaj = [](QWidget& z, QWidget& bez, const std::string& opis) {
        ustawKolory(z);
        ustawKolory(bez);
        EXPECT_EQ(z.sizeHint(), bez.sizeHint()) << opis;
        EXPECT_EQ(z.minimumSizeHint(), bez.minimumSizeHint()) << opis;
        for (const int szerokosc : {60, 120, 250, 600}) {
            const int wysokosc = bez.heightForWidth(szerokosc);
            EXPECT_EQ(z.heightForWidth(szerokosc), wysokosc) << opis << " at " << szerokosc;
            z.resize(szerokosc, wysokosc);
            bez.resize(szerokosc, wysokosc);
            EXPECT_TRUE(z.grab().toImage() == bez.grab().toImage()) << opis << " at " << szerokosc;
        }
    };
    for (const QString& bez : teksty) {
        QString z = bez;
        z.insert(bez.indexOf(QLatin1Char(' ')), QChar(0x9C));
        const std::string opis = bez.toStdString();
        EtykietaZawijana etykieta[2];
        CheckBoxZawijany pole[2];
        PrzyciskAdresu przycisk[2];
        for (int i = 0; i < 2; ++i) {
            etykieta[i].setTextFormat(Qt::PlainText);
            etykieta[i].setAutoFillBackground(true);
            etykieta[i].setText(i ? bez : z);
            pole[i].ustawTekst(i ? bez : z);
            przycisk[i].ustawTekst(i ? bez : z);
        }
        porownaj(etykieta[0], etykieta[1], "label: " + opis);
        porownaj(pole[0], pole[1], "check box: " + opis);
        porownaj(przycisk[0], przycisk[1], "address button: " + opis);
    }
}

// A wrapped QLabel tries its text at 80 average characters, or the widest it may be, less its
// margins: the room its text has. So do the label less its margins, and the check box and the
// address button less their indicator or image and padding: each prefers the width a QLabel
// of its text area prefers, and is as tall as its text at that width.
TEST(TekstZawijany, ThePreferredSizeIsAQLabelsOfTheTextArea)
{
    const QString slowa = QStringLiteral(
        "Plan the review of the estimates before the release notes go out, and ask the team "
        "which of the older cards still matter; a short word or two, then some longer ones: "
        "documentation, configuration, responsibilities and a final check of everything. ");
    const int dlugosci[] = {12, 50, 90, 160, 400};
    const auto tekstDlugosci = [&](int dlugosc) { return slowa.repeated(2).left(dlugosc).trimmed(); };
    const auto wzorObszaru = [](QLabel& wzor, const QWidget& w, const QString& tekst, const QMargins& marginesy) {
        ustawWzor(wzor, w, tekst);
        wzor.setContentsMargins(marginesy);
        wzor.setMaximumWidth(w.maximumWidth());
    };

    // The label: its margin, its box's margins and the widest it may be.
    struct Marginesy {
        int margines;
        QMargins ramka;
        int najszerszy;
    };
    const Marginesy marginesy[] = {{0, {}, QWIDGETSIZE_MAX},           {5, {}, QWIDGETSIZE_MAX},
                                   {20, {}, QWIDGETSIZE_MAX},          {0, {3, 1, 9, 2}, QWIDGETSIZE_MAX},
                                   {6, {4, 0, 4, 0}, QWIDGETSIZE_MAX}, {5, {}, 200}};
    for (const int dlugosc : dlugosci) {
        const QString tekst = tekstDlugosci(dlugosc);
        for (const auto& [margines, ramka, najszerszy] : marginesy) {
            const std::string opis = std::to_string(dlugosc) + " characters, margin " + std::to_string(margines)
                                     + ", box " + std::to_string(ramka.left()) + ", widest "
                                     + std::to_string(najszerszy);
            EtykietaZawijana etykieta;
            QLabel wzor;
            wzor.setWordWrap(true);
            for (QLabel* l : {static_cast<QLabel*>(&etykieta), &wzor}) {
                l->setTextFormat(Qt::PlainText);
                l->setMargin(margines);
                l->setContentsMargins(ramka);
                l->setMaximumWidth(najszerszy);
                l->setText(tekst);
            }
            const QSize rozmiar = etykieta.sizeHint();
            EXPECT_EQ(rozmiar.width(), wzor.sizeHint().width()) << "label, " << opis;
            EXPECT_EQ(rozmiar.height(), wzor.heightForWidth(rozmiar.width())) << "label, " << opis;
        }
    }

    // The buttons, against a QLabel whose margins are their room beside the text.
    for (const int dlugosc : dlugosci) {
        const QString tekst = tekstDlugosci(dlugosc);
        for (const int najszerszy : {QWIDGETSIZE_MAX, 200}) {
            const std::string opis = std::to_string(dlugosc) + " characters, widest " + std::to_string(najszerszy);
            CheckBoxZawijany pole;
            PrzyciskAdresu przycisk;
            PrzyciskAdresu zObrazem;
            ustawObraz(zObrazem);
            const std::pair<QAbstractButton*, Obszar> przyciski[] = {
                {&pole, obszarTekstu(pole)}, {&przycisk, obszarTekstu(przycisk)}, {&zObrazem, obszarTekstu(zObrazem)}};
            for (const auto& [b, o] : przyciski) {
                b->setMaximumWidth(najszerszy);
                if (auto* p = qobject_cast<CheckBoxZawijany*>(b))
                    p->ustawTekst(tekst);
                else
                    static_cast<PrzyciskAdresu*>(b)->ustawTekst(tekst);
                QLabel wzor;
                wzorObszaru(wzor, *b, tekst, QMargins(o.lewa, 0, o.prawa, 0));
                const QSize rozmiar = b->sizeHint();
                const std::string co = b->metaObject()->className()
                                       + std::string(b->icon().isNull() ? "" : " with an image") + ", " + opis;
                EXPECT_EQ(rozmiar.width(), wzor.sizeHint().width()) << co;
                EXPECT_EQ(rozmiar.height(), std::max(o.gora + wzor.heightForWidth(rozmiar.width()), o.dolZnaku) + o.dol)
                    << co;
            }
        }
    }
}
