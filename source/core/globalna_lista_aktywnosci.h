#pragma once

#include "core/aktywnosc.h"

#include <memory>
#include <vector>

class Dokument;

// Placeholder of the project-wide activity log: only what the document calls so far.
class GlobalnaListaAktywnosci {
public:
    explicit GlobalnaListaAktywnosci(Dokument* dokument) : dokument_(dokument) {}
    virtual ~GlobalnaListaAktywnosci() { usunWszystkieAktywnosci(); }

    GlobalnaListaAktywnosci(const GlobalnaListaAktywnosci&) = delete;
    GlobalnaListaAktywnosci& operator=(const GlobalnaListaAktywnosci&) = delete;

    virtual void usunWszystkieAktywnosci()
    {
        aktywnosci_.clear();
        ostatnieIDAktywnosci_ = 0;
        ostatniNrAktywnosci_ = 0;
    }

private:
    std::vector<std::unique_ptr<Aktywnosc>> aktywnosci_;
    Dokument* dokument_;
    std::uint64_t ostatnieIDAktywnosci_ = 0;
    std::uint64_t ostatniNrAktywnosci_ = 0;
};
