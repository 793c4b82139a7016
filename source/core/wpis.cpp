/*
 * Implements the card: untranslated text keys, icon names and point values for its three
 * single-bit enumerations, checks that a raw number is one of their members, and the card's
 * setters and its project-file reader and writer. Each setter stores the value, marks the cached
 * filter text stale when that value is part of it, and then hands the change to every registered
 * view through powiadomWidoki. The status setter also asks the owning document to move the card to
 * the board list of the new state. Checklist and link notices are only forwarded to the views,
 * while the reader fills fields directly and tells nobody.
 */
#include "core/wpis.h"

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/identyfikatory.h"
#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/male_litery.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

// A value outside the members falls out of the switch and gets the unknown-type key rather than an
// empty text.
const char* typWpisuJakoTekst(TypWpisu typ)
{
    switch (typ) {
    case TypWpisu::blad: return "STORY_TYPE_BUG";
    case TypWpisu::funkcjonalnosc: return "STORY_TYPE_FEATURE";
    case TypWpisu::infrastruktura: return "STORY_TYPE_INFRASTRUCTURE";
    case TypWpisu::wydanie: return "STORY_TYPE_RELEASE";
    case TypWpisu::inne: return "CARD_TYPE_OTHER";
    case TypWpisu::kamienMilowy: return "CARD_TYPE_MILESTONE";
    }
    return "STORY_TYPE_UNKNOWN";
}

const char* ikonaKolTypuWpisu(TypWpisu typ)
{
    switch (typ) {
    case TypWpisu::blad: return "blad_kol";
    case TypWpisu::funkcjonalnosc: return "funkcjonalnosc_kol";
    case TypWpisu::infrastruktura: return "infrastruktura_kol";
    case TypWpisu::wydanie: return "wydanie_kol";
    case TypWpisu::inne: return "inne_kol";
    case TypWpisu::kamienMilowy: return "milestone_kol";
    }
    return "";
}

const char* statusJakoTekst(StatusWpisu status)
{
    switch (status) {
    case StatusWpisu::nowy: return "STORY_STATE_NEW";
    case StatusWpisu::doOszacowania: return "STORY_STATE_TO_EVALUATE";
    case StatusWpisu::nierozpoczety: return "STORY_STATE_NOT_STARTED";
    case StatusWpisu::rozpoczety: return "STORY_STATE_STARTED";
    case StatusWpisu::doWeryfikacji: return "STORY_STATE_TO_VERIFY";
    case StatusWpisu::doDostarczenia: return "STORY_STATE_TO_DELIVER";
    case StatusWpisu::zakonczony: return "STORY_STATE_DONE";
    case StatusWpisu::usuniety: return "STORY_STATE_DELETED";
    case StatusWpisu::zarchiwizowany: return "STORY_STATE_ARCHIVED";
    }
    return "";
}

const char* oszacowanieJakoTekst(OszacowanieWpisu oszacowanie)
{
    switch (oszacowanie) {
    case OszacowanieWpisu::doOszacowania: return "STORY_ESTIMATION_TO_EVALUATE";
    case OszacowanieWpisu::punkty0: return "STORY_ESTIMATION_0";
    case OszacowanieWpisu::punkty1: return "STORY_ESTIMATION_1";
    case OszacowanieWpisu::punkty2: return "STORY_ESTIMATION_2";
    case OszacowanieWpisu::punkty3: return "STORY_ESTIMATION_3";
    case OszacowanieWpisu::punkty5: return "STORY_ESTIMATION_5";
    case OszacowanieWpisu::punkty8: return "STORY_ESTIMATION_8";
    }
    return "";
}

