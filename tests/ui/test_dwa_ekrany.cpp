// The main window on two screens side by side (tests/CMakeLists.txt gives the offscreen
// platform a 1280x720 screen and a 1600x900 one to its right).

#include "glowne_okno_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

std::string tekst(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

} // namespace

// A window moved to the second screen and maximised at once (a drag there that ends at its top
// edge) stores the moved rectangle, starts again maximised on the second screen and
// un-maximises to the moved rectangle.
TEST_F(GlowneOknoTest, AWindowMovedToTheSecondScreenAndMaximisedAtOnceStartsThereAgain)
{
    const QList<QScreen*> ekrany = QGuiApplication::screens();
    ASSERT_EQ(ekrany.size(), 2);
    QScreen* drugi = ekrany[1];
    konf().dzialaniePoUruchomieniu = DzialaniePoUruchomieniu::wyswietlPustyProjekt;
    QWidget* okno = tworz().okno();
    ASSERT_EQ(okno->screen(), ekrany[0]);

    const QRect obszar = drugi->availableGeometry();
    okno->move(obszar.topLeft() + QPoint(120, 90));
    okno->resize(900, 500);
    const QRect wlasna(okno->pos(), okno->size());
    okno->setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QRect(okno->pos(), okno->size()) != wlasna; }));
    EXPECT_EQ(okno->screen(), drugi);
    glowne_->przedZamknieciem();
    EXPECT_EQ(konf().stanOkna, 2);
    EXPECT_EQ(tekst(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc)), tekst(wlasna));
    delete okno;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    okno = tworz().okno();
    ASSERT_TRUE(okno->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(okno->screen(), drugi);
    EXPECT_TRUE(obszar.contains(okno->frameGeometry())) << tekst(okno->frameGeometry()) << " on " << tekst(obszar);
    const QRect zmaksymalizowane = okno->frameGeometry();
    okno->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return okno->frameGeometry() != zmaksymalizowane; }));
    QApplication::processEvents();
    EXPECT_EQ(tekst(QRect(okno->pos(), okno->size())), tekst(wlasna));
    glowne_->przedZamknieciem();
    EXPECT_EQ(konf().stanOkna, 1);
    EXPECT_EQ(tekst(QRect(konf().oknoX, konf().oknoY, konf().oknoSzerokosc, konf().oknoWysokosc)), tekst(wlasna));
}
