/*
 * Works out what the source chooser shows of a plan: the missing components of a heading, the
 * files no chosen heading uses, the height of a row, and the state of the labels and button at the
 * bottom. The functions read the plan and change nothing in it, so they can be called again after
 * each change of folder or choice. JugerPlanImport builds on Incomplete() and returns at the first
 * case that applies.
 */
#include "imports/PlanImport.h"

#include <algorithm>

namespace tvl {

bool RubriquePlan::Incomplete() const {
    return std::any_of(Obligatoires.begin(), Obligatoires.end(), [](const ComposantPlan& c) { return !c.Present; });
}

size_t RubriquePlan::Manquants(bool obligatoires) const {
    const auto& l = obligatoires ? Obligatoires : Optionnels;
    return size_t(std::count_if(l.begin(), l.end(), [](const ComposantPlan& c) { return !c.Present; }));
}

std::set<std::string> FichiersNonChoisis(const PlanImport& plan) {
    std::set<std::string> ecartes, pris;
    for (const RubriquePlan& r : plan.Rubriques)
        for (const auto* l : {&r.Obligatoires, &r.Optionnels})
            for (const ComposantPlan& c : *l)
                if (c.Fichier) (r.Choisie ? pris : ecartes).insert(c.Nom);
    // A file used by both a chosen and an unchosen heading is in both sets; it is taken out here
    // because the import still needs it.
    for (const std::string& n : pris) ecartes.erase(n);
    return ecartes;
}

int HauteurRubriquePlan(const RubriquePlan& r) {
    if (!r.Depliee) return 20;
    // Three mandatory files and one optional give 60 pixels; the 1 keeps an expanded heading
    // without files at 20.
    return 20 * int(std::max<size_t>({r.Obligatoires.size(), r.Optionnels.size(), 1}));
}

EtatChoixSource JugerPlanImport(const PlanImport& plan, uint8_t mode, uint8_t choix) {
    const bool module = mode == 7;
    EtatChoixSource e;
    const std::string certains = module ? std::string() : std::string(choix ? "EcnBaseGEP1CertainsFichiersSontManquants" : "");
    if (plan.Vide() || plan.FichiersTrouves == 0) {
        e.PartielleVisible = true;
        e.ClePartielle = module ? std::string() : std::string(choix ? "EcnBaseGEP1CertainsFichiersSontManquants" : "EcnBaseGEP1CochezDonneesAImporter");
        return e;
    }
    bool rienChoisi = true, toutLa = true;
    int manquants = 0;
    for (const RubriquePlan& r : plan.Rubriques) {
        if (r.Choisie) {
            rienChoisi = false;
            if (r.Incomplete() && r.LienObligatoire()) ++manquants;
        } else {
            toutLa = false;
        }
        for (const auto* l : {&r.Obligatoires, &r.Optionnels})
            for (const ComposantPlan& c : *l) {
                if (!c.Fichier || c.Present) continue;
                toutLa = false;
                if (module && c.Nom == kFichierConstantesModule) {
                    e.PartielleVisible = true;
                    e.ClePartielle = "EcnBaseGEP1DonneeEssentielleManque";
                    return e;
                }
            }
    }
    if (rienChoisi) {
        e.PartielleVisible = true;
        e.ClePartielle = "EcnBaseGEP1AucuneDonneeSelectionnee";
        return e;
    }
    // Missing mandatory files do not block the start: the button is active from here on, and
    // manquants only decides which label is shown.
    e.BoutonActif = true;
    if (manquants == 0) {
        e.TrouveeVisible = true;
        if (toutLa) e.CleTrouvee = "EcnBaseGEP1RecuperationToutesDonnees";
        return e;
    }
    e.PartielleVisible = true;
    e.ClePartielle = certains;
    return e;
}

} // namespace tvl
