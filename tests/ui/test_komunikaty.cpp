/*
 * Tests the program's message box and file dialog through their asynchronous interfaces. Each is
 * shown with a callback, and the tests check that the callback runs once, after the window has
 * gone, and which answer a close without a button gives. The message box tests share a fixture
 * with a shown parent window. It records every answer and whether any box was still listed as open
 * when that answer arrived. The file dialog tests cover the extension helper, the dialog built
 * from a parameter set, and the real dialog answering accept, reject and a close from outside
 * while its context menu runs. After each real dialog they deliver deferred deletions so that no
 * window is left over.
 */
#include "core/tlumaczenia.h"
#include "ui/dialog_pliku.h"
#include "ui/okno_komunikatu.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class KomunikatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English is set so that button captions can be compared with fixed English text, such as
        // the padded "No".
        ustawJezyk(QStringLiteral("en"));
        // The parent is shown so that a box opened over it can become visible, as the first test
        // expects.
        rodzic_.show();
    }

    // Opens a box over the shown parent. The callback records the action and notes whether any box
    // was still listed as open, which is how the tests learn that the answer comes only after the
    // box has gone.
    OknoKomunikatu* pokaz(std::vector<AkcjaKomunikatu> akcje, int domyslna)
    {
        return OknoKomunikatu::wyswietl(&rodzic_, QStringLiteral("Tytul"), QStringLiteral("<b>tekst</b>"),
                                        std::move(akcje), domyslna, [this](AkcjaKomunikatu a) {
                                            odpowiedzi_.push_back(a);
                                            widocznePrzyOdpowiedzi_ = !OknoKomunikatu::otwarte().isEmpty();
                                        });
    }

    QWidget rodzic_;
    std::vector<AkcjaKomunikatu> odpowiedzi_;
    // Starts true, so a test passes only if an answer really found no box open.
    bool widocznePrzyOdpowiedzi_ = true;
};

} // namespace

TEST_F(KomunikatTest, AnswersOnceAfterTheBoxHasGone)
{
    // Index 2 of the actions makes tak the default button.
    OknoKomunikatu* k = pokaz({AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}, 2);
    EXPECT_TRUE(odpowiedzi_.empty()) << "the box does not wait";
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(k->tytul(), QStringLiteral("Tytul"));
    // The text holds markup but is expected to be shown as plain text.
    EXPECT_EQ(k->findChild<QLabel*>()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(k->przycisk(AkcjaKomunikatu::tak)->isDefault());
    EXPECT_FALSE(k->przycisk(AkcjaKomunikatu::anuluj)->isDefault());
    EXPECT_EQ(k->przycisk(AkcjaKomunikatu::ok), nullptr);
    EXPECT_EQ(k->przycisk(AkcjaKomunikatu::nie)->text(), QStringLiteral("   No   "));

    // A guarded pointer becomes null once the box is deleted.
    QPointer<OknoKomunikatu> straz(k);
    QTest::mouseClick(k->przycisk(AkcjaKomunikatu::nie), Qt::LeftButton);
    // A second answer after the click is expected to be dropped: only the clicked nie is recorded.
    k->odpowiedz(AkcjaKomunikatu::tak);
    EXPECT_EQ(odpowiedzi_, std::vector<AkcjaKomunikatu>{AkcjaKomunikatu::nie});
    EXPECT_FALSE(widocznePrzyOdpowiedzi_);
    // The box is expected to go through deleteLater, so posted DeferredDelete events must be
    // delivered before the guard can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(straz.isNull());
}

TEST_F(KomunikatTest, ClosingWithoutAButtonIsTheSafeAnswer)
{
    struct Przypadek {
        std::vector<AkcjaKomunikatu> akcje;
        int domyslna;
        AkcjaKomunikatu oczekiwana;
    };
    // Each case gives the actions, the default index and the answer Escape should give. That
    // answer is anuluj when offered, else nie, else ok, whichever button is the default.
    const std::vector<Przypadek> przypadki = {
        {{AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}, 2, AkcjaKomunikatu::anuluj},
        {{AkcjaKomunikatu::tak, AkcjaKomunikatu::nie}, 0, AkcjaKomunikatu::nie},
        {{AkcjaKomunikatu::ok}, 0, AkcjaKomunikatu::ok},
    };
    for (const Przypadek& p : przypadki) {
        odpowiedzi_.clear();
        OknoKomunikatu* k = pokaz(p.akcje, p.domyslna);
        // The answer is expected to arrive synchronously, inside the key click.
        QTest::keyClick(k, Qt::Key_Escape);
        ASSERT_EQ(odpowiedzi_.size(), 1u);
        EXPECT_EQ(odpowiedzi_[0], p.oczekiwana);
    }
    odpowiedzi_.clear();
    OknoKomunikatu* k = pokaz({AkcjaKomunikatu::anuluj, AkcjaKomunikatu::tak}, 1);
    // Closing the window without a button gives the same answer as Escape.
    k->close();
    EXPECT_EQ(odpowiedzi_, std::vector<AkcjaKomunikatu>{AkcjaKomunikatu::anuluj});
}

TEST_F(KomunikatTest, ABoxWhoseWindowIsGoneAnswersNothing)
{
    // The window is made on the heap so that it can be deleted while its box is open.
    auto* okno = new QWidget;
    okno->show();
    bool odpowiedziano = false;
    OknoKomunikatu::wyswietl(okno, QStringLiteral("t"), QStringLiteral("x"), {AkcjaKomunikatu::ok}, 0,
                             [&](AkcjaKomunikatu) { odpowiedziano = true; });
    EXPECT_EQ(OknoKomunikatu::otwarte().size(), 1);
    // Deleting the parent takes the box with it. The box leaves the open list without calling
    // back.
    delete okno;
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());
    EXPECT_FALSE(odpowiedziano);
}

