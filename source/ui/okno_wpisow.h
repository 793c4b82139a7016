#pragma once

#include "core/widoki.h"

#include <QString>
#include <QFrame>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GlobalnaListaWpisow;
class QLabel;
class QPushButton;
class Wpis;

// One board list window: the caption with the list's name and counts, the add-card
// button and the body where the cards of the current page are shown.
class OknoWpisow : public QFrame, public InterfejsOknaWpisow, public OnZmienionoLiczbeWpisowHandler {
    Q_OBJECT

public:
    OknoWpisow(const QString& idWidgetu, const std::string& kluczTytulu, GlobalnaListaWpisow* lista,
               QWidget* rodzic = nullptr);
    ~OknoWpisow() override;

    std::uint64_t ograniczenieListyWpisow() const { return ograniczenie_; }
    void ograniczenieListyWpisow(std::uint64_t ograniczenie) override;
    void sprawdzOganiczenieLiczbyWpisow(std::uint64_t liczba);
    void aktualizujTytul();
    void aktualizujTlumaczenie();
    void aktualizujStylWidokowWpisow();
    void ustawPoczatekTytulu(const std::string& klucz);
    void ustawListeWpisow(const std::vector<Wpis*>& wpisy) override;
    void przeladujAktywnaStrone() override;
    void usunWszystkieWidokiWpisowBezposrednio() override;

    void zmienionoLiczbeWpisow(std::uint64_t liczba) override;

    GlobalnaListaWpisow* globalnaListaWpisow() const { return lista_; }
    const std::vector<Wpis*>& listaWpisow() const { return wpisy_; }
    QLabel* caption() const { return caption_; }
    QString captionStyle() const;

    // The add-card button and menu item: the main window's listener.
    std::function<void(OknoWpisow*)> onAddCardClick;

private:
    GlobalnaListaWpisow* lista_;
    std::string poczatekTytulu_;
    std::vector<Wpis*> wpisy_;
    std::uint64_t ograniczenie_ = 0;
    QFrame* panelTytulu_ = nullptr;
    QLabel* caption_ = nullptr;
    QPushButton* przyciskDodaj_ = nullptr;
};
