/*
 * Two buttons whose text wraps: a check box and a flat link button. Each keeps a mutable
 * TekstZawijany that tekst() refreshes from text() and the widget's font on every call.
 * heightForWidth and both size hints add the space of the mark (indicator or image) to the wrapped
 * text's size at the width left over. przesuniecia centres the mark on the first text line, and
 * painting uses the same offsets as measuring, so layout and drawing agree. The check box keeps
 * its indicator metrics until an event clears them.
 */
#include "ui/toolkit/przyciski_zawijane.h"

#include "ui/toolkit/kolory.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/styl.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

// Width as offered, height for that width.
QSizePolicy zasadyZawijania()
{
    // Height-for-width makes a layout ask heightForWidth for the width it actually gives.
    QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
    zasady.setHeightForWidth(true);
    return zasady;
}

// The button's text as plain text: an ampersand in it makes no shortcut.
void ustawTekstPrzycisku(QAbstractButton* przycisk, const QString& tekst)
{
    // Same text: no relayout or repaint.
    if (tekst == przycisk->text())
        return;
    przycisk->setText(tekst);
    // setText gives the button a shortcut from an "&" in the text; clearing it right after keeps
    // the ampersand literal.
    przycisk->setShortcut(QKeySequence());
    // The wrapped height depends on the text, so the layout must ask for sizes again.
    przycisk->updateGeometry();
    przycisk->update();
}

// How a user's text is laid out in a button: as a QLabel's leading, top-aligned text.
TekstZawijany::Format formatPrzycisku(const QWidget* przycisk)
{
    return {przycisk->font(), Qt::AlignLeft | Qt::AlignTop, true, 0};
}

// A mark (an indicator, an image) and the first line of the text share their middle: how far
// down each of them starts.
struct Przesuniecia {
    int znaku = 0;
    int tekstu = 0;
};

Przesuniecia przesuniecia(int wysokoscZnaku, int wysokoscLinii)
{
    return {std::max(0, (wysokoscLinii - wysokoscZnaku) / 2), std::max(0, (wysokoscZnaku - wysokoscLinii) / 2)};
}

// Height of a mark beside a text of this height.
int wysokoscZeZnakiem(int wysokoscZnaku, int wysokoscLinii, int wysokoscTekstu)
{
    const Przesuniecia o = przesuniecia(wysokoscZnaku, wysokoscLinii);
    return std::max(o.znaku + wysokoscZnaku, o.tekstu + wysokoscTekstu);
}

} // namespace

// ---------------------------------------------------------------------------------------
// CheckBoxZawijany

CheckBoxZawijany::CheckBoxZawijany(QWidget* rodzic) : QCheckBox(rodzic)
{
    setSizePolicy(zasadyZawijania());
}

void CheckBoxZawijany::ustawTekst(const QString& tekst)
{
    ustawTekstPrzycisku(this, tekst);
}

const TekstZawijany& CheckBoxZawijany::tekst() const
{
    tekst_.ustaw(text(), formatPrzycisku(this), this);
    return tekst_;
}

void CheckBoxZawijany::zmierzZnacznik() const
{
    // -1 means not measured yet; event() sets both back to -1.
    if (szerokoscZnacznika_ >= 0)
        return;
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    const QStyle* s = style();
    // The text starts after the indicator and the style's gap between indicator and label.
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
    // Each of these can change what the style reports (a style rule picked by a dynamic property,
    // a new font or screen), so the cached metrics are dropped and measured again when next
    // needed.
    case QEvent::DynamicPropertyChange: szerokoscZnacznika_ = wysokoscZnacznika_ = -1; break;
    default: break;
    }
    return QCheckBox::event(e);
}

int CheckBoxZawijany::heightForWidth(int szerokosc) const
{
    // The text is measured at the width left after the indicator and its gap.
    return wysokoscZeZnakiem(wysokoscZnacznika(), fontMetrics().height(),
                             tekst().rozmiar(szerokosc - szerokoscZnacznika()).height());
}

QSize CheckBoxZawijany::sizeHint() const
{
    const int znacznik = szerokoscZnacznika();
    const int szerokosc = znacznik + tekst().rozmiarPreferowany(maximumWidth(), znacznik).width();
    // The height is taken at the hinted width, so the hint agrees with heightForWidth.
    return {szerokosc, heightForWidth(szerokosc)};
}

QSize CheckBoxZawijany::minimumSizeHint() const
{
    // Narrowest the text can wrap to beside the indicator, and the height of a single line.
    return {szerokoscZnacznika() + tekst().najmniejszaSzerokosc(),
            wysokoscZeZnakiem(wysokoscZnacznika(), fontMetrics().height(), fontMetrics().height())};
}

