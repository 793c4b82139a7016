/*
 * Implements the activity log's records: a base with ID, number, UUID, creation time and kind, and
 * card records that snapshot the card's title, description, type, status and estimates when they
 * are made. Subclasses cover value changes, comments, checklist items, links and project data.
 * Several families share one class and differ only by a constexpr Cechy table of kind, translation
 * keys, icon and JSON key. Saving writes the common members and then calls the subclass hook;
 * loading reads them the same way, and card records read "story_id" and "old_story_data" through
 * wczytajNowyStan before the subclass reads "new_story_data". Each record also renders itself as
 * translated text and answers filter tests by masks and words.
 */
#include "core/aktywnosc.h"

#include "core/dokument.h"
#include "core/filtr_aktywnosci.h"
#include "core/identyfikatory.h"
#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/male_litery.h"
#include "core/tlumaczenia.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

using nlohmann::json;

bool czyWartoscToElementEnumeracjiTypuAktywnosci(std::uint64_t wartosc)
{
    // Accepts a single set bit no higher than 0x10000. Subtracting one clears the lowest set bit
    // and sets those below it, so the AND is zero only for one-bit values: 8 & 7 == 0 is accepted,
    // while 12 & 11 == 8 is rejected. Zero needs its own test because 0 & (0 - 1) is zero as well.
    return wartosc != 0 && (wartosc & (wartosc - 1)) == 0 && wartosc <= 0x10000;
}

namespace {

QString tlumaczTyp(TypWpisu typ)
{
    // The key comes from typWpisuJakoTekst and is translated on every call, never stored. The
    // status and estimate helpers below work the same way.
    return tlumacz(typWpisuJakoTekst(typ));
}

QString tlumaczStatus(StatusWpisu status)
{
    return tlumacz(statusJakoTekst(status));
}

QString tlumaczOszacowanie(OszacowanieWpisu oszacowanie)
{
    return tlumacz(oszacowanieJakoTekst(oszacowanie));
}

std::uint64_t wartosc(TypWpisu t)
{
    // The raw bits of a card enumeration, as written to JSON and tested against filter masks. The
    // three overloads let the templates below call wartosc(e) for any of them.
    return static_cast<std::uint64_t>(t);
}
std::uint64_t wartosc(StatusWpisu s)
{
    return static_cast<std::uint64_t>(s);
}
std::uint64_t wartosc(OszacowanieWpisu o)
{
    return static_cast<std::uint64_t>(o);
}

std::string utf8(const QString& tekst)
{
    return Narzedzia::tekstJakoUtf8(tekst);
}

// A member added to an object, without the temporary arrays of json's initializer lists
// (saving writes a hundred thousand records).
json& dodajCzlon(json& obiekt, const char* klucz, json wartosc)
{
    // get_ref requires `obiekt` to already be a JSON object; nlohmann throws a type error
    // otherwise. emplace never overwrites: if `klucz` is already present, the old value stays and
    // the returned reference points to it.
    return obiekt.get_ref<json::object_t&>().emplace(klucz, std::move(wartosc)).first->second;
}

// An enumeration member read from `obiekt`, or the card's current value, or the fixed default.
template <class E>
E wczytajElementEnumeracji(const WezelJson& obiekt, const char* klucz, bool (*czyElement)(std::uint64_t),
                           const Wpis* wpis, E (Wpis::*biezaca)() const, E domyslna)
{
    // Fallback order: a member that is present and accepted by `czyElement` wins. Otherwise the
    // card's current value is read through `biezaca`. Only with no card is `domyslna` used. So a
    // stored value that `czyElement` rejects, on a record whose card was found, takes the card's
    // value as it is now, not as it was when the record was made.
    std::uint64_t v = 0;
    if (Narzedzia::pobierzWartoscULong(obiekt, klucz, v, Wymagany::tak) && czyElement(v))
        return E{v};
    if (wpis)
        return (wpis->*biezaca)();
    return domyslna;
}

// A link's name alone when it equals its target, otherwise "name (target)".
QString tekstLinku(const QString& nazwa, const QString& cel)
{
    // For example, "plan" and "/docs/plan.odt" give "plan (/docs/plan.odt)", while a name equal to
    // its target is shown once.
    if (nazwa == cel)
        return nazwa;
    return nazwa + QStringLiteral(" (") + cel + u')';
}

bool czyPlikWFStore(const Link* link)
{
    // Picks the file wording over the link wording of the keys in AktywnoscLinku::Cechy.
    return link->typLinku() == TypLinku::plikWFStore;
}

// A text read for a record that equals the live one takes the live one's storage, as the
// record of a change made here does: a big log would otherwise hold a copy per record.
void wspoldziel(QString& tekst, const QString& zywy)
{
    if (tekst == zywy)
        tekst = zywy;
}

// The member when it is an object; no value otherwise.
WezelJson obiektCzlonka(const WezelJson& obiekt, const char* klucz)
{
    WezelJson w = obiekt.czlon(klucz);
    // Callers test czyJest() on the result, so a member that exists but is not an object rejects a
    // record just as a missing one does.
    return w.czyObiekt() ? w : WezelJson();
}

} // namespace

// ---------------------------------------------------------------------------
// Aktywnosc

Aktywnosc::Aktywnosc(TypAktywnosci typ, std::uint64_t id, PunktCzasu czas)
    : uuid(nowyUuid()), id_(id), dataUtworzenia_(czas), typ_(typ)
{
}

// Only the loader makes empty records, and its reader always sets the UUID: from the file,
// or a new one when the file has none. Making one here would be thrown away.
Aktywnosc::Aktywnosc(TypAktywnosci typ) : id_(0), dataUtworzenia_(Narzedzia::teraz()), typ_(typ)
{
}

TypAktywnosci Aktywnosc::typAktywnosci() const
{
    return typ_;
}

QString Aktywnosc::typAktywnosciJakoTekst() const
{
    // kluczTypuAktywnosci() is virtual, so each family supplies its own key. The text is
    // translated here on each call and never held in the record.
    return tlumacz(kluczTypuAktywnosci());
}

QString Aktywnosc::nrAktywnosciJakoTekst() const
{
    // For example, number 42 gives "#A42".
    return QStringLiteral("#A") + QString::number(nr_);
}

QString Aktywnosc::dataUtworzeniaJakoTekst() const
{
    return Narzedzia::dataJakoTekst(dataUtworzenia_);
}

QString Aktywnosc::zlozJakoTekst(bool zPodelementem, bool zOpisemZmiany) const
{
    // The lines in order: number; date title and date; element; then the optional sub-element, the
    // kind text and the optional short description. The last line has no trailing newline. Each
    // subclass's jakoTekst() chooses the two flags: a card added passes neither, a checklist item
    // record passes both.
    QString t = nrAktywnosciJakoTekst() + u'\n' + tlumacz("ACTIVITY_AS_TEXT_DATE_TITLE") + u' '
                + dataUtworzeniaJakoTekst() + u'\n' + element() + u'\n';
    if (zPodelementem)
        t += podelement() + u'\n';
    t += typAktywnosciJakoTekst();
    if (zOpisemZmiany)
        t += u'\n' + krotkiOpisZmiany();
    return t;
}

std::uint64_t pokolenieTekstowAktywnosci()
{
    // A record's texts that can change without the record changing come from translations, so the
    // language's generation is the only counter this returns.
    return pokolenieJezyka();
}

QString Aktywnosc::tekstDoFiltru() const
{
    // Seven parts joined by line feeds and lowercased. QString::contains is case-sensitive by
    // default, so filter words must be lowercased the same way to match. A word also cannot match
    // across two parts unless it contains a line feed.
    const QString czesci[] = {typAktywnosciJakoTekst(),
                              poprzedniaWartoscJakoTekst(),
                              nowaWartoscJakoTekst(),
                              nrAktywnosciJakoTekst(),
                              dataUtworzeniaJakoTekst(),
                              element(),
                              podelement()};
    return maleLitery(QStringList(std::begin(czesci), std::end(czesci)).join(u'\n'));
}

bool Aktywnosc::czyZawieraSlowa(const QStringList& slowa) const
{
    // An empty list matches every record. Otherwise every word must occur (AND, not OR), and the
    // text is built once for all of them.
    if (slowa.isEmpty())
        return true;
    const QString tekst = tekstDoFiltru();
    return std::all_of(slowa.begin(), slowa.end(), [&](const QString& slowo) { return tekst.contains(slowo); });
}

