#include "steuerung.h"
#include "platform/systemgrund.h"

#include "dateizugriff.h"
#include "hilfen.h"
#include "recordfile.h"
#include "uebergabe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QHostInfo>

#include <algorithm>

namespace wellar::dovrak {

namespace {

ProtokollFabrik& fabrik() {
    static ProtokollFabrik f;
    return f;
}

} // namespace

void setzeProtokollFabrik(ProtokollFabrik f) { fabrik() = std::move(f); }

void Anlagenprotokoll::verbinde() { s_.setStatus(2); }

int pollIntervallMs(const QString& text) {
    bool ok = false;
    const int s = text.trimmed().toInt(&ok);
    return ok && s >= 1 && s <= 59 ? s * 1000 : -1;
}

DovrakSteuerung::DovrakSteuerung(SteuerungsAnsicht& ansicht, QObject* parent, const QStringList& programmArgumente)
    : QObject(parent), ansicht_(ansicht), annahme_(*this) {
    pollTimer_.setInterval(5000);
    connect(&pollTimer_, &QTimer::timeout, this, &DovrakSteuerung::abfragen);
    logTimer_.setInterval(1000);
    connect(&logTimer_, &QTimer::timeout, this, [] { FlushLogFile(); });
    logTimer_.start();
    connect(&port_, &QSerialPort::readyRead, this, &DovrakSteuerung::empfangen);
    connect(&port_, &QSerialPort::errorOccurred, this, &DovrakSteuerung::serienFehler);
    annahme_.setzeAlleRundenAlsZwischenzeiten(ersterParameterIstN(programmArgumente));
}

DovrakSteuerung::~DovrakSteuerung() {
    pollTimer_.stop();
    if (timy_) ansicht_.timyFenster(nullptr, QString());
    timy_.reset();
    protokoll_.reset();
    if (port_.isOpen()) port_.close();
    FlushLogFile();
}

void DovrakSteuerung::log(const QString& text, int level) { LogToView(text, ansicht_.logAnsicht(), level); }

QString DovrakSteuerung::HexBytes(const QByteArray& bytes) {
    QString out;
    for (char c : bytes) out += QStringLiteral("%1 ").arg(uint8_t(c), 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

// ---------------------------------------------------------------- device and status

void DovrakSteuerung::SetAnlage(int anlage) {
    if (anlage < 0 || anlage >= kAnlagenAnzahl) anlage = kOmegaAres21;
    log(QStringLiteral("SetAnlage%1").arg(anlage), ltLog);
    const int vorher = anlage_;
    anlage_ = anlage;
    protokoll_.reset();
    if (fabrik()) protokoll_ = fabrik()(anlage, *this);
    seriellEinstellen();
    if (istColorado(anlage_) && autoPoll_)
        pollTimer_.start();
    else
        pollTimer_.stop();
    if (vorher == kAnzeigemodus && anlage_ != kAnzeigemodus) setStatus(0);
    else if (anlage_ == kAnzeigemodus) setStatus(2);
    else ansicht_.zustandAnzeigen();
}

void DovrakSteuerung::anlageWaehlen(int anlage) {
    SetAnlage(anlage);
    TConfig c;
    ReadSettings(c);
    c.Anlage = uint8_t(anlage_);
    QString fehler;
    if (!WriteSettings(c, &fehler)) log(QStringLiteral("Einstellungen nicht gespeichert: ") + fehler, ltError);
}

void DovrakSteuerung::seriellEinstellen() {
    const AnlagenEintrag& e = anlagenEintrag(anlage_);
    port_.setBaudRate(e.baud);
    port_.setDataBits(e.datenBits);
    port_.setParity(e.paritaet);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(e.eingabePuffer);
    if (port_.isOpen()) {
        // A pseudo terminal and some adapters have no control lines: that is no fault.
        steuerleitungen_ = true;
        if (!port_.setDataTerminalReady(e.dtrRtsAn) || !port_.setRequestToSend(e.dtrRtsAn))
            AddLogLine(QStringLiteral("DTR/RTS nicht einstellbar: ") + systemgrundDeutsch(port_.errorString()), ltLog);
        steuerleitungen_ = false;
        port_.clearError();
    }
}

void DovrakSteuerung::setStatus(int status) {
    status_ = status;
    log(QStringLiteral("setStatus%1").arg(status), ltLog);
    if (istTimy(anlage_) && status == 3) {
        TConfig c;
        ReadSettings(c);
        timy_ = std::make_unique<TTimyTimeCollector>();
        timy_->SetChannelMap(c.BahnFuerKanal);
        timy_->abschluss = [this](TTimyTimeCollector& s) { BuildTimyHeat(s); };
        ansicht_.timyFenster(timy_.get(), veranstaltung_.meet);
    } else if (timy_) {
        ansicht_.timyFenster(nullptr, QString());
        timy_.reset();
    }
    log(QStringLiteral("Anlage%1").arg(anlage_), ltLog);
    switch (status) {
    case 0:
        ansicht_.verbindungsText(QStringLiteral("Comport geschlossen. Nicht verbunden."), true);
        if (port_.isOpen()) port_.close();
        break;
    case 1:
        ansicht_.verbindungsText(QStringLiteral("Verbinde..."), true);
        break;
    case 2: {
        const QString text = anlagenEintrag(anlage_).verbundenText;
        if (!text.isEmpty()) {
            ansicht_.verbindungsText(text, false);
            log(QStringLiteral("Meldung: ") + text, ltLog);
        }
        break;
    }
    default:
        break;
    }
    if (status == 3) {
        SetAutoPoll(false);
    } else {
        veranstaltung_ = OffeneVeranstaltung{};
        annahme_.setzeVeranstaltung(QString(), {});
        ansicht_.titelSetzen(QStringLiteral("ZUV-Dovrak [keine Veranstaltung]"));
    }
    ansicht_.zustandAnzeigen();
}

// ---------------------------------------------------------------- serial port

void DovrakSteuerung::setzePortName(const QString& name) {
    // A bare name ("ttyUSB0") lies in /dev; a path is taken as it is.
    port_.setPortName(name);
}

bool DovrakSteuerung::oeffnePort() {
    if (port_.isOpen()) return true;
    seriellEinstellen();
    if (!port_.open(QIODevice::ReadWrite)) {
        log(QStringLiteral("Serieller Fehler: %1 kann nicht geöffnet werden (%2)").arg(port_.portName(), systemgrundDeutsch(port_.errorString())),
            ltError);
        port_.clearError();
        return false;
    }
    seriellEinstellen();
    portPufferLeeren();
    wartendeBytes_.clear();
    if (protokoll_) protokoll_->pufferLeeren();
    return true;
}

void DovrakSteuerung::schliessePort() {
    answerState_ = 0;
    if (port_.isOpen()) port_.close();
    setStatus(0);
}

void DovrakSteuerung::verbindenOderTrennen() {
    if (port_.isOpen()) {
        SetAutoPoll(false);
        schliessePort();
        return;
    }
    if (anlage_ == kAnzeigemodus) return;
    if (!oeffnePort()) {
        setStatus(0);
        return;
    }
    ansicht_.zustandAnzeigen();
    if (protokoll_)
        protokoll_->verbinde();
    else
        setStatus(2);
}

void DovrakSteuerung::portPufferLeeren() {
    if (port_.isOpen()) port_.clear();
}

void DovrakSteuerung::pufferLeeren() {
    portPufferLeeren();
    if (port_.isOpen()) port_.readAll();
    wartendeBytes_.clear();
    if (protokoll_) protokoll_->pufferLeeren();
    FlushLogFile();
}

bool DovrakSteuerung::sende(const QByteArray& bytes) {
    if (!port_.isOpen()) return false;
    const bool ok = port_.write(bytes) == bytes.size();
    port_.flush();
    return ok;
}

void DovrakSteuerung::empfangen() {
    QByteArray bytes = port_.readAll();
    if (bytes.isEmpty()) return;
    if (status_ != 1 && status_ != 3) return;  // no meet open: nothing is taken
    if (!protokoll_) return;
    // A dialog opened from inside the handler keeps the event loop running: bytes that
    // arrive meanwhile wait for the running handler instead of entering it twice.
    if (empfangAktiv_) {
        wartendeBytes_ += bytes;
        return;
    }
    empfangAktiv_ = true;
    while (!bytes.isEmpty() && protokoll_ && (status_ == 1 || status_ == 3)) {
        protokoll_->empfange(bytes);
        bytes = std::exchange(wartendeBytes_, QByteArray());
    }
    wartendeBytes_.clear();
    empfangAktiv_ = false;
}

void DovrakSteuerung::serienFehler(QSerialPort::SerialPortError fehler) {
    if (fehler == QSerialPort::NoError || fehler == QSerialPort::TimeoutError) return;
    if (steuerleitungen_ || fehler == QSerialPort::UnsupportedOperationError) {
        AddLogLine(QStringLiteral("Serieller Port: ") + systemgrundDeutsch(port_.errorString()), ltLog);
        return;
    }
    if (fehler == QSerialPort::OpenError && !port_.isOpen()) return;  // reported by oeffnePort
    log(QStringLiteral("Serieller Fehler"), ltError);
    AddLogLine(systemgrundDeutsch(port_.errorString()), ltError);
    port_.clearError();
    answerState_ = 0;
    SetAutoPoll(false);
    setStatus(0);
}

// ---------------------------------------------------------------- waits

void DovrakSteuerung::PauseWithMessages(int ms) {
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

bool DovrakSteuerung::WaitForAnswer(int erwartet, bool& zeitAus) {
    PauseWithMessages(10);
    zeitAus = false;
    if (erwartet == 0 || answerState_ != erwartet) {
        warteLaeuft_ = false;
        return true;
    }
    if (!warteLaeuft_) {
        warteUhr_.start();
        warteLaeuft_ = true;
        return false;
    }
    if (warteUhr_.elapsed() > answerTimeout_) {
        zeitAus = true;
        warteLaeuft_ = false;
        return true;
    }
    return false;
}

bool DovrakSteuerung::warteAufAntwort(int erwartet) {
    bool zeitAus = false;
    while (!WaitForAnswer(erwartet, zeitAus)) PauseWithMessages(100);
    return !zeitAus;
}

// ---------------------------------------------------------------- polling

void DovrakSteuerung::SetAutoPoll(bool an) {
    if (autoPoll_ != an) {
        autoPoll_ = an;
        pollPausiert_ = false;
    }
    if (autoPoll_ && istColorado(anlage_))
        pollTimer_.start();
    else
        pollTimer_.stop();
    ansicht_.zustandAnzeigen();
}

bool DovrakSteuerung::intervallSetzen(const QString& text) {
    const int ms = wellar::dovrak::pollIntervallMs(text);
    if (ms < 0) {
        ansicht_.hinweis(QStringLiteral("Es sind nur Werte zwischen 1 und 59 Sekunden erlaubt!"), 'W');
        return false;
    }
    pollTimer_.setInterval(ms);
    return true;
}

void DovrakSteuerung::abfragen() {
    if (protokoll_ && (status_ == 3 || status_ == 2)) protokoll_->abfragen();
}

void DovrakSteuerung::PauseAutoPoll() {
    if (autoPoll_) {
        autoPoll_ = false;
        pollPausiert_ = true;
        pollTimer_.stop();
        ansicht_.zustandAnzeigen();
    }
}

void DovrakSteuerung::ResumeAutoPoll() {
    if (pollPausiert_) {
        pollPausiert_ = false;
        SetAutoPoll(true);
    }
}

void DovrakSteuerung::pollTimerFortsetzen() {
    if (autoPoll_ && istColorado(anlage_))
        pollTimer_.start();
    else
        pollTimer_.stop();
}

void DovrakSteuerung::ereignisseVerarbeiten() { QCoreApplication::processEvents(); }

bool DovrakSteuerung::frageLaufNummern(int modus, bool& kopieren, LaufzeitenSatz& satz) {
    PauseAutoPoll();
    const bool r = ansicht_.frageLaufNummern(modus, kopieren, satz);
    ResumeAutoPoll();
    return r;
}

// ---------------------------------------------------------------- meet

bool DovrakSteuerung::veranstaltungOeffnen(VeranstaltungsAuswahl& auswahl) {
    TConfig c;
    ReadSettings(c);
    if (c.MainProgramPath.isEmpty()) {
        ansicht_.hinweis(QStringLiteral("Bitte geben Sie im Optionen-Dialog den ZUV-Wellar Ordner an."), 'E');
        return false;
    }
    QList<VeranstaltungsEintrag> liste;
    try {
        liste = listeVeranstaltungen(c.MainProgramPath, [this](const QString& t) { ansicht_.fortschritt(t); });
    } catch (const MeetIoError& e) {
        log(e.meldung().simplified(), ltError);
    }
    sortiereVeranstaltungen(liste, MeetSpalte::Datum, true);
    const int wahl = auswahl.waehle(liste);
    if (wahl < 0 || wahl >= liste.size()) {
        ansicht_.hinweis(QStringLiteral("Keine Veranstaltung gewählt!"), 'I');
        return false;
    }
    oeffne(liste[wahl].pfad, liste[wahl].name);
    return status_ == 3;
}

void DovrakSteuerung::oeffne(const QString& meet, const QString& name) {
    TConfig c;
    ReadSettings(c);
    OffeneVeranstaltung v;
    try {
        v = oeffneVeranstaltung(QDir::cleanPath(meet), name, c.FileAccess);
    } catch (const MeetIoError& e) {
        ansicht_.hinweis(e.meldung(), 'E');
        log(e.meldung().simplified(), ltError);
        return;
    }
    veranstaltung_ = v;
    setStatus(3);
    log(QStringLiteral("Veransaltung ") + v.meet, ltLog);
    ansicht_.titelSetzen(QStringLiteral("ZUV-Dovrak: ") + v.name);
    annahme_.setzeVeranstaltung(v.meet, v.wettkaempfe);
    if (timy_) ansicht_.timyFenster(timy_.get(), v.meet);
    ansicht_.laufListenAuffrischen(true);
}

EventTitleRecord DovrakSteuerung::wettkampf(int nr) const {
    TConfig c;
    ReadSettings(c);
    try {
        return annahme_.wettkampf(nr, c);
    } catch (const MeetIoError&) {
        return EventTitleRecord{};
    }
}

int DovrakSteuerung::wettkampfNachLabel(const QString& label) const {
    const QString l = StripBlanks(label);
    if (l.isEmpty()) return 0;
    TConfig c;
    ReadSettings(c);
    try {
        if (c.FileAccess) return FindEventByLabel(meet(), l);
        return FindEventByLabelInList(l, veranstaltung_.wettkaempfe, int(veranstaltung_.wettkaempfe.size()));
    } catch (const MeetIoError&) {
        return 0;
    }
}

int DovrakSteuerung::streckeVon(int wk) const {
    TConfig c;
    ReadSettings(c);
    try {
        if (c.FileAccess) return GetEventDistance(meet(), wk);
    } catch (const MeetIoError&) {
        return 0;
    }
    return wk >= 1 && wk <= veranstaltung_.strecken.size() ? veranstaltung_.strecken[wk - 1] : 0;
}

int DovrakSteuerung::wettkampfAnzahl() const {
    TConfig c;
    ReadSettings(c);
    try {
        if (c.FileAccess) return GetEventCount(meet());
    } catch (const MeetIoError&) {
        return 0;
    }
    return int(veranstaltung_.wettkaempfe.size());
}

int DovrakSteuerung::laufAnzahl(int wk) const {
    TConfig c;
    ReadSettings(c);
    // A heat file that cannot be read (or is cut inside its last heat) is the caller's
    // error: as no heats, the next heat would be taken from the next event.
    if (c.FileAccess) return GetHeatCount(meet(), wk);
    return wk >= 1 && wk <= veranstaltung_.laeufe.size() ? veranstaltung_.laeufe[wk - 1] : 0;
}

void DovrakSteuerung::zeitExportieren(const LaufZeit& zeit) {
    TConfig c;
    ReadSettings(c);
    LaufExport* e = annahme_.laufExport();
    if (!c.WebExportEnabled || !e) return;
    const EventTitleRecord wk = wettkampf(zeit.wettkampf);
    for (const WebExportServerBlock& s : c.WebExportServer)
        if (!s.Server.isEmpty()) e->starteZeit(s, zeit, wk, meet());
}

// ---------------------------------------------------------------- buttons

bool DovrakSteuerung::rennenAbfragen(int von, int bis) {
    for (int r = von; r <= bis; ++r) {
        if (answerState_ == 0 && protokoll_ && protokoll_->rennenAnfordern(r)) {
            log(QStringLiteral("Anfrage: Swimming data"), ltLog);
            log(QStringLiteral("Angefordert wird Race: ") + ZeroPad(r, 4), ltLog);
        }
        if (!warteAufAntwort(3)) {
            log(QStringLiteral("Anlage antwortet nicht!"), ltError);
            answerState_ = 0;
            if (protokoll_) protokoll_->pufferLeeren();
            portPufferLeeren();
            return false;
        }
    }
    return true;
}

void DovrakSteuerung::setzeLaufExport(LaufExport* e) { annahme_.setzeExport(e); }

bool DovrakSteuerung::manuellExportieren(int wk, int lauf) { return annahme_.manuellExportieren(wk, lauf); }

bool DovrakSteuerung::zeitKorrigieren(int wk, int lauf, int bahn, int runde, uint32_t ms) {
    LaufzeitenSatz satz;
    try {
        if (!ReadColRecord(meet(), wk, lauf, satz)) return false;
    } catch (const MeetIoError& e) {
        log(e.meldung().simplified(), ltError);
        return false;
    }
    if (bahn < 1 || bahn > 10 || runde < 1 || runde > 60) return false;
    satz.bahn(bahn).Rundenzeit[size_t(runde - 1)] = ms;
    annahme_.StoreHeat(satz, true);
    return true;
}

void DovrakSteuerung::datenAendern(int wk, int lauf) {
    LaufzeitenSatz alt;
    try {
        if (!QFileInfo::exists(resolvePath(joinPath(meet(), colDateiName(wk)))) || !ReadColRecord(meet(), wk, lauf, alt)) {
            ansicht_.hinweis(QStringLiteral("Datei nicht gefunden!"), 'E');
            return;
        }
        LaufzeitenSatz neu = alt;
        bool kopieren = false;
        int code = 0;
        for (;;) {
            kopieren = false;
            if (!ansicht_.frageLaufNummern(0, kopieren, neu)) return;
            code = CompareWithStoredHeat(meet(), neu);
            if (code != 2) break;
            neu = alt;
        }
        if (code == 0) return;
        QString fehler;
        if (!aendereGespeichertenLauf(meet(), alt, neu, kopieren, &fehler)) {
            log(fehler.simplified(), ltError);
            ansicht_.hinweis(fehler, 'E');
        }
    } catch (const MeetIoError& e) {
        log(e.meldung().simplified(), ltError);
        ansicht_.hinweis(e.meldung(), 'E');
    }
    ansicht_.laufListenAuffrischen(false);
}

void DovrakSteuerung::wettkampffolgeSenden() {
    if (protokoll_ && status_ == 3) protokoll_->wettkampffolgeSenden();
}

void DovrakSteuerung::exportNotizSenden(const QString& host, int port, const QString& text) {
    QHostAddress ziel(host);
    if (ziel.isNull()) {
        const QHostInfo info = QHostInfo::fromName(host);
        if (!info.addresses().isEmpty()) ziel = info.addresses().first();
    }
    if (ziel.isNull() || port <= 0 || port > 65535 ||
        udp_.writeDatagram(text.toLatin1(), ziel, quint16(port)) < 0)
        log(QStringLiteral("Exportnotiz an %1:%2 nicht gesendet").arg(host).arg(port), ltWarning);
}

// ---------------------------------------------------------------- Timy

void DovrakSteuerung::BuildTimyHeat(TTimyTimeCollector& s) {
    if (!s.HasTimes()) return;
    LaufzeitenSatz satz;
    try {
        if (!setzeWettkampfUndLauf(satz, s.wettkampf, s.lauf)) return;
        // Read from the meet files whatever the file access setting says.
        const EventTitleRecord wk = ReadEventTitle(meet(), s.wettkampf);
        satz.BahnenBelegt = uint8_t(std::min<int>(wk.Bahnen, 10));
        satz.Runden = uint8_t(std::clamp((wk.Zwischenzeiten + 1) * std::max<int>(wk.Staffelteilnehmer, 1), 1, 60));
        satz.Rennen = 0;
        satz.Strecke = int16_t(GetEventDistance(meet(), s.wettkampf));
        satz.Erstellt = alsTagesZahl(QDateTime::currentDateTime());
        for (int b = 1; b <= 10; ++b) {
            bool zeit = false;
            for (int k = 1; k <= 60; ++k) {
                const uint32_t t = s.GetLaneTime(b, k);
                satz.bahn(b).Rundenzeit[size_t(k - 1)] = t;
                zeit = zeit || t != 0;
            }
            satz.bahn(b).Kennung = zeit ? 1 : 0;
        }
        AssignPlaces(satz);
    } catch (const MeetIoError& e) {
        log(e.meldung().simplified(), ltError);
        return;
    }
    annahme_.StoreHeat(satz, false);
}

// ---------------------------------------------------------------- heat store helpers

bool aendereGespeichertenLauf(const QString& meet, const LaufzeitenSatz& alt, const LaufzeitenSatz& neu, bool kopieren,
                              QString* fehler) {
    const bool gleich = alt.Wettkampf == neu.Wettkampf && alt.Lauf == neu.Lauf;
    if (neu.Wettkampf != 0 && neu.Lauf != 0) {
        if (!WriteColRecord(meet, neu, fehler)) return false;
    } else if (kopieren) {
        return true;
    }
    if (kopieren || gleich) return true;
    bool einziger = false;
    if (!DeleteColRecord(meet, alt, einziger, fehler)) return false;
    if (einziger) {
        const QString datei = resolvePath(joinPath(meet, colDateiName(alt.Wettkampf)));
        if (!QFile::remove(datei)) {
            if (fehler) *fehler = QStringLiteral("%1 kann nicht gelöscht werden.").arg(datei);
            return false;
        }
    }
    return true;
}

namespace {

QStringList nachWertSortiert(QStringList l) {
    std::sort(l.begin(), l.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return l;
}

} // namespace

QStringList gespeicherteWettkaempfe(const QString& meet) {
    QStringList out;
    const QString ordner = dovrakUnterordner(meet, false);
    if (ordner.isEmpty()) return out;
    for (const QString& name : QDir(ordner).entryList(QDir::Files)) {
        if (!name.startsWith(QLatin1String("WK"), Qt::CaseInsensitive) || !name.endsWith(QLatin1String(".col"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int nr = name.mid(2, name.size() - 6).toInt(&ok);
        if (ok && nr >= 1 && nr <= 255) out << ZeroPad(nr, 3);
    }
    out.removeDuplicates();
    return nachWertSortiert(out);
}

QStringList gespeicherteLaeufe(const QString& meet, int wettkampf) {
    QStringList out;
    const QString datei = resolvePath(joinPath(meet, colDateiName(wettkampf)));
    if (!QFileInfo::exists(datei)) return out;
    const RecordFile<LaufzeitenSatz> f(datei);
    for (const LaufzeitenSatz& s : mitWiederholung([&] { return f.readAll(); })) out << ZeroPad(s.Lauf, 2);
    return nachWertSortiert(out);
}

} // namespace wellar::dovrak
