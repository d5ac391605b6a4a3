Name;Jahrgang;Namenzusatz;Geschlecht;Verein;Disziplin;Endzeit;Punkte;Gruppe;Platz;Vereinsdateiname
Anna Beispiel;2010;;weiblich;Schwimmverein Musterstadt;100 m Freistil;1:05,30;512;alle Jahrgänge;1;Schwimmverein Musterstadt
Marie Muster-Langenstein;2011;;weiblich;Schwimmclub Beispielhausen 1920;100 m Freistil;1:07,12;470;alle Jahrgänge;2;Schwimmclub Beispielhausen 1920
Lena Probe;2010;;weiblich;Schwimmverein Musterstadt;100 m Freistil;1:09,85;420;alle Jahrgänge;3;Schwimmverein Musterstadt
