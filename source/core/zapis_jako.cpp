#include "core/zapis_jako.h"

#include "core/dokument.h"
#include "core/narzedzia.h"
#include "core/tlumaczenia.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool istnieje(const fs::path& p)
{
    // A link counts as taken even when it points nowhere.
    std::error_code blad;
    return fs::exists(fs::symlink_status(p, blad));
}

} // namespace

void zapiszProjektJako(Dokument& dokument, const QString& wybranaSciezka)
{
    const QFileInfo info(wybranaSciezka);
    const std::string sciezka = QDir::cleanPath(info.absoluteFilePath()).toStdString();
    const std::string nowyMagazyn = Dokument::generujFolderMagazynuPlikowProjektu(info.absolutePath().toStdString(),
                                                                                  info.fileName().toStdString());
    // Without its trailing separator, so that a link in its place is looked at, not through.
    const fs::path magazyn = fs::path(nowyMagazyn).parent_path();
    if (istnieje(magazyn))
        throw Wyjatek(tlumaczFormat(
            "DOCUMENT_SAVEPROJECTAS_CANT_SAVE_BECAUSE_FILESTORE_FOLDER_EXISTS_CHOOSE_OTHER_FILE_NAME_OR_RENAME_FOLDER_%s",
            {QString::fromStdString(nowyMagazyn)}));

    const fs::path plik(sciezka);
    const bool plikIstnial = istnieje(plik);
    try {
        const std::string staryMagazyn = dokument.folderMagazynuPlikowProjektu();
        std::error_code blad;
        if (!dokument.nazwaPlikuProjektu().empty() && !staryMagazyn.empty()
            && fs::is_directory(fs::path(staryMagazyn), blad))
            Narzedzia::copyRecurse(QString::fromStdString(staryMagazyn), QString::fromStdString(nowyMagazyn));
        dokument.zapiszPlik(sciezka);
    } catch (...) {
        // The store did not exist before (see above): whatever is there now was made here.
        std::error_code blad;
        fs::remove_all(magazyn, blad);
        if (!plikIstnial && istnieje(plik))
            fs::remove(plik, blad);
        throw;
    }
}
