#include "core/komentarz.h"

#include "core/identyfikatory.h"
#include "core/tlumaczenia.h"

Komentarz::Komentarz(std::uint64_t id, Wpis* wpis, const QString& tresc)
    : uuid(nowyUuid()), wpis_(wpis), id_(id), tresc_(tresc), dataUtworzenia_(Narzedzia::teraz())
{
}

QString Komentarz::nrKomentarzaJakoTekst() const
{
    return QStringLiteral("#C:") + QString::number(nr_);
}

QString Komentarz::dataUtworzeniaJakoTekst() const
{
    return Narzedzia::dataJakoTekst(dataUtworzenia_);
}

QString Komentarz::jakoTekst() const
{
    return nrKomentarzaJakoTekst() + u'\n' + tresc_ + u'\n' + tlumacz("COMMENT_CREATION_DATE_TITLE") + u' '
           + dataUtworzeniaJakoTekst() + u'\n';
}
