#pragma once

#include <QString>
#include <QStringView>
#include <array>

// Lower-cases a text unit by unit into `cel`, which has room for tekst.size() units,
// giving exactly what QString::toLower gives, without allocating. Returns false, with
// `cel` partly written, when the text holds a surrogate or a character whose lower case
// is not one unit (U+0130); the caller then falls back on maleLitery.
bool malymiLiterami(QStringView tekst, char16_t* cel);

// The text lower-cased as QString::toLower does it, taking the quick way where it can; a
// lone half of a pair, which has no case, is kept as it is.
QString maleLitery(QStringView tekst);

// Whether maleLitery(tekst) holds `slowo`, found without making the lower-cased text.
bool czyMaleLiteryZawieraja(QStringView tekst, QStringView slowo);

// One word looked for in many texts, as czyMaleLiteryZawieraja looks for it, with what the
// search needs of the word worked out once: the units that lower-case to its first unit.
// A text is then scanned several units at a time for one of them.
class SzukaneMaleLitery {
public:
    // `slowo` is already lower-case.
    explicit SzukaneMaleLitery(const QString& slowo);

    const QString& slowo() const { return slowo_; }
    // czyMaleLiteryZawieraja(tekst, slowo()).
    bool czyZawiera(QStringView tekst) const;

private:
    QString slowo_;
    // The units whose lower case is the word's first unit; every one of them when fewer
    // than three (a unit repeated fills the rest).
    std::array<char16_t, 3> pierwsze_{};
    bool szybko_ = false;
};
