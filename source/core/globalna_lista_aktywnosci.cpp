/*
 * Keeps the project's activity log as a vector of owned records, with a parallel vector of filter
 * features that holds one entry per record at the same index, plus two counters for record IDs and
 * numbers. Records arrive in two ways. The factories build a record, take an ID, add it through
 * przyjmij, then number it and attach it to its card. Loading reads each object in the section's
 * items, builds a record of its type and hands it to przyjmij in file order. While a section
 * loads, IndeksyWczytywania maps the IDs of cards, comments and links so records resolve them
 * without searching the document's lists. Saving writes both counters and every record in log
 * order.
 */
#include "core/globalna_lista_aktywnosci.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

using nlohmann::json;

namespace {
constexpr const char* plikZrodlowy = "source/core/globalna_lista_aktywnosci";
}

// These are ID-to-item maps over one document, built once per loaded section. The dokument field
// records which document they describe, so a lookup for any other document bypasses them.
struct GlobalnaListaAktywnosci::IndeksyWczytywania {
    const Dokument* dokument;
    std::unordered_map<std::uint64_t, Wpis*> wpisy;
    std::unordered_map<std::uint64_t, Komentarz*> komentarze;
    std::unordered_map<std::uint64_t, Link*> linki;

    // The first item with an ID wins, as in the lists' own lookups.
    explicit IndeksyWczytywania(const Dokument& d) : dokument(&d)
    {
        // The card lists are scanned in this fixed order, so when two lists hold the same card ID,
        // the card from the earlier list is the one found.
        for (const GlobalnaListaWpisow* l :
             {&d.globalnaListaNowe, &d.globalnaListaZaakceptowane, &d.globalnaListaWTrakcie, &d.globalnaListaZrobione,
              &d.globalnaListaArchiwum, &d.globalnaListaUsuniete})
            for (std::uint64_t i = 0; i < l->liczbaWpisow(); ++i) {
                Wpis* w = l->wpisOIndeksie(i);
                wpisy.try_emplace(w->IDWpisu(), w);
            }
        for (std::uint64_t i = 0; i < d.komentarze.liczbaKomentarzy(); ++i) {
            Komentarz* k = d.komentarze.pobierzKomentarzOIndeksie(i);
            komentarze.try_emplace(k->IDKomentarza(), k);
        }
        for (std::uint64_t i = 0; i < d.linki.liczbaLinkow(); ++i) {
            Link* l = d.linki.pobierzLinkOIndeksie(i);
            linki.try_emplace(l->IDLinku(), l);
        }
    }

    // Returns null for an absent ID and, unlike operator[], adds no entry to the map.
    template <class T>
    static T* znajdz(const std::unordered_map<std::uint64_t, T*>& mapa, std::uint64_t id)
    {
        auto it = mapa.find(id);
        return it == mapa.end() ? nullptr : it->second;
    }
};

GlobalnaListaAktywnosci::GlobalnaListaAktywnosci(Dokument* dokument) : dokument_(dokument)
{
    // This is only a capacity hint; the log starts empty.
    aktywnosci_.reserve(1000);
}

GlobalnaListaAktywnosci::~GlobalnaListaAktywnosci()
{
    // The destructor goes through the same reset as an explicit clear, so the counters and masks
    // are zeroed as well.
    usunWszystkieAktywnosci();
}

std::uint64_t GlobalnaListaAktywnosci::liczbaAktywnosci() const
{
    return aktywnosci_.size();
}

Aktywnosc* GlobalnaListaAktywnosci::pobierzAktywnoscOIndeksie(std::uint64_t indeks) const
{
    return aktywnosci_[indeks].get();
}

void GlobalnaListaAktywnosci::przyjmij(std::unique_ptr<Aktywnosc> aktywnosc)
{
    // The features are added first and removed again if the record's push throws. That keeps
    // cechy_ and aktywnosci_ the same size, so one index names both a record and its features.
    cechy_.emplace_back(*aktywnosc);
    try {
        aktywnosci_.push_back(std::move(aktywnosc));
    } catch (...) {
        cechy_.pop_back();
        throw;
    }
    // Masks are noted only after both pushes have succeeded.
    zanotujMaski(*aktywnosci_.back());
}

const CechyDoFiltru* GlobalnaListaAktywnosci::cechyDoFiltru() const
{
    // A size mismatch yields null, so a filter never reads features that do not line up with the
    // records.
    return cechy_.size() == aktywnosci_.size() ? cechy_.data() : nullptr;
}

