/*
 * Lays out items as one column, top to bottom. The width-free hint and minimum are worked out once
 * and kept until invalidate(). Height-for-width answers are kept for the last two widths asked.
 * setGeometry places each shown item at the height it needs at the width it gets. The layout owns
 * the items in elementy_ and deletes them in its destructor. Adding or taking an item and
 * setSpacing all call invalidate(), so both caches are dropped before the next query.
 */
#include "ui/toolkit/uklad_kolumny.h"

#include <QWidget>
#include <algorithm>

UkladKolumny::UkladKolumny(QWidget* rodzic, int odstep) : QLayout(rodzic), odstep_(odstep)
{
    // No padding by default: a caller that wants some sets the margins after construction, as the
    // comment view does.
    setContentsMargins(0, 0, 0, 0);
}

UkladKolumny::~UkladKolumny()
{
    // takeAt(0) returns nullptr once the list is empty, which ends the loop; deleting a layout
    // item leaves its widget alone, since the widget belongs to its parent widget.
    while (QLayoutItem* element = takeAt(0))
        delete element;
}

void UkladKolumny::wstawWidget(int pozycja, QWidget* widget, Qt::Alignment wyrownanie)
{
    // Makes the widget a child of the layout's widget before it is wrapped in an item.
    addChildWidget(widget);
    auto* element = new QWidgetItemV2(widget);
    element->setAlignment(wyrownanie);
    // Out-of-range positions append: with 3 items, -1 or 7 both become 3, while 0 to 3 are kept as
    // given.
    if (pozycja < 0 || pozycja > elementy_.size())
        pozycja = static_cast<int>(elementy_.size());
    elementy_.insert(pozycja, element);
    invalidate();
}

// QLayout::addWidget arrives here, so widgets added that way go to the end with no alignment and
// take the full width.
void UkladKolumny::addItem(QLayoutItem* element)
{
    elementy_.append(element);
    invalidate();
}

QLayoutItem* UkladKolumny::itemAt(int indeks) const
{
    // Out-of-range indices give nullptr rather than touching the list.
    return indeks >= 0 && indeks < elementy_.size() ? elementy_.at(indeks) : nullptr;
}

QLayoutItem* UkladKolumny::takeAt(int indeks)
{
    if (indeks < 0 || indeks >= elementy_.size())
        return nullptr;
    // The caller now owns the item; the layout no longer deletes it.
    QLayoutItem* element = elementy_.takeAt(indeks);
    invalidate();
    return element;
}

int UkladKolumny::count() const
{
    return static_cast<int>(elementy_.size());
}

int UkladKolumny::indexOf(const QWidget* widget) const
{
    for (int i = 0; i < elementy_.size(); ++i)
        if (elementy_.at(i)->widget() == widget)
            return i;
    return -1;
}

void UkladKolumny::setSpacing(int odstep)
{
    odstep_ = odstep;
    invalidate();
}

int UkladKolumny::spacing() const
{
    return odstep_;
}

void UkladKolumny::invalidate()
{
    zmierzony_ = false;
    // Both height-for-width slots are marked empty, so the next query measures again.
    szerokosciHfw_[0] = szerokosciHfw_[1] = -1;
    QLayout::invalidate();
}

// The width is the widest shown item's width, and the height is the sum of the shown heights plus
// gaps plus margins. Example: hint heights 20, 30 and 10 with a gap of 2 and no margins give
// 20+30+10+4 = 64.
void UkladKolumny::zmierz() const
{
    if (zmierzony_)
        return;
    int szerokosc = 0, wysokosc = 0, szerokoscMin = 0, wysokoscMin = 0, pokazane = 0;
    for (QLayoutItem* e : elementy_) {
        // Hidden items add neither size nor a gap.
        if (e->isEmpty())
            continue;
        const QSize w = e->sizeHint();
        const QSize m = e->minimumSize();
        szerokosc = std::max(szerokosc, w.width());
        szerokoscMin = std::max(szerokoscMin, m.width());
        wysokosc += w.height();
        wysokoscMin += m.height();
        ++pokazane;
    }
    // Gaps sit only between shown items: one item has none, and three items have two.
    const int odstepy = pokazane > 1 ? (pokazane - 1) * odstep_ : 0;
    const QMargins mg = contentsMargins();
    const int poziomo = mg.left() + mg.right(), pionowo = mg.top() + mg.bottom();
    wskazowka_ = QSize(szerokosc + poziomo, wysokosc + odstepy + pionowo);
    minimum_ = QSize(szerokoscMin + poziomo, wysokoscMin + odstepy + pionowo);
    zmierzony_ = true;
}