bool Aktywnosc::czyPasujeDoMasek(std::uint64_t, std::uint64_t maskaTypowAktywnosci) const
{
    // The kind is one bit, so a nonzero AND means that bit is in the mask. The card-type mask is
    // unused here; card records test it in their override.
    return (static_cast<std::uint64_t>(typAktywnosci()) & maskaTypowAktywnosci) != 0;
}

bool Aktywnosc::czySpelniaWarunkiFiltru(const QStringList& slowa, std::uint64_t maskaTypowWpisow,
                                        std::uint64_t maskaTypowAktywnosci) const
{
    // && stops at the masks, so the filter text is never built for a record the masks exclude.
    return czyPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci) && czyZawieraSlowa(slowa);
}

void Aktywnosc::zapiszWJSON(json& wyjscie) const
{
    // Replaces whatever `wyjscie` held with an empty object; dodajCzlon needs an object and would
    // otherwise keep old members of the same name.
    wyjscie = json(json::value_t::object);
    dodajCzlon(wyjscie, "type", static_cast<std::uint64_t>(typ_));
    dodajCzlon(wyjscie, "id", id_);
    dodajCzlon(wyjscie, "uuid", uuid);
    dodajCzlon(wyjscie, "number", nr_);
    dodajCzlon(wyjscie, "create_date", static_cast<std::int64_t>(dataUtworzenia_));
    // The subclass hook runs last and adds its members beside the common ones.
    zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
}

bool Aktywnosc::wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    // A full counter has nothing to give: a record without an ID is skipped, one without
    // a number keeps 0, which none is given.
    if (!Narzedzia::pobierzWartoscULong(obiekt, "id", id_, Wymagany::tak) && dokument) {
        // This runs only with a document. With `dokument` null, a missing ID leaves id_ at the 0
        // the loading constructor set, and the record still loads.
        if (!czyLicznikMaMiejsce(dokument->aktywnosci.ostatnieIDAktywnosci))
            return false;
        id_ = dokument->aktywnosci.pobierzKolejnyIDAktywnosci();
    }
    if (!Narzedzia::pobierzWartoscULong(obiekt, "number", nr_, Wymagany::tak) && dokument
        && czyLicznikMaMiejsce(dokument->aktywnosci.ostatniNrAktywnosci))
        nr_ = dokument->aktywnosci.pobierzKolejnyNrAktywnosci();

    std::string u;
    // A record without "uuid" gets a fresh one on every load, so it is stable only once saved
    // again.
    uuid = Narzedzia::pobierzWartoscStr(obiekt, "uuid", u, Wymagany::tak) ? u : nowyUuid();

    // A time the local-time conversion cannot represent counts as missing.
    std::uint64_t sekundy = 0;
    // If this test fails, the record takes the load time from Narzedzia::teraz().
    if (Narzedzia::pobierzWartoscULong(obiekt, "create_date", sekundy, Wymagany::tak)
        && sekundy <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
        && Narzedzia::czyCzasPoprawny(static_cast<std::int64_t>(sekundy)))
        dataUtworzenia_ = static_cast<PunktCzasu>(sekundy);
    else
        dataUtworzenia_ = Narzedzia::teraz();

    // The subclass's answer decides whether the whole record is kept.
    return wczytajZJSONPolaDodatkoweAktywnosci(obiekt, komunikaty, dokument);
}

// ---------------------------------------------------------------------------
// AktywnoscWpisu

AktywnoscWpisu::AktywnoscWpisu(TypAktywnosci typ, std::uint64_t id, PunktCzasu czas, Wpis* wpis)
    : Aktywnosc(typ, id, czas), wpis_(wpis)
{
    // Without a card, the snapshot keeps its default values.
    if (!wpis)
        return;
    // The card's state is copied at creation. The change records' constructors then overwrite one
    // field with the old value, which is what their "previous value" reads.
    tytul_ = wpis->tytul();
    opis_ = wpis->opis();
    oszacowaniePoczatkowe_ = wpis->oszacowaniePoczatkowe();
    oszacowanieAktualne_ = wpis->oszacowanieAktualne();
    typ_ = wpis->typWpisu();
    status_ = wpis->status();
}

AktywnoscWpisu::AktywnoscWpisu(TypAktywnosci typ) : Aktywnosc(typ)
{
}

QString AktywnoscWpisu::numerWpisuJakoTekst() const
{
    // "#?" stands in when the card was not found on load or was never given.
    return wpis_ ? wpis_->numerWpisuJakoTekst() : QStringLiteral("#?");
}

QString AktywnoscWpisu::element() const
{
    // Built from the snapshot title, so a record shows the title it was made with: "#12: Login
    // fails".
    return numerWpisuJakoTekst() + QStringLiteral(": ") + tytul_;
}

bool AktywnoscWpisu::czyElementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // "#12: " and the title.
    return slowa.czyZawieraNumerWpisu(i, wpis_, u':') || slowa.czyZawiera(i, tytul_);
}

std::optional<std::uint64_t> AktywnoscWpisu::IDWpisuBezKarty() const
{
    // Gives the ID only for a record whose file named a card that was not found; a found card or a
    // missing "story_id" gives no value.
    if (wpis_ || !czyIDWpisuZPliku_)
        return std::nullopt;
    return IDWpisuZPliku_;
}

QString AktywnoscWpisu::podelement() const
{
    // Card records have no sub-element unless a subclass supplies one.
    return {};
}

bool AktywnoscWpisu::czyPasujeDoMasek(std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci) const
{
    // Both tests must pass: the activity kind's bit, and the snapshot card type's bit in the
    // card-type mask.
    return Aktywnosc::czyPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci)
           && (wartosc(typ_) & maskaTypowWpisow) != 0;
}

// __builtin_prefetch only hints the cache and never changes a result, so these overrides may be
// dropped without changing any filter answer.
void AktywnoscWpisu::wyprzedzTekstyDoFiltru() const
{
    // The title, searched as the element's, and the card, whose number is (its first two
    // cache lines hold the number and what finds it).
    __builtin_prefetch(tytul_.constData());
    if (wpis_) {
        __builtin_prefetch(wpis_);
        // The card's second cache line, 64 bytes on, per the comment above.
        __builtin_prefetch(reinterpret_cast<const char*>(wpis_) + 64);
    }
}

std::uint64_t AktywnoscWpisu::typyWpisowDlaMasek() const
{
    // A zero type counts as every card type (all bits set), so such a record is never hidden by
    // the card-type mask.
    return wartosc(typ_) != 0 ? wartosc(typ_) : ~std::uint64_t{0};
}

void AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    // The live card's ID wins. Otherwise the ID read from the file is written back. With neither,
    // "story_id" is left out.
    if (wpis_)
        dodajCzlon(wyjscie, "story_id", wpis_->IDWpisu());
    else if (czyIDWpisuZPliku_)
        dodajCzlon(wyjscie, "story_id", IDWpisuZPliku_);
    // Written even without a card, since loading rejects a record that lacks this object.
    json& stary = dodajCzlon(wyjscie, "old_story_data", json(json::value_t::object));
    dodajCzlon(stary, "type", wartosc(typ_));
    dodajCzlon(stary, "status", wartosc(status_));
    dodajCzlon(stary, "estimation", wartosc(oszacowaniePoczatkowe_));
    dodajCzlon(stary, "current_estimation", wartosc(oszacowanieAktualne_));
    dodajCzlon(stary, "title", utf8(tytul_));
    dodajCzlon(stary, "description", utf8(opis_));
}

