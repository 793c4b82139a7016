#pragma once

#include <QScrollArea>
#include <vector>

class QVBoxLayout;
class WidokAktywnosci;

// The activity window's scroll area: the record views of the page, top to bottom. The
// content is laid out at the width available inside the area, never narrower than 230
// pixels: a narrower window scrolls sideways.
class WidokListyAktywnosci : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int MINIMALNA_SZEROKOSC_TRESCI = 230;

    WidokListyAktywnosci(const QString& idWidzetu, Qt::ScrollBarPolicy poziomy, Qt::ScrollBarPolicy pionowy,
                         QWidget* rodzic = nullptr);

    int liczbaWidokow() const { return static_cast<int>(widoki_.size()); }
    WidokAktywnosci* widok(int indeks) const { return widoki_[static_cast<std::size_t>(indeks)]; }
    // -1 when the view is not here.
    int indeks(const WidokAktywnosci* widok) const;
    // Inserts at the index (clamped to the count) and shows the view.
    void wstaw(int indeks, WidokAktywnosci* widok);
    // Takes the view out, hidden; the caller destroys it.
    WidokAktywnosci* odlacz(int indeks);
    // Lays the content out again and updates the scroll bars.
    void updateSB();

    // While one lives, inserted views are laid out only once, when it ends: each shown view
    // would otherwise lay out the whole list again.
    class WstrzymanieUkladu {
    public:
        explicit WstrzymanieUkladu(WidokListyAktywnosci& lista);
        ~WstrzymanieUkladu();
        WstrzymanieUkladu(const WstrzymanieUkladu&) = delete;
        WstrzymanieUkladu& operator=(const WstrzymanieUkladu&) = delete;

    private:
        QVBoxLayout* uklad_;
        bool wlaczony_;
    };

    // Before the first measurement the content counts as 230 by 200.
    QSize sizeHint() const override;

private:
    QWidget* tresc_;
    QVBoxLayout* uklad_;
    std::vector<WidokAktywnosci*> widoki_;
};