TEST(DialogPliku, AddsTheDefaultExtensionOnlyWhereThereIsNone)
{
    const QString z = QStringLiteral(".zelv");
    // The suffix is added only when the last path component has no extension. A dot in a folder
    // name does not count, a leading dot of a hidden name is not taken as an extension, and an
    // empty path stays empty.
    const std::vector<std::pair<QString, QString>> przypadki = {
        {QStringLiteral("/a/projekt"), QStringLiteral("/a/projekt.zelv")},
        {QStringLiteral("/a/projekt.zelv"), QStringLiteral("/a/projekt.zelv")},
        {QStringLiteral("/a/projekt.json"), QStringLiteral("/a/projekt.json")},
        {QStringLiteral("/a.b/projekt"), QStringLiteral("/a.b/projekt.zelv")},
        {QStringLiteral("/a/.ukryty"), QStringLiteral("/a/.ukryty.zelv")},
        {QString(), QString()},
    };
    for (const auto& [wejscie, wynik] : przypadki)
        EXPECT_EQ(DialogPliku::zRozszerzeniem(wejscie, z), wynik) << wejscie.toStdString();
    // An empty default extension leaves the path unchanged.
    EXPECT_EQ(DialogPliku::zRozszerzeniem(QStringLiteral("/a/b"), QString()), QStringLiteral("/a/b"));
}

