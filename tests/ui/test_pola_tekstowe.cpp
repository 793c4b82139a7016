/*
 * Checks that the text fields of the project, card, comment and in-place editors neither alter a
 * stored text the user leaves untouched nor reshape what the user types or pastes. SetUp gives the
 * fixture's card one link and one checklist item, so each test has exactly one of each to edit
 * through its in-place view. The first test writes each sample text into six fields and saves. It
 * then confirms every form without typing and expects no new activity record, no modified flag,
 * the same modification time and the same texts. The other tests type or paste through the
 * keyboard and compare what is stored.
 */
#include "karta_rozwinieta_fixture.h"

#include "core/komentarz.h"
#include "core/link.h"
#include "core/lista_kontrolna.h"
#include "ui/formularz_wpisu.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/okno_nowy_wpis.h"
#include "ui/okno_ostrzezen.h"
#include "ui/widok_elementu_listy_kontrolnej.h"
#include "ui/widok_linku.h"
#include "ui/widok_listy_kontrolnej.h"
#include "ui/widok_listy_linkow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

using namespace testy;

namespace {

// Stored texts that the editors show in forms of their own: line ends of other systems,
// a non-breaking space, line and paragraph separators, a name past a one-line editor's
// default limit.
const QString zapisaneTeksty[] = {
    QStringLiteral("a\r\nb"),   QStringLiteral("a\rb"),     QStringLiteral("a\u00a0b"),
    QStringLiteral("a\u2028b"), QStringLiteral("a\u2029b"), QStringLiteral("a\r\n\r\nb \u00a0\r"),
    QString(40000, u'n'),
};

class PolaTekstowe : public KartaRozwinietaTest {
protected:
    // The base setup runs first because dok() and wpis come from it; link and element are then the
    // only link and checklist item, which widokLinku and widokElementu find at index 0.
    void SetUp() override
    {
        KartaRozwinietaTest::SetUp();
        link = dok().linki.dodajLink(wpis, TypLinku::adresWWW, QStringLiteral("http://x"), QStringLiteral("x"));
        element = wpis->listaKontrolna().dodajElement(QStringLiteral("e"));
    }

    // Shows the about-project window, then looks it up by object name under the main window, so a
    // window created elsewhere gives null; callers assert on that.
    QWidget* oknoOProjekcie()
    {
        tablica->glowne->wyswietlOknoOProjekcie();
        return tablica->okno->findChild<QWidget*>(QStringLiteral("oknoOProjekcie"));
    }
    // Returns the edit window that the main window's list of edit windows shows for the fixture's
    // card.
    OknoEdytujWpis* edycjaWpisu() { return tablica->glowne->listaOkienEdycjiWpisow()->wyswietlOkno(wpis); }

    // Opens the in-place editor of an item view and confirms with Return.
    template <class Widok>
    void potwierdzWMiejscu(Widok* v, Akcja edycja, const QString& wpisany = {})
    {
        // An ASSERT inside a void helper returns from the helper only; the failure is recorded,
        // but the calling test goes on.
        ASSERT_NE(v, nullptr);
        wybierz(v, edycja);
        auto* e = znajdz<QLineEdit>(v, "_elNazwa");
        ASSERT_NE(e, nullptr);
        // Only a non-null text replaces the editor's content, with selectAll making the typed keys
        // overwrite it. The default null text confirms the value exactly as the editor loaded it.
        if (!wpisany.isNull()) {
            e->selectAll();
            QTest::keyClicks(e, wpisany);
        }
        QTest::keyClick(e, Qt::Key_Return);
        // Runs after Return so that the next lookup of views sees the state left by the
        // confirmation.
        przetworzUsuwanie();
    }
    WidokElementuListyKontrolnej* widokElementu(SzablonWidokuWpisuRozwiniety* s)
    {
        // SetUp added a single checklist item, so the first item view shows element.
        return widokiListy<WidokElementuListyKontrolnej, WidokListyKontrolnej>(s).at(0);
    }
    WidokLinku* widokLinku(SzablonWidokuWpisuRozwiniety* s)
    {
        return widokiListy<WidokLinku, WidokListyLinkow>(s).at(0);
    }

