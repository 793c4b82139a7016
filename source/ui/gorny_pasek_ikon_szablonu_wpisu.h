#pragma once

#include "core/zmiana_wpisu.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class FlatImageButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class WidokWpisu;
class Wpis;
enum class TypWpisu : std::uint64_t;
enum class StatusWpisu : std::uint64_t;
enum class OszacowanieWpisu : std::uint64_t;

// The top bar of both card templates: on the left the expand or fold button and the icons
// of the card's type, current estimate, description, comments and links; on the right the
// workflow widget of the card's state, through which the card travels its states by hand.
class GornyPasekIkonSzablonuWpisu : public QWidget {
    Q_OBJECT

public:
    // The workflow widgets, one per group of states, in the bar's order.
    enum class Przeplyw {
        nowy, // Accept, Reject
        doOszacowania, // the six estimate buttons
        nierozpoczety, // Start
        rozpoczety, // Finish
        doWeryfikacji, // Improve, Approved
        doDostarczenia, // Improve, Delivered
        zakonczony, // Archive
        zarchiwizowany, // Archived (disabled)
        usuniety, // Redo
    };
    static constexpr int liczbaWidzetowPrzeplywu = 9;

    // What a workflow button does.
    using Przycisk = PrzyciskPrzeplywu;

    GornyPasekIkonSzablonuWpisu(Wpis* wpis, WidokWpisu* widokWpisu, bool zwiniety, QWidget* rodzic = nullptr);

    // Shows another card from now on: every icon and the workflow widget are set from it.
    void pokazWpis(Wpis* wpis);

    virtual void ustawTypWpisu(TypWpisu typ);
    virtual void ustawOszacowanieAktualne(OszacowanieWpisu oszacowanie);
    // Shows the one workflow widget of the state; a value outside the nine changes nothing.
    virtual void ustawStatus(StatusWpisu status);
    virtual void ustawOpis(const QString& opis);
    virtual void ustawCzyJestKomentarz(bool jest);
    virtual void ustawCzyJestLinkLubPlik(bool jest);

    // The clicks, as the buttons run them.
    void kliknietoPrzycisk(Przycisk przycisk);
    void kliknietoOszacowanie(OszacowanieWpisu oszacowanie);

    bool czyZwiniety() const { return zwiniety_; }
    FlatImageButton* rozwijacz() const { return rozwijacz_; }
    // The workflow widget shown now, or null before any state was shown.
    QWidget* widocznyWidzetPrzeplywu() const;
    // The widget of a group, built on first need; null while it was never needed.
    QWidget* widzetPrzeplywu(Przeplyw p) const { return przeplyw_[static_cast<int>(p)]; }

private:
    void tworzUI();
    QWidget* tworzWidzetPrzeplywu(Przeplyw p);
    QPushButton* tworzPrzycisk(QWidget* rodzic, const char* id, const char* klucz, const char* kluczPodpowiedzi);
    QPushButton* tworzPrzyciskPrzeplywu(QWidget* rodzic, const char* id, const char* klucz,
                                        const char* kluczPodpowiedzi, Przycisk przycisk);
    QWidget* tworzGrupe(const char* id1, const char* k1, const char* p1, Przycisk b1, const char* id2, const char* k2,
                        const char* p2, Przycisk b2);

    Wpis* wpis_;
    WidokWpisu* const widokWpisu_;
    const bool zwiniety_;
    FlatImageButton* rozwijacz_ = nullptr;
    QLabel* typWpisu_ = nullptr;
    QLabel* imgOszacowanie_ = nullptr;
    QLabel* imgCzyJestOpis_ = nullptr;
    QLabel* imgCzyJestKomentarz_ = nullptr;
    QLabel* imgCzyJestLinkLubPlik_ = nullptr;
    QHBoxLayout* ukladPrzeplywu_ = nullptr;
    int poczatekPrzeplywu_ = 0; // the first workflow widget's place in the row
    // Built when first needed: a card view shows one of them all its life as a rule.
    std::array<QWidget*, liczbaWidzetowPrzeplywu> przeplyw_{};
    int widoczny_ = -1;
};
