/*
 * Drives a card's add-comment, add-link and add-stored-file dialogs against a project under a
 * temporary folder. It checks the rules each target must pass, what OK stores on the card and in
 * the log, the store's overwrite question, refusals when a destination would leave the store,
 * window layout, and what survives save and reload. The file chooser is replaced by a recorder:
 * each request lands in zapytania, and a test answers it later through its stored reply,
 * std::nullopt meaning cancel. Messages are answered through testy helpers.
 */
#include "komunikat_fixture.h"
#include "rejestry_okien_fixture.h"

#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/konfiguracja.h"
#include "core/link.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/dialog_pliku.h"
#include "ui/okno_komunikatu.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/motyw.h"
#include "ui/toolkit/skala.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The fixed time the clock returns, so every stamp in these tests equals it.
constexpr PunktCzasu TERAZ = 1700000000;

void usunOdlozone()
{
    // Delivers pending deferred deletions to all objects, since no event loop runs between the
    // steps of a test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray zawartosc(const QString& sciezka)
{
    QFile f(sciezka);
    // A file that cannot be opened reads as "<missing>", so a missing copy fails any content
    // comparison with readable output.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A saved project base/proj/plan.zelv (its store base/proj/plan_fstore/) and the attachment
// dialogs' registries. The working folder is base/cwd, so that a relative path means
// something else there than in the project's folder.
class OknaZalacznikow : public ::testing::Test {
protected:
    // One request to the file chooser: the parameters the dialog asked with and the reply to call
    // later, with a path or with std::nullopt.
    struct Zapytanie {
        ParametryDialoguPliku parametry;
        DialogPliku::Odpowiedz odpowiedz;
    };

    void SetUp() override
    {
        ustawJezyk(QStringLiteral("en"));
        // Every stamp taken during a test equals TERAZ.
        Narzedzia::ustawZegar([] { return TERAZ; });
        // The configuration points at the fixture's own instance and is unset again in TearDown.
        Konfiguracja::ustawInstancje(&konfiguracja);
        // No chooser is shown: each request is only recorded, with its reply moved into zapytania
        // for the test to call.
        DialogPliku::ustawPodstawienie([this](const ParametryDialoguPliku& p, DialogPliku::Odpowiedz o) {
            zapytania.push_back({p, std::move(o)});
        });
        // A failed temporary folder ends the test here, before any path is built on it.
        ASSERT_TRUE(tmp.isValid());
        baza = tmp.path();
        QDir(baza).mkpath(QStringLiteral("proj"));
        QDir(baza).mkpath(QStringLiteral("cwd"));
        // The former working folder is kept so TearDown can restore it; base/cwd then becomes the
        // working folder, so a relative path resolves differently there than in base/proj.
        poprzedniFolder = QDir::currentPath();
        QDir::setCurrent(baza + QStringLiteral("/cwd"));

        rodzic = std::make_unique<QWidget>();
        dok = std::make_unique<Dokument>(&glowne);
        // The project's file name decides the store folder read next, so it must be set first.
        dok->nazwaPlikuProjektu((baza + QStringLiteral("/proj/plan.zelv")).toStdString());
        // Tests append relative names straight to magazyn, as in magazyn + "12/report.pdf", so it
        // ends with a separator.
        magazyn = QString::fromStdString(dok->folderMagazynuPlikowProjektu());
        // The registries are made last, once the parent and the document exist.
        glowne.tworzRejestry(rodzic.get(), dok.get());
    }

    void TearDown() override
    {
        // The reverse of SetUp: the registries go before the document they refer to, then deferred
        // deletions run, then the global hooks are restored so no later test sees this fixture's
        // folder, chooser, configuration or clock.
        glowne.usunRejestry();
        dok.reset();
        rodzic.reset();
        usunOdlozone();
        QDir::setCurrent(poprzedniFolder);
        DialogPliku::ustawPodstawienie({});
        Konfiguracja::ustawInstancje(nullptr);
        Narzedzia::ustawZegar({});
    }

    // With nr 0 the card keeps the number the document gave it; a nonzero nr overrides it, and the
    // store sub-folder is named after that number, so karta(12) gets its files under "12/".
    Wpis* karta(std::uint64_t nr = 0)
    {
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
        if (nr)
            w->nrWpisu(nr);
        return w;
    }

    // A file under the temporary folder, its folders made; its absolute path.
    QString plik(const QString& wzgledna, const QByteArray& tresc = "x")
    {
        // Folders are made as needed and an existing file is truncated, so calling this again
        // replaces the contents, as the overwrite tests do when they turn "v1" into "v2".
        const QString sciezka = baza + u'/' + wzgledna;
        QDir().mkpath(QFileInfo(sciezka).path());
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tresc);
        return sciezka;
    }

    QString folder(const QString& wzgledna)
    {
        QDir(baza).mkpath(wzgledna);
        return baza + u'/' + wzgledna;
    }

    // Looks a child up by object name in the dialog's window; a closed dialog, whose okno() is
    // null, gives null, and a missing child records a failure naming it.
    template <class T = QWidget>
    static T* w(const OknoZalacznikaWpisu* d, const char* id)
    {
        T* wynik = d->okno() ? d->okno()->findChild<T*>(QString::fromLatin1(id)) : nullptr;
        EXPECT_NE(wynik, nullptr) << id;
        return wynik;
    }

    // The error line's text while it is shown, else empty.
    static QString blad(const OknoZalacznikaWpisu* d)
    {
        // A hidden error label reads as empty, so an empty result means no error is shown,
        // whatever text the label keeps.
        const QLabel* l = w<QLabel>(d, "twBlad");
        return l->isVisible() ? l->text() : QString();
    }

    static QPlainTextEdit* edytorKomentarza(const OknoZalacznikaWpisu* d)
    {
        return w<QPlainTextEdit>(d, "ebTrescKomentarza");
    }
    static bool okWlaczone(const OknoZalacznikaWpisu* d) { return w<QPushButton>(d, "btOK")->isEnabled(); }
    static void ok(const OknoZalacznikaWpisu* d) { QTest::mouseClick(w<QPushButton>(d, "btOK"), Qt::LeftButton); }
    static void ustawCel(const OknoZalacznikaWpisu* d, const QString& cel) { w<QLineEdit>(d, "elCel")->setText(cel); }
    static void ustawNazwe(const OknoZalacznikaWpisu* d, const QString& n)
    {
        w<QLineEdit>(d, "elWyswietlanaNazwa")->setText(n);
    }

    // Adds the file through the card's dialog; the overwrite question, if any, is left open.
    OknoDodajPlikDoFStore* dodajPlik(Wpis* wpis, const QString& zrodlo, const QString& nazwa = {})
    {
        // wyswietlOkno brings the card's dialog if one is open; the name is set on every call, so
        // an empty nazwa clears what was typed before.
        OknoDodajPlikDoFStore* d = glowne.pliki->wyswietlOkno(wpis);
        ustawCel(d, zrodlo);
        ustawNazwe(d, nazwa);
        ok(d);
        return d;
    }

    // The two dialogs with a target and its red error line.
    struct DialogZCelem {
        const char* nazwa;
        std::function<OknoZalacznikaWpisu*(Wpis*)> otworz;
    };
    // The link and stored-file dialogs, the two with a target field and an error line, each opened
    // for a card through its registry.
    std::vector<DialogZCelem> dialogiZCelem()
    {
        return {{"add link", [this](Wpis* wpis) { return glowne.linki->wyswietlOkno(wpis); }},
                {"add stored file", [this](Wpis* wpis) { return glowne.pliki->wyswietlOkno(wpis); }}};
    }

    // Where the user aims below the error line, and the window's size, once laid out.
    static std::string miejsceNazwy(const OknoZalacznikaWpisu* d)
    {
        // One string with the display-name field's position in the window and the window's size,
        // so two layouts are compared with a single equality.
        const auto zmierz = [d] {
            const QPoint p = w(d, "elWyswietlanaNazwa")->mapTo(d->okno(), QPoint(0, 0));
            const QSize r = d->okno()->size();
            return "display name at " + std::to_string(p.x()) + "," + std::to_string(p.y()) + " in a window "
                   + std::to_string(r.width()) + "x" + std::to_string(r.height());
        };
        // A layout may ask for another round (a new minimum makes the window grow).
        std::string wynik;
        // Processes events and measures up to ten times, stopping when two rounds in a row agree;
        // if the layout never settles, the last measurement is returned.
        for (int runda = 0; runda < 10; ++runda) {
            QApplication::processEvents();
            std::string teraz = zmierz();
            if (teraz == wynik)
                break;
            wynik = std::move(teraz);
        }
        return wynik;
    }

    static OknoKomunikatu* komunikat() { return testy::jedynyKomunikat(); }
    static void odpowiedz(AkcjaKomunikatu akcja) { testy::odpowiedzKomunikatowi(akcja); }

    // The kinds of the document's log in order, so a whole log is compared as one vector.
    std::vector<TypAktywnosci> rodzajeRekordow() const
    {
        std::vector<TypAktywnosci> r;
        for (std::uint64_t i = 0; i < dok->aktywnosci.liczbaAktywnosci(); ++i)
            r.push_back(dok->aktywnosci.pobierzAktywnoscOIndeksie(i)->typAktywnosci());
        return r;
    }

    // The last record cast to T; null when the log is empty or its last record is of another type,
    // so the callers' ASSERT_NE catches both cases.
    template <class T>
    T* ostatniRekord() const
    {
        const std::uint64_t n = dok->aktywnosci.liczbaAktywnosci();
        return n ? dynamic_cast<T*>(dok->aktywnosci.pobierzAktywnoscOIndeksie(n - 1)) : nullptr;
    }

    Konfiguracja konfiguracja;
    GlowneZRejestrami glowne;
    std::unique_ptr<QWidget> rodzic;
    std::unique_ptr<Dokument> dok;
    // Every chooser request in arrival order; the tests index it counting from the start of the
    // test.
    std::vector<Zapytanie> zapytania;
    // Removes the temporary folder with everything the test made in it when the fixture is
    // destroyed.
    QTemporaryDir tmp;
    QString baza, magazyn, poprzedniFolder;
};

// ---------------------------------------------------------------------------------------
// Add comment

TEST_F(OknaZalacznikow, ACommentIsStoredExactlyAsTypedAndABlankOneCannotBeConfirmed)
{
    Wpis* wpis = karta();
    OknoDodajKomentarz* d = glowne.komentarze->wyswietlOkno(wpis);
    auto* edytor = edytorKomentarza(d);
    EXPECT_FALSE(okWlaczone(d));
    // Spaces, a tab, a Return and more spaces: only whitespace, so OK stays disabled.
    QTest::keyClicks(edytor, QStringLiteral("  \t"));
    QTest::keyClick(edytor, Qt::Key_Return);
    QTest::keyClicks(edytor, QStringLiteral("   "));
    EXPECT_FALSE(okWlaczone(d)) << "blanks and line breaks only";
    // The editor's window is still the dialog's window, so Return did not close it.
    EXPECT_EQ(d->okno(), edytor->window()) << "Return inserts a line break and closes nothing";

    // Leading and trailing blanks on both lines are kept when stored.
    edytor->setPlainText(QStringLiteral("  fix it \nsoon  "));
    EXPECT_TRUE(okWlaczone(d));
    ok(d);

    ASSERT_EQ(wpis->liczbaKomentarzy(), 1u);
    Komentarz* k = wpis->pobierzKomentarzOIndeksie(0);
    EXPECT_EQ(k->tresc(), QStringLiteral("  fix it \nsoon  "));
    // Exactly one record, and it points at the new comment.
    EXPECT_EQ(rodzajeRekordow(), std::vector{TypAktywnosci::wpisDodanoKomentarz});
    auto* rekord = ostatniRekord<AktywnoscWpisDodanoKomentarz>();
    ASSERT_NE(rekord, nullptr);
    EXPECT_EQ(rekord->komentarz(), k);
    EXPECT_EQ(rekord->dataUtworzenia(), TERAZ);
    // The card's modification stamp takes the fixed time as well.
    EXPECT_EQ(wpis->dataModyfikacji(), TERAZ);
    EXPECT_TRUE(dok->czyDokumentZmodyfikowany());
    EXPECT_EQ(d->okno(), nullptr);

    // Opened again: an empty editor. Cancel adds nothing.
    EXPECT_EQ(glowne.komentarze->wyswietlOkno(wpis), d);
    EXPECT_TRUE(edytorKomentarza(d)->toPlainText().isEmpty());
    EXPECT_FALSE(okWlaczone(d));
    edytorKomentarza(d)->setPlainText(QStringLiteral("dropped"));
    // Cancel closes without adding; the counts at the end prove it.
    QTest::mouseClick(w<QPushButton>(d, "btAnuluj"), Qt::LeftButton);
    // Escape released in the editor closes the dialog as well, adding nothing.
    glowne.komentarze->wyswietlOkno(wpis);
    // Escape must reach the editor, so the window is activated and awaited first.
    QApplication::setActiveWindow(d->okno());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d->okno()));
    QTest::keyClicks(edytorKomentarza(d), QStringLiteral("dropped too"));
    QTest::keyClick(edytorKomentarza(d), Qt::Key_Escape);
    EXPECT_EQ(d->okno(), nullptr);
    // Still only the first comment and its single record.
    EXPECT_EQ(wpis->liczbaKomentarzy(), 1u);
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 1u);
}

