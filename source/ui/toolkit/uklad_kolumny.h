#pragma once

#include <QLayout>
#include <QList>

// A column: every shown item takes the full width (or, when it is given a horizontal
// alignment, its preferred width at that side) and the height it asks for at that width,
// top to bottom with a fixed gap. Hidden items take no room. It is what a vertical box
// does for a list whose items never stretch, without the box's sharing out of space,
// which the long lists of an expanded card pay for at every width the layouts try.
class UkladKolumny : public QLayout {
public:
    explicit UkladKolumny(QWidget* rodzic = nullptr, int odstep = 0);
    ~UkladKolumny() override;

    // A position past the end or negative appends.
    void wstawWidget(int pozycja, QWidget* widget, Qt::Alignment wyrownanie = {});

    void addItem(QLayoutItem* element) override;
    QLayoutItem* itemAt(int indeks) const override;
    QLayoutItem* takeAt(int indeks) override;
    int count() const override;
    int indexOf(const QWidget* widget) const override;
    void setSpacing(int odstep) override;
    int spacing() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& prostokat) override;
    void invalidate() override;

private:
    static int wysokoscElementu(QLayoutItem* element, int szerokosc);
    void zmierz() const;

    QList<QLayoutItem*> elementy_;
    int odstep_;
    mutable bool zmierzony_ = false;
    mutable QSize wskazowka_;
    mutable QSize minimum_;
    mutable int szerokosciHfw_[2] = {-1, -1};
    mutable int wysokosciHfw_[2] = {0, 0};
    mutable int nastepnyHfw_ = 0;
};
