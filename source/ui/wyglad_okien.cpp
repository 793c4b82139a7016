/*
 * Keeps the look-and-feel state in file-level variables: a DPI override, a configured font face
 * and point size, and a theme id. The setters only store values. motywZmieniony turns them into an
 * application font and, when a theme id is set, a dark style sheet whose font size is converted to
 * pixels by pt(). Images are looked up by DPI bucket in the resource tree. Text keys are stored as
 * widget properties, so odswiezTeksty can re-translate a whole widget tree later.
 */
#include "ui/wyglad_okien.h"

#include "core/tlumaczenia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace wygladOkien {

namespace {

// 0 means no override, and dpi() then asks the primary screen.
int dpiOverride_ = 0;
QString czcionka_;
// Held in points and converted to pixels only when the theme is applied, so a later DPI change
// rescales it.
int rozmiarCzcionki_ = 10;
// Empty means no theme: motywZmieniony then clears the style sheet and only sets the font.
QString motyw_;

// Names of the dynamic properties that hold translation keys. ustawTekst and ustawPodpowiedz write
// them, and odswiezTeksty reads them back.
const char* const wlasciwoscTekstu = "kluczTekstu";
const char* const wlasciwoscPodpowiedzi = "kluczPodpowiedzi";

// The theme's own list of faces, used while no face is configured.
const QStringList domyslneCzcionki{
    QStringLiteral("Helvetica Neue"), QStringLiteral("Verdana"), QStringLiteral("Arial"),
    QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
    QStringLiteral("Roboto"), QStringLiteral("Droid Sans")};

// Returns an empty string when the file is absent, so sciezkaObrazu can chain its fallbacks with
// isEmpty().
QString istniejacy(const QString& sciezka)
{
    return QFile::exists(sciezka) ? sciezka : QString();
}

// Tries the densest bucket the DPI allows, then falls back step by step. At 120 DPI the xhdpi step
// is skipped and hdpi is tried, then mdpi, then the bare name. At 200 DPI all four are tried in
// that order. The result is an empty string when none exists.
QString sciezkaObrazu(const QString& id)
{
    const int d = dpi();
    QString s;
    if (d >= 160)
        s = istniejacy(QStringLiteral(":/res/xhdpi/xhdpi_%1.png").arg(id));
    if (s.isEmpty() && d >= 110)
        s = istniejacy(QStringLiteral(":/res/hdpi/hdpi_%1.png").arg(id));
    if (s.isEmpty())
        s = istniejacy(QStringLiteral(":/res/mdpi/%1.png").arg(id));
    if (s.isEmpty())
        s = istniejacy(QStringLiteral(":/res/%1.png").arg(id));
    return s;
}

// The dark palette, written as a style sheet so that every window and widget follows it.
QString arkuszStylu()
{
    const int r = pt(rozmiarCzcionki_);
    // %1 is the only placeholder and takes the pixel size. For example, 10 points at 96 DPI gives
    // lround(10*96/72) = 13px. The size is applied to every widget the sheet reaches.
    return QStringLiteral(R"(
QWidget { background-color: #38363F; color: #FFFFFF; font-size: %1px; }
QWidget:disabled { color: #ACACAC; }
QToolTip { background-color: #AEABB7; color: #404040; border: 1px solid #222126; }
QLineEdit, QTextEdit, QPlainTextEdit { background-color: #242228; border: 1px solid #222126; padding: 2px; }
QPushButton { background-color: #524F5C; border: 1px solid #222126; border-radius: 2px; padding: 3px 6px; }
QPushButton:default { background-color: #595664; }
QPushButton:hover { background-color: #7F7C8E; }
QPushButton:pressed { background-color: #575170; }
QPushButton:disabled { background-color: #535353; border-color: #494949; }
QPushButton:focus { border-color: #c3bcdc; }
QToolButton { background-color: transparent; border: 1px solid transparent; border-radius: 2px; }
QToolButton:hover { background-color: #7F7C8E; border-color: #222126; }
QToolButton:pressed { background-color: #575170; }
QToolButton:checked { background-color: #575170; border-color: #222126; }
QToolButton:disabled { background-color: transparent; }
QPushButton[styleId="BUTTON_CHECK_TRANSPARENT"] { background-color: transparent; color: #ACACAC; }
QPushButton[styleId="BUTTON_CHECK_TRANSPARENT"]:hover { background-color: #7F7C8E; }
QPushButton[styleId="BUTTON_CHECK_TRANSPARENT"]:checked { background-color: #575170; color: #FAFAFA; }
QPushButton[styleId="BUTTON_TRANSPARENT"] { background-color: transparent; border-color: transparent; }
QPushButton[styleId="BUTTON_TRANSPARENT"]:hover { background-color: #7F7C8E; }
QWidget[styleId="DOCK_WINDOW"] { background-color: #3D3B46; border: 1px solid #222126; }
QWidget[styleId="DOCK_WINDOW_CAPTION"] { background-color: #615D6D; }
QWidget[styleId="DOCK_WINDOW_CAPTION_ALERT"] { background-color: #9F2232; }
QLabel[styleId="DOCK_WINDOW_CAPTION_LABEL"] { background-color: transparent; padding: 3px; }
QWidget[styleId="DOCK_WINDOW_BODY"] { background-color: #3D3B46; }
QScrollBar { background-color: #2E2C33; }
QMenu { background-color: #242228; }
QMenu::item:selected { background-color: #7F7C8E; }
)")
        .arg(r);
}

// Starts from the current application font, so attributes other than family and size carry over.
QFont czcionkaMotywu()
{
    QFont f = QApplication::font();
    // With no configured face, the whole fallback list is set, and font matching takes the first
    // family in it that is available.
    if (czcionka_.isEmpty())
        f.setFamilies(domyslneCzcionki);
    else
        f.setFamilies({czcionka_});
    // Clamped to at least one pixel because QFont ignores pixel sizes below 1. A size of 0 points,
    // or a very low DPI, would otherwise leave the old size in place.
    f.setPixelSize(std::max(1, pt(rozmiarCzcionki_)));
    return f;
}

} // namespace

QPixmap obraz(const QString& id)
{
    const QString s = sciezkaObrazu(id);
    // A missing image gives a null QPixmap instead of an attempt to load an empty path.
    return s.isEmpty() ? QPixmap() : QPixmap(s);
}

QIcon ikona(const QString& id)
{
    const QPixmap p = obraz(id);
    // A missing image gives an empty QIcon, so callers can test the icon with isNull as they would
    // the pixmap.
    return p.isNull() ? QIcon() : QIcon(p);
}

void ustawStyl(QWidget* widget, const char* idStylu)
{
    // The style sheet selects on the styleId property, and a property change alone does not make
    // the style re-read those rules. The unpolish and polish pair that follows forces it, and
    // update repaints.
    widget->setProperty("styleId", QString::fromLatin1(idStylu));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

int dpi()
{
    // Only a positive override wins; 0 or a negative value falls through to the screen.
    if (dpiOverride_ > 0)
        return dpiOverride_;
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        return static_cast<int>(std::lround(ekran->logicalDotsPerInch()));
    // Used when there is no primary screen.
    return 96;
}

int dpiOverride()
{
    return dpiOverride_;
}

void ustawDpiOverride(int d)
{
    // Only stores the value. dpi(), pt() and the image lookup see it at once, but the applied font
    // and style sheet change only at the next motywZmieniony.
    dpiOverride_ = d;
}

QString czcionka()
{
    return czcionka_;
}

void ustawCzcionke(const QString& nazwa)
{
    // An empty name means the fallback list. Like the size setter, this takes effect only at the
    // next motywZmieniony.
    czcionka_ = nazwa;
}

int rozmiarCzcionki()
{
    return rozmiarCzcionki_;
}

void ustawRozmiarCzcionki(int punkty)
{
    rozmiarCzcionki_ = punkty;
}

void ustawMotyw(const QString& id)
{
    // The id is stored before applying because motywZmieniony decides from motyw_ whether to build
    // a style sheet.
    motyw_ = id;
    motywZmieniony();
}

QString motyw()
{
    return motyw_;
}

void motywZmieniony()
{
    // qobject_cast gives null when there is no application object or it is only a
    // QCoreApplication, as in the core tests. Applying fonts and sheets is skipped there.
    auto* aplikacja = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!aplikacja)
        return;
    QApplication::setFont(czcionkaMotywu());
    // An empty theme id clears any sheet set before, so the platform style shows again.
    aplikacja->setStyleSheet(motyw_.isEmpty() ? QString() : arkuszStylu());
}

int pt(double punkty)
{
    // Rounds to the nearest pixel. For example, 10 points at 144 DPI is 20 pixels, and 9 points at
    // 96 DPI is lround(12.0) = 12.
    return static_cast<int>(std::lround(punkty * dpi() / 72.0));
}

void ustawTekst(QWidget* widget, const char* klucz)
{
    // The key is stored before translating, so odswiezTeksty can repeat this call after a language
    // change.
    widget->setProperty(wlasciwoscTekstu, QByteArray(klucz));
    const QString tekst = tlumacz(klucz);
    // Only labels and buttons receive the text; any other widget keeps just the key property.
    if (auto* etykieta = qobject_cast<QLabel*>(widget))
        etykieta->setText(tekst);
    else if (auto* przycisk = qobject_cast<QAbstractButton*>(widget))
        przycisk->setText(tekst);
}

void ustawPodpowiedz(QWidget* widget, const char* klucz)
{
    widget->setProperty(wlasciwoscPodpowiedzi, QByteArray(klucz));
    widget->setToolTip(tlumacz(klucz));
}

void odswiezTeksty(QWidget* korzen)
{
    QList<QWidget*> widgety = korzen->findChildren<QWidget*>();
    // findChildren does not return the root itself, so the root is put first and refreshed too.
    widgety.prepend(korzen);
    for (QWidget* w : widgety) {
        // A widget never given a key has no such property, which reads as an empty array and is
        // skipped.
        const QByteArray tekst = w->property(wlasciwoscTekstu).toByteArray();
        if (!tekst.isEmpty())
            ustawTekst(w, tekst.constData());
        const QByteArray podpowiedz = w->property(wlasciwoscPodpowiedzi).toByteArray();
        if (!podpowiedz.isEmpty())
            ustawPodpowiedz(w, podpowiedz.constData());
    }
}

} // namespace wygladOkien
