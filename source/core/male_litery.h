#pragma once

#include <QString>
#include <QStringView>

// Lower-cases a text unit by unit into `cel`, which has room for tekst.size() units,
// giving exactly what QString::toLower gives, without allocating. Returns false, with
// `cel` partly written, when the text holds a surrogate or a character whose lower case
// is not one unit (U+0130); the caller then falls back on QString::toLower.
bool malymiLiterami(QStringView tekst, char16_t* cel);

// The text lower-cased as QString::toLower does it, taking the quick way where it can.
QString maleLitery(QStringView tekst);

// Whether maleLitery(tekst) holds `slowo`, found without making the lower-cased text.
bool czyMaleLiteryZawieraja(QStringView tekst, QStringView slowo);
