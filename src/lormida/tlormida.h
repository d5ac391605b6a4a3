// TLormida: the ceremony display. It shows what the victory ceremony
// control hands over in the meet folder and follows every change of the two files:
// a file-system watch (the file, and its folder for files replaced by rename) with a
// short poll as the fallback for network folders, where no change is signalled.
// Nothing on this screen waits for an answer: problems go to the log only.
#pragma once

#include "ehrungsanzeige.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <optional>

class QScreen;

namespace wellar::lormida {

class TLormida : public QWidget {
    Q_OBJECT
public:
    // `datPfad`: akt_Siegerehrung.dat; its folder is the meet folder.
    explicit TLormida(const QString& datPfad, QWidget* parent = nullptr);

    // Reads both files again; true when the picture changed.
    bool neuLaden();

    const Anzeigeinhalt& inhalt() const { return inhalt_; }
    const Anzeigefarben& farben() const { return farben_; }
    bool hatBild() const { return !bild_.isNull(); }
    // What was logged (also written to the program's error output).
    const QStringList& protokoll() const { return protokoll_; }

    // The screen of the display: a second screen when there is one.
    static QScreen* anzeigeBildschirm();

    // Shows the display as it starts: full screen on a second screen; with one screen
    // a window in the frame `neben` that the ceremony control left free beside it (in
    // the upper right quarter without one), kept above the other windows, so the
    // control stays in reach and the display in view (F11 makes it full screen).
    void zeigeAnfangs(const std::optional<QRect>& neben = std::nullopt);
    // The window of the one-screen start within `bereich` (a screen's room for windows).
    static QRect fensterBereich(const QRect& bereich);

    // F11: between full screen and a window.
    void vollbildUmschalten();

    // The poll of the fallback, in ms.
    static constexpr int kAbfrageMs = 1000;

signals:
    // After every redraw caused by a change of the files.
    void neuGezeichnet();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Stempel {
        bool da = false;
        qint64 groesse = -1;
        QDateTime geaendert;
        bool operator==(const Stempel&) const = default;
    };
    static Stempel stempelVon(const QString& pfad);
    void logge(const QString& text);
    void beobachte();
    void pruefeStempel();
    void ladeBild();

    QString dat_, ini_, ordner_;
    QFileSystemWatcher waechter_;
    QTimer abfrage_, verzoegerung_;
    Stempel datStempel_, iniStempel_, bildStempel_;
    QString bildPfad_;
    Anzeigeinhalt inhalt_;
    Anzeigefarben farben_;
    QPixmap bild_;
    QStringList protokoll_;
    QString letzterFehler_;
    QRect fenster_;  // the window's place while full screen
};

} // namespace wellar::lormida
