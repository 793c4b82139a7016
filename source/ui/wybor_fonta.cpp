/*
 * Builds the font face selector as a labelled drop-down. Item 0 is the translated "Default" entry,
 * and the installed faces that are not private follow it, collected and sorted once in the
 * constructor. The selection lives only in the combo box inherited from WyborZListy, so every
 * accessor reads or sets its current index and item texts directly.
 */
#include "ui/wybor_fonta.h"

#include "core/logi.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"

#include <QComboBox>
#include <QFontDatabase>
#include <algorithm>
#include <exception>
#include <vector>

WyborFonta::WyborFonta(QWidget* rodzic)
    : WyborZListy(QStringLiteral("_twTytulNazwaFonta"), "FONT_FACE_SELECT_COMPONENT_LABEL_TITLE",
                  QStringLiteral("_cbFont"), rodzic)
{
    lista()->addItem(tlumacz("FONT_FACE_SELECT_COMPONENT_DEFAULT"));
    // If collecting or sorting the families throws a standard exception, it is logged rather than
    // passed on. The constructor still finishes and selects item 0.
    try {
        std::vector<std::string> nazwy;
        for (const QString& rodzina : QFontDatabase::families())
            if (!QFontDatabase::isPrivateFamily(rodzina))
                nazwy.push_back(rodzina.toStdString());
        // std::string compares its bytes as unsigned values: "Z" before "a", "Sans" before "Sans Mono".
        std::sort(nazwy.begin(), nazwy.end());
        for (const std::string& nazwa : nazwy)
            lista()->addItem(QString::fromStdString(nazwa));
    } catch (const std::exception& e) {
        // The list keeps what was added so far.
        logi::blad(komunikatWyjatku(e));
    }
    lista()->setCurrentIndex(0);
}

bool WyborFonta::czyDomyslny() const
{
    return lista()->currentIndex() == 0;
}

std::string WyborFonta::wybranaNazwaFonta() const
{
    // An index of -1, meaning an empty list or no selection, gives an empty string. With item 0
    // selected this returns the translated "Default" text, not a face name, so czyDomyslny is the
    // way to tell the default apart.
    return lista()->currentIndex() < 0 ? std::string() : lista()->currentText().toStdString();
}

void WyborFonta::ustawDomyslny()
{
    lista()->setCurrentIndex(0);
}

int WyborFonta::liczbaFontow() const
{
    return lista()->count();
}

std::string WyborFonta::fontOIndeksie(int indeks) const
{
    return lista()->itemText(indeks).toStdString();
}

void WyborFonta::ustawFontOIndeksie(int indeks)
{
    lista()->setCurrentIndex(indeks);
}
