#pragma once

#include "ui/okno_dialogu.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class PrzyciskLinku;

// The three information windows reached from the about button, one leading to the next:
// the about box, the product's licence and the technologies it is built with. Each is a
// plain object that owns one non-modal top-level window, built on first show and again
// after the user closed it; Escape released in a window closes that window. The about box
// and the licence window ask for the next window by a signal; whoever keeps the windows
// answers it.

// The about box: icon, name, version, maker, home page, legal notice, and the buttons to
// the licence and the change list.
class OknoOProgramie : public ObiektOknaInformacyjnego {
    Q_OBJECT
public:
    // The maker and the legal notice (fixed texts, the same in every language).
    static const QString TWORCA;
    static const QString NOTA_PRAWNA;

    OknoOProgramie(int szerokosc, int wysokosc, QWidget* oknoNadrzedne);

    void wyswietl();
    void aktualizujTytul();

signals:
    // The licence button: the licence window is wanted over `oknoNadrzedne`, this box's
    // parent (the main window), not over the box.
    void wybranoInformacjeLicencyjne(QWidget* oknoNadrzedne);

private:
    void tworzUI();
};

// The product's licence agreement, in Polish when the interface language is exactly "pl"
// (taken when the window is built), else in English.
class OknoLicencji : public ObiektOknaInformacyjnego {
    Q_OBJECT
public:
    OknoLicencji(int szerokosc, int wysokosc, QWidget* oknoNadrzedne);

    void wyswietl(QWidget* oknoNadrzedne);

    const QString tekstAngielski;
    const QString tekstPolski;

signals:
    // The technologies button: the technologies window is wanted over `oknoNadrzedne`.
    void wybranoUzyteTechnologie(QWidget* oknoNadrzedne);

private:
    void tworzUI();
};

// The components the program is built with: a list of their names; for the chosen one its
// description, web address and licence text. The descriptions are in Polish when the
// interface language is exactly "pl" when the window is built, else in English; an open
// window keeps them after a language change, as the licence window keeps its agreement.
class OknoTechnologie : public ObiektOknaInformacyjnego {
    Q_OBJECT
public:
    // One entry, from a text whose lines are the name, the description, the web address and
    // then the licence text.
    class Strona {
    public:
        explicit Strona(const QString& tekst);
        QString tytul;
        QString nazwa;
        QString adresWWW;
        QStringList linieLicencji;
    };

    OknoTechnologie(int szerokosc, int wysokosc, QWidget* oknoNadrzedne);

    void wyswietl(QWidget* oknoNadrzedne);
    // Appends the built-in entries to the English and to the Polish list, in list order.
    void wczytajStrony();
    void aktualizujMenu();
    // Shows entry `indeks`; an index outside the list changes nothing.
    void wczytajStrone(int indeks);

    // The entries in the language of the window's last building.
    const std::vector<Strona>& strony() const { return polskie_ ? stronyPolskie_ : stronyAngielskie_; }
    // The entries of language `jezyk`: Polish for exactly "pl", else English.
    const std::vector<Strona>& strony(const std::string& jezyk) const
    {
        return jezyk == "pl" ? stronyPolskie_ : stronyAngielskie_;
    }

private:
    void tworzUI();
    void zapomnijOkno();

    std::vector<Strona> stronyAngielskie_;
    std::vector<Strona> stronyPolskie_;
    bool polskie_ = false;

    // Valid while the window exists.
    QListWidget* menu_ = nullptr;
    QLabel* nazwaTechnologii_ = nullptr;
    PrzyciskLinku* urlTechnologii_ = nullptr;
    QPlainTextEdit* ebLicencja_ = nullptr;
};
