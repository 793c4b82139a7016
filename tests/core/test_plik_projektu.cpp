/*
 * Google Test suite for the project file. It saves a document filled with cards, checklists,
 * comments, links and activity records, loads the file back, and compares trees, bytes and
 * in-memory state; then it feeds the loader hand-built and damaged JSON. Every test runs in the
 * PlikProjektu fixture, which builds a Dokument with mock main and list windows, gives it a folder
 * of its own, fixes the clock through Narzedzia::ustawZegar, and records window calls and document
 * notices in one shared Dziennik log. The helpers at the top write trees as files, read them back
 * and list every difference between two trees, while pustyPlik and kartaJson give the smallest
 * valid file and card for tests to edit. UszkodzonyPlik adds a load, save, reload and save round:
 * any damaged file that loads once must save into a file that reloads to the same tree.
 */
#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "core/tlumaczenia.h"
#include "support/atrapy_widokow.h"
#include "support/awaria_zapisu.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using json = nlohmann::json;
using testy::AtrapaGlownegoOkna;
using testy::AtrapaOknaWpisow;
using testy::Dziennik;

namespace {

constexpr PunktCzasu chwila = 1700000000; // 2023.11.14 23:13:20 in Warsaw
// Passed with an empty text to ustawOpcjeFiltrowaniaWpisow in SetUp, so the windows' filter is set
// the same way before every test.
constexpr std::uint64_t wszystkieTypy = 63;

// Reads the whole file. A file that cannot be opened, whether missing, a folder or unreadable,
// yields an empty array, so a comparison with expected bytes fails instead of throwing.
QByteArray czytajBajty(const QString& sciezka)
{
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's contents, creating or truncating it, so each case controls exactly the bytes
// the loader sees.
void zapiszBajty(const QString& sciezka, const QByteArray& bajty)
{
    QFile f(sciezka);
    // A fatal gtest assertion inside a void helper returns only from this helper; the calling test
    // goes on with the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << sciezka.toStdString();
    // A short write counts as a failure, since the loader would otherwise read a partial file the
    // case did not mean.
    ASSERT_EQ(f.write(bajty), bajty.size());
}

json czytajJson(const QString& sciezka)
{
    // json::parse throws json::parse_error on text that is not exactly one JSON value, so this is
    // used only on files that must be valid.
    return json::parse(czytajBajty(sciezka).toStdString());
}

// Every place where the two trees differ, as "window_new[0].title"; empty when equal.
void porownaj(const json& a, const json& b, const std::string& gdzie, std::vector<std::string>& roznice)
{
    // nlohmann::json tells signed, unsigned and floating numbers apart in type(), so a 5 stored as
    // unsigned and a 5 stored as signed count as a difference here. The branch stops because
    // nothing below two values of different kinds can be compared.
    if (a.type() != b.type()) {
        roznice.push_back(gdzie + ": " + a.dump() + " / " + b.dump());
        return;
    }
    // Objects are walked both ways: first the keys of the first tree, each compared or reported
    // missing, then the keys only the second tree has. Paths start from the empty root, so
    // {"a":[1]} against {"a":[2]} gives ".a[0]: 1 / 2".
    if (a.is_object()) {
        for (const auto& [klucz, wartosc] : a.items()) {
            if (!b.contains(klucz))
                roznice.push_back(gdzie + "." + klucz + ": only in the first");
            else
                porownaj(wartosc, b[klucz], gdzie + "." + klucz, roznice);
        }
        for (const auto& [klucz, wartosc] : b.items())
            if (!a.contains(klucz))
                roznice.push_back(gdzie + "." + klucz + ": only in the second");
    } else if (a.is_array()) {
        // Arrays of different length give one size entry and are then compared over the common
        // prefix only. A dropped last card therefore shows as a single "... 3 / 2 items" line and
        // not as a cascade.
        if (a.size() != b.size())
            roznice.push_back(gdzie + ": " + std::to_string(a.size()) + " / " + std::to_string(b.size()) + " items");
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            porownaj(a[i], b[i], gdzie + "[" + std::to_string(i) + "]", roznice);
    } else if (a != b) {
        roznice.push_back(gdzie + ": " + a.dump() + " / " + b.dump());
    }
}

// Starts the walk at the root. Tests compare the result with an empty vector, so a failure prints
// every differing path at once.
std::vector<std::string> roznice(const json& a, const json& b)
{
    std::vector<std::string> r;
    porownaj(a, b, "", r);
    return r;
}

// The smallest complete file of the current format, without cards.
json pustyPlik()
{
    // The ids counters start at 10, so a card read from this file without an ID or a number gets
    // 11, as ElementyTablicyKart and PolaKarty expect. create_data lies 1000 seconds before the
    // fixed clock, so a date taken from the clock cannot be mistaken for the one read.
    return json{
        {"file", {{"format", "zelv"}, {"version", 3}, {"program_version", "1.2.3"}}},
        {"ids", {{"max_story_id", 10}, {"max_story_number", 10}}},
        {"project_info",
         {{"uuid", "0b7e2c1a-2f59-4c8e-9a53-1d2f3e4a5b6c"},
          {"create_data", chwila - 1000},
          {"name", "Plan"},
          {"description", "Opis"},
          {"in_progress_card_limit", 0}}},
        {"project_settings",
         {{"card_ins_position",
           {{"new_list", 1},
            {"accepted_list", 1},
            {"in_progress_list", 1},
            {"done_list", 0},
            {"archive_list", 0},
            {"deleted_list", 0}}}}},
        {"window_archive", json::array()},
        {"window_done", json::array()},
        {"window_in_progress", json::array()},
        {"window_in_accepted", json::array()},
        {"window_new", json::array()},
        {"window_deleted", json::array()},
    };
}

// A complete card object. The uuid is a fixed prefix and a 12-digit suffix; for example, id 3
// gives "11111111-2222-4333-8444-100000000003", so each ID has its own UUID. DomyslneWartosciKarty
// expects type 2, status 1 and estimation 4 to read back as funkcjonalnosc, nowy and punkty1.
json kartaJson(std::uint64_t id, const char* tytul)
{
    return json{{"name", "story"},
                {"id", id},
                {"number", id},
                {"uuid", "11111111-2222-4333-8444-" + std::to_string(100000000000 + id)},
                {"title", tytul},
                {"description", ""},
                {"type", 2},
                {"status", 1},
                {"estimation", 4},
                {"current_estimation", 4},
                {"create_date", chwila - 500},
                {"modify_date", chwila - 100}};
}

// Turns the loader's messages into std::string, so gtest equality prints each one on failure.
std::vector<std::string> tekstyStd(const QStringList& l)
{
    std::vector<std::string> w;
    for (const QString& s : l)
        w.push_back(s.toStdString());
    return w;
}

// Records the document's three notices.
struct Sluchacze : OnZmienionoNazweProjektuHandler,
                   OnZmienionoNazwePlikuProjektuHandler,
                   OnZmienionoZmodyfikowanieDokumentuHandler {
    // Each notice becomes one line of the log shared with the mock windows, so tests can check the
    // order of notices against window calls.
    explicit Sluchacze(Dziennik* d) : d_(d) { }
    void zmienionoNazweProjektu(const QString& n) override { d_->push_back("nazwa '" + n.toStdString() + "'"); }
    void zmienionoNazwePlikuProjektu(const std::string& s) override { d_->push_back("plik '" + s + "'"); }
    // Only the new value of the modified flag is logged, as "zmodyfikowany" or "niezmodyfikowany".
    void zmienionoZmodyfikowanieDokumentu(bool z) override { d_->push_back(z ? "zmodyfikowany" : "niezmodyfikowany"); }
    // Not owned. It points at the fixture's log, which is declared earlier and so outlives this
    // listener.
    Dziennik* d_;
};

// A document in a main window whose six board list windows exist, a project folder of
// its own and a fixed clock.
class PlikProjektu : public ::testing::Test {
protected:
    // The language is set first so that messages compare with the English texts. The clock lambda
    // reads the member zegar on every call, so a test moves time just by assigning to it.
    void SetUp() override
    {
        ustawJezyk("en");
        Narzedzia::ustawZegar([this] { return zegar; });
        // One folder per test, named after the test and placed under the support home folder, so
        // the files of one test never meet another's.
        folder = testy::folderDomowy() + QStringLiteral("/")
                 + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(QDir().mkpath(folder));
        sciezka = folder + QStringLiteral("/plan.zelv");
        // The document gets the mock main window. The list windows are made for it afterwards by
        // okna.tworz and log into the same Dziennik.
        dok = std::make_unique<Dokument>(&glowne);
        okna.tworz(*dok, glowne, &dziennik);
        dok->onZmienionoNazweProjektu.przypisz(&sluchacze);
        dok->onZmienionoNazwePlikuProjektu.przypisz(&sluchacze);
        dok->onZmienionoZmodyfikowanieDokumentu.przypisz(&sluchacze);
        // The listeners are attached before this call and the log is cleared after it, so no test
        // sees the notices and window calls of the setup itself.
        dok->ustawOpcjeFiltrowaniaWpisow("", wszystkieTypy);
        dziennik.clear();
    }
    void TearDown() override
    {
        // Resets the document while its windows and listeners still exist, then passes ustawZegar
        // an empty function in place of the fixed clock.
        dok->nowy();
        Narzedzia::ustawZegar({});
    }

    std::string sciezkaStd() const { return sciezka.toStdString(); }

    // Writes the tree as the file and loads it; the load must not fail.
    QStringList wczytaj(const json& plik)
    {
        // The tree is written with an indent of four, like the program's own files. A load that
        // only warns puts its messages in the returned list; a throw fails the test and leaves the
        // list empty.
        zapiszBajty(sciezka, QByteArray::fromStdString(plik.dump(4)));
        QStringList komunikaty;
        EXPECT_NO_THROW(dok->wczytajZJSON(sciezkaStd(), komunikaty));
        return komunikaty;
    }

    // Loads a path that must fail; returns the failure's message.
    QString wczytajZBledem(const std::string& sciezkaPliku, QStringList* komunikaty = nullptr)
    {
        // The local list is used when the caller does not want the messages.
        QStringList k;
        try {
            dok->wczytajZJSON(sciezkaPliku, komunikaty ? *komunikaty : k);
        } catch (const std::exception& e) {
            // komunikatWyjatku gives the exception's text as a QString, and that is what the tests
            // compare with expected messages.
            return komunikatWyjatku(e);
        }
        // Reaching this point means the load returned normally. The empty result then also fails
        // any check of the message.
        ADD_FAILURE() << "the load of " << sciezkaPliku << " did not fail";
        return {};
    }

    // After a failed load: an empty new project without a path.
    void oczekujPustegoProjektu()
    {
        // The state the document must fall back to after any failed load: no path, no links, not
        // modified, no name, zero counters and six empty lists.
        EXPECT_TRUE(dok->nazwaPlikuProjektu().empty());
        EXPECT_FALSE(dok->czyMoznaUzycLinkow());
        EXPECT_FALSE(dok->czyDokumentZmodyfikowany());
        EXPECT_TRUE(dok->nazwaProjektu().isEmpty());
        EXPECT_EQ(dok->ostatniIDWpisu, 0u);
        EXPECT_EQ(dok->ostatniNrWpisu, 0u);
        EXPECT_EQ(dok->ograniczenieListyWTrakcie, 0u);
        for (GlobalnaListaWpisow* l : listy())
            EXPECT_EQ(l->liczbaWpisow(), 0u);
    }

    // Maps a file array name to its list. Any other name, "window_deleted" among them, gives the
    // deleted list.
    GlobalnaListaWpisow* listaTablicy(const std::string& tablica)
    {
        if (tablica == "window_archive")
            return &dok->globalnaListaArchiwum;
        if (tablica == "window_done")
            return &dok->globalnaListaZrobione;
        if (tablica == "window_in_progress")
            return &dok->globalnaListaWTrakcie;
        if (tablica == "window_in_accepted")
            return &dok->globalnaListaZaakceptowane;
        if (tablica == "window_new")
            return &dok->globalnaListaNowe;
        return &dok->globalnaListaUsuniete;
    }

    // The six lists, in the order in which pustyPlik names the windows.
    std::vector<GlobalnaListaWpisow*> listy()
    {
        return {&dok->globalnaListaArchiwum,      &dok->globalnaListaZrobione, &dok->globalnaListaWTrakcie,
                &dok->globalnaListaZaakceptowane, &dok->globalnaListaNowe,     &dok->globalnaListaUsuniete};
    }

    // The one card of a file holding `karta` as the only element of `tablica`.
    Wpis* wczytajKarte(const json& karta, const char* tablica, QStringList* komunikaty = nullptr)
    {
        // Each call starts from a fresh minimal file, so the counters and cards of earlier cases
        // never carry over.
        json plik = pustyPlik();
        plik[tablica].push_back(karta);
        const QStringList k = wczytaj(plik);
        if (komunikaty)
            *komunikaty = k;
        // Takes the first list that holds exactly one card. The file holds one card, so that is
        // the list it was read into; nullptr means the card was dropped.
        for (GlobalnaListaWpisow* l : listy())
            if (l->liczbaWpisow() == 1)
                return l->wpisOIndeksie(0);
        return nullptr;
    }

    // Read by the clock lambda from SetUp on every call.
    PunktCzasu zegar = chwila;
    QString folder;
    QString sciezka;
    // Declared before every member that keeps a pointer to it, so it is built first and destroyed
    // last.
    Dziennik dziennik;
    AtrapaGlownegoOkna glowne{&dziennik};
    // Built in SetUp from the address of glowne, which is declared earlier and so outlives the
    // document.
    std::unique_ptr<Dokument> dok;
    testy::AtrapyOkienWpisow okna;
    Sluchacze sluchacze{&dziennik};
};

// Fills a project with cards in every list and with texts that need care in JSON.
void wypelnijProjekt(Dokument& d)
{
    // Quotes, emoji and characters outside Latin-1 check that UTF-8 is written as it stands. The
    // description holds a newline, a tab, a quote, a backslash, a slash and a control character,
    // all of which JSON must escape.
    d.nazwaProjektu(QStringLiteral("Projekt „Żółw” 🐢"));
    d.opisProjektu(QStringLiteral("Linia 1\nLinia 2\t\"cytat\" \\ ukośnik / \u0001 koniec"));
    d.ograniczenieListyWTrakcie = 3;
    // The new list inserts at the start and the archive list at the end. After the loop, index 0
    // of the new list is therefore the card created second, and the saved file shows new_list 0
    // and archive_list 1.
    d.ustawienia.pozycjaNowe = PozycjaWstawianiaKart::naPoczatku;
    d.ustawienia.pozycjaArchiwum = PozycjaWstawianiaKart::naKoncu;
    struct Karta {
        GlobalnaListaWpisow* lista;
        StatusWpisu status;
        TypWpisu typ;
        OszacowanieWpisu poczatkowe, aktualne;
        const char* tytul;
        const char* opis;
    };
    // Ten cards over all six lists, with every status, several types, and current estimates below
    // the initial ones.
    const Karta karty[] = {
        {&d.globalnaListaNowe, StatusWpisu::nowy, TypWpisu::funkcjonalnosc, OszacowanieWpisu::doOszacowania,
         OszacowanieWpisu::doOszacowania, "Logowanie", ""},
        {&d.globalnaListaNowe, StatusWpisu::nowy, TypWpisu::blad, OszacowanieWpisu::punkty1, OszacowanieWpisu::punkty1,
         "Błąd zapisu – ąęśćżźńół ÄÖÜ 日本 😀", "wiele\nlinii\r\n"},
        {&d.globalnaListaZaakceptowane, StatusWpisu::doOszacowania, TypWpisu::infrastruktura,
         OszacowanieWpisu::doOszacowania, OszacowanieWpisu::doOszacowania, "", "pusty tytuł"},
        {&d.globalnaListaZaakceptowane, StatusWpisu::nierozpoczety, TypWpisu::wydanie, OszacowanieWpisu::punkty2,
         OszacowanieWpisu::punkty2, "Wydanie 1.0", "<b>nie HTML</b>"},
        {&d.globalnaListaWTrakcie, StatusWpisu::rozpoczety, TypWpisu::inne, OszacowanieWpisu::punkty3,
         OszacowanieWpisu::punkty2, "W toku", ""},
        {&d.globalnaListaWTrakcie, StatusWpisu::doWeryfikacji, TypWpisu::kamienMilowy, OszacowanieWpisu::punkty5,
         OszacowanieWpisu::punkty1, "Weryfikacja", ""},
        {&d.globalnaListaWTrakcie, StatusWpisu::doDostarczenia, TypWpisu::blad, OszacowanieWpisu::punkty8,
         OszacowanieWpisu::punkty0, "Dostarczenie", ""},
        {&d.globalnaListaZrobione, StatusWpisu::zakonczony, TypWpisu::funkcjonalnosc, OszacowanieWpisu::punkty8,
         OszacowanieWpisu::punkty0, "Zrobione", ""},
        {&d.globalnaListaArchiwum, StatusWpisu::zarchiwizowany, TypWpisu::blad, OszacowanieWpisu::punkty1,
         OszacowanieWpisu::punkty0, "Archiwum", ""},
        {&d.globalnaListaUsuniete, StatusWpisu::usuniety, TypWpisu::funkcjonalnosc, OszacowanieWpisu::punkty0,
         OszacowanieWpisu::punkty0, "Usunięta", ""},
    };
    // Each card's modification time is 3601 seconds after the one before: the n-th card gets
    // 1600000000 + n * 3601, so the second gets 1600007202, as the first test expects.
    PunktCzasu czas = 1600000000;
    for (const Karta& k : karty) {
        // IDs and numbers come from the document's counters, 1 to 10 in creation order on a new
        // document.
        Wpis* w = d.tworzWpisWGlobalnejLiscie(k.lista);
        w->tytul(QString::fromUtf8(k.tytul));
        w->opis(QString::fromUtf8(k.opis));
        w->typWpisu(k.typ);
        w->oszacowaniePoczatkowe(k.poczatkowe);
        w->oszacowanieAktualne(k.aktualne);
        w->status(k.status); // same list: nothing moves
        w->dataModyfikacji(czas += 3601);
    }
    // Counters ahead of the cards, as after cards that were never saved.
    d.ostatniIDWpisu += 5;
    // After ten cards the counters stand at 15 and 17, the values the first test expects in "ids".
    d.ostatniNrWpisu += 7;

    // Checklist items, comments and links on some of the cards.
    Wpis* pierwsza = d.globalnaListaNowe.wpisOIndeksie(0);
    // pierwsza, above, is the top of the new list, which is the card created second (ID 2) because
    // of naPoczatku. wToku is the first in-progress card, "W toku".
    Wpis* wToku = d.globalnaListaWTrakcie.wpisOIndeksie(0);
    // Two items on pierwsza, the second one checked; the first test finds that flag written as the
    // text "true".
    ElementListyKontrolnej* krok1 = pierwsza->listaKontrolna().dodajElement(QStringLiteral("Krok „1”"));
    ElementListyKontrolnej* krok2 = pierwsza->listaKontrolna().dodajElement(QStringLiteral("Krok 2"));
    krok2->czyZaznaczony(true);
    // An item with an empty text still counts; it makes wToku's one-item checklist in the file.
    ElementListyKontrolnej* pusty = wToku->listaKontrolna().dodajElement(QString());
    // Three comments in all, one with an empty text; pierwsza gets two of them.
    Komentarz* komentarz = d.komentarze.dodajKomentarz(pierwsza, QStringLiteral("Komentarz\nz \"cudzysłowem\" 😀"));
    d.komentarze.dodajKomentarz(wToku, QString());
    d.komentarze.dodajKomentarz(pierwsza, QStringLiteral("Drugi"));
    // Three links are always added and two more only when the document can use links. The first
    // test sets the path first, so it finds five.
    Link* www = d.linki.dodajLink(pierwsza, TypLinku::adresWWW, QStringLiteral("https://example.com/a?b=c&d"),
                                  QString());
    d.linki.dodajLink(wToku, TypLinku::plikAbsolutny, QStringLiteral("/tmp/plik.txt"), QStringLiteral("Plik"));
    Link* usuniety = d.linki.dodajLink(pierwsza, TypLinku::folderAbsolutny, QStringLiteral("/tmp"),
                                       QStringLiteral("Folder"));
    // Marked deleted: it is still written and counted in the file, but the first test expects its
    // card to show only two links.
    usuniety->usuniety(true);
    if (d.czyMoznaUzycLinkow()) {
        d.linki.dodajLink(wToku, TypLinku::plikRelatywny, QStringLiteral("dokumenty/opis.txt"), QString());
        d.linki.dodajLink(pierwsza, TypLinku::plikWFStore, QStringLiteral("1/zrzut.png"), QString());
    }

    // Records of every family: card, comment, checklist item, link, project.
    GlobalnaListaAktywnosci& log = d.aktywnosci;
    const PunktCzasu t = 1650000000;
    log.dodajAktywnoscWpisDodano(t, pierwsza);
    log.dodajAktywnoscWpisZmienionoTyp(t + 1, pierwsza, TypWpisu::funkcjonalnosc, TypWpisu::blad);
    log.dodajAktywnoscWpisZmienionoTytul(t + 2, pierwsza, QStringLiteral("Stary"), pierwsza->tytul());
    log.dodajAktywnoscWpisZmienionoOpis(t + 3, wToku, QString(), QStringLiteral("Nowy\nopis"));
    log.dodajAktywnoscWpisZmienionoPoczatkoweOszacowanie(t + 4, wToku, OszacowanieWpisu::doOszacowania,
                                                         OszacowanieWpisu::punkty3);
    log.dodajAktywnoscWpisZmienionoAktualneOszacowanie(t + 5, wToku, OszacowanieWpisu::punkty3,
                                                       OszacowanieWpisu::punkty2);
    log.dodajAktywnoscWpisZmienionoStatus(t + 6, wToku, StatusWpisu::nowy, StatusWpisu::rozpoczety);
    log.dodajAktywnoscWpisDodanoKomentarz(t + 7, pierwsza, komentarz);
    log.dodajAktywnoscWpisDodanoElementListyKontrolnej(t + 8, pierwsza, krok1);
    log.dodajAktywnoscWpisZmienionoZaznaczenieElementListyKontrolnej(t + 9, pierwsza, krok2, false, true);
    log.dodajAktywnoscWpisZmienionoTrescElementListyKontrolnej(t + 10, pierwsza, krok1, QStringLiteral("Krok"),
                                                               krok1->nazwa());
    log.dodajAktywnoscWpisUsunietoElementListyKontrolnej(t + 11, wToku, pusty);
    log.dodajAktywnoscWpisDodanoLink(t + 12, pierwsza, www);
    log.dodajAktywnoscWpisZmieninoNazweLinku(t + 13, pierwsza, www, QString(), www->nazwa());
    log.dodajAktywnoscWpisUsunietoLink(t + 14, pierwsza, usuniety);
    log.dodajAktywnoscProjektZmienionoNazwe(t + 15, QString(), d.nazwaProjektu());
    log.dodajAktywnoscProjektZmienionoOpis(t + 16, QString(), d.opisProjektu());
    // Every counter is moved ahead of its items: 17 records + 4 gives 21, 3 comments + 2 gives 5,
    // and 5 links + 3 gives 8, the values the first test reads back.
    log.ostatnieIDAktywnosci += 4;
    d.komentarze.ostatnieIDKomentarza += 2;
    d.linki.ostatniNrLinku += 3;
}

// One line holding every persisted field of a card, separated by '|', so states before a save and
// after a load compare as plain strings.
std::string opisKarty(const Wpis& w)
{
    std::ostringstream s;
    s << w.IDWpisu() << '|' << w.nrWpisu() << '|' << w.uuid << '|' << w.tytul().toStdString() << '|'
      << w.opis().toStdString() << '|' << std::uint64_t(w.typWpisu()) << '|' << std::uint64_t(w.status()) << '|'
      << std::uint64_t(w.oszacowaniePoczatkowe()) << '|' << std::uint64_t(w.oszacowanieAktualne()) << '|'
      << w.dataUtworzenia() << '|' << w.dataModyfikacji();
    return s.str();
}

// The lines of a list's cards in list order, so a change of order also shows as a difference.
std::vector<std::string> opisKart(const GlobalnaListaWpisow& l)
{
    std::vector<std::string> w;
    for (std::uint64_t i = 0; i < l.liczbaWpisow(); ++i)
        w.push_back(opisKarty(*l.wpisOIndeksie(i)));
    return w;
}

} // namespace

// ---------------------------------------------------------------------------
// Saving and loading a whole project.

TEST_F(PlikProjektu, ZapisIOdczytOdtwarzajaProjekt)
{
    dok->nazwaPlikuProjektu(sciezkaStd()); // relative links need the project's folder
    wypelnijProjekt(*dok);
    // Set so that the save must clear it, which the log shows as "niezmodyfikowany".
    dok->ustawDokumentZmodyfikowany();
    dziennik.clear();
    dok->zapiszPlik(sciezkaStd());
    // The save announces the new path, then the cleared flag, and nothing else.
    EXPECT_EQ(dziennik, (Dziennik{"plik '" + sciezkaStd() + "'", "niezmodyfikowany"}));
    EXPECT_EQ(dok->nazwaPlikuProjektu(), sciezkaStd());
    // The file store folder is named after the project file: plan.zelv gives plan_fstore/ beside
    // it.
    EXPECT_EQ(dok->folderMagazynuPlikowProjektu(), (folder + "/plan_fstore/").toStdString());
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany());