bool AktywnoscWpisu::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                                         Dokument* dokument)
{
    std::uint64_t idWpisu = 0;
    // The raw ID is kept even when no card has it, so it can be saved back and reported through
    // IDWpisuBezKarty().
    if (Narzedzia::pobierzWartoscULong(obiekt, "story_id", idWpisu, Wymagany::tak)) {
        wpis_ = dokument ? dokument->aktywnosci.wpisDoWczytania(dokument, idWpisu) : nullptr;
        IDWpisuZPliku_ = idWpisu;
        czyIDWpisuZPliku_ = true;
    } else {
        // A missing "story_id" does not reject the record: it loads without a card, and a message
        // naming its activity ID is added.
        wpis_ = nullptr;
        komunikaty.append(tlumaczFormat("ACTIVITY_JSON_LOAD_ERROR_NO_STORY_ID_IN_ACTIVITY_WITH_ID_%s",
                                        {QString::number(IDAktywnosci())}));
    }

    const WezelJson stary = obiektCzlonka(obiekt, "old_story_data");
    // Unlike a missing card, a missing or non-object "old_story_data" rejects the record.
    if (!stary.czyJest())
        return false;

    // A missing title becomes the translated unknown-title text, translated in the language in use
    // at load time.
    Narzedzia::pobierzWartoscDStr(stary, "title", tytul_, Wymagany::nie, tlumacz("STORY_TITLE_UNKNOWN"));
    Narzedzia::pobierzWartoscDStr(stary, "description", opis_, Wymagany::nie);
    // Sharing happens after the defaults, so a default equal to the live text is shared as well.
    if (wpis_) {
        wspoldziel(tytul_, wpis_->tytul());
        wspoldziel(opis_, wpis_->opis());
    }
    // Status is read before the estimates because their fallback depends on it.
    typ_ = wczytajElementEnumeracji(stary, "type", czyWartoscToElementEnumeracjiTypu, wpis_, &Wpis::typWpisu,
                                    TypWpisu{1});
    status_ = wczytajElementEnumeracji(stary, "status", czyWartoscToElementEnumeracjiStatusu, wpis_, &Wpis::status,
                                       StatusWpisu{1});
    // A card waiting for its estimate cannot have one yet.
    const bool doOszacowania = status_ == StatusWpisu::doOszacowania;
    std::uint64_t v = 0;
    // The order differs from wczytajElementEnumeracji: a card waiting for its estimate takes
    // doOszacowania before the card's current value is considered. For example, with no valid
    // "estimation" and status doOszacowania, the result is doOszacowania whatever the card now
    // holds.
    if (Narzedzia::pobierzWartoscULong(stary, "estimation", v, Wymagany::tak)
        && czyWartoscToElementEnumeracjiOszacowania(v))
        oszacowaniePoczatkowe_ = OszacowanieWpisu{v};
    else if (doOszacowania)
        oszacowaniePoczatkowe_ = OszacowanieWpisu::doOszacowania;
    else
        oszacowaniePoczatkowe_ = wpis_ ? wpis_->oszacowaniePoczatkowe() : OszacowanieWpisu{2};
    if (Narzedzia::pobierzWartoscULong(stary, "current_estimation", v, Wymagany::tak)
        && czyWartoscToElementEnumeracjiOszacowania(v))
        oszacowanieAktualne_ = OszacowanieWpisu{v};
    else if (doOszacowania)
        oszacowanieAktualne_ = OszacowanieWpisu::doOszacowania;
    else
        oszacowanieAktualne_ = wpis_ ? wpis_->oszacowanieAktualne() : OszacowanieWpisu{2};
    return true;
}

WezelJson AktywnoscWpisu::wczytajNowyStan(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    // The qualified call skips virtual dispatch. Subclass overrides call wczytajNowyStan
    // themselves, so dispatching to them here would recurse.
    if (!AktywnoscWpisu::wczytajZJSONPolaDodatkoweAktywnosci(obiekt, komunikaty, dokument))
        return {};
    // An empty node, which callers reject, when "new_story_data" is missing or not an object.
    return obiektCzlonka(obiekt, "new_story_data");
}

// ---------------------------------------------------------------------------
// AktywnoscWpisDodano

AktywnoscWpisDodano::AktywnoscWpisDodano(std::uint64_t id, PunktCzasu czas, Wpis* wpis)
    : AktywnoscWpisu(TypAktywnosci::wpisDodano, id, czas, wpis)
{
}

AktywnoscWpisDodano::AktywnoscWpisDodano() : AktywnoscWpisu(TypAktywnosci::wpisDodano)
{
}

const char* AktywnoscWpisDodano::kluczTypuAktywnosci() const
{
    return "ACTIVITY_STORY_ADDED_TYPE_AS_TEXT";
}

QString AktywnoscWpisDodano::poprzedniaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisDodano::nowaWartoscJakoTekst() const
{
    // "#12 title" with a space when the card is known, or "#?: title" with a colon when it is not;
    // the description follows on the next line.
    if (wpis_)
        return wpis_->numerWpisuJakoTekst() + u' ' + tytul_ + u'\n' + opis_;
    return QStringLiteral("#?: ") + tytul_ + u'\n' + opis_;
}

void AktywnoscWpisDodano::wyprzedzTekstyDoFiltru() const
{
    AktywnoscWpisu::wyprzedzTekstyDoFiltru();
    __builtin_prefetch(opis_.constData());
}

// The separator passed for the number must stay in step with nowaWartoscJakoTekst: none after a
// real number, ':' in the "#?: " form.
bool AktywnoscWpisDodano::czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // "#12 " (or "#?: "), the title, a line feed and the description.
    return slowa.czyZawieraNumerWpisu(i, wpis_, wpis_ ? u'\0' : u':') || slowa.czyZawiera(i, tytul_)
           || slowa.czyZawiera(i, opis_);
}

QString AktywnoscWpisDodano::krotkiOpisZmiany() const
{
    // Without a card, the generic text is used, with neither number nor title.
    if (wpis_)
        return tlumaczFormat("ACTIVITY_STORY_ADDED_SHORT_DESC_WITH_NUMBER_%s_AND_TITLE_%s",
                             {wpis_->numerWpisuJakoTekst(), tytul_});
    return tlumacz("ACTIVITY_STORY_ADDED_SHORT_DESC");
}

const char* AktywnoscWpisDodano::ikona() const
{
    return "ikona_aktywn_wpis_nowy";
}

QString AktywnoscWpisDodano::jakoTekst() const
{
    // Neither a sub-element nor a change description: the added card is the whole story.
    return zlozJakoTekst(false, false);
}

// ---------------------------------------------------------------------------
// The six changes of a card's own value

namespace {

// Texts are shown as they are, while the enumeration overloads below translate the value's name.
QString tekstWartosci(const QString& tekst)
{
    return tekst;
}
QString tekstWartosci(TypWpisu typ)
{
    return tlumaczTyp(typ);
}
QString tekstWartosci(StatusWpisu status)
{
    return tlumaczStatus(status);
}
QString tekstWartosci(OszacowanieWpisu oszacowanie)
{
    return tlumaczOszacowanie(oszacowanie);
}

// Texts go to JSON as UTF-8 strings, enumerations as their raw bits, so one template call writes
// either.
std::string wartoscJSON(const QString& tekst)
{
    return utf8(tekst);
}
template <class E>
std::uint64_t wartoscJSON(E e)
{
    return wartosc(e);
}

using CechyZmianyTypu = AktywnoscZmianaWartosciWpisu<TypWpisu>::Cechy;
using CechyZmianyTekstu = AktywnoscZmianaWartosciWpisu<QString>::Cechy;
using CechyZmianyOszacowania = AktywnoscZmianaWartosciWpisu<OszacowanieWpisu>::Cechy;
using CechyZmianyStatusu = AktywnoscZmianaWartosciWpisu<StatusWpisu>::Cechy;

// Each table gives the kind, the kind and description keys, the icon, the JSON member name, the
// snapshot getter that yields the old value, and the loader of the new value. The six card changes
// differ only by these tables.
constexpr CechyZmianyTypu cechyZmianyTypu{
    TypAktywnosci::wpisZmienionoTyp,
    "ACTIVITY_STORY_TYPE_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_STORY_TYPE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "ikona_aktywn_wpis_edytuj",
    "type",
    &AktywnoscWpisu::typWpisu,
    [](const WezelJson& nowy, const Wpis* wpis) {
        return wczytajElementEnumeracji(nowy, "type", czyWartoscToElementEnumeracjiTypu, wpis, &Wpis::typWpisu,
                                        TypWpisu{1});
    },
};

constexpr CechyZmianyTekstu cechyZmianyTytulu{
    TypAktywnosci::wpisZmienionoTytul,
    "ACTIVITY_STORY_TITLE_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_STORY_TITLE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "ikona_aktywn_wpis_zmiana_tytulu",
    "title",
    &AktywnoscWpisu::tytulWpisu,
    [](const WezelJson& nowy, const Wpis* wpis) {
        // The new title falls back to the translated unknown-title text and shares storage with
        // the card's live title when they are equal.
        QString t;
        Narzedzia::pobierzWartoscDStr(nowy, "title", t, Wymagany::nie, tlumacz("STORY_TITLE_UNKNOWN"));
        if (wpis)
            wspoldziel(t, wpis->tytul());
        return t;
    },
};

constexpr CechyZmianyTekstu cechyZmianyOpisu{
    TypAktywnosci::wpisZmienionoOpis,
    "ACTIVITY_STORY_DESCRIPTION_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_STORY_DESCRIPTION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "ikona_aktywn_wpis_zmiana_opisu",
    "description",
    &AktywnoscWpisu::opisWpisu,
    [](const WezelJson& nowy, const Wpis* wpis) {
        // Unlike the title, a missing new description has no translated default.
        QString t;
        Narzedzia::pobierzWartoscDStr(nowy, "description", t, Wymagany::nie);
        if (wpis)
            wspoldziel(t, wpis->opis());
        return t;
    },
};

// Both estimate tables fall back to OszacowanieWpisu{2} when there is neither a valid value nor a
// card.
constexpr CechyZmianyOszacowania cechyZmianyPoczatkowegoOszacowania{
    TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie,
    "ACTIVITY_STORY_INITIAL_ESTIMATION_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_STORY_INITIAL_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "ikona_aktywn_oszacowanie_zmiana",
    "estimation",
    &AktywnoscWpisu::oszacowaniePoczatkoweWpisu,
    [](const WezelJson& nowy, const Wpis* wpis) {
        return wczytajElementEnumeracji(nowy, "estimation", czyWartoscToElementEnumeracjiOszacowania, wpis,
                                        &Wpis::oszacowaniePoczatkowe, OszacowanieWpisu{2});
    },
};

constexpr CechyZmianyOszacowania cechyZmianyAktualnegoOszacowania{
    TypAktywnosci::wpisZmienionoAktualneOszacowanie,
    "ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "ikona_aktywn_oszacowanie_zmiana",
    "current_estimation",
    &AktywnoscWpisu::oszacowanieAktualneWpisu,
    [](const WezelJson& nowy, const Wpis* wpis) {
        return wczytajElementEnumeracji(nowy, "current_estimation", czyWartoscToElementEnumeracjiOszacowania, wpis,
                                        &Wpis::oszacowanieAktualne, OszacowanieWpisu{2});
    },
};

constexpr CechyZmianyStatusu cechyZmianyStatusu{
    TypAktywnosci::wpisZmienionoStatus,
    "ACTIVITY_STORY_STATE_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_STORY_STATE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "ikona_aktywn_wpis_zmiana_statusu",
    "status",
    &AktywnoscWpisu::statusWpisu,
    [](const WezelJson& nowy, const Wpis* wpis) {
        return wczytajElementEnumeracji(nowy, "status", czyWartoscToElementEnumeracjiStatusu, wpis, &Wpis::status,
                                        StatusWpisu{1});
    },
};

} // namespace

