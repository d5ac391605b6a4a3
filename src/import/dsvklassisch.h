// Classic DSV club entry lists (formats 2 to 5): keyword sections of one field per
// line, read section by section into the meet.
#pragma once

#include "dsvdatei.h"
#include "importfrager.h"
#include "meet.h"
#include "personenabgleich.h"
#include "satzaenderung.h"

#include <QStringList>

#include <array>

namespace wellar {

// Collects the lines of the working copy up to the next keyword line.
class KennwortLeser {
public:
    KennwortLeser(const QStringList& zeilen, int format) : zeilen_(zeilen), format_(format) {}
    // Number of the next keyword (1 VERANSTALTUNG .. 15 WKMELDEGELD; 0 DATEIENDE or
    // the end of the file). `Textzeile` then holds the previous keyword line (cut
    // to begin with its keyword) and its continuation lines, each without ';'.
    int LiesBisKennwort();
    QStringList Textzeile;
    // The file ended without "DATEIENDE".
    bool ohneDateiende() const { return ohneDateiende_; }
    // Lines of the working copy read so far, and all of them.
    int gelesen() const { return int(pos_); }
    int zeilen() const { return int(zeilen_.size()); }

private:
    const QStringList& zeilen_;
    int format_;
    qsizetype pos_ = 0;
    QString dateizeile_;
    bool ohneDateiende_ = false;
};

// Year of birth of a classic file: the last four characters; two digits take the
// century of `jahr` of the meet ("98" -> "1998" in 2024); zeros in front up to four.
QString klassischerJahrgang(const QString& text, const QString& jahr);

// A classic entry time, checked and brought into the file's form (" 1:05,30",
// " 1h05:32,10"). `gelesen` false: the start is dropped. `fehler`: the message
// head to show with the time as written (`gezeigt`); empty when there is none.
struct KlassischeZeit {
    bool gelesen = true;
    QString zeit;
    QString fehler;
    QString gezeigt;
};
KlassischeZeit klassischeMeldezeit(const QString& feld, bool freiwasser);

class KlassischerImport {
public:
    struct Optionen {
        bool platzhalter = false;
        NachDemLesen nachDemLesen = {};  // between reading and writing back the club
    };
    KlassischerImport(Meet& meet, ImportFrager& frager, const DsvDatei& datei, Optionen optionen);
    // The whole run. False when it was cancelled.
    bool lauf();
    bool staffelnVorhanden() const { return staffelnVorhanden_; }
    int verein() const { return std::max(verein_, 0); }

private:
    void AbschnittAbschnitt(const QStringList& z);
    void AbschnittWettkampf(const QStringList& z);
    void AbschnittVerein(const QStringList& z);
    void AbschnittPerson(const QStringList& z);
    void AbschnittStaffel(const QStringList& z);
    void AbschnittStarts(const QStringList& z);
    void AbschnittKampfrichter(const QStringList& z);
    void vergleicheWettkaempfe();
    // The placeholder swimmer of the current swimmer's club (its record), for the
    // placeholder entries of event `wk` (whose files are bound); false for none or with
    // the option off. The entry is found and taken in one step by uebernehmePlatzhalter.
    bool SucheNachPlatzhalter(int wk, int& platzhalter);
    // Every error and warning of the run goes through here: at most a few are shown
    // per keyword section and per file; the rest go to the error list, and the user
    // is asked once whether to go on.
    void fehler(const QString& text, bool beep = true) { meldung(text, 'E', beep); }
    void meldung(const QString& text, char art, bool beep);
    // A question (Ja/Nein, default Ja) under the same limit: past it the default is
    // taken and the question goes to the error list. False for "Nein".
    bool frage(const QString& text);
    bool nochZuZeigen();
    void nichtGezeigt(const QString& text);

    Meet& meet_;
    ImportFrager& frager_;
    const DsvDatei& datei_;
    Optionen opt_;
    PersonenAbgleich abgleich_;
    std::array<QString, 201> AbschnittInDatei, WKTitelInDatei, WKDatumInDatei;
    std::array<bool, 201> WKOK{};
    std::array<int, 201> WKAbschnittInDatei{};
    Namensatz Suchname{};
    int verein_ = -1;
    bool ImportAbbruch = false;
    bool NameIgnorieren = false;
    bool staffelnVorhanden_ = false;
    bool wettkaempfeVerglichen_ = false;
    int gezeigtImAbschnitt_ = 0;
    int gezeigtInDatei_ = 0;
    int nichtGezeigt_ = 0;

public:
    static constexpr int kMeldungenProAbschnitt = 3;
    static constexpr int kMeldungenProDatei = 10;
};

} // namespace wellar