    // The text: indented by four, keys sorted, UTF-8 as it stands.
    const QByteArray bajty = czytajBajty(sciezka);
    const json plik = json::parse(bajty.toStdString());
    // Parsing and re-dumping with an indent of 4 gives the same text only if the file is indented
    // by four, has its keys in nlohmann::json's sorted order and leaves non-ASCII characters
    // unescaped.
    EXPECT_EQ(bajty.toStdString(), plik.dump(4));
    json drzewo; // the file is written member by member; it must be the tree's text
    dok->zapiszWJSON(drzewo);
    EXPECT_EQ(bajty.toStdString(), drzewo.dump(4));
    EXPECT_TRUE(bajty.contains("Projekt „Żółw” 🐢"));
    EXPECT_EQ(plik["file"], (json{{"format", "zelv"}, {"version", 3}, {"program_version", "1.2.3"}}));
    // The ten cards plus the +5 and +7 from wypelnijProjekt.
    EXPECT_EQ(plik["ids"], (json{{"max_story_id", 15}, {"max_story_number", 17}}));
    // create_data is the fixed clock at the time the document was made. The description comes back
    // through its escapes unchanged.
    EXPECT_EQ(plik["project_info"], (json{{"uuid", dok->uuid},
                                          {"create_data", chwila},
                                          {"name", "Projekt „Żółw” 🐢"},
                                          {"description", "Linia 1\nLinia 2\t\"cytat\" \\ ukośnik / \u0001 koniec"},
                                          {"in_progress_card_limit", 3}}));
    EXPECT_EQ(plik["project_settings"], (json{{"card_ins_position",
                                               {{"new_list", 0},
                                                {"accepted_list", 1},
                                                {"in_progress_list", 1},
                                                {"done_list", 0},
                                                {"archive_list", 1},
                                                {"deleted_list", 0}}}}));
    // The second card, at the top of the new list now, with the first card's checklist.
    const Wpis* drugi = dok->globalnaListaNowe.wpisOIndeksie(0);
    json karta = plik["window_new"][0];
    ASSERT_TRUE(karta.contains("checklist"));
    EXPECT_EQ(karta["checklist"].size(), 2u);
    EXPECT_EQ(karta["checklist"][1]["checked"], "true");
    karta.erase("checklist");
    EXPECT_EQ(karta, (json{{"name", "story"},
                           {"id", 2},
                           {"number", 2},
                           {"uuid", drugi->uuid},
                           {"title", "Błąd zapisu – ąęśćżźńół ÄÖÜ 日本 😀"},
                           {"description", "wiele\nlinii\r\n"},
                           {"type", 1},
                           {"status", 1},
                           {"estimation", 4},
                           {"current_estimation", 4},
                           {"create_date", chwila},
                           {"modify_date", 1600000000 + 2 * 3601}}));
    EXPECT_FALSE(plik["window_new"][1].contains("checklist")) << "an empty checklist is not written";
    EXPECT_EQ(plik["window_in_progress"][0]["checklist"].size(), 1u);
    // The three in-progress cards, one of which carries the one-item checklist.
    EXPECT_EQ(plik["window_in_progress"].size(), 3u);
    // The section counters keep their increments: 3 comments with counter 5, 5 links with 8, and
    // 17 records with 21.
    EXPECT_EQ(plik["comments"]["items"].size(), 3u);
    EXPECT_EQ(plik["comments"]["max_comment_id"], 5);
    EXPECT_EQ(plik["links"]["items"].size(), 5u);
    EXPECT_EQ(plik["links"]["max_link_number"], 8);
    EXPECT_EQ(plik["activities"]["items"].size(), 17u);
    EXPECT_EQ(plik["activities"]["max_activity_id"], 21);

