#include "core/lista_kontrolna.h"

#include "core/identyfikatory.h"

ElementListyKontrolnej::ElementListyKontrolnej(Wpis* wpis, const QString& nazwa)
    : uuid(nowyUuid()), wpis(wpis), nazwa_(nazwa)
{
}
