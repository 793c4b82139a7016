#pragma once

#include <string_view>

class QComboBox;
class QString;
class QTabWidget;
class QWidget;

// Texts given to a widget as i18n keys. The key stays on the widget (a property), so that
// aktualizujTeksty() can show the text again in a new language.
namespace teksty {

// Sets the widget's text ("text" property; "title" for group boxes and charts) to the key's
// text.
void ustawTekst(QWidget* w, std::string_view klucz);

// Sets the widget's tooltip to the key's text.
void ustawPodpowiedz(QWidget* w, std::string_view klucz);

// Sets the widget's tooltip to a text from the user or a project file, shown as plain text.
void ustawPodpowiedzTekstem(QWidget* w, const QString& tekst);

// Sets the text of entry `indeks` of a drop-down list, or of tab `indeks`, to the key's
// text. The key is kept by position: for entries and tabs that stay where they are.
void ustawTekstPozycji(QComboBox* lista, int indeks, std::string_view klucz);
void ustawTekstZakladki(QTabWidget* zakladki, int indeks, std::string_view klucz);

// Translates again every keyed text and tooltip of the widget and its descendants.
void aktualizujTeksty(QWidget* korzen);

// The same for every window of the program, each with all it holds (the windows over
// another window included): after a change of the interface language.
void aktualizujTekstyOkien();

} // namespace teksty
