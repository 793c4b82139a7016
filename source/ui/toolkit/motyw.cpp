/*
 * Builds and applies the dark theme: the Fusion style, a palette, a font, and one style sheet. The
 * sheet joins two templates, whose @NAME@ placeholders are filled from the palette constants, with
 * generated card-skin rules and whatever regulyPudelek returns. zastosujMotyw must run first;
 * before it, odswiezArkuszStylu and powiadomOZmianieMotywu do nothing. The font family and size
 * sit in file-level variables read by czcionkaMotywu, so their setters count only at the next
 * apply or notification. After a font or DPI change, powiadomOZmianieMotywu updates fonts and em
 * lengths without setting a new sheet.
 */
#include "ui/toolkit/motyw.h"

#include "ui/toolkit/ekran.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/paleta.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/styl.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cmath>
#include <utility>
#include <vector>

namespace wyglad {

namespace {

// Set only by zastosujMotyw; the refresh functions test it so that they never restyle an
// application the theme was not applied to.
bool zastosowany = false;
// Empty means czcionkaMotywu uses the families of krojeMotywu alone.
QString kroj;
// Size in points; ustawRozmiarCzcionki only ever stores a positive value.
int rozmiar = ROZMIAR_CZCIONKI_MOTYWU;

QColor mieszaj(const QColor& a, const QColor& b, double udzialB)
{
    // A linear mix per channel, rounded; the alpha stays a's. Example: red 100 taken 0.07 toward
    // white 255 gives lround(100 + 155 * 0.07) = lround(110.85) = 111.
    const auto m = [udzialB](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * udzialB)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), a.alpha());
}

// A fill that shades from slightly lighter at the top to slightly darker at the bottom
// and shows the given colour exactly across its middle fifth.
QString cieniowanie(quint32 srodek)
{
    const QColor s = kolor(srodek);
    // QString::arg fills every occurrence of %2, so both middle stops get the exact colour. The
    // top mixes in 7% white and the bottom 8% black.
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.4 %2, stop:0.6 %2, stop:1 %3)")
        .arg(kolorQss(mieszaj(s, Qt::white, 0.07)), kolorQss(s), kolorQss(mieszaj(s, Qt::black, 0.08)));
}

// Card skins: style id -> skin image (res/<image>.png, 24 x 24; 4-pixel corners).
const std::vector<std::pair<const char*, const char*>>& skoryWpisow()
{
    // Built once. regulySkorWpisow turns each pair into one border-image rule, in this order.
    static const std::vector<std::pair<const char*, const char*>> s = {
        {"WPIS_VIEW", "wpis_view_background_normal_ciemny"},
        {"WPIS_VIEW_BLAD_30", "wpis_view_background_normal_ciemny_blad_30"},
        {"WPIS_VIEW_BLAD_90", "wpis_view_background_normal_ciemny_blad_90"},
        {"WPIS_VIEW_FUNK_30", "wpis_view_background_normal_ciemny_funk_30"},
        {"WPIS_VIEW_FUNK_90", "wpis_view_background_normal_ciemny_funk_90"},
        {"WPIS_VIEW_INFR_30", "wpis_view_background_normal_ciemny_infr_30"},
        {"WPIS_VIEW_INFR_90", "wpis_view_background_normal_ciemny_infr_90"},
        {"WPIS_VIEW_WYDA_30", "wpis_view_background_normal_ciemny_wyda_30"},
        {"WPIS_VIEW_WYDA_90", "wpis_view_background_normal_ciemny_wyda_90"},
        {"WPIS_VIEW_INNE_30", "wpis_view_background_normal_ciemny_inne_30"},
        {"WPIS_VIEW_INNE_90", "wpis_view_background_normal_ciemny_inne_90"},
        {"WPIS_VIEW_MILESTONE_30", "wpis_view_background_normal_ciemny_milestone_30"},
        {"WPIS_VIEW_MILESTONE_90", "wpis_view_background_normal_ciemny_milestone_90"},
    };
    return s;
}

// Qt's standard widgets. @NAME@ stands for a palette colour or a shaded fill.
const char* const STANDARDOWE = R"(
QToolTip {
    color: @TEKST_PODPOWIEDZI@; background-color: @TLO_PODPOWIEDZI@;
    border: 1px solid @RAMKA@; border-radius: 2px; padding: 2px 4px;
}

