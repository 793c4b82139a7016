/*
 * Shows the entry states in a drop-down whose item index equals the state's position in the stany
 * table. Index to state is therefore a table lookup, and state to index is a linear search. A
 * change of the combo box's index goes through wyslijZmianaStatusu to the single listener of
 * onZmienionoStatus. The destructor detaches that listener and the Qt connection before the child
 * combo box is destroyed.
 */
#include "ui/wybor_statusu.h"

#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/toolkit/teksty.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <array>

namespace {

// Index of each entry = its position here.
constexpr std::array<StatusWpisu, 9> stany{
    StatusWpisu::nowy,       StatusWpisu::doOszacowania,  StatusWpisu::nierozpoczety,
    StatusWpisu::rozpoczety, StatusWpisu::doWeryfikacji,  StatusWpisu::doDostarczenia,
    StatusWpisu::zakonczony, StatusWpisu::zarchiwizowany, StatusWpisu::usuniety,
};

} // namespace

WyborStatusu::WyborStatusu(QWidget* rodzic) : QWidget(rodzic), cbStatus_(new QComboBox(this))
{
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    cbStatus_->setObjectName(QStringLiteral("cbStatus"));
    for (std::size_t i = 0; i < stany.size(); ++i) {
        cbStatus_->addItem(QString());
        teksty::ustawTekstPozycji(cbStatus_, static_cast<int>(i), statusJakoTekst(stany[i]));
    }
    cbStatus_->setCurrentIndex(0);
    uklad->addWidget(cbStatus_, 1);
    // Attached after the first entry is selected, so building reports nothing.
    connect(cbStatus_, &QComboBox::currentIndexChanged, this, [this] { wyslijZmianaStatusu(); });
}

WyborStatusu::~WyborStatusu()
{
    // The listener is detached first, so nothing is reported to it while the widget is being torn
    // down.
    onZmienionoStatus.odlacz();
    // Drops the combo box's connections to this widget before the base destructor deletes the
    // child combo box.
    cbStatus_->disconnect(this);
}

void WyborStatusu::statusWpisu(StatusWpisu status)
{
    // A value with no matching entry leaves the selection untouched and so emits no change.
    for (std::size_t i = 0; i < stany.size(); ++i)
        if (stany[i] == status) {
            cbStatus_->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

StatusWpisu WyborStatusu::statusWpisu() const
{
    const int indeks = cbStatus_->currentIndex();
    // This covers -1 (nothing selected) and any index past the nine table entries, which would
    // read outside stany.
    if (indeks < 0 || indeks >= static_cast<int>(stany.size()))
        throw Wyjatek(tlumacz("STATE_SELECT_COMBO_ERROR_NO_STATE_SELECTED"), __FILE__);
    return stany[static_cast<std::size_t>(indeks)];
}

void WyborStatusu::wyslijZmianaStatusu()
{
    // An index of -1 (the list emptied) is no state to tell.
    if (cbStatus_->currentIndex() < 0)
        return;
    // The index was checked to be non-negative, so statusWpisu can throw here only for an index
    // past the table.
    const StatusWpisu s = statusWpisu();
    // With no listener attached, the change is dropped.
    if (auto* sluchacz = onZmienionoStatus.sluchacz())
        sluchacz->zmienionoStatus(s);
}
