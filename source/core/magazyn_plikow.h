#pragma once

#include "core/narzedzia.h"

#include <QString>
#include <string>

class Dokument;
class Link;
class Wpis;

// Where a file copied into the project's file store lands: each card has a sub-folder of
// the store named after its number, and the copy keeps the source's file name.
struct MiejsceWMagazynie {
    QString nazwa; // the source's base name (after the last "/")
    std::string folder; // the card's sub-folder, ending with "/"
    std::string cel; // the copy: folder + nazwa
    QString celWzgledny; // the copy relative to the store, the target of its link
};

MiejsceWMagazynie miejsceWMagazynie(const Dokument& dokument, const Wpis& wpis, const QString& zrodlo);

// Refuses (Wyjatek) a card sub-folder or copy that, symbolic links resolved, lies outside
// the store: a stored file must never be written elsewhere.
void sprawdzMiejsceWMagazynie(const MiejsceWMagazynie& miejsce, const std::string& folderMagazynu);

// The stored-file link to that copy among the card's visible links. A deleted link does
// not count: the file added again must show on the card.
Link* widocznyLinkDoKopii(const Wpis& wpis, const QString& celWzgledny);

// The name the card's existing link to the copy takes when the file is added again with the
// display name `nazwa`: the name as typed, or the file name when it is blank.
QString nazwaLinkuDoKopii(const MiejsceWMagazynie& miejsce, const QString& nazwa);

// Copies the file `zrodlo` into the card's sub-folder of the store, replacing a file of
// that name, and returns where it went. The copy takes the contents only and replaces the
// old one in a single step; the very file that already is the copy is left as it is. A
// source that is missing or no regular file, a destination outside the store, a full link
// counter or an activity log without room for the records that attaching the copy under
// the display name `nazwa` writes (dodajPlikDoMagazynu; none when its link keeps its name)
// throw Wyjatek, all before anything is done; file-system failures throw too, and what was
// done before the failure stays done.
MiejsceWMagazynie skopiujDoMagazynu(const Dokument& dokument, const Wpis& wpis, const QString& zrodlo,
                                    const QString& nazwa);

// Copies the file (skopiujDoMagazynu) and attaches it to the card, as one change of the
// card at the time `teraz` (ZmianaWpisu):
// - the card shows no stored-file link to that copy yet: a new link named `nazwa` (the
//   file name when blank), recorded as added;
// - it has one: the link is renamed to `nazwa` as typed, or to the file name when `nazwa`
//   is blank, the rename recorded before it is made; the same name changes nothing.
// Then the card takes `teraz` as its modification time and the document is marked modified.
Link* dodajPlikDoMagazynu(Dokument& dokument, Wpis* wpis, const QString& zrodlo, const QString& nazwa,
                          PunktCzasu teraz);
