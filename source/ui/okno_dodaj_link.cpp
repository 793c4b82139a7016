/*
 * Builds the add-link dialog of a card: a row of three kind buttons (web, file, folder), the
 * target row with its chooser button, a row of path-kind buttons (absolute or relative) and the
 * display-name row. zmienionoRodzaj shows the path row and the chooser only for file and folder
 * links. For those kinds, weryfikujUI looks the target up on disk and shows an error or hides it;
 * a web target is only checked for blanks. zatwierdz maps the two button choices onto a TypLinku
 * and adds the link in one ZmianaWpisu, hiding the window on success.
 */
#include "ui/okno_dodaj_link.h"

#include "core/dokument.h"
#include "core/link.h"
#include "core/narzedzia.h"
#include "core/wpis.h"
#include "core/zmiana_wpisu.h"
#include "ui/okno_dialogu.h"
#include "ui/toolkit/teksty.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// A radio button with the widget id as its object name and its text set from the i18n key.
QRadioButton* przyciskRadiowy(QWidget* rodzic, const char* idWidzetu, const char* klucz)
{
    auto* p = new QRadioButton(rodzic);
    p->setObjectName(QString::fromLatin1(idWidzetu));
    teksty::ustawTekst(p, klucz);
    return p;
}

} // namespace

OknoDodajLink::OknoDodajLink(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument, Wpis* wpis)
    : OknoZalacznikaZCelem(szerokosc, wysokosc, oknoNadrzedne, dokument, wpis, "ADD_LINK_WIN_TITLE", u"link_lub_plik",
                           "ADD_LINK_WIN_")
{
    zbudujOkno();
}

void OknoDodajLink::tworzWlasneWidgety(QVBoxLayout* uklad)
{
    QWidget* rodzic = korzen();
    dodajOdstep(uklad);
    uklad->addWidget(etykietaFormularza(rodzic, "twRodzajLinku", "ADD_LINK_WIN_LABEL_LINK_TYPE_TITLE"));

    // Each row is its buttons' parent, so each group has one checked button.
    auto* wierszRodzaju = new QWidget(rodzic);
    auto* ukladRodzaju = new QHBoxLayout(wierszRodzaju);
    ukladRodzaju->setContentsMargins(0, 0, 0, 0);
    rbLinkWWW_ = przyciskRadiowy(wierszRodzaju, "rbLinkWWW", "ADD_LINK_WIN_RADIO_LINK_TYPE_WWW_TITLE");
    rbLinkDoPliku_ = przyciskRadiowy(wierszRodzaju, "rbLinkDoPliku", "ADD_LINK_WIN_RADIO_LINK_TYPE_FILE_TITLE");
    rbLinkDoFolderu_ = przyciskRadiowy(wierszRodzaju, "rbLinkDoFolderu", "ADD_LINK_WIN_RADIO_LINK_TYPE_FOLDER_TITLE");
    // Web is the default kind, which is why the chooser and the path row start hidden.
    rbLinkWWW_->setChecked(true);
    ukladRodzaju->addWidget(rbLinkWWW_);
    ukladRodzaju->addStretch(1);
    ukladRodzaju->addWidget(rbLinkDoPliku_);
    ukladRodzaju->addStretch(1);
    ukladRodzaju->addWidget(rbLinkDoFolderu_);
    uklad->addWidget(wierszRodzaju);

    dodajOdstep(uklad);
    tworzWierszCelu(uklad, "ADD_LINK_WIN_LABEL_LINK_TARGET_TITLE");
    // Hidden while the kind is web; zmienionoRodzaj shows it again for a file or folder.
    btWybierzCel()->hide();

    auto* wierszSciezki = new QWidget(rodzic);
    auto* ukladSciezki = new QHBoxLayout(wierszSciezki);
    ukladSciezki->setContentsMargins(0, 0, 0, 0);
    rbSciezkaAbsolutna_ = przyciskRadiowy(wierszSciezki, "rbSciezkaAbsolutna",
                                          "ADD_LINK_WIN_RADIO_LINK_FILE_TYPE_ABSOLUTE_TITLE");
    rbSciezkaRelatywna_ = przyciskRadiowy(wierszSciezki, "rbSciezkaRelatywna",
                                          "ADD_LINK_WIN_RADIO_LINK_FILE_TYPE_RELATIVE_TITLE");
    // Absolute is the default path kind.
    rbSciezkaAbsolutna_->setChecked(true);
    ukladSciezki->addWidget(rbSciezkaAbsolutna_);
    ukladSciezki->addWidget(rbSciezkaRelatywna_);
    ukladSciezki->addStretch(1);
    wierszSciezki->hide();
    uklad->addWidget(wierszSciezki);
    wierszSciezki_ = wierszSciezki;

    tworzWierszNazwy(uklad, "ADD_LINK_WIN_LABEL_LINK_DISPLAYED_NAME_TITLE");

    // A switch of kind emits toggled twice, false from the button losing its check and true from
    // the one gaining it.
    for (QRadioButton* p : {rbLinkWWW_.data(), rbLinkDoPliku_.data(), rbLinkDoFolderu_.data()})
        connect(p, &QRadioButton::toggled, this, &OknoDodajLink::zmienionoRodzaj);
    // A relative target is checked where it will point, so the path kind matters too.
    connect(rbSciezkaRelatywna_, &QRadioButton::toggled, this, [this] { weryfikujUI(); });
}

