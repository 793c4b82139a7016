#include "ui/toolkit/tekst_zawijany.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// What a text that wraps words may still ask for at its narrowest, in average characters.
constexpr int ZNAKOW_NAJMNIEJ = 4;

} // namespace

TekstZawijany::TekstZawijany() = default;
TekstZawijany::~TekstZawijany() = default;

void TekstZawijany::ustaw(const QString& tekst, const Format& format, const QPaintDevice* urzadzenie)
{
    // A font measures otherwise on a screen of another density.
    const int dpi = urzadzenie ? urzadzenie->logicalDpiY() : 0;
    if (urzadzenie == urzadzenie_ && dpi == dpi_ && format == format_ && tekst == tekst_)
        return;
    tekst_ = tekst;
    format_ = format;
    urzadzenie_ = urzadzenie;
    dpi_ = dpi;
    uklad_.reset();
    liczba_ = 0;
    nastepny_ = 0;
    najdluzszeSlowo_ = -1;
    probaPreferowanego_ = -1;
}

QTextOption::WrapMode TekstZawijany::zawijanie() const
{
    return format_.lamanieSlow ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
}

Qt::LayoutDirection TekstZawijany::kierunek() const
{
    // As QLabel takes plain text: the direction is the text's own, its first strong letter's.
    return tekst_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::Alignment TekstZawijany::wyrownanieNaEkranie() const
{
    // A leading alignment puts the text on its direction's side.
    return QStyle::visualAlignment(kierunek(), format_.wyrownanie);
}

QTextOption TekstZawijany::opcja() const
{
    const Qt::LayoutDirection kierunek = this->kierunek();
    const Qt::Alignment a = wyrownanieNaEkranie();
    QTextOption opcja(a);
    opcja.setWrapMode(zawijanie());
    opcja.setTextDirection(kierunek);
    // QLabel keeps tab stops, eight x's apart, only on a line aligned to the side the text
    // starts from; anywhere else a tab is a space, and no tab stop distance says so to the
    // painter.
    const bool odPoczatku = kierunek == Qt::RightToLeft ? bool(a & Qt::AlignRight) : bool(a & Qt::AlignLeft);
    if (odPoczatku)
        opcja.setTabStopDistance(
            qRound(QFontMetricsF(format_.czcionka, urzadzenie_).horizontalAdvance(QLatin1Char('x')) * 8));
    return opcja;
}

QTextLayout& TekstZawijany::uklad() const
{
    if (uklad_)
        return *uklad_;
    // The text as QPainter::drawText lays it out: a line feed starts a line, a carriage
    // return is a space, and so is a tab without tab stops. drawText would end the text at
    // U+009C (for it, the separator of a shorter variant), so a zero width non-joiner stands
    // in for it: both are marks of no width that join no letters and give no line break. The
    // text is drawn as it is laid out here.
    const QTextOption o = opcja();
    QString tekst = tekst_;
    tekst.replace(QLatin1Char('\n'), QChar::LineSeparator);
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QChar(0x9C), QChar(0x200C));
    if (o.tabStopDistance() < 0)
        tekst.replace(QLatin1Char('\t'), QLatin1Char(' '));
    uklad_ = std::make_unique<QTextLayout>(tekst, format_.czcionka, urzadzenie_);
    uklad_->setTextOption(o);
    // Shaped once: every width after the first only finds the lines again.
    uklad_->setCacheEnabled(true);
    return *uklad_;
}