TEST_F(OknaZalacznikow, DialogsOfTwoCardsOpenAtOnceAddToTheirOwnCards)
{
    // Numbers 3 and 4 name each card's store sub-folder.
    Wpis* a = karta(3);
    Wpis* b = karta(4);
    OknoDodajKomentarz* ka = glowne.komentarze->wyswietlOkno(a);
    OknoDodajKomentarz* kb = glowne.komentarze->wyswietlOkno(b);
    const QString zrodlo = plik(QStringLiteral("src/shared.txt"), "S");
    OknoDodajPlikDoFStore* pa = glowne.pliki->wyswietlOkno(a);
    OknoDodajPlikDoFStore* pb = glowne.pliki->wyswietlOkno(b);
    edytorKomentarza(ka)->setPlainText(QStringLiteral("for A"));
    edytorKomentarza(kb)->setPlainText(QStringLiteral("for B"));
    ustawCel(pa, zrodlo);
    ustawCel(pb, zrodlo);

    // The dialogs are confirmed interleaved, b before a, so a mix-up between dialogs would put a
    // text or a copy on the wrong card.
    ok(kb);
    ok(pb);
    ok(ka);
    ok(pa);

    ASSERT_EQ(a->liczbaKomentarzy(), 1u);
    ASSERT_EQ(b->liczbaKomentarzy(), 1u);
    EXPECT_EQ(a->pobierzKomentarzOIndeksie(0)->tresc(), QStringLiteral("for A"));
    EXPECT_EQ(b->pobierzKomentarzOIndeksie(0)->tresc(), QStringLiteral("for B"));
    // The same file added to two cards: two copies, one in each card's sub-folder.
    ASSERT_EQ(a->liczbaLinkow(), 1u);
    ASSERT_EQ(b->liczbaLinkow(), 1u);
    // Store targets are kept relative to the store, as the card's number, a slash and the file
    // name.
    EXPECT_EQ(a->pobierzLinkOIndeksie(0)->cel(), QStringLiteral("3/shared.txt"));
    EXPECT_EQ(b->pobierzLinkOIndeksie(0)->cel(), QStringLiteral("4/shared.txt"));
    EXPECT_EQ(zawartosc(magazyn + QStringLiteral("3/shared.txt")), "S");
    EXPECT_EQ(zawartosc(magazyn + QStringLiteral("4/shared.txt")), "S");
}

// ---------------------------------------------------------------------------------------
// Add link

