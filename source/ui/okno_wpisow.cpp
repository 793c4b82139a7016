#include "ui/okno_wpisow.h"

#include "core/globalna_lista_wpisow.h"
#include "core/tlumaczenia.h"
#include "ui/akcje.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"
#include "ui/widok_wpisu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------------------
// PodpisListy

PodpisListy::PodpisListy(QWidget* rodzic) : QLabel(rodzic)
{
    setTextFormat(Qt::PlainText);
}

namespace {

constexpr QChar wielokropek(0x2026);

} // namespace

void PodpisListy::ustawCzesci(const QString& tytul, const QString& liczby)
{
    tytul_ = tytul;
    liczby_ = liczby;
    setText(tytul + liczby);
    ustawNajmniejszaSzerokosc();
}

void PodpisListy::ustawNajmniejszaSzerokosc()
{
    // The counts and the limit always stay readable, after an ellipsis that stands for the
    // title: the column is never narrower. Rounded up, as a face's advances are fractions of
    // a pixel and the text must fit as drawn. The style's padding is known once polished,
    // and a hidden list's caption is not polished until it is first shown.
    ensurePolished();
    const int ramka = width() - obszarTekstu().width();
    const qreal potrzeba = QFontMetricsF(font()).horizontalAdvance(wielokropek + liczby_);
    setMinimumWidth(int(std::ceil(potrzeba)) + std::max(0, ramka));
    aktualizujPodpowiedz();
}

QRect PodpisListy::obszarTekstu() const
{
    // The style sheet's padding is not part of contentsRect(); the style knows it.
    QStyleOptionFrame opcje;
    initStyleOption(&opcje);
    return style()->subElementRect(QStyle::SE_FrameContents, &opcje, this);
}

QString PodpisListy::widocznyTekst() const
{
    const QFontMetricsF fm(font());
    const qreal miejsce = obszarTekstu().width();
    if (fm.horizontalAdvance(text()) <= miejsce || text() != tytul_ + liczby_)
        return text();
    // The counts stay whole and the title gives way, a whole letter at a time, each shorter
    // title measured with the ellipsis and the counts as they are drawn together (Qt's own
    // elision measures the title apart, and in some faces keeps a letter too many or gives no
    // ellipsis at all). Where not even one letter fits, the ellipsis alone stands for it.
    QTextBoundaryFinder litery(QTextBoundaryFinder::Grapheme, tytul_);
    litery.toEnd();
    for (qsizetype koniec = litery.toPreviousBoundary(); koniec > 0; koniec = litery.toPreviousBoundary()) {
        QString krotszy = tytul_.first(koniec) + wielokropek + liczby_;
        if (fm.horizontalAdvance(krotszy) <= miejsce)
            return krotszy;
    }
    return wielokropek + liczby_;
}

void PodpisListy::aktualizujPodpowiedz()
{
    const QString widoczny = widocznyTekst();
    setToolTip(widoczny == text() ? QString() : text().toHtmlEscaped());
}

void PodpisListy::paintEvent(QPaintEvent* e)
{
    // Painted here rather than by QLabel, so that what is measured is what is drawn.
    QFrame::paintEvent(e);
    QPainter p(this);
    style()->drawItemText(&p, obszarTekstu(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), widocznyTekst(), foregroundRole());
}

void PodpisListy::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    aktualizujPodpowiedz();
}

void PodpisListy::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    // A new DPI, face or size changes what the counts need, and a new polish the padding.
    if ((e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) && !text().isEmpty())
        ustawNajmniejszaSzerokosc();
}

// ---------------------------------------------------------------------------------------
// ListaKart

ListaKart::ListaKart(const QString& idWidgetu, QWidget* rodzic) : QFrame(rodzic)
{
    setObjectName(idWidgetu);
    initialize();
}

