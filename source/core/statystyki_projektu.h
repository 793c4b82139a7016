#pragma once

class Dokument;

// Placeholder of the project statistics: only what the document calls so far.
class StatystykiProjektu {
public:
    explicit StatystykiProjektu(Dokument* dokument) : dokument_(dokument) {}
    virtual ~StatystykiProjektu() = default;

    StatystykiProjektu(const StatystykiProjektu&) = delete;
    StatystykiProjektu& operator=(const StatystykiProjektu&) = delete;

    virtual void przeliczDanePodstawowe() {}

private:
    Dokument* dokument_;
};