TEST_F(OknaZalacznikow, ANewLinkFormOffersAWebLinkAndListsItsRowsInOrder)
{
    // A fresh link dialog: the web kind and the absolute path kind are selected, and for the web
    // kind neither Choose nor the path kind row is visible.
    OknoDodajLink* d = glowne.linki->wyswietlOkno(karta());
    EXPECT_TRUE(w<QRadioButton>(d, "rbLinkWWW")->isChecked());
    EXPECT_TRUE(w<QRadioButton>(d, "rbSciezkaAbsolutna")->isChecked());
    EXPECT_FALSE(w(d, "btWybierzCel")->isVisible());
    EXPECT_FALSE(w(d, "rbSciezkaAbsolutna")->isVisible());
    EXPECT_FALSE(okWlaczone(d));
    // The empty target is reported at once, before anything is typed.
    EXPECT_EQ(blad(d), QStringLiteral("The target can not be empty."));
    // The error text takes this fixed colour from the label's palette.
    EXPECT_EQ(w<QLabel>(d, "twBlad")->palette().color(QPalette::WindowText), QColor(0xCD, 0x5C, 0x5C));

    // The path row and Choose come with the file and folder kinds, and go with the web kind.
    QTest::mouseClick(w(d, "rbLinkDoFolderu"), Qt::LeftButton);
    EXPECT_TRUE(w(d, "btWybierzCel")->isVisible());
    EXPECT_TRUE(w(d, "rbSciezkaRelatywna")->isVisible());
    // After switching to the folder kind, each widget in this list must lie strictly lower in the
    // window than the one before it.
    const char* kolejnosc[] = {
        "twNumerITytulWpisu", "twRodzajLinku",           "rbLinkDoFolderu",    "twTytulCel",          "elCel", "twBlad",
        "rbSciezkaRelatywna", "twTytulWyswietlanaNazwa", "elWyswietlanaNazwa", "liniaPrzedNawigacja", "btOK"};
    int poprzedni = -1;
    for (const char* id : kolejnosc) {
        const int y = w(d, id)->mapTo(d->okno(), QPoint(0, 0)).y();
        EXPECT_GT(y, poprzedni) << id;
        poprzedni = y;
    }
    // Choose sits on the same row as the target field.
    EXPECT_EQ(w(d, "btWybierzCel")->mapTo(d->okno(), QPoint(0, 0)).y(),
              w(d, "elCel")->mapTo(d->okno(), QPoint(0, 0)).y());
    QTest::mouseClick(w(d, "rbLinkWWW"), Qt::LeftButton);
    EXPECT_FALSE(w(d, "btWybierzCel")->isVisible());
    EXPECT_FALSE(w(d, "rbSciezkaRelatywna")->isVisible());
}

TEST_F(OknaZalacznikow, TheLinkTargetIsCheckedByTheFirstRuleThatFails)
{
    // plikA is base/proj/docs/a.txt, docs is its folder, and docs-link below is a symbolic link to
    // that folder.
    const QString plikA = plik(QStringLiteral("proj/docs/a.txt"));
    const QString docs = baza + QStringLiteral("/proj/docs");
    // here.txt exists only in the working folder, so a relative path finds it only when resolved
    // there.
    plik(QStringLiteral("cwd/here.txt"));
    fs::create_directory_symlink(docs.toStdString(), (baza + QStringLiteral("/proj/docs-link")).toStdString());

    const QString pusty = QStringLiteral("The target can not be empty.");
    const QString brak = QStringLiteral("The target not exists.");
    const QString nieFolder = QStringLiteral("The target is not directory.");
    const QString niePlik = QStringLiteral("The target is not file.");
    struct Przypadek {
        const char* rodzaj;
        bool relatywna;
        QString cel;
        QString blad; // empty: OK enabled
    };
    // The web kind rejects only a blank target; file and folder kinds check existence, then kind.
    // A trailing space makes plikA not found, since targets are not trimmed, and the link to docs
    // counts as a folder. "docs/a.txt" passes with the relative kind, resolved to
    // base/proj/docs/a.txt, but not with the absolute kind, resolved to base/cwd/docs/a.txt;
    // "here.txt" does the opposite. An absolute plikA passes with the relative kind too.
    const Przypadek przypadki[] = {
        {"rbLinkWWW", false, QStringLiteral(" \t "), pusty},
        {"rbLinkDoPliku", false, QString(), pusty},
        {"rbLinkDoFolderu", true, QStringLiteral("  "), pusty},
        {"rbLinkWWW", false, QStringLiteral("no address at all"), {}},
        {"rbLinkWWW", false, baza + QStringLiteral("/nothing"), {}},
        {"rbLinkDoPliku", false, baza + QStringLiteral("/nothing"), brak},
        {"rbLinkDoFolderu", false, baza + QStringLiteral("/nothing"), brak},
        {"rbLinkDoFolderu", false, plikA, nieFolder},
        {"rbLinkDoPliku", false, plikA, {}},
        {"rbLinkDoPliku", false, docs, niePlik},
        {"rbLinkDoFolderu", false, docs, {}},
        {"rbLinkDoPliku", false, plikA + u' ', brak},
        {"rbLinkDoFolderu", false, baza + QStringLiteral("/proj/docs-link"), {}},
        // A relative target of a relative link is looked for in the project's folder, any
        // other relative path in the working folder.
        {"rbLinkDoPliku", true, QStringLiteral("docs/a.txt"), {}},
        {"rbLinkDoPliku", false, QStringLiteral("docs/a.txt"), brak},
        {"rbLinkDoFolderu", true, QStringLiteral("docs"), {}},
        {"rbLinkDoPliku", false, QStringLiteral("here.txt"), {}},
        {"rbLinkDoPliku", true, QStringLiteral("here.txt"), brak},
        {"rbLinkDoPliku", true, plikA, {}},
    };
    Wpis* wpis = karta();
    // All cases run against one card; each opens the dialog, picks the kind and the path kind,
    // sets the target and reads the error line.
    for (const Przypadek& p : przypadki) {
        OknoDodajLink* d = glowne.linki->wyswietlOkno(wpis);
        QTest::mouseClick(w(d, p.rodzaj), Qt::LeftButton);
        if (p.relatywna)
            QTest::mouseClick(w(d, "rbSciezkaRelatywna"), Qt::LeftButton);
        ustawCel(d, p.cel);
        EXPECT_EQ(blad(d), p.blad) << p.rodzaj << " " << p.relatywna << " [" << p.cel.toStdString() << "]";
        EXPECT_EQ(okWlaczone(d), p.blad.isEmpty()) << p.rodzaj << " [" << p.cel.toStdString() << "]";
        // The window is hidden between cases so each starts from the initial form again.
        d->ukryj();
    }

    // Switching the kind checks the same target again; so does switching the path kind.
    OknoDodajLink* d = glowne.linki->wyswietlOkno(wpis);
    QTest::mouseClick(w(d, "rbLinkDoFolderu"), Qt::LeftButton);
    // plikA is a file, so the folder kind reports nieFolder; picking the file kind next re-runs
    // the check and clears the error without retyping.
    ustawCel(d, plikA);
    EXPECT_EQ(blad(d), nieFolder);
    QTest::mouseClick(w(d, "rbLinkDoPliku"), Qt::LeftButton);
    EXPECT_TRUE(okWlaczone(d));
    // Under the absolute kind this relative path is looked for in the working folder, where it
    // does not exist; the relative kind then finds it in the project's folder.
    ustawCel(d, QStringLiteral("docs/a.txt"));
    EXPECT_EQ(blad(d), brak);
    QTest::mouseClick(w(d, "rbSciezkaRelatywna"), Qt::LeftButton);
    EXPECT_TRUE(okWlaczone(d));
    // The display name is never checked.
    ustawNazwe(d, QStringLiteral("   "));
    EXPECT_TRUE(okWlaczone(d));
}

