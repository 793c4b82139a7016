#include "core/dokument.h"

#include "core/identyfikatory.h"
#include "core/komentarz.h"
#include "core/konfiguracja.h"
#include "core/link.h"
#include "core/logi.h"
#include "core/male_litery.h"
#include "core/tlumaczenia.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

enum IndeksListy { archiwum = 0, zrobione, wTrakcie, zaakceptowane, nowe, usuniete };

} // namespace

Dokument::Dokument(InterfejsGlownegoOkna* glowneOkno)
    : globalnaListaArchiwum(this, StatusWpisu::zarchiwizowany),
      globalnaListaZrobione(this, StatusWpisu::zakonczony),
      globalnaListaWTrakcie(this, StatusWpisu::rozpoczety),
      globalnaListaZaakceptowane(this, StatusWpisu::doOszacowania),
      globalnaListaNowe(this, StatusWpisu::nowy),
      globalnaListaUsuniete(this, StatusWpisu::usuniety),
      komentarze(this),
      aktywnosci(this),
      linki(this),
      statystyki(this),
      ustawienia(this),
      glowneOkno_(glowneOkno)
{
    nowy();
}

Dokument::~Dokument() = default;

InterfejsGlownegoOkna* Dokument::glowneOkno() const
{
    return glowneOkno_;
}

QString Dokument::nazwaProjektu() const
{
    return nazwaProjektu_;
}

void Dokument::nazwaProjektu(const QString& nazwa)
{
    nazwaProjektu_ = nazwa;
    if (auto* s = onZmienionoNazweProjektu.sluchacz())
        s->zmienionoNazweProjektu(nazwaProjektu_);
}

QString Dokument::opisProjektu() const
{
    return opisProjektu_;
}

void Dokument::opisProjektu(const QString& opis)
{
    opisProjektu_ = opis;
}

PunktCzasu Dokument::dataUtworzeniaProjektu() const
{
    return dataUtworzenia_;
}

GlobalnaListaWpisow& Dokument::lista(int indeks)
{
    switch (indeks) {
    case archiwum: return globalnaListaArchiwum;
    case zrobione: return globalnaListaZrobione;
    case wTrakcie: return globalnaListaWTrakcie;
    case zaakceptowane: return globalnaListaZaakceptowane;
    case nowe: return globalnaListaNowe;
    default: return globalnaListaUsuniete;
    }
}

InterfejsOknaWpisow* Dokument::okno(int indeks) const
{
    if (!glowneOkno_)
        return nullptr;
    switch (indeks) {
    case archiwum: return glowneOkno_->oknoArchiwum();
    case zrobione: return glowneOkno_->oknoZrobione();
    case wTrakcie: return glowneOkno_->oknoWTrakcie();
    case zaakceptowane: return glowneOkno_->oknoZaakceptowane();
    case nowe: return glowneOkno_->oknoNowe();
    default: return glowneOkno_->oknoUsuniete();
    }
}

void Dokument::nowy()
{
    for (auto& f : przefiltrowane_)
        f.clear();
    ograniczenieListyWTrakcie = 0;

    // No window may keep a card that is about to be destroyed: each gets the empty
    // list and drops its views before the lists are emptied.
    for (int i = 0; i < liczbaList; ++i) {
        if (InterfejsOknaWpisow* o = okno(i)) {
            o->ustawListeWpisow(przefiltrowane_[i]);
            o->usunWszystkieWidokiWpisowBezposrednio();
            if (i == wTrakcie)
                o->ograniczenieListyWpisow(0);
        }
    }
    if (glowneOkno_)
        glowneOkno_->usunOknaPrzypisaneDoWpisow();

    for (int i = 0; i < liczbaList; ++i)
        lista(i).usunWszystkieWpisy();
    komentarze.usunWszystkieKomentarze();
    aktywnosci.usunWszystkieAktywnosci();
    linki.usunWszystkieLinki();

    nazwaPlikuProjektu(std::string());
    ustawienia.ustawieniaDomyslne();
    ustawZmodyfikowanie(false);
    ostatniIDWpisu = 0;
    ostatniNrWpisu = 0;
    uuid = nowyUuid();
    nazwaProjektu(QString());
    opisProjektu_.clear();
    dataUtworzenia_ = Narzedzia::teraz();
    filtrujWszystkieOknaWpisow();
    statystyki.przeliczDanePodstawowe();
}

std::string Dokument::nazwaPlikuProjektu() const
{
    return nazwaPliku_;
}

std::string Dokument::folderPlikuProjektu() const
{
    return folderPliku_;
}

std::string Dokument::folderMagazynuPlikowProjektu() const
{
    return folderMagazynu_;
}

bool Dokument::czyMoznaUzycLinkow() const
{
    return !folderPliku_.empty() && !folderMagazynu_.empty();
}

