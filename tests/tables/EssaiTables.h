#pragma once
// Test helpers of the table units: a fresh current base, and a recorder of the bracket, journal and
// base-modified calls.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GardeCrochet.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Commandes.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/OrdresReseau.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/UniteTable.h"

namespace essai {

// Orders are carried out in the test itself, through a fresh local interlocutor made current.
inline void InstallerInterlocuteurLocal() {
    using namespace tvl;
    TGestionnaireTypesInterlocuteur::Finaliser();
    auto* i = new TInterlocuteurReseau(TGestionnaireTypesInterlocuteur::TypeInterlocuteur(TTypeInterlocuteur::Classe()), nullptr);
    i->Comportement = TComportementLocal::Classe();
    TGestionnaireTypesInterlocuteur::DefinirInterlocuteurCourant(i);
}

// The tables' reset puts the supervisor question back to its default, but the users base installs
// it at its start: what the program installed is taken before the first test and put back after
// each reset, so a test never runs without it because of the tests before it.
class CablageProgramme : public ::testing::Environment {
public:
    void SetUp() override { Superviseur() = tvl::CoquilleDonnees.EstSuperviseurConnecte; }
    static tvl::TEstSuperviseurConnecte& Superviseur() {
        static tvl::TEstSuperviseurConnecte installe = tvl::CoquilleDonnees.EstSuperviseurConnecte;
        return installe;
    }
};
inline ::testing::Environment* const kCablageProgramme = ::testing::AddGlobalTestEnvironment(new CablageProgramme);

inline void ReinitialiserCrochets() {
    tvl::ReinitialiserCrochetsTables();
    tvl::ReinitialiserReseauTables();
    tvl::CoquilleDonnees.EstSuperviseurConnecte = CablageProgramme::Superviseur();
}
inline void PreparerBase() {
    ReinitialiserCrochets();
    tvl::LibererTables();
}
// Teacher records up to that number, for a teacher of the base to log in as it.
inline void ProfesseursJusquA(uint32_t numero) {
    while (tvl::UniteProfesseurs().Compter() < numero)
        if (!tvl::CreerProfesseur("PROF" + std::to_string(tvl::UniteProfesseurs().Compter() + 1), "")) {
            ADD_FAILURE() << "teacher " << tvl::UniteProfesseurs().Compter() + 1 << " not created";
            return;
        }
}
inline void RendreBase() {
    tvl::LibererTables();
    ReinitialiserCrochets();
}

// Records "V<depth>" at each bracket opening (with the depth of the command stack), "S<op>/<key>:n<count>"
// at each journal call (with the table's record count at that moment), "M" for the base marked
// modified, "D<depth>" at each closing; " |" after each outermost closing.
class Journal {
public:
    Journal() {
        texte_.clear();
        profondeur_ = 0;
        tvl::ReseauTables.Verrouiller = [](bool, uint8_t) {
            ++profondeur_;
            Ajouter("V" + std::to_string(tvl::ProfondeurPileCommandes()));
            return true;
        };
        tvl::ReseauTables.Deverrouiller = [](bool) {
            Ajouter("D" + std::to_string(tvl::ProfondeurPileCommandes()));
            if (--profondeur_ == 0) texte_ += " |";
        };
        tvl::ReseauTables.Signaler = [](uint8_t op, int32_t, uint32_t cle) {
            Ajouter("S" + std::to_string(op) + "/" + std::to_string(cle) + ":n" + std::to_string(Compte()));
        };
        tvl::FichierBaseDonnees.MarquerBaseModifiee = [] { Ajouter("M"); };
    }
    ~Journal() { Observee = nullptr; }
    std::string Texte() const { return texte_.substr(texte_.empty() ? 0 : 1); }
    static inline tvl::TUniteTable* Observee = nullptr;

private:
    GardeCrochet<tvl::OperationsReseauTables> reseau_{tvl::ReseauTables};
    GardeCrochet<std::function<void()>> marque_{tvl::FichierBaseDonnees.MarquerBaseModifiee};
    static uint32_t Compte() { return Observee ? Observee->Compter() : 0; }
    static void Ajouter(const std::string& s) { texte_ += " " + s; }
    static inline std::string texte_;
    static inline int profondeur_ = 0;
};

// The base's hour grid with only these weekdays worked (Monday first), as the base file's header
// gives it; the header's answer is put back when this goes.
class JoursOuvresGrille {
public:
    explicit JoursOuvresGrille(const std::array<uint8_t, 7>& ouverts) {
        tvl::GrilleLibelles g = tvl::GrilleCourante();
        g.JoursOuvres = ouverts;
        tvl::FichierBaseTables.GrilleHeures = [g] { return g; };
    }

private:
    GardeCrochet<std::function<tvl::GrilleLibelles()>> garde_{tvl::FichierBaseTables.GrilleHeures};
};

} // namespace essai
