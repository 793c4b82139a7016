#include "ui/toolkit/styl.h"

#include "ui/toolkit/motyw.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <map>

namespace wyglad {

namespace {

const char* const WLASCIWOSC_PUDELKA = "pudelko";
const char* const WLASCIWOSC_MARGINESOW = "marginesyPudelka";
const char* const WLASCIWOSC_DOPELNIENIA = "dopelnieniePudelka";

struct Pudelko {
    QString regula;
    bool wArkuszu = false; // in the application's style sheet as last set
};

// Box key -> its rule; ordered, so the style sheet is the same from run to run.
std::map<QString, Pudelko>& pudelka()
{
    static std::map<QString, Pudelko> p;
    return p;
}

// Setting the application's style sheet again re-polishes every widget alive: nothing
// while the program has few, over a second once a big board is up. Past this many widgets
// a box the sheet lacks reaches its widgets through their own style sheets, until the
// application's sheet is next set.
constexpr qsizetype NAJWIECEJ_WIDZETOW_DLA_NOWEGO_ARKUSZA = 300;

int bezNowegoArkusza = 0; // BezNowegoArkusza alive

QString tekstMarginesow(const QMargins& m)
{
    // Built for every button of every card view: plain appends, no format parsing.
    return QString::number(m.left()) + u',' + QString::number(m.top()) + u',' + QString::number(m.right()) + u','
           + QString::number(m.bottom());
}

// Style sheets list the sides top, right, bottom, left.
QString wartoscQss(const QMargins& m)
{
    return QStringLiteral("%1px %2px %3px %4px").arg(m.top()).arg(m.right()).arg(m.bottom()).arg(m.left());
}

void ustawPudelko(QWidget* w)
{
    const QVariant m = w->property(WLASCIWOSC_MARGINESOW);
    const QVariant p = w->property(WLASCIWOSC_DOPELNIENIA);
    QString klucz;
    if (m.isValid())
        klucz += QStringLiteral("m") + tekstMarginesow(m.value<QMargins>());
    if (p.isValid())
        klucz += QStringLiteral("p") + tekstMarginesow(p.value<QMargins>());
    const auto [it, nowe] = pudelka().try_emplace(klucz);
    Pudelko& pudelko = it->second;
    if (nowe) {
        QString deklaracje;
        if (m.isValid())
            deklaracje += QStringLiteral(" margin: ") + wartoscQss(m.value<QMargins>()) + u';';
        if (p.isValid())
            deklaracje += QStringLiteral(" padding: ") + wartoscQss(p.value<QMargins>()) + u';';
        pudelko.regula =
            QStringLiteral("QWidget[%1=\"%2\"] {%3 }\n").arg(QLatin1String(WLASCIWOSC_PUDELKA), klucz, deklaracje);
    }
    w->setProperty(WLASCIWOSC_PUDELKA, klucz);
    if (!pudelko.wArkuszu && czyMotywZastosowany()) {
        if (bezNowegoArkusza > 0 || QApplication::allWidgets().size() > NAJWIECEJ_WIDZETOW_DLA_NOWEGO_ARKUSZA) {
            w->setStyleSheet(pudelko.regula); // re-polishes the widget
            return;
        }
        odswiezArkuszStylu(); // takes every box, this one too
    }
    // A box of its own that the application's sheet now holds.
    if (!w->styleSheet().isEmpty())
        w->setStyleSheet(QString());
    przepoleruj(w);
}

// Qt paints a style sheet's background and border of a plain container (QWidget or a class
// of ours derived from it) only with Qt::WA_StyledBackground; Qt's own controls paint
// theirs themselves and would paint it twice.
bool czyZwyklyKontener(const QWidget* w)
{
    return !(qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QFrame*>(w)
             || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
             || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w)
             || qobject_cast<const QTabWidget*>(w) || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QMenu*>(w)
             || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w));
}

} // namespace

void przepoleruj(QWidget* w)
{
    // A widget not yet polished takes the new properties when it is first polished.
    if (!w->testAttribute(Qt::WA_WState_Polished))
        return;
    QStyle* s = w->style();
    s->unpolish(w);
    s->polish(w);
    // As with a new sheet, the widget hears of it: what it measured from the style (a
    // padding, an indicator) is measured again.
    QEvent zmianaStylu(QEvent::StyleChange);
    QCoreApplication::sendEvent(w, &zmianaStylu);
    w->update();
}

void ustawStyl(QWidget* w, const char* styleId)
{
    ustawStyl(w, QString::fromLatin1(styleId));
}

void ustawStyl(QWidget* w, const QString& styleId)
{
    if (!w || w->property(WLASCIWOSC_STYLU).toString() == styleId)
        return;
    if (czyZwyklyKontener(w))
        w->setAttribute(Qt::WA_StyledBackground, true);
    w->setProperty(WLASCIWOSC_STYLU, styleId);
    przepoleruj(w);
}

QString styl(const QWidget* w)
{
    return w ? w->property(WLASCIWOSC_STYLU).toString() : QString();
}

void ustawMarginesy(QWidget* w, const QMargins& marginesy)
{
    if (!w)
        return;
    w->setProperty(WLASCIWOSC_MARGINESOW, QVariant::fromValue(marginesy));
    ustawPudelko(w);
}

void ustawDopelnienie(QWidget* w, const QMargins& dopelnienie)
{
    if (!w)
        return;
    w->setProperty(WLASCIWOSC_DOPELNIENIA, QVariant::fromValue(dopelnienie));
    ustawPudelko(w);
}

void ustawMarginesyIDopelnienie(QWidget* w, const QMargins& marginesy, const QMargins& dopelnienie)
{
    if (!w)
        return;
    w->setProperty(WLASCIWOSC_MARGINESOW, QVariant::fromValue(marginesy));
    w->setProperty(WLASCIWOSC_DOPELNIENIA, QVariant::fromValue(dopelnienie));
    ustawPudelko(w);
}

BezNowegoArkusza::BezNowegoArkusza()
{
    ++bezNowegoArkusza;
}

BezNowegoArkusza::~BezNowegoArkusza()
{
    --bezNowegoArkusza;
}

QString regulyPudelek()
{
    QString r;
    for (const auto& [klucz, pudelko] : pudelka())
        r += pudelko.regula;
    return r;
}

void pudelkaWArkuszu()
{
    for (auto& [klucz, pudelko] : pudelka())
        pudelko.wArkuszu = true;
}

} // namespace wyglad