template <class T, class... Argumenty>
T* GlobalnaListaAktywnosci::dodajAktywnoscWpisu(PunktCzasu czas, Wpis* wpis, Argumenty&&... argumenty)
{
    // The card is checked before anything else, so a null card takes no ID and leaves the log
    // unchanged.
    if (!wpis)
        return nullptr;
    // Both counters are checked up front, so neither the ID taken below nor the number taken after
    // przyjmij can fail midway. A throw here leaves the log and both counters as they were.
    wymagajMiejscaNaZapisy(1);
    auto aktywnosc = std::make_unique<T>(pobierzKolejnyIDAktywnosci(), czas, wpis,
                                         std::forward<Argumenty>(argumenty)...);
    T* a = aktywnosc.get();
    przyjmij(std::move(aktywnosc));
    zmienionoZawartosc();
    // The number is taken after the record is in the log. For example, with ostatnieIDAktywnosci
    // 41 and ostatniNrAktywnosci 7, the record gets ID 42 and number 8, and the counters then hold
    // 42 and 8.
    a->nrAktywnosci(pobierzKolejnyNrAktywnosci());
    // The card receives only a pointer; the log keeps ownership.
    wpis->zlinkujAktywnoscZWpisem(a);
    return a;
}

template <class T, class... Argumenty>
T* GlobalnaListaAktywnosci::dodajAktywnoscProjektu(PunktCzasu czas, Argumenty&&... argumenty)
{
    // These are the same steps as for card records, without the null check and without linking to
    // a card.
    wymagajMiejscaNaZapisy(1);
    auto aktywnosc = std::make_unique<T>(pobierzKolejnyIDAktywnosci(), czas, std::forward<Argumenty>(argumenty)...);
    T* a = aktywnosc.get();
    przyjmij(std::move(aktywnosc));
    zmienionoZawartosc();
    a->nrAktywnosci(pobierzKolejnyNrAktywnosci());
    return a;
}

AktywnoscWpisDodano* GlobalnaListaAktywnosci::dodajAktywnoscWpisDodano(PunktCzasu czas, Wpis* wpis)
{
    return dodajAktywnoscWpisu<AktywnoscWpisDodano>(czas, wpis);
}

AktywnoscWpisZmienionoTyp* GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoTyp(PunktCzasu czas, Wpis* wpis,
                                                                                   TypWpisu stary, TypWpisu nowy)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoTyp>(czas, wpis, stary, nowy);
}

AktywnoscWpisZmienionoTytul* GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoTytul(PunktCzasu czas, Wpis* wpis,
                                                                                       const QString& stary,
                                                                                       const QString& nowy)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoTytul>(czas, wpis, stary, nowy);
}

AktywnoscWpisZmienionoOpis* GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoOpis(PunktCzasu czas, Wpis* wpis,
                                                                                     const QString& stary,
                                                                                     const QString& nowy)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoOpis>(czas, wpis, stary, nowy);
}

AktywnoscWpisZmienionoPoczatkoweOszacowanie*
GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(PunktCzasu czas, Wpis* wpis,
                                                                          OszacowanieWpisu stare, OszacowanieWpisu nowe)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoPoczatkoweOszacowanie>(czas, wpis, stare, nowe);
}

AktywnoscWpisZmienionoAktualneOszacowanie*
GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoAktualneOszacowanie(PunktCzasu czas, Wpis* wpis,
                                                                        OszacowanieWpisu stare, OszacowanieWpisu nowe)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoAktualneOszacowanie>(czas, wpis, stare, nowe);
}

AktywnoscWpisZmienionoStatus* GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoStatus(PunktCzasu czas, Wpis* wpis,
                                                                                         StatusWpisu stary,
                                                                                         StatusWpisu nowy)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoStatus>(czas, wpis, stary, nowy);
}

AktywnoscWpisDodanoKomentarz* GlobalnaListaAktywnosci::dodajAktywnoscWpisDodanoKomentarz(PunktCzasu czas, Wpis* wpis,
                                                                                         Komentarz* komentarz)
{
    return dodajAktywnoscWpisu<AktywnoscWpisDodanoKomentarz>(czas, wpis, komentarz);
}

AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej*
GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(PunktCzasu czas, Wpis* wpis,
                                                                                      ElementListyKontrolnej* element,
                                                                                      bool stare, bool nowe)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej>(czas, wpis, element, stare,
                                                                                        nowe);
}

AktywnoscWpisUsunietoElementListyKontrolnej*
GlobalnaListaAktywnosci::dodajAktywnoscWpisUsunietoElementListyKontrolnej(PunktCzasu czas, Wpis* wpis,
                                                                          ElementListyKontrolnej* element)
{
    return dodajAktywnoscWpisu<AktywnoscWpisUsunietoElementListyKontrolnej>(czas, wpis, element);
}

