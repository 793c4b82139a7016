#pragma once

#include <QWidget>

class UkladKolumny;
class WidokKomentarza;

// The comments of an expanded card, in the order the template adds them. Comments are
// never edited nor removed.
class ListaKomentarzy : public QWidget {
    Q_OBJECT
public:
    explicit ListaKomentarzy(QWidget* rodzic = nullptr);

    void dodajWidokKomentrza(WidokKomentarza* widok);

private:
    QWidget* uklad_;
    UkladKolumny* ukladWidokow_;
};
