#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

// One key=value language table.
class TabelaTekstow {
public:
    // A line defines a key when it holds "=" with a character other than space or tab
    // before it; the key is trimmed of spaces and tabs, the value kept as it stands.
    // Later duplicates win.
    static TabelaTekstow zTekstu(const QByteArray& tekst);

    const QString* znajdz(std::string_view klucz) const;
    std::size_t rozmiar() const { return teksty_.size(); }
    const std::unordered_map<std::string, QString>& teksty() const { return teksty_; }

private:
    std::unordered_map<std::string, QString> teksty_;
};

// The interface language: "en" or "pl". The tables are read from the embedded
// resources ":/res/i18n/<code>.ini" on first use.
void ustawJezyk(const QString& kod);
QString jezyk();
// Grows with every change of the language: texts composed in one language can tell that
// they need composing again.
std::uint64_t pokolenieJezyka();

// The text of a key in the current language: that table, then English, then the
// default when given, then "UNTRANSLATED: " + key. The empty key gives the empty text.
QString tlumacz(std::string_view klucz);
QString tlumacz(std::string_view klucz, const QString& domyslny);

// Replaces each "%s" of the format, left to right, by the next argument, in one pass:
// a "%s" or "%1" inside an argument is never touched. Missing arguments leave "%s".
QString formatuj(const QString& format, std::initializer_list<QString> argumenty);

// tlumacz(klucz) used as a format.
QString tlumaczFormat(std::string_view klucz, std::initializer_list<QString> argumenty);