AktywnoscWpisZmienionoTrescElementListyKontrolnej*
GlobalnaListaAktywnosci::dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(PunktCzasu czas, Wpis* wpis,
                                                                                ElementListyKontrolnej* element,
                                                                                const QString& stara,
                                                                                const QString& nowa)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmienionoTrescElementListyKontrolnej>(czas, wpis, element, stara, nowa);
}

AktywnoscWpisDodanoElementListyKontrolnej*
GlobalnaListaAktywnosci::dodajAktywnoscWpisDodanoElementListyKontrolnej(PunktCzasu czas, Wpis* wpis,
                                                                        ElementListyKontrolnej* element)
{
    return dodajAktywnoscWpisu<AktywnoscWpisDodanoElementListyKontrolnej>(czas, wpis, element);
}

AktywnoscWpisDodanoLink* GlobalnaListaAktywnosci::dodajAktywnoscWpisDodanoLink(PunktCzasu czas, Wpis* wpis, Link* link)
{
    return dodajAktywnoscWpisu<AktywnoscWpisDodanoLink>(czas, wpis, link);
}

AktywnoscWpisUsunietoLink* GlobalnaListaAktywnosci::dodajAktywnoscWpisUsunietoLink(PunktCzasu czas, Wpis* wpis,
                                                                                   Link* link)
{
    return dodajAktywnoscWpisu<AktywnoscWpisUsunietoLink>(czas, wpis, link);
}

AktywnoscWpisZmieninoNazweLinku*
GlobalnaListaAktywnosci::dodajAktywnoscWpisZmieninoNazweLinku(PunktCzasu czas, Wpis* wpis, Link* link,
                                                              const QString& staraNazwa, const QString& nowaNazwa)
{
    return dodajAktywnoscWpisu<AktywnoscWpisZmieninoNazweLinku>(czas, wpis, link, staraNazwa, nowaNazwa);
}

AktywnoscProjektZmienionoNazwe*
GlobalnaListaAktywnosci::dodajAktywnoscProjektZmienionoNazwe(PunktCzasu czas, const QString& stara, const QString& nowa)
{
    return dodajAktywnoscProjektu<AktywnoscProjektZmienionoNazwe>(czas, stara, nowa);
}

AktywnoscProjektZmienionoOpis*
GlobalnaListaAktywnosci::dodajAktywnoscProjektZmienionoOpis(PunktCzasu czas, const QString& stary, const QString& nowy)
{
    return dodajAktywnoscProjektu<AktywnoscProjektZmienionoOpis>(czas, stary, nowy);
}

void GlobalnaListaAktywnosci::usunWszystkieAktywnosci()
{
    // One by one in log order, as they were made.
    for (auto& a : aktywnosci_)
        a.reset();
    // The vector is cleared after each record has been reset in order, and the features are
    // cleared with it so that both sizes stay equal at zero.
    aktywnosci_.clear();
    cechy_.clear();
    wyczyscMaski();
    zmienionoZawartosc();
    // The counters are zeroed last, so the next factory call hands out ID 1 and number 1.
    ostatnieIDAktywnosci = 0;
    ostatniNrAktywnosci = 0;
}

void GlobalnaListaAktywnosci::wymagajMiejscaNaZapisy(std::uint64_t ile) const
{
    // Neither counter is raised here, so a throw from either check leaves both counters untouched.
    wymagajMiejscaWLiczniku(ostatnieIDAktywnosci, ile, plikZrodlowy);
    wymagajMiejscaWLiczniku(ostatniNrAktywnosci, ile, plikZrodlowy);
}

std::uint64_t GlobalnaListaAktywnosci::pobierzKolejnyIDAktywnosci()
{
    return kolejnyZLicznika(ostatnieIDAktywnosci, plikZrodlowy);
}

std::uint64_t GlobalnaListaAktywnosci::pobierzKolejnyNrAktywnosci()
{
    return kolejnyZLicznika(ostatniNrAktywnosci, plikZrodlowy);
}

void GlobalnaListaAktywnosci::zapiszWJSON(json& wyjscie) const
{
    json elementy = json::array();
    elementy.get_ref<json::array_t&>().reserve(aktywnosci_.size());
    for (const auto& a : aktywnosci_) {
        // Each element is appended empty and filled in place, so no record's JSON is copied into
        // the array.
        elementy.push_back(json());
        a->zapiszWJSON(elementy.back());
    }
    wyjscie = json::object();
    // The counters are written as held, not recomputed from the records.
    wyjscie["max_activity_id"] = ostatnieIDAktywnosci;
    wyjscie["max_activity_number"] = ostatniNrAktywnosci;
    wyjscie["items"] = std::move(elementy);
}

