#pragma once

#include "core/wezel_json.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

// A point in time: whole seconds since 1970-01-01 UTC, shown in the local zone.
using PunktCzasu = std::int64_t;

// Whether a JSON member read by the typed readers must be present.
enum class Wymagany : std::int32_t { tak = 0, nie = 1 };

// A failure of the program itself: its message is already translated.
class Wyjatek : public std::runtime_error {
public:
    explicit Wyjatek(const QString& komunikat, const char* plikZrodlowy = "");
    QString komunikat() const { return komunikat_; }
    const char* plikZrodlowy() const { return plikZrodlowy_; }

private:
    QString komunikat_;
    const char* plikZrodlowy_;
};

// The message of any failure as the user should read it.
QString komunikatWyjatku(const std::exception& e);

// IDs and numbers come from counters that only go up. A counter at the top of its range
// gives out nothing more: wrapping round would hand out IDs already in use.
constexpr bool czyLicznikMaMiejsce(std::uint64_t licznik, std::uint64_t ile = 1)
{
    return UINT64_MAX - licznik >= ile;
}
// The refusal of a full counter. It is raised before anything changes, so the user can be
// told and carry on.
class WyczerpanyLicznik : public Wyjatek {
public:
    using Wyjatek::Wyjatek;
};
// Throws WyczerpanyLicznik (the translated "DOCUMENT_ERROR_NO_FREE_ID_OR_NUMBER") unless
// the counter can give out `ile` more values.
void wymagajMiejscaWLiczniku(std::uint64_t licznik, std::uint64_t ile, const char* plikZrodlowy);
// Raises the counter by one and returns it; a full counter throws as above and stays.
std::uint64_t kolejnyZLicznika(std::uint64_t& licznik, const char* plikZrodlowy);

// A file written in pieces that replaces the old one only when complete: the text goes
// into a temporary file beside it, which zatwierdz() syncs to the disk, closes and renames
// over it. Any failure (full disk, missing folder, a folder in the file's place, a failed
// sync or close) throws std::runtime_error("<path>: <reason>") and leaves the old file
// intact; so does dropping the object before zatwierdz(). A symbolic link is written
// through, and the file keeps its permissions.
class ZapisAtomowy {
public:
    explicit ZapisAtomowy(const QString& sciezka);
    ~ZapisAtomowy();

    ZapisAtomowy(const ZapisAtomowy&) = delete;
    ZapisAtomowy& operator=(const ZapisAtomowy&) = delete;

    void dopisz(const char* dane, std::size_t rozmiar);
    void zatwierdz();

    // The two calls that finish the temporary file, fdatasync and close by default; tests
    // replace them to make them fail (null restores the default). Each is given the
    // descriptor and answers as the system call does (0, or -1 with errno set); the
    // close function must release the descriptor whatever it answers.
    using WywolanieDeskryptora = int (*)(int deskryptor);
    static void ustawWywolania(WywolanieDeskryptora synchronizuj, WywolanieDeskryptora zamknij);

private:
    [[noreturn]] void blad(int numerBledu);
    void porzuc() noexcept;

    QString sciezka_;
    QByteArray cel_;
    QByteArray tymczasowy_;
    int deskryptor_ = -1;
};

class Narzedzia {
public:
    Narzedzia() = delete;

    // "2024.03.05 09:04:00" in the local zone; the year is not padded.
    static QString dataJakoTekst(PunktCzasu czas);
    // The same text written into `tekst`, with its length (0 where there is no text), for
    // a search that makes no text: a filter for digits reads the date of nearly every record.
    static qsizetype dataJakoZnaki(PunktCzasu czas, char16_t (&tekst)[48]);

    // The typed JSON member readers, for a tree of the JSON library and for a view of the
    // project file. They zero the output first; a float, array, object or null counts as
    // missing. A tree must be a JSON object, otherwise the JSON library's own type error
    // propagates; a view that is no object has no members.
    static bool pobierzWartoscStr(const nlohmann::json& obiekt, const char* klucz, std::string& wynik,
                                  Wymagany wymagany, const std::string& domyslna = {});
    static bool pobierzWartoscStr(const WezelJson& obiekt, const char* klucz, std::string& wynik, Wymagany wymagany,
                                  const std::string& domyslna = {});
    static bool pobierzWartoscBln(const nlohmann::json& obiekt, const char* klucz, bool& wynik, Wymagany wymagany,
                                  bool domyslna = false);
    static bool pobierzWartoscBln(const WezelJson& obiekt, const char* klucz, bool& wynik, Wymagany wymagany,
                                  bool domyslna = false);
    static bool pobierzWartoscDStr(const nlohmann::json& obiekt, const char* klucz, QString& wynik, Wymagany wymagany,
                                   const QString& domyslna = {});
    static bool pobierzWartoscDStr(const WezelJson& obiekt, const char* klucz, QString& wynik, Wymagany wymagany,
                                   const QString& domyslna = {});
    static bool pobierzWartoscULong(const nlohmann::json& obiekt, const char* klucz, std::uint64_t& wynik,
                                    Wymagany wymagany, std::uint64_t domyslna = 0);
    static bool pobierzWartoscULong(const WezelJson& obiekt, const char* klucz, std::uint64_t& wynik, Wymagany wymagany,
                                    std::uint64_t domyslna = 0);
    static bool pobierzWartoscInt(const nlohmann::json& obiekt, const char* klucz, std::int32_t& wynik,
                                  Wymagany wymagany, std::int32_t domyslna = 0);

    // A time member: a JSON integer (seconds since 1970) that the local-time conversion
    // can represent. Anything else, a time out of that range included, counts as missing:
    // the out value is 0 and the result false.
    static bool pobierzCzas(const nlohmann::json& obiekt, const char* klucz, PunktCzasu& wynik);
    static bool pobierzCzas(const WezelJson& obiekt, const char* klucz, PunktCzasu& wynik);

    // The text in UTF-8 for a JSON string, without the detour through QByteArray.
    static std::string tekstJakoUtf8(QStringView tekst);

    // HOME when set (even when empty), "." otherwise.
    static QString pobierzFolderDomowy();

    // Copies a file or a whole folder. Refuses a target equal to the source or inside it,
    // as written or with symbolic links resolved (Wyjatek); file-system failures propagate
    // as std::filesystem::filesystem_error. Symbolic links are copied as links, never
    // followed; an entry that is neither a file, a folder nor a link becomes a folder.
    static void copyRecurse(const QString& zrodlo, const QString& cel);

    // Writes the whole file beside the old one and renames it over it (ZapisAtomowy): any
    // failure (full disk, missing folder, a folder in the file's place, a failed sync or
    // close) leaves the old file intact and throws std::runtime_error("<path>: <reason>").
    static void zapiszPlikAtomowo(const QString& sciezka, const char* dane, std::size_t rozmiar);

    // The current local time; tests may replace the clock (an empty function restores it).
    static PunktCzasu teraz();
    static void ustawZegar(std::function<PunktCzasu()> zegar);

    // Whether the local-time conversion can represent the time.
    static bool czyCzasPoprawny(std::int64_t czas);

    // printf-style "%.Nf" that never follows the user's locale and rounds as printf does.
    static QString liczbaJakoTekst(double wartosc, int miejscPoPrzecinku);
    // "%.2f%% (%d/%d)" and "%d/%d", the progress and per-type figures of the statistics.
    static QString procentIUlamekJakoTekst(double procent, std::int64_t licznik, std::int64_t mianownik);
    static QString ulamekJakoTekst(std::int64_t licznik, std::int64_t mianownik);
};
