#include <algorithm>
#include <utility>

#include "imports/PlanImport.h"
#include "tables/ElementsImport.h"

namespace tvl {

namespace {

ComposantPlan ComposantLecturePlan(uint32_t n) {
    ComposantPlan c;
    const std::optional<ElementImport> e = ElementImportDe(n);
    if (!e) return c;
    c.Nom = e->Nom.Texte();
    c.Description = e->Libelle.Texte();
    c.Fichier = e->EstFichier != 0;
    c.Present = c.Fichier ? e->Present != 0 : !EstElementManquant(n);
    return c;
}

} // namespace

PlanImport LirePlanElementsImport() {
    PlanImport plan;
    if (!TableElementsImport) return plan;
    std::vector<std::pair<uint32_t, uint32_t>> groupes; // order, row
    ParcourirElementsImport([&](uint32_t n) {
        const std::optional<ElementImport> e = ElementImportDe(n);
        if (e && !e->EstFichier) groupes.emplace_back(e->NumeroOrdre, n);
        return false;
    });
    std::sort(groupes.begin(), groupes.end());
    for (const auto& [ordre, n] : groupes) {
        const ElementImport e = *ElementImportDe(n);
        RubriquePlan r;
        r.Element = n;
        r.Nom = e.Nom.Texte();
        r.Categorie = e.Section;
        r.Choisie = e.Present != 0;
        r.Depliee = e.ListeConstruction != 0;
        r.Requise = EstElementRequis(n);
        CollecterComposants(n);
        // the sets are the chooser's: copied before the components' own queries walk the list
        const std::vector<uint32_t> forts = ComposantsForts(), faibles = ComposantsFaibles();
        for (uint32_t c : forts) r.Obligatoires.push_back(ComposantLecturePlan(c));
        for (uint32_t c : faibles) r.Optionnels.push_back(ComposantLecturePlan(c));
        plan.Rubriques.push_back(std::move(r));
    }
    plan.FichiersTrouves = NombreFichiersTrouves();
    return plan;
}

void ChoisirElementImport(uint32_t element, bool choisi) {
    TTableStockage* t = TableElementsImport;
    if (!t || element == 0) return;
    StockageSauverPosition(t);
    if (StockageAllerAuRecord(t, element)) {
        reinterpret_cast<ElementImport*>(t)->Present = choisi ? 1 : 0;
        StockageModifierRecord(t);
    }
    StockageRestaurerPosition(t);
}

} // namespace tvl