namespace {

// The base name without its extension: cut at the last dot, a leading dot not counting.
std::string nazwaBezRozszerzenia(const std::string& nazwa)
{
    const std::size_t kropka = nazwa.rfind('.');
    if (kropka == std::string::npos || kropka == 0)
        return nazwa;
    return nazwa.substr(0, kropka);
}

std::string zUkosnikiem(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string nazwaBazowa(const std::string& sciezka)
{
    const std::size_t ukosnik = sciezka.rfind('/');
    return ukosnik == std::string::npos ? sciezka : sciezka.substr(ukosnik + 1);
}

} // namespace

std::string Dokument::generujFolderMagazynuPlikowProjektu(const std::string& folder, const std::string& nazwaPliku)
{
    return zUkosnikiem(folder) + nazwaBezRozszerzenia(nazwaBazowa(nazwaPliku)) + "_fstore/";
}

void Dokument::nazwaPlikuProjektu(const std::string& sciezka)
{
    nazwaPliku_ = sciezka;
    const bool poprawna = !sciezka.empty() && sciezka.find('\0') == std::string::npos;
    if (poprawna) {
        const std::size_t ukosnik = sciezka.rfind('/');
        std::string folder = ukosnik == std::string::npos ? std::string() : sciezka.substr(0, ukosnik + 1);
        if (folder.empty() || folder.front() != '/') {
            std::error_code blad;
            const fs::path biezacy = fs::current_path(blad);
            folder = zUkosnikiem(biezacy.string()) + folder;
        }
        folderPliku_ = zUkosnikiem(folder);
        folderMagazynu_ = folderPliku_ + nazwaBezRozszerzenia(nazwaBazowa(sciezka)) + "_fstore/";
    } else {
        folderPliku_.clear();
        folderMagazynu_.clear();
        logi::debug(QStringLiteral("plik projektu nie poprawna nazwa ") + QString::fromStdString(sciezka));
    }
    logi::debug(QStringLiteral("plik projektu ") + QString::fromStdString(nazwaPliku_));
    logi::debug(QStringLiteral("folder pliku projektu ") + QString::fromStdString(folderPliku_));
    logi::debug(QStringLiteral("folder pliku projektu ") + QString::fromStdString(folderMagazynu_));
    if (auto* s = onZmienionoNazwePlikuProjektu.sluchacz())
        s->zmienionoNazwePlikuProjektu(nazwaPliku_);
}

DaneWczytywaniaPliku& Dokument::daneWczytywaniaPliku()
{
    return daneWczytywaniaPliku_;
}

bool Dokument::czyDokumentZmodyfikowany() const
{
    return zmodyfikowany_;
}

void Dokument::ustawZmodyfikowanie(bool zmodyfikowany)
{
    zmodyfikowany_ = zmodyfikowany;
    if (auto* s = onZmienionoZmodyfikowanieDokumentu.sluchacz())
        s->zmienionoZmodyfikowanieDokumentu(zmodyfikowany);
}

void Dokument::ustawDokumentZmodyfikowany()
{
    zmodyfikowany_ = true;
    statystyki.przeliczDanePodstawowe();
    if (auto* s = onZmienionoZmodyfikowanieDokumentu.sluchacz())
        s->zmienionoZmodyfikowanieDokumentu(true);
}

void Dokument::ustawOpcjeFiltrowaniaWpisow(const QString& tekst, std::uint64_t maskaTypow)
{
    tekstFiltru_ = tekst.toLower();
    maskaTypowFiltru_ = maskaTypow;
}

// ---------------------------------------------------------------------------
// Filtering. It runs on every keystroke over every card, so the names of types, states
// and estimates are translated once per pass and each word is matched against them
// once, not once per card; a card's own texts are lower-cased only when a word gets
// that far, and the number and date texts are built only for words that could occur
// in them.

namespace {

constexpr int liczbaTypow = 6;
constexpr int liczbaStatusow = 9;
constexpr int liczbaOszacowan = 7;

// The bit position of a member, or -1.
int pozycjaBitu(std::uint64_t wartosc, int liczbaCzlonkow)
{
    if (wartosc == 0 || (wartosc & (wartosc - 1)) != 0)
        return -1;
    const int p = std::countr_zero(wartosc);
    return p < liczbaCzlonkow ? p : -1;
}

bool tylkoZnaki(QStringView slowo, QStringView dozwolone)
{
    for (QChar z : slowo)
        if (!dozwolone.contains(z))
            return false;
    return true;
}

struct SlowoFiltru {
    QString tekst; // lower-cased
    std::array<bool, liczbaTypow + 1> wTypie{}; // the last entry: the name of an unknown type
    std::array<bool, liczbaStatusow> wStatusie{};
    std::array<bool, liczbaOszacowan> wOszacowaniu{};
    bool mozeWNumerze = false;            // "#12"
    bool mozeWNumerzeKomentarza = false;  // "#c:3"
    bool mozeWDacie = false;              // "2024.03.05 09:04:00"
};

std::vector<SlowoFiltru> przygotujSlowa(const QString& tekstFiltru)
{
    std::vector<SlowoFiltru> slowa;
    // Words are separated by any white space, not only the plain space.
    QString tekst = tekstFiltru;
    for (QChar& z : tekst)
        if (z.isSpace())
            z = u' ';
    const QStringList kawalki = tekst.split(u' ', Qt::SkipEmptyParts);
    if (kawalki.isEmpty())
        return slowa;

    std::array<QString, liczbaTypow + 1> nazwyTypow;
    for (int i = 0; i < liczbaTypow; ++i)
        nazwyTypow[i] = tlumacz(typWpisuJakoTekst(static_cast<TypWpisu>(std::uint64_t{1} << i))).toLower();
    nazwyTypow[liczbaTypow] = tlumacz(typWpisuJakoTekst(static_cast<TypWpisu>(0))).toLower();
    std::array<QString, liczbaStatusow> nazwyStatusow;
    for (int i = 0; i < liczbaStatusow; ++i)
        nazwyStatusow[i] = tlumacz(statusJakoTekst(static_cast<StatusWpisu>(std::uint64_t{1} << i))).toLower();
    std::array<QString, liczbaOszacowan> nazwyOszacowan;
    for (int i = 0; i < liczbaOszacowan; ++i)
        nazwyOszacowan[i] =
            tlumacz(oszacowanieJakoTekst(static_cast<OszacowanieWpisu>(std::uint64_t{1} << i))).toLower();

    for (const QString& k : kawalki) {
        SlowoFiltru s;
        s.tekst = k;
        for (std::size_t i = 0; i < nazwyTypow.size(); ++i)
            s.wTypie[i] = nazwyTypow[i].contains(k);
        for (std::size_t i = 0; i < nazwyStatusow.size(); ++i)
            s.wStatusie[i] = nazwyStatusow[i].contains(k);
        for (std::size_t i = 0; i < nazwyOszacowan.size(); ++i)
            s.wOszacowaniu[i] = nazwyOszacowan[i].contains(k);
        s.mozeWNumerze = tylkoZnaki(k, u"#0123456789");
        s.mozeWNumerzeKomentarza = tylkoZnaki(k, u"#c:0123456789");
        s.mozeWDacie = tylkoZnaki(k, u"0123456789.:-");
        slowa.push_back(std::move(s));
    }
    return slowa;
}

// Lower-cased texts of the card being tested. They are written into one buffer that
// is kept across the cards of a pass, so the common case allocates nothing.
class MaleTeksty {
public:
    using Uchwyt = std::size_t;

