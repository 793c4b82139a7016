#pragma once

#include <QStringList>
#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

class Dokument;

// The project file: its writer and its reader. The document calls them for its save
// and its load; the file's sections, their order and their messages live here.
namespace plik_projektu {

// The project's file text, handed on in pieces as it is made: the sorted tree's text
// indented by four, without the whole tree ever existing at once.
void zapiszTekst(const Dokument& dokument, const std::function<void(const char*, std::size_t)>& dopisz);

// Writes the file beside the old one and puts it in its place only when complete; a
// failure propagates and leaves the old file as it was.
void zapisz(const Dokument& dokument, const std::string& sciezka);

// The project as the JSON tree its file holds.
void zapiszDrzewo(const Dokument& dokument, nlohmann::json& korzen);

// Reads the file into a document that has just been reset and given the path. Each
// problem the load gets over appends one translated message; a file that cannot be
// read, is not JSON or has a broken "file" section throws (Wyjatek for the "file"
// section, the reader's or parser's own error otherwise). The caller resets the
// document after a failure.
void wczytaj(Dokument& dokument, const std::string& sciezka, QStringList& komunikaty);

} // namespace plik_projektu
