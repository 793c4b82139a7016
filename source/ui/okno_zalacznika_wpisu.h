#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class Dokument;
class OknoDialogu;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QKeyEvent;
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
    QPushButton* btAnuluj() const;
    int szerokosc() const { return szerokosc_; }
    int wysokosc() const { return wysokosc_; }

private:
    void tworzUI();
    void wczytajWpisDoUI();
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
