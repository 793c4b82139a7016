/*
 * Drives the new-card and edit-card dialogs against a real Dokument. It checks what the form
 * shows, what OK writes into the card and the activity log, and which keys confirm or close a
 * dialog. SetUp puts the interface in English, installs a clock that reads the fixture's zegar
 * field on every call, and builds the document and a parent widget; a test moves time just by
 * assigning zegar before clicking OK. rekordy turns an activity list into kind, time and card
 * triples so a whole log is compared in one assertion. usunOdlozone runs pending deferred
 * deletions so windows closed by a dialog are really gone before the next step.
 */
#include "core/aktywnosc.h"
#include "core/dokument.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "komunikat_fixture.h"
#include "ui/formularz_wpisu.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/okno_nowy_wpis.h"
#include "ui/przyciski_oszacowania_wpisu.h"
#include "ui/przyciski_typu_wpisu.h"
#include "ui/wybor_statusu.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using O = OszacowanieWpisu;
using S = StatusWpisu;

// CZAS_EDYCJI lies 3600 after CZAS_UTWORZENIA, so an assertion on a stamp shows whether the code
// read the clock at creation or after the test advanced zegar.
constexpr PunktCzasu CZAS_UTWORZENIA = 1700000000;
constexpr PunktCzasu CZAS_EDYCJI = 1700003600;

// A record of the log, as the test compares it.
struct Rekord {
    // The activity kind as a plain integer, so expected logs are written as numbers such as 4 or
    // 0x10000, the raw values of the enum cast in rekordy.
    std::uint64_t rodzaj;
    PunktCzasu czas;
    // Null for an activity that is not an AktywnoscWpisu; otherwise the card it belongs to,
    // compared by address.
    const Wpis* wpis;
    // The defaulted comparison checks all three fields, so a record with the right kind but a
    // wrong time or card still fails.
    bool operator==(const Rekord&) const = default;
};

// gtest uses this to print each mismatching element readably instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Rekord& r)
{
    return os << "{kind " << r.rodzaj << ", time " << r.czas << ", card " << r.wpis << "}";
}

// Walks indices from 0 up to the list's count and appends in that order, so the result keeps the
// log's order. dynamic_cast separates card activities from the others, which get a null card. Each
// index below the count must yield an activity, since the pointer is dereferenced without a check.
std::vector<Rekord> rekordy(const AbstrakcyjnaListaAktywnosci& lista)
{
    std::vector<Rekord> w;
    for (std::uint64_t i = 0; i < lista.liczbaAktywnosci(); ++i) {
        const Aktywnosc* a = lista.pobierzAktywnoscOIndeksie(i);
        const auto* aw = dynamic_cast<const AktywnoscWpisu*>(a);
        w.push_back({static_cast<std::uint64_t>(a->typAktywnosci()), a->dataUtworzenia(), aw ? aw->wpis() : nullptr});
    }
    return w;
}

void usunOdlozone()
{
    // The null receiver delivers DeferredDelete to every object, which is how a deleteLater done
    // by a closing dialog takes effect in tests that run no event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class OknaWpisu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // English, so that the titles compared below, such as "New kanban card", match.
        ustawJezyk(QStringLiteral("en"));
        // The lambda captures this and reads zegar at each call instead of copying it once;
        // without that, later assignments to zegar would not reach the code under test.
        Narzedzia::ustawZegar([this] { return zegar; });
        dokument = std::make_unique<Dokument>(nullptr);
        rodzic = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The document and the parent widget go first, then deferred deletions are flushed, and
        // the clock is cleared last, so the next test starts with no window, document or clock of
        // this one.
        dokument.reset();
        rodzic.reset();
        usunOdlozone();
        Narzedzia::ustawZegar(nullptr);
    }

    // Gives the window the keyboard, as the user's click would.
    static void aktywuj(QWidget* okno)
    {
        // Without an active window the focus checks and key presses of the tests would have no
        // target.
        QApplication::setActiveWindow(okno);
        // An ASSERT here only leaves this helper; the failure is recorded but the calling test
        // carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    }

    // Releases the key after pressing it, where the focus lies.
    static void nacisnij(int klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // The key goes to whatever holds focus, so tests steer it by calling setFocus first; a
        // failed ASSERT returns from the helper only.
        QWidget* cel = QApplication::focusWidget();
        ASSERT_NE(cel, nullptr);
        QTest::keyClick(cel, static_cast<Qt::Key>(klawisz), mod);
    }

    // Makes a card in the given global list through the document and sets its title. The edit
    // tests later expect the log to hold only what OK writes, so neither this nor the direct
    // setters used on cards leave entries there.
    Wpis* karta(GlobalnaListaWpisow& lista, const QString& tytul)
    {
        Wpis* w = dokument->tworzWpisWGlobalnejLiscie(&lista);
        w->tytul(tytul);
        return w;
    }

    // Starts at CZAS_UTWORZENIA; the edit tests raise it to CZAS_EDYCJI just before OK.
    PunktCzasu zegar = CZAS_UTWORZENIA;
    std::unique_ptr<Dokument> dokument;
    std::unique_ptr<QWidget> rodzic;
};

