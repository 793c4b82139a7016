#pragma once

// Stored text shown in an editor comes back byte for byte while the user leaves the field
// alone, whatever the editor does to what it shows: a multi-line editor turns CR, CR LF,
// non-breaking spaces and line and paragraph separators into its own forms, a one-line
// editor cuts a text past its length limit. What the user typed is taken as typed; only
// the editor's own line and paragraph separators become line feeds.

class QLineEdit;
class QPlainTextEdit;
class QString;

// Shows the stored text and remembers it with what the editor made of it. The one-line
// editor takes a text of any length.
void wczytajTekst(QLineEdit* edytor, const QString& tekst);
void wczytajTekst(QPlainTextEdit* edytor, const QString& tekst);

// The text loaded while the editor still shows what it made of it; otherwise what the user
// typed.
QString tekstDoZapisu(const QLineEdit* edytor);
QString tekstDoZapisu(const QPlainTextEdit* edytor);

// What the editor holds, non-breaking spaces kept, its separators as line feeds.
QString tekstWpisany(const QPlainTextEdit* edytor);
