/*
 * Tests the link rows of an expanded card. Each test adds links to the fixture's card through the
 * document's link list, expands the card with rozwin(), and finds the WidokLinku rows inside the
 * WidokListyLinkow list. It then drives those rows through their menu actions, the inline name
 * editor or mouse clicks. Results are checked at three levels: the widgets (button text, image,
 * tooltip, enabled menu entries), the model (link order, deleted flag, modification time, activity
 * records) and the saved project JSON. przetworzUsuwanie is called after a delete or fold so that
 * widgets scheduled for removal are gone before the checks run.
 */
#include "karta_rozwinieta_fixture.h"

#include "core/link.h"
#include "ui/gorny_pasek_ikon_szablonu_wpisu.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/przyciski_zawijane.h"
#include "ui/widok_linku.h"
#include "ui/widok_listy_linkow.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QLayout>
#include <QLineEdit>

using namespace testy;

namespace {

using L = TypLinku;
using T = TypAktywnosci;

// Fixture for link rows on the card that KartaRozwinietaTest provides. Its helpers add links to
// that card, find rows and their buttons, and run the full delete sequence.
class WidokiLinkow : public KartaRozwinietaTest {
protected:
    Link* dodajLink(L typ, const QString& cel, const QString& nazwa = QString())
    {
        return dok().linki.dodajLink(wpis, typ, cel, nazwa);
    }

    // A file in the card's folder of the file store, and its stored-file link.
    Link* dodajPlikWMagazynie(const QString& nazwa)
    {
        // nazwa may hold a subfolder, as "locked/kept.txt" does below, so the parent folder is
        // created before the file is opened.
        const QString sciezka = folderMagazynu() + QStringLiteral("1/") + nazwa;
        QDir().mkpath(QFileInfo(sciezka).path());
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The content is irrelevant; the file only has to exist so that deleting its link has
        // something to remove. The link stores the full path.
        f.write("data");
        return dodajLink(L::plikWFStore, sciezka);
    }

    static std::vector<WidokLinku*> widokiLinkow(SzablonWidokuWpisuRozwiniety* s)
    {
        // Rows come back in display order, so an index here is a position on screen at the moment
        // of the call.
        return widokiListy<WidokLinku, WidokListyLinkow>(s);
    }
    static QStringList nazwyWidokow(SzablonWidokuWpisuRozwiniety* s)
    {
        // A row's shown name is its button text, which the first test ties to Link::nazwa.
        return tekstyListy<WidokLinku, WidokListyLinkow>(s, [](QWidget* w) { return przycisk(w)->text(); });
    }
    static PrzyciskAdresu* przycisk(QWidget* w) { return znajdz<PrzyciskAdresu>(w, "_urlLink"); }

