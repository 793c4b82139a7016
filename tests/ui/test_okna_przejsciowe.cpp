#include "glowne_okno_fixture.h"

#include "core/wpis.h"

#include <QApplication>
#include <QWindow>

namespace {

// Every window the program opens over the main window is a dialog the window manager keeps
// above the main window and places over it.
class OknaPrzejscioweTest : public GlowneOknoTest {
protected:
    // The program's one visible top-level window besides the main window.
    QWidget* otwarteOkno()
    {
        QWidget* znalezione = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != glowne_->okno() && !qobject_cast<OknoKomunikatu*>(w)) {
                EXPECT_EQ(znalezione, nullptr) << "two windows open";
                znalezione = w;
            }
        return znalezione;
    }

    void sprawdzPrzejsciowe(const char* nazwa)
    {
        SCOPED_TRACE(nazwa);
        QWidget* okno = otwarteOkno();
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->windowType(), Qt::Dialog);
        ASSERT_NE(okno->windowHandle(), nullptr);
        EXPECT_EQ(okno->windowHandle()->transientParent(), glowne_->okno()->windowHandle());
        const QPoint srodek = glowne_->okno()->frameGeometry().center();
        EXPECT_LE((okno->frameGeometry().center() - srodek).manhattanLength(), 4)
            << okno->frameGeometry().x() << "," << okno->frameGeometry().y();
        okno->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(OknaPrzejscioweTest, DialogsOpenCentredOverTheMainWindowAndStayAboveIt)
{
    GlowneOkno& g = tworz();
    // Inside the offscreen screen (800 by 600), so that nothing needs pulling back onto it.
    g.okno()->setGeometry(40, 30, 720, 520);
    Wpis* w = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);

    g.wyswietlOknoNowyWpis(StatusWpisu::nowy);
    sprawdzPrzejsciowe("new card");
    g.listaOkienEdycjiWpisow()->wyswietlOkno(w);
    sprawdzPrzejsciowe("edit card");
    g.listaOkienDodawaniaKomentarza()->wyswietlOkno(w);
    sprawdzPrzejsciowe("add comment");
}

} // namespace
