/*
 * Opens configured non-native Qt file dialogs without blocking and reports the chosen path to a
 * callback, or lets a test substitute, kept in one function-local static, answer instead. wyswietl
 * either forwards the request to the substitute or builds the dialog with tworzDialog and answers
 * once, when it finishes. On both paths an accepted save path goes through zRozszerzeniem, so the
 * default extension is added the same way.
 */
#include "ui/dialog_pliku.h"

#include "ui/odroczone_usuwanie.h"
#include "ui/toolkit/obrazy.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <memory>

namespace {

DialogPliku::Podstawienie& podstawienie()
{
    // One substitute for the whole program, built on first use; it starts empty, which means real
    // dialogs.
    static DialogPliku::Podstawienie p;
    return p;
}

QStringList filtryTekstowe(const ParametryDialoguPliku& parametry)
{
    QStringList wynik;
    for (const auto& [etykieta, maski] : parametry.filtry) {
        // Empty segments are dropped: label "Projects" with masks "*.zelv;;*.txt" becomes
        // "Projects (*.zelv *.txt)".
        const QStringList lista = maski.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        wynik << QStringLiteral("%1 (%2)").arg(etykieta, lista.join(QLatin1Char(' ')));
    }
    return wynik;
}

QString koncowaSciezka(const ParametryDialoguPliku& parametry, const QString& wybrana)
{
    // Only save dialogs get the default extension; open and folder answers come back as chosen.
    if (parametry.rodzaj == ParametryDialoguPliku::Rodzaj::zapiszPlik)
        return DialogPliku::zRozszerzeniem(wybrana, parametry.domyslneRozszerzenie);
    return wybrana;
}

} // namespace

QString DialogPliku::zRozszerzeniem(const QString& sciezka, const QString& rozszerzenie)
{
    // A folder path (ending in "/"), an empty path or an empty extension comes back unchanged.
    if (rozszerzenie.isEmpty() || sciezka.isEmpty() || sciezka.endsWith(QLatin1Char('/')))
        return sciezka;
    const QString nazwa = QFileInfo(sciezka).fileName();
    // ".hidden" has no extension either; "a." has an empty one and keeps it
    if (nazwa.lastIndexOf(QLatin1Char('.')) > 0)
        return sciezka;
    // The extension may be given with or without its dot: "plan" with ".zelv" or with "zelv" both
    // give "plan.zelv".
    const QString kropka = rozszerzenie.startsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return sciezka + kropka + rozszerzenie;
}

QFileDialog* DialogPliku::tworzDialog(QWidget* rodzic, const ParametryDialoguPliku& parametry)
{
    // The dialog belongs to the given widget's top-level window, not to the widget itself.
    auto* dialog = new QFileDialog(rodzic ? rodzic->window() : nullptr, parametry.tytul, parametry.folderStartowy);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    // Our filter labels name their patterns already ("Projects files *.zelv").
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setSizeGripEnabled(true);
    // Deleted once answered, never inside its own context menu or question box.
    pamietajPetleOkna(dialog);
    // The dialog is the connection's context, so the lambda goes away with the dialog.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { usunPoZamknieciu(dialog); });
    if (!parametry.ikona.isEmpty())
        dialog->setWindowIcon(obrazy::ikona(parametry.ikona));

    switch (parametry.rodzaj) {
    case ParametryDialoguPliku::Rodzaj::otworzPlik:
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case ParametryDialoguPliku::Rodzaj::zapiszPlik:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // QFileDialog asks before overwriting by default
        if (!parametry.domyslneRozszerzenie.isEmpty()) {
            QString r = parametry.domyslneRozszerzenie;
            // The suffix is handed to the dialog without its leading dot.
            if (r.startsWith(QLatin1Char('.')))
                r.remove(0, 1);
            dialog->setDefaultSuffix(r);
        }
        if (!parametry.proponowanaNazwa.isEmpty())
            dialog->selectFile(parametry.proponowanaNazwa);
        break;
    case ParametryDialoguPliku::Rodzaj::wybierzFolder:
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    const QStringList filtry = filtryTekstowe(parametry);
    if (!filtry.isEmpty())
        dialog->setNameFilters(filtry);
    return dialog;
}

void DialogPliku::wyswietl(QWidget* rodzic, const ParametryDialoguPliku& parametry, Odpowiedz odpowiedz)
{
    // A set substitute replaces the dialog completely; its answer is still completed by
    // koncowaSciezka, so tests see the same extension handling.
    if (const Podstawienie& p = podstawienie()) {
        p(parametry, [parametry, odpowiedz](std::optional<QString> sciezka) {
            if (sciezka)
                sciezka = koncowaSciezka(parametry, *sciezka);
            // A null callback is allowed; the answer is then dropped.
            if (odpowiedz)
                odpowiedz(std::move(sciezka));
        });
        return;
    }

    QFileDialog* dialog = tworzDialog(rodzic, parametry);
    // One answer per dialog: accepted or rejected, whichever comes first.
    auto odpowiedziano = std::make_shared<bool>(false);
    // The parameters are captured by value because the caller's copy may be gone when the dialog
    // finishes.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, parametry, odpowiedz, odpowiedziano](int wynik) {
        if (*odpowiedziano)
            return;
        *odpowiedziano = true;
        std::optional<QString> sciezka;
        const QStringList wybrane = dialog->selectedFiles();
        // A rejected dialog or an empty selection gives std::nullopt; otherwise only the first
        // selected path is used.
        if (wynik == QDialog::Accepted && !wybrane.isEmpty())
            sciezka = koncowaSciezka(parametry, wybrane.constFirst());
        if (odpowiedz)
            odpowiedz(std::move(sciezka));
    });
    // open returns at once; the answer arrives later through finished.
    dialog->open();
}

void DialogPliku::ustawPodstawienie(Podstawienie p)
{
    podstawienie() = std::move(p);
}
