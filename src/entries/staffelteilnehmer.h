// The members of one relay entry with their leg times, without any widget: the
// rows of the relay members dialog, the members offered (the club's names and its
// archive), year and duplicate marks, scoring groups, total age, lap additions,
// the monotony of the times and the writing into the working copy (.OPT).
#pragma once

#include "meet.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace wellar {

// What the opener hands over (the correction dialog or the hub's relay mode).
struct StaffelKopf {
    QString titel;              // relay team's name
    QString vereinsname;        // club as club lists show it
    QString endzeit;            // final time as stored; a ninth character "+" means names only
    int vereinNr = 0;           // the relay's club
    int anzahl = 0;             // members per relay (the event's)
    int block = 0;              // block of the entry in the working copy
    QString arbeitsdatei;       // path of the .OPT working copy
    QString staffelJahrgang;    // year of the relay team record
    int disquSchwimmer = -1;    // disqualified member while that field shows, else -1
};

// "family, first, year, gender" of a person; the placeholder reads
// "...................., ...................., ...., .".
QString mitgliedText(const QString& familie, const QString& vorname, const QString& jahrgang, QChar geschlecht);
QString mitgliedText(const Namensatz& n);
inline const QString kPlatzhalterMitglied =
    QStringLiteral("...................., ...................., ...., .");

// The year lies within oldest .. youngest ("u.ä." / "u.j." open); with exactly one
// open end the year must be a number.
bool StaffelJahrgangStimmt(const QString& jg, const QString& alt, const QString& jung);

// Sum of the members' ages in the event's year: "150 Jahre".
QString gesamtAlter(const QString& wkDatum, const QStringList& mitglieder);

class Staffelteilnehmer {
public:
    enum Umfang { NamenZeiten, NurNamen, NurZeiten };

    // Expects the relay event in the shared event buffer.
    Staffelteilnehmer(Meet& meet, StaffelKopf kopf);

    // Reads the rows from the working copy, the members offered and the scoring groups.
    void aufbau();

    int m() const { return m_; }
    int n() const { return n_; }
    bool nurStaffelteilnehmer() const { return nurNamen_; }
    bool freiwasser() const;
    bool dezimal() const;
    QString wkTitel() const;
    // The final time as the label shows it, and as stored for the opener.
    QString endzeitAnzeige() const;
    const QString& staffelEndzeit() const { return kopf_.endzeit; }
    const StaffelKopf& kopf() const { return kopf_; }

    // Member texts offered in every row (sorted).
    QStringList aktive;
    bool passendeJahrgaenge = false;
    void schreibeAktiveInListe();

    // Row i (0-based): member text ("" none) and times j = 0..n.
    std::vector<QString> mitglied;
    std::vector<std::vector<QString>> zeiten;
    // Row i's stored swimmer when the offered members lack her (a swimmer of another
    // club, a gender the event does not take): offered in her row only and kept, with
    // her record, while the row shows her ("" when the row's swimmer is offered).
    std::vector<QString> fremd;
    // A row whose member is no longer offered loses its selection.
    void pruefeAuswahl();

    // Scoring groups: texts and their category numbers; the chosen one (-1 none).
    QStringList wertungen;
    std::vector<int> wertungSlots;
    int wertungAuswahl = -1;
    bool wertungFehlt() const { return wertungFehlt_; }
    void waehleWertung(int index);
    // Category number of the chosen group, 0 none.
    int gewaehlteWertung() const;

    // Marks and their panels.
    std::vector<bool> jgRot, dtRot;
    bool panelFalscherJahrgang = false, panelDoppelterTeilnehmer = false;
    void pruefeJahrgaenge();
    void mitgliedGeaendert(int row, const QString& text);
    void akzeptiereJahrgaenge();
    void akzeptiereDoppelte();
    bool okMoeglich() const { return okAktiv_; }
    QString alter() const;

    // The scope of input and which time fields are enabled.
    Umfang umfang = NamenZeiten;
    // The scope the dialog opens with.
    Umfang startUmfang() const;
    bool namenAktiv() const { return umfang != NurZeiten; }
    bool zeitAktiv(int i, int j) const;

    // Base of a lap typed with "+" into field (i, j); empty when none is possible.
    QString additionsbasis(int i, int j) const;

    // The record of a member text: the club's name, else taken over from the club's
    // archive (a new name record, within the person limit). -1 when not found.
    int BestimmeAktivenNummer(const QString& text);

    // OK: the times strictly increasing (empty ones skipped) and agreeing with the
    // final time (asked), every row identified; then the members and times go into
    // the working copy. False with the message shown.
    bool ok();

private:
    bool monotonie(QString& neueEndzeit);
    // `zeile` > 0 names the row in the message.
    int bestimme(const QString& text, int zeile);
    bool jahrgangAusserhalb(const QString& text) const;
    void schreibeWertungenInListe();
    void setzeOk();

    Meet& meet_;
    StaffelKopf kopf_;
    int m_ = 0, n_ = 0;
    bool nurNamen_ = false;
    bool wertungFehlt_ = false;
    bool okAktiv_ = true;
    std::vector<int> nameNr_;   // name record of each row as loaded
};

} // namespace wellar
