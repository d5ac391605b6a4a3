// A window stand-in for the controller tests: records what would be shown.
#pragma once

#include "steuerung.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <vector>

namespace wellar::dovrak::test {

struct FakeAnsicht : SteuerungsAnsicht, LogAnsicht {
    QString verbindung;
    bool rot = false;
    QString titel;
    QStringList umgebung, hinweise, logs, status;
    int aufgefrischt = 0, piepser = 0;
    std::vector<TTimyTimeCollector*> timy;
    std::function<bool(int, bool&, LaufzeitenSatz&)> frage;
    WkFolgeDialog* folge = nullptr;
    void zustandAnzeigen() override {}
    void verbindungsText(const QString& t, bool r) override { verbindung = t, rot = r; }
    void titelSetzen(const QString& t) override { titel = t; }
    void umgebungZeile(const QString& z) override { umgebung << z; }
    void ballon(const QString&, const QString&, int) override {}
    bool frageLaufNummern(int m, bool& k, LaufzeitenSatz& s) override { return frage ? frage(m, k, s) : false; }
    LogAnsicht* logAnsicht() override { return this; }
    void hinweis(const QString& t, char a) override { hinweise << QString(QLatin1Char(a)) + QLatin1Char('|') + t; }
    void laufListenAuffrischen(bool) override { ++aufgefrischt; }
    void timyFenster(TTimyTimeCollector* s, const QString&) override { timy.push_back(s); }
    void laufStatus(const QString& t, const QColor& f) override { status << t + (f == QColor(Qt::red) ? QStringLiteral(" (rot)") : QString()); }
    void piep() override { ++piepser; }
    WkFolgeDialog* wkFolgeDialog() override { return folge; }
    void logZeile(const QString& z, const QColor&) override { logs << z; }
    void fehlerZeile(const QString&) override {}
    bool geloggt(const QString& teil) const {
        for (const QString& l : logs)
            if (l.contains(teil)) return true;
        return false;
    }
};

} // namespace wellar::dovrak::test
