#pragma once

// Shared by the main window suites: a real main window, offscreen, with the file dialogs
// answered by the test and the message boxes read and answered through their buttons.

#include "core/dokument.h"
#include "core/konfiguracja.h"
#include "core/tlumaczenia.h"
#include "komunikat_fixture.h"
#include "ui/dialog_pliku.h"
#include "ui/glowne_okno.h"
#include "ui/okno_komunikatu.h"
#include "ui/okno_wpisow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class GlowneOknoTest : public ::testing::Test {
protected:
    struct ZapytanieODialog {
        ParametryDialoguPliku parametry;
        DialogPliku::Odpowiedz odpowiedz;
    };

    void SetUp() override
    {
        ustawJezyk(QStringLiteral("en"));
        konfiguracja_ = std::make_unique<Konfiguracja>();
        Konfiguracja::ustawInstancje(konfiguracja_.get());
        DialogPliku::ustawPodstawienie([this](const ParametryDialoguPliku& p, DialogPliku::Odpowiedz o) {
            dialogi_.push_back({p, std::move(o)});
        });
        ASSERT_TRUE(folder_.isValid());
    }

    void TearDown() override
    {
        if (glowne_)
            delete glowne_->okno();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DialogPliku::ustawPodstawienie({});
        Konfiguracja::ustawInstancje(nullptr);
        konfiguracja_.reset();
        ustawJezyk(QStringLiteral("en"));
    }

    GlowneOkno& tworz(std::vector<std::string> argumenty = {"zelvaro"}, bool pokaz = true)
    {
        glowne_ = new GlowneOkno(1300, 600, std::move(argumenty));
        if (pokaz) {
            glowne_->wyswietl();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(glowne_->okno()));
        }
        return *glowne_;
    }

    Konfiguracja& konf() { return *konfiguracja_; }
    Dokument& dok() { return *glowne_->dokument(); }
    QString tytul() const { return glowne_->okno()->windowTitle(); }
    QString sciezka(const QString& nazwa) const { return folder_.filePath(nazwa); }

    // A card in the new list, the document marked modified.
    Wpis* zmodyfikuj()
    {
        Wpis* w = dok().tworzWpisWGlobalnejLiscie(&dok().globalnaListaNowe);
        dok().ustawDokumentZmodyfikowany();
        return w;
    }

    std::uint64_t liczbaWpisow()
    {
        Dokument& d = dok();
        return d.globalnaListaArchiwum.liczbaWpisow() + d.globalnaListaZrobione.liczbaWpisow()
               + d.globalnaListaWTrakcie.liczbaWpisow() + d.globalnaListaZaakceptowane.liczbaWpisow()
               + d.globalnaListaNowe.liczbaWpisow() + d.globalnaListaUsuniete.liczbaWpisow();
    }

    OknoKomunikatu* komunikat() { return testy::jedynyKomunikat(); }
    void odpowiedz(AkcjaKomunikatu akcja) { testy::odpowiedzKomunikatowi(akcja); }

    // Answers the oldest pending file dialog.
    void odpowiedzDialogowi(std::optional<QString> wybor)
    {
        ASSERT_FALSE(dialogi_.empty());
        ZapytanieODialog z = std::move(dialogi_.front());
        dialogi_.erase(dialogi_.begin());
        z.odpowiedz(std::move(wybor));
    }

    // The secondary window with the widget id while it is open, else null (one closed a
    // moment ago is destroyed first).
    QWidget* otwarteOkno(const char* id)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* o = glowne_->okno()->findChild<QWidget*>(QString::fromLatin1(id));
        return o && o->isVisible() ? o : nullptr;
    }

    // A widget or object of the main window by its name (a failure when there is none).
    template <class T>
    T* znajdz(const char* nazwa) const
    {
        T* w = glowne_->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(w, nullptr) << nazwa;
        return w;
    }
    OknoWpisow* oknoWpisow(const char* id) const { return znajdz<OknoWpisow>(id); }

    // The action with the id among the top-level window's.
    QAction* akcja(Akcja id) const
    {
        for (QAction* a : glowne_->okno()->actions())
            if (a->data().toInt() == static_cast<int>(id))
                return a;
        ADD_FAILURE() << "no action " << static_cast<int>(id);
        return nullptr;
    }

    // The filter bar's toggle of a card type. The bug and infrastructure toggles share
    // their name; the bug toggle comes first.
    QToolButton* przyciskFiltru(std::uint64_t typ) const
    {
        const struct {
            std::uint64_t typ;
            const char* id;
            int ktory;
        } przyciski[] = {{2, "icbFiltrPokazFunkcjonalnosci", 0}, {1, "icbFiltrPokazBledy", 0},
                         {4, "icbFiltrPokazBledy", 1},           {8, "icbFiltrPokazWydanie", 0},
                         {16, "icbFiltrPokazInne", 0},           {32, "icbFiltrPokazKamienMilowy", 0}};
        for (const auto& p : przyciski)
            if (p.typ == typ) {
                const QList<QToolButton*> z = glowne_->findChildren<QToolButton*>(QString::fromLatin1(p.id));
                return p.ktory < z.size() ? z[p.ktory] : nullptr;
            }
        return nullptr;
    }

    // Switches the interface language through the settings window: the radio button of the
    // language ("English", "Polski"), then OK. Clicked by the program: a modal window open
    // beside the board (statistics) would take the mouse.
    void przelaczJezyk(const QString& nazwa)
    {
        glowne_->wyswietlOknoKonfiguracja();
        QWidget* ustawienia = otwarteOkno("oknoKonfiguracja");
        ASSERT_NE(ustawienia, nullptr);
        QRadioButton* radio = nullptr;
        for (QRadioButton* r : ustawienia->findChildren<QRadioButton*>(QStringLiteral("rbJezykAngielski")))
            if (r->text() == nazwa)
                radio = r;
        ASSERT_NE(radio, nullptr) << nazwa.toStdString();
        radio->click();
        ustawienia->findChild<QPushButton*>(QStringLiteral("btOK"))->click();
        ASSERT_EQ(otwarteOkno("oknoKonfiguracja"), nullptr);
        ASSERT_EQ(konf().jezyk, nazwa == QStringLiteral("Polski") ? "pl" : "en");
    }

    // Maximises a shown window in xfwm4's order: the maximised geometry first, while the window
    // is still normal, then the state; waits until the platform has given it the maximised one.
    static void maksymalizujGeometriaPrzedStanem(QWidget* okno)
    {
        const QRect obszar = okno->screen()->availableGeometry();
        const QRect w = okno->geometry();
        const QRect r = okno->frameGeometry();
        const QMargins ramka(w.left() - r.left(), w.top() - r.top(), r.right() - w.right(), r.bottom() - w.bottom());
        okno->setGeometry(obszar.marginsRemoved(ramka));
        ASSERT_EQ(okno->windowState(), Qt::WindowNoState);
        okno->setWindowState(Qt::WindowMaximized);
        ASSERT_TRUE(QTest::qWaitFor([&] { return okno->frameGeometry() == obszar; }));
        QApplication::processEvents();
    }

    void kliknij(const char* idPrzycisku)
    {
        auto* p = glowne_->findChild<QAbstractButton*>(QString::fromLatin1(idPrzycisku));
        ASSERT_NE(p, nullptr) << idPrzycisku;
        QTest::mouseClick(p, Qt::LeftButton);
    }

    static nlohmann::json projekt(const std::string& nazwa)
    {
        nlohmann::json j;
        j["file"] = {{"format", "zelv"}, {"version", 3}, {"program_version", "1.2.3"}};
        j["ids"] = {{"max_story_id", 0}, {"max_story_number", 0}};
        j["project_info"] = {{"name", nazwa},
                             {"description", "d"},
                             {"uuid", "0b0e2a3c-4b9e-4a61-9d7e-6f3c2a1b0c9d"},
                             {"create_data", 1700000000}};
        for (const char* okno : {"window_archive", "window_done", "window_in_progress", "window_in_accepted",
                                 "window_new", "window_deleted"})
            j[okno] = nlohmann::json::array();
        return j;
    }

    static void zapiszJson(const QString& sciezka, const nlohmann::json& j)
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromStdString(j.dump(4)));
    }

    static QByteArray bajty(const QString& sciezka)
    {
        QFile f(sciezka);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<Konfiguracja> konfiguracja_;
    QPointer<GlowneOkno> glowne_;
    std::vector<ZapytanieODialog> dialogi_;
    QTemporaryDir folder_;
};