TEST_F(OknaZalacznikow, OkAddsALinkOfTheChosenKindAndResetsTheForm)
{
    const QString plikA = plik(QStringLiteral("proj/docs/a.txt"));
    const QString docs = baza + QStringLiteral("/proj/docs");
    const QString inny = folder(QStringLiteral("other"));
    plik(QStringLiteral("cwd/here.txt"));
    struct Przypadek {
        const char* rodzaj;
        bool relatywna;
        QString cel;
        QString nazwa;
        TypLinku typ;
        QString zapisanyCel;
        QString zapisanaNazwa;
    };
    // A web target is stored as typed, spaces included, and becomes the name when none is given;
    // with the relative box clicked it still stays adresWWW. A file or folder target defaults its
    // name to its last part. "here.txt" under the absolute kind is stored as base/cwd/here.txt,
    // plikA under the relative kind as "docs/a.txt" relative to base/proj, and the folder
    // base/other as "../other". A typed name such as " Ex " keeps its spaces.
    const Przypadek przypadki[] = {
        {"rbLinkWWW",
         false,
         QStringLiteral(" not an address "),
         {},
         TypLinku::adresWWW,
         QStringLiteral(" not an address "),
         QStringLiteral(" not an address ")},
        {"rbLinkWWW", true, QStringLiteral("example.com"), QStringLiteral(" Ex "), TypLinku::adresWWW,
         QStringLiteral("example.com"), QStringLiteral(" Ex ")},
        {"rbLinkDoPliku", false, plikA, {}, TypLinku::plikAbsolutny, plikA, QStringLiteral("a.txt")},
        {"rbLinkDoPliku",
         false,
         QStringLiteral("here.txt"),
         {},
         TypLinku::plikAbsolutny,
         baza + QStringLiteral("/cwd/here.txt"),
         QStringLiteral("here.txt")},
        {"rbLinkDoPliku", true, plikA, QStringLiteral("Plan"), TypLinku::plikRelatywny, QStringLiteral("docs/a.txt"),
         QStringLiteral("Plan")},
        {"rbLinkDoPliku",
         true,
         QStringLiteral("docs/a.txt"),
         {},
         TypLinku::plikRelatywny,
         QStringLiteral("docs/a.txt"),
         QStringLiteral("a.txt")},
        {"rbLinkDoFolderu", false, docs, {}, TypLinku::folderAbsolutny, docs, QStringLiteral("docs")},
        {"rbLinkDoFolderu",
         true,
         inny,
         {},
         TypLinku::folderRelatywny,
         QStringLiteral("../other"),
         QStringLiteral("other")},
    };
    Wpis* wpis = karta();
    // n counts the links added; each OK adds exactly one link and one record, checked at the end
    // against the log's length.
    std::uint64_t n = 0;
    for (const Przypadek& p : przypadki) {
        OknoDodajLink* d = glowne.linki->wyswietlOkno(wpis);
        // Each opening starts from the initial form.
        EXPECT_TRUE(w<QRadioButton>(d, "rbLinkWWW")->isChecked());
        EXPECT_TRUE(w<QRadioButton>(d, "rbSciezkaAbsolutna")->isChecked());
        EXPECT_TRUE(w<QLineEdit>(d, "elCel")->text().isEmpty());
        EXPECT_TRUE(w<QLineEdit>(d, "elWyswietlanaNazwa")->text().isEmpty());
        QTest::mouseClick(w(d, p.rodzaj), Qt::LeftButton);
        if (p.relatywna)
            QTest::mouseClick(w(d, "rbSciezkaRelatywna"), Qt::LeftButton);
        ustawCel(d, p.cel);
        ustawNazwe(d, p.nazwa);
        ok(d);
        ++n;

        ASSERT_EQ(wpis->liczbaLinkow(), n) << p.rodzaj;
        // The newest link is at index n - 1, so links keep the order they were added in.
        const Link* l = wpis->pobierzLinkOIndeksie(n - 1);
        EXPECT_EQ(l->typLinku(), p.typ) << p.rodzaj;
        EXPECT_EQ(l->cel(), p.zapisanyCel) << p.rodzaj;
        EXPECT_EQ(l->nazwa(), p.zapisanaNazwa) << p.rodzaj;
        auto* rekord = ostatniRekord<AktywnoscWpisDodanoLink>();
        ASSERT_NE(rekord, nullptr);
        EXPECT_EQ(rekord->link(), l);
        // OK closes the window each time, so the next pass opens a new one.
        EXPECT_EQ(d->okno(), nullptr);
    }
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), n);
    // The card's stamp equals TERAZ, as the clock is fixed.
    EXPECT_EQ(wpis->dataModyfikacji(), TERAZ);
    EXPECT_TRUE(dok->czyDokumentZmodyfikowany());
}

TEST_F(OknaZalacznikow, ChooseAsksForAFileOrAFolderInTheProjectsFolder)
{
    const QString plikA = plik(QStringLiteral("proj/docs/a.txt"));
    OknoDodajLink* d = glowne.linki->wyswietlOkno(karta());
    QTest::mouseClick(w(d, "rbLinkDoPliku"), Qt::LeftButton);
    // The click records a request in zapytania instead of showing a chooser.
    QTest::mouseClick(w(d, "btWybierzCel"), Qt::LeftButton);
    ASSERT_EQ(zapytania.size(), 1u);
    const ParametryDialoguPliku& p = zapytania[0].parametry;
    EXPECT_EQ(p.rodzaj, ParametryDialoguPliku::Rodzaj::otworzPlik);
    EXPECT_EQ(p.tytul, QStringLiteral("Choose file"));
    // The chooser starts in the project's folder, given with a trailing slash.
    EXPECT_EQ(p.folderStartowy, baza + QStringLiteral("/proj/"));
    ASSERT_EQ(p.filtry.size(), 1u);
    EXPECT_EQ(p.filtry[0], std::make_pair(QStringLiteral("All files"), QStringLiteral("*")));
    // Calling the stored reply with a path fills the target and re-runs the check.
    zapytania[0].odpowiedz(plikA);
    EXPECT_EQ(w<QLineEdit>(d, "elCel")->text(), plikA);
    EXPECT_TRUE(okWlaczone(d));

    // Cancelled: the target stays.
    QTest::mouseClick(w(d, "rbLinkDoFolderu"), Qt::LeftButton);
    QTest::mouseClick(w(d, "btWybierzCel"), Qt::LeftButton);
    ASSERT_EQ(zapytania.size(), 2u);
    EXPECT_EQ(zapytania[1].parametry.rodzaj, ParametryDialoguPliku::Rodzaj::wybierzFolder);
    EXPECT_EQ(zapytania[1].parametry.tytul, QStringLiteral("Select directory"));
    // std::nullopt stands for a cancelled chooser: the target is left as it was.
    zapytania[1].odpowiedz(std::nullopt);
    EXPECT_EQ(w<QLineEdit>(d, "elCel")->text(), plikA);

    // An answer for a window closed meanwhile goes nowhere.
    QTest::mouseClick(w(d, "btWybierzCel"), Qt::LeftButton);
    // The window is closed and deleted before the third request is answered, so the reply finds no
    // window to fill.
    d->ukryj();
    usunOdlozone();
    zapytania[2].odpowiedz(baza + QStringLiteral("/proj/docs"));
    // The dialog object outlives its window; wyswietlOkno opens a new window for the same card,
    // with an empty target.
    glowne.linki->wyswietlOkno(d->wpis());
    EXPECT_TRUE(w<QLineEdit>(d, "elCel")->text().isEmpty());

    // The stored-file dialog asks for a file the same way.
    OknoDodajPlikDoFStore* f = glowne.pliki->wyswietlOkno(d->wpis());
    // Choose shows in the stored-file dialog from the start, with no kind to pick.
    EXPECT_TRUE(w(f, "btWybierzCel")->isVisible());
    QTest::mouseClick(w(f, "btWybierzCel"), Qt::LeftButton);
    // The fourth request of the test, after the three made through the link dialog.
    ASSERT_EQ(zapytania.size(), 4u);
    EXPECT_EQ(zapytania[3].parametry.rodzaj, ParametryDialoguPliku::Rodzaj::otworzPlik);
    EXPECT_EQ(zapytania[3].parametry.folderStartowy, baza + QStringLiteral("/proj/"));
    zapytania[3].odpowiedz(plikA);
    EXPECT_EQ(w<QLineEdit>(f, "elCel")->text(), plikA);
    EXPECT_TRUE(okWlaczone(f));
}

