/*
 * Small widgets for the views, each built on a Qt class with one behaviour changed. A key-tracking
 * container watches key events for its whole window through an application-wide event filter and
 * passes presses and the matching releases to one handler. The image radio buttons form their
 * group from the same-parent siblings themselves. Digit fields filter both typed keys and
 * input-method text before the line edit sees them, and parse their value with an overflow check.
 * The equal-width layout, the wrapping label and the bar chart compute their sizes themselves; the
 * label caches its measurements per text state and per asked width.
 */
#include "ui/kontrolki.h"

#include "core/otwieranie_adresow.h"
#include "core/tlumaczenia.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// ------------------------------------------------------------ key tracking --

VerticalLayoutWithKeyTracking::VerticalLayoutWithKeyTracking(QWidget* rodzic)
    : QWidget(rodzic), uklad_(new QVBoxLayout(this))
{
    // Unconsumed presses travel from the focused widget up to its window, where we take
    // them; Qt's editors accept every release, so releases are watched wherever they go
    // in the window. Only the application sees both.
    QCoreApplication::instance()->installEventFilter(this);
}

// A press is recorded only when it reaches the window itself, and a release reaches the handler
// only when that key is in the set. So the handler never sees a release whose press a focused
// child consumed. It also never sees a release from another window.
bool VerticalLayoutWithKeyTracking::eventFilter(QObject* obiekt, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        // Only presses that no child accepted propagate up to the window; presses a focused editor
        // consumed are ignored here.
        if (obiekt != window())
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->isAutoRepeat())
            wcisniete_.insert(k->key());
        // The event stops here only when a handler is set and reports it as handled.
        return obsluga_ && obsluga_(k);
    }
    case QEvent::KeyRelease: {
        // Releases are filtered for every object in the application; a non-widget object casts to
        // null and is skipped.
        auto* w = qobject_cast<QWidget*>(obiekt);
        if (!w || w->window() != window())
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Taking the key out also keeps a release that travels on to the parents from
        // being handled twice.
        if (k->isAutoRepeat() || !wcisniete_.remove(k->key()) || !obsluga_)
            return false;
        // The handler may destroy this widget. The guard then turns null, and the release is
        // reported as taken so that Qt does not deliver it any further.
        const QPointer<VerticalLayoutWithKeyTracking> zyje(this);
        const bool obsluzony = obsluga_(k);
        return obsluzony || !zyje;
    }
    case QEvent::WindowDeactivate:
    // Hiding or deactivating the window means its releases may go elsewhere, so stale keys would
    // otherwise block their next release.
    case QEvent::Hide:
        // A key released elsewhere never comes back here; forget what was pressed.
        if (obiekt == window())
            wcisniete_.clear();
        return false;
    default: return false;
    }
}

// ------------------------------------------------------------ CheckButton ---

CheckButton::CheckButton(const QString& idWidzetu, std::string_view kluczTekstu, QWidget* rodzic) : QPushButton(rodzic)
{
    setObjectName(idWidzetu);
    // QPushButton's own click on a checkable button inverts the state, then emits clicked().
    setCheckable(true);
    // Keeps the button from becoming the dialog's default button, which Enter would press, when it
    // gets the focus.
    setAutoDefault(false);
    teksty::ustawTekst(this, kluczTekstu);
    wyglad::ustawStyl(this, "BUTTON_CHECK_TRANSPARENT");
    wyglad::ustawMarginesy(this, QMargins(2, 2, 2, 2));
}

// -------------------------------------------------------- FlatImageButton ---

