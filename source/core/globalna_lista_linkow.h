#pragma once

#include "core/link.h"

#include <cstdint>
#include <memory>
#include <vector>

class Dokument;

// Every link of the project, deleted ones included, owned, in the project-wide order.
class GlobalnaListaLinkow {
public:
    explicit GlobalnaListaLinkow(Dokument* dokument) : dokument_(dokument) {}
    virtual ~GlobalnaListaLinkow() { usunWszystkieLinki(); }

    GlobalnaListaLinkow(const GlobalnaListaLinkow&) = delete;
    GlobalnaListaLinkow& operator=(const GlobalnaListaLinkow&) = delete;

    virtual void usunWszystkieLinki()
    {
        linki_.clear();
        ostatnieIDLinku = 0;
        ostatniNrLinku = 0;
    }

    std::uint64_t ostatnieIDLinku = 0;
    std::uint64_t ostatniNrLinku = 0;

private:
    std::vector<std::unique_ptr<Link>> linki_;
    Dokument* dokument_;
};
