/*
 * Checks that windows left open keep working across a change of interface language. Each row of a
 * table names a window, a widget in it, which of the widget's texts to read and a translation key.
 * tekst() finds the window in okna_, finds the widget by object name and reads that text. The test
 * opens the windows, records each row's text, switches to Polish and compares each row with the
 * Polish translation or with the recorded text. It then switches back to English and expects every
 * recorded text again, with every window still open.
 */
#include "glowne_okno_fixture.h"

#include "core/wpis.h"
#include "ui/kontrolki.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <map>

// What a change of the interface language in the settings window does to the windows that
// stay open meanwhile: every text given to a widget as a key follows; what was composed
// (counts, the licence agreement, the technologies' descriptions) and the captions that the
// windows keep stay as they were.

namespace {

// Chooses what tekst() reads: the "text" property, the "title" property, the tooltip, an indexed
// entry of a combo box or tab widget, or the window title.
enum class Rodzaj { tekst, tytul, podpowiedz, pozycja, podpis };

// One expected text: okno is a key into okna_, klucz goes to tlumacz(), and nadaza decides whether
// the text after the switch must be the new translation or the recorded one.
struct Tekst {
    const char* okno;
    const char* widzet; // null: the window itself
    Rodzaj rodzaj;
    // Read only for Rodzaj::pozycja.
    int indeks; // of a list entry or a tab
    const char* klucz;
    bool nadaza; // follows the language
};

class ZmianaJezykaTest : public GlowneOknoTest {
protected:
    // Failures go through the non-fatal ADD_FAILURE and return an empty string, so one bad row
    // does not stop the checks of the remaining rows.
    QString tekst(const Tekst& t)
    {
        // operator[] inserts a null pointer for a name never opened, and the final visibility loop
        // then reports that name too.
        QWidget* okno = okna_[t.okno];
        if (!okno) {
            ADD_FAILURE() << t.okno << " is not open";
            return {};
        }
        // findChild searches all descendants by object name and returns the first match.
        QWidget* w = t.widzet ? okno->findChild<QWidget*>(QString::fromLatin1(t.widzet)) : okno;
        if (!w) {
            ADD_FAILURE() << t.okno << ": no " << t.widzet;
            return {};
        }
        switch (t.rodzaj) {
        // Read through the Qt property system, so labels and buttons work alike; a widget without
        // this property yields an invalid QVariant and so an empty string.
        case Rodzaj::tekst: return w->property("text").toString();
        case Rodzaj::tytul: return w->property("title").toString();
        case Rodzaj::podpowiedz: return w->toolTip();
        case Rodzaj::pozycja:
            // Entries are read only from a QComboBox or a QTabWidget; any other widget is
            // reported.
            if (auto* lista = qobject_cast<QComboBox*>(w))
                return lista->itemText(t.indeks);
            if (auto* zakladki = qobject_cast<QTabWidget*>(w))
                return zakladki->tabText(t.indeks);
            ADD_FAILURE() << t.widzet << " has no entries";
            return {};
        case Rodzaj::podpis: return w->windowTitle();
        }
        // Reached only for a value outside the five enumerators.
        return {};
    }

