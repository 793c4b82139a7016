/*
 * Builds and fills the statistics window of a project: a table of labelled figures and three bar
 * charts side by side in a scrolling area, with export and OK buttons below. The wiersze table
 * drives both steps, one label pair per row when building and one formatting function per row when
 * filling, while slupkiListy and slupkiTypow drive the charts through member-function pointers to
 * StatystykiProjektu. The extended statistics are recomputed before the first build and before
 * every showing, and wypelnij then copies them into the widgets. The callback given to OknoDialogu
 * nulls every widget pointer; with okno_ null, wyswietl builds the window again. Export writes an
 * ODT file of the document to a path chosen in the file dialog.
 */
#include "ui/okno_statystyki.h"

#include "core/dokument.h"
#include "core/narzedzia.h"
#include "core/obsluga_odt.h"
#include "core/statystyki_projektu.h"
#include "core/tlumaczenia.h"
#include "core/wpis.h"
#include "ui/dialog_pliku.h"
#include "ui/kontrolki.h"
#include "ui/okno_dialogu.h"
#include "ui/okno_komunikatu.h"
#include "ui/toolkit/ekran.h"
#include "ui/toolkit/kolory.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/skala.h"
#include "ui/toolkit/teksty.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <optional>

namespace {

using Statystyki = StatystykiProjektu;
using Liczba = std::int64_t (StatystykiProjektu::*)() const;

// One table row: the object names of its label and value, the translation key of the label, and a
// function giving the value text; the captureless lambdas below convert to this pointer.
struct WierszTabeli {
    const char* idEtykiety;
    const char* kluczEtykiety;
    const char* idWartosci;
    QString (*wartosc)(const Dokument& d, const Statystyki& s);
};

// Durations and averages all go through here with two places.
QString dwaMiejsca(double w)
{
    return Narzedzia::liczbaJakoTekst(w, 2);
}

// The rows in order. Two share a value id: "other works" reuses the one of the release works.
const WierszTabeli wiersze[OknoStatystyki::LICZBA_WIERSZY] = {
    {"_twTytulNazwaProjektu", "STATISTICS_WIN_LABEL_PROJECT_NAME_TITLE", "_twWartoscNazwaProjektu",
     [](const Dokument& d, const Statystyki&) { return d.nazwaProjektu(); }},
    {"_twTytulDataRaportu", "STATISTICS_WIN_LABEL_REPORT_DATE_TITLE", "_twWartoscDataRaportu",
     [](const Dokument&, const Statystyki& s) { return Narzedzia::dataJakoTekst(s.dataRaportu()); }},
    {"_twTytulDataUtworzeniaProjektu", "STATISTICS_WIN_LABEL_PROJECT_CREATE_DATE_TITLE",
     "_twWartoscDataUtworzeniaProjektu",
     [](const Dokument& d, const Statystyki&) { return Narzedzia::dataJakoTekst(d.dataUtworzeniaProjektu()); }},
    {"_twTytulCzasTrwaniaWDniach", "STATISTICS_WIN_LABEL_DURATION_IN_DAYS_TITLE", "_twWartoscCzasTrwaniaWDniach",
     [](const Dokument&, const Statystyki& s) { return dwaMiejsca(s.czasTrwaniaWDniach()); }},
    {"_twTytulCzasTrwaniaWTygodniach", "STATISTICS_WIN_LABEL_DURATION_IN_WEEKS_TITLE",
     "_twWartoscCzasTrwaniaWTygodniach",
     [](const Dokument&, const Statystyki& s) { return dwaMiejsca(s.czasTrwaniaWTygodniach()); }},
    {"_twTytulCzasTrwaniaWMiesiacach", "STATISTICS_WIN_LABEL_DURATION_IN_MONTHS_TITLE",
     "_twWartoscCzasTrwaniaWMiesiacach",
     [](const Dokument&, const Statystyki& s) { return dwaMiejsca(s.czasTrwaniaWMiesiacach()); }},
    {"_twTytulCalkowitaLiczbaWpisow", "STATISTICS_WIN_LABEL_TOTAL_STORY_COUNT_TITLE", "_twWartoscCalkowitaLiczbaWpisow",
     [](const Dokument&, const Statystyki& s) { return QString::number(s.calkowitaLiczbaWpisowBezUsunietych()); }},
    {"_twTytulProcentWykonaniaWgLiczbyWpisow", "STATISTICS_WIN_LABEL_PROGRESS_BY_STORY_COUNT_TITLE",
     "_twWartoscProcentWykonaniaWgLiczbyWpisow",
     [](const Dokument&, const Statystyki& s) {
         // Pairs the percentage with the finished and total counts it rests on; deleted cards are
         // left out of the total.
         return Narzedzia::procentIUlamekJakoTekst(s.procentWykonaniaWgLiczbyWpisow(), s.liczbaWpisowZakonczonych(),
                                                   s.calkowitaLiczbaWpisowBezUsunietych());
     }},
    {"_twTytulProcentWykonaniaWgPunktowOszacowan", "STATISTICS_WIN_LABEL_PROGRESS_BY_ESTIMATION_POINTS_TITLE",
     "_twWartoscProcentWykonaniaWgPunktowOszacowan",
     [](const Dokument&, const Statystyki& s) {
         // As above, but measured in estimation points of the cards instead of card counts.
         return Narzedzia::procentIUlamekJakoTekst(s.procentWykonaniaWgPunktowOszacowanWpisow(),
                                                   s.liczbaWykonanychPunktowOszacowan(),
                                                   s.calkowitaLiczbaPunktowOszacowanBezUsunietych());
     }},
    {"_twTytulLiczbaNaprawionychBledow", "STATISTICS_WIN_LABEL_NUMBER_OF_FIXED_BUGS_TITLE",
     "_twWartoscLiczbaNaprawionychBledow",
     [](const Dokument&, const Statystyki& s) {
         // Fixed bugs against all bug cards that are not deleted; the rows below follow the same
         // pattern for the other card types.
         return Narzedzia::ulamekJakoTekst(s.liczbaNaprawionychBledow(),
                                           s.calkowitaLiczbaWpisowTypuBladBezUsunietych());
     }},
    {"_twTytulLiczbaWykonanychFunkcjonalnosci", "STATISTICS_WIN_LABEL_NUMBER_OF_ACHIEVED_FEATURES_TITLE",
     "_twWartoscLiczbaWykonanychFunkcjonalnosci",
     [](const Dokument&, const Statystyki& s) {
         return Narzedzia::ulamekJakoTekst(s.liczbaWykonanychFunkcjonalnosci(),
                                           s.calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych());
     }},
    {"_twTytulLiczbaZakonczonychPracNadInfrastruktura",
     "STATISTICS_WIN_LABEL_NUMBER_OF_COMPLETED_INFRASTRUCTURE_WORKS_TITLE",
     "_twWartoscLiczbaZakonczonychPracNadInfrastruktura",
     [](const Dokument&, const Statystyki& s) {
         return Narzedzia::ulamekJakoTekst(s.liczbaWykonanychZadanInfrastruktury(),
                                           s.calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych());
     }},
    {"_twTytulLiczbaDostarczonychWydan", "STATISTICS_WIN_LABEL_NUMBER_OF_COMPLETED_RELEASE_WORKS_TITLE",
     "_twWartoscLiczbaDostarczonychWydan",
     [](const Dokument&, const Statystyki& s) {
         return Narzedzia::ulamekJakoTekst(s.liczbaWykonanychPracWydawniczych(),
                                           s.calkowitaLiczbaWpisowTypuWydanieBezUsunietych());
     }},
    {"_twTytulLiczbaUkonczonychInnychZadan", "STATISTICS_WIN_LABEL_NUMBER_OF_COMPLETED_OTHER_WORKS_TITLE",
     "_twWartoscLiczbaDostarczonychWydan",
     [](const Dokument&, const Statystyki& s) {
         return Narzedzia::ulamekJakoTekst(s.liczbaWykonanychInnychZadan(),
                                           s.calkowitaLiczbaWpisowTypuInneBezUsunietych());
     }},
    {"_twTytulLiczbaOsiagnietychKamieniMilowych", "STATISTICS_WIN_LABEL_NUMBER_OF_ACHIEVED_MILESTONES_TITLE",
     "_twWartoscLiczbaOsiagnietychKamieniMilowych",
     [](const Dokument&, const Statystyki& s) {
         // Milestones: reached ones against all milestone cards that are not deleted.
         return Narzedzia::ulamekJakoTekst(s.liczbaOsiagnietychKamieniMilowych(),
                                           s.calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych());
     }},
    {"_twTytulSredniaDziennaLiczbaWykonanychWpisow",
     "STATISTICS_WIN_LABEL_AVERAGE_DAILY_NUMBER_OF_STORIES_ACHIEVED_TITLE",
     "_twWartoscSredniaDziennaLiczbaWykonanychWpisow",
     [](const Dokument&, const Statystyki& s) { return dwaMiejsca(s.sredniaDziennaLiczbaWykonanychWpisow()); }},
    {"_twTytulSredniaDziennaLiczbaWykonanychPunktowOszacowan",
     "STATISTICS_WIN_LABEL_AVERAGE_DAILY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED_TITLE",
     "_twWartoscSredniaDziennaLiczbaWykonanychPunktowOszacowan",
     [](const Dokument&, const Statystyki& s) {
         // The averages per day, week and month come ready from StatystykiProjektu; these rows
         // only format them.
         return dwaMiejsca(s.sredniaDziennaLiczbaPunktowOszacowanWykonanychWpisow());
     }},
    {"_twTytulSredniaTygodniowaLiczbaWykonanychWpisow",
     "STATISTICS_WIN_LABEL_AVERAGE_WEEKLY_NUMBER_OF_STORIES_ACHIEVED_TITLE",
     "_twWartoscSredniaTygodniowaLiczbaWykonanychWpisow",
     [](const Dokument&, const Statystyki& s) { return dwaMiejsca(s.sredniaTygodniowaLiczbaWykonanychWpisow()); }},
    {"_twTytulSredniaTygodniowaLiczbaWykonanychPunktowOszacowan",
     "STATISTICS_WIN_LABEL_AVERAGE_WEEKLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED_TITLE",
     "_twWartoscSredniaTygodniowaLiczbaWykonanychPunktowOszacowan",
     [](const Dokument&, const Statystyki& s) {
         return dwaMiejsca(s.sredniaTygodniowaLiczbaPunktowOszacowanWykonanychWpisow());
     }},
    {"_twTytulSredniaMiesiecznaLiczbaWykonanychWpisow",
     "STATISTICS_WIN_LABEL_AVERAGE_MONTHLY_NUMBER_OF_STORIES_ACHIEVED_TITLE",
     "_twWartoscSredniaMiesiecznaLiczbaWykonanychWpisow",
     [](const Dokument&, const Statystyki& s) { return dwaMiejsca(s.sredniaMiesiecznaLiczbaWykonanychWpisow()); }},
    {"_twTytulSredniaMiesiecznaLiczbaWykonanychPunktowOszacowan",
     "STATISTICS_WIN_LABEL_AVERAGE_MONTHLY_NUMBER_OF_ESTIMATION_POINTS_ACHIEVED_TITLE",
     "_twWartoscSredniaMiesiecznaLiczbaWykonanychPunktowOszacowan",
     [](const Dokument&, const Statystyki& s) {
         return dwaMiejsca(s.sredniaMiesiecznaLiczbaPunktowOszacowanWykonanychWpisow());
     }},
};

// One bar of the chart by status: the count getter, the colour value handed to wyglad::kolor and
// the translation key of the bar's name.
struct SlupekListy {
    Liczba liczba;
    quint32 kolor;
    const char* klucz;
};

// Six statuses; the array order is the order of the bars.
const SlupekListy slupkiListy[] = {
    {&Statystyki::liczbaWpisowOStatusieZarchiwizowane, 0x00909DA9, "STATISTICS_WIN_CHART_STATE_ARCHIVED"},
    {&Statystyki::liczbaWpisowOStatusieZrobione, 0x006D9BC4, "STATISTICS_WIN_CHART_STATE_DONE"},
    {&Statystyki::liczbaWpisowOStatusieWTrakcie, 0x00D29C00, "STATISTICS_WIN_CHART_STATE_IN_PROGRESS"},
    {&Statystyki::liczbaWpisowOStatusieZaakceptowane, 0x009BED93, "STATISTICS_WIN_CHART_STATE_ACCEPTED"},
    {&Statystyki::liczbaWpisowOStatusieNowe, 0x00E6E07B, "STATISTICS_WIN_CHART_STATE_NEW"},
    {&Statystyki::liczbaWpisowOStatusieOdrzuconeUsuniete, 0x00BD4B4B, "STATISTICS_WIN_CHART_STATE_DELETED"},
};

// One card type, feeding both type charts; the open count is derived in wypelnij as wszystkie
// minus zakonczone.
struct SlupekTypu {
    TypWpisu typ;
    Liczba wszystkie; // without the deleted cards
    Liczba zakonczone;
    quint32 kolor;
};

// Each type has one colour, used in both the open-by-type and the total-by-type chart.
const SlupekTypu slupkiTypow[] = {
    {TypWpisu::blad, &Statystyki::calkowitaLiczbaWpisowTypuBladBezUsunietych, &Statystyki::liczbaNaprawionychBledow,
     0x00FF4242},
    {TypWpisu::funkcjonalnosc, &Statystyki::calkowitaLiczbaWpisowTypuFunkcjonalnoscBezUsunietych,
     &Statystyki::liczbaWykonanychFunkcjonalnosci, 0x0088AA00},
    {TypWpisu::infrastruktura, &Statystyki::calkowitaLiczbaWpisowTypuInfrastrukturaBezUsunietych,
     &Statystyki::liczbaWykonanychZadanInfrastruktury, 0x0062C2D9},
    {TypWpisu::wydanie, &Statystyki::calkowitaLiczbaWpisowTypuWydanieBezUsunietych,
     &Statystyki::liczbaWykonanychPracWydawniczych, 0x00A97249},
    {TypWpisu::inne, &Statystyki::calkowitaLiczbaWpisowTypuInneBezUsunietych, &Statystyki::liczbaWykonanychInnychZadan,
     0x00FFB380},
    {TypWpisu::kamienMilowy, &Statystyki::calkowitaLiczbaWpisowTypuKamienMilowyBezUsunietych,
     &Statystyki::liczbaOsiagnietychKamieniMilowych, 0x00AA87DE},
};

// The three charts are made alike here; only the object name and the title key differ.
WykresSlupkowy* tworzWykres(const char* id, const char* kluczTytulu, QWidget* rodzic)
{
    auto* w = new WykresSlupkowy(QString::fromLatin1(id), rodzic);
    teksty::ustawTekst(w, kluczTytulu);
    w->ustawWzorOpisu(QStringLiteral("aaaaaaaaaaaaa"));
    w->ustawProporcjeOsi(0.3);
    return w;
}

// Holds the table and the charts; asks for their whole size, so that the window opens as
// big as they need, and scrolls them only where the screen is too small for that.
class ObszarTresci : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Example: content asking for 900 by 700 with the frame set to none below gives 900 by 700;
    // before setWidget the base class answers.
    QSize sizeHint() const override
    {
        const int ramka = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(ramka, ramka) : QScrollArea::sizeHint();
    }

protected:
    // QScrollArea filters events of the widget it holds; the base call keeps its own handling of
    // them.
    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        // Our size hint is the content's: tell the layout when the content's changes.
        if (obiekt == widget() && e->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(obiekt, e);
    }
};

} // namespace

