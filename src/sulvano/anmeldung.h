// Sulvano's login: the meet folder, the server, its version, the database and the
// nine tables of the meet; and the small interfaces through which the logic asks,
// reports and shows its progress (message boxes and the status bar in the window,
// scripted answers in the tests).
#pragma once

#include "livedb.h"

#include <QString>

namespace wellar::sulvano {

class SulvanoDialoge {
public:
    virtual ~SulvanoDialoge() = default;
    virtual void fehler(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    // Yes/No question; true for "Ja".
    virtual bool frage(const QString& text) = 0;
};

class Fortschritt {
public:
    virtual ~Fortschritt() = default;
    virtual void ShowProgress(const QString& label, int n, int total) { (void)label, (void)n, (void)total; }
    virtual void ShowProgressEventHeat(const QString& label, int wk, int wks, int lauf, int laeufe) {
        (void)label, (void)wk, (void)wks, (void)lauf, (void)laeufe;
    }
    virtual void ClearProgress() {}
    virtual void LogStart(const QString& text) { (void)text; }
    virtual void LogDone() {}
};

// The six settings of a settings file (and of the window's fields).
struct SulvanoEinstellungen {
    QString veranstpfad;
    QString server;
    QString db;
    QString username;
    QString password;
    QString prefix;
};

// What a successful login leaves for the uploads.
struct LiveSitzung {
    SulvanoEinstellungen einstellungen;
    QString meetFolder;             // '/'-separated, without a trailing separator
    livedb::ServerAdresse adresse;
    livedb::Variante variante = livedb::Variante::B;
    bool still = false;             // success messages silenced (shutUp)

    // Connects with the login's settings and chooses the database.
    bool verbinde(livedb::Verbindung& v) const;
};

// Runs the login; true when the database and its tables are ready. Every refusal
// has told the user why.
bool anmelden(const SulvanoEinstellungen& e, SulvanoDialoge& dialoge, LiveSitzung* sitzung);

} // namespace wellar::sulvano
