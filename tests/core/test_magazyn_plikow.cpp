#include "core/dokument.h"
#include "core/link.h"
#include "core/magazyn_plikow.h"
#include "core/tlumaczenia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr PunktCzasu TERAZ = 1700000000;

class MagazynPlikow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawJezyk("en");
        ASSERT_TRUE(tmp.isValid());
        baza = tmp.path();
        QDir(baza).mkpath("proj");
        dok.nazwaPlikuProjektu((baza + "/proj/plan.zelv").toStdString());
        magazyn = QString::fromStdString(dok.folderMagazynuPlikowProjektu());
        karta = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
        karta->nrWpisu(12);
    }

    QString plik(const QString& wzgledna, const QByteArray& tresc)
    {
        const QString sciezka = baza + u'/' + wzgledna;
        QDir().mkpath(QFileInfo(sciezka).path());
        QFile f(sciezka);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tresc);
        return sciezka;
    }

    QTemporaryDir tmp;
    QString baza, magazyn;
    Dokument dok{nullptr};
    Wpis* karta = nullptr;
};

TEST_F(MagazynPlikow, TheCopyTakesTheContentsOnly)
{
    const QString zrodlo = plik("src/report.pdf", "data");
    fs::permissions(zrodlo.toStdString(), fs::perms::owner_read);

    const MiejsceWMagazynie m = miejsceWMagazynie(dok, *karta, zrodlo);
    EXPECT_EQ(m.nazwa, "report.pdf");
    EXPECT_EQ(m.folder, magazyn.toStdString() + "12/");
    EXPECT_EQ(m.cel, magazyn.toStdString() + "12/report.pdf");
    EXPECT_EQ(m.celWzgledny, "12/report.pdf");

    Link* l = dodajPlikDoMagazynu(dok, karta, zrodlo, {}, TERAZ);
    ASSERT_NE(l, nullptr);
    const fs::perms prawa = fs::status(m.cel).permissions();
    EXPECT_NE(prawa & fs::perms::owner_write, fs::perms::none) << "the source's read-only mode is not carried over";
    QFile kopia(QString::fromStdString(m.cel));
    ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopia.readAll(), "data");
    EXPECT_EQ(karta->dataModyfikacji(), TERAZ);
}

TEST_F(MagazynPlikow, NothingIsWrittenOutsideTheStore)
{
    QDir(baza).mkpath("outside");
    QDir().mkpath(magazyn);
    fs::create_directory_symlink((baza + "/outside").toStdString(), (magazyn + "12").toStdString());
    const QString zrodlo = plik("src/report.pdf", "data");

    try {
        dodajPlikDoMagazynu(dok, karta, zrodlo, {}, TERAZ);
        ADD_FAILURE() << "refused";
    } catch (const Wyjatek& e) {
        EXPECT_EQ(e.komunikat(), tlumacz("ADD_FILE_WIN_ERROR_DESTINATION_OUTSIDE_FILE_STORE"));
    }
    EXPECT_TRUE(QDir(baza + "/outside").isEmpty());
    EXPECT_EQ(karta->liczbaLinkow(), 0u);
    EXPECT_EQ(dok.aktywnosci.liczbaAktywnosci(), 0u);
}

// A source that is neither a regular file nor a folder is refused before anything is done;
// a pipe is never opened, since reading it could wait for ever.
TEST_F(MagazynPlikow, ASourceThatIsNoFileIsRefused)
{
    const QString rura = baza + QStringLiteral("/rura");
    ASSERT_EQ(mkfifo(rura.toUtf8().constData(), 0600), 0);
    for (const QString& zrodlo : {QStringLiteral("/dev/null"), rura}) {
        SCOPED_TRACE(zrodlo.toStdString());
        auto proba = std::async(std::launch::async, [&] {
            try {
                dodajPlikDoMagazynu(dok, karta, zrodlo, {}, TERAZ);
            } catch (const Wyjatek& e) {
                return e.komunikat();
            }
            return QStringLiteral("added");
        });
        if (proba.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the source was opened and read";
            close(open(rura.toUtf8().constData(), O_WRONLY)); // lets the reader go
        }
        EXPECT_EQ(proba.get(), QStringLiteral("The file to copy is not file."));
        EXPECT_EQ(karta->liczbaLinkow(), 0u);
        EXPECT_EQ(dok.linki.liczbaLinkow(), 0u);
        EXPECT_EQ(dok.aktywnosci.liczbaAktywnosci(), 0u);
        EXPECT_FALSE(QFileInfo::exists(magazyn));
    }
}

