#include "core/aktywnosc.h"

#include "core/dokument.h"
#include "core/identyfikatory.h"
#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"

#include <array>
#include <limits>

using nlohmann::json;

bool czyWartoscToElementEnumeracjiTypuAktywnosci(std::uint64_t wartosc)
{
    return wartosc != 0 && (wartosc & (wartosc - 1)) == 0 && wartosc <= 0x10000;
}

namespace {

QString tlumaczTyp(TypWpisu typ)
{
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

std::uint64_t wartosc(TypWpisu t) { return static_cast<std::uint64_t>(t); }
std::uint64_t wartosc(StatusWpisu s) { return static_cast<std::uint64_t>(s); }
std::uint64_t wartosc(OszacowanieWpisu o) { return static_cast<std::uint64_t>(o); }

std::string utf8(const QString& tekst)
{
    return Narzedzia::tekstJakoUtf8(tekst);
}

// An enumeration member read from `obiekt`, or the card's current value, or the fixed default.
template <class E>
E wczytajElementEnumeracji(const json& obiekt, const char* klucz, bool (*czyElement)(std::uint64_t),
                           const Wpis* wpis, E (Wpis::*biezaca)() const, E domyslna)
{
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
    if (nazwa == cel)
        return nazwa;
    return nazwa + QStringLiteral(" (") + cel + u')';
}

bool czyPlikWFStore(const Link* link)
{
    return link->typLinku() == TypLinku::plikWFStore;
}

const json* obiektCzlonka(const json& obiekt, const char* klucz)
{
    auto it = obiekt.find(klucz);
    if (it == obiekt.end() || !it->is_object())
        return nullptr;
    return &*it;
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

QString Aktywnosc::nrAktywnosciJakoTekst() const
{
    return QStringLiteral("#A") + QString::number(nr_);
}

QString Aktywnosc::dataUtworzeniaJakoTekst() const
{
    return Narzedzia::dataJakoTekst(dataUtworzenia_);
}

QString Aktywnosc::zlozJakoTekst(bool zPodelementem, bool zOpisemZmiany) const
{
    QString t = nrAktywnosciJakoTekst() + u'\n' + tlumacz("ACTIVITY_AS_TEXT_DATE_TITLE") + u' '
                + dataUtworzeniaJakoTekst() + u'\n' + element() + u'\n';
    if (zPodelementem)
        t += podelement() + u'\n';
    t += typAktywnosciJakoTekst();
    if (zOpisemZmiany)
        t += u'\n' + krotkiOpisZmiany();
    return t;
}

namespace {

bool czyTylkoZnaki(const QString& slowo, QStringView dozwolone)
{
    for (QChar z : slowo)
        if (!dozwolone.contains(z))
            return false;
    return true;
}

} // namespace

bool Aktywnosc::czyZawieraSlowa(const QStringList& slowa) const
{
    if (slowa.isEmpty())
        return true;
    // The log can be large and is filtered on every keystroke: each text is made only
    // when a word needs it, and at most once. The number and the date hold only a few
    // characters, so a word with any other is not looked for there (the date text is
    // the dearest to make). The short description and the clipboard text are not searched.
    enum { typ, poprzednia, nowa, numer, data, elementu, podelementu, liczbaTekstow };
    std::array<QString, liczbaTekstow> teksty;
    std::array<bool, liczbaTekstow> gotowe{};
    auto tekst = [&](int i) -> const QString& {
        if (!gotowe[i]) {
            switch (i) {
            case typ: teksty[i] = typAktywnosciJakoTekst().toLower(); break;
            case poprzednia: teksty[i] = poprzedniaWartoscJakoTekst().toLower(); break;
            case nowa: teksty[i] = nowaWartoscJakoTekst().toLower(); break;
            case numer: teksty[i] = nrAktywnosciJakoTekst().toLower(); break;
            case data: teksty[i] = dataUtworzeniaJakoTekst().toLower(); break;
            case elementu: teksty[i] = element().toLower(); break;
            default: teksty[i] = podelement().toLower(); break;
            }
            gotowe[i] = true;
        }
        return teksty[i];
    };
    for (const QString& slowo : slowa) {
        const bool wNumerze = czyTylkoZnaki(slowo, u"#a0123456789");
        const bool wDacie = czyTylkoZnaki(slowo, u"0123456789.: -");
        bool znalezione = false;
        for (int i = 0; i < liczbaTekstow && !znalezione; ++i) {
            if ((i == numer && !wNumerze) || (i == data && !wDacie))
                continue;
            znalezione = tekst(i).contains(slowo);
        }
        if (!znalezione)
            return false;
    }
    return true;
}

void Aktywnosc::zapiszWJSON(json& wyjscie) const
{
    wyjscie = json::object();
    wyjscie["type"] = static_cast<std::uint64_t>(typ_);
    wyjscie["id"] = id_;
    wyjscie["uuid"] = uuid;
    wyjscie["number"] = nr_;
    wyjscie["create_date"] = static_cast<std::int64_t>(dataUtworzenia_);
    zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
}

bool Aktywnosc::wczytajZJSON(const json& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    if (!Narzedzia::pobierzWartoscULong(obiekt, "id", id_, Wymagany::tak) && dokument)
        id_ = dokument->aktywnosci.pobierzKolejnyIDAktywnosci();
    if (!Narzedzia::pobierzWartoscULong(obiekt, "number", nr_, Wymagany::tak) && dokument)
        nr_ = dokument->aktywnosci.pobierzKolejnyNrAktywnosci();

    std::string u;
    uuid = Narzedzia::pobierzWartoscStr(obiekt, "uuid", u, Wymagany::tak) ? u : nowyUuid();

    // A time the local-time conversion cannot represent counts as missing.
    std::uint64_t sekundy = 0;
    if (Narzedzia::pobierzWartoscULong(obiekt, "create_date", sekundy, Wymagany::tak)
        && sekundy <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
        && Narzedzia::czyCzasPoprawny(static_cast<std::int64_t>(sekundy)))
        dataUtworzenia_ = static_cast<PunktCzasu>(sekundy);
    else
        dataUtworzenia_ = Narzedzia::teraz();

    return wczytajZJSONPolaDodatkoweAktywnosci(obiekt, komunikaty, dokument);
}

// ---------------------------------------------------------------------------
// AktywnoscWpisu

AktywnoscWpisu::AktywnoscWpisu(TypAktywnosci typ, std::uint64_t id, PunktCzasu czas, Wpis* wpis)
    : Aktywnosc(typ, id, czas), wpis_(wpis)
{
    if (!wpis)
        return;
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
    return wpis_ ? wpis_->numerWpisuJakoTekst() : QStringLiteral("#?");
}

QString AktywnoscWpisu::element() const
{
    return numerWpisuJakoTekst() + QStringLiteral(": ") + tytul_;
}

QString AktywnoscWpisu::podelement() const
{
    return {};
}

bool AktywnoscWpisu::czySpelniaWarunkiFiltru(const QStringList& slowa, std::uint64_t maskaTypowWpisow,
                                             std::uint64_t maskaTypowAktywnosci) const
{
    if ((static_cast<std::uint64_t>(typAktywnosci()) & maskaTypowAktywnosci) == 0)
        return false;
    if ((wartosc(typ_) & maskaTypowWpisow) == 0)
        return false;
    return czyZawieraSlowa(slowa);
}

void AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    if (wpis_)
        wyjscie["story_id"] = wpis_->IDWpisu();
    else if (czyIDWpisuZPliku_)
        wyjscie["story_id"] = IDWpisuZPliku_;
    wyjscie["old_story_data"] = {
        {"type", wartosc(typ_)},
        {"status", wartosc(status_)},
        {"estimation", wartosc(oszacowaniePoczatkowe_)},
        {"current_estimation", wartosc(oszacowanieAktualne_)},
        {"title", utf8(tytul_)},
        {"description", utf8(opis_)},
    };
}

bool AktywnoscWpisu::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                         Dokument* dokument)
{
    std::uint64_t idWpisu = 0;
    if (Narzedzia::pobierzWartoscULong(obiekt, "story_id", idWpisu, Wymagany::tak)) {
        wpis_ = dokument ? dokument->aktywnosci.wpisDoWczytania(dokument, idWpisu) : nullptr;
        IDWpisuZPliku_ = idWpisu;
        czyIDWpisuZPliku_ = true;
    } else {
        wpis_ = nullptr;
        komunikaty.append(tlumaczFormat("ACTIVITY_JSON_LOAD_ERROR_NO_STORY_ID_IN_ACTIVITY_WITH_ID_%s",
                                        {QString::number(IDAktywnosci())}));
    }

    const json* stary = obiektCzlonka(obiekt, "old_story_data");
    if (!stary)
        return false;

    Narzedzia::pobierzWartoscDStr(*stary, "title", tytul_, Wymagany::nie, tlumacz("STORY_TITLE_UNKNOWN"));
    Narzedzia::pobierzWartoscDStr(*stary, "description", opis_, Wymagany::nie);
    typ_ = wczytajElementEnumeracji(*stary, "type", czyWartoscToElementEnumeracjiTypu, wpis_, &Wpis::typWpisu,
                                    TypWpisu{1});
    status_ = wczytajElementEnumeracji(*stary, "status", czyWartoscToElementEnumeracjiStatusu, wpis_,
                                       &Wpis::status, StatusWpisu{1});
    // A card waiting for its estimate cannot have one yet.
    const bool doOszacowania = status_ == StatusWpisu::doOszacowania;
    std::uint64_t v = 0;
    if (Narzedzia::pobierzWartoscULong(*stary, "estimation", v, Wymagany::tak)
        && czyWartoscToElementEnumeracjiOszacowania(v))
        oszacowaniePoczatkowe_ = OszacowanieWpisu{v};
    else if (doOszacowania)
        oszacowaniePoczatkowe_ = OszacowanieWpisu::doOszacowania;
    else
        oszacowaniePoczatkowe_ = wpis_ ? wpis_->oszacowaniePoczatkowe() : OszacowanieWpisu{2};
    if (Narzedzia::pobierzWartoscULong(*stary, "current_estimation", v, Wymagany::tak)
        && czyWartoscToElementEnumeracjiOszacowania(v))
        oszacowanieAktualne_ = OszacowanieWpisu{v};
    else if (doOszacowania)
        oszacowanieAktualne_ = OszacowanieWpisu::doOszacowania;
    else
        oszacowanieAktualne_ = wpis_ ? wpis_->oszacowanieAktualne() : OszacowanieWpisu{2};
    return true;
}

const json* AktywnoscWpisu::wczytajNowyStan(const json& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    if (!AktywnoscWpisu::wczytajZJSONPolaDodatkoweAktywnosci(obiekt, komunikaty, dokument))
        return nullptr;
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

QString AktywnoscWpisDodano::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_ADDED_TYPE_AS_TEXT");
}

QString AktywnoscWpisDodano::poprzedniaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisDodano::nowaWartoscJakoTekst() const
{
    if (wpis_)
        return wpis_->numerWpisuJakoTekst() + u' ' + tytul_ + u'\n' + opis_;
    return QStringLiteral("#?: ") + tytul_ + u'\n' + opis_;
}

QString AktywnoscWpisDodano::krotkiOpisZmiany() const
{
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
    return zlozJakoTekst(false, false);
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoTyp

AktywnoscWpisZmienionoTyp::AktywnoscWpisZmienionoTyp(std::uint64_t id, PunktCzasu czas, Wpis* wpis, TypWpisu stary,
                                                     TypWpisu nowy)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoTyp, id, czas, wpis), nowyTyp_(nowy)
{
    typ_ = stary;
}

AktywnoscWpisZmienionoTyp::AktywnoscWpisZmienionoTyp() : AktywnoscWpisu(TypAktywnosci::wpisZmienionoTyp)
{
}

QString AktywnoscWpisZmienionoTyp::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_TYPE_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscWpisZmienionoTyp::poprzedniaWartoscJakoTekst() const
{
    return tlumaczTyp(typ_);
}

QString AktywnoscWpisZmienionoTyp::nowaWartoscJakoTekst() const
{
    return tlumaczTyp(nowyTyp_);
}

QString AktywnoscWpisZmienionoTyp::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_STORY_TYPE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

const char* AktywnoscWpisZmienionoTyp::ikona() const
{
    return "ikona_aktywn_wpis_edytuj";
}

QString AktywnoscWpisZmienionoTyp::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

bool AktywnoscWpisZmienionoTyp::czySpelniaWarunkiFiltru(const QStringList& slowa, std::uint64_t maskaTypowWpisow,
                                                        std::uint64_t maskaTypowAktywnosci) const
{
    if ((wartosc(nowyTyp_) & maskaTypowWpisow) == 0)
        return false;
    return AktywnoscWpisu::czySpelniaWarunkiFiltru(slowa, maskaTypowWpisow, maskaTypowAktywnosci);
}

void AktywnoscWpisZmienionoTyp::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"type", wartosc(nowyTyp_)}};
}