void ListaKart::initialize()
{
    wyglad::ustawStyl(this, "DOCK_WINDOW");
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    panelTytulu_ = new QFrame(this);
    panelTytulu_->setObjectName(QStringLiteral("DOCK_WINDOW_CAPTION_PANEL"));
    panelTytulu_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    wyglad::ustawStyl(panelTytulu_, "DOCK_WINDOW_CAPTION");
    auto* ukladTytulu = new QHBoxLayout(panelTytulu_);
    ukladTytulu->setContentsMargins(0, 0, 0, 0);
    ukladTytulu->setSpacing(2);

    caption_ = new PodpisListy(panelTytulu_);
    caption_->setObjectName(QStringLiteral("DOCK_WINDOW_CAPTION"));
    // A long caption must not widen the column; it shortens itself instead.
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    wyglad::ustawStyl(caption_, "DOCK_WINDOW_CAPTION_LABEL");
    ukladTytulu->addWidget(caption_, 1);

    addButton_ = new QPushButton(panelTytulu_);
    addButton_->setObjectName(QStringLiteral("_addButton"));
    addButton_->setFocusPolicy(Qt::NoFocus);
    teksty::ustawTekst(addButton_, "CARDLISTWIN_CAPTION_ADD_CARD_BUTTON_TITLE");
    wyglad::ustawStyl(addButton_, "BUTTON_TRANSPARENT");
    connect(addButton_, &QPushButton::clicked, this, [this] { onAddButtonClick(); });
    ukladTytulu->addWidget(addButton_);
    uklad->addWidget(panelTytulu_);

    panelTresci_ = new QFrame(this);
    wyglad::ustawStyl(panelTresci_, "DOCK_WINDOW_BODY");
    auto* ukladTresci = new QHBoxLayout(panelTresci_);
    ukladTresci->setContentsMargins(0, 0, 0, 0);
    ukladTresci->setSpacing(0);
    uklad->addWidget(panelTresci_, 1);

    bodyWidget(createBodyWidget());
}

QWidget* ListaKart::createBodyWidget()
{
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("DOCK_WINDOW_BODY"));
    return body;
}

void ListaKart::bodyWidget(QWidget* body)
{
    if (bodyWidget_ == body)
        return;
    delete bodyWidget_;
    bodyWidget_ = body;
    if (body) {
        body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        panelTresci_->layout()->addWidget(body);
    }
    panelTresci_->layout()->activate();
}

bool ListaKart::onAddButtonClick()
{
    if (onAddCardClick)
        onAddCardClick(this);
    return true;
}

void ListaKart::setCaptionStyle(const char* styl)
{
    wyglad::ustawStyl(panelTytulu_, styl);
}

QString ListaKart::captionStyle() const
{
    return wyglad::styl(panelTytulu_);
}

QMenu* ListaKart::tworzMenuKontekstowe(QWidget* rodzic)
{
    auto* menu = new QMenu(rodzic);
    QAction* akcja = menu->addAction(tlumacz("CARDLISTWIN_POPUP_ADD_CARD"));
    akcja->setData(static_cast<int>(Akcja::nowyWpis));
    connect(menu, &QMenu::triggered, this, [this](QAction* a) { obsluzAkcje(a->data().toInt()); });
    return menu;
}

bool ListaKart::obsluzAkcje(int akcja)
{
    if (akcja != static_cast<int>(Akcja::nowyWpis))
        return false;
    return onAddButtonClick();
}

void ListaKart::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = tworzMenuKontekstowe(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
    e->accept();
}

// ---------------------------------------------------------------------------------------
// ListaWidokowKart

ListaWidokowKart::ListaWidokowKart(OknoWpisow* oknoWpisow, QWidget* rodzic)
    : QWidget(rodzic), oknoWpisow_(oknoWpisow), uklad_(new QVBoxLayout(this))
{
    uklad_->setContentsMargins(0, 0, 0, 0);
    uklad_->setSpacing(0);
    // Cards gather at the top; the space left stays under them.
    uklad_->addStretch(1);
}

