#include "core/filtr_aktywnosci.h"

#include "core/aktywnosc.h"
#include "core/lista_aktywnosci.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace {

// What a record's number text ("#A" and digits, lower-cased) and date text (digits, dots,
// colons, a space, a minus before a year before year 0) are made of: a word holding any
// other character is not in them. A word holds no white space.
bool czyZeZnakow(const QString& slowo, QStringView znaki)
{
    return std::all_of(slowo.begin(), slowo.end(), [&](QChar c) { return znaki.contains(c); });
}

} // namespace

SlowaFiltruNaMiejscu::SlowaFiltruNaMiejscu(const QStringList& slowa) : znane_(LICZBA_ZNANYCH)
{
    typy_.fill(-1);
    slowa_.reserve(std::size_t(slowa.size()));
    for (const QString& slowo : slowa)
        slowa_.push_back({slowo, SzukaneMaleLitery(slowo), czyZeZnakow(slowo, u"#a0123456789"),
                          czyZeZnakow(slowo, u"0123456789.:-"), czyZeZnakow(slowo, u"#?:0123456789"),
                          czyZeZnakow(slowo, u"#c:0123456789")});
}

bool SlowaFiltruNaMiejscu::czyZawiera(std::size_t i, const QString& tekst)
{
    return slowa_[i].szukane.czyZawiera(tekst);
}

SlowaFiltruNaMiejscu::ZnanaWartosc& SlowaFiltruNaMiejscu::znanaWartosc(const void* rodzaj, std::uint64_t wartosc)
{
    const auto miejsce = [](const std::vector<ZnanaWartosc>& w, const void* r, std::uint64_t v) {
        // Fibonacci hashing; the table's size is a power of two.
        const std::uint64_t h = (reinterpret_cast<std::uintptr_t>(r) ^ (v * 0x9E3779B97F4A7C15u)) * 0x9E3779B97F4A7C15u;
        return std::size_t(h >> 32) & (w.size() - 1);
    };
    // A few dozen names at most; room for more is made as they come.
    if (4 * (liczbaWartosci_ + 1) > 3 * wartosci_.size()) {
        std::vector<ZnanaWartosc> wieksze(std::max<std::size_t>(64, 2 * wartosci_.size()));
        for (const ZnanaWartosc& z : wartosci_)
            if (z.rodzaj)
                for (std::size_t i = miejsce(wieksze, z.rodzaj, z.wartosc);; i = (i + 1) & (wieksze.size() - 1))
                    if (!wieksze[i].rodzaj) {
                        wieksze[i] = z;
                        break;
                    }
        wartosci_ = std::move(wieksze);
    }
    for (std::size_t i = miejsce(wartosci_, rodzaj, wartosc);; i = (i + 1) & (wartosci_.size() - 1)) {
        ZnanaWartosc& z = wartosci_[i];
        if (z.rodzaj == rodzaj && z.wartosc == wartosc)
            return z;
        if (!z.rodzaj) {
            z = ZnanaWartosc{rodzaj, wartosc, 0, 0};
            ++liczbaWartosci_;
            return z;
        }
    }
}

bool SlowaFiltruNaMiejscu::czyZawieraTlumaczenia(std::size_t i, const char* klucz)
{
    // A key names its text alone.
    return czyZawieraWartosci(i, klucz, 0, [&] { return tlumacz(klucz); });
}

bool SlowaFiltruNaMiejscu::czyZawieraLink(std::size_t i, const QString& nazwa, const QString& cel)
{
    if (nazwa == cel)
        return czyZawiera(i, nazwa);
    if (czyZawiera(i, nazwa) || czyZawiera(i, cel))
        return true;
    // A word holds no white space, so it never spans the space before the parenthesis;
    // one not within either text can only take a parenthesis at its edge.
    const QStringView slowo = slowa_[i].tekst;
    if (slowo.startsWith(u'(') && (maleLitery(cel) + u')').startsWith(slowo.mid(1)))
        return true;
    return slowo.endsWith(u')') && (QChar(u'(') + maleLitery(cel)).endsWith(slowo.chopped(1));
}

bool SlowaFiltruNaMiejscu::czyZawieraPare(std::size_t i, const QString& pierwszy, const QString& drugi)
{
    // Spaces stand on both sides of the slash.
    return czyZawiera(i, pierwszy) || czyZawiera(i, drugi) || slowa_[i].tekst == u"/";
}

