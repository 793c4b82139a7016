#include "tablica_fixture.h"
#include "tusz_tekstu.h"

#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/lista_kontrolna.h"
#include "ui/kontrolki.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace testy;

// A word with no break opportunity in it (an address, a path, an identifier) is broken
// inside when it is wider than its card, instead of widening the card and its list.

namespace {

// 240 characters with nowhere to break.
QString adres()
{
    QString a = QStringLiteral("https://example.org/");
    while (a.size() < 240)
        a += QStringLiteral("abcdefghij0123456789");
    return a.left(240);
}

// Rows of the label's image that hold a pixel of the text's colour.
int wierszeZTekstem(QLabel& etykieta)
{
    const QImage obraz = etykieta.grab().toImage();
    int wiersze = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixelColor(x, y).lightness() > 128) {
                ++wiersze;
                break;
            }
    return wiersze;
}

// The box around what the label drew: where the text went.
QRect poleTuszu(QLabel& etykieta)
{
    return testy::poleTuszu(etykieta.grab().toImage());
}

// The same box as "left..right x top..bottom", for a failure's message.
std::string tusz(QLabel& etykieta)
{
    const QRect pole = poleTuszu(etykieta);
    return std::to_string(pole.left()) + ".." + std::to_string(pole.right()) + " x " + std::to_string(pole.top()) + ".."
           + std::to_string(pole.bottom());
}

} // namespace

TEST(EtykietaZawijana, AWordWiderThanTheLabelIsBrokenAndDrawnWhole)
{
    for (const QString& tekst : {adres(), QStringLiteral("See ") + adres() + QStringLiteral(" for the details")}) {
        EtykietaZawijana etykieta;
        etykieta.setTextFormat(Qt::PlainText);
        etykieta.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        etykieta.setAutoFillBackground(true);
        QPalette paleta = etykieta.palette();
        paleta.setColor(QPalette::Window, Qt::black);
        paleta.setColor(QPalette::WindowText, Qt::white);
        etykieta.setPalette(paleta);
        etykieta.setText(tekst);

        const QFontMetrics miara = etykieta.fontMetrics();
        const int caly = miara.horizontalAdvance(adres());
        // Neither hint asks for the word's width.
        EXPECT_LE(etykieta.minimumSizeHint().width(), miara.averageCharWidth() * 4);
        EXPECT_LT(etykieta.sizeHint().width(), caly);
        EXPECT_EQ(etykieta.sizeHint().height(), etykieta.heightForWidth(etykieta.sizeHint().width()));

        // At 150 pixels the word takes as many lines as it needs, and every line is drawn.
        const int linie = (caly + 149) / 150;
        const int wysokosc = etykieta.heightForWidth(150);
        EXPECT_GE(wysokosc, linie * miara.height());
        EXPECT_LE(wysokosc, (linie + 5) * miara.lineSpacing());
        etykieta.resize(150, wysokosc);
        const int zTekstem = wierszeZTekstem(etykieta);
        EXPECT_GE(zTekstem, linie * miara.ascent() / 2) << zTekstem;
        // Nothing is drawn past the right edge's last columns: the word was broken, not cut.
        const QImage obraz = etykieta.grab().toImage();
        bool naKoncuLinii = false;
        for (int y = 0; y < obraz.height() && !naKoncuLinii; ++y)
            for (int x = 130; x < 150; ++x)
                naKoncuLinii = naKoncuLinii || obraz.pixelColor(x, y).lightness() > 128;
        EXPECT_TRUE(naKoncuLinii);
        // Wide enough for the whole word, it needs no more than two lines.
        EXPECT_LE(etykieta.heightForWidth(caly + 400), 2 * miara.lineSpacing() + 2);
    }
}