void TekstZawijany::rysujUklad(QPainter& p, const QRectF& pole, QTextLayout& u) const
{
    // Lines laid out and placed down as QPainter::drawText does it; across, the layout aligns
    // each line by its text alone.
    if (u.textOption().wrapMode() != zawijanie()) {
        QTextOption o = u.textOption();
        o.setWrapMode(zawijanie());
        u.setTextOption(o);
    }
    const qreal odstep = QFontMetricsF(format_.czcionka, urzadzenie_).leading();
    qreal wysokosc = -odstep;
    qreal szerokosc = 0;
    u.beginLayout();
    for (QTextLine linia = u.createLine(); linia.isValid(); linia = u.createLine()) {
        linia.setLineWidth(std::max<qreal>(pole.width(), 0));
        wysokosc = std::ceil(wysokosc + odstep);
        linia.setPosition(QPointF(0, wysokosc));
        wysokosc += linia.ascent() + linia.descent();
        szerokosc = std::max(szerokosc, linia.naturalTextWidth());
        // What falls below the area is not drawn.
        if (wysokosc >= pole.height())
            break;
    }
    u.endLayout();
    const Qt::Alignment a = wyrownanieNaEkranie();
    qreal y = 0;
    if (a & Qt::AlignBottom)
        y = pole.height() - wysokosc;
    else if (a & Qt::AlignVCenter)
        y = (pole.height() - wysokosc) / 2;
    qreal x = 0;
    if (a & Qt::AlignRight)
        x = pole.width() - szerokosc;
    else if (a & Qt::AlignHCenter)
        x = (pole.width() - szerokosc) / 2;
    // Clipped to the area where the text does not fit, as drawText clips it.
    const bool przytnij = !pole.contains(QRectF(pole.x() + x, pole.y() + y, szerokosc, wysokosc));
    if (przytnij) {
        p.save();
        p.setClipRect(pole, Qt::IntersectClip);
    }
    u.draw(&p, QPointF(pole.x(), pole.y() + y));
    if (przytnij)
        p.restore();
}

TekstZawijany::Pomiar TekstZawijany::zmierz(int szerokosc, QTextOption::WrapMode zawijanie) const
{
    const QFontMetricsF miara(format_.czcionka, urzadzenie_);
    if (tekst_.isEmpty())
        return {{0, static_cast<int>(std::ceil(miara.height()))}, false};
    QTextLayout& u = uklad();
    if (u.textOption().wrapMode() != zawijanie) {
        QTextOption o = u.textOption();
        o.setWrapMode(zawijanie);
        u.setTextOption(o);
    }
    // Line by line as QPainter::drawText places them, each on a whole pixel.
    const qreal odstep = miara.leading();
    const int najwiecej = format_.maksymalnaLiczbaLinii;
    qreal wysokosc = -odstep;
    qreal najszersza = 0;
    int linie = 0;
    bool uciety = false;
    u.beginLayout();
    for (QTextLine linia = u.createLine(); linia.isValid(); linia = u.createLine()) {
        linia.setLineWidth(std::max(szerokosc, 0));
        wysokosc = std::ceil(wysokosc + odstep);
        linia.setPosition(QPointF(0, wysokosc));
        wysokosc += linia.ascent() + linia.descent();
        najszersza = std::max(najszersza, linia.naturalTextWidth());
        if (++linie == najwiecej) {
            uciety = u.createLine().isValid();
            break;
        }
    }
    u.endLayout();
    return {{static_cast<int>(std::ceil(najszersza)), static_cast<int>(std::ceil(std::max<qreal>(wysokosc, 0)))},
            uciety};
}

const TekstZawijany::Pomiar& TekstZawijany::pomiar(int szerokosc) const
{
    szerokosc = std::max(szerokosc, 0);
    for (int i = 0; i < liczba_; ++i)
        if (szerokosci_[i] == szerokosc)
            return pomiary_[i];
    const int i = nastepny_;
    szerokosci_[i] = szerokosc;
    pomiary_[i] = zmierz(szerokosc, zawijanie());
    nastepny_ = (nastepny_ + 1) % SZEROKOSCI;
    liczba_ = std::min(liczba_ + 1, SZEROKOSCI);
    return pomiary_[i];
}

QSize TekstZawijany::rozmiar(int szerokosc) const
{
    return pomiar(szerokosc).rozmiar;
}

