/*
 * Loads key=value language tables from embedded resources and looks texts up in them. jezyki()
 * holds one process-wide state: the current language code and a cache of parsed tables. Each table
 * is read on its first request, and a missing or unreadable resource is cached as an empty table.
 * Lookups try the current language and then English. formatuj fills the "%s" placeholders of a
 * looked-up text.
 */
#include "core/tlumaczenia.h"

#include <QFile>
#include <map>

TabelaTekstow TabelaTekstow::zTekstu(const QByteArray& tekst)
{
    TabelaTekstow t;
    qsizetype poczatek = 0;
    while (poczatek < tekst.size()) {
        qsizetype koniec = tekst.indexOf('\n', poczatek);
        if (koniec < 0)
            koniec = tekst.size();
        const QByteArray linia = tekst.mid(poczatek, koniec - poczatek);
        // Skips the newline itself; a "\r" before it stays at the end of the value.
        poczatek = koniec + 1;

        const qsizetype rowna = linia.indexOf('=');
        // No "=", or "=" as the first character, means no key. Example: "  title = Board" gives
        // the key "title" and the value " Board" with its leading space.
        if (rowna <= 0)
            continue;
        qsizetype a = 0, b = rowna;
        while (a < b && (linia[a] == ' ' || linia[a] == '\t'))
            ++a;
        while (b > a && (linia[b - 1] == ' ' || linia[b - 1] == '\t'))
            --b;
        if (a == b)
            continue;
        // Assignment overwrites, so a repeated key keeps its last value.
        t.teksty_[std::string(linia.constData() + a, std::size_t(b - a))] = QString::fromUtf8(
            linia.constData() + rowna + 1, linia.size() - rowna - 1);
    }
    return t;
}

const QString* TabelaTekstow::znajdz(std::string_view klucz) const
{
    auto it = teksty_.find(std::string(klucz));
    return it == teksty_.end() ? nullptr : &it->second;
}

namespace {

struct Jezyki {
    QString biezacy = QStringLiteral("en");
    std::map<QString, TabelaTekstow> tabele;

    const TabelaTekstow& tabela(const QString& kod)
    {
        auto it = tabele.find(kod);
        if (it != tabele.end())
            return it->second;
        QFile plik(QStringLiteral(":/res/i18n/%1.ini").arg(kod));
        QByteArray tresc;
        if (plik.open(QIODevice::ReadOnly))
            tresc = plik.readAll();
        // Even an empty table is stored, so a missing file is not reopened on every lookup.
        return tabele.emplace(kod, TabelaTekstow::zTekstu(tresc)).first->second;
    }
};

Jezyki& jezyki()
{
    static Jezyki j;
    return j;
}

const QString* szukaj(std::string_view klucz)
{
    Jezyki& j = jezyki();
    if (const QString* t = j.tabela(j.biezacy).znajdz(klucz))
        return t;
    // Skips a second search of the same table when English is already current.
    if (j.biezacy != QLatin1String("en"))
        return j.tabela(QStringLiteral("en")).znajdz(klucz);
    return nullptr;
}

} // namespace

namespace {
std::uint64_t pokolenie = 1;
}

void ustawJezyk(const QString& kod)
{
    // Setting the same code again leaves the generation unchanged, so texts composed in it stay
    // current.
    if (jezyki().biezacy != kod)
        ++pokolenie;
    jezyki().biezacy = kod;
}

std::uint64_t pokolenieJezyka()
{
    return pokolenie;
}

QString jezyk()
{
    return jezyki().biezacy;
}

QString tlumacz(std::string_view klucz)
{
    if (klucz.empty())
        return {};
    if (const QString* t = szukaj(klucz))
        return *t;
    return QStringLiteral("UNTRANSLATED: ") + QString::fromUtf8(klucz.data(), qsizetype(klucz.size()));
}

QString tlumacz(std::string_view klucz, const QString& domyslny)
{
    if (klucz.empty())
        return {};
    if (const QString* t = szukaj(klucz))
        return *t;
    return domyslny;
}

QString formatuj(const QString& format, std::initializer_list<QString> argumenty)
{
    QString wynik;
    wynik.reserve(format.size());
    auto arg = argumenty.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        // A "%s" with no argument left, or a lone "%" at the end, is copied as it stands. For
        // example, "%s of %s" with only "a" gives "a of %s".
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's' && arg != argumenty.end()) {
            wynik += *arg++;
            ++i;
        } else {
            wynik += format[i];
        }
    }
    return wynik;
}

QString tlumaczFormat(std::string_view klucz, std::initializer_list<QString> argumenty)
{
    return formatuj(tlumacz(klucz), argumenty);
}