const char* ikonaKolOszacowania(OszacowanieWpisu oszacowanie)
{
    switch (oszacowanie) {
    // "To be evaluated" has no icon, so it gives the same empty name as a non-member.
    case OszacowanieWpisu::doOszacowania: return "";
    case OszacowanieWpisu::punkty0: return "oszacowanie_00_kol";
    case OszacowanieWpisu::punkty1: return "oszacowanie_01_kol";
    case OszacowanieWpisu::punkty2: return "oszacowanie_02_kol";
    case OszacowanieWpisu::punkty3: return "oszacowanie_03_kol";
    case OszacowanieWpisu::punkty5: return "oszacowanie_05_kol";
    case OszacowanieWpisu::punkty8: return "oszacowanie_08_kol";
    }
    return "";
}

std::int32_t wartoscLiczbowaOszacowania(OszacowanieWpisu oszacowanie)
{
    switch (oszacowanie) {
    // "To be evaluated" weighs nothing in sums, exactly like an estimate of zero points.
    case OszacowanieWpisu::doOszacowania: return 0;
    case OszacowanieWpisu::punkty0: return 0;
    case OszacowanieWpisu::punkty1: return 1;
    case OszacowanieWpisu::punkty2: return 2;
    case OszacowanieWpisu::punkty3: return 3;
    case OszacowanieWpisu::punkty5: return 5;
    case OszacowanieWpisu::punkty8: return 8;
    }
    return 0;
}

bool czyWartoscToElementEnumeracjiTypu(std::uint64_t wartosc)
{
    // wartosc & (wartosc - 1) clears the lowest set bit, so it is zero only for a single bit; zero
    // itself is excluded first. For example, 16 gives 16 & 15 = 0 and is accepted, 12 gives 12 &
    // 11 = 8 and is rejected, and 64 passes the bit test but is above the highest type, 32.
    return wartosc != 0 && (wartosc & (wartosc - 1)) == 0 && wartosc <= 32;
}

bool czyWartoscToElementEnumeracjiStatusu(std::uint64_t wartosc)
{
    // The same single-bit test, bounded by 256, the highest state.
    return wartosc != 0 && (wartosc & (wartosc - 1)) == 0 && wartosc <= 256;
}

bool czyWartoscToElementEnumeracjiOszacowania(std::uint64_t wartosc)
{
    // The same single-bit test, bounded by 64, the eight-point estimate.
    return wartosc != 0 && (wartosc & (wartosc - 1)) == 0 && wartosc <= 64;
}

// ---------------------------------------------------------------------------

Wpis::Wpis(std::uint64_t id, GlobalnaListaWpisow* wlasciciel, const QString& tytul)
    : uuid(nowyUuid()), status_(wlasciciel ? wlasciciel->statusListy() : StatusWpisu::nowy), tytul_(tytul), id_(id),
      dataUtworzenia_(Narzedzia::teraz()), dataModyfikacji_(dataUtworzenia_), wlasciciel_(wlasciciel),
      listaAktywnosci_(std::make_unique<ListaAktywnosci>()), listaKontrolna_(std::make_unique<ListaKontrolna>(this))
{
}

// The default title is translated once, here, and is not retranslated later.
Wpis::Wpis(std::uint64_t id, GlobalnaListaWpisow* wlasciciel) : Wpis(id, wlasciciel, tlumacz("STORY_NEW_STORY_TITLE"))
{
}

Wpis::~Wpis() = default;

template <class F>
void Wpis::powiadomWidoki(F&& f)
{
    // Returns at once when nothing is registered, so the vector is not copied on every change of
    // an unshown card.
    if (widokiWpisu_.empty())
        return;
    // A view may unregister (or be unregistered) by what an earlier one does.
    const std::vector<InterfejsWidokuWpisu*> kopia = widokiWpisu_;
    // Looping over a copy keeps the loop valid when a callback erases from widokiWpisu_; the find
    // then skips a view removed meanwhile. A view added during the notice is not called until the
    // next one.
    for (InterfejsWidokuWpisu* widok : kopia)
        if (std::find(widokiWpisu_.begin(), widokiWpisu_.end(), widok) != widokiWpisu_.end())
            f(*widok);
}

void Wpis::dodajWidokWpisuDoListyWidokow(InterfejsWidokuWpisu* widok)
{
    // No duplicate check: a view added twice is notified twice and needs two removals.
    widokiWpisu_.push_back(widok);
}