OknoStatystyki::OknoStatystyki(int szerokosc, int wysokosc, QWidget* oknoNadrzedne, Dokument* dokument)
    : szerokosc_(szerokosc), wysokosc_(wysokosc), dokument_(dokument), oknoNadrzedne_(oknoNadrzedne)
{
    // Before tworzUI, because tworzUI fills the widgets from these figures.
    dokument_->statystyki.przeliczDaneRozszerzone();
    tworzUI();
}

OknoStatystyki::~OknoStatystyki()
{
    OknoDialogu::porzuc(okno_);
}

QWidget* OknoStatystyki::okno() const
{
    return okno_;
}

// Example: a key translated as "Done" with 7 gives "Done\n(7)", the name on one line and the count
// below it.
QString OknoStatystyki::nazwaZWart(std::string_view klucz, std::int64_t wartosc)
{
    return tlumacz(klucz) + QStringLiteral("\n(") + QString::number(wartosc) + u')';
}

QString OknoStatystyki::nazwaZWart(std::string_view klucz, std::int64_t a, std::int64_t b)
{
    // The same shape with a fraction of a and b in the parentheses, as in the open-by-type chart.
    return tlumacz(klucz) + QStringLiteral("\n(") + Narzedzia::ulamekJakoTekst(a, b) + u')';
}

