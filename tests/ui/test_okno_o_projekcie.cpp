/*
 * Tests the project window opened by the main window's ibOProjekcie button: the rows choosing
 * where cards enter each list, the in-progress card limit, the project name and description, and
 * the activity records an OK creates. Helpers find the window and its children by object name,
 * ok() clicks its OK button, and zapisany() saves the document and parses the file with
 * nlohmann::json to check what was stored. TearDown removes the clock one test installs before the
 * base fixture is torn down.
 */
#include "glowne_okno_fixture.h"

#include "core/aktywnosc.h"
#include "core/narzedzia.h"
#include "ui/okno_wpisow.h"
#include "ui/toolkit/styl.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

namespace {

class OknoOProjekcieTest : public GlowneOknoTest {
protected:
    void TearDown() override
    {
        // The installed clock captures a local of the test, so it is removed before anything else
        // can call it.
        Narzedzia::ustawZegar(nullptr);
        GlowneOknoTest::TearDown();
    }

    // nullptr once the window is closed; the tests use this to check closing.
    QWidget* okno() { return otwarteOkno("oknoOProjekcie"); }

    template <class T>
    T* w(const char* id)
    {
        QWidget* o = okno();
        T* t = o ? o->findChild<T*>(QString::fromLatin1(id)) : nullptr;
        EXPECT_NE(t, nullptr) << id;
        return t;
    }

    void otworz()
    {
        kliknij("ibOProjekcie");
        ASSERT_NE(okno(), nullptr);
    }

    void ok() { QTest::mouseClick(w<QPushButton>("_btOK"), Qt::LeftButton); }

    // The in-progress dock window, found by name among the main window's children.
    OknoWpisow* wTrakcie() { return glowne_->okno()->findChild<OknoWpisow*>(QStringLiteral("oknoWpisowWTrakcie")); }

    std::uint64_t liczbaAktywnosci() { return dok().aktywnosci.liczbaAktywnosci(); }

    // The project saved and read back.
    nlohmann::json zapisany()
    {
        // Always the same file, overwritten on each call.
        const QString plik = sciezka(QStringLiteral("p.zelv"));
        dok().zapiszPlik(plik.toStdString());
        return nlohmann::json::parse(bajty(plik).toStdString());
    }
};

TEST_F(OknoOProjekcieTest, TheDoneListToTheEndChangesOnlyThatSetting)
{
    tworz();
    otworz();
    QWidget* o = okno();
    EXPECT_FALSE(o->isModal());
    EXPECT_EQ(o->parentWidget(), glowne_->okno());
    EXPECT_EQ(o->windowTitle(), QStringLiteral("About project"));
    // Built from the defaults: new, accepted and in progress at the end, the others at the beginning.
    for (const char* id :
         {"_rbListaKartNoweNaKoncu", "_rbListaKartZaakceptowaneNaKoncu", "_rbListaKartWTrakcieNaKoncu",
          "_rbListaKartZrobioneNaPoczatku", "_rbListaKartArchiwumNaPoczatku", "_rbListaKartUsunieteNaPoczatku"})
        EXPECT_TRUE(w<QRadioButton>(id)->isChecked()) << id;

    // Choosing "at the end" for the done row unchecks only that row's "at the beginning".
    QTest::mouseClick(w<QRadioButton>("_rbListaKartZrobioneNaKoncu"), Qt::LeftButton);
    EXPECT_FALSE(w<QRadioButton>("_rbListaKartZrobioneNaPoczatku")->isChecked()) << "one group per row";
    EXPECT_TRUE(w<QRadioButton>("_rbListaKartArchiwumNaPoczatku")->isChecked());
    ok();
    EXPECT_EQ(okno(), nullptr);
    EXPECT_EQ(dok().ustawienia.pozycjaZrobione, PozycjaWstawianiaKart::naKoncu);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    // A change of setting marks the document modified but adds no activity record.
    EXPECT_EQ(liczbaAktywnosci(), 0u);
    const nlohmann::json j = zapisany();
    // 1 stands for "at the end" and 0 for "at the beginning". After the click done_list is 1, and
    // archive and deleted stay 0.
    const nlohmann::json oczekiwane = {{"accepted_list", 1}, {"archive_list", 0},     {"deleted_list", 0},
                                       {"done_list", 1},     {"in_progress_list", 1}, {"new_list", 1}};
    EXPECT_EQ(j["project_settings"]["card_ins_position"], oczekiwane);

    // A card entering the done list now goes to its end.
    Wpis* a = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    Wpis* b = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    a->status(StatusWpisu::zakonczony);
    b->status(StatusWpisu::zakonczony);
    EXPECT_EQ(dok().globalnaListaZrobione.wpisOIndeksie(1), b);

    // Nothing changed: nothing marked.
    otworz();
    EXPECT_TRUE(w<QRadioButton>("_rbListaKartZrobioneNaKoncu")->isChecked());
    // Saved just before OK to clear the modified flag, so an OK with nothing changed can be shown
    // to leave it clear.
    dok().zapiszPlik(sciezka(QStringLiteral("p.zelv")).toStdString());
    ok();
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
}

TEST_F(OknoOProjekcieTest, TheLimitGoesToTheInProgressWindowAtOnce)
{
    tworz();
    for (int i = 0; i < 4; ++i)
        dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaWTrakcie);
    dok().filtrujWszystkieOknaWpisow();
    ASSERT_NE(wTrakcie(), nullptr);
    otworz();
    // 0 means no limit.
    EXPECT_EQ(w<QLineEdit>("_delOgraniczenieKartWTrakcie")->text(), QStringLiteral("0"));

