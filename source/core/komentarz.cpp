/*
 * Implements one comment. Its setters and its reader tell the owning card through
 * zmienionoKomentarz. Its JSON form is one object whose members are written in key order. Reading
 * fills the number, text, UUID and creation time, and falls back to the next comment number, a
 * translated placeholder text or the current time when the file lacks them.
 */
#include "core/komentarz.h"

#include "core/dokument.h"
#include "core/identyfikatory.h"
#include "core/tlumaczenia.h"
#include "core/wezel_json.h"

#include <nlohmann/json.hpp>

Komentarz::Komentarz(std::uint64_t id, Wpis* wpis, const QString& tresc)
    : uuid(nowyUuid()), wpis_(wpis), id_(id), tresc_(tresc), dataUtworzenia_(Narzedzia::teraz())
{
}

void Komentarz::nrKomentarza(std::uint64_t nr)
{
    nr_ = nr;
    // A comment without a card tells no one.
    if (wpis_)
        wpis_->zmienionoKomentarz();
}

void Komentarz::tresc(const QString& tresc)
{
    tresc_ = tresc;
    if (wpis_)
        wpis_->zmienionoKomentarz();
}

QString Komentarz::nrKomentarzaJakoTekst() const
{
    // For example, number 12 gives "#C:12".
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

void Komentarz::zapiszWJSON(nlohmann::json& wynik) const
{
    // Members in key order: each lands at the end of the map at once (saving big projects).
    wynik = nlohmann::json(nlohmann::json::value_t::object);
    auto& o = wynik.get_ref<nlohmann::json::object_t&>();
    o.emplace_hint(o.end(), "create_date", dataUtworzenia_);
    o.emplace_hint(o.end(), "id", id_);
    o.emplace_hint(o.end(), "number", nr_);
    // The card's current ID is written when there is a card. Without one, the ID kept from reading
    // is written, and with neither the member is left out.
    if (wpis_)
        o.emplace_hint(o.end(), "story_id", wpis_->IDWpisu());
    else if (idWpisuBezKarty_)
        o.emplace_hint(o.end(), "story_id", *idWpisuBezKarty_);
    o.emplace_hint(o.end(), "text", Narzedzia::tekstJakoUtf8(tresc_));
    o.emplace_hint(o.end(), "uuid", uuid);
}

void Komentarz::wczytajZJSON(const WezelJson& obiekt, QStringList&, Dokument* dokument)
{
    std::uint64_t nr = 0;
    // A missing number is taken from the document's comment counter, which raises that counter.
    if (Narzedzia::pobierzWartoscULong(obiekt, "number", nr, Wymagany::tak))
        nr_ = nr;
    else if (dokument && czyLicznikMaMiejsce(dokument->komentarze.ostatniNrKomentarza))
        nr_ = dokument->komentarze.pobierzKolejnyNrKomentarza(); // a full counter leaves 0
    if (!Narzedzia::pobierzWartoscDStr(obiekt, "text", tresc_, Wymagany::tak))
        tresc_ = tlumacz("COMMENT_CONTENT_UNKNOW");
    std::string u;
    if (Narzedzia::pobierzWartoscStr(obiekt, "uuid", u, Wymagany::tak))
        uuid = u;
    // A time the local-time conversion cannot show counts as missing.
    std::uint64_t czas = 0;
    if (Narzedzia::pobierzWartoscULong(obiekt, "create_date", czas, Wymagany::tak) && czas <= std::uint64_t(INT64_MAX)
        && Narzedzia::czyCzasPoprawny(std::int64_t(czas)))
        dataUtworzenia_ = std::int64_t(czas);
    else
        dataUtworzenia_ = Narzedzia::teraz();
    // The card is told once, after every member has been read.
    if (wpis_)
        wpis_->zmienionoKomentarz();
}
