#pragma once

#include <string_view>

class QString;

class QWidget;

// Texts given to a widget as i18n keys. The key stays on the widget (a property), so that
// aktualizujTeksty() can show the text again in a new language.
namespace teksty {

// Sets the widget's text ("text" property; "title" for group boxes) to the key's text.
void ustawTekst(QWidget* w, std::string_view klucz);

// Sets the widget's tooltip to the key's text.
void ustawPodpowiedz(QWidget* w, std::string_view klucz);

// Sets the widget's tooltip to a text from the user or a project file, shown as plain text.
void ustawPodpowiedzTekstem(QWidget* w, const QString& tekst);

// Translates again every keyed text and tooltip of the widget and its descendants.
void aktualizujTeksty(QWidget* korzen);

} // namespace teksty
