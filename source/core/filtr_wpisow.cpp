/*
 * Filters the cards of a GlobalnaListaWpisow by a text and a card-type mask. FiltrWpisow::ustaw
 * stores the lower-cased text and the mask, and filtruj splits the text into words each time it
 * runs. Each word is compared once with every translated type, state and estimate name, so the
 * per-card test only looks up flags by bit position. A word passes a card when it lies in the name
 * of the card's type, state or either estimate, or else in the card's filter text. A card passes
 * only when its type is in the mask and every word passes it.
 */
#include "core/filtr_wpisow.h"

#include "core/globalna_lista_wpisow.h"
#include "core/male_litery.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"

#include <QStringList>
#include <array>
#include <bit>

// It runs on every keystroke over every card. Each card keeps its own texts ready,
// lower-cased (Wpis::tekstDoFiltru); the names of types, states and estimates are
// translated once per pass and each word is matched against them once, not once per card.

namespace {

constexpr int liczbaTypow = 6;
constexpr int liczbaStatusow = 9;
constexpr int liczbaOszacowan = 7;

// The bit position of a member, or -1.
int pozycjaBitu(std::uint64_t wartosc, int liczbaCzlonkow)
{
    // Only a single set bit below the member count gives a position: 0b0100 gives 2, while 0,
    // 0b0110, or a bit at or past the count gives -1.
    if (wartosc == 0 || (wartosc & (wartosc - 1)) != 0)
        return -1;
    const int p = std::countr_zero(wartosc);
    return p < liczbaCzlonkow ? p : -1;
}

struct SlowoFiltru {
    QString tekst; // lower-cased
    std::array<bool, liczbaTypow + 1> wTypie{}; // the last entry: the name of an unknown type
    std::array<bool, liczbaStatusow> wStatusie{};
    std::array<bool, liczbaOszacowan> wOszacowaniu{};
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
    // A blank text yields no words, and pasuje then passes every card.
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

    // Each word is matched against every name here, once per pass, so pasuje only reads these
    // flags per card.
    for (const QString& k : kawalki) {
        SlowoFiltru s;
        s.tekst = k;
        for (std::size_t i = 0; i < nazwyTypow.size(); ++i)
            s.wTypie[i] = nazwyTypow[i].contains(k);
        for (std::size_t i = 0; i < nazwyStatusow.size(); ++i)
            s.wStatusie[i] = nazwyStatusow[i].contains(k);
        for (std::size_t i = 0; i < nazwyOszacowan.size(); ++i)
            s.wOszacowaniu[i] = nazwyOszacowan[i].contains(k);
        slowa.push_back(std::move(s));
    }
    return slowa;
}

bool pasuje(const Wpis& w, const std::vector<SlowoFiltru>& slowa)
{
    if (slowa.empty())
        return true;
    const int typ = pozycjaBitu(static_cast<std::uint64_t>(w.typWpisu()), liczbaTypow);
    const int status = pozycjaBitu(static_cast<std::uint64_t>(w.status()), liczbaStatusow);
    const int poczatkowe = pozycjaBitu(static_cast<std::uint64_t>(w.oszacowaniePoczatkowe()), liczbaOszacowan);
    const int aktualne = pozycjaBitu(static_cast<std::uint64_t>(w.oszacowanieAktualne()), liczbaOszacowan);
    const QStringView tekst = w.tekstDoFiltru();
    for (const SlowoFiltru& s : slowa) {
        // A type with no valid bit uses the extra last entry, the unknown type's name. A state or
        // estimate with no valid bit is skipped, so only the card's text can match there.
        if (s.wTypie[typ < 0 ? liczbaTypow : typ] || (status >= 0 && s.wStatusie[status])
            || (poczatkowe >= 0 && s.wOszacowaniu[poczatkowe]) || (aktualne >= 0 && s.wOszacowaniu[aktualne]))
            continue;
        if (!tekst.contains(s.tekst))
            return false;
    }
    return true;
}

} // namespace

void FiltrWpisow::ustaw(const QString& tekst, std::uint64_t maskaTypow)
{
    // The text is lower-cased once here, so its words compare directly with the lower-cased names
    // and the card's lower-cased filter text.
    tekst_ = maleLitery(tekst);
    maskaTypow_ = maskaTypow;
}

void FiltrWpisow::filtruj(const GlobalnaListaWpisow& lista, std::vector<Wpis*>& wynik) const
{
    wynik.clear();
    // An empty mask lets no card through, so building the words is skipped.
    if (maskaTypow_ == 0)
        return;
    const std::vector<SlowoFiltru> slowa = przygotujSlowa(tekst_);
    const std::uint64_t liczba = lista.liczbaWpisow();
    // At most every card passes, so one reservation keeps the vector from growing again during the
    // loop.
    wynik.reserve(liczba);
    for (std::uint64_t i = 0; i < liczba; ++i) {
        Wpis* w = lista.wpisOIndeksie(i);
        if ((static_cast<std::uint64_t>(w->typWpisu()) & maskaTypow_) != 0 && pasuje(*w, slowa))
            wynik.push_back(w);
    }
}
