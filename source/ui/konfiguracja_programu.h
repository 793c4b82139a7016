#pragma once

#include "core/konfiguracja.h"

// The program's settings for the views: the process-wide instance, or the defaults while
// there is none (views built without the start-up routine, as in tests).
inline Konfiguracja& konfiguracjaProgramu()
{
    if (Konfiguracja* k = Konfiguracja::instancja())
        return *k;
    static Konfiguracja domyslna;
    return domyslna;
}
