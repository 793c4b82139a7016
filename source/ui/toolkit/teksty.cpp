#include "ui/toolkit/teksty.h"

#include "core/tlumaczenia.h"

#include <QTextDocument>
#include <QWidget>

namespace teksty {

namespace {

const char* const KLUCZ_TEKSTU = "kluczTekstu";
const char* const KLUCZ_PODPOWIEDZI = "kluczPodpowiedzi";

void pokazTekst(QWidget* w, const QByteArray& klucz)
{
    const QString tekst = tlumacz(std::string_view(klucz.constData(), static_cast<std::size_t>(klucz.size())));
    const char* wlasciwosc = w->metaObject()->indexOfProperty("text") >= 0 ? "text" : "title";
    w->setProperty(wlasciwosc, tekst);
}

void pokazPodpowiedz(QWidget* w, const QByteArray& klucz)
{
    w->setToolTip(tlumacz(std::string_view(klucz.constData(), static_cast<std::size_t>(klucz.size()))));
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

void aktualizujTeksty(QWidget* korzen)
{
    if (!korzen)
        return;
    odswiez(korzen);
    const auto potomki = korzen->findChildren<QWidget*>();
    for (QWidget* w : potomki)
        odswiez(w);
}

} // namespace teksty
