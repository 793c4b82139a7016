#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/zapis_jako.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace fs = std::filesystem;
using testy::czytajPlik;
using testy::MalyDysk;
using testy::zapiszPlik;

namespace {

// A project saved as p.zelv with a file store p_fstore/1/a.txt beside it, then changed.
class ZapisJako : public ::testing::Test {
protected:
    void SetUp() override
    {
        ustawJezyk("en");
        ASSERT_TRUE(tmp.isValid());
        d = tmp.path();
        dok.nazwaProjektu(QStringLiteral("Tablica"));
        dok.zapiszPlik(sciezka("p.zelv"));
        ASSERT_TRUE(QDir().mkpath(d + "/p_fstore/1"));
        zapiszPlik(d + "/p_fstore/1/a.txt", "alpha");
        dok.ustawDokumentZmodyfikowany();
    }

    std::string sciezka(const char* nazwa) const { return (d + '/' + QLatin1String(nazwa)).toStdString(); }
    QStringList wpisy(const QString& folder) const
    {
        return QDir(d + '/' + folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }
    // The project was left as it was: its path, its unsaved change and its store.
    void projektNietkniety() const
    {
        EXPECT_EQ(dok.nazwaPlikuProjektu(), sciezka("p.zelv"));
        EXPECT_TRUE(dok.czyDokumentZmodyfikowany());
        EXPECT_EQ(wpisy("p_fstore"), QStringList{"1"});
        EXPECT_EQ(czytajPlik(d + "/p_fstore/1/a.txt"), "alpha");
    }

    QTemporaryDir tmp;
    QString d;
    Dokument dok{nullptr};
};

TEST_F(ZapisJako, CopiesTheStoreThenWritesTheFileUnderARelativeName)
{
    // Opening a FIFO in the store for reading would wait for ever; it becomes a folder.
    ASSERT_EQ(::mkfifo((d + "/p_fstore/1/fifo").toLocal8Bit().constData(), 0600), 0);
    const QString biezacy = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(d + "/p_fstore/1"));
    zapiszProjektJako(dok, QStringLiteral("../../q.zelv"));
    QDir::setCurrent(biezacy);

    EXPECT_EQ(czytajPlik(d + "/q_fstore/1/a.txt"), "alpha");
    EXPECT_TRUE(fs::is_directory((d + "/q_fstore/1/fifo").toStdString()));
    EXPECT_EQ(dok.nazwaPlikuProjektu(), sciezka("q.zelv"));
    EXPECT_FALSE(dok.czyDokumentZmodyfikowany());
    const nlohmann::json j = nlohmann::json::parse(czytajPlik(d + "/q.zelv").toStdString());
    EXPECT_EQ(j.at("project_info").at("name"), "Tablica");
    // The old store stays where it was.
    EXPECT_EQ(czytajPlik(d + "/p_fstore/1/a.txt"), "alpha");
    EXPECT_TRUE(fs::is_fifo((d + "/p_fstore/1/fifo").toStdString()));
}

TEST_F(ZapisJako, ANameWhoseStoreIsTakenIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        const char* nazwa;
        std::function<void(const QString&)> zajmij;
    } przypadki[] = {
        {"a folder", [](const QString& s) { ASSERT_TRUE(QDir().mkdir(s)); }},
        {"a file", [](const QString& s) { zapiszPlik(s, "x"); }},
        {"a link to nowhere", [](const QString& s) { fs::create_symlink("nowhere", s.toStdString()); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString magazyn = d + "/x_fstore";
        p.zajmij(magazyn);
        try {
            zapiszProjektJako(dok, d + "/x.zelv");
            ADD_FAILURE() << "saved";
        } catch (const Wyjatek& w) {
            EXPECT_EQ(w.komunikat(),
                      tlumaczFormat("DOCUMENT_SAVEPROJECTAS_CANT_SAVE_BECAUSE_FILESTORE_FOLDER_EXISTS_CHOOSE_OTHER_"
                                    "FILE_NAME_OR_RENAME_FOLDER_%s",
                                    {magazyn + '/'}));
        }
        EXPECT_FALSE(QFileInfo::exists(d + "/x.zelv"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(magazyn.toStdString())));
        projektNietkniety();
        fs::remove_all(magazyn.toStdString());
    }
}

TEST_F(ZapisJako, ANameInsideTheOldStoreThroughALinkIsRefused)
{
    // The new store would lie inside the old one: the copy would copy into itself.
    fs::create_directory_symlink((d + "/p_fstore").toStdString(), (d + "/alias").toStdString());
    try {
        zapiszProjektJako(dok, d + "/alias/x.zelv");
        ADD_FAILURE() << "saved";
    } catch (const Wyjatek& w) {
        EXPECT_EQ(w.komunikat(), tlumacz("UTILS_CANT_SAVE_FOLDER_IN_ITS_SUBFOLDER"));
    }
    projektNietkniety();
}

TEST_F(ZapisJako, AFailureRemovesTheStoreAndTheFileItMadeButNothingElse)
{
    // The store holds more than the disk takes: the copy fails half-way.
    zapiszPlik(d + "/p_fstore/1/duzy.bin", QByteArray(4096, 'x'));
    const auto malyDysk = [](const std::function<void()>& f) {
        MalyDysk maly(1024);
        f();
    };
    const struct {
        const char* nazwa;
        std::function<void()> przygotuj; // what is at the chosen name beforehand
        std::function<void()> zapisz; // the save as, failing
        QByteArray plikPotem; // the chosen file's contents afterwards
    } przypadki[] = {
        {"the copy fails", [] {}, [&] { malyDysk([&] { EXPECT_ANY_THROW(zapiszProjektJako(dok, d + "/x.zelv")); }); },
         "<missing>"},
        {"the copy fails over an existing file", [&] { zapiszPlik(d + "/x.zelv", "old"); },
         [&] { malyDysk([&] { EXPECT_ANY_THROW(zapiszProjektJako(dok, d + "/x.zelv")); }); }, "old"},
        {"the write fails after the copy", [&] { ASSERT_TRUE(QDir().mkdir(d + "/x.zelv")); },
         [&] { EXPECT_ANY_THROW(zapiszProjektJako(dok, d + "/x.zelv")); }, "<missing>"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        p.przygotuj();
        p.zapisz();
        EXPECT_FALSE(QFileInfo::exists(d + "/x_fstore"));
        EXPECT_EQ(czytajPlik(d + "/x.zelv"), p.plikPotem);
        projektNietkniety();
        EXPECT_EQ(czytajPlik(d + "/p_fstore/1/duzy.bin"), QByteArray(4096, 'x'));

        // With the obstacle gone, the same name can be tried again.
        fs::remove_all((d + "/x.zelv").toStdString());
        zapiszProjektJako(dok, d + "/x.zelv");
        EXPECT_EQ(czytajPlik(d + "/x_fstore/1/duzy.bin"), QByteArray(4096, 'x'));
        EXPECT_EQ(dok.nazwaPlikuProjektu(), sciezka("x.zelv"));

        // Back to the starting point for the next case.
        dok.zapiszPlik(sciezka("p.zelv"));
        dok.ustawDokumentZmodyfikowany();
        fs::remove_all((d + "/x_fstore").toStdString());
        fs::remove((d + "/x.zelv").toStdString());
    }
}

} // namespace
