/*
 * Implements card links: the constructor stores each target in a form set by its kind,
 * adresDoOtwarcia turns that target back into something the desktop opener accepts, and the JSON
 * pair saves a link and restores the fields a freshly made link lacks. The project and file-store
 * folders are not kept in the link; each use asks the card's document for them again, so a link
 * without a card or document gets empty folders. The file-store helpers resolve symbolic links
 * before checking that a path lies inside the store, and deletion checks this before it touches
 * any file.
 */
#include "core/link.h"

#include "core/dokument.h"
#include "core/identyfikatory.h"
#include "core/logi.h"
#include "core/otwieranie_adresow.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"
#include "core/wpis.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace fs = std::filesystem;

bool czyWartoscToElementEnumeracjiTypuLinku(std::uint64_t wartosc)
{
    // A single set bit up to 32: 4 gives 4&3 == 0 and passes, 6 gives 6&5 == 4 and fails, 64 fails
    // the bound, and 0 needs its own test because 0&(0-1) is 0.
    return wartosc != 0 && (wartosc & (wartosc - 1)) == 0 && wartosc <= 32;
}

namespace {

fs::path sciezka(const QString& tekst)
{
    return fs::path(tekst.toStdString());
}

QString tekst(const fs::path& p)
{
    return QString::fromStdString(p.string());
}

bool czyAbsolutna(const QString& s)
{
    return s.startsWith(u'/');
}

Dokument* dokumentWpisu(Wpis* wpis)
{
    return wpis ? wpis->dokument() : nullptr;
}

// An absolute target made relative to a folder, lexically, with ".." steps where needed.
QString wzgledem(const QString& cel, const std::string& folder)
{
    if (!czyAbsolutna(cel))
        return cel;
    if (folder.empty() || folder.front() != '/')
        throw std::invalid_argument("the base folder of a relative link must be an absolute path");
    // Example: "/p/docs/x.txt" against "/p" gives "docs/x.txt", and against "/q" gives
    // "../p/docs/x.txt"; an empty result means no relative form exists, so the absolute target is
    // kept.
    const fs::path wzgledna = sciezka(cel).lexically_normal().lexically_relative(fs::path(folder).lexically_normal());
    return wzgledna.empty() ? cel : tekst(wzgledna);
}

// The last component of a path, a trailing separator ignored.
QString ostatniSkladnik(QString cel)
{
    // "/a/b/" becomes "/a/b" and yields "b"; a lone "/" is kept whole by the size test, and a
    // target with no slash is returned unchanged.
    while (cel.size() > 1 && cel.endsWith(u'/'))
        cel.chop(1);
    const qsizetype ukosnik = cel.lastIndexOf(u'/');
    return ukosnik < 0 || cel.size() == 1 ? cel : cel.mid(ukosnik + 1);
}

// A relative target joined to its base folder; an absolute one as it stands.
QString wzgledemFolderu(const QString& cel, const std::string& folder)
{
    if (czyAbsolutna(cel))
        return cel;
    // An empty result means there is nothing to open; adresDoOtwarcia passes it on as empty.
    if (folder.empty())
        return {};
    QString baza = QString::fromStdString(folder);
    if (!baza.endsWith(u'/'))
        baza += u'/';
    return baza + cel;
}

} // namespace

Link::Link(std::uint64_t id, Wpis* wpis, TypLinku typ, PunktCzasu dataUtworzenia, const QString& cel,
           const QString& nazwa)
    : uuid(nowyUuid()), dataUtworzenia(dataUtworzenia), wpis_(wpis), id_(id), typ_(typ)
{
    Dokument* d = dokumentWpisu(wpis);
    switch (typ) {
    case TypLinku::adresWWW: cel_ = cel; break;
    case TypLinku::plikAbsolutny:
    case TypLinku::folderAbsolutny:
        if (cel.isEmpty() || czyAbsolutna(cel)) {
            cel_ = cel;
        } else {
            std::error_code blad;
            // The error is dropped: a failed current_path is empty, and joining onto it leaves the
            // target relative.
            cel_ = tekst(fs::current_path(blad) / sciezka(cel));
        }
        break;
    case TypLinku::plikRelatywny:
    case TypLinku::folderRelatywny: cel_ = wzgledem(cel, d ? d->folderPlikuProjektu() : std::string()); break;
    case TypLinku::plikWFStore: cel_ = wzgledem(cel, d ? d->folderMagazynuPlikowProjektu() : std::string()); break;
    // Returning here skips the naming step, so an unknown kind also keeps an empty name.
    default: return; // no such kind: target and name stay empty
    }
    // Only the blankness test trims; a non-blank name is stored with its spaces.
    if (!nazwa.trimmed().isEmpty())
        nazwa_ = nazwa;
    else
        nazwa_ = typ == TypLinku::adresWWW ? cel_ : ostatniSkladnik(cel_);
}

