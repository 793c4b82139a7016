#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>

class Dokument;
class Wpis;

// Writes a report as an OpenDocument text file: the report of one card or the project
// statistics report. One object serves one export: generate, then save. The fixed parts
// of the package are embedded resource files (res/odt/); only the document body is built
// here. Texts are UTF-8 throughout.
class ObslugaODT {
public:
    virtual ~ObslugaODT() = default;

    // Body of the card report: title, description, parameters, comments, activity records.
    virtual QByteArray dopiszWpis(Wpis& wpis);
    // Body of the statistics report, from the figures as last computed (nothing is recomputed).
    virtual QByteArray dopiszStatystyki(Dokument& dokument);
    // One row of the statistics table: the translated label and the value.
    virtual QByteArray dodajWierszTabeliStatystyk(std::string_view kluczEtykiety, const QString& wartosc);
    // The text as UTF-8 escaped for XML content of one whole paragraph; a line feed becomes
    // a line break, a tab a tab element, and every space a reader would collapse a space
    // element (a CR counts as a space), so the text reads back as the board shows it.
    // Characters XML cannot carry are dropped so that the report always opens.
    virtual QByteArray kodujDlaODTXML(const QString& tekst);
    virtual void generujDokumentWpisu(Wpis& wpis);
    virtual void generujDokumentStatystyk(Dokument& dokument);
    // Builds the whole package in memory, then replaces the file at once; a failure to
    // write propagates (std::runtime_error with the file system's message) and leaves
    // any previous file intact.
    virtual void zapiszPlikODT(const QString& sciezka);
    // The three date lines of meta.xml, from one reading of the clock.
    virtual QByteArray generujDatyDlaMetaXML();

    const QByteArray& contentXml() const { return contentXml_; }
    const QByteArray& stylesXml() const { return stylesXml_; }

private:
    // ":/res/odt/<nazwa>", empty (and logged) when missing; zapiszPlikODT refuses then.
    static QByteArray zasob(const char* nazwa);

    QByteArray contentXml_;
    QByteArray stylesXml_;

    // The fixed texts.
    QByteArray poczatekContent_ = zasob("content_head.xml");
    QByteArray stylyAutomatyczneWpisu_ = zasob("card_automatic_styles.xml");
    QByteArray stylyAutomatyczneStatystyk_ = zasob("stats_automatic_styles.xml");
    QByteArray poczatekTresci_ = zasob("body_start.xml");
    QByteArray koniecContent_ = zasob("content_tail.xml");
    QByteArray poczatekStylowPL_ = zasob("styles_head_pl.xml");
    QByteArray poczatekStylowEN_ = zasob("styles_head_en.xml");
    QByteArray stylyNazwaneWpisu_ = zasob("card_named_styles.xml");
    QByteArray stylyNazwaneStatystyk_ = zasob("stats_named_styles.xml");
    QByteArray koniecStylow_ = zasob("styles_tail.xml");
    QByteArray poczatekMeta_ = zasob("meta_head.xml");
    QByteArray koniecMeta_ = zasob("meta_tail.xml");
    QByteArray mimetype_ = zasob("mimetype");
    QByteArray manifest_ = zasob("manifest.xml");
    QByteArray manifestRdf_ = zasob("manifest.rdf");
    QByteArray ustawienia_ = zasob("settings.xml");
};
