#pragma once
// What a base older than 7.0.0.0 made of an event's follow-up: communications and their items in
// the pupil file made from the event, or, for an event that became no file, a detention, the course
// exclusion's punishment or a sanction, each in a file of its own when the event had several
// follow-ups. The events' and kinds' conversions come first; the caller reads the event and its
// kind and gives them here, then records the mappings it is handed.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

// The event a follow-up of kind 2 is about, as the earlier conversions left it.
struct EvenementSuiviV7 {
    uint32_t Eleve = 0, Agent = 0; // record numbers
    double Date = 0;
    std::string Texte;
    bool Publie = false;
    std::string LibelleGenre;      // its kind's label
    uint32_t NatureSanction = 0;   // the sanction nature its kind became; 0: none
    uint32_t Dossier = 0;          // the pupil file made from it; 0: none
    uint32_t NombreSuivis = 0;
};

// The mappings the conversion makes, each as (pupil-file object or file) record number.
struct CorrespondancesSuiviV7 {
    std::function<void(uint32_t objet)> GenreVersObjet = [](uint32_t) {};
    std::function<void(uint32_t dossier)> EvenementVersDossier = [](uint32_t) {};
};

void SuiviEvenementConvertirV7(const Suivi& suivi, const EvenementSuiviV7& evenement, const CorrespondancesSuiviV7& correspondances);

} // namespace tvl
