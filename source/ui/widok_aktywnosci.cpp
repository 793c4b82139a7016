/*
 * Builds one activity-log record as a frame with three parts: an icon, a middle column of labels
 * and a Copy button. Which rows the middle column has depends on the record's kind, which is
 * tested against bit masks. Every text taken from the record is shown as plain text. The two value
 * captions and the button go through teksty, so they follow a change of language. The titled rows
 * are built with tlumacz once, at construction.
 */
#include "ui/widok_aktywnosci.h"

#include "core/aktywnosc.h"
#include "core/konfiguracja.h"
#include "core/tlumaczenia.h"
#include "ui/kontrolki.h"
#include "ui/toolkit/obrazy.h"
#include "ui/toolkit/styl.h"
#include "ui/toolkit/teksty.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The masks below treat each kind's value as its own bit: typ & mask is non-zero exactly when the
// kind was ORed into that mask.
constexpr std::uint64_t rodzaj(TypAktywnosci t)
{
    return static_cast<std::uint64_t>(t);
}

// Kinds that show an old and a new value.
constexpr std::uint64_t rodzajeZeStaraINowa = rodzaj(TypAktywnosci::wpisZmienionoTyp)
                                              | rodzaj(TypAktywnosci::wpisZmienionoTytul)
                                              | rodzaj(TypAktywnosci::wpisZmienionoOpis)
                                              | rodzaj(TypAktywnosci::wpisZmienionoPoczatkoweOszacowanie)
                                              | rodzaj(TypAktywnosci::wpisZmienionoStatus)
                                              | rodzaj(TypAktywnosci::projektZmienionoNazwe)
                                              | rodzaj(TypAktywnosci::projektZmienionoOpis)
                                              | rodzaj(TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej)
                                              | rodzaj(TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej)
                                              | rodzaj(TypAktywnosci::wpisZmieninoNazweLinku)
                                              | rodzaj(TypAktywnosci::wpisZmienionoAktualneOszacowanie);
// Kinds that show only the new value, or only the old one.
constexpr std::uint64_t rodzajeZNowa = rodzaj(TypAktywnosci::wpisDodanoKomentarz)
                                       | rodzaj(TypAktywnosci::wpisDodanoElementListyKontrolnej)
                                       | rodzaj(TypAktywnosci::wpisDodanoLink);
// These three value masks share no kind, so at most one value branch in the constructor applies; a
// kind in none of them shows no value rows.
constexpr std::uint64_t rodzajeZeStara = rodzaj(TypAktywnosci::wpisUsunietoElementListyKontrolnej)
                                         | rodzaj(TypAktywnosci::wpisUsunietoLink);
// Checklist item and link kinds: they have a sub-element.
constexpr std::uint64_t rodzajeZPodelementem = rodzaj(TypAktywnosci::wpisDodanoElementListyKontrolnej)
                                               | rodzaj(TypAktywnosci::wpisZmienionoTrescElementListyKontrolnej)
                                               | rodzaj(TypAktywnosci::wpisZmienionoZaznaczenieElementListyKontrolnej)
                                               | rodzaj(TypAktywnosci::wpisUsunietoElementListyKontrolnej)
                                               | rodzaj(TypAktywnosci::wpisDodanoLink)
                                               | rodzaj(TypAktywnosci::wpisUsunietoLink)
                                               | rodzaj(TypAktywnosci::wpisZmieninoNazweLinku);

// Plain text, so text from the project that looks like markup is shown as written; bold uses the
// heaviest weight.
QLabel* etykieta(QWidget* rodzic, const char* id, const QString& tekst, bool pogrubiona = false)
{
    auto* e = new QLabel(rodzic);
    e->setObjectName(QString::fromLatin1(id));
    e->setTextFormat(Qt::PlainText);
    e->setText(tekst);
    if (pogrubiona) {
        QFont f = e->font();
        f.setWeight(QFont::Black);
        e->setFont(f);
    }
    return e;
}

// A text of any length from the project: wrapped at the view's width.
// A text of any length from the project, wrapped at the view's width; a long word does not
// widen the view. Its height is always asked for a width, so the width-free hints are kept
// cheap: Qt's own lay the whole text out several times over, which was most of the cost of
// a page of long records.
class TekstRekordu : public EtykietaZawijana {
public:
    // The Ignored horizontal policy lets layouts give the label any width; the height-for-width
    // flag makes them ask its height at that width.
    TekstRekordu(QWidget* rodzic, const char* id, const QString& tekst) : EtykietaZawijana(rodzic)
    {
        setObjectName(QString::fromLatin1(id));
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setText(tekst);
        QSizePolicy polityka(QSizePolicy::Ignored, QSizePolicy::Preferred);
        polityka.setHeightForWidth(true);
        setSizePolicy(polityka);
    }

    // Both hints are one line high and only as wide as the margins. Example: margin 2, no contents
    // margins and a font height of 15 give 4 by 19. The real height comes from height-for-width.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override
    {
        const QMargins m = contentsMargins();
        const int ramka = 2 * margin();
        return {m.left() + m.right() + ramka, fontMetrics().height() + m.top() + m.bottom() + ramka};
    }
};

QLabel* tekstWieloliniowy(QWidget* rodzic, const char* id, const QString& tekst)
{
    return new TekstRekordu(rodzic, id, tekst);
}

// A translated caption, one space, then the record's text; the caption is fixed at construction.
QString zTytulem(const char* klucz, const QString& tekst)
{
    return tlumacz(klucz) + QLatin1Char(' ') + tekst;
}

} // namespace

