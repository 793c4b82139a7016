#pragma once

#include "core/narzedzia.h"
#include "core/widoki.h"

#include <cstdint>

class Dokument;

// The figures of a project's progress. They are not live: the document recomputes the
// basic ones after every reset, load and modification; the statistics window asks for
// the full set when it is shown. Everything is 0 until first computed.
//
// "The five lists" are new, accepted, in progress, done and archive (every card but the
// deleted ones); a finished card is one in done or archive.
class StatystykiProjektu {
public:
    explicit StatystykiProjektu(Dokument* dokument);
    virtual ~StatystykiProjektu() = default;

    StatystykiProjektu(const StatystykiProjektu&) = delete;
    StatystykiProjektu& operator=(const StatystykiProjektu&) = delete;

    // The moment of the last full recomputation.
    virtual PunktCzasu dataRaportu() const { return dataRaportu_; }
    virtual double czasTrwaniaWDniach() const { return czasTrwaniaWDniach_; }
    virtual double czasTrwaniaWTygodniach() const { return czasTrwaniaWTygodniach_; }
    virtual double czasTrwaniaWMiesiacach() const { return czasTrwaniaWMiesiacach_; }
    virtual std::int64_t calkowitaLiczbaWpisowBezUsunietych() const { return calkowitaLiczbaWpisowBezUsunietych_; }
    virtual std::int64_t liczbaWpisowZakonczonych() const { return liczbaWpisowZakonczonych_; }
    virtual double procentWykonaniaWgLiczbyWpisow() const { return procentWykonaniaWgLiczbyWpisow_; }
    virtual std::int64_t liczbaWykonanychPunktowOszacowan() const { return liczbaWykonanychPunktowOszacowan_; }
    virtual std::int64_t calkowitaLiczbaPunktowOszacowanBezUsunietych() const
    {
        return calkowitaLiczbaPunktowOszacowanBezUsunietych_;
    }
    virtual double procentWykonaniaWgPunktowOszacowanWpisow() const
    {
        return procentWykonaniaWgPunktowOszacowanWpisow_;
    }
    virtual std::int64_t calkowitaLiczbaWpisowTypuBladBezUsunietych() const
    {
        return calkowitaLiczbaWpisowTypuBladBezUsunietych_;
    }
    virtual std::int64_t liczbaNaprawionychBledow() const { return liczbaNaprawionychBledow_; }
    virtual std::int64_t calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych() const
    {
        return calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych_;
    }
    virtual std::int64_t liczbaWykonanychFunkcjonalnosci() const { return liczbaWykonanychFunkcjonalnosci_; }
    virtual std::int64_t calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych() const
    {
        return calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych_;
    }
    virtual std::int64_t liczbaWykonanychZadanInfrastruktury() const { return liczbaWykonanychZadanInfrastruktury_; }
    virtual std::int64_t calkowitaLiczbaWpisowTypuWydanieBezUsunietych() const
    {
        return calkowitaLiczbaWpisowTypuWydanieBezUsunietych_;
    }
    virtual std::int64_t liczbaWykonanychPracWydawniczych() const { return liczbaWykonanychPracWydawniczych_; }
    virtual std::int64_t calkowitaLiczbaWpisowTypuInneBezUsunietych() const
    {
        return calkowitaLiczbaWpisowTypuInneBezUsunietych_;
    }
    virtual std::int64_t liczbaWykonanychInnychZadan() const { return liczbaWykonanychInnychZadan_; }
    virtual std::int64_t calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych() const
    {
        return calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych_;
    }
    virtual std::int64_t liczbaOsiagnietychKamieniMilowych() const { return liczbaOsiagnietychKamieniMilowych_; }
    virtual double sredniaDziennaLiczbaWykonanychWpisow() const { return sredniaDziennaLiczbaWykonanychWpisow_; }
    virtual double sredniaDziennaLiczbaPunktowOszacowanWykonanychWpisow() const
    {
        return sredniaDziennaLiczbaPunktowOszacowanWykonanychWpisow_;
    }
    virtual double sredniaTygodniowaLiczbaWykonanychWpisow() const { return sredniaTygodniowaLiczbaWykonanychWpisow_; }
    virtual double sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow() const
    {
        return sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow_;
    }
    virtual double sredniaMiesiecznaLiczbaWykonanychWpisow() const { return sredniaMiesiecznaLiczbaWykonanychWpisow_; }
    virtual double sredniaMiesiecznaLiczbaPunktowOszacowanWykonanychWpisow() const
    {
        return sredniaMiesiecznaLiczbaPunktowOszacowanWykonanychWpisow_;
    }
    virtual std::int64_t liczbaWpisowOStatusieZarchiwizowane() const { return liczbaWpisowOStatusieZarchiwizowane_; }
    virtual std::int64_t liczbaWpisowOStatusieZrobione() const { return liczbaWpisowOStatusieZrobione_; }
    virtual std::int64_t liczbaWpisowOStatusieWTrakcie() const { return liczbaWpisowOStatusieWTrakcie_; }
    virtual std::int64_t liczbaWpisowOStatusieZaakceptowane() const { return liczbaWpisowOStatusieZaakceptowane_; }
    virtual std::int64_t liczbaWpisowOStatusieNowe() const { return liczbaWpisowOStatusieNowe_; }
    virtual std::int64_t liczbaWpisowOStatusieOdrzuconeUsuniete() const
    {
        return liczbaWpisowOStatusieOdrzuconeUsuniete_;
    }

