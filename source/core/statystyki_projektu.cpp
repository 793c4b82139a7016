/*
 * Computes a project's progress figures from the document's card lists and stores them in fields
 * that the getters return. Each przelicz method refreshes one group of figures from list lengths,
 * per-type counts or estimate-point sums. przeliczDaneRozszerzone runs them all in an order where
 * przeliczSrednie comes after the steps that write the finished counts, points and durations it
 * divides. Only przeliczDanePodstawowe notifies the onPrzeliczonoPodstawoweStatystyki listener.
 * Every method dereferences the document pointer without a check, so it must be set.
 */
#include "core/statystyki_projektu.h"

#include "core/dokument.h"

#include <QDateTime>
#include <array>

namespace {

// The five lists: every card but the deleted ones.
std::array<const GlobalnaListaWpisow*, 5> piecList(const Dokument& d)
{
    // Callers only add these lists up, so their order here has no effect on any result.
    return {&d.globalnaListaNowe, &d.globalnaListaZaakceptowane, &d.globalnaListaWTrakcie, &d.globalnaListaZrobione,
            &d.globalnaListaArchiwum};
}

std::int64_t liczba(const GlobalnaListaWpisow& lista)
{
    // Converted here so that the counts add up in the fields' signed 64-bit type.
    return static_cast<std::int64_t>(lista.liczbaWpisow());
}

// Per-period average: a period of at most one unit gives the total itself, so a young
// project does not show inflated rates.
double srednia(double suma, double okres)
{
    // Example: 30 finished cards over 0.5 days give 30, and over 10 days give 3.0. A zero or
    // negative period also gives the total.
    return okres > 1.0 ? suma / okres : suma;
}

} // namespace

StatystykiProjektu::StatystykiProjektu(Dokument* dokument) : dokument_(dokument)
{
}

void StatystykiProjektu::przeliczDanePodstawowe()
{
    const Dokument& d = *dokument_;
    // Also used as the numerator of the card averages in przeliczSrednie.
    liczbaWpisowZakonczonych_ = liczba(d.globalnaListaZrobione) + liczba(d.globalnaListaArchiwum);
    calkowitaLiczbaWpisowBezUsunietych_ = liczba(d.globalnaListaNowe) + liczba(d.globalnaListaZaakceptowane)
                                          + liczba(d.globalnaListaWTrakcie) + liczbaWpisowZakonczonych_;
    // An empty board shows 0 instead of dividing by zero; 3 finished out of 12 give 25.0.
    procentWykonaniaWgLiczbyWpisow_ = calkowitaLiczbaWpisowBezUsunietych_ < 1
                                          ? 0.0
                                          : double(liczbaWpisowZakonczonych_)
                                                / double(calkowitaLiczbaWpisowBezUsunietych_) * 100.0;
    // With no listener attached, the figures are only stored.
    if (auto* s = onPrzeliczonoPodstawoweStatystyki.sluchacz())
        s->przeliczonoPodstawoweStatystyki(*this);
}

void StatystykiProjektu::przeliczCzasTrwaniaProjektu()
{
    dataRaportu_ = Narzedzia::teraz();
    const PunktCzasu utworzenie = dokument_->dataUtworzeniaProjektu();

    // The times are seconds since the epoch, as the conversions below also assume. So 36 hours
    // give 1.5 days and about 0.21 weeks.
    czasTrwaniaWDniach_ = double(dataRaportu_ - utworzenie) / 86400.0;
    czasTrwaniaWTygodniach_ = czasTrwaniaWDniach_ / 7.0;

    // Calendar months in the local zone, the part month measured in the report month's days.
    const QDate r = QDateTime::fromSecsSinceEpoch(dataRaportu_).date();
    const QDate u = QDateTime::fromSecsSinceEpoch(utworzenie).date();
    // An invalid date sets only the months to 0; days and weeks keep the values just computed.
    if (!r.isValid() || !u.isValid()) {
        czasTrwaniaWMiesiacach_ = 0;
        return;
    }
    // Whole calendar months: created in month 11 and reported in month 2 of the next year gives 12
    // + (2 - 11) = 3.
    const double m = double((r.year() - u.year()) * 12 + (r.month() - u.month()));
    const double dniMiesiaca = r.daysInMonth();
    // Created on the 20th and reported on the 5th of a 30-day month, with m = 3, gives 3 - 15/30 =
    // 2.5.
    if (r.day() > u.day())
        czasTrwaniaWMiesiacach_ = m + double(r.day() - u.day()) / dniMiesiaca;
    else if (r.day() < u.day())
        czasTrwaniaWMiesiacach_ = m - double(u.day() - r.day()) / dniMiesiaca;
    else
        czasTrwaniaWMiesiacach_ = m;
}

void StatystykiProjektu::przeliczProcentWykonaniaWgPunktowOszacowania()
{
    std::int64_t wykonane = 0;
    std::int64_t calkowite = 0;
    // Both sums cover the five lists only, so deleted cards' points are in neither.
    for (const GlobalnaListaWpisow* l : piecList(*dokument_)) {
        wykonane += static_cast<std::int64_t>(l->sumaWykonanychPunktowOszacowanWpisowWLiscie());
        calkowite += static_cast<std::int64_t>(l->sumaCalkowitaPunktowOszacowanWpisowWLiscie());
    }
    liczbaWykonanychPunktowOszacowan_ = wykonane;
    calkowitaLiczbaPunktowOszacowanBezUsunietych_ = calkowite;
    // When there are no estimated points at all, the result is 0 rather than a division by zero.
    procentWykonaniaWgPunktowOszacowanWpisow_ = calkowite < 1 ? 0.0 : double(wykonane) / double(calkowite) * 100.0;
}

