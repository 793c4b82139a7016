#include "tablica_fixture.h"
#include "tusz_tekstu.h"

#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/lista_kontrolna.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/przyciski_zawijane.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

using namespace testy;

// Every text of a card, collapsed or expanded, is laid out and drawn as a plain wrapped
// label would show it, with the program's theme, at the program's DPI: a right-to-left
// text aligned and ordered by its own direction, shaped, with the label's tab stops.

namespace {

// Texts a user writes: right to left with its punctuation at its end, Arabic, mixed both
// ways, tabbed.
const QString hebrajski = QStringLiteral("האם זה עובד?");
const QString arabski = QStringLiteral("إصلاح الخطأ في صفحة الدخول، مرة أخرى!");
const QString mieszany = QStringLiteral("Fix the שלום עולם header (again)");
const QString mieszanyOdPrawej = QStringLiteral("תיקון the login page בכותרת, again");
const QString zTabulatorami = QStringLiteral("a\tb\tc\td and\tsome more\twords");
const QString odPrawejZTabulatorami = QStringLiteral("שלום\tעולם\tמה\tשלומך היום, חבר");
// Words between tabs whose lines end in a tab at many widths.
const QString slowaMiedzyTabulatorami = QStringLiteral(
    "אחד\tשניים\tשלושה\tארבעה\tחמישה\tשישה\tשבעה\tשמונה\tתשעה\tעשרה\tאחד עשר");

class TekstyKartyTest : public TablicaDpiTest {
protected:
    static void SetUpTestSuite()
    {
        if (!wyglad::czyMotywZastosowany())
            wyglad::zastosujMotyw();
    }

    // A card holding every kind of such text, expanded in the in-progress list.
    WidokWpisu* rozwinietaKarta()
    {
        Wpis* w = dodajWpis(dok().globalnaListaWTrakcie, hebrajski);
        w->status(StatusWpisu::rozpoczety);
        w->opis(odPrawejZTabulatorami + QLatin1Char('\n') + arabski + QLatin1Char('\n') + zTabulatorami);
        for (const QString& t : {hebrajski, arabski, mieszany, zTabulatorami})
            w->listaKontrolna().dodajElement(t);
        for (const QString& t : {hebrajski, mieszanyOdPrawej, zTabulatorami})
            dok().linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.org/"), t);
        for (const QString& t : {odPrawejZTabulatorami, mieszany, arabski})
            dok().komentarze.dodajKomentarz(w, t);
        dok().filtrujWszystkieOknaWpisow();
        ulozOkno();
        WidokWpisu* v = widok(tablica->wTrakcie, w);
        v->ustawSzablonRozwiniety();
        przetworzUsuwanie();
        ulozOkno();
        return v;
    }
};

// QLabel measures tabs as if every text ran left to right: it draws a right-to-left text
// with tabs taller than it measures it, which the card's labels do not copy.
bool qlabelMierzyInaczej(const QString& tekst)
{
    return tekst.contains(QLatin1Char('\t')) && tekst.isRightToLeft();
}

// A plain QLabel standing in for the card's label: beside it, so that the same style rules
// and colours reach it, with its font, alignment and text, wrapped.
class Wzor : public QLabel {
public:
    explicit Wzor(const QLabel& etykieta) : QLabel(etykieta.parentWidget())
    {
        setObjectName(etykieta.objectName());
        for (const QByteArray& nazwa : etykieta.dynamicPropertyNames())
            setProperty(nazwa.constData(), etykieta.property(nazwa.constData()));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(etykieta.alignment());
        setFont(etykieta.font());
        setText(etykieta.text());
        ensurePolished();
    }
};

// The card's label at its own width and a narrower one that still holds every word: as
// tall as the plain label, and drawn pixel for pixel as it is (a right-to-left text with tab
// stops, as it draws each of its lines alone).
void porownajZQLabel(QLabel& etykieta, const std::string& co)
{
    Wzor wzor(etykieta);
    const QSize przed = etykieta.size();
    const std::string opis = co + " " + etykieta.objectName().toStdString() + ": " + etykieta.text().toStdString();
    for (const int szerokosc : {przed.width(), std::max(wzor.minimumSizeHint().width(), przed.width() * 2 / 3)}) {
        wzor.setText(etykieta.text());
        const int wysokosc = etykieta.heightForWidth(szerokosc);
        if (qlabelMierzyInaczej(etykieta.text())) {
            EXPECT_GE(wysokosc, wzor.heightForWidth(szerokosc)) << opis << " at " << szerokosc;
        } else {
            EXPECT_EQ(wysokosc, wzor.heightForWidth(szerokosc)) << opis << " at " << szerokosc;
        }
        etykieta.resize(szerokosc, wysokosc);
        wzor.resize(etykieta.size());
        // Where QLabel moves a line that ends in a tab, past the edge: a QLabel of each line.
        if (tabulatoryOdPrawej(etykieta.text(), etykieta.alignment()))
            wzor.setText(liniePoPrawej(etykieta.text(), wzor.font(), &wzor,
                                       etykieta.contentsRect().width() - 2 * etykieta.margin()));
        const QImage obraz = etykieta.grab().toImage();
        EXPECT_EQ(poleTuszu(obraz), poleTuszu(wzor.grab().toImage())) << opis << " at " << szerokosc;
        EXPECT_TRUE(obraz == wzor.grab().toImage()) << opis << " at " << szerokosc;
    }
    etykieta.resize(przed);
}

// Where a button's text area lies across: from the left edge to this far from the right.
struct Brzegi {
    int lewy = 0;
    int prawy = 0;
};

Brzegi brzegiTekstu(QAbstractButton& przycisk)
{
    if (qobject_cast<CheckBoxZawijany*>(&przycisk)) {
        QStyleOptionButton opcje;
        opcje.initFrom(&przycisk);
        const QStyle* s = przycisk.style();
        return {s->pixelMetric(QStyle::PM_IndicatorWidth, &opcje, &przycisk)
                    + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcje, &przycisk),
                0};
    }
    // Two pixels all round, and the image with four more before the text.
    return {2 + przycisk.iconSize().width() + 4, 2};
}