    Link* link = nullptr;
    ElementListyKontrolnej* element = nullptr;
};

TEST_F(PolaTekstowe, AStoredTextThroughAFormUntouchedStaysAsItWas)
{
    SzablonWidokuWpisuRozwiniety* s = rozwin();
    ASSERT_NE(s, nullptr);
    int numer = 0;
    for (const QString& t : zapisaneTeksty) {
        const std::string opis = "stored text " + std::to_string(numer++);
        dok().nazwaProjektu(t);
        dok().opisProjektu(t);
        wpis->tytul(t);
        wpis->opis(t);
        element->nazwa(t);
        link->nazwa(t);
        // Saved after the texts are set, so the unmodified check below reflects only what the
        // forms did.
        dok().zapiszPlik(sciezkaProjektu().toStdString());
        // The record count and modification time are taken after the save; any record or touch by
        // the forms would change them.
        const std::uint64_t rekordy = dok().aktywnosci.liczbaAktywnosci();
        const PunktCzasu data = wpis->dataModyfikacji();

        QWidget* o = oknoOProjekcie();
        ASSERT_NE(o, nullptr);
        // OK in every form with no field touched; a form that normalised a text on load would
        // write it back here.
        QTest::mouseClick(znajdz<QPushButton>(o, "_btOK"), Qt::LeftButton);
        edycjaWpisu()->formularz()->btOK()->click();
        potwierdzWMiejscu(widokElementu(s), Akcja::edytujElementListy);
        potwierdzWMiejscu(widokLinku(s), Akcja::edytujNazweLinku);

        EXPECT_EQ(dok().aktywnosci.liczbaAktywnosci(), rekordy) << opis;
        EXPECT_FALSE(dok().czyDokumentZmodyfikowany()) << opis;
        EXPECT_EQ(wpis->dataModyfikacji(), data) << opis;
        // Each of the six fields must equal t exactly; for example "a\r\nb" must not come back as
        // "a\nb".
        for (const QString& zapisany : {dok().nazwaProjektu(), dok().opisProjektu(), wpis->tytul(), wpis->opis(),
                                        element->nazwa(), link->nazwa()})
            EXPECT_EQ(zapisany, t) << opis;
    }
}

// What the user typed is kept as typed: a non-breaking space stays one, the editor's own
// paragraph and line separators become line feeds.
TEST_F(PolaTekstowe, TypedTextIsStoredAsTyped)
{
    const QString wpisany = QStringLiteral("x\u00a0y");
    const QString oczekiwany = QStringLiteral("x\u00a0y\nz\nw");
    // The ASSERT in this lambda returns from the lambda only, so a missing field skips the typing
    // but not the checks after it.
    const auto wpisz = [&](QPlainTextEdit* e) {
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, wpisany);
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, QStringLiteral("z"));
        QTest::keyClick(e, Qt::Key_Return, Qt::ShiftModifier); // a line separator
        QTest::keyClicks(e, QStringLiteral("w"));
    };

    OknoDodajKomentarz* k = tablica->glowne->listaOkienDodawaniaKomentarza()->wyswietlOkno(wpis);
    wpisz(znajdz<QPlainTextEdit>(k->okno(), "ebTrescKomentarza"));
    QTest::mouseClick(znajdz<QPushButton>(k->okno(), "btOK"), Qt::LeftButton);
    ASSERT_EQ(wpis->liczbaKomentarzy(), 1u);
    EXPECT_EQ(wpis->pobierzKomentarzOIndeksie(0)->tresc(), oczekiwany);

    OknoEdytujWpis* e = edycjaWpisu();
    wpisz(e->formularz()->ebOpis());
    e->formularz()->btOK()->click();
    EXPECT_EQ(wpis->opis(), oczekiwany);

    QWidget* o = oknoOProjekcie();
    ASSERT_NE(o, nullptr);
    wpisz(znajdz<QPlainTextEdit>(o, "_ebOpisProjektu"));
    QTest::mouseClick(znajdz<QPushButton>(o, "_btOK"), Qt::LeftButton);
    EXPECT_EQ(dok().opisProjektu(), oczekiwany);

    SzablonWidokuWpisuRozwiniety* s = rozwin();
    ASSERT_NE(s, nullptr);
    // One-line editors get only wpisany, because their Return confirms the edit instead of
    // breaking the line.
    potwierdzWMiejscu(widokElementu(s), Akcja::edytujElementListy, wpisany);
    potwierdzWMiejscu(widokLinku(s), Akcja::edytujNazweLinku, wpisany);
    EXPECT_EQ(element->nazwa(), wpisany);
    EXPECT_EQ(link->nazwa(), wpisany);

    // A stored text edited in place is stored as the editor then holds it.
    OknoEdytujWpis* e2 = edycjaWpisu();
    // The title changes while the window is open; hiding it and asking for the window again gives
    // a form that holds the new title.
    wpis->tytul(QStringLiteral("a\u00a0b"));
    e2->ukryj();
    e2 = edycjaWpisu();
    e2->formularz()->elTytul()->end(false);
    QTest::keyClicks(e2->formularz()->elTytul(), QStringLiteral("c"));
    e2->formularz()->btOK()->click();
    EXPECT_EQ(wpis->tytul(), QStringLiteral("a\u00a0bc"));
}

