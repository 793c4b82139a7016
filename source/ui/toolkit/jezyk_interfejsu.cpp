/*
 * Keeps Qt's translator and its language code in function-local statics. A language change removes
 * and deletes the old translator before loading a new one from Qt's translations folder. English
 * needs no translator at all.
 */
#include "ui/toolkit/jezyk_interfejsu.h"

#include "core/logi.h"
#include "core/tlumaczenia.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

QPointer<QTranslator>& tlumaczQt()
{
    // A QPointer becomes null if the translator is destroyed elsewhere, so the removal below never
    // touches a dead object.
    static QPointer<QTranslator> t;
    return t;
}

QString& jezykTlumaczaQt()
{
    static QString kod = QStringLiteral("en");
    return kod;
}

} // namespace

void ustawJezykInterfejsu(const QString& kod)
{
    ustawJezyk(kod);

    // Qt's own texts are English in its sources; other languages come from its catalogues.
    const bool maTabele = QFile::exists(QStringLiteral(":/res/i18n/%1.ini").arg(kod));
    const QString kodQt = (maTabele && kod != QLatin1String("en")) ? kod : QStringLiteral("en");
    // An unchanged language loads nothing again. With no application object nothing is recorded
    // either, so a later call with the same code still does the work.
    if (kodQt == jezykTlumaczaQt() || !QCoreApplication::instance())
        return;
    jezykTlumaczaQt() = kodQt;
    if (QTranslator* stary = tlumaczQt()) {
        QCoreApplication::removeTranslator(stary);
        delete stary;
    }
    if (kodQt == QLatin1String("en"))
        return;
    // Parented to the application object, so it is destroyed with it if it is never replaced.
    auto* nowy = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!nowy->load(QStringLiteral("qtbase_") + kodQt, folder)) {
        logi::ostrzezenie(QStringLiteral("No Qt translations for \"%1\" in %2").arg(kodQt, folder));
        delete nowy;
        return;
    }
    QCoreApplication::installTranslator(nowy);
    tlumaczQt() = nowy;
}