Wpis* Link::wpis() const
{
    return wpis_;
}

std::uint64_t Link::IDLinku() const
{
    return id_;
}

TypLinku Link::typLinku() const
{
    return typ_;
}

QString Link::cel() const
{
    return cel_;
}

QString Link::nazwa() const
{
    return nazwa_;
}

void Link::nazwa(const QString& nazwa)
{
    // Returning early keeps the card's views from being refreshed for no change.
    if (nazwa == nazwa_)
        return;
    nazwa_ = nazwa;
    if (wpis_)
        wpis_->aktualizujLinkWWidokachWpisu(this);
}

bool Link::usuniety() const
{
    return usuniety_;
}

void Link::usuniety(bool usuniety)
{
    // Both false and a second true are ignored, so the card unlinks the link only once.
    if (!usuniety || usuniety_)
        return;
    usuniety_ = true;
    if (wpis_)
        wpis_->odlinkujLinkZWpisem(this);
}

QString Link::adresDoOtwarcia() const
{
    Dokument* d = dokumentWpisu(wpis_);
    switch (typ_) {
    case TypLinku::adresWWW: {
        qsizetype i = 0;
        while (i < cel_.size() && cel_.at(i).isSpace())
            ++i;
        const QString adres = cel_.mid(i);
        if (adres.startsWith(QLatin1String("http://")) || adres.startsWith(QLatin1String("https://")))
            return adres;
        return QStringLiteral("http://") + adres;
    }
    case TypLinku::plikAbsolutny: return cel_;
    case TypLinku::folderAbsolutny: {
        QString koniec = cel_;
        while (!koniec.isEmpty() && koniec.back().isSpace())
            koniec.chop(1);
        // Trailing spaces are ignored only for the test, so "/a/b" gives "/a/b/" and "/a/b/" is
        // returned as it is.
        return koniec.endsWith(u'/') ? cel_ : cel_ + u'/';
    }
    case TypLinku::plikRelatywny:
    case TypLinku::folderRelatywny: return wzgledemFolderu(cel_, d ? d->folderPlikuProjektu() : std::string());
    case TypLinku::plikWFStore: {
        // Only what lies inside the store is opened (a hand-edited target or a linked
        // card folder may point elsewhere).
        const std::string magazyn = d ? d->folderMagazynuPlikowProjektu() : std::string();
        const QString adres = wzgledemFolderu(cel_, magazyn);
        if (adres.isEmpty() || !czySciezkaWMagazynie(adres.toStdString(), magazyn))
            return {};
        return adres;
    }
    }
    // Reached only for a value outside the declared kinds.
    return {};
}

void Link::otworz() const
{
    const QString adres = adresDoOtwarcia();
    if (adres.isEmpty()) {
        logi::ostrzezenie(QStringLiteral("link nie zostal otwarty: ") + cel_);
        return;
    }
    otworzAdres(adres);
}

