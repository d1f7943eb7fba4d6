/*
 * Holds in one global structure the simulations the connected user may see, the classes as
 * columns, and the subjects with their coefficients for the selected simulation. The selection is
 * a row number in the sorted simulation list, so whatever rebuilds that list has to find the row
 * again, as creation and duplication do here. The coefficient lines are built from the selection
 * and must be rebuilt when it changes. Edits to coefficients and classes go through the ownership
 * test first, then write to the record store.
 */
#include "marks/examens/TvlAffResultatSimulationDefinition.h"

#include <algorithm>
#include <cstdio>

#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/services/TvlService.h"
#include "tables/notes/TvlSimulation.h"

namespace tvl {

DonneesDefinitionSimulations DefinitionSimulations;

namespace {

constexpr uint32_t kIndexNomClasses = 2, kIndexLibelleMatieres = 2;

DonneesDefinitionSimulations& D_AffResultatSimulationDefinition() { return DefinitionSimulations; }

// A missing record gives 0xFFFFFFFF rather than 0, because 0 is a real owner value: simulations
// with it are listed for everyone.
uint32_t ProprietaireDe(uint32_t simulation) {
    const auto s = LireEnregistrement<Simulation>(simulation);
    return s ? s->Proprietaire : 0xFFFFFFFF;
}

std::string NomDe(uint32_t simulation) {
    const auto s = LireEnregistrement<Simulation>(simulation);
    return s ? s->Nom.Texte() : std::string();
}

// The coefficient of the simulation for the subject, 0 when none; the table left on it.
uint32_t ChercherCoefficient(uint32_t simulation, uint32_t matiere) {
    struct R {
        uint32_t Matiere, Trouve = 0;
    } r{matiere};
    // The walk stops at the first record of the subject, which is what leaves the table on it.
    SimulationParcourirCoefficientsGenerauxDe(
        simulation,
        [](void* p) {
            auto* x = static_cast<R*>(p);
            if (CoefficientGeneralCourant().Matiere != x->Matiere) return false;
            x->Trouve = NumeroCourant(UniteCoefficientsGeneraux());
            return true;
        },
        &r);
    return r.Trouve;
}

} // namespace

// Both 0 and 1 become 0 here; a higher number is returned unchanged.
uint32_t ProfesseurConnecteSimulations() { return ProfesseurConnecte <= 1 ? 0 : ProfesseurConnecte; }

bool SimulationModifiable(uint32_t simulation) {
    return simulation != 0 && ProprietaireDe(simulation) == ProfesseurConnecte;
}

// Wider than the right to modify: when the connected number is 0 or 1 the owner doesn't matter,
// while user 7 can delete only the simulations owned by 7.
bool SimulationSupprimable(uint32_t simulation) {
    return simulation != 0 && (ProfesseurConnecteSimulations() == 0 || ProprietaireDe(simulation) == ProfesseurConnecte);
}

// Number 0 has every class. Any other user must be one of the two ProfPrincipal of the class, and
// a class that can't be read counts as not his.
bool ClasseDeLUtilisateur(uint32_t classe) {
    if (ProfesseurConnecte == 0) return true;
    const auto c = LireEnregistrement<Classe>(classe);
    return c && (c->ProfPrincipal == ProfesseurConnecte || c->ProfPrincipal2 == ProfesseurConnecte);
}

// Rebuilds and sorts the list without touching the selection, which may then designate another
// simulation; callers that need the same one must look up its row again.
void ConstruireSimulationsAffichees() {
    D_AffResultatSimulationDefinition().Simulations.clear();
    if (!UniteSimulations().Table()) return;
    SimulationsParcourir(
        [](void*) {
            const Simulation& s = SimulationCourante();
            if (s.Proprietaire == 0 || s.Proprietaire == ProfesseurConnecte)
                D_AffResultatSimulationDefinition().Simulations.push_back({s.Nom.Texte(), s.Proprietaire, NumeroCourant(UniteSimulations())});
            return false;
        },
        nullptr);
    std::stable_sort(D_AffResultatSimulationDefinition().Simulations.begin(), D_AffResultatSimulationDefinition().Simulations.end(), [](const SimulationAffichee& a, const SimulationAffichee& b) {
        // Owner 0 sorts lowest, so the simulations common to all come before the user's own; names
        // are compared without regard to case within each group.
        if (a.Proprietaire != b.Proprietaire) return a.Proprietaire < b.Proprietaire;
        return win::CompareIgnoreCase1252(a.Nom, b.Nom) < 0;
    });
}

void ConstruireColonnesClassesSimulation(bool extraitesSeulement) {
    D_AffResultatSimulationDefinition().Classes.clear();
    TTableStockage* t = UniteClasses().Table();
    if (!t) return;
    TPositionSauvee g(t);
    for (bool ok = StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1)) {
        // the default empty class, the first record of a base
        if (ClasseEstParDefaut()) continue;
        if (extraitesSeulement && !ClasseCourante().Extraite) continue;
        const uint32_t classe = StockageNumeroRecordCourant(t);
        // The position in the name index is stored as the sort key, and the last field is 1 for a
        // class that isn't the user's. Such columns go to the end, and BasculerClasseSimulation
        // refuses them.
        D_AffResultatSimulationDefinition().Classes.push_back({classe, StockagePositionDuRecord(t, classe, kIndexNomClasses), uint8_t(ClasseDeLUtilisateur(classe) ? 0 : 1)});
    }
    std::sort(D_AffResultatSimulationDefinition().Classes.begin(), D_AffResultatSimulationDefinition().Classes.end(), [](const ColonneClasseSimulation& a, const ColonneClasseSimulation& b) {
        return a.Etrangere != b.Etrangere ? a.Etrangere < b.Etrangere : a.Position < b.Position;
    });
}

