/*
 * Holds one open project and keeps its six status lists of cards in step with the windows that
 * show them. Each list is reached by an index from 0 to 5 through lista() and okno(). filtrujOkno
 * runs the shared filter over one list into its slot of przefiltrowane_ and hands that vector to
 * the list's window, so every change to a list is followed by re-filtering it. nowy() resets all
 * state in place, detaching windows before it frees any card; wczytajZJSON calls it before the
 * reader fills the fields and again if reading fails. New card IDs and numbers come from two
 * counters that are both checked before either one is raised.
 */
#include "core/dokument.h"

#include "core/plik_projektu.h"

#include "core/identyfikatory.h"
#include "core/logi.h"
#include "core/tlumaczenia.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The order fixes the index used by lista(), okno() and przefiltrowane_: archiwum is 0 and
// usuniete is 5, which matches liczbaList.
enum IndeksListy { archiwum = 0, zrobione, wTrakcie, zaakceptowane, nowe, usuniete };

} // namespace

Dokument::Dokument(InterfejsGlownegoOkna* glowneOkno)
    : globalnaListaArchiwum(this, StatusWpisu::zarchiwizowany), globalnaListaZrobione(this, StatusWpisu::zakonczony),
      globalnaListaWTrakcie(this, StatusWpisu::rozpoczety),
      globalnaListaZaakceptowane(this, StatusWpisu::doOszacowania), globalnaListaNowe(this, StatusWpisu::nowy),
      globalnaListaUsuniete(this, StatusWpisu::usuniety), komentarze(this), aktywnosci(this), linki(this),
      statystyki(this), ustawienia(this), glowneOkno_(glowneOkno)
{
    // The reset here gives a fresh uuid, creation time and default settings. While glowneOkno_ is
    // null, okno() returns null and every window step is skipped.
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
    // The listener, if one is set, receives the name as stored.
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
    // Any other index, negative ones included, yields the deleted list.
    default: return globalnaListaUsuniete;
    }
}

InterfejsOknaWpisow* Dokument::okno(int indeks) const
{
    // Without a main window every index gives null, so reset and filtering only update the lists.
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
    // The filtered vectors are emptied first, so the loop below hands each window an empty list
    // instead of pointers to cards that are about to be freed.
    for (auto& f : przefiltrowane_)
        f.clear();
    ograniczenieListyWTrakcie = 0;

    // No window may keep a card that is about to be destroyed: each gets the empty
    // list and drops its views before the lists are emptied.
    for (int i = 0; i < liczbaList; ++i) {
        if (InterfejsOknaWpisow* o = okno(i)) {
            o->ustawListeWpisow(przefiltrowane_[i]);
            o->usunWszystkieWidokiWpisowBezposrednio();
            // This keeps the window's limit in step with the field just reset to 0.
            if (i == wTrakcie)
                o->ograniczenieListyWpisow(0);
        }
    }
    // Windows opened for single cards are closed here, before usunWszystkieWpisy destroys those
    // cards.
    if (glowneOkno_)
        glowneOkno_->usunOknaPrzypisaneDoWpisow();

    for (int i = 0; i < liczbaList; ++i)
        lista(i).usunWszystkieWpisy();
    komentarze.usunWszystkieKomentarze();
    aktywnosci.usunWszystkieAktywnosci();
    linki.usunWszystkieLinki();

    // An empty path counts as invalid: both folders are cleared, the bad-name message is logged
    // and the file-name listener is told.
    nazwaPlikuProjektu(std::string());
    ustawienia.ustawieniaDomyslne();
    // This only clears the flag; the statistics are recomputed once, at the end, after filtering.
    ustawZmodyfikowanie(false);
    ostatniIDWpisu = 0;
    ostatniNrWpisu = 0;
    uuid = nowyUuid();
    nazwaProjektu(QString());
    opisProjektu_.clear();
    dataUtworzenia_ = Narzedzia::teraz();
    // Filters the emptied lists so each window reloads its page from an empty vector.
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
    // For example, "a.b.json" gives "a.b", while ".hidden" stays whole because its only dot is at
    // position 0.
    const std::size_t kropka = nazwa.rfind('.');
    if (kropka == std::string::npos || kropka == 0)
        return nazwa;
    return nazwa.substr(0, kropka);
}

