// Takes the help pages' screenshots from the running program:
//   zrzuty_pomocy <output folder> <project.zelv> [scene...]
// It starts the program as zelvaro does (configuration, language, theme, main window with
// the project), then drives the real windows the way a user would (clicks, keys, context
// menus) and grabs them. Run by tools/zrzuty_pomocy.sh under Xvfb with a temporary
// configuration whose language decides the pictures' language; the script draws the
// callouts and writes res/help_img/.
//
// For every picture it writes <id>.png and, when the picture has callouts or must be made
// smaller, <id>.ann with one instruction a line:
//   box <x> <y> <w> <h> <n> <cx> <cy>   a frame round a part and callout n centred at cx,cy
//   frame <x> <y> <w> <h>               a frame without a number (a highlighted button)
//   width <w>                           scale the picture down to this width
// Coordinates are pixels of the PNG. A scene whose window or widget cannot be found ends
// the run with a message on standard error and exit status 1.

#include "app.h"
#include "core/dokument.h"
#include "core/globalna_lista_wpisow.h"
#include "core/konfiguracja.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/aplikacja.h"
#include "ui/glowne_okno.h"
#include "ui/widok_wpisu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Background of the margin added round a picture for callouts that lie outside it.
const QColor TLO_MARGINESU(0x2b, 0x29, 0x30);
// Each callout centre sits PROMIEN + 3 pixels beyond its frame, so the drawn circle clears the
// frame by 3 pixels. For a frame whose left edge is at x 100, an 'l' callout is centred at x 85.
constexpr int PROMIEN = 12; // callout radius, as the script draws it

// Every failed lookup ends here. The exception unwinds out of the scenes to the timer callback in
// main, which prints it and exits with status 1. Because it is noreturn, the lookup helpers can
// end after calling it without a return statement.
[[noreturn]] void blad(const QString& tekst)
{
    throw std::runtime_error(tekst.toStdString());
}

// QTest::qWait keeps processing events while it waits, so layouts, repaints and newly shown
// windows or menus are in place before the next lookup or grab.
void czekaj(int ms = 250)
{
    QTest::qWait(ms);
}

// Types the text into the widget key by key, as a keyboard would (QTest's own typing knows
// ASCII only).
void wpisz(QWidget* w, const QString& tekst)
{
    // Each character is sent as a press and a release that carry only the event text and key code
    // 0, delivered synchronously with sendEvent, so letters such as Polish diacritics reach the
    // widget's text input.
    for (const QChar znak : tekst) {
        QKeyEvent wcisniecie(QEvent::KeyPress, 0, Qt::NoModifier, QString(znak));
        QCoreApplication::sendEvent(w, &wcisniecie);
        QKeyEvent puszczenie(QEvent::KeyRelease, 0, Qt::NoModifier, QString(znak));
        QCoreApplication::sendEvent(w, &puszczenie);
    }
}

