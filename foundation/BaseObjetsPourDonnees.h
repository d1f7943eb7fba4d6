#pragma once
// Ce que les couches de données demandent à la base d'objets (objectdb), posé par objectdb à son
// démarrage. Chaque défaut est celui d'un programme sans base d'objets.
#include <functional>
#include <string>

#include "foundation/ChaineRessource.h"
#include "foundation/Domaine.h"

namespace tvl {

class TObjet;
// Sans base d'objets, aucun paramètre n'est un ensemble : lève EInvalidCast.
TypeDomaineHebdomadaire SemainesSansFiltre(TObjet* parametre);

struct BaseObjetsPourDonnees {
    // Les semaines que garde une copie filtrée de tableau de semaines : celles du paramètre
    // d'assignation, qui doit être un TParametreEnsemble ; lève EInvalidCast pour tout autre objet.
    std::function<TypeDomaineHebdomadaire(TObjet* parametre)> SemainesDuFiltre = SemainesSansFiltre;
    // Le texte d'une chaîne de ressource : celui du dictionnaire de traduction ; par défaut, le
    // texte compilé.
    std::function<std::string(const TChaineRessource& r)> ChargerChaineRessource = TexteCompileRessource;
};
extern BaseObjetsPourDonnees BaseObjetsDonnees;

} // namespace tvl