void SlowaFiltruNaMiejscu::zanotujTyp(unsigned indeks, const Aktywnosc& aktywnosc)
{
    bool wszystkie = true;
    for (std::size_t i = 0; i < slowa_.size() && wszystkie; ++i)
        wszystkie = czyZawieraTlumaczenia(i, aktywnosc.kluczTypuAktywnosci());
    typy_[indeks] = wszystkie ? 1 : 0;
}

CechyDoFiltru::CechyDoFiltru(const Aktywnosc& aktywnosc)
{
    const auto typ = static_cast<std::uint64_t>(aktywnosc.typAktywnosci());
    if (!std::has_single_bit(typ) || std::countr_zero(typ) > INDEKS) {
        bity_ = NIEZNANE;
        return;
    }
    bity_ = static_cast<std::uint16_t>(std::countr_zero(typ));
    const std::uint64_t typy = aktywnosc.typyWpisowDlaMasek();
    if ((typy & ~TYPY) != 0)
        bity_ |= TYPY_NIEZNANE;
    else
        bity_ |= static_cast<std::uint16_t>(typy << PRZESUNIECIE_TYPOW);
    if (aktywnosc.czyKluczTypuZmienny())
        bity_ |= TEKST_ZMIENNY;
}

bool SlowaFiltruNaMiejscu::czyZawieraZnany(std::size_t i, const QString& tekst)
{
    if (tekst.isEmpty())
        return false;
    if (i >= 64)
        return czyZawiera(i, tekst);
    const auto adres = reinterpret_cast<std::uintptr_t>(tekst.constData());
    ZnanyTekst& z = znane_[((adres >> 4) ^ (adres >> 12)) % LICZBA_ZNANYCH];
    if (z.tekst.constData() != tekst.constData() || z.tekst.size() != tekst.size()) {
        z.tekst = tekst;
        z.sprawdzone = 0;
        z.znalezione = 0;
    }
    return zapamietane(z.sprawdzone, z.znalezione, i, [&] { return czyZawiera(i, tekst); });
}

// The window filters the whole log on a keystroke: making every record's texts would cost
// far more than the search, and most records are decided by a text they share with others.
bool Aktywnosc::czyZawieraSlowaNaMiejscu(SlowaFiltruNaMiejscu& s) const
{
    if (s.slowa_.empty())
        return true;

    // The date is written once for the record, when a word first needs it.
    char16_t data[48];
    qsizetype dlugoscDaty = -1;
    for (std::size_t i = 0; i < s.slowa_.size(); ++i) {
        if (s.czyZawieraTlumaczenia(i, kluczTypuAktywnosci()))
            continue;
        if (czyPoprzedniaWartoscZawiera(s, i))
            continue;
        if (czyNowaWartoscZawiera(s, i))
            continue;
        const SlowaFiltruNaMiejscu::Slowo& slowo = s.slowa_[i];
        if (slowo.wNumerze) {
            if (s.czyZawieraNumer(i, u"#a", nr_))
                continue;
        }
        if (slowo.wDacie) {
            if (dlugoscDaty < 0)
                dlugoscDaty = Narzedzia::dataJakoZnaki(dataUtworzenia(), data);
            if (slowo.szukane.czyZawiera(QStringView(data, dlugoscDaty)))
                continue;
        }
        if (czyElementZawiera(s, i))
            continue;
        if (czyPodelementZawiera(s, i))
            continue;
        return false;
    }
    return true;
}

bool Aktywnosc::czyNowaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    // Mostly a translated name that many records share.
    return slowa.czyZawieraZnany(i, nowaWartoscJakoTekst());
}

bool Aktywnosc::czyPoprzedniaWartoscZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    return slowa.czyZawieraZnany(i, poprzedniaWartoscJakoTekst());
}

bool Aktywnosc::czyElementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    return slowa.czyZawiera(i, element());
}

bool Aktywnosc::czyPodelementZawiera(SlowaFiltruNaMiejscu& slowa, std::size_t i) const
{
    return slowa.czyZawiera(i, podelement());
}

bool SlowaFiltruNaMiejscu::czyZawieraNumer(std::size_t i, std::u16string_view przed, std::uint64_t liczba, char16_t po)
{
    char16_t numer[48];
    qsizetype n = 0;
    for (const char16_t c : przed.substr(0, 16))
        numer[n++] = c;
    char cyfry[24];
    const auto koniec = std::to_chars(cyfry, cyfry + sizeof cyfry, liczba).ptr;
    for (const char* c = cyfry; c != koniec; ++c)
        numer[n++] = char16_t(*c);
    if (po != 0)
        numer[n++] = po;
    return QStringView(numer, n).contains(slowa_[i].tekst);
}