void OknoStatystyki::tworzUI()
{
    // Runs when OknoDialogu lets go of the window; with every pointer null, wyswietl, ukryj and
    // aktualizujTytul see that there is no window.
    auto* okno = new OknoDialogu(oknoNadrzedne_, [this] {
        okno_ = nullptr;
        wartosci_ = {};
        wykresWgStatusu_ = wykresOtwartychWgTypu_ = wykresWgTypu_ = nullptr;
        btOK_ = nullptr;
    });
    okno->setObjectName(QStringLiteral("oknoStatystyki"));
    okno->setWindowTitle(tlumacz("STATISTICS_WIN_TITLE"));
    okno->setWindowIcon(obrazy::ikonaWszystkichGestosci(u"statystyki"));
    // Blocks the program's other windows while this one is shown.
    okno->setWindowModality(Qt::ApplicationModal);

    auto* ukladOkna = new QVBoxLayout(okno);
    ukladOkna->setContentsMargins(0, 0, 0, 0);
    auto* korzen = new VerticalLayoutWithKeyTracking(okno);
    ukladOkna->addWidget(korzen);
    // Keys reaching korzen go to obsluzKlawisz, which handles Escape.
    korzen->ustawObslugeKlawiszy([this](QKeyEvent* e) { return obsluzKlawisz(e); });
    QVBoxLayout* uklad = korzen->uklad();
    uklad->setContentsMargins(4, 4, 4, 4);

    auto* obszar = new ObszarTresci(korzen);
    obszar->setFrameShape(QFrame::NoFrame);
    obszar->setWidgetResizable(true);
    // Without a parent until setWidget below, after it has been filled.
    auto* tresc = new QWidget;
    auto* ukladTresci = new QVBoxLayout(tresc);
    ukladTresci->setContentsMargins(0, 0, 0, 0);
    auto* wiersz = new QHBoxLayout;
    // keeps the longest value clear of the charts
    skala::wedlugSkali(wiersz, [wiersz] { wiersz->setSpacing(ekran::piksele(9)); });
    ukladTresci->addLayout(wiersz);
    // The stretch below the row keeps table and charts at the top when the area is taller than
    // they are.
    ukladTresci->addStretch(1);

    auto* tabela = new QWidget(tresc);
    auto* siatka = new QGridLayout(tabela);
    siatka->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < LICZBA_WIERSZY; ++i) {
        const WierszTabeli& w = wiersze[i];
        auto* etykieta = new QLabel(tabela);
        etykieta->setObjectName(QString::fromLatin1(w.idEtykiety));
        etykieta->setTextFormat(Qt::PlainText);
        teksty::ustawTekst(etykieta, w.kluczEtykiety);
        auto* wartosc = new QLabel(tabela);
        wartosc->setObjectName(QString::fromLatin1(w.idWartosci));
        wartosc->setTextFormat(Qt::PlainText); // the project name is the user's text
        siatka->addWidget(etykieta, i, 0, Qt::AlignLeft | Qt::AlignVCenter);
        siatka->addWidget(wartosc, i, 1, Qt::AlignLeft | Qt::AlignVCenter);
        // Value labels are kept by row index, so wypelnij pairs wartosci_[i] with wiersze[i]; the
        // array is sized by LICZBA_WIERSZY, like wiersze.
        wartosci_[static_cast<std::size_t>(i)] = wartosc;
    }
    // Extra width inside the table goes to the value column.
    siatka->setColumnStretch(1, 1);
    auto* kolumnaTabeli = new QVBoxLayout;
    kolumnaTabeli->addStrut(500); // at least 500 wide, and never narrower than its rows
    kolumnaTabeli->addWidget(tabela);
    kolumnaTabeli->addStretch(1);
    // The table column takes the row's extra width; the chart column stays at its own width.
    wiersz->addLayout(kolumnaTabeli, 1);

    auto* kolumnaWykresow = new QVBoxLayout;
    wykresWgStatusu_ = tworzWykres("_wykresLiczbaWpisowWgStatusu", "STATISTICS_WIN_CHART_STORY_COUNT_BY_STATE_TITLE",
                                   tresc);
    wykresOtwartychWgTypu_ = tworzWykres("_wykresLiczbaOtwartychWpisowWgTypu",
                                         "STATISTICS_WIN_CHART_OPEN_STORY_COUNT_BY_TYPE_TITLE", tresc);
    wykresWgTypu_ = tworzWykres("_wykresLiczbaWpisowWgTypu", "STATISTICS_WIN_CHART_STORY_COUNT_BY_TYPE_TITLE", tresc);
    for (WykresSlupkowy* w : {wykresWgStatusu_, wykresOtwartychWgTypu_, wykresWgTypu_})
        kolumnaWykresow->addWidget(w);
    kolumnaWykresow->addStretch(1);
    wiersz->addLayout(kolumnaWykresow);

    uklad->addWidget(obszar, 1);
    uklad->addWidget(new LiniaPrzedNawigacja(QStringLiteral("liniaPrzedNawigacja"), korzen));

    auto* przyciski = new QHBoxLayout;
    auto* btEksport = new QPushButton(korzen);
    btEksport->setObjectName(QStringLiteral("_btEksportujDoODT"));
    teksty::ustawTekst(btEksport, "STATISTICS_WIN_BTN_EXPORT_TO_ODT");
    // Export only asks for a path here; the file is written in eksportuj once the dialog answers.
    QObject::connect(btEksport, &QPushButton::clicked, this, [this] { wybierzPlikEksportu(); });
    btOK_ = new QPushButton(korzen);
    btOK_->setObjectName(QStringLiteral("_btOK"));
    teksty::ustawTekst(btOK_, "BUTTON_OK");
    // OK closes the window the same way as Escape.
    QObject::connect(btOK_, &QPushButton::clicked, this, [this] { ukryj(); });
    przyciski->addWidget(btEksport);
    przyciski->addStretch(1);
    przyciski->addWidget(btOK_);
    uklad->addLayout(przyciski);

    okno_ = okno;
    // Filled before the scroll area first measures the content: until the window is shown,
    // a change of a child's size reaches no layout that has measured it already.
    wypelnij();
    obszar->setWidget(tresc);

    // At least the size asked for and what the content needs; the screen bounds it. Where the
    // screen is too short for the content, the vertical scroll bar gets room of its own, so that
    // no horizontal one is needed and covers the last chart's descriptions.
    QSize rozmiar = QSize(szerokosc_, wysokosc_).expandedTo(okno->sizeHint());
    if (rozmiar.height() > dostepneMiejsceNaOkno(okno).height())
        rozmiar.rwidth() += obszar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, obszar);
    ustawRozmiarPoczatkowy(okno, rozmiar);
}