// ---------------------------------------------------------------------------------------
// Add stored file

TEST_F(OknaZalacznikow, TheFileToCopyIsCheckedByTheFirstRuleThatFails)
{
    const QString zrodlo = plik(QStringLiteral("src/report.pdf"));
    struct Przypadek {
        QString cel;
        QString blad;
    };
    // The order is the same as for links: blank, then existence, then kind. A trailing space is
    // not trimmed, so it misses the file, and the relative "../src/report.pdf" resolves from
    // base/cwd to base/src/report.pdf.
    const Przypadek przypadki[] = {
        {QString(), QStringLiteral("The file to copy can not be empty.")},
        {QStringLiteral("  "), QStringLiteral("The file to copy can not be empty.")},
        {baza + QStringLiteral("/src/none.pdf"), QStringLiteral("The file to copy not exists.")},
        {zrodlo + u' ', QStringLiteral("The file to copy not exists.")},
        {baza + QStringLiteral("/src"), QStringLiteral("The file to copy is not file.")},
        {zrodlo, {}},
        {QStringLiteral("../src/report.pdf"), {}}, // from the working folder
    };
    OknoDodajPlikDoFStore* d = glowne.pliki->wyswietlOkno(karta());
    // Before any typing the dialog already shows the empty-target error.
    EXPECT_EQ(blad(d), QStringLiteral("The file to copy can not be empty."));
    EXPECT_FALSE(okWlaczone(d));
    for (const Przypadek& p : przypadki) {
        // All cases run in one open window; each new target replaces the last and re-runs the
        // check.
        ustawCel(d, p.cel);
        EXPECT_EQ(blad(d), p.blad) << "[" << p.cel.toStdString() << "]";
        EXPECT_EQ(okWlaczone(d), p.blad.isEmpty()) << "[" << p.cel.toStdString() << "]";
    }
}

TEST_F(OknaZalacznikow, AFileIsCopiedIntoTheCardsSubFolderAndAddedAgainOnlyAfterTheQuestion)
{
    Wpis* w12 = karta(12);
    const QString zrodlo = plik(QStringLiteral("src/report.pdf"), "v1");
    // The copy lands in the store under the card's number: magazyn + "12/report.pdf".
    const QString kopia = magazyn + QStringLiteral("12/report.pdf");
    // The store folder does not exist yet; the first copy creates it.
    ASSERT_FALSE(QFileInfo::exists(magazyn));

    OknoDodajPlikDoFStore* d = dodajPlik(w12, zrodlo);
    EXPECT_EQ(zawartosc(kopia), "v1");
    ASSERT_EQ(w12->liczbaLinkow(), 1u);
    Link* l = w12->pobierzLinkOIndeksie(0);
    // A stored-file link keeps its target relative to the store and takes the file name as its
    // name.
    EXPECT_EQ(l->typLinku(), TypLinku::plikWFStore);
    EXPECT_EQ(l->cel(), QStringLiteral("12/report.pdf"));
    EXPECT_EQ(l->nazwa(), QStringLiteral("report.pdf"));
    EXPECT_EQ(rodzajeRekordow(), std::vector{TypAktywnosci::wpisDodanoLink});
    ASSERT_NE(ostatniRekord<AktywnoscWpisDodanoLink>(), nullptr);
    EXPECT_EQ(ostatniRekord<AktywnoscWpisDodanoLink>()->link(), l);
    EXPECT_EQ(w12->dataModyfikacji(), TERAZ);
    EXPECT_TRUE(dok->czyDokumentZmodyfikowany());
    EXPECT_EQ(d->okno(), nullptr);

    // Again, with new contents: the question first.
    plik(QStringLiteral("src/report.pdf"), "v2");
    // The same source with new contents brings up the question, since the destination already
    // exists.
    dodajPlik(w12, zrodlo);
    OknoKomunikatu* k = komunikat();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->tytul(), QStringLiteral("Confirm overwrite"));
    EXPECT_EQ(k->tekst(), QStringLiteral("The file report.pdf exists in store. Override it? "));
    EXPECT_EQ(k->akcje(), (std::vector{AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}));
    // Cancel is the default answer.
    EXPECT_EQ(k->domyslna(), AkcjaKomunikatu::anuluj);
    EXPECT_EQ(k->parentWidget(), d->okno());
    EXPECT_FALSE(d->okno()->isEnabled()) << "the dialog takes no input while it asks";

    // No keeps the old copy, adds nothing, and gives the still-open dialog its input back.
    odpowiedz(AkcjaKomunikatu::nie);
    EXPECT_EQ(zawartosc(kopia), "v1");
    ASSERT_NE(d->okno(), nullptr);
    EXPECT_TRUE(d->okno()->isEnabled());
    EXPECT_EQ(w12->liczbaLinkow(), 1u);
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 1u);

    ok(d);
    // Cancel likewise leaves the copy and the window as they were.
    odpowiedz(AkcjaKomunikatu::anuluj);
    EXPECT_EQ(zawartosc(kopia), "v1");
    EXPECT_NE(d->okno(), nullptr);

    ok(d);
    // Yes overwrites with the new contents but adds no second link, either on the card or in the
    // document's own list.
    odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_EQ(zawartosc(kopia), "v2");
    EXPECT_EQ(w12->liczbaLinkow(), 1u);
    EXPECT_EQ(dok->linki.liczbaLinkow(), 1u);
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 1u) << "the same name: no record";
    EXPECT_EQ(d->okno(), nullptr);
    // The card's sub-folder holds that one file only; no other copy is left beside it.
    EXPECT_EQ(QDir(magazyn + QStringLiteral("12")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("report.pdf")});
}

TEST_F(OknaZalacznikow, AddingTheSameFileAgainRenamesItsLinkAsAsked)
{
    Wpis* w12 = karta(12);
    const QString zrodlo = plik(QStringLiteral("src/report.pdf"));
    dodajPlik(w12, zrodlo);
    Link* l = w12->pobierzLinkOIndeksie(0);

    struct Krok {
        QString nazwa;
        QString oczekiwana;
        bool rekord;
    };
    // Each step adds the same file again and answers Yes. The first " Q3 report " renames the link
    // and is logged; the second is the same name, so no record. A blank name falls back to
    // "report.pdf" and is logged, and an empty one gives "report.pdf" again, which is no change.
    const Krok kroki[] = {
        {QStringLiteral(" Q3 report "), QStringLiteral(" Q3 report "), true}, // as typed
        {QStringLiteral(" Q3 report "), QStringLiteral(" Q3 report "), false},
        {QStringLiteral("  "), QStringLiteral("report.pdf"), true}, // blank: back to the file name
        {QString(), QStringLiteral("report.pdf"), false},
    };
    // The expected log length; it grows only on steps that rename.
    std::uint64_t rekordy = dok->aktywnosci.liczbaAktywnosci();
    for (const Krok& k : kroki) {
        // The name before the step, which the rename record must carry as its old value.
        const QString stara = l->nazwa();
        dodajPlik(w12, zrodlo, k.nazwa);
        odpowiedz(AkcjaKomunikatu::tak);
        EXPECT_EQ(l->nazwa(), k.oczekiwana);
        EXPECT_EQ(w12->liczbaLinkow(), 1u);
        if (k.rekord) {
            ++rekordy;
            auto* r = ostatniRekord<AktywnoscWpisZmieninoNazweLinku>();
            ASSERT_NE(r, nullptr) << k.nazwa.toStdString();
            EXPECT_EQ(r->link(), l);
            EXPECT_EQ(r->poprzedniaWartoscJakoTekst(), stara);
            EXPECT_EQ(r->nowaWartoscJakoTekst(), k.oczekiwana);
        }
        EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), rekordy) << k.nazwa.toStdString();
    }
}