bool SlowaFiltruNaMiejscu::czyZawieraNumerWpisu(std::size_t i, const Wpis* wpis, char16_t po)
{
    // Without touching the card for a word the text cannot hold.
    if (!slowa_[i].wNumerzeWpisu)
        return false;
    if (wpis)
        return czyZawieraNumer(i, u"#", wpis->nrWpisu(), po);
    const char16_t bezKarty[] = {u'#', u'?', po};
    return QStringView(bezKarty, po != 0 ? 3 : 2).contains(slowa_[i].tekst);
}

namespace {

// A big log's records lie all over memory, and so do their texts: tested one by one, each
// would wait for memory twice. A batch asks for all its records first, then for the texts
// that the filter reads first of those the masks pass (their records have come by then), and
// tests them after that, so it waits about once for each. What the list keeps of its records
// (`cechy`, may be null) decides many without reading them at all. Writes those that pass, of
// records [0, n), to `wyjscie`, and gives their count.
template <class Pobierz>
std::uint64_t przepuscPaczkami(std::uint64_t n, const Pobierz& pobierz, const CechyDoFiltru* cechy,
                               SlowaFiltruNaMiejscu& slowa, std::uint64_t maskaTypowWpisow,
                               std::uint64_t maskaTypowAktywnosci, Aktywnosc** wyjscie)
{
    enum Stan : std::uint8_t { odrzucona, przyjeta, doMasek, doTekstow };
    // Measured: bigger batches ask for more at once than the memory serves.
    constexpr std::uint64_t PACZKA = 16;
    std::array<Aktywnosc*, PACZKA> a{};
    std::array<Stan, PACZKA> stan{};
    std::uint64_t ile = 0;
    for (std::uint64_t p = 0; p < n; p += PACZKA) {
        const std::uint64_t m = std::min(PACZKA, n - p);
        for (std::uint64_t j = 0; j < m; ++j) {
            a[j] = pobierz(p + j);
            stan[j] = doMasek;
            if (cechy) {
                const CechyDoFiltru& c = cechy[p + j];
                const std::optional<bool> maski = c.czyPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci);
                if (maski == false) {
                    stan[j] = odrzucona;
                    continue;
                }
                if (maski == true) {
                    if (c.czyStalyTekstTypu() && slowa.czyTypZawieraWszystkie(c.indeksTypu()) == true) {
                        stan[j] = przyjeta;
                        continue;
                    }
                    stan[j] = doTekstow;
                }
            }
            // The fields the filter reads span three cache lines.
            const char* adres = reinterpret_cast<const char*>(a[j]);
            __builtin_prefetch(adres);
            __builtin_prefetch(adres + 64);
            __builtin_prefetch(adres + 128);
        }
        for (std::uint64_t j = 0; j < m; ++j) {
            if (stan[j] == doMasek)
                stan[j] = a[j]->czyPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci) ? doTekstow : odrzucona;
            if (stan[j] == doTekstow) {
                if (cechy && cechy[p + j].czyStalyTekstTypu()
                    && !slowa.czyTypZawieraWszystkie(cechy[p + j].indeksTypu()).has_value())
                    slowa.zanotujTyp(cechy[p + j].indeksTypu(), *a[j]);
                a[j]->wyprzedzTekstyDoFiltru();
            }
        }
        for (std::uint64_t j = 0; j < m; ++j)
            if (stan[j] == przyjeta || (stan[j] == doTekstow && a[j]->czyZawieraSlowaNaMiejscu(slowa)))
                wyjscie[ile++] = a[j];
    }
    return ile;
}

// The pass over records [0, n), appended to `wynik` in order. Those that pass are written
// where the records would stand, so the vector grows once. A failure leaves `wynik` as it
// was and reaches the caller.
template <class Pobierz>
void przepusc(std::uint64_t n, const Pobierz& pobierz, const CechyDoFiltru* cechy, SlowaFiltruNaMiejscu& slowa,
              std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci, std::vector<Aktywnosc*>& wynik)
{
    const std::size_t poczatek = wynik.size();
    wynik.resize(poczatek + n);
    try {
        const std::uint64_t ile = przepuscPaczkami(n, pobierz, cechy, slowa, maskaTypowWpisow, maskaTypowAktywnosci,
                                                   wynik.data() + poczatek);
        wynik.resize(poczatek + std::size_t(ile));
    } catch (...) {
        wynik.resize(poczatek);
        throw;
    }
}

} // namespace

