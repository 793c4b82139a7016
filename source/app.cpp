#include "app.h"

#include "core/konfiguracja.h"
#include "core/logi.h"
#include "core/narzedzia.h"
#include "ui/glowne_okno.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/jezyk_interfejsu.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/obrazy.h"

#include <QApplication>
#include <QPointer>
#include <exception>

int UIAppMain(const std::vector<std::string>& argumenty)
{
    // The embedded resources under res/ are registered by the build when the program
    // loads ("res/i18n/en.ini" is ":/res/i18n/en.ini").

    Konfiguracja konfiguracja;
    Konfiguracja::ustawInstancje(&konfiguracja);
    try {
        konfiguracja.wczytajKonfiguracje();
    } catch (const std::exception& e) {
        // Start with the defaults and whatever was read before the failure.
        logi::blad(komunikatWyjatku(e));
    }

    ustawJezykInterfejsu(QString::fromStdString(konfiguracja.jezyk));
    QApplication::setWindowIcon(obrazy::ikonaWszystkichGestosci(u"ikona_programu"));
    wyglad::zastosujMotyw();

    bool motywZmieniony = false;
    const int dpi = konfiguracja.dpi;
    // Any other value (600, 50) is kept in the settings but never applied.
    if (dpi != ekran::nadpisanieDpi() && ekran::ustawNadpisanieDpi(dpi))
        motywZmieniony = true;
    if (!konfiguracja.font.empty()) {
        wyglad::ustawKrojCzcionki(QString::fromStdString(konfiguracja.font));
        motywZmieniony = true;
    }
    if (konfiguracja.rozmiarFonta != wyglad::rozmiarCzcionki()) {
        wyglad::ustawRozmiarCzcionki(konfiguracja.rozmiarFonta);
        motywZmieniony = true;
    }
    if (motywZmieniony)
        wyglad::powiadomOZmianieMotywu();

    // Every dialog and message box is a window of its own, as Qt shows them.

    auto* glowneOkno = new GlowneOkno(konfiguracja.oknoSzerokosc, konfiguracja.oknoWysokosc, argumenty);
    QPointer<QWidget> okno = glowneOkno->okno();
    glowneOkno->wyswietl();

    const int wynik = QApplication::exec();

    // The closed window is deleted after the event that closed it; the loop may have
    // ended before that happened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete okno.data();

    try {
        konfiguracja.zapiszKonfiguracje();
    } catch (const std::exception& e) {
        logi::blad(komunikatWyjatku(e));
    }
    return wynik;
}