    w<QLineEdit>("_delOgraniczenieKartWTrakcie")->setText(QStringLiteral("3"));
    ok();
    EXPECT_EQ(dok().ograniczenieListyWTrakcie, 3u);
    // 4 cards over a limit of 3: the alert caption style, and the allowed count in the caption.
    EXPECT_EQ(wTrakcie()->captionStyle(), QStringLiteral("DOCK_WINDOW_CAPTION_ALERT"));
    EXPECT_EQ(wTrakcie()->caption()->text(), QStringLiteral("In progress (4/4) allowed: 3"));
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    EXPECT_EQ(liczbaAktywnosci(), 0u);
    EXPECT_EQ(zapisany()["project_info"]["in_progress_card_limit"], 3);

    // A blank field keeps the limit.
    otworz();
    EXPECT_EQ(w<QLineEdit>("_delOgraniczenieKartWTrakcie")->text(), QStringLiteral("3"));
    // Whitespace only counts as blank.
    w<QLineEdit>("_delOgraniczenieKartWTrakcie")->setText(QStringLiteral("   "));
    ok();
    EXPECT_EQ(dok().ograniczenieListyWTrakcie, 3u);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());

    // Text pasted that is no number, or none of 64 bits, keeps the limit and applies nothing:
    // the window stays open on the field, marked, until the text is put right.
    const QString zle[] = {QStringLiteral("4a"), QStringLiteral("-1"), QStringLiteral("18446744073709551616")};
    for (const QString& tekst : zle) {
        otworz();
        // A name is typed too, to show that a bad limit blocks everything on the window, not just
        // the limit.
        w<QLineEdit>("_elNazwaProjektu")->setText(QStringLiteral("Renamed"));
        auto* pole = w<QLineEdit>("_delOgraniczenieKartWTrakcie");
        pole->setText(tekst);
        ok();
        ASSERT_NE(okno(), nullptr) << tekst.toStdString();
        EXPECT_EQ(wyglad::styl(pole), QStringLiteral("EDIT_LINE_ERROR"));
        // The limit field sits on tab 1, which the window switches to.
        EXPECT_EQ(w<QTabWidget>("_tabsZakladki")->currentIndex(), 1);
        EXPECT_EQ(dok().ograniczenieListyWTrakcie, 3u);
        EXPECT_TRUE(dok().nazwaProjektu().isEmpty());
        EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
        QTest::keyClick(pole, Qt::Key_Backspace);
        EXPECT_TRUE(wyglad::styl(pole).isEmpty()) << "an edit clears the mark";
        // Cancel closes the window so the next pass opens it fresh.
        QTest::mouseClick(w<QPushButton>("_btAnuluj"), Qt::LeftButton);
    }

    // The largest 64-bit number is a limit like any other; 0 removes it.
    otworz();
    w<QLineEdit>("_delOgraniczenieKartWTrakcie")->setText(QStringLiteral("18446744073709551615"));
    ok();
    // With 4 cards under UINT64_MAX the caption has its normal style.
    EXPECT_EQ(dok().ograniczenieListyWTrakcie, UINT64_MAX);
    EXPECT_EQ(wTrakcie()->captionStyle(), QStringLiteral("DOCK_WINDOW_CAPTION"));
    otworz();
    w<QLineEdit>("_delOgraniczenieKartWTrakcie")->setText(QStringLiteral("0"));
    ok();
    EXPECT_EQ(dok().ograniczenieListyWTrakcie, 0u);
    // With no limit, the caption drops the allowed part.
    EXPECT_EQ(wTrakcie()->caption()->text(), QStringLiteral("In progress (4/4)"));
}