// Every rectangle in this file is in screen coordinates, so parts of different widgets, menus and
// windows can be united and compared directly.
QRect globalnie(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// A picture in screen coordinates: what was grabbed, where, and the callouts on it.
class Obraz {
public:
    // poczatek is the screen position of the pixmap's top-left pixel; zapisz subtracts it to turn
    // screen rectangles into PNG pixels.
    Obraz(const QPixmap& piksele, QPoint poczatek) : piksele_(piksele), poczatek_(poczatek) { }

    // The whole of a window or widget as it is drawn, parts out of view included.
    static Obraz widzetu(QWidget* w) { return Obraz(w->grab(), w->mapToGlobal(QPoint(0, 0))); }

    // A window with an open menu drawn over it at its place.
    static Obraz zMenu(QWidget* okno, QMenu* menu)
    {
        // A menu is its own top-level window, so grabbing the main window leaves it out. Both are
        // painted onto a canvas covering their union, with gaps filled by the margin colour. A
        // window at (0,0) of 1040×420 and a menu at (300,380) of 200×150 give a 1040×530 canvas,
        // with the menu painted at (300,380).
        const QRect ro = globalnie(okno);
        const QRect rm = menu->geometry();
        const QRect razem = ro | rm;
        QPixmap p(razem.size());
        p.fill(TLO_MARGINESU);
        QPainter malarz(&p);
        malarz.drawPixmap(ro.topLeft() - razem.topLeft(), okno->grab());
        malarz.drawPixmap(rm.topLeft() - razem.topLeft(), menu->grab());
        malarz.end();
        return Obraz(p, razem.topLeft());
    }

    // Keeps the part inside r (screen coordinates); parts of r beyond the picture are
    // filled with the margin colour.
    void przytnij(const QRect& r)
    {
        // The old pixels are painted at their offset from r's corner, so r may be smaller than the
        // picture (a crop) or reach beyond it (a margin). A picture at (0,0) cut to an r that
        // starts at (94,194) is painted at (-94,-194).
        QPixmap p(r.size());
        p.fill(TLO_MARGINESU);
        QPainter malarz(&p);
        malarz.drawPixmap(poczatek_ - r.topLeft(), piksele_);
        malarz.end();
        piksele_ = p;
        poczatek_ = r.topLeft();
    }

    QRect obszar() const { return QRect(poczatek_, piksele_.size()); }

    // A frame round r with callout n on side `strona` ('l', 'r', 't', 'b') of it.
    void odnosnik(const QRect& r, int n, char strona)
    {
        // The frame is widened by 2 pixels so it is drawn round the part rather than over it. Any
        // side character other than 'l', 'r' or 't' puts the callout below.
        const QRect ramka = r.adjusted(-2, -2, 2, 2);
        QPoint s;
        switch (strona) {
        case 'l': s = QPoint(ramka.left() - PROMIEN - 3, ramka.center().y()); break;
        case 'r': s = QPoint(ramka.right() + PROMIEN + 3, ramka.center().y()); break;
        case 't': s = QPoint(ramka.center().x(), ramka.top() - PROMIEN - 3); break;
        default: s = QPoint(ramka.center().x(), ramka.bottom() + PROMIEN + 3); break;
        }
        odnosniki_.push_back({ramka, n, s});
    }

    // Number 0 marks a plain frame: zapisz writes it as a frame line, and objmijOdnosniki makes no
    // room for a circle.
    void wyroznij(const QRect& r) { odnosniki_.push_back({r.adjusted(-2, -2, 2, 2), 0, {}}); }

    // Zero, the default, means no width line is written and the script keeps the picture's size.
    void ustawSzerokosc(int szerokosc) { szerokosc_ = szerokosc; }

    // Grows the picture by the margin colour so that every callout lies inside it.
    void objmijOdnosniki(int zapas = 4)
    {
        // The area grows to take in each frame plus zapas and, for numbered callouts, a square
        // reaching about PROMIEN + zapas round the centre. A card whose top is at 4 gets a frame
        // at 2 and a 't' callout centred at -13, so the picture grows up to about -29. Because r
        // contains the current area, przytnij here only adds margin and never cuts.
        QRect r = obszar();
        for (const auto& o : odnosniki_) {
            r |= o.ramka.adjusted(-zapas, -zapas, zapas, zapas);
            if (o.numer)
                r |= QRect(o.srodek, QSize())
                         .adjusted(-PROMIEN - zapas, -PROMIEN - zapas, PROMIEN + zapas, PROMIEN + zapas);
        }
        if (r != obszar())
            przytnij(r);
    }

    // Writes the PNG, then the .ann with the frames in the order they were added and the width
    // line last. Frame and centre coordinates are shifted by the picture's screen origin into PNG
    // pixels.
    void zapisz(const QString& katalog, const QString& id) const
    {
        const QString png = katalog + u'/' + id + QStringLiteral(".png");
        if (!piksele_.save(png, "PNG"))
            blad(QStringLiteral("cannot write ") + png);
        const QString sciezkaAnn = katalog + u'/' + id + QStringLiteral(".ann");
        // An .ann left by an earlier run is removed first, so a picture that now has no callouts
        // and no width does not keep stale instructions.
        QFile::remove(sciezkaAnn);
        if (odnosniki_.empty() && szerokosc_ == 0)
            return;
        QFile ann(sciezkaAnn);
        if (!ann.open(QIODevice::WriteOnly | QIODevice::Text))
            blad(QStringLiteral("cannot write ") + sciezkaAnn);
        for (const auto& o : odnosniki_) {
            const QRect r = o.ramka.translated(-poczatek_);
            QString linia =
                o.numer ? QStringLiteral("box %1 %2 %3 %4 %5 %6 %7\n")
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height())
                              .arg(o.numer)
                              .arg(o.srodek.x() - poczatek_.x())
                              .arg(o.srodek.y() - poczatek_.y())
                        : QStringLiteral("frame %1 %2 %3 %4\n").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            ann.write(linia.toUtf8());
        }
        if (szerokosc_)
            ann.write(QStringLiteral("width %1\n").arg(szerokosc_).toUtf8());
    }

private:
    // ramka and srodek stay in screen coordinates until zapisz; numer is the callout's number, or
    // 0 for a plain frame.
    struct Odnosnik {
        QRect ramka;
        int numer;
        QPoint srodek;
    };
    QPixmap piksele_;
    // Once a margin has been added above or to the left, this may be negative.
    QPoint poczatek_;
    std::vector<Odnosnik> odnosniki_;
    int szerokosc_ = 0;
};

