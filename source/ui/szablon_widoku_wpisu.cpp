/*
 * Base of the card view templates: it holds the card and its view, routes the card commands and
 * message boxes to the view's command interface, and builds the context menu from the entries a
 * subclass lists. Each menu entry carries its Akcja as int data; a chosen entry comes back through
 * handleAction to obsluzAkcje, which subclasses extend and fall back on. Every routed call first
 * asks for the command interface and does nothing when the view has none, while the clipboard
 * commands need only the card.
 */
#include "ui/szablon_widoku_wpisu.h"

#include "core/dokument.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/okno_dodaj_komentarz.h"
#include "ui/okno_dodaj_link.h"
#include "ui/okno_dodaj_plik_do_fstore.h"
#include "ui/okno_edytuj_wpis.h"
#include "ui/polecenia_kart.h"
#include "ui/widok_wpisu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

SzablonWidokuWpisu::SzablonWidokuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic)
    : QWidget(rodzic), wpis_(wpis), widokWpisu_(widokWpisu)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

bool SzablonWidokuWpisu::pokazWpis(Wpis*)
{
    // The base cannot switch to another card, so the caller must build a new template instead.
    return false;
}

SzablonWidokuWpisu::~SzablonWidokuWpisu() = default;

// ---------------------------------------------------------------------------------------
// Card commands

InterfejsPolecenKart* SzablonWidokuWpisu::polecenia() const
{
    // A template with no view has no commands, and every caller below treats null as "do nothing".
    return widokWpisu_ ? widokWpisu_->polecenia() : nullptr;
}

namespace {

// Links and stored files need a project file on disk; without one the user is told so.
bool czyMoznaUzycLinkow(const Wpis* wpis, InterfejsPolecenKart& polecenia)
{
    // A card outside any document gives false without a message, so the user sees nothing.
    const Dokument* dokument = wpis->dokument();
    if (!dokument)
        return false;
    if (dokument->czyMoznaUzycLinkow())
        return true;
    // Only a document that exists but cannot use links produces the error box.
    polecenia.wyswietlKomunikatBledu(
        tlumacz("EXPANDED_STORY_TEMPL_LINKS_FUNCTIONALITY_NEED_PROJECT_BE_SAVED_ON_DISK_ERROR_MESSAGE"));
    return false;
}

// The card's dialog from one of the registries, when there is one.
template <class Lista>
void wyswietlOknoWpisu(Lista* lista, Wpis* wpis)
{
    // A missing registry means the command quietly opens nothing.
    if (lista)
        lista->wyswietlOkno(wpis);
}

} // namespace

void SzablonWidokuWpisu::edytujKarte()
{
    if (InterfejsPolecenKart* p = polecenia())
        wyswietlOknoWpisu(p->listaOkienEdycjiWpisow(), wpis_);
}

void SzablonWidokuWpisu::dodajKomentarz()
{
    if (InterfejsPolecenKart* p = polecenia())
        wyswietlOknoWpisu(p->listaOkienDodawaniaKomentarza(), wpis_);
}

void SzablonWidokuWpisu::dodajLink()
{
    InterfejsPolecenKart* p = polecenia();
    // The null check comes first because czyMoznaUzycLinkow takes the commands by reference.
    if (p && czyMoznaUzycLinkow(wpis_, *p))
        wyswietlOknoWpisu(p->listaOkienDodawaniaLinkow(), wpis_);
}

void SzablonWidokuWpisu::dodajPlik()
{
    InterfejsPolecenKart* p = polecenia();
    if (p && czyMoznaUzycLinkow(wpis_, *p))
        wyswietlOknoWpisu(p->listaOkienDodawaniaPlikowDoFStore(), wpis_);
}

void SzablonWidokuWpisu::kopiujKarteDoSchowka()
{
    // The clipboard commands need no command interface, so they work even while the view has none;
    // wpis_ is dereferenced unchecked, relying on the constructor's non-null rule.
    QApplication::clipboard()->setText(wpis_->jakoTekst());
}

void SzablonWidokuWpisu::kopiujTytulKartyDoSchowka()
{
    // The number text, a colon and a space, then the title.
    QApplication::clipboard()->setText(wpis_->numerWpisuJakoTekst() + QStringLiteral(": ") + wpis_->tytul());
}

void SzablonWidokuWpisu::kopiujOpisKartyDoSchowka()
{
    // An empty description puts empty text on the clipboard; the menu disables this entry in that
    // case.
    QApplication::clipboard()->setText(wpis_->opis());
}

void SzablonWidokuWpisu::pokazLogAktywnosciKarty()
{
    if (InterfejsPolecenKart* p = polecenia())
        p->wyswietlOknoAktywnosciDlaWpisu(wpis_);
}

void SzablonWidokuWpisu::wyswietlKomunikatBledu(const QString& przetlumaczonyTekst)
{
    if (InterfejsPolecenKart* p = polecenia())
        p->wyswietlKomunikatBledu(przetlumaczonyTekst);
}

void SzablonWidokuWpisu::wyswietlKomunikatBleduZWyjatku(const QString& tekst)
{
    if (InterfejsPolecenKart* p = polecenia())
        p->wyswietlKomunikatBleduZWyjatku(tekst);
}

void SzablonWidokuWpisu::wyswietlPytanie(const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje,
                                         int domyslna, OknoKomunikatu::Sluchacz sluchacz)
{
    if (InterfejsPolecenKart* p = polecenia())
        p->wyswietlPytanie(tytul, tekst, std::move(akcje), domyslna, std::move(sluchacz));
}

// ---------------------------------------------------------------------------------------
// Context menu

QMenu* SzablonWidokuWpisu::tworzMenuKontekstowe(QWidget* rodzic)
{
    // Parented to rodzic, so it goes with that widget unless the caller deletes it first.
    auto* menu = new QMenu(rodzic);
    for (const PozycjaMenu& p : pozycjeMenu()) {
        // A null key stands for a separator: no action, no id and no state request.
        if (!p.klucz) {
            menu->addSeparator();
            continue;
        }
        QAction* akcja = menu->addAction(tlumacz(p.klucz));
        // The Akcja travels as int in the action's data; handleAction casts it back the same way.
        akcja->setData(static_cast<int>(p.akcja));
        // The result is ignored: entries the template does not decide stay enabled.
        handleActionStateRequest(akcja);
    }
    // With this template as context, the connection is dropped once the template is destroyed, so
    // a late trigger cannot reach it.
    connect(menu, &QMenu::triggered, this, [this](QAction* akcja) { handleAction(akcja); });
    return menu;
}

void SzablonWidokuWpisu::contextMenuEvent(QContextMenuEvent* e)
{
    // Never a nested event loop: the chosen command may replace this very template.
    QMenu* menu = tworzMenuKontekstowe(this);
    // popup() returns at once, so the menu frees itself when it closes rather than being deleted
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

bool SzablonWidokuWpisu::handleAction(QAction* akcja)
{
    // A null action is reported as not handled.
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
    // Ids the base does not run, such as folding or moving a card, return false so a subclass or
    // another handler can take them.
    default: return false;
    }
}

bool SzablonWidokuWpisu::handleActionStateRequest(QAction* akcja)
{
    // Only the copy-description entry is decided here; every other entry returns false and keeps
    // its default state.
    if (!akcja || static_cast<Akcja>(akcja->data().toInt()) != Akcja::kopiujOpisKartyDoSchowka)
        return false;
    akcja->setEnabled(!wpis_->opis().isEmpty());
    return true;
}
