#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class WidokWpisu;
class Wpis;

// The bottom bar of the collapsed card: the checklist icon and the checklist's progress.
class DolnyPasekIkonSzablonuWpisu : public QWidget {
    Q_OBJECT

public:
    // The progress text's colour: white at partial opacity (0x6E is the transparency).
    static constexpr quint32 KOLOR_POSTEPU = 0x6EFFFFFF;

    DolnyPasekIkonSzablonuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, QWidget* rodzic = nullptr);

    // Shows the card's checklist progress again.
    virtual void aktualizujPostep();
    // Shows another card's progress from now on.
    void pokazWpis(Wpis* wpis);

    // "33% (1/3)": the percentage rounded as printf's "%.0f" rounds.
    static QString tekstPostepu(double procent, std::uint64_t zaznaczone, std::uint64_t wszystkie);

    QLabel* tekst() const { return tekst_; }

private:
    Wpis* wpis_;
    WidokWpisu* const widokWpisu_;
    QLabel* ikona_ = nullptr;
    QLabel* tekst_ = nullptr;
};