// Only the new value is passed. Each subclass constructor writes the old value into the snapshot
// field afterwards.
template <class T>
AktywnoscZmianaWartosciWpisu<T>::AktywnoscZmianaWartosciWpisu(const Cechy& cechy, std::uint64_t id, PunktCzasu czas,
                                                              Wpis* wpis, T nowa)
    : AktywnoscWpisu(cechy.typ, id, czas, wpis), nowaWartosc_(std::move(nowa)), cechy_(cechy)
{
}

// The loading constructor leaves nowaWartosc_ default-built until
// wczytajZJSONPolaDodatkoweAktywnosci fills it.
template <class T>
AktywnoscZmianaWartosciWpisu<T>::AktywnoscZmianaWartosciWpisu(const Cechy& cechy)
    : AktywnoscWpisu(cechy.typ), cechy_(cechy)
{
}

template <class T>
const char* AktywnoscZmianaWartosciWpisu<T>::kluczTypuAktywnosci() const
{
    return cechy_.kluczTypu;
}

template <class T>
QString AktywnoscZmianaWartosciWpisu<T>::poprzedniaWartoscJakoTekst() const
{
    // The old value is the snapshot field named by the table, for example typWpisu for a type
    // change, where the constructor stored the old type.
    return tekstWartosci((this->*cechy_.staraWartosc)());
}

template <class T>
QString AktywnoscZmianaWartosciWpisu<T>::nowaWartoscJakoTekst() const
{
    return tekstWartosci(nowaWartosc_);
}

namespace {

// A title or a description the record holds: rarely the next record's too, so not worth
// remembering.
bool czyWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i, const QString& tekst)
{
    return slowa.czyZawiera(i, tekst);
}

// A translated name: the same text for every record with that value.
template <class E>
bool czyWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i, E e)
{
    // A function-local static exists once per instantiation, so each enumeration type gets its own
    // address. That address, passed with the value, keeps type 1 and status 1 apart. The text is
    // passed as a callable rather than a built string.
    static const char rodzaj = 0;
    return slowa.czyZawieraWartosci(i, &rodzaj, wartosc(e), [e] { return tekstWartosci(e); });
}

} // namespace

template <class T>
bool AktywnoscZmianaWartosciWpisu<T>::czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // Same snapshot getter as poprzedniaWartoscJakoTekst, so searching and showing see the same
    // old value.
    return czyWartoscZawiera(slowa, i, (this->*cechy_.staraWartosc)());
}

template <class T>
bool AktywnoscZmianaWartosciWpisu<T>::czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    return czyWartoscZawiera(slowa, i, nowaWartosc_);
}

template <class T>
QString AktywnoscZmianaWartosciWpisu<T>::krotkiOpisZmiany() const
{
    // The old value fills the first %s and the new value the second.
    return tlumaczFormat(cechy_.kluczOpisu, {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

template <class T>
const char* AktywnoscZmianaWartosciWpisu<T>::ikona() const
{
    return cechy_.ikona;
}

template <class T>
QString AktywnoscZmianaWartosciWpisu<T>::jakoTekst() const
{
    // No sub-element, but with the change description.
    return zlozJakoTekst(false, true);
}

template <class T>
void AktywnoscZmianaWartosciWpisu<T>::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    json& nowy = dodajCzlon(wyjscie, "new_story_data", json(json::value_t::object));
    // One member under the table's key, for example {"type": 8} for a type change.
    dodajCzlon(nowy, cechy_.kluczJSON, wartoscJSON(nowaWartosc_));
}

template <class T>
bool AktywnoscZmianaWartosciWpisu<T>::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt,
                                                                          QStringList& komunikaty, Dokument* dokument)
{
    // Card and old data are read first; a missing "new_story_data" rejects the record.
    const WezelJson nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy.czyJest())
        return false;
    // The table's loader falls back on the card's current value when the file's value is missing
    // or not accepted.
    nowaWartosc_ = cechy_.wczytajNowaWartosc(nowy, wpis_);
    return true;
}

template <class T>
void AktywnoscZmianaWartosciWpisu<T>::wyprzedzTekstyDoFiltru() const
{
    AktywnoscWpisu::wyprzedzTekstyDoFiltru();
    // A title's or a description's change: the old value is one of the snapshot's two.
    if constexpr (std::is_same_v<T, QString>) {
        __builtin_prefetch(nowaWartosc_.constData());
        __builtin_prefetch(opis_.constData());
    }
}

// The member definitions live only in this file, so code is emitted here for exactly these four
// value types.
template class AktywnoscZmianaWartosciWpisu<TypWpisu>;
template class AktywnoscZmianaWartosciWpisu<QString>;
template class AktywnoscZmianaWartosciWpisu<OszacowanieWpisu>;
template class AktywnoscZmianaWartosciWpisu<StatusWpisu>;

AktywnoscWpisZmienionoTyp::AktywnoscWpisZmienionoTyp(std::uint64_t id, PunktCzasu czas, Wpis* wpis, TypWpisu stary,
                                                     TypWpisu nowy)
    : AktywnoscZmianaWartosciWpisu(cechyZmianyTypu, id, czas, wpis, nowy)
{
    // The base constructor copied the card's current type into the snapshot. Replacing it with
    // `stary` makes the snapshot hold the old type, which the previous value and the card-type
    // mask read.
    typ_ = stary;
}

AktywnoscWpisZmienionoTyp::AktywnoscWpisZmienionoTyp() : AktywnoscZmianaWartosciWpisu(cechyZmianyTypu)
{
}

bool AktywnoscWpisZmienionoTyp::czyPasujeDoMasek(std::uint64_t maskaTypowWpisow,
                                                 std::uint64_t maskaTypowAktywnosci) const
{
    // Both types must be in the mask: the new type here, and the old one (the snapshot) in the
    // base. With a mask of just bit 8, a change from 4 to 8 does not match.
    return (wartosc(nowaWartosc_) & maskaTypowWpisow) != 0
           && AktywnoscWpisu::czyPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci);
}

std::uint64_t AktywnoscWpisZmienionoTyp::typyWpisowDlaMasek() const
{
    // The union of the new and old types, for example 8 | 4 == 12. A zero new type, or a zero old
    // type through the base, widens the result to every type.
    return wartosc(nowaWartosc_) != 0 ? wartosc(nowaWartosc_) | AktywnoscWpisu::typyWpisowDlaMasek()
                                      : ~std::uint64_t{0};
}

