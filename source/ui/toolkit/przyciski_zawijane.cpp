#include "ui/toolkit/przyciski_zawijane.h"

#include "ui/toolkit/kolory.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/styl.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

namespace {

// What a text that fits a few words per line asks for, in average characters.
constexpr int ZNAKOW_W_LINII_PREFEROWANEJ = 40;
constexpr int ZNAKOW_W_LINII_NAJMNIEJSZEJ = 4;

// Width as offered, height for that width.
QSizePolicy zasadyZawijania()
{
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
    zasady.setHeightForWidth(true);
    return zasady;
}

// The button's text as plain text: an ampersand in it makes no shortcut.
void ustawTekstPrzycisku(QAbstractButton* przycisk, TekstZawijany& zawijany, const QString& tekst)
{
    if (tekst == przycisk->text() && tekst == zawijany.tekst())
        return;
    zawijany.ustawTekst(tekst);
    przycisk->setText(tekst);
    przycisk->setShortcut(QKeySequence());
    przycisk->updateGeometry();
    przycisk->update();
}

} // namespace

// ---------------------------------------------------------------------------------------
// TekstZawijany

void TekstZawijany::ustawTekst(const QString& tekst)
{
    tekst_ = tekst;
    zmierzony_ = false;
}

void TekstZawijany::zmierz(const QFont& czcionka) const
{
    if (zmierzony_ && czcionka == czcionka_)
        return;
    czcionka_ = czcionka;
    zmierzony_ = true;
    slowa_.clear();
    const QFontMetrics miara(czcionka);
    const qsizetype n = tekst_.size();
    const auto spacja = [this](qsizetype i) { return tekst_.at(i) != QLatin1Char('\n') && tekst_.at(i).isSpace(); };
    qsizetype i = 0;
    int linia = 0;
    szerokoscNaturalna_ = 0;
    while (i < n) {
        Slowo s;
        s.poczatek = i;
        while (i < n && tekst_.at(i) != QLatin1Char('\n') && !spacja(i))
            ++i;
        s.dlugosc = i - s.poczatek;
        while (i < n && spacja(i))
            ++i;
        s.zeSpacjami = i - s.poczatek;
        if (i < n && tekst_.at(i) == QLatin1Char('\n')) {
            s.koniecLinii = true;
            ++i;
        }
        // Sums of the characters' advances: no shaping, close enough to break lines.
        for (qsizetype j = s.poczatek; j < s.poczatek + s.zeSpacjami; ++j) {
            const int z = miara.horizontalAdvance(tekst_.at(j));
            if (j < s.poczatek + s.dlugosc)
                s.szerokosc += z;
            s.szerokoscZeSpacjami += z;
        }
        szerokoscNaturalna_ = std::max(szerokoscNaturalna_, linia + s.szerokosc);
        linia = s.koniecLinii ? 0 : linia + s.szerokoscZeSpacjami;
        slowa_.push_back(s);
    }
}

std::vector<std::pair<qsizetype, qsizetype>> TekstZawijany::linie(int szerokosc, const QFont& czcionka) const
{
    zmierz(czcionka);
    szerokosc = std::max(szerokosc, 1);
    std::vector<std::pair<qsizetype, qsizetype>> wynik;
    qsizetype poczatek = -1; // of the line being filled; -1 while it is empty
    qsizetype koniec = 0;
    int zajete = 0;
    const auto zamknij = [&] {
        wynik.emplace_back(poczatek < 0 ? koniec : poczatek, poczatek < 0 ? 0 : koniec - poczatek);
        poczatek = -1;
        zajete = 0;
    };
    const QFontMetrics miara(czcionka);
    for (const Slowo& s : slowa_) {
        if (poczatek >= 0 && zajete + s.szerokosc > szerokosc)
            zamknij();
        if (poczatek < 0 && s.szerokosc > szerokosc) {
            // A word wider than the line is broken between its characters.
            qsizetype i = s.poczatek;
            const qsizetype k = s.poczatek + s.dlugosc;
            while (i < k) {
                int w = 0;
                qsizetype j = i;
                while (j < k) {
                    const int z = miara.horizontalAdvance(tekst_.at(j));
                    if (j > i && w + z > szerokosc)
                        break;
                    w += z;
                    ++j;
                }
                // The piece is drawn whole, and a whole run can be wider than its
                // characters' rounded advances add up to: the last would be cut off.
                for (w = miara.horizontalAdvance(tekst_.mid(i, j - i)); j > i + 1 && w > szerokosc;)
                    w = miara.horizontalAdvance(tekst_.mid(i, --j - i));
                poczatek = i;
                koniec = j;
                zajete = w;
                i = j;
                if (i < k)
                    zamknij();
            }
            zajete += s.szerokoscZeSpacjami - s.szerokosc;
        } else {
            if (poczatek < 0)
                poczatek = s.poczatek;
            koniec = s.poczatek + s.dlugosc;
            zajete += s.szerokoscZeSpacjami;
        }
        if (s.koniecLinii) {
            koniec = s.poczatek + s.dlugosc;
            if (poczatek < 0)
                poczatek = s.poczatek;
            zamknij();
        }
    }
    if (poczatek >= 0 || wynik.empty() || (!slowa_.empty() && slowa_.back().koniecLinii))
        zamknij();
    return wynik;
}