QSize ListaWidokowKart::minimumSizeHint() const
{
    return QWidget::minimumSizeHint().expandedTo(QSize(ScrollWidgetWpisow::MINIMALNA_SZEROKOSC_TRESCI, 0));
}

int ListaWidokowKart::indeks(const WidokWpisu* widok) const
{
    const auto it = std::find(widoki_.begin(), widoki_.end(), widok);
    return it == widoki_.end() ? -1 : static_cast<int>(it - widoki_.begin());
}

void ListaWidokowKart::wstaw(int indeks, WidokWpisu* widok)
{
    indeks = std::clamp(indeks, 0, liczbaWidokow());
    if (widok->parentWidget() != this)
        widok->setParent(this);
    uklad_->insertWidget(indeks, widok);
    widoki_.insert(widoki_.begin() + indeks, widok);
    // Also a view dropped here from another window: its moves are among this window's cards now.
    widok->ustawPolecenia(oknoWpisow_);
    // A new view starts narrow: at the column's width its content is laid out only once.
    if (widok->isHidden() && isVisible())
        widok->resize(width(), widok->height());
    widok->show();
}

ListaWidokowKart::WstrzymanieUkladu::WstrzymanieUkladu(ListaWidokowKart* lista)
    : lista_(lista), wlaczony_(lista->uklad_->isEnabled())
{
    lista_->uklad_->setEnabled(false);
}

ListaWidokowKart::WstrzymanieUkladu::~WstrzymanieUkladu()
{
    if (!wlaczony_)
        return;
    lista_->uklad_->setEnabled(true);
    lista_->uklad_->invalidate();
    lista_->uklad_->activate();
}

WidokWpisu* ListaWidokowKart::odlacz(int indeks)
{
    if (indeks < 0 || indeks >= liczbaWidokow())
        return nullptr;
    WidokWpisu* widok = widoki_[static_cast<std::size_t>(indeks)];
    widoki_.erase(widoki_.begin() + indeks);
    uklad_->removeWidget(widok);
    widok->hide();
    // Out of the list (on the drag layer, say) the card has no neighbours to move next to.
    widok->ustawPolecenia(oknoWpisow_ ? oknoWpisow_->poleceniaGlownegoOkna() : nullptr);
    return widok;
}

// ---------------------------------------------------------------------------------------
// ScrollWidgetWpisow