void Wpis::odlaczWidokWpisuZListyWidokow(InterfejsWidokuWpisu* widok)
{
    // Removes only the first occurrence; an unknown view is ignored.
    auto it = std::find(widokiWpisu_.begin(), widokiWpisu_.end(), widok);
    if (it != widokiWpisu_.end())
        widokiWpisu_.erase(it);
}

GlobalnaListaWpisow* Wpis::globalnaListaWlasciciel() const
{
    return wlasciciel_;
}

void Wpis::globalnaListaWlasciciel(GlobalnaListaWpisow* lista)
{
    wlasciciel_ = lista;
}

std::uint64_t Wpis::IDWpisu() const
{
    return id_;
}

std::uint64_t Wpis::nrWpisu() const
{
    return nr_;
}

void Wpis::nrWpisu(std::uint64_t nr)
{
    nr_ = nr;
    // The number is part of the filter text, so the cache must be rebuilt.
    tekstDoFiltruAktualny_ = false;
    powiadomWidoki([nr](InterfejsWidokuWpisu& w) { w.ustawNrWpisuWWidoku(nr); });
}

QString Wpis::numerWpisuJakoTekst() const
{
    return u'#' + QString::number(nr_);
}

QString Wpis::tytul() const
{
    return tytul_;
}

void Wpis::tytul(const QString& tytul)
{
    tytul_ = tytul;
    tekstDoFiltruAktualny_ = false;
    // The views get the stored copy, not the argument reference.
    powiadomWidoki([this](InterfejsWidokuWpisu& w) { w.ustawTytulWWidoku(tytul_); });
}

TypWpisu Wpis::typWpisu() const
{
    return typ_;
}

void Wpis::typWpisu(TypWpisu typ)
{
    // The type is not part of the filter text, so the cache stays valid here and for the
    // estimates.
    typ_ = typ;
    powiadomWidoki([typ](InterfejsWidokuWpisu& w) { w.ustawTypWpisuWWidoku(typ); });
}

OszacowanieWpisu Wpis::oszacowaniePoczatkowe() const
{
    return oszacowaniePoczatkowe_;
}

OszacowanieWpisu Wpis::oszacowanieAktualne() const
{
    return oszacowanieAktualne_;
}

void Wpis::oszacowaniePoczatkowe(OszacowanieWpisu oszacowanie)
{
    oszacowaniePoczatkowe_ = oszacowanie;
    powiadomWidoki([oszacowanie](InterfejsWidokuWpisu& w) { w.ustawOszacowaniePoczatkoweWWidoku(oszacowanie); });
}

void Wpis::oszacowanieAktualne(OszacowanieWpisu oszacowanie)
{
    oszacowanieAktualne_ = oszacowanie;
    powiadomWidoki([oszacowanie](InterfejsWidokuWpisu& w) { w.ustawOszacowanieAktualneWWidoku(oszacowanie); });
}

StatusWpisu Wpis::status() const
{
    return status_;
}

void Wpis::status(StatusWpisu status)
{
    // Stored before the move, so the card already carries the new state when the document moves
    // it. Without an owner, a document or a list for that state, nothing moves, but the views are
    // still told.
    status_ = status;
    if (wlasciciel_) {
        if (Dokument* d = wlasciciel_->dokumentWlasciciel())
            if (GlobalnaListaWpisow* cel = d->globalnaListaWpisowDlaStatusu(status))
                d->przeniesWpisDoGlobalnejListy(this, cel);
    }
    powiadomWidoki([status](InterfejsWidokuWpisu& w) { w.ustawStatusWWidoku(status); });
}

QString Wpis::opis() const
{
    return opis_;
}

void Wpis::opis(const QString& opis)
{
    opis_ = opis;
    tekstDoFiltruAktualny_ = false;
    powiadomWidoki([this](InterfejsWidokuWpisu& w) { w.ustawOpisWWidoku(opis_); });
}

