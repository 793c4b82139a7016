#pragma once

#include <QWidget>
#include <string_view>

class QComboBox;
class QLabel;

// The common form of the settings window's selectors: a label (its text a key) and a
// drop-down list in one row, aligned left.
class WyborZListy : public QWidget {
    Q_OBJECT
public:
    WyborZListy(const QString& idEtykiety, std::string_view kluczEtykiety, const QString& idListy,
                QWidget* rodzic = nullptr);

    QComboBox* lista() const { return lista_; }

private:
    QLabel* etykieta_;
    QComboBox* lista_;
};