TEST_F(OknoOProjekcieTest, NameAndDescriptionAreRecordedOnceWithOneTime)
{
    tworz();
    PunktCzasu zegar = 1700000000;
    // The clock returns a larger value on each call, so equal dataUtworzenia values below show
    // that both records used a single reading.
    Narzedzia::ustawZegar([&zegar] { return zegar++; });
    dok().nazwaProjektu(QStringLiteral("Board"));
    otworz();
    EXPECT_EQ(w<QLineEdit>("_elNazwaProjektu")->text(), QStringLiteral("Board"));
    // Markup is kept as plain text, both in the name and in the log.
    w<QLineEdit>("_elNazwaProjektu")->setText(QStringLiteral("<b>Zelvaro</b>"));
    w<QPlainTextEdit>("_ebOpisProjektu")->setPlainText(QStringLiteral("line 1\nline 2"));
    ok();
    // The name record comes first, then the description record.
    ASSERT_EQ(liczbaAktywnosci(), 2u);
    Aktywnosc* nazwa = dok().aktywnosci.pobierzAktywnoscOIndeksie(0);
    Aktywnosc* opis = dok().aktywnosci.pobierzAktywnoscOIndeksie(1);
    EXPECT_EQ(nazwa->typAktywnosci(), TypAktywnosci::projektZmienionoNazwe);
    EXPECT_EQ(nazwa->poprzedniaWartoscJakoTekst(), QStringLiteral("Board"));
    EXPECT_EQ(nazwa->nowaWartoscJakoTekst(), QStringLiteral("<b>Zelvaro</b>"));
    EXPECT_EQ(opis->typAktywnosci(), TypAktywnosci::projektZmienionoOpis);
    // The description was empty before.
    EXPECT_EQ(opis->poprzedniaWartoscJakoTekst(), QString());
    EXPECT_EQ(opis->nowaWartoscJakoTekst(), QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(nazwa->dataUtworzenia(), opis->dataUtworzenia());
    // The main window's label shows the new name after its prefix.
    EXPECT_EQ(znajdz<QLabel>("twNazwaProjektu")->text(), QStringLiteral("Project name: <b>Zelvaro</b>"));
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());
    const nlohmann::json j = zapisany();
    EXPECT_EQ(j["project_info"]["name"], "<b>Zelvaro</b>");
    EXPECT_EQ(j["project_info"]["description"], "line 1\nline 2");

    // OK again without a change records nothing; an empty name is a name.
    otworz();
    ok();
    EXPECT_EQ(liczbaAktywnosci(), 2u);
    otworz();
    w<QLineEdit>("_elNazwaProjektu")->clear();
    ok();
    EXPECT_EQ(dok().nazwaProjektu(), QString());
    // Clearing the name is a change from "Board", so a third record is added.
    EXPECT_EQ(liczbaAktywnosci(), 3u);
}