// Drives the main window through the scenes. Each scene puts the windows into a state, grabs an
// Obraz, marks it and writes it to katalog_ under the id that uruchom chooses.
class Sceny {
public:
    Sceny(GlowneOkno* glowne, QString katalog) : g_(glowne), katalog_(std::move(katalog))
    {
        // With no configuration instance, the pictures are taken in English.
        pl_ = Konfiguracja::instancja() && Konfiguracja::instancja()->jezyk == "pl";
    }

    // nazwa is the name accepted on the command line; zrob is the member function that takes the
    // picture and writes it under the chosen id.
    struct Scena {
        const char* nazwa;
        const char* idEn; // nullptr: the picture has no text and is taken in English only
        const char* idPl;
        void (Sceny::*zrob)(const QString& id);
    };

    static const std::vector<Scena>& wszystkie();

    // An empty selection runs every scene in the table's order; names that are not in the table
    // select nothing and are not reported. Example: "pasek_nowy" in an English run writes
    // doc_int_toolbar_new_project_selected, and in a Polish run it is skipped.
    void uruchom(const QStringList& wybrane)
    {
        for (const Scena& s : wszystkie()) {
            if (!wybrane.isEmpty() && !wybrane.contains(QString::fromLatin1(s.nazwa)))
                continue;
            const char* id = s.idEn ? (pl_ ? s.idPl : s.idEn) : s.idPl;
            if (!s.idEn && pl_)
                continue;
            // Resetting before every scene keeps each picture independent of the scenes run before
            // it, whatever subset is selected.
            przywrocTablice();
            // The id is flushed before the scene runs, so the caller can see which picture was
            // being taken if the scene then fails.
            std::printf("%s\n", id);
            std::fflush(stdout);
            (this->*s.zrob)(QString::fromLatin1(id));
        }
    }

private:
    // ------------------------------------------------------------- lookups --

    QWidget* okno() const { return g_->okno(); }

    // Searches all descendants by object name and returns the first visible one, so hidden widgets
    // with the same name are passed over. If none is visible, the run ends.
    template <typename T = QWidget>
    T* widzet(QWidget* w, const char* id) const
    {
        for (T* x : w->findChildren<T*>(QString::fromLatin1(id)))
            if (x->isVisible())
                return x;
        blad(QStringLiteral("no visible widget ") + QString::fromLatin1(id) + QStringLiteral(" in ") + w->objectName());
    }

    // The open top-level window titled by the key's text.
    QWidget* oknoOTytule(const char* klucz) const
    {
        // Compares against the translated text of the key, so the same lookup finds the window in
        // either language.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == tlumacz(klucz))
                return w;
        blad(QStringLiteral("no open window titled ") + tlumacz(klucz));
    }

