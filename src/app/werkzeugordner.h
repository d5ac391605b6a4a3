// The tool folders of the program folder, the info-kiosk instructions with their
// printout, and the handicap assignment of the set-up menu.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace wellar {

class Druckauftraege;
class TForm1;

// One tool folder command: its subfolder below the program folder and its note.
struct Werkzeugordner {
    const char* handler;
    const char* unterordner;
    const char* hinweis;
};
// The four tool folders ("Halbautomatik", "Zeiteingabe", "Stoppuhr", "Tools").
const QList<Werkzeugordner>& werkzeugordner();

// Shows the note of the tool folder, then the folder in the file manager;
// "Der Explorer konnte nicht gestartet werden !" when it is missing or does not open.
void zeigeWerkzeugordner(const QString& programmOrdner, const Werkzeugordner& w);

// The lines of Kiosk.txt in the program folder (Windows-1252, each cut to 255 characters).
// A missing file is a file error.
QStringList liesKioskAnleitung(const QString& programmOrdner);

// Prints the instructions after the printer question; false when nothing was printed.
bool DruckeKioskAnleitung(Druckauftraege& druck, const QStringList& zeilen, const QString& druckername);

// "Info-Kiosk": the instructions, read-only, with their printout.
class TKioskAnleitung : public QDialog {
    Q_OBJECT
public:
    TKioskAnleitung(const QString& programmOrdner, Druckauftraege& druck, QWidget* parent = nullptr);
    void Scalieren();
    void SchalterDruckenClick();

    QPlainTextEdit* Memo = nullptr;
    QPushButton* SchalterEnde = nullptr;
    QPushButton* SchalterDrucken = nullptr;

private:
    Druckauftraege& druck_;
};

void registriereWerkzeugordnerBefehle(TForm1& f);

} // namespace wellar