namespace {

// Builds save parameters with a proposed name, an extension given with its dot, and two filters
// whose labels already contain their pattern.
ParametryDialoguPliku zapisz(const QString& folder)
{
    ParametryDialoguPliku p;
    p.rodzaj = ParametryDialoguPliku::Rodzaj::zapiszPlik;
    p.tytul = QStringLiteral("Save project as");
    p.folderStartowy = folder;
    p.proponowanaNazwa = QStringLiteral("Unknown");
    p.domyslneRozszerzenie = QStringLiteral(".zelv");
    p.filtry = {{QStringLiteral("Projects files *.zelv"), QStringLiteral("*.zelv")},
                {QStringLiteral("All files"), QStringLiteral("*")}};
    return p;
}

// wyswietl returns nothing to reach the dialog by, so the visible QFileDialog is looked up among
// the top-level widgets. Returns null when none is open.
QFileDialog* otwartyDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

TEST(DialogPliku, BuildsTheNonNativeDialogAsAsked)
{
    QTemporaryDir folder;
    std::unique_ptr<QFileDialog> d(DialogPliku::tworzDialog(nullptr, zapisz(folder.path())));
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_FALSE(d->testOption(QFileDialog::ReadOnly)) << "folders can be created";
    // The leading dot of the extension is expected to be dropped for defaultSuffix.
    EXPECT_EQ(d->defaultSuffix(), QStringLiteral("zelv"));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Save project as"));
    EXPECT_EQ(d->directory().absolutePath(), QDir(folder.path()).absolutePath());
    // Each filter reaches QFileDialog as its label followed by the pattern in parentheses.
    EXPECT_EQ(d->nameFilters(),
              (QStringList{QStringLiteral("Projects files *.zelv (*.zelv)"), QStringLiteral("All files (*)")}));
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    // The labels already name their patterns: the list shows each label once, as written.
    auto* typy = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(typy, nullptr);
    ASSERT_EQ(typy->count(), 2);
    EXPECT_EQ(typy->itemText(0), QStringLiteral("Projects files *.zelv"));
    EXPECT_EQ(typy->itemText(1), QStringLiteral("All files"));

    ParametryDialoguPliku p = zapisz(folder.path());
    // Only the kind changes: opening asks for an existing file.
    p.rodzaj = ParametryDialoguPliku::Rodzaj::otworzPlik;
    std::unique_ptr<QFileDialog> o(DialogPliku::tworzDialog(nullptr, p));
    EXPECT_EQ(o->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(o->fileMode(), QFileDialog::ExistingFile);
}

TEST(DialogPliku, TheRealDialogAnswersInItsCallback)
{
    QTemporaryDir folder;
    std::vector<std::optional<QString>> odpowiedzi;
    // The callback gets the chosen path, or nullopt when cancelled. Nothing is reported while the
    // dialog is still open.
    DialogPliku::wyswietl(nullptr, zapisz(folder.path()), [&](std::optional<QString> s) { odpowiedzi.push_back(s); });
    EXPECT_TRUE(odpowiedzi.empty());
    QFileDialog* d = otwartyDialog();
    ASSERT_NE(d, nullptr);
    // The name is chosen without an extension, so that the accepted path shows .zelv appended.
    d->selectFile(folder.filePath(QStringLiteral("nowy")));
    static_cast<QDialog*>(d)->accept();
    ASSERT_EQ(odpowiedzi.size(), 1u);
    ASSERT_TRUE(odpowiedzi[0].has_value());
    EXPECT_EQ(*odpowiedzi[0], folder.filePath(QStringLiteral("nowy.zelv")));
    // Deletes the first dialog so that otwartyDialog cannot find it again in the second round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    DialogPliku::wyswietl(nullptr, zapisz(folder.path()), [&](std::optional<QString> s) { odpowiedzi.push_back(s); });
    d = otwartyDialog();
    ASSERT_NE(d, nullptr);
    d->reject();
    ASSERT_EQ(odpowiedzi.size(), 2u);
    EXPECT_FALSE(odpowiedzi[1].has_value());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window manager closes the dialog while its own context menu runs (a task bar's close, the
// end of the session): the dialog answers "cancelled" at once and is deleted only once the menu's
// loop has returned, not under it. All of it runs in a loop of its own, as in the program.
TEST(DialogPliku, ClosedFromOutsideWhileItsMenuRunsAnswersCancelledAndGoesAfterTheMenu)
{
    QTemporaryDir folder;
    std::vector<std::optional<QString>> odpowiedzi;
    QPointer<QFileDialog> dialog;
    bool menuOtwarte = false;
    bool poMenuJest = false;
    // The scenario runs inside its own event loop. The loop quits when the dialog is destroyed, or
    // after ten seconds.
    QEventLoop program;
    QTimer::singleShot(0, &program, [&] {
        DialogPliku::wyswietl(nullptr, zapisz(folder.path()),
                              [&](std::optional<QString> s) { odpowiedzi.push_back(s); });
        dialog = otwartyDialog();
        // Without the dialog or its list view the loop quits at once, and the expectations below
        // fail.
        auto* lista = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
        if (!lista) {
            program.quit();
            return;
        }
        QObject::connect(dialog, &QObject::destroyed, &program, &QEventLoop::quit);
        // This is queued to the dialog, so it runs inside the menu's own event loop once the menu
        // is up.
        QTimer::singleShot(0, dialog, [&] {
            QPointer<QWidget> menu = QApplication::activePopupWidget();
            menuOtwarte = qobject_cast<QMenu*>(menu.data()) != nullptr;
            dialog->close();
            // The user leaves the menu a moment later.
            QTimer::singleShot(50, [menu] {
                // The menu may already have been closed by then, hence the guard.
                if (menu)
                    menu->close();
            });
        });
        // The emit blocks in the menu's loop. When it returns, the dialog must still exist even
        // though it was closed.
        emit lista->customContextMenuRequested(QPoint(5, 5));
        poMenuJest = !dialog.isNull();
    });
    QTimer::singleShot(10000, &program, &QEventLoop::quit);
    program.exec();

    EXPECT_TRUE(menuOtwarte) << "closed while its menu ran";
    EXPECT_TRUE(poMenuJest) << "still there when its menu had returned";
    EXPECT_EQ(odpowiedzi, std::vector<std::optional<QString>>{std::nullopt});
    EXPECT_TRUE(dialog.isNull()) << "deleted once its menu had returned";
    // Deletes the dialog if it survived, so that a failing run leaves no window behind. Deleting
    // null does nothing.
    delete dialog.data();
}
