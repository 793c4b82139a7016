#include "tablica_fixture.h"

#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/lista_kontrolna.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"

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
    };
    for (const QFont& czcionka : {QApplication::font(), gruba, duza}) {
        for (const QString& tekst : teksty) {
            EtykietaZawijana etykieta;
            etykieta.setTextFormat(Qt::PlainText);
            etykieta.setFont(czcionka);
            etykieta.setText(tekst);
            QLabel wzor;
            wzor.setWordWrap(true);
            wzor.setTextFormat(Qt::PlainText);
            wzor.setFont(czcionka);
            wzor.setText(tekst);
            const std::string opis = tekst.toStdString() + " " + std::to_string(czcionka.pixelSize());
            EXPECT_EQ(etykieta.sizeHint(), wzor.sizeHint()) << opis;
            EXPECT_EQ(etykieta.minimumSizeHint().height(), wzor.minimumSizeHint().height()) << opis;
            // The same lines at every width that holds the longest word, drawn the same.
            const int najdluzsze = wzor.minimumSizeHint().width();
            for (int szerokosc : {najdluzsze, najdluzsze + 7, 120, 177, 300, 1000}) {
                if (szerokosc < najdluzsze)
                    continue;
                ASSERT_EQ(etykieta.heightForWidth(szerokosc), wzor.heightForWidth(szerokosc)) << opis << szerokosc;
                etykieta.resize(szerokosc, wzor.heightForWidth(szerokosc));
                wzor.resize(etykieta.size());
                EXPECT_EQ(etykieta.grab().toImage(), wzor.grab().toImage()) << opis << szerokosc;
            }
            // Narrower than its longest word, it breaks the word rather than run past its edge.
            EXPECT_LT(etykieta.minimumSizeHint().width(), najdluzsze) << opis;
            EXPECT_GT(etykieta.heightForWidth(najdluzsze - 10), wzor.heightForWidth(najdluzsze - 10)) << opis;
        }
    }
}

namespace {

class DlugieSlowaTest : public TablicaTest {
protected:
    void TearDown() override
    {
        TablicaTest::TearDown();
        ekran::ustawNadpisanieDpi(0);
        wyglad::powiadomOZmianieMotywu();
    }

    void ustawDpi(int dpi)
    {
        ASSERT_TRUE(ekran::ustawNadpisanieDpi(dpi));
        wyglad::powiadomOZmianieMotywu();
        ulozOkno();
    }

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
