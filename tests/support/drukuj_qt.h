#pragma once
// Included into every test translation unit: GoogleTest prints QStrings as text.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}