    // Loaded into another document and saved again: the same tree, the same bytes.
    std::map<GlobalnaListaWpisow*, std::vector<std::string>> przed;
    for (GlobalnaListaWpisow* l : listy())
        przed[l] = opisKart(*l);
    const std::string uuidProjektu = dok->uuid;
    zegar = chwila + 86400; // a later day: nothing may take the load's time
    // Empties the document so the load starts from nothing. The log is cleared after this, so only
    // the load's own calls are checked.
    dok->nowy();
    dziennik.clear();
    QStringList komunikaty;
    dok->wczytajZJSON(sciezkaStd(), komunikaty);
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join(" | ").toStdString();
    for (GlobalnaListaWpisow* l : listy())
        EXPECT_EQ(opisKart(*l), przed[l]);
    EXPECT_EQ(dok->uuid, uuidProjektu);
    EXPECT_EQ(dok->nazwaProjektu(), QStringLiteral("Projekt „Żółw” 🐢"));
    EXPECT_EQ(dok->dataUtworzeniaProjektu(), chwila);
    EXPECT_EQ(dok->ograniczenieListyWTrakcie, 3u);
    EXPECT_EQ(dok->ustawienia.pozycjaNowe, PozycjaWstawianiaKart::naPoczatku);
    EXPECT_EQ(dok->ustawienia.pozycjaArchiwum, PozycjaWstawianiaKart::naKoncu);
    EXPECT_EQ(dok->ostatniIDWpisu, 15u);
    EXPECT_EQ(dok->ostatniNrWpisu, 17u);
    // A fresh load leaves the document unmodified and takes the file's path as its own.
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany());
    EXPECT_EQ(dok->nazwaPlikuProjektu(), sciezkaStd());
    // The load keeps the version and program version it read, for later checks by the document.
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaPliku, 3u);
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaProgramu, "1.2.3");
    // Again the top card of the new list, the one that got two comments, two visible links, two
    // checklist items and ten records.
    Wpis* pierwsza = dok->globalnaListaNowe.wpisOIndeksie(0);
    EXPECT_EQ(pierwsza->liczbaKomentarzy(), 2u);
    EXPECT_EQ(pierwsza->liczbaLinkow(), 2u) << "the deleted link is kept but not shown";
    EXPECT_EQ(pierwsza->listaKontrolna().liczbaElementow(), 2u);
    EXPECT_EQ(dok->komentarze.ostatnieIDKomentarza, 5u);
    EXPECT_EQ(dok->linki.ostatniNrLinku, 8u);
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 17u);
    EXPECT_EQ(dok->aktywnosci.ostatnieIDAktywnosci, 21u);
    EXPECT_EQ(pierwsza->listaAktywnosci().liczbaAktywnosci(), 10u);
    // Both counters were present in the file, and the load records that.
    EXPECT_TRUE(dok->daneWczytywaniaPliku().czyWczytanoOstatniIDWpisu);
    EXPECT_TRUE(dok->daneWczytywaniaPliku().czyWczytanoOstatniNrWpisu);

    // The windows show the loaded cards and the in-progress one knows the limit.
    EXPECT_EQ(okna.wTrakcie->listaWpisow.size(), 3u);
    EXPECT_EQ(okna.nowe->listaWpisow.size(), 2u);
    // The limit call must come before the in-progress window's last page reload. The reverse
    // search's base() is one past that reload's index, so a smaller index for the limit line means
    // it came earlier.
    const auto limit = std::find(dziennik.begin(), dziennik.end(), "wTrakcie: ograniczenieListyWpisow 3");
    ASSERT_NE(limit, dziennik.end());
    EXPECT_LT(limit - dziennik.begin(),
              std::find(dziennik.rbegin(), dziennik.rend(), "wTrakcie: przeladujAktywnaStrone").base()
                  - dziennik.begin())
        << "the limit comes before the filtering";
    // The name listener hears the loaded name exactly once.
    EXPECT_EQ(std::count(dziennik.begin(), dziennik.end(), "nazwa 'Projekt „Żółw” 🐢'"), 1);
    // The deleted window's reload is the last thing the load logs.
    EXPECT_EQ(dziennik.back(), "usuniete: przeladujAktywnaStrone");

    // Saved to another path after the reload: the same tree and the same bytes as the first save,
    // so the round lost and added nothing.
    const QString druga = folder + QStringLiteral("/kopia.zelv");
    dok->zapiszPlik(druga.toStdString());
    EXPECT_EQ(roznice(plik, czytajJson(druga)), std::vector<std::string>{});
    EXPECT_EQ(czytajBajty(druga), bajty);

    // A new card after the load continues the saved counters.
    Wpis* nowa = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
    // The counters read back as 15 and 17, so the next card gets 16 and 18 and reuses no saved
    // value.
    EXPECT_EQ(nowa->IDWpisu(), 16u);
    EXPECT_EQ(nowa->nrWpisu(), 18u);
}

// The simplest round: a new document alone, then the same document with one titled card.
TEST_F(PlikProjektu, PustyProjektIJednaKarta)
{
    // Empty lists and sections are written as the tree would have them.
    dok->zapiszPlik(sciezkaStd());
    // A new document saves its empty lists as empty arrays, and the file's text is the tree's text
    // with an indent of 4.
    json drzewo;
    dok->zapiszWJSON(drzewo);
    EXPECT_EQ(czytajBajty(sciezka).toStdString(), drzewo.dump(4));
    EXPECT_EQ(drzewo["window_new"], json::array());

    // A new project with one card in the new list.
    Wpis* w = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
    // Only the title is set, so every other field keeps the value given when the card was created.
    w->tytul(QStringLiteral("Jedyna"));
    dok->zapiszPlik(sciezkaStd());
    // Taken after the save, so a save that altered the card would also show.
    const std::string przed = opisKarty(*w);
    QStringList komunikaty;
    // Loaded into the same document, which replaces everything it held.
    dok->wczytajZJSON(sciezkaStd(), komunikaty);
    EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join(" | ").toStdString();
    ASSERT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);
    EXPECT_EQ(opisKarty(*dok->globalnaListaNowe.wpisOIndeksie(0)), przed);
    // One card on a new document: both counters stand at 1.
    EXPECT_EQ(dok->ostatniIDWpisu, 1u);
    EXPECT_EQ(dok->ostatniNrWpisu, 1u);
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany());
    // The empty name survives as empty, not as "Unnamed".
    EXPECT_TRUE(dok->nazwaProjektu().isEmpty());
}

// Loading is read-only: two loads, one of them over unsaved changes, leave the file and its folder
// as they were.
TEST_F(PlikProjektu, OdczytNieDotykaPliku)
{
    wypelnijProjekt(*dok);
    dok->zapiszPlik(sciezkaStd());
    const QByteArray bajty = czytajBajty(sciezka);
    // The modification time and the folder's entries, hidden ones included, catch a load that
    // rewrites the file or leaves a temporary or backup file beside it.
    const QDateTime zmieniony = QFileInfo(sciezka).lastModified();
    const QStringList pliki = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList komunikaty;
    dok->wczytajZJSON(sciezkaStd(), komunikaty);
    wypelnijProjekt(*dok); // changed after the load, never saved
    // A second load over a changed, unsaved document must not save it either.
    dok->wczytajZJSON(sciezkaStd(), komunikaty);
    EXPECT_EQ(czytajBajty(sciezka), bajty);
    EXPECT_EQ(QFileInfo(sciezka).lastModified(), zmieniony);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), pliki);
}

// ---------------------------------------------------------------------------
// Saving that fails keeps the old file, the path and the modified flag.

TEST_F(PlikProjektu, NieudanyZapisZostawiaStaryPlikIStan)
{
    wypelnijProjekt(*dok);
    dok->zapiszPlik(sciezkaStd());
    const QByteArray stare = czytajBajty(sciezka);
    dok->ustawDokumentZmodyfikowany();
    // Checked after each failed save: the old path is kept, the modified flag is still set and the
    // old bytes are on disk.
    const auto oczekujBezZmian = [&] {
        EXPECT_EQ(dok->nazwaPlikuProjektu(), sciezkaStd());
        EXPECT_TRUE(dok->czyDokumentZmodyfikowany());
        EXPECT_EQ(czytajBajty(sciezka), stare);
    };

    // A folder in the file's place, and a folder that does not exist.
    const QString folderZamiastPliku = folder + QStringLiteral("/folder.zelv");
    // The folder has something inside it, so a save that removed and replaced it would show:
    // w_srodku must still be there afterwards.
    ASSERT_TRUE(QDir().mkpath(folderZamiastPliku + QStringLiteral("/w_srodku")));
    for (const QString& cel : {folderZamiastPliku, folder + QStringLiteral("/brak/plan.zelv")}) {
        SCOPED_TRACE(cel.toStdString());
        try {
            dok->zapiszPlik(cel.toStdString());
            ADD_FAILURE() << "saved";
        } catch (const std::exception& e) {
            // Each message begins with the target path followed by ": ".
            EXPECT_TRUE(komunikatWyjatku(e).startsWith(cel + QStringLiteral(": "))) << e.what();
        }
        oczekujBezZmian();
    }
    EXPECT_TRUE(QFileInfo(folderZamiastPliku + QStringLiteral("/w_srodku")).isDir());

    // A full disk, simulated by a file-size limit: the old bytes stay, no temporary is left.
    const QStringList przed = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    {
        // RLIMIT_FSIZE caps the size of files this process writes at 256 bytes. SIGXFSZ, whose
        // default action would end the process when a write passes the cap, is ignored, so the
        // write fails with an error instead.
        rlimit stary{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &stary), 0);
        rlimit maly = stary;
        maly.rlim_cur = 256;
        const auto staraObsluga = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
        EXPECT_THROW(dok->zapiszPlik(sciezkaStd()), std::exception);
        // The old limit and handler are restored before any further check, so the rest of the run
        // writes freely.
        setrlimit(RLIMIT_FSIZE, &stary);
        std::signal(SIGXFSZ, staraObsluga);
    }
    oczekujBezZmian();
    // Only files are listed, hidden ones included, so a temporary file left by the failed save
    // would show here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), przed);
}

