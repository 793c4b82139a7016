/*
 * Acts as the main window the document talks to, with no board list windows, since each okno*
 * accessor returns null, and with four owned dialog registries. tworzRejestry builds the
 * registries from a parent widget and the document, usunRejestry destroys them, and
 * usunOknaPrzypisaneDoWpisow closes the windows of whichever registries exist at that moment. It
 * does nothing after usunRejestry.
 */
#pragma once

// The main window as the document sees it, with the four per-card dialog registries it
// keeps: a reset empties them as the real one does.

#include "core/widoki.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"

#include <QWidget>
#include <memory>

class GlowneZRejestrami : public InterfejsGlownegoOkna {
public:
    InterfejsOknaWpisow* oknoArchiwum() override { return nullptr; }
    InterfejsOknaWpisow* oknoZrobione() override { return nullptr; }
    InterfejsOknaWpisow* oknoWTrakcie() override { return nullptr; }
    InterfejsOknaWpisow* oknoZaakceptowane() override { return nullptr; }
    InterfejsOknaWpisow* oknoNowe() override { return nullptr; }
    InterfejsOknaWpisow* oknoUsuniete() override { return nullptr; }
    void usunOknaPrzypisaneDoWpisow() override
    {
        // The document resets itself before the registries exist.
        if (edycja)
            edycja->usunWszystkieOkna();
        if (komentarze)
            komentarze->usunWszystkieOkna();
        if (linki)
            linki->usunWszystkieOkna();
        if (pliki)
            pliki->usunWszystkieOkna();
    }

    // Calling it again replaces each registry, and unique_ptr destroys the one it held before.
    void tworzRejestry(QWidget* rodzic, Dokument* dokument)
    {
        edycja = std::make_unique<ListaOkienEdycjiWpisu>(rodzic, dokument);
        komentarze = std::make_unique<ListaOkienDodawaniaKomentarza>(rodzic, dokument);
        linki = std::make_unique<ListaOkienDodawaniaLinkow>(rodzic, dokument);
        pliki = std::make_unique<ListaOkienDodawaniaPlikowDoFStore>(rodzic, dokument);
    }

    // Leaves every pointer null, so a later reset of the document skips all four.
    void usunRejestry()
    {
        edycja.reset();
        komentarze.reset();
        linki.reset();
        pliki.reset();
    }

    std::unique_ptr<ListaOkienEdycjiWpisu> edycja;
    std::unique_ptr<ListaOkienDodawaniaKomentarza> komentarze;
    std::unique_ptr<ListaOkienDodawaniaLinkow> linki;
    std::unique_ptr<ListaOkienDodawaniaPlikowDoFStore> pliki;
};