// A relative file link whose target reads as the stored copy's path is another kind of
// link: the stored file gets a link of its own, and the relative link stays as it was.
TEST_F(MagazynPlikow, ARelativeLinkWithTheSameTargetIsNotTheStoredFilesLink)
{
    Link* wzgledny = dok.linki.dodajLink(karta, TypLinku::plikRelatywny, QStringLiteral("12/report.pdf"),
                                         QStringLiteral("Mine"));
    ASSERT_EQ(wzgledny->cel(), QStringLiteral("12/report.pdf"));
    const std::uint64_t rekordyPrzed = dok.aktywnosci.liczbaAktywnosci();

    Link* l = dodajPlikDoMagazynu(dok, karta, plik("src/report.pdf", "data"), QStringLiteral("Stored"), TERAZ);
    ASSERT_NE(l, wzgledny);
    EXPECT_EQ(l->typLinku(), TypLinku::plikWFStore);
    EXPECT_EQ(l->cel(), QStringLiteral("12/report.pdf"));
    EXPECT_EQ(l->nazwa(), QStringLiteral("Stored"));
    EXPECT_EQ(karta->liczbaLinkow(), 2u);
    EXPECT_EQ(wzgledny->typLinku(), TypLinku::plikRelatywny);
    EXPECT_EQ(wzgledny->nazwa(), QStringLiteral("Mine"));
    EXPECT_FALSE(wzgledny->usuniety());
    ASSERT_EQ(dok.aktywnosci.liczbaAktywnosci(), rekordyPrzed + 1);
    EXPECT_EQ(dok.aktywnosci.pobierzAktywnoscOIndeksie(rekordyPrzed)->typAktywnosci(), TypAktywnosci::wpisDodanoLink);
}

// When the link or its record cannot have an ID and a number, nothing is copied either.
TEST_F(MagazynPlikow, AFullCounterCopiesNothing)
{
    const QString zrodlo = plik("src/report.pdf", "data");
    std::uint64_t* const liczniki[] = {&dok.linki.ostatnieIDLinku, &dok.linki.ostatniNrLinku,
                                       &dok.aktywnosci.ostatnieIDAktywnosci, &dok.aktywnosci.ostatniNrAktywnosci};
    for (std::uint64_t* licznik : liczniki) {
        const std::uint64_t stary = *licznik;
        *licznik = UINT64_MAX;
        EXPECT_THROW(dodajPlikDoMagazynu(dok, karta, zrodlo, {}, TERAZ), Wyjatek);
        EXPECT_FALSE(QFileInfo::exists(magazyn));
        EXPECT_EQ(dok.linki.liczbaLinkow(), 0u);
        EXPECT_EQ(dok.aktywnosci.liczbaAktywnosci(), 0u);
        *licznik = stary;
    }

    // A file added again renames its link: only the record must fit.
    dodajPlikDoMagazynu(dok, karta, zrodlo, {}, TERAZ);
    dok.linki.ostatnieIDLinku = UINT64_MAX;
    EXPECT_EQ(dodajPlikDoMagazynu(dok, karta, zrodlo, QStringLiteral("Renamed"), TERAZ)->nazwa(),
              QStringLiteral("Renamed"));
    dok.aktywnosci.ostatnieIDAktywnosci = UINT64_MAX;
    EXPECT_THROW(dodajPlikDoMagazynu(dok, karta, zrodlo, QStringLiteral("Again"), TERAZ), Wyjatek);
    EXPECT_EQ(karta->pobierzLinkOIndeksie(0)->nazwa(), QStringLiteral("Renamed"));
}