    // A QPointer becomes null when its window is destroyed, so a closed window shows up as null
    // instead of as a dangling pointer.
    std::map<std::string, QPointer<QWidget>> okna_;
};

TEST_F(ZmianaJezykaTest, KeyedTextsOfOpenWindowsFollowAndComposedTextsStay)
{
    tworz();
    Wpis* wpis = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
    // Estimate punkty3 is what the comment window's estimation icon shows, matching the
    // ..._ICON_3_TOOLTIP row below.
    wpis->oszacowanieAktualne(OszacowanieWpisu::punkty3);

    // Every window that can stay open while the settings change, each opened as the user
    // opens it.
    glowne_->wyswietlOknoOProgramie();
    // The licence window opens only from this window's button, and the technologies window only
    // from the licence window's, so these three must be opened in this order.
    okna_["oknoOProgramie"] = otwarteOkno("oknoOProgramie");
    QTest::mouseClick(okna_["oknoOProgramie"]->findChild<QPushButton*>(QStringLiteral("_btInformacjeLicencyjne")),
                      Qt::LeftButton);
    okna_["oknoLicencji"] = otwarteOkno("oknoLicencji");
    QTest::mouseClick(okna_["oknoLicencji"]->findChild<QPushButton*>(QStringLiteral("_btUzyteTechnologie")),
                      Qt::LeftButton);
    okna_["oknoTechnologie"] = otwarteOkno("oknoTechnologie");
    glowne_->wyswietlOknoPomoc();
    okna_["oknoPomoc"] = otwarteOkno("oknoPomoc");
    glowne_->wyswietlOknoOProjekcie();
    okna_["oknoOProjekcie"] = otwarteOkno("oknoOProjekcie");
    glowne_->wyswietlOknoStatystyki();
    okna_["oknoStatystyki"] = otwarteOkno("oknoStatystyki");
    // Each per-entry window list returns an object whose okno() is the widget itself.
    okna_["edycja"] = glowne_->listaOkienEdycjiWpisow()->wyswietlOkno(wpis)->okno();
    okna_["komentarz"] = glowne_->listaOkienDodawaniaKomentarza()->wyswietlOkno(wpis)->okno();
    okna_["link"] = glowne_->listaOkienDodawaniaLinkow()->wyswietlOkno(wpis)->okno();
    okna_["plik"] = glowne_->listaOkienDodawaniaPlikowDoFStore()->wyswietlOkno(wpis)->okno();
    // ASSERT stops the test here, because the lines below dereference the windows without checking
    // them.
    for (const auto& [nazwa, okno] : okna_)
        ASSERT_NE(okno, nullptr) << nazwa;

    using R = Rodzaj;
    const Tekst teksty[] = {
        {"oknoOProgramie", nullptr, R::podpis, 0, "ABOUT_PROGRAM_WIN_TITLE", true},
        {"oknoOProgramie", "_btInformacjeLicencyjne", R::tekst, 0, "ABOUT_PROGRAM_WIN_BTN_LICENSING_INFORMATION_TITLE",
         true},
        {"oknoOProgramie", "_btListaZmian", R::tekst, 0, "ABOUT_PROGRAM_WIN_BTN_CHANGELOG_TITLE", true},
        // The licence window keeps its caption and agreement until it is built again.
        {"oknoLicencji", nullptr, R::podpis, 0, "LICENSE_WIN_TITLE", false},
        {"oknoLicencji", "_twLicencjaTytul", R::tekst, 0, "LICENSE_WIN_LABEL_LICENSE_TITLE", true},
        {"oknoLicencji", "_btUzyteTechnologie", R::tekst, 0, "LICENSE_WIN_TECHNOLOGIES_USED_TITLE", true},
        {"oknoLicencji", "_btZamknij", R::tekst, 0, "BUTTON_CLOSE", true},
        {"oknoTechnologie", nullptr, R::podpis, 0, "TECH_WIN_TITLE", false},
        {"oknoTechnologie", "_opisOkna", R::tekst, 0, "TECH_WIN_DESCRIPTION", true},
        {"oknoTechnologie", "_btZamknij", R::tekst, 0, "BUTTON_CLOSE", true},
        {"oknoPomoc", nullptr, R::podpis, 0, "HELP_WIN_TITLE", true},
        {"oknoPomoc", "_btZamknij", R::tekst, 0, "BUTTON_CLOSE", true},
        {"oknoOProjekcie", nullptr, R::podpis, 0, "ABOUT_PROJECT_WIN_TITLE", true},
        {"oknoOProjekcie", "_tabsZakladki", R::pozycja, 0, "ABOUT_PROJECT_WIN_TAB_INFO_TITLE", true},
        {"oknoOProjekcie", "_tabsZakladki", R::pozycja, 1, "ABOUT_PROJECT_WIN_TAB_SETTINGS_TITLE", true},
        {"oknoOProjekcie", "gbPozycjaWstawianiaKart", R::tytul, 0,
         "ABOUT_PROJECT_WIN_GROUPBOX_DEFAULT_CARD_INSERTION_POS", true},
        {"oknoOProjekcie", "_btAnuluj", R::tekst, 0, "BUTTON_CANCEL", true},
        {"oknoStatystyki", nullptr, R::podpis, 0, "STATISTICS_WIN_TITLE", true},
        {"oknoStatystyki", "_twTytulNazwaProjektu", R::tekst, 0, "STATISTICS_WIN_LABEL_PROJECT_NAME_TITLE", true},
        {"oknoStatystyki", "_wykresLiczbaWpisowWgStatusu", R::tytul, 0,
         "STATISTICS_WIN_CHART_STORY_COUNT_BY_STATE_TITLE", true},
        {"oknoStatystyki", "_btEksportujDoODT", R::tekst, 0, "STATISTICS_WIN_BTN_EXPORT_TO_ODT", true},
        {"edycja", nullptr, R::podpis, 0, "EDIT_STORY_WIN_TITLE", true},
        {"edycja", "twStatusWpisuTytul", R::tekst, 0, "EDIT_STORY_WIN_LABEL_STORY_STATE_TITLE", true},
        {"edycja", "cbStatus", R::pozycja, 0, "STORY_STATE_NEW", true},
        {"edycja", "cbStatus", R::pozycja, 8, "STORY_STATE_DELETED", true},
        {"edycja", "btAnuluj", R::tekst, 0, "BUTTON_CANCEL", true},
        {"komentarz", nullptr, R::podpis, 0, "ADD_COMMENT_WIN_TITLE", true},
        {"komentarz", "twTrescKomentarzaTytul", R::tekst, 0, "ADD_COMMENT_WIN_LABEL_COMMENT_CONTENT_TITLE", true},
        {"komentarz", "typWpisu", R::podpowiedz, 0, "STORY_TYPE_FEATURE", true},
        {"komentarz", "imgOszacowanie", R::podpowiedz, 0, "ADD_COMMENT_WIN_ESTIMATION_ICON_3_TOOLTIP", true},
        // The add-link and add-file dialogs keep their captions.
        {"link", nullptr, R::podpis, 0, "ADD_LINK_WIN_TITLE", false},
        {"link", "twTytulCel", R::tekst, 0, "ADD_LINK_WIN_LABEL_LINK_TARGET_TITLE", true},
        {"link", "twBlad", R::tekst, 0, "ADD_LINK_WIN_ERROR_EMPTY_TARGET_TITLE", true},
        {"link", "btWybierzCel", R::tekst, 0, "ADD_LINK_WIN_BUTTON_CHOOSE_TARGET_TITLE", true},
        {"plik", nullptr, R::podpis, 0, "ADD_FILE_WIN_TITLE", false},
        {"plik", "twOpisFunkcji", R::tekst, 0, "ADD_FILE_WIN_LABEL_FILE_STORE_DESCRIPTION_TITLE", true},
        {"plik", "btAnuluj", R::tekst, 0, "BUTTON_CANCEL", true},
    };

    // Filled in the same order as teksty, so index i pairs each row with its recorded text in the
    // later loops.
    std::vector<QString> angielskie;
    for (const Tekst& t : teksty) {
        SCOPED_TRACE(std::string(t.okno) + " " + (t.widzet ? t.widzet : "caption") + " " + t.klucz);
        angielskie.push_back(tekst(t));
        // Also confirms that each row really shows its key's translation in the starting language.
        EXPECT_EQ(angielskie.back(), tlumacz(t.klucz));
    }
    auto* licencja = okna_["oknoLicencji"]->findChild<QPlainTextEdit*>(QStringLiteral("_ebLicencja"));
    const QString umowa = licencja->toPlainText();
    auto* technologie = okna_["oknoTechnologie"]->findChild<QListWidget*>(QStringLiteral("_menu"));
    auto* opisTechnologii = okna_["oknoTechnologie"]->findChild<QLabel*>(QStringLiteral("_nazwaTechnologii"));
    // Row 1 is selected first and row 0 last, so both descriptions are recorded and row 0 stays
    // selected across the switch.
    technologie->setCurrentRow(1);
    const QString opisDrugiej = opisTechnologii->text();
    technologie->setCurrentRow(0);
    const QString opisPierwszej = opisTechnologii->text();
    // Only the first bar's description is kept for comparison.
    auto* wykres = okna_["oknoStatystyki"]->findChild<WykresSlupkowy*>(QStringLiteral("_wykresLiczbaWpisowWgStatusu"));
    const QString opisSlupka = wykres->slupki().front().opis;

    przelaczJezyk(QStringLiteral("Polski"));
    for (std::size_t i = 0; i < std::size(teksty); ++i) {
        const Tekst& t = teksty[i];
        SCOPED_TRACE(std::string(t.okno) + " " + (t.widzet ? t.widzet : "caption") + " " + t.klucz);
        const QString polski = tlumacz(t.klucz);
        // A key translated the same in both languages could not tell a text that follows from one
        // that stays, so the whole test stops there.
        ASSERT_NE(polski, angielskie[i]) << "a text the same in both languages shows nothing";
        // For example, the licence window's caption (nadaza false) must still equal its English
        // text, while its close button must now read tlumacz("BUTTON_CLOSE") in Polish.
        EXPECT_EQ(tekst(t), t.nadaza ? polski : angielskie[i]);
    }
    // Composed once: the agreement and the technologies' descriptions of the language at the
    // building (an entry chosen after the change too), a bar's name with its count.
    EXPECT_EQ(licencja->toPlainText(), umowa);
    EXPECT_EQ(opisTechnologii->text(), opisPierwszej);
    // Selecting row 1 only after the switch shows that a description chosen later still comes from
    // the language the window was built in.
    technologie->setCurrentRow(1);
    EXPECT_EQ(opisTechnologii->text(), opisDrugiej);
    EXPECT_EQ(wykres->slupki().front().opis, opisSlupka);

    // After switching back every row must equal its recorded text: rows that follow return to
    // English, and kept rows never changed.
    przelaczJezyk(QStringLiteral("English"));
    for (std::size_t i = 0; i < std::size(teksty); ++i) {
        SCOPED_TRACE(teksty[i].klucz);
        EXPECT_EQ(tekst(teksty[i]), angielskie[i]);
    }
    // Both switches must leave each window alive and visible; a null QPointer here means the
    // window was destroyed.
    for (const auto& [nazwa, okno] : okna_)
        EXPECT_TRUE(okno && okno->isVisible()) << nazwa << " stays open";
}

} // namespace
