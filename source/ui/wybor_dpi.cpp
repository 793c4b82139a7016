/*
 * Each item stands for one entry of wartosci, in the same order, so a combo index is the array
 * index in both directions.
 */
#include "ui/wybor_dpi.h"

#include "core/tlumaczenia.h"
#include "ui/toolkit/ekran.h"

#include <QComboBox>
#include <array>

namespace {

// The value of each item; item 0 stands for the screen's own DPI.
constexpr std::array<int, 14> wartosci{0, 72, 96, 120, 125, 140, 150, 200, 221, 227, 300, 400, 500, 600};

} // namespace

WyborDPI::WyborDPI(QWidget* rodzic)
    : WyborZListy(QStringLiteral("_twTytulUstawienieDPI"), "DPI_SELECT_COMPONENT_LABEL_DPI_SETTING_TITLE",
                  QStringLiteral("cbDPI"), rodzic)
{
    lista()->addItem(tlumacz("DPI_SELECT_COMPONENT_USE_SCREEN_DPI") + QStringLiteral(" (")
                     + QString::number(ekran::dpiEkranu()) + QLatin1Char(')'));
    // Starts at 1 because item 0 was added above with its own text.
    for (std::size_t i = 1; i < wartosci.size(); ++i)
        lista()->addItem(QString::number(wartosci[i]));
    lista()->setCurrentIndex(0);
}

int WyborDPI::dpi() const
{
    const int i = lista()->currentIndex();
    // currentIndex is -1 when nothing is selected, which gives 0 here, the same value as the
    // screen item.
    if (i < 0 || i >= static_cast<int>(wartosci.size()))
        return 0;
    return wartosci[static_cast<std::size_t>(i)];
}

void WyborDPI::dpi(int wartosc)
{
    int indeks = 0;
    for (std::size_t i = 0; i < wartosci.size(); ++i)
        if (wartosci[i] == wartosc)
            indeks = static_cast<int>(i);
    lista()->setCurrentIndex(indeks);
}