ScrollWidgetWpisow::ScrollWidgetWpisow(const QString& idWidgetu, Qt::ScrollBarPolicy pionowy,
                                       Qt::ScrollBarPolicy poziomy, QWidget* rodzic)
    : QScrollArea(rodzic)
{
    setObjectName(idWidgetu);
    setVerticalScrollBarPolicy(pionowy);
    setHorizontalScrollBarPolicy(poziomy);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

QSize ScrollWidgetWpisow::sizeHint() const
{
    return {MINIMALNA_SZEROKOSC_TRESCI, 200};
}

// ---------------------------------------------------------------------------------------
// OknoWpisow

namespace {

const NawigacjaStron::Opis opisNawigacji = {
    .idTytulu = "twTytulStrona",
    .kluczTytulu = "STORYLISTWIN_NAVIGATION_LABEL_SITE_TITLE",
    .idNumeru = "elNumerStrony",
    .idZ = "twTytulZ",
    .kluczZ = "STORYLISTWIN_NAVIGATION_LABEL_FROM_TITLE",
    .idLiczby = "twLiczbaStron",
    .idPoprzedniej = "btPoprzedniaStrona",
    .kluczPodpowiedziPoprzedniej = "STORYLISTWIN_NAVIGATION_PREV_BTN_TOOLTIP",
    .idNastepnej = "btNastepnaStrona",
    .kluczPodpowiedziNastepnej = "STORYLISTWIN_NAVIGATION_NEXT_BTN_TOOLTIP",
};

} // namespace

OknoWpisow::OknoWpisow(const QString& idWidgetu, const std::string& kluczTytulu, GlobalnaListaWpisow* lista,
                       QWidget* rodzic)
    : ListaKart(idWidgetu, rodzic), globalnaListaWpisow_(lista)
{
    tworzCialo();
    sprawdzOganiczenieLiczbyWpisow(globalnaListaWpisow_ ? globalnaListaWpisow_->liczbaWpisow() : 0);
    if (globalnaListaWpisow_)
        globalnaListaWpisow_->onZmienionoLiczbeWpisow.przypisz(this);
    ustawPoczatekTytulu(kluczTytulu);
}

OknoWpisow::~OknoWpisow()
{
    if (globalnaListaWpisow_)
        globalnaListaWpisow_->onZmienionoLiczbeWpisow.odlacz(this);
}

void OknoWpisow::tworzCialo()
{
    auto* cialo = new QWidget(this);
    auto* uklad = new QVBoxLayout(cialo);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(2);

    // The vertical bar always takes its room, so cards keep their width as the page fills.
    przewijaczWpisow_ = new ScrollWidgetWpisow(QStringLiteral("przewijaczWpisow"), Qt::ScrollBarAlwaysOn,
                                               Qt::ScrollBarAsNeeded, cialo);
    przewijaczWpisow_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    listaWidokowKart_ = new ListaWidokowKart(this);
    przewijaczWpisow_->setWidget(listaWidokowKart_);
    uklad->addWidget(przewijaczWpisow_, 1);

    nawigator_ = new NawigacjaStron(opisNawigacji, *this, cialo);
    uklad->addWidget(nawigator_);

    bodyWidget(cialo);
}

std::uint64_t OknoWpisow::ograniczenieListyWpisow() const
{
    return ograniczenie_;
}

void OknoWpisow::ograniczenieListyWpisow(std::uint64_t ograniczenie)
{
    if (ograniczenie == ograniczenie_)
        return;
    ograniczenie_ = ograniczenie;
    sprawdzOganiczenieLiczbyWpisow(globalnaListaWpisow_ ? globalnaListaWpisow_->liczbaWpisow() : 0);
    aktualizujTytul();
}

void OknoWpisow::sprawdzOganiczenieLiczbyWpisow(std::uint64_t liczba)
{
    const bool przekroczone = ograniczenie_ != 0 && liczba > ograniczenie_;
    setCaptionStyle(przekroczone ? "DOCK_WINDOW_CAPTION_ALERT" : "DOCK_WINDOW_CAPTION");
}

void OknoWpisow::zmienionoLiczbeWpisow(std::uint64_t liczba)
{
    sprawdzOganiczenieLiczbyWpisow(liczba);
}

void OknoWpisow::aktualizujTytul()
{
    QString liczby = QStringLiteral(" (") + QString::number(listaWpisow_.size()) + QLatin1Char('/')
                     + QString::number(globalnaListaWpisow_ ? globalnaListaWpisow_->liczbaWpisow() : 0);
    if (ograniczenie_ != 0)
        liczby += QStringLiteral(") ") + tlumacz("CARDLISTWIN_MAX_ALLOWED_CARD_NUMBER") + QLatin1Char(' ')
                  + QString::number(ograniczenie_);
    else
        liczby += QLatin1Char(')');
    caption()->ustawCzesci(tlumacz(poczatekTytulu_), liczby);
}

void OknoWpisow::aktualizujTlumaczenie()
{
    aktualizujTytul();
    // A list the user hid is not retranslated card by card until it is shown again.
    tlumaczenieZalegle_ = testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden();
    if (!tlumaczenieZalegle_)
        tlumaczWidoki();
}

void OknoWpisow::tlumaczWidoki()
{
    for (WidokWpisu* widok : listaWidokowKart_->widoki())
        widok->aktualizujTlumaczenie();
}

bool OknoWpisow::event(QEvent* zdarzenie)
{
    // Sent when the list is shown, whether or not its window is on screen yet.
    if (zdarzenie->type() == QEvent::ShowToParent && tlumaczenieZalegle_) {
        tlumaczenieZalegle_ = false;
        tlumaczWidoki();
    }
    return ListaKart::event(zdarzenie);
}

void OknoWpisow::aktualizujStylWidokowWpisow()
{
    for (WidokWpisu* widok : listaWidokowKart_->widoki())
        widok->aktualizujStylWidokuWpisu();
}

void OknoWpisow::ustawPoczatekTytulu(const std::string& klucz)
{
    poczatekTytulu_ = klucz;
    aktualizujTytul();
}

void OknoWpisow::ustawListeWpisow(const std::vector<Wpis*>& wpisy)
{
    listaWpisow_ = wpisy;
    const std::uint64_t n = listaWpisow_.size();
    liczbaStron_ = std::max<std::uint64_t>(1, (n + liczbaWpisowNaStronie_ - 1) / liczbaWpisowNaStronie_);
    nawigator_->pokazLiczbeStron();
}

void OknoWpisow::przeladujAktywnaStrone()
{
    if (aktywnaStrona_ == 0)
        wyswietlStrone(1);
    else if (aktywnaStrona_ > liczbaStron_)
        wyswietlStrone(liczbaStron_);
    else
        wyswietlStrone(aktywnaStrona_);
    update();
}

void OknoWpisow::wyswietlStrone(std::uint64_t strona)
{
    const std::uint64_t p = std::min(strona, liczbaStron_);
    if (listaWpisow_.empty()) {
        usunWszystkieWidokiWpisow();
        aktywnaStrona_ = 1;
        nawigator_->pokazNumerStrony();
        weryfikujUI();
        return;
    }
    if (p == 0)
        return;
    const std::uint64_t pierwszy = (p - 1) * liczbaWpisowNaStronie_;
    const std::uint64_t ostatni = std::min<std::uint64_t>(p * liczbaWpisowNaStronie_ - 1, listaWpisow_.size() - 1);
    if (ostatni < pierwszy)
        return;
    const bool innaStrona = p != aktywnaStrona_;
    aktywnaStrona_ = p;
    nawigator_->pokazNumerStrony();

    // Reconcile the views with the page's cards, keeping every view that already shows one
    // of them (an expanded card stays expanded). The views that show no card of the page
    // any more are given the cards that have none, collapsed, as new views would be: only
    // those left over are destroyed.
    const int liczba = static_cast<int>(ostatni - pierwszy + 1);
    {
        ListaWidokowKart::WstrzymanieUkladu wstrzymanie(listaWidokowKart_);
        std::vector<WidokWpisu*> wolne;
        const auto odloz = [&](int indeks, int ile) {
            for (int i = 0; i < ile; ++i)
                wolne.push_back(listaWidokowKart_->odlacz(indeks));
        };
        for (int k = 0; k < liczba; ++k) {
            Wpis* wpis = listaWpisow_[pierwszy + static_cast<std::uint64_t>(k)];
            int znaleziony = -1;
            for (int i = k; i < listaWidokowKart_->liczbaWidokow(); ++i)
                if (listaWidokowKart_->widok(i)->wpis() == wpis) {
                    znaleziony = i;
                    break;
                }
            if (znaleziony >= 0) {
                odloz(k, znaleziony - k);
                continue;
            }
            // A view whose card is not among the page's remaining ones may show this card: the
            // one in this place stays where it is (taking a view out and in again shows its
            // whole tree anew); else one set aside, else one further on.
            const auto resztaStrony = listaWpisow_.begin() + std::ptrdiff_t(pierwszy) + k;
            const auto koniecStrony = listaWpisow_.begin() + std::ptrdiff_t(pierwszy) + liczba;
            const auto wolny = [&](int i) {
                return std::find(resztaStrony, koniecStrony, listaWidokowKart_->widok(i)->wpis()) == koniecStrony;
            };
            if (k < listaWidokowKart_->liczbaWidokow() && wolny(k)) {
                listaWidokowKart_->widok(k)->pokazWpis(wpis);
                continue;
            }
            if (wolne.empty()) {
                for (int i = listaWidokowKart_->liczbaWidokow() - 1; i > k; --i) {
                    if (wolny(i)) {
                        odloz(i, 1);
                        break;
                    }
                }
            }
            if (wolne.empty()) {
                listaWidokowKart_->wstaw(k, new WidokWpisu(QString(), wpis, listaWidokowKart_));
            } else {
                WidokWpisu* widok = wolne.back();
                wolne.pop_back();
                widok->pokazWpis(wpis);
                listaWidokowKart_->wstaw(k, widok);
            }
        }
        odloz(liczba, listaWidokowKart_->liczbaWidokow() - liczba);
        for (WidokWpisu* widok : wolne)
            usunWidokPozniej(widok);
    }

    if (innaStrona)
        przewijaczWpisow_->verticalScrollBar()->setValue(0);
    listaWidokowKart_->updateGeometry();
    weryfikujUI();
}

void OknoWpisow::weryfikujUI()
{
    nawigator_->weryfikuj();
    aktualizujTytul();
}

void OknoWpisow::usunWidokPozniej(WidokWpisu* widok)
{
    // The view may be the one whose button is being handled: it only stops showing its
    // card now and is destroyed after the event. It stays a hidden child of the container
    // until then (moving it to another parent would restyle its whole tree).
    widok->odlaczOdWpisu();
    widok->hide();
    widok->deleteLater();
}

void OknoWpisow::usunWszystkieWidokiWpisow()
{
    while (listaWidokowKart_->liczbaWidokow() > 0)
        usunWidokPozniej(listaWidokowKart_->odlacz(listaWidokowKart_->liczbaWidokow() - 1));
}

void OknoWpisow::usunWszystkieWidokiWpisowBezposrednio()
{
    while (listaWidokowKart_->liczbaWidokow() > 0)
        delete listaWidokowKart_->odlacz(listaWidokowKart_->liczbaWidokow() - 1);
}

void OknoWpisow::usunWidokWpisuOIndeksie(int indeks)
{
    if (WidokWpisu* widok = listaWidokowKart_->odlacz(indeks))
        usunWidokPozniej(widok);
}

void OknoWpisow::usunWidokiWpisowOdIndeksu(int indeks, int liczba)
{
    for (int i = 0; i < liczba; ++i)
        usunWidokWpisuOIndeksie(indeks);
}

void OknoWpisow::dodajWidokWpisu(WidokWpisu* nowy, WidokWpisu* poprzedni)
{
    const int i = poprzedni ? listaWidokowKart_->indeks(poprzedni) : -1;
    listaWidokowKart_->wstaw(i + 1, nowy);
}

void OknoWpisow::dodajWidokWpisuNaKoncu(WidokWpisu* widok)
{
    listaWidokowKart_->wstaw(listaWidokowKart_->liczbaWidokow(), widok);
}

void OknoWpisow::dodajWidokWpisuPodIndeksem(WidokWpisu* widok, int indeks)
{
    listaWidokowKart_->wstaw(indeks, widok);
}

WidokWpisu* OknoWpisow::zwrocWidokWpisuWPunkcieOkna(int x, int y) const
{
    const QPoint punkt(x, y);
    QWidget* okno = window();
    // A view scrolled out of sight is not under the pointer.
    const QWidget* obszar = przewijaczWpisow_->viewport();
    if (!QRect(obszar->mapTo(okno, QPoint(0, 0)), obszar->size()).contains(punkt))
        return nullptr;
    for (WidokWpisu* widok : listaWidokowKart_->widoki())
        if (QRect(widok->mapTo(okno, QPoint(0, 0)), widok->size()).contains(punkt))
            return widok;
    return nullptr;
}

int OknoWpisow::pozycjaWpisuNaLiscie(const WidokWpisu* widok) const
{
    return listaWidokowKart_->indeks(widok);
}

void OknoWpisow::odlaczWidokWpisu(WidokWpisu* widok)
{
    listaWidokowKart_->odlacz(listaWidokowKart_->indeks(widok));
}

WidokWpisu* OknoWpisow::odlaczWidokWpisu(int indeks)
{
    return listaWidokowKart_->odlacz(indeks);
}

WidokWpisu* OknoWpisow::ostatniWidokWpisu() const
{
    const int n = listaWidokowKart_->liczbaWidokow();
    return n > 0 ? listaWidokowKart_->widok(n - 1) : nullptr;
}

Wpis* OknoWpisow::pobierzWpisPowyzejWpisu(const Wpis* wpis) const
{
    const auto it = std::find(listaWpisow_.begin(), listaWpisow_.end(), wpis);
    if (it == listaWpisow_.end() || it == listaWpisow_.begin())
        return nullptr;
    return *(it - 1);
}

Wpis* OknoWpisow::pobierzWpisPonizejWpisu(const Wpis* wpis) const
{
    const auto it = std::find(listaWpisow_.begin(), listaWpisow_.end(), wpis);
    if (it == listaWpisow_.end() || it + 1 == listaWpisow_.end())
        return nullptr;
    return *(it + 1);
}

Wpis* OknoWpisow::pobierzPierwszyWpis() const
{
    return listaWpisow_.empty() ? nullptr : listaWpisow_.front();
}

Wpis* OknoWpisow::pobierzOstatniWpis() const
{
    return listaWpisow_.empty() ? nullptr : listaWpisow_.back();
}

// ---------------------------------------------------------------------------------------
// Card commands for the main window

ListaOkienEdycjiWpisu* OknoWpisow::listaOkienEdycjiWpisow() const
{
    return glowneOkno_ ? glowneOkno_->listaOkienEdycjiWpisow() : nullptr;
}

ListaOkienDodawaniaKomentarza* OknoWpisow::listaOkienDodawaniaKomentarza() const
{
    return glowneOkno_ ? glowneOkno_->listaOkienDodawaniaKomentarza() : nullptr;
}

ListaOkienDodawaniaLinkow* OknoWpisow::listaOkienDodawaniaLinkow() const
{
    return glowneOkno_ ? glowneOkno_->listaOkienDodawaniaLinkow() : nullptr;
}

ListaOkienDodawaniaPlikowDoFStore* OknoWpisow::listaOkienDodawaniaPlikowDoFStore() const
{
    return glowneOkno_ ? glowneOkno_->listaOkienDodawaniaPlikowDoFStore() : nullptr;
}

void OknoWpisow::wyswietlOknoAktywnosciDlaWpisu(Wpis* wpis)
{
    if (glowneOkno_)
        glowneOkno_->wyswietlOknoAktywnosciDlaWpisu(wpis);
}

void OknoWpisow::wyswietlKomunikatBledu(const QString& przetlumaczonyTekst)
{
    if (glowneOkno_)
        glowneOkno_->wyswietlKomunikatBledu(przetlumaczonyTekst);
}

void OknoWpisow::wyswietlKomunikatBleduZWyjatku(const QString& tekst)
{
    if (glowneOkno_)
        glowneOkno_->wyswietlKomunikatBleduZWyjatku(tekst);
}

void OknoWpisow::wyswietlPytanie(const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje,
                                 int domyslna, OknoKomunikatu::Sluchacz sluchacz)
{
    if (glowneOkno_)
        glowneOkno_->wyswietlPytanie(tytul, tekst, std::move(akcje), domyslna, std::move(sluchacz));
}