    // Total, finished and progress by count from the list lengths alone (cheap: it runs
    // on every modification), then announced to the listener.
    virtual void przeliczDanePodstawowe();
    virtual void przeliczProcentWykonaniaWgPunktowOszacowania();
    virtual void przeliczWykonaneBledyIFunkcjonalnosci();
    virtual void przeliczWykonanePraceWydawnicze();
    virtual void przeliczZadaniaInfrastruktury();
    virtual void przeliczInneZadania();
    virtual void przeliczOsiagnieteKamienieMilowe();
    // Needs the durations and the finished counts and points of the same recomputation.
    virtual void przeliczSrednie();
    virtual void przeliczLiczbeWpisowOStatusach();
    // Everything, in an order where each step finds what it needs already computed.
    virtual void przeliczDaneRozszerzone();

    // The report date becomes now (Narzedzia::teraz); the durations run from the
    // project's creation to it.
    void przeliczCzasTrwaniaProjektu();

    Sygnal<OnPrzeliczonoPodstawoweStatystykiHandler> onPrzeliczonoPodstawoweStatystyki;

private:
    // Cards of the type in the five lists, and in done and archive.
    void policzTyp(std::uint64_t maskaTypu, std::int64_t& wszystkie, std::int64_t& zakonczone) const;

    PunktCzasu dataRaportu_ = 0;
    double czasTrwaniaWDniach_ = 0;
    double czasTrwaniaWTygodniach_ = 0;
    double czasTrwaniaWMiesiacach_ = 0;
    std::int64_t calkowitaLiczbaWpisowBezUsunietych_ = 0;
    std::int64_t liczbaWpisowZakonczonych_ = 0;
    double procentWykonaniaWgLiczbyWpisow_ = 0;
    std::int64_t liczbaWykonanychPunktowOszacowan_ = 0;
    std::int64_t calkowitaLiczbaPunktowOszacowanBezUsunietych_ = 0;
    double procentWykonaniaWgPunktowOszacowanWpisow_ = 0;
    std::int64_t calkowitaLiczbaWpisowTypuBladBezUsunietych_ = 0;
    std::int64_t liczbaNaprawionychBledow_ = 0;
    std::int64_t calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych_ = 0;
    std::int64_t liczbaWykonanychFunkcjonalnosci_ = 0;
    std::int64_t calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych_ = 0;
    std::int64_t liczbaWykonanychZadanInfrastruktury_ = 0;
    std::int64_t calkowitaLiczbaWpisowTypuWydanieBezUsunietych_ = 0;
    std::int64_t liczbaWykonanychPracWydawniczych_ = 0;
    std::int64_t calkowitaLiczbaWpisowTypuInneBezUsunietych_ = 0;
    std::int64_t liczbaWykonanychInnychZadan_ = 0;
    std::int64_t calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych_ = 0;
    std::int64_t liczbaOsiagnietychKamieniMilowych_ = 0;
    double sredniaDziennaLiczbaWykonanychWpisow_ = 0;
    double sredniaDziennaLiczbaPunktowOszacowanWykonanychWpisow_ = 0;
    double sredniaTygodniowaLiczbaWykonanychWpisow_ = 0;
    double sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow_ = 0;
    double sredniaMiesiecznaLiczbaWykonanychWpisow_ = 0;
    double sredniaMiesiecznaLiczbaPunktowOszacowanWykonanychWpisow_ = 0;
    std::int64_t liczbaWpisowOStatusieZarchiwizowane_ = 0;
    std::int64_t liczbaWpisowOStatusieZrobione_ = 0;
    std::int64_t liczbaWpisowOStatusieWTrakcie_ = 0;
    std::int64_t liczbaWpisowOStatusieZaakceptowane_ = 0;
    std::int64_t liczbaWpisowOStatusieNowe_ = 0;
    std::int64_t liczbaWpisowOStatusieOdrzuconeUsuniete_ = 0;

    Dokument* dokument_;
};