bool AktywnoscWpisZmienionoTyp::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                                    Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    nowyTyp_ = wczytajElementEnumeracji(*nowy, "type", czyWartoscToElementEnumeracjiTypu, wpis_, &Wpis::typWpisu,
                                        TypWpisu{1});
    return true;
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoTytul

AktywnoscWpisZmienionoTytul::AktywnoscWpisZmienionoTytul(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                         const QString& stary, const QString& nowy)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoTytul, id, czas, wpis), nowyTytul_(nowy)
{
    tytul_ = stary;
}

AktywnoscWpisZmienionoTytul::AktywnoscWpisZmienionoTytul() : AktywnoscWpisu(TypAktywnosci::wpisZmienionoTytul)
{
}

QString AktywnoscWpisZmienionoTytul::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_TITLE_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscWpisZmienionoTytul::poprzedniaWartoscJakoTekst() const
{
    return tytul_;
}

QString AktywnoscWpisZmienionoTytul::nowaWartoscJakoTekst() const
{
    return nowyTytul_;
}

QString AktywnoscWpisZmienionoTytul::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_STORY_TITLE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

const char* AktywnoscWpisZmienionoTytul::ikona() const
{
    return "ikona_aktywn_wpis_zmiana_tytulu";
}

QString AktywnoscWpisZmienionoTytul::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisZmienionoTytul::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"title", utf8(nowyTytul_)}};
}

