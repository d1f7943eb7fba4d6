/*
 * Decides whether the connected teacher may mark a pupil, first by the classes and groups of her
 * courses, then by her services; the place form only converts the place to a date and asks the
 * same question.
 */
#include "tables/viescolaire/ElevesDuProfesseur.h"

#include <optional>

#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

bool ElevePermisAuProfesseurConnecte(uint32_t eleve, double date) {
    // Answered before the pupil is looked at, so even pupil 0 is accepted here.
    if (!ProfesseurIndividuelConnecte()) return true;
    if (eleve == 0 || !UniteEleves().Table()) return false;
    TPositionSauvee position(UniteEleves().Table());
    // The membership tests and the walk of services take no pupil: they read the current one.
    if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) return false;
    const auto dansClasseOuGroupe = [date](uint32_t classe, uint32_t groupe) {
        return (classe != 0 && EleveEstDansClasseALaDate(classe, date)) || (groupe != 0 && EleveEstDansGroupeALaDate(groupe, date));
    };
    for (uint32_t cours : ListerCoursDuProfesseur(ProfesseurConnecte))
        if (const std::optional<Cours> c = LireEnregistrement<Cours>(cours); c && dansClasseOuGroupe(c->Classe, c->Groupe)) return true;
    uint32_t professeur = ProfesseurConnecte;
    // Both bounds are the same date, so only services at that moment count.
    return EleveParcourirServices([](void* p) { return ServiceEstDuProfesseur(*static_cast<uint32_t*>(p)); }, &professeur, date, date);
}

bool ElevePermisALaPlace(uint32_t eleve, uint32_t place) {
    return !ProfesseurIndividuelConnecte() || ElevePermisAuProfesseurConnecte(eleve, ConvertirPlaceEnDateHeure(place, false));
}

} // namespace tvl
