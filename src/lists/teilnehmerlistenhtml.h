// Participant lists and entry confirmations as one HTML page per club, in the
// style of the program's other pages: the confirmation letter, the club's list by
// entry list, start list or results, the certificate link and the declaration.
//
// Every data text is escaped for HTML; the page is written beside its target and
// renamed over it.
#pragma once

#include "meldegeld.h"
#include "teilnehmerdaten.h"
#include "teilnehmerlistenoptionen.h"
#include "teilnehmerlistentext.h"

#include <QString>

namespace wellar {

class ExportDatei;

// The closing note of a written page: below 500000 bytes the success note with its
// size in kB, from there the size warning ("586 kB" for 600000 bytes).
QString HtmlGroessenHinweis(const QString& ziel, qint64 groesse, char* art);

class TeilnehmerlistenHtml {
public:
    TeilnehmerlistenHtml(const Teilnehmerdaten& daten, const TeilnehmerlistenOptionen& o,
                         const MeldegeldSumme* summe = nullptr);

    VerwendungszweckFrage frageVerwendungszweck;

    // Writes the club's page to `ziel`. False with a German reason when it could not
    // be written (the target then stays as it was). Throws MeetIoError on read errors.
    bool SchreibeMeldebestaetigungHTML(int verein, const QString& ziel, QString* fehler = nullptr);
    const QString& VZweck() const { return vzweck_; }

    // Whether one of the club's entries has a place up to maxUrkunden in a category
    // in use.
    bool HatVereinUrkunden(const std::vector<NamenPuffersatz>& puffer) const;
    // The certificate link of a club, escaped for an attribute.
    QString urkundenLink(const Vereinssatz& v) const;

private:
    QString T(const QString& deutsch) const;
    QString H(const QString& text) const;
    void z(const QString& zeile);
    void briefkopf(int verein, const Vereinssatz& v);
    void personenzellen(const NamenPuffersatz& p);
    void handicap(const NamenPuffersatz& p, const WkTitelSatz& wk, const std::array<uint8_t, 17>& hc);
    void staffelmitglieder(const NamenPuffersatz& p, const Teilnehmerdaten::Wettkampf& wk);
    void beginneNeuePerson(bool erster);
    void erklaerung();

    const Teilnehmerdaten& d_;
    const TeilnehmerlistenOptionen& o_;
    const MeldegeldSumme* summe_;
    bool englisch_;
    char version_;
    ExportDatei* datei_ = nullptr;
    QString rls_;
    QString s1_, s2_;
    QString vzweck_;
};

} // namespace wellar
