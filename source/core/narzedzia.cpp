#include "core/narzedzia.h"

#include "core/tlumaczenia.h"
#include "core/wezel_json.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTimeZone>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

Wyjatek::Wyjatek(const QString& komunikat, const char* plikZrodlowy)
    : std::runtime_error(komunikat.toStdString()), komunikat_(komunikat), plikZrodlowy_(plikZrodlowy)
{
}

QString komunikatWyjatku(const std::exception& e)
{
    if (auto* w = dynamic_cast<const Wyjatek*>(&e))
        return w->komunikat();
    return QString::fromUtf8(e.what());
}

void wymagajMiejscaWLiczniku(std::uint64_t licznik, std::uint64_t ile, const char* plikZrodlowy)
{
    if (!czyLicznikMaMiejsce(licznik, ile))
        throw WyczerpanyLicznik(tlumacz("DOCUMENT_ERROR_NO_FREE_ID_OR_NUMBER"), plikZrodlowy);
}

std::uint64_t kolejnyZLicznika(std::uint64_t& licznik, const char* plikZrodlowy)
{
    wymagajMiejscaWLiczniku(licznik, 1, plikZrodlowy);
    return ++licznik;
}

namespace {

// Times that every local-time conversion can represent: those of a 32-bit time_t.
bool czyWBezpiecznymZakresie(std::int64_t czas)
{
    return czas >= std::numeric_limits<std::int32_t>::min() && czas <= std::numeric_limits<std::int32_t>::max();
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t dniOdEpoki(std::int64_t rok, int miesiac, int dzien)
{
    rok -= miesiac <= 2;
    const std::int64_t era = (rok >= 0 ? rok : rok - 399) / 400;
    const std::int64_t rokEry = rok - era * 400;
    const std::int64_t dzienRoku = (153 * (miesiac + (miesiac > 2 ? -3 : 9)) + 2) / 5 + dzien - 1;
    const std::int64_t dzienEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + dzienRoku;
    return era * 146097 + dzienEry - 719468;
}

std::tm polaCzasu(std::int64_t sekundy)
{
    const std::int64_t dni = (sekundy >= 0 ? sekundy : sekundy - 86399) / 86400;
    const std::int64_t wDniu = sekundy - dni * 86400;
    const std::int64_t z = dni + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dzienEry = z - era * 146097;
    const std::int64_t rokEry = (dzienEry - dzienEry / 1460 + dzienEry / 36524 - dzienEry / 146096) / 365;
    const std::int64_t dzienRoku = dzienEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const std::int64_t mp = (5 * dzienRoku + 2) / 153;
    const int miesiac = int(mp < 10 ? mp + 3 : mp - 9);
    std::tm t{};
    t.tm_year = int(rokEry + era * 400 + (miesiac <= 2) - 1900);
    t.tm_mon = miesiac - 1;
    t.tm_mday = int(dzienRoku - (153 * mp + 2) / 5 + 1);
    t.tm_hour = int(wDniu / 3600);
    t.tm_min = int(wDniu / 60 % 60);
    t.tm_sec = int(wDniu % 60);
    return t;
}

// How far the local date and time `t` (only its fields up to seconds) stand from `czas`.
std::int64_t przesuniecieLokalne(const std::tm& t, std::int64_t czas)
{
    return dniOdEpoki(std::int64_t{t.tm_year} + 1900, t.tm_mon + 1, t.tm_mday) * 86400 + t.tm_hour * 3600
           + t.tm_min * 60 + t.tm_sec - czas;
}

std::tm platformowyCzasLokalny(std::int64_t czas)
{
    const std::time_t t = static_cast<std::time_t>(czas);
    std::tm wynik{};
    localtime_r(&t, &wynik);
    return wynik;
}

// The date and time fields (year to seconds) of a time in the safe range in the local zone.
// The zone is read again only when TZ changes: QDateTime has the platform read the zone
// file again on every call, which a load of thousands of stored times pays for each one.
// A log's times come close together, so an hour whose two ends stand equally far from
// local time is remembered, and its times are worked out without the platform: no zone
// changes its offset twice within an hour.
std::tm czasLokalny(std::int64_t czas)
{
    static bool ustawiona = false;
    static bool zTZ = false;
    static std::string ostatnieTZ;
    static std::optional<std::int64_t> godzina; // the hour remembered
    static std::optional<std::int64_t> przesuniecie; // none in an hour where it changes

    const char* tz = std::getenv("TZ");
    if (!ustawiona || zTZ != (tz != nullptr) || (tz && ostatnieTZ != tz)) {
        tzset();
        zTZ = tz != nullptr;
        ostatnieTZ = tz ? tz : "";
        ustawiona = true;
        godzina.reset();
    }

    const std::int64_t h = (czas >= 0 ? czas : czas - 3599) / 3600;
    if (godzina != h) {
        const std::int64_t od = std::max<std::int64_t>(h * 3600, std::numeric_limits<std::int32_t>::min());
        const std::int64_t doCzasu = std::min<std::int64_t>(h * 3600 + 3599, std::numeric_limits<std::int32_t>::max());
        const std::int64_t naPoczatku = przesuniecieLokalne(platformowyCzasLokalny(od), od);
        przesuniecie.reset();
        if (przesuniecieLokalne(platformowyCzasLokalny(doCzasu), doCzasu) == naPoczatku)
            przesuniecie = naPoczatku;
        godzina = h;
    }
    return przesuniecie ? polaCzasu(czas + *przesuniecie) : platformowyCzasLokalny(czas);
}

} // namespace

qsizetype Narzedzia::dataJakoZnaki(PunktCzasu czas, char16_t (&tekst)[48])
{
    int rok = 0;
    int miesiac = 0;
    int dzien = 0;
    int godzina = 0;
    int minuta = 0;
    int sekunda = 0;
    if (czyWBezpiecznymZakresie(czas)) {
        const std::tm t = czasLokalny(czas);
        rok = t.tm_year + 1900;
        miesiac = t.tm_mon + 1;
        dzien = t.tm_mday;
        godzina = t.tm_hour;
        minuta = t.tm_min;
        sekunda = t.tm_sec;
    } else {
        const QDateTime dt = QDateTime::fromSecsSinceEpoch(czas);
        if (!dt.isValid())
            return 0;
        const QDate d = dt.date();
        const QTime t = dt.time();
        rok = d.year();
        miesiac = d.month();
        dzien = d.day();
        godzina = t.hour();
        minuta = t.minute();
        sekunda = t.second();
    }
    // "%d.%02d.%02d %02d:%02d:%02d", written by hand.
    qsizetype n = 0;
    char cyfryRoku[16];
    const char* koniec = std::to_chars(cyfryRoku, cyfryRoku + sizeof cyfryRoku, rok).ptr;
    for (const char* c = cyfryRoku; c != koniec; ++c)
        tekst[n++] = char16_t(*c);
    const std::pair<char16_t, int> czesci[] = {
        {u'.', miesiac}, {u'.', dzien}, {u' ', godzina}, {u':', minuta}, {u':', sekunda}};
    for (const auto& [przed, liczba] : czesci) {
        tekst[n++] = przed;
        tekst[n++] = char16_t(u'0' + liczba / 10);
        tekst[n++] = char16_t(u'0' + liczba % 10);
    }
    return n;
}

QString Narzedzia::dataJakoTekst(PunktCzasu czas)
{
    char16_t tekst[48];
    return QString(reinterpret_cast<const QChar*>(tekst), dataJakoZnaki(czas, tekst));
}

namespace {

// A member as the typed readers see it, from a tree of the JSON library or from a parsed
// view; only its kind and, for a text or an integer, its value.
struct Czlon {
    enum class Rodzaj { brak, tekst, bezZnaku, zeZnakiem, inny };
    Rodzaj rodzaj = Rodzaj::brak;
    std::string_view tekst;
    std::uint64_t bezZnaku = 0; // an integer's bits; negative ones as two's complement
};

// A non-object makes nlohmann's own type error propagate.
Czlon czlon(const nlohmann::json& obiekt, const char* klucz)
{
    if (!obiekt.is_object())
        (void)obiekt.at(klucz); // throws type_error
    const auto it = obiekt.find(klucz);
    Czlon c;
    if (it == obiekt.end())
        return c;
    if (it->is_string()) {
        c.rodzaj = Czlon::Rodzaj::tekst;
        c.tekst = it->get_ref<const std::string&>();
    } else if (it->is_number_unsigned()) {
        c.rodzaj = Czlon::Rodzaj::bezZnaku;
        c.bezZnaku = it->get<std::uint64_t>();
    } else if (it->is_number_integer()) {
        const std::int64_t v = it->get<std::int64_t>();
        c.rodzaj = v < 0 ? Czlon::Rodzaj::zeZnakiem : Czlon::Rodzaj::bezZnaku;
        c.bezZnaku = static_cast<std::uint64_t>(v);
    } else {
        c.rodzaj = Czlon::Rodzaj::inny;
    }
    return c;
}

Czlon czlon(const WezelJson& obiekt, const char* klucz)
{
    const WezelJson w = obiekt.czlon(klucz);
    Czlon c;
    switch (w.rodzaj()) {
    case WezelJson::Rodzaj::brak: break;
    case WezelJson::Rodzaj::tekst:
        c.rodzaj = Czlon::Rodzaj::tekst;
        c.tekst = w.tekst();
        break;
    case WezelJson::Rodzaj::bezZnaku:
        c.rodzaj = Czlon::Rodzaj::bezZnaku;
        c.bezZnaku = w.bezZnaku();
        break;
    case WezelJson::Rodzaj::zeZnakiem:
        c.rodzaj = Czlon::Rodzaj::zeZnakiem;
        c.bezZnaku = w.bezZnaku();
        break;
    default: c.rodzaj = Czlon::Rodzaj::inny;
    }
    return c;
}

template <class J>
bool tekstCzlonu(const J& obiekt, const char* klucz, std::string_view& wynik, Wymagany wymagany, bool& brak)
{
    const Czlon c = czlon(obiekt, klucz);
    brak = c.rodzaj != Czlon::Rodzaj::tekst;
    wynik = c.tekst;
    return !brak || wymagany == Wymagany::nie;
}

template <class J>
bool pobierzStr(const J& obiekt, const char* klucz, std::string& wynik, Wymagany wymagany, const std::string& domyslna)
{
    std::string_view t;
    bool brak = false;
    const bool ok = tekstCzlonu(obiekt, klucz, t, wymagany, brak);
    if (!brak)
        wynik.assign(t);
    else
        wynik = ok ? domyslna : std::string();
    return ok;
}

template <class J>
bool pobierzBln(const J& obiekt, const char* klucz, bool& wynik, Wymagany wymagany, bool domyslna)
{
    std::string_view t;
    bool brak = false;
    const bool ok = tekstCzlonu(obiekt, klucz, t, wymagany, brak);
    wynik = brak ? ok && domyslna : t == "true";
    return ok;
}

template <class J>
bool pobierzDStr(const J& obiekt, const char* klucz, QString& wynik, Wymagany wymagany, const QString& domyslna)
{
    std::string_view t;
    bool brak = false;
    const bool ok = tekstCzlonu(obiekt, klucz, t, wymagany, brak);
    if (!brak)
        wynik = QString::fromUtf8(t.data(), qsizetype(t.size()));
    else
        wynik = ok ? domyslna : QString();
    return ok;
}

template <class J>
bool pobierzULong(const J& obiekt, const char* klucz, std::uint64_t& wynik, Wymagany wymagany, std::uint64_t domyslna)
{
    wynik = 0;
    const Czlon c = czlon(obiekt, klucz);
    if (c.rodzaj == Czlon::Rodzaj::bezZnaku) {
        wynik = c.bezZnaku;
        return true;
    }
    if (c.rodzaj == Czlon::Rodzaj::zeZnakiem)
        return false; // refused even when optional
    if (wymagany == Wymagany::nie) {
        wynik = domyslna;
        return true;
    }
    return false;
}

template <class J>
bool pobierzCzasCzlonu(const J& obiekt, const char* klucz, PunktCzasu& wynik)
{
    wynik = 0;
    const Czlon c = czlon(obiekt, klucz);
    std::int64_t czas = 0;
    if (c.rodzaj == Czlon::Rodzaj::zeZnakiem)
        czas = static_cast<std::int64_t>(c.bezZnaku);
    else if (c.rodzaj == Czlon::Rodzaj::bezZnaku
             && c.bezZnaku <= std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        czas = static_cast<std::int64_t>(c.bezZnaku);
    else
        return false;
    if (!Narzedzia::czyCzasPoprawny(czas))
        return false;
    wynik = czas;
    return true;
}

} // namespace

bool Narzedzia::pobierzWartoscStr(const nlohmann::json& obiekt, const char* klucz, std::string& wynik,
                                  Wymagany wymagany, const std::string& domyslna)
{
    return pobierzStr(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscStr(const WezelJson& obiekt, const char* klucz, std::string& wynik, Wymagany wymagany,
                                  const std::string& domyslna)
{
    return pobierzStr(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscBln(const nlohmann::json& obiekt, const char* klucz, bool& wynik, Wymagany wymagany,
                                  bool domyslna)
{
    return pobierzBln(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscBln(const WezelJson& obiekt, const char* klucz, bool& wynik, Wymagany wymagany,
                                  bool domyslna)
{
    return pobierzBln(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscDStr(const nlohmann::json& obiekt, const char* klucz, QString& wynik, Wymagany wymagany,
                                   const QString& domyslna)
{
    return pobierzDStr(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscDStr(const WezelJson& obiekt, const char* klucz, QString& wynik, Wymagany wymagany,
                                   const QString& domyslna)
{
    return pobierzDStr(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscULong(const nlohmann::json& obiekt, const char* klucz, std::uint64_t& wynik,
                                    Wymagany wymagany, std::uint64_t domyslna)
{
    return pobierzULong(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscULong(const WezelJson& obiekt, const char* klucz, std::uint64_t& wynik, Wymagany wymagany,
                                    std::uint64_t domyslna)
{
    return pobierzULong(obiekt, klucz, wynik, wymagany, domyslna);
}

bool Narzedzia::pobierzWartoscInt(const nlohmann::json& obiekt, const char* klucz, std::int32_t& wynik,
                                  Wymagany wymagany, std::int32_t domyslna)
{
    wynik = 0;
    const Czlon c = czlon(obiekt, klucz);
    if (c.rodzaj == Czlon::Rodzaj::bezZnaku || c.rodzaj == Czlon::Rodzaj::zeZnakiem) {
        wynik = static_cast<std::int32_t>(static_cast<std::uint32_t>(c.bezZnaku));
        return true;
    }
    if (wymagany == Wymagany::nie) {
        wynik = domyslna;
        return true;
    }
    return false;
}

bool Narzedzia::pobierzCzas(const nlohmann::json& obiekt, const char* klucz, PunktCzasu& wynik)
{
    return pobierzCzasCzlonu(obiekt, klucz, wynik);
}

bool Narzedzia::pobierzCzas(const WezelJson& obiekt, const char* klucz, PunktCzasu& wynik)
{
    return pobierzCzasCzlonu(obiekt, klucz, wynik);
}

std::string Narzedzia::tekstJakoUtf8(QStringView tekst)
{
    std::string wynik;
    const qsizetype dlugosc = tekst.size();
    const char16_t* znaki = tekst.utf16();
    qsizetype i = 0;
    while (i < dlugosc && znaki[i] < 0x80)
        ++i;
    if (i == dlugosc) { // plain ASCII, the common case
        wynik.resize(std::size_t(dlugosc));
        for (qsizetype j = 0; j < dlugosc; ++j)
            wynik[std::size_t(j)] = char(znaki[j]);
        return wynik;
    }
    QStringEncoder koder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    wynik.resize(std::size_t(koder.requiredSpace(dlugosc)));
    char* koniec = koder.appendToBuffer(wynik.data(), tekst);
    wynik.resize(std::size_t(koniec - wynik.data()));
    return wynik;
}

QString Narzedzia::pobierzFolderDomowy()
{
    if (!qEnvironmentVariableIsSet("HOME"))
        return QStringLiteral(".");
    return qEnvironmentVariable("HOME");
}

namespace {

fs::path normalizuj(const QString& sciezka)
{
    fs::path p = fs::absolute(fs::path(sciezka.toStdString())).lexically_normal();
    // lexically_normal keeps a trailing separator as an empty last element
    if (p.has_parent_path() && p.filename().empty())
        p = p.parent_path();
    return p;
}

void kopiujPlik(const fs::path& z, const fs::path& do_)
{
    fs::copy_file(z, do_, fs::copy_options::overwrite_existing);
}

// The path with its symbolic links resolved, as far as it exists; as given when that fails.
fs::path bezLinkow(const fs::path& p)
{
    std::error_code blad;
    fs::path wynik = fs::weakly_canonical(p, blad);
    if (blad)
        return p;
    if (wynik.has_parent_path() && wynik.filename().empty())
        wynik = wynik.parent_path();
    return wynik;
}

// Whether `cel` is `zrodlo` or lies inside it (both normalised).
bool wSrodku(const fs::path& zrodlo, const fs::path& cel)
{
    const std::string& z = zrodlo.native();
    const std::string& c = cel.native();
    return c == z || (c.size() > z.size() && c.compare(0, z.size(), z) == 0 && (z.back() == '/' || c[z.size()] == '/'));
}

} // namespace

void Narzedzia::copyRecurse(const QString& zrodlo, const QString& cel)
{
    const fs::path s = normalizuj(zrodlo);
    const fs::path t = normalizuj(cel);
    // Also with the links resolved: a target reached through a link into the source would
    // copy the source into itself, and one that is the source would overwrite its links.
    if (wSrodku(s, t) || wSrodku(bezLinkow(s), bezLinkow(t)))
        throw Wyjatek(tlumacz("UTILS_CANT_SAVE_FOLDER_IN_ITS_SUBFOLDER"), "source/core/narzedzia");

    if (!fs::is_directory(s)) {
        kopiujPlik(s, t);
        return;
    }

    if (t.has_parent_path() && t.parent_path() != t && !fs::exists(t.parent_path()))
        fs::create_directories(t.parent_path());
    if (!t.filename().empty() && !fs::exists(t))
        fs::create_directory(t);

    // Breadth-first; a symbolic link is recreated as a link and never entered,
    // so a link to "/" or to the store's parent neither copies the world nor loops.
    std::deque<fs::path> kolejka{s};
    while (!kolejka.empty()) {
        const fs::path folder = kolejka.front();
        kolejka.pop_front();
        for (const fs::directory_entry& wpis : fs::directory_iterator(folder)) {
            const fs::path docelowa = t / wpis.path().lexically_relative(s);
            if (!fs::exists(docelowa.parent_path()))
                fs::create_directories(docelowa.parent_path());
            if (wpis.is_symlink()) {
                if (fs::exists(fs::symlink_status(docelowa)))
                    fs::remove(docelowa);
                fs::copy_symlink(wpis.path(), docelowa);
            } else if (wpis.is_regular_file()) {
                kopiujPlik(wpis.path(), docelowa);
            } else {
                // A folder; anything else (a FIFO, a socket, a device) gets a folder too and
                // is never opened: reading a FIFO would wait for a writer.
                if (!fs::exists(docelowa))
                    fs::create_directory(docelowa);
                if (wpis.is_directory())
                    kolejka.push_back(wpis.path());
            }
        }
    }
}

namespace {
std::function<PunktCzasu()>& zegarTestowy()
{
    static std::function<PunktCzasu()> z;
    return z;
}
} // namespace

PunktCzasu Narzedzia::teraz()
{
    if (zegarTestowy())
        return zegarTestowy()();
    return QDateTime::currentSecsSinceEpoch();
}

void Narzedzia::ustawZegar(std::function<PunktCzasu()> zegar)
{
    zegarTestowy() = std::move(zegar);
}

bool Narzedzia::czyCzasPoprawny(std::int64_t czas)
{
    if (czyWBezpiecznymZakresie(czas))
        return true;
    // QDateTime covers years -292275056 to 292278994 but its local-time
    // conversion is only meaningful well inside that; keep to 4-digit-ish years.
    constexpr std::int64_t granica = 253402300799LL; // 9999-12-31 23:59:59 UTC
    if (czas < -62135596800LL || czas > granica) // before 0001-01-01
        return false;
    return QDateTime::fromSecsSinceEpoch(czas).isValid();
}

QString Narzedzia::liczbaJakoTekst(double wartosc, int miejscPoPrzecinku)
{
    char bufor[400];
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed,
                                        miejscPoPrzecinku);
    if (blad != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(bufor, int(koniec - bufor));
}

// QString::number never follows the locale, as printf's "%d" under the "C" locale.
QString Narzedzia::procentIUlamekJakoTekst(double procent, std::int64_t licznik, std::int64_t mianownik)
{
    return liczbaJakoTekst(procent, 2) + QStringLiteral("% (") + ulamekJakoTekst(licznik, mianownik) + u')';
}

QString Narzedzia::ulamekJakoTekst(std::int64_t licznik, std::int64_t mianownik)
{
    return QString::number(licznik) + u'/' + QString::number(mianownik);
}

namespace {

[[noreturn]] void bladZapisu(const QString& sciezka, int numerBledu)
{
    throw std::runtime_error(
        (sciezka + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(numerBledu))).toStdString());
}

ZapisAtomowy::WywolanieDeskryptora synchronizujPlik = ::fdatasync;
ZapisAtomowy::WywolanieDeskryptora zamknijPlik = ::close;

} // namespace

void ZapisAtomowy::ustawWywolania(WywolanieDeskryptora synchronizuj, WywolanieDeskryptora zamknij)
{
    synchronizujPlik = synchronizuj ? synchronizuj : ::fdatasync;
    zamknijPlik = zamknij ? zamknij : ::close;
}

ZapisAtomowy::ZapisAtomowy(const QString& sciezka) : sciezka_(sciezka)
{
    // A symbolic link stays a link: the file it leads to is the one replaced.
    QFileInfo info(sciezka);
    for (int glebokosc = 0; glebokosc < 128 && info.isSymLink(); ++glebokosc)
        info.setFile(info.symLinkTarget());
    cel_ = QFile::encodeName(info.filePath());

    struct stat stary { };
    const bool istnieje = ::stat(cel_.constData(), &stary) == 0;
    if (istnieje && S_ISDIR(stary.st_mode))
        bladZapisu(sciezka_, EISDIR);
    // The rename would replace a file that its owner made read-only.
    if (istnieje && ::access(cel_.constData(), W_OK) != 0)
        bladZapisu(sciezka_, errno);

    const QByteArray poczatek = QFile::encodeName(info.path()) + "/." + QFile::encodeName(info.fileName()) + '.';
    for (int proba = 0; proba < 100 && deskryptor_ < 0; ++proba) {
        tymczasowy_ = poczatek + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Private until it takes the old file's permissions; a new file gets the usual ones.
        deskryptor_ = ::open(tymczasowy_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, istnieje ? 0600 : 0666);
        if (deskryptor_ < 0 && errno != EEXIST)
            break;
    }
    if (deskryptor_ < 0) {
        const int numerBledu = errno;
        tymczasowy_.clear();
        bladZapisu(sciezka_, numerBledu);
    }
    if (istnieje && ::fchmod(deskryptor_, stary.st_mode & 07777) != 0)
        blad(errno);
}

ZapisAtomowy::~ZapisAtomowy()
{
    porzuc();
}

void ZapisAtomowy::porzuc() noexcept
{
    if (deskryptor_ >= 0)
        ::close(std::exchange(deskryptor_, -1));
    if (!tymczasowy_.isEmpty())
        ::unlink(std::exchange(tymczasowy_, QByteArray()).constData());
}

void ZapisAtomowy::blad(int numerBledu)
{
    porzuc();
    bladZapisu(sciezka_, numerBledu);
}

void ZapisAtomowy::dopisz(const char* dane, std::size_t rozmiar)
{
    while (rozmiar > 0) {
        const ssize_t zapisano = ::write(deskryptor_, dane, rozmiar);
        if (zapisano < 0 && errno == EINTR)
            continue;
        if (zapisano <= 0)
            blad(zapisano < 0 ? errno : ENOSPC);
        dane += zapisano;
        rozmiar -= std::size_t(zapisano);
    }
}

void ZapisAtomowy::zatwierdz()
{
    // Both are checked before the rename (QSaveFile's commit ignores them): a write the
    // disk refused may show only here, and the old file must then stay.
    if (synchronizujPlik(deskryptor_) != 0)
        blad(errno);
    if (zamknijPlik(std::exchange(deskryptor_, -1)) != 0)
        blad(errno);
    if (::rename(tymczasowy_.constData(), cel_.constData()) != 0)
        blad(errno);
    tymczasowy_.clear();
}

void Narzedzia::zapiszPlikAtomowo(const QString& sciezka, const char* dane, std::size_t rozmiar)
{
    ZapisAtomowy plik(sciezka);
    plik.dopisz(dane, rozmiar);
    plik.zatwierdz();
}
