#include "dashboardknoepfe.h"

#include <QtGlobal>

namespace wellar {

namespace {

const SpeedButtonDef kButtons[kAnzahlSpeedButtons] = {
    {1, 101, " Auswahl der Veranstaltung ", "auswahl.bmp", "", "Veranstaltung1Click", ""},
    {2, 102, " Wettkampf einrichten ", "settings.bmp", "", "Wettkampf1Click", ""},
    {3, 201, " Eingabe der Meldungen ", "meldungen.bmp", "", "Meldungen1Click", ""},
    {4, 207, " Eingabe der erreichten Zeiten ", "endzeiten.bmp", "", "erreichteZeiten1Click", ""},
    {5, 301, " Ausdruck des Meldeergebnisses ", "meldeergebnis.bmp", "", "Meldeergebnis2Click", ""},
    {6, 302, " Ausdruck der Startkarten ", "startkarten.bmp", "stoppuhr.bmp", "StartKarten1Click", ""},
    {7, 304, " Ausdruck des Protokolls ", "protokoll.bmp", "", "Protokoll2Click", ""},
    {8, 306, " Ausdruck der Rangliste ", "rangliste.bmp", "", "Rangliste1Click", ""},
    {9, 401, " Sprecher-Bildschirm ", "sprecher.bmp", "", "SprecherPresse1Click", "SprecherPresse1"},
    {10, 402, "  Info-Desk ", "infodesk.bmp", "", "SprecherPresse1Click", "InfoDesk1"},
    {11, 403, " Lauf-Anzeige ", "laufanzeige.bmp", "", "Laufanzeige1Click", ""},
    {12, 501, " Urkunden aus Wettkämpfen ", "urkunden_wk.bmp", "", "UrkundenausWettkmpfen1Click", ""},
    {13, 502, " Urkunden aus der Rangliste ", "urkunden_rang.bmp", "", "Rangliste1Click", "UrkundenausderRangliste1"},
    {14, 601, " ZIP- / LXF-Datei entpacken ", "entpacken.bmp", "", "ZipDateientpacken1Click", ""},
    {15, 602, " Meldungen importieren ", "import.bmp", "", "ImportMeldungen1Click", ""},
    {16, 603, " Ergebnisse exportieren ", "export.bmp", "", "ExportErgebnisse1Click", ""},
    {17, 604, " E-Mail an Vereine ", "email.bmp", "", "eMailAnVereine1Click", ""},
    {18, 703, " Import-Verzeichnis ", "explorer_i.bmp", "", "ImportVerzeichnis1Click", ""},
    {19, 704, " Export-Verzeichnis ", "explorer_e.bmp", "", "ExportVerzeichnis1Click", ""},
    {20, 801, " Nachrichten ", "news.bmp", "", "SpeedMenu20Click", ""},
    {21, 307, " Druckaufträge sammeln ", "sammeln.bmp", "", "Druckauftrgesammeln1Click", ""},
    {22, 503, " Medaillen aus Wettkämpfen ", "medaillen_wk.bmp", "", "UrkundenausWettkmpfen1Click", ""},
    {23, 504, " Medaillen aus der Rangliste ", "medaillen_rang.bmp", "", "Rangliste1Click", "MedaillenausderRangliste1"},
    {24, 303, " Ausdruck der Zielrichter-Formulare ", "zielrichter.bmp", "", "StartKarten1Click", "ZielrichterZettel1"},
    {25, 702, " Dokumenten-Verzeichnis ", "explorer_d.bmp", "", "DokumentenVerzeichnis1Click", "DokumentenVerzeichnis1"},
    {26, 305, " Ausdruck des Protokolls (Siegerehrung) ", "siegerehrung.bmp", "", "Protokoll2Click", ""},
    {27, 802, " Namen anonymisieren ", "anonym.bmp", "", "SpeedMenu27Click", ""},
    {28, 701, " Formular-Verzeichnis ", "explorer_f.bmp", "", "DokumentenVerzeichnis1Click", "FormularVerzeichnis1"},
    {29, 204, " Mannschafts-Aufstellung ", "einzel.bmp", "start_nr.bmp", "MannschaftsAufstellung1Click", "MannschaftsAufstellung1"},
    {30, 205, " Staffel-Teilnehmer ", "staffel.bmp", "", "StaffelTeilnehmer1Click", "StaffelTeilnehmer1"},
    {31, 202, " Eingabe der Abmeldungen (gesamte Veranstaltung) ", "abmeldung_global.bmp", "", "gesamteVeranstaltung1Click", "gesamteVeranstaltung1"},
    {32, 203, " Eingabe der Abmeldungen (einzelne Strecken) ", "abmeldung_einzel.bmp", "", "einzelneStrecken1Click", "einzelneStrecken1"},
    {33, 308, " Druckaufträge planen ", "planen.bmp", "", "Druckauftrgeplanen1Click", "Druckauftrgeplanen1"},
    {34, 103, " Zeitplan erstellen ", "zeitplan.bmp", "", "Meldeergebnis2Click", "Zeitplanerstellen1"},
    {35, 206, " Kampfgericht ", "pfeife.bmp", "", "Kampfgericht1Click", ""},
    {36, 404, " Siegerehrung ", "medaillen.bmp", "", "Siegerehrung2Click", "Siegerehrung2"},
    {37, 605, " FTP-Upload ", "wolke.bmp", "", "FTP_Upload1Click", ""},
    {38, 803, " Disqu.-Sonderwertung ", "sonderwertung.bmp", "", "Sonderwertung1Click", "Sonderwertung1"},
};

const std::vector<int> kZeilen[] = {
    {1, 2, 34},
    {3, 31, 32, 29, 30, 35, 4},
    {5, 6, 24, 7, 26, 8, 21, 33},
    {9, 10, 11, 36},
    {12, 13, 22, 23},
    {14, 15, 16, 17, 37},
    {28, 25, 18, 19},
    {20, 27, 38},
};

} // namespace

std::span<const SpeedButtonDef> speedButtonDefs() { return kButtons; }

const SpeedButtonDef& speedButtonDef(int nr) { return kButtons[qBound(1, nr, kAnzahlSpeedButtons) - 1]; }

QString speedButtonName(int nr) { return QStringLiteral("SpeedMenu%1").arg(nr, 2, 10, QLatin1Char('0')); }

std::span<const std::vector<int>> dashboardZeilen() { return kZeilen; }

} // namespace wellar
