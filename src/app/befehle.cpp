#include "befehle.h"

#include "hinweis.h"
#include "meet.h"
#include "sperren.h"

namespace wellar {

namespace {

// Disables the main window for the lifetime of the object.
class Fenstersperre {
public:
    Fenstersperre(const Befehlsumgebung& u, bool an) : u_(u), an_(an && u.fensterAktiv) {
        if (an_) u_.fensterAktiv(false);
    }
    ~Fenstersperre() { freigeben(); }
    void freigeben() {
        if (!an_) return;
        an_ = false;
        u_.fensterAktiv(true);
    }
    Fenstersperre(const Fenstersperre&) = delete;
    Fenstersperre& operator=(const Fenstersperre&) = delete;

private:
    const Befehlsumgebung& u_;
    bool an_;
};

// Holds the client marker or the meet lock; released explicitly, or at the latest
// when the object goes.
class Befehlssperre {
public:
    Befehlssperre(Meet* meet, Sperrmodus modus) : meet_(meet), modus_(meet ? modus : Sperrmodus::Frei) {}
    ~Befehlssperre() {
        try {
            freigeben();
        } catch (...) {
        }
    }
    Befehlssperre(const Befehlssperre&) = delete;
    Befehlssperre& operator=(const Befehlssperre&) = delete;

    // False when the lock is refused (the lock routine has said why).
    bool nimm() {
        if (modus_ == Sperrmodus::Frei) return true;
        if (PruefeSperre(*meet_)) return false;
        gehalten_ = modus_ == Sperrmodus::Registriert ? MeldeClientAn(*meet_) : SperreAnwendung(*meet_);
        return gehalten_;
    }
    void freigeben() {
        if (!gehalten_) return;
        gehalten_ = false;
        if (modus_ == Sperrmodus::Registriert) MeldeClientAb(*meet_);
        else GibSperreFrei(*meet_);
    }

private:
    Meet* meet_;
    Sperrmodus modus_;
    bool gehalten_ = false;
};

void merke(std::exception_ptr& erster) {
    if (!erster) erster = std::current_exception();
}

} // namespace

Befehlsausgang fuehreBefehlAus(const Befehlsumgebung& u, const Befehlsart& art, const std::function<void()>& dialoge,
                               const std::function<void()>& danach) {
    std::exception_ptr fehler;
    bool abgelehnt = false;
    {
        Fenstersperre fenster(u, art.fensterAus);
        try {
            Befehlssperre sperre(u.meet, art.sperre);
            if (!sperre.nimm()) {
                abgelehnt = true;
            } else {
                try {
                    if (dialoge) dialoge();
                } catch (...) {
                    merke(fehler);
                }
                if (art.datenpruefung && u.datenpruefung) {
                    try {
                        u.datenpruefung(art.startnummern);
                    } catch (...) {
                        merke(fehler);
                    }
                }
                try {
                    sperre.freigeben();
                } catch (...) {
                    merke(fehler);
                }
            }
        } catch (...) {
            // Taking the lock itself failed (for example TEMP is missing).
            merke(fehler);
        }
        fenster.freigeben();
    }
    if (abgelehnt) return Befehlsausgang::Abgelehnt;
    if (!fehler && danach) {
        try {
            danach();
        } catch (...) {
            merke(fehler);
        }
    }
    if (fehler) {
        zeigeBefehlsfehler(fehler);
        return Befehlsausgang::Fehler;
    }
    return Befehlsausgang::Fertig;
}

void zeigeBefehlsfehler(std::exception_ptr fehler) {
    if (!fehler) return;
    try {
        std::rethrow_exception(fehler);
    } catch (const MeetIoError& e) {
        zeigeFehler(e.meldung());
    } catch (const std::exception& e) {
        zeigeFehler(QStringLiteral("Es ist ein Fehler aufgetreten:\n\n") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        zeigeFehler(QStringLiteral("Es ist ein unbekannter Fehler aufgetreten."));
    }
}

bool mitFehlermeldung(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (...) {
        zeigeBefehlsfehler(std::current_exception());
        return false;
    }
}

} // namespace wellar
