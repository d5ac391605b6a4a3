#include "teilnehmerlistenoptionen.h"

namespace wellar {

char VersionVon(Listenvariante v) {
    if (istNamensvariante(v)) return 'N';
    if (istMeldevariante(v)) return 'M';
    if (v == Listenvariante::ST) return 'S';
    return 'P';
}

bool istNamensvariante(Listenvariante v) {
    return v == Listenvariante::Name || v == Listenvariante::NameMeldebogen || v == Listenvariante::NameExceptions;
}

bool istMeldevariante(Listenvariante v) {
    return v == Listenvariante::Melde || v == Listenvariante::ME || v == Listenvariante::Meldebogen ||
           v == Listenvariante::Bestaetigung;
}

bool istProtokollvariante(Listenvariante v) { return v == Listenvariante::Pro || v == Listenvariante::ProVerein; }

} // namespace wellar