QSize UkladKolumny::sizeHint() const
{
    zmierz();
    return wskazowka_;
}

QSize UkladKolumny::minimumSize() const
{
    zmierz();
    return minimum_;
}

Qt::Orientations UkladKolumny::expandingDirections() const
{
    // The union of the shown items' directions, so one expanding item makes the column expand that
    // way.
    Qt::Orientations kierunki;
    for (QLayoutItem* e : elementy_)
        if (!e->isEmpty())
            kierunki |= e->expandingDirections();
    return kierunki;
}

int UkladKolumny::wysokoscElementu(QLayoutItem* element, int szerokosc)
{
    // Items whose height does not depend on width report their hint height at any width.
    if (element->hasHeightForWidth())
        return element->heightForWidth(szerokosc);
    return element->sizeHint().height();
}

int UkladKolumny::heightForWidth(int szerokosc) const
{
    // A hit in either of the two slots skips measuring all the items again.
    for (int i = 0; i < 2; ++i)
        if (szerokosciHfw_[i] == szerokosc)
            return wysokosciHfw_[i];
    const QMargins mg = contentsMargins();
    const int wewnatrz = szerokosc - mg.left() - mg.right();
    int wysokosc = 0, pokazane = 0;
    for (QLayoutItem* e : elementy_) {
        if (e->isEmpty())
            continue;
        // A horizontally aligned item is measured at its hint width, capped at the inner width;
        // setGeometry gives it the same width, so the heights agree.
        const bool wyrownany = e->alignment() & Qt::AlignHorizontal_Mask;
        wysokosc += wysokoscElementu(e, wyrownany ? std::min(wewnatrz, e->sizeHint().width()) : wewnatrz);
        ++pokazane;
    }
    wysokosc += (pokazane > 1 ? (pokazane - 1) * odstep_ : 0) + mg.top() + mg.bottom();
    // Results fill the slots in turn: widths 300 and then 400 fill both slots, and a third width,
    // 500, replaces 300.
    szerokosciHfw_[nastepnyHfw_] = szerokosc;
    wysokosciHfw_[nastepnyHfw_] = wysokosc;
    nastepnyHfw_ = 1 - nastepnyHfw_;
    return wysokosc;
}

void UkladKolumny::setGeometry(const QRect& prostokat)
{
    QLayout::setGeometry(prostokat);
    // Items are placed inside the margins; the items are never stretched to fill the rectangle's
    // height.
    const QRect obszar = prostokat.marginsRemoved(contentsMargins());
    int y = obszar.top();
    for (QLayoutItem* e : elementy_) {
        if (e->isEmpty())
            continue;
        const Qt::Alignment wyrownanie = e->alignment();
        int szerokosc = obszar.width();
        int x = obszar.left();
        // Example: an inner area at x 10, 200 wide, and an item with a hint width of 80.
        // AlignRight puts it at 209+1-80 = 130; AlignHCenter puts it at 10+60 = 70; an item with
        // no horizontal alignment takes all 200.
        if (wyrownanie & Qt::AlignHorizontal_Mask) {
            szerokosc = std::min(obszar.width(), e->sizeHint().width());
            if (wyrownanie & Qt::AlignRight)
                x = obszar.right() + 1 - szerokosc;
            else if (wyrownanie & Qt::AlignHCenter)
                x += (obszar.width() - szerokosc) / 2;
        }
        // The height is asked at the width the item actually gets, so wrapped text is as tall as
        // it needs at that width.
        const int wysokosc = wysokoscElementu(e, szerokosc);
        e->setGeometry(QRect(x, y, szerokosc, wysokosc));
        // A gap follows every shown item; the one after the last item falls outside the content
        // and has no effect.
        y += wysokosc + odstep_;
    }
}