// The selection counts from 1: 3 reads Simulations[2]. Zero, or a row past the end after the list
// has shrunk or been freed, means that nothing is selected.
uint32_t SimulationSelectionnee() {
    return D_AffResultatSimulationDefinition().Selection >= 1 && D_AffResultatSimulationDefinition().Selection <= D_AffResultatSimulationDefinition().Simulations.size() ? D_AffResultatSimulationDefinition().Simulations[D_AffResultatSimulationDefinition().Selection - 1].Simulation : 0;
}

// The reverse of SimulationSelectionnee; its 0 for an absent simulation can be stored as the
// selection and reads back as none.
size_t LigneDeSimulation(uint32_t simulation) {
    for (size_t i = 0; i < D_AffResultatSimulationDefinition().Simulations.size(); ++i)
        if (D_AffResultatSimulationDefinition().Simulations[i].Simulation == simulation) return i + 1;
    return 0;
}

// Makes one line per subject found in the extracted services of the simulation's classes, with the
// classes where it occurs. Two nested walks do it, classes then services, and pass their state
// through a pointer because the callbacks capture nothing.
void ConstruireCoefficientsSimulation() {
    D_AffResultatSimulationDefinition().Coefficients.clear();
    const uint32_t simulation = SimulationSelectionnee();
    if (simulation == 0) return;
    struct Etat {
        uint32_t Simulation, Classe = 0;
    } etat{simulation};
    TPositionSauvee gs(UniteSimulations().Table()), gc(UniteClasses().Table()), gv(UniteServices().Table());
    // The walk over the classes takes no simulation and works from the current record, so this
    // move must succeed first.
    if (!StockageAllerAuRecord(UniteSimulations().Table(), simulation)) return;
    SimulationParcourirClasses(
        [](void* p) {
            auto* e = static_cast<Etat*>(p);
            e->Classe = NumeroCourant(UniteClasses());
            ClasseParcourirServices(
                [](void* q) {
                    auto* f = static_cast<Etat*>(q);
                    if (!ServiceCourant().Extrait) return false;
                    const uint32_t matiere = ServiceDonnerMatiere();
                    if (matiere == 0) return false;
                    for (LigneCoefficientSimulation& l : D_AffResultatSimulationDefinition().Coefficients)
                        if (l.Matiere == matiere) {
                            // A class may have several services in one subject but is noted once:
                            // subject 12 with two services in class 3 and one in class 5 gives a
                            // single line with classes 3 and 5.
                            if (std::find(l.Classes.begin(), l.Classes.end(), f->Classe) == l.Classes.end()) l.Classes.push_back(f->Classe);
                            return false;
                        }
                    LigneCoefficientSimulation l;
                    l.Matiere = matiere;
                    l.Position = StockagePositionDuRecord(UniteMatieres().Table(), matiere, kIndexLibelleMatieres);
                    {
                        TPositionSauvee gcg(UniteCoefficientsGeneraux().Table());
                        // Looked up only when the subject's line is created, since the coefficient
                        // belongs to the simulation and the subject, not to the class. It stays 0
                        // when there is none.
                        l.Coefficient = ChercherCoefficient(f->Simulation, matiere);
                    }
                    l.Classes.push_back(f->Classe);
                    D_AffResultatSimulationDefinition().Coefficients.push_back(std::move(l));
                    return false;
                },
                e, true);
            return false;
        },
        &etat);
    std::sort(D_AffResultatSimulationDefinition().Coefficients.begin(), D_AffResultatSimulationDefinition().Coefficients.end(),
              [](const LigneCoefficientSimulation& a, const LigneCoefficientSimulation& b) { return a.Position < b.Position; });
}

// The selection isn't reset, but with the list empty SimulationSelectionnee returns 0.
void LibererDefinitionSimulations() {
    D_AffResultatSimulationDefinition().Simulations.clear();
    D_AffResultatSimulationDefinition().Classes.clear();
    D_AffResultatSimulationDefinition().Coefficients.clear();
}