// The disk may refuse the data only when it is synced, or a network share only when the
// file is closed: the old file stays then too, and the failure is reported.
TEST_F(PlikProjektu, NieudanaSynchronizacjaLubZamkniecieZostawiaStaryPlik)
{
    wypelnijProjekt(*dok);
    dok->zapiszPlik(sciezkaStd());
    const QByteArray stare = czytajBajty(sciezka);
    const QStringList przed = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    dok->nazwaProjektu(QStringLiteral("Changed"));
    dok->ustawDokumentZmodyfikowany();
    const QString inny = folder + QStringLiteral("/inny.zelv");
    // Each step in AwariaZapisu::kroki is made to fail in turn while its object lives, once for a
    // save over the existing file and once for a save to a new one.
    for (const auto krok : testy::AwariaZapisu::kroki) {
        testy::AwariaZapisu awaria(krok);
        for (const QString& cel : {sciezka, inny}) {
            try {
                dok->zapiszPlik(cel.toStdString());
                ADD_FAILURE() << "saved";
            } catch (const std::exception& e) {
                // Whichever step fails, the message is the path followed by the platform's text
                // for EIO.
                EXPECT_EQ(komunikatWyjatku(e), cel + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EIO)));
            }
            // A failed save to the other path does not move the document there.
            EXPECT_EQ(dok->nazwaPlikuProjektu(), sciezkaStd());
            EXPECT_TRUE(dok->czyDokumentZmodyfikowany());
        }
        EXPECT_EQ(czytajBajty(sciezka), stare);
        // No temporary file is left in the folder after either failure.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), przed);
    }
    // Once the fault is gone, a save succeeds, writes the changed name and clears the flag.
    dok->zapiszPlik(sciezkaStd());
    EXPECT_EQ(czytajJson(sciezka)["project_info"]["name"], "Changed");
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany());
}

// Saves refused by file permissions: into a folder that cannot be written, and over a read-only
// file.
TEST_F(PlikProjektu, FolderBezPrawaZapisu)
{
    // The block runs through testy::jakoZwyklyUzytkownik, given the home folder; the checks below
    // depend on the permission bits being enforced.
    testy::jakoZwyklyUzytkownik({testy::folderDomowy()}, [&] {
        dok->zapiszPlik(sciezkaStd());
        const QByteArray stare = czytajBajty(sciezka);
        const QString zamkniety = folder + QStringLiteral("/zamkniety");
        ASSERT_TRUE(QDir().mkpath(zamkniety));
        // Read and enter only, so no file can be created inside.
        ASSERT_TRUE(QFile::setPermissions(zamkniety, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        dok->ustawDokumentZmodyfikowany();
        EXPECT_THROW(dok->zapiszPlik((zamkniety + QStringLiteral("/plan.zelv")).toStdString()), std::exception);
        EXPECT_EQ(dok->nazwaPlikuProjektu(), sciezkaStd());
        EXPECT_TRUE(dok->czyDokumentZmodyfikowany());
        // The project file itself is made read-only; the save must fail and leave its bytes.
        ASSERT_TRUE(QFile::setPermissions(sciezka, QFileDevice::ReadOwner));
        EXPECT_THROW(dok->zapiszPlik(sciezkaStd()), std::exception);
        EXPECT_EQ(czytajBajty(sciezka), stare);
    });
}

// ---------------------------------------------------------------------------
// Loads that fail leave an empty new project.

TEST_F(PlikProjektu, ZlaSekcjaFileKonczyOdczyt)
{
    // Only a missing "file" section has its own message; every other kind of damage to it gives
    // the structure message.
    const std::string brakSekcji = "Document load error - no file section - file corrupted!";
    const std::string zlaStruktura = "Document load error - bad file structure - file corrupted!";
    struct Przypadek {
        const char* opis;
        std::function<void(json&)> zmiana;
        std::string komunikat;
    };
    // The damage covers the section's type, a missing or mistyped format, a format differing only
    // in case, a version that is negative, floating or text, and a top-level value that is not an
    // object.
    const Przypadek przypadki[] = {
        {"no file section", [](json& j) { j.erase("file"); }, brakSekcji},
        {"file is a string", [](json& j) { j["file"] = "zelv"; }, zlaStruktura},
        {"file is an array",
         [](json& j) {
             j["file"] = json::array({"zelv", 3});
         },
         zlaStruktura},
        {"no format", [](json& j) { j["file"].erase("format"); }, zlaStruktura},
        {"format not a string", [](json& j) { j["file"]["format"] = 1; }, zlaStruktura},
        {"another format", [](json& j) { j["file"]["format"] = "Zelv"; }, zlaStruktura},
        {"no version", [](json& j) { j["file"].erase("version"); }, zlaStruktura},
        {"negative version", [](json& j) { j["file"]["version"] = -1; }, zlaStruktura},
        {"fractional version", [](json& j) { j["file"]["version"] = 3.0; }, zlaStruktura},
        {"version as text", [](json& j) { j["file"]["version"] = "3"; }, zlaStruktura},
        {"top level is an array", [](json& j) { j = json::array({j}); }, zlaStruktura},
        {"top level is a number", [](json& j) { j = 3; }, zlaStruktura},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A loaded project first: the failure must drop it.
        json dobry = pustyPlik();
        // A good file with one card is loaded before each case, so the failure has something to
        // drop.
        dobry["window_new"].push_back(kartaJson(1, "A"));
        wczytaj(dobry);
        ASSERT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);

        json plik = pustyPlik();
        p.zmiana(plik);
        // The damaged tree is written with the same indent as a good file, so only its content
        // differs.
        zapiszBajty(sciezka, QByteArray::fromStdString(plik.dump(4)));
        dziennik.clear();
        QStringList komunikaty;
        try {
            dok->wczytajZJSON(sciezkaStd(), komunikaty);
            ADD_FAILURE() << "loaded";
        } catch (const Wyjatek& e) {
            EXPECT_EQ(e.komunikat().toStdString(), p.komunikat);
            // The exception also names the source file it came from.
            EXPECT_STREQ(e.plikZrodlowy(), "source/core/dokument");
        }
        // A failed load adds no warnings to the list.
        EXPECT_TRUE(komunikaty.isEmpty());
        oczekujPustegoProjektu();
        // The windows are reloaded with the empty lists, and the file name listener is told the
        // path is now empty.
        EXPECT_EQ(dziennik.back(), "usuniete: przeladujAktywnaStrone");
        EXPECT_NE(std::find(dziennik.begin(), dziennik.end(), "plik ''"), dziennik.end());
    }
}

// Files that cannot be read or parsed: the message comes from the JSON library or the platform,
// and the project is left empty.
TEST_F(PlikProjektu, PlikNieDoOdczytaniaLubNieJSON)
{
    struct Przypadek {
        const char* opis;
        QByteArray bajty;
        const char* fragment; // of the failure's message
    };
    // Each of these byte strings fails in the JSON parser. Only a fragment of the library's
    // message is required; a number beyond the range of double fails with a message of its own
    // rather than reading as a fraction.
    const Przypadek przypadki[] = {
        {"empty file", "", "parse error"},
        {"truncated", "{\"file\": {\"format\": \"zelv\"", "parse error"},
        {"not JSON", "zelv 3", "parse error"},
        {"invalid UTF-8 in a string", "{\"file\": {\"format\": \"ze\xff\xfelv\", \"version\": 3}}", "parse error"},
        {"number out of range", "{\"file\": {\"format\": \"zelv\", \"version\": 1e999}}", "number overflow"},
        {"two values", "{} {}", "parse error"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapiszBajty(sciezka, p.bajty);
        const QString komunikat = wczytajZBledem(sciezkaStd());
        EXPECT_TRUE(komunikat.contains(QString::fromUtf8(p.fragment))) << komunikat.toStdString();
        oczekujPustegoProjektu();
        // A failed load never rewrites the bytes.
        EXPECT_EQ(czytajBajty(sciezka), p.bajty);
    }

    // The platform's own message, with the path.
    const std::string brak = (folder + QStringLiteral("/brak.zelv")).toStdString();
    // A missing file and a folder each give the path followed by the system's text for the error.
    EXPECT_EQ(wczytajZBledem(brak).toStdString(), brak + ": No such file or directory");
    oczekujPustegoProjektu();
    EXPECT_EQ(wczytajZBledem(folder.toStdString()).toStdString(), folder.toStdString() + ": Is a directory");
    oczekujPustegoProjektu();
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A pipe would block the reader until someone writes into it.
    const QString rura = folder + QStringLiteral("/rura.zelv");
    // A FIFO with nothing writing to it, open to its owner only.
    ASSERT_EQ(mkfifo(rura.toUtf8().constData(), 0600), 0);
    // The load only has to fail with some message; the exact text is left to the platform.
    EXPECT_FALSE(wczytajZBledem(rura.toStdString()).isEmpty());
    oczekujPustegoProjektu();
}

// Only white space may follow the value. The JSON library reads a NUL byte as the end of
// the text, which would take a file with a NUL and anything after its value: there the NUL
// fails as any other character would, with the message the library gives for one.
TEST_F(PlikProjektu, NulPoWartosciToBladSkladni)
{
    // The minimal file's text with an indent of 4. Each tail below holds a NUL somewhere after the
    // value.
    const std::string wartosc = pustyPlik().dump(4);
    for (const std::string& ogon :
         {std::string("\0", 1), std::string("\n\0", 2), std::string("\0garbage", 8), std::string(" \r\n\0\0{}", 7)}) {
        const std::string tekst = wartosc + ogon;
        SCOPED_TRACE(json(ogon).dump());
        // The same text with every NUL turned into 0x01, a character the library refuses after a
        // value as it should refuse the NUL.
        std::string zJedynka = tekst;
        std::replace(zJedynka.begin(), zJedynka.end(), '\0', '\x01');
        std::string oczekiwany;
        try {
            // Only the throw matters; [[maybe_unused]] keeps the unused tree from raising a
            // warning.
            [[maybe_unused]] const json drzewo = json::parse(zJedynka);
        } catch (const json::parse_error& e) {
            oczekiwany = e.what();
        }
        // The library names the bad character as <U+0001>. Its last mention, 8 characters long, is
        // rewritten to <U+0000>, giving the message the loader must report for the NUL.
        ASSERT_NE(oczekiwany.find("<U+0001>"), std::string::npos) << oczekiwany;
        oczekiwany.replace(oczekiwany.rfind("<U+0001>"), 8, "<U+0000>");

        zapiszBajty(sciezka, QByteArray::fromStdString(tekst));
        // The exact library-style message is required, and the document must be left empty.
        EXPECT_EQ(wczytajZBledem(sciezkaStd()).toStdString(), oczekiwany);
        oczekujPustegoProjektu();
    }
}

// Editors leave a line end after the closing brace; JSON allows any white space around
// the value, so such a file loads as it would without it.
TEST_F(PlikProjektu, BialeZnakiWokolWartosci)
{
    json plik = pustyPlik();
    plik["window_new"] = json::array({kartaJson(1, "Karta")});
    for (const char* ogon : {"\n", "\r\n\t ", " \n\n"}) {
        for (const bool naPoczatku : {false, true}) {
            // Each tail is tried both with and without leading white space, so both ends of the
            // value are covered.
            const std::string tekst = (naPoczatku ? "\n \t" : "") + plik.dump(4) + ogon;
            // Only the first three characters and the tail go into the trace, as JSON, so control
            // characters show escaped.
            SCOPED_TRACE(json(tekst.substr(0, 3) + "..." + ogon).dump());
            zapiszBajty(sciezka, QByteArray::fromStdString(tekst));
            QStringList komunikaty;
            ASSERT_NO_THROW(dok->wczytajZJSON(sciezkaStd(), komunikaty));
            EXPECT_EQ(tekstyStd(komunikaty), std::vector<std::string>{});
            EXPECT_EQ(dok->nazwaPlikuProjektu(), sciezkaStd());
            EXPECT_EQ(dok->nazwaProjektu().toStdString(), "Plan");
            ASSERT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);
            EXPECT_EQ(dok->globalnaListaNowe.wpisOIndeksie(0)->tytul(), QStringLiteral("Karta"));
        }
    }
}

// The reader takes exactly the texts that the JSON library takes, and fails on the others
// with the library's own message; wherever the bad value stands.
TEST_F(PlikProjektu, JSONJakWBibliotece)
{
    // Strings with escapes, lone and paired surrogates, raw control bytes and invalid UTF-8;
    // trailing commas and bad keys; the edge forms of numbers, huge numbers and literals; nesting;
    // and text after a value.
    const char* wartosci[] = {
        R"("a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\ud83d\ude00")",
        R"("\ud800")",
        R"("\udc00")",
        R"("\ud800\u0041")",
        "\"a\x01\"",
        R"("\x")",
        "\"\xc3\xa9\"",
        "\"\xff\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "[1, 2,]",
        "{\"a\": 1,}",
        "{\"a\" 1}",
        "{1: 2}",
        "[1 2]",
        "-0",
        "0.0",
        "1e5",
        "-1E-5",
        "01",
        "1.",
        ".5",
        "+1",
        "-",
        "99999999999999999999999",
        "-99999999999999999999",
        "18446744073709551615",
        "1e999",
        "tru",
        "true",
        "false",
        "null",
        "nul",
        "[[[[]]]]",
        "[[[]]",
        "{\"a\": [{\"b\": \"}]\"}]}",
        "\"[{\\\"}\"",
        "\t\r\n [1]",
        "\v1",
        "\xc2\xa0"
        "1",
        "1x",
        "\"a\"\"b\"",
        "[1]]",
    };
    // A card whose title is the raw text: the placeholder "@" with its quotes, 3 characters, is
    // replaced in the dumped card, so the text need not be a string at all.
    const auto karta = [](const std::string& tytul) {
        json k = kartaJson(1, "@");
        std::string t = k.dump();
        t.replace(t.find("\"@\""), 3, tytul);
        return t;
    };
    for (const char* w : wartosci) {
        // Dumped without indent, so "window_new":[] can be found as one 15-character piece.
        std::string plik = pustyPlik().dump();
        // As a card's title, as an unknown member, and as a repeated member that the
        // second one of the same name overrides.
        const std::vector<std::string> teksty = {
            std::string(plik).replace(plik.find("\"window_new\":[]"), 15, "\"window_new\":[" + karta(w) + "]"),
            std::string(plik).insert(plik.size() - 1, std::string(",\"x\":") + w),
            std::string(plik).insert(1, std::string("\"ids\":") + w + ","),
        };
        // In the second text, the insert at size - 1 puts "x" before the closing brace; in the
        // third, the insert at 1 puts "ids" first, ahead of the file's own "ids", which then wins.
        for (const std::string& tekst : teksty) {
            SCOPED_TRACE(tekst);
            std::string bladBiblioteki;
            json drzewo;
            // The library's verdict on the same text; an empty message means it parses.
            try {
                drzewo = json::parse(tekst);
            } catch (const std::exception& e) {
                bladBiblioteki = e.what();
            }
            zapiszBajty(sciezka, QByteArray::fromStdString(tekst));
            QStringList komunikaty;
            try {
                dok->wczytajZJSON(sciezkaStd(), komunikaty);
                EXPECT_EQ(bladBiblioteki, "") << "loaded";
                // A title that is not a string is read as "Unknown", so the expected title follows
                // the library's tree.
                if (dok->globalnaListaNowe.liczbaWpisow() == 1) {
                    const json& tytul = drzewo["window_new"][0]["title"];
                    EXPECT_EQ(dok->globalnaListaNowe.wpisOIndeksie(0)->tytul().toStdString(),
                              tytul.is_string() ? tytul.get<std::string>() : "Unknown");
                }
            } catch (const std::exception& e) {
                // On failure the message must be the library's word for word, with no warnings and
                // an empty document.
                EXPECT_EQ(komunikatWyjatku(e), QString::fromStdString(bladBiblioteki));
                EXPECT_TRUE(komunikaty.isEmpty());
                oczekujPustegoProjektu();
            }
        }
    }
}

// A key given more than once counts with its last value, as in the JSON library's tree:
// among the sections, inside a section and inside a card. A byte order mark may lead.
TEST_F(PlikProjektu, PowtorzonyKluczLiczySieOstatni)
{
    json karta = kartaJson(1, "Pierwszy");
    std::string tekstKarty = karta.dump();
    // The card's title and number appear a second time, after the first ones, so the second values
    // must win.
    tekstKarty.insert(tekstKarty.size() - 1, ",\"title\":\"Drugi\",\"number\":7");
    json komentarz = {{"id", 1}, {"number", 1}, {"story_id", 1}, {"text", "K"}, {"create_date", chwila}};
    // A UTF-8 byte order mark leads. "ids" comes first with 1/1 and last with 40/50; "comments"
    // holds "items" twice, only the second with a comment; "window_new" is 5 before it becomes an
    // array. The minimal file's members join in with their outer braces stripped.
    const std::string tekst = "\xEF\xBB\xBF{\"ids\": {\"max_story_id\": 1, \"max_story_number\": 1},"
                              "\"comments\": {\"items\": [], \"max_comment_id\": 1, \"max_comment_number\": 1,"
                              " \"items\": ["
                              + komentarz.dump()
                              + "]},"
                                "\"window_new\": 5,"
                              + pustyPlik().dump().substr(1, pustyPlik().dump().size() - 2)
                              + ","
                                "\"window_new\": ["
                              + tekstKarty
                              + "],"
                                "\"ids\": {\"max_story_id\": 40, \"max_story_number\": 50}}";
    // The library must accept the text, so the test is only about which duplicate wins.
    ASSERT_TRUE(json::accept(tekst));
    zapiszBajty(sciezka, QByteArray::fromStdString(tekst));
    QStringList komunikaty;
    dok->wczytajZJSON(sciezkaStd(), komunikaty);
    EXPECT_EQ(tekstyStd(komunikaty), std::vector<std::string>{});
    // The last "ids" wins even though the first one was 1/1.
    EXPECT_EQ(dok->ostatniIDWpisu, 40u);
    EXPECT_EQ(dok->ostatniNrWpisu, 50u);
    ASSERT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);
    const Wpis* w = dok->globalnaListaNowe.wpisOIndeksie(0);
    EXPECT_EQ(w->tytul().toStdString(), "Drugi");
    EXPECT_EQ(w->nrWpisu(), 7u);
    // The second items array, the one holding the comment on card 1, is the one kept.
    EXPECT_EQ(w->liczbaKomentarzy(), 1u);
}

