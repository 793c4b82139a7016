#include "core/link.h"

#include "core/identyfikatory.h"

bool czyWartoscToElementEnumeracjiTypuLinku(std::uint64_t wartosc)
{
    switch (wartosc) {
    case 1: case 2: case 4: case 8: case 16: case 32:
        return true;
    default:
        return false;
    }
}

Link::Link(std::uint64_t id, Wpis* wpis, TypLinku typ, PunktCzasu dataUtworzenia, const QString& cel,
           const QString& nazwa)
    : uuid(nowyUuid()), dataUtworzenia(dataUtworzenia), wpis_(wpis), id_(id), typ_(typ), cel_(cel), nazwa_(nazwa)
{
}
