#include "ui/toolkit/teksty.h"

#include "core/tlumaczenia.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>

namespace teksty {

namespace {

const char* const KLUCZ_TEKSTU = "kluczTekstu";
const char* const KLUCZ_PODPOWIEDZI = "kluczPodpowiedzi";
const char* const KLUCZE_POZYCJI = "kluczePozycji";

QString tekstKlucza(const QByteArray& klucz)
{
    return tlumacz(std::string_view(klucz.constData(), static_cast<std::size_t>(klucz.size())));
}

void pokazTekst(QWidget* w, const QByteArray& klucz)
{
    const char* wlasciwosc = w->metaObject()->indexOfProperty("text") >= 0 ? "text" : "title";
    w->setProperty(wlasciwosc, tekstKlucza(klucz));
}

void pokazPodpowiedz(QWidget* w, const QByteArray& klucz)
{
    w->setToolTip(tekstKlucza(klucz));
}

// Entry or tab `indeks` of a list or a tab widget; anything else has no positions.
void pokazTekstPozycji(QWidget* w, int indeks, const QByteArray& klucz)
{
    if (klucz.isEmpty())
        return;
    if (auto* lista = qobject_cast<QComboBox*>(w)) {
        if (indeks < lista->count())
            lista->setItemText(indeks, tekstKlucza(klucz));
    } else if (auto* zakladki = qobject_cast<QTabWidget*>(w)) {
        if (indeks < zakladki->count())
            zakladki->setTabText(indeks, tekstKlucza(klucz));
    }
}

void ustawKluczPozycji(QWidget* w, int indeks, std::string_view klucz)
{
    if (!w || indeks < 0)
        return;
    QByteArrayList klucze = w->property(KLUCZE_POZYCJI).value<QByteArrayList>();
    while (klucze.size() <= indeks)
        klucze.append(QByteArray());
    klucze[indeks] = QByteArray(klucz.data(), static_cast<qsizetype>(klucz.size()));
    w->setProperty(KLUCZE_POZYCJI, QVariant::fromValue(klucze));
    pokazTekstPozycji(w, indeks, klucze[indeks]);
}

void odswiez(QWidget* w)
{
    // Most widgets carry no key: looking at their few dynamic properties is far cheaper
    // than property(), which searches every declared property of the class first.
    const QList<QByteArray> nazwy = w->dynamicPropertyNames();
    if (nazwy.isEmpty())
        return;
    if (nazwy.contains(KLUCZ_TEKSTU))
        pokazTekst(w, w->property(KLUCZ_TEKSTU).toByteArray());
    if (nazwy.contains(KLUCZ_PODPOWIEDZI))
        pokazPodpowiedz(w, w->property(KLUCZ_PODPOWIEDZI).toByteArray());
    if (nazwy.contains(KLUCZE_POZYCJI)) {
        const QByteArrayList klucze = w->property(KLUCZE_POZYCJI).value<QByteArrayList>();
        for (int i = 0; i < klucze.size(); ++i)
            pokazTekstPozycji(w, i, klucze[i]);
    }
}

} // namespace

void ustawTekst(QWidget* w, std::string_view klucz)
{
    if (!w)
        return;
    const QByteArray k(klucz.data(), static_cast<qsizetype>(klucz.size()));
    w->setProperty(KLUCZ_TEKSTU, k);
    pokazTekst(w, k);
}

void ustawPodpowiedz(QWidget* w, std::string_view klucz)
{
    if (!w)
        return;
    const QByteArray k(klucz.data(), static_cast<qsizetype>(klucz.size()));
    w->setProperty(KLUCZ_PODPOWIEDZI, k);
    pokazPodpowiedz(w, k);
}

void ustawPodpowiedzTekstem(QWidget* w, const QString& tekst)
{
    if (!w)
        return;
    // A tooltip that looks like markup is shown as markup: escape it, keeping its lines.
    if (Qt::mightBeRichText(tekst))
        w->setToolTip(QStringLiteral("<p style=\"white-space:pre\">") + tekst.toHtmlEscaped() + QStringLiteral("</p>"));
    else
        w->setToolTip(tekst);
}

void ustawTekstPozycji(QComboBox* lista, int indeks, std::string_view klucz)
{
    ustawKluczPozycji(lista, indeks, klucz);
}

void ustawTekstZakladki(QTabWidget* zakladki, int indeks, std::string_view klucz)
{
    ustawKluczPozycji(zakladki, indeks, klucz);
}

void aktualizujTeksty(QWidget* korzen)
{
    if (!korzen)
        return;
    odswiez(korzen);
    const auto potomki = korzen->findChildren<QWidget*>();
    for (QWidget* w : potomki)
        odswiez(w);
}

void aktualizujTekstyOkien()
{
    // A window over another one is among that one's descendants: each is reached once,
    // through the window at the root of its family.
    const auto okna = QApplication::topLevelWidgets();
    for (QWidget* okno : okna)
        if (!okno->parentWidget())
            aktualizujTeksty(okno);
}

} // namespace teksty