// Across, the button's text is drawn where a plain QLabel of its text area draws it.
void porownajTuszPrzycisku(QAbstractButton& przycisk, const std::string& co)
{
    const Brzegi b = brzegiTekstu(przycisk);
    QLabel wzor;
    wzor.setFont(przycisk.font());
    wzor.setTextFormat(Qt::PlainText);
    wzor.setWordWrap(true);
    wzor.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wzor.setText(przycisk.text());
    const int szerokosc = przycisk.width() - b.lewy - b.prawy;
    wzor.resize(szerokosc, wzor.heightForWidth(szerokosc));
    const QRect tuszWzoru = poleTuszu(wzor.grab().toImage());
    // The text area of the button alone, below its image and indicator.
    const QImage obraz = przycisk.grab().toImage();
    const QRect tusz = poleTuszu(obraz.copy(b.lewy, 0, szerokosc, obraz.height()));
    const std::string opis = co + ": " + przycisk.text().toStdString();
    EXPECT_EQ(tusz.left(), tuszWzoru.left()) << opis;
    EXPECT_EQ(tusz.right(), tuszWzoru.right()) << opis;
    EXPECT_EQ(tusz.height(), tuszWzoru.height()) << opis;
}

} // namespace

TEST_F(TekstyKartyTest, EveryTextOfACardIsLaidOutAsAPlainLabelWouldShowIt)
{
    for (const int dpi : {96, 150}) {
        for (const char* jezyk : {"en", "pl"}) {
            const std::string co = std::string(jezyk) + " at DPI " + std::to_string(dpi);
            ustawDpi(dpi);
            ustawJezyk(QString::fromLatin1(jezyk));
            tablica->glowne->aktualizujTlumaczenie();
            tablica->okno->resize(1900, 900);
            ulozOkno();
            WidokWpisu* v = rozwinietaKarta();
            ASSERT_FALSE(v->czyZwiniety());

            int etykiety = 0;
            for (QLabel* e : v->findChildren<QLabel*>()) {
                if (!qobject_cast<EtykietaZawijana*>(e) || !e->isVisibleTo(v) || e->text().isEmpty())
                    continue;
                porownajZQLabel(*e, co);
                ++etykiety;
            }
            // The title, the description, three comments and the table of details and
            // the section headers.
            EXPECT_GE(etykiety, 2 + 3 + 8 + 3) << co;

            int przyciski = 0;
            for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
                if ((qobject_cast<CheckBoxZawijany*>(b) || qobject_cast<PrzyciskAdresu*>(b)) && b->isVisibleTo(v)) {
                    porownajTuszPrzycisku(*b, co);
                    ++przyciski;
                }
            }
            EXPECT_EQ(przyciski, 4 + 3) << co;

            // Folded, its title is a plain label's too.
            v->ustawSzablonZwiniety();
            przetworzUsuwanie();
            ulozOkno();
            auto* tytul = v->findChild<EtykietaZawijana*>(QStringLiteral("twTytul"));
            ASSERT_NE(tytul, nullptr);
            porownajZQLabel(*tytul, co + ", folded");
            dok().nowy();
            ulozOkno();
        }
    }
}