void GlobalnaListaAktywnosci::wczytajZJSON(const json& sekcja, QStringList& komunikaty, Dokument* dokument)
{
    // A section that is not an object is ignored without any message and leaves the log unchanged.
    if (!sekcja.is_object())
        return;
    SekcjaDrzewa s(sekcja);
    wczytajZJSON(s, komunikaty, dokument);
}

void GlobalnaListaAktywnosci::wczytajZJSON(SekcjaJson& sekcja, QStringList& komunikaty, Dokument* dokument)
{
    // The counters keep the file's values even when records carry larger ones.
    const WezelJson obiekt = sekcja.obiekt();
    // Each found-flag is stored on the document's load data and also turned into a message below.
    // A missing counter does not stop the items from being read.
    const bool czyJestID = Narzedzia::pobierzWartoscULong(obiekt, "max_activity_id", ostatnieIDAktywnosci,
                                                          Wymagany::tak);
    const bool czyJestNr = Narzedzia::pobierzWartoscULong(obiekt, "max_activity_number", ostatniNrAktywnosci,
                                                          Wymagany::tak);
    if (dokument) {
        dokument->daneWczytywaniaPliku().czyWczytanoOstatniIDAktywnosci = czyJestID;
        dokument->daneWczytywaniaPliku().czyWczytanoOstatniNrAktywnosci = czyJestNr;
    }
    if (!czyJestID)
        komunikaty.append(tlumacz("ACTIVITYGLIST_JSON_LOAD_ERROR_NO_MAX_ACTIVITY_ID"));
    if (!czyJestNr)
        komunikaty.append(tlumacz("ACTIVITYGLIST_JSON_LOAD_ERROR_NO_MAX_ACTIVITY_NUMBER"));

    ElementyJson* elementy = sekcja.elementy();
    // Without an items list, only the counters are read and the method returns here.
    if (!elementy)
        return;
    // Loaded records are appended after any already in the log. Reserving both vectors for the
    // total keeps przyjmij's pushes from reallocating inside the loop.
    aktywnosci_.reserve(aktywnosci_.size() + elementy->liczba());
    cechy_.reserve(aktywnosci_.capacity());

    // The indexes live only while this section is read.
    struct Sprzatanie {
        // This resets indeksy_ on every way out of the method, exceptions included, so later
        // lookups fall back to the document.
        std::unique_ptr<IndeksyWczytywania>& indeksy;
        ~Sprzatanie() { indeksy.reset(); }
    } sprzatanie{indeksy_};
    // With no document there is nothing to index, and the lookups return null.
    if (dokument)
        indeksy_ = std::make_unique<IndeksyWczytywania>(*dokument);

    WezelJson element;
    while (elementy->nastepny(element)) {
        // A non-object item is reported and skipped, and the loop continues with the next one.
        if (!element.czyObiekt()) {
            komunikaty.append(tlumacz("ACTIVITYGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE"));
            continue;
        }
        // Null means the record was dropped and its messages have already been added.
        if (std::unique_ptr<Aktywnosc> a = wczytajAktywnoscZJSONWgTypu(element, komunikaty, dokument))
            przyjmij(std::move(a));
    }
    // Listeners are notified once for the whole section, not once per record.
    zmienionoZawartosc();
}

Wpis* GlobalnaListaAktywnosci::wpisDoWczytania(const Dokument* dokument, std::uint64_t id) const
{
    // An index lookup is final: an ID absent from the index gives null without consulting the
    // document.
    if (indeksy_ && indeksy_->dokument == dokument)
        return IndeksyWczytywania::znajdz(indeksy_->wpisy, id);
    return dokument ? dokument->wpisOID(id) : nullptr;
}

Komentarz* GlobalnaListaAktywnosci::komentarzDoWczytania(const Dokument* dokument, std::uint64_t id) const
{
    if (indeksy_ && indeksy_->dokument == dokument)
        return IndeksyWczytywania::znajdz(indeksy_->komentarze, id);
    return dokument ? dokument->komentarze.pobierzKomentarzOID(id) : nullptr;
}

Link* GlobalnaListaAktywnosci::linkDoWczytania(const Dokument* dokument, std::uint64_t id) const
{
    if (indeksy_ && indeksy_->dokument == dokument)
        return IndeksyWczytywania::znajdz(indeksy_->linki, id);
    return dokument ? dokument->linki.pobierzLinkOID(id) : nullptr;
}

