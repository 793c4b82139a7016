/*
 * Exercises the project's link list against a throwaway project on disk: how each link type
 * normalises its target and name, which address a link opens, how opening passes that address to
 * an outside program, how files are removed from the project's file store, how renames, deletion
 * marks and moves reach the card's view, and how the list round-trips through JSON. The Linki
 * fixture builds the folder tree and one card that every link attaches to. Przegladarka extends it
 * by replacing the browser with a logging script, so tests can read back the exact arguments of
 * each open. Tests run in English with a frozen clock, so messages and creation dates compare
 * exactly.
 */
#include "core/dokument.h"
#include "core/link.h"
#include "core/otwieranie_adresow.h"
#include "core/tlumaczenia.h"
#include "support/atrapy_widokow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

using nlohmann::json;
using testy::AtrapaWidokuWpisu;
using testy::Dziennik;
namespace fs = std::filesystem;

namespace {

// Fixed clock value installed in SetUp, so creation dates that are written and read back can be
// compared exactly.
constexpr PunktCzasu chwila = 1700000000;

// A failed open records a fatal failure and returns from this helper only; the caller keeps
// running.
void zapiszPlik(const QString& sciezka, const QByteArray& tresc = "x")
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// A saved project in a temporary folder:
//   base/proj/plan.zelv, its store base/proj/plan_fstore/ with 5/a.txt, and
//   6 -> base/outside (a card folder linked out of the store); base/victim;
//   base/sibling/file.txt; base/outside/secret.txt.
class Linki : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English makes the checked messages predictable, and the fixed clock does the same for
        // dates.
        ustawJezyk("en");
        Narzedzia::ustawZegar([] { return chwila; });
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path();
        QDir(base).mkpath("proj/plan_fstore/5");
        QDir(base).mkpath("outside");
        QDir(base).mkpath("sibling");
        zapiszPlik(base + "/proj/plan_fstore/5/a.txt");
        zapiszPlik(base + "/victim");
        zapiszPlik(base + "/sibling/file.txt");
        zapiszPlik(base + "/outside/secret.txt");
        fs::create_directory_symlink((base + "/outside").toStdString(), (base + "/proj/plan_fstore/6").toStdString());
        // Naming the project file gives the document its project folder and file store. The
        // expected addresses below join these strings directly with a relative target, so both end
        // in a separator.
        dok.nazwaPlikuProjektu((base + "/proj/plan.zelv").toStdString());
        projekt = QString::fromStdString(dok.folderPlikuProjektu());
        magazyn = QString::fromStdString(dok.folderMagazynuPlikowProjektu());
        // The single card that every link made through link() is attached to.
        karta = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
    }
    // Restores the default clock so the fixed time does not reach other tests.
    void TearDown() override { Narzedzia::ustawZegar({}); }

    // Returns the link as stored in the project list, after its target and name have been
    // normalised.
    Link* link(TypLinku typ, const QString& cel, const QString& nazwa = {})
    {
        return dok.linki.dodajLink(karta, typ, cel, nazwa);
    }

    // Removed together with its contents when the fixture is destroyed.
    QTemporaryDir tmp;
    QString base, projekt, magazyn;
    Dokument dok{nullptr};
    Wpis* karta = nullptr;
};

} // namespace

