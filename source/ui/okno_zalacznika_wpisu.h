#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class Dokument;
class OknoDialogu;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QKeyEvent;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class VerticalLayoutWithKeyTracking;
class Wpis;

// The frame shared by the dialogs that attach something to one card (a comment, a link,
// a stored file): a non-modal window with a header showing the card's type, current
// estimate and "#N: title" as they were when the window was built, the dialog's own
// widgets, a separator and the Cancel / OK row. Escape (on release) and Cancel close it.
// A closed dialog builds a fresh, empty window the next time it is shown.
//
// A dialog passes its caption key, window icon and tooltip key prefix to the constructor,
// and its own constructor calls zbudujOkno() once it is complete.
class OknoZalacznikaWpisu : public QObject {
    Q_OBJECT
public:
    ~OknoZalacznikaWpisu() override;

    // Shows the window (building it when closed), checks the form and brings it forward.
    void wyswietl();
    void aktualizujTytul();
    void ukryj();
    Wpis* wpis() const { return wpis_; }

    // The window while it exists, else null.
    QWidget* okno() const;

protected:
    OknoZalacznikaWpisu(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis,
                        const char* kluczTytulu, const char16_t* ikonaOkna, const char* prefiksKluczy);

    // Builds the window and fills the header; called by the dialog's constructor.
    void zbudujOkno();

    // The dialog's own widgets, placed between the header and the separator.
    virtual void tworzWlasneWidgety(QVBoxLayout* uklad) = 0;
    // Enables OK when the form can be confirmed.
    virtual void weryfikujUI() = 0;
    // OK.
    virtual void zatwierdz() = 0;

    Dokument* dokument() const { return dokument_; }
    QWidget* korzen() const;
    QPushButton* btOK() const;
    // An error box on the dialog's window.
    void wyswietlBlad(const QString& tekst);
    // Runs the step; a failure is shown in an error box. Whether it succeeded.
    bool chronione(const std::function<void()>& dzialanie);
    QPushButton* btAnuluj() const;
    int szerokosc() const { return szerokosc_; }
    // Gives a wrapped text of the form its least width, at most `najwiecej`; it follows the font.
    static void ustawMinimalnaSzerokoscTekstu(QWidget* w, int najwiecej = QWIDGETSIZE_MAX);

    bool eventFilter(QObject* obiekt, QEvent* e) override;
    int wysokosc() const { return wysokosc_; }

private:
    void tworzUI();
    void wczytajWpisDoUI();
    void ustawRozmiarMinimalny();
    bool obsluzKlawisz(QKeyEvent* e);

    QPointer<OknoDialogu> okno_;
    QPointer<QWidget> oknoNadrzedne_;
    int szerokosc_;
    int wysokosc_;
    QPointer<VerticalLayoutWithKeyTracking> ukladGlowny_;
    QPointer<QLabel> ikonaTypu_;
    QPointer<QLabel> ikonaOszacowania_;
    QPointer<QLabel> twNumerITytulWpisu_;
    QPointer<QPushButton> btOK_;
    QPointer<QPushButton> btAnuluj_;
    Dokument* dokument_;
    Wpis* wpis_;
    const char* kluczTytulu_;
    const char16_t* ikonaOkna_;
    const char* prefiksKluczy_;
};

// The frame of the dialogs that name a file or folder to attach (a link, a stored file):
// the target editor with its Choose button and the red error line under it, and the
// display-name editor at the bottom of the form. Every change of either editor checks
// the form again.
class OknoZalacznikaZCelem : public OknoZalacznikaWpisu {
    Q_OBJECT
protected:
    using OknoZalacznikaWpisu::OknoZalacznikaWpisu;

    // A spacer that wraps its content, at least 12 points high.
    static void dodajOdstep(QVBoxLayout* uklad);
    // The target's caption, a row of the target editor and Choose, the error line.
    void tworzWierszCelu(QVBoxLayout* uklad, const char* kluczTytulu);
    // A spacer, the display name's caption and editor, and the stretch that takes the rest.
    void tworzWierszNazwy(QVBoxLayout* uklad, const char* kluczTytulu);

    // Disables OK and shows the key's text in the error line.
    void pokazBlad(const char* klucz);
    // Enables OK and hides the error line.
    void ukryjBlad();

    // Asks for an existing file (or folder), starting in the project's folder; the answer
    // becomes the target.
    void otworzWybor(bool folder);
    // Called on a click on Choose.
    virtual void wybierzCel() = 0;

    QString cel() const;
    QString wyswietlanaNazwa() const;
    QPushButton* btWybierzCel() const;

private:
    QPointer<QLineEdit> elCel_;
    QPointer<QPushButton> btWybierzCel_;
    QPointer<QLabel> twBlad_;
    QPointer<QLineEdit> elWyswietlanaNazwa_;
};
