/*
 * Answers two questions about one pupil: which years his history covers, and which reference
 * subjects those years and his present services bring in. Both go through record walks whose
 * callbacks receive a CollecteParamHisto as an untyped pointer and fill its sets, so duplicates
 * vanish and values come out ascending. MatieresParamHisto then filters the collected subjects by
 * teacher and sorts them; the year list it filters on has the form AnneesParamHisto returns.
 */
#include "tables/notes/DonneesParamHisto.h"

#include <algorithm>
#include <optional>
#include <set>

#include "tables/UniteTable.h"
#include "tables/notes/TvlAffNoteHistorique.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

namespace {

// AnneesRetenues is borrowed from the caller and must be set before RappelMetaHistoriqueParamHisto
// runs, since that callback dereferences it unchecked.
struct CollecteParamHisto {
    std::set<int32_t> Annees;
    const std::vector<int32_t>* AnneesRetenues = nullptr;
    std::set<uint32_t> Metas;
};

bool RappelAnneeParamHisto(void* donnees) {
    static_cast<CollecteParamHisto*>(donnees)->Annees.insert(int32_t(HistoriqueCourant().Annee));
    return false;
}

bool RappelMetaHistoriqueParamHisto(void* donnees) {
    auto* c = static_cast<CollecteParamHisto*>(donnees);
    const EnregistrementHistorique& h = HistoriqueCourant();
    if (h.MetaMatiere != 0 && std::find(c->AnneesRetenues->begin(), c->AnneesRetenues->end(), int32_t(h.Annee)) != c->AnneesRetenues->end())
        c->Metas.insert(h.MetaMatiere);
    return false;
}

bool RappelMetaServiceParamHisto(void* donnees) {
    const Service& s = ServiceCourant();
    if (!s.Principal) return false;
    // The reference subject hangs on the service's subject, so an unreadable subject or a zero
    // MetaMatiere adds nothing.
    if (const std::optional<Matiere> m = LireEnregistrement<Matiere>(s.Matiere); m && m->MetaMatiere != 0)
        static_cast<CollecteParamHisto*>(donnees)->Metas.insert(m->MetaMatiere);
    return false;
}

// An unreadable pupil gives false, so AnneesParamHisto still adds the current year for him.
bool EleveHistoriqueParamHisto(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    return e && e->Historique != 0;
}

} // namespace

// the year the archiving stamps and the follow-up shows as the current one
int32_t AnneeCouranteHistorique() { return int32_t(SuiviPluriannuelAnneeCourante()); }

std::vector<int32_t> AnneesParamHisto(uint32_t eleve, int32_t nombre) {
    CollecteParamHisto c;
    if (eleve != 0) SurEleve(eleve, [&] { EleveParcourirHistoriques(RappelAnneeParamHisto, &c, -1, false); });
    if (eleve != 0 && !EleveHistoriqueParamHisto(eleve)) c.Annees.insert(AnneeCouranteHistorique());
    // The extra one leaves room for the current year beside the history years.
    if (nombre <= 0) nombre = int32_t(HistoriquesCompterAnnees()) + 1;
    std::vector<int32_t> annees(c.Annees.begin(), c.Annees.end());
    // The size test keeps end() - nombre inside the vector. With 2019 to 2022 and nombre 2, the
    // two oldest go and 2021 and 2022 remain.
    if (annees.size() > size_t(nombre)) annees.erase(annees.begin(), annees.end() - nombre);
    return annees;
}

std::vector<LigneParamHisto> MatieresParamHisto(uint32_t eleve, const std::vector<int32_t>& annees, uint32_t professeur) {
    std::vector<LigneParamHisto> lignes;
    if (eleve == 0) return lignes;
    CollecteParamHisto c;
    c.AnneesRetenues = &annees;
    const CalendrierBase calendrier = LireCalendrier();
    SurEleve(eleve, [&] {
        EleveParcourirHistoriques(RappelMetaHistoriqueParamHisto, &c, -1, false);
        // The year filter does not apply here: main services of the school year count even when
        // `annees` lacks that year.
        EleveParcourirServices(RappelMetaServiceParamHisto, &c, calendrier.PremierJour, calendrier.DernierJour);
    });
    uint32_t classe = 0;
    bool principal = false;
    if (professeur != 0) {
        classe = LireClasseEleveEntreDates(eleve, calendrier.PremierJour, calendrier.DernierJour);
        const std::optional<Classe> k = LireEnregistrement<Classe>(classe);
        principal = k && (k->ProfPrincipal == professeur || k->ProfPrincipal2 == professeur);
    }
    for (uint32_t meta : c.Metas) {
        const std::optional<MetaMatiere> m = LireEnregistrement<MetaMatiere>(meta);
        if (!m) continue;
        // A head of the class skips the teaching test; without a connected teacher, neither test
        // applies.
        if (professeur != 0 && !principal && !ProfesseurEnseigneMetaMatiereEleve(professeur, meta, eleve, classe)) continue;
        LigneParamHisto l;
        l.MetaMatiere = meta;
        l.Ordre = m->Ordre;
        l.Affichee = m->AfficheeHistorique != 0;
        l.Nom = m->Nom.Texte();
        lignes.push_back(l);
    }
    std::sort(lignes.begin(), lignes.end(), [](const LigneParamHisto& a, const LigneParamHisto& b) {
        if (a.Affichee != b.Affichee) return a.Affichee;
        // Read unsigned, -1 becomes 4294967295 and so sorts after the other orders.
        if (a.Ordre != b.Ordre) return uint32_t(a.Ordre) < uint32_t(b.Ordre);
        return a.MetaMatiere < b.MetaMatiere;
    });
    return lignes;
}

} // namespace tvl
