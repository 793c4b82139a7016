/*
 * Tests for the per-card dialog registries of GlowneZRejestrami: edit, comment, link and file
 * store. Each test gets a fresh fixture with English texts, an installed configuration that gives
 * entry dialogs 720x480, a parent widget and a document. The registries are built over that parent
 * and document in SetUp and removed in TearDown. A registry's wyswietlOkno returns the dialog it
 * keeps for a card, and builds one only when it has none. The tests cover identity per card,
 * window size and captions, the header snapshot, estimate tooltip keys, Escape handling, a
 * document reset and a registry's destruction.
 */
#include "rejestry_okien_fixture.h"

#include "core/dokument.h"
#include "core/konfiguracja.h"
#include "core/tlumaczenia.h"
#include "ui/formularz_wpisu.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

void usunOdlozone()
{
    // Widgets released with deleteLater are destroyed only when their DeferredDelete events are
    // delivered; tests call this before checking that a QPointer became null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Rejestry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Captions are compared with English strings, and TearDown sets English again because a
        // test switches to Polish.
        ustawJezyk(QStringLiteral("en"));
        konfiguracja.szerokoscOkienWpisu = 720;
        konfiguracja.wysokoscOkienWpisu = 480;
        // The global instance points at this fixture member, so TearDown clears it before the
        // member is destroyed.
        Konfiguracja::ustawInstancje(&konfiguracja);
        rodzic = std::make_unique<QWidget>();
        dokument = std::make_unique<Dokument>(&glowne);
        // Dialogs take rodzic as their parent widget, which the size test checks.
        glowne.tworzRejestry(rodzic.get(), dokument.get());
    }
    void TearDown() override
    {
        // Teardown runs in reverse of SetUp: registries go first, then the document and the
        // parent, and only then are deferred deletes flushed and the configuration cleared.
        glowne.usunRejestry();
        dokument.reset();
        rodzic.reset();
        usunOdlozone();
        Konfiguracja::ustawInstancje(nullptr);
        ustawJezyk(QStringLiteral("en"));
    }

    Wpis* karta(const QString& tytul)
    {
        // Cards are numbered as they are created, so a fixture's first card shows as "#1" in a
        // dialog header.
        Wpis* w = dokument->tworzWpisWGlobalnejLiscie(&dokument->globalnaListaNowe);
        w->tytul(tytul);
        return w;
    }

    template <class Okno>
    static QLabel* etykieta(Okno* o, const char* id)
    {
        // The template keyword is needed because okno() depends on the template parameter; the
        // label is found by its object name, and the result is null when no label has that name.
        return o->okno()->template findChild<QLabel*>(QString::fromLatin1(id));
    }

    Konfiguracja konfiguracja;
    GlowneZRejestrami glowne;
    std::unique_ptr<QWidget> rodzic;
    std::unique_ptr<Dokument> dokument;
};

TEST_F(Rejestry, OneDialogPerCardByIdentity)
{
    Wpis* a = karta(QStringLiteral("Twin"));
    Wpis* b = karta(QStringLiteral("Twin"));
    // Both cards now match in number and title, so only the pointer can tell them apart.
    b->nrWpisu(a->nrWpisu()); // same number and title, another card

    OknoEdytujWpis* ea = glowne.edycja->wyswietlOkno(a);
    ASSERT_NE(ea, nullptr);
    EXPECT_EQ(ea->wpis(), a);
    EXPECT_TRUE(ea->okno()->isVisible());
    QWidget* oknoA = ea->okno();
    // The text typed here shows later whether the same form was kept or a new one was built.
    ea->formularz()->elTytul()->setText(QStringLiteral("typed"));

    OknoEdytujWpis* eb = glowne.edycja->wyswietlOkno(b);
    EXPECT_NE(eb, ea);
    EXPECT_EQ(glowne.edycja->liczbaOkien(), 2u);

    // Asking again brings the same dialog, with its window and the typed text.
    EXPECT_EQ(glowne.edycja->wyswietlOkno(a), ea);
    EXPECT_EQ(ea->okno(), oknoA);
    EXPECT_EQ(ea->formularz()->elTytul()->text(), QStringLiteral("typed"));
    EXPECT_EQ(glowne.edycja->liczbaOkien(), 2u);

    // The other kinds keep their own dialogs, one per card as well.
    OknoDodajKomentarz* ka = glowne.komentarze->wyswietlOkno(a);
    EXPECT_EQ(glowne.komentarze->wyswietlOkno(a), ka);
    EXPECT_NE(glowne.komentarze->wyswietlOkno(b), ka);
    EXPECT_EQ(glowne.komentarze->liczbaOkien(), 2u);
    // Opening dialogs of other kinds added nothing to the link registry.
    EXPECT_EQ(glowne.linki->liczbaOkien(), 0u);
}

