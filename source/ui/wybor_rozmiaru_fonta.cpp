/*
 * Fills the inherited drop-down with a fixed table of point sizes and converts between the
 * selected item's text and an integer. Both directions fall back to DOMYSLNY when there is no
 * selection or the size is not offered.
 */
#include "ui/wybor_rozmiaru_fonta.h"

#include <QComboBox>

namespace {

constexpr int rozmiary[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36};

} // namespace

WyborRozmiaruFonta::WyborRozmiaruFonta(QWidget* rodzic)
    : WyborZListy(QStringLiteral("_twTytulRozmiarFonta"), "FONT_SIZE_SELECT_COMPONENT_LABEL_TITLE",
                  QStringLiteral("_cbRozmiar"), rodzic)
{
    for (int r : rozmiary)
        lista()->addItem(QString::number(r));
    rozmiar(DOMYSLNY);
}

int WyborRozmiaruFonta::rozmiar() const
{
    if (lista()->currentIndex() < 0)
        return DOMYSLNY;
    return lista()->currentText().toInt();
}

void WyborRozmiaruFonta::rozmiar(int punkty)
{
    // The match is exact on the number's text, so 17 or 40 finds no item and the next step selects
    // the "10" item instead.
    int indeks = lista()->findText(QString::number(punkty), Qt::MatchExactly);
    if (indeks < 0)
        indeks = lista()->findText(QString::number(DOMYSLNY), Qt::MatchExactly);
    lista()->setCurrentIndex(indeks);
}
