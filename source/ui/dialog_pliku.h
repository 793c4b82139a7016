#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFileDialog;
class QWidget;

// What a file dialog asks for.
struct ParametryDialoguPliku {
    enum class Rodzaj { otworzPlik, zapiszPlik, wybierzFolder };

    Rodzaj rodzaj = Rodzaj::otworzPlik;
    QString tytul;
    QString ikona; // drawable id of the window icon
    QString folderStartowy;
    QString proponowanaNazwa; // save dialogs
    QString domyslneRozszerzenie; // ".zelv"; added when the chosen name has none
    // (label, masks) in the order shown; a mask text is split at ";".
    std::vector<std::pair<QString, QString>> filtry;
};

// The non-native file dialogs, opened without waiting: the answer arrives in a callback,
// std::nullopt when the dialog was cancelled or closed.
class DialogPliku {
public:
    using Odpowiedz = std::function<void(std::optional<QString> sciezka)>;
    // Takes the place of the dialog: receives the request and answers it, now or later.
    using Podstawienie = std::function<void(const ParametryDialoguPliku&, Odpowiedz)>;

    static void wyswietl(QWidget* rodzic, const ParametryDialoguPliku& parametry, Odpowiedz odpowiedz);

    // The dialog that wyswietl would open, configured but not shown.
    static QFileDialog* tworzDialog(QWidget* rodzic, const ParametryDialoguPliku& parametry);

    // The chosen name with the default extension added when its file name has none.
    static QString zRozszerzeniem(const QString& sciezka, const QString& rozszerzenie);

    // Tests answer the dialogs through this; an empty function restores the real dialogs.
    static void ustawPodstawienie(Podstawienie podstawienie);
};