TEST_F(Linki, NormalizacjaCeluINazwa)
{
    // A relative target for an absolute-file link is expected to resolve against the process's
    // working directory, so the expectation is built from it.
    const QString cwd = QDir::currentPath();
    // Each row gives a type, the raw target and name, and the expected stored target and name. A
    // blank name falls back to the target for web links and to the last path component otherwise.
    // Web targets stay untrimmed. Relative and store types are made relative to the project folder
    // or store, even when that climbs out with ../. An empty target gives an empty name, and an
    // unknown type empties both.
    struct {
        TypLinku typ;
        QString cel, nazwa, oczekiwanyCel, oczekiwanaNazwa;
    } const przypadki[] = {
        {TypLinku::adresWWW, "example.com", "   ", "example.com", "example.com"},
        {TypLinku::adresWWW, " www.x.pl/a/ ", "", " www.x.pl/a/ ", " www.x.pl/a/ "},
        {TypLinku::adresWWW, "example.com", " named ", "example.com", " named "},
        {TypLinku::plikAbsolutny, "/abs/dir/file.txt", "", "/abs/dir/file.txt", "file.txt"},
        {TypLinku::plikAbsolutny, "rel/file.txt", "\t", cwd + "/rel/file.txt", "file.txt"},
        {TypLinku::plikAbsolutny, "", "", "", ""},
        {TypLinku::folderAbsolutny, "/abs/dir/", "", "/abs/dir/", "dir"},
        {TypLinku::plikRelatywny, base + "/sibling/file.txt", "", "../sibling/file.txt", "file.txt"},
        {TypLinku::plikRelatywny, "already/relative.txt", "", "already/relative.txt", "relative.txt"},
        {TypLinku::folderRelatywny, base + "/proj/sub/dir/", "", "sub/dir/", "dir"},
        {TypLinku::plikWFStore, base + "/proj/plan_fstore/5/a.txt", "", "5/a.txt", "a.txt"},
        {TypLinku::plikWFStore, base + "/victim", "", "../../victim", "victim"},
        {static_cast<TypLinku>(64), "/x", "name", "", ""},
    };
    // Every row adds a link, including the empty and unknown-type rows, which the count check
    // below depends on.
    for (const auto& p : przypadki) {
        Link* l = link(p.typ, p.cel, p.nazwa);
        EXPECT_EQ(l->cel(), p.oczekiwanyCel) << p.cel.toStdString();
        EXPECT_EQ(l->nazwa(), p.oczekiwanaNazwa) << p.cel.toStdString();
    }
    EXPECT_EQ(dok.linki.liczbaLinkow(), std::size(przypadki));
    // 32 is accepted as a link type value while 3 and 64 are not, so the cast in the last row
    // produces a type this check rejects.
    EXPECT_TRUE(czyWartoscToElementEnumeracjiTypuLinku(32));
    EXPECT_FALSE(czyWartoscToElementEnumeracjiTypuLinku(3));
    EXPECT_FALSE(czyWartoscToElementEnumeracjiTypuLinku(64));
}

TEST_F(Linki, WzglednyCelBezFolderuProjektu)
{
    Dokument bezPliku(nullptr);
    Wpis* w = bezPliku.tworzWpisWGlobalnejLiscie(&bezPliku.globalnaListaNowe);
    // Without a project file there is no folder to relate to. An absolute path for a relative type
    // throws invalid_argument, while an already relative target is stored as given but opens to
    // nothing.
    EXPECT_THROW(bezPliku.linki.dodajLink(w, TypLinku::plikRelatywny, "/abs/f", ""), std::invalid_argument);
    Link* wzgledny = bezPliku.linki.dodajLink(w, TypLinku::plikRelatywny, "rel/f", "");
    EXPECT_EQ(wzgledny->cel(), "rel/f");
    EXPECT_TRUE(wzgledny->adresDoOtwarcia().isEmpty()) << "nothing to resolve it against";
}