AktywnoscWpisZmienionoTytul::AktywnoscWpisZmienionoTytul(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                         const QString& stary, const QString& nowy)
    : AktywnoscZmianaWartosciWpisu(cechyZmianyTytulu, id, czas, wpis, nowy)
{
    // The title snapshot now holds the old title, so element() shows "#12: " with the title as it
    // was before the change.
    tytul_ = stary;
}

AktywnoscWpisZmienionoTytul::AktywnoscWpisZmienionoTytul() : AktywnoscZmianaWartosciWpisu(cechyZmianyTytulu)
{
}

AktywnoscWpisZmienionoOpis::AktywnoscWpisZmienionoOpis(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                       const QString& stary, const QString& nowy)
    : AktywnoscZmianaWartosciWpisu(cechyZmianyOpisu, id, czas, wpis, nowy)
{
    // As for the title: the description snapshot becomes the old one.
    opis_ = stary;
}

AktywnoscWpisZmienionoOpis::AktywnoscWpisZmienionoOpis() : AktywnoscZmianaWartosciWpisu(cechyZmianyOpisu)
{
}

AktywnoscWpisZmienionoPoczatkoweOszacowanie::AktywnoscWpisZmienionoPoczatkoweOszacowanie(std::uint64_t id,
                                                                                         PunktCzasu czas, Wpis* wpis,
                                                                                         OszacowanieWpisu stare,
                                                                                         OszacowanieWpisu nowe)
    : AktywnoscZmianaWartosciWpisu(cechyZmianyPoczatkowegoOszacowania, id, czas, wpis, nowe)
{
    // The old estimate replaces the snapshot's copy of the card's current one.
    oszacowaniePoczatkowe_ = stare;
}

AktywnoscWpisZmienionoPoczatkoweOszacowanie::AktywnoscWpisZmienionoPoczatkoweOszacowanie()
    : AktywnoscZmianaWartosciWpisu(cechyZmianyPoczatkowegoOszacowania)
{
}

AktywnoscWpisZmienionoAktualneOszacowanie::AktywnoscWpisZmienionoAktualneOszacowanie(std::uint64_t id, PunktCzasu czas,
                                                                                     Wpis* wpis, OszacowanieWpisu stare,
                                                                                     OszacowanieWpisu nowe)
    : AktywnoscZmianaWartosciWpisu(cechyZmianyAktualnegoOszacowania, id, czas, wpis, nowe)
{
    oszacowanieAktualne_ = stare;
}

AktywnoscWpisZmienionoAktualneOszacowanie::AktywnoscWpisZmienionoAktualneOszacowanie()
    : AktywnoscZmianaWartosciWpisu(cechyZmianyAktualnegoOszacowania)
{
}

AktywnoscWpisZmienionoStatus::AktywnoscWpisZmienionoStatus(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                           StatusWpisu stary, StatusWpisu nowy)
    : AktywnoscZmianaWartosciWpisu(cechyZmianyStatusu, id, czas, wpis, nowy)
{
    // The old status replaces the snapshot's copy of the card's current one.
    status_ = stary;
}

AktywnoscWpisZmienionoStatus::AktywnoscWpisZmienionoStatus() : AktywnoscZmianaWartosciWpisu(cechyZmianyStatusu)
{
}

// ---------------------------------------------------------------------------
// AktywnoscWpisDodanoKomentarz

AktywnoscWpisDodanoKomentarz::AktywnoscWpisDodanoKomentarz(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                           Komentarz* komentarz)
    : AktywnoscWpisu(TypAktywnosci::wpisDodanoKomentarz, id, czas, wpis), komentarz_(komentarz),
      trescKomentarza_(komentarz->tresc())
{
}

AktywnoscWpisDodanoKomentarz::AktywnoscWpisDodanoKomentarz() : AktywnoscWpisu(TypAktywnosci::wpisDodanoKomentarz)
{
}

const char* AktywnoscWpisDodanoKomentarz::kluczTypuAktywnosci() const
{
    return "ACTIVITY_STORY_COMMENT_ADDED_TYPE_AS_TEXT";
}

// The comment number is tried only for words flagged wNumerzeKomentarza, and "#c:" is lowercase
// because the filter text is lowercased.
bool AktywnoscWpisDodanoKomentarz::czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // "#C:1", a line feed and the comment's text.
    return (slowa.slowa_[i].wNumerzeKomentarza && slowa.czyZawieraNumer(i, u"#c:", komentarz_->nrKomentarza()))
           || slowa.czyZawiera(i, trescKomentarza_);
}

void AktywnoscWpisDodanoKomentarz::wyprzedzTekstyDoFiltru() const
{
    AktywnoscWpisu::wyprzedzTekstyDoFiltru();
    __builtin_prefetch(trescKomentarza_.constData());
}

QString AktywnoscWpisDodanoKomentarz::poprzedniaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisDodanoKomentarz::nowaWartoscJakoTekst() const
{
    // The number comes from the live comment, while the text is the one the record kept.
    return komentarz_->nrKomentarzaJakoTekst() + u'\n' + trescKomentarza_;
}

QString AktywnoscWpisDodanoKomentarz::krotkiOpisZmiany() const
{
    // Only the text is shown; the comment number does not appear in the short description.
    return tlumaczFormat("ACTIVITY_STORY_COMMENT_ADDED_SHORT_DESC_WITH_CONTENT_%s", {trescKomentarza_});
}

const char* AktywnoscWpisDodanoKomentarz::ikona() const
{
    return "ikona_aktywn_komentarz";
}

QString AktywnoscWpisDodanoKomentarz::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisDodanoKomentarz::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    json& nowy = dodajCzlon(wyjscie, "new_story_data", json(json::value_t::object));
    // The ID comes from the live comment; the text written is the record's own copy.
    dodajCzlon(nowy, "id", komentarz_->IDKomentarza());
    dodajCzlon(nowy, "text", utf8(trescKomentarza_));
}

bool AktywnoscWpisDodanoKomentarz::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList& komunikaty,
                                                                       Dokument* dokument)
{
    const WezelJson nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy.czyJest())
        return false;
    std::uint64_t id = 0;
    // A missing comment ID, or one the document does not know, rejects the record, whereas a
    // missing card only adds a message.
    if (!Narzedzia::pobierzWartoscULong(nowy, "id", id, Wymagany::tak))
        return false;
    komentarz_ = dokument ? dokument->aktywnosci.komentarzDoWczytania(dokument, id) : nullptr;
    if (!komentarz_)
        return false;
    Narzedzia::pobierzWartoscDStr(nowy, "text", trescKomentarza_, Wymagany::nie);
    // Shares storage with the live comment's text when they are equal, after an absent "text" has
    // left its default.
    wspoldziel(trescKomentarza_, komentarz_->tresc());
    return true;
}

// ---------------------------------------------------------------------------
// The four checklist item records

AktywnoscElementuListyKontrolnej::AktywnoscElementuListyKontrolnej(TypAktywnosci typ, std::uint64_t id, PunktCzasu czas,
                                                                   Wpis* wpis, ElementListyKontrolnej* element)
    : AktywnoscWpisu(typ, id, czas, wpis), uuidElementu_(element->uuid)
{
}

AktywnoscElementuListyKontrolnej::AktywnoscElementuListyKontrolnej(TypAktywnosci typ) : AktywnoscWpisu(typ)
{
}

// One icon for all four checklist item records.
const char* AktywnoscElementuListyKontrolnej::ikona() const
{
    return "ikona_aktywn_checklista";
}

QString AktywnoscElementuListyKontrolnej::jakoTekst() const
{
    // With the item's text as the sub-element and the change description.
    return zlozJakoTekst(true, true);
}

WezelJson AktywnoscElementuListyKontrolnej::wczytajNowyStanElementu(const WezelJson& obiekt, QStringList& komunikaty,
                                                                    Dokument* dokument)
{
    // "uuid" is optional; without it, uuidElementu_ keeps the value the constructor gave it.
    const WezelJson nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (nowy.czyJest())
        Narzedzia::pobierzWartoscStr(nowy, "uuid", uuidElementu_, Wymagany::nie);
    return nowy;
}

// ---------------------------------------------------------------------------
// The checklist item added and removed records