FlatImageButton::FlatImageButton(const QString& idWidzetu, QStringView idObrazu, QWidget* rodzic) : QToolButton(rodzic)
{
    setObjectName(idWidzetu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Clicking the button never takes the keyboard focus from the widget that has it.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    obrazy::ustawObraz(this, idObrazu);
    wyglad::ustawStyl(this, "TOOLBAR_BUTTON");
}

// ------------------------------------------------------- ImageRadioButton ---

ImageRadioButton::ImageRadioButton(const QString& idWidzetu, QStringView idObrazu, QWidget* rodzic)
    : QToolButton(rodzic)
{
    setObjectName(idWidzetu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setCheckable(true);
    setAutoExclusive(false); // the group is ours: see uncheckSiblings
    obrazy::ustawObraz(this, idObrazu);
    wyglad::ustawStyl(this, "BUTTON_CHECK_TRANSPARENT");
    wyglad::ustawMarginesy(this, QMargins(2, 2, 2, 2));
    // toggled() comes only with a real change of the state, by a click or by the owner.
    connect(this, &QAbstractButton::toggled, this, &ImageRadioButton::handleCheckChange);
}

// Replaces the plain toggle of a click. The siblings are unchecked first, then this one is set.
// Without allowUncheck, a click on a checked button leaves it checked; with it, that click
// unchecks it and leaves the whole group empty.
void ImageRadioButton::nextCheckState()
{
    uncheckSiblings();
    setChecked(allowUncheck ? !isChecked() : true);
}

// While a sibling is unchecking this button, it only repaints: it neither starts its own sibling
// pass nor emits. Otherwise every real change emits, including one set by the owner with
// setChecked(true), and that also unchecks the siblings.
void ImageRadioButton::handleCheckChange(bool zaznaczony)
{
    update();
    if (siblingUncheck)
        return;
    uncheckSiblings();
    emit zmienionoZaznaczenie(this, zaznaczony);
}

// The group is every ImageRadioButton that is a direct child of the same parent widget; a button
// without a parent has no group. The flag around setChecked makes the sibling's toggled handler
// skip its own sibling pass and signal.
void ImageRadioButton::uncheckSiblings()
{
    QWidget* rodzic = parentWidget();
    if (!rodzic)
        return;
    // The loop runs over a copy of the child list, so the list may change during the loop without
    // disturbing it.
    const auto dzieci = rodzic->children();
    for (QObject* o : dzieci) {
        auto* b = qobject_cast<ImageRadioButton*>(o);
        if (!b || b == this)
            continue;
        b->siblingUncheck = true;
        b->setChecked(false);
        b->siblingUncheck = false;
    }
}

// --------------------------------------------------------- ImageCheckButton ---

ImageCheckButton::ImageCheckButton(const QString& idWidzetu, QStringView idObrazu, std::string_view kluczPodpowiedzi,
                                   QWidget* rodzic)
    : QToolButton(rodzic)
{
    setObjectName(idWidzetu);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
    // Starts checked, so a fresh button shows its option as on.
    setChecked(true);
    // Fixed width but expanding height: the button fills the height of its row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    obrazy::ustawObraz(this, idObrazu);
    wyglad::ustawStyl(this, "BUTTON_CHECK_TRANSPARENT");
    teksty::ustawPodpowiedz(this, kluczPodpowiedzi);
}

// --------------------------------------------------------- HorizontalLine ---

HorizontalLine::HorizontalLine(const QString& idWidzetu, QWidget* rodzic)
    : HorizontalLine(idWidzetu, QMargins(1, 4, 1, 4), rodzic)
{
}

HorizontalLine::HorizontalLine(const QString& idWidzetu, const QMargins& marginesy, QWidget* rodzic) : QWidget(rodzic)
{
    setObjectName(idWidzetu);
    setContentsMargins(marginesy);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
    setAttribute(Qt::WA_Hover, false);
    // Clicks go to what lies under the line (a card's menu, a drag).
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// At least 10 pixels of line plus the margins horizontally, and one pixel plus the margins
// vertically. With the default margins (1, 4, 1, 4) that is 12 by 9.
QSize HorizontalLine::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return QSize(10 + m.left() + m.right(), 1 + m.top() + m.bottom());
}

QSize HorizontalLine::sizeHint() const
{
    return minimumSizeHint();
}

// The style primitive paints any style-sheet background first. The line is then one pixel at the
// top of the contents rectangle; with the default margins it lies at y = 4.
void HorizontalLine::paintEvent(QPaintEvent*)
{
    QPainter malarz(this);
    QStyleOption opcja;
    opcja.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opcja, &malarz, this);
    const QRect r = contentsRect();
    if (r.width() > 0)
        malarz.fillRect(QRect(r.left(), r.top(), r.width(), 1), wyglad::kolor(paleta::LINIA_SEPARATORA));
}

// Same line with wider margins (4, 6, 4, 4): at least 18 by 11, and the line drawn at y = 6.
LiniaPrzedNawigacja::LiniaPrzedNawigacja(const QString& idWidzetu, QWidget* rodzic)
    : HorizontalLine(idWidzetu, QMargins(4, 6, 4, 4), rodzic)
{
}

// ------------------------------------------------------------ multi-line field --

PoleWielowierszowe::PoleWielowierszowe(const QString& idWidzetu, QWidget* rodzic) : QPlainTextEdit(rodzic)
{
    setObjectName(idWidzetu);
}

// Any source that carries text is accepted, and the insert below uses only its plain text, so rich
// content arrives without formatting.
bool PoleWielowierszowe::canInsertFromMimeData(const QMimeData* zrodlo) const
{
    return zrodlo && zrodlo->hasText();
}

void PoleWielowierszowe::insertFromMimeData(const QMimeData* zrodlo)
{
    // A read-only field, a source without text and an empty text all leave the document untouched.
    if (isReadOnly() || !zrodlo || !zrodlo->hasText())
        return;
    const QString tekst = zrodlo->text();
    if (tekst.isEmpty())
        return;
    insertPlainText(tekst);
    ensureCursorVisible();
}

// ---------------------------------------------------------- DigitEditLine ---

namespace {

// A key event that types text, as opposed to editing keys and shortcuts: the events that
// the editor itself would insert (Qt's rule: a printable first character, and no Control
// without Alt, since AltGr arrives as Control + Alt).
bool czyWpisanyTekst(const QKeyEvent* e)
{
    const QString t = e->text();
    if (t.isEmpty())
        return false;
    // Keypad and group-switch flags do not decide whether a key is a shortcut.
    const Qt::KeyboardModifiers m = e->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // Control alone or with Shift is a shortcut; Control with Alt passes on as AltGr text.
    if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const QChar c = t.front();
    // A character outside the basic plane arrives as a high surrogate followed by a low one and
    // counts as printable text.
    return c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && t.size() > 1 && t.at(1).isLowSurrogate());
}

// Counts code points, so a surrogate pair counts as one character.
qsizetype liczbaZnakow(const QString& t)
{
    return t.toUcs4().size();
}

} // namespace

