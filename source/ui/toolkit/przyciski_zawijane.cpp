#include "ui/toolkit/przyciski_zawijane.h"

#include "ui/toolkit/kolory.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/styl.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

// What a text that fits a few words per line asks for, in average characters.
constexpr int ZNAKOW_W_LINII_PREFEROWANEJ = 40;
constexpr int ZNAKOW_W_LINII_NAJMNIEJSZEJ = 4;

} // namespace

// ---------------------------------------------------------------------------------------
// TekstZawijany

void TekstZawijany::ustawTekst(const QString& tekst)
{
    tekst_ = tekst;
    szerokoscUkladu_ = -1;
}

void TekstZawijany::uloz(int szerokosc, const QFont& czcionka) const
{
    szerokosc = std::max(szerokosc, 1);
    if (szerokosc == szerokoscUkladu_ && czcionka == czcionkaUkladu_)
        return;
    QString t = tekst_;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    uklad_.clearLayout();
    uklad_.setText(t);
    uklad_.setFont(czcionka);
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    uklad_.setTextOption(opcje);
    qreal y = 0;
    uklad_.beginLayout();
    for (QTextLine linia = uklad_.createLine(); linia.isValid(); linia = uklad_.createLine()) {
        linia.setLineWidth(szerokosc);
        linia.setPosition(QPointF(0, y));
        y += linia.height();
    }
    uklad_.endLayout();
    szerokoscUkladu_ = szerokosc;
    czcionkaUkladu_ = czcionka;
    wysokoscUkladu_ = static_cast<int>(std::ceil(y));
}

int TekstZawijany::wysokosc(int szerokosc, const QFont& czcionka) const
{
    uloz(szerokosc, czcionka);
    return wysokoscUkladu_;
}

int TekstZawijany::szerokoscNaturalna(const QFont& czcionka) const
{
    const QFontMetrics miara(czcionka);
    int najszersza = 0;
    for (const QStringView linia : QStringView(tekst_).split(QLatin1Char('\n')))
        najszersza = std::max(najszersza, miara.horizontalAdvance(linia.toString()));
    return najszersza;
}

void TekstZawijany::rysuj(QPainter& p, const QPoint& lewyGorny, int szerokosc, const QFont& czcionka) const
{
    uloz(szerokosc, czcionka);
    uklad_.draw(&p, lewyGorny);
}

// ---------------------------------------------------------------------------------------
// CheckBoxZawijany

CheckBoxZawijany::CheckBoxZawijany(QWidget* rodzic) : QCheckBox(rodzic)
{
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
    zasady.setHeightForWidth(true);
    setSizePolicy(zasady);
}

void CheckBoxZawijany::ustawTekst(const QString& tekst)
{
    if (tekst == text() && tekst == tekst_.tekst())
        return;
    tekst_.ustawTekst(tekst);
    setText(tekst);
    // An ampersand in the text is no shortcut.
    setShortcut(QKeySequence());
    updateGeometry();
    update();
}

int CheckBoxZawijany::szerokoscZnacznika() const
{
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &opcje, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opcje, this);
}

int CheckBoxZawijany::wysokoscZnacznika() const
{
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    return style()->pixelMetric(QStyle::PM_IndicatorHeight, &opcje, this);
}

int CheckBoxZawijany::heightForWidth(int szerokosc) const
{
    return std::max(wysokoscZnacznika(), tekst_.wysokosc(szerokosc - szerokoscZnacznika(), font()));
}

QSize CheckBoxZawijany::sizeHint() const
{
    const int srednia = fontMetrics().averageCharWidth();
    const int szerokosc =
        szerokoscZnacznika() + std::min(tekst_.szerokoscNaturalna(font()), srednia * ZNAKOW_W_LINII_PREFEROWANEJ) + 1;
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
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
    zasady.setHeightForWidth(true);
    setSizePolicy(zasady);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    wyglad::ustawStyl(this, "LINK_BUTTON");
}

void PrzyciskAdresu::ustawTekst(const QString& tekst)
{
    if (tekst == text() && tekst == tekst_.tekst())
        return;
    tekst_.ustawTekst(tekst);
    setText(tekst);
    setShortcut(QKeySequence());
    updateGeometry();
    update();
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

    const bool wskazany = underMouse() || hasFocus();
    QFont czcionka = font();
    czcionka.setUnderline(underMouse());
    p.setPen(wskazany && isEnabled() ? wyglad::kolor(paleta::LINK_NAJECHANY) : palette().color(foregroundRole()));
    tekst_.rysuj(p, QPoint(lewa, gora), width() - lewa - DOPELNIENIE, czcionka);
}

bool PrzyciskAdresu::event(QEvent* e)
{
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(e);
}