    void nowaKarta()
    {
        bufor_.clear();
        zapasowe_.clear();
        teksty_.clear();
    }

    Uchwyt dodaj(const QString& tekst)
    {
        const std::size_t poczatek = bufor_.size();
        const std::size_t dlugosc = std::size_t(tekst.size());
        bufor_.resize(poczatek + dlugosc);
        if (malymiLiterami(tekst, bufor_.data() + poczatek)) {
            teksty_.push_back({poczatek, dlugosc, -1});
        } else {
            bufor_.resize(poczatek);
            zapasowe_.push_back(tekst.toLower());
            teksty_.push_back({0, 0, int(zapasowe_.size() - 1)});
        }
        return teksty_.size() - 1;
    }

    bool zawiera(Uchwyt u, const QString& slowo) const
    {
        const Tekst& t = teksty_[u];
        if (t.zapasowy >= 0)
            return zapasowe_[std::size_t(t.zapasowy)].contains(slowo);
        return QStringView(bufor_.data() + t.poczatek, qsizetype(t.dlugosc)).contains(slowo);
    }

private:
    struct Tekst {
        std::size_t poczatek;
        std::size_t dlugosc;
        int zapasowy; // index into zapasowe_, or -1
    };
    std::u16string bufor_;
    std::vector<QString> zapasowe_;
    std::vector<Tekst> teksty_;
};

// The texts of one card that a pass may need, lower-cased on first use.
class TekstyKarty {
public:
    TekstyKarty(const Wpis& wpis, MaleTeksty& male) : wpis_(wpis), male_(male) { male_.nowaKarta(); }