void StatystykiProjektu::policzTyp(std::uint64_t maskaTypu, std::int64_t& wszystkie, std::int64_t& zakonczone) const
{
    const Dokument& d = *dokument_;
    // The mask goes unchanged to every list, so each list decides how it selects types. zakonczone
    // is filled first because wszystkie adds to it.
    zakonczone = static_cast<std::int64_t>(d.globalnaListaZrobione.liczbaWpisowOTypachWLiscie(maskaTypu)
                                           + d.globalnaListaArchiwum.liczbaWpisowOTypachWLiscie(maskaTypu));
    wszystkie = zakonczone
                + static_cast<std::int64_t>(d.globalnaListaNowe.liczbaWpisowOTypachWLiscie(maskaTypu)
                                            + d.globalnaListaZaakceptowane.liczbaWpisowOTypachWLiscie(maskaTypu)
                                            + d.globalnaListaWTrakcie.liczbaWpisowOTypachWLiscie(maskaTypu));
}

void StatystykiProjektu::przeliczWykonaneBledyIFunkcjonalnosci()
{
    // The type's total goes to the first reference and its finished cards to the second, as in the
    // other per-type methods below.
    policzTyp(std::uint64_t(TypWpisu::blad), calkowitaLiczbaWpisowTypuBladBezUsunietych_, liczbaNaprawionychBledow_);
    policzTyp(std::uint64_t(TypWpisu::funkcjonalnosc), calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych_,
              liczbaWykonanychFunkcjonalnosci_);
}

void StatystykiProjektu::przeliczWykonanePraceWydawnicze()
{
    policzTyp(std::uint64_t(TypWpisu::wydanie), calkowitaLiczbaWpisowTypuWydanieBezUsunietych_,
              liczbaWykonanychPracWydawniczych_);
}

void StatystykiProjektu::przeliczZadaniaInfrastruktury()
{
    policzTyp(std::uint64_t(TypWpisu::infrastruktura), calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych_,
              liczbaWykonanychZadanInfrastruktury_);
}

void StatystykiProjektu::przeliczInneZadania()
{
    policzTyp(std::uint64_t(TypWpisu::inne), calkowitaLiczbaWpisowTypuInneBezUsunietych_, liczbaWykonanychInnychZadan_);
}

void StatystykiProjektu::przeliczOsiagnieteKamienieMilowe()
{
    policzTyp(std::uint64_t(TypWpisu::kamienMilowy), calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych_,
              liczbaOsiagnietychKamieniMilowych_);
}

void StatystykiProjektu::przeliczSrednie()
{
    // These values come from fields, so when called alone it uses whatever the last recomputations
    // left, which is 0 before any.
    const double wpisy = double(liczbaWpisowZakonczonych_);
    const double punkty = double(liczbaWykonanychPunktowOszacowan_);
    sredniaDziennaLiczbaWykonanychWpisow_ = srednia(wpisy, czasTrwaniaWDniach_);
    sredniaDziennaLiczbaPunktowOszacowanWykonanychWpisow_ = srednia(punkty, czasTrwaniaWDniach_);
    sredniaTygodniowaLiczbaWykonanychWpisow_ = srednia(wpisy, czasTrwaniaWTygodniach_);
    sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow_ = srednia(punkty, czasTrwaniaWTygodniach_);
    sredniaMiesiecznaLiczbaWykonanychWpisow_ = srednia(wpisy, czasTrwaniaWMiesiacach_);
    sredniaMiesiecznaLiczbaPunktowOszacowanWykonanychWpisow_ = srednia(punkty, czasTrwaniaWMiesiacach_);
}

void StatystykiProjektu::przeliczLiczbeWpisowOStatusach()
{
    const Dokument& d = *dokument_;
    // The only figure here that counts the deleted list.
    liczbaWpisowOStatusieZarchiwizowane_ = liczba(d.globalnaListaArchiwum);
    liczbaWpisowOStatusieZrobione_ = liczba(d.globalnaListaZrobione);
    liczbaWpisowOStatusieWTrakcie_ = liczba(d.globalnaListaWTrakcie);
    liczbaWpisowOStatusieZaakceptowane_ = liczba(d.globalnaListaZaakceptowane);
    liczbaWpisowOStatusieNowe_ = liczba(d.globalnaListaNowe);
    liczbaWpisowOStatusieOdrzuconeUsuniete_ = liczba(d.globalnaListaUsuniete);
}

void StatystykiProjektu::przeliczDaneRozszerzone()
{
    // przeliczSrednie has to stay after the steps that fill the durations, the finished count and
    // the points. The listener is told here, before the durations change.
    przeliczDanePodstawowe();
    przeliczCzasTrwaniaProjektu();
    przeliczProcentWykonaniaWgPunktowOszacowania();
    przeliczWykonaneBledyIFunkcjonalnosci();
    przeliczWykonanePraceWydawnicze();
    przeliczZadaniaInfrastruktury();
    przeliczInneZadania();
    przeliczOsiagnieteKamienieMilowe();
    przeliczSrednie();
    przeliczLiczbeWpisowOStatusach();
}