QPushButton {
    color: @TEKST@; background: @F_PRZYCISK@;
    border: 1px solid @RAMKA@; border-radius: 3px; padding: 3px 10px; min-height: 1.2em;
}
QPushButton:default { background: @F_PRZYCISK_DOMYSLNY@; }
QPushButton:hover { background: @F_PRZYCISK_NAJECHANY@; }
QPushButton:pressed, QPushButton:checked { background: @F_PRZYCISK_WCISNIETY@; }
QPushButton:focus { border-color: @RAMKA_FOKUSU@; }
QPushButton:disabled { color: @TEKST_WYLACZONY@; background: @PRZYCISK_WYLACZONY@; border-color: @RAMKA_WYLACZONA@; }
QPushButton:flat { background: transparent; border-color: transparent; }
QPushButton:flat:hover { background: @TLO_NAJECHANEGO@; }

QToolButton {
    color: @TEKST@; background: transparent;
    border: 1px solid transparent; border-radius: 3px; padding: 2px;
}
QToolButton:hover { background: @TLO_NAJECHANEGO@; border-color: @NAGLOWEK_OKNA_LISTY@; }
QToolButton:pressed, QToolButton:checked { background: @PRZYCISK_WCISNIETY@; border-color: @RAMKA@; }
QToolButton:checked:hover { background: @F_PRZYCISK_NAJECHANY@; }
QToolButton:disabled { color: @TEKST_WYLACZONY@; background: transparent; border-color: transparent; }

QLineEdit, QTextEdit, QPlainTextEdit, QAbstractSpinBox {
    color: @TEKST@; background-color: @TLO_EDYCJI@;
    border: 1px solid @RAMKA@; border-radius: 2px;
    selection-color: @TEKST@; selection-background-color: @ZAZNACZENIE@;
}
QLineEdit, QAbstractSpinBox { padding: 2px 3px; }
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QAbstractSpinBox:focus { border-color: @AKCENT@; }
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QAbstractSpinBox:disabled {
    color: @TEKST_WYLACZONY@; background-color: @TLO_PASKA_PRZEWIJANIA@;
}

QComboBox {
    color: @TEKST@; background: @F_PRZYCISK@;
    border: 1px solid @RAMKA@; border-radius: 3px; padding: 2px 4px 2px 6px; min-height: 1.2em;
}
QComboBox:hover { background: @F_PRZYCISK_NAJECHANY@; }
QComboBox:on { background: @F_PRZYCISK_WCISNIETY@; }
QComboBox:focus { border-color: @RAMKA_FOKUSU@; }
QComboBox:editable { background: @TLO_EDYCJI@; }
QComboBox:disabled { color: @TEKST_WYLACZONY@; background: @PRZYCISK_WYLACZONY@; border-color: @RAMKA_WYLACZONA@; }
QComboBox::drop-down {
    subcontrol-origin: padding; subcontrol-position: center right; width: 18px;
    border: none; border-left: 1px solid @RAMKA@;
}
QComboBox::down-arrow { image: url(:/res/strzalka_dol_ciemny.png); width: 14px; height: 14px; }
QComboBox::down-arrow:disabled { image: url(:/res/strzalka_dol_wylaczona_ciemny.png); }
QComboBox QAbstractItemView {
    color: @TEKST@; background-color: @TLO_EDYCJI@; border: 1px solid @RAMKA@;
    selection-background-color: @PRZYCISK_WCISNIETY@; outline: 0;
}

QAbstractSpinBox::up-button, QAbstractSpinBox::down-button {
    subcontrol-origin: border; width: 16px; background: @PRZYCISK@; border-left: 1px solid @RAMKA@;
}
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover { background: @PRZYCISK_NAJECHANY@; }
QAbstractSpinBox::up-arrow { image: url(:/res/strzalka_gora_ciemny.png); width: 12px; height: 12px; }
QAbstractSpinBox::down-arrow { image: url(:/res/strzalka_dol_ciemny.png); width: 12px; height: 12px; }
QAbstractSpinBox::up-arrow:disabled { image: url(:/res/strzalka_gora_wylaczona_ciemny.png); }
QAbstractSpinBox::down-arrow:disabled { image: url(:/res/strzalka_dol_wylaczona_ciemny.png); }

