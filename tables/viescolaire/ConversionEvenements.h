#pragma once
// Opening a base older than 7.0.0.0: its course exclusions, event kinds and pupil events become
// what later versions keep instead (punishments, pupil-file objects and punishment or sanction
// natures, pupil files), then the events' follow-ups become communications, items, punishments and
// sanctions, and every event and exclusion is removed. Each step reads what the earlier ones made
// through the correspondences below, record numbers of this base, kept for the run.
#include <cstdint>
#include <map>

namespace tvl {

struct CorrespondancesEvenementsV7 {
    std::map<uint32_t, uint32_t> ObjetDuType;          // kind -> pupil-file object
    std::map<uint32_t, uint32_t> NaturePunitionDuType; // kind -> punishment nature
    std::map<uint32_t, uint32_t> NatureSanctionDuType; // kind -> sanction nature
    std::map<uint32_t, uint32_t> DossierDeLEvenement;  // event -> pupil file
    std::map<uint32_t, uint32_t> PunitionDeLExclusion; // course exclusion -> punishment
};

// Every exclusion, past or future, becomes a punishment of the exclusion nature, made first when
// the base has none.
void ExclusionsConvertirEnPunitions(CorrespondancesEvenementsV7& c);
// Each kind becomes an object of a pupil-file category, or a punishment or sanction nature, found
// by label or made.
void TypesEvenementConvertirV7(CorrespondancesEvenementsV7& c);
// A base older than 5.0.0.6: an event still waiting for a sending keeps its day at the present
// time; the others go, with their follow-ups.
void EvenementsEleveConvertirV5006();
// Each event whose kind became an object becomes a pupil file of that object.
void EvenementsEleveConvertirEnDossiers(CorrespondancesEvenementsV7& c);
// The events' follow-ups, grouped by event, each through the follow-ups' own conversion; the
// objects and files it makes join the correspondences.
void SuivisEvenementsConvertirV7(CorrespondancesEvenementsV7& c);
// Every pupil event (with what hangs on it) and every course exclusion.
void EvenementsEtExclusionsSupprimerTous();

// The whole run, in that order, for a base read from a file older than 7.0.0.0.
void EvenementsAnciensConvertir();

} // namespace tvl
