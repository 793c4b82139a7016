#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

// The standard actions a message box offers.
enum class AkcjaKomunikatu { ok, anuluj, tak, nie };

// A message box that never waits: it is shown application-modal and returns at once;
// the chosen action reaches the listener after the box has closed. The buttons stand
// left to right in the order given. Closing the box without a button (Escape, the close
// box) answers Cancel when it is offered, else No, else the default action.
class OknoKomunikatu : public QDialog {
    Q_OBJECT

public:
    using Sluchacz = std::function<void(AkcjaKomunikatu)>;

    static OknoKomunikatu* wyswietl(QWidget* rodzic, const QString& tytul, const QString& tekst,
                                    std::vector<AkcjaKomunikatu> akcje, int domyslna, Sluchacz sluchacz);
    // An error box: the error title, the translated text and OK.
    static OknoKomunikatu* wyswietlBlad(QWidget* rodzic, const QString& tekst);
    // Runs a change through the edit path for the handler of `nadawca`. A full counter's
    // refusal (raised before anything changed) is shown in an error box over the
    // handler's own window and goes no further. True when the change went through.
    static bool zmienLubPokazOdmowe(QWidget* nadawca, const std::function<void()>& zmiana);

    QString tytul() const;
    QString tekst() const;
    const std::vector<AkcjaKomunikatu>& akcje() const { return akcje_; }
    AkcjaKomunikatu domyslna() const { return akcje_[static_cast<std::size_t>(domyslna_)]; }
    QPushButton* przycisk(AkcjaKomunikatu akcja) const;

    // Answers as a click on the action's button would.
    void odpowiedz(AkcjaKomunikatu akcja);

    // The boxes open now, oldest first.
    static QList<OknoKomunikatu*> otwarte();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    OknoKomunikatu(QWidget* rodzic, const QString& tytul, const QString& tekst, std::vector<AkcjaKomunikatu> akcje,
                   int domyslna, Sluchacz sluchacz);
    ~OknoKomunikatu() override;

    AkcjaKomunikatu akcjaZamkniecia() const;

    QLabel* tekst_ = nullptr;
    std::vector<AkcjaKomunikatu> akcje_;
    std::vector<QPushButton*> przyciski_;
    int domyslna_ = 0;
    Sluchacz sluchacz_;
    bool odpowiedziano_ = false;
    bool umieszczone_ = false;
};