TEST_F(Rejestry, DialogsTakeTheConfiguredSizeAndTheirCaptions)
{
    Wpis* w = karta(QStringLiteral("Card"));
    OknoDodajLink* link = glowne.linki->wyswietlOkno(w);
    EXPECT_EQ(link->okno()->size(), QSize(720, 480));
    EXPECT_EQ(link->okno()->windowTitle(), QStringLiteral("Add link"));
    EXPECT_FALSE(link->okno()->isModal());
    EXPECT_EQ(link->okno()->parentWidget(), rodzic.get());
    EXPECT_EQ(glowne.komentarze->wyswietlOkno(w)->okno()->windowTitle(), QStringLiteral("Add comment"));
    EXPECT_EQ(glowne.pliki->wyswietlOkno(w)->okno()->windowTitle(), QStringLiteral("Add file to file store"));
    OknoEdytujWpis* edycja = glowne.edycja->wyswietlOkno(w);
    // The edit dialog may grow past the configured size to fit its form, so only a lower bound is
    // checked.
    EXPECT_GE(edycja->okno()->width(), 720);
    EXPECT_GE(edycja->okno()->height(), 480);

    // A language change re-titles the open dialogs of the registries asked.
    ustawJezyk(QStringLiteral("pl"));
    // Only these two registries are asked, so the link dialog keeps its English caption.
    glowne.edycja->aktualizujTytulyOkien();
    glowne.komentarze->aktualizujTytulyOkien();
    EXPECT_EQ(edycja->okno()->windowTitle(), tlumacz("EDIT_STORY_WIN_TITLE"));
    EXPECT_NE(edycja->okno()->windowTitle(), QStringLiteral("Edit kanban card"));
    EXPECT_EQ(link->okno()->windowTitle(), QStringLiteral("Add link"));
}

TEST_F(Rejestry, TheHeaderShowsTheCardAsItWasWhenTheWindowWasBuilt)
{
    Wpis* w = karta(QStringLiteral("<b>Bold</b> idea"));
    w->typWpisu(TypWpisu::blad);
    OknoDodajKomentarz* k = glowne.komentarze->wyswietlOkno(w);
    QLabel* tytul = etykieta(k, "twNumerITytulWpisu");
    ASSERT_NE(tytul, nullptr);
    // The header is plain text, so the markup in the title appears literally and is not rendered.
    EXPECT_EQ(tytul->text(), QStringLiteral("#1: <b>Bold</b> idea"));
    EXPECT_EQ(tytul->textFormat(), Qt::PlainText);
    EXPECT_EQ(etykieta(k, "typWpisu")->toolTip(), tlumacz(typWpisuJakoTekst(TypWpisu::blad)));
    // With no estimate given, the estimate icon stays hidden.
    EXPECT_TRUE(etykieta(k, "imgOszacowanie")->isHidden()) << "no icon while to be evaluated";
    EXPECT_FALSE(k->okno()->findChild<QPushButton*>(QStringLiteral("btOK"))->isEnabled());

    // An open window is not refreshed; a closed one is rebuilt with the card's values.
    w->tytul(QStringLiteral("Renamed"));
    w->oszacowanieAktualne(OszacowanieWpisu::punkty0);
    glowne.komentarze->wyswietlOkno(w);
    EXPECT_EQ(etykieta(k, "twNumerITytulWpisu")->text(), QStringLiteral("#1: <b>Bold</b> idea"));
    // Cancel closes the window, and okno() becomes null afterwards; the next wyswietlOkno builds
    // the window again from the card's current values.
    k->okno()->findChild<QPushButton*>(QStringLiteral("btAnuluj"))->click();
    EXPECT_EQ(k->okno(), nullptr);
    EXPECT_EQ(glowne.komentarze->wyswietlOkno(w), k) << "a closed dialog stays in its registry";
    EXPECT_EQ(etykieta(k, "twNumerITytulWpisu")->text(), QStringLiteral("#1: Renamed"));
    QLabel* oszacowanie = etykieta(k, "imgOszacowanie");
    EXPECT_FALSE(oszacowanie->isHidden());
    EXPECT_EQ(oszacowanie->toolTip(), QStringLiteral("Estimation: 0 "));
}

