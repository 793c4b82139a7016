#pragma once

// What a benchmark of the real main window needs: a temporary home (the configuration
// file lives there), the offscreen platform unless another is named, the application with
// the program's theme (style sheet, palette, font) as the program applies it at start,
// English texts, the default configuration and a main window, shown.

#include "core/konfiguracja.h"
#include "core/tlumaczenia.h"
#include "ui/glowne_okno.h"
#include "ui/toolkit/motyw.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace srodowisko_ui {

// Lets the event loop lay out and paint what is pending, then destroys what was dropped.
inline void dokonczZdarzenia()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lives for the whole of main(); the benchmark library is initialised with the arguments.
class Srodowisko {
public:
    Srodowisko(int& argc, char** argv)
    {
        qputenv("HOME", dom_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (dom_.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (dom_.path() + QStringLiteral("/config")).toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        aplikacja_ = std::make_unique<QApplication>(argc, argv);
        // Every new widget pays the style sheet's polish, as in the program.
        wyglad::zastosujMotyw();
        ::benchmark::Initialize(&argc, argv);
        ustawJezyk(QStringLiteral("en"));
        Konfiguracja::ustawInstancje(&konfiguracja_);
    }

    ~Srodowisko()
    {
        if (glowne_)
            delete glowne_->okno();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Konfiguracja::ustawInstancje(nullptr);
    }

    Srodowisko(const Srodowisko&) = delete;
    Srodowisko& operator=(const Srodowisko&) = delete;

    // The temporary home folder.
    QString dom() const { return dom_.path(); }

    // A main window of 1300 by 700, shown, with its events handled.
    GlowneOkno* tworzGlowneOkno()
    {
        glowne_ = new GlowneOkno(1300, 700, {"zelvaro"});
        glowne_->wyswietl();
        dokonczZdarzenia();
        return glowne_;
    }

private:
    QTemporaryDir dom_;
    std::unique_ptr<QApplication> aplikacja_;
    Konfiguracja konfiguracja_;
    GlowneOkno* glowne_ = nullptr;
};

} // namespace srodowisko_ui