TEST_F(OknaZalacznikow, TwoFilesOfOneNameShareTheirDestination)
{
    Wpis* wpis = karta(7);
    dodajPlik(wpis, plik(QStringLiteral("a/notes.txt"), "A"));
    // Another file of the same name targets the same 7/notes.txt, so the question appears just as
    // for the same file.
    dodajPlik(wpis, plik(QStringLiteral("b/notes.txt"), "B"));
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tekst(), QStringLiteral("The file notes.txt exists in store. Override it? "));
    odpowiedz(AkcjaKomunikatu::tak);
    // Yes writes the second file's contents over the first.
    EXPECT_EQ(zawartosc(magazyn + QStringLiteral("7/notes.txt")), "B");
    EXPECT_EQ(wpis->liczbaLinkow(), 1u);
}

TEST_F(OknaZalacznikow, AFileWhoseLinkWasDeletedComesBackAsAVisibleLink)
{
    Wpis* wpis = karta(12);
    const QString zrodlo = plik(QStringLiteral("src/report.pdf"));
    dodajPlik(wpis, zrodlo);
    Link* stary = wpis->pobierzLinkOIndeksie(0);
    // A deleted link no longer counts on the card, but its copy stays in the store.
    stary->usuniety(true); // the copy stays in the store
    ASSERT_EQ(wpis->liczbaLinkow(), 0u);

    // The question still appears, since the copy is in the store.
    dodajPlik(wpis, zrodlo, QStringLiteral("Again"));
    odpowiedz(AkcjaKomunikatu::tak);
    ASSERT_EQ(wpis->liczbaLinkow(), 1u);
    Link* nowy = wpis->pobierzLinkOIndeksie(0);
    // A new link object is made; the deleted one is not revived.
    EXPECT_NE(nowy, stary);
    EXPECT_EQ(nowy->cel(), QStringLiteral("12/report.pdf"));
    EXPECT_EQ(nowy->nazwa(), QStringLiteral("Again"));
    EXPECT_EQ(stary->nazwa(), QStringLiteral("report.pdf")) << "the deleted link is left alone";
    EXPECT_TRUE(stary->usuniety());
    // Two add records: the first link and its replacement.
    EXPECT_EQ(rodzajeRekordow(), (std::vector{TypAktywnosci::wpisDodanoLink, TypAktywnosci::wpisDodanoLink}));
}

TEST_F(OknaZalacznikow, TheStoredCopyAddedAsItsOwnSourceStaysIntact)
{
    Wpis* wpis = karta(12);
    dodajPlik(wpis, plik(QStringLiteral("src/report.pdf"), "precious"));
    const QString kopia = magazyn + QStringLiteral("12/report.pdf");
    // A second name of the stored file tells whether it is still the same file.
    const std::string drugaNazwa = (baza + QStringLiteral("/second-name")).toStdString();
    // The hard link gives the copy a second name; if the copy were removed and written anew, the
    // two names would no longer refer to the same file.
    fs::create_hard_link(kopia.toStdString(), drugaNazwa);

    // The source is the stored copy itself.
    OknoDodajPlikDoFStore* d = dodajPlik(wpis, kopia);
    odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_EQ(zawartosc(kopia), "precious");
    // fs::equivalent compares the identity of the two names, so true means the copy was left as it
    // was.
    EXPECT_TRUE(fs::equivalent(kopia.toStdString(), drugaNazwa)) << "left as it was, not written anew";
    EXPECT_EQ(wpis->liczbaLinkow(), 1u);
    EXPECT_EQ(d->okno(), nullptr);
    // No message is left open after Yes.
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
}

TEST_F(OknaZalacznikow, YesOverwritesWithTheFileNamedInTheQuestion)
{
    Wpis* wpis = karta(12);
    const QString pierwszy = plik(QStringLiteral("a/report.pdf"), "asked");
    dodajPlik(wpis, pierwszy);
    OknoDodajPlikDoFStore* d = dodajPlik(wpis, plik(QStringLiteral("b/report.pdf"), "b"));
    ASSERT_NE(komunikat(), nullptr);
    // The second source's contents change after the question appears; Yes then copies what the
    // file holds at that moment.
    plik(QStringLiteral("b/report.pdf"), "asked");
    // Typing is refused while the question is open; whatever reaches the form meanwhile,
    // Yes adds what was asked about.
    QLineEdit* elCel = w<QLineEdit>(d, "elCel");
    // While the question is open the target field is disabled; the setText below still changes its
    // text, as programmatic changes do not need the field enabled.
    EXPECT_FALSE(elCel->isEnabled());
    elCel->setText(plik(QStringLiteral("c/other.txt"), "other"));
    ustawNazwe(d, QStringLiteral("Other"));
    odpowiedz(AkcjaKomunikatu::tak);
    // Yes copies the file the question named, with its current contents, and nothing is made for
    // the target or name set meanwhile.
    EXPECT_EQ(zawartosc(magazyn + QStringLiteral("12/report.pdf")), "asked");
    EXPECT_FALSE(QFileInfo::exists(magazyn + QStringLiteral("12/other.txt")));
    ASSERT_EQ(wpis->liczbaLinkow(), 1u);
    // The name set meanwhile is not applied either.
    EXPECT_EQ(wpis->pobierzLinkOIndeksie(0)->nazwa(), QStringLiteral("report.pdf"));
}

TEST_F(OknaZalacznikow, ALateAnswerToTheQuestionDoesNothing)
{
    Wpis* wpis = karta(12);
    const QString zrodlo = plik(QStringLiteral("src/report.pdf"), "v1");
    dodajPlik(wpis, zrodlo);
    plik(QStringLiteral("src/report.pdf"), "v2");

    // The window closed while the question was open.
    OknoDodajPlikDoFStore* d = dodajPlik(wpis, zrodlo);
    OknoKomunikatu* k = komunikat();
    ASSERT_NE(k, nullptr);
    // The dialog is hidden while its question is open; the answer that follows copies nothing.
    d->ukryj();
    k->odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_EQ(zawartosc(magazyn + QStringLiteral("12/report.pdf")), "v1");
    // Deferred deletions clear the closed window and the answered message.
    usunOdlozone();

    // The project reset (its cards and dialogs gone) while the question was open.
    dodajPlik(wpis, zrodlo);
    k = komunikat();
    ASSERT_NE(k, nullptr);
    // The reset may delete the message, so this pointer guards the answer.
    QPointer<OknoKomunikatu> pilnowany(k);
    // dok->nowy resets the project, and the registry's dialogs go with it.
    dok->nowy();
    EXPECT_EQ(glowne.pliki->liczbaOkien(), 0u);
    if (pilnowany)
        pilnowany->odpowiedz(AkcjaKomunikatu::tak);
    usunOdlozone();
    EXPECT_EQ(zawartosc(magazyn + QStringLiteral("12/report.pdf")), "v1");
    // The store copy still holds v1 and the document's link list is empty after the reset.
    EXPECT_EQ(dok->linki.liczbaLinkow(), 0u);
}

