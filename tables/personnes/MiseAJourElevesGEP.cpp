/*
 * Links the result of a GEP import to the pupils table: lists the base pupils left out of the
 * files, extracts the new ones, and deletes or archives those chosen. Pupils are designated by
 * Ident in the caller's LongSet but by record number in the vectors, and SupprimerElevesHorsGEP
 * converts from one to the other. The two reading functions restore the table's cursor.
 */
#include "tables/personnes/MiseAJourElevesGEP.h"

#include <algorithm>

#include "objectdb/TableauIndices.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {
constexpr uint32_t kIndexIdentiteElevesGEP = 2; // name, first name, birth date
}

std::vector<AncienEleveGEP> LireElevesHorsGEP(const LongSet& elevesHorsGEP) {
    // Each pupil is paired with his position in the identity index, so sorting on that number
    // gives the index's own name order without comparing texts.
    std::vector<std::pair<uint32_t, AncienEleveGEP>> v;
    TTableStockage* t = UniteEleves().Table();
    if (!t) return {};
    TPositionSauvee position(t);
    for (uint32_t i = 1; i <= elevesHorsGEP.Nombre; ++i) {
        const uint32_t ident = elevesHorsGEP[i];
        SurEleveParIdent(ident, [&] {
            AncienEleveGEP a;
            a.Eleve = NumeroEleveCourant();
            a.Ident = ident;
            a.Nom = EleveCourant().Nom.Texte();
            a.Prenom = EleveCourant().Prenom.Texte();
            a.ADesDonnees = EleveADesDonneesParHandle(a.Eleve);
            v.push_back({StockagePositionDuRecord(t, a.Eleve, kIndexIdentiteElevesGEP), a});
        });
    }
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AncienEleveGEP> r;
    for (auto& p : v) r.push_back(std::move(p.second));
    return r;
}

uint32_t ExtraireNouveauxElevesGEP(const std::vector<NouvelEleveGEP>& nouveaux) {
    TTableStockage* t = UniteEleves().Table();
    if (!t) return 0;
    TTableauIndices eleves;
    {
        TPositionSauvee position(t);
        for (const NouvelEleveGEP& n : nouveaux) {
            // The names pass through a record's own fields, so the comparison uses the form a
            // stored pupil has, limited to 25 characters.
            Eleve cle{};
            cle.Nom.Affecter(n.Nom);
            cle.Prenom.Affecter(n.Prenom);
            // the search stops on the nearest pupil: only the exact identity counts
            if (ElevesTrouverParNomPrenomDate(n.Nom, n.Prenom, n.DateNaissance) && EleveCourant().Nom.Texte() == cle.Nom.Texte() &&
                EleveCourant().Prenom.Texte() == cle.Prenom.Texte() && EleveCourant().DateNaissance == n.DateNaissance)
                eleves.Ajouter(NumeroEleveCourant());
        }
    }
    // Called even when nobody matched, the extraction then being given an empty array; only a
    // missing pupils table returns earlier and leaves it alone.
    ElevesExtraireTableau(eleves);
    return uint32_t(eleves.NombreElements());
}

std::vector<uint32_t> SupprimerElevesHorsGEP(const std::vector<uint32_t>& eleves, LongSet& elevesHorsGEP) {
    std::vector<uint32_t> gardes;
    LongSet aSupprimer;
    LongSetInitialiser(aSupprimer);
    for (uint32_t e : eleves) {
        // A pupil already gone is skipped, and since his Ident can no longer be read from his
        // record, it is not taken out of the set here.
        if (!EleveExiste(e)) continue;
        // The Ident is read while the record still exists; the deletion comes only after the loop,
        // in one call for all.
        LongSetSupprimer(EleveIdentParHandle(e), elevesHorsGEP);
        // Pupils with school data leave the set as well, but are returned instead of deleted.
        if (EleveADesDonneesParHandle(e)) gardes.push_back(e);
        else LongSetAjouter(e, aSupprimer);
    }
    SupprimerOuArchiverEleves(aSupprimer);
    LongSetLiberer(aSupprimer);
    return gardes;
}

} // namespace tvl