// Adding a file again under the name its link already has writes no record, so it needs no
// room in the log: a full log still takes it (the copy is replaced and the card stamped,
// nothing else changes). One that renames the link writes one record: a full log refuses
// it before anything is copied, and a log with room for exactly one takes it.
TEST_F(MagazynPlikow, AFileAddedAgainNeedsRoomOnlyForTheRecordItWrites)
{
    const struct {
        const char* nazwaLinku; // given when the file was first added
        const char* nazwa; // given when it is added again
        const char* nowaNazwa; // the link's name when it is renamed, or null
    } przypadki[] = {
        {"Report", "Report", nullptr}, // the same name
        {"", "", nullptr}, // the file's name both times
        {"", "  ", nullptr},
        {"Report", "Other", "Other"},
        {"Report", "", "report.pdf"}, // back to the file's name
        {"", "Report", "Report"},
    };
    const QString zrodlo = plik("src/report.pdf", "old");
    std::uint64_t numer = 20;
    for (const std::uint64_t wolne : {0u, 1u}) {
        for (const auto& p : przypadki) {
            SCOPED_TRACE(std::string("'") + p.nazwaLinku + "' then '" + p.nazwa + "', room for "
                         + std::to_string(wolne));
            Wpis* w = dok.tworzWpisWGlobalnejLiscie(&dok.globalnaListaNowe);
            w->nrWpisu(numer++);
            Link* l = dodajPlikDoMagazynu(dok, w, zrodlo, QString::fromUtf8(p.nazwaLinku), TERAZ);
            ASSERT_NE(l, nullptr);
            const QString nazwaPrzed = l->nazwa();
            const std::uint64_t rekordy = dok.aktywnosci.liczbaAktywnosci();
            const std::uint64_t linki = dok.linki.liczbaLinkow();
            const std::uint64_t id = dok.aktywnosci.ostatnieIDAktywnosci;
            const std::uint64_t nr = dok.aktywnosci.ostatniNrAktywnosci;
            dok.aktywnosci.ostatnieIDAktywnosci = UINT64_MAX - wolne;
            dok.aktywnosci.ostatniNrAktywnosci = UINT64_MAX - wolne;
            plik("src/report.pdf", "new");

            const bool rekord = p.nowaNazwa != nullptr;
            const bool przyjete = !rekord || wolne >= 1;
            if (przyjete) {
                Link* znowu = nullptr;
                EXPECT_NO_THROW(znowu = dodajPlikDoMagazynu(dok, w, zrodlo, QString::fromUtf8(p.nazwa), TERAZ + 60));
                EXPECT_EQ(znowu, l);
            } else {
                EXPECT_THROW(dodajPlikDoMagazynu(dok, w, zrodlo, QString::fromUtf8(p.nazwa), TERAZ + 60),
                             WyczerpanyLicznik);
            }
            const bool przemianowane = rekord && przyjete;
            EXPECT_EQ(l->nazwa(), przemianowane ? QString::fromUtf8(p.nowaNazwa) : nazwaPrzed);
            EXPECT_EQ(w->liczbaLinkow(), 1u);
            EXPECT_EQ(dok.linki.liczbaLinkow(), linki);
            ASSERT_EQ(dok.aktywnosci.liczbaAktywnosci(), rekordy + przemianowane);
            if (przemianowane) {
                const Aktywnosc* a = dok.aktywnosci.pobierzAktywnoscOIndeksie(rekordy);
                EXPECT_EQ(a->typAktywnosci(), TypAktywnosci::wpisZmieninoNazweLinku);
                EXPECT_EQ(a->poprzedniaWartoscJakoTekst(), nazwaPrzed);
                EXPECT_EQ(a->nowaWartoscJakoTekst(), QString::fromUtf8(p.nowaNazwa));
                EXPECT_EQ(a->dataUtworzenia(), TERAZ + 60);
            }
            EXPECT_EQ(dok.aktywnosci.ostatnieIDAktywnosci, UINT64_MAX - wolne + przemianowane);
            EXPECT_EQ(w->dataModyfikacji(), przyjete ? TERAZ + 60 : TERAZ);
            QFile kopia(magazyn + QString::number(w->nrWpisu()) + QStringLiteral("/report.pdf"));
            ASSERT_TRUE(kopia.open(QIODevice::ReadOnly));
            EXPECT_EQ(kopia.readAll(), przyjete ? "new" : "old");

            dok.aktywnosci.ostatnieIDAktywnosci = id;
            dok.aktywnosci.ostatniNrAktywnosci = nr;
            plik("src/report.pdf", "old");
        }
    }
}

} // namespace
