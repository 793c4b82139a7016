#include "core/dokument.h"
#include "core/link.h"
#include "core/magazyn_plikow.h"
#include "core/tlumaczenia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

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

} // namespace