    bool pasuje(const SlowoFiltru& s)
    {
        const int typ = pozycjaBitu(static_cast<std::uint64_t>(wpis_.typWpisu()), liczbaTypow);
        if (s.wTypie[typ < 0 ? liczbaTypow : typ])
            return true;
        const int status = pozycjaBitu(static_cast<std::uint64_t>(wpis_.status()), liczbaStatusow);
        if (status >= 0 && s.wStatusie[status])
            return true;
        const int poczatkowe = pozycjaBitu(static_cast<std::uint64_t>(wpis_.oszacowaniePoczatkowe()), liczbaOszacowan);
        if (poczatkowe >= 0 && s.wOszacowaniu[poczatkowe])
            return true;
        const int aktualne = pozycjaBitu(static_cast<std::uint64_t>(wpis_.oszacowanieAktualne()), liczbaOszacowan);
        if (aktualne >= 0 && s.wOszacowaniu[aktualne])
            return true;
        if (s.mozeWNumerze && wpis_.numerWpisuJakoTekst().contains(s.tekst))
            return true;
        if (tytul_ == brak)
            tytul_ = male_.dodaj(wpis_.tytul());
        if (male_.zawiera(tytul_, s.tekst))
            return true;
        if (opis_ == brak)
            opis_ = male_.dodaj(wpis_.opis());
        if (male_.zawiera(opis_, s.tekst))
            return true;
        if (s.mozeWDacie
            && (Narzedzia::dataJakoTekst(wpis_.dataUtworzenia()).contains(s.tekst)
                || Narzedzia::dataJakoTekst(wpis_.dataModyfikacji()).contains(s.tekst)))
            return true;
        const std::uint64_t liczbaKomentarzy = wpis_.liczbaKomentarzy();
        if (liczbaKomentarzy == 0)
            return false;
        if (komentarze_.empty())
            for (std::uint64_t i = 0; i < liczbaKomentarzy; ++i)
                komentarze_.push_back(male_.dodaj(wpis_.pobierzKomentarzOIndeksie(i)->tresc()));
        for (std::uint64_t i = 0; i < liczbaKomentarzy; ++i) {
            if (male_.zawiera(komentarze_[i], s.tekst))
                return true;
            if (s.mozeWNumerzeKomentarza
                && wpis_.pobierzKomentarzOIndeksie(i)->nrKomentarzaJakoTekst().toLower().contains(s.tekst))
                return true;
        }
        return false;
    }

private:
    const Wpis& wpis_;
    MaleTeksty& male_;
    static constexpr MaleTeksty::Uchwyt brak = ~MaleTeksty::Uchwyt{0};
    MaleTeksty::Uchwyt tytul_ = brak;
    MaleTeksty::Uchwyt opis_ = brak;
    std::vector<MaleTeksty::Uchwyt> komentarze_;
};

} // namespace

void Dokument::filtrujListe(const GlobalnaListaWpisow& lista, std::vector<Wpis*>& wynik) const
{
    wynik.clear();
    if (maskaTypowFiltru_ == 0)
        return;
    const std::vector<SlowoFiltru> slowa = przygotujSlowa(tekstFiltru_);
    const std::uint64_t liczba = lista.liczbaWpisow();
    wynik.reserve(liczba);
    MaleTeksty male;
    for (std::uint64_t i = 0; i < liczba; ++i) {
        Wpis* w = lista.wpisOIndeksie(i);
        if ((static_cast<std::uint64_t>(w->typWpisu()) & maskaTypowFiltru_) == 0)
            continue;
        TekstyKarty teksty(*w, male);
        bool pasuje = true;
        for (const SlowoFiltru& s : slowa) {
            if (!teksty.pasuje(s)) {
                pasuje = false;
                break;
            }
        }
        if (pasuje)
            wynik.push_back(w);
    }
}

void Dokument::filtrujOkno(int indeks)
{
    filtrujListe(lista(indeks), przefiltrowane_[indeks]);
    if (InterfejsOknaWpisow* o = okno(indeks)) {
        o->ustawListeWpisow(przefiltrowane_[indeks]);
        o->przeladujAktywnaStrone();
    }
}

void Dokument::filtrujOknoArchiwum()
{
    filtrujOkno(archiwum);
}

void Dokument::filtrujOknoZrobione()
{
    filtrujOkno(zrobione);
}

void Dokument::filtrujOknoWTrakcie()
{
    filtrujOkno(wTrakcie);
}

void Dokument::filtrujOknoZaakceptowane()
{
    filtrujOkno(zaakceptowane);
}

void Dokument::filtrujOknoNowe()
{
    filtrujOkno(nowe);
}

void Dokument::filtrujOknoUsuniete()
{
    filtrujOkno(usuniete);
}

void Dokument::filtrujOknoGlobalnejListyWpisow(const GlobalnaListaWpisow* lista)
{
    if (lista == &globalnaListaArchiwum)
        filtrujOknoArchiwum();
    else if (lista == &globalnaListaZrobione)
        filtrujOknoZrobione();
    else if (lista == &globalnaListaWTrakcie)
        filtrujOknoWTrakcie();
    else if (lista == &globalnaListaZaakceptowane)
        filtrujOknoZaakceptowane();
    else if (lista == &globalnaListaNowe)
        filtrujOknoNowe();
    else if (lista == &globalnaListaUsuniete)
        filtrujOknoUsuniete();
}

void Dokument::filtrujWszystkieOknaWpisow()
{
    filtrujOknoArchiwum();
    filtrujOknoZrobione();
    filtrujOknoWTrakcie();
    filtrujOknoZaakceptowane();
    filtrujOknoNowe();
    filtrujOknoUsuniete();
}

// ---------------------------------------------------------------------------

Wpis* Dokument::tworzWpisWGlobalnejLiscie(GlobalnaListaWpisow* lista)
{
    if (!lista)
        throw Wyjatek(tlumacz("DOCUMENT_STORY_CREATE_ERROR_MUST_BE_IN_GLOBAL_LIST"), "source/core/dokument");
    const std::uint64_t id = pobierzKolejnyIDWpisu();
    const std::uint64_t nr = pobierzKolejnyNrWpisu();
    return lista->tworzWpis(id, nr);
}

void Dokument::przeniesWpisDoGlobalnejListy(Wpis* wpis, GlobalnaListaWpisow* cel)
{
    if (!wpis || !cel)
        return;
    GlobalnaListaWpisow* zrodlo = wpis->globalnaListaWlasciciel();
    if (cel == zrodlo)
        return;
    // A card that its owner list does not hold (one not yet inserted) has no owner
    // to take it from; it stays where it is.
    std::unique_ptr<Wpis> przenoszony = zrodlo ? zrodlo->odlaczWpis(wpis) : nullptr;
    if (!przenoszony)
        return;
    filtrujOknoGlobalnejListyWpisow(zrodlo);
    cel->dodajWpis(std::move(przenoszony), ustawienia.pozycjaWstawianiaKartDlaGlobalnejListy(cel));
    filtrujOknoGlobalnejListyWpisow(cel);
    ustawDokumentZmodyfikowany();
}

GlobalnaListaWpisow* Dokument::globalnaListaWpisowDlaStatusu(StatusWpisu status)
{
    switch (status) {
    case StatusWpisu::nowy: return &globalnaListaNowe;
    case StatusWpisu::doOszacowania:
    case StatusWpisu::nierozpoczety: return &globalnaListaZaakceptowane;
    case StatusWpisu::rozpoczety:
    case StatusWpisu::doWeryfikacji:
    case StatusWpisu::doDostarczenia: return &globalnaListaWTrakcie;
    case StatusWpisu::zakonczony: return &globalnaListaZrobione;
    case StatusWpisu::usuniety: return &globalnaListaUsuniete;
    case StatusWpisu::zarchiwizowany: return &globalnaListaArchiwum;
    }
    return nullptr;
}

std::uint64_t Dokument::pobierzKolejnyIDWpisu()
{
    return ++ostatniIDWpisu;
}

std::uint64_t Dokument::pobierzKolejnyNrWpisu()
{
    return ++ostatniNrWpisu;
}

Wpis* Dokument::wpisOID(std::uint64_t id) const
{
    if (!indeksWpisow_.empty()) {
        const auto it = indeksWpisow_.find(id);
        return it == indeksWpisow_.end() ? nullptr : it->second;
    }
    for (const GlobalnaListaWpisow* l : {&globalnaListaNowe, &globalnaListaZaakceptowane, &globalnaListaWTrakcie,
                                         &globalnaListaZrobione, &globalnaListaArchiwum, &globalnaListaUsuniete})
        if (Wpis* w = l->wpisOID(id))
            return w;
    return nullptr;
}

// ---------------------------------------------------------------------------
// The project file.

namespace {

using json = nlohmann::json;

constexpr std::int64_t wersjaFormatu = 3;
constexpr const char* plikZrodlowy = "source/core/dokument";

[[noreturn]] void bladOdczytu(const QString& sciezka, const QString& opis)
{
    throw std::runtime_error((sciezka + QStringLiteral(": ") + opis).toStdString());
}

// The file read a megabyte at a time while the parser goes through it, so that its text
// and its tree are never both whole in memory. Only a regular file is read: a folder
// holds no text, and a pipe or a device could block or never end.
class CzytnikPliku {
public:
    explicit CzytnikPliku(const QString& sciezka) : sciezka_(sciezka), plik_(sciezka)
    {
        const QFileInfo info(sciezka);
        if (info.exists() && !info.isFile()) {
            const std::errc blad = info.isDir() ? std::errc::is_a_directory : std::errc::invalid_argument;
            bladOdczytu(sciezka, QString::fromStdString(std::make_error_code(blad).message()));
        }
        if (!plik_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            bladOdczytu(sciezka, plik_.errorString());
        bufor_.resize(pojemnosc);
        wczytajKawalek();
    }

    // An input iterator over the bytes; the default one is the end.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        Iterator() = default;
        explicit Iterator(CzytnikPliku* czytnik) : czytnik_(czytnik) {}
        const char& operator*() const { return czytnik_->bufor_[czytnik_->pozycja_]; }
        Iterator& operator++()
        {
            if (++czytnik_->pozycja_ == czytnik_->dlugosc_)
                czytnik_->wczytajKawalek();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& inny) const { return koniec() == inny.koniec(); }

    private:
        bool koniec() const { return !czytnik_ || czytnik_->dlugosc_ == 0; }
        CzytnikPliku* czytnik_ = nullptr;
    };