PunktCzasu Wpis::dataUtworzenia() const
{
    return dataUtworzenia_;
}

PunktCzasu Wpis::dataModyfikacji() const
{
    return dataModyfikacji_;
}

void Wpis::dataModyfikacji(PunktCzasu czas)
{
    dataModyfikacji_ = czas;
    tekstDoFiltruAktualny_ = false;
    powiadomWidoki([czas](InterfejsWidokuWpisu& w) { w.ustawDateModyfikacjiWWidoku(czas); });
}

InterfejsGlownegoOkna* Wpis::glowneOkno() const
{
    Dokument* d = dokument();
    return d ? d->glowneOkno() : nullptr;
}

Dokument* Wpis::dokument() const
{
    return wlasciciel_ ? wlasciciel_->dokumentWlasciciel() : nullptr;
}

QString Wpis::jakoTekst() const
{
    // For card 12 this starts "#12: Title" on its own line. The description line appears only when
    // it is not empty, then come both dates, the type, the state and "current/initial" estimates.
    // Each comment follows after a blank line.
    QString t = numerWpisuJakoTekst() + QStringLiteral(": ") + tytul_ + u'\n';
    if (!opis_.isEmpty())
        t += opis_ + u'\n';
    t += tlumacz("STORY_TO_TEXT_CREATION_DATE_TITLE") + u' ' + Narzedzia::dataJakoTekst(dataUtworzenia_) + u'\n';
    t += tlumacz("STORY_TO_TEXT_MODIFY_DATE_TITLE") + u' ' + Narzedzia::dataJakoTekst(dataModyfikacji_) + u'\n';
    t += tlumacz("STORY_TO_TEXT_TYPE_TITLE") + u' ' + tlumacz(typWpisuJakoTekst(typ_)) + u'\n';
    t += tlumacz("STORY_TO_TEXT_STATE_TITLE") + u' ' + tlumacz(statusJakoTekst(status_)) + u'\n';
    t += tlumacz("STORY_TO_TEXT_ESTIMATION_TITLE") + u' ' + tlumacz(oszacowanieJakoTekst(oszacowanieAktualne_)) + u'/'
         + tlumacz(oszacowanieJakoTekst(oszacowaniePoczatkowe_)) + u'\n';
    for (const Komentarz* k : komentarze_)
        t += QStringLiteral("\n\n") + k->jakoTekst();
    return t;
}

void Wpis::zlinkujKomentarzZWpisem(Komentarz* komentarz)
{
    // The comment is only referred to; nothing stops adding the same one twice.
    komentarze_.push_back(komentarz);
    tekstDoFiltruAktualny_ = false;
    powiadomWidoki([komentarz](InterfejsWidokuWpisu& w) { w.dodajKomentarzDoWidoku(komentarz); });
}

const QString& Wpis::tekstDoFiltru() const
{
    // The mutable cache lets this const method fill it on first use.
    if (tekstDoFiltruAktualny_)
        return tekstDoFiltru_;
    QString t = numerWpisuJakoTekst();
    // Reserves room for the title and description plus the separators and the date texts, so
    // appending rarely reallocates.
    t.reserve(t.size() + tytul_.size() + opis_.size() + 48);
    t += u'\n';
    t += tytul_;
    t += u'\n';
    t += opis_;
    t += u'\n';
    t += Narzedzia::dataJakoTekst(dataUtworzenia_);
    t += u'\n';
    t += Narzedzia::dataJakoTekst(dataModyfikacji_);
    for (const Komentarz* k : komentarze_) {
        t += u'\n';
        t += k->tresc();
        t += u'\n';
        t += k->nrKomentarzaJakoTekst();
    }
    // Lower-cased once here, so each filter pass compares against ready text.
    tekstDoFiltru_ = maleLitery(t);
    tekstDoFiltruAktualny_ = true;
    return tekstDoFiltru_;
}

std::uint64_t Wpis::liczbaKomentarzy() const
{
    return komentarze_.size();
}

