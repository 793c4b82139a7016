#pragma once

#include "core/widoki.h"
#include "ui/akcje.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/okno_glowne_ui.h"
#include "ui/okno_komunikatu.h"
#include "ui/polecenia_kart.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Dokument;
class GlobalnaListaWpisow;
class Konfiguracja;
class OknoAktywnosci;
class OknoKonfiguracja;
class OknoLicencji;
class OknoNowyWpis;
class OknoOProgramie;
class OknoOProjekcie;
class OknoOstrzezen;
class OknoPomoc;
class OknoStatystyki;
class OknoTechnologie;
class OknoWpisow;
class PrzenoszenieWpisow;
class PasekOkienWpisow;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class StatystykiProjektu;
class Wpis;
enum class StatusWpisu : std::uint64_t;

// The main window's controller and root widget. It owns the top-level window (which in
// turn owns this widget), the open project's document, the board list windows and the
// secondary windows, turns the document's notices into the title, the labels and the
// Save action's state, and runs the project commands.
class GlowneOkno : public QWidget,
                   public InterfejsGlownegoOkna,
                   public InterfejsPolecenKart,
                   public OnZmienionoNazweProjektuHandler,
                   public OnZmienionoNazwePlikuProjektuHandler,
                   public OnZmienionoZmodyfikowanieDokumentuHandler,
                   public OnPrzeliczonoPodstawoweStatystykiHandler {
    Q_OBJECT

public:
    // Builds the (hidden) top-level window of the given size, the document and the widget
    // tree, and runs the start-up action. `argumenty` holds the program name first.
    GlowneOkno(int szerokosc, int wysokosc, std::vector<std::string> argumenty);
    ~GlowneOkno() override;

    Dokument* dokument() const { return dokument_.get(); }
    // The top-level window; null once it has been destroyed.
    QWidget* okno() const { return okno_; }
    const std::vector<std::string>& argumenty() const { return argumenty_; }

    // The board list window of one of the document's six lists ("oknoWpisowArchiwum",
    // "oknoWpisowZrobione", "oknoWpisowWTrakcie", "oknoWpisowZaakceptowane",
    // "oknoWpisowNowe", "oknoWpisowUsuniete", left to right); null for any other list and
    // while the constructor has not built it yet.
    OknoWpisow* oknoWpisow(const GlobalnaListaWpisow& lista) const;

    // As the document sees the main window.
    InterfejsOknaWpisow* oknoArchiwum() override;
    InterfejsOknaWpisow* oknoZrobione() override;
    InterfejsOknaWpisow* oknoWTrakcie() override;
    InterfejsOknaWpisow* oknoZaakceptowane() override;
    InterfejsOknaWpisow* oknoNowe() override;
    InterfejsOknaWpisow* oknoUsuniete() override;
    void usunOknaPrzypisaneDoWpisow() override;

    void ustawNazweProjektu();
    void ustawTytulOkna();
    // The per-card dialog registries through which the card views open their dialogs
    // (their headers come with this one, so a caller can use them at once).
    ListaOkienEdycjiWpisu* listaOkienEdycjiWpisow() const override { return listaOkienEdycjiWpisow_.get(); }
    ListaOkienDodawaniaKomentarza* listaOkienDodawaniaKomentarza() const override
    {
        return listaOkienDodawaniaKomentarza_.get();
    }
    ListaOkienDodawaniaLinkow* listaOkienDodawaniaLinkow() const override { return listaOkienDodawaniaLinkow_.get(); }
    ListaOkienDodawaniaPlikowDoFStore* listaOkienDodawaniaPlikowDoFStore() const override
    {
        return listaOkienDodawaniaPlikowDoFStore_.get();
    }
    void wyswietl();

    // Message boxes over the main window; ignored once the top-level window is gone.
    // An error box titled "Error" with a translated text and OK.
    void wyswietlKomunikatBledu(const QString& przetlumaczonyTekst) override;
    // The same box with a failure's own message.
    void wyswietlKomunikatBleduZWyjatku(const QString& tekst) override;
    void wyswietlPytanie(const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje, int domyslna,
                         OknoKomunikatu::Sluchacz sluchacz) override;

    // A card view that no board list window holds has no neighbours to move next to.
    Wpis* pobierzWpisPowyzejWpisu(const Wpis*) const override { return nullptr; }
    Wpis* pobierzWpisPonizejWpisu(const Wpis*) const override { return nullptr; }
    Wpis* pobierzPierwszyWpis() const override { return nullptr; }
    Wpis* pobierzOstatniWpis() const override { return nullptr; }

    // Project commands.
    void zapiszDokumentJako(bool zamknijPotem, bool nowyProjektPotem, const std::string& sciezkaDoOtwarciaPotem);
    void wczytajProjektZeSprawdzeniemZmodyfikowaniaAktualnego(const std::string& sciezka);
    void nowyProjektZeSprawdzeniemZmodyfikowaniaAktualnego();
    void wczytajProjekt(const std::string& sciezka);
    void poUruchomieniu();
    void przedZamknieciem();
    // The Open dialog (action 1010002) and Save (action 1010003).
    void otworzProjekt();
    void zapiszProjekt();
    // Files dropped on a window: the last one is opened when the window is this one or none.
    void obsluzUpuszczonePliki(const std::vector<std::string>& sciezki, QWidget* okno);

    // Secondary windows.
    void wyswietlOknoAktywnosciDlaWpisu(Wpis* wpis) override;
    void wyswietlOknoLicencji(QWidget* rodzic);
    void wyswietlOknoTechnologii(QWidget* rodzic);
    void wyswietlOknoNowyWpis(StatusWpisu status);
    void wyswietlOknoOProjekcie();
    void wyswietlOknoStatystyki();
    void wyswietlOknoAktywnosci();
    void wyswietlOknoKonfiguracja();
    void wyswietlOknoOProgramie();
    void wyswietlOknoPomoc();

    void filtruj();
    void aktualizujTlumaczenie();
    void aktualizujStylWidokowWpisow();
    void ustawPostepProjektu(StatystykiProjektu& statystyki);

    // Actions: the handler of the five static actions and the state request.
    bool handleAction(QAction* akcja);
    bool handleActionStateRequest(QAction* akcja);
    // Asks the state of every static action again.
    void aktualizujStanAkcji();

    // Shows or hides a board list window, its toggle following.
    void wyswietlOknoWpisow(OknoWpisow* okno, bool widoczne);

    // Listeners of the document and the statistics.
    void zmienionoNazweProjektu(const QString& nazwa) override;
    void zmienionoNazwePlikuProjektu(const std::string& sciezka) override;
    void zmienionoZmodyfikowanieDokumentu(bool zmodyfikowany) override;
    void przeliczonoPodstawoweStatystyki(StatystykiProjektu& statystyki) override;

    // Runs a file operation; a failure is shown in the error box. True when it succeeded.
    bool chronione(const std::function<void()>& dzialanie);

    // The top-level window's close request and close (called by the window).
    void obsluzProsbeOZamkniecie(bool& mozeZamknac);
    void obsluzZamkniecie();

private:
    void tworzGUI();
    void tworzPasekNarzedzi(class QBoxLayout* uklad);
    void tworzWierszInformacjiIFiltru(class QBoxLayout* uklad);
    void tworzOknaWpisow();
    void tworzPrzelacznikiList();
    void tworzAkcje();
    // The activity window, on first use.
    void tworzOknoAktywnosci();
    // An image button padded 4 points; a toolbar button has a margin of `lewyMargines` points on its left.
    QToolButton* tworzPrzyciskObrazkowy(const char* id, const char* obraz, const char* podpowiedz,
                                        std::optional<int> lewyMargines = std::nullopt);
    void filtrujPoZmianie();
    // The unsaved-changes question; `dalej` continues the command after Yes (once saved) or No.
    void zapytajONiezapisaneZmiany(std::function<void()> dalej, bool zamknijPotem, bool nowyProjektPotem,
                                   const std::string& sciezkaDoOtwarciaPotem);
    void zapiszJako(const QString& wybranaSciezka, bool zamknijPotem, bool nowyProjektPotem,
                    const std::string& sciezkaDoOtwarciaPotem);
    void zamknijOkno();
    Konfiguracja& konfiguracja() const;
    QAction* akcja(Akcja id) const;
    QPushButton* przelacznikListy(const OknoWpisow* okno) const;

    std::vector<std::string> argumenty_;
    QPointer<OknoGlowneUI> okno_;

    // Members are destroyed in reverse order: the document goes last, after everything
    // that shows its cards or edits them.
    std::unique_ptr<Dokument> dokument_;
    std::unique_ptr<ListaOkienEdycjiWpisu> listaOkienEdycjiWpisow_;
    std::unique_ptr<ListaOkienDodawaniaKomentarza> listaOkienDodawaniaKomentarza_;
    std::unique_ptr<ListaOkienDodawaniaLinkow> listaOkienDodawaniaLinkow_;
    std::unique_ptr<ListaOkienDodawaniaPlikowDoFStore> listaOkienDodawaniaPlikowDoFStore_;
    // Secondary windows, created on first use. They and the board with the drag layer above
    // it (which may hold a card view being dragged) are children of this object, so they
    // can be found by name, but owned here: left to the parent they would outlive the
    // document.
    std::unique_ptr<OknoOstrzezen> oknoOstrzezen_;
    std::unique_ptr<OknoNowyWpis> oknoNowyWpis_;
    std::unique_ptr<OknoAktywnosci> oknoAktywnosci_;
    std::unique_ptr<OknoOProjekcie> oknoOProjekcie_;
    std::unique_ptr<OknoKonfiguracja> oknoKonfiguracja_;
    std::unique_ptr<OknoStatystyki> oknoStatystyki_;
    std::unique_ptr<OknoOProgramie> oknoOProgramie_;
    std::unique_ptr<OknoPomoc> oknoPomoc_;
    std::unique_ptr<OknoLicencji> oknoLicencji_;
    std::unique_ptr<OknoTechnologie> oknoTechnologie_;
    std::unique_ptr<QWidget> ukladGlowny_;
    std::unique_ptr<QWidget> warstwaPrzenoszenia_;

    // Owned by their Qt parents (the board, the top-level window, this widget).
    QLabel* twNazwaProjektu_ = nullptr;
    QLabel* twPostepProjektu_ = nullptr;
    QToolButton* ibFiltruj_ = nullptr;
    QLineEdit* elFiltrTekstowy_ = nullptr;
    // type bit and its toggle, in the order of the bar
    std::vector<std::pair<std::uint64_t, QToolButton*>> filtryTypow_;
    PasekOkienWpisow* pasekOkienWpisow_ = nullptr;
    // left to right, in the order of GlowneOkno::oknoWpisow
    std::array<QPointer<OknoWpisow>, 6> oknaWpisow_;
    std::array<QPushButton*, 6> przelacznikiList_{};
    std::vector<QAction*> akcje_;
    // watches this widget's mouse events; the view it drags lies on the drag layer
    PrzenoszenieWpisow* przenoszenieWpisow_ = nullptr;

    // set while the window closes on the program's own request, after the question
    bool zamykanieZatwierdzone_ = false;
};