    Iterator begin() { return Iterator(this); }
    static Iterator end() { return Iterator(); }

private:
    static constexpr std::size_t pojemnosc = std::size_t{1} << 20;

    void wczytajKawalek()
    {
        const qint64 n = plik_.read(bufor_.data(), qint64(bufor_.size()));
        if (n < 0)
            bladOdczytu(sciezka_, plik_.errorString());
        dlugosc_ = std::size_t(n);
        pozycja_ = 0;
    }

    QString sciezka_;
    QFile plik_;
    std::vector<char> bufor_;
    std::size_t dlugosc_ = 0;
    std::size_t pozycja_ = 0;
};

QString wersjaProgramu()
{
    return Konfiguracja::instancjaLubDomyslna().wersjaProgramu;
}

// The six card arrays in the order they are read.
struct TablicaKart {
    const char* klucz;
    GlobalnaListaWpisow Dokument::*lista;
    const char* komunikatBraku;
};
constexpr TablicaKart tabliceKart[] = {
    {"window_archive", &Dokument::globalnaListaArchiwum, "DOCUMENT_JSON_LOAD_ERROR_NO_ARCHIVE_WINDOW_DATA"},
    {"window_done", &Dokument::globalnaListaZrobione, "DOCUMENT_JSON_LOAD_ERROR_NO_DONE_WINDOW_DATA"},
    {"window_in_progress", &Dokument::globalnaListaWTrakcie, "DOCUMENT_JSON_LOAD_ERROR_NO_IN_PROGRESS_WINDOW_DATA"},
    {"window_in_accepted", &Dokument::globalnaListaZaakceptowane, "DOCUMENT_JSON_LOAD_ERROR_NO_ACCEPTED_WINDOW_DATA"},
    {"window_new", &Dokument::globalnaListaNowe, "DOCUMENT_JSON_LOAD_ERROR_NO_NEW_WINDOW_DATA"},
    {"window_deleted", &Dokument::globalnaListaUsuniete, "DOCUMENT_JSON_LOAD_ERROR_NO_DELETED_WINDOW_DATA"},
};

// Files older than this have no archive list, so its absence says nothing.
constexpr std::uint64_t pierwszaWersjaZArchiwum = 3;

} // namespace

void Dokument::zapiszDanePlikuWJSON(json& wynik) const
{
    wynik = json(json::value_t::object);
    wynik["format"] = "zelv";
    wynik["version"] = wersjaFormatu;
    wynik["program_version"] = Narzedzia::tekstJakoUtf8(wersjaProgramu());
}

void Dokument::zapiszOstatniIDiNrWpisuWJSON(json& wynik) const
{
    wynik = json(json::value_t::object);
    wynik["max_story_id"] = ostatniIDWpisu;
    wynik["max_story_number"] = ostatniNrWpisu;
}

void Dokument::zapiszDaneProjektuWJSON(json& wynik) const
{
    wynik = json(json::value_t::object);
    wynik["uuid"] = uuid;
    wynik["create_data"] = dataUtworzenia_;
    wynik["name"] = Narzedzia::tekstJakoUtf8(nazwaProjektu_);
    wynik["description"] = Narzedzia::tekstJakoUtf8(opisProjektu_);
    wynik["in_progress_card_limit"] = ograniczenieListyWTrakcie;
}

void Dokument::zapiszWJSON(json& korzen) const
{
    korzen = json(json::value_t::object);
    zapiszDanePlikuWJSON(korzen["file"]);
    zapiszOstatniIDiNrWpisuWJSON(korzen["ids"]);
    zapiszDaneProjektuWJSON(korzen["project_info"]);
    ustawienia.zapiszWJSON(korzen["project_settings"]);
    for (const TablicaKart& t : tabliceKart)
        (this->*t.lista).zapiszWJSON(korzen[t.klucz]);
    komentarze.zapiszWJSON(korzen["comments"]);
    linki.zapiszWJSON(korzen["links"]);
    aktywnosci.zapiszWJSON(korzen["activities"]);
}

namespace {

// The JSON writer's text handed on a few megabytes at a time.
class WyjscieDoPliku final : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit WyjscieDoPliku(const std::function<void(const char*, std::size_t)>& plik) : plik_(plik)
    {
        bufor_.reserve(pojemnosc);
    }

    void write_character(char znak) override
    {
        bufor_.push_back(znak);
        if (bufor_.size() >= pojemnosc)
            oproznij();
    }

    void write_characters(const char* znaki, std::size_t ile) override
    {
        if (bufor_.size() + ile > pojemnosc)
            oproznij();
        if (ile >= pojemnosc)
            plik_(znaki, ile);
        else
            bufor_.append(znaki, ile);
    }