QCheckBox, QRadioButton { color: @TEKST@; spacing: 6px; background: transparent; }
QCheckBox:disabled, QRadioButton:disabled { color: @TEKST_WYLACZONY@; }
QCheckBox::indicator, QRadioButton::indicator {
    width: 14px; height: 14px; border: 1px solid @LINIA_SEPARATORA@; background-color: @TLO_EDYCJI@;
}
QCheckBox::indicator { border-radius: 2px; }
QRadioButton::indicator { border-radius: 8px; }
QCheckBox::indicator:hover, QRadioButton::indicator:hover { border-color: @AKCENT@; }
QCheckBox::indicator:checked {
    background-color: @ZAZNACZENIE@; border-color: @AKCENT@; image: url(:/res/znacznik_ciemny.png);
}
QRadioButton::indicator:checked {
    border-color: @AKCENT@;
    background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
        stop:0 @TEKST@, stop:0.38 @TEKST@, stop:0.5 @ZAZNACZENIE@, stop:1 @ZAZNACZENIE@);
}
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled {
    background-color: @TLO_PASKA_PRZEWIJANIA@; border-color: @RAMKA_WYLACZONA@;
}
QCheckBox::indicator:checked:disabled { background-color: @PRZYCISK_WYLACZONY@; }

QGroupBox {
    color: @TEKST@; border: 1px solid @RAMKA@; border-radius: 3px;
    margin-top: 0.8em; padding: 0.6em 4px 4px 4px;
}
QGroupBox::title {
    subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 4px;
}
QGroupBox:disabled { color: @TEKST_WYLACZONY@; }

QTabWidget::pane { border: 1px solid @RAMKA@; border-radius: 3px; background: @TLO_OKNA_LISTY@; top: -1px; }
QTabBar::tab {
    color: @TEKST_WYLACZONY@; background: @TLO_PASKA_PRZEWIJANIA@;
    border: 1px solid @RAMKA@; border-bottom: none;
    border-top-left-radius: 3px; border-top-right-radius: 3px;
    padding: 4px 12px; margin-right: 2px;
}
QTabBar::tab:hover { color: @TEKST@; background: @TLO_NAJECHANEGO@; }
QTabBar::tab:selected { color: @TEKST@; background: @TLO_OKNA_LISTY@; border-top: 2px solid @AKCENT@; }
QTabBar::tab:!selected { margin-top: 2px; }
QTabBar::tab:disabled { color: @TEKST_NIEAKTYWNY@; }

