#pragma once

#include "core/widoki.h"
#include "core/wpis.h"
#include "ui/kontrolki.h"

#include <QLineEdit>
#include <functional>

class PrzyciskiOszacowaniaWpisu;
class PrzyciskiTypuWpisu;
class QPlainTextEdit;
class QPushButton;
class WyborStatusu;

// The title field: as wide as 46 letters "a" when the window is laid out.
class EdytorTytuluWpisu : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    QSize sizeHint() const override;
};

// The form of the new-card and the edit-card dialogs: type, state, initial and current
// estimate, title and description, the separator and the Cancel / OK row. It is the
// window's root, so it sees the keys that the fields leave unconsumed.
//
// It couples the state and the two estimates while the user (or the program) changes
// them. The selectors report synchronously, so a rule that changes a selector runs that
// selector's own rules to their end before it goes on, and every value is read at the
// moment a rule needs it.
class FormularzWpisu : public VerticalLayoutWithKeyTracking, public OnZmienionoStatusHandler {
    Q_OBJECT
public:
    // The label keys of one dialog.
    struct Klucze {
        const char* typ;
        const char* status;
        const char* oszacowaniePoczatkowe;
        const char* oszacowanieAktualne;
        const char* tytul;
        const char* opis;
    };
    static const Klucze kluczeNowegoWpisu;
    static const Klucze kluczeEdycjiWpisu;

    // `weryfikujUI` runs after every change of the title.
    FormularzWpisu(const Klucze& klucze, std::function<void()> weryfikujUI, QWidget* rodzic = nullptr);
    ~FormularzWpisu() override;

    PrzyciskiTypuWpisu* przyciskiTypu() const { return przyciskiTypu_; }
    WyborStatusu* wyborStatusu() const { return wyborStatusu_; }
    PrzyciskiOszacowaniaWpisu* oszacowaniePoczatkowe() const { return oszacowaniePoczatkowe_; }
    PrzyciskiOszacowaniaWpisu* oszacowanieAktualne() const { return oszacowanieAktualne_; }
    QLineEdit* elTytul() const { return elTytul_; }
    QPlainTextEdit* ebOpis() const { return ebOpis_; }
    QPushButton* btAnuluj() const { return btAnuluj_; }
    QPushButton* btOK() const { return btOK_; }

    // Whether the title, stripped of white space at both ends, is not empty.
    bool czyTytulPoprawny() const;

    // The coupling rules.
    void zmienionoStatus(StatusWpisu status) override;
    void zmienionoOszacowaniePoczatkowe(OszacowanieWpisu e);
    void zmienionoOszacowanieAktualne(OszacowanieWpisu e);

private:
    // One listener per estimate row, each forwarding to its rule.
    class Sluchacz : public OnZmienionoOszacowanieHandler {
    public:
        Sluchacz(FormularzWpisu* formularz, void (FormularzWpisu::*regula)(OszacowanieWpisu))
            : formularz_(formularz), regula_(regula)
        {
        }
        void zmienionoOszacowanie(OszacowanieWpisu o) override { (formularz_->*regula_)(o); }

    private:
        FormularzWpisu* formularz_;
        void (FormularzWpisu::*regula_)(OszacowanieWpisu);
    };

    StatusWpisu S() const;
    OszacowanieWpisu P() const;
    OszacowanieWpisu A() const;
    void ustawS(StatusWpisu s);
    void ustawP(OszacowanieWpisu o);
    void ustawA(OszacowanieWpisu o);

    PrzyciskiTypuWpisu* przyciskiTypu_;
    WyborStatusu* wyborStatusu_;
    PrzyciskiOszacowaniaWpisu* oszacowaniePoczatkowe_;
    PrzyciskiOszacowaniaWpisu* oszacowanieAktualne_;
    EdytorTytuluWpisu* elTytul_;
    QPlainTextEdit* ebOpis_;
    QPushButton* btAnuluj_;
    QPushButton* btOK_;
    Sluchacz sluchaczPoczatkowego_;
    Sluchacz sluchaczAktualnego_;
};