// A file of several megabytes is read in pieces: texts with quotes, backslashes,
// brackets and characters of several bytes cross the pieces' edges.
TEST_F(PlikProjektu, DuzyPlikCzytanyKawalkami)
{
    // A path is set so the saved project has a folder beside it.
    dok->nazwaPlikuProjektu(sciezkaStd());
    QString opis;
    // Quotes, backslashes, brackets and multi-byte characters, repeated until the text passes 3000
    // UTF-16 units.
    for (int i = 0; opis.size() < 3000; ++i)
        opis += QStringLiteral("\"\\{[ żółw 😀 ]}\\\" %1 ").arg(i);
    // Odd cards go to the new list and even ones to the done list. Each card takes a different
    // slice of the text for its description, comment and record, so the edges of the pieces fall
    // on many different characters.
    for (int i = 0; i < 1000; ++i) {
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(i % 2 ? &dok->globalnaListaNowe : &dok->globalnaListaZrobione);
        w->tytul(QStringLiteral("Karta %1 \"").arg(i));
        w->opis(opis.mid(i % 97));
        dok->komentarze.dodajKomentarz(w, opis.left(i % 500));
        dok->aktywnosci.dodajAktywnoscWpisZmienionoOpis(chwila, w, opis.right(i % 300), w->opis());
    }
    dok->zapiszPlik(sciezkaStd());
    // More than 6 MiB, that is 6 << 20 bytes.
    ASSERT_GT(QFileInfo(sciezka).size(), 6 << 20);
    // The tree before the load is compared with the tree after it.
    json zapisany;
    dok->zapiszWJSON(zapisany);
    QStringList komunikaty;
    dok->wczytajZJSON(sciezkaStd(), komunikaty);
    EXPECT_EQ(tekstyStd(komunikaty), std::vector<std::string>{});
    json wczytany;
    dok->zapiszWJSON(wczytany);
    EXPECT_EQ(roznice(zapisany, wczytany), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// The "file", "ids", "project_info" and "project_settings" sections.

TEST_F(PlikProjektu, WersjaPliku)
{
    // Newer: a warning first, then the load goes on.
    json plik = pustyPlik();
    // Version 4 is ahead of the reader: a warning naming the version and program version comes
    // first, the load goes on, and the missing number counter adds its own message.
    plik["file"]["version"] = 4;
    plik["file"]["program_version"] = "2.0";
    plik["window_new"].push_back(kartaJson(1, "A"));
    plik["ids"].erase("max_story_number");
    EXPECT_EQ(tekstyStd(wczytaj(plik)),
              (std::vector<std::string>{"File created in newer program, some data can be incorrectly load. File "
                                        "format version 4. Program version 2.0.",
                                        "No max kanban card number - file corrupted!"}));
    EXPECT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaPliku, 4u);
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaProgramu, "2.0");

    // Without a program version, and the largest version there is.
    plik = pustyPlik();
    // Without program_version the warning says "unknown", and the largest uint64 version prints in
    // full.
    plik["file"].erase("program_version");
    plik["file"]["version"] = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(tekstyStd(wczytaj(plik)),
              (std::vector<std::string>{"File created in newer program, some data can be incorrectly load. File "
                                        "format version 18446744073709551615. Program version unknown."}));
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaProgramu, "unknown");

    // The archive list is missed only from version 3 on.
    plik = pustyPlik();
    // A version 2 file needs no archive list, and a program version given as a number reads as
    // "unknown".
    plik.erase("window_archive");
    plik["file"]["version"] = 2;
    plik["file"]["program_version"] = 7;
    EXPECT_EQ(tekstyStd(wczytaj(plik)), std::vector<std::string>{});
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaPliku, 2u);
    EXPECT_EQ(dok->daneWczytywaniaPliku().wczytanaWersjaProgramu, "unknown");
    // The same file marked as version 3 misses its archive list and says so.
    plik["file"]["version"] = 3;
    EXPECT_EQ(tekstyStd(wczytaj(plik)), std::vector<std::string>{"No data of window archive - file corrupted!"});
}

// Every section but "file" has the wrong type: each gives its message, and the load still fills in
// defaults.
TEST_F(PlikProjektu, BrakujaceSekcjeIListy)
{
    json plik = pustyPlik();
    // Every section but "file" is replaced by a text. The messages come in the order shown, ending
    // with the six lists.
    for (const char* k : {"ids", "project_info", "project_settings", "window_archive", "window_done",
                          "window_in_progress", "window_in_accepted", "window_new", "window_deleted"})
        plik[k] = "nie obiekt";
    dziennik.clear();
    EXPECT_EQ(tekstyStd(wczytaj(plik)), (std::vector<std::string>{
                                            "No max kanban card ID - file corrupted!",
                                            "No max kanban card number - file corrupted!",
                                            "No project name - file corrupted!",
                                            "No project description - file corrupted!",
                                            "No project uuid - file corrupted!",
                                            "No project creation date - file corrupted!",
                                            "No data of window archive - file corrupted!",
                                            "No data of window done - file corrupted!",
                                            "No data of window in progress - file corrupted!",
                                            "No data of window accepted - file corrupted!",
                                            "No data of window new - file corrupted!",
                                            "No data of window deleted - file corrupted!",
                                        }));
    // A missing name gives "Unnamed" and a new 36-character uuid, and the creation date falls back
    // to the fixed clock.
    EXPECT_EQ(dok->nazwaProjektu(), QStringLiteral("Unnamed"));
    EXPECT_EQ(dziennik[std::find(dziennik.begin(), dziennik.end(), "nazwa 'Unnamed'") - dziennik.begin()],
              "nazwa 'Unnamed'")
        << "the name listener is told";
    EXPECT_TRUE(dok->opisProjektu().isEmpty());
    EXPECT_EQ(dok->uuid.size(), 36u);
    EXPECT_EQ(dok->dataUtworzeniaProjektu(), chwila);
    EXPECT_EQ(dok->ostatniIDWpisu, 0u);
    EXPECT_EQ(dok->ostatniNrWpisu, 0u);
    EXPECT_FALSE(dok->daneWczytywaniaPliku().czyWczytanoOstatniIDWpisu);
    EXPECT_FALSE(dok->daneWczytywaniaPliku().czyWczytanoOstatniNrWpisu);
    // Defaults filled in by the load do not mark the document modified.
    EXPECT_FALSE(dok->czyDokumentZmodyfikowany());
}

