#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

class Dokument;
class OknoDialogu;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;
class WykresSlupkowy;

// The statistics window: the project's figures in a table of 21 rows, three bar charts
// (cards by state, open cards by type, all cards by type) and the export of the same
// figures as an OpenDocument report. A modal window; the main window keeps one object for
// its whole life. The figures are computed again each time the window is shown, and a
// closed window is built afresh, so what it shows is always current.
class OknoStatystyki : public QObject {
    Q_OBJECT
public:
    static constexpr int LICZBA_WIERSZY = 21;

    // Computes the full statistics and builds the window without showing it.
    OknoStatystyki(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument);
    ~OknoStatystyki() override;

    // The translated key, a line feed and "(value)", or "(a/b)": "Archived\n(4)", "Feature\n(2/7)".
    static QString nazwaZWart(std::string_view klucz, std::int64_t wartosc);
    static QString nazwaZWart(std::string_view klucz, std::int64_t a, std::int64_t b);

    // Computes the statistics again, builds the window when it is closed (or shows the new
    // figures in the one that exists), shows it and gives the focus to OK.
    void wyswietl();
    // Translates the caption again (after a change of the interface language).
    void aktualizujTytul();
    void ukryj();

    // The window while it exists, else null.
    QWidget* okno() const;

private:
    void tworzUI();
    // Reads every figure into the table and the charts.
    void wypelnij();
    bool obsluzKlawisz(QKeyEvent* e);
    void wybierzPlikEksportu();
    void eksportuj(const QString& sciezka);

    int szerokosc_;
    int wysokosc_;
    Dokument* dokument_;
    QPointer<QWidget> oknoNadrzedne_;
    QPointer<OknoDialogu> okno_;
    // The window's widgets; valid while okno_ is set.
    std::array<QLabel*, LICZBA_WIERSZY> wartosci_{};
    WykresSlupkowy* wykresWgStatusu_ = nullptr;
    WykresSlupkowy* wykresOtwartychWgTypu_ = nullptr;
    WykresSlupkowy* wykresWgTypu_ = nullptr;
    QPushButton* btOK_ = nullptr;
};