TEST_F(Rejestry, TheEstimateTooltipKeyFollowsTheDialogsPrefixAndThePoints)
{
    struct Przypadek {
        OszacowanieWpisu oszacowanie;
        const char* klucz;
    };
    // The label's kluczPodpowiedzi property holds the translation key: the dialog kind's prefix
    // joined to the estimate's suffix. For example, punkty3 in the link dialog gives
    // ADD_LINK_WIN_ESTIMATION_ICON_3_TOOLTIP.
    const Przypadek przypadki[] = {{OszacowanieWpisu::punkty0, "ESTIMATION_ICON_0_TOOLTIP"},
                                   {OszacowanieWpisu::punkty1, "ESTIMATION_ICON_1_TOOLTIP"},
                                   {OszacowanieWpisu::punkty2, "ESTIMATION_ICON_2_TOOLTIP"},
                                   {OszacowanieWpisu::punkty3, "ESTIMATION_ICON_3_TOOLTIP"},
                                   {OszacowanieWpisu::punkty5, "ESTIMATION_ICON_5_TOOLTIP"},
                                   {OszacowanieWpisu::punkty8, "ESTIMATION_ICON_8_TOOLTIP"}};
    for (const Przypadek& p : przypadki) {
        // A new card on each pass gives each registry a new dialog, since an open one is not
        // refreshed.
        Wpis* w = karta(QStringLiteral("Card"));
        w->oszacowanieAktualne(p.oszacowanie);
        const QByteArray przyrostek(p.klucz);
        EXPECT_EQ(etykieta(glowne.linki->wyswietlOkno(w), "imgOszacowanie")->property("kluczPodpowiedzi").toByteArray(),
                  "ADD_LINK_WIN_" + przyrostek);
        EXPECT_EQ(etykieta(glowne.pliki->wyswietlOkno(w), "imgOszacowanie")->property("kluczPodpowiedzi").toByteArray(),
                  "ADD_FILE_WIN_" + przyrostek);
        EXPECT_EQ(
            etykieta(glowne.komentarze->wyswietlOkno(w), "imgOszacowanie")->property("kluczPodpowiedzi").toByteArray(),
            "ADD_COMMENT_WIN_" + przyrostek);
    }
    Wpis* w = karta(QStringLiteral("Card"));
    w->oszacowanieAktualne(OszacowanieWpisu::punkty0);
    EXPECT_EQ(etykieta(glowne.pliki->wyswietlOkno(w), "imgOszacowanie")->toolTip(), QStringLiteral("Estimation: 0"));
}

TEST_F(Rejestry, EscapeClosesOnReleaseOnlyAfterItsPress)
{
    Wpis* w = karta(QStringLiteral("Card"));
    OknoDodajLink* d = glowne.linki->wyswietlOkno(w);
    QWidget* okno = d->okno();
    // The window must be active for the key events below to reach its button.
    QApplication::setActiveWindow(okno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    QWidget* cel = d->okno()->findChild<QPushButton*>(QStringLiteral("btOK"));

    // The Escape that closed another window is released here: nothing.
    QTest::keyRelease(cel, Qt::Key_Escape);
    EXPECT_EQ(d->okno(), okno);

    QTest::keyPress(cel, Qt::Key_Escape);
    // Events flagged as auto-repeat (the last argument) stand for a held key, and neither the
    // press nor the release of such an event closes the dialog.
    QKeyEvent powtorzonePress(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(cel, &powtorzonePress);
    QKeyEvent powtorzoneRelease(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(cel, &powtorzoneRelease);
    EXPECT_EQ(d->okno(), okno) << "held down, the key does nothing";
    // Only the release that follows a real press closes the window.
    QTest::keyRelease(cel, Qt::Key_Escape);
    EXPECT_EQ(d->okno(), nullptr);
}

TEST_F(Rejestry, AResetClosesAndForgetsEveryDialog)
{
    Wpis* a = karta(QStringLiteral("A"));
    Wpis* b = karta(QStringLiteral("B"));
    OknoEdytujWpis* ea = glowne.edycja->wyswietlOkno(a);
    // A hidden dialog still counts in its registry until a reset.
    glowne.edycja->wyswietlOkno(b)->ukryj(); // closed, still kept
    glowne.komentarze->wyswietlOkno(a);
    glowne.linki->wyswietlOkno(b);
    glowne.pliki->wyswietlOkno(a);
    // The QPointer turns null when the window is destroyed, so the checks below can tell whether
    // it still exists.
    QPointer<QWidget> oknoEdycji = ea->okno();

    // A new document empties all four registries at once.
    dokument->nowy();
    EXPECT_EQ(glowne.edycja->liczbaOkien(), 0u);
    EXPECT_EQ(glowne.komentarze->liczbaOkien(), 0u);
    EXPECT_EQ(glowne.linki->liczbaOkien(), 0u);
    EXPECT_EQ(glowne.pliki->liczbaOkien(), 0u);
    // A late close of a window whose dialog is gone reaches no one.
    if (oknoEdycji) {
        EXPECT_FALSE(oknoEdycji->isVisible());
        oknoEdycji->close();
    }
    usunOdlozone();
    EXPECT_TRUE(oknoEdycji.isNull());
    // After the reset, the parent is the only visible top-level widget.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w != rodzic.get()) << w->objectName().toStdString();

    // The next request builds a new dialog for a new card.
    Wpis* c = karta(QStringLiteral("C"));
    OknoEdytujWpis* ec = glowne.edycja->wyswietlOkno(c);
    EXPECT_EQ(glowne.edycja->liczbaOkien(), 1u);
    EXPECT_EQ(ec->formularz()->elTytul()->text(), QStringLiteral("C"));
}

TEST_F(Rejestry, DestroyingARegistryClosesItsDialogs)
{
    Wpis* a = karta(QStringLiteral("A"));
    QPointer<QWidget> okno = glowne.edycja->wyswietlOkno(a)->okno();
    // Destroying the registry alone must also release its windows, which are destroyed once
    // deferred deletes are flushed.
    glowne.edycja.reset();
    usunOdlozone();
    EXPECT_TRUE(okno.isNull());
}

} // namespace