// The program's own texts in a card (dates, states, estimates, field names, headers) break
// between words only; in a column too narrow for them, the column scrolls sideways.
TEST_F(TekstyKartyTest, ACardsOwnTextsKeepTheirWordsWholeInANarrowColumn)
{
    ustawDpi(150);
    tablica->okno->resize(1280, 720);
    ulozOkno();
    WidokWpisu* v = rozwinietaKarta();
    ASSERT_FALSE(v->czyZwiniety());
    int sprawdzone = 0;
    for (const char* id : {"twDataUtworzeniaTytul", "twDataUtworzeniaWartosc", "twDataModyfikacjiTytul",
                           "twDataModyfikacjiWartosc", "twStatusTytul", "twStatusWartosc", "twOszacowanieTytul",
                           "twOszacowanieWartosc", "twListaKontrolnaTytul", "twLinkiTytul", "twKomentarzeTytul"}) {
        auto* e = v->findChild<QLabel*>(QString::fromLatin1(id));
        ASSERT_NE(e, nullptr) << id;
        const QMargins m = e->contentsMargins();
        for (const QString& slowo : e->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_GE(e->width() - m.left() - m.right(), e->fontMetrics().horizontalAdvance(slowo))
                << id << ": " << slowo.toStdString();
        // Its lines are a plain label's: broken at spaces, nowhere else.
        Wzor wzor(*e);
        EXPECT_EQ(e->height(), wzor.heightForWidth(e->width())) << id << ": " << e->text().toStdString();
        ++sprawdzone;
    }
    EXPECT_EQ(sprawdzone, 11);
    // The card is as wide as it needs; the column shows the rest by scrolling.
    auto* obszar = tablica->wTrakcie->findChild<QScrollArea*>(QStringLiteral("przewijaczWpisow"));
    ASSERT_NE(obszar, nullptr);
    EXPECT_GE(v->width(), v->minimumSizeHint().width());
    EXPECT_GE(obszar->viewport()->width() + obszar->horizontalScrollBar()->maximum(), v->width());
}

// A right-to-left text of words between tabs in a card's title, description and comment, folded
// and expanded: a plain label moves a line that ends in a tab by a tab stop and loses its last
// word past the edge; the card's labels draw each line from the right edge, every word inside.
TEST_F(TekstyKartyTest, ARightToLeftTextWithTabsShowsEveryWordInTheCard)
{
    ustawDpi(96);
    tablica->okno->resize(1600, 900);
    ulozOkno();
    Wpis* w = dodajWpis(dok().globalnaListaWTrakcie, slowaMiedzyTabulatorami);
    w->status(StatusWpisu::rozpoczety);
    w->opis(slowaMiedzyTabulatorami + QLatin1Char('\n') + slowaMiedzyTabulatorami);
    dok().komentarze.dodajKomentarz(w, slowaMiedzyTabulatorami);
    dok().filtrujWszystkieOknaWpisow();
    ulozOkno();
    WidokWpisu* v = widok(tablica->wTrakcie, w);
    auto* tytul = v->findChild<EtykietaZawijana*>(QStringLiteral("twTytul"));
    ASSERT_NE(tytul, nullptr);
    porownajZQLabel(*tytul, "folded");

    v->ustawSzablonRozwiniety();
    przetworzUsuwanie();
    ulozOkno();
    ASSERT_FALSE(v->czyZwiniety());
    int etykiety = 0;
    for (const char* id : {"twTytul", "twOpis", "twTresc"}) {
        auto* e = v->findChild<EtykietaZawijana*>(QString::fromLatin1(id));
        ASSERT_NE(e, nullptr) << id;
        ASSERT_TRUE(e->text().contains(slowaMiedzyTabulatorami)) << id;
        porownajZQLabel(*e, "expanded");
        // Nothing past the text's area, and at the card's width the lines are wrapped.
        const QRect obszar = e->contentsRect().marginsRemoved(
            QMargins(e->margin(), e->margin(), e->margin(), e->margin()));
        EXPECT_TRUE(obszar.contains(poleTuszu(e->grab().toImage()))) << id;
        EXPECT_GE(e->height(), 2 * e->fontMetrics().lineSpacing()) << id;
        ++etykiety;
    }
    EXPECT_EQ(etykiety, 3);
}