Komentarz* Wpis::pobierzKomentarzOIndeksie(std::uint64_t indeks) const
{
    // Unchecked index: the caller keeps it below liczbaKomentarzy().
    return komentarze_[indeks];
}

ListaAktywnosci& Wpis::listaAktywnosci()
{
    return *listaAktywnosci_;
}

void Wpis::zlinkujAktywnoscZWpisem(Aktywnosc* aktywnosc)
{
    listaAktywnosci_->dodajAktywnosc(aktywnosc);
}

ListaKontrolna& Wpis::listaKontrolna()
{
    return *listaKontrolna_;
}

void Wpis::dodajElementListyKontrolnejDoWidokowWpisu(ElementListyKontrolnej* element)
{
    powiadomWidoki([element](InterfejsWidokuWpisu& w) { w.dodajElementListyKontrolnejDoWidoku(element); });
}

void Wpis::przeniesWyzejElementListyKontrolnejWWidokachWpisow(ElementListyKontrolnej* element)
{
    powiadomWidoki([element](InterfejsWidokuWpisu& w) { w.przeniesWyzejElementListyKontrolnejWWidoku(element); });
}

void Wpis::przeniesNizejElementListyKontrolnejWWidokachWpisow(ElementListyKontrolnej* element)
{
    powiadomWidoki([element](InterfejsWidokuWpisu& w) { w.przeniesNizejElementListyKontrolnejWWidoku(element); });
}

void Wpis::aktualizujElementListyKontrolnejWWidokachWpisu(ElementListyKontrolnej* element)
{
    powiadomWidoki([element](InterfejsWidokuWpisu& w) { w.aktualizujElementListyKontrolnejWWidoku(element); });
}

void Wpis::usunElementListyKontrolnejZWidokowWpisu(ElementListyKontrolnej* element)
{
    powiadomWidoki([element](InterfejsWidokuWpisu& w) { w.usunElementListyKontrolnejZWidoku(element); });
}

void Wpis::zlinkujLinkZWpisem(Link* link)
{
    // A link already marked deleted is neither listed nor shown, which keeps linki_ to visible
    // links only.
    if (link->usuniety())
        return;
    linki_.push_back(link);
    powiadomWidoki([link](InterfejsWidokuWpisu& w) { w.dodajLinkDoWidoku(link); });
}

void Wpis::zlinkujLinkZWpisemNaPozycji(Link* link, std::uint64_t pozycja)
{
    // With 3 links, position 7 becomes 3 and the link is appended; the views receive the clamped
    // position. This path does not check the deleted mark.
    pozycja = std::min<std::uint64_t>(pozycja, linki_.size());
    linki_.insert(linki_.begin() + static_cast<std::ptrdiff_t>(pozycja), link);
    powiadomWidoki([link, pozycja](InterfejsWidokuWpisu& w) { w.wstawLinkDoWidoku(link, pozycja); });
}

void Wpis::odlinkujLinkZWpisem(Link* link)
{
    // Only a link already marked deleted is taken out, so the caller marks it first; otherwise the
    // call does nothing. Views are told even if the link was not listed.
    if (!link->usuniety())
        return;
    auto it = std::find(linki_.begin(), linki_.end(), link);
    if (it != linki_.end())
        linki_.erase(it);
    powiadomWidoki([link](InterfejsWidokuWpisu& w) { w.usunLinkZWidoku(link); });
}

void Wpis::aktualizujLinkWWidokachWpisu(Link* link)
{
    powiadomWidoki([link](InterfejsWidokuWpisu& w) { w.aktualizujLinkWWidoku(link); });
}

std::uint64_t Wpis::liczbaLinkow() const
{
    return linki_.size();
}

Link* Wpis::pobierzLinkOIndeksie(std::uint64_t indeks) const
{
    return linki_[indeks];
}

std::int64_t Wpis::pobierzIndeksLinku(const Link* link) const
{
    auto it = std::find(linki_.begin(), linki_.end(), link);
    // Returns -1 for a link that is not among the visible ones.
    return it == linki_.end() ? -1 : static_cast<std::int64_t>(it - linki_.begin());
}