int TekstZawijany::najdluzszeSlowo() const
{
    // Wrapped at no width at all, every word stands on a line of its own.
    if (najdluzszeSlowo_ < 0)
        najdluzszeSlowo_ = format_.lamanieSlow ? zmierz(0, QTextOption::WordWrap).rozmiar.width() : rozmiar(0).width();
    return najdluzszeSlowo_;
}

int TekstZawijany::najmniejszaSzerokosc() const
{
    if (!format_.lamanieSlow)
        return najdluzszeSlowo();
    return std::min(najdluzszeSlowo(),
                    QFontMetrics(format_.czcionka, urzadzenie_).averageCharWidth() * ZNAKOW_NAJMNIEJ);
}

QSize TekstZawijany::rozmiarPreferowany(int najszerszy, int zajete) const
{
    // As QLabel guesses a good shape: tried at up to 80 average characters, then at half and
    // a quarter of that while it would stay short and wide.
    const QFontMetrics miara(format_.czcionka, urzadzenie_);
    const int szerokoscProby = std::min(miara.averageCharWidth() * 80, najszerszy) - zajete;
    if (szerokoscProby == probaPreferowanego_)
        return preferowany_;
    const int wiersz = miara.lineSpacing();
    QSize r = rozmiar(szerokoscProby);
    if (r.height() < 4 * wiersz && r.width() > szerokoscProby / 2)
        r = rozmiar(szerokoscProby / 2);
    if (r.height() < 2 * wiersz && r.width() > szerokoscProby / 4)
        r = rozmiar(szerokoscProby / 4);
    // As tall as the lines it makes at that width: a line as wide as its widest can still
    // break sooner, where a glyph's ink reaches past its advance.
    r.setHeight(rozmiar(r.width()).height());
    probaPreferowanego_ = szerokoscProby;
    preferowany_ = r;
    return r;
}

void TekstZawijany::rysuj(QPainter& p, const QRect& obszar, bool podkreslony) const
{
    if (tekst_.isEmpty())
        return;
    QRect pole = obszar;
    if (format_.maksymalnaLiczbaLinii > 0) {
        // The lines past the last shown are cut off: the painter is given room for no more,
        // placed as the whole text would have been.
        const Pomiar& m = pomiar(obszar.width());
        if (const int wysokosc = m.rozmiar.height(); m.uciety && wysokosc < pole.height()) {
            const Qt::Alignment a = format_.wyrownanie;
            if (a & Qt::AlignBottom)
                pole.setTop(pole.bottom() + 1 - wysokosc);
            else if (a & Qt::AlignVCenter)
                pole.setTop(pole.top() + (pole.height() - wysokosc) / 2);
            pole.setHeight(wysokosc);
        }
    }
    QFont czcionka = format_.czcionka;
    czcionka.setUnderline(podkreslony || czcionka.underline());
    QTextLayout& u = uklad();
    // QPainter::drawText moves a right-to-left line that ends in white space left by that
    // space; a tab there moves it by a whole tab stop, and the line's last word goes past the
    // edge. A right-to-left text with tab stops is drawn from its own layout instead, each
    // line from the right edge that the tab stops count from.
    const QTextOption& o = u.textOption();
    if (o.textDirection() != Qt::RightToLeft || o.tabStopDistance() < 0 || !u.text().contains(QLatin1Char('\t'))) {
        p.setFont(czcionka);
        p.drawText(QRectF(pole), u.text(), opcja());
    } else if (czcionka.underline() == format_.czcionka.underline()) {
        rysujUklad(p, QRectF(pole), u);
    } else {
        // Underlined only while pointed at: laid out for that while alone.
        QTextLayout podkreslonyUklad(u.text(), czcionka, urzadzenie_);
        podkreslonyUklad.setTextOption(o);
        podkreslonyUklad.setCacheEnabled(true);
        rysujUklad(p, QRectF(pole), podkreslonyUklad);
    }
}
