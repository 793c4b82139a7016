#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

// The load-warnings window: the numbered messages of the last project load. A plain
// object that owns one modal top-level window; closing the window drops it, so every
// load that shows messages starts with an empty box.
class OknoOstrzezen : public QObject {
    Q_OBJECT

public:
    // Builds the window without showing it.
    OknoOstrzezen(int szerokosc, int wysokosc, QWidget* rodzic);
    ~OknoOstrzezen() override;

    // Appends "Warning i:\n" + message + "\n\n" for each message, i counting from 0.
    void wczytajOstrzezenia(const QStringList& ostrzezenia);
    void wyswietl();
    void aktualizujTytul();
    void ukryj();

    // The window while it exists, else null.
    QWidget* okno() const { return okno_; }
    QString tekstOstrzezen() const;

private:
    void tworzUI();
    void zapomnijOkno();

    int szerokosc_;
    int wysokosc_;
    QPointer<QWidget> okno_;
    QPointer<QWidget> rodzic_;
    QPointer<QPlainTextEdit> ebOstrzezenia_;
};
