/*
 * Resolves a drawable id to an embedded resource file for a density band and loads it through Qt's
 * application-wide QPixmapCache. It also builds icons whose disabled state is a faded copy of the
 * same picture. sciezka memoizes each lookup per band and id, and pixmapa and ikona log each
 * unknown id once. ustawObraz records the id as a dynamic property on the widget, so odswiezObrazy
 * can walk all widgets and set their images again at the current DPI.
 */
#include "ui/toolkit/obrazy.h"

#include "core/logi.h"
#include "ui/toolkit/ekran.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>

namespace obrazy {

namespace {

// Dynamic property name under which ustawObraz records a widget's id; obrazWidzetu and
// odswiezObrazy read it back.
const char* const WLASCIWOSC = "drawableId";

// Alpha of an image on a disabled button.
constexpr int ALFA_WYLACZONEGO = 160;

bool istnieje(const QString& s)
{
    return QFile::exists(s);
}

// The first file of the id that exists, densest first.
QString szukaj(const QString& s, int dpi)
{
    // Example: at 120 DPI the xhdpi step is skipped, so the hdpi copy, base, theme and help paths
    // are tried in that order.
    if (dpi >= DPI_XHDPI) {
        const QString x = QStringLiteral(":/res/xhdpi/xhdpi_") + s + QStringLiteral(".png");
        if (istnieje(x))
            return x;
    }
    if (dpi >= DPI_HDPI) {
        const QString h = QStringLiteral(":/res/hdpi/hdpi_") + s + QStringLiteral(".png");
        if (istnieje(h))
            return h;
    }
    const QString m = QStringLiteral(":/res/mdpi/") + s + QStringLiteral(".png");
    if (istnieje(m))
        return m;
    const QString t = QStringLiteral(":/res/") + s + QStringLiteral(".png");
    if (istnieje(t))
        return t;
    const QString p = QStringLiteral(":/res/help_img/") + s + QStringLiteral(".png");
    if (istnieje(p))
        return p;
    return {};
}

QPixmap wczytaj(const QString& sciezkaPliku)
{
    QPixmap p;
    // The prefix keeps these entries apart from others in the shared cache; a failed load is not
    // cached, so a missing file is read again on each call.
    const QString klucz = QStringLiteral("zelvaro:") + sciezkaPliku;
    if (!QPixmapCache::find(klucz, &p)) {
        p.load(sciezkaPliku);
        if (!p.isNull())
            QPixmapCache::insert(klucz, p);
    }
    return p;
}

QPixmap przygaszona(const QPixmap& zrodlo, const QString& sciezkaPliku)
{
    QPixmap p;
    // Its own prefix, so the faded copy and the original of one file never share a cache entry.
    const QString klucz = QStringLiteral("zelvaro-wyl:") + sciezkaPliku;
    if (QPixmapCache::find(klucz, &p))
        return p;
    // Same size and device pixel ratio keep the faded copy at the original's logical size; the
    // transparent fill leaves only the image, drawn at 160/255 opacity.
    p = QPixmap(zrodlo.size());
    p.setDevicePixelRatio(zrodlo.devicePixelRatio());
    p.fill(Qt::transparent);
    QPainter malarz(&p);
    malarz.setOpacity(ALFA_WYLACZONEGO / 255.0);
    malarz.drawPixmap(0, 0, zrodlo);
    malarz.end();
    QPixmapCache::insert(klucz, p);
    return p;
}

void ostrzezONieznanym(QStringView id)
{
    // Static for the run: each unknown id is logged once, however often it is asked for.
    static QSet<QString> zgloszone;
    const QString s = id.toString();
    if (!zgloszone.contains(s)) {
        zgloszone.insert(s);
        logi::ostrzezenie(QStringLiteral("Unknown image id: ") + s);
    }
}

} // namespace

QString sciezka(QStringView id, int dpi)
{
    if (id.isEmpty())
        return {};
    // The answer depends only on the id and the density band; resources never change.
    static QHash<QString, QString> znalezione;
    // Keyed on the band, not the raw DPI: 96 and 100 DPI both give band 0 and share the entry
    // "0:id". Empty results are stored too, so an unknown id is searched once per band.
    const int pasmo = dpi >= DPI_XHDPI ? 2 : dpi >= DPI_HDPI ? 1 : 0;
    const QString klucz = QString::number(pasmo) + u':' + id.toString();
    const auto it = znalezione.constFind(klucz);
    if (it != znalezione.cend())
        return *it;
    const QString wynik = szukaj(id.toString(), dpi);
    znalezione.insert(klucz, wynik);
    return wynik;
}

QString sciezka(QStringView id)
{
    return sciezka(id, ekran::dpi());
}

QPixmap pixmapa(QStringView id)
{
    const QString s = sciezka(id);
    if (s.isEmpty()) {
        // An empty id is not reported; it just yields a null pixmap.
        if (!id.isEmpty())
            ostrzezONieznanym(id);
        return {};
    }
    return wczytaj(s);
}

QIcon ikona(QStringView id)
{
    const QString s = sciezka(id);
    if (s.isEmpty()) {
        if (!id.isEmpty())
            ostrzezONieznanym(id);
        return {};
    }
    const QPixmap p = wczytaj(s);
    QIcon i;
    i.addPixmap(p, QIcon::Normal);
    i.addPixmap(p, QIcon::Active);
    i.addPixmap(p, QIcon::Selected);
    i.addPixmap(przygaszona(p, s), QIcon::Disabled);
    return i;
}

QIcon ikonaWszystkichGestosci(QStringView id)
{
    QIcon i;
    QString poprzednia;
    // If only the base image exists, all three densities resolve to one path and it is added once;
    // only a repeat of the previous density's path is skipped.
    for (const int d : {0, DPI_HDPI, DPI_XHDPI}) {
        const QString s = sciezka(id, d);
        if (!s.isEmpty() && s != poprzednia)
            i.addPixmap(wczytaj(s));
        poprzednia = s;
    }
    return i;
}

void ustawObraz(QLabel* etykieta, QStringView id)
{
    if (!etykieta)
        return;
    // The id is stored even when unknown, so a later refresh tries it again.
    etykieta->setProperty(WLASCIWOSC, id.toString());
    etykieta->setPixmap(pixmapa(id));
}

void ustawObraz(QAbstractButton* przycisk, QStringView id)
{
    if (!przycisk)
        return;
    przycisk->setProperty(WLASCIWOSC, id.toString());
    const QPixmap p = pixmapa(id);
    przycisk->setIcon(ikona(id));
    // The icon size follows the loaded image, so the hdpi copy gives a larger icon than the base
    // image.
    if (!p.isNull())
        przycisk->setIconSize(p.deviceIndependentSize().toSize());
}

QString obrazWidzetu(const QWidget* w)
{
    return w ? w->property(WLASCIWOSC).toString() : QString();
}

void odswiezObrazy()
{
    // Only QLabel and QAbstractButton widgets are set again; other widgets carrying the property
    // are passed over.
    const auto widzety = QApplication::allWidgets();
    for (QWidget* w : widzety) {
        // Few widgets carry an image: their dynamic properties tell it far more cheaply
        // than property(), which searches every declared property of the class first.
        if (!w->dynamicPropertyNames().contains(WLASCIWOSC))
            continue;
        const QVariant v = w->property(WLASCIWOSC);
        if (auto* e = qobject_cast<QLabel*>(w))
            ustawObraz(e, v.toString());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            ustawObraz(b, v.toString());
    }
}

} // namespace obrazy
