/*
 * Gathers the record numbers a teacher's data covers, then rewrites the extracted marks of the
 * services, classes and groups to match. The walks fill sets in memory through callbacks that
 * receive them as an untyped pointer. No mark changes until the sets are complete, and the final
 * pass goes over whole tables, so a record outside the sets loses its mark there without a
 * separate clearing.
 */
#include "tables/personnes/DonneesProfesseur.h"

#include <set>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

struct MarquesDonneesProfesseur {
    std::set<uint32_t> Services, Classes, Groupes;
};

// A 0 in Classe or Groupe means none and stays out of the sets.
void NoterService(MarquesDonneesProfesseur& m, uint32_t numero, const Service& s) {
    m.Services.insert(numero);
    if (s.Classe) m.Classes.insert(s.Classe);
    if (s.Groupe) m.Groupes.insert(s.Groupe);
}

bool NoterServiceCourant(void* donnees) {
    NoterService(*static_cast<MarquesDonneesProfesseur*>(donnees), StockageNumeroRecordCourant(UniteServices().Table()), ServiceCourant());
    return false;
}

// Here `donnees` is a bare set of numbers, not a MarquesDonneesProfesseur as in
// NoterServiceCourant: passing the wrong one compiles and corrupts memory.
bool NoterClasseCourante(void* donnees) {
    static_cast<std::set<uint32_t>*>(donnees)->insert(StockageNumeroRecordCourant(UniteClasses().Table()));
    return false;
}

// Every record of the table gets the mark its number has in the set.
template <class Poser> void AppliquerDonneesProfesseur(TTableStockage* t, const std::set<uint32_t>& marques, Poser poser) {
    if (!t) return;
    TPositionSauvee position(t);
    // The numbers are collected before any change, so `poser` never modifies a record while the
    // walk is under way.
    std::vector<uint32_t> numeros;
    ParcourirNumeros(t, [&] {
        numeros.push_back(StockageNumeroRecordCourant(t));
        return false;
    });
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(t, n)) poser(marques.count(n) != 0);
}

} // namespace

void MarquerDonneesProfesseur(uint32_t professeur, bool classesPrincipales, bool classesActives) {
    TTableStockage* services = UniteServices().Table();
    TTableStockage* classes = UniteClasses().Table();
    // Without services or classes the old marks stay as they were; a missing groups table is
    // accepted, AppliquerDonneesProfesseur passing over it.
    if (!services || !classes) return;
    MarquesDonneesProfesseur m;
    ProfesseurParcourirServices(professeur, NoterServiceCourant, &m);
    std::set<uint32_t> ajoutees;
    if (classesPrincipales) ProfesseurParcourirClassesPrincipales(professeur, NoterClasseCourante, &ajoutees);
    if (classesActives) {
        TPositionSauvee position(classes);
        ParcourirNumeros(classes, [&] {
            const Classe& c = ClasseCourante();
            if (c.Active && !c.Historique && c.Nom.Longueur > 0) ajoutees.insert(StockageNumeroRecordCourant(classes));
            return false;
        });
    }
    if (!ajoutees.empty()) {
        TPositionSauvee position(services);
        ParcourirNumeros(services, [&] {
            const Service& s = ServiceCourant();
            if (ajoutees.count(s.Classe)) NoterService(m, StockageNumeroRecordCourant(services), s);
            return false;
        });
        // A class without any service was noted by no NoterService call, so the added classes are
        // put in directly.
        m.Classes.insert(ajoutees.begin(), ajoutees.end());
    }
    // The setter runs only on a difference, so a record already right is not written.
    AppliquerDonneesProfesseur(services, m.Services, [](bool marque) {
        if ((ServiceCourant().Extrait != 0) != marque) ServiceMettreExtrait(marque);
    });
    AppliquerDonneesProfesseur(classes, m.Classes, [](bool marque) {
        if ((ClasseCourante().Extraite != 0) != marque) ModifierExtraiteClasse(marque);
    });
    AppliquerDonneesProfesseur(UniteGroupes().Table(), m.Groupes, [](bool marque) {
        if ((GroupeCourant().Extrait != 0) != marque) GroupeMettreExtrait(marque);
    });
}

} // namespace tvl