QScrollBar:vertical { background: @TLO_PASKA_PRZEWIJANIA@; width: 12px; margin: 0; border: none; }
QScrollBar:horizontal { background: @TLO_PASKA_PRZEWIJANIA@; height: 12px; margin: 0; border: none; }
QScrollBar::handle { background: @NAGLOWEK_OKNA_LISTY@; border-radius: 4px; margin: 2px; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::handle:hover { background: @PRZYCISK_NAJECHANY@; }
QScrollBar::handle:pressed { background: @AKCENT@; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: @TLO_PASKA_PRZEWIJANIA@; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget#qt_scrollarea_viewport { background: transparent; }

QMenu {
    color: @TEKST@; background-color: @TLO_EDYCJI@; border: 1px solid @RAMKA@; padding: 3px 0;
}
QMenu::item { padding: 4px 24px 4px 20px; background: transparent; }
QMenu::item:selected { background-color: @PRZYCISK_WCISNIETY@; }
QMenu::item:disabled { color: @TEKST_NIEAKTYWNY@; }
QMenu::separator { height: 1px; background: @LINIA_SEPARATORA@; margin: 3px 8px; }
QMenuBar { background: @TLO_OKNA@; color: @TEKST@; }
QMenuBar::item:selected { background: @PRZYCISK_WCISNIETY@; }

QAbstractItemView {
    color: @TEKST@; background-color: @TLO_EDYCJI@; alternate-background-color: @TLO_PASKA_PRZEWIJANIA@;
    border: 1px solid @RAMKA@; outline: 0;
    selection-color: @TEKST@; selection-background-color: @PRZYCISK_WCISNIETY@;
}
QAbstractItemView::item:hover { background-color: @TLO_NAJECHANEGO@; }
QAbstractItemView::item:selected { background-color: @PRZYCISK_WCISNIETY@; }
QHeaderView::section {
    color: @TEKST@; background: @TLO_NAJECHANEGO@; padding: 3px 6px;
    border: none; border-right: 1px solid @RAMKA@; border-bottom: 1px solid @RAMKA@;
}
QProgressBar {
    color: @TEKST@; background: @TLO_EDYCJI@; border: 1px solid @RAMKA@; border-radius: 3px; text-align: center;
}
QProgressBar::chunk { background: @ZAZNACZENIE@; border-radius: 2px; }
QLabel:disabled { color: @TEKST_WYLACZONY@; }
)";

// The style ids that the program sets (styl.h), after the standard widgets so that they
// win over rules of the same weight.
const char* const IDENTYFIKATORY = R"(
QWidget[styleId="BUTTON_CHECK_TRANSPARENT"] {
    color: @TEKST_WYLACZONY@; background: transparent;
    border: 1px solid transparent; border-radius: 3px; text-align: center;
}
QPushButton[styleId="BUTTON_CHECK_TRANSPARENT"] { padding: 3px 8px; }
QToolButton[styleId="BUTTON_CHECK_TRANSPARENT"] { padding: 2px; }
QWidget[styleId="BUTTON_CHECK_TRANSPARENT"]:hover { color: @TEKST@; background: @TLO_NAJECHANEGO@; border-color: @NAGLOWEK_OKNA_LISTY@; }
QWidget[styleId="BUTTON_CHECK_TRANSPARENT"]:pressed { background: @PRZYCISK_WCISNIETY@; }
QWidget[styleId="BUTTON_CHECK_TRANSPARENT"]:checked {
    color: @TEKST_ZAZNACZONEGO@; background: @F_PRZYCISK_WCISNIETY@; border-color: @RAMKA@;
}
QWidget[styleId="BUTTON_CHECK_TRANSPARENT"]:checked:hover { background: @F_PRZYCISK_NAJECHANY@; }
QWidget[styleId="BUTTON_CHECK_TRANSPARENT"]:focus { border-color: @RAMKA_FOKUSU@; }
QWidget[styleId="BUTTON_CHECK_TRANSPARENT"]:disabled { color: @TEKST_NIEAKTYWNY@; background: transparent; border-color: transparent; }

QWidget[styleId="TOOLBAR_BUTTON"] {
    background: transparent; border: 1px solid transparent; border-radius: 3px; padding: 1px;
}
QWidget[styleId="TOOLBAR_BUTTON"]:hover { background: @TLO_NAJECHANEGO@; border-color: @NAGLOWEK_OKNA_LISTY@; }
QWidget[styleId="TOOLBAR_BUTTON"]:pressed { background: @PRZYCISK_WCISNIETY@; border-color: @RAMKA@; }
QWidget[styleId="TOOLBAR_BUTTON"]:focus { border-color: @RAMKA_FOKUSU@; }
QWidget[styleId="TOOLBAR_BUTTON"]:disabled { background: transparent; border-color: transparent; }

QWidget[styleId="DOCK_WINDOW"] {
    background-color: @TLO_OKNA_LISTY@; border: 1px solid @RAMKA@; border-radius: 3px;
    margin: 2px; padding: 0px;
}
QWidget[styleId="DOCK_WINDOW_CAPTION"], QWidget[styleId="DOCK_WINDOW_CAPTION_ALERT"] {
    border: none; border-bottom: 1px solid @RAMKA@;
    border-top-left-radius: 2px; border-top-right-radius: 2px;
    padding: 1px 4px 1px 2px;
}
QWidget[styleId="DOCK_WINDOW_CAPTION"] { background: @F_NAGLOWEK_OKNA_LISTY@; }
QWidget[styleId="DOCK_WINDOW_CAPTION_ALERT"] { background: @F_NAGLOWEK_ALARM@; }
QWidget[styleId="DOCK_WINDOW_CAPTION_LABEL"] {
    color: @TEKST@; background: transparent; border: none; padding: 3px;
    qproperty-alignment: 'AlignLeft | AlignVCenter';
}
QWidget[styleId="DOCK_WINDOW_BODY"] { background: transparent; border: none; padding: 3px; }

QWidget[styleId="BUTTON_TRANSPARENT"] {
    color: @TEKST@; background: transparent;
    border: 1px solid transparent; border-radius: 3px; padding: 1px 6px; text-align: center; min-height: 0;
}
QWidget[styleId="BUTTON_TRANSPARENT"]:hover { background: rgba(255, 255, 255, 28); border-color: rgba(255, 255, 255, 40); }
QWidget[styleId="BUTTON_TRANSPARENT"]:pressed { background: rgba(0, 0, 0, 50); }
QWidget[styleId="BUTTON_TRANSPARENT"]:focus { border-color: @RAMKA_FOKUSU@; }
QWidget[styleId="BUTTON_TRANSPARENT"]:disabled { color: @TEKST_WYLACZONY@; background: transparent; border-color: transparent; }

QWidget[styleId="EDIT_BOX_LICENCJE"] {
    color: @TEKST@; background-color: @TLO_PASKA_PRZEWIJANIA@;
    border: 1px solid @RAMKA@; border-radius: 2px;
    padding: 2px; margin: 2px; min-width: 100px; min-height: 60px;
}

QWidget[styleId="EDIT_LINE_ERROR"], QWidget[styleId="EDIT_LINE_ERROR"]:focus { border: 2px solid @NAGLOWEK_ALARM@; padding: 1px 2px; }

QWidget[styleId="LINK_BUTTON"] {
    color: @TEKST@; background: transparent; border: none; padding: 1px; text-align: left;
}
QWidget[styleId="LINK_BUTTON"]:hover { color: @LINK_NAJECHANY@; text-decoration: underline; }
QWidget[styleId="LINK_BUTTON"]:focus { color: @LINK_NAJECHANY@; }
)";