    QMenu* otwarteMenu() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                return m;
        blad(QStringLiteral("no open menu"));
    }

    // Right click at the point (the widget's coordinates), as the mouse would.
    QMenu* menuKontekstowe(QWidget* w, QPoint p)
    {
        // The event carries the reason Mouse and both the local and the global point, as a real
        // right click would. After the wait, the menu is looked up among the top-level widgets.
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QCoreApplication::sendEvent(w, &e);
        czekaj();
        return otwarteMenu();
    }

    // Closes every visible menu, not just one, so no menu is left open when the next scene starts.
    void zamknijMenu()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible())
                m->close();
        czekaj(100);
    }

    // Looks the card up in the document's six lists rather than on the board, so it is found even
    // when its list is hidden. The first card with that number wins.
    Wpis* karta(std::uint64_t numer) const
    {
        Dokument* d = g_->dokument();
        for (GlobalnaListaWpisow* l :
             {&d->globalnaListaArchiwum, &d->globalnaListaZrobione, &d->globalnaListaWTrakcie,
              &d->globalnaListaZaakceptowane, &d->globalnaListaNowe, &d->globalnaListaUsuniete})
            for (std::uint64_t i = 0; i < l->liczbaWpisow(); ++i)
                if (l->wpisOIndeksie(i)->nrWpisu() == numer)
                    return l->wpisOIndeksie(i);
        blad(QStringLiteral("no card #%1 in the demonstration project").arg(numer));
    }

    // Only a visible view counts, so a card whose list is hidden cannot be found here.
    WidokWpisu* widokKarty(std::uint64_t numer) const
    {
        for (WidokWpisu* w : okno()->findChildren<WidokWpisu*>())
            if (w->isVisible() && w->wpis() && w->wpis()->nrWpisu() == numer)
                return w;
        blad(QStringLiteral("no view of card #%1 on the board").arg(numer));
    }

    // After the expander click, the view is looked up afresh instead of reusing the old pointer.
    // It is then checked again, so a card that stays folded ends the run.
    WidokWpisu* rozwinietaKarta(std::uint64_t numer)
    {
        WidokWpisu* w = widokKarty(numer);
        if (w->czyZwiniety()) {
            QTest::mouseClick(widzet<QAbstractButton>(w, "rozwijacz"), Qt::LeftButton);
            czekaj();
            w = widokKarty(numer);
        }
        if (w->czyZwiniety())
            blad(QStringLiteral("card #%1 does not expand").arg(numer));
        return w;
    }

    // Matches the exact class name from the meta-object, so subclasses of klasa are not found; the
    // first visible match is returned.
    QWidget* zKlasy(QWidget* w, const char* klasa) const
    {
        for (QWidget* x : w->findChildren<QWidget*>())
            if (x->isVisible() && QLatin1String(x->metaObject()->className()) == QLatin1String(klasa))
                return x;
        blad(QStringLiteral("no visible ") + QString::fromLatin1(klasa));
    }

    // ---------------------------------------------------------- board state --

    void rozmiarOkna(int szerokosc, int wysokosc)
    {
        // showNormal undoes a maximised state so that the move and resize take effect. Placing the
        // window at (0,0) keeps its screen position the same for every scene.
        okno()->showNormal();
        okno()->move(0, 0);
        okno()->resize(szerokosc, wysokosc);
        czekaj();
    }

    // Each toggle is clicked only when its checked state differs from the wanted one, so repeating
    // a call changes nothing, and lists not named are left as they are. findChild is used because
    // the toggle need not be visible.
    void pokazListy(std::initializer_list<std::pair<const char*, bool>> listy)
    {
        for (const auto& [id, widoczna] : listy) {
            auto* przelacznik = okno()->findChild<QAbstractButton*>(QString::fromLatin1(id));
            if (!przelacznik)
                blad(QStringLiteral("no list toggle ") + QString::fromLatin1(id));
            if (przelacznik->isChecked() != widoczna)
                QTest::mouseClick(przelacznik, Qt::LeftButton);
        }
        czekaj();
    }

    // Every scene starts from the board as the program shows it at start: the four lists,
    // every card folded, no window or menu open, no filter.
    void przywrocTablice()
    {
        // The order is: menus first, then every other visible top-level window (such as dialogs
        // left by the previous scene), then the filter, the lists, the folding and finally the
        // size.
        zamknijMenu();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != okno() && w->isVisible())
                w->close();
        czekaj(100);
        auto* filtr = okno()->findChild<QLineEdit*>(QStringLiteral("elFiltrTekstowy"));
        if (filtr && !filtr->text().isEmpty())
            filtr->clear();
        pokazListy({{"cbPokazArchiwum", false},
                    {"cbPokazZrobione", true},
                    {"cbPokazWTrakcie", true},
                    {"cbPokazZaakceptowane", true},
                    {"cbPokazNowe", true},
                    {"cbPokazUsuniete", false}});
        // Expanded views are folded through ustawSzablonZwiniety; views that are already folded
        // are not touched.
        for (WidokWpisu* w : okno()->findChildren<WidokWpisu*>())
            if (!w->czyZwiniety())
                w->ustawSzablonZwiniety();
        rozmiarOkna(1100, 560);
    }

    // Starts from an empty QRect, whose union with a rectangle is that rectangle. Every id must
    // name a visible widget, or the run ends.
    QRect razem(QWidget* rodzic, std::initializer_list<const char*> ids) const
    {
        QRect r;
        for (const char* id : ids)
            r |= globalnie(widzet(rodzic, id));
        return r;
    }

    // ---------------------------------------------------------------- scenes --

    void glowneOkno(const QString& id)
    {
        // Each pair of ids spans a group of controls from its first to its last, so one numbered
        // frame covers the whole group.
        rozmiarOkna(1040, 540);
        Obraz o = Obraz::widzetu(okno());
        o.odnosnik(razem(okno(), {"ibNowyProjekt", "ibZapiszProjektJako"}), 1, 't');
        o.odnosnik(razem(okno(), {"ibOProjekcie", "ibAktywnosci"}), 2, 't');
        o.odnosnik(globalnie(widzet(okno(), "ibNowyWpis")), 3, 't');
        o.odnosnik(razem(okno(), {"ibKonfiguracja", "ibPomoc"}), 4, 't');
        o.odnosnik(razem(okno(), {"cbPokazArchiwum", "cbPokazUsuniete"}), 5, 't');
        o.odnosnik(razem(okno(), {"twNazwaProjektu", "twPostepProjektu"}), 6, 'r');
        o.odnosnik(razem(okno(), {"ibFiltruj", "icbFiltrPokazKamienMilowy"}), 7, 'l');
        QWidget* nowe = widzet(okno(), "oknoWpisowNowe");
        o.odnosnik(globalnie(widzet(nowe, "DOCK_WINDOW_CAPTION_PANEL")), 8, 'b');
        o.odnosnik(globalnie(widokKarty(4)), 9, 'b');
        o.objmijOdnosniki();
        o.zapisz(katalog_, id);
    }

    void kartaSzybkaPomoc(const QString& id)
    {
        // The picture is first cut to card #5 with a 6-pixel border. objmijOdnosniki then adds
        // margin for the callouts that fall outside the card.
        WidokWpisu* w = widokKarty(5);
        Obraz o = Obraz::widzetu(okno());
        o.przytnij(globalnie(w).adjusted(-6, -6, 6, 6));
        o.odnosnik(globalnie(widzet(w, "rozwijacz")), 1, 'l');
        o.odnosnik(razem(w, {"typWpisu", "imgOszacowanie"}), 2, 't');
        o.odnosnik(razem(w, {"imgCzyJestOpis", "imgCzyJestLinkLubPlik"}), 3, 't');
        o.odnosnik(globalnie(widzet(w, "btnPrzyciskStatusRozpoczetyZakoncz")), 4, 'r');
        o.odnosnik(globalnie(widzet(w, "twTytul")), 5, 'l');
        o.odnosnik(globalnie(zKlasy(w, "DolnyPasekIkonSzablonuWpisu")), 6, 'r');
        o.objmijOdnosniki();
        o.zapisz(katalog_, id);
    }

    void prostaTablica(const QString& id)
    {
        // Hiding the accepted list leaves three lists; przywrocTablice brings it back before the
        // next scene.
        pokazListy({{"cbPokazZaakceptowane", false}});
        rozmiarOkna(860, 420);
        Obraz::widzetu(okno()).zapisz(katalog_, id);
    }

    void szescList(const QString& id)
    {
        // The archive and deleted lists, shown beside the four default ones, make six.
        pokazListy({{"cbPokazArchiwum", true}, {"cbPokazUsuniete", true}});
        // Wide enough for whole cards, then made smaller for the page.
        rozmiarOkna(1560, 520);
        Obraz o = Obraz::widzetu(okno());
        o.ustawSzerokosc(1000);
        o.zapisz(katalog_, id);
    }

    // The toolbar's buttons, one highlighted.
    void pasekNarzedzi(const QString& id, const char* przycisk)
    {
        // Cut to the span from the first toolbar button to the help button with a small border,
        // then one button is framed without a number.
        Obraz o = Obraz::widzetu(okno());
        const QRect pasek = razem(okno(), {"ibNowyProjekt", "ibPomoc"});
        o.przytnij(pasek.adjusted(-6, -4, 6, 4));
        o.wyroznij(globalnie(widzet(okno(), przycisk)));
        o.zapisz(katalog_, id);
    }
    void pasekNowy(const QString& id) { pasekNarzedzi(id, "ibNowyProjekt"); }
    void pasekWczytaj(const QString& id) { pasekNarzedzi(id, "ibWczytajProjekt"); }
    void pasekZapisz(const QString& id) { pasekNarzedzi(id, "ibZapiszProjekt"); }
    void pasekZapiszJako(const QString& id) { pasekNarzedzi(id, "ibZapiszProjektJako"); }
    void pasekOProjekcie(const QString& id) { pasekNarzedzi(id, "ibOProjekcie"); }

    void filtr(const QString& id)
    {
        // The filter text "#5" is typed key by key, as a user would type it; przywrocTablice
        // clears it before the next scene.
        auto* pole = widzet<QLineEdit>(okno(), "elFiltrTekstowy");
        wpisz(pole, QStringLiteral("#5"));
        czekaj();
        Obraz o = Obraz::widzetu(okno());
        o.przytnij(razem(okno(), {"ibFiltruj", "icbFiltrPokazKamienMilowy"}).adjusted(-6, -4, 6, 4));
        o.zapisz(katalog_, id);
    }

    QWidget* oknoOProjekcie()
    {
        // Opened through the main window's own method, then found by its translated title.
        g_->wyswietlOknoOProjekcie();
        czekaj();
        return oknoOTytule("ABOUT_PROJECT_WIN_TITLE");
    }

    void oProjekcie(const QString& id) { Obraz::widzetu(oknoOProjekcie()).zapisz(katalog_, id); }

    void oProjekcieUstawienia(const QString& id)
    {
        QWidget* w = oknoOProjekcie();
        // The second tab (index 1) is the one this scene pictures as the settings.
        widzet<QTabWidget>(w, "_tabsZakladki")->setCurrentIndex(1);
        czekaj();
        Obraz::widzetu(w).zapisz(katalog_, id);
    }

    void dodajKarte(const QString& id)
    {
        rozmiarOkna(1040, 420);
        QWidget* nowe = widzet(okno(), "oknoWpisowNowe");
        QWidget* tresc = widzet(nowe, "przewijaczWpisow");
        // A right click under the list's cards.
        const QPoint punkt(tresc->width() / 3, tresc->height() - 70);
        // The click point is given in the list window's coordinates, mapped from the scroll area,
        // because the event is sent to the list window itself.
        QMenu* menu = menuKontekstowe(nowe, tresc->mapTo(nowe, punkt));
        Obraz o = Obraz::zMenu(okno(), menu);
        // The crop keeps the window's rectangle, stretched down to 12 pixels below the menu, which
        // may open past the window's bottom edge.
        QRect r = globalnie(okno());
        r.setBottom(menu->geometry().bottom() + 12);
        o.przytnij(r);
        o.odnosnik(globalnie(widzet(okno(), "ibNowyWpis")), 1, 'b');
        o.odnosnik(globalnie(widzet(nowe, "_addButton")), 2, 'l');
        o.odnosnik(menu->geometry(), 3, 'l');
        o.objmijOdnosniki();
        o.zapisz(katalog_, id);
    }

    void oknoNowejKarty(const QString& id)
    {
        // Opened for status New; the typed title and description are never confirmed, so the
        // project is not changed.
        g_->wyswietlOknoNowyWpis(StatusWpisu::nowy);
        czekaj();
        QWidget* w = oknoOTytule("NEW_STORY_WIN_TITLE");
        wpisz(widzet<QLineEdit>(w, "elTytul"),
              pl_ ? QStringLiteral("Eksport statystyk do CSV") : QStringLiteral("Export the statistics as CSV"));
        QWidget* opis = widzet(w, "ebOpis");
        wpisz(opis, pl_ ? QStringLiteral("Jeden wiersz na listę, kolumny jak w oknie statystyk.")
                        : QStringLiteral("One row per list, the columns as in the statistics window."));
        czekaj();
        Obraz::widzetu(w).zapisz(katalog_, id);
    }

    void kartaZwinieta(const QString& id)
    {
        Obraz o = Obraz::widzetu(okno());
        o.przytnij(globalnie(widokKarty(5)).adjusted(-4, -4, 4, 4));
        o.zapisz(katalog_, id);
    }

    void kartaRozwinieta(const QString& id)
    {
        // The taller window gives the expanded card room, and the view's own grab also draws any
        // part of it that is out of view.
        rozmiarOkna(1100, 1000);
        Obraz::widzetu(rozwinietaKarta(5)).zapisz(katalog_, id);
    }

    void menuKarty(const QString& id)
    {
        WidokWpisu* w = widokKarty(1);
        QWidget* tytul = widzet(w, "twTytul");
        // A right click a third of the way across the title of card #1, in its folded form.
        QMenu* menu = menuKontekstowe(tytul, QPoint(tytul->width() / 3, tytul->height() / 2));
        Obraz o = Obraz::zMenu(okno(), menu);
        o.przytnij((globalnie(w) | menu->geometry()).adjusted(-6, -6, 6, 6));
        o.zapisz(katalog_, id);
    }

    // The checklist part of an expanded card, from its header to the add button or panel.
    QRect listaKontrolna(WidokWpisu* w)
    {
        // Spans the checklist's header and items down to either the add button or, once it has
        // been clicked, the add panel shown instead. It then takes the card's full width, with 6
        // pixels above and below.
        QRect r = globalnie(widzet(w, "twListaKontrolnaTytul"));
        r |= globalnie(zKlasy(w, "WidokListyKontrolnej"));
        // Uses findChild instead of widzet because, when the button is hidden, the code must fall
        // back to the panel rather than end the run.
        if (QWidget* panel = w->findChild<QWidget*>(QStringLiteral("btnDodajElementListyKontrolnej"));
            panel && panel->isVisible())
            r |= globalnie(panel);
        else
            r |= globalnie(zKlasy(w, "PanelDodajElementListyKontrolnej"));
        r.setLeft(globalnie(w).left());
        r.setRight(globalnie(w).right());
        return r.adjusted(0, -6, 0, 6);
    }

    void listaKontrolnaDodaj(const QString& id)
    {
        rozmiarOkna(1100, 1000);
        WidokWpisu* w = rozwinietaKarta(5);
        // Clicking the add button opens the panel, whose name field then receives the text;
        // nothing is confirmed.
        QTest::mouseClick(widzet<QAbstractButton>(w, "btnDodajElementListyKontrolnej"), Qt::LeftButton);
        czekaj();
        QWidget* panel = zKlasy(w, "PanelDodajElementListyKontrolnej");
        wpisz(widzet<QLineEdit>(panel, "_elNazwa"),
              pl_ ? QStringLiteral("Opisać skróty w pomocy") : QStringLiteral("Describe the keys in the help"));
        czekaj();
        Obraz o = Obraz::widzetu(okno());
        o.przytnij(listaKontrolna(w));
        o.zapisz(katalog_, id);
    }

    void listaKontrolnaMenu(const QString& id)
    {
        rozmiarOkna(1100, 1000);
        WidokWpisu* w = rozwinietaKarta(5);
        // The first visible checklist item of card #5, right-clicked a quarter of the way across.
        auto* element = widzet<QCheckBox>(w, "_chbxElemListKontr");
        QMenu* menu = menuKontekstowe(element, QPoint(element->width() / 4, element->height() / 2));
        Obraz o = Obraz::zMenu(okno(), menu);
        o.przytnij((listaKontrolna(w) | menu->geometry()).adjusted(-6, -6, 6, 6));
        o.zapisz(katalog_, id);
    }

    void oknoDodajLink(const QString& id)
    {
        // The target is built from the project file's folder. The file-link and relative-path
        // options are chosen before typing, so the window shows a relative file link for card #4.
        const QString projekt = QString::fromStdString(g_->dokument()->nazwaPlikuProjektu());
        g_->listaOkienDodawaniaLinkow()->wyswietlOkno(karta(4));
        czekaj();
        QWidget* w = oknoOTytule("ADD_LINK_WIN_TITLE");
        QTest::mouseClick(widzet<QAbstractButton>(w, "rbLinkDoPliku"), Qt::LeftButton);
        QTest::mouseClick(widzet<QAbstractButton>(w, "rbSciezkaRelatywna"), Qt::LeftButton);
        wpisz(widzet<QLineEdit>(w, "elCel"),
              QFileInfo(projekt).absolutePath() + QStringLiteral("/docs/chart-colours.odt"));
        wpisz(widzet<QLineEdit>(w, "elWyswietlanaNazwa"),
              pl_ ? QStringLiteral("Paleta kolorów wykresów") : QStringLiteral("Chart colour palette"));
        czekaj();
        Obraz::widzetu(w).zapisz(katalog_, id);
    }

    void oknoDodajPlik(const QString& id)
    {
        // The file-store window for card #4, filled in but never confirmed.
        g_->listaOkienDodawaniaPlikowDoFStore()->wyswietlOkno(karta(4));
        czekaj();
        QWidget* w = oknoOTytule("ADD_FILE_WIN_TITLE");
        wpisz(widzet<QLineEdit>(w, "elCel"), QDir::homePath() + QStringLiteral("/Documents/mockup.png"));
        wpisz(widzet<QLineEdit>(w, "elWyswietlanaNazwa"),
              pl_ ? QStringLiteral("Projekt wykresu") : QStringLiteral("Chart mock-up"));
        czekaj();
        Obraz::widzetu(w).zapisz(katalog_, id);
    }

    void menuPliku(const QString& id)
    {
        rozmiarOkna(1100, 1000);
        WidokWpisu* w = rozwinietaKarta(7);
        // Only visible link rows count. The last one is taken as the stored file, and fewer than
        // two rows end the run.
        QList<QWidget*> linki;
        for (QWidget* l : w->findChildren<QWidget*>(QStringLiteral("_urlLink")))
            if (l->isVisible())
                linki << l;
        if (linki.size() < 2)
            blad(QStringLiteral("card #7 shows no stored file"));
        QWidget* plik = linki.back();
        QMenu* menu = menuKontekstowe(plik, QPoint(plik->width() / 4, plik->height() / 2));
        Obraz o = Obraz::zMenu(okno(), menu);
        // The crop joins the links header, the first and the chosen row, and the menu; its left
        // edge reaches at least the card's left edge.
        QRect r = globalnie(widzet(w, "twLinkiTytul")) | globalnie(linki.front()) | globalnie(plik) | menu->geometry();
        r.setLeft(std::min(r.left(), globalnie(w).left()));
        o.przytnij(r.adjusted(-6, -6, 6, 6));
        o.zapisz(katalog_, id);
    }

    // The main window found in main; Sceny does not own it.
    GlowneOkno* g_;
    QString katalog_;
    bool pl_ = false;
};

