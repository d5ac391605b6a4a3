// TonlineUpdate "online-Update": checks the update server for a newer version,
// shows its list of changes, downloads the archive into Update.tmp of the program
// folder, unpacks it and starts the updater.
//
// Nothing downloaded runs unchecked: the version file counts only with a valid
// Ed25519 signature (aktuelleversion.sig) by the maker's public key; it names the
// archive's SHA-256 in a line "#SHA256 <hex>", which is checked after the download
// and again before unpacking; the archive is unpacked with every name checked to
// stay in Update.tmp.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace wellar {

// A version text brought to six characters ("5100" -> "050100").
QString versionSechsstellig(const QString& v);
// "051002" -> "5.10.02", "050302" -> "5.3.02".
QString versionAnzeige(const QString& v);

// What the version file says.
struct Versionsinfo {
    QString version;        // line 1
    QString archiv;         // line 2
    QString sha256;         // "#SHA256 <hex>", lower case; empty when missing
    QStringList neuerungen; // lines 3 on that do not begin with '#'
};
Versionsinfo leseVersionsdatei(const QByteArray& inhalt);
// A plain ".zip" file name without folders.
bool archivNameZulaessig(const QString& name);

// The server's base address: "Adresse" of section [Update] in Update.ini of the
// program folder, else `vorgabe`; always ending in '/'.
QString updateAdresse(const QString& programmOrdner, const QString& vorgabe);

struct UpdateUmgebung {
    QString programmOrdner;
    QString datenOrdner;
    int eigeneVersion = 0;
    bool beta = false;
    QString basisAdresse;         // with '/', before "updatetest_ssl/"
    QByteArray oeffentlicherSchluessel;  // PEM
    QString zertifikate;          // tests; empty = the system's
    std::function<void()> WritePointsTableDates;
};

class TonlineUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TonlineUpdate(UpdateUmgebung umgebung, QWidget* parent = nullptr);
    void Scalieren();
    void FormActivate();

    void SchalterPruefenClick();
    void SchalterNeuerungenClick();
    void SchalterherunterladenClick();
    void SchalterInstallierenClick();
    void SchalterAbbruchClick();

    QString UpdatePfad;
    bool PruefungGestartet = false;
    bool UpdateFehler = false;
    bool autoAbfrage = false;
    // The updater was started: the opener ends the program after the dialog.
    bool ProgrammBeenden = false;

    QGroupBox* GruppeAnzeige = nullptr;
    QLabel* LabelAnzeige = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* LabelInstallieren = nullptr;
    QPushButton* SchalterPruefen = nullptr;
    QPushButton* SchalterNeuerungen = nullptr;
    QPushButton* Schalterherunterladen = nullptr;
    QPushButton* SchalterInstallieren = nullptr;
    QPushButton* SchalterAbbruch = nullptr;
    QPushButton* HelpBtn = nullptr;
    QStringList Memo1;
    QPlainTextEdit* Memo2 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString ordnerAdresse() const;
    void farben(const QColor& text, const QColor& grund);
    void pruefungFehlgeschlagen();
    bool archivPruefen(const QString& pfad);

    UpdateUmgebung u_;
    Versionsinfo info_;
};

} // namespace wellar