    // Asks to delete the link through its menu and gives the answer.
    void usun(WidokLinku* v, AkcjaKomunikatu odpowiedzNaPytanie)
    {
        // Order matters: the question must be answered before deferred deletes are processed, so
        // that a deleted row is really gone. The window is then laid out again so later
        // isVisibleTo checks see the new layout.
        wybierz(v, Akcja::usunLink);
        odpowiedz(odpowiedzNaPytanie);
        przetworzUsuwanie();
        ulozOkno();
    }
};

// Covers six links, one of each kind. Relative kinds and stored files are copied in their stored,
// shortened form. For example, folder/docs/a.txt copies as "docs/a.txt", and a stored file under
// folderMagazynu() copies as "1/b.txt".
TEST_F(WidokiLinkow, ButtonShowsTheKindsImageTheNameAndTheStoredTarget)
{
    QDir(folder.path()).mkpath(QStringLiteral("docs"));
    struct {
        L typ;
        QString cel;
        QString pokazanyCel;
        const char* obraz;
    } const przypadki[] = {
        {L::adresWWW, QStringLiteral("<img src=x>"), QStringLiteral("<img src=x>"), "link_www"},
        {L::plikAbsolutny, QStringLiteral("/etc/hosts"), QStringLiteral("/etc/hosts"), "link_plik_absolutny"},
        {L::plikRelatywny, folder.filePath(QStringLiteral("docs/a.txt")), QStringLiteral("docs/a.txt"),
         "link_plik_relatywny"},
        {L::folderAbsolutny, QStringLiteral("/tmp"), QStringLiteral("/tmp"), "link_folder_absolutny"},
        {L::folderRelatywny, folder.filePath(QStringLiteral("docs")), QStringLiteral("docs"), "link_folder_relatywny"},
        {L::plikWFStore, folderMagazynu() + QStringLiteral("1/b.txt"), QStringLiteral("1/b.txt"), "link_plik_w_fstore"},
    };
    // Only the web link gets a name ("A & B"); the others are added with an empty name.
    for (const auto& p : przypadki)
        dodajLink(p.typ, p.cel, p.typ == L::adresWWW ? QStringLiteral("A & B") : QString());
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    EXPECT_EQ(tekst(s, "twLinkiTytul"), QStringLiteral("Link (6):"));
    // Any link on the card shows the top bar's link-or-file icon; the delete test checks that it
    // hides again at zero links.
    EXPECT_TRUE(s->gornyPasek()->findChild<QLabel*>(QStringLiteral("imgCzyJestLinkLubPlik"))->isVisibleTo(s));
    const std::vector<WidokLinku*> v = widokiLinkow(s);
    ASSERT_EQ(v.size(), std::size(przypadki));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& p = przypadki[i];
        PrzyciskAdresu* b = przycisk(v[i]);
        EXPECT_EQ(obrazy::obrazWidzetu(b), QString::fromLatin1(p.obraz));
        EXPECT_EQ(b->text(), v[i]->link()->nazwa());
        wybierz(v[i], Akcja::kopiujSciezkeLinkuDoSchowka);
        EXPECT_EQ(QApplication::clipboard()->text(), p.pokazanyCel) << "the stored form";
        // The web link's tooltip is checked separately below, because its target contains markup
        // that appears escaped.
        if (p.typ != L::adresWWW) {
            EXPECT_EQ(b->toolTip(), p.pokazanyCel);
        }
    }
    // The static lookup also accepts a raw integer type value; this pins which value gives the web
    // image.
    EXPECT_EQ(WidokLinku::obrazTypuLinku(3), std::string("link_www"));

    // Markup in a name or target is shown as typed; "&" makes no shortcut.
    EXPECT_EQ(przycisk(v[0])->text(), QStringLiteral("A & B"));
    EXPECT_TRUE(przycisk(v[0])->shortcut().isEmpty());
    EXPECT_FALSE(przycisk(v[0])->toolTip().contains(QStringLiteral("<img")));
    // The target "<img src=x>" appears in the tooltip with its angle brackets escaped, so the raw
    // tag never reaches the tooltip.
    EXPECT_TRUE(przycisk(v[0])->toolTip().contains(QStringLiteral("&lt;img src=x&gt;")));
    wybierz(v[0], Akcja::kopiujNazweLinkuDoSchowka);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("A & B"));
}