// Fills the placeholders of one template. arkuszStylu calls it twice, once per template, and keeps
// the result.
QString podstaw(QString tekst)
{
    // Every placeholder used in STANDARDOWE and IDENTYFIKATORY needs an entry here, plain or with
    // the F_ prefix. An @NAME@ with no entry stays in the sheet as literal text.
    const std::pair<const char*, quint32> kolory[] = {
        {"TLO_OKNA", paleta::TLO_OKNA},
        {"TLO_EDYCJI", paleta::TLO_EDYCJI},
        {"TEKST", paleta::TEKST},
        {"TEKST_WYLACZONY", paleta::TEKST_WYLACZONY},
        {"RAMKA_FOKUSU", paleta::RAMKA_FOKUSU},
        {"LINK_NAJECHANY", paleta::LINK_NAJECHANY},
        {"TEKST_PODPOWIEDZI", paleta::TEKST_PODPOWIEDZI},
        {"TLO_PODPOWIEDZI", paleta::TLO_PODPOWIEDZI},
        {"TLO_OKNA_LISTY", paleta::TLO_OKNA_LISTY},
        {"RAMKA", paleta::RAMKA},
        {"NAGLOWEK_OKNA_LISTY", paleta::NAGLOWEK_OKNA_LISTY},
        {"NAGLOWEK_ALARM", paleta::NAGLOWEK_ALARM},
        {"LINIA_SEPARATORA", paleta::LINIA_SEPARATORA},
        {"TEKST_ZAZNACZONEGO", paleta::TEKST_ZAZNACZONEGO},
        {"PRZYCISK", paleta::PRZYCISK},
        {"PRZYCISK_DOMYSLNY", paleta::PRZYCISK_DOMYSLNY},
        {"PRZYCISK_NAJECHANY", paleta::PRZYCISK_NAJECHANY},
        {"PRZYCISK_WCISNIETY", paleta::PRZYCISK_WCISNIETY},
        {"PRZYCISK_WYLACZONY", paleta::PRZYCISK_WYLACZONY},
        {"RAMKA_WYLACZONA", paleta::RAMKA_WYLACZONA},
        {"ZAZNACZENIE", paleta::ZAZNACZENIE},
        {"TLO_PASKA_PRZEWIJANIA", paleta::TLO_PASKA_PRZEWIJANIA},
        {"TLO_NAJECHANEGO", paleta::TLO_NAJECHANEGO},
        {"TEKST_NIEAKTYWNY", paleta::TEKST_NIEAKTYWNY},
        {"AKCENT", paleta::AKCENT},
    };
    // Shaded fills first: their names contain the plain ones.
    for (const auto& [nazwa, wartosc] : kolory)
        tekst.replace(QStringLiteral("@F_%1@").arg(QLatin1String(nazwa)), cieniowanie(wartosc));
    // Each match includes both @ signs, so @TEKST@ never touches @TEKST_WYLACZONY@, whatever the
    // order of the table.
    for (const auto& [nazwa, wartosc] : kolory)
        tekst.replace(QStringLiteral("@%1@").arg(QLatin1String(nazwa)), kolorQss(wartosc));
    return tekst;
}