TEST(EtykietaZawijana, AShortWordedTextWrapsAsAnyWrappedLabel)
{
    QFont gruba = QApplication::font();
    gruba.setWeight(QFont::Black);
    QFont duza = QApplication::font();
    duza.setPixelSize(23);
    const QString teksty[] = {
        QStringLiteral("#12: A card title that wraps over a few lines of a narrow card"),
        QStringLiteral("First line\nsecond line, a little longer\n\nafter an empty one"),
        QStringLiteral("Words-with-hyphens and a/path/with/slashes,   spaces  "),
        QStringLiteral("Zażółć gęślą jaźń: łódź, źrebię"),
        // Right to left, whatever the window's direction: aligned right, the punctuation at
        // the text's end, on the left.
        QStringLiteral("#7: שלום עולם!!!"),
        QStringLiteral("#7: إصلاح الخطأ في صفحة الدخول، مرة أخرى!"),
        // Mixed: each takes the direction of its first letter.
        QStringLiteral("#12: Fix the שלום עולם header (again)"),
        QStringLiteral("#12: תיקון the login page בכותרת, again"),
        // Tabs keep their stops, in the measure as on the screen.
        QStringLiteral("#7: a\tb\tc"),
        QStringLiteral("Name:\tvalue\tand a few more words\tafter tabs\tto wrap"),
    };
    struct Wariant {
        QFont czcionka;
        Qt::LayoutDirection kierunek; // the window's, which is not the text's
        bool ramka; // a frame, and the indent QLabel leaves inside it
    };
    const Wariant warianty[] = {{QApplication::font(), Qt::LeftToRight, false},
                                {gruba, Qt::LeftToRight, false},
                                {gruba, Qt::RightToLeft, false},
                                {duza, Qt::LeftToRight, false},
                                {QApplication::font(), Qt::LeftToRight, true}};
    for (const auto& [czcionka, kierunek, ramka] : warianty) {
        for (const QString& tekst : teksty) {
            EtykietaZawijana etykieta;
            QLabel wzor;
            wzor.setWordWrap(true);
            for (QLabel* l : {static_cast<QLabel*>(&etykieta), &wzor}) {
                l->setTextFormat(Qt::PlainText);
                l->setFont(czcionka);
                l->setLayoutDirection(kierunek);
                if (ramka)
                    l->setFrameStyle(QFrame::Box | QFrame::Plain);
                l->setText(tekst);
            }
            const std::string opis = tekst.toStdString() + " (" + czcionka.toString().toStdString()
                                     + (kierunek == Qt::RightToLeft ? ", right to left" : "")
                                     + (ramka ? ", framed)" : ")");
            EXPECT_EQ(etykieta.sizeHint(), wzor.sizeHint()) << opis;
            EXPECT_EQ(etykieta.minimumSizeHint().height(), wzor.minimumSizeHint().height()) << opis;
            // The same lines at every width that holds the longest word, drawn the same.
            const int najdluzsze = wzor.minimumSizeHint().width();
            for (int szerokosc : {najdluzsze, najdluzsze + 7, 120, 177, 300, 1000}) {
                if (szerokosc < najdluzsze)
                    continue;
                ASSERT_EQ(etykieta.heightForWidth(szerokosc), wzor.heightForWidth(szerokosc))
                    << opis << ' ' << szerokosc;
                etykieta.resize(szerokosc, wzor.heightForWidth(szerokosc));
                wzor.resize(etykieta.size());
                EXPECT_EQ(tusz(etykieta), tusz(wzor)) << opis << ' ' << szerokosc;
                EXPECT_TRUE(etykieta.grab().toImage() == wzor.grab().toImage()) << opis << ' ' << szerokosc;
            }
            // Narrower than its longest word, it breaks the word rather than run past its edge,
            // so it takes no fewer lines than a QLabel, which lets the word run past. Whether the
            // break costs a line depends on the face: the word's end may join the next line.
            // (A QLabel's narrowest width holds a tab's stop too, not only the longest word.)
            if (tekst.contains(QLatin1Char('\t')))
                continue;
            EXPECT_LT(etykieta.minimumSizeHint().width(), najdluzsze) << opis;
            const int wezszy = najdluzsze * 2 / 3;
            EXPECT_GE(etykieta.heightForWidth(wezszy), wzor.heightForWidth(wezszy)) << opis;
        }
    }
}

// Where a QLabel draws tabs otherwise than it measures them (measuring as if every text ran
// left to right from the left edge), the label measures what it draws: its height holds
// every line it draws and no more, and it draws as a QLabel does. Where a QLabel keeps tab
// stops from the right edge, it also moves a line that ends in a tab by that tab, past the
// left edge; the label draws the line from the right edge, as a QLabel shows that line alone.
TEST(EtykietaZawijana, TabsAreMeasuredAsTheyAreDrawnInEveryDirectionAndAlignment)
{
    const QString poPrawej = QStringLiteral("#7: שלום\tעולם\tמה\tשלומך היום, חבר");
    const QString poLewej = QStringLiteral("#7: a\tb\tc and a few\twords more\tto wrap");
    const std::pair<QString, Qt::Alignment> przypadki[] = {
        {poPrawej, Qt::AlignLeft}, // drawn from the right edge, with tab stops
        {poPrawej, Qt::AlignRight}, // drawn from the left edge, tabs as spaces
        {poLewej, Qt::AlignHCenter}, // centred, tabs as spaces
    };
    for (const auto& [tekst, wyrownanie] : przypadki) {
        EtykietaZawijana etykieta;
        QLabel wzor;
        wzor.setWordWrap(true);
        for (QLabel* l : {static_cast<QLabel*>(&etykieta), &wzor}) {
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(wyrownanie | Qt::AlignTop);
            l->setText(tekst);
        }
        const int wiersz = etykieta.fontMetrics().lineSpacing();
        int inneUQLabel = 0;
        for (int szerokosc = 40; szerokosc <= 400; szerokosc += 9) {
            const std::string opis = tekst.toStdString() + " " + std::to_string(wyrownanie) + " "
                                     + std::to_string(szerokosc);
            const int wysokosc = etykieta.heightForWidth(szerokosc);
            inneUQLabel += wysokosc != wzor.heightForWidth(szerokosc);
            // In a taller box, the last line drawn is the last line measured.
            etykieta.resize(szerokosc, wysokosc + 3 * wiersz);
            wzor.resize(etykieta.size());
            if (tabulatoryOdPrawej(tekst, wyrownanie))
                wzor.setText(liniePoPrawej(tekst, wzor.font(), &wzor, szerokosc));
            const QRect pole = poleTuszu(etykieta);
            EXPECT_LT(pole.bottom(), wysokosc) << opis;
            EXPECT_GE(pole.bottom(), wysokosc - wiersz) << opis;
            EXPECT_EQ(tusz(etykieta), tusz(wzor)) << opis;
            EXPECT_TRUE(etykieta.grab().toImage() == wzor.grab().toImage()) << opis;
            wzor.setText(tekst);
        }
        // Its preferred size holds the lines drawn at its width.
        const QSize rozmiar = etykieta.sizeHint();
        EXPECT_EQ(rozmiar.height(), etykieta.heightForWidth(rozmiar.width()))
            << tekst.toStdString() << ' ' << wyrownanie;
        // The case is one that QLabel itself measures wrong at some widths.
        EXPECT_GT(inneUQLabel, 0) << tekst.toStdString() << ' ' << wyrownanie;
    }
}