bool AktywnoscWpisZmienionoTytul::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                                      Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    Narzedzia::pobierzWartoscDStr(*nowy, "title", nowyTytul_, Wymagany::nie, tlumacz("STORY_TITLE_UNKNOWN"));
    return true;
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoOpis

AktywnoscWpisZmienionoOpis::AktywnoscWpisZmienionoOpis(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                       const QString& stary, const QString& nowy)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoOpis, id, czas, wpis), nowyOpis_(nowy)
{
    opis_ = stary;
}

AktywnoscWpisZmienionoOpis::AktywnoscWpisZmienionoOpis() : AktywnoscWpisu(TypAktywnosci::wpisZmienionoOpis)
{
}

QString AktywnoscWpisZmienionoOpis::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_DESCRIPTION_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscWpisZmienionoOpis::poprzedniaWartoscJakoTekst() const
{
    return opis_;
}

QString AktywnoscWpisZmienionoOpis::nowaWartoscJakoTekst() const
{
    return nowyOpis_;
}

QString AktywnoscWpisZmienionoOpis::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_STORY_DESCRIPTION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

const char* AktywnoscWpisZmienionoOpis::ikona() const
{
    return "ikona_aktywn_wpis_zmiana_opisu";
}

QString AktywnoscWpisZmienionoOpis::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisZmienionoOpis::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"description", utf8(nowyOpis_)}};
}

bool AktywnoscWpisZmienionoOpis::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                                     Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    Narzedzia::pobierzWartoscDStr(*nowy, "description", nowyOpis_, Wymagany::nie);
    return true;
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoPoczatkoweOszacowanie

AktywnoscWpisZmienionoPoczatkoweOszacowanie::AktywnoscWpisZmienionoPoczatkoweOszacowanie(
    std::uint64_t id, PunktCzasu czas, Wpis* wpis, OszacowanieWpisu stare, OszacowanieWpisu nowe)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie, id, czas, wpis), noweOszacowanie_(nowe)
{
    oszacowaniePoczatkowe_ = stare;
}

AktywnoscWpisZmienionoPoczatkoweOszacowanie::AktywnoscWpisZmienionoPoczatkoweOszacowanie()
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie)
{
}

QString AktywnoscWpisZmienionoPoczatkoweOszacowanie::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_INITIAL_ESTIMATION_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscWpisZmienionoPoczatkoweOszacowanie::poprzedniaWartoscJakoTekst() const
{
    return tlumaczOszacowanie(oszacowaniePoczatkowe_);
}

QString AktywnoscWpisZmienionoPoczatkoweOszacowanie::nowaWartoscJakoTekst() const
{
    return tlumaczOszacowanie(noweOszacowanie_);
}

QString AktywnoscWpisZmienionoPoczatkoweOszacowanie::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_STORY_INITIAL_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

const char* AktywnoscWpisZmienionoPoczatkoweOszacowanie::ikona() const
{
    return "ikona_aktywn_oszacowanie_zmiana";
}

QString AktywnoscWpisZmienionoPoczatkoweOszacowanie::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisZmienionoPoczatkoweOszacowanie::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"estimation", wartosc(noweOszacowanie_)}};
}

