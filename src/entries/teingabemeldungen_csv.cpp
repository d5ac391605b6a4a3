// The CSV import of the entry dialog: a file's lines taken into the fields one by one.
#include "teingabemeldungen.h"
#include "satzvergabe.h"

#include "eingabefelder.h"
#include "hinweis.h"
#include "meet.h"
#include "people/csvdatei.h"
#include "people/vereinsdienste.h"
#include "personen.h"
#include "records.h"
#include "tcsvdaten.h"
#include "texte.h"
#include "wartecursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wellar {

QString TEingabeMeldungen::spalte(const QStringList& felder, int liste) const {
    const int s = spalten_[size_t(liste)];
    return s < 0 ? QString() : felder.value(s);
}

void TEingabeMeldungen::fortschritt() {
    AnzeigeCsvFortschritt->setText(QStringLiteral("Zeile %1\nvon %2").arg(CSVSatzNr).arg(csvZeilen_.size()));
}

void TEingabeMeldungen::starteCsv(const QString& datei, const CsvSpalten* spalten, bool header) {
    CsvDatei d;
    {
        ui::Wartecursor warten;
        d = liesCsvDatei(datei);
    }
    if (!d.gelesen) {
        zeigeFehler(QStringLiteral("Die Datei\n\n") + datei + QStringLiteral("\n\nkann nicht gelesen werden !\n\n") + d.fehler);
        return;
    }
    if (!d.nichtDarstellbar.isEmpty())
        zeigeWarnung(QStringLiteral("Die Datei enthält Zeichen, die nicht gespeichert werden können\n"
                                    "(sie werden durch \"?\" ersetzt):\n\n") +
                     d.nichtDarstellbar.mid(0, 10).join(u'\n'));
    csvZeilen_ = d.zeilen;
    if (spalten) {
        spalten_ = *spalten;
        dummyArchiv_ = false;
    } else {
        TcsvDaten m(meet_, csvZeilen_, this);
        m.Scalieren();
        if (m.exec() != QDialog::Accepted) return;
        spalten_ = m.spalten();
        dummyArchiv_ = m.CheckStandardArchiv->isChecked();
        header = m.CheckHeader->isChecked();
    }
    CSVSatzNr = header ? 2 : 1;
    ausgelassen_.clear();
    CSVAutomatik = true;
    setzeKnoepfe();
    Label4->setText(QStringLiteral("( noch nicht gespeichert ! )"));
    AnzeigeCsvFortschritt->show();
    fortschritt();
    NehmeCSVDaten(CSVSatzNr);
}

void TEingabeMeldungen::NehmeCSVDaten(int zeile) {
    for (;;) {
        if (zeile < 1 || zeile > csvZeilen_.size()) {
            beendeCsv();
            return;
        }
        QStringList felder = csvDatenzeile(csvZeilen_[zeile - 1]);
        if (!SetzeEingabefelder(felder)) {
            beendeCsv();
            return;
        }
        if (!TrimBlanks(WkNr->text()).isEmpty()) return;  // the line waits for "Meldung OK"
        ausgelassen_ << QStringLiteral("Zeile %1: keine Wettkampf-Nummer").arg(zeile);
        CSVSatzNr = ++zeile;
        fortschritt();
    }
}

