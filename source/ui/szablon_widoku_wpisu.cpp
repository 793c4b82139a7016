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

SzablonWidokuWpisu::SzablonWidokuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic)
    : QWidget(rodzic), wpis_(wpis), widokWpisu_(widokWpisu)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

bool SzablonWidokuWpisu::pokazWpis(Wpis*)
{
    return false;
}

SzablonWidokuWpisu::~SzablonWidokuWpisu() = default;

// ---------------------------------------------------------------------------------------
// Card commands

namespace {

GlowneOkno* glowneOknoWpisu(const Wpis* wpis)
{
    return dynamic_cast<GlowneOkno*>(wpis->glowneOkno());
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
        glowne->listaOkienEdycjiWpisow()->wyswietlOkno(wpis_);
}

void SzablonWidokuWpisu::dodajKomentarz()
{
    if (GlowneOkno* glowne = glowneOknoWpisu(wpis_))
        glowne->listaOkienDodawaniaKomentarza()->wyswietlOkno(wpis_);
}

void SzablonWidokuWpisu::dodajLink()
{
    GlowneOkno* glowne = glowneOknoWpisu(wpis_);
    if (glowne && wpis_->dokument() && czyMoznaUzycLinkow(wpis_, *glowne))
        glowne->listaOkienDodawaniaLinkow()->wyswietlOkno(wpis_);
}

void SzablonWidokuWpisu::dodajPlik()
{
    GlowneOkno* glowne = glowneOknoWpisu(wpis_);
    if (glowne && wpis_->dokument() && czyMoznaUzycLinkow(wpis_, *glowne))
        glowne->listaOkienDodawaniaPlikowDoFStore()->wyswietlOkno(wpis_);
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

void SzablonWidokuWpisu::wyswietlKomunikatBledu(const QString& przetlumaczonyTekst)
{
    if (GlowneOkno* glowne = glowneOknoWpisu(wpis_))
        glowne->wyswietlKomunikatBledu(przetlumaczonyTekst);
}

void SzablonWidokuWpisu::wyswietlKomunikatBleduZWyjatku(const QString& tekst)
{
    if (GlowneOkno* glowne = glowneOknoWpisu(wpis_))
        glowne->wyswietlKomunikatBleduZWyjatku(tekst);
}

void SzablonWidokuWpisu::wyswietlPytanie(const QString& tytul, const QString& tekst,
                                         std::vector<AkcjaKomunikatu> akcje, int domyslna,
                                         OknoKomunikatu::Sluchacz sluchacz)
{
    if (GlowneOkno* glowne = glowneOknoWpisu(wpis_))
        glowne->wyswietlPytanie(tytul, tekst, std::move(akcje), domyslna, std::move(sluchacz));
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
