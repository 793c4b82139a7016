/*
 * A non-blocking message box: wyswietl corrects the action list and the default index, builds the
 * box, shows and focuses it, and returns at once. From construction until it answers or is
 * destroyed, each box is listed in a function-local registry, which otwarte reports oldest first.
 * Button clicks, direct odpowiedz calls and reject all lead into odpowiedz. It answers only once:
 * it hides the box, schedules its deletion and only then hands the action to the listener.
 */
#include "ui/okno_komunikatu.h"

#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/odroczone_usuwanie.h"
#include "ui/okno_dialogu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

QList<OknoKomunikatu*>& rejestr()
{
    // A function-local static exists before the first box registers, whatever the order in which
    // static objects are initialised.
    static QList<OknoKomunikatu*> otwarte;
    return otwarte;
}

// Maps an action to its translation key. An enum value outside the four cases falls back to the OK
// key.
const char* kluczPrzycisku(AkcjaKomunikatu akcja)
{
    switch (akcja) {
    case AkcjaKomunikatu::ok: return "BUTTON_OK";
    case AkcjaKomunikatu::anuluj: return "BUTTON_CANCEL";
    case AkcjaKomunikatu::tak: return "BUTTON_YES";
    case AkcjaKomunikatu::nie: return "BUTTON_NO";
    }
    return "BUTTON_OK";
}

} // namespace

OknoKomunikatu* OknoKomunikatu::wyswietl(QWidget* rodzic, const QString& tytul, const QString& tekst,
                                         std::vector<AkcjaKomunikatu> akcje, int domyslna, Sluchacz sluchacz)
{
    // An empty list still gets one OK button, so przyciski_ is never empty and index 0 is always
    // valid.
    if (akcje.empty())
        akcje.push_back(AkcjaKomunikatu::ok);
    // A default outside the list falls back to the first button. For example, 3 with two actions
    // becomes 0, and so does -1.
    if (domyslna < 0 || static_cast<std::size_t>(domyslna) >= akcje.size())
        domyslna = 0;
    auto* okno = new OknoKomunikatu(rodzic, tytul, tekst, std::move(akcje), domyslna, std::move(sluchacz));
    okno->show();
    okno->raise();
    okno->activateWindow();
    // The index was corrected above, so this button exists.
    okno->przyciski_[static_cast<std::size_t>(domyslna)]->setFocus();
    return okno;
}

OknoKomunikatu* OknoKomunikatu::wyswietlBlad(QWidget* rodzic, const QString& tekst)
{
    return wyswietl(rodzic, tlumacz("MESSAGEBOX_TITLE_BUG"), tekst, {AkcjaKomunikatu::ok}, 0, nullptr);
}

// Only WyczerpanyLicznik is caught; any other exception from zmiana reaches the caller. The error
// box goes over the sender's top-level window, or has no parent when nadawca is null.
bool OknoKomunikatu::zmienLubPokazOdmowe(QWidget* nadawca, const std::function<void()>& zmiana)
{
    try {
        zmiana();
        return true;
    } catch (const WyczerpanyLicznik& e) {
        wyswietlBlad(nadawca ? nadawca->window() : nullptr, e.komunikat());
    }
    return false;
}

void OknoKomunikatu::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // std::exchange sets the flag and returns its old value, so the box is fitted to the screen on
    // its first show only.
    if (!std::exchange(umieszczone_, true))
        zmiescNaEkranie(this);
}

OknoKomunikatu::OknoKomunikatu(QWidget* rodzic, const QString& tytul, const QString& tekst,
                               std::vector<AkcjaKomunikatu> akcje, int domyslna, Sluchacz sluchacz)
    : QDialog(rodzic ? rodzic->window() : nullptr), akcje_(std::move(akcje)), domyslna_(domyslna),
      sluchacz_(std::move(sluchacz))
{
    setObjectName(QStringLiteral("oknoKomunikatu"));
    setWindowTitle(tytul);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);

    auto* uklad = new QVBoxLayout(this);
    tekst_ = new QLabel(this);
    // Plain text format shows any markup in the message literally.
    tekst_->setTextFormat(Qt::PlainText);
    tekst_->setWordWrap(true);
    tekst_->setText(tekst);
    tekst_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tekst_->setMinimumWidth(300);
    uklad->addWidget(tekst_, 1);

    auto* wiersz = new QHBoxLayout;
    wiersz->addStretch(1);
    for (std::size_t i = 0; i < akcje_.size(); ++i) {
        const AkcjaKomunikatu akcja = akcje_[i];
        auto* przycisk = new QPushButton(tlumacz(kluczPrzycisku(akcja)), this);
        // With auto-default off, a focused button does not become the default, so Return stays
        // with the button marked below.
        przycisk->setAutoDefault(false);
        przycisk->setDefault(static_cast<int>(i) == domyslna_);
        // The action is captured by value, so each button answers with its own action.
        connect(przycisk, &QPushButton::clicked, this, [this, akcja] { odpowiedz(akcja); });
        wiersz->addWidget(przycisk);
        przyciski_.push_back(przycisk);
    }
    uklad->addLayout(wiersz);

    rejestr().append(this);
    pamietajPetleOkna(this);
}

OknoKomunikatu::~OknoKomunikatu()
{
    rejestr().removeAll(this);
}

QString OknoKomunikatu::tytul() const
{
    return windowTitle();
}

QString OknoKomunikatu::tekst() const
{
    return tekst_->text();
}

QPushButton* OknoKomunikatu::przycisk(AkcjaKomunikatu akcja) const
{
    const auto it = std::find(akcje_.begin(), akcje_.end(), akcja);
    // Returns the button at the index of the first matching action, or null when the action is not
    // offered.
    return it == akcje_.end() ? nullptr : przyciski_[static_cast<std::size_t>(it - akcje_.begin())];
}

void OknoKomunikatu::odpowiedz(AkcjaKomunikatu akcja)
{
    // A later click or reject after the first answer is ignored, so the listener runs at most
    // once.
    if (odpowiedziano_)
        return;
    odpowiedziano_ = true;
    // The box leaves the registry before the listener runs, so a listener that walks otwarte no
    // longer sees it.
    rejestr().removeAll(this);
    hide();
    usunPoZamknieciu(this);
    // The listener may open another box or close the main window: the box is out of the
    // way by now and is destroyed only after the current event.
    Sluchacz sluchacz = std::move(sluchacz_);
    if (sluchacz)
        sluchacz(akcja);
}

AkcjaKomunikatu OknoKomunikatu::akcjaZamkniecia() const
{
    // Example: for {tak, nie, anuluj} closing answers anuluj. For {tak, nie} it answers nie, and
    // for {ok, tak} it answers the default action.
    for (AkcjaKomunikatu a : {AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie})
        if (std::find(akcje_.begin(), akcje_.end(), a) != akcje_.end())
            return a;
    return domyslna();
}

void OknoKomunikatu::reject()
{
    odpowiedz(akcjaZamkniecia());
}

QList<OknoKomunikatu*> OknoKomunikatu::otwarte()
{
    // Returns a copy, so boxes that close while a caller walks it do not change the caller's list.
    return rejestr();
}