// Built once, on the first call; the table's order is the order in which scenes run.
const std::vector<Sceny::Scena>& Sceny::wszystkie()
{
    static const std::vector<Scena> lista = {
        {"glowne_okno", "doc_eng_main_window_quick_help", "doc_pl_glowne_okno_5_list_szybka_pomoc", &Sceny::glowneOkno},
        {"karta", "doc_eng_kanban_card_quick_help", "doc_pl_karta_kanban_szybka_pomoc", &Sceny::kartaSzybkaPomoc},
        {"prosta_tablica", "doc_eng_simple_kanban_board", "doc_pl_prosta_tablica_kanban", &Sceny::prostaTablica},
        {"szesc_list", "doc_eng_main_window_6_kanban_lists_800x424", "doc_pl_glowne_okno_6_list_800x424",
         &Sceny::szescList},
        {"pasek_nowy", nullptr, "doc_int_toolbar_new_project_selected", &Sceny::pasekNowy},
        {"pasek_o_projekcie", nullptr, "doc_int_toolbar_project_info_selected", &Sceny::pasekOProjekcie},
        {"pasek_zapisz", nullptr, "doc_int_toolbar_save_project_selected", &Sceny::pasekZapisz},
        {"pasek_zapisz_jako", nullptr, "doc_int_toolbar_save_project_as_selected", &Sceny::pasekZapiszJako},
        {"pasek_wczytaj", nullptr, "doc_int_toolbar_open_project_selected", &Sceny::pasekWczytaj},
        {"filtr", nullptr, "doc_int_filter", &Sceny::filtr},
        {"o_projekcie", "doc_eng_about_project_window", "doc_pl_okno_o_projekcie", &Sceny::oProjekcie},
        {"o_projekcie_ustawienia", "doc_eng_about_project_window_settings", "doc_pl_okno_o_projekcie_ustawienia",
         &Sceny::oProjekcieUstawienia},
        {"dodaj_karte", "doc_eng_add_card", "doc_pl_dodaj_karte", &Sceny::dodajKarte},
        {"nowa_karta", "doc_eng_new_kanban_card_window", "doc_pl_okno_nowa_karta_kanban", &Sceny::oknoNowejKarty},
        {"karta_zwinieta", "doc_eng_card_folded", "doc_pl_karta_zwinieta", &Sceny::kartaZwinieta},
        {"karta_rozwinieta", "doc_eng_card_expanded", "doc_pl_karta_rozwinieta", &Sceny::kartaRozwinieta},
        {"menu_karty", "doc_eng_card_folded_menu", "doc_pl_karta_zwinieta_menu", &Sceny::menuKarty},
        {"lista_kontrolna_dodaj", "doc_eng_checklist_add", "doc_pl_lista_kontrolna_dodaj", &Sceny::listaKontrolnaDodaj},
        {"lista_kontrolna_menu", "doc_eng_checklist_menu", "doc_pl_lista_kontrolna_menu", &Sceny::listaKontrolnaMenu},
        {"dodaj_link", "doc_eng_add_link_window", "doc_pl_okno_dodaj_link", &Sceny::oknoDodajLink},
        {"dodaj_plik", "doc_eng_filestore_add_file", "doc_pl_magazynplikow_dodaj_plik", &Sceny::oknoDodajPlik},
        {"menu_pliku", "doc_eng_filestore_menu", "doc_pl_magazynplikow_menu", &Sceny::menuPliku},
    };
    return lista;
}