namespace {

// Returns a default-constructed record of the given type, which is then filled by its own
// wczytajZJSON. A value outside these cases yields null.
std::unique_ptr<Aktywnosc> nowaAktywnoscTypu(TypAktywnosci typ)
{
    switch (typ) {
    case TypAktywnosci::wpisDodano: return std::make_unique<AktywnoscWpisDodano>();
    case TypAktywnosci::wpisZmienionoTyp: return std::make_unique<AktywnoscWpisZmienionoTyp>();
    case TypAktywnosci::wpisZmienionoTytul: return std::make_unique<AktywnoscWpisZmienionoTytul>();
    case TypAktywnosci::wpisZmienionoOpis: return std::make_unique<AktywnoscWpisZmienionoOpis>();
    case TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie:
        return std::make_unique<AktywnoscWpisZmienionoPoczatkoweOszacowanie>();
    case TypAktywnosci::wpisZmienionoStatus: return std::make_unique<AktywnoscWpisZmienionoStatus>();
    case TypAktywnosci::wpisDodanoKomentarz: return std::make_unique<AktywnoscWpisDodanoKomentarz>();
    case TypAktywnosci::projektZmienionoNazwe: return std::make_unique<AktywnoscProjektZmienionoNazwe>();
    case TypAktywnosci::projektZmienionoOpis: return std::make_unique<AktywnoscProjektZmienionoOpis>();
    case TypAktywnosci::wpisDodanoElementListyKontrolnej:
        return std::make_unique<AktywnoscWpisDodanoElementListyKontrolnej>();
    case TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej:
        return std::make_unique<AktywnoscWpisZmienionoTrescElementListyKontrolnej>();
    case TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej:
        return std::make_unique<AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej>();
    case TypAktywnosci::wpisUsunietoElementListyKontrolnej:
        return std::make_unique<AktywnoscWpisUsunietoElementListyKontrolnej>();
    case TypAktywnosci::wpisDodanoLink: return std::make_unique<AktywnoscWpisDodanoLink>();
    case TypAktywnosci::wpisUsunietoLink: return std::make_unique<AktywnoscWpisUsunietoLink>();
    case TypAktywnosci::wpisZmieninoNazweLinku: return std::make_unique<AktywnoscWpisZmieninoNazweLinku>();
    case TypAktywnosci::wpisZmienionoAktualneOszacowanie:
        return std::make_unique<AktywnoscWpisZmienionoAktualneOszacowanie>();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Aktywnosc>
GlobalnaListaAktywnosci::wczytajAktywnoscZJSONWgTypu(const json& obiekt, QStringList& komunikaty, Dokument* dokument)
{
    DokumentJson d;
    // The library tree is wrapped so that both overloads share one reading path.
    d.parsuj(obiekt);
    return wczytajAktywnoscZJSONWgTypu(d.korzen(), komunikaty, dokument);
}

std::unique_ptr<Aktywnosc> GlobalnaListaAktywnosci::wczytajAktywnoscZJSONWgTypu(const WezelJson& obiekt,
                                                                                QStringList& komunikaty,
                                                                                Dokument* dokument)
{
    if (!obiekt.czyObiekt()) {
        komunikaty.append(tlumacz("ACTIVITYGLIST_JSON_LOAD_ERROR_UNEXPECTED_ELEMENT_TYPE"));
        return nullptr;
    }
    std::uint64_t typ = 0;
    // A missing type and a number that names no TypAktywnosci give the same message, so
    // nowaAktywnoscTypu is reached only with a listed value.
    if (!Narzedzia::pobierzWartoscULong(obiekt, "type", typ, Wymagany::tak)
        || !czyWartoscToElementEnumeracjiTypuAktywnosci(typ)) {
        komunikaty.append(tlumacz("ACTIVITYGLIST_JSON_LOAD_ERROR_NO_ACTIVITY_TYPE"));
        return nullptr;
    }
    std::unique_ptr<Aktywnosc> aktywnosc = nowaAktywnoscTypu(TypAktywnosci{typ});
    // A record that fails to read itself is dropped whole.
    if (!aktywnosc->wczytajZJSON(obiekt, komunikaty, dokument))
        return nullptr;
    // Only card records whose card was found are attached. A loaded record keeps the ID and number
    // from the file, and the counters are not advanced.
    if (auto* aw = dynamic_cast<AktywnoscWpisu*>(aktywnosc.get()); aw && aw->wpis())
        aw->wpis()->zlinkujAktywnoscZWpisem(aw);
    return aktywnosc;
}
