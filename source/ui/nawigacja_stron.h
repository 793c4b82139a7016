#pragma once

#include <QWidget>
#include <cstdint>
#include <string_view>

class DigitEditLine;
class QLabel;
class QPushButton;

// What a paged list tells its page navigator, and what it is asked to do.
class Stronicowanie {
public:
    virtual ~Stronicowanie() = default;
    // Counted from 1.
    virtual std::uint64_t aktualnaStrona() const = 0;
    virtual std::uint64_t liczbaStron() const = 0;
    // Never asked for page 0; a page beyond the last is for the list to bring down.
    virtual void wyswietlStrone(std::uint64_t strona) = 0;
};

// The row under a paged list: "Site [n] from N < >", aligned right. The arrows step one
// page; Return in the page field shows the page typed, and text that names no page (empty,
// not a number, 0) puts the current page back, as does leaving the field. The row is gone
// while there is one page only.
class NawigacjaStron : public QWidget {
    Q_OBJECT
public:
    // Widget ids and text keys of the row's parts.
    struct Opis {
        const char* idTytulu;
        const char* kluczTytulu;
        const char* idNumeru;
        const char* idZ;
        const char* kluczZ;
        const char* idLiczby;
        const char* idPoprzedniej;
        const char* kluczPodpowiedziPoprzedniej;
        const char* idNastepnej;
        const char* kluczPodpowiedziNastepnej;
    };

    NawigacjaStron(const Opis& opis, Stronicowanie& lista, QWidget* rodzic = nullptr);

    // The list's page count in the count label.
    void pokazLiczbeStron();
    // The list's current page in the page field.
    void pokazNumerStrony();
    // Gone with one page; otherwise shown, each arrow enabled while it leads somewhere.
    void weryfikuj();

    DigitEditLine* elNumerStrony() const { return elNumerStrony_; }
    QLabel* twLiczbaStron() const { return twLiczbaStron_; }
    QPushButton* btPoprzedniaStrona() const { return btPoprzedniaStrona_; }
    QPushButton* btNastepnaStrona() const { return btNastepnaStrona_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void zatwierdzNumerStrony();
    // Gaps and widths that follow the font, and with it the DPI.
    void dopasujDoCzcionki();

    Stronicowanie& lista_;
    DigitEditLine* elNumerStrony_;
    QLabel* twLiczbaStron_;
    QPushButton* btPoprzedniaStrona_;
    QPushButton* btNastepnaStrona_;
};