// Each case edits only the "project_info" section of a fresh minimal file and lists the exact
// messages it expects.
TEST_F(PlikProjektu, DaneProjektu)
{
    struct Przypadek {
        const char* opis;
        std::function<void(json&)> zmiana;
        std::vector<std::string> komunikaty;
        std::function<void(const Dokument&)> sprawdz;
    };
    // A wrong type counts as missing. A negative creation time is kept, while a floating one or
    // one past the kept range falls back to the clock; the card limit defaults to 0 when missing
    // or negative.
    const Przypadek przypadki[] = {
        {"no name",
         [](json& i) { i.erase("name"); },
         {"No project name - file corrupted!"},
         [](const Dokument& d) { EXPECT_EQ(d.nazwaProjektu(), QStringLiteral("Unnamed")); }},
        {"name not a string",
         [](json& i) { i["name"] = json::array({"Plan"}); },
         {"No project name - file corrupted!"},
         [](const Dokument&) {}},
        {"description null",
         [](json& i) { i["description"] = nullptr; },
         {"No project description - file corrupted!"},
         [](const Dokument& d) { EXPECT_TRUE(d.opisProjektu().isEmpty()); }},
        {"uuid a number",
         [](json& i) { i["uuid"] = 5; },
         {"No project uuid - file corrupted!"},
         [](const Dokument& d) {
             // A uuid of the wrong type is replaced by a new one, not kept.
             EXPECT_EQ(d.uuid.size(), 36u);
             EXPECT_NE(d.uuid, "0b7e2c1a-2f59-4c8e-9a53-1d2f3e4a5b6c");
         }},
        {"creation time a fraction",
         [](json& i) { i["create_data"] = 1.5; },
         {"No project creation date - file corrupted!"},
         [](const Dokument& d) { EXPECT_EQ(d.dataUtworzeniaProjektu(), chwila); }},
        {"creation time out of range",
         [](json& i) { i["create_data"] = std::numeric_limits<std::int64_t>::max(); },
         {"No project creation date - file corrupted!"},
         [](const Dokument& d) { EXPECT_EQ(d.dataUtworzeniaProjektu(), chwila); }},
        {"creation time before 1970",
         [](json& i) { i["create_data"] = -86400; },
         {},
         [](const Dokument& d) { EXPECT_EQ(d.dataUtworzeniaProjektu(), -86400); }},
        {"limit",
         [](json& i) { i["in_progress_card_limit"] = 4; },
         {},
         [](const Dokument& d) { EXPECT_EQ(d.ograniczenieListyWTrakcie, 4u); }},
        {"no limit",
         [](json& i) { i.erase("in_progress_card_limit"); },
         {},
         [](const Dokument& d) { EXPECT_EQ(d.ograniczenieListyWTrakcie, 0u); }},
        {"negative limit",
         [](json& i) { i["in_progress_card_limit"] = -4; },
         {},
         [](const Dokument& d) { EXPECT_EQ(d.ograniczenieListyWTrakcie, 0u); }},
        {"all read",
         [](json&) {},
         {},
         [](const Dokument& d) {
             EXPECT_EQ(d.nazwaProjektu(), QStringLiteral("Plan"));
             EXPECT_EQ(d.opisProjektu(), QStringLiteral("Opis"));
             EXPECT_EQ(d.uuid, "0b7e2c1a-2f59-4c8e-9a53-1d2f3e4a5b6c");
             EXPECT_EQ(d.dataUtworzeniaProjektu(), chwila - 1000);
         }},
    };
    // Every case runs on its own fresh file; the shared document is reset by the load itself.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        json plik = pustyPlik();
        p.zmiana(plik["project_info"]);
        EXPECT_EQ(tekstyStd(wczytaj(plik)), p.komunikaty);
        p.sprawdz(*dok);
    }
}

// Insert positions read one by one; anything the reader cannot use keeps its default.
TEST_F(PlikProjektu, UstawieniaProjektu)
{
    json plik = pustyPlik();
    // 0 reads as naPoczatku and 1 as naKoncu; a text keeps the default; 2 and -1 read as the
    // asserts below show; and an unknown key is ignored without a message.
    plik["project_settings"]["card_ins_position"] = {{"new_list", 0},  {"accepted_list", "0"}, {"in_progress_list", 2},
                                                     {"done_list", 1}, {"archive_list", -1},   {"extra", 0}};
    EXPECT_EQ(tekstyStd(wczytaj(plik)), std::vector<std::string>{});
    const UstawieniaProjektu& u = dok->ustawienia;
    EXPECT_EQ(u.pozycjaNowe, PozycjaWstawianiaKart::naPoczatku);
    EXPECT_EQ(u.pozycjaZaakceptowane, PozycjaWstawianiaKart::naKoncu) << "a text keeps the default";
    EXPECT_EQ(u.pozycjaWTrakcie, PozycjaWstawianiaKart::naKoncu);
    EXPECT_EQ(u.pozycjaZrobione, PozycjaWstawianiaKart::naKoncu);
    EXPECT_EQ(u.pozycjaArchiwum, PozycjaWstawianiaKart::naPoczatku);
    EXPECT_EQ(u.pozycjaUsuniete, PozycjaWstawianiaKart::naPoczatku) << "missing keeps the default";

    // A bad section keeps the defaults the reset restored.
    plik["project_settings"] = {{"card_ins_position", json::array({0, 0, 0})}};
    // A section of the wrong shape gives no message.
    EXPECT_EQ(tekstyStd(wczytaj(plik)), std::vector<std::string>{});
    // The defaults: the new list inserts at the end, the done list at the start.
    EXPECT_EQ(dok->ustawienia.pozycjaNowe, PozycjaWstawianiaKart::naKoncu);
    EXPECT_EQ(dok->ustawienia.pozycjaZrobione, PozycjaWstawianiaKart::naPoczatku);
}

// ---------------------------------------------------------------------------
// Card arrays and card objects.

TEST_F(PlikProjektu, ElementyTablicyKart)
{
    json plik = pustyPlik();
    json& nowa = plik["window_new"];
    // Seven elements: a good card, a number, an object without a name, a name that is not a text,
    // an unknown name, a card without an ID and another good card.
    nowa.push_back(kartaJson(1, "A"));
    nowa.push_back(5);
    nowa.push_back(json{{"id", 2}});
    nowa.push_back(json{{"name", 7}, {"id", 3}});
    nowa.push_back(json{{"name", "epic"}, {"id", 4}});
    json bezId = kartaJson(0, "B");
    bezId.erase("id");
    nowa.push_back(bezId);
    nowa.push_back(kartaJson(5, "C"));
    // The insert position of the list does not apply: the file's order stays.
    plik["project_settings"]["card_ins_position"]["new_list"] = 0;
    // One message per bad element, in the file's order. The card without an ID takes max_story_id
    // + 1, that is 10 + 1 = 11.
    EXPECT_EQ(tekstyStd(wczytaj(plik)), (std::vector<std::string>{
                                            "Card type load error - file corrupted!",
                                            "No name value/object in card - file corrupted!",
                                            "No name value/object in card - file corrupted!",
                                            "Card load error - invalid value (epic) of name object.",
                                            "Card load error - no id, set to 11.",
                                        }));
    const GlobalnaListaWpisow& l = dok->globalnaListaNowe;
    ASSERT_EQ(l.liczbaWpisow(), 3u);
    EXPECT_EQ(l.wpisOIndeksie(0)->tytul(), QStringLiteral("A"));
    EXPECT_EQ(l.wpisOIndeksie(1)->tytul(), QStringLiteral("B"));
    EXPECT_EQ(l.wpisOIndeksie(1)->IDWpisu(), 11u);
    EXPECT_EQ(l.wpisOIndeksie(2)->tytul(), QStringLiteral("C"));
    EXPECT_EQ(okna.nowe->listaWpisow.size(), 3u);
    // The counter now stands at 11, so a new card gets 12.
    EXPECT_EQ(dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe)->IDWpisu(), 12u);

    // Without "max_story_id" a card without ID is skipped.
    plik["ids"].erase("max_story_id");
    // The file now has no card counter, and its only card has no ID.
    plik["window_new"] = json::array({bezId});
    // Without the counter no ID can be given, so the card is dropped with its own message.
    EXPECT_EQ(tekstyStd(wczytaj(plik)), (std::vector<std::string>{
                                            "No max kanban card ID - file corrupted!",
                                            "Card load error - no id.",
                                        }));
    EXPECT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 0u);
}

TEST_F(PlikProjektu, DomyslneWartosciKarty)
{
    struct Przypadek {
        const char* opis;
        const char* tablica;
        json karta; // members over those of kartaJson; null removes one
        StatusWpisu status;
        OszacowanieWpisu poczatkowe, aktualne;
        TypWpisu typ = TypWpisu::funkcjonalnosc;
    };
    using S = StatusWpisu;
    using O = OszacowanieWpisu;
    // Marks both estimates for removal from the base card.
    const auto bezOszacowan = [](json zmiany = json::object()) {
        zmiany["estimation"] = nullptr;
        zmiany["current_estimation"] = nullptr;
        return zmiany;
    };
    // The file's status codes read as its states, e.g. 64 as zakonczony and 8 as rozpoczety, and
    // estimate codes 4, 16 and 32 as punkty1, punkty3 and punkty5. Codes that are not members fall
    // back to a default that depends on the state.
    const Przypadek przypadki[] = {
        {"done kept in new", "window_new", {{"status", 64}}, S::zakonczony, O::punkty1, O::punkty1},
        {"state 2 without estimates", "window_in_accepted", bezOszacowan({{"status", 2}}), S::doOszacowania,
         O::doOszacowania, O::doOszacowania},
        {"state 64 without estimates", "window_done", bezOszacowan({{"status", 64}}), S::zakonczony, O::punkty0,
         O::punkty0},
        {"state 256 without estimates", "window_archive", bezOszacowan({{"status", 256}}), S::zarchiwizowany,
         O::punkty0, O::punkty0},
        {"state 8, initial 16 only",
         "window_in_progress",
         {{"status", 8}, {"estimation", 16}, {"current_estimation", nullptr}},
         S::rozpoczety,
         O::punkty3,
         O::punkty3},
        {"state 1 without estimates", "window_new", bezOszacowan(), S::nowy, O::punkty0, O::punkty0},
        {"current not a member",
         "window_in_progress",
         {{"status", 16}, {"estimation", 32}, {"current_estimation", 3}},
         S::doWeryfikacji,
         O::punkty5,
         O::punkty5},
        {"current not a member in state 2",
         "window_in_accepted",
         {{"status", 2}, {"estimation", 32}, {"current_estimation", 3}},
         S::doOszacowania,
         O::punkty5,
         O::doOszacowania},
        {"current negative in state 64",
         "window_done",
         {{"status", 64}, {"estimation", 32}, {"current_estimation", -4}},
         S::zakonczony,
         O::punkty5,
         O::punkty0},
        {"current a text in state 4",
         "window_in_accepted",
         {{"status", 4}, {"estimation", 32}, {"current_estimation", "8"}},
         S::nierozpoczety,
         O::punkty5,
         O::punkty5},
        {"initial not a member",
         "window_in_progress",
         {{"status", 8}, {"estimation", 3}, {"current_estimation", 8}},
         S::rozpoczety,
         O::punkty0,
         O::punkty2},
        {"type 3 and state 512",
         "window_in_progress",
         {{"type", 3}, {"status", 512}},
         S::rozpoczety,
         O::punkty1,
         O::punkty1,
         TypWpisu::blad},
        {"no type, state a text",
         "window_deleted",
         {{"type", nullptr}, {"status", "64"}},
         S::usuniety,
         O::punkty1,
         O::punkty1,
         TypWpisu::blad},
        {"milestone", "window_new", {{"type", 32}}, S::nowy, O::punkty1, O::punkty1, TypWpisu::kamienMilowy},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        json karta = kartaJson(3, "T");
        // A null in a case removes that member from the base card; any other value overwrites it.
        for (const auto& [klucz, wartosc] : p.karta.items()) {
            if (wartosc.is_null())
                karta.erase(klucz);
            else
                karta[klucz] = wartosc;
        }
        QStringList komunikaty;
        const Wpis* w = wczytajKarte(karta, p.tablica, &komunikaty);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(komunikaty.isEmpty());
        // A status that does not match the list, such as done in the new list, does not move the
        // card.
        EXPECT_EQ(w->globalnaListaWlasciciel(), listaTablicy(p.tablica)) << "the card stays where it was read";
        EXPECT_EQ(w->status(), p.status);
        EXPECT_EQ(w->oszacowaniePoczatkowe(), p.poczatkowe);
        EXPECT_EQ(w->oszacowanieAktualne(), p.aktualne);
        EXPECT_EQ(w->typWpisu(), p.typ);
    }
}

