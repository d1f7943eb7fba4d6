#pragma once
// A station in consultation takes no change: the consultation chosen at the opening (the base read
// for consultation) or forced since (ConsultationForcee, recordstore/NetBases.h).
namespace tvl {

// The base was opened in consultation and is now open: from then on no change is taken (the checks
// of the opening itself ran before). Cleared when the base is unloaded.
extern bool ReseauConsultationChoisie;

// The station takes no change: its consultation chosen or forced.
bool ReseauEnConsultation();

// True when the change asked must be refused, the consultation message shown once per outermost
// bracket.
bool ReseauRefuserChangement();

} // namespace tvl