bool AktywnoscWpisZmienionoPoczatkoweOszacowanie::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt,
                                                                                      QStringList& komunikaty,
                                                                                      Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    noweOszacowanie_ = wczytajElementEnumeracji(*nowy, "estimation", czyWartoscToElementEnumeracjiOszacowania, wpis_,
                                                &Wpis::oszacowaniePoczatkowe, OszacowanieWpisu{2});
    return true;
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoAktualneOszacowanie

AktywnoscWpisZmienionoAktualneOszacowanie::AktywnoscWpisZmienionoAktualneOszacowanie(std::uint64_t id,
                                                                                     PunktCzasu czas, Wpis* wpis,
                                                                                     OszacowanieWpisu stare,
                                                                                     OszacowanieWpisu nowe)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoAktualneOszacowanie, id, czas, wpis), noweOszacowanie_(nowe)
{
    oszacowanieAktualne_ = stare;
}

AktywnoscWpisZmienionoAktualneOszacowanie::AktywnoscWpisZmienionoAktualneOszacowanie()
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoAktualneOszacowanie)
{
}

QString AktywnoscWpisZmienionoAktualneOszacowanie::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscWpisZmienionoAktualneOszacowanie::poprzedniaWartoscJakoTekst() const
{
    return tlumaczOszacowanie(oszacowanieAktualne_);
}

QString AktywnoscWpisZmienionoAktualneOszacowanie::nowaWartoscJakoTekst() const
{
    return tlumaczOszacowanie(noweOszacowanie_);
}

QString AktywnoscWpisZmienionoAktualneOszacowanie::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_STORY_CURRENT_ESTIMATION_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

const char* AktywnoscWpisZmienionoAktualneOszacowanie::ikona() const
{
    return "ikona_aktywn_oszacowanie_zmiana";
}

QString AktywnoscWpisZmienionoAktualneOszacowanie::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisZmienionoAktualneOszacowanie::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"current_estimation", wartosc(noweOszacowanie_)}};
}

bool AktywnoscWpisZmienionoAktualneOszacowanie::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt,
                                                                                    QStringList& komunikaty,
                                                                                    Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    noweOszacowanie_ = wczytajElementEnumeracji(*nowy, "current_estimation", czyWartoscToElementEnumeracjiOszacowania,
                                                wpis_, &Wpis::oszacowanieAktualne, OszacowanieWpisu{2});
    return true;
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoStatus

AktywnoscWpisZmienionoStatus::AktywnoscWpisZmienionoStatus(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                           StatusWpisu stary, StatusWpisu nowy)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoStatus, id, czas, wpis), nowyStatus_(nowy)
{
    status_ = stary;
}

AktywnoscWpisZmienionoStatus::AktywnoscWpisZmienionoStatus() : AktywnoscWpisu(TypAktywnosci::wpisZmienionoStatus)
{
}

QString AktywnoscWpisZmienionoStatus::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_STATE_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscWpisZmienionoStatus::poprzedniaWartoscJakoTekst() const
{
    return tlumaczStatus(status_);
}

QString AktywnoscWpisZmienionoStatus::nowaWartoscJakoTekst() const
{
    return tlumaczStatus(nowyStatus_);
}

QString AktywnoscWpisZmienionoStatus::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_STORY_STATE_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

const char* AktywnoscWpisZmienionoStatus::ikona() const
{
    return "ikona_aktywn_wpis_zmiana_statusu";
}

QString AktywnoscWpisZmienionoStatus::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisZmienionoStatus::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"status", wartosc(nowyStatus_)}};
}

bool AktywnoscWpisZmienionoStatus::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                                       Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    nowyStatus_ = wczytajElementEnumeracji(*nowy, "status", czyWartoscToElementEnumeracjiStatusu, wpis_,
                                           &Wpis::status, StatusWpisu{1});
    return true;
}

// ---------------------------------------------------------------------------
// AktywnoscWpisDodanoKomentarz

AktywnoscWpisDodanoKomentarz::AktywnoscWpisDodanoKomentarz(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                           Komentarz* komentarz)
    : AktywnoscWpisu(TypAktywnosci::wpisDodanoKomentarz, id, czas, wpis),
      komentarz_(komentarz),
      trescKomentarza_(komentarz->tresc())
{
}

AktywnoscWpisDodanoKomentarz::AktywnoscWpisDodanoKomentarz() : AktywnoscWpisu(TypAktywnosci::wpisDodanoKomentarz)
{
}

QString AktywnoscWpisDodanoKomentarz::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_STORY_COMMENT_ADDED_TYPE_AS_TEXT");
}

QString AktywnoscWpisDodanoKomentarz::poprzedniaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisDodanoKomentarz::nowaWartoscJakoTekst() const
{
    return komentarz_->nrKomentarzaJakoTekst() + u'\n' + trescKomentarza_;
}

QString AktywnoscWpisDodanoKomentarz::krotkiOpisZmiany() const
{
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
    wyjscie["new_story_data"] = {{"id", komentarz_->IDKomentarza()}, {"text", utf8(trescKomentarza_)}};
}

bool AktywnoscWpisDodanoKomentarz::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                                       Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    std::uint64_t id = 0;
    if (!Narzedzia::pobierzWartoscULong(*nowy, "id", id, Wymagany::tak))
        return false;
    komentarz_ = dokument ? dokument->aktywnosci.komentarzDoWczytania(dokument, id) : nullptr;
    if (!komentarz_)
        return false;
    Narzedzia::pobierzWartoscDStr(*nowy, "text", trescKomentarza_, Wymagany::nie);
    return true;
}

// ---------------------------------------------------------------------------
// AktywnoscWpisDodanoElementListyKontrolnej