bool TEingabeMeldungen::SetzeEingabefelder(const QStringList& felder) {
    Familienname->clear();
    Vorname->clear();
    Jahrgang->blockSignals(true);
    Jahrgang->clear();
    Jahrgang->blockSignals(false);
    Geschlecht->setCurrentIndex(-1);
    gemerkterVorname_.clear();
    WechselFeldUeberschriften();
    ENamenzusatz->clear();
    EWkPass->clear();
    WkNr->blockSignals(true);
    WkNr->clear();
    WkNr->blockSignals(false);
    setzeZeitLeer();
    for (int i = 0; i < 16; ++i) {
        ComboHandicap[size_t(i)]->setCurrentIndex(0);
        F_Label_H[size_t(i)]->hide();
    }
    if (felder.isEmpty() && !CSVAutomatik) return false;
    if (!Setze_csv_Verein(felder)) return false;
    namespace cl = csvliste;
    if (spalten_[cl::Familienname] >= 0) this->Familienname->setText(RemoveForbiddenCharacters(spalte(felder, cl::Familienname)));
    if (spalten_[cl::Vorname] >= 0) this->Vorname->setText(RemoveForbiddenCharacters(spalte(felder, cl::Vorname)));
    gemerkterVorname_ = this->Vorname->text();
    if (spalten_[cl::Geschlecht] >= 0) {
        const QString g = spalte(felder, cl::Geschlecht).left(1).toUpper();
        const QString wort = g.isEmpty() ? QString() : geschlechtsWort(char(g.at(0).toLatin1()));
        this->Geschlecht->setCurrentIndex(wort.isEmpty() ? -1 : this->Geschlecht->findText(wort));
        WechselFeldUeberschriften();
    }
    if (spalten_[cl::Jahrgang] >= 0) this->Jahrgang->setText(spalte(felder, cl::Jahrgang));
    if (spalten_[cl::Namenzusatz] >= 0) ENamenzusatz->setText(spalte(felder, cl::Namenzusatz));
    if (spalten_[cl::IdNr] >= 0) EWkPass->setText(spalte(felder, cl::IdNr));
    const QString wk = spalte(felder, cl::WkNr).left(12);
    if (!wk.isEmpty()) {
        this->WkNr->setText(wk);
        if (this->Geschlecht->currentText() == QStringLiteral(" Staffel")) WertungsgruppeSuchen();
    }
    const QString zeit = spalte(felder, cl::Meldezeit).left(12);
    if (!zeit.isEmpty()) {
        QString t = zeit;
        t.remove(u':').remove(u',').remove(u'.');
        ui::brichFeldAb(this->Meldezeit);
        this->Meldezeit->setText(t);
        MeldezeitExit();
    }
    bool gelb = false;
    for (int i = 0; i < 16; ++i) {
        if (spalten_[size_t(cl::Handicap1 + i)] < 0) continue;
        QString h = TrimBlanks(spalte(felder, cl::Handicap1 + i).left(30));
        if (h.isEmpty()) h = QStringLiteral("ohne");
        const int idx = ComboHandicap[size_t(i)]->findText(h, Qt::MatchFixedString);
        ComboHandicap[size_t(i)]->setCurrentIndex(idx);
        if (idx < 0) {
            F_Label_H[size_t(i)]->setText(h);
            F_Label_H[size_t(i)]->show();
            gelb = true;
        }
    }
    // Unmatched handicap texts: the page turns yellow until the classes are chosen.
    ComboHandicap[0]->parentWidget()->setStyleSheet(gelb ? QStringLiteral("background: yellow;") : QString());
    if (SchalterMeldung->isEnabled()) SchalterMeldung->setFocus();
    return true;
}

bool TEingabeMeldungen::Setze_csv_Verein(const QStringList& felder) {
    namespace cl = csvliste;
    const bool sgGemappt = spalten_[cl::VereinSG] >= 0;
    const QString name = RemoveForbiddenCharacters(spalte(felder, cl::VereinName));
    const QString sg = RemoveForbiddenCharacters(spalte(felder, cl::VereinSG));
    const QString schluessel = csvVereinsSchluessel(spalte(felder, cl::VereinName), spalte(felder, cl::VereinSG), sgGemappt);
    int verein = zuordnung_.suche(schluessel);
    if (verein == 0) {
        if (!csvVereinsDialog()) {
            zeigeHinweis(kNochNichtVerfuegbar);
            return false;
        }
        CsvVereinsVorgabe v;
        v.name = name;
        v.sg = sgGemappt ? sg : QString();
        v.vereinsID = csvVereinsID(spalte(felder, cl::VereinID));
        v.verbandstext = csvVerbandstext(spalte(felder, cl::VereinNation));
        v.dummyArchiv = dummyArchiv_;
        const CsvVereinsAntwort a = csvVereinsDialog()(meet_, this, v);
        verein = a.verein;
        if (verein > 0) {
            zuordnung_.merke(schluessel, verein);
            if (a.neu || a.ueberschreiben) {
                const auto datei = meet_.vereineDatei();
                // The columns over the club as it is now, under the file's lock.
                aendereSatz(datei, verein, [&](Satzaenderung<Vereinssatz>& r) {
                    auto setze = [&](auto feld, int liste) {
                        if (spalten_[size_t(liste)] >= 0) r.feld(feld).set(spalte(felder, liste));
                    };
                    if (a.neu) setze(&Vereinssatz::SGSchluessel, cl::VereinSG);
                    setze(&Vereinssatz::Partner, cl::Partner);
                    setze(&Vereinssatz::eMail, cl::EMail);
                    setze(&Vereinssatz::Strasse, cl::Strasse);
                    setze(&Vereinssatz::PLZ, cl::PLZ);
                    setze(&Vereinssatz::Ort, cl::Ort);
                    setze(&Vereinssatz::Land, cl::Land);
                    setze(&Vereinssatz::Telefon, cl::Telefon);
                    setze(&Vereinssatz::Fax, cl::Fax);
                });
                LiesVereinsnamenInListe();
            }
        }
    }
    if (verein < 1) {
        Vereine->setCurrentIndex(-1);
        VereinNr = 0;
        return false;
    }
    const QString zeile = clubListText(meet_.vereineDatei().read(verein));
    if (Vereine->findText(zeile) < 0) Vereine->addItem(zeile);
    waehleVerein(zeile, false);
    VereinNr = verein;
    return Vereine->currentIndex() >= 0;
}

} // namespace wellar
