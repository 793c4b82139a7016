#pragma once

#include "core/filtr_wpisow.h"
#include "core/globalna_lista_aktywnosci.h"
#include "core/globalna_lista_komentarzy.h"
#include "core/globalna_lista_linkow.h"
#include "core/globalna_lista_wpisow.h"
#include "core/narzedzia.h"
#include "core/statystyki_projektu.h"
#include "core/ustawienia_projektu.h"
#include "core/widoki.h"
#include "core/wpis.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace plik_projektu {
class Czytnik;
}

// Facts gathered by the last load of a project file; a reset leaves them as they are.
class DaneWczytywaniaPliku {
public:
    std::uint64_t wczytanaWersjaPliku = 0;
    bool czyWczytanoOstatniIDWpisu = false;
    bool czyWczytanoOstatniNrWpisu = false;
    std::string wczytanaWersjaProgramu;
    bool czyWczytanoOstatniIDLinku = false;
    bool czyWczytanoOstatniNrLinku = false;
    bool czyWczytanoOstatniIDKomentarza = false;
    bool czyWczytanoOstatniNrKomentarza = false;
    bool czyWczytanoOstatniIDAktywnosci = false;
    bool czyWczytanoOstatniNrAktywnosci = false;
};

// The open project: one per main window, reset in place for every new or loaded project.
// It owns the six board lists (and through them every card), the project-wide lists of
// comments, links and activities, the statistics and the insert settings, and it is the
// only model object that drives the board list windows.
class Dokument {
public:
    // The main window may be null (tests, or while it is still being built). The
    // constructor already resets the document, before any board list window exists.
    explicit Dokument(InterfejsGlownegoOkna* glowneOkno);
    virtual ~Dokument();

    Dokument(const Dokument&) = delete;
    Dokument& operator=(const Dokument&) = delete;

    virtual InterfejsGlownegoOkna* glowneOkno() const;
    virtual QString nazwaProjektu() const;
    virtual void nazwaProjektu(const QString& nazwa);
    virtual QString opisProjektu() const;
    virtual void opisProjektu(const QString& opis);
    virtual PunktCzasu dataUtworzeniaProjektu() const;

    // Resets to an empty new project.
    virtual void nowy();

    virtual std::string nazwaPlikuProjektu() const;
    // Absolute, ending with "/"; empty without a valid path.
    virtual std::string folderPlikuProjektu() const;
    // Ending with "/"; empty without a valid path.
    virtual std::string folderMagazynuPlikowProjektu() const;
    // Links and stored files need both folders.
    virtual bool czyMoznaUzycLinkow() const;
    // Sets the path, derives both folders and tells the file-name listener.
    virtual void nazwaPlikuProjektu(const std::string& sciezka);

    // Writes the whole project to the file in one go. The text goes beside the file first
    // and replaces it only when complete, so a failure leaves the old file as it was. Then
    // sets the path and clears the modified flag. A failure propagates (its text through
    // komunikatWyjatku) and leaves the path and the modified flag as they were.
    virtual void zapiszPlik(const std::string& sciezka);
    // Resets, then loads the project file. Each problem the load gets over appends one
    // translated message to the list (never cleared here). A file that cannot be read, is
    // not JSON or has a broken "file" section throws (Wyjatek for the "file" section, the
    // reader's or parser's own error otherwise) after resetting the document again to an
    // empty new project; the messages appended before stay. The file is only read.
    virtual void wczytajZJSON(const std::string& sciezka, QStringList& komunikaty);
    // The project as the JSON tree its file holds.
    virtual void zapiszWJSON(nlohmann::json& korzen) const;
    // The file's text (the tree's text, indented by four), handed on in pieces as it is
    // made, without the whole tree ever existing at once.
    virtual void zapiszTekstPliku(const std::function<void(const char*, std::size_t)>& dopisz) const;

    virtual DaneWczytywaniaPliku& daneWczytywaniaPliku();

    virtual bool czyDokumentZmodyfikowany() const;
    // Sets the flag, recomputes the basic statistics and tells the modified listener.
    virtual void ustawDokumentZmodyfikowany();
    // Sets the in-progress card limit (0 = none) and tells the in-progress list's window.
    virtual void ustawOgraniczenieListyWTrakcie(std::uint64_t ograniczenie);