DigitEditLine::DigitEditLine(const QString& idWidzetu, const QString& tekstPoczatkowy, QWidget* rodzic)
    : QLineEdit(tekstPoczatkowy, rodzic)
{
    setObjectName(idWidzetu);
}

void DigitEditLine::ustawTekstZKlucza(std::string_view klucz)
{
    setText(tlumacz(klucz));
}

// The limit applies to the text before the entry: a text already longer than
// NAJDLUZSZY_PRZED_WPISANIEM refuses everything. Otherwise each UTF-16 unit of the entry must be
// an ASCII digit; an empty entry passes.
bool DigitEditLine::czyPrzyjac(const QString& obecny, const QString& wpisany)
{
    if (liczbaZnakow(obecny) > NAJDLUZSZY_PRZED_WPISANIEM)
        return false;
    return std::all_of(wpisany.cbegin(), wpisany.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Surrounding white space is ignored and leading zeros are allowed ("007" gives 7). An empty text,
// any other character, or a value above UINT64_MAX gives no value.
std::optional<std::uint64_t> DigitEditLine::liczba(QStringView tekst)
{
    tekst = tekst.trimmed();
    if (tekst.isEmpty())
        return std::nullopt;
    constexpr std::uint64_t najwieksza = UINT64_MAX;
    std::uint64_t wartosc = 0;
    for (QChar z : tekst) {
        if (z < u'0' || z > u'9')
            return std::nullopt;
        const std::uint64_t cyfra = z.unicode() - u'0';
        // Overflow test done before multiplying. For "18446744073709551616", the last step has
        // value 1844674407370955161, digit 6 and (MAX - 6) / 10 = 1844674407370955160, so it is
        // rejected. With the digit 5 the bound is 1844674407370955161 and UINT64_MAX itself is
        // accepted.
        if (wartosc > (najwieksza - cyfra) / 10)
            return std::nullopt;
        wartosc = wartosc * 10 + cyfra;
    }
    return wartosc;
}

void DigitEditLine::keyPressEvent(QKeyEvent* e)
{
    if (czyWpisanyTekst(e) && !czyPrzyjac(text(), e->text())) {
        e->accept(); // consumed: the window's key handler does not see it either
        return;
    }
    // Editing keys, shortcuts and accepted digits take the line edit's normal path.
    QLineEdit::keyPressEvent(e);
}

void DigitEditLine::inputMethodEvent(QInputMethodEvent* e)
{
    // Text composed by an input method is typed text too.
    if (!e->commitString().isEmpty() && !czyPrzyjac(text(), e->commitString())) {
        // Same preedit and attributes without the commit string: the composition display still
        // updates, but nothing is inserted.
        QInputMethodEvent bezTekstu(e->preeditString(), e->attributes());
        QLineEdit::inputMethodEvent(&bezTekstu);
        e->accept();
        return;
    }
    QLineEdit::inputMethodEvent(e);
}

// ---------------------------------------------------- equal-width rows ------

UkladRownychSzerokosci::UkladRownychSzerokosci(QWidget* rodzic) : QLayout(rodzic)
{
    // Children sit edge to edge; the width sharing below uses no spacing.
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

UkladRownychSzerokosci::~UkladRownychSzerokosci()
{
    // The layout owns its items and deletes them; the widgets inside stay with their parent
    // widget.
    while (QLayoutItem* e = takeAt(0))
        delete e;
}

void UkladRownychSzerokosci::addItem(QLayoutItem* element)
{
    elementy_.append(element);
}

QLayoutItem* UkladRownychSzerokosci::itemAt(int indeks) const
{
    // An index out of range gives null, which ends Qt's walks over the items.
    return elementy_.value(indeks);
}

QLayoutItem* UkladRownychSzerokosci::takeAt(int indeks)
{
    if (indeks < 0 || indeks >= elementy_.size())
        return nullptr;
    return elementy_.takeAt(indeks);
}

int UkladRownychSzerokosci::count() const
{
    return static_cast<int>(elementy_.size());
}

namespace {

// Only children whose visibility is "visible" take part; a hidden one takes no room.
bool czyWidoczny(const QLayoutItem* e)
{
    // isHidden rather than isVisible, so a child counts while its window is not shown yet unless
    // it was hidden explicitly.
    if (const QWidget* w = e->widget())
        return !w->isHidden();
    return !e->isEmpty();
}

} // namespace

// Recomputes the cached maxima and count from the visible items on each call; minimumSize,
// sizeHint and setGeometry each call it first.
void UkladRownychSzerokosci::zmierz() const
{
    maxMinChildWidth_ = 0;
    visibleChildCount_ = 0;
    maxMinChildHeight_ = 0;
    for (const QLayoutItem* e : elementy_) {
        if (!czyWidoczny(e))
            continue;
        const QSize m = e->minimumSize();
        maxMinChildWidth_ = std::max(maxMinChildWidth_, m.width());
        maxMinChildHeight_ = std::max(maxMinChildHeight_, m.height());
        ++visibleChildCount_;
    }
}

// Every visible child is granted the widest minimum width: minimum widths 30, 50 and 40 need 150
// plus the margins.
QSize UkladRownychSzerokosci::minimumSize() const
{
    zmierz();
    const QMargins m = contentsMargins();
    return QSize(maxMinChildWidth_ * visibleChildCount_ + m.left() + m.right(),
                 maxMinChildHeight_ + m.top() + m.bottom());
}

QSize UkladRownychSzerokosci::sizeHint() const
{
    // The width stays at the minimum; only the height grows to the tallest preferred height of a
    // visible child.
    QSize s = minimumSize();
    int wysokosc = maxMinChildHeight_;
    for (const QLayoutItem* e : elementy_)
        if (czyWidoczny(e))
            wysokosc = std::max(wysokosc, e->sizeHint().height());
    const QMargins m = contentsMargins();
    s.setHeight(wysokosc + m.top() + m.bottom());
    return s;
}

// Each visible child gets the widest minimum width plus an equal share of the rest. With 200
// pixels, three children and a widest minimum of 50, each gets 50 + 16 = 66, and 2 pixels stay
// empty at the right. With 120 pixels each gets 50 - 10 = 40.
void UkladRownychSzerokosci::setGeometry(const QRect& prostokat)
{
    QLayout::setGeometry(prostokat);
    zmierz();
    const QRect r = contentsRect();
    const int n = visibleChildCount_;
    // Truncates toward zero, as the row shares out the surplus (or the lack) alike.
    const int nadwyzka = n > 0 ? (r.width() - n * maxMinChildWidth_) / n : 0;
    // Never a negative width, however narrow the rectangle.
    const int szerokosc = std::max(0, maxMinChildWidth_ + nadwyzka);
    int x = r.left();
    for (QLayoutItem* e : elementy_) {
        if (!czyWidoczny(e))
            continue;
        const QRect miejsce(x, r.top(), szerokosc, r.height());
        if (QWidget* w = e->widget())
            w->setGeometry(miejsce); // the full share, whatever the child's own preferences
        else
            e->setGeometry(miejsce);
        x += szerokosc;
    }
}

RzadRownychSzerokosci::RzadRownychSzerokosci(QWidget* rodzic)
    : QWidget(rodzic), uklad_(new UkladRownychSzerokosci(this))
{
}

void RzadRownychSzerokosci::dodaj(QWidget* dziecko)
{
    uklad_->addWidget(dziecko);
}

// ----------------------------------------------------------- PrzyciskLinku ---

PrzyciskLinku::PrzyciskLinku(const QString& idWidzetu, QWidget* rodzic) : QPushButton(rodzic)
{
    setObjectName(idWidzetu);
    setFlat(true);
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab, not kept by a click: a link clicked stays looking like a link rather
    // than like one with the focus.
    setFocusPolicy(Qt::TabFocus);
    wyglad::ustawStyl(this, "LINK_BUTTON");
    wyglad::ustawDopelnienie(this, QMargins(0, 1, 1, 1));
    // An empty address makes the click do nothing.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!adres_.isEmpty())
            otworzAdres(adres_);
    });
}

// tekst_ keeps the text as given. For "A & B" the button is given "A && B", which it shows as "A &
// B".
void PrzyciskLinku::ustawAdres(const QString& tekst, const QString& adres)
{
    tekst_ = tekst;
    adres_ = adres;
    // A button takes "&" for a mnemonic; doubled, it shows as typed.
    setText(QString(tekst).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

// ------------------------------------------------------- EtykietaZawijana ---

EtykietaZawijana::EtykietaZawijana(QWidget* rodzic) : QLabel(rodzic)
{
    setWordWrap(true);
}

// The setters change the layout only on a real change. The value is also part of the measuring
// state, so the next measurement takes a new cache entry.
void EtykietaZawijana::ustawLamanieSlow(bool lamanie)
{
    if (lamanie == lamanieSlow_)
        return;
    lamanieSlow_ = lamanie;
    updateGeometry();
    update();
}

void EtykietaZawijana::ustawMaksymalnaLiczbeLinii(int liczba)
{
    // A negative line count is treated as 0.
    liczba = std::max(liczba, 0);
    if (liczba == maksymalnaLiczbaLinii_)
        return;
    maksymalnaLiczbaLinii_ = liczba;
    updateGeometry();
    update();
}

// The label lays out and draws the text itself only for wrapped plain text that cannot be
// selected, edited or focused; in every other case QLabel does all of it.
bool EtykietaZawijana::czyUkladaSam() const
{
    constexpr Qt::TextInteractionFlags zaznaczanie = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                     | Qt::TextEditable;
    return wordWrap() && textFormat() == Qt::PlainText && !(textInteractionFlags() & zaznaczanie)
           && focusPolicy() == Qt::NoFocus;
}

// The entries are keyed by everything that shapes the layout. The last one used is tried first,
// then every entry. On a miss the entries are reused in turn, the text is laid out again only in
// own-layout mode, and the cached sizes and width-to-height pairs are dropped. Word breaking and
// the line count enter the key only in own mode, so they cannot cause misses while QLabel
// measures.
EtykietaZawijana::Pomiar& EtykietaZawijana::pomiar() const
{
    const bool sam = czyUkladaSam();
    Stan teraz{text(),       font(),       contentsMargins(),   alignment(),
               wordWrap(),   sam,          sam && lamanieSlow_, sam ? maksymalnaLiczbaLinii_ : 0,
               indent(),     margin(),     minimumWidth(),      maximumWidth(),
               textFormat(), logicalDpiY()};
    if (pomiary_[ostatni_].jestStan && pomiary_[ostatni_].stan == teraz)
        return pomiary_[ostatni_];
    for (int i = 0; i < TEKSTY; ++i)
        if (pomiary_[i].jestStan && pomiary_[i].stan == teraz) {
            ostatni_ = i;
            return pomiary_[i];
        }
    ostatni_ = nastepnyPomiar_;
    nastepnyPomiar_ = (nastepnyPomiar_ + 1) % TEKSTY;
    Pomiar& p = pomiary_[ostatni_];
    if (teraz.ukladaSam)
        p.tekst.ustaw(teraz.tekst, {teraz.czcionka, teraz.wyrownanie, teraz.lamanieSlow, teraz.maksymalnaLiczbaLinii},
                      this);
    p.stan = std::move(teraz);
    p.jestStan = true;
    p.saRozmiary = false;
    p.liczba = 0;
    p.nastepny = 0;
    return p;
}

int EtykietaZawijana::wciecie() const
{
    // With a negative indent and a frame, the size counts a whole x width less twice the margin;
    // the drawing further down counts half.
    if (indent() < 0 && frameWidth())
        return fontMetrics().horizontalAdvance(QLatin1Char('x')) - 2 * margin();
    return indent();
}

// With a margin of 2, an indent of 5 and left, vertically centred text, the result is 9
// horizontally and 4 vertically, plus the contents margins.
QSize EtykietaZawijana::zapas(const TekstZawijany& tekst) const
{
    // As QLabel counts them: the margin on both sides, and the indent on the aligned side.
    int poziomo = 2 * margin();
    int pionowo = poziomo;
    if (const int w = wciecie(); w > 0) {
        const Qt::Alignment a = tekst.wyrownanieNaEkranie();
        if (a & (Qt::AlignLeft | Qt::AlignRight))
            poziomo += w;
        if (a & (Qt::AlignTop | Qt::AlignBottom))
            pionowo += w;
    }
    const QMargins m = contentsMargins();
    return {poziomo + m.left() + m.right(), pionowo + m.top() + m.bottom()};
}

void EtykietaZawijana::zmierzRozmiary(Pomiar& p) const
{
    // Both sizes are computed once per cache entry; a changed state gets a new entry.
    if (p.saRozmiary)
        return;
    p.saRozmiary = true;
    if (!p.stan.ukladaSam) {
        // Both come from one pass of Qt's own measuring.
        p.minimalny = QLabel::minimumSizeHint();
        p.rozmiar = QLabel::sizeHint();
        return;
    }
    // What QLabel finds, from the text laid out as it is drawn: preferred, the width given
    // by the minimum width or else tried at up to 80 characters; at the narrowest, the
    // longest word (or a few characters where words break) and one line of the text at
    // its widest.
    const QSize z = zapas(p.tekst);
    const TekstZawijany& t = p.tekst;
    // A set minimum width is the layout width; otherwise the preferred width comes from the text,
    // bounded by the maximum width.
    const QSize tekst = minimumWidth() > 0 ? t.rozmiar(minimumWidth() - z.width())
                                           : t.rozmiarPreferowany(maximumWidth(), z.width());
    p.rozmiar = (tekst + z).expandedTo(minimumSize());
    const int najwezszy = std::max(t.najmniejszaSzerokosc() + z.width(), minimumWidth());
    // The height of the text laid out with no width limit, kept no taller than the preferred
    // height.
    const int jednaLinia = std::max(t.rozmiar(QWIDGETSIZE_MAX - z.width()).height() + z.height(), minimumHeight());
    p.minimalny = {najwezszy, std::min(jednaLinia, p.rozmiar.height())};
}

QSize EtykietaZawijana::sizeHint() const
{
    // Polishing may change the font or the box, and both are part of the cache key.
    ensurePolished(); // polishing may change the font or the box
    Pomiar& p = pomiar();
    zmierzRozmiary(p);
    return p.rozmiar;
}

QSize EtykietaZawijana::minimumSizeHint() const
{
    ensurePolished();
    Pomiar& p = pomiar();
    zmierzRozmiary(p);
    return p.minimalny;
}

// Each cache entry also keeps a ring of the last SZEROKOSCI widths asked and their heights, since
// layouts ask the same widths again and again.
int EtykietaZawijana::heightForWidth(int szerokosc) const
{
    Pomiar& p = pomiar();
    for (int i = 0; i < p.liczba; ++i)
        if (p.szerokosci[i] == szerokosc)
            return p.wysokosci[i];
    int wysokosc = 0;
    if (p.stan.ukladaSam) {
        const QSize z = zapas(p.tekst);
        // A width below the minimum width is laid out at the minimum width.
        const int wewnatrz = std::max(szerokosc, minimumWidth()) - z.width();
        wysokosc = std::max(p.tekst.rozmiar(wewnatrz).height() + z.height(), minimumHeight());
    } else {
        wysokosc = QLabel::heightForWidth(szerokosc);
    }
    p.szerokosci[p.nastepny] = szerokosc;
    p.wysokosci[p.nastepny] = wysokosc;
    p.nastepny = (p.nastepny + 1) % SZEROKOSCI;
    p.liczba = std::min(p.liczba + 1, SZEROKOSCI);
    return wysokosc;
}

void EtykietaZawijana::paintEvent(QPaintEvent* e)
{
    Pomiar& p = pomiar();
    if (!p.stan.ukladaSam) {
        QLabel::paintEvent(e);
        return;
    }
    // The text's room, as QLabel finds it: the box less the margin and the indent. Without
    // an indent of its own a framed label draws half an x in from the frame.
    QRect obszar = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    int w = indent();
    if (w < 0 && frameWidth())
        w = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    const Qt::Alignment a = p.tekst.wyrownanieNaEkranie();
    if (w > 0)
        obszar.adjust(a & Qt::AlignLeft ? w : 0, a & Qt::AlignTop ? w : 0, a & Qt::AlignRight ? -w : 0,
                      a & Qt::AlignBottom ? -w : 0);
    QPainter malarz(this);
    drawFrame(&malarz);
    QStyleOption opcjaStylu;
    opcjaStylu.initFrom(this);
    // The pen takes the brush of the label's foreground role from its palette, keeping the
    // painter's pen width.
    malarz.setPen(QPen(opcjaStylu.palette.brush(foregroundRole()), malarz.pen().widthF()));
    p.tekst.rysuj(malarz, obszar);
}

// --------------------------------------------------------- WykresSlupkowy ---

namespace {

// What a bar of this value is drawn as: nothing below 0, and nothing for what is no number.
double wartoscRysowana(double wartosc)
{
    return std::isfinite(wartosc) && wartosc > 0 ? wartosc : 0;
}

QString tekstPodzialki(double wartosc)
{
    return QString::number(wartosc, 'g', 6); // never in the user's locale
}

} // namespace

WykresSlupkowy::WykresSlupkowy(const QString& idWidzetu, QWidget* rodzic) : QWidget(rodzic)
{
    setObjectName(idWidzetu);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WykresSlupkowy::ustawTytul(const QString& tytul)
{
    tytul_ = tytul;
    zmieniono();
}

void WykresSlupkowy::ustawSlupki(std::vector<SlupekWykresu> slupki)
{
    slupki_ = std::move(slupki);
    zmieniono();
}

void WykresSlupkowy::ustawWzorOpisu(const QString& wzor)
{
    wzorOpisu_ = wzor;
    zmieniono();
}

void WykresSlupkowy::ustawProporcjeOsi(double proporcja)
{
    // A ratio that is not a positive finite number falls back to 0.3.
    proporcjaOsi_ = std::isfinite(proporcja) && proporcja > 0 ? proporcja : 0.3;
    zmieniono();
}

// Every setter changes both the size and the picture.
void WykresSlupkowy::zmieniono()
{
    updateGeometry();
    update();
}

void WykresSlupkowy::changeEvent(QEvent* e)
{
    // A new font changes every text measurement of the layout.
    if (e->type() == QEvent::FontChange)
        zmieniono();
    QWidget::changeEvent(e);
}

// The top is the largest drawn value rounded up to a whole number of steps. For 37 the power is 1,
// and 1, 2 and 5 reach only 5, 10 and 25, so the step is 10 and the top 40. For 0.8 the power is
// 0.1, the step 0.2 and the top 0.8.
WykresSlupkowy::Skala WykresSlupkowy::skala() const
{
    double maks = 0;
    bool calkowite = true;
    for (const SlupekWykresu& s : slupki_) {
        const double w = wartoscRysowana(s.wartosc);
        maks = std::max(maks, w);
        calkowite = calkowite && std::floor(w) == w;
    }
    // No bar above zero: the default scale is returned.
    if (maks <= 0)
        return {};
    // A step of 1, 2 or 5 times a power of ten: at most five steps reach the top. Counts
    // are never split below 1.
    const double potega = std::pow(10.0, std::floor(std::log10(maks / 5)));
    double krok = 10 * potega;
    for (const double m : {1.0, 2.0, 5.0}) {
        // The tolerance keeps rounding noise in the power from skipping a step that fits exactly.
        if (maks <= 5 * m * potega * (1 + 1e-9)) {
            krok = m * potega;
            break;
        }
    }
    if (calkowite)
        krok = std::max(krok, 1.0);
    return {std::ceil(maks / krok - 1e-9) * krok, krok};
}

// A slot is the widest label line, or the width of the template text if that is wider, plus 3
// pixels on each side. The plot is one slot per bar (at least one) wide, and that width times the
// ratio tall: 4 bars in 40-pixel slots give 160 by 48 at 0.3.
WykresSlupkowy::Uklad WykresSlupkowy::uklad() const
{
    const QFontMetrics fm(font());
    const int odstep = ekran::piksele(3);

    int najszerszyOpis = fm.horizontalAdvance(wzorOpisu_);
    qsizetype linieOpisu = 1;
    for (const SlupekWykresu& s : slupki_) {
        const QStringList wiersze = s.opis.split(QLatin1Char('\n'));
        linieOpisu = std::max(linieOpisu, wiersze.size());
        for (const QString& w : wiersze)
            najszerszyOpis = std::max(najszerszyOpis, fm.horizontalAdvance(w));
    }

    const Skala s = skala();
    int szerokoscPodzialki = 0;
    const int kroki = static_cast<int>(std::lround(s.gora / s.krok));
    for (int k = 0; k <= kroki; ++k)
        szerokoscPodzialki = std::max(szerokoscPodzialki, fm.horizontalAdvance(tekstPodzialki(k * s.krok)));

    Uklad u;
    u.szerokoscSlotu = najszerszyOpis + 2 * odstep;
    u.szerokoscPodzialki = szerokoscPodzialki;
    u.wysokoscOpisu = static_cast<int>(linieOpisu) * fm.lineSpacing();
    const int wysokoscTytulu = tytul_.isEmpty() ? 0 : fm.height();
    u.tytul = QRect(odstep, odstep, fm.horizontalAdvance(tytul_), wysokoscTytulu);

    const int szerokosc = static_cast<int>(std::max<std::size_t>(1, slupki_.size())) * u.szerokoscSlotu;
    const int wysokosc = std::max(1, static_cast<int>(std::lround(szerokosc * proporcjaOsi_)));
    // Room above the plot for half of the top label, and left of it for the labels and the axis.
    u.wykres = QRect(odstep + szerokoscPodzialki + odstep + 1, u.tytul.bottom() + 1 + odstep + fm.height() / 2,
                     szerokosc, wysokosc);
    // Wide enough for the plot or the title, whichever ends further right; tall enough for the
    // axis, the labels and the spacing.
    u.rozmiar = QSize(std::max(u.wykres.right() + 1, u.tytul.right() + 1) + odstep,
                      u.wykres.bottom() + 2 + odstep + u.wysokoscOpisu + odstep);
    return u;
}

QSize WykresSlupkowy::sizeHint() const
{
    return uklad().rozmiar;
}

QSize WykresSlupkowy::minimumSizeHint() const
{
    return sizeHint();
}

void WykresSlupkowy::paintEvent(QPaintEvent*)
{
    const Uklad u = uklad();
    const Skala s = skala();
    const QRect& w = u.wykres;
    const int podstawa = w.bottom() + 1; // the row of the horizontal axis
    // A positive value is never drawn flatter than one pixel. With a top of 40 and a plot of 48
    // pixels, 10 gives 12 pixels.
    const auto wysokoscDla = [&](double wartosc) {
        const int h = static_cast<int>(std::lround(wartosc / s.gora * w.height()));
        return wartosc > 0 ? std::max(1, h) : 0;
    };

    QPainter malarz(this);
    malarz.fillRect(rect(), wyglad::kolor(paleta::TLO_WYKRESU));
    malarz.setPen(wyglad::kolor(paleta::TEKST));
    malarz.drawText(u.tytul, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, tytul_);

    // The scale: a label and a faint line at every step, under the bars.
    const QFontMetrics fm(font());
    const QColor linia = wyglad::kolor(paleta::LINIA_SEPARATORA);
    QColor siatka = linia;
    siatka.setAlpha(90);
    const int kroki = static_cast<int>(std::lround(s.gora / s.krok));
    for (int k = 0; k <= kroki; ++k) {
        const int y = podstawa - wysokoscDla(k * s.krok);
        // The step at 0 lies on the axis, which is drawn over it, so it gets no grid line.
        if (k > 0)
            malarz.fillRect(QRect(w.left(), y, w.width(), 1), siatka);
        const QRect miejsce(w.left() - 1 - u.szerokoscPodzialki - ekran::piksele(3), y - fm.height() / 2,
                            u.szerokoscPodzialki, fm.height());
        malarz.drawText(miejsce, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, tekstPodzialki(k * s.krok));
    }
    // The axes are drawn after the grid so they cover its ends, and the bars come after both.
    malarz.fillRect(QRect(w.left() - 1, w.top(), 1, w.height() + 1), linia);
    malarz.fillRect(QRect(w.left() - 1, podstawa, w.width() + 1, 1), linia);

    // A bar takes 60 % of its slot, centred: a slot of 40 gives a bar 24 wide, 8 pixels in.
    const int szerokoscSlupka = std::max(1, static_cast<int>(std::lround(u.szerokoscSlotu * 0.6)));
    for (std::size_t i = 0; i < slupki_.size(); ++i) {
        const SlupekWykresu& slupek = slupki_[i];
        const int x = w.left() + static_cast<int>(i) * u.szerokoscSlotu;
        const int h = wysokoscDla(wartoscRysowana(slupek.wartosc));
        if (h > 0)
            malarz.fillRect(QRect(x + (u.szerokoscSlotu - szerokoscSlupka) / 2, podstawa - h, szerokoscSlupka, h),
                            slupek.kolor);
        // The label goes under the axis, centred in the slot; a newline in it starts another line.
        malarz.drawText(QRect(x, podstawa + 1 + ekran::piksele(3), u.szerokoscSlotu, u.wysokoscOpisu),
                        Qt::AlignHCenter | Qt::AlignTop, slupek.opis);
    }
}