TEST_F(PlikProjektu, PolaKarty)
{
    // Everything but the name and the ID missing.
    const Wpis* w = wczytajKarte(json{{"name", "story"}, {"id", 4}}, "window_in_progress");
    // A card with only a name and an ID is still read, with every other field filled in.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->IDWpisu(), 4u);
    // The number comes from the counter, 10 + 1, and the counter moves up to it.
    EXPECT_EQ(w->nrWpisu(), 11u) << "the next number of the document";
    EXPECT_EQ(dok->ostatniNrWpisu, 11u);
    EXPECT_EQ(w->tytul(), QStringLiteral("Unknown"));
    EXPECT_TRUE(w->opis().isEmpty());
    EXPECT_EQ(w->uuid.size(), 36u);
    // In the in-progress list the defaults are type blad and state rozpoczety, both estimates
    // punkty0, and both times from the fixed clock.
    EXPECT_EQ(w->typWpisu(), TypWpisu::blad);
    EXPECT_EQ(w->status(), StatusWpisu::rozpoczety);
    EXPECT_EQ(w->oszacowaniePoczatkowe(), OszacowanieWpisu::punkty0);
    EXPECT_EQ(w->oszacowanieAktualne(), OszacowanieWpisu::punkty0);
    EXPECT_EQ(w->dataUtworzenia(), chwila);
    EXPECT_EQ(w->dataModyfikacji(), chwila);

    // Times: negative, out of range, a fraction or a text count as missing.
    struct Czas {
        json wartosc;
        PunktCzasu oczekiwany;
    };
    // Only 0 and the last kept second are taken. 1 << 50 lies far above that second, so the values
    // are bounded above as well as below.
    const Czas czasy[] = {
        {-1, chwila},
        {json(std::numeric_limits<std::int64_t>::min()), chwila},
        {json(std::numeric_limits<std::uint64_t>::max()), chwila},
        {json(std::int64_t{1} << 50), chwila},
        {1.7e9, chwila},
        {"1700000000", chwila},
        {0, 0},
        {253402300799LL, 253402300799LL}, // the last second of 9999
    };
    for (const Czas& c : czasy) {
        SCOPED_TRACE(c.wartosc.dump());
        json karta = kartaJson(4, "T");
        karta["create_date"] = c.wartosc;
        karta["modify_date"] = c.wartosc;
        w = wczytajKarte(karta, "window_new");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->dataUtworzenia(), c.oczekiwany);
        EXPECT_EQ(w->dataModyfikacji(), c.oczekiwany);
    }

    // Texts and UUID of the wrong kind.
    json karta = kartaJson(4, "T");
    karta["title"] = json{{"pl", "T"}};
    karta["description"] = 5;
    karta["uuid"] = json::array();
    // A negative number reads as missing, and the card takes the next number, 11.
    karta["number"] = -3;
    w = wczytajKarte(karta, "window_new");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tytul(), QStringLiteral("Unknown"));
    EXPECT_TRUE(w->opis().isEmpty());
    EXPECT_EQ(w->uuid.size(), 36u);
    EXPECT_EQ(w->nrWpisu(), 11u);

    // The default title in the language of the load, kept after a change of language.
    ustawJezyk("pl");
    // The Polish text of the default title, fetched while Polish is set.
    const QString polski = tlumacz("STORY_TITLE_UNKNOWN");
    karta.erase("title");
    w = wczytajKarte(karta, "window_new");
    // English is restored before the asserts, so a failure does not leave the rest of the run in
    // Polish.
    ustawJezyk("en");
    ASSERT_NE(w, nullptr);
    EXPECT_NE(polski, QStringLiteral("Unknown"));
    EXPECT_EQ(w->tytul(), polski);
}

// Counters behind the IDs and numbers of a damaged file are raised, so that new cards
// never take an ID or a number that a card already has.
TEST_F(PlikProjektu, LicznikiNieZostajaWTyle)
{
    json plik = pustyPlik();
    // Counters of 2/2 sit behind cards 7/3 and 5/9. The load raises them to the largest ID, 7, and
    // the largest number, 9, without a message.
    plik["ids"] = {{"max_story_id", 2}, {"max_story_number", 2}};
    json a = kartaJson(7, "A");
    a["number"] = 3;
    json b = kartaJson(5, "B");
    b["number"] = 9;
    plik["window_done"] = json::array({a});
    plik["window_deleted"] = json::array({b});
    EXPECT_EQ(tekstyStd(wczytaj(plik)), std::vector<std::string>{}) << "the messages stay as they are";
    EXPECT_EQ(dok->ostatniIDWpisu, 7u);
    EXPECT_EQ(dok->ostatniNrWpisu, 9u);
    // A new card continues at 8 and 10.
    Wpis* nowa = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
    EXPECT_EQ(nowa->IDWpisu(), 8u);
    EXPECT_EQ(nowa->nrWpisu(), 10u);

    // Counters that are ahead stay as they are.
    plik["ids"] = {{"max_story_id", 100}, {"max_story_number", 200}};
    // The counters of 100 and 200 are ahead of both cards and are not lowered.
    wczytaj(plik);
    EXPECT_EQ(dok->ostatniIDWpisu, 100u);
    EXPECT_EQ(dok->ostatniNrWpisu, 200u);
}

TEST_F(PlikProjektu, LicznikiKomentarzyLinkowIAktywnosciNieZostajaWTyle)
{
    Wpis* w = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
    dok->komentarze.dodajKomentarz(w, QStringLiteral("K"));
    dok->linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.com"), QString());
    dok->aktywnosci.dodajAktywnoscWpisZmienionoTytul(chwila, w, QStringLiteral("A"), QStringLiteral("B"));
    dok->aktywnosci.dodajAktywnoscProjektZmienionoNazwe(chwila, QStringLiteral("A"), QStringLiteral("B"));
    // The items' IDs and numbers are edited after the save; each counter must end at least at its
    // item's value.
    json plik;
    dok->zapiszWJSON(plik);
    ASSERT_EQ(plik["activities"]["items"].size(), 2u);
    plik["comments"]["items"][0]["id"] = 9;
    plik["comments"]["items"][0]["number"] = 4;
    plik["links"]["items"][0]["id"] = 6;
    plik["links"]["items"][0]["number"] = 7;
    // The two records are edited on different members, the ID of the second and the number of the
    // first, so each counter is raised by its own record.
    plik["activities"]["items"][1]["id"] = 30;
    plik["activities"]["items"][0]["number"] = 31;
    EXPECT_EQ(tekstyStd(wczytaj(plik)), std::vector<std::string>{});
    EXPECT_EQ(dok->komentarze.ostatnieIDKomentarza, 9u);
    EXPECT_EQ(dok->komentarze.ostatniNrKomentarza, 4u);
    EXPECT_EQ(dok->linki.ostatnieIDLinku, 6u);
    EXPECT_EQ(dok->linki.ostatniNrLinku, 7u);
    EXPECT_EQ(dok->aktywnosci.ostatnieIDAktywnosci, 30u);
    EXPECT_EQ(dok->aktywnosci.ostatniNrAktywnosci, 31u);
    // The edited IDs do not detach the items from their card, whose story_id is left alone.
    EXPECT_EQ(dok->globalnaListaNowe.wpisOIndeksie(0)->liczbaKomentarzy(), 1u);
    EXPECT_EQ(dok->globalnaListaNowe.wpisOIndeksie(0)->liczbaLinkow(), 1u);
    EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 2u);
}

// A comment or an activity record kept without its card keeps that card's ID; a new card
// must not take it, or after the next load they would belong to the new card.
TEST_F(PlikProjektu, LicznikKartNieOddajeIDKartyZachowanejBezKarty)
{
    struct Przypadek {
        std::uint64_t kartaKomentarza;
        std::uint64_t kartaAktywnosci;
    };
    // Both orders of the two values, so the larger one wins whichever section holds it.
    for (const Przypadek p : {Przypadek{40, 30}, Przypadek{30, 40}}) {
        SCOPED_TRACE(std::to_string(p.kartaKomentarza) + "/" + std::to_string(p.kartaAktywnosci));
        dok->nowy();
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
        dok->komentarze.dodajKomentarz(w, QStringLiteral("K"));
        dok->aktywnosci.dodajAktywnoscWpisZmienionoTytul(chwila, w, QStringLiteral("A"), QStringLiteral("B"));
        json plik;
        dok->zapiszWJSON(plik);
        // The card is removed from the file, leaving the comment and the record pointing at a card
        // ID that no card has.
        plik["window_new"] = json::array();
        plik["comments"]["items"][0]["story_id"] = p.kartaKomentarza;
        plik["activities"]["items"][0]["story_id"] = p.kartaAktywnosci;
        wczytaj(plik);
        // The kept comment or record raises the counter to 40.
        EXPECT_EQ(dok->ostatniIDWpisu, 40u);
        const Wpis* nowa = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
        EXPECT_EQ(nowa->IDWpisu(), 41u);

        // Saved and read again, the two still belong to no card.
        dok->zapiszPlik(sciezkaStd());
        QStringList komunikaty;
        dok->wczytajZJSON(sciezkaStd(), komunikaty);
        ASSERT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);
        const Wpis* wczytana = dok->globalnaListaNowe.wpisOIndeksie(0);
        EXPECT_EQ(wczytana->liczbaKomentarzy(), 0u);
        EXPECT_EQ(const_cast<Wpis*>(wczytana)->listaAktywnosci().liczbaAktywnosci(), 0u);
        // The comment still holds the ID of its missing card after the round.
        EXPECT_EQ(dok->komentarze.pobierzKomentarzOIndeksie(0)->IDWpisuBezKarty(), p.kartaKomentarza);
    }
}

// A damaged file holds one card ID in two lists (done, read first, and new): comments, links
// and records take the card that the lookup by ID gives at run time, the new list's.
TEST_F(PlikProjektu, KartaOPowtorzonymIDDostajeElementyJakWyszukiwanie)
{
    {
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
        dok->komentarze.dodajKomentarz(w, QStringLiteral("K"));
        dok->linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.com"), QString());
        dok->aktywnosci.dodajAktywnoscWpisZmienionoTytul(chwila, w, QStringLiteral("A"), QStringLiteral("B"));
    }
    json plik;
    dok->zapiszWJSON(plik);
    // A copy of the new card, with the same ID, placed in the done list.
    plik["window_done"] = plik["window_new"];
    plik["window_done"][0]["title"] = "Copy";
    wczytaj(plik);

    ASSERT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);
    ASSERT_EQ(dok->globalnaListaZrobione.liczbaWpisow(), 1u);
    Wpis* nowa = dok->globalnaListaNowe.wpisOIndeksie(0);
    Wpis* kopia = dok->globalnaListaZrobione.wpisOIndeksie(0);
    // The lookup by ID gives the new list's card, and the comment, link and record must agree with
    // it.
    ASSERT_EQ(dok->wpisOID(1), nowa);
    EXPECT_EQ(dok->komentarze.pobierzKomentarzOIndeksie(0)->wpis(), nowa);
    EXPECT_EQ(dok->linki.pobierzLinkOIndeksie(0)->wpis(), nowa);
    EXPECT_EQ(dynamic_cast<AktywnoscWpisu*>(dok->aktywnosci.pobierzAktywnoscOIndeksie(0))->wpis(), nowa);
    EXPECT_EQ(nowa->liczbaKomentarzy(), 1u);
    EXPECT_EQ(nowa->liczbaLinkow(), 1u);
    EXPECT_EQ(nowa->listaAktywnosci().liczbaAktywnosci(), 1u);
    EXPECT_EQ(kopia->liczbaKomentarzy(), 0u);
    EXPECT_EQ(kopia->liczbaLinkow(), 0u);
    EXPECT_EQ(kopia->listaAktywnosci().liczbaAktywnosci(), 0u);
}

