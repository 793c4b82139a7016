#pragma once

#include <QWidget>

class ElementListyKontrolnej;
class QVBoxLayout;
class WidokElementuListyKontrolnej;

// The checklist of an expanded card: one item view per checklist item, in checklist order.
// The template adds the views and forwards the card's notices about items here; the list
// finds an item's view by identity.
class WidokListyKontrolnej : public QWidget {
    Q_OBJECT
public:
    explicit WidokListyKontrolnej(QWidget* rodzic = nullptr);

    void dodajWidokElementuListyKontrolnej(WidokElementuListyKontrolnej* widok);
    WidokElementuListyKontrolnej* pobierzWidokElementuListyKontrolnej(const ElementListyKontrolnej* element) const;
    int pobierzIndeksWidokuElementuListyKontrolnej(const ElementListyKontrolnej* element) const;
    // Each does nothing when the item has no view here (or cannot move).
    void przeniesWyzejElementListyKontrolnej(const ElementListyKontrolnej* element);
    void przeniesNizejElementListyKontrolnej(const ElementListyKontrolnej* element);
    void aktualizujNizejElementListyKontrolnej(const ElementListyKontrolnej* element);
    // The view leaves the list now and is destroyed after the current event (it may be
    // the view whose menu asked for the removal).
    void usunElementListyKontrolnej(const ElementListyKontrolnej* element);

private:
    WidokElementuListyKontrolnej* widokOIndeksie(int indeks) const;
    void przenies(const ElementListyKontrolnej* element, int o);

    QVBoxLayout* uklad_;
};
