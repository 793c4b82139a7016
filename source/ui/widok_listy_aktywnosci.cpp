/*
 * Keeps the activity window's record views in a vertical layout inside the scroll area's content
 * widget and, in the same order, in a vector, so one index addresses both; the layout's trailing
 * stretch stays after the last view. WstrzymanieUkladu pauses the layout over a batch of inserts.
 */
#include "ui/widok_listy_aktywnosci.h"

#include "ui/widok_aktywnosci.h"

#include <QVBoxLayout>
#include <algorithm>

WidokListyAktywnosci::WidokListyAktywnosci(const QString& idWidzetu, Qt::ScrollBarPolicy poziomy,
                                           Qt::ScrollBarPolicy pionowy, QWidget* rodzic)
    : QScrollArea(rodzic), tresc_(new QWidget), uklad_(new QVBoxLayout(tresc_))
{
    setObjectName(idWidzetu);
    setHorizontalScrollBarPolicy(poziomy);
    setVerticalScrollBarPolicy(pionowy);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    uklad_->setContentsMargins(0, 0, 0, 0);
    uklad_->setSpacing(0);
    // The records gather at the top; the space left stays under them.
    uklad_->addStretch(1);
    tresc_->setMinimumWidth(MINIMALNA_SZEROKOSC_TRESCI);
    setWidget(tresc_);
}

int WidokListyAktywnosci::indeks(const WidokAktywnosci* widok) const
{
    const auto it = std::find(widoki_.begin(), widoki_.end(), widok);
    return it == widoki_.end() ? -1 : static_cast<int>(it - widoki_.begin());
}

void WidokListyAktywnosci::wstaw(int indeks, WidokAktywnosci* widok)
{
    // Clamping keeps layout and vector in step: with 3 views, 7 becomes 3, just before the
    // stretch, and -2 becomes 0.
    indeks = std::clamp(indeks, 0, liczbaWidokow());
    if (widok->parentWidget() != tresc_)
        widok->setParent(tresc_);
    uklad_->insertWidget(indeks, widok);
    widoki_.insert(widoki_.begin() + indeks, widok);
    // Shown, a view lays its texts out at its own width: at the list's, that is done once.
    if (widok->isHidden() && tresc_->isVisible())
        widok->resize(tresc_->width(), widok->height());
    widok->show();
}

WidokAktywnosci* WidokListyAktywnosci::odlacz(int indeks)
{
    // Out of range: null, and nothing changes.
    if (indeks < 0 || indeks >= liczbaWidokow())
        return nullptr;
    WidokAktywnosci* widok = widoki_[static_cast<std::size_t>(indeks)];
    widoki_.erase(widoki_.begin() + indeks);
    // The view stays a child of the content widget until the caller destroys it.
    uklad_->removeWidget(widok);
    widok->hide();
    return widok;
}

void WidokListyAktywnosci::updateSB()
{
    uklad_->invalidate();
    tresc_->updateGeometry();
}

WidokListyAktywnosci::WstrzymanieUkladu::WstrzymanieUkladu(WidokListyAktywnosci& lista)
    : uklad_(lista.uklad_), wlaczony_(uklad_->isEnabled())
{
    uklad_->setEnabled(false);
}

WidokListyAktywnosci::WstrzymanieUkladu::~WstrzymanieUkladu()
{
    // If the layout was already off when this guard began, as under an outer guard, it stays off,
    // and only the outermost guard lays the list out.
    if (!wlaczony_)
        return;
    uklad_->setEnabled(true);
    uklad_->invalidate();
    uklad_->activate();
}

QSize WidokListyAktywnosci::sizeHint() const
{
    return {MINIMALNA_SZEROKOSC_TRESCI, 200};
}
