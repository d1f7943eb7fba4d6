/*
 * Lists the pupils whose history flag is set, finds a name's place in the pupils' name order and
 * clears the flag for chosen pupils. All three work on the shared pupils table and put its
 * position back on leaving.
 */
#include "tables/personnes/AnciensEleves.h"

#include <algorithm>

#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {
constexpr uint32_t kIndexNomAnciensEleves = 2;
}

std::vector<AncienEleve> ListerAnciensEleves() {
    std::vector<AncienEleve> v;
    TTableStockage* t = UniteEleves().Table();
    if (!t) return v;
    TPositionSauvee position(t);
    ParcourirNumeros(t, [&] {
        const Eleve& e = EleveCourant();
        // The record is a buffer that the next step of the walk overwrites, so the texts are
        // copied out here.
        if (e.Historique) {
            AncienEleve a;
            a.Eleve = StockageNumeroRecordCourant(t);
            a.Nom = e.Nom.Texte();
            a.Prenom = e.Prenom.Texte();
            a.Naissance = e.DateNaissance;
            a.Sortie = e.DateSortie;
            v.push_back(std::move(a));
        }
        return false;
    });
    // Positions count all pupils, current ones included, so the list may hold 4 and then 9. They
    // are looked up after the walk, which keeps the index search from moving the table under it.
    for (AncienEleve& a : v) a.Position = PositionDansIndex(UniteEleves(), a.Eleve, kIndexNomAnciensEleves);
    std::sort(v.begin(), v.end(), [](const AncienEleve& a, const AncienEleve& b) { return a.Position < b.Position; });
    return v;
}

uint32_t PositionNomAncienEleve(const std::string& nom) {
    TTableStockage* t = UniteEleves().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    if (!ElevesTrouverParNomSeul(nom)) return 0;
    return StockagePositionCourante(t, kIndexNomAnciensEleves);
}

uint32_t ReintegrerAnciensEleves(const std::set<uint32_t>& eleves) {
    TTableStockage* t = UniteEleves().Table();
    if (!t || eleves.empty()) return 0;
    uint32_t nombre = 0;
    {
        TCrochetTable crochet;
        TPositionSauvee position(t);
        for (uint32_t eleve : eleves)
            // read inside the bracket, after the other stations' changes
            if (eleve != 0 && StockageAllerAuRecord(t, eleve) && EleveCourant().Historique && ModifierHistoriqueEleve(false)) ++nombre;
    }
    // Nothing is marked when no pupil changed.
    if (nombre > 0) FichierBaseDonnees.MarquerBaseModifiee();
    return nombre;
}

} // namespace tvl
