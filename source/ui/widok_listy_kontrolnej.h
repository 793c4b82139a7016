#pragma once

#include "ui/edycja_elementu_wpisu.h"

class ElementListyKontrolnej;
class WidokElementuListyKontrolnej;

// The checklist of an expanded card: one item view per checklist item, in checklist order.
// The template adds the views and forwards the card's notices about items here; the list
// finds an item's view by identity.
class WidokListyKontrolnej : public ListaWidokowElementow {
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
    // The view is destroyed after the current event.
    void usunElementListyKontrolnej(const ElementListyKontrolnej* element);
};