    // Stores the text lower-cased and the type mask; re-filters nothing.
    virtual void ustawOpcjeFiltrowaniaWpisow(const QString& tekst, std::uint64_t maskaTypow);
    virtual void filtrujOknoArchiwum();
    virtual void filtrujOknoZrobione();
    virtual void filtrujOknoWTrakcie();
    virtual void filtrujOknoZaakceptowane();
    virtual void filtrujOknoNowe();
    virtual void filtrujOknoUsuniete();
    // Nothing for a list that is not one of the six.
    virtual void filtrujOknoGlobalnejListyWpisow(const GlobalnaListaWpisow* lista);
    virtual void filtrujWszystkieOknaWpisow();

    // A card with the next ID and number in the list. Throws Wyjatek without a list, and
    // when the ID or number counter or the activity log is full (nothing taken then).
    virtual Wpis* tworzWpisWGlobalnejLiscie(GlobalnaListaWpisow* lista);
    // Only the card's state setter calls it. Nothing when the target is the card's own list.
    virtual void przeniesWpisDoGlobalnejListy(Wpis* wpis, GlobalnaListaWpisow* cel);
    // Null for a value that is no state.
    virtual GlobalnaListaWpisow* globalnaListaWpisowDlaStatusu(StatusWpisu status);
    // Raise the counter and return it; a full counter throws Wyjatek and stays.
    virtual std::uint64_t pobierzKolejnyIDWpisu();
    virtual std::uint64_t pobierzKolejnyNrWpisu();
    // The first card with the ID in the lists new, accepted, in progress, done, archive, deleted.
    virtual Wpis* wpisOID(std::uint64_t id) const;

    // The file-store folder a project saved as `nazwaPliku` in `folder` would have.
    static std::string generujFolderMagazynuPlikowProjektu(const std::string& folder, const std::string& nazwaPliku);

    // Card counters: the last ID and number handed out.
    std::uint64_t ostatniNrWpisu = 0;
    std::uint64_t ostatniIDWpisu = 0;

    GlobalnaListaWpisow globalnaListaArchiwum;
    GlobalnaListaWpisow globalnaListaZrobione;
    GlobalnaListaWpisow globalnaListaWTrakcie;
    GlobalnaListaWpisow globalnaListaZaakceptowane;
    GlobalnaListaWpisow globalnaListaNowe;
    GlobalnaListaWpisow globalnaListaUsuniete;
    GlobalnaListaKomentarzy komentarze;
    GlobalnaListaAktywnosci aktywnosci;
    GlobalnaListaLinkow linki;
    StatystykiProjektu statystyki;
    UstawieniaProjektu ustawienia;

    // In-progress card limit, 0 = none; the about-project window reads and writes it.
    std::uint64_t ograniczenieListyWTrakcie = 0;
    std::string uuid;

    Sygnal<OnZmienionoNazweProjektuHandler> onZmienionoNazweProjektu;
    Sygnal<OnZmienionoNazwePlikuProjektuHandler> onZmienionoNazwePlikuProjektu;
    Sygnal<OnZmienionoZmodyfikowanieDokumentuHandler> onZmienionoZmodyfikowanieDokumentu;

private:
    // The six lists in the order archive, done, in progress, accepted, new, deleted.
    static constexpr int liczbaList = 6;
    GlobalnaListaWpisow& lista(int indeks);
    InterfejsOknaWpisow* okno(int indeks) const;
    void filtrujOkno(int indeks);
    void ustawZmodyfikowanie(bool zmodyfikowany);

    // The project file's reader fills the private fields.
    friend class plik_projektu::Czytnik;

    InterfejsGlownegoOkna* glowneOkno_;
    DaneWczytywaniaPliku daneWczytywaniaPliku_;
    bool zmodyfikowany_ = false;
    QString nazwaProjektu_;
    QString opisProjektu_;
    PunktCzasu dataUtworzenia_ = 0;
    FiltrWpisow filtr_;
    std::array<std::vector<Wpis*>, liczbaList> przefiltrowane_;
    // While a load reads the items that name their card by ID, the cards by ID (the
    // first one in the search order); empty otherwise.
    std::unordered_map<std::uint64_t, Wpis*> indeksWpisow_;
    std::string nazwaPliku_;
    std::string folderPliku_;
    std::string folderMagazynu_;
};