TEST_F(OknaZalacznikow, ADestinationOutsideTheStoreIsRefused)
{
    const QString zewnatrz = folder(QStringLiteral("outside"));
    const QString ofiara = plik(QStringLiteral("victim.pdf"), "victim");
    // The store folder is made by hand so the links can be placed in it before any copy.
    QDir().mkpath(magazyn);
    // Card 6's sub-folder leads out of the store; card 12's report.pdf is a link to a file outside.
    fs::create_directory_symlink(zewnatrz.toStdString(), (magazyn + QStringLiteral("6")).toStdString());
    QDir().mkpath(magazyn + QStringLiteral("12"));
    fs::create_symlink(ofiara.toStdString(), (magazyn + QStringLiteral("12/report.pdf")).toStdString());
    // The source holds new contents, so any write through these links would change what lies
    // outside the store.
    const QString zrodlo = plik(QStringLiteral("src/report.pdf"), "new");

    // Cards numbered 6 and 12 both try to store report.pdf, and both destinations resolve outside
    // the store.
    for (std::uint64_t nr : {6, 12}) {
        Wpis* wpis = karta(nr);
        OknoDodajPlikDoFStore* d = dodajPlik(wpis, zrodlo);
        // For card 12, whose destination already exists, the error comes instead of the overwrite
        // question.
        OknoKomunikatu* k = komunikat();
        ASSERT_NE(k, nullptr) << nr;
        EXPECT_EQ(k->tytul(), QStringLiteral("Error"));
        EXPECT_EQ(k->tekst(), tlumacz("ADD_FILE_WIN_ERROR_DESTINATION_OUTSIDE_FILE_STORE"));
        EXPECT_EQ(k->akcje(), std::vector{AkcjaKomunikatu::ok});
        odpowiedz(AkcjaKomunikatu::ok);
        EXPECT_EQ(wpis->liczbaLinkow(), 0u);
        EXPECT_NE(d->okno(), nullptr) << "the dialog stays open";
    }
    // Nothing was written through either link: the outside folder is empty and ofiara keeps its
    // contents.
    EXPECT_TRUE(QDir(zewnatrz).isEmpty());
    EXPECT_EQ(zawartosc(ofiara), "victim");
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 0u);
}

TEST_F(OknaZalacznikow, AFailureDuringOkIsShownAndKeepsTheDialogOpen)
{
    Wpis* wpis = karta(12);
    // The modified flag before the failures, compared at the end.
    const bool zmodyfikowany = dok->czyDokumentZmodyfikowany();
    const QString zrodlo = plik(QStringLiteral("src/report.pdf"));
    OknoDodajPlikDoFStore* d = glowne.pliki->wyswietlOkno(wpis);
    ustawCel(d, zrodlo);
    // The check passes before the source changes, so OK is enabled and the failures below come
    // from OK itself.
    ASSERT_TRUE(okWlaczone(d));

    // The source vanished after the check.
    QFile::remove(zrodlo);
    // OK checks the source again and reports it missing.
    ok(d);
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tytul(), QStringLiteral("Error"));
    EXPECT_EQ(komunikat()->tekst(), QStringLiteral("The file to copy not exists."));
    odpowiedz(AkcjaKomunikatu::ok);

    // It became a folder.
    QDir().mkpath(zrodlo);
    // The source path now names a folder, so OK reports it as not a file.
    ok(d);
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tekst(), QStringLiteral("The file to copy is not file."));
    odpowiedz(AkcjaKomunikatu::ok);
    QDir(zrodlo).removeRecursively();

    // The destination is a folder: asked about, then the copy fails with the system's reason.
    plik(QStringLiteral("src/report.pdf"));
    // A folder at the destination exists, so the question comes first; after Yes the copy fails
    // and the error carries the system's reason, whose wording is not checked.
    QDir().mkpath(magazyn + QStringLiteral("12/report.pdf"));
    ok(d);
    odpowiedz(AkcjaKomunikatu::tak);
    ASSERT_NE(komunikat(), nullptr);
    EXPECT_EQ(komunikat()->tytul(), QStringLiteral("Error"));
    EXPECT_FALSE(komunikat()->tekst().isEmpty());
    odpowiedz(AkcjaKomunikatu::ok);

    EXPECT_NE(d->okno(), nullptr);
    EXPECT_EQ(wpis->liczbaLinkow(), 0u);
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 0u);
    // After three failures nothing is added or logged, and the modified flag is as before.
    EXPECT_EQ(dok->czyDokumentZmodyfikowany(), zmodyfikowany);
}

// ---------------------------------------------------------------------------------------
// The windows

TEST_F(OknaZalacznikow, ShrunkToTheMinimumTheWindowsCutNoText)
{
    // A long title forces the header to wrap when the window is narrow.
    Wpis* wpis = karta();
    wpis->tytul(QStringLiteral("A long title of a card that has to wrap over several lines of the header when narrow"));
    const auto sprawdz = [](const OknoZalacznikaWpisu* d, std::initializer_list<const char*> zawijane,
                            std::initializer_list<const char*> jednowierszowe) {
        QWidget* okno = d->okno();
        EXPECT_EQ(okno->windowType(), Qt::Dialog);
        // Resizing to 1x1 pushes the window down to the minimum its layout allows.
        okno->resize(1, 1);
        QApplication::processEvents();
        for (const char* id : zawijane) {
            const QLabel* l = w<QLabel>(d, id);
            // A wrapped label must be at least as tall as its text needs at the width it got.
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << id;
        }
        for (const char* id : jednowierszowe) {
            const QWidget* x = w(d, id);
            // One-line widgets must get at least their minimum size hint in both directions.
            EXPECT_GE(x->width(), x->minimumSizeHint().width()) << id;
            EXPECT_GE(x->height(), x->minimumSizeHint().height()) << id;
        }
    };
    sprawdz(glowne.komentarze->wyswietlOkno(wpis), {"twNumerITytulWpisu"}, {"ebTrescKomentarza", "btOK"});
    sprawdz(glowne.pliki->wyswietlOkno(wpis), {"twNumerITytulWpisu", "twOpisFunkcji", "twBlad"},
            {"twTytulWyswietlanaNazwa", "elWyswietlanaNazwa", "btOK"});
    // Rows that appear later count too.
    OknoDodajLink* l = glowne.linki->wyswietlOkno(wpis);
    sprawdz(l, {"twNumerITytulWpisu"}, {});
    // The folder kind shows the path kind row, Choose and the error line, and the window is shrunk
    // again with those rows in it.
    QTest::mouseClick(w(l, "rbLinkDoFolderu"), Qt::LeftButton);
    sprawdz(l, {"twNumerITytulWpisu", "twBlad"}, {"rbSciezkaRelatywna", "btWybierzCel", "rbLinkDoFolderu", "btOK"});
}

TEST_F(OknaZalacznikow, EachDialogOpensWithTheKeyboardInItsFirstField)
{
    Wpis* wpis = karta();
    const struct {
        std::function<OknoZalacznikaWpisu*()> otworz;
        const char* pole;
    } dialogi[] = {
        {[&] { return glowne.komentarze->wyswietlOkno(wpis); }, "ebTrescKomentarza"},
        {[&] { return glowne.linki->wyswietlOkno(wpis); }, "elCel"},
        {[&] { return glowne.pliki->wyswietlOkno(wpis); }, "elCel"},
    };
    // Each dialog is opened twice; the second time, after its window was closed and deleted, a new
    // window takes the focus in the same field.
    for (const auto& d : dialogi) {
        // Opened again after closing, the fresh window takes the keyboard there too.
        for (int raz = 0; raz < 2; ++raz) {
            OknoZalacznikaWpisu* okno = d.otworz();
            QApplication::setActiveWindow(okno->okno());
            ASSERT_TRUE(QTest::qWaitForWindowActive(okno->okno()));
            QWidget* pole = w(okno, d.pole);
            EXPECT_EQ(QApplication::focusWidget(), pole) << d.pole;
            // What the user types lands there; the second window starts empty again.
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
            // The second opening must start empty, or the text would read "abab".
            if (auto* e = qobject_cast<QLineEdit*>(pole))
                EXPECT_EQ(e->text(), QStringLiteral("ab")) << d.pole;
            else
                EXPECT_EQ(edytorKomentarza(okno)->toPlainText(), QStringLiteral("ab"));
            okno->ukryj();
            usunOdlozone();
        }
    }
}