namespace {

// Added and removed items differ only in kind and keys; one class serves both.
constexpr AktywnoscDodanoLubUsunietoElementListyKontrolnej::Cechy cechyDodaniaElementu{
    TypAktywnosci::wpisDodanoElementListyKontrolnej,
    "ACTIVITY_CARD_CHECKLIST_ITEM_ADDED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_CHECKLIST_ITEM_ADDED_SHORT_DESC_WITH_CONTENT_%s",
};

constexpr AktywnoscDodanoLubUsunietoElementListyKontrolnej::Cechy cechyUsunieciaElementu{
    TypAktywnosci::wpisUsunietoElementListyKontrolnej,
    "ACTIVITY_CARD_CHECKLIST_ITEM_REMOVED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_CHECKLIST_ITEM_REMOVED_SHORT_DESC_WITH_CONTENT_%s",
};

} // namespace

AktywnoscDodanoLubUsunietoElementListyKontrolnej::AktywnoscDodanoLubUsunietoElementListyKontrolnej(
    const Cechy& cechy, std::uint64_t id, PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element)
    : AktywnoscElementuListyKontrolnej(cechy.typ, id, czas, wpis, element), cechy_(cechy),
      trescElementu_(element->nazwa())
{
}

AktywnoscDodanoLubUsunietoElementListyKontrolnej::AktywnoscDodanoLubUsunietoElementListyKontrolnej(const Cechy& cechy)
    : AktywnoscElementuListyKontrolnej(cechy.typ), cechy_(cechy)
{
}

const char* AktywnoscDodanoLubUsunietoElementListyKontrolnej::kluczTypuAktywnosci() const
{
    return cechy_.kluczTypu;
}

QString AktywnoscDodanoLubUsunietoElementListyKontrolnej::poprzedniaWartoscJakoTekst() const
{
    // When czyUsunieto() holds, the item text is the previous value, otherwise the new one; the
    // other side stays empty.
    return czyUsunieto() ? trescElementu_ : QString();
}

QString AktywnoscDodanoLubUsunietoElementListyKontrolnej::nowaWartoscJakoTekst() const
{
    return czyUsunieto() ? QString() : trescElementu_;
}

QString AktywnoscDodanoLubUsunietoElementListyKontrolnej::krotkiOpisZmiany() const
{
    // Only the item text fills the description; there is no old and new pair.
    return tlumaczFormat(cechy_.kluczOpisu, {trescElementu_});
}

QString AktywnoscDodanoLubUsunietoElementListyKontrolnej::podelement() const
{
    return trescElementu_;
}

void AktywnoscDodanoLubUsunietoElementListyKontrolnej::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    json& nowy = dodajCzlon(wyjscie, "new_story_data", json(json::value_t::object));
    dodajCzlon(nowy, "uuid", uuidElementu_);
    dodajCzlon(nowy, "text", utf8(trescElementu_));
}

bool AktywnoscDodanoLubUsunietoElementListyKontrolnej::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt,
                                                                                           QStringList& komunikaty,
                                                                                           Dokument* dokument)
{
    const WezelJson nowy = wczytajNowyStanElementu(obiekt, komunikaty, dokument);
    if (!nowy.czyJest())
        return false;
    // Here "text" is required, so a missing one rejects the record; the checked-state record
    // treats it as optional.
    return Narzedzia::pobierzWartoscDStr(nowy, "text", trescElementu_, Wymagany::tak);
}

void AktywnoscDodanoLubUsunietoElementListyKontrolnej::wyprzedzTekstyDoFiltru() const
{
    AktywnoscWpisu::wyprzedzTekstyDoFiltru();
    __builtin_prefetch(trescElementu_.constData());
}

AktywnoscWpisDodanoElementListyKontrolnej::AktywnoscWpisDodanoElementListyKontrolnej(std::uint64_t id, PunktCzasu czas,
                                                                                     Wpis* wpis,
                                                                                     ElementListyKontrolnej* element)
    : AktywnoscDodanoLubUsunietoElementListyKontrolnej(cechyDodaniaElementu, id, czas, wpis, element)
{
}

AktywnoscWpisDodanoElementListyKontrolnej::AktywnoscWpisDodanoElementListyKontrolnej()
    : AktywnoscDodanoLubUsunietoElementListyKontrolnej(cechyDodaniaElementu)
{
}

AktywnoscWpisUsunietoElementListyKontrolnej::AktywnoscWpisUsunietoElementListyKontrolnej(
    std::uint64_t id, PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element)
    : AktywnoscDodanoLubUsunietoElementListyKontrolnej(cechyUsunieciaElementu, id, czas, wpis, element)
{
}

AktywnoscWpisUsunietoElementListyKontrolnej::AktywnoscWpisUsunietoElementListyKontrolnej()
    : AktywnoscDodanoLubUsunietoElementListyKontrolnej(cechyUsunieciaElementu)
{
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej

AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(
    std::uint64_t id, PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element, bool stare, bool nowe)
    : AktywnoscElementuListyKontrolnej(TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej, id, czas, wpis,
                                       element),
      trescElementu_(element->nazwa()), staraWartosc_(stare), nowaWartosc_(nowe)
{
}

AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej()
    : AktywnoscElementuListyKontrolnej(TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej)
{
}

const char* AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::kluczTypuAktywnosci() const
{
    return "ACTIVITY_CARD_CHECKLIST_ITEM_CHECK_CHANGED_TYPE_AS_TEXT";
}

namespace {

const char* kluczZaznaczenia(bool zaznaczony)
{
    // Both sides of a checked-state change are translated keys, never the stored flags.
    return zaznaczony ? "CHECKLIST_CHECKED" : "CHECKLIST_UNCHECKED";
}

} // namespace

bool AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa,
                                                                                          std::size_t i) const
{
    // Tested through the translation of the key, so a search word matches the checked text in the
    // current language.
    return slowa.czyZawieraTlumaczenia(i, kluczZaznaczenia(staraWartosc_));
}

bool AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa,
                                                                                    std::size_t i) const
{
    return slowa.czyZawieraTlumaczenia(i, kluczZaznaczenia(nowaWartosc_));
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::poprzedniaWartoscJakoTekst() const
{
    return tlumacz(kluczZaznaczenia(staraWartosc_));
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::nowaWartoscJakoTekst() const
{
    return tlumacz(kluczZaznaczenia(nowaWartosc_));
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_CARD_CHECKLIST_ITEM_CHECK_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::podelement() const
{
    return trescElementu_;
}

void AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    json& nowy = dodajCzlon(wyjscie, "new_story_data", json(json::value_t::object));
    dodajCzlon(nowy, "uuid", uuidElementu_);
    dodajCzlon(nowy, "text", utf8(trescElementu_));
    // The flags are written as the strings "true" and "false", matching what loading accepts.
    dodajCzlon(nowy, "old_check_value", staraWartosc_ ? "true" : "false");
    dodajCzlon(nowy, "new_check_value", nowaWartosc_ ? "true" : "false");
}

bool AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::wczytajZJSONPolaDodatkoweAktywnosci(
    const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    const WezelJson nowy = wczytajNowyStanElementu(obiekt, komunikaty, dokument);
    if (!nowy.czyJest())
        return false;
    // The item text is optional here; the two flags decide whether the record is kept.
    Narzedzia::pobierzWartoscDStr(nowy, "text", trescElementu_, Wymagany::nie);
    // The flags are strings; a JSON boolean is not accepted.
    return Narzedzia::pobierzWartoscBln(nowy, "old_check_value", staraWartosc_, Wymagany::tak)
           && Narzedzia::pobierzWartoscBln(nowy, "new_check_value", nowaWartosc_, Wymagany::tak);
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoTrescElementListyKontrolnej

AktywnoscWpisZmienionoTrescElementListyKontrolnej::AktywnoscWpisZmienionoTrescElementListyKontrolnej(
    std::uint64_t id, PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element, const QString& stara,
    const QString& nowa)
    : AktywnoscElementuListyKontrolnej(TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej, id, czas, wpis,
                                       element),
      staraTresc_(stara), nowaTresc_(nowa)
{
}

AktywnoscWpisZmienionoTrescElementListyKontrolnej::AktywnoscWpisZmienionoTrescElementListyKontrolnej()
    : AktywnoscElementuListyKontrolnej(TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej)
{
}

const char* AktywnoscWpisZmienionoTrescElementListyKontrolnej::kluczTypuAktywnosci() const
{
    return "ACTIVITY_CARD_CHECKLIST_ITEM_TEXT_EDITED_TYPE_AS_TEXT";
}

QString AktywnoscWpisZmienionoTrescElementListyKontrolnej::poprzedniaWartoscJakoTekst() const
{
    return staraTresc_;
}

QString AktywnoscWpisZmienionoTrescElementListyKontrolnej::nowaWartoscJakoTekst() const
{
    return nowaTresc_;
}

QString AktywnoscWpisZmienionoTrescElementListyKontrolnej::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_CARD_CHECKLIST_ITEM_TEXT_EDITED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

QString AktywnoscWpisZmienionoTrescElementListyKontrolnej::podelement() const
{
    // For example, "Buy milk / Buy bread".
    return staraTresc_ + QStringLiteral(" / ") + nowaTresc_;
}

bool AktywnoscWpisZmienionoTrescElementListyKontrolnej::czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa,
                                                                             std::size_t i) const
{
    return slowa.czyZawieraPare(i, staraTresc_, nowaTresc_);
}

void AktywnoscWpisZmienionoTrescElementListyKontrolnej::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    json& nowy = dodajCzlon(wyjscie, "new_story_data", json(json::value_t::object));
    dodajCzlon(nowy, "uuid", uuidElementu_);
    // The item is identified by its UUID, with the old and new text written beside it.
    dodajCzlon(nowy, "old_text_value", utf8(staraTresc_));
    dodajCzlon(nowy, "new_text_value", utf8(nowaTresc_));
}

bool AktywnoscWpisZmienionoTrescElementListyKontrolnej::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt,
                                                                                            QStringList& komunikaty,
                                                                                            Dokument* dokument)
{
    const WezelJson nowy = wczytajNowyStanElementu(obiekt, komunikaty, dokument);
    if (!nowy.czyJest())
        return false;
    // Both texts are required; && stops at the first one missing, and the record is rejected.
    return Narzedzia::pobierzWartoscDStr(nowy, "old_text_value", staraTresc_, Wymagany::tak)
           && Narzedzia::pobierzWartoscDStr(nowy, "new_text_value", nowaTresc_, Wymagany::tak);
}

