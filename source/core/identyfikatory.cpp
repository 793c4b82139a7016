#include "core/identyfikatory.h"

#include <QRandomGenerator>
#include <array>

std::string nowyUuid()
{
    // From the securely seeded global generator: the system source costs a slow hardware
    // or kernel call per UUID, and a load makes one for every item it reads.
    std::array<quint32, 4> slowa;
    QRandomGenerator::global()->fillRange(slowa.data(), slowa.size());
    std::array<unsigned char, 16> bajty;
    for (std::size_t i = 0; i < slowa.size(); ++i)
        for (std::size_t j = 0; j < 4; ++j)
            bajty[4 * i + j] = static_cast<unsigned char>(slowa[i] >> (8 * j));
    bajty[6] = static_cast<unsigned char>((bajty[6] & 0x0f) | 0x40); // version 4
    bajty[8] = static_cast<unsigned char>((bajty[8] & 0x3f) | 0x80); // RFC 4122 variant

    static constexpr char cyfry[] = "0123456789abcdef";
    std::string tekst(36, '-');
    std::size_t p = 0;
    for (std::size_t i = 0; i < bajty.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            ++p; // the dash already there
        tekst[p++] = cyfry[bajty[i] >> 4];
        tekst[p++] = cyfry[bajty[i] & 0x0f];
    }
    return tekst;
}