// The main window is looked for as a child of a visible top-level widget. It returns nullptr if
// that window has not opened, which the timer callback turns into an error.
GlowneOkno* glowneOkno()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = w->findChild<GlowneOkno*>(); g && w->isVisible())
            return g;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // The application object is created before the arguments are read, as
    // QCoreApplication::arguments needs one to exist.
    Aplikacja aplikacja(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() < 3) {
        std::fprintf(stderr, "usage: zrzuty_pomocy <output folder> <project.zelv> [scene...]\n");
        return 2;
    }
    const QString katalog = argumenty[1];
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(katalog)) {
        std::fprintf(stderr, "zrzuty_pomocy: cannot create %s\n", qPrintable(katalog));
        return 1;
    }
    // Every argument after the project path is a scene name.
    const QStringList wybrane = argumenty.mid(3);
    bool gotowe = false;
    // The callback fires 500 ms after the event loop starts, which gives the main window time to
    // appear before any lookup.
    QTimer::singleShot(500, [&] {
        GlowneOkno* g = glowneOkno();
        try {
            if (!g)
                blad(QStringLiteral("the main window did not open"));
            Sceny(g, katalog).uruchom(wybrane);
            gotowe = true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zrzuty_pomocy: %s\n", e.what());
        }
        // Nothing was changed that asks a question at closing: the demonstration project is
        // only looked at (a text typed into a form is never confirmed).
        QCoreApplication::exit(gotowe ? 0 : 1);
    });
    // The program is started with zelvaro's name and the project path as its arguments. If the
    // scenes did not all finish, the result is 1, whatever UIAppMain returns.
    const int wynik = UIAppMain({"zelvaro", argumenty[2].toStdString()});
    return gotowe ? wynik : 1;
}