AktywnoscWpisDodanoElementListyKontrolnej::AktywnoscWpisDodanoElementListyKontrolnej(std::uint64_t id,
                                                                                     PunktCzasu czas, Wpis* wpis,
                                                                                     ElementListyKontrolnej* element)
    : AktywnoscWpisu(TypAktywnosci::wpisDodanoElementListyKontrolnej, id, czas, wpis),
      trescElementu_(element->nazwa()),
      uuidElementu_(element->uuid)
{
}

AktywnoscWpisDodanoElementListyKontrolnej::AktywnoscWpisDodanoElementListyKontrolnej()
    : AktywnoscWpisu(TypAktywnosci::wpisDodanoElementListyKontrolnej)
{
}

QString AktywnoscWpisDodanoElementListyKontrolnej::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_CARD_CHECKLIST_ITEM_ADDED_TYPE_AS_TEXT");
}

QString AktywnoscWpisDodanoElementListyKontrolnej::poprzedniaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisDodanoElementListyKontrolnej::nowaWartoscJakoTekst() const
{
    return trescElementu_;
}

QString AktywnoscWpisDodanoElementListyKontrolnej::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_CARD_CHECKLIST_ITEM_ADDED_SHORT_DESC_WITH_CONTENT_%s", {trescElementu_});
}

const char* AktywnoscWpisDodanoElementListyKontrolnej::ikona() const
{
    return "ikona_aktywn_checklista";
}

QString AktywnoscWpisDodanoElementListyKontrolnej::podelement() const
{
    return trescElementu_;
}

QString AktywnoscWpisDodanoElementListyKontrolnej::jakoTekst() const
{
    return zlozJakoTekst(true, true);
}

void AktywnoscWpisDodanoElementListyKontrolnej::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"uuid", uuidElementu_}, {"text", utf8(trescElementu_)}};
}

bool AktywnoscWpisDodanoElementListyKontrolnej::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt,
                                                                                    QStringList& komunikaty,
                                                                                    Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    Narzedzia::pobierzWartoscStr(*nowy, "uuid", uuidElementu_, Wymagany::nie);
    return Narzedzia::pobierzWartoscDStr(*nowy, "text", trescElementu_, Wymagany::tak);
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej

AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(
    std::uint64_t id, PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element, bool stare, bool nowe)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej, id, czas, wpis),
      trescElementu_(element->nazwa()),
      uuidElementu_(element->uuid),
      staraWartosc_(stare),
      nowaWartosc_(nowe)
{
}

AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej()
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej)
{
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_CARD_CHECKLIST_ITEM_CHECK_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::poprzedniaWartoscJakoTekst() const
{
    return tlumacz(staraWartosc_ ? "CHECKLIST_CHECKED" : "CHECKLIST_UNCHECKED");
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::nowaWartoscJakoTekst() const
{
    return tlumacz(nowaWartosc_ ? "CHECKLIST_CHECKED" : "CHECKLIST_UNCHECKED");
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_CARD_CHECKLIST_ITEM_CHECK_CHANGED_SHORT_DESC_FROM_%s_TO_%s",
                         {poprzedniaWartoscJakoTekst(), nowaWartoscJakoTekst()});
}

const char* AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::ikona() const
{
    return "ikona_aktywn_checklista";
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::podelement() const
{
    return trescElementu_;
}

QString AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::jakoTekst() const
{
    return zlozJakoTekst(true, true);
}

void AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::zapiszWJSONPolaDodatkoweAktywnosci(
    json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {
        {"uuid", uuidElementu_},
        {"text", utf8(trescElementu_)},
        {"old_check_value", staraWartosc_ ? "true" : "false"},
        {"new_check_value", nowaWartosc_ ? "true" : "false"},
    };
}

bool AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej::wczytajZJSONPolaDodatkoweAktywnosci(
    const json& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    Narzedzia::pobierzWartoscStr(*nowy, "uuid", uuidElementu_, Wymagany::nie);
    Narzedzia::pobierzWartoscDStr(*nowy, "text", trescElementu_, Wymagany::nie);
    // The flags are strings; a JSON boolean is not accepted.
    return Narzedzia::pobierzWartoscBln(*nowy, "old_check_value", staraWartosc_, Wymagany::tak)
           && Narzedzia::pobierzWartoscBln(*nowy, "new_check_value", nowaWartosc_, Wymagany::tak);
}

// ---------------------------------------------------------------------------
// AktywnoscWpisZmienionoTrescElementListyKontrolnej

AktywnoscWpisZmienionoTrescElementListyKontrolnej::AktywnoscWpisZmienionoTrescElementListyKontrolnej(
    std::uint64_t id, PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element, const QString& stara,
    const QString& nowa)
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej, id, czas, wpis),
      staraTresc_(stara),
      nowaTresc_(nowa),
      uuidElementu_(element->uuid)
{
}

AktywnoscWpisZmienionoTrescElementListyKontrolnej::AktywnoscWpisZmienionoTrescElementListyKontrolnej()
    : AktywnoscWpisu(TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej)
{
}

QString AktywnoscWpisZmienionoTrescElementListyKontrolnej::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_CARD_CHECKLIST_ITEM_TEXT_EDITED_TYPE_AS_TEXT");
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

const char* AktywnoscWpisZmienionoTrescElementListyKontrolnej::ikona() const
{
    return "ikona_aktywn_checklista";
}

QString AktywnoscWpisZmienionoTrescElementListyKontrolnej::podelement() const
{
    return staraTresc_ + QStringLiteral(" / ") + nowaTresc_;
}

QString AktywnoscWpisZmienionoTrescElementListyKontrolnej::jakoTekst() const
{
    return zlozJakoTekst(true, true);
}

void AktywnoscWpisZmienionoTrescElementListyKontrolnej::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {
        {"uuid", uuidElementu_},
        {"old_text_value", utf8(staraTresc_)},
        {"new_text_value", utf8(nowaTresc_)},
    };
}

