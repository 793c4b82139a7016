#include "ui/odroczone_usuwanie.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <memory>

namespace {

constexpr char poziomOkna[] = "_zelvaroPoziomPetli";
constexpr char usuwane[] = "_zelvaroUsuwane";

// How many event loops run now, one inside another: 1 while the program's own runs alone.
int poziomPetli()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

void pamietajPetleOkna(QWidget* okno)
{
    okno->setProperty(poziomOkna, std::max(1, poziomPetli()));
}

void usunPoZamknieciu(QWidget* okno)
{
    if (!okno || okno->property(usuwane).toBool())
        return;
    okno->setProperty(usuwane, true);
    const QVariant zapamietany = okno->property(poziomOkna);
    const int poziom = zapamietany.isValid() ? zapamietany.toInt() : 1;
    if (poziomPetli() <= poziom) {
        okno->deleteLater();
        return;
    }
    // A loop nested in the window's own runs: the window goes once that loop waits for events
    // again, all the loops above it having returned.
    auto polaczenie = std::make_shared<QMetaObject::Connection>();
    *polaczenie = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, okno,
                                   [okno, poziom, polaczenie] {
                                       if (poziomPetli() > poziom)
                                           return;
                                       QObject::disconnect(*polaczenie);
                                       okno->deleteLater();
                                   });
}