std::string zUkosnikiem(std::string folder)
{
    // An empty folder becomes "/".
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
    // For example, folder "/home/x" and file "dir/projekt.json" give "/home/x/projekt_fstore/".
    return zUkosnikiem(folder) + nazwaBezRozszerzenia(nazwaBazowa(nazwaPliku)) + "_fstore/";
}

void Dokument::nazwaPlikuProjektu(const std::string& sciezka)
{
    nazwaPliku_ = sciezka;
    // A path that holds an embedded NUL is treated as invalid.
    const bool poprawna = !sciezka.empty() && sciezka.find('\0') == std::string::npos;
    if (poprawna) {
        const std::size_t ukosnik = sciezka.rfind('/');
        std::string folder = ukosnik == std::string::npos ? std::string() : sciezka.substr(0, ukosnik + 1);
        // A relative folder is prefixed with the current directory: "dane/p.json" run in "/work"
        // gives "/work/dane/", and a bare "p.json" gives "/work/". If current_path fails, it
        // returns an empty path, so the prefix becomes "/".
        if (folder.empty() || folder.front() != '/') {
            std::error_code blad;
            const fs::path biezacy = fs::current_path(blad);
            folder = zUkosnikiem(biezacy.string()) + folder;
        }
        folderPliku_ = zUkosnikiem(folder);
        // Same derivation as generujFolderMagazynuPlikowProjektu: "/work/dane/p.json" gives
        // "/work/dane/p_fstore/".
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
    // Unlike ustawDokumentZmodyfikowany, this leaves the statistics as they are.
    if (auto* s = onZmienionoZmodyfikowanieDokumentu.sluchacz())
        s->zmienionoZmodyfikowanieDokumentu(zmodyfikowany);
}

void Dokument::ustawDokumentZmodyfikowany()
{
    zmodyfikowany_ = true;
    // The statistics are recomputed before the listener is told, so a listener that reads them
    // sees current values.
    statystyki.przeliczDanePodstawowe();
    if (auto* s = onZmienionoZmodyfikowanieDokumentu.sluchacz())
        s->zmienionoZmodyfikowanieDokumentu(true);
}

void Dokument::ustawOgraniczenieListyWTrakcie(std::uint64_t ograniczenie)
{
    ograniczenieListyWTrakcie = ograniczenie;
    // The field is stored even when no window exists; a later load pushes it to the window.
    if (InterfejsOknaWpisow* o = okno(wTrakcie))
        o->ograniczenieListyWpisow(ograniczenie);
}

void Dokument::ustawOpcjeFiltrowaniaWpisow(const QString& tekst, std::uint64_t maskaTypow)
{
    // No list is re-filtered here; the new options take effect at the next filtrujOkno call.
    filtr_.ustaw(tekst, maskaTypow);
}

void Dokument::filtrujOkno(int indeks)
{
    // Rebuilds this list's slot from the whole list. The window then gets that vector and reloads
    // the page it shows.
    filtr_.filtruj(lista(indeks), przefiltrowane_[indeks]);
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
    // The list is matched by address against the six members.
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
    // A new card is always recorded: when its ID, its number or the record cannot be had,
    // nothing is taken.
    wymagajMiejscaWLiczniku(ostatniIDWpisu, 1, "source/core/dokument");
    wymagajMiejscaWLiczniku(ostatniNrWpisu, 1, "source/core/dokument");
    aktywnosci.wymagajMiejscaNaZapisy(1);
    // The ID is taken before the number, and each rises by one: counters at 7 and 3 give the card
    // ID 8 and number 4.
    const std::uint64_t id = pobierzKolejnyIDWpisu();
    const std::uint64_t nr = pobierzKolejnyNrWpisu();
    return lista->tworzWpis(id, nr);
}

void Dokument::przeniesWpisDoGlobalnejListy(Wpis* wpis, GlobalnaListaWpisow* cel)
{
    if (!wpis || !cel)
        return;
    // The source is the list the card records as its owner.
    GlobalnaListaWpisow* zrodlo = wpis->globalnaListaWlasciciel();
    if (cel == zrodlo)
        return;
    // A card that its owner list does not hold (one not yet inserted) has no owner
    // to take it from; it stays where it is.
    std::unique_ptr<Wpis> przenoszony = zrodlo ? zrodlo->odlaczWpis(wpis) : nullptr;
    if (!przenoszony)
        return;
    // The source is re-filtered right after the card is detached, so its window drops the card
    // before the card enters the target list.
    filtrujOknoGlobalnejListyWpisow(zrodlo);
    // The project settings choose where in the target list the card goes.
    cel->dodajWpis(std::move(przenoszony), ustawienia.pozycjaWstawianiaKartDlaGlobalnejListy(cel));
    filtrujOknoGlobalnejListyWpisow(cel);
    // This also recomputes the statistics and tells the modified listener.
    ustawDokumentZmodyfikowany();
}

GlobalnaListaWpisow* Dokument::globalnaListaWpisowDlaStatusu(StatusWpisu status)
{
    switch (status) {
    case StatusWpisu::nowy: return &globalnaListaNowe;
    case StatusWpisu::doOszacowania:
    // Several states share one list; for example, doWeryfikacji and doDostarczenia both map to the
    // in-progress list.
    case StatusWpisu::nierozpoczety: return &globalnaListaZaakceptowane;
    case StatusWpisu::rozpoczety:
    case StatusWpisu::doWeryfikacji:
    case StatusWpisu::doDostarczenia: return &globalnaListaWTrakcie;
    case StatusWpisu::zakonczony: return &globalnaListaZrobione;
    case StatusWpisu::usuniety: return &globalnaListaUsuniete;
    case StatusWpisu::zarchiwizowany: return &globalnaListaArchiwum;
    }
    // Reached only for a value outside the enumerators listed above.
    return nullptr;
}

std::uint64_t Dokument::pobierzKolejnyIDWpisu()
{
    return kolejnyZLicznika(ostatniIDWpisu, "source/core/dokument");
}

std::uint64_t Dokument::pobierzKolejnyNrWpisu()
{
    return kolejnyZLicznika(ostatniNrWpisu, "source/core/dokument");
}

Wpis* Dokument::wpisOID(std::uint64_t id) const
{
    // While the index is filled, it alone answers, and a miss returns null without scanning the
    // lists. Otherwise the lists are searched in order and the first card found wins.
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
// The project file: its reader and writer are plik_projektu's.

void Dokument::zapiszWJSON(nlohmann::json& korzen) const
{
    plik_projektu::zapiszDrzewo(*this, korzen);
}

void Dokument::zapiszTekstPliku(const std::function<void(const char*, std::size_t)>& dopisz) const
{
    plik_projektu::zapiszTekst(*this, dopisz);
}

void Dokument::zapiszPlik(const std::string& sciezka)
{
    // If writing throws, the next two lines never run, so the path and the modified flag keep
    // their old values.
    plik_projektu::zapisz(*this, sciezka);
    nazwaPlikuProjektu(sciezka);
    ustawZmodyfikowanie(false);
}

namespace {

// A load frees what it parsed and, before it, the project it replaced: memory the
// program does not need again soon goes back to the system.
void oddajWolnaPamiec()
{
#ifdef __GLIBC__
    // Hands free memory at the top of the glibc heap back to the system; on other C libraries this
    // function does nothing.
    malloc_trim(0);
#endif
}

} // namespace

void Dokument::wczytajZJSON(const std::string& sciezka, QStringList& komunikaty)
{
    // The reader fills a freshly reset project. The path is set before reading, so both folders
    // are known while the file is loaded.
    nowy();
    nazwaPlikuProjektu(sciezka);
    try {
        plik_projektu::wczytaj(*this, sciezka, komunikaty);
    } catch (...) {
        // A failure discards whatever was half read, releases the memory and rethrows the original
        // exception unchanged.
        nowy();
        oddajWolnaPamiec();
        throw;
    }
    ustawZmodyfikowanie(false);
    // nowy() set the window's limit to 0, so the limit read from the file is pushed to the window
    // here.
    if (InterfejsOknaWpisow* o = okno(wTrakcie))
        o->ograniczenieListyWpisow(ograniczenieListyWTrakcie);
    filtrujWszystkieOknaWpisow();
    statystyki.przeliczDanePodstawowe();
    oddajWolnaPamiec();
}