// ---------------------------------------------------------------------------
// The three link records

namespace {

// "id" must name a link of the document; "name" and "target" default to empty.
Link* wczytajLink(const WezelJson& nowy, Dokument* dokument)
{
    std::uint64_t id = 0;
    // No "id" or no document both give null, which rejects the record in wczytajNowyStanLinku.
    if (!Narzedzia::pobierzWartoscULong(nowy, "id", id, Wymagany::tak))
        return nullptr;
    return dokument ? dokument->aktywnosci.linkDoWczytania(dokument, id) : nullptr;
}

// Each link table carries two wordings, link and file; czyPlikWFStore on the record's link chooses
// between them.
constexpr AktywnoscLinku::Cechy cechyDodaniaLinku{
    TypAktywnosci::wpisDodanoLink,
    "ACTIVITY_CARD_LINK_ADDED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_FILE_ADDED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_LINK_ADDED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
    "ACTIVITY_CARD_FILE_ADDED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
};

constexpr AktywnoscLinku::Cechy cechyUsunieciaLinku{
    TypAktywnosci::wpisUsunietoLink,
    "ACTIVITY_CARD_LINK_DELETED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_FILE_DELETED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_LINK_DELETED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
    "ACTIVITY_CARD_FILE_DELETED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
};

constexpr AktywnoscLinku::Cechy cechyZmianyNazwyLinku{
    TypAktywnosci::wpisZmieninoNazweLinku,
    "ACTIVITY_CARD_LINK_NAME_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_FILE_NAME_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_CARD_LINK_NAME_CHANGED_SHORT_DESC_FROM_NAME_%s_TO_%s",
    "ACTIVITY_CARD_FILE_NAME_CHANGED_SHORT_DESC_FROM_NAME_%s_TO_%s",
};

} // namespace

AktywnoscLinku::AktywnoscLinku(const Cechy& cechy, std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link)
    : AktywnoscWpisu(cechy.typ, id, czas, wpis), link_(link), cel_(link->cel()), cechy_(cechy)
{
}

AktywnoscLinku::AktywnoscLinku(const Cechy& cechy) : AktywnoscWpisu(cechy.typ), cechy_(cechy)
{
}

const char* AktywnoscLinku::kluczTypuAktywnosci() const
{
    // The kind text depends on the live link's type, not on anything stored in the record.
    return czyPlikWFStore(link_) ? cechy_.kluczTypuPliku : cechy_.kluczTypuLinku;
}

void AktywnoscLinku::wyprzedzTekstyDoFiltru() const
{
    AktywnoscWpisu::wyprzedzTekstyDoFiltru();
    // The kind text asks the link for its kind.
    __builtin_prefetch(link_);
    __builtin_prefetch(cel_.constData());
}

const char* AktywnoscLinku::ikona() const
{
    return "ikona_aktywn_link_lub_plik";
}

QString AktywnoscLinku::opisZmiany(const QString& pierwszy, const QString& drugi) const
{
    // Both link and file descriptions take two values: name and target for added or removed links,
    // old and new name for renames.
    return tlumaczFormat(czyPlikWFStore(link_) ? cechy_.kluczOpisuPliku : cechy_.kluczOpisuLinku, {pierwszy, drugi});
}

WezelJson AktywnoscLinku::wczytajNowyStanLinku(const WezelJson& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    const WezelJson nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    // The assignment inside the condition sets link_. A missing or unknown link rejects the record
    // before "target" is read.
    if (!nowy.czyJest() || !(link_ = wczytajLink(nowy, dokument)))
        return {};
    // "target" is optional; when it is absent, cel_ keeps what it had.
    Narzedzia::pobierzWartoscDStr(nowy, "target", cel_, Wymagany::nie);
    return nowy;
}

AktywnoscDodanoLubUsunietoLink::AktywnoscDodanoLubUsunietoLink(const Cechy& cechy, std::uint64_t id, PunktCzasu czas,
                                                               Wpis* wpis, Link* link)
    : AktywnoscLinku(cechy, id, czas, wpis, link), nazwa_(link->nazwa())
{
}

AktywnoscDodanoLubUsunietoLink::AktywnoscDodanoLubUsunietoLink(const Cechy& cechy) : AktywnoscLinku(cechy)
{
}

QString AktywnoscDodanoLubUsunietoLink::poprzedniaWartoscJakoTekst() const
{
    // As with checklist items, the link text goes to the previous side only when removed and to
    // the new side only when added.
    return czyUsunieto() ? tekstLinku(nazwa_, cel_) : QString();
}

QString AktywnoscDodanoLubUsunietoLink::nowaWartoscJakoTekst() const
{
    return czyUsunieto() ? QString() : tekstLinku(nazwa_, cel_);
}

QString AktywnoscDodanoLubUsunietoLink::krotkiOpisZmiany() const
{
    return opisZmiany(nazwa_, cel_);
}

QString AktywnoscDodanoLubUsunietoLink::podelement() const
{
    return tekstLinku(nazwa_, cel_);
}

bool AktywnoscDodanoLubUsunietoLink::czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // Mirrors poprzedniaWartoscJakoTekst, so a word can match the previous value only on a
    // removal.
    return czyUsunieto() && slowa.czyZawieraLink(i, nazwa_, cel_);
}

bool AktywnoscDodanoLubUsunietoLink::czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    return !czyUsunieto() && slowa.czyZawieraLink(i, nazwa_, cel_);
}

bool AktywnoscDodanoLubUsunietoLink::czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // The sub-element matches for both additions and removals.
    return slowa.czyZawieraLink(i, nazwa_, cel_);
}

QString AktywnoscDodanoLubUsunietoLink::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscDodanoLubUsunietoLink::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    json& nowy = dodajCzlon(wyjscie, "new_story_data", json(json::value_t::object));
    // The ID comes from the live link; the name and target written are the record's copies.
    dodajCzlon(nowy, "id", link_->IDLinku());
    dodajCzlon(nowy, "name", utf8(nazwa_));
    dodajCzlon(nowy, "target", utf8(cel_));
}

bool AktywnoscDodanoLubUsunietoLink::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt,
                                                                         QStringList& komunikaty, Dokument* dokument)
{
    const WezelJson nowy = wczytajNowyStanLinku(obiekt, komunikaty, dokument);
    if (!nowy.czyJest())
        return false;
    // The name is optional; once the link is found, the record is kept.
    Narzedzia::pobierzWartoscDStr(nowy, "name", nazwa_, Wymagany::nie);
    return true;
}

AktywnoscWpisDodanoLink::AktywnoscWpisDodanoLink(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link)
    : AktywnoscDodanoLubUsunietoLink(cechyDodaniaLinku, id, czas, wpis, link)
{
}

AktywnoscWpisDodanoLink::AktywnoscWpisDodanoLink() : AktywnoscDodanoLubUsunietoLink(cechyDodaniaLinku)
{
}