    void oproznij()
    {
        if (!bufor_.empty())
            plik_(bufor_.data(), bufor_.size());
        bufor_.clear();
    }

private:
    static constexpr std::size_t pojemnosc = std::size_t{4} << 20;
    const std::function<void(const char*, std::size_t)>& plik_;
    std::string bufor_;
};

// Writes the top-level object as dump(4) would write the whole tree, one member at a
// time: each member's tree is built, written and dropped before the next, and the long
// arrays (cards, activities, comments, links) one element at a time, so the tree of the
// whole project never exists at once.
class PisarzKorzenia {
public:
    explicit PisarzKorzenia(std::shared_ptr<WyjscieDoPliku> wyjscie)
        : wyjscie_(wyjscie), serializer_(std::move(wyjscie), ' ', json::error_handler_t::replace)
    {
        wyjscie_->write_character('{');
    }

    template <class Wypelnij>
    void czlon(const char* klucz, Wypelnij&& wypelnij)
    {
        json wartosc;
        wypelnij(wartosc);
        zacznijCzlon(klucz, krok);
        serializer_.dump(wartosc, true, false, krok, krok);
    }

    // A card array: each card's object is built and written in turn.
    void tablicaKart(const char* klucz, const GlobalnaListaWpisow& lista)
    {
        zacznijCzlon(klucz, krok);
        tablica(lista.liczbaWpisow(), krok,
                [&lista](std::uint64_t i, json& j) { lista.wpisOIndeksie(i)->zapiszWJSON(j); });
    }

    // A section object made of the small members of `reszta` and of "items", an array
    // whose elements are built and written in turn.
    template <class Element>
    void sekcjaZElementami(const char* klucz, const json& reszta, std::uint64_t liczba, Element&& element)
    {
        static const std::string elementy = "items";
        zacznijCzlon(klucz, krok);
        wyjscie_->write_character('{');
        bool pierwszy = true;
        bool elementyZapisane = false;
        const auto zapiszElementy = [&] {
            zacznijPole(elementy, pierwszy);
            tablica(liczba, 2 * krok, element);
            elementyZapisane = true;
        };
        for (const auto& [k, v] : reszta.items()) {
            if (!elementyZapisane && elementy < k)
                zapiszElementy();
            zacznijPole(k, pierwszy);
            serializer_.dump(v, true, false, krok, 2 * krok);
        }
        if (!elementyZapisane)
            zapiszElementy();
        wyjscie_->write_character('\n');
        wyjscie_->write_characters(spacje, krok);
        wyjscie_->write_character('}');
    }

    void zakoncz()
    {
        wyjscie_->write_characters(pierwszy_ ? "}" : "\n}", pierwszy_ ? 1 : 2);
        wyjscie_->oproznij();
    }

private:
    static constexpr unsigned krok = 4;
    static constexpr const char* spacje = "                "; // enough for three levels

    // An array at the indent `wciecie` whose elements are filled in turn.
    template <class Element>
    void tablica(std::uint64_t liczba, unsigned wciecie, Element&& element)
    {
        if (liczba == 0) {
            wyjscie_->write_characters("[]", 2);
            return;
        }
        wyjscie_->write_characters("[\n", 2);
        json wartosc;
        for (std::uint64_t i = 0; i < liczba; ++i) {
            if (i > 0)
                wyjscie_->write_characters(",\n", 2);
            wyjscie_->write_characters(spacje, wciecie + krok);
            element(i, wartosc);
            serializer_.dump(wartosc, true, false, krok, wciecie + krok);
        }
        wyjscie_->write_character('\n');
        wyjscie_->write_characters(spacje, wciecie);
        wyjscie_->write_character(']');
    }

    // Keys are plain ASCII and need no escaping.
    void zacznijCzlon(const char* klucz, unsigned wciecie)
    {
        wyjscie_->write_characters(pierwszy_ ? "\n" : ",\n", pierwszy_ ? 1 : 2);
        pierwszy_ = false;
        wyjscie_->write_characters(spacje, wciecie);
        wyjscie_->write_character('"');
        wyjscie_->write_characters(klucz, std::strlen(klucz));
        wyjscie_->write_characters("\": ", 3);
    }

    void zacznijPole(const std::string& klucz, bool& pierwszy)
    {
        wyjscie_->write_characters(pierwszy ? "\n" : ",\n", pierwszy ? 1 : 2);
        pierwszy = false;
        wyjscie_->write_characters(spacje, 2 * krok);
        wyjscie_->write_character('"');
        wyjscie_->write_characters(klucz.data(), klucz.size());
        wyjscie_->write_characters("\": ", 3);
    }

    std::shared_ptr<WyjscieDoPliku> wyjscie_;
    nlohmann::detail::serializer<json> serializer_;
    bool pierwszy_ = true;
};

} // namespace

void Dokument::zapiszPlik(const std::string& sciezka)
{
    {
        ZapisAtomowy plik(QString::fromStdString(sciezka));
        zapiszTekstPliku([&plik](const char* dane, std::size_t rozmiar) { plik.dopisz(dane, rozmiar); });
        plik.zatwierdz();
    }
    nazwaPlikuProjektu(sciezka);
    ustawZmodyfikowanie(false);
}