bool AktywnoscWpisZmienionoTrescElementListyKontrolnej::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt,
                                                                                            QStringList& komunikaty,
                                                                                            Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    Narzedzia::pobierzWartoscStr(*nowy, "uuid", uuidElementu_, Wymagany::nie);
    return Narzedzia::pobierzWartoscDStr(*nowy, "old_text_value", staraTresc_, Wymagany::tak)
           && Narzedzia::pobierzWartoscDStr(*nowy, "new_text_value", nowaTresc_, Wymagany::tak);
}

// ---------------------------------------------------------------------------
// AktywnoscWpisUsunietoElementListyKontrolnej

AktywnoscWpisUsunietoElementListyKontrolnej::AktywnoscWpisUsunietoElementListyKontrolnej(
    std::uint64_t id, PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element)
    : AktywnoscWpisu(TypAktywnosci::wpisUsunietoElementListyKontrolnej, id, czas, wpis),
      trescElementu_(element->nazwa()),
      uuidElementu_(element->uuid)
{
}

AktywnoscWpisUsunietoElementListyKontrolnej::AktywnoscWpisUsunietoElementListyKontrolnej()
    : AktywnoscWpisu(TypAktywnosci::wpisUsunietoElementListyKontrolnej)
{
}

QString AktywnoscWpisUsunietoElementListyKontrolnej::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_CARD_CHECKLIST_ITEM_REMOVED_TYPE_AS_TEXT");
}

QString AktywnoscWpisUsunietoElementListyKontrolnej::poprzedniaWartoscJakoTekst() const
{
    return trescElementu_;
}

QString AktywnoscWpisUsunietoElementListyKontrolnej::nowaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisUsunietoElementListyKontrolnej::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_CARD_CHECKLIST_ITEM_REMOVED_SHORT_DESC_WITH_CONTENT_%s", {trescElementu_});
}

const char* AktywnoscWpisUsunietoElementListyKontrolnej::ikona() const
{
    return "ikona_aktywn_checklista";
}

QString AktywnoscWpisUsunietoElementListyKontrolnej::podelement() const
{
    return trescElementu_;
}

QString AktywnoscWpisUsunietoElementListyKontrolnej::jakoTekst() const
{
    return zlozJakoTekst(true, true);
}

void AktywnoscWpisUsunietoElementListyKontrolnej::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"uuid", uuidElementu_}, {"text", utf8(trescElementu_)}};
}

bool AktywnoscWpisUsunietoElementListyKontrolnej::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt,
                                                                                      QStringList& komunikaty,
                                                                                      Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy)
        return false;
    Narzedzia::pobierzWartoscStr(*nowy, "uuid", uuidElementu_, Wymagany::nie);
    return Narzedzia::pobierzWartoscDStr(*nowy, "text", trescElementu_, Wymagany::tak);
}

// ---------------------------------------------------------------------------
// The three link records

namespace {

// "id" must name a link of the document; "name" and "target" default to empty.
Link* wczytajLink(const json& nowy, Dokument* dokument)
{
    std::uint64_t id = 0;
    if (!Narzedzia::pobierzWartoscULong(nowy, "id", id, Wymagany::tak))
        return nullptr;
    return dokument ? dokument->aktywnosci.linkDoWczytania(dokument, id) : nullptr;
}

} // namespace

AktywnoscWpisDodanoLink::AktywnoscWpisDodanoLink(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link)
    : AktywnoscWpisu(TypAktywnosci::wpisDodanoLink, id, czas, wpis),
      link_(link),
      cel_(link->cel()),
      nazwa_(link->nazwa())
{
}

AktywnoscWpisDodanoLink::AktywnoscWpisDodanoLink() : AktywnoscWpisu(TypAktywnosci::wpisDodanoLink)
{
}

QString AktywnoscWpisDodanoLink::typAktywnosciJakoTekst() const
{
    return tlumacz(czyPlikWFStore(link_) ? "ACTIVITY_CARD_FILE_ADDED_TYPE_AS_TEXT"
                                         : "ACTIVITY_CARD_LINK_ADDED_TYPE_AS_TEXT");
}

QString AktywnoscWpisDodanoLink::poprzedniaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisDodanoLink::nowaWartoscJakoTekst() const
{
    return tekstLinku(nazwa_, cel_);
}

QString AktywnoscWpisDodanoLink::krotkiOpisZmiany() const
{
    return tlumaczFormat(czyPlikWFStore(link_) ? "ACTIVITY_CARD_FILE_ADDED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s"
                                               : "ACTIVITY_CARD_LINK_ADDED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
                         {nazwa_, cel_});
}

const char* AktywnoscWpisDodanoLink::ikona() const
{
    return "ikona_aktywn_link_lub_plik";
}

QString AktywnoscWpisDodanoLink::podelement() const
{
    return tekstLinku(nazwa_, cel_);
}

QString AktywnoscWpisDodanoLink::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisDodanoLink::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"id", link_->IDLinku()}, {"name", utf8(nazwa_)}, {"target", utf8(cel_)}};
}

bool AktywnoscWpisDodanoLink::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                                  Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy || !(link_ = wczytajLink(*nowy, dokument)))
        return false;
    Narzedzia::pobierzWartoscDStr(*nowy, "name", nazwa_, Wymagany::nie);
    Narzedzia::pobierzWartoscDStr(*nowy, "target", cel_, Wymagany::nie);
    return true;
}

AktywnoscWpisUsunietoLink::AktywnoscWpisUsunietoLink(std::uint64_t id, PunktCzasu czas, Wpis* wpis, Link* link)
    : AktywnoscWpisu(TypAktywnosci::wpisUsunietoLink, id, czas, wpis),
      link_(link),
      cel_(link->cel()),
      nazwa_(link->nazwa())
{
}

AktywnoscWpisUsunietoLink::AktywnoscWpisUsunietoLink() : AktywnoscWpisu(TypAktywnosci::wpisUsunietoLink)
{
}