// A clipboard that holds no format at all (X11's, when nothing owns it) pastes nothing into any
// multi-line field that takes input, by the key or a drop; text pastes as plain text.
TEST_F(PolaTekstowe, APasteOfNothingInsertsNothingAndTextPastesAsPlainText)
{
    tablica->glowne->wyswietlOknoNowyWpis(StatusWpisu::nowy);
    OknoNowyWpis* nowy = tablica->glowne->findChild<OknoNowyWpis*>(QStringLiteral("oknoNowyWpis"));
    ASSERT_NE(nowy, nullptr);
    OknoDodajKomentarz* komentarz = tablica->glowne->listaOkienDodawaniaKomentarza()->wyswietlOkno(wpis);
    QWidget* oProjekcie = oknoOProjekcie();
    ASSERT_NE(oProjekcie, nullptr);
    // A warnings window built here on the main window; its multi-line field is one of the five
    // checked.
    OknoOstrzezen ostrzezenia(650, 400, tablica->okno);
    ostrzezenia.wyswietl();
    // Each field is paired with a label that names it in failure messages.
    const std::pair<const char*, QPlainTextEdit*> pola[] = {
        {"new card", nowy->formularz()->ebOpis()},
        {"edit card", edycjaWpisu()->formularz()->ebOpis()},
        {"add comment", znajdz<QPlainTextEdit>(komentarz->okno(), "ebTrescKomentarza")},
        {"about project", znajdz<QPlainTextEdit>(oProjekcie, "_ebOpisProjektu")},
        {"warnings", znajdz<QPlainTextEdit>(ostrzezenia.okno(), "_ebOstrzezenia")},
    };
    QClipboard* schowek = QGuiApplication::clipboard();
    for (const auto& [opis, pole] : pola) {
        ASSERT_NE(pole, nullptr) << opis;
        // Each field starts as "abc" with the cursor at the end, so anything pasted or dropped
        // would show as a suffix.
        pole->setPlainText(QStringLiteral("abc"));
        pole->moveCursor(QTextCursor::End);

        // A QMimeData with no formats at all; the clipboard takes ownership of it, as of every
        // object passed to setMimeData.
        schowek->setMimeData(new QMimeData);
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pole->toPlainText(), QStringLiteral("abc")) << opis;
        QMimeData nic;
        // The drop carries an empty QMimeData and goes straight to the viewport, the widget that
        // takes drops for a QPlainTextEdit.
        QDropEvent upuszczenie(QPointF(5, 5), Qt::CopyAction, &nic, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pole->viewport(), &upuszczenie);
        EXPECT_EQ(pole->toPlainText(), QStringLiteral("abc")) << opis << ", dropped";

        auto* tekst = new QMimeData;
        // HTML and plain text together: the expected "abcd\ne" shows the plain text was used, with
        // its line break and without the bold markup.
        tekst->setHtml(QStringLiteral("<b>d</b>"));
        tekst->setText(QStringLiteral("d\ne"));
        schowek->setMimeData(tekst);
        QTest::keyClick(pole, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(pole->toPlainText(), QStringLiteral("abcd\ne")) << opis;
    }
    // Cleared so that later tests do not find this test's text on the clipboard.
    schowek->clear();
}

} // namespace
