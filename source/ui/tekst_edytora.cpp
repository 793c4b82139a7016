/*
 * Keeps two dynamic properties on each editor: the stored text, and what the editor shows right
 * after loading it. On saving, if the editor still holds exactly that shown text, the stored text
 * is returned instead. wczytajTekst must run before tekstDoZapisu; otherwise no shown text was
 * remembered and the typed text is always returned.
 */
#include "ui/tekst_edytora.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>
#include <limits>

namespace {

// The stored text and the editor's text right after loading it.
constexpr const char* wlasnoscZapisany = "zelvaroTekstZapisany";
constexpr const char* wlasnoscWczytany = "zelvaroTekstWczytany";

QString surowyTekst(const QPlainTextEdit* edytor)
{
    return edytor->document()->toRawText();
}

QString tekstLubWczytany(const QObject* edytor, const QString& teraz, const QString& wpisany)
{
    // A property that was never set gives an invalid QVariant, so an editor not loaded through
    // wczytajTekst falls through to the typed text.
    const QVariant wczytany = edytor->property(wlasnoscWczytany);
    if (wczytany.isValid() && wczytany.toString() == teraz)
        return edytor->property(wlasnoscZapisany).toString();
    return wpisany;
}

} // namespace

void wczytajTekst(QLineEdit* edytor, const QString& tekst)
{
    edytor->setMaxLength(std::numeric_limits<int>::max());
    edytor->setText(tekst);
    edytor->setProperty(wlasnoscZapisany, tekst);
    // Reads text() back rather than keeping tekst, so the later comparison is against what the
    // editor really shows.
    edytor->setProperty(wlasnoscWczytany, edytor->text());
}

void wczytajTekst(QPlainTextEdit* edytor, const QString& tekst)
{
    edytor->setPlainText(tekst);
    edytor->setProperty(wlasnoscZapisany, tekst);
    // The raw text keeps the editor's own separators, the same form surowyTekst gives in
    // tekstDoZapisu, so an untouched editor compares equal.
    edytor->setProperty(wlasnoscWczytany, surowyTekst(edytor));
}

QString tekstDoZapisu(const QLineEdit* edytor)
{
    const QString teraz = edytor->text();
    return tekstLubWczytany(edytor, teraz, teraz);
}

QString tekstDoZapisu(const QPlainTextEdit* edytor)
{
    return tekstLubWczytany(edytor, surowyTekst(edytor), tekstWpisany(edytor));
}

QString tekstWpisany(const QPlainTextEdit* edytor)
{
    QString tekst = surowyTekst(edytor);
    // Only these two characters are replaced, so non-breaking spaces stay as typed.
    tekst.replace(QChar::ParagraphSeparator, u'\n');
    tekst.replace(QChar::LineSeparator, u'\n');
    return tekst;
}
