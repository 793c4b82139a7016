/*
 * Builds and fills the built-in help window. At construction every page text of both languages is
 * read from the program's resources into Strona objects, and the window is built with the title
 * list on the left and a ScrollWidgetPomocy on the right. Choosing a title leads to parsujStrone,
 * which empties the scroll area's layout and adds one widget per line after the title line, each
 * made by tworzWidgetLinii. The list's language, jezykStron_, is set only in aktualizujMenu, and
 * stronyJezyka reads it. zapomnijOkno, handed to tworzOkno, nulls the widget pointers; once okno()
 * is null, wyswietl builds the window again.
 */
#include "ui/okno_pomoc.h"

#include "core/konfiguracja.h"
#include "core/logi.h"
#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/teksty_wbudowane.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The page content: as wide as the visible area, but never narrower than the minimum, so
// that a narrow window scrolls the page sideways instead of squeezing it.
class TrescPomocy : public QWidget {
public:
    using QWidget::QWidget;

    // The layout's own minimum, widened to 580 pixels; the height of 0 leaves the layout's minimum
    // height as it is. A resizable scroll area does not shrink its widget below this, so the
    // horizontal bar scrolls instead.
    QSize minimumSizeHint() const override
    {
        return QWidget::minimumSizeHint().expandedTo(QSize(ScrollWidgetPomocy::MINIMALNA_SZEROKOSC_TRESCI, 0));
    }
};

// A one-line heading of weight Black (900). Plain text shows the rest of the line as it stands,
// and the fixed vertical policy keeps it at its own height in the page layout.
QLabel* naglowek(const QString& tekst, Qt::Alignment wyrownanie, QWidget* rodzic)
{
    auto* e = new QLabel(rodzic);
    e->setTextFormat(Qt::PlainText);
    e->setText(tekst);
    e->setAlignment(wyrownanie | Qt::AlignVCenter);
    e->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont czcionka = e->font();
    czcionka.setWeight(QFont::Black);
    e->setFont(czcionka);
    return e;
}

QLabel* obraz(const QString& id, Qt::Alignment wyrownanie, QWidget* rodzic)
{
    auto* e = new QLabel(rodzic);
    obrazy::ustawObraz(e, id);
    e->setAlignment(wyrownanie);
    return e;
}

// A paragraph label in plain text, so characters of the help text are never taken as markup.
QLabel* akapit(const QString& tekst, QWidget* rodzic)
{
    auto* e = new EtykietaZawijana(rodzic);
    e->setTextFormat(Qt::PlainText);
    e->setText(tekst);
    return e;
}

} // namespace

// ------------------------------------------------------------- scroll area --

ScrollWidgetPomocy::ScrollWidgetPomocy(QWidget* rodzic) : QScrollArea(rodzic)
{
    // With both bars always on, the viewport does not change size when a long page brings in a
    // bar, and sizeHint below can count both.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The page follows the viewport's width, bounded below by TrescPomocy's minimum width.
    setWidgetResizable(true);
    auto* tresc = new TrescPomocy(this);
    ukladTresci_ = new QVBoxLayout(tresc);
    setWidget(tresc);
}

QSize ScrollWidgetPomocy::sizeHint() const
{
    // Example: a frame of 1 pixel and bars 15 pixels thick give 580 + 2 + 15 = 597 by 200 + 2 + 15
    // = 217.
    const int ramka = 2 * frameWidth();
    return QSize(MINIMALNA_SZEROKOSC_TRESCI + ramka + verticalScrollBar()->sizeHint().width(),
                 200 + ramka + horizontalScrollBar()->sizeHint().height());
}

// ------------------------------------------------------------------- page --

OknoPomoc::Strona::Strona(const QString& tekst) : linie(podzielNaLinie(tekst))
{
    // The title line also stays in linie at index 0, which is why parsujStrone starts at 1.
    tytul = linie.isEmpty() ? QStringLiteral("unknown") : linie.front();
}

// ----------------------------------------------------------------- window --

OknoPomoc::OknoPomoc(int szerokosc, int wysokosc, QWidget* oknoNadrzedne)
    : ObiektOknaInformacyjnego(szerokosc, wysokosc, oknoNadrzedne)
{
    // Pages first: tworzUI fills the list through aktualizujMenu, which reads strony_.
    wczytajStrony();
    tworzUI();
}

void OknoPomoc::wczytajStrony()
{
    for (const char* jezyk : {"pl", "en"}) {
        std::vector<Strona>& lista = strony_[jezyk];
        // Page i of a language is the resource with i as two zero-padded digits, so i = 3 under
        // "en" reads ":/res/help/en/03.txt"; each list holds 14 pages in page order.
        for (int i = 1; i <= LICZBA_STRON; ++i)
            lista.emplace_back(tekstWbudowany(
                QStringLiteral(":/res/help/%1/%2.txt").arg(QLatin1String(jezyk)).arg(i, 2, 10, QLatin1Char('0'))));
    }
}

const std::vector<OknoPomoc::Strona>& OknoPomoc::stronyJezyka() const
{
    // An empty list when jezykStron_ has no pages, so callers can test an index against size()
    // without a null check; being static, the returned reference stays valid.
    static const std::vector<Strona> brak;
    const auto it = strony_.find(jezykStron_);
    return it == strony_.end() ? brak : it->second;
}