// --------------------------------------------------------------- new card ---

TEST_F(OknaWpisu, NewCardFromTheInProgressListKeepsTheTitleAsTyped)
{
    // The dialog object is built once with a size, the parent and the document. wyswietl opens a
    // window preset to the given state, and the same object can open again after OK has closed the
    // window.
    OknoNowyWpis okno(650, 400, rodzic.get(), dokument.get());
    okno.wyswietl(S::rozpoczety);
    FormularzWpisu* f = okno.formularz();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(okno.okno()->isVisible());
    EXPECT_TRUE(okno.okno()->isModal());
    EXPECT_EQ(okno.okno()->windowTitle(), QStringLiteral("New kanban card"));
    EXPECT_EQ(f->wyborStatusu()->statusWpisu(), S::rozpoczety);
    // For the in-progress state both estimates start at punkty0. The second opening below shows
    // that for doOszacowania they start at doOszacowania instead, so the defaults follow the state
    // passed to wyswietl.
    EXPECT_EQ(f->oszacowaniePoczatkowe()->oszacowanieWpisu(), O::punkty0);
    EXPECT_EQ(f->oszacowanieAktualne()->oszacowanieWpisu(), O::punkty0);
    EXPECT_EQ(f->przyciskiTypu()->typWpisu(), TypWpisu::funkcjonalnosc);
    // OK stays disabled until the title holds something other than whitespace.
    EXPECT_FALSE(f->btOK()->isEnabled());

    // Three typed spaces keep OK disabled, yet the title " T " set next is saved with its spaces:
    // the check ignores blanks, but nothing is trimmed on save.
    QTest::keyClicks(f->elTytul(), QStringLiteral("   "));
    EXPECT_FALSE(f->btOK()->isEnabled()) << "a blank title cannot be confirmed";
    // setText instead of typing: the button follows any change of the text, not only key presses.
    f->elTytul()->setText(QStringLiteral(" T "));
    EXPECT_TRUE(f->btOK()->isEnabled());
    f->ebOpis()->setPlainText(QStringLiteral("line 1\nline 2"));
    f->btOK()->click();

    // The card goes to the in-progress list because its state is rozpoczety.
    ASSERT_EQ(dokument->globalnaListaWTrakcie.liczbaWpisow(), 1u);
    Wpis* w = dokument->globalnaListaWTrakcie.wpisOIndeksie(0);
    EXPECT_EQ(w->tytul(), QStringLiteral(" T "));
    EXPECT_EQ(w->opis(), QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(w->status(), S::rozpoczety);
    EXPECT_EQ(w->typWpisu(), TypWpisu::funkcjonalnosc);
    EXPECT_EQ(w->oszacowaniePoczatkowe(), O::punkty0);
    EXPECT_EQ(w->oszacowanieAktualne(), O::punkty0);
    // A fresh document hands out ID 1 and number 1 to its first card.
    EXPECT_EQ(w->IDWpisu(), 1u);
    EXPECT_EQ(w->nrWpisu(), 1u);
    EXPECT_EQ(w->dataUtworzenia(), CZAS_UTWORZENIA);
    EXPECT_TRUE(dokument->czyDokumentZmodyfikowany());
    // One record with the creation time appears both in the document's log and in the card's own
    // list, pointing at the same card.
    EXPECT_EQ(rekordy(dokument->aktywnosci), (std::vector<Rekord>{{1, CZAS_UTWORZENIA, w}}));
    EXPECT_EQ(rekordy(w->listaAktywnosci()), (std::vector<Rekord>{{1, CZAS_UTWORZENIA, w}}));
    // okno() turns null once OK has closed the window, while the OknoNowyWpis object stays usable
    // for the next opening.
    EXPECT_EQ(okno.okno(), nullptr) << "OK closes the dialog";

    // The next opening starts from an empty form again.
    okno.wyswietl(S::doOszacowania);
    // The form pointer is fetched again because the earlier window went away with OK.
    f = okno.formularz();
    EXPECT_EQ(f->elTytul()->text(), QString());
    EXPECT_EQ(f->ebOpis()->toPlainText(), QString());
    EXPECT_EQ(f->wyborStatusu()->statusWpisu(), S::doOszacowania);
    EXPECT_EQ(f->oszacowaniePoczatkowe()->oszacowanieWpisu(), O::doOszacowania);
    EXPECT_EQ(f->oszacowanieAktualne()->oszacowanieWpisu(), O::doOszacowania);
}

TEST_F(OknaWpisu, NewCardGoesIntoTheListOfTheStateChosenLast)
{
    OknoNowyWpis okno(650, 400, rodzic.get(), dokument.get());
    okno.wyswietl(S::nowy);
    FormularzWpisu* f = okno.formularz();
    f->elTytul()->setText(QStringLiteral("Release 2"));
    f->przyciskiTypu()->typWpisu(TypWpisu::wydanie);
    // The state is changed after opening with nowy, and the card lands in the archive list, so the
    // list follows the state at OK time, not the one wyswietl got.
    f->wyborStatusu()->statusWpisu(S::zarchiwizowany);
    f->btOK()->click();
    ASSERT_EQ(dokument->globalnaListaArchiwum.liczbaWpisow(), 1u);
    const Wpis* w = dokument->globalnaListaArchiwum.wpisOIndeksie(0);
    EXPECT_EQ(w->status(), S::zarchiwizowany);
    EXPECT_EQ(w->typWpisu(), TypWpisu::wydanie);
    EXPECT_EQ(w->oszacowanieAktualne(), O::punkty0);
    // The list of the opening state stays empty.
    EXPECT_EQ(dokument->globalnaListaNowe.liczbaWpisow(), 0u);
}

TEST_F(OknaWpisu, NewCardKeys)
{
    OknoNowyWpis okno(650, 400, rodzic.get(), dokument.get());
    // Each opening checks that the keyboard starts in the title field, so keys pressed right after
    // go into it.
    auto otworz = [&] {
        okno.wyswietl(S::nowy);
        aktywuj(okno.okno());
        EXPECT_EQ(QApplication::focusWidget(), okno.formularz()->elTytul());
    };
    otworz();

    // Return with OK disabled: consumed, nothing happens.
    nacisnij(Qt::Key_Return);
    EXPECT_NE(okno.okno(), nullptr);

    // Plain Return in the description makes a new line and creates nothing.
    FormularzWpisu* f = okno.formularz();
    // A title makes OK enabled, so the Return checks below test the focused widget, not a disabled
    // button.
    QTest::keyClicks(f->elTytul(), QStringLiteral("A"));
    f->ebOpis()->setFocus();
    nacisnij(Qt::Key_Return);
    // The newline stays in the description and is saved with the card below.
    EXPECT_EQ(f->ebOpis()->toPlainText(), QStringLiteral("\n"));
    // And in the state list it does nothing either.
    f->wyborStatusu()->cbStatus()->setFocus();
    nacisnij(Qt::Key_Return);
    // ASSERT here, since the Control+Return step below needs the dialog still open.
    ASSERT_NE(okno.okno(), nullptr);
    EXPECT_EQ(dokument->globalnaListaNowe.liczbaWpisow(), 0u);

    // Control+Return creates even from the description.
    f->ebOpis()->setFocus();
    nacisnij(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(okno.okno(), nullptr);
    ASSERT_EQ(dokument->globalnaListaNowe.liczbaWpisow(), 1u);
    EXPECT_EQ(dokument->globalnaListaNowe.wpisOIndeksie(0)->tytul(), QStringLiteral("A"));
    EXPECT_EQ(dokument->globalnaListaNowe.wpisOIndeksie(0)->opis(), QStringLiteral("\n"));

    // Plain Return in the title creates.
    otworz();
    // Reopening gives an empty form, so B is the whole title of the second card.
    QTest::keyClicks(okno.formularz()->elTytul(), QStringLiteral("B"));
    nacisnij(Qt::Key_Return);
    EXPECT_EQ(okno.okno(), nullptr);
    ASSERT_EQ(dokument->globalnaListaNowe.liczbaWpisow(), 2u);

    // Escape closes on release only; a held key (repeated presses) does nothing until then.
    otworz();
    QWidget* cel = QApplication::focusWidget();
    QTest::keyPress(cel, Qt::Key_Escape);
    // A KeyPress with the autorepeat flag set, as a held key sends, delivered straight to the
    // focused widget.
    QKeyEvent powtorzone(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(cel, &powtorzone);
    EXPECT_NE(okno.okno(), nullptr);
    QTest::keyRelease(cel, Qt::Key_Escape);
    // Only the release closes the window.
    EXPECT_EQ(okno.okno(), nullptr);
    // Escape created nothing: still the two cards made above.
    EXPECT_EQ(dokument->globalnaListaNowe.liczbaWpisow(), 2u);
}

// A project whose card counter cannot go higher makes no card: the error shows over the
// dialog, which stays open with what was typed.
TEST_F(OknaWpisu, NewCardRefusedWhenNoIDIsLeft)
{
    // With the last given ID at the maximum, the next ID would pass UINT64_MAX, so creating is
    // refused.
    dokument->ostatniIDWpisu = UINT64_MAX;
    OknoNowyWpis okno(650, 400, rodzic.get(), dokument.get());
    okno.wyswietl(S::nowy);
    FormularzWpisu* f = okno.formularz();
    f->elTytul()->setText(QStringLiteral("Kept"));
    f->btOK()->click();

    OknoKomunikatu* k = testy::jedynyKomunikat();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(k->tekst(), tlumacz("DOCUMENT_ERROR_NO_FREE_ID_OR_NUMBER"));
    // The message is parented to the dialog's window, so it shows over the dialog.
    EXPECT_EQ(k->parentWidget(), okno.okno());
    ASSERT_NE(okno.okno(), nullptr);
    EXPECT_TRUE(okno.okno()->isVisible());
    EXPECT_EQ(okno.formularz()->elTytul()->text(), QStringLiteral("Kept"));
    EXPECT_EQ(dokument->globalnaListaNowe.liczbaWpisow(), 0u);
    EXPECT_EQ(dokument->aktywnosci.liczbaAktywnosci(), 0u);
    // The refused attempt leaves the document unmodified.
    EXPECT_FALSE(dokument->czyDokumentZmodyfikowany());
    // The test answers the open message; usunOdlozone then deletes it, so the list of open
    // messages is empty.
    testy::odpowiedzKomunikatowi(AkcjaKomunikatu::ok);
    usunOdlozone();
    EXPECT_TRUE(OknoKomunikatu::otwarte().isEmpty());

    // The last ID is still given.
    dokument->ostatniIDWpisu = UINT64_MAX - 1;
    // One below the maximum, the next ID is UINT64_MAX itself and is still handed out; only a last
    // ID already at the maximum is refused. f is still valid because the window never closed after
    // the refusal.
    f->btOK()->click();
    EXPECT_EQ(okno.okno(), nullptr);
    ASSERT_EQ(dokument->globalnaListaNowe.liczbaWpisow(), 1u);
    EXPECT_EQ(dokument->globalnaListaNowe.wpisOIndeksie(0)->IDWpisu(), UINT64_MAX);
}

TEST_F(OknaWpisu, TheTitleFieldAsksForTheWidthOf46Letters)
{
    OknoNowyWpis okno(650, 400, rodzic.get(), dokument.get());
    QLineEdit* tytul = okno.formularz()->elTytul();
    const QFontMetrics fm = tytul->fontMetrics();
    // The hint is at least the advance of 46 'a' letters in the field's own font and less than
    // that of 48, so it tracks the font instead of a fixed pixel width.
    EXPECT_GE(tytul->sizeHint().width(), fm.horizontalAdvance(QString(46, u'a')));
    EXPECT_LT(tytul->sizeHint().width(), fm.horizontalAdvance(QString(48, u'a')));
}

// -------------------------------------------------------------- edit card ---

TEST_F(OknaWpisu, EditLoadsTheCardThroughTheRules)
{
    // The card is set up as done with estimates punkty2 and punkty3, leaving the log empty.
    Wpis* w = karta(dokument->globalnaListaZrobione, QStringLiteral("Done work"));
    w->status(S::zakonczony);
    w->oszacowaniePoczatkowe(O::punkty2);
    w->oszacowanieAktualne(O::punkty3);
    w->typWpisu(TypWpisu::blad);
    w->opis(QStringLiteral("what"));

    // The edit dialog also takes the card; its window exists at once but stays hidden until
    // wyswietl.
    OknoEdytujWpis okno(650, 400, rodzic.get(), dokument.get(), w);
    EXPECT_FALSE(okno.okno()->isVisible()) << "built hidden";
    okno.wyswietl();
    FormularzWpisu* f = okno.formularz();
    // Unlike the new-card dialog, the edit window is not modal.
    EXPECT_FALSE(okno.okno()->isModal());
    EXPECT_EQ(okno.okno()->windowTitle(), QStringLiteral("Edit kanban card"));
    EXPECT_EQ(f->elTytul()->text(), QStringLiteral("Done work"));
    EXPECT_EQ(f->ebOpis()->toPlainText(), QStringLiteral("what"));
    EXPECT_EQ(f->przyciskiTypu()->typWpisu(), TypWpisu::blad);
    EXPECT_EQ(f->wyborStatusu()->statusWpisu(), S::zakonczony);
    EXPECT_EQ(f->oszacowaniePoczatkowe()->oszacowanieWpisu(), O::punkty2);
    // The card holds punkty3 but the form shows punkty0: loading applies the same state rules as
    // editing.
    EXPECT_EQ(f->oszacowanieAktualne()->oszacowanieWpisu(), O::punkty0) << "done means 0 points";

    zegar = CZAS_EDYCJI;
    f->btOK()->click();
    // OK writes that rule back: the current estimate becomes punkty0, the modification time is the
    // advanced clock, and one record of kind 0x10000 is logged, the only value that differed.
    EXPECT_EQ(w->oszacowanieAktualne(), O::punkty0);
    EXPECT_EQ(w->dataModyfikacji(), CZAS_EDYCJI);
    EXPECT_EQ(rekordy(dokument->aktywnosci), (std::vector<Rekord>{{0x10000, CZAS_EDYCJI, w}}));
    EXPECT_EQ(okno.okno(), nullptr);
}

TEST_F(OknaWpisu, EditTitleAndStateInOneOk)
{
    // The card starts in the accepted list as nierozpoczety with both estimates punkty3.
    Wpis* w = karta(dokument->globalnaListaZaakceptowane, QStringLiteral("Old"));
    w->status(S::nierozpoczety);
    w->oszacowaniePoczatkowe(O::punkty3);
    w->oszacowanieAktualne(O::punkty3);
    OknoEdytujWpis okno(650, 400, rodzic.get(), dokument.get(), w);
    okno.wyswietl();
    FormularzWpisu* f = okno.formularz();
    f->elTytul()->setText(QStringLiteral(" New "));
    // A new state alone is enough to move the card on OK, from the accepted list to the
    // in-progress one.
    f->wyborStatusu()->statusWpisu(S::rozpoczety);
    zegar = CZAS_EDYCJI;
    f->btOK()->click();

    EXPECT_EQ(w->tytul(), QStringLiteral(" New "));
    EXPECT_EQ(w->status(), S::rozpoczety);
    EXPECT_EQ(w->globalnaListaWlasciciel(), &dokument->globalnaListaWTrakcie) << "the card moved";
    EXPECT_EQ(dokument->globalnaListaZaakceptowane.liczbaWpisow(), 0u);
    EXPECT_TRUE(dokument->czyDokumentZmodyfikowany());
    EXPECT_EQ(w->dataModyfikacji(), CZAS_EDYCJI);

    // Title first, then state, one time; each record made before its change.
    const std::vector<Rekord> oczekiwane{{4, CZAS_EDYCJI, w}, {32, CZAS_EDYCJI, w}};
    EXPECT_EQ(rekordy(dokument->aktywnosci), oczekiwane);
    EXPECT_EQ(rekordy(w->listaAktywnosci()), oczekiwane);
    const auto* tytul = dynamic_cast<const AktywnoscWpisu*>(dokument->aktywnosci.pobierzAktywnoscOIndeksie(0));
    const auto* status = dynamic_cast<const AktywnoscWpisu*>(dokument->aktywnosci.pobierzAktywnoscOIndeksie(1));
    ASSERT_TRUE(tytul && status);
    // Worked values: the title record carries "Old" as the title and " New " as the new value; the
    // state record, made after the title was written, already carries " New " together with the
    // old state nierozpoczety.
    EXPECT_EQ(tytul->tytulWpisu(), QStringLiteral("Old"));
    EXPECT_EQ(tytul->nowaWartoscJakoTekst(), QStringLiteral(" New "));
    EXPECT_EQ(status->tytulWpisu(), QStringLiteral(" New "));
    EXPECT_EQ(status->statusWpisu(), S::nierozpoczety);
}

TEST_F(OknaWpisu, EveryFieldIsWrittenBackInOrderWithItsRecord)
{
    Wpis* w = karta(dokument->globalnaListaNowe, QStringLiteral("Old"));
    OknoEdytujWpis okno(650, 400, rodzic.get(), dokument.get(), w);
    okno.wyswietl();
    FormularzWpisu* f = okno.formularz();
    // The fields are edited in an order (type, state, description, title) other than that of the
    // records below, so the expected log shows the order in which OK writes them, not the order of
    // editing.
    f->przyciskiTypu()->typWpisu(TypWpisu::infrastruktura);
    f->wyborStatusu()->statusWpisu(S::zakonczony); // both estimates become 0 points
    f->ebOpis()->setPlainText(QStringLiteral("desc"));
    f->elTytul()->setText(QStringLiteral("New"));
    zegar = CZAS_EDYCJI;
    f->btOK()->click();

    // The title record (kind 4, as the previous test shows) comes first and the state record (32)
    // comes after the 0x10000 one; all six are stamped with CZAS_EDYCJI.
    EXPECT_EQ(rekordy(dokument->aktywnosci), (std::vector<Rekord>{{4, CZAS_EDYCJI, w},
                                                                  {8, CZAS_EDYCJI, w},
                                                                  {16, CZAS_EDYCJI, w},
                                                                  {0x10000, CZAS_EDYCJI, w},
                                                                  {32, CZAS_EDYCJI, w},
                                                                  {2, CZAS_EDYCJI, w}}));
    // The state zakonczony moves the card into the done list.
    EXPECT_EQ(w->globalnaListaWlasciciel(), &dokument->globalnaListaZrobione);
    EXPECT_EQ(w->typWpisu(), TypWpisu::infrastruktura);
    EXPECT_EQ(w->oszacowaniePoczatkowe(), O::punkty0);
    EXPECT_EQ(w->oszacowanieAktualne(), O::punkty0);
    EXPECT_EQ(w->opis(), QStringLiteral("desc"));
}

TEST_F(OknaWpisu, OkWithoutChangesChangesNothing)
{
    Wpis* w = karta(dokument->globalnaListaWTrakcie, QStringLiteral("Same"));
    w->status(S::rozpoczety);
    w->oszacowaniePoczatkowe(O::punkty3);
    w->oszacowanieAktualne(O::punkty5);
    // The stamp before opening; after an OK with nothing changed it must stay, even though zegar
    // moves on.
    const PunktCzasu zmodyfikowano = w->dataModyfikacji();
    OknoEdytujWpis okno(650, 400, rodzic.get(), dokument.get(), w);
    okno.wyswietl();
    zegar = CZAS_EDYCJI;
    okno.formularz()->btOK()->click();
    // With no value changed, OK writes nothing: the document stays unmodified and the log empty.
    EXPECT_FALSE(dokument->czyDokumentZmodyfikowany());
    EXPECT_EQ(w->dataModyfikacji(), zmodyfikowano);
    EXPECT_EQ(dokument->aktywnosci.liczbaAktywnosci(), 0u);
    EXPECT_EQ(okno.okno(), nullptr) << "OK closes either way";
}

TEST_F(OknaWpisu, AnOpenEditKeepsWhatWasTypedAndAClosedOneReloads)
{
    Wpis* w = karta(dokument->globalnaListaNowe, QStringLiteral("Card"));
    OknoEdytujWpis okno(650, 400, rodzic.get(), dokument.get(), w);
    okno.wyswietl();
    aktywuj(okno.okno());
    // The window's address is kept to show that later calls bring the same window instead of a new
    // one.
    QWidget* pierwsze = okno.okno();
    okno.formularz()->elTytul()->setText(QStringLiteral("typed"));

    // Return is not the edit dialog's key.
    okno.formularz()->elTytul()->setFocus();
    nacisnij(Qt::Key_Return);
    EXPECT_EQ(okno.okno(), pierwsze);

    w->tytul(QStringLiteral("changed elsewhere"));
    // A second wyswietl while the window is open brings it up without reloading from the card, so
    // the typed text wins over the title changed elsewhere.
    okno.wyswietl();
    EXPECT_EQ(okno.okno(), pierwsze);
    EXPECT_EQ(okno.formularz()->elTytul()->text(), QStringLiteral("typed"));

    okno.formularz()->elTytul()->setFocus();
    // Escape closes the window and writes nothing back.
    nacisnij(Qt::Key_Escape);
    EXPECT_EQ(okno.okno(), nullptr);
    EXPECT_EQ(w->tytul(), QStringLiteral("changed elsewhere")) << "Escape writes nothing";
    // The closed window is deleted here, so the next wyswietl builds a new one.
    usunOdlozone();

    okno.wyswietl();
    // The new window is loaded from the card and shows its current title.
    EXPECT_EQ(okno.formularz()->elTytul()->text(), QStringLiteral("changed elsewhere"));

    // The close box closes it too.
    okno.okno()->close();
    EXPECT_EQ(okno.okno(), nullptr);
}

TEST_F(OknaWpisu, AnEditOpenDuringAMoveWritesItsStateBack)
{
    Wpis* w = karta(dokument->globalnaListaNowe, QStringLiteral("Card"));
    OknoEdytujWpis okno(650, 400, rodzic.get(), dokument.get(), w);
    okno.wyswietl();
    // Setting the state directly moves the card to the in-progress list at once, as the assertion
    // below shows.
    w->status(S::doWeryfikacji); // a drag or a workflow button meanwhile
    ASSERT_EQ(w->globalnaListaWlasciciel(), &dokument->globalnaListaWTrakcie);
    // The form still holds nowy, loaded when it opened, and OK writes that state back, so the card
    // returns to the new list: the form's state wins over a change made while it was open.
    okno.formularz()->btOK()->click();
    EXPECT_EQ(w->status(), S::nowy);
    EXPECT_EQ(w->globalnaListaWlasciciel(), &dokument->globalnaListaNowe);
}

} // namespace
