#pragma once

#include "core/aktywnosc.h"
#include "core/filtr_aktywnosci.h"
#include "core/lista_aktywnosci.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

class Dokument;
class SekcjaJson;

// The project's activity log: owns every record, in creation order (file order after a
// load), and makes them. Each card factory numbers the record and attaches it to its
// card; given a null card it records nothing and returns null, so callers need not test.
// A factory whose record cannot have an ID and a number throws Wyjatek and changes nothing.
// Whether anything really changed is the caller's to decide.
class GlobalnaListaAktywnosci : public AbstrakcyjnaListaAktywnosci {
public:
    explicit GlobalnaListaAktywnosci(Dokument* dokument);
    ~GlobalnaListaAktywnosci() override;

    GlobalnaListaAktywnosci(const GlobalnaListaAktywnosci&) = delete;
    GlobalnaListaAktywnosci& operator=(const GlobalnaListaAktywnosci&) = delete;

    std::uint64_t liczbaAktywnosci() const override;
    Aktywnosc* pobierzAktywnoscOIndeksie(std::uint64_t indeks) const override;
    const CechyDoFiltru* cechyDoFiltru() const override;

    // The time point of the change first, then the card, the item concerned, the old
    // and the new value. Comments, checklist items and links must not be null.
    virtual AktywnoscWpisDodano* dodajAktywnoscWpisDodano(PunktCzasu czas, Wpis* wpis);
    virtual AktywnoscWpisZmienionoTyp* dodajAktywnoscWpisZmienionoTyp(PunktCzasu czas, Wpis* wpis, TypWpisu stary,
                                                                      TypWpisu nowy);
    virtual AktywnoscWpisZmienionoTytul* dodajAktywnoscWpisZmienionoTytul(PunktCzasu czas, Wpis* wpis,
                                                                          const QString& stary, const QString& nowy);
    virtual AktywnoscWpisZmienionoOpis* dodajAktywnoscWpisZmienionoOpis(PunktCzasu czas, Wpis* wpis,
                                                                        const QString& stary, const QString& nowy);
    virtual AktywnoscWpisZmienionoPoczatkoweOszacowanie*
    dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(PunktCzasu czas, Wpis* wpis, OszacowanieWpisu stare,
                                                     OszacowanieWpisu nowe);
    virtual AktywnoscWpisZmienionoAktualneOszacowanie*
    dodajAktywnoscWpisZmienionoAktualneOszacowanie(PunktCzasu czas, Wpis* wpis, OszacowanieWpisu stare,
                                                   OszacowanieWpisu nowe);
    virtual AktywnoscWpisZmienionoStatus* dodajAktywnoscWpisZmienionoStatus(PunktCzasu czas, Wpis* wpis,
                                                                            StatusWpisu stary, StatusWpisu nowy);
    virtual AktywnoscWpisDodanoKomentarz* dodajAktywnoscWpisDodanoKomentarz(PunktCzasu czas, Wpis* wpis,
                                                                            Komentarz* komentarz);
    virtual AktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej*
    dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(PunktCzasu czas, Wpis* wpis,
                                                                 ElementListyKontrolnej* element, bool stare,
                                                                 bool nowe);
    virtual AktywnoscWpisUsunietoElementListyKontrolnej*
    dodajAktywnoscWpisUsunietoElementListyKontrolnej(PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element);
    virtual AktywnoscWpisZmienionoTrescElementListyKontrolnej*
    dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element,
                                                           const QString& stara, const QString& nowa);
    virtual AktywnoscWpisDodanoElementListyKontrolnej*
    dodajAktywnoscWpisDodanoElementListyKontrolnej(PunktCzasu czas, Wpis* wpis, ElementListyKontrolnej* element);
    virtual AktywnoscWpisDodanoLink* dodajAktywnoscWpisDodanoLink(PunktCzasu czas, Wpis* wpis, Link* link);
    virtual AktywnoscWpisUsunietoLink* dodajAktywnoscWpisUsunietoLink(PunktCzasu czas, Wpis* wpis, Link* link);
    virtual AktywnoscWpisZmieninoNazweLinku* dodajAktywnoscWpisZmieninoNazweLinku(PunktCzasu czas, Wpis* wpis,
                                                                                  Link* link, const QString& staraNazwa,
                                                                                  const QString& nowaNazwa);
    virtual AktywnoscProjektZmienionoNazwe* dodajAktywnoscProjektZmienionoNazwe(PunktCzasu czas, const QString& stara,
                                                                                const QString& nowa);
    virtual AktywnoscProjektZmienionoOpis* dodajAktywnoscProjektZmienionoOpis(PunktCzasu czas, const QString& stary,
                                                                              const QString& nowy);

    // Destroys every record and zeroes both counters. Cards' lists are not touched:
    // a reset destroys the cards first.
    virtual void usunWszystkieAktywnosci();
    // Throws Wyjatek unless `ile` more records can have an ID and a number: a change that
    // writes records asks before it changes anything. Every factory asks for its own.
    void wymagajMiejscaNaZapisy(std::uint64_t ile) const;
    // Raise the counter and return it; a full counter throws Wyjatek and stays.
    virtual std::uint64_t pobierzKolejnyIDAktywnosci();
    virtual std::uint64_t pobierzKolejnyNrAktywnosci();

    // The "activities" section.
    virtual void zapiszWJSON(nlohmann::json& wyjscie) const;
    // Never fails: problems become messages or skipped records.
    virtual void wczytajZJSON(SekcjaJson& sekcja, QStringList& komunikaty, Dokument* dokument);
    // The same for a tree of the JSON library; nothing when it is no object.
    void wczytajZJSON(const nlohmann::json& sekcja, QStringList& komunikaty, Dokument* dokument);
    // One record object (attached to its card when it has one), or null when it is skipped.
    virtual std::unique_ptr<Aktywnosc> wczytajAktywnoscZJSONWgTypu(const WezelJson& obiekt, QStringList& komunikaty,
                                                                   Dokument* dokument);
    std::unique_ptr<Aktywnosc> wczytajAktywnoscZJSONWgTypu(const nlohmann::json& obiekt, QStringList& komunikaty,
                                                           Dokument* dokument);

    // The card, comment and link a record being read names; null when there is none.
    // While the section is read they go through indexes made once for it (a big file
    // names thousands), otherwise through the document's own lookups.
    Wpis* wpisDoWczytania(const Dokument* dokument, std::uint64_t id) const;
    Komentarz* komentarzDoWczytania(const Dokument* dokument, std::uint64_t id) const;
    Link* linkDoWczytania(const Dokument* dokument, std::uint64_t id) const;

    // The last ID and number handed out; JSON "max_activity_id" and "max_activity_number".
    std::uint64_t ostatnieIDAktywnosci = 0;
    std::uint64_t ostatniNrAktywnosci = 0;

private:
    template <class T, class... Argumenty>
    T* dodajAktywnoscWpisu(PunktCzasu czas, Wpis* wpis, Argumenty&&... argumenty);
    template <class T, class... Argumenty>
    T* dodajAktywnoscProjektu(PunktCzasu czas, Argumenty&&... argumenty);

    // Takes a record made or read into the log.
    void przyjmij(std::unique_ptr<Aktywnosc> aktywnosc);

    struct IndeksyWczytywania;

    std::vector<std::unique_ptr<Aktywnosc>> aktywnosci_;
    std::vector<CechyDoFiltru> cechy_; // beside each record
    Dokument* dokument_;
    std::unique_ptr<IndeksyWczytywania> indeksy_;
};