QString regulySkorWpisow()
{
    QString r;
    // Example: the pair WPIS_VIEW_BLAD_30 gives a rule for QWidget[styleId="WPIS_VIEW_BLAD_30"]
    // with border-image url(:/res/wpis_view_background_normal_ciemny_blad_30.png). The 4 4 4 4
    // slices keep the 4-pixel corners unscaled, while the edges and middle stretch.
    for (const auto& [id, skora] : skoryWpisow())
        r += QStringLiteral("QWidget[styleId=\"%1\"] {\n"
                            "    border-image: url(:/res/%2.png) 4 4 4 4 stretch stretch;\n"
                            "    border-width: 4px; margin: 2px; padding: 0px;\n"
                            "}\n")
                 .arg(QLatin1String(id), QLatin1String(skora));
    return r;
}

} // namespace

QStringList krojeMotywu()
{
    // Fallback families in order of preference; czcionkaMotywu puts the configured family, if any,
    // in front of them.
    return {QStringLiteral("Helvetica Neue"), QStringLiteral("Verdana"),         QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans"),    QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"),
            QStringLiteral("Roboto"),         QStringLiteral("Droid Sans")};
}

QString arkuszStylu()
{
    // Built on the first call and then reused. The skin rules sit between the standard rules and
    // the style-id rules, so the style-id rules win over skins of equal weight.
    static const QString stale = podstaw(QString::fromLatin1(STANDARDOWE)) + regulySkorWpisow()
                                 + podstaw(QString::fromLatin1(IDENTYFIKATORY));
    // regulyPudelek is called every time, so only its part of the sheet can differ between calls.
    return stale + regulyPudelek();
}

QPalette paletaMotywu()
{
    QPalette p;
    // Each program colour goes through kolor, so its transparency byte becomes Qt alpha.
    const auto ustaw = [&p](QPalette::ColorRole rola, quint32 k) { p.setColor(rola, kolor(k)); };
    ustaw(QPalette::Window, paleta::TLO_OKNA);
    ustaw(QPalette::WindowText, paleta::TEKST);
    ustaw(QPalette::Base, paleta::TLO_EDYCJI);
    ustaw(QPalette::AlternateBase, paleta::TLO_PASKA_PRZEWIJANIA);
    ustaw(QPalette::Text, paleta::TEKST);
    ustaw(QPalette::Button, paleta::PRZYCISK);
    ustaw(QPalette::ButtonText, paleta::TEKST);
    ustaw(QPalette::BrightText, paleta::TEKST);
    ustaw(QPalette::Highlight, paleta::ZAZNACZENIE);
    ustaw(QPalette::HighlightedText, paleta::TEKST);
    ustaw(QPalette::ToolTipBase, paleta::TLO_PODPOWIEDZI);
    ustaw(QPalette::ToolTipText, paleta::TEKST_PODPOWIEDZI);
    ustaw(QPalette::PlaceholderText, paleta::TEKST_NIEAKTYWNY);
    ustaw(QPalette::Link, paleta::RAMKA_FOKUSU);
    ustaw(QPalette::LinkVisited, paleta::RAMKA_FOKUSU);
    ustaw(QPalette::Light, paleta::PRZYCISK_NAJECHANY);
    ustaw(QPalette::Midlight, paleta::NAGLOWEK_OKNA_LISTY);
    ustaw(QPalette::Mid, paleta::TLO_PASKA_PRZEWIJANIA);
    ustaw(QPalette::Dark, paleta::RAMKA);
    // Its transparency byte is 00, so the shadow is fully opaque.
    ustaw(QPalette::Shadow, 0x00151418);
    // setColor without a group sets every group, so these Disabled colours must come after the
    // calls above or they would be overwritten.
    for (const auto rola : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rola, kolor(paleta::TEKST_WYLACZONY));
    p.setColor(QPalette::Disabled, QPalette::Button, kolor(paleta::PRZYCISK_WYLACZONY));
    p.setColor(QPalette::Disabled, QPalette::Base, kolor(paleta::TLO_PASKA_PRZEWIJANIA));
    return p;
}

bool czyMotywZastosowany()
{
    return zastosowany;
}

void zastosujMotyw()
{
    // If the factory returns null, the current style stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(paletaMotywu());
    QApplication::setFont(czcionkaMotywu());
    // The palette and font are set before the sheet, so widgets restyled by setStyleSheet already
    // see them.
    qApp->setStyleSheet(arkuszStylu());
    // Follows each setStyleSheet, both here and in odswiezArkuszStylu.
    pudelkaWArkuszu();
    // Set only after every step above, so the refresh functions stay idle until the theme is
    // complete.
    zastosowany = true;
}