void Dokument::zapiszTekstPliku(const std::function<void(const char*, std::size_t)>& dopisz) const
{
    PisarzKorzenia pisarz(std::make_shared<WyjscieDoPliku>(dopisz));
    // The members in key order, as the sorted tree would have them. The activities,
    // comments and links sections are written as their own writers build them, with
    // their items one at a time (zapiszWJSON gives the whole tree; the tests hold the
    // two equal).
    pisarz.sekcjaZElementami("activities",
                             json{{"max_activity_id", aktywnosci.ostatnieIDAktywnosci},
                                  {"max_activity_number", aktywnosci.ostatniNrAktywnosci}},
                             aktywnosci.liczbaAktywnosci(), [this](std::uint64_t i, json& j) {
                                 aktywnosci.pobierzAktywnoscOIndeksie(i)->zapiszWJSON(j);
                             });
    pisarz.sekcjaZElementami("comments",
                             json{{"max_comment_id", komentarze.ostatnieIDKomentarza},
                                  {"max_comment_number", komentarze.ostatniNrKomentarza}},
                             komentarze.liczbaKomentarzy(), [this](std::uint64_t i, json& j) {
                                 komentarze.pobierzKomentarzOIndeksie(i)->zapiszWJSON(j);
                             });
    pisarz.czlon("file", [this](json& j) { zapiszDanePlikuWJSON(j); });
    pisarz.czlon("ids", [this](json& j) { zapiszOstatniIDiNrWpisuWJSON(j); });
    pisarz.sekcjaZElementami("links",
                             json{{"max_link_id", linki.ostatnieIDLinku}, {"max_link_number", linki.ostatniNrLinku}},
                             linki.liczbaLinkow(),
                             [this](std::uint64_t i, json& j) { linki.pobierzLinkOIndeksie(i)->zapiszWJSON(j); });
    pisarz.czlon("project_info", [this](json& j) { zapiszDaneProjektuWJSON(j); });
    pisarz.czlon("project_settings", [this](json& j) { ustawienia.zapiszWJSON(j); });
    pisarz.tablicaKart("window_archive", globalnaListaArchiwum);
    pisarz.tablicaKart("window_deleted", globalnaListaUsuniete);
    pisarz.tablicaKart("window_done", globalnaListaZrobione);
    pisarz.tablicaKart("window_in_accepted", globalnaListaZaakceptowane);
    pisarz.tablicaKart("window_in_progress", globalnaListaWTrakcie);
    pisarz.tablicaKart("window_new", globalnaListaNowe);
    pisarz.zakoncz();
}

void Dokument::wczytajZJSON(const std::string& sciezka, QStringList& komunikaty)
{
    nowy();
    nazwaPlikuProjektu(sciezka);
    try {
        json korzen;
        {
            CzytnikPliku czytnik(QString::fromStdString(sciezka));
            korzen = json::parse(czytnik.begin(), czytnik.end());
        }
        wczytajSekcje(korzen, komunikaty);
    } catch (...) {
        nowy();
        throw;
    }
    ustawZmodyfikowanie(false);
    if (InterfejsOknaWpisow* o = okno(wTrakcie))
        o->ograniczenieListyWpisow(ograniczenieListyWTrakcie);
    filtrujWszystkieOknaWpisow();
    statystyki.przeliczDanePodstawowe();
}

void Dokument::wczytajSekcje(json& korzen, QStringList& komunikaty)
{
    wczytajDanePlikuZJSON(korzen, komunikaty);
    wczytajOstatniIDiNrWpisu(korzen, komunikaty);
    wczytajDaneProjektu(korzen, komunikaty);
    wczytajUstawieniaProjektu(korzen, komunikaty);

    const bool plikZArchiwum = daneWczytywaniaPliku_.wczytanaWersjaPliku >= pierwszaWersjaZArchiwum;
    for (const TablicaKart& t : tabliceKart) {
        const auto it = korzen.find(t.klucz);
        if (it != korzen.end() && it->is_array()) {
            (this->*t.lista).wczytajZJSON(*it, komunikaty, *this);
            *it = nullptr; // read: its part of the tree is no longer needed
        } else if (t.lista != &Dokument::globalnaListaArchiwum || plikZArchiwum) {
            komunikaty.append(tlumacz(t.komunikatBraku));
        }
    }

    // Comments, links and activities find their cards by ID, each once: an index keeps
    // that from walking the lists for every item. No card is added or moved meanwhile.
    struct IndeksNaCzasOdczytu {
        Dokument& d;
        ~IndeksNaCzasOdczytu() { d.indeksWpisow_.clear(); }
    } indeks{*this};
    for (const GlobalnaListaWpisow* l : {&globalnaListaNowe, &globalnaListaZaakceptowane, &globalnaListaWTrakcie,
                                         &globalnaListaZrobione, &globalnaListaArchiwum, &globalnaListaUsuniete}) {
        for (std::uint64_t i = 0, n = l->liczbaWpisow(); i < n; ++i) {
            Wpis* w = l->wpisOIndeksie(i);
            indeksWpisow_.try_emplace(w->IDWpisu(), w); // the first one wins, as in the search
        }
    }

    // Sections missing or of another type are passed over without a message.
    if (const auto it = korzen.find("comments"); it != korzen.end() && it->is_object()) {
        komentarze.wczytajZJSON(*it, komunikaty, this);
        *it = nullptr;
    }
    if (const auto it = korzen.find("links"); it != korzen.end() && it->is_object()) {
        linki.wczytajZJSON(*it, komunikaty, this);
        *it = nullptr;
    }
    if (const auto it = korzen.find("activities"); it != korzen.end() && it->is_object()) {
        aktywnosci.wczytajZJSON(*it, komunikaty, this);
        *it = nullptr;
    }

    wyrownajLiczniki();
}