void Link::zapiszWJSON(nlohmann::json& wynik) const
{
    // Members in key order: each lands at the end of the map at once (saving big projects).
    wynik = nlohmann::json(nlohmann::json::value_t::object);
    auto& o = wynik.get_ref<nlohmann::json::object_t&>();
    o.emplace_hint(o.end(), "create_date", dataUtworzenia);
    o.emplace_hint(o.end(), "deleted", usuniety_ ? "true" : "false");
    o.emplace_hint(o.end(), "id", id_);
    o.emplace_hint(o.end(), "name", Narzedzia::tekstJakoUtf8(nazwa_));
    o.emplace_hint(o.end(), "number", nrLinku);
    // A link with no card is written without "story_id".
    if (wpis_)
        o.emplace_hint(o.end(), "story_id", wpis_->IDWpisu());
    o.emplace_hint(o.end(), "target", Narzedzia::tekstJakoUtf8(cel_));
    o.emplace_hint(o.end(), "type", static_cast<std::uint64_t>(typ_));
    o.emplace_hint(o.end(), "uuid", uuid);
}

void Link::wczytajZJSON(const WezelJson& obiekt, QStringList&, Dokument* dokument)
{
    std::uint64_t nr = 0;
    // A number from the file wins; otherwise a fresh number is drawn only while the document's
    // counter has room.
    if (Narzedzia::pobierzWartoscULong(obiekt, "number", nr, Wymagany::tak))
        nrLinku = nr;
    else if (dokument && czyLicznikMaMiejsce(dokument->linki.ostatniNrLinku))
        nrLinku = dokument->linki.pobierzKolejnyNr(); // a full counter leaves 0
    std::string u;
    if (Narzedzia::pobierzWartoscStr(obiekt, "uuid", u, Wymagany::tak))
        uuid = u;
    bool usunietyZPliku = false;
    // Going through the setter, rather than setting the flag, also takes the link out of its card.
    if (Narzedzia::pobierzWartoscBln(obiekt, "deleted", usunietyZPliku, Wymagany::tak) && usunietyZPliku)
        usuniety(true);
}

// ---------------------------------------------------------------------------

namespace {

// Resolves symbolic links; the part that does not exist is only normalised. The result
// has no trailing separator. Empty when the path cannot be resolved.
fs::path rozwiazana(const std::string& s)
{
    std::error_code blad;
    // weakly_canonical resolves the existing prefix of the path; an error or a non-absolute result
    // makes the path count as unresolvable.
    fs::path p = fs::weakly_canonical(fs::path(s), blad);
    if (blad || !p.is_absolute())
        return {};
    // A trailing separator leaves an empty filename: "/a/b/" becomes "/a/b", and the root "/"
    // stops the loop.
    while (!p.has_filename() && p.has_relative_path())
        p = p.parent_path();
    return p;
}

} // namespace

bool czySciezkaWMagazynie(const std::string& sciezka, const std::string& folderMagazynu)
{
    if (sciezka.empty() || folderMagazynu.empty())
        return false;
    const fs::path magazyn = rozwiazana(folderMagazynu);
    const fs::path p = rozwiazana(sciezka);
    if (magazyn.empty() || p.empty())
        return false;
    // The comparison works on whole components: store "/s" holds "/s/x" but not "/s" itself (s
    // reaches end) nor "/sx" (its first component differs).
    auto [m, s] = std::mismatch(magazyn.begin(), magazyn.end(), p.begin(), p.end());
    return m == magazyn.end() && s != p.end();
}

std::string sciezkaPlikuWMagazynie(const Link& link, const std::string& folderMagazynu)
{
    return wzgledemFolderu(link.cel(), folderMagazynu).toStdString();
}

bool usunPlikLinkuZMagazynu(const Link& link, const std::string& folderMagazynu)
{
    // Other kinds return before any file-system access.
    if (link.typLinku() != TypLinku::plikWFStore)
        return false;
    const std::string p = sciezkaPlikuWMagazynie(link, folderMagazynu);
    // The containment test runs first, so a target outside the store throws even when no file
    // exists there.
    if (!czySciezkaWMagazynie(p, folderMagazynu))
        throw Wyjatek(tlumacz("LINKGLIST_FSTORE_ERROR_FILE_OUTSIDE_FILE_STORE"), "source/core/link");
    // A missing file or a folder ends here and is left untouched.
    if (!fs::is_regular_file(fs::path(p)))
        return false;
    logi::debug(QStringLiteral("usuwany plik: ") + QString::fromStdString(p));
    fs::remove(fs::path(p)); // throws filesystem_error with the system's message
    return true;
}