void AbstrakcyjnaListaAktywnosci::filtruj(const QStringList& slowa, std::uint64_t maskaTypowWpisow,
                                          std::uint64_t maskaTypowAktywnosci, ListaAktywnosci& wynik) const
{
    if (slowa.isEmpty() && czyKazdaPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci)) {
        for (std::uint64_t i = 0, n = liczbaAktywnosci(); i < n; ++i)
            wynik.dodajAktywnosc(pobierzAktywnoscOIndeksie(i));
        return;
    }
    SlowaFiltruNaMiejscu naMiejscu(slowa);
    std::vector<Aktywnosc*> przepuszczone;
    filtrujDo(naMiejscu, maskaTypowWpisow, maskaTypowAktywnosci, przepuszczone);
    for (Aktywnosc* a : przepuszczone)
        wynik.dodajAktywnosc(a);
}

void AbstrakcyjnaListaAktywnosci::filtrujDo(SlowaFiltruNaMiejscu& slowa, std::uint64_t maskaTypowWpisow,
                                            std::uint64_t maskaTypowAktywnosci, std::vector<Aktywnosc*>& wynik) const
{
    przepusc(
        liczbaAktywnosci(), [this](std::uint64_t i) { return pobierzAktywnoscOIndeksie(i); }, cechyDoFiltru(), slowa,
        maskaTypowWpisow, maskaTypowAktywnosci, wynik);
}

void filtrujRekordy(const std::vector<Aktywnosc*>& zrodlo, SlowaFiltruNaMiejscu& slowa, std::uint64_t maskaTypowWpisow,
                    std::uint64_t maskaTypowAktywnosci, std::vector<Aktywnosc*>& wynik)
{
    przepusc(
        zrodlo.size(), [&zrodlo](std::uint64_t i) { return zrodlo[i]; }, nullptr, slowa, maskaTypowWpisow,
        maskaTypowAktywnosci, wynik);
}

QStringList slowaFiltruAktywnosci(const QString& tekstFiltru)
{
    // simplified() turns every run of white space into one space.
    return maleLitery(tekstFiltru).simplified().split(u' ', Qt::SkipEmptyParts);
}

void filtrujAktywnosci(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru,
                       std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci, ListaAktywnosci& wynik)
{
    wynik.odlaczWszystkieAktywnosci();
    zrodlo.filtruj(slowaFiltruAktywnosci(tekstFiltru), maskaTypowWpisow, maskaTypowAktywnosci, wynik);
}

namespace {

// Whether every record passing the words and masks `nowe…` passes `stare…` as well: each old
// word lies within a new one (compared unit by unit, as they are searched), and the new masks
// take no bit the old ones lack (every mask test asks for a bit of the mask).
bool czyZaweza(const QStringList& stareSlowa, std::uint64_t staraMaskaWpisow, std::uint64_t staraMaskaAktywnosci,
               const QStringList& noweSlowa, std::uint64_t nowaMaskaWpisow, std::uint64_t nowaMaskaAktywnosci)
{
    if ((nowaMaskaWpisow & ~staraMaskaWpisow) != 0 || (nowaMaskaAktywnosci & ~staraMaskaAktywnosci) != 0)
        return false;
    return std::all_of(stareSlowa.begin(), stareSlowa.end(), [&](const QString& stare) {
        return std::any_of(noweSlowa.begin(), noweSlowa.end(),
                           [&](const QString& nowe) { return nowe.contains(stare); });
    });
}

} // namespace

void PamiecFiltruAktywnosci::zapomnij()
{
    wyniki_.clear();
    zapas_.clear();
    zrodlo_ = nullptr;
}

