#include "core/narzedzia.h"

#include "core/tlumaczenia.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTimeZone>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <deque>
#include <filesystem>
#include <limits>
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

QString Narzedzia::dataJakoTekst(PunktCzasu czas)
{
    const QDateTime dt = QDateTime::fromSecsSinceEpoch(czas);
    if (!dt.isValid())
        return {};
    const QDate d = dt.date();
    const QTime t = dt.time();
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%d.%02d.%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                  t.minute(), t.second());
    return QString::fromLatin1(bufor);
}

namespace {

// Finds the member; a non-object makes nlohmann's own type error propagate.
const nlohmann::json* znajdz(const nlohmann::json& obiekt, const char* klucz)
{
    if (!obiekt.is_object())
        (void)obiekt.at(klucz); // throws type_error
    auto it = obiekt.find(klucz);
    return it == obiekt.end() ? nullptr : &*it;
}

} // namespace

bool Narzedzia::pobierzWartoscStr(const nlohmann::json& obiekt, const char* klucz, std::string& wynik,
                                  Wymagany wymagany, const std::string& domyslna)
{
    wynik.clear();
    const nlohmann::json* w = znajdz(obiekt, klucz);
    if (w && w->is_string()) {
        wynik = w->get_ref<const std::string&>();
        return true;
    }
    if (wymagany == Wymagany::nie) {
        wynik = domyslna;
        return true;
    }
    return false;
}

bool Narzedzia::pobierzWartoscBln(const nlohmann::json& obiekt, const char* klucz, bool& wynik, Wymagany wymagany,
                                  bool domyslna)
{
    wynik = false;
    const nlohmann::json* w = znajdz(obiekt, klucz);
    if (w && w->is_string()) {
        wynik = w->get_ref<const std::string&>() == "true";
        return true;
    }
    if (wymagany == Wymagany::nie) {
        wynik = domyslna;
        return true;
    }
    return false;
}

bool Narzedzia::pobierzWartoscDStr(const nlohmann::json& obiekt, const char* klucz, QString& wynik,
                                   Wymagany wymagany, const QString& domyslna)
{
    wynik.clear();
    const nlohmann::json* w = znajdz(obiekt, klucz);
    if (w && w->is_string()) {
        wynik = QString::fromStdString(w->get_ref<const std::string&>());
        return true;
    }
    if (wymagany == Wymagany::nie) {
        wynik = domyslna;
        return true;
    }
    return false;
}

bool Narzedzia::pobierzWartoscULong(const nlohmann::json& obiekt, const char* klucz, std::uint64_t& wynik,
                                    Wymagany wymagany, std::uint64_t domyslna)
{
    wynik = 0;
    const nlohmann::json* w = znajdz(obiekt, klucz);
    if (w && w->is_number_unsigned()) {
        wynik = w->get<std::uint64_t>();
        return true;
    }
    if (w && w->is_number_integer()) {
        const std::int64_t v = w->get<std::int64_t>();
        if (v < 0)
            return false; // refused even when optional
        wynik = static_cast<std::uint64_t>(v);
        return true;
    }
    if (wymagany == Wymagany::nie) {
        wynik = domyslna;
        return true;
    }
    return false;
}

bool Narzedzia::pobierzWartoscInt(const nlohmann::json& obiekt, const char* klucz, std::int32_t& wynik,
                                  Wymagany wymagany, std::int32_t domyslna)
{
    wynik = 0;
    const nlohmann::json* w = znajdz(obiekt, klucz);
    if (w && w->is_number_integer()) {
        const std::uint64_t bity = w->is_number_unsigned() ? w->get<std::uint64_t>()
                                                           : static_cast<std::uint64_t>(w->get<std::int64_t>());
        wynik = static_cast<std::int32_t>(static_cast<std::uint32_t>(bity));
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
    wynik = 0;
    const nlohmann::json* w = znajdz(obiekt, klucz);
    if (!w || !w->is_number_integer())
        return false;
    if (w->is_number_unsigned() && w->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return false;
    const std::int64_t czas = w->get<std::int64_t>();
    if (!czyCzasPoprawny(czas))
        return false;
    wynik = czas;
    return true;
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
    return c == z
           || (c.size() > z.size() && c.compare(0, z.size(), z) == 0 && (z.back() == '/' || c[z.size()] == '/'));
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
    throw std::runtime_error((sciezka + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(numerBledu)))
                                 .toStdString());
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

    struct stat stary {};
    const bool istnieje = ::stat(cel_.constData(), &stary) == 0;
    if (istnieje && S_ISDIR(stary.st_mode))
        bladZapisu(sciezka_, EISDIR);
    // The rename would replace a file that its owner made read-only.
    if (istnieje && ::access(cel_.constData(), W_OK) != 0)
        bladZapisu(sciezka_, errno);

    const QByteArray poczatek =
        QFile::encodeName(info.path()) + "/." + QFile::encodeName(info.fileName()) + '.';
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