QString AktywnoscWpisUsunietoLink::typAktywnosciJakoTekst() const
{
    return tlumacz(czyPlikWFStore(link_) ? "ACTIVITY_CARD_FILE_DELETED_TYPE_AS_TEXT"
                                         : "ACTIVITY_CARD_LINK_DELETED_TYPE_AS_TEXT");
}

QString AktywnoscWpisUsunietoLink::poprzedniaWartoscJakoTekst() const
{
    return tekstLinku(nazwa_, cel_);
}

QString AktywnoscWpisUsunietoLink::nowaWartoscJakoTekst() const
{
    return {};
}

QString AktywnoscWpisUsunietoLink::krotkiOpisZmiany() const
{
    return tlumaczFormat(czyPlikWFStore(link_) ? "ACTIVITY_CARD_FILE_DELETED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s"
                                               : "ACTIVITY_CARD_LINK_DELETED_SHORT_DESC_WITH_NAME_%s_AND_TARGET_%s",
                         {nazwa_, cel_});
}

const char* AktywnoscWpisUsunietoLink::ikona() const
{
    return "ikona_aktywn_link_lub_plik";
}

QString AktywnoscWpisUsunietoLink::podelement() const
{
    return tekstLinku(nazwa_, cel_);
}

QString AktywnoscWpisUsunietoLink::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

void AktywnoscWpisUsunietoLink::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {{"id", link_->IDLinku()}, {"name", utf8(nazwa_)}, {"target", utf8(cel_)}};
}

bool AktywnoscWpisUsunietoLink::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList& komunikaty,
                                                                    Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy || !(link_ = wczytajLink(*nowy, dokument)))
        return false;
    Narzedzia::pobierzWartoscDStr(*nowy, "name", nazwa_, Wymagany::nie);
    Narzedzia::pobierzWartoscDStr(*nowy, "target", cel_, Wymagany::nie);
    return true;
}

AktywnoscWpisZmieninoNazweLinku::AktywnoscWpisZmieninoNazweLinku(std::uint64_t id, PunktCzasu czas, Wpis* wpis,
                                                                 Link* link, const QString& staraNazwa,
                                                                 const QString& nowaNazwa)
    : AktywnoscWpisu(TypAktywnosci::wpisZmieninoNazweLinku, id, czas, wpis),
      link_(link),
      cel_(link->cel()),
      staraNazwa_(staraNazwa),
      nowaNazwa_(nowaNazwa)
{
}

AktywnoscWpisZmieninoNazweLinku::AktywnoscWpisZmieninoNazweLinku()
    : AktywnoscWpisu(TypAktywnosci::wpisZmieninoNazweLinku)
{
}

QString AktywnoscWpisZmieninoNazweLinku::typAktywnosciJakoTekst() const
{
    return tlumacz(czyPlikWFStore(link_) ? "ACTIVITY_CARD_FILE_NAME_CHANGED_TYPE_AS_TEXT"
                                         : "ACTIVITY_CARD_LINK_NAME_CHANGED_TYPE_AS_TEXT");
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
    return tlumaczFormat(czyPlikWFStore(link_) ? "ACTIVITY_CARD_FILE_NAME_CHANGED_SHORT_DESC_FROM_NAME_%s_TO_%s"
                                               : "ACTIVITY_CARD_LINK_NAME_CHANGED_SHORT_DESC_FROM_NAME_%s_TO_%s",
                         {staraNazwa_, nowaNazwa_});
}

const char* AktywnoscWpisZmieninoNazweLinku::ikona() const
{
    return "ikona_aktywn_link_lub_plik";
}

QString AktywnoscWpisZmieninoNazweLinku::podelement() const
{
    return tekstLinku(nowaNazwa_, cel_);
}

QString AktywnoscWpisZmieninoNazweLinku::jakoTekst() const
{
    return zlozJakoTekst(true, true);
}

void AktywnoscWpisZmieninoNazweLinku::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    AktywnoscWpisu::zapiszWJSONPolaDodatkoweAktywnosci(wyjscie);
    wyjscie["new_story_data"] = {
        {"id", link_->IDLinku()},
        {"old_name", utf8(staraNazwa_)},
        {"new_name", utf8(nowaNazwa_)},
        {"target", utf8(cel_)},
    };
}

bool AktywnoscWpisZmieninoNazweLinku::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt,
                                                                          QStringList& komunikaty,
                                                                          Dokument* dokument)
{
    const json* nowy = wczytajNowyStan(obiekt, komunikaty, dokument);
    if (!nowy || !(link_ = wczytajLink(*nowy, dokument)))
        return false;
    Narzedzia::pobierzWartoscDStr(*nowy, "old_name", staraNazwa_, Wymagany::nie);
    Narzedzia::pobierzWartoscDStr(*nowy, "new_name", nowaNazwa_, Wymagany::nie);
    Narzedzia::pobierzWartoscDStr(*nowy, "target", cel_, Wymagany::nie);
    return true;
}

// ---------------------------------------------------------------------------
// The two project records

namespace {

bool czySpelniaWarunkiFiltruProjektu(TypAktywnosci typ, std::uint64_t maskaTypowAktywnosci)
{
    return (static_cast<std::uint64_t>(typ) & maskaTypowAktywnosci) != 0;
}

// "old_data" and then "new_data" must be objects; `klucz` in each is optional.
bool wczytajStaraINowaWartosc(const json& obiekt, const char* klucz, const QString& domyslna, QString& stara,
                              QString& nowa)
{
    const json* staraDana = obiektCzlonka(obiekt, "old_data");
    if (!staraDana)
        return false;
    const json* nowaDana = obiektCzlonka(obiekt, "new_data");
    if (!nowaDana)
        return false;
    Narzedzia::pobierzWartoscDStr(*staraDana, klucz, stara, Wymagany::nie, domyslna);
    Narzedzia::pobierzWartoscDStr(*nowaDana, klucz, nowa, Wymagany::nie, domyslna);
    return true;
}

} // namespace