void PamiecFiltruAktywnosci::wezZapas(std::vector<Aktywnosc*>& cel)
{
    if (zapas_.empty())
        return;
    const auto najwieksza = std::max_element(zapas_.begin(), zapas_.end(),
                                             [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    cel.swap(*najwieksza);
    zapas_.erase(najwieksza);
    cel.clear();
}

void PamiecFiltruAktywnosci::zachowajZapas(std::vector<Aktywnosc*>&& pamiec)
{
    if (pamiec.capacity() == 0)
        return;
    pamiec.clear();
    zapas_.push_back(std::move(pamiec));
    if (zapas_.size() > NAJWIECEJ_ZAPASOW)
        zapas_.erase(std::min_element(zapas_.begin(), zapas_.end(),
                                      [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); }));
}

void PamiecFiltruAktywnosci::oddajPamiec(std::shared_ptr<std::vector<Aktywnosc*>>&& aktywnosci)
{
    // A result a list still shares goes with the list.
    if (!aktywnosci || aktywnosci.use_count() > 1)
        return;
    zachowajZapas(std::move(*aktywnosci));
    aktywnosci.reset();
}

void PamiecFiltruAktywnosci::filtruj(const AbstrakcyjnaListaAktywnosci& zrodlo, const QString& tekstFiltru,
                                     std::uint64_t maskaTypowWpisow, std::uint64_t maskaTypowAktywnosci,
                                     ListaAktywnosci& wynik)
{
    // Room for every result and storage kept (and for one storage more, for a moment), made
    // before anything changes: from there on only the pass itself can fail.
    wyniki_.reserve(LICZBA_WYNIKOW);
    zapas_.reserve(NAJWIECEJ_ZAPASOW + 1);

    if (zrodlo_ != &zrodlo || stanZrodla_ != zrodlo.stanZawartosci()
        || pokolenieTekstow_ != pokolenieTekstowAktywnosci()) {
        for (Wynik& w : wyniki_)
            oddajPamiec(std::move(w.aktywnosci));
        wyniki_.clear();
        zrodlo_ = &zrodlo;
        stanZrodla_ = zrodlo.stanZawartosci();
        pokolenieTekstow_ = pokolenieTekstowAktywnosci();
    }

    const QStringList slowa = slowaFiltruAktywnosci(tekstFiltru);

    const auto doPrzodu = [this](std::vector<Wynik>::iterator it) {
        std::rotate(wyniki_.begin(), it, it + 1);
        return &wyniki_.front();
    };
    for (auto it = wyniki_.begin(); it != wyniki_.end(); ++it)
        if (it->slowa == slowa && it->maskaTypowWpisow == maskaTypowWpisow
            && it->maskaTypowAktywnosci == maskaTypowAktywnosci) {
            wynik.ustawWspolne(doPrzodu(it)->aktywnosci);
            return;
        }

    // The unfiltered log, as every opening of the window shows it first: nothing to test,
    // and nothing worth keeping.
    if (slowa.empty() && zrodlo.czyKazdaPasujeDoMasek(maskaTypowWpisow, maskaTypowAktywnosci)) {
        wynik.ustawWszystkieZ(zrodlo);
        return;
    }

    // The smallest kept result that holds every record of the new one.
    const Wynik* baza = nullptr;
    for (const Wynik& w : wyniki_)
        if (czyZaweza(w.slowa, w.maskaTypowWpisow, w.maskaTypowAktywnosci, slowa, maskaTypowWpisow,
                      maskaTypowAktywnosci)
            && (!baza || w.aktywnosci->size() < baza->aktywnosci->size()))
            baza = &w;

    Wynik nowy{slowa, maskaTypowWpisow, maskaTypowAktywnosci, std::make_shared<std::vector<Aktywnosc*>>()};
    std::vector<Aktywnosc*>& przepuszczone = *nowy.aktywnosci;
    wezZapas(przepuszczone);
    try {
        SlowaFiltruNaMiejscu naMiejscu(slowa);
        if (baza) {
            przepuszczone.reserve(baza->aktywnosci->size());
            filtrujRekordy(*baza->aktywnosci, naMiejscu, maskaTypowWpisow, maskaTypowAktywnosci, przepuszczone);
        } else {
            // Room for a log that grows a little before the next pass.
            const std::uint64_t n = zrodlo.liczbaAktywnosci();
            if (przepuszczone.capacity() < n)
                przepuszczone.reserve(n + n / 8);
            zrodlo.filtrujDo(naMiejscu, maskaTypowWpisow, maskaTypowAktywnosci, przepuszczone);
        }
    } catch (...) {
        oddajPamiec(std::move(nowy.aktywnosci));
        throw;
    }

    if (wyniki_.size() >= LICZBA_WYNIKOW) {
        oddajPamiec(std::move(wyniki_.back().aktywnosci));
        wyniki_.pop_back();
    }
    wyniki_.insert(wyniki_.begin(), std::move(nowy));
    // The list's own storage is taken only now: until the pass has succeeded, the list still
    // shows what it held.
    zachowajZapas(wynik.oddajPamiec());
    wynik.ustawWspolne(wyniki_.front().aktywnosci);
}
