/*
 * Implements the add-stored-file dialog on the shared target-and-name dialog base: the constructor
 * passes its title key, icon and key prefix and builds the window, the form gets a description, a
 * target row and a name row, and weryfikujUI checks the typed path on disk. OK goes to dodajPlik,
 * which works out the card's place in the store inside chronione, then either asks about an
 * existing copy or copies and closes. A Yes answer comes back into dodajPlik with nadpisz true and
 * the source and name captured when the question was asked.
 */
#include "ui/okno_dodaj_plik_do_fstore.h"

#include "core/dokument.h"
#include "core/magazyn_plikow.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"
#include "ui/okno_dialogu.h"
#include "ui/okno_komunikatu.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

OknoDodajPlikDoFStore::OknoDodajPlikDoFStore(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument,
                                             Wpis* wpis)
    : OknoZalacznikaZCelem(szerokosc, wysokosc, oknoNadrzedne, dokument, wpis, "ADD_FILE_WIN_TITLE",
                           u"link_plik_w_fstore", "ADD_FILE_WIN_")
{
    zbudujOkno();
}

void OknoDodajPlikDoFStore::tworzWlasneWidgety(QVBoxLayout* uklad)
{
    QWidget* rodzic = korzen();
    dodajOdstep(uklad);
    QLabel* opis = etykietaFormularza(rodzic, "twOpisFunkcji", "ADD_FILE_WIN_LABEL_FILE_STORE_DESCRIPTION_TITLE");
    opis->setWordWrap(true);
    opis->setMaximumWidth(szerokosc());
    ustawMinimalnaSzerokoscTekstu(opis, szerokosc());
    uklad->addWidget(opis);
    dodajOdstep(uklad);
    tworzWierszCelu(uklad, "ADD_FILE_WIN_LABEL_FILE_TARGET_TITLE");
    tworzWierszNazwy(uklad, "ADD_FILE_WIN_LABEL_FILE_DISPLAYED_NAME_TITLE");
}

void OknoDodajPlikDoFStore::weryfikujUI()
{
    if (!btOK())
        return;
    const QString zrodlo = cel();
    // A target of blanks only counts as empty; any other text is looked up on disk without
    // trimming.
    if (zrodlo.trimmed().isEmpty()) {
        pokazBlad("ADD_FILE_WIN_ERROR_EMPTY_TARGET_TITLE");
        return;
    }
    std::error_code blad;
    // With an error code nothing throws: a path that cannot be read gets an unknown status, for
    // which exists is false, so it is reported as not existing. fs::status follows links, so a
    // link to a regular file passes.
    const fs::file_status stan = fs::status(fs::path(zrodlo.toStdString()), blad); // as typed, blanks included
    if (!fs::exists(stan))
        pokazBlad("ADD_FILE_WIN_ERROR_TARGET_NOT_EXISTS_TITLE");
    else if (!fs::is_regular_file(stan))
        pokazBlad("ADD_FILE_WIN_ERROR_TARGET_IS_NOT_FILE_TITLE");
    else
        ukryjBlad();
}

void OknoDodajPlikDoFStore::wybierzCel()
{
    otworzWybor(false);
}

void OknoDodajPlikDoFStore::zatwierdz()
{
    dodajPlik(false);
}

void OknoDodajPlikDoFStore::dodajPlik(bool nadpisz)
{
    dodajPlik(nadpisz, cel(), wyswietlanaNazwa());
}

void OknoDodajPlikDoFStore::dodajPlik(bool nadpisz, const QString& zrodlo, const QString& nazwa)
{
    Dokument* d = dokument();
    // This also runs from the overwrite answer, by which time the window, document or card may be
    // gone; then nothing is done.
    if (!okno() || !d || !wpis())
        return;
    MiejsceWMagazynie miejsce;
    // Both the place and its check against the project's store folder run inside chronione, so a
    // place that fails either step stops the addition before anything is copied.
    if (!chronione([&] {
            miejsce = miejsceWMagazynie(*d, *wpis(), zrodlo);
            sprawdzMiejsceWMagazynie(miejsce, d->folderMagazynuPlikowProjektu());
        }))
        return;

    std::error_code blad;
    // symlink_status does not follow links, so a link of that name, even a dangling one, counts as
    // an existing copy; a failed lookup counts as none.
    if (!nadpisz && fs::exists(fs::symlink_status(fs::path(miejsce.cel), blad))) {
        // The question answers for the file it names: the form takes no input until the
        // answer, and Yes adds the source and name of this moment.
        QPointer<OknoDodajPlikDoFStore> ja(this);
        QPointer<QWidget> okno = this->okno();
        okno->setEnabled(false);
        OknoKomunikatu::wyswietl(okno, tlumacz("CONFIRM_OVERWRITE_TITLE"),
                                 tlumaczFormat("ADD_FILE_WIN_ERROR_FILE_%s_EXIST_IN_STORE", {miejsce.nazwa}),
                                 {AkcjaKomunikatu::anuluj, AkcjaKomunikatu::nie, AkcjaKomunikatu::tak}, 0,
                                 [ja, okno, zrodlo, nazwa](AkcjaKomunikatu odpowiedz) {
                                     // The dialog, its card or its window may be gone by now.
                                     if (!ja || !okno || ja->okno() != okno)
                                         return;
                                     // Cancel, No and Yes each re-enable the form; only Yes adds,
                                     // now overwriting.
                                     okno->setEnabled(true);
                                     if (odpowiedz == AkcjaKomunikatu::tak)
                                         ja->dodajPlik(true, zrodlo, nazwa);
                                 });
        return;
    }

    // The window hides only when the copy and the link were both added; on failure it stays open
    // with what was typed.
    if (chronione([&] { dodajPlikDoMagazynu(*d, wpis(), zrodlo, nazwa, Narzedzia::teraz()); }))
        ukryj();
}