int TekstZawijany::wysokosc(int szerokosc, const QFont& czcionka) const
{
    return static_cast<int>(linie(szerokosc, czcionka).size()) * QFontMetrics(czcionka).lineSpacing();
}

int TekstZawijany::szerokoscNaturalna(const QFont& czcionka) const
{
    zmierz(czcionka);
    return szerokoscNaturalna_;
}

void TekstZawijany::rysuj(QPainter& p, const QPoint& lewyGorny, int szerokosc, const QFont& czcionka,
                          bool podkreslony) const
{
    const QFontMetrics miara(czcionka);
    int y = lewyGorny.y() + miara.ascent();
    QFont doRysowania = czcionka;
    doRysowania.setUnderline(podkreslony);
    p.setFont(doRysowania);
    for (const auto& [poczatek, dlugosc] : linie(szerokosc, czcionka)) {
        if (dlugosc > 0)
            p.drawText(lewyGorny.x(), y, tekst_.mid(poczatek, dlugosc));
        y += miara.lineSpacing();
    }
}

// ---------------------------------------------------------------------------------------
// EtykietaTekstu

EtykietaTekstu::EtykietaTekstu(QWidget* rodzic) : QLabel(rodzic)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(zasadyZawijania());
}

void EtykietaTekstu::ustawMaksymalnaLiczbeLinii(int liczba)
{
    maksymalnaLiczbaLinii_ = std::max(liczba, 0);
    updateGeometry();
}

const TekstZawijany& EtykietaTekstu::tekstZawijany() const
{
    if (tekst_.tekst() != text())
        tekst_.ustawTekst(text());
    return tekst_;
}

int EtykietaTekstu::wysokoscTekstu(int szerokosc) const
{
    const auto linie = static_cast<int>(tekstZawijany().linie(szerokosc, font()).size());
    const int pokazane = maksymalnaLiczbaLinii_ > 0 ? std::min(linie, maksymalnaLiczbaLinii_) : linie;
    return pokazane * fontMetrics().lineSpacing();
}

int EtykietaTekstu::heightForWidth(int szerokosc) const
{
    const QMargins m = contentsMargins();
    const int ramka = 2 * margin();
    return wysokoscTekstu(szerokosc - m.left() - m.right() - ramka) + m.top() + m.bottom() + ramka;
}

QSize EtykietaTekstu::sizeHint() const
{
    const QMargins m = contentsMargins();
    const int srednia = fontMetrics().averageCharWidth();
    const int szerokosc = std::min(tekstZawijany().szerokoscNaturalna(font()), srednia * ZNAKOW_W_LINII_PREFEROWANEJ)
                          + m.left() + m.right() + 2 * margin() + 1;
    return {szerokosc, heightForWidth(szerokosc)};
}

QSize EtykietaTekstu::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().averageCharWidth() * ZNAKOW_W_LINII_NAJMNIEJSZEJ + m.left() + m.right() + 2 * margin(),
            fontMetrics().lineSpacing() + m.top() + m.bottom() + 2 * margin()};
}

void EtykietaTekstu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    const QRect obszar = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    p.setClipRect(obszar);
    p.setPen(palette().color(foregroundRole()));
    tekstZawijany().rysuj(p, obszar.topLeft(), obszar.width(), font());
}

// ---------------------------------------------------------------------------------------
// CheckBoxZawijany

CheckBoxZawijany::CheckBoxZawijany(QWidget* rodzic) : QCheckBox(rodzic)
{
    setSizePolicy(zasadyZawijania());
}

void CheckBoxZawijany::ustawTekst(const QString& tekst)
{
    ustawTekstPrzycisku(this, tekst_, tekst);
}

void CheckBoxZawijany::zmierzZnacznik() const
{
    if (szerokoscZnacznika_ >= 0)
        return;
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    const QStyle* s = style();
    szerokoscZnacznika_ = s->pixelMetric(QStyle::PM_IndicatorWidth, &opcje, this)
                          + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcje, this);
    wysokoscZnacznika_ = s->pixelMetric(QStyle::PM_IndicatorHeight, &opcje, this);
}

int CheckBoxZawijany::szerokoscZnacznika() const
{
    zmierzZnacznik();
    return szerokoscZnacznika_;
}

int CheckBoxZawijany::wysokoscZnacznika() const
{
    zmierzZnacznik();
    return wysokoscZnacznika_;
}

bool CheckBoxZawijany::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::DynamicPropertyChange: szerokoscZnacznika_ = wysokoscZnacznika_ = -1; break;
    default: break;
    }
    return QCheckBox::event(e);
}

