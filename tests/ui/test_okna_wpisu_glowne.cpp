/*
 * Runs the whole main window through its test fixture and checks that each entry point tried here
 * opens one shared new-card dialog preset to the right state. A card made from a list's add button
 * must reach the list, the log, the window title and the saved file. The registries of per-card
 * dialogs are checked on a new project, a language change and the main window closing. Each test
 * starts with tworz; stanOtwartegoOknaNowegoWpisu reads the open dialog's state and hides it, so
 * the next entry point opens it afresh.
 */
#include "glowne_okno_fixture.h"

#include "core/aktywnosc.h"
#include "ui/formularz_wpisu.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/okno_nowy_wpis.h"
#include "ui/okno_wpisow.h"
#include "ui/przyciski_oszacowania_wpisu.h"
#include "ui/wybor_statusu.h"

#include "support/test_support.h"
#include <QApplication>

#include <QFile>
#include <QLineEdit>
#include <nlohmann/json.hpp>

namespace {

using S = StatusWpisu;

class OknaWpisuWGlownymOknie : public GlowneOknoTest {
protected:
    // The open new-card dialog's state, then the dialog closed again.
    S stanOtwartegoOknaNowegoWpisu(GlowneOkno& g)
    {
        // The dialog is looked up by object name among the main window's children.
        OknoNowyWpis* o = g.findChild<OknoNowyWpis*>(QStringLiteral("oknoNowyWpis"));
        EXPECT_NE(o, nullptr);
        // A missing or hidden dialog records a failure and returns a value-initialised state so
        // the test can go on; the EXPECT_NE above does not stop the helper by itself.
        if (!o || !o->okno() || !o->okno()->isVisible()) {
            ADD_FAILURE() << "the new-card dialog is not open";
            return S{0};
        }
        // The dialog's window has the main window as its parent.
        EXPECT_EQ(o->okno()->parentWidget(), g.okno());
        const S s = o->formularz()->wyborStatusu()->statusWpisu();
        // Hidden again, so the next entry point opens it from a closed state.
        o->ukryj();
        return s;
    }