// A file whose counter stands at the top of its range: a new item fails rather than wrap
// round to IDs in use, and an item of the file without an ID, which a full counter cannot
// give, is read as where no counter is known; one without a number keeps 0.
TEST_F(PlikProjektu, LicznikNaKoncuZakresu)
{
    static constexpr std::uint64_t maks = UINT64_MAX;
    {
        Wpis* w = dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe);
        dok->komentarze.dodajKomentarz(w, QStringLiteral("K"));
        dok->linki.dodajLink(w, TypLinku::adresWWW, QStringLiteral("https://example.com"), QString());
        dok->aktywnosci.dodajAktywnoscWpisZmienionoTytul(chwila, w, QStringLiteral("A"), QStringLiteral("B"));
    }
    json baza;
    dok->zapiszWJSON(baza);
    // At the top of the range, a new card throws Wyjatek and leaves the counter at UINT64_MAX.
    const auto nowaKartaZawodzi = [this] {
        EXPECT_THROW(dok->tworzWpisWGlobalnejLiscie(&dok->globalnaListaNowe), Wyjatek);
        EXPECT_EQ(dok->ostatniIDWpisu, maks);
    };

    // The card counter full by its own value, or raised to it by a card, by a comment kept
    // without its card, or by such a record.
    const std::function<void(json&)> pelneID[] = {
        [](json& p) { p["ids"]["max_story_id"] = maks; },
        [](json& p) { p["window_new"][0]["id"] = maks; },
        [](json& p) { p["comments"]["items"][0]["story_id"] = maks; },
        [](json& p) { p["activities"]["items"][0]["story_id"] = maks; },
    };
    // Each way of filling the counter loads without a message.
    for (const auto& zmiana : pelneID) {
        json plik = baza;
        zmiana(plik);
        EXPECT_EQ(tekstyStd(wczytaj(plik)), std::vector<std::string>{});
        nowaKartaZawodzi();
    }

    struct Przypadek {
        const char* opis;
        const char* sekcja;
        const char* licznik;
        const char* pole;
        std::vector<std::string> komunikaty;
        std::function<void()> sprawdz;
    };
    // For each section, the counter is set to the top and one member is removed from the first
    // item.
    const Przypadek przypadki[] = {
        {"card without id",
         "ids",
         "max_story_id",
         "id",
         {"Card load error - no id."},
         [&] { EXPECT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 0u); }},
        {"card without number",
         "ids",
         "max_story_number",
         "number",
         {},
         [&] {
             ASSERT_EQ(dok->globalnaListaNowe.liczbaWpisow(), 1u);
             EXPECT_EQ(dok->globalnaListaNowe.wpisOIndeksie(0)->nrWpisu(), 0u);
         }},
        {"comment without id",
         "comments",
         "max_comment_id",
         "id",
         {"Comment load error - no id."},
         [&] { EXPECT_EQ(dok->komentarze.liczbaKomentarzy(), 0u); }},
        {"comment without number",
         "comments",
         "max_comment_number",
         "number",
         {},
         [&] {
             ASSERT_EQ(dok->komentarze.liczbaKomentarzy(), 1u);
             EXPECT_EQ(dok->komentarze.pobierzKomentarzOIndeksie(0)->nrKomentarza(), 0u);
         }},
        {"link without id",
         "links",
         "max_link_id",
         "id",
         {"Link load error - no id."},
         [&] { EXPECT_EQ(dok->linki.liczbaLinkow(), 0u); }},
        {"link without number",
         "links",
         "max_link_number",
         "number",
         {},
         [&] {
             ASSERT_EQ(dok->linki.liczbaLinkow(), 1u);
             EXPECT_EQ(dok->linki.pobierzLinkOIndeksie(0)->nrLinku, 0u);
         }},
        {"record without id",
         "activities",
         "max_activity_id",
         "id",
         {},
         [&] { EXPECT_EQ(dok->aktywnosci.liczbaAktywnosci(), 0u); }},
        {"record without number",
         "activities",
         "max_activity_number",
         "number",
         {},
         [&] {
             ASSERT_EQ(dok->aktywnosci.liczbaAktywnosci(), 1u);
             EXPECT_EQ(dok->aktywnosci.pobierzAktywnoscOIndeksie(0)->nrAktywnosci(), 0u);
         }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        json plik = baza;
        plik[p.sekcja][p.licznik] = maks;
        // Cards sit in window_new; the other items are in the section's items array.
        json& element = std::string(p.sekcja) == "ids" ? plik["window_new"][0] : plik[p.sekcja]["items"][0];
        element.erase(p.pole);
        EXPECT_EQ(tekstyStd(wczytaj(plik)), p.komunikaty);
        p.sprawdz();
        json zapisany;
        dok->zapiszWJSON(zapisany);
        // Whatever happened to the item, the saved counter is still the top value.
        EXPECT_EQ(zapisany[p.sekcja][p.licznik], maks) << "the counter stays where it was";
    }
}

// ---------------------------------------------------------------------------
// Damaged files: no crash, no hang, a clean failure or a load with messages, and the
// file on disk untouched. A file that loads saves again into a file that loads with no
// message the first load did not give, and into the same tree.

namespace {

// A rich valid project as the damaged files' starting point.
json bogatyPlik(Dokument& d, const QString& sciezka)
{
    // The path is set first, so the links that need a project folder are added too; the returned
    // tree is the file as read back.
    d.nazwaPlikuProjektu(sciezka.toStdString());
    wypelnijProjekt(d);
    d.zapiszPlik(sciezka.toStdString());
    return czytajJson(sciezka);
}

// Every value of the tree, each as a JSON pointer.
void wszystkieWskazniki(const json& j, const json::json_pointer& tu, std::vector<json::json_pointer>& wynik)
{
    // The root itself is left out, since only inner values are replaced.
    if (!tu.empty())
        wynik.push_back(tu);
    if (j.is_object())
        for (const auto& [klucz, wartosc] : j.items())
            wszystkieWskazniki(wartosc, tu / klucz, wynik);
    else if (j.is_array())
        for (std::size_t i = 0; i < j.size(); ++i)
            wszystkieWskazniki(j[i], tu / i, wynik);
}

} // namespace

class UszkodzonyPlik : public PlikProjektu {
protected:
    // Loads the bytes; on success saves, reloads and saves again. Returns whether it loaded.
    bool sprawdz(const QByteArray& bajty, const std::string& opis)
    {
        SCOPED_TRACE(opis);
        // The damaged bytes overwrite the project file before each attempt.
        zapiszBajty(sciezka, bajty);
        QStringList komunikaty;
        bool wczytany = false;
        try {
            dok->wczytajZJSON(sciezkaStd(), komunikaty);
            wczytany = true;
        } catch (const std::exception& e) {
            // A failure must carry a message and leave an empty project.
            EXPECT_FALSE(komunikatWyjatku(e).isEmpty());
            oczekujPustegoProjektu();
        }
        // Checked on both paths, so a load that wrote anything, even before failing, shows.
        EXPECT_EQ(czytajBajty(sciezka), bajty) << "a load never writes";
        if (!wczytany)
            return false;
        // A successful load, even one with messages, leaves the document unmodified.
        EXPECT_FALSE(dok->czyDokumentZmodyfikowany());
        // Written without the atomic save's flush to disk: thousands of them would wait on it.
        json pierwszy;
        dok->zapiszWJSON(pierwszy);
        // Written to a separate file, so the damaged bytes of the project file stay for the next
        // case.
        zapiszBajty(ponowny, QByteArray::fromStdString(pierwszy.dump(4)));
        QStringList drugie;
        dok->wczytajZJSON(ponowny.toStdString(), drugie);
        for (const QString& k : drugie) // only what the saved form cannot mend, e.g. a record without its card
            EXPECT_TRUE(komunikaty.contains(k)) << "new on reload: " << k.toStdString();
        json drugi;
        dok->zapiszWJSON(drugi);
        // The second save must give the first tree, so whatever the first load mended stays
        // mended.
        EXPECT_EQ(roznice(pierwszy, drugi), std::vector<std::string>{});
        return true;
    }

    // Shared by every case, in the home folder rather than in the test's folder.
    QString ponowny = testy::folderDomowy() + QStringLiteral("/ponowny.zelv");
};

// Truncated files at many cut points must fail, and trees shortened element by element must either
// load or fail cleanly.
TEST_F(UszkodzonyPlik, Obciecia)
{
    const json wzor = bogatyPlik(*dok, sciezka);
    const QByteArray bajty = QByteArray::fromStdString(wzor.dump(4));
    // Every cut in the first part of the file, then cuts spread over the rest.
    std::vector<qsizetype> ciecia;
    // Every cut from 0 to 399 bytes, then one every 13 bytes to the end. No such prefix is a whole
    // JSON value, since the closing brace is missing, so each must fail.
    for (qsizetype i = 0; i < std::min<qsizetype>(bajty.size(), 400); ++i)
        ciecia.push_back(i);
    for (qsizetype i = 400; i < bajty.size(); i += 13)
        ciecia.push_back(i);
    for (qsizetype c : ciecia)
        EXPECT_FALSE(sprawdz(bajty.left(c), "cut at " + std::to_string(c)));
    // The uncut bytes must load and pass the round.
    EXPECT_TRUE(sprawdz(bajty, "whole"));

    // Whole elements dropped from the end of the tree: valid JSON, less of it.
    json obciety = wzor;
    // Each pass descends through last children that are non-empty containers, stops at the deepest
    // one, and removes its last element; the loop ends when the root is empty.
    while (!obciety.empty()) {
        json* j = &obciety;
        while ((j->is_object() || j->is_array()) && !j->empty() && (j->back().is_object() || j->back().is_array())
               && !j->back().empty())
            j = &j->back();
        // nlohmann::json objects keep their keys sorted, so the last element of an object is its
        // greatest key.
        if (j->is_object())
            j->erase(std::prev(j->end()));
        else if (j->is_array())
            j->erase(j->size() - 1);
        // Whether each shortened tree loads is not asserted; sprawdz still checks the failure or
        // the round.
        sprawdz(QByteArray::fromStdString(obciety.dump()), "shortened to " + std::to_string(obciety.dump().size()));
    }
}

// Every kind of value in a rich file is replaced by every JSON kind. Only the "file" section may
// end a load.
TEST_F(UszkodzonyPlik, ZleTypyWKazdymMiejscu)
{
    const json wzor = bogatyPlik(*dok, sciezka);
    std::vector<json::json_pointer> wszystkie;
    wszystkieWskazniki(wzor, json::json_pointer(), wszystkie);
    // One place of each kind: the same member of another element of the same array
    // adds nothing but time ("/window_new/1/title" is "/window_new/*/title").
    std::vector<json::json_pointer> wskazniki;
    std::set<std::string> rodzaje;
    for (const json::json_pointer& w : wszystkie) {
        std::string rodzaj;
        // Builds the pattern from the end back to the root, replacing each all-digit part with *.
        for (json::json_pointer c = w; !c.empty(); c = c.parent_pointer()) {
            const std::string& czesc = c.back();
            rodzaj.insert(0, "/" + (czesc.find_first_not_of("0123456789") == std::string::npos ? "*" : czesc));
        }
        // Only the first pointer of each pattern is kept.
        if (rodzaje.insert(rodzaj).second)
            wskazniki.push_back(w);
    }
    // Guards against a walk that found almost nothing to replace.
    ASSERT_GT(wskazniki.size(), 100u);
    // Replacements of every JSON kind, plus both ends of the 64-bit ranges.
    const json zamienniki[] = {
        nullptr,
        "tekst",
        -1,
        0,
        1.5,
        std::numeric_limits<std::uint64_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
        json::array(),
        json::object(),
    };
    for (const json::json_pointer& w : wskazniki) {
        for (const json& z : zamienniki) {
            json plik = wzor;
            // Assignment through a pointer replaces the value in place, whatever its old type.
            plik[w] = z;
            const bool wczytany = sprawdz(QByteArray::fromStdString(plik.dump()), w.to_string() + " = " + z.dump());
            // Only the "file" section can end a load.
            if (w.to_string().rfind("/file", 0) != 0) {
                // rfind at position 0 tests for a prefix: every pointer outside "/file" must still
                // load.
                EXPECT_TRUE(wczytany) << w.to_string() << " = " << z.dump();
            }
        }
    }
}

TEST_F(UszkodzonyPlik, GlebokieZagniezdzenieIWielkieLiczby)
{
    // Built as text: the JSON library writes and copies nested values recursively, while
    // its parser and destructor do not, and the loader must not either.
    const json wzor = bogatyPlik(*dok, sciezka);
    // 100000 opening brackets followed by as many closing ones, spliced into the dumped text so
    // that no nested json is ever built in memory.
    const std::string glebokie = std::string(100000, '[') + std::string(100000, ']');
    const auto zGlebokim = [&](const char* wskaznik) {
        json plik = wzor;
        // A placeholder string is put at the pointer; its dumped form, quotes included, is 12
        // characters long.
        plik[json::json_pointer(wskaznik)] = "@glebokie@";
        std::string t = plik.dump();
        t.replace(t.find("\"@glebokie@\""), 12, glebokie);
        return QByteArray::fromStdString(t);
    };
    for (const char* w : {"/project_info", "/project_info/name", "/window_new", "/window_new/0", "/window_new/0/title",
                          "/project_settings/card_ins_position", "/ids/max_story_id", "/file/program_version"})
        EXPECT_TRUE(sprawdz(zGlebokim(w), std::string("deep at ") + w));
    // A deep array as the whole file is not an object, so the load fails.
    EXPECT_FALSE(sprawdz(QByteArray::fromStdString(glebokie), "deep top level"));
    EXPECT_FALSE(sprawdz(zGlebokim("/file"), "deep file section"));
    EXPECT_FALSE(sprawdz(zGlebokim("/file/version"), "deep version"));

    // Numbers beyond 64 bits are read as fractions, so they count as missing.
    const std::string tekst = wzor.dump();
    // 23 digits are put in front of each value of the key, giving numbers far past 64 bits.
    for (const char* klucz : {"\"max_story_id\":", "\"id\":", "\"number\":", "\"create_date\":", "\"status\":",
                              "\"in_progress_card_limit\":"}) {
        std::string t = tekst;
        // The next search starts past the last match, so every occurrence of the key gets the
        // digits once.
        for (std::size_t p = t.find(klucz); p != std::string::npos; p = t.find(klucz, p + 1))
            t.insert(p + std::strlen(klucz), "99999999999999999999999");
        EXPECT_TRUE(sprawdz(QByteArray::fromStdString(t), std::string("huge ") + klucz));
    }

    // The largest counter: the next card's ID wraps to 0, and nothing breaks.
    json plik = wzor;
    // The counter at the top of its range together with a card lacking its ID; the file must still
    // load and pass the round.
    plik["ids"]["max_story_id"] = std::numeric_limits<std::uint64_t>::max();
    plik["window_new"][0].erase("id");
    EXPECT_TRUE(sprawdz(QByteArray::fromStdString(plik.dump()), "largest counter"));
}
