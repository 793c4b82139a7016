/*
 * Copies a file into a card's sub-folder of the project's file store and attaches it to the card.
 * skopiujDoMagazynu works out the destination, refuses one outside the store and makes sure the
 * link or rename records will fit. Only then does it create the folder and write the copy through
 * ZapisAtomowy in 1 MiB pieces. dodajPlikDoMagazynu runs the work as a single ZmianaWpisu, whose
 * dodajPlik does the adding and whose zakoncz ends the change.
 */
#include "core/magazyn_plikow.h"

#include "core/dokument.h"
#include "core/link.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"

#include <QFile>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path sciezka(const QString& tekst)
{
    // toStdString gives UTF-8.
    return fs::path(tekst.toStdString());
}

// The contents only, never the source's permissions or times; the old copy is replaced
// only once the new one is complete.
void kopiujZawartosc(const QString& zrodlo, const QString& cel)
{
    QFile wejscie(zrodlo);
    if (!wejscie.open(QIODevice::ReadOnly))
        throw std::runtime_error((zrodlo + QStringLiteral(": ") + wejscie.errorString()).toStdString());
    ZapisAtomowy wyjscie(cel);
    std::vector<char> bufor(1 << 20);
    for (;;) {
        const qint64 przeczytano = wejscie.read(bufor.data(), static_cast<qint64>(bufor.size()));
        // A read error throws before zatwierdz, so ZapisAtomowy's destructor removes the temporary
        // file and the old copy stays.
        if (przeczytano < 0)
            throw std::runtime_error((zrodlo + QStringLiteral(": ") + wejscie.errorString()).toStdString());
        if (przeczytano == 0)
            break;
        wyjscie.dopisz(bufor.data(), static_cast<std::size_t>(przeczytano));
    }
    wyjscie.zatwierdz();
}

} // namespace

MiejsceWMagazynie miejsceWMagazynie(const Dokument& dokument, const Wpis& wpis, const QString& zrodlo)
{
    MiejsceWMagazynie m;
    // Example: "/x/y/plan.pdf" gives "plan.pdf"; a text with no "/" gives -1 + 1 = 0 and is kept
    // whole.
    m.nazwa = zrodlo.mid(zrodlo.lastIndexOf(u'/') + 1);
    const std::string numer = std::to_string(wpis.nrWpisu());
    // For card 7 and store folder S: folder S + "7/", cel S + "7/plan.pdf", celWzgledny
    // "7/plan.pdf".
    m.folder = dokument.folderMagazynuPlikowProjektu() + numer + "/";
    m.cel = m.folder + m.nazwa.toStdString();
    m.celWzgledny = QString::fromStdString(numer) + u'/' + m.nazwa;
    return m;
}

void sprawdzMiejsceWMagazynie(const MiejsceWMagazynie& miejsce, const std::string& folderMagazynu)
{
    // The copy is checked as well as the folder, because a base name such as ".." would put cel
    // outside the card's folder.
    if (!czySciezkaWMagazynie(miejsce.folder, folderMagazynu) || !czySciezkaWMagazynie(miejsce.cel, folderMagazynu))
        throw Wyjatek(tlumacz("ADD_FILE_WIN_ERROR_DESTINATION_OUTSIDE_FILE_STORE"), "source/core/magazyn_plikow");
}

Link* widocznyLinkDoKopii(const Wpis& wpis, const QString& celWzgledny)
{
    for (std::uint64_t i = 0; i < wpis.liczbaLinkow(); ++i) {
        Link* l = wpis.pobierzLinkOIndeksie(i);
        // Only stored-file links count; a link of another type with the same target is ignored.
        if (l->typLinku() == TypLinku::plikWFStore && l->cel() == celWzgledny)
            return l;
    }
    return nullptr;
}

QString nazwaLinkuDoKopii(const MiejsceWMagazynie& miejsce, const QString& nazwa)
{
    // A name of spaces only counts as blank; any other name is kept untrimmed.
    return nazwa.trimmed().isEmpty() ? miejsce.nazwa : nazwa;
}

MiejsceWMagazynie skopiujDoMagazynu(const Dokument& dokument, const Wpis& wpis, const QString& zrodlo,
                                    const QString& nazwa)
{
    const std::string folderMagazynu = dokument.folderMagazynuPlikowProjektu();
    // A missing store throws std::invalid_argument, not Wyjatek.
    if (folderMagazynu.empty())
        throw std::invalid_argument("a stored file needs the project's file store");

    std::error_code blad;
    // With an error code, status does not throw: a source whose status cannot be read reports as
    // not existing.
    const fs::file_status stan = fs::status(sciezka(zrodlo), blad);
    if (!fs::exists(stan))
        throw Wyjatek(tlumacz("ADD_FILE_WIN_ERROR_TARGET_NOT_EXISTS_TITLE"), "source/core/magazyn_plikow");
    if (!fs::is_regular_file(stan))
        throw Wyjatek(tlumacz("ADD_FILE_WIN_ERROR_TARGET_IS_NOT_FILE_TITLE"), "source/core/magazyn_plikow");

    const MiejsceWMagazynie m = miejsceWMagazynie(dokument, wpis, zrodlo);
    sprawdzMiejsceWMagazynie(m, folderMagazynu);
    // What the link will write must be possible before anything is copied: a new link and
    // its record, a rename's record, or nothing for a link that keeps its name.
    if (const Link* link = widocznyLinkDoKopii(wpis, m.celWzgledny); !link)
        dokument.linki.wymagajMiejscaNaLink();
    else if (link->nazwa() != nazwaLinkuDoKopii(m, nazwa))
        dokument.aktywnosci.wymagajMiejscaNaZapisy(1);
    fs::create_directories(fs::path(m.folder)); // throws with the system's message

    // Copying the stored file over itself would gain nothing and risk the only copy.
    if (!fs::equivalent(sciezka(zrodlo), fs::path(m.cel), blad))
        kopiujZawartosc(zrodlo, QString::fromStdString(m.cel));
    return m;
}

Link* dodajPlikDoMagazynu(Dokument& dokument, Wpis* wpis, const QString& zrodlo, const QString& nazwa, PunktCzasu teraz)
{
    // Refused before any change is started.
    if (!wpis)
        throw std::invalid_argument("a stored file needs its card");
    ZmianaWpisu zmiana(&dokument, wpis, teraz);
    Link* link = zmiana.dodajPlik(zrodlo, nazwa);
    // zakoncz runs only after dodajPlik has returned the link.
    zmiana.zakoncz();
    return link;
}