void OknoStatystyki::wypelnij()
{
    const Dokument& d = *dokument_;
    const StatystykiProjektu& s = d.statystyki;
    for (std::size_t i = 0; i < wartosci_.size(); ++i)
        wartosci_[i]->setText(wiersze[i].wartosc(d, s));

    std::vector<SlupekWykresu> wgStatusu;
    for (const SlupekListy& b : slupkiListy) {
        // Each getter is called through its member pointer on this document's statistics.
        const std::int64_t n = (s.*b.liczba)();
        wgStatusu.push_back({static_cast<double>(n), wyglad::kolor(b.kolor), nazwaZWart(b.klucz, n)});
    }
    std::vector<SlupekWykresu> otwarteWgTypu;
    std::vector<SlupekWykresu> wgTypu;
    for (const SlupekTypu& b : slupkiTypow) {
        const std::int64_t wszystkie = (s.*b.wszystkie)();
        // Example: 10 bug cards, 7 fixed: the open chart gets a bar of 3 named with the fraction
        // of 3 and 10, the total chart a bar of 10 named with 10.
        const std::int64_t otwarte = wszystkie - (s.*b.zakonczone)();
        // The type's translation key; nazwaZWart translates it.
        const char* klucz = typWpisuJakoTekst(b.typ);
        otwarteWgTypu.push_back(
            {static_cast<double>(otwarte), wyglad::kolor(b.kolor), nazwaZWart(klucz, otwarte, wszystkie)});
        wgTypu.push_back({static_cast<double>(wszystkie), wyglad::kolor(b.kolor), nazwaZWart(klucz, wszystkie)});
    }
    wykresWgStatusu_->ustawSlupki(std::move(wgStatusu));
    wykresOtwartychWgTypu_->ustawSlupki(std::move(otwarteWgTypu));
    wykresWgTypu_->ustawSlupki(std::move(wgTypu));
}

