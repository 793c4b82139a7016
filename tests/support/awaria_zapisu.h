#pragma once

#include "core/narzedzia.h"

#include <cerrno>
#include <unistd.h>

namespace testy {

// While it lives, the atomic writer's sync or close of its temporary file fails with an
// input/output error, as a failing disk or a lost network share makes it fail.
class AwariaZapisu {
public:
    enum class Krok { synchronizacja, zamkniecie };

    explicit AwariaZapisu(Krok krok)
    {
        if (krok == Krok::synchronizacja)
            ZapisAtomowy::ustawWywolania(
                [](int) {
                    errno = EIO;
                    return -1;
                },
                nullptr);
        else
            ZapisAtomowy::ustawWywolania(nullptr, [](int deskryptor) {
                ::close(deskryptor);
                errno = EIO;
                return -1;
            });
    }
    ~AwariaZapisu() { ZapisAtomowy::ustawWywolania(nullptr, nullptr); }

    AwariaZapisu(const AwariaZapisu&) = delete;
    AwariaZapisu& operator=(const AwariaZapisu&) = delete;

    static constexpr Krok kroki[] = {Krok::synchronizacja, Krok::zamkniecie};
};

} // namespace testy
