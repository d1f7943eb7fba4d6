/*
 * Builds the plan of the former absence module from a fixed table of headings and a look into the
 * folder. PreparerPlanModuleAbsences turns each row of the table into a heading and asks
 * FichierDuDossier for each file the row names; the answer sets Present and feeds the count of
 * files found. The files themselves are not opened.
 */
#include "imports/PlanModuleAbsences.h"

#include <cctype>
#include <filesystem>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

namespace {

struct RubriqueModule {
    const char* Cle; // the heading's name
    const char* Obligatoire;
    const char* Optionnel; // or null
};

// In the module's reading order.
constexpr RubriqueModule kRubriquesModule[] = {
    {"ImpPlanModuleConstantes", "TVL_CONSTANTE.DBF", nullptr},
    {"ImpPlanModuleJoursFeries", "TVL_JOURFERIE.DBF", nullptr},
    {"ImpPlanModuleLettresType", nullptr, "TVL_LETTRE.DBF"},
    {"ImpPlanModuleSMSType", nullptr, "TVL_SMS.DBF"},
    {"ImpPlanModuleAbsence", "TVL_ABSENCE.DBF", "TVL_MOTIFABS.DBF"},
    {"ImpPlanModuleRetard", "TVL_RETARD.DBF", "TVL_MOTIFRET.DBF"},
    {"ImpPlanModuleDispense", "TVL_DISPENSE.DBF", nullptr},
    {"ImpPlanModuleSuivis", "TVL_SUIVIS.DBF", nullptr},
};

std::string MajusculesPlanModule(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

std::string FichierDuDossier(const std::string& dossier, const std::string& nom) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (dossier.empty()) return {};
    const std::string cherche = MajusculesPlanModule(nom);
    // A folder that cannot be read sets ec and ends the loop, so it gives the same empty result as
    // a folder without the file. Should the name be there twice in different cases, the first one
    // met is returned.
    for (fs::directory_iterator i(win::NativePath(dossier), ec), fin; !ec && i != fin; i.increment(ec)) {
        std::error_code ef;
        if (i->is_regular_file(ef) && MajusculesPlanModule(i->path().filename().string()) == cherche)
            return win::ProgramPath(i->path().string()).value_or(std::string());
    }
    return {};
}

PlanImport PreparerPlanModuleAbsences(const std::string& dossier) {
    PlanImport plan;
    auto composant = [&](const char* nom) {
        ComposantPlan c;
        c.Nom = nom;
        c.Present = !FichierDuDossier(dossier, nom).empty();
        if (c.Present) ++plan.FichiersTrouves;
        return c;
    };
    for (const RubriqueModule& m : kRubriquesModule) {
        RubriquePlan r;
        r.Nom = TraduireCle(m.Cle);
        r.Categorie = 6;
        if (m.Obligatoire) r.Obligatoires.push_back(composant(m.Obligatoire));
        // A heading with just an optional file has an empty mandatory list, so Incomplete() is
        // false for it whatever the folder holds.
        r.Requise = m.Obligatoire != nullptr;
        if (m.Optionnel) r.Optionnels.push_back(composant(m.Optionnel));
        plan.Rubriques.push_back(std::move(r));
    }
    return plan;
}

} // namespace tvl