WidokAktywnosci::WidokAktywnosci(const QString& idWidzetu, Aktywnosc* aktywnosc, QWidget* rodzic)
    : QFrame(rodzic), aktywnosc_(aktywnosc)
{
    setObjectName(idWidzetu);
    wyglad::ustawStyl(this, "DOCK_WINDOW");
    // The record is never made taller than its hint, so extra room in the window goes elsewhere.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    const Aktywnosc& a = *aktywnosc_;
    const std::uint64_t typ = rodzaj(a.typAktywnosci());

    // The padding is the layout's margin: a plain container needs no box of the style sheet.
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(5, 3, 5, 3);
    uklad->setSpacing(6);

    auto* ikona = new QLabel(this);
    ikona->setObjectName(QStringLiteral("_imgTypAktywnosci"));
    obrazy::ustawObraz(ikona, QString::fromLatin1(a.ikona()));
    // Aligned to the top, so a tall record does not move its icon to the middle.
    uklad->addWidget(ikona, 0, Qt::AlignTop);

    auto* srodek = new QVBoxLayout;
    srodek->setContentsMargins(0, 0, 0, 0);
    srodek->setSpacing(1);
    srodek->addWidget(etykieta(this, "_twNumerAktywnosci",
                               a.nrAktywnosciJakoTekst() + QStringLiteral(": ") + a.typAktywnosciJakoTekst(), true));
    srodek->addWidget(
        tekstWieloliniowy(this, "_mtwElement", zTytulem("ACTIVITY_VIEW_LABEL_ELEMENT_TITLE", a.element())));
    // Only checklist and link kinds have a sub-element row.
    if (typ & rodzajeZPodelementem)
        srodek->addWidget(
            tekstWieloliniowy(this, "_twPodelement", zTytulem("ACTIVITY_VIEW_LABEL_SUBELEMENT_TITLE", a.podelement())));
    srodek->addWidget(
        etykieta(this, "_twData", zTytulem("ACTIVITY_VIEW_LABEL_DATE_TITLE", a.dataUtworzeniaJakoTekst())));

    // The space before the value rows is a third of a line: a font height of 15 gives 5 pixels.
    const int odstep = fontMetrics().height() / 3;
    if (typ & rodzajeZeStaraINowa) {
        srodek->addSpacing(odstep);
        auto* tytulStarej = etykieta(this, "_twTytulPoprzedniaWartosc", QString(), true);
        // The caption is set through teksty, so a language change translates it again; the value
        // under it is project text and stays as it is.
        teksty::ustawTekst(tytulStarej, "ACTIVITY_VIEW_LABEL_OLD_VALUE_TITLE");
        srodek->addWidget(tytulStarej);
        srodek->addWidget(tekstWieloliniowy(this, "_mtwPoprzedniaWartosc", a.poprzedniaWartoscJakoTekst()));
        srodek->addSpacing(odstep);
        auto* tytulNowej = etykieta(this, "_twTytulNowaWartosc", QString(), true);
        teksty::ustawTekst(tytulNowej, "ACTIVITY_VIEW_LABEL_NEW_VALUE_TITLE");
        srodek->addWidget(tytulNowej);
        srodek->addWidget(tekstWieloliniowy(this, "_mtwNowaWartosc", a.nowaWartoscJakoTekst()));
    } else if (typ & rodzajeZNowa) {
        srodek->addSpacing(odstep);
        QLabel* nowa = tekstWieloliniowy(this, "_mtwNowaWartPoj", a.nowaWartoscJakoTekst());
        // An added comment is set in italics; other kinds that show only a new value keep the
        // normal font.
        if (typ == rodzaj(TypAktywnosci::wpisDodanoKomentarz)) {
            QFont f = nowa->font();
            f.setItalic(true);
            nowa->setFont(f);
        }
        srodek->addWidget(nowa);
    } else if (typ & rodzajeZeStara) {
        srodek->addSpacing(odstep);
        srodek->addWidget(tekstWieloliniowy(this, "_mtwPoprzWartPoj", a.poprzedniaWartoscJakoTekst()));
    }
    // A record of few lines is shorter than its icon: the lines stay together at the top.
    srodek->addStretch(1);
    // Stretch 1: the middle column takes the width that the icon and the button leave over.
    uklad->addLayout(srodek, 1);

    auto* prawa = new QVBoxLayout;
    prawa->setContentsMargins(0, 0, 0, 0);
    auto* btKopiuj = new QPushButton(this);
    btKopiuj->setObjectName(QStringLiteral("btKopiuj"));
    teksty::ustawTekst(btKopiuj, "ACTIVITY_VIEW_BTN_COPY_TITLE");
    teksty::ustawPodpowiedz(btKopiuj, "ACTIVITY_VIEW_BTN_COPY_TOOLTIP");
    // The button takes no focus and does not become the dialog's default button, so clicking it or
    // pressing Enter in the activity window does not trigger it by accident.
    btKopiuj->setFocusPolicy(Qt::NoFocus);
    btKopiuj->setAutoDefault(false);
    wyglad::ustawMarginesy(btKopiuj, Konfiguracja::instancjaLubDomyslna().marginesyPrzyciskow);
    connect(btKopiuj, &QPushButton::clicked, this, &WidokAktywnosci::kopiujDoSchowka);
    prawa->addWidget(btKopiuj);
    // The stretch keeps the button at the top of its column.
    prawa->addStretch(1);
    uklad->addLayout(prawa);
}

void WidokAktywnosci::kopiujDoSchowka()
{
    // The whole record as text, as Aktywnosc gives it, replaces the clipboard's contents.
    QApplication::clipboard()->setText(aktywnosc_->jakoTekst());
}