AktywnoscWpisUsunietoLink::AktywnoscWpisUsunietoLink(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link)
    : AktywnoscDodanoLubUsunietoLink(cechyUsunieciaLinku, id, czas, wpis, link)
{
}

AktywnoscWpisUsunietoLink::AktywnoscWpisUsunietoLink() : AktywnoscDodanoLubUsunietoLink(cechyUsunieciaLinku)
{
}

AktywnoscWpisZmieninoNazweLinku::AktywnoscWpisZmieninoNazweLinku(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                                 Link* link, const QString& staraNazwa,
                                                                 const QString& nowaNazwa)
    : AktywnoscLinku(cechyZmianyNazwyLinku, id, czas, wpis, link), staraNazwa_(staraNazwa), nowaNazwa_(nowaNazwa)
{
}

AktywnoscWpisZmieninoNazweLinku::AktywnoscWpisZmieninoNazweLinku() : AktywnoscLinku(cechyZmianyNazwyLinku)
{
}

QString AktywnoscWpisZmieninoNazweLinku::poprzedniaWartoscJakoTekst() const
{
    return staraNazwa_;
}

QString AktywnoscWpisZmieninoNazweLinku::nowaWartoscJakoTekst() const
{
    return nowaNazwa_;
}

QString AktywnoscWpisZmieninoNazweLinku::krotkiOpisZmiany() const
{
    return opisZmiany(staraNazwa_, nowaNazwa_);
}

QString AktywnoscWpisZmieninoNazweLinku::podelement() const
{
    // Shows the new name with the target, for example "docs (/home/user/docs)".
    return tekstLinku(nowaNazwa_, cel_);
}

bool AktywnoscWpisZmieninoNazweLinku::czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    return slowa.czyZawieraLink(i, nowaNazwa_, cel_);
}

QString AktywnoscWpisZmieninoNazweLinku::jakoTekst() const
{
    // Both the sub-element and the change description.
    return zlozJakoTekst(true, true);
}

void AktywnoscWpisZmieninoNazweLinku::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    json& nowy = dodajCzlon(wyjscie, "new_story_data", json(json::value_t::object));
    // The ID comes from the live link, so saving needs link_ set.
    dodajCzlon(nowy, "id", link_->IDLinku());
    dodajCzlon(nowy, "old_name", utf8(staraNazwa_));
    dodajCzlon(nowy, "new_name", utf8(nowaNazwa_));
    dodajCzlon(nowy, "target", utf8(cel_));
}

bool AktywnoscWpisZmieninoNazweLinku::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt,
                                                                          QStringList& komunikaty, Dokument* dokument)
{
    const WezelJson nowy = wczytajNowyStanLinku(obiekt, komunikaty, dokument);
    if (!nowy.czyJest())
        return false;
    // Both names are optional; the record is kept once its link is found.
    Narzedzia::pobierzWartoscDStr(nowy, "old_name", staraNazwa_, Wymagany::nie);
    Narzedzia::pobierzWartoscDStr(nowy, "new_name", nowaNazwa_, Wymagany::nie);
    return true;
}

// ---------------------------------------------------------------------------
// The two project records

namespace {

// A project name falls back to the translated unknown-title text; the description table gives no
// key, so it falls back to empty text.
constexpr AktywnoscZmianaDanychProjektu::Cechy cechyZmianyNazwyProjektu{
    TypAktywnosci::projektZmienionoNazwe,
    "ACTIVITY_PROJECT_NAME_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_PROJECT_NAME_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "name",
    "STORY_TITLE_UNKNOWN",
};

constexpr AktywnoscZmianaDanychProjektu::Cechy cechyZmianyOpisuProjektu{
    TypAktywnosci::projektZmienionoOpis,
    "ACTIVITY_PROJECT_DESCRIPTION_CHANGED_TYPE_AS_TEXT",
    "ACTIVITY_PROJECT_DESCRIPTION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
    "description",
    nullptr,
};

} // namespace

AktywnoscZmianaDanychProjektu::AktywnoscZmianaDanychProjektu(const Cechy& cechy, std::uint64_t id, PunktCzasu czas,
                                                             const QString& stara, const QString& nowa)
    : Aktywnosc(cechy.typ, id, czas), cechy_(cechy), stara_(stara), nowa_(nowa)
{
}

AktywnoscZmianaDanychProjektu::AktywnoscZmianaDanychProjektu(const Cechy& cechy) : Aktywnosc(cechy.typ), cechy_(cechy)
{
}

const char* AktywnoscZmianaDanychProjektu::kluczTypuAktywnosci() const
{
    return cechy_.kluczTypu;
}

QString AktywnoscZmianaDanychProjektu::poprzedniaWartoscJakoTekst() const
{
    return stara_;
}

QString AktywnoscZmianaDanychProjektu::nowaWartoscJakoTekst() const
{
    return nowa_;
}

QString AktywnoscZmianaDanychProjektu::krotkiOpisZmiany() const
{
    // The old data fills the first %s and the new data the second.
    return tlumaczFormat(cechy_.kluczOpisu, {stara_, nowa_});
}

const char* AktywnoscZmianaDanychProjektu::ikona() const
{
    return "ikona_aktywn_projekt_edycja_danych";
}

QString AktywnoscZmianaDanychProjektu::element() const
{
    // One translated text for every project record, in place of a card number and title.
    return tlumacz("ACTIVITY_ELEMENT_PROJECT");
}

bool AktywnoscZmianaDanychProjektu::czyElementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // The same translated text for every record of the project.
    return slowa.czyZawieraZnany(i, element());
}

QString AktywnoscZmianaDanychProjektu::podelement() const
{
    return {};
}

QString AktywnoscZmianaDanychProjektu::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

bool AktywnoscZmianaDanychProjektu::czyPasujeDoMasek(std::uint64_t, std::uint64_t maskaTypowAktywnosci) const
{
    // No card, so no card type to test.
    return Aktywnosc::czyPasujeDoMasek(0, maskaTypowAktywnosci);
}

void AktywnoscZmianaDanychProjektu::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    // The inner dodajCzlon adds the object and returns it, so the outer one puts the member inside
    // it: {"old_data": {"name": "A"}, "new_data": {"name": "B"}}.
    dodajCzlon(dodajCzlon(wyjscie, "old_data", json(json::value_t::object)), cechy_.kluczJSON, utf8(stara_));
    dodajCzlon(dodajCzlon(wyjscie, "new_data", json(json::value_t::object)), cechy_.kluczJSON, utf8(nowa_));
}

// "old_data" and then "new_data" must be objects; the member in each is optional.
bool AktywnoscZmianaDanychProjektu::wczytajZJSONPolaDodatkoweAktywnosci(const WezelJson& obiekt, QStringList&,
                                                                        Dokument*)
{
    const WezelJson staraDana = obiektCzlonka(obiekt, "old_data");
    if (!staraDana.czyJest())
        return false;
    const WezelJson nowaDana = obiektCzlonka(obiekt, "new_data");
    if (!nowaDana.czyJest())
        return false;
    // The default is translated once per load, in the language in use then; a null key gives an
    // empty text.
    const QString domyslna = cechy_.kluczDomyslnej ? tlumacz(cechy_.kluczDomyslnej) : QString();
    Narzedzia::pobierzWartoscDStr(staraDana, cechy_.kluczJSON, stara_, Wymagany::nie, domyslna);
    // The same default serves both sides, so a record missing both names shows the unknown text
    // twice.
    Narzedzia::pobierzWartoscDStr(nowaDana, cechy_.kluczJSON, nowa_, Wymagany::nie, domyslna);
    return true;
}

AktywnoscProjektZmienionoNazwe::AktywnoscProjektZmienionoNazwe(std::uint64_t id, PunktCzasu czas, const QString& stara,
                                                               const QString& nowa)
    : AktywnoscZmianaDanychProjektu(cechyZmianyNazwyProjektu, id, czas, stara, nowa)
{
}

AktywnoscProjektZmienionoNazwe::AktywnoscProjektZmienionoNazwe()
    : AktywnoscZmianaDanychProjektu(cechyZmianyNazwyProjektu)
{
}

AktywnoscProjektZmienionoOpis::AktywnoscProjektZmienionoOpis(std::uint64_t id, PunktCzasu czas, const QString& stary,
                                                             const QString& nowy)
    : AktywnoscZmianaDanychProjektu(cechyZmianyOpisuProjektu, id, czas, stary, nowy)
{
}

AktywnoscProjektZmienionoOpis::AktywnoscProjektZmienionoOpis() : AktywnoscZmianaDanychProjektu(cechyZmianyOpisuProjektu)
{
}