void Dokument::wczytajDanePlikuZJSON(const json& korzen, QStringList& komunikaty)
{
    if (!korzen.is_object())
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE"), plikZrodlowy);
    const auto it = korzen.find("file");
    if (it == korzen.end())
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_FILE_SECTION"), plikZrodlowy);
    std::string format;
    std::uint64_t wersja = 0;
    if (!it->is_object() || !Narzedzia::pobierzWartoscStr(*it, "format", format, Wymagany::tak) || format != "zelv"
        || !Narzedzia::pobierzWartoscULong(*it, "version", wersja, Wymagany::tak))
        throw Wyjatek(tlumacz("DOCUMENT_JSON_LOAD_ERROR_BAD_FILE_STRUCTURE"), plikZrodlowy);

    Narzedzia::pobierzWartoscStr(*it, "program_version", daneWczytywaniaPliku_.wczytanaWersjaProgramu,
                                 Wymagany::nie, tlumacz("DOCUMENT_FILE_VERSION_UNKNOWN").toStdString());
    daneWczytywaniaPliku_.wczytanaWersjaPliku = wersja;
    if (wersja > std::uint64_t(wersjaFormatu))
        komunikaty.append(
            tlumaczFormat("DOCUMENT_JSON_LOAD_WARNING_CREATED_IN_NEWER_VERSION_FILE_VER_%s_PROGRAM_VER_%s",
                          {QString::number(wersja), QString::fromStdString(daneWczytywaniaPliku_.wczytanaWersjaProgramu)}));
}

void Dokument::wczytajOstatniIDiNrWpisu(const json& korzen, QStringList& komunikaty)
{
    bool czyID = false;
    bool czyNr = false;
    const auto it = korzen.find("ids");
    if (it != korzen.end() && it->is_object()) {
        czyID = Narzedzia::pobierzWartoscULong(*it, "max_story_id", ostatniIDWpisu, Wymagany::tak);
        czyNr = Narzedzia::pobierzWartoscULong(*it, "max_story_number", ostatniNrWpisu, Wymagany::tak);
    }
    daneWczytywaniaPliku_.czyWczytanoOstatniIDWpisu = czyID;
    daneWczytywaniaPliku_.czyWczytanoOstatniNrWpisu = czyNr;
    if (!czyID)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_ID"));
    if (!czyNr)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_MAX_STORY_NUMBER"));
}

void Dokument::wczytajDaneProjektu(const json& korzen, QStringList& komunikaty)
{
    QString nazwa;
    QString opis;
    std::string uuidProjektu;
    PunktCzasu data = 0;
    bool czyNazwa = false;
    bool czyOpis = false;
    bool czyUuid = false;
    bool czyData = false;
    const auto it = korzen.find("project_info");
    if (it != korzen.end() && it->is_object()) {
        czyNazwa = Narzedzia::pobierzWartoscDStr(*it, "name", nazwa, Wymagany::tak);
        czyOpis = Narzedzia::pobierzWartoscDStr(*it, "description", opis, Wymagany::tak);
        czyUuid = Narzedzia::pobierzWartoscStr(*it, "uuid", uuidProjektu, Wymagany::tak);
        czyData = Narzedzia::pobierzCzas(*it, "create_data", data);
        Narzedzia::pobierzWartoscULong(*it, "in_progress_card_limit", ograniczenieListyWTrakcie, Wymagany::nie, 0);
    }
    if (!czyNazwa) {
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_NAME"));
        nazwa = tlumacz("DOCUMENT_PROJECT_NO_NAME");
    }
    nazwaProjektu(nazwa);
    if (!czyOpis)
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_DESCRIPTION"));
    opisProjektu_ = opis;
    if (!czyUuid) {
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_UUID"));
        uuidProjektu = nowyUuid();
    }
    uuid = std::move(uuidProjektu);
    if (!czyData) {
        komunikaty.append(tlumacz("DOCUMENT_JSON_LOAD_ERROR_NO_PROJECT_CREATION_DATE"));
        data = Narzedzia::teraz();
    }
    dataUtworzenia_ = data;
}

void Dokument::wczytajUstawieniaProjektu(const json& korzen, QStringList& komunikaty)
{
    const auto it = korzen.find("project_settings");
    if (it != korzen.end() && it->is_object())
        ustawienia.wczytajZJSON(*it, komunikaty, *this);
}

// A damaged file may hold IDs or numbers above its counters; new items must never
// take them again, so each counter is raised to the largest value read.
void Dokument::wyrownajLiczniki()
{
    for (int i = 0; i < liczbaList; ++i) {
        const GlobalnaListaWpisow& l = lista(i);
        for (std::uint64_t j = 0, n = l.liczbaWpisow(); j < n; ++j) {
            const Wpis* w = l.wpisOIndeksie(j);
            ostatniIDWpisu = std::max(ostatniIDWpisu, w->IDWpisu());
            ostatniNrWpisu = std::max(ostatniNrWpisu, w->nrWpisu());
        }
    }
    for (std::uint64_t i = 0, n = komentarze.liczbaKomentarzy(); i < n; ++i) {
        const Komentarz* k = komentarze.pobierzKomentarzOIndeksie(i);
        komentarze.ostatnieIDKomentarza = std::max(komentarze.ostatnieIDKomentarza, k->IDKomentarza());
        komentarze.ostatniNrKomentarza = std::max(komentarze.ostatniNrKomentarza, k->nrKomentarza());
    }
    for (std::uint64_t i = 0, n = linki.liczbaLinkow(); i < n; ++i) {
        const Link* l = linki.pobierzLinkOIndeksie(i);
        linki.ostatnieIDLinku = std::max(linki.ostatnieIDLinku, l->IDLinku());
        linki.ostatniNrLinku = std::max(linki.ostatniNrLinku, l->nrLinku);
    }
    for (std::uint64_t i = 0, n = aktywnosci.liczbaAktywnosci(); i < n; ++i) {
        const Aktywnosc* a = aktywnosci.pobierzAktywnoscOIndeksie(i);
        aktywnosci.ostatnieIDAktywnosci = std::max(aktywnosci.ostatnieIDAktywnosci, a->IDAktywnosci());
        aktywnosci.ostatniNrAktywnosci = std::max(aktywnosci.ostatniNrAktywnosci, a->nrAktywnosci());
    }
}