namespace {

class DlugieSlowaTest : public TablicaDpiTest {
protected:
    // The board wide enough that every list is wider than its content's floor.
    void poszerz()
    {
        tablica->okno->resize(ekran::dpi() > 120 ? 3000 : 1900, 700);
        ulozOkno();
    }

    QScrollArea* przewijacz(OknoWpisow* o) { return o->findChild<QScrollArea*>(QStringLiteral("przewijaczWpisow")); }

    // Every visible button of the list's cards lies across within the list's view.
    void przyciskiWWidoku(OknoWpisow* o, const std::string& opis)
    {
        QScrollArea* obszar = przewijacz(o);
        ASSERT_NE(obszar, nullptr);
        QWidget* widok = obszar->viewport();
        int sprawdzone = 0;
        for (QAbstractButton* b : o->listaWidokowKart()->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(widok))
                continue;
            const QPoint lewy = b->mapTo(widok, QPoint(0, 0));
            EXPECT_GE(lewy.x(), 0) << opis << ' ' << b->objectName().toStdString();
            EXPECT_LE(lewy.x() + b->width(), widok->width())
                << opis << ' ' << b->objectName().toStdString() << ' ' << b->text().toStdString();
            ++sprawdzone;
        }
        EXPECT_GE(sprawdzone, 4) << opis;
        EXPECT_LE(obszar->widget()->width(), widok->width()) << opis;
    }
};

TEST_F(DlugieSlowaTest, ACardTitledWithALongAddressKeepsEveryCardsButtonsInTheListsView)
{
    for (const int dpi : {96, 150}) {
        for (const char* jezyk : {"en", "pl"}) {
            const std::string opis = std::string(jezyk) + " at DPI " + std::to_string(dpi);
            ustawDpi(dpi);
            ustawJezyk(QString::fromLatin1(jezyk));
            tablica->glowne->aktualizujTlumaczenie();
            for (const QString& tytul : {QStringLiteral("Short"), adres(), QStringLiteral("Fix the login page")}) {
                Wpis* w = dodajWpis(dok().globalnaListaWTrakcie, tytul);
                w->status(StatusWpisu::rozpoczety);
            }
            dok().filtrujWszystkieOknaWpisow();
            poszerz();
            przyciskiWWidoku(tablica->wTrakcie, opis);

            // The title is all there, over several lines.
            auto* tytul = tablica->wTrakcie->listaWidokowKart()->widoki()[1]->findChild<QLabel*>(
                QStringLiteral("twTytul"));
            ASSERT_NE(tytul, nullptr);
            EXPECT_TRUE(tytul->text().endsWith(adres()));
            EXPECT_GE(tytul->height(), 3 * tytul->fontMetrics().lineSpacing()) << opis;
            dok().nowy();
        }
    }
}

TEST_F(DlugieSlowaTest, AnExpandedCardsLongWordsDoNotWidenIt)
{
    for (const int dpi : {96, 150}) {
        const std::string opis = "DPI " + std::to_string(dpi);
        ustawDpi(dpi);
        dodajWpis(dok().globalnaListaWTrakcie, QStringLiteral("Short"))->status(StatusWpisu::rozpoczety);
        Wpis* w = dodajWpis(dok().globalnaListaWTrakcie, adres());
        w->status(StatusWpisu::rozpoczety);
        w->opis(QStringLiteral("See ") + adres());
        w->listaKontrolna().dodajElement(adres());
        dok().linki.dodajLink(w, TypLinku::adresWWW, adres(), adres());
        dok().komentarze.dodajKomentarz(w, adres());
        dok().filtrujWszystkieOknaWpisow();
        poszerz();
        WidokWpisu* widok = tablica->wTrakcie->listaWidokowKart()->widoki()[1];
        widok->ustawSzablonRozwiniety();
        przetworzUsuwanie();
        ulozOkno();
        ASSERT_FALSE(widok->czyZwiniety());
        przyciskiWWidoku(tablica->wTrakcie, opis);
        EXPECT_EQ(widok->width(), tablica->wTrakcie->listaWidokowKart()->widoki()[0]->width()) << opis;
        dok().nowy();
    }
}

} // namespace