namespace {

// Takes `przenoszony` out and puts it right before (or after) `kotwica`; false when
// nothing moved: either is absent, or both are the same link.
template <class T>
bool przeniesWzgledem(std::vector<T*>& v, T* przenoszony, T* kotwica, bool za)
{
    // The same link would be erased and then its own anchor could not be found.
    if (przenoszony == kotwica)
        return false;
    auto itP = std::find(v.begin(), v.end(), przenoszony);
    auto itK = std::find(v.begin(), v.end(), kotwica);
    if (itP == v.end() || itK == v.end())
        return false;
    // Erasing invalidates itK, so the anchor is found again. For [A,B,C], moving A after C gives
    // [B,C]; C is at index 1, stepping past it reaches the end, and inserting there gives [B,C,A].
    v.erase(itP);
    itK = std::find(v.begin(), v.end(), kotwica);
    if (za)
        ++itK;
    v.insert(itK, przenoszony);
    return true;
}

} // namespace

void Wpis::przeniesLinkPrzedLink(Link* przenoszony, Link* kotwica)
{
    if (!przeniesWzgledem(linki_, przenoszony, kotwica, false))
        return;
    // Views hear of the move only when the vector actually changed.
    powiadomWidoki([=](InterfejsWidokuWpisu& w) { w.przeniesLinkPrzedLinkWWidoku(przenoszony, kotwica); });
}

void Wpis::przeniesLinkZaLink(Link* przenoszony, Link* kotwica)
{
    if (!przeniesWzgledem(linki_, przenoszony, kotwica, true))
        return;
    powiadomWidoki([=](InterfejsWidokuWpisu& w) { w.przeniesLinkZaLinkWWidoku(przenoszony, kotwica); });
}

// ---------------------------------------------------------------------------
// The card object of the project file.

void Wpis::zapiszWJSON(nlohmann::json& wynik) const
{
    using json = nlohmann::json;
    // Replaces whatever wynik held with an empty object and works on its underlying map directly.
    wynik = json(json::value_t::object);
    auto& o = wynik.get_ref<json::object_t&>();
    // Members go in in key order, so each lands at the end of the map at once.
    const auto dodaj = [&o](const char* klucz, json wartosc) { o.emplace_hint(o.end(), klucz, std::move(wartosc)); };
    // The checklist key is omitted when the list is empty. The keys below are in sorted order; a
    // key added out of order still lands in the right place, but the end hint is wasted.
    if (listaKontrolna_->liczbaElementow() > 0) {
        json elementy;
        listaKontrolna_->zapiszWJSON(elementy);
        dodaj("checklist", std::move(elementy));
    }
    dodaj("create_date", dataUtworzenia_);
    dodaj("current_estimation", static_cast<std::uint64_t>(oszacowanieAktualne_));
    dodaj("description", Narzedzia::tekstJakoUtf8(opis_));
    dodaj("estimation", static_cast<std::uint64_t>(oszacowaniePoczatkowe_));
    dodaj("id", id_);
    dodaj("modify_date", dataModyfikacji_);
    // A fixed marker value, the same for every card.
    dodaj("name", "story");
    dodaj("number", nr_);
    dodaj("status", static_cast<std::uint64_t>(status_));
    dodaj("title", Narzedzia::tekstJakoUtf8(tytul_));
    dodaj("type", static_cast<std::uint64_t>(typ_));
    dodaj("uuid", uuid);
}