TEST_F(OknaZalacznikow, TheRowsBelowTheErrorLineStayPutAsItHidesAndShows)
{
    // After one keystroke the target "a" is valid in both dialogs: the stored-file dialog resolves
    // it to this file in the working folder, and the link dialog, on its web kind, rejects only
    // blanks.
    plik(QStringLiteral("cwd/a")); // the first keystroke names it: a valid target for both
    Wpis* wpis = karta();
    for (const DialogZCelem& dialog : dialogiZCelem()) {
        OknoZalacznikaWpisu* d = dialog.otworz(wpis);
        // The layout is measured only once the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d->okno())) << dialog.nazwa;
        ASSERT_FALSE(blad(d).isEmpty()) << dialog.nazwa;
        const std::string przedTym = miejsceNazwy(d);

        QLineEdit* elCel = w<QLineEdit>(d, "elCel");
        // Typing a makes the target valid, which hides the error line.
        QTest::keyClick(elCel, Qt::Key_A);
        ASSERT_EQ(blad(d), QString()) << dialog.nazwa;
        EXPECT_FALSE(w(d, "twBlad")->isVisible()) << dialog.nazwa;
        // Hidden, the error line keeps its room: the display name field and the window size stay
        // the same.
        EXPECT_EQ(miejsceNazwy(d), przedTym) << dialog.nazwa << ": the line hid";

        // Backspace empties the target and brings the error back, again without moving the rows
        // below.
        QTest::keyClick(elCel, Qt::Key_Backspace);
        ASSERT_FALSE(blad(d).isEmpty()) << dialog.nazwa;
        EXPECT_EQ(miejsceNazwy(d), przedTym) << dialog.nazwa << ": the line came back";
        // Closed and deleted so the next dialog opens in its own window.
        d->ukryj();
        usunOdlozone();
    }
}

// ---------------------------------------------------------------------------------------
// Saved and opened again

TEST_F(OknaZalacznikow, WhatTheDialogsAddIsSavedAndComesBack)
{
    Wpis* wpis = karta(12);
    OknoDodajKomentarz* k = glowne.komentarze->wyswietlOkno(wpis);
    edytorKomentarza(k)->setPlainText(QStringLiteral(" first\nsecond "));
    ok(k);
    const QString plikA = plik(QStringLiteral("proj/docs/a.txt"));
    OknoDodajLink* l = glowne.linki->wyswietlOkno(wpis);
    QTest::mouseClick(w(l, "rbLinkDoPliku"), Qt::LeftButton);
    QTest::mouseClick(w(l, "rbSciezkaRelatywna"), Qt::LeftButton);
    // A relative file link given an absolute path, stored relative to the project's folder.
    ustawCel(l, plikA);
    ok(l);
    l = glowne.linki->wyswietlOkno(wpis);
    ustawCel(l, QStringLiteral("https://example.com"));
    ok(l);
    // The stored file is added with the display name Report.
    dodajPlik(wpis, plik(QStringLiteral("src/report.pdf"), "pdf"), QStringLiteral("Report"));

    const std::string sciezka = dok->nazwaPlikuProjektu();
    // Saved to the project's own path, so the store folder stays the one the dialogs copied into.
    dok->zapiszPlik(sciezka);

    // The file's links name what the store holds.
    QFile f(QString::fromStdString(sciezka));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const nlohmann::json j = nlohmann::json::parse(f.readAll().toStdString());
    const auto& linki = j.at("links").at("items");
    ASSERT_EQ(linki.size(), 3u);
    // Links are saved in the order they were added; the relative target and the store target are
    // saved as relative paths.
    EXPECT_EQ(linki[0].at("type"), 4);
    EXPECT_EQ(linki[0].at("target"), "docs/a.txt");
    EXPECT_EQ(linki[1].at("type"), 1);
    EXPECT_EQ(linki[2].at("type"), 32);
    EXPECT_EQ(linki[2].at("target"), "12/report.pdf");
    EXPECT_EQ(linki[2].at("name"), "Report");
    // Joining magazyn with the saved target reaches the copy, which holds what was added.
    EXPECT_EQ(zawartosc(magazyn + QString::fromStdString(linki[2].at("target").get<std::string>())), "pdf");
    EXPECT_EQ(j.at("comments").at("items").at(0).at("text"), " first\nsecond ");

    // A second document reads the file back, and its list of messages must stay empty.
    Dokument wczytany(nullptr);
    QStringList komunikaty;
    wczytany.wczytajZJSON(sciezka, komunikaty);
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join(u'\n').toStdString();
    Wpis* wc = wczytany.wpisOID(wpis->IDWpisu());
    ASSERT_NE(wc, nullptr);
    ASSERT_EQ(wc->liczbaKomentarzy(), 1u);
    EXPECT_EQ(wc->pobierzKomentarzOIndeksie(0)->tresc(), QStringLiteral(" first\nsecond "));
    ASSERT_EQ(wc->liczbaLinkow(), 3u);
    // Read back, the relative link resolves against the project's folder to plikA, and the stored
    // file to its path in the store.
    EXPECT_EQ(wc->pobierzLinkOIndeksie(0)->adresDoOtwarcia(), plikA);
    EXPECT_EQ(wc->pobierzLinkOIndeksie(1)->adresDoOtwarcia(), QStringLiteral("https://example.com"));
    EXPECT_EQ(wc->pobierzLinkOIndeksie(2)->adresDoOtwarcia(), magazyn + QStringLiteral("12/report.pdf"));
    // Four records: the comment and the three links.
    EXPECT_EQ(wczytany.aktywnosci.liczbaAktywnosci(), 4u);
}

// A change of the program's DPI while the dialogs are open. The theme, once applied, would
// stay for every later test in this program, so the change reaches the forms as its
// notification brings it: the application font at the new DPI, then the sizes in points.
class OknaZalacznikowWSkali : public OknaZalacznikow {
protected:
    void SetUp() override
    {
        // The application font is saved before anything changes it, so TearDown can put it back.
        czcionka = QApplication::font();
        OknaZalacznikow::SetUp();
    }
    void TearDown() override
    {
        OknaZalacznikow::TearDown();
        // The DPI override is removed, the saved font restored and the scale recomputed from them,
        // undoing what ustawDpi did.
        ekran::ustawNadpisanieDpi(0);
        QApplication::setFont(czcionka);
        skala::przelicz();
    }

    static void ustawDpi(int dpi)
    {
        // A refused override ends the test, since the checks below would then compare two layouts
        // at one DPI.
        ASSERT_TRUE(ekran::ustawNadpisanieDpi(dpi));
        QApplication::setFont(wyglad::czcionkaMotywu());
        skala::przelicz();
    }

    QFont czcionka;
};

TEST_F(OknaZalacznikowWSkali, TheErrorLineKeepsItsRoomThroughADpiChangeWhileHidden)
{
    plik(QStringLiteral("cwd/a"));
    Wpis* wpis = karta();
    for (const DialogZCelem& dialog : dialogiZCelem()) {
        // Each dialog starts at 96 DPI, since the previous pass ended at 192.
        ustawDpi(96);
        OknoZalacznikaWpisu* d = dialog.otworz(wpis);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d->okno())) << dialog.nazwa;
        QLineEdit* elCel = w<QLineEdit>(d, "elCel");
        // The target becomes valid, so the error line is hidden before the DPI changes.
        QTest::keyClick(elCel, Qt::Key_A);
        ASSERT_EQ(blad(d), QString()) << dialog.nazwa;
        const std::string przy96 = miejsceNazwy(d);

        // Made again at the new DPI while hidden: the room it keeps is the room it takes.
        ustawDpi(192);
        // At 192 the hidden line's room is computed anew, so the field's position or the window's
        // size differ from those at 96.
        const std::string ukryta = miejsceNazwy(d);
        EXPECT_NE(ukryta, przy96) << dialog.nazwa << ": the DPI took effect";
        // Shown again at the new DPI, the line takes exactly the room it kept while hidden, and
        // hiding it once more moves nothing either.
        QTest::keyClick(elCel, Qt::Key_Backspace);
        ASSERT_FALSE(blad(d).isEmpty()) << dialog.nazwa;
        EXPECT_EQ(miejsceNazwy(d), ukryta) << dialog.nazwa;
        QTest::keyClick(elCel, Qt::Key_A);
        EXPECT_EQ(miejsceNazwy(d), ukryta) << dialog.nazwa;
        d->ukryj();
        usunOdlozone();
    }
}

} // namespace
