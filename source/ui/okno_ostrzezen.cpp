#include "ui/okno_ostrzezen.h"

#include "core/tlumaczenia.h"
#include "ui/wyglad_okien.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// The window's root: sees the keys its children leave unconsumed and reports its own
// closing at once, before the deferred destruction.
class OknoOstrzezenUI : public QWidget {
public:
    OknoOstrzezenUI(QWidget* rodzic, std::function<void()> escape, std::function<void()> zamknieto)
        : QWidget(rodzic, Qt::Window | Qt::Dialog)
        , escape_(std::move(escape))
        , zamknieto_(std::move(zamknieto))
    {
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && !e->isAutoRepeat()) {
            wcisnietyEscape_ = true;
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && !e->isAutoRepeat() && wcisnietyEscape_) {
            wcisnietyEscape_ = false;
            e->accept();
            escape_();
            return;
        }
        QWidget::keyReleaseEvent(e);
    }

    void closeEvent(QCloseEvent* e) override
    {
        QWidget::closeEvent(e);
        if (e->isAccepted())
            zamknieto_();
    }

private:
    std::function<void()> escape_;
    std::function<void()> zamknieto_;
    bool wcisnietyEscape_ = false;
};

QLabel* etykieta(QWidget* rodzic, const char* klucz)
{
    auto* e = new QLabel(rodzic);
    e->setTextFormat(Qt::PlainText);
    wygladOkien::ustawTekst(e, klucz);
    return e;
}

} // namespace

OknoOstrzezen::OknoOstrzezen(int szerokosc, int wysokosc, QWidget* rodzic)
    : szerokosc_(szerokosc)
    , wysokosc_(wysokosc)
    , rodzic_(rodzic)
{
    tworzUI();
}

OknoOstrzezen::~OknoOstrzezen()
{
    delete okno_.data();
}

void OknoOstrzezen::tworzUI()
{
    auto* okno = new OknoOstrzezenUI(
        rodzic_ ? rodzic_->window() : nullptr, [this] { ukryj(); }, [this] { zapomnijOkno(); });
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->setWindowModality(Qt::ApplicationModal);
    okno->setWindowTitle(tlumacz("WARNINGS_WIN_TITLE"));
    okno->setWindowIcon(wygladOkien::ikona(QStringLiteral("o_programie")));
    okno->setObjectName(QStringLiteral("oknoOstrzezen"));

    auto* uklad = new QVBoxLayout(okno);
    uklad->setContentsMargins(4, 4, 4, 4);

    auto* info = etykieta(okno, "WARNINGS_WIN_LABEL_INFO_TITLE");
    info->setObjectName(QStringLiteral("_twInformacjaOOstrzezeniach"));
    uklad->addWidget(info);
    uklad->addWidget(etykieta(okno, "WARNINGS_WIN_LABEL_INFO_LOADED_TITLE"));
    uklad->addWidget(etykieta(okno, "WARNINGS_WIN_LABEL_INFO_BACKUP_TITLE"));

    auto* eb = new QPlainTextEdit(okno);
    eb->setObjectName(QStringLiteral("_ebOstrzezenia"));
    eb->setLineWrapMode(QPlainTextEdit::NoWrap);
    eb->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    eb->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    uklad->addWidget(eb, 1);
    ebOstrzezenia_ = eb;

    auto* linia = new QFrame(okno);
    linia->setObjectName(QStringLiteral("liniaPrzedNawigacja"));
    linia->setFixedHeight(1);
    linia->setStyleSheet(QStringLiteral("background-color: #736E82;"));
    auto* ukladLinii = new QVBoxLayout;
    ukladLinii->setContentsMargins(4, 6, 4, 4);
    ukladLinii->addWidget(linia);
    uklad->addLayout(ukladLinii);

    auto* wiersz = new QHBoxLayout;
    wiersz->addStretch(1);
    auto* ok = new QPushButton(okno);
    ok->setObjectName(QStringLiteral("_btOK"));
    wygladOkien::ustawTekst(ok, "BUTTON_OK");
    ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QObject::connect(ok, &QPushButton::clicked, this, [this] { ukryj(); });
    wiersz->addWidget(ok, 1);
    uklad->addLayout(wiersz);

    // Not resizable, but never smaller than its content needs.
    const QSize rozmiar = QSize(szerokosc_, wysokosc_).expandedTo(okno->minimumSizeHint());
    okno->setFixedSize(rozmiar);
    okno_ = okno;
}

void OknoOstrzezen::zapomnijOkno()
{
    okno_ = nullptr;
    ebOstrzezenia_ = nullptr;
}

void OknoOstrzezen::wczytajOstrzezenia(const QStringList& ostrzezenia)
{
    if (!okno_)
        tworzUI();
    const QString slowo = tlumacz("WARNINGS_WIN_WARNINIG_TITLE");
    QString tekst = ebOstrzezenia_->toPlainText();
    for (qsizetype i = 0; i < ostrzezenia.size(); ++i)
        tekst += slowo + QLatin1Char(' ') + QString::number(i) + QStringLiteral(":\n") + ostrzezenia[i]
                 + QStringLiteral("\n\n");
    ebOstrzezenia_->setPlainText(tekst);
}

void OknoOstrzezen::wyswietl()
{
    if (!okno_)
        tworzUI();
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

void OknoOstrzezen::aktualizujTytul()
{
    if (okno_)
        okno_->setWindowTitle(tlumacz("WARNINGS_WIN_TITLE"));
}

void OknoOstrzezen::ukryj()
{
    if (okno_)
        okno_->close();
}

QString OknoOstrzezen::tekstOstrzezen() const
{
    return ebOstrzezenia_ ? ebOstrzezenia_->toPlainText() : QString();
}