// A change the full activity log refuses is shown over the window whose OK was pressed,
// centred on it, the first time as every time after; the window keeps what was typed.
TEST_F(OknoOProjekcieTest, ARefusalIsShownCentredOverTheWindowEveryTime)
{
    tworz();
    dok().nazwaProjektu(QStringLiteral("Board"));
    otworz();
    QWidget* o = okno();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(o));
    // Away from the main window's centre, where the window opened.
    o->move(o->screen()->availableGeometry().topLeft() + QPoint(40, 30));
    QCoreApplication::processEvents();
    // Both counters at their maximum leave the log no free ID or number, so recording the rename
    // fails.
    dok().aktywnosci.ostatnieIDAktywnosci = UINT64_MAX;
    dok().aktywnosci.ostatniNrAktywnosci = UINT64_MAX;
    w<QLineEdit>("_elNazwaProjektu")->setText(QStringLiteral("Renamed"));
    // Two passes: the second refusal must be placed exactly like the first.
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        ok();
        OknoKomunikatu* k = komunikat();
        ASSERT_NE(k, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(k));
        EXPECT_EQ(k->tekst(), tlumacz("DOCUMENT_ERROR_NO_FREE_ID_OR_NUMBER"));
        EXPECT_EQ(k->parentWidget(), o);
        const QPoint odchylenie = k->frameGeometry().center() - o->frameGeometry().center();
        // At most 4 px off centre, x and y together.
        EXPECT_LE(odchylenie.manhattanLength(), 4) << odchylenie.x() << "," << odchylenie.y();
        odpowiedz(AkcjaKomunikatu::ok);
        // Flushes the deletion of the answered message box so the next pass finds the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The same window stays open with the typed text; the document, the log and the modified flag
    // are untouched.
    EXPECT_EQ(okno(), o);
    EXPECT_EQ(w<QLineEdit>("_elNazwaProjektu")->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(dok().nazwaProjektu(), QStringLiteral("Board"));
    EXPECT_EQ(liczbaAktywnosci(), 0u);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());
}

TEST_F(OknoOProjekcieTest, CancelEscapeAndAResetApplyNothing)
{
    tworz();
    dok().nazwaProjektu(QStringLiteral("Board"));
    otworz();
    w<QLineEdit>("_elNazwaProjektu")->setText(QStringLiteral("typed"));
    w<QPlainTextEdit>("_ebOpisProjektu")->setPlainText(QStringLiteral("typed"));
    w<QLineEdit>("_delOgraniczenieKartWTrakcie")->setText(QStringLiteral("5"));
    // Changes are made in every area, then cancelled; the reopened window shows none of them.
    QTest::mouseClick(w<QRadioButton>("_rbListaKartNoweNaPoczatku"), Qt::LeftButton);
    QTest::mouseClick(w<QPushButton>("_btAnuluj"), Qt::LeftButton);
    EXPECT_EQ(okno(), nullptr);

    otworz();
    EXPECT_EQ(w<QLineEdit>("_elNazwaProjektu")->text(), QStringLiteral("Board"));
    EXPECT_TRUE(w<QPlainTextEdit>("_ebOpisProjektu")->toPlainText().isEmpty());
    EXPECT_EQ(w<QLineEdit>("_delOgraniczenieKartWTrakcie")->text(), QStringLiteral("0"));
    EXPECT_TRUE(w<QRadioButton>("_rbListaKartNoweNaKoncu")->isChecked());
    w<QLineEdit>("_elNazwaProjektu")->setText(QStringLiteral("typed"));
    // Escape pressed in the line edit closes the whole window.
    QTest::keyClick(w<QLineEdit>("_elNazwaProjektu"), Qt::Key_Escape);
    EXPECT_EQ(okno(), nullptr) << "Escape closes";
    EXPECT_EQ(dok().nazwaProjektu(), QStringLiteral("Board"));
    EXPECT_EQ(dok().ograniczenieListyWTrakcie, 0u);
    EXPECT_EQ(dok().ustawienia.pozycjaNowe, PozycjaWstawianiaKart::naKoncu);
    EXPECT_EQ(liczbaAktywnosci(), 0u);
    EXPECT_FALSE(dok().czyDokumentZmodyfikowany());

    // The window follows the language in its caption and closes when the project is reset.
    otworz();
    ustawJezyk(QStringLiteral("pl"));
    glowne_->aktualizujTlumaczenie();
    EXPECT_EQ(okno()->windowTitle(), tlumacz("ABOUT_PROJECT_WIN_TITLE"));
    EXPECT_NE(okno()->windowTitle(), QStringLiteral("About project"));
    w<QLineEdit>("_elNazwaProjektu")->setText(QStringLiteral("typed"));
    // Starting a new project closes the open window, and the typed name is not applied.
    glowne_->nowyProjektZeSprawdzeniemZmodyfikowaniaAktualnego();
    EXPECT_EQ(okno(), nullptr);
    EXPECT_TRUE(dok().nazwaProjektu().isEmpty());
}

} // namespace