TEST_F(Linki, AdresDoOtwarcia)
{
    struct {
        TypLinku typ;
        QString cel, adres;
    } const przypadki[] = {
        {TypLinku::adresWWW, "example.com", "http://example.com"},
        {TypLinku::adresWWW, " \t https://x", "https://x"},
        {TypLinku::adresWWW, "http://a b", "http://a b"},
        {TypLinku::adresWWW, "HTTPS://x", "http://HTTPS://x"},
        {TypLinku::plikAbsolutny, "/a/b", "/a/b"},
        {TypLinku::folderAbsolutny, "/a/dir", "/a/dir/"},
        {TypLinku::folderAbsolutny, "/a/dir/", "/a/dir/"},
        {TypLinku::folderAbsolutny, "/a/dir/  ", "/a/dir/  "},
        {TypLinku::plikRelatywny, "../sibling/file.txt", projekt + "../sibling/file.txt"},
        {TypLinku::folderRelatywny, "sub", projekt + "sub"},
        {TypLinku::plikWFStore, "5/a.txt", magazyn + "5/a.txt"},
        {TypLinku::plikWFStore, "5/not-yet-there.txt", magazyn + "5/not-yet-there.txt"},
        {TypLinku::plikWFStore, "../../victim", ""},
        {TypLinku::plikWFStore, "6/secret.txt", ""},
        {TypLinku::plikWFStore, "5/../../plan.zelv", ""},
        {TypLinku::plikWFStore, ".", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(link(p.typ, p.cel)->adresDoOtwarcia(), p.adres) << p.cel.toStdString();
}

namespace {

// BROWSER (or xdg-open on PATH) replaced by a script that appends its arguments, one per
// line, and a "--" line to a log.
class Przegladarka : public Linki {
protected:
    void SetUp() override
    {
        Linki::SetUp();
        // The script is named xdg-open so the same file works as BROWSER and, once bin is put on
        // PATH, as the fallback launcher.
        dziennik = base + "/calls.log";
        skrypt = base + "/bin/xdg-open";
        QDir(base).mkpath("bin");
        // Each run collects its lines in a temp file named by its process id and appends that file
        // to the log with one cat. Each call's arguments and its -- terminator therefore arrive as
        // one block instead of line by line among other calls.
        zapiszPlik(skrypt, ("#!/bin/sh\nt=\"" + dziennik
                            + ".$$\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$t\"; "
                              "done\nprintf -- '--\\n' >> \"$t\"\ncat \"$t\" >> \""
                            + dziennik + "\"\nrm -f \"$t\"\n")
                               .toUtf8());
        // The execute bit is needed for the launcher to run the script.
        QFile::setPermissions(skrypt, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // BROWSER's value, whether it was set at all, and PATH are saved so TearDown can restore
        // the environment exactly; an empty BROWSER and an unset one are told apart.
        staraPrzegladarka = qgetenv("BROWSER");
        mialaPrzegladarke = qEnvironmentVariableIsSet("BROWSER");
        staraSciezka = qgetenv("PATH");
        qputenv("BROWSER", skrypt.toUtf8());
    }
    void TearDown() override
    {
        if (mialaPrzegladarke)
            qputenv("BROWSER", staraPrzegladarka);
        else
            qunsetenv("BROWSER");
        qputenv("PATH", staraSciezka);
        Linki::TearDown();
    }

    // The argument lists of the calls so far, after waiting for the n-th.
    std::vector<QStringList> wywolania(std::size_t n)
    {
        std::vector<QStringList> w;
        // The script runs asynchronously, so the log is polled up to 200 times at 50 ms, about ten
        // seconds. Whatever was parsed is returned, possibly fewer than n calls, and callers check
        // the size.
        for (int proba = 0; proba < 200; ++proba) {
            // The list is rebuilt from the whole log on each try, so earlier calls are parsed
            // again instead of being appended twice.
            w.clear();
            QFile f(dziennik);
            if (f.open(QIODevice::ReadOnly)) {
                QStringList biezace;
                for (const QByteArray& linia : f.readAll().split('\n')) {
                    // A -- line closes one call's argument list. Empty lines, such as the one
                    // after the final newline, are skipped, so an empty argument would not be
                    // recorded.
                    if (linia == "--") {
                        w.push_back(biezace);
                        biezace.clear();
                    } else if (!linia.isEmpty()) {
                        biezace.append(QString::fromUtf8(linia));
                    }
                }
            }
            if (w.size() >= n)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return w;
    }

    QString dziennik, skrypt;
    QByteArray staraPrzegladarka, staraSciezka;
    bool mialaPrzegladarke = false;
};

} // namespace

TEST_F(Przegladarka, OtwieranieBezPowloki)
{
    // File the targets below would create if any shell evaluated them.
    const QString znacznik = base + "/p";
    // Each open must reach the script as exactly one argument equal to the link's address, even
    // with spaces, ; or $( ) in it.
    struct {
        TypLinku typ;
        QString cel, nazwa, argument;
    } const przypadki[] = {
        {TypLinku::adresWWW, "example.com", "   ", "http://example.com"},
        {TypLinku::adresWWW, "HTTPS://x", "", "http://HTTPS://x"},
        {TypLinku::folderAbsolutny, base + "/sibling", "", base + "/sibling/"},
        {TypLinku::adresWWW, "x;touch " + znacznik, "", "http://x;touch " + znacznik},
        {TypLinku::plikAbsolutny, "/a b/$(touch " + znacznik + ")", "", "/a b/$(touch " + znacznik + ")"},
    };
    // The log accumulates, so after n opens the n-th call is the last entry.
    std::size_t n = 0;
    for (const auto& p : przypadki) {
        link(p.typ, p.cel, p.nazwa)->otworz();
        const auto w = wywolania(++n);
        ASSERT_EQ(w.size(), n) << p.cel.toStdString();
        EXPECT_EQ(w.back(), QStringList{p.argument}) << "one argument, as typed";
    }
    EXPECT_FALSE(QFile::exists(znacznik)) << "no shell ran the target";
}

TEST_F(Przegladarka, PustaZmiennaBROWSERToXdgOpen)
{
    // An empty BROWSER is not used as a program. With bin first on PATH, the xdg-open found there
    // is the script.
    qputenv("BROWSER", "");
    qputenv("PATH", (base + "/bin:").toUtf8() + staraSciezka);
    EXPECT_TRUE(otworzAdres("http://a"));
    EXPECT_EQ(wywolania(1), std::vector<QStringList>{QStringList{"http://a"}});
}

TEST_F(Przegladarka, PlikSpozaMagazynuSieNieOtwiera)
{
    link(TypLinku::plikWFStore, "../../victim")->otworz();
    link(TypLinku::plikWFStore, "6/secret.txt")->otworz();
    link(TypLinku::plikWFStore, "5/a.txt")->otworz(); // the only one that opens
    // Waits for the one expected call, then sleeps longer so any late call from the two rejected
    // links would appear before the final check.
    wywolania(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(wywolania(1), std::vector<QStringList>{QStringList{magazyn + "5/a.txt"}});
}

TEST_F(Linki, UsuwaniePlikuZMagazynu)
{
    Link* wSrodku = link(TypLinku::plikWFStore, "5/a.txt");
    Link* ofiara = link(TypLinku::plikWFStore, "../../victim");
    Link* przezDowiazanie = link(TypLinku::plikWFStore, "6/secret.txt");
    Link* brak = link(TypLinku::plikWFStore, "5/gone.txt");
    Link* folder = link(TypLinku::plikWFStore, "5");
    Link* zwykly = link(TypLinku::plikAbsolutny, base + "/victim");
    // The containment checks below append straight onto this string, so it ends in a separator.
    const std::string m = dok.folderMagazynuPlikowProjektu();

    // Targets leaving the store through .. or through symlinked folder 6 must throw Wyjatek with
    // this message and leave the files in place.
    for (Link* l : {ofiara, przezDowiazanie}) {
        try {
            usunPlikLinkuZMagazynu(*l, m);
            ADD_FAILURE() << "removed " << l->cel().toStdString();
        } catch (const Wyjatek& e) {
            EXPECT_EQ(e.komunikat(), "The file lies outside the project's file store and was not deleted.");
        }
    }
    EXPECT_TRUE(QFile::exists(base + "/victim"));
    EXPECT_TRUE(QFile::exists(base + "/outside/secret.txt"));
    // false means nothing was removed: here because the file is missing, the target is a folder,
    // or the link is not a store file.
    EXPECT_FALSE(usunPlikLinkuZMagazynu(*brak, m)) << "a missing file is no error";
    EXPECT_FALSE(usunPlikLinkuZMagazynu(*folder, m)) << "a folder is not removed";
    EXPECT_TRUE(QDir(base + "/proj/plan_fstore/5").exists());
    EXPECT_FALSE(usunPlikLinkuZMagazynu(*zwykly, m)) << "only stored files are removed";
    EXPECT_TRUE(QFile::exists(base + "/victim"));
    EXPECT_TRUE(usunPlikLinkuZMagazynu(*wSrodku, m));
    EXPECT_FALSE(QFile::exists(base + "/proj/plan_fstore/5/a.txt"));

    // Containment is checked by path. A strict descendant counts. The store itself does not, nor
    // does a sibling whose name merely extends the store's name; for example .../plan_fstore/
    // becomes .../plan_fstore2/x. An empty store path contains nothing.
    EXPECT_TRUE(czySciezkaWMagazynie(m + "x/y", m));
    EXPECT_FALSE(czySciezkaWMagazynie(m, m)) << "the store itself is not inside it";
    EXPECT_FALSE(czySciezkaWMagazynie(m.substr(0, m.size() - 1) + "2/x", m)) << "a sibling sharing the prefix";
    EXPECT_FALSE(czySciezkaWMagazynie(m + "x", ""));
}

TEST_F(Linki, ZmianaNazwyIOznaczenieUsuniecia)
{
    Dziennik d;
    // The view logs each notice it gets into d, prefixed with its tag w.
    AtrapaWidokuWpisu widok(karta, &d, "w");
    Link* a = link(TypLinku::adresWWW, "a", "A");
    Link* b = link(TypLinku::adresWWW, "b", "B");
    EXPECT_EQ(d, (Dziennik{"w: link dodany", "w: link dodany"}));
    d.clear();

    // Setting the same name sends no notice; only a real change does.
    a->nazwa("A");
    EXPECT_TRUE(d.empty());
    a->nazwa("A2");
    EXPECT_EQ(d, Dziennik{"w: link zmieniony"});

    d.clear();
    // The deletion mark is one-way and announced once: a repeated true is silent and false is
    // ignored. The link leaves the card but stays in the project list, and lookup by card, type
    // and target still finds it.
    b->usuniety(true);
    b->usuniety(true);
    b->usuniety(false);
    EXPECT_TRUE(b->usuniety()) << "the mark is never cleared";
    EXPECT_EQ(d, Dziennik{"w: link usuniety"});
    EXPECT_EQ(karta->liczbaLinkow(), 1u);
    EXPECT_EQ(karta->pobierzIndeksLinku(b), -1);
    EXPECT_EQ(dok.linki.liczbaLinkow(), 2u) << "a deleted link stays in the project";
    EXPECT_EQ(dok.linki.pobierzLinkWpisuOTypieICelu(karta, TypLinku::adresWWW, "b"), b) << "found though deleted";
    EXPECT_EQ(dok.linki.pobierzLinkWpisuOTypieICelu(karta, TypLinku::plikAbsolutny, "b"), nullptr);
    EXPECT_EQ(dok.linki.pobierzLinkWpisuOTypieICelu(nullptr, TypLinku::adresWWW, "b"), nullptr);
    // IDs follow creation order from 1, so b is 2 and no link has 3.
    EXPECT_EQ(dok.linki.pobierzLinkOID(2), b);
    EXPECT_EQ(dok.linki.pobierzLinkOID(3), nullptr);

    // The card's own rules for visible links.
    d.clear();
    // These two calls send no notice and leave the card with one link. Placing at a position
    // announces the inserted index.
    karta->zlinkujLinkZWpisem(b);
    karta->odlinkujLinkZWpisem(a);
    EXPECT_TRUE(d.empty());
    EXPECT_EQ(karta->liczbaLinkow(), 1u);
    karta->zlinkujLinkZWpisemNaPozycji(b, 0);
    EXPECT_EQ(karta->pobierzLinkOIndeksie(0), b);
    EXPECT_EQ(d, Dziennik{"w: link wstawiony 0"});
}

TEST_F(Linki, PrzenoszenieLinkow)
{
    Dziennik d;
    AtrapaWidokuWpisu widok(karta, &d, "w");
    // Builds the card's order, a bar, then the project's order, using link names.
    auto kolejnosc = [&] {
        std::string s;
        for (std::uint64_t i = 0; i < karta->liczbaLinkow(); ++i)
            s += karta->pobierzLinkOIndeksie(i)->nazwa().toStdString();
        s += "|";
        for (std::uint64_t i = 0; i < dok.linki.liczbaLinkow(); ++i)
            s += dok.linki.pobierzLinkOIndeksie(i)->nazwa().toStdString();
        return s;
    };
    Link* a = link(TypLinku::adresWWW, "a", "a");
    Link* b = link(TypLinku::adresWWW, "b", "b");
    Link* m = link(TypLinku::adresWWW, "m", "m");
    d.clear();
    // Moves m before a, after a, then after b; the card order and project order change together.
    dok.linki.przeniesLinkPrzedLink(m, a);
    EXPECT_EQ(kolejnosc(), "mab|mab");
    dok.linki.przeniesLinkZaLink(m, a);
    EXPECT_EQ(kolejnosc(), "amb|amb");
    dok.linki.przeniesLinkZaLink(m, b);
    EXPECT_EQ(kolejnosc(), "abm|abm");
    // Moving a link relative to itself, or with obcy, a link outside the project, changes no order
    // and sends no notice, as the next two checks show.
    dok.linki.przeniesLinkPrzedLink(m, m);
    Link obcy(99, karta, TypLinku::adresWWW, chwila, "o", "o");
    dok.linki.przeniesLinkPrzedLink(&obcy, a);
    dok.linki.przeniesLinkPrzedLink(a, &obcy);
    EXPECT_EQ(kolejnosc(), "abm|abm");
    EXPECT_EQ(d, (Dziennik{"w: link przed", "w: link za", "w: link za"}));

    // A deleted link keeps its place in the project but the card skips it.
    b->usuniety(true);
    // With b deleted, the card shows only m and a, while the project list keeps b in its place.
    dok.linki.przeniesLinkPrzedLink(m, a);
    EXPECT_EQ(kolejnosc(), "ma|mab");
}

namespace {

// Targets of the project list, in list order.
std::vector<std::string> cele(const GlobalnaListaLinkow& l)
{
    std::vector<std::string> c;
    for (std::uint64_t i = 0; i < l.liczbaLinkow(); ++i)
        c.push_back(l.pobierzLinkOIndeksie(i)->cel().toStdString());
    return c;
}

} // namespace

TEST_F(Linki, ZapisIOdczytSekcji)
{
    Link* a = link(TypLinku::plikRelatywny, base + "/sibling/file.txt", "sibling");
    Link* b = link(TypLinku::adresWWW, "example.com", "");
    // b is marked deleted before saving so the round trip also covers the deleted flag.
    b->usuniety(true);
    json zapis;
    dok.linki.zapiszWJSON(zapis);
    EXPECT_EQ(zapis["max_link_id"], 2);
    EXPECT_EQ(zapis["max_link_number"], 2);
    // The relative target is saved as computed against the first project's folder. The deleted
    // flag is saved as the string "false" or "true", not a JSON bool, and a relative file's type
    // is saved as 4.
    EXPECT_EQ(zapis["items"][0], (json{{"id", 1},
                                       {"type", 4},
                                       {"story_id", 1},
                                       {"uuid", a->uuid},
                                       {"number", 1},
                                       {"create_date", chwila},
                                       {"target", "../sibling/file.txt"},
                                       {"name", "sibling"},
                                       {"deleted", "false"}}));
    EXPECT_EQ(zapis["items"][1]["deleted"], "true");

    // Read back into a project saved elsewhere: the stored relative path stays.
    Dokument drugi(nullptr);
    drugi.nazwaPlikuProjektu("/elsewhere/plan.zelv");
    Wpis* karta2 = drugi.tworzWpisWGlobalnejLiscie(&drugi.globalnaListaNowe);
    Dziennik d;
    QStringList komunikaty;
    // The links refer to story_id 1, which in drugi is karta2, its only card.
    drugi.linki.wczytajZJSON(zapis, komunikaty, &drugi);
    EXPECT_TRUE(komunikaty.isEmpty());
    EXPECT_TRUE(drugi.linki.pobierzLinkOIndeksie(1)->usuniety());
    ASSERT_EQ(karta2->liczbaLinkow(), 1u) << "the deleted link does not come back to its card";
    EXPECT_EQ(karta2->pobierzLinkOIndeksie(0)->cel(), "../sibling/file.txt");
    EXPECT_TRUE(drugi.daneWczytywaniaPliku().czyWczytanoOstatniIDLinku);
    json ponownie;
    drugi.linki.zapiszWJSON(ponownie);
    // Saving again gives identical JSON, with uuids, dates and counters included.
    EXPECT_EQ(ponownie, zapis);
}

TEST_F(Linki, WczytywanieElementow)
{
    // The items cover each load failure: a non-object, a missing story_id, a story_id naming no
    // card (dropped without a message), a missing id, a missing type, a type the enum check
    // rejects, and a missing target. The last item is valid but has a negative date and a JSON
    // bool as deleted.
    const json elementy = json::array({
        7,
        {{"id", 1}, {"type", 1}, {"target", "t"}},
        {{"id", 2}, {"story_id", 99}, {"type", 1}, {"target", "dropped"}},
        {{"story_id", 1}, {"type", 1}, {"target", "no id"}},
        {{"id", 3}, {"story_id", 1}, {"target", "no type"}},
        {{"id", 4}, {"story_id", 1}, {"type", 3}, {"target", "bad type"}},
        {{"id", 5}, {"story_id", 1}, {"type", 1}},
        {{"id", 6}, {"story_id", 1}, {"type", 1}, {"target", "ok"}, {"create_date", -1}, {"deleted", true}},
    });
    // With the saved maxima, an item without id takes max_link_id plus one, 11, and is kept;
    // without them it is reported and dropped. Link numbers go on from max_link_number: 20 plus
    // two kept links gives 22. Without maxima, the one kept link takes number 1.
    struct {
        bool maksima;
        QStringList komunikaty;
        std::vector<std::string> cele;
        std::uint64_t ostatnieID, ostatniNr;
    } const przypadki[] = {
        {true,
         {"Link type load error - file corrupted!", "Link load error - no card id.",
          "Link load error - no id, seting to 11.", "Link load error - no link type, skipping.",
          "Link load error - bad link type, skipping.", "Link load error - no link target, skipping."},
         {"no id", "ok"},
         11,
         22},
        {false,
         {"No max link ID - file corrupted!", "No max link number - file corrupted!",
          "Link type load error - file corrupted!", "Link load error - no card id.", "Link load error - no id.",
          "Link load error - no link type, skipping.", "Link load error - bad link type, skipping.",
          "Link load error - no link target, skipping."},
         {"ok"},
         0,
         1},
    };
    for (const auto& p : przypadki) {
        Dokument d(nullptr);
        d.nazwaPlikuProjektu((base + "/proj/plan.zelv").toStdString());
        // The only card, so story_id 99 finds none.
        d.tworzWpisWGlobalnejLiscie(&d.globalnaListaNowe);
        json s = {{"items", elementy}};
        if (p.maksima) {
            s["max_link_id"] = 10;
            s["max_link_number"] = 20;
        }
        QStringList komunikaty;
        d.linki.wczytajZJSON(s, komunikaty, &d);
        EXPECT_EQ(komunikaty, p.komunikaty);
        EXPECT_EQ(cele(d.linki), p.cele);
        EXPECT_EQ(d.linki.ostatnieIDLinku, p.ostatnieID);
        EXPECT_EQ(d.linki.ostatniNrLinku, p.ostatniNr) << "links without a number take the next one";
        // The load flag records whether max_link_id was present.
        EXPECT_EQ(d.daneWczytywaniaPliku().czyWczytanoOstatniIDLinku, p.maksima);
        // In both cases the last kept link is the "ok" item.
        Link* ok = d.linki.pobierzLinkOIndeksie(d.linki.liczbaLinkow() - 1);
        // A negative create_date is replaced by the current, fixed, time.
        EXPECT_EQ(ok->dataUtworzenia, chwila);
        EXPECT_FALSE(ok->usuniety()) << "only the string \"true\" marks a link deleted";
        // With no saved name, the name falls back to the target.
        EXPECT_EQ(ok->nazwa(), "ok");
    }
}