void OknoPomoc::tworzUI()
{
    const OknoPomocnicze o = tworzOkno("oknoPomoc", "HELP_WIN_TITLE", u"pomoc", [this] { zapomnijOkno(); });
    QVBoxLayout* uklad = o.korzen->uklad();
    uklad->setContentsMargins(4, 4, 4, 4);

    auto* wiersz = new QHBoxLayout;
    menuPomocy_ = tworzListeTytulow(o.korzen, "_menuPomocy");
    wiersz->addWidget(menuPomocy_);
    przewijacz_ = new ScrollWidgetPomocy(o.korzen);
    przewijacz_->setObjectName(QStringLiteral("_swPrzewijaczZawartosci"));
    przewijacz_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The page area takes stretch 3 against the list's 0, and the row takes the height left above
    // the close row.
    wiersz->addWidget(przewijacz_, 3);
    uklad->addLayout(wiersz, 1);

    dodajWierszZamknij(o.korzen, uklad);
    // The list is filled and jezykStron_ chosen before the page callbacks are attached; both
    // callbacks go through stronyJezyka, so they follow the list's language.
    aktualizujMenu();
    podlaczListeStron(
        menuPomocy_, [this] { return stronyJezyka().size(); }, [this](int indeks) { parsujStrone(indeks); });
    ustawRozmiarPoczatkowy(o.okno, QSize(szerokosc_, wysokosc_));
}

void OknoPomoc::zapomnijOkno()
{
    // The widgets go with the window; nulling these keeps aktualizujMenu, wyczyscZawartosc and
    // parsujStrone, which test them, off widgets already destroyed.
    menuPomocy_ = nullptr;
    przewijacz_ = nullptr;
}

void OknoPomoc::wyswietl(QWidget* oknoNadrzedne)
{
    oknoNadrzedne_ = oknoNadrzedne;
    if (!okno())
        tworzUI();
    pokazNaWierzchu(okno());
}

void OknoPomoc::aktualizujTytul()
{
    if (okno())
        okno()->setWindowTitle(tlumacz("HELP_WIN_TITLE"));
}

void OknoPomoc::aktualizujTlumaczenie()
{
    if (!okno())
        return;
    menuPomocy_->clear();
    aktualizujTytul();
    aktualizujMenu();
    // The first row is selected by zaznaczPierwszyBezPowiadomienia and page 0 is shown by the
    // direct call below.
    if (!stronyJezyka().empty()) {
        zaznaczPierwszyBezPowiadomienia(menuPomocy_);
        parsujStrone(0);
    }
}

void OknoPomoc::aktualizujMenu()
{
    if (!menuPomocy_)
        return;
    menuPomocy_->clear();
    const std::string& jezyk = Konfiguracja::instancjaLubDomyslna().jezyk;
    const auto it = strony_.find(jezyk);
    // Only "pl" and "en" are loaded, so any other configured language, say "de", falls back to
    // "en", as does a language whose list is empty.
    jezykStron_ = it != strony_.end() && !it->second.empty() ? jezyk : std::string("en");
    for (const Strona& s : stronyJezyka())
        menuPomocy_->addItem(s.tytul);
}

void OknoPomoc::wyczyscZawartosc()
{
    if (!przewijacz_)
        return;
    QVBoxLayout* uklad = przewijacz_->ukladTresci();
    // Each item is taken out and deleted together with its widget; spacer items have no widget,
    // and deleting null does nothing.
    while (QLayoutItem* element = uklad->takeAt(0)) {
        delete element->widget();
        delete element;
    }
}

void OknoPomoc::parsujStrone(int indeks)
{
    logi::debug(QStringLiteral("Parsuj strone ") + QString::number(indeks));
    // Cleared first, so an invalid index or a page of the title alone leaves an empty page, not
    // the previous one.
    wyczyscZawartosc();
    const std::vector<Strona>& strony = stronyJezyka();
    if (!przewijacz_ || indeks < 0 || static_cast<std::size_t>(indeks) >= strony.size())
        return;
    const Strona& strona = strony[static_cast<std::size_t>(indeks)];
    if (strona.linie.size() < 2)
        return;
    QWidget* tresc = przewijacz_->widget();
    QVBoxLayout* uklad = przewijacz_->ukladTresci();
    for (qsizetype i = 1; i < strona.linie.size(); ++i)
        uklad->addWidget(tworzWidgetLinii(strona.linie[i], tresc));
    // A new page opens scrolled to its start rather than where the last page was left.
    przewijacz_->horizontalScrollBar()->setValue(0);
    przewijacz_->verticalScrollBar()->setValue(0);
}

QWidget* OknoPomoc::tworzWidgetLinii(const QString& linia, QWidget* rodzic)
{
    // Markers count after leading blanks are stripped: "  ##TYT#2#Intro " gives the left heading
    // "Intro".
    const QString l = linia.trimmed();
    // Every marker is 8 characters long, so the rest is the text from index 8 on.
    const auto reszta = [&l](QLatin1StringView znacznik) { return l.mid(znacznik.size()); };
    static constexpr QLatin1StringView TYT1("##TYT#1#"), TYT2("##TYT#2#"), TYT3("##TYT#3#"), IMGL("##IMG#L#"),
        IMGC("##IMG#C#");
    if (l.startsWith(TYT1))
        return naglowek(reszta(TYT1), Qt::AlignHCenter, rodzic);
    if (l.startsWith(TYT2))
        return naglowek(reszta(TYT2), Qt::AlignLeft, rodzic);
    if (l.startsWith(TYT3))
        return naglowek(reszta(TYT3), Qt::AlignLeft, rodzic);
    if (l.startsWith(IMGL))
        return obraz(reszta(IMGL), Qt::AlignLeft | Qt::AlignTop, rodzic);
    if (l.startsWith(IMGC))
        return obraz(reszta(IMGC), Qt::AlignHCenter | Qt::AlignTop, rodzic);
    // Every other line, a marker placed anywhere but at the start included, becomes a plain-text
    // paragraph; an empty line becomes a paragraph of one blank.
    return akapit(l.isEmpty() ? QStringLiteral(" ") : l, rodzic);
}