void OknoDodajLink::zmienionoRodzaj(bool zaznaczony)
{
    // Only the true signal is handled, so each switch re-lays the rows and re-validates once.
    if (!zaznaczony || !wierszSciezki_)
        return;
    // File and folder links both need a path, so the path row and the chooser are shown for
    // either.
    const bool sciezka = !rbLinkWWW_->isChecked();
    wierszSciezki_->setVisible(sciezka);
    btWybierzCel()->setVisible(sciezka);
    weryfikujUI();
}

bool OknoDodajLink::czyRelatywny() const
{
    return rbSciezkaRelatywna_ && rbSciezkaRelatywna_->isChecked();
}

void OknoDodajLink::weryfikujUI()
{
    if (!rbLinkWWW_ || !btOK())
        return;
    const QString c = cel();
    // A blank target is an error for every kind, web included.
    if (c.trimmed().isEmpty()) {
        pokazBlad("ADD_LINK_WIN_ERROR_EMPTY_TARGET_TITLE");
        return;
    }
    if (rbLinkWWW_->isChecked()) {
        ukryjBlad();
        return;
    }
    // The text as typed, blanks included. A relative target of a relative link is resolved
    // against the project's folder later, so it is looked for there; any other relative
    // path counts from the working folder, as an absolute link will store it.
    fs::path p(c.toStdString());
    const std::string folder = dokument() ? dokument()->folderPlikuProjektu() : std::string();
    // Example: project folder "/home/p", target "docs/a.txt", relative checked: the path tested is
    // "/home/p/docs/a.txt". Without a project folder the relative path counts from the working
    // folder.
    if (czyRelatywny() && p.is_relative() && !folder.empty())
        p = fs::path(folder) / p;
    // The error_code overload does not throw; a path that cannot be looked up gets a status for
    // which exists is false, so it is reported as not existing.
    std::error_code blad;
    const fs::file_status stan = fs::status(p, blad);
    if (!fs::exists(stan))
        pokazBlad("ADD_LINK_WIN_ERROR_TARGET_NOT_EXISTS_TITLE");
    else if (rbLinkDoFolderu_->isChecked() && !fs::is_directory(stan))
        pokazBlad("ADD_LINK_WIN_ERROR_TARGET_IS_NOT_DIRECTORY_TITLE");
    else if (rbLinkDoPliku_->isChecked() && !fs::is_regular_file(stan))
        pokazBlad("ADD_LINK_WIN_ERROR_TARGET_IS_NOT_FILE_TITLE");
    else
        ukryjBlad();
}

void OknoDodajLink::wybierzCel()
{
    // True asks the chooser for a folder; for file links, and for web links, it passes false.
    otworzWybor(rbLinkDoFolderu_ && rbLinkDoFolderu_->isChecked());
}

void OknoDodajLink::zatwierdz()
{
    Wpis* w = wpis();
    // Nothing is added while OK is disabled.
    if (!rbLinkWWW_ || !w || !dokument() || !btOK() || !btOK()->isEnabled())
        return;
    // Web unless file or folder is checked. Example: folder with relative checked gives
    // TypLinku::folderRelatywny; file with absolute checked gives TypLinku::plikAbsolutny.
    TypLinku typ = TypLinku::adresWWW;
    if (rbLinkDoPliku_->isChecked())
        typ = czyRelatywny() ? TypLinku::plikRelatywny : TypLinku::plikAbsolutny;
    else if (rbLinkDoFolderu_->isChecked())
        typ = czyRelatywny() ? TypLinku::folderRelatywny : TypLinku::folderAbsolutny;

    const bool dodano = chronione([&] {
        ZmianaWpisu zmiana(dokument(), w);
        zmiana.dodajLink(typ, cel(), wyswietlanaNazwa());
        zmiana.zakoncz();
    });
    // The window hides only when chronione reports true; otherwise it stays open with its entries.
    if (dodano)
        ukryj();
}