TEST_F(WidokiLinkow, ClickOpensTheTargetThroughTheOpener)
{
    const QString dziennik = folder.filePath(QStringLiteral("opened.txt"));
    const QString skrypt = folder.filePath(QStringLiteral("browser.sh"));
    QFile f(skrypt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script writes to a .tmp file and then renames it, so the file the wait loop polls for
    // appears only once it is complete.
    f.write(("#!/bin/sh\nprintf '%s' \"$1\" > \"" + dziennik + ".tmp\" && mv \"" + dziennik + ".tmp\" \"" + dziennik
             + "\"\n")
                .toUtf8());
    f.close();
    QFile::setPermissions(skrypt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The old BROWSER value is restored before the first ASSERT below, so a failing read cannot
    // leave the variable pointing at the script.
    const QByteArray poprzednia = qgetenv("BROWSER");
    qputenv("BROWSER", skrypt.toUtf8());

    dodajLink(L::adresWWW, QStringLiteral("example.com/a b"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    QTest::mouseClick(przycisk(widokiLinkow(s)[0]), Qt::LeftButton);
    QElapsedTimer czas;
    czas.start();
    // The opener runs the script outside this event loop, so the test polls every 20 ms for up to
    // 10 seconds.
    while (!QFile::exists(dziennik) && czas.elapsed() < 10000)
        QTest::qWait(20);
    qputenv("BROWSER", poprzednia);
    QFile wynik(dziennik);
    ASSERT_TRUE(wynik.open(QIODevice::ReadOnly));
    EXPECT_EQ(wynik.readAll(), QByteArray("http://example.com/a b"));
}

TEST_F(WidokiLinkow, RenameRecordsOnlyARealChangeAndKeepsImageAndTooltip)
{
    Link* link = dodajLink(L::plikAbsolutny, QStringLiteral("/etc/hosts"), QStringLiteral("hosts"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    WidokLinku* v = widokiLinkow(s)[0];
    // With a clock step of 1, any real change moves dataModyfikacji away from the value read
    // before it, so the check at the end of the loop can see it.
    krokZegara = 1;

    struct {
        const char* wpisany;
        Qt::Key klawisz;
        const char* nazwa;
        bool rekord;
    } const przypadki[] = {
        {"hosts", Qt::Key_Return, "hosts", false},
        {"  ", Qt::Key_Return, "hosts", false},
        {"other", Qt::Key_Escape, "hosts", false},
        {" Hosts file", Qt::Key_Return, " Hosts file", true},
    };
    for (const auto& p : przypadki) {
        const PunktCzasu przed = wpis->dataModyfikacji();
        const std::size_t rekordy = rodzajeRekordow().size();
        // The edit action swaps the button for the _elNazwa line edit, filled with the current
        // name.
        wybierz(v, Akcja::edytujNazweLinku);
        auto* e = znajdz<QLineEdit>(v, "_elNazwa");
        ASSERT_TRUE(e->isVisibleTo(v));
        EXPECT_FALSE(przycisk(v)->isVisibleTo(v));
        EXPECT_EQ(e->text(), link->nazwa());
        e->setText(QString::fromUtf8(p.wpisany));
        QTest::keyClick(e, p.klawisz);
        // After either Return or Escape the editor closes and the button comes back.
        EXPECT_TRUE(przycisk(v)->isVisibleTo(v)) << p.wpisany;
        EXPECT_FALSE(e->isVisibleTo(v));
        EXPECT_EQ(link->nazwa(), QString::fromUtf8(p.nazwa)) << p.wpisany;
        EXPECT_EQ(przycisk(v)->text(), link->nazwa());
        EXPECT_EQ(rodzajeRekordow().size(), rekordy + (p.rekord ? 1 : 0)) << p.wpisany;
        EXPECT_EQ(wpis->dataModyfikacji() != przed, p.rekord) << p.wpisany;
    }
    // Across all four cases exactly one record exists, of the rename kind, holding the old and new
    // names.
    EXPECT_EQ(rodzajeRekordow(), std::vector<T>{T::wpisZmieninoNazweLinku});
    const Aktywnosc* rekord = ostatniRekord();
    ASSERT_NE(rekord, nullptr);
    EXPECT_EQ(rekord->poprzedniaWartoscJakoTekst(), QStringLiteral("hosts"));
    EXPECT_EQ(rekord->nowaWartoscJakoTekst(), QStringLiteral(" Hosts file"));
    // Renaming leaves the target-based tooltip and the kind image untouched.
    EXPECT_EQ(przycisk(v)->toolTip(), QStringLiteral("/etc/hosts"));
    EXPECT_EQ(obrazy::obrazWidzetu(przycisk(v)), QStringLiteral("link_plik_absolutny"));
    EXPECT_EQ(zapisanyProjekt().at("links").at("items")[0].at("name"), " Hosts file");
}

TEST_F(WidokiLinkow, MovesAreDisabledAtTheEndsAndWriteNoRecord)
{
    for (const char* n : {"a", "b", "c"})
        dodajLink(L::adresWWW, QString::fromLatin1(n));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    std::vector<WidokLinku*> v = widokiLinkow(s);
    // On the first row only "move up" is disabled; on the last row only "move down" is.
    EXPECT_FALSE(pozycja(v[0], Akcja::przeniesLinkWyzej)->isEnabled());
    EXPECT_TRUE(pozycja(v[0], Akcja::przeniesLinkNizej)->isEnabled());
    EXPECT_TRUE(pozycja(v[2], Akcja::przeniesLinkWyzej)->isEnabled());
    EXPECT_FALSE(pozycja(v[2], Akcja::przeniesLinkNizej)->isEnabled());

    krokZegara = 1;
    const PunktCzasu przed = wpis->dataModyfikacji();
    wybierz(v[0], Akcja::przeniesLinkNizej);
    EXPECT_EQ(nazwyWidokow(s), (QStringList{"b", "a", "c"}));
    // The row object v[0] still holds link "a" after the move, which is now at model index 1.
    EXPECT_EQ(wpis->pobierzLinkOIndeksie(1), v[0]->link());
    // v[2] was taken before the first move and still holds "c". Moving it up in b,a,c gives b,c,a.
    wybierz(v[2], Akcja::przeniesLinkWyzej);
    EXPECT_EQ(nazwyWidokow(s), (QStringList{"b", "c", "a"}));
    // Moves write no activity record, yet they advance the card's modification time and mark the
    // document modified.
    EXPECT_TRUE(rodzajeRekordow().empty());
    EXPECT_GT(wpis->dataModyfikacji(), przed);
    EXPECT_TRUE(dok().czyDokumentZmodyfikowany());

    QStringList zapisane;
    const nlohmann::json projekt = zapisanyProjekt();
    // The saved JSON keeps the new order, read from each item's "name".
    for (const auto& l : projekt.at("links").at("items"))
        zapisane << QString::fromStdString(l.at("name").get<std::string>());
    EXPECT_EQ(zapisane, (QStringList{"b", "c", "a"}));
}

TEST_F(WidokiLinkow, MovesNextToTheEndsReachTheEnds)
{
    // The second link moves up to the top and the second-to-last down to the bottom:
    // the model, the shown order and the menus agree.
    for (const char* n : {"a", "b", "c", "d"})
        dodajLink(L::adresWWW, QString::fromLatin1(n));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    const auto wModelu = [&] {
        QStringList nazwy;
        for (std::uint64_t i = 0; i < wpis->liczbaLinkow(); ++i)
            nazwy << wpis->pobierzLinkOIndeksie(i)->nazwa();
        return nazwy;
    };
    // Both middle rows of four have both move entries enabled.
    for (WidokLinku* v : {widokiLinkow(s)[1], widokiLinkow(s)[2]}) {
        EXPECT_TRUE(pozycja(v, Akcja::przeniesLinkWyzej)->isEnabled());
        EXPECT_TRUE(pozycja(v, Akcja::przeniesLinkNizej)->isEnabled());
    }

    // Rows are fetched again before each action, so the index is the current screen position. Row
    // 1 is "b" and moves to the top.
    wybierz(widokiLinkow(s)[1], Akcja::przeniesLinkWyzej);
    EXPECT_EQ(wModelu(), (QStringList{"b", "a", "c", "d"}));
    EXPECT_EQ(nazwyWidokow(s), wModelu());
    // In b,a,c,d, row 2 is "c"; moving it down gives b,a,d,c.
    wybierz(widokiLinkow(s)[2], Akcja::przeniesLinkNizej);
    EXPECT_EQ(wModelu(), (QStringList{"b", "a", "d", "c"}));
    EXPECT_EQ(nazwyWidokow(s), wModelu());
    // The entries are disabled again for whichever links now sit at the ends.
    EXPECT_FALSE(pozycja(widokiLinkow(s)[0], Akcja::przeniesLinkWyzej)->isEnabled());
    EXPECT_FALSE(pozycja(widokiLinkow(s)[3], Akcja::przeniesLinkNizej)->isEnabled());
}

TEST_F(WidokiLinkow, DeleteAsksAndOnlyYesDeletes)
{
    Link* link = dodajLink(L::adresWWW, QStringLiteral("example.com"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    // A QPointer lets the test see the row being destroyed after a confirmed delete.
    QPointer<WidokLinku> v = widokiLinkow(s)[0];

    wybierz(v.data(), Akcja::usunLink);
    OknoKomunikatu* k = komunikat();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->tytul(), QStringLiteral("Delete?"));
    EXPECT_EQ(k->tekst(), QStringLiteral("Do you really want to delete the link?"));
    EXPECT_EQ(k->akcje(),
              (std::vector<AkcjaKomunikatu>{AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}));
    // Cancel is both the first answer and the default; it and "no" both leave the link as it was.
    EXPECT_EQ(k->domyslna(), AkcjaKomunikatu::anuluj);
    odpowiedz(AkcjaKomunikatu::anuluj);
    usun(v.data(), AkcjaKomunikatu::nie);
    EXPECT_FALSE(link->usuniety());
    EXPECT_TRUE(rodzajeRekordow().empty());

    krokZegara = 1;
    usun(v.data(), AkcjaKomunikatu::tak);
    // The link stays in the model with its deleted flag set. liczbaLinkow no longer counts it, the
    // saved item carries "deleted": "true" as a string, and the row itself is destroyed.
    EXPECT_TRUE(link->usuniety());
    EXPECT_FALSE(v);
    EXPECT_EQ(wpis->liczbaLinkow(), 0u);
    EXPECT_EQ(tekst(s, "twLinkiTytul"), QStringLiteral("Link (0):"));
    EXPECT_FALSE(s->gornyPasek()->findChild<QLabel*>(QStringLiteral("imgCzyJestLinkLubPlik"))->isVisibleTo(s));
    EXPECT_EQ(rodzajeRekordow(), std::vector<T>{T::wpisUsunietoLink});
    ASSERT_NE(ostatniRekord(), nullptr);
    // The card's modification time is the creation time of the delete record.
    EXPECT_EQ(wpis->dataModyfikacji(), ostatniRekord()->dataUtworzenia());
    EXPECT_EQ(zapisanyProjekt().at("links").at("items")[0].at("deleted"), "true");
}

TEST_F(WidokiLinkow, DeletingAStoredFileRemovesItFromTheStoreOnly)
{
    QDir(folder.path()).mkpath(QStringLiteral("proj"));
    // Saving the project under proj/ gives the store its folder on disk. The "victim" file lies in
    // the temporary folder, outside the store.
    dok().zapiszPlik(folder.filePath(QStringLiteral("proj/plan.zelv")).toStdString());
    const QString ofiara = folder.filePath(QStringLiteral("victim"));
    QFile(ofiara).open(QIODevice::WriteOnly);

    // Four stored-file links: a file that exists, a file removed before the delete, a target that
    // leads outside the store, and a file inside a folder that will be made read-only.
    Link* obecny = dodajPlikWMagazynie(QStringLiteral("here.txt"));
    Link* brakujacy = dodajPlikWMagazynie(QStringLiteral("gone.txt"));
    QFile::remove(folderMagazynu() + QStringLiteral("1/gone.txt"));
    Link* zewnetrzny = dodajLink(L::plikWFStore, QStringLiteral("../../victim"));
    Link* chroniony = dodajPlikWMagazynie(QStringLiteral("locked/kept.txt"));
    const QString plikChroniony = folderMagazynu() + QStringLiteral("1/locked/kept.txt");
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    std::vector<WidokLinku*> v = widokiLinkow(s);
    ASSERT_EQ(v.size(), 4u);

    wybierz(v[0], Akcja::usunLink);
    // For a stored file the question text is the file-delete question, not the plain link
    // question.
    EXPECT_EQ(komunikat()->tekst(), tlumacz("EXPANDED_CARD_TEMPL_LINK_POPUP_DELETE_FILE_QUESTION"));
    odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_TRUE(obecny->usuniety());
    EXPECT_FALSE(QFile::exists(folderMagazynu() + QStringLiteral("1/here.txt")));

    usun(v[1], AkcjaKomunikatu::tak);
    // A missing file still lets its link be deleted and recorded; two records exist after the
    // first two deletes.
    EXPECT_TRUE(brakujacy->usuniety()) << "a file already gone is no error";
    EXPECT_EQ(rodzajeRekordow(), (std::vector<T>{T::wpisUsunietoLink, T::wpisUsunietoLink}));

    // Outside the store: an error, nothing removed, the link stays and nothing is recorded.
    usun(v[2], AkcjaKomunikatu::tak);
    OknoKomunikatu* blad = komunikat();
    ASSERT_NE(blad, nullptr);
    EXPECT_EQ(blad->tytul(), QStringLiteral("Error"));
    odpowiedz(AkcjaKomunikatu::ok);
    EXPECT_TRUE(QFile::exists(ofiara));
    EXPECT_FALSE(zewnetrzny->usuniety());
    EXPECT_EQ(rodzajeRekordow().size(), 2u);

    // A file that cannot be removed (its folder is read-only) keeps its link.
    jakoZwyklyUzytkownik({folder.path()}, [&] {
        const QString zamkniety = QFileInfo(plikChroniony).path();
        ASSERT_TRUE(QFile::setPermissions(zamkniety, QFile::ReadOwner | QFile::ExeOwner));
        usun(v[3], AkcjaKomunikatu::tak);
        // Write permission is restored right after the delete attempt and before any ASSERT, so a
        // failing check cannot leave the folder unwritable.
        QFile::setPermissions(zamkniety, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        OknoKomunikatu* bladUsuwania = komunikat();
        ASSERT_NE(bladUsuwania, nullptr);
        EXPECT_FALSE(bladUsuwania->tekst().isEmpty());
        odpowiedz(AkcjaKomunikatu::ok);
        EXPECT_TRUE(QFile::exists(plikChroniony));
        EXPECT_FALSE(chroniony->usuniety());
        EXPECT_EQ(rodzajeRekordow().size(), 2u);
        // The surviving rows are named after the last part of their targets, "victim" and
        // "kept.txt", because these links were added without a name.
        EXPECT_EQ(nazwyWidokow(s), (QStringList{"victim", "kept.txt"}));
    });
}

TEST_F(WidokiLinkow, ALateAnswerFindsTheViewGoneAndDoesNothing)
{
    Link* link = dodajLink(L::adresWWW, QStringLiteral("example.com"));
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    wybierz(widokiLinkow(s)[0], Akcja::usunLink);
    ASSERT_NE(komunikat(), nullptr);
    // The card is folded while the question is open.
    QTest::mouseClick(znajdz<QPushButton>(s, "btnZwin"), Qt::LeftButton);
    przetworzUsuwanie();
    odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_FALSE(link->usuniety());
    EXPECT_TRUE(rodzajeRekordow().empty());

    // The card leaves the board list's window while the question is open.
    s = rozwin();
    wybierz(widokiLinkow(s)[0], Akcja::usunLink);
    // Finishing the card takes it out of the new list's window. Its rows go with it, and again the
    // late answer changes nothing.
    wpis->status(StatusWpisu::zakonczony);
    przetworzUsuwanie();
    odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_FALSE(link->usuniety());
}

} // namespace