void odswiezArkuszStylu()
{
    // qApp is null when no QApplication exists. This sets the whole sheet again, so every widget
    // is restyled and a change in regulyPudelek's part reaches them.
    if (zastosowany && qApp) {
        qApp->setStyleSheet(arkuszStylu());
        pudelkaWArkuszu();
    }
}

QString krojCzcionki()
{
    return kroj;
}

void ustawKrojCzcionki(const QString& k)
{
    // Counts only from the next czcionkaMotywu call, made by zastosujMotyw or
    // powiadomOZmianieMotywu.
    kroj = k;
}

int rozmiarCzcionki()
{
    return rozmiar;
}

void ustawRozmiarCzcionki(int punkty)
{
    // Zero or negative sizes are ignored and the previous size stays.
    if (punkty > 0)
        rozmiar = punkty;
}

QFont czcionkaMotywu()
{
    QFont f;
    QStringList kroje = krojeMotywu();
    // The configured family goes first so that it is used where installed; the list behind it
    // covers systems without it.
    if (!kroj.isEmpty())
        kroje.prepend(kroj);
    f.setFamilies(kroje);
    f.setStyleHint(QFont::SansSerif);
    // With an override the size is given in pixels computed at the override DPI, since a point
    // size would follow the screen. Example: 10 points at 144 DPI give lround(20.0) = 20 pixels,
    // at least 1.
    if (ekran::nadpisanieDpi() != 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(rozmiar * ekran::nadpisanieDpi() / 72.0))));
    else
        f.setPointSize(rozmiar);
    return f;
}

const QStringList& klasyZDlugosciamiWEm()
{
    // The classes whose rules in STANDARDOWE use em lengths: min-height on buttons and combo
    // boxes, margin-top and padding on group boxes. powiadomOZmianieMotywu polishes only these
    // again.
    static const QStringList k = {QStringLiteral("QPushButton"), QStringLiteral("QComboBox"),
                                  QStringLiteral("QGroupBox")};
    return k;
}

void powiadomOZmianieMotywu()
{
    // Before zastosujMotyw no themed font is in force, so there is nothing to update.
    if (!zastosowany)
        return;
    // The sheet itself does not change: setting it again would re-polish every widget of
    // the program. Qt hands a new application font only to windows; a widget under a
    // style sheet takes its parent's font when it is polished and not after, so each one
    // is told here and takes the new font. Then only lengths in em, which Qt turns into
    // pixels when it polishes a widget, need a new polish.
    QApplication::setFont(czcionkaMotywu());
    // Converted to Latin-1 once, because inherits takes a char pointer.
    static const std::vector<QByteArray> klasy = [] {
        std::vector<QByteArray> k;
        for (const QString& nazwa : klasyZDlugosciamiWEm())
            k.push_back(nazwa.toLatin1());
        return k;
    }();
    // One list of all widgets serves both passes below.
    const QWidgetList widzety = QApplication::allWidgets();
    QEvent zmianaCzcionki(QEvent::ApplicationFontChange);
    for (QWidget* w : widzety)
        if (!w->isWindow() && w->parentWidget())
            QCoreApplication::sendEvent(w, &zmianaCzcionki);
    // Polishing a polished widget again forgets what the sheet computed for it, as a new
    // sheet does; and as with a new sheet the widget hears of it (a combo box forgets its
    // minimum size hint only then).
    QEvent zmianaStylu(QEvent::StyleChange);
    // Example: a QPushButton matches its own class and is polished again; a QLabel matches none
    // and is left alone.
    for (QWidget* w : widzety)
        for (const QByteArray& klasa : klasy)
            if (w->inherits(klasa.constData())) {
                // An unpolished widget is skipped, because Qt computes its em lengths with the new
                // font when it first polishes it.
                if (w->testAttribute(Qt::WA_WState_Polished)) {
                    w->style()->polish(w);
                    QCoreApplication::sendEvent(w, &zmianaStylu);
                }
                // Stops at the first matching class, so a widget is polished at most once per
                // call.
                break;
            }
    obrazy::odswiezObrazy();
    // The object lives until the function returns, so it is in place while skala::przelicz runs,
    // and only then.
    BezNowegoArkusza bezArkusza;
    skala::przelicz();
}

} // namespace wyglad