void OknoStatystyki::wyswietl()
{
    // Recomputed on every showing, before the window is either built or refilled.
    dokument_->statystyki.przeliczDaneRozszerzone();
    if (!okno_)
        tworzUI();
    else
        wypelnij(); // the window built with the object shows the figures of this showing
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
    // btOK_ is set here: either tworzUI just built it or the window still exists.
    btOK_->setFocus(Qt::OtherFocusReason);
}

void OknoStatystyki::aktualizujTytul()
{
    if (okno_)
        okno_->setWindowTitle(tlumacz("STATISTICS_WIN_TITLE"));
}

void OknoStatystyki::ukryj()
{
    if (okno_)
        okno_->close();
}

bool OknoStatystyki::obsluzKlawisz(QKeyEvent* e)
{
    // Only the release of Escape closes the window; presses and other keys return false and go on
    // as usual.
    if (e->type() != QEvent::KeyRelease || e->key() != Qt::Key_Escape)
        return false;
    ukryj();
    return true;
}

void OknoStatystyki::wybierzPlikEksportu()
{
    ParametryDialoguPliku p;
    p.rodzaj = ParametryDialoguPliku::Rodzaj::zapiszPlik;
    p.tytul = tlumacz("EXPORTTOODTDLG_TITLE");
    // The dialog starts in the home folder, with .odt as default extension, the ODT filter first
    // and all files second.
    p.folderStartowy = Narzedzia::pobierzFolderDomowy();
    p.domyslneRozszerzenie = QStringLiteral(".odt");
    p.filtry = {{tlumacz("FILEFILTER_ODT_TITLE"), QStringLiteral("*.odt")},
                {tlumacz("FILEFILTER_ALL_FILES_TITLE"), QStringLiteral("*")}};
    // The dialog answers later; the guarded pointer turns null if this object is destroyed first,
    // and an empty path leads to nothing.
    const QPointer<OknoStatystyki> ja(this);
    DialogPliku::wyswietl(okno_, p, [ja](std::optional<QString> sciezka) {
        if (ja && sciezka)
            ja->eksportuj(*sciezka);
    });
}

void OknoStatystyki::eksportuj(const QString& sciezka)
{
    try {
        // The figures as the window shows them: nothing is computed again.
        ObslugaODT odt;
        odt.generujDokumentStatystyk(*dokument_);
        odt.zapiszPlikODT(sciezka);
    } catch (const std::exception& e) {
        QWidget* nad = okno_ ? static_cast<QWidget*>(okno_) : oknoNadrzedne_.data();
        if (nad)
            OknoKomunikatu::wyswietlBlad(nad, komunikatWyjatku(e));
    }
}