AktywnoscProjektZmienionoNazwe::AktywnoscProjektZmienionoNazwe(std::uint64_t id, PunktCzasu czas,
                                                               const QString& stara, const QString& nowa)
    : Aktywnosc(TypAktywnosci::projektZmienionoNazwe, id, czas), staraNazwa_(stara), nowaNazwa_(nowa)
{
}

AktywnoscProjektZmienionoNazwe::AktywnoscProjektZmienionoNazwe() : Aktywnosc(TypAktywnosci::projektZmienionoNazwe)
{
}

QString AktywnoscProjektZmienionoNazwe::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_PROJECT_NAME_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscProjektZmienionoNazwe::poprzedniaWartoscJakoTekst() const
{
    return staraNazwa_;
}

QString AktywnoscProjektZmienionoNazwe::nowaWartoscJakoTekst() const
{
    return nowaNazwa_;
}

QString AktywnoscProjektZmienionoNazwe::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_PROJECT_NAME_CHANGED_SHORT_DESC_FROM_%s_TO_%s", {staraNazwa_, nowaNazwa_});
}

const char* AktywnoscProjektZmienionoNazwe::ikona() const
{
    return "ikona_aktywn_projekt_edycja_danych";
}

QString AktywnoscProjektZmienionoNazwe::element() const
{
    return tlumacz("ACTIVITY_ELEMENT_PROJECT");
}

QString AktywnoscProjektZmienionoNazwe::podelement() const
{
    return {};
}

QString AktywnoscProjektZmienionoNazwe::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

bool AktywnoscProjektZmienionoNazwe::czySpelniaWarunkiFiltru(const QStringList& slowa, std::uint64_t,
                                                             std::uint64_t maskaTypowAktywnosci) const
{
    return czySpelniaWarunkiFiltruProjektu(typAktywnosci(), maskaTypowAktywnosci) && czyZawieraSlowa(slowa);
}

void AktywnoscProjektZmienionoNazwe::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    wyjscie["old_data"] = {{"name", utf8(staraNazwa_)}};
    wyjscie["new_data"] = {{"name", utf8(nowaNazwa_)}};
}

bool AktywnoscProjektZmienionoNazwe::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList&,
                                                                         Dokument*)
{
    return wczytajStaraINowaWartosc(obiekt, "name", tlumacz("STORY_TITLE_UNKNOWN"), staraNazwa_, nowaNazwa_);
}

AktywnoscProjektZmienionoOpis::AktywnoscProjektZmienionoOpis(std::uint64_t id, PunktCzasu czas,
                                                             const QString& stary, const QString& nowy)
    : Aktywnosc(TypAktywnosci::projektZmienionoOpis, id, czas), staryOpis_(stary), nowyOpis_(nowy)
{
}

AktywnoscProjektZmienionoOpis::AktywnoscProjektZmienionoOpis() : Aktywnosc(TypAktywnosci::projektZmienionoOpis)
{
}

QString AktywnoscProjektZmienionoOpis::typAktywnosciJakoTekst() const
{
    return tlumacz("ACTIVITY_PROJECT_DESCRIPTION_CHANGED_TYPE_AS_TEXT");
}

QString AktywnoscProjektZmienionoOpis::poprzedniaWartoscJakoTekst() const
{
    return staryOpis_;
}

QString AktywnoscProjektZmienionoOpis::nowaWartoscJakoTekst() const
{
    return nowyOpis_;
}

QString AktywnoscProjektZmienionoOpis::krotkiOpisZmiany() const
{
    return tlumaczFormat("ACTIVITY_PROJECT_DESCRIPTION_CHANGED_SHORT_DESC_FROM_%s_TO_%s", {staryOpis_, nowyOpis_});
}

const char* AktywnoscProjektZmienionoOpis::ikona() const
{
    return "ikona_aktywn_projekt_edycja_danych";
}

QString AktywnoscProjektZmienionoOpis::element() const
{
    return tlumacz("ACTIVITY_ELEMENT_PROJECT");
}

QString AktywnoscProjektZmienionoOpis::podelement() const
{
    return {};
}

QString AktywnoscProjektZmienionoOpis::jakoTekst() const
{
    return zlozJakoTekst(false, true);
}

bool AktywnoscProjektZmienionoOpis::czySpelniaWarunkiFiltru(const QStringList& slowa, std::uint64_t,
                                                            std::uint64_t maskaTypowAktywnosci) const
{
    return czySpelniaWarunkiFiltruProjektu(typAktywnosci(), maskaTypowAktywnosci) && czyZawieraSlowa(slowa);
}

void AktywnoscProjektZmienionoOpis::zapiszWJSONPolaDodatkoweAktywnosci(json& wyjscie) const
{
    wyjscie["old_data"] = {{"description", utf8(staryOpis_)}};
    wyjscie["new_data"] = {{"description", utf8(nowyOpis_)}};
}

bool AktywnoscProjektZmienionoOpis::wczytajZJSONPolaDodatkoweAktywnosci(const json& obiekt, QStringList&,
                                                                        Dokument*)
{
    return wczytajStaraINowaWartosc(obiekt, "description", QString(), staryOpis_, nowyOpis_);
}

// ---------------------------------------------------------------------------
// ListaAktywnosci

std::uint64_t ListaAktywnosci::liczbaAktywnosci() const
{
    return aktywnosci_.size();
}

Aktywnosc* ListaAktywnosci::pobierzAktywnoscOIndeksie(std::uint64_t indeks) const
{
    return aktywnosci_[indeks];
}

void ListaAktywnosci::odlaczWszystkieAktywnosci()
{
    aktywnosci_.clear();
}

void ListaAktywnosci::dodajAktywnosc(Aktywnosc* aktywnosc)
{
    aktywnosci_.push_back(aktywnosc);
}
