#pragma once

#include <QMargins>
#include <QString>

class QWidget;

// Style ids and box sizes of single widgets.
//
// A style id is the dynamic property "styleId"; the application style sheet (motyw.h)
// matches it with QWidget[styleId="..."] selectors. Style ids the program sets:
// "WPIS_VIEW" and the twelve card styles "WPIS_VIEW_<TYPE>_30|90", "BUTTON_CHECK_TRANSPARENT",
// "TOOLBAR_BUTTON", "DOCK_WINDOW", "DOCK_WINDOW_CAPTION", "DOCK_WINDOW_CAPTION_ALERT",
// "DOCK_WINDOW_CAPTION_LABEL", "DOCK_WINDOW_BODY", "BUTTON_TRANSPARENT", "EDIT_BOX_LICENCJE",
// "EDIT_LINE_ERROR" (a one-line editor holding text it cannot take);
// and the toolkit's own "LINK_BUTTON" (a flat button standing for an address).
namespace wyglad {

inline constexpr const char* WLASCIWOSC_STYLU = "styleId";

// Sets the widget's style id and re-polishes it, so the new look shows at once. Setting
// the id it already has does nothing. Selectors match the widget itself only, so its
// children need no re-polish.
//
// Containers: derive a styled container (card view, board list window, caption panel,
// body) from QFrame. A QFrame takes the style's margin, border and padding as its contents
// margins, so its layout keeps clear of the skin (keep the layout's own margins 0). A plain
// QWidget subclass is painted too (it gets Qt::WA_StyledBackground here), but its layout
// knows nothing of the style's box.
void ustawStyl(QWidget* w, const char* styleId);
void ustawStyl(QWidget* w, const QString& styleId);

// The widget's style id, or empty.
QString styl(const QWidget* w);

// Box of one widget in the style sheet's terms: the margin lies outside the border, the
// padding inside it. For buttons, labels, edits and frames (widgets that Qt's style sheets
// size by the box model). Each distinct box becomes one rule of the application style
// sheet, so thousands of buttons with the same margins share it.
void ustawMarginesy(QWidget* w, const QMargins& marginesy);
void ustawDopelnienie(QWidget* w, const QMargins& dopelnienie);
// Both at once: one box, one re-polish.
void ustawMarginesyIDopelnienie(QWidget* w, const QMargins& marginesy, const QMargins& dopelnienie);

// While one lives, a box the application's sheet lacks reaches its widget through the
// widget's own sheet, as on a big board: a change that re-polishes only what it touches
// must not re-polish every widget halfway through.
class BezNowegoArkusza {
public:
    BezNowegoArkusza();
    ~BezNowegoArkusza();
    BezNowegoArkusza(const BezNowegoArkusza&) = delete;
    BezNowegoArkusza& operator=(const BezNowegoArkusza&) = delete;
};

// The rules of every box set so far (appended to the application style sheet).
QString regulyPudelek();
// Called once the application's style sheet holds regulyPudelek(): boxes set from then on
// with the same sizes need no sheet of their own.
void pudelkaWArkuszu();

// Re-polishes a widget after a property that the style sheet reads has changed, and tells
// it of the style change as a new sheet would.
void przepoleruj(QWidget* w);

} // namespace wyglad
