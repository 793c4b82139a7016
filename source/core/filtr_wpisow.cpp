#include "core/filtr_wpisow.h"

#include "core/globalna_lista_wpisow.h"
#include "core/komentarz.h"
#include "core/male_litery.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"

#include <QStringList>
#include <array>
#include <bit>

// It runs on every keystroke over every card, so the names of types, states and
// estimates are translated once per pass and each word is matched against them once,
// not once per card; a card's own texts are lower-cased only when a word gets that far,
// and the number and date texts are built only for words that could occur in them.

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

void FiltrWpisow::ustaw(const QString& tekst, std::uint64_t maskaTypow)
{
    tekst_ = tekst.toLower();
    maskaTypow_ = maskaTypow;
}

void FiltrWpisow::filtruj(const GlobalnaListaWpisow& lista, std::vector<Wpis*>& wynik) const
{
    wynik.clear();
    if (maskaTypow_ == 0)
        return;
    const std::vector<SlowoFiltru> slowa = przygotujSlowa(tekst_);
    const std::uint64_t liczba = lista.liczbaWpisow();
    wynik.reserve(liczba);
    MaleTeksty male;
    for (std::uint64_t i = 0; i < liczba; ++i) {
        Wpis* w = lista.wpisOIndeksie(i);
        if ((static_cast<std::uint64_t>(w->typWpisu()) & maskaTypow_) == 0)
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
