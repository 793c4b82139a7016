#include "ui/szablon_widoku_wpisu.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/glowne_okno.h"
#include "ui/widok_wpisu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <type_traits>

SzablonWidokuWpisu::SzablonWidokuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic)
    : QWidget(rodzic), wpis_(wpis), widokWpisu_(widokWpisu)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

SzablonWidokuWpisu::~SzablonWidokuWpisu() = default;

// ---------------------------------------------------------------------------------------
// Card commands

namespace {

GlowneOkno* glowneOknoWpisu(const Wpis* wpis)
{
    return dynamic_cast<GlowneOkno*>(wpis->glowneOkno());
}

// Opens the card's dialog in a per-card registry, given as the main window's getter gives it.
template <class Rejestr>
void wyswietlWRejestrze(Rejestr&& rejestr, Wpis* wpis)
{
    if constexpr (std::is_pointer_v<std::remove_cvref_t<Rejestr>>) {
        if (rejestr)
            rejestr->wyswietlOkno(wpis);
    } else {
        rejestr.wyswietlOkno(wpis);
    }
}

// The per-card dialog registries come with the card dialogs: until the main window offers
// its registry getters, these commands have no dialog to open.
template <class G>
void wyswietlOknoEdycji(G& g, Wpis* wpis)
{
    if constexpr (requires { g.listaOkienEdycjiWpisow(); })
        wyswietlWRejestrze(g.listaOkienEdycjiWpisow(), wpis);
}

template <class G>
void wyswietlOknoKomentarza(G& g, Wpis* wpis)
{
    if constexpr (requires { g.listaOkienDodawaniaKomentarza(); })
        wyswietlWRejestrze(g.listaOkienDodawaniaKomentarza(), wpis);
}

template <class G>
void wyswietlOknoLinku(G& g, Wpis* wpis)
{
    if constexpr (requires { g.listaOkienDodawaniaLinkow(); })
        wyswietlWRejestrze(g.listaOkienDodawaniaLinkow(), wpis);
}

template <class G>
void wyswietlOknoPliku(G& g, Wpis* wpis)
{
    if constexpr (requires { g.listaOkienDodawaniaPlikowDoFStore(); })
        wyswietlWRejestrze(g.listaOkienDodawaniaPlikowDoFStore(), wpis);
}

// Links and stored files need a project file on disk; without one the user is told so.
bool czyMoznaUzycLinkow(const Wpis* wpis, GlowneOkno& glowne)
{
    const Dokument* dokument = wpis->dokument();
    if (dokument->czyMoznaUzycLinkow())
        return true;
    glowne.wyswietlKomunikatBledu(
        tlumacz("EXPANDED_STORY_TEMPL_LINKS_FUNCTIONALITY_NEED_PROJECT_BE_SAVED_ON_DISK_ERROR_MESSAGE"));
    return false;
}

} // namespace

void SzablonWidokuWpisu::edytujKarte()
{
    if (GlowneOkno* glowne = glowneOknoWpisu(wpis_))
        wyswietlOknoEdycji(*glowne, wpis_);
}

void SzablonWidokuWpisu::dodajKomentarz()
{
    if (GlowneOkno* glowne = glowneOknoWpisu(wpis_))
        wyswietlOknoKomentarza(*glowne, wpis_);
}

void SzablonWidokuWpisu::dodajLink()
{
    GlowneOkno* glowne = glowneOknoWpisu(wpis_);
    if (glowne && wpis_->dokument() && czyMoznaUzycLinkow(wpis_, *glowne))
        wyswietlOknoLinku(*glowne, wpis_);
}

void SzablonWidokuWpisu::dodajPlik()
{
    GlowneOkno* glowne = glowneOknoWpisu(wpis_);
    if (glowne && wpis_->dokument() && czyMoznaUzycLinkow(wpis_, *glowne))
        wyswietlOknoPliku(*glowne, wpis_);
}

void SzablonWidokuWpisu::kopiujKarteDoSchowka()
{
    QApplication::clipboard()->setText(wpis_->jakoTekst());
}

void SzablonWidokuWpisu::kopiujTytulKartyDoSchowka()
{
    QApplication::clipboard()->setText(wpis_->numerWpisuJakoTekst() + QStringLiteral(": ") + wpis_->tytul());
}

void SzablonWidokuWpisu::kopiujOpisKartyDoSchowka()
{
    QApplication::clipboard()->setText(wpis_->opis());
}

void SzablonWidokuWpisu::pokazLogAktywnosciKarty()
{
    if (GlowneOkno* glowne = glowneOknoWpisu(wpis_))
        glowne->wyswietlOknoAktywnosciDlaWpisu(wpis_);
}

// ---------------------------------------------------------------------------------------
// Context menu

QMenu* SzablonWidokuWpisu::tworzMenuKontekstowe(QWidget* rodzic)
{
    auto* menu = new QMenu(rodzic);
    for (const PozycjaMenu& p : pozycjeMenu()) {
        if (!p.klucz) {
            menu->addSeparator();
            continue;
        }
        QAction* akcja = menu->addAction(tlumacz(p.klucz));
        akcja->setData(static_cast<int>(p.akcja));
        handleActionStateRequest(akcja);
    }
    connect(menu, &QMenu::triggered, this, [this](QAction* akcja) { handleAction(akcja); });
    return menu;
}

void SzablonWidokuWpisu::contextMenuEvent(QContextMenuEvent* e)
{
    // Never a nested event loop: the chosen command may replace this very template.
    QMenu* menu = tworzMenuKontekstowe(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

bool SzablonWidokuWpisu::handleAction(QAction* akcja)
{
    return akcja && obsluzAkcje(static_cast<Akcja>(akcja->data().toInt()));
}

bool SzablonWidokuWpisu::obsluzAkcje(Akcja akcja)
{
    switch (akcja) {
    case Akcja::edytujKarte: edytujKarte(); return true;
    case Akcja::dodajLinkDoKarty: dodajLink(); return true;
    case Akcja::dodajPlikDoKarty: dodajPlik(); return true;
    case Akcja::dodajKomentarzDoKarty: dodajKomentarz(); return true;
    case Akcja::kopiujKarteDoSchowka: kopiujKarteDoSchowka(); return true;
    case Akcja::kopiujTytulKartyDoSchowka: kopiujTytulKartyDoSchowka(); return true;
    case Akcja::kopiujOpisKartyDoSchowka: kopiujOpisKartyDoSchowka(); return true;
    case Akcja::pokazLogAktywnosciKarty: pokazLogAktywnosciKarty(); return true;
    default: return false;
    }
}

bool SzablonWidokuWpisu::handleActionStateRequest(QAction* akcja)
{
    if (!akcja || static_cast<Akcja>(akcja->data().toInt()) != Akcja::kopiujOpisKartyDoSchowka)
        return false;
    akcja->setEnabled(!wpis_->opis().isEmpty());
    return true;
}
