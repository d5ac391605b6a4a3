Name;Jahrgang;Handicap;Geschlecht;Verein;Ueberschrift;Ergebnis;Gruppe;WKGeschlecht;Platz;Eintraege;Vereinsdateiname
Anna Beispiel;2010;;weiblich;Schwimmverein Musterstadt;Mehrkampf;1.512 Punkte;Jahrgang 2010;weiblich;1;3;Schwimmverein Musterstadt
Lena Probe;2010;;weiblich;Schwimmverein Musterstadt;Mehrkampf;1.380 Punkte;Jahrgang 2010;weiblich;2;3;Schwimmverein Musterstadt
