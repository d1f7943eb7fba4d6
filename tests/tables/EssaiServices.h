#pragma once
// Test helpers of the levels, groups and services tables: their seven tables and those of the
// classes, subjects, teachers and pupils they name defined in a fresh base, real records of those,
// the refusals shown to the user, and the commands under which the journal was called.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "recordstore/Commandes.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/services/CrochetsServices.h"
#include "tables/EssaiTables.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/UnitesServices.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"

namespace essai {

// Real records of the tables the services name, the table defined first when it is not; in a table
// still empty, record k gets the Ident 1000 + k, as the tests' disk records spell them.
inline void DecalerIdentsSiVide(tvl::TUniteTable& u) {
    if (!u.Table()) u.DefinirTable();
    if (u.Compter() == 0) tvl::CompteurIdent(u.Description().EmplacementCompteur) = 1000;
}
inline void CreerClassesEssai(const std::vector<std::string>& noms) {
    DecalerIdentsSiVide(tvl::UniteClasses());
    for (const std::string& nom : noms) EXPECT_TRUE(tvl::CreerClasse(nom)) << nom;
}
inline void CreerProfesseursEssai(const std::vector<std::string>& noms) {
    DecalerIdentsSiVide(tvl::UniteProfesseurs());
    for (const std::string& nom : noms) EXPECT_TRUE(tvl::CreerProfesseur(nom, "")) << nom;
}
// Subjects by label and code, without a reference subject unless one is given beside them.
inline void CreerMatieresEssai(const std::vector<std::pair<std::string, std::string>>& libellesEtCodes,
                               const std::vector<uint32_t>& metaMatieres = {}) {
    DecalerIdentsSiVide(tvl::UniteMatieres());
    for (size_t k = 0; k < libellesEtCodes.size(); ++k)
        EXPECT_TRUE(tvl::CreerMatiere(libellesEtCodes[k].first, libellesEtCodes[k].second, k < metaMatieres.size() ? metaMatieres[k] : 0, 0, false))
            << libellesEtCodes[k].first;
}
// Pupils "ELEVE 1" to "ELEVE n", in no class.
inline void CreerElevesEssai(uint32_t nombre) {
    DecalerIdentsSiVide(tvl::UniteEleves());
    for (uint32_t k = tvl::UniteEleves().Compter() + 1; k <= nombre; ++k) {
        tvl::Eleve r;
        tvl::ElevesInitialiserEnregistrement(r);
        r.Nom.Affecter("ELEVE " + std::to_string(k));
        EXPECT_TRUE(tvl::UniteEleves().Creer(&r, tvl::CM_CREER_ELEVE)) << k;
    }
}
// n of each, named by their number.
inline void CreerVoisinsServices(uint32_t classes, uint32_t matieres, uint32_t professeurs, uint32_t eleves) {
    auto noms = [](const char* prefixe, uint32_t n) {
        std::vector<std::string> v;
        for (uint32_t k = 1; k <= n; ++k) v.push_back(prefixe + std::to_string(k));
        return v;
    };
    CreerClassesEssai(noms("C", classes));
    std::vector<std::pair<std::string, std::string>> m;
    for (const std::string& libelle : noms("MATIERE ", matieres)) m.push_back({libelle, ""});
    CreerMatieresEssai(m);
    CreerProfesseursEssai(noms("PROF", professeurs));
    CreerElevesEssai(eleves);
}

class BaseServices {
    // The services' reset empties these, the program's subscriptions to the services' events with them.
    GardeCrochet<tvl::TEvenementsEnregistrements> evenements_{tvl::EvenementsEnregistrements};
    GardeCrochet<tvl::ControlesPourDonnees> controles_{tvl::ControlesDonnees};

public:
    BaseServices() {
        PreparerBase();
        tvl::ReinitialiserCrochetsServices();
        for (const char* tag : {".NIV", ".GRO", ".MTM", ".SSM", ".RNM", ".SER", ".RGE", ".CLA", ".MAT", ".PRO", ".ELE"})
            tvl::UniteParTag(tag)->DefinirTable();
        tvl::ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { Messages.push_back(texte); };
    }
    ~BaseServices() {
        tvl::ReinitialiserCrochetsServices();
        RendreBase();
    }
    std::vector<std::string> Messages;
};

// The outermost command running at each journal call, as its code.
class JournalCommandes {
public:
    JournalCommandes() {
        Codes().clear();
        tvl::ReseauTables.Verrouiller = [](bool, uint8_t) { return true; };
        tvl::ReseauTables.Deverrouiller = [](bool) {};
        tvl::ReseauTables.Signaler = [](uint8_t, int32_t, uint32_t) { Codes().push_back(tvl::NomCommandeEmpilee(1)); };
    }
    ~JournalCommandes() { tvl::ReinitialiserReseauTables(); }
    // True when every journal call ran under that command (and there was one); "" for none.
    static std::string Seul() {
        if (Codes().empty()) return "";
        for (const std::string& c : Codes())
            if (c != Codes().front()) return "plusieurs";
        return Codes().front();
    }
    static void Vider() { Codes().clear(); }
    static std::vector<std::string>& Codes() {
        static std::vector<std::string> codes;
        return codes;
    }
};

inline std::string Nom(uint32_t code) { return code ? tvl::NomDeCommande(code) : ""; }

} // namespace essai