    static QPushButton* przyciskDodaj(OknoWpisow* o)
    {
        // Found by object name inside the list window; null when the list window has no such
        // button.
        return o->findChild<QPushButton*>(QStringLiteral("_addButton"));
    }
};

TEST_F(OknaWpisuWGlownymOknie, EveryEntryPointOpensTheNewCardDialogForItsState)
{
    GlowneOkno& g = tworz();
    // The toolbar button, pressed by its object name, opens the dialog for the new state.
    kliknij("ibNowyWpis");
    EXPECT_EQ(stanOtwartegoOknaNowegoWpisu(g), S::nowy);
    // Kept to compare with the dialogs found at the end.
    OknoNowyWpis* jedyne = znajdz<OknoNowyWpis>("oknoNowyWpis");

    // Ctrl+N reaches the main window only while it is active, so activation is awaited first.
    QApplication::setActiveWindow(g.okno());
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.okno()));
    QTest::keyClick(g.okno(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(stanOtwartegoOknaNowegoWpisu(g), S::nowy);

    // Each list window's add button presets the state of that list; for example, the in-progress
    // list gives rozpoczety and the accepted list gives doOszacowania.
    const std::pair<const char*, S> listy[] = {{"oknoWpisowArchiwum", S::zarchiwizowany},
                                               {"oknoWpisowZrobione", S::zakonczony},
                                               {"oknoWpisowWTrakcie", S::rozpoczety},
                                               {"oknoWpisowZaakceptowane", S::doOszacowania},
                                               {"oknoWpisowNowe", S::nowy},
                                               {"oknoWpisowUsuniete", S::usuniety}};
    for (const auto& [id, stan] : listy) {
        OknoWpisow* okno = oknoWpisow(id);
        QPushButton* dodaj = przyciskDodaj(okno);
        ASSERT_NE(dodaj, nullptr);
        dodaj->click(); // the archive and deleted windows are hidden at start
        EXPECT_EQ(stanOtwartegoOknaNowegoWpisu(g), stan) << okno->objectName().toStdString();
    }
    // Among the main window's children there is exactly the dialog found after the first opening.
    EXPECT_EQ(g.findChildren<OknoNowyWpis*>(), QList<OknoNowyWpis*>{jedyne}) << "created once and kept";
}

TEST_F(OknaWpisuWGlownymOknie, ACardMadeFromTheInProgressListsButton)
{
    tworz();
    // A real mouse click on the in-progress list's add button, not a direct call.
    QTest::mouseClick(przyciskDodaj(oknoWpisow("oknoWpisowWTrakcie")), Qt::LeftButton);
    OknoNowyWpis* o = znajdz<OknoNowyWpis>("oknoNowyWpis");
    ASSERT_TRUE(o && o->okno() && o->okno()->isModal());
    FormularzWpisu* f = o->formularz();
    // Both estimates start at punkty0 for the in-progress state.
    EXPECT_EQ(f->oszacowaniePoczatkowe()->oszacowanieWpisu(), OszacowanieWpisu::punkty0);
    EXPECT_EQ(f->oszacowanieAktualne()->oszacowanieWpisu(), OszacowanieWpisu::punkty0);
    f->elTytul()->setText(QStringLiteral(" T "));
    QTest::mouseClick(f->btOK(), Qt::LeftButton);

    Dokument& d = dok();
    ASSERT_EQ(d.globalnaListaWTrakcie.liczbaWpisow(), 1u);
    const Wpis* w = d.globalnaListaWTrakcie.wpisOIndeksie(0);
    EXPECT_EQ(w->tytul(), QStringLiteral(" T "));
    EXPECT_EQ(w->status(), S::rozpoczety);
    EXPECT_EQ(w->oszacowaniePoczatkowe(), OszacowanieWpisu::punkty0);
    EXPECT_EQ(w->oszacowanieAktualne(), OszacowanieWpisu::punkty0);
    ASSERT_EQ(d.aktywnosci.liczbaAktywnosci(), 1u);
    // Exactly one record, of kind wpisDodano, stamped with the card's creation time.
    EXPECT_EQ(d.aktywnosci.pobierzAktywnoscOIndeksie(0)->typAktywnosci(), TypAktywnosci::wpisDodano);
    EXPECT_EQ(d.aktywnosci.pobierzAktywnoscOIndeksie(0)->dataUtworzenia(), w->dataUtworzenia());
    // The list window was handed the card, and the window title shows the unsaved change.
    EXPECT_EQ(oknoWpisow("oknoWpisowWTrakcie")->listaWpisow(), std::vector<Wpis*>{const_cast<Wpis*>(w)});
    // The window title carries the asterisk that marks unsaved changes.
    EXPECT_TRUE(tytul().startsWith(QStringLiteral("Zelvaro - *")));
    EXPECT_EQ(o->okno(), nullptr);

    // As saved: the title untrimmed, started, both estimates 0 points, one "card added" record.
    const std::string sciezka = (testy::folderDomowy() + QStringLiteral("/nowa_karta.zelv")).toStdString();
    // Saved into the fixture's home folder so the written JSON can be read back and checked key by
    // key.
    d.zapiszPlik(sciezka);
    QFile plik(QString::fromStdString(sciezka));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const nlohmann::json j = nlohmann::json::parse(plik.readAll().toStdString());
    ASSERT_EQ(j.at("window_in_progress").size(), 1u);
    const nlohmann::json& karta = j.at("window_in_progress").at(0);
    EXPECT_EQ(karta.at("title"), " T ");
    // The raw numbers are what the file stores for the state and the two estimates; the title
    // keeps its spaces.
    EXPECT_EQ(karta.at("status"), 8);
    EXPECT_EQ(karta.at("estimation"), 2);
    EXPECT_EQ(karta.at("current_estimation"), 2);
    const nlohmann::json& rekordy = j.at("activities").at("items");
    ASSERT_EQ(rekordy.size(), 1u);
    // One activity in the file, the one counted in the log above.
    EXPECT_EQ(rekordy.at(0).at("type"), 1);
}

TEST_F(OknaWpisuWGlownymOknie, ANewProjectClosesEveryPerCardDialog)
{
    GlowneOkno& g = tworz();
    ASSERT_NE(g.listaOkienEdycjiWpisow(), nullptr);
    ASSERT_NE(g.listaOkienDodawaniaKomentarza(), nullptr);
    ASSERT_NE(g.listaOkienDodawaniaLinkow(), nullptr);
    ASSERT_NE(g.listaOkienDodawaniaPlikowDoFStore(), nullptr);
    Wpis* a = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    Wpis* b = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    // The first wyswietlOkno for a card builds its edit dialog; asking again for the same card
    // returns that same object.
    OknoEdytujWpis* e = g.listaOkienEdycjiWpisow()->wyswietlOkno(a);
    EXPECT_EQ(g.listaOkienEdycjiWpisow()->wyswietlOkno(a), e);
    EXPECT_EQ(e->okno()->parentWidget(), g.okno());
    g.listaOkienEdycjiWpisow()->wyswietlOkno(b);
    g.listaOkienDodawaniaKomentarza()->wyswietlOkno(a);
    g.listaOkienDodawaniaLinkow()->wyswietlOkno(a);
    g.listaOkienDodawaniaPlikowDoFStore()->wyswietlOkno(b);
    // A QPointer turns null once the window is deleted, which the check after the deferred
    // deletions relies on.
    QPointer<QWidget> oknoEdycji = e->okno();

    // The project is unmodified, so a new project starts without a question.
    kliknij("ibNowyProjekt"); // unmodified: no question
    // Each of the four registries is emptied by the new project.
    EXPECT_EQ(g.listaOkienEdycjiWpisow()->liczbaOkien(), 0u);
    EXPECT_EQ(g.listaOkienDodawaniaKomentarza()->liczbaOkien(), 0u);
    EXPECT_EQ(g.listaOkienDodawaniaLinkow()->liczbaOkien(), 0u);
    EXPECT_EQ(g.listaOkienDodawaniaPlikowDoFStore()->liczbaOkien(), 0u);
    // The windows are deleted through deferred deletion, so they are gone only after these events
    // run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(oknoEdycji.isNull());
}

TEST_F(OknaWpisuWGlownymOknie, ALanguageChangeRetitlesOpenEditAndCommentDialogsOnly)
{
    GlowneOkno& g = tworz();
    Wpis* w = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    QWidget* edycja = g.listaOkienEdycjiWpisow()->wyswietlOkno(w)->okno();
    QWidget* komentarz = g.listaOkienDodawaniaKomentarza()->wyswietlOkno(w)->okno();
    QWidget* link = g.listaOkienDodawaniaLinkow()->wyswietlOkno(w)->okno();
    // Switching to Polish and calling aktualizujTlumaczenie reaches the dialogs that are open.
    ustawJezyk(QStringLiteral("pl"));
    g.aktualizujTlumaczenie();
    EXPECT_EQ(edycja->windowTitle(), tlumacz("EDIT_STORY_WIN_TITLE"));
    EXPECT_EQ(komentarz->windowTitle(), tlumacz("ADD_COMMENT_WIN_TITLE"));
    // Without this, a translation lookup that gave back the English text would make the check
    // above prove nothing.
    EXPECT_NE(komentarz->windowTitle(), QStringLiteral("Add comment"));
    // The link dialog keeps its English title: only edit and comment dialogs are retitled.
    EXPECT_EQ(link->windowTitle(), QStringLiteral("Add link"));
}

TEST_F(OknaWpisuWGlownymOknie, ClosingTheMainWindowClosesTheDialogs)
{
    GlowneOkno& g = tworz();
    Wpis* w = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    QPointer<QWidget> edycja = g.listaOkienEdycjiWpisow()->wyswietlOkno(w)->okno();
    QPointer<QWidget> link = g.listaOkienDodawaniaLinkow()->wyswietlOkno(w)->okno();
    // Closing the main window closes the dialogs it parents; their deletion waits for the deferred
    // events.
    g.okno()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(edycja.isNull());
    EXPECT_TRUE(link.isNull());
    // No top-level window is left visible; a failure names the window by its object name.
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(t->isVisible()) << t->objectName().toStdString();
}

} // namespace
