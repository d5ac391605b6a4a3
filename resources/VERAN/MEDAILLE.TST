Name;Jahrgang;Namenzusatz;Geschlecht;Verein;Ueberschrift;Ergebnis;Punkte;Gruppe;Platz;Vereinsdateiname
Anna Beispiel;2010;;weiblich;SV Musterstadt;100 m Freistil;1:05,30 Minuten;512;Jahrgang 2010;Platz 1;Schwimmverein Musterstadt
Marie Muster-Langenstein;2010;;weiblich;SC Beispielh.;100 m Freistil;1:07,12 Minuten;470;Jahrgang 2010;Platz 2;Schwimmclub Beispielhausen 1920
Lena Probe;2010;;weiblich;SV Musterstadt;100 m Freistil;1:09,85 Minuten;420;Jahrgang 2010;Platz 3;Schwimmverein Musterstadt