// The line keeps the record's number, not its value, so each call reads the value afresh; no
// record, or one that can't be read, gives 0.
TNote ValeurCoefficientSimulation(const LigneCoefficientSimulation& ligne) {
    if (ligne.Coefficient == 0) return 0;
    const auto c = LireEnregistrement<CoefficientGeneral>(ligne.Coefficient);
    return c ? c->Valeur : 0;
}

// Creates, modifies or deletes the record depending on whether one exists and whether the value is
// 0. The index counts from 0 in the coefficient lines, which must have been built for the present
// selection: the simulation is read now, while the line dates from the last build.
bool AppliquerCoefficientSimulation(size_t i, TNote valeur) {
    const uint32_t simulation = SimulationSelectionnee();
    if (i >= D_AffResultatSimulationDefinition().Coefficients.size() || !SimulationModifiable(simulation)) return false;
    LigneCoefficientSimulation& l = D_AffResultatSimulationDefinition().Coefficients[i];
    TTableStockage* t = UniteCoefficientsGeneraux().Table();
    TPositionSauvee g(t);
    if (l.Coefficient == 0) {
        // a coefficient of 0 is never stored
        if (valeur == 0) return true;
        if (!CoefficientGeneralCreer(l.Matiere, simulation, 0, 0, valeur, 1)) return false;
        // Creation leaves the new record current. Its number must be kept in the line, or the next
        // edit would create a second one.
        l.Coefficient = StockageNumeroRecordCourant(t);
        return true;
    }
    if (!StockageAllerAuRecord(t, l.Coefficient)) return false;
    if (valeur != 0) return CoefficientGeneralModifierValeur(valeur);
    CoefficientGeneralSupprimer();
    // Back to 0, so that a later value creates a record instead of looking for the deleted one.
    l.Coefficient = 0;
    return true;
}

// The row counts from 1, as the selection does, but the column from 0. The coefficient lines
// aren't rebuilt here, although the subjects they list depend on the classes linked to the
// simulation.
bool BasculerClasseSimulation(size_t ligne, size_t colonne) {
    if (ligne < 1 || ligne > D_AffResultatSimulationDefinition().Simulations.size()) return false;
    const uint32_t simulation = D_AffResultatSimulationDefinition().Simulations[ligne - 1].Simulation;
    if (colonne >= D_AffResultatSimulationDefinition().Classes.size() || !SimulationModifiable(simulation) || D_AffResultatSimulationDefinition().Classes[colonne].Etrangere) return false;
    const uint32_t classe = D_AffResultatSimulationDefinition().Classes[colonne].Classe;
    TPositionSauvee g(UniteRelationsClasseSimulation().Table());
    if (RelationClasseSimulationTrouver(classe, simulation)) {
        // Deletes the relation that the successful search has just made current.
        SupprimerRelationClasseSimulation();
        return true;
    }
    return CreerRelationClasseSimulation(classe, simulation);
}

// Tries numbers from 1 until a creation succeeds: base "Essai" with an empty suffix gives "Essai
// 01", then "Essai 02". Returns false once kEssaisNomsSimulation attempts have failed.
bool CreerNouvelleSimulation(const std::string& base, const std::string& suffixe) {
    for (int n = 1; n <= kEssaisNomsSimulation; ++n) {
        char numero[16];
        std::snprintf(numero, sizeof numero, "%.2d", n);
        if (CreerSimulation(ProfesseurConnecteSimulations(), base + " " + numero + suffixe)) {
            // The number is taken before the rebuild, whose walk uses the same table; the row can
            // only be known after the sort.
            const uint32_t nouvelle = NumeroCourant(UniteSimulations());
            ConstruireSimulationsAffichees();
            D_AffResultatSimulationDefinition().Selection = LigneDeSimulation(nouvelle);
            return true;
        }
    }
    return false;
}

bool DupliquerSimulationAffichee(uint32_t source) {
    std::string nom = NomDe(source);
    // Leaves room for a space and one character within 12: "Simulation 01" is cut to "Simulation",
    // and its first copy is named "Simulation a".
    if (nom.size() + 2 > 12) nom.resize(10);
    // "a", "b", ... then the following character codes, up to the last one
    for (int c = 'a'; c <= 255; ++c) {
        // The counter is an int because a char could never pass 255 and end the loop; a refused
        // name moves on to the next character.
        if (DupliquerSimulation(source, nom + " " + char(c))) {
            const uint32_t copie = NumeroCourant(UniteSimulations());
            ConstruireSimulationsAffichees();
            D_AffResultatSimulationDefinition().Selection = LigneDeSimulation(copie);
            return true;
        }
    }
    return false;
}

} // namespace tvl