int CheckBoxZawijany::heightForWidth(int szerokosc) const
{
    return std::max(wysokoscZnacznika(), tekst_.wysokosc(szerokosc - szerokoscZnacznika(), font()));
}

QSize CheckBoxZawijany::sizeHint() const
{
    const int srednia = fontMetrics().averageCharWidth();
    const int szerokosc = szerokoscZnacznika()
                          + std::min(tekst_.szerokoscNaturalna(font()), srednia * ZNAKOW_W_LINII_PREFEROWANEJ) + 1;
    return {szerokosc, heightForWidth(szerokosc)};
}

QSize CheckBoxZawijany::minimumSizeHint() const
{
    return {szerokoscZnacznika() + fontMetrics().averageCharWidth() * ZNAKOW_W_LINII_NAJMNIEJSZEJ,
            std::max(wysokoscZnacznika(), fontMetrics().height())};
}

void CheckBoxZawijany::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    opcje.text.clear();
    const int wysokoscLinii = fontMetrics().height();
    const int wysokosc = wysokoscZnacznika();
    const int szerokosc = style()->pixelMetric(QStyle::PM_IndicatorWidth, &opcje, this);
    // Beside the first line of the text.
    opcje.rect = QRect(0, std::max(0, (wysokoscLinii - wysokosc) / 2), szerokosc, wysokosc);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, opcje);

    const int lewa = szerokoscZnacznika();
    p.setPen(palette().color(foregroundRole()));
    tekst_.rysuj(p, QPoint(lewa, std::max(0, (wysokosc - wysokoscLinii) / 2)), width() - lewa, font());
}

bool CheckBoxZawijany::hitButton(const QPoint& punkt) const
{
    return rect().contains(punkt);
}

// ---------------------------------------------------------------------------------------
// PrzyciskAdresu

PrzyciskAdresu::PrzyciskAdresu(QWidget* rodzic) : QAbstractButton(rodzic)
{
    setSizePolicy(zasadyZawijania());
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    wyglad::ustawStyl(this, "LINK_BUTTON");
}

void PrzyciskAdresu::ustawTekst(const QString& tekst)
{
    ustawTekstPrzycisku(this, tekst_, tekst);
}

int PrzyciskAdresu::szerokoscObrazu() const
{
    return icon().isNull() ? 0 : iconSize().width() + ODSTEP;
}

int PrzyciskAdresu::heightForWidth(int szerokosc) const
{
    const Przesuniecia o = przesuniecia();
    const int tekst = tekst_.wysokosc(szerokosc - 2 * DOPELNIENIE - szerokoscObrazu(), font());
    return 2 * DOPELNIENIE + std::max(o.obrazu + o.wysokoscObrazu, o.tekstu + tekst);
}

PrzyciskAdresu::Przesuniecia PrzyciskAdresu::przesuniecia() const
{
    // The image and the first line of the text share their middle.
    Przesuniecia o;
    if (icon().isNull())
        return o;
    const int linia = fontMetrics().height();
    o.wysokoscObrazu = iconSize().height();
    o.obrazu = std::max(0, (linia - o.wysokoscObrazu) / 2);
    o.tekstu = std::max(0, (o.wysokoscObrazu - linia) / 2);
    return o;
}

QSize PrzyciskAdresu::sizeHint() const
{
    const int srednia = fontMetrics().averageCharWidth();
    const int szerokosc = 2 * DOPELNIENIE + szerokoscObrazu()
                          + std::min(tekst_.szerokoscNaturalna(font()), srednia * ZNAKOW_W_LINII_PREFEROWANEJ) + 1;
    return {szerokosc, heightForWidth(szerokosc)};
}

QSize PrzyciskAdresu::minimumSizeHint() const
{
    const int obraz = icon().isNull() ? 0 : iconSize().height();
    return {2 * DOPELNIENIE + szerokoscObrazu() + fontMetrics().averageCharWidth() * ZNAKOW_W_LINII_NAJMNIEJSZEJ,
            2 * DOPELNIENIE + std::max(obraz, fontMetrics().height())};
}

void PrzyciskAdresu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOption tlo;
    tlo.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &tlo, &p, this);

    const Przesuniecia o = przesuniecia();
    int lewa = DOPELNIENIE;
    if (!icon().isNull()) {
        const QPixmap obraz = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(lewa, DOPELNIENIE + o.obrazu, obraz);
        lewa += szerokoscObrazu();
    }
    const int gora = DOPELNIENIE + o.tekstu;

    const bool wskazany = (underMouse() || hasFocus()) && isEnabled();
    p.setPen(wskazany ? wyglad::kolor(paleta::LINK_NAJECHANY) : palette().color(foregroundRole()));
    tekst_.rysuj(p, QPoint(lewa, gora), width() - lewa - DOPELNIENIE, font(), underMouse());
}

bool PrzyciskAdresu::event(QEvent* e)
{
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(e);
}