void Wpis::wczytajZJSON(const WezelJson& obiekt, QStringList& komunikaty, Dokument& dokument)
{
    // Loading rewrites the number, title, description and dates, so the cache is stale.
    tekstDoFiltruAktualny_ = false;
    std::uint64_t liczba = 0;
    // Every call overwrites the shared liczba. The && in each use below makes the membership test
    // read the value of that same call, and only after it succeeded.
    const auto liczbaZ = [&obiekt, &liczba](const char* klucz) {
        return Narzedzia::pobierzWartoscULong(obiekt, klucz, liczba, Wymagany::tak);
    };

    // Without a number in the file, the card takes the document's next one when the counter still
    // has room.
    if (liczbaZ("number"))
        nr_ = liczba;
    else if (czyLicznikMaMiejsce(dokument.ostatniNrWpisu))
        nr_ = dokument.pobierzKolejnyNrWpisu();
    // else a full counter has no number to give: the card keeps 0, which none is given.

    if (!Narzedzia::pobierzWartoscDStr(obiekt, "title", tytul_, Wymagany::tak))
        tytul_ = tlumacz("STORY_TITLE_UNKNOWN");
    Narzedzia::pobierzWartoscDStr(obiekt, "description", opis_, Wymagany::nie);

    // Without a string the card keeps the UUID it was made with.
    const WezelJson u = obiekt.czlon("uuid");
    // Any non-text uuid value is ignored.
    if (u.czyTekst())
        uuid = u.tekst();

    // A missing or non-member type, such as 3, becomes a bug, not the constructor's default of a
    // feature.
    typ_ = liczbaZ("type") && czyWartoscToElementEnumeracjiTypu(liczba) ? static_cast<TypWpisu>(liczba)
                                                                        : TypWpisu::blad;

    // The defaults of the estimates depend on the state just read; the card stays in
    // the list whose array held it, whatever its state.
    const StatusWpisu statusListy = wlasciciel_ ? wlasciciel_->statusListy() : StatusWpisu::nowy;
    // A missing or bad state falls back to the state of the list that is reading the card.
    status_ = liczbaZ("status") && czyWartoscToElementEnumeracjiStatusu(liczba) ? static_cast<StatusWpisu>(liczba)
                                                                                : statusListy;
    const bool doOszacowania = status_ == StatusWpisu::doOszacowania;

    if (liczbaZ("estimation") && czyWartoscToElementEnumeracjiOszacowania(liczba))
        oszacowaniePoczatkowe_ = static_cast<OszacowanieWpisu>(liczba);
    else
        oszacowaniePoczatkowe_ = doOszacowania ? OszacowanieWpisu::doOszacowania : OszacowanieWpisu::punkty0;

    // For a done card with estimation 8 (two points) and no current estimate, the current estimate
    // becomes zero points. If current_estimation is 3, which is not a member, it becomes two
    // points, copied from the initial one.
    if (liczbaZ("current_estimation")) {
        if (czyWartoscToElementEnumeracjiOszacowania(liczba))
            oszacowanieAktualne_ = static_cast<OszacowanieWpisu>(liczba);
        else
            oszacowanieAktualne_ = doOszacowania ? OszacowanieWpisu::doOszacowania : oszacowaniePoczatkowe_;
    } else if (doOszacowania) {
        oszacowanieAktualne_ = OszacowanieWpisu::doOszacowania;
    } else if (status_ == StatusWpisu::zakonczony || status_ == StatusWpisu::zarchiwizowany) {
        oszacowanieAktualne_ = OszacowanieWpisu::punkty0;
    } else {
        oszacowanieAktualne_ = oszacowaniePoczatkowe_;
    }

    // A negative time, or one the local-time conversion cannot represent, counts as missing.
    PunktCzasu czas = 0;
    // pobierzCzas writes czas only for the && to test; each missing date takes its own now()
    // reading, so the two may differ slightly.
    dataUtworzenia_ = Narzedzia::pobierzCzas(obiekt, "create_date", czas) && czas >= 0 ? czas : Narzedzia::teraz();
    dataModyfikacji_ = Narzedzia::pobierzCzas(obiekt, "modify_date", czas) && czas >= 0 ? czas : Narzedzia::teraz();

    // Anything other than an array leaves the checklist as it was.
    const WezelJson lista = obiekt.czlon("checklist");
    if (lista.czyTablica())
        listaKontrolna_->wczytajZJSON(lista, komunikaty, &dokument);
}