void CheckBoxZawijany::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    // Cleared so the style draws only the indicator; the label is drawn by TekstZawijany.
    opcje.text.clear();
    const int wysokosc = wysokoscZnacznika();
    const Przesuniecia o = przesuniecia(wysokosc, fontMetrics().height());
    // Beside the first line of the text, on the side the box's direction puts it.
    const QRect znacznik(0, o.znaku, style()->pixelMetric(QStyle::PM_IndicatorWidth, &opcje, this), wysokosc);
    // visualRect mirrors the rectangle in right-to-left layouts, putting the indicator on the
    // right.
    opcje.rect = QStyle::visualRect(layoutDirection(), rect(), znacznik);
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, opcje);

    const int lewa = szerokoscZnacznika();
    const QRect obszar(lewa, o.tekstu, width() - lewa, height() - o.tekstu);
    p.setPen(palette().color(foregroundRole()));
    tekst().rysuj(p, QStyle::visualRect(layoutDirection(), rect(), obszar));
}

bool CheckBoxZawijany::hitButton(const QPoint& punkt) const
{
    // The whole widget takes clicks, not just the indicator and label.
    return rect().contains(punkt);
}

// ---------------------------------------------------------------------------------------
// PrzyciskAdresu

PrzyciskAdresu::PrzyciskAdresu(QWidget* rodzic) : QAbstractButton(rodzic)
{
    setSizePolicy(zasadyZawijania());
    // Hover events are needed for event() to repaint on enter and leave.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    wyglad::ustawStyl(this, "LINK_BUTTON");
}

void PrzyciskAdresu::ustawTekst(const QString& tekst)
{
    ustawTekstPrzycisku(this, tekst);
}

const TekstZawijany& PrzyciskAdresu::tekst() const
{
    tekst_.ustaw(text(), formatPrzycisku(this), this);
    return tekst_;
}

int PrzyciskAdresu::szerokoscObrazu() const
{
    // With an icon, the image takes its width plus the ODSTEP gap; without one the text starts at
    // the padding.
    return icon().isNull() ? 0 : iconSize().width() + ODSTEP;
}

int PrzyciskAdresu::wysokoscObrazu() const
{
    return icon().isNull() ? 0 : iconSize().height();
}

int PrzyciskAdresu::heightForWidth(int szerokosc) const
{
    // Example: width 200 with a 24 px icon measures the text at 200 - 4 - 28 = 168.
    const int tekst = this->tekst().rozmiar(szerokosc - 2 * DOPELNIENIE - szerokoscObrazu()).height();
    return 2 * DOPELNIENIE + wysokoscZeZnakiem(wysokoscObrazu(), fontMetrics().height(), tekst);
}

QSize PrzyciskAdresu::sizeHint() const
{
    const int zajete = 2 * DOPELNIENIE + szerokoscObrazu();
    const int szerokosc = zajete + tekst().rozmiarPreferowany(maximumWidth(), zajete).width();
    return {szerokosc, heightForWidth(szerokosc)};
}

QSize PrzyciskAdresu::minimumSizeHint() const
{
    const int linia = fontMetrics().height();
    return {2 * DOPELNIENIE + szerokoscObrazu() + tekst().najmniejszaSzerokosc(),
            2 * DOPELNIENIE + wysokoscZeZnakiem(wysokoscObrazu(), linia, linia)};
}

void PrzyciskAdresu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOption tlo;
    tlo.initFrom(this);
    // Lets the style paint the widget's background first.
    style()->drawPrimitive(QStyle::PE_Widget, &tlo, &p, this);

    // The image, then the text, from the side the button's direction starts at.
    const Przesuniecia o = przesuniecia(wysokoscObrazu(), fontMetrics().height());
    const int lewa = DOPELNIENIE + szerokoscObrazu();
    if (!icon().isNull()) {
        const QRect miejsce(DOPELNIENIE, DOPELNIENIE + o.znaku, iconSize().width(), iconSize().height());
        const QPixmap obraz = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(QStyle::visualRect(layoutDirection(), rect(), miejsce).topLeft(), obraz);
    }
    const int gora = DOPELNIENIE + o.tekstu;
    const QRect obszar(lewa, gora, width() - lewa - DOPELNIENIE, height() - gora - DOPELNIENIE);

    // Link colour under the pointer or with focus while enabled; the underline argument follows
    // the pointer alone.
    const bool wskazany = (underMouse() || hasFocus()) && isEnabled();
    p.setPen(wskazany ? wyglad::kolor(paleta::LINK_NAJECHANY) : palette().color(foregroundRole()));
    tekst().rysuj(p, QStyle::visualRect(layoutDirection(), rect(), obszar), underMouse());
}

bool PrzyciskAdresu::event(QEvent* e)
{
    // The painted colour and underline depend on underMouse(), so entering or leaving must
    // repaint.
    if (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(e);
}
