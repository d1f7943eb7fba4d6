#pragma once
// What the import source chooser shows of an import plan: one row per heading (kind of data), in
// plan order, with its mandatory and optional components and whether each is there; and how the
// chooser judges from it whether the import can start. The plan itself belongs to the source's
// importer; this is the chooser's reading of it, taken again after every folder or choice change.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tvl {

struct ComposantPlan {
    std::string Nom;
    std::string Description;
    bool Present = false; // a file found in the folder; a heading that is not missing
    bool Fichier = true;  // else another heading of the plan
};

struct RubriquePlan {
    std::string Nom;
    uint8_t Categorie = 0; // 0 to 6, also its colour
    bool Choisie = true;
    bool Depliee = false;
    bool Requise = false;
    std::vector<ComposantPlan> Obligatoires, Optionnels;
    uint32_t Element = 0; // its row in the import file list, 0 for a plan kept by the chooser

    // A mandatory component is missing.
    bool Incomplete() const;
    // It has a mandatory link (to a component, or as the component of another heading).
    bool LienObligatoire() const { return Requise; }
    size_t Manquants(bool obligatoires) const;
};

struct PlanImport {
    std::vector<RubriquePlan> Rubriques;
    // The files of the plan found in the folder, each counted once.
    uint32_t FichiersTrouves = 0;

    bool Vide() const { return Rubriques.empty(); }
};

// The plan as the import file list holds it (tables/ElementsImport.h): its groups in creation
// order, each with its strong and weak components, the group's present mark as its chosen mark and
// a build list's groups expanded.
PlanImport LirePlanElementsImport();
// The group's present mark set or cleared in the list, as a click on its chosen mark does.
void ChoisirElementImport(uint32_t element, bool choisi);

// The files that no chosen heading uses: the import takes them as absent.
std::set<std::string> FichiersNonChoisis(const PlanImport& plan);

// The row's height in the plan list: 20 pixels, or 20 per line of its longer file list when the
// heading is expanded.
int HauteurRubriquePlan(const RubriquePlan& r);

// What the bottom of the chooser shows for a plan. An empty key keeps the label's current text.
struct EtatChoixSource {
    bool PartielleVisible = false;
    std::string ClePartielle;
    bool TrouveeVisible = false;
    std::string CleTrouvee;
    bool BoutonActif = false;
};

// The former absence module's constants file: without it no import can start.
inline constexpr char kFichierConstantesModule[] = "TVL_CONSTANTE.DBF";

// The judgment of the plan at a folder or choice change: mode 7 is the former absence module's,
// whose constants file is essential; choix is the mode's choice flags (0: no data chosen).
EtatChoixSource JugerPlanImport(const PlanImport& plan, uint8_t mode, uint8_t choix);

} // namespace tvl
