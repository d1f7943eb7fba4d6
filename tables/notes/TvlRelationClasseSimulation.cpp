/*
 * Stores the links between classes and simulations as a record table with one link per pair, and
 * walks them from either end. The unit built by InitialiserRelationsClasseSimulation holds the
 * table and its current record, and the other functions work through that shared cursor. On disk a
 * link names its two ends by ident, in memory by record number, and the decoder and coder
 * translate through the neighbouring tables. Searches and walks first write a key into the current
 * record, then follow an index. Initialisation must come before any use, and it also subscribes to
 * class deletions so that a deleted class takes its links with it.
 */
#include "tables/notes/TvlRelationClasseSimulation.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlSimulation.h"

namespace tvl {

namespace {

constexpr const char* kTagRelationClasseSimulation = ".RCS";
constexpr const char* kAbonneRelationClasseSimulation = "RelationsClasseSimulation";
constexpr int kNumeroTableRelationClasseSimulation = 54;
constexpr int kCompteurRelationClasseSimulation = 51;
// Index 2 orders the links by class then simulation, index 3 by simulation then class, and index 4
// is the one declared for the file key.
constexpr uint32_t kIndexClasseRelationClasseSimulation = 2, kIndexSimulation = 3, kIndexFichierRelationClasseSimulation = 4;

std::unique_ptr<TUniteTable> UniteRelationClasseSimulation;
// They translate between the idents written on disk and the record numbers held in memory, and are
// filled by the initialisation.
TableVoisine Simulations_, ClassesRelationClasseSimulation_;

TTableStockage* T_RelationClasseSimulation() { return UniteRelationClasseSimulation ? UniteRelationClasseSimulation->Table() : nullptr; }
RelationClasseSimulation& C_RelationClasseSimulation() { return Courant<RelationClasseSimulation>(*UniteRelationClasseSimulation); }
uint32_t NumeroRelationClasseSimulation() { return T_RelationClasseSimulation() ? StockageNumeroRecordCourant(T_RelationClasseSimulation()) : 0; }

// The 12 bytes are the ident at 0, the simulation's ident at 4 and the class's ident at 8. The
// coder must keep the same offsets.
bool DecoderRelationClasseSimulation(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationClasseSimulation*>(m);
    r.Ident = LireU32(d);
    r.Simulation = NumeroDepuisIdentLu(Simulations_, LireU32(d + 4));
    r.Classe = NumeroDepuisIdentLu(ClassesRelationClasseSimulation_, LireU32(d + 8));
    return true;
}

void CoderRelationClasseSimulation(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationClasseSimulation*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Simulations_, r.Simulation), d + 4);
    EcrireU32(IdentPourDisque(ClassesRelationClasseSimulation_, r.Classe), d + 8);
}

void DefinirIndexRelationClasseSimulation(TTableStockage* t) {
    // The key parts point into the current record itself, which is why a search begins by writing
    // the wanted values there.
    const auto& b = EnregistrementCourant<RelationClasseSimulation>(t);
    StockageDefinirIndex(t, kIndexClasseRelationClasseSimulation, 2, true);
    StockageDefinirPartieCle(t, kIndexClasseRelationClasseSimulation, 1, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexClasseRelationClasseSimulation, 2, &b.Simulation, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexSimulation, 2, true);
    StockageDefinirPartieCle(t, kIndexSimulation, 1, &b.Simulation, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexSimulation, 2, &b.Classe, 4, ComparerCardinal);
}

// The owner stays 0 when the simulation cannot be reached, so an unknown simulation and one
// without an owner give the same answer.
bool ProprietaireConnu(uint32_t simulation) {
    uint32_t proprietaire = 0;
    SurEnregistrement(UniteSimulations(), simulation, [&] { proprietaire = SimulationCourante().Proprietaire; });
    return proprietaire != 0;
}

// A teacher's file read back: only the links of a simulation taken with its owner are made again.
// A link the base already holds is left as it is.
void InsererLuRelationClasseSimulation(void* m, uint32_t identFichier) {
    // Copied first, so the values read stay the same whatever the searches and the creation below
    // do to the table's current record.
    const RelationClasseSimulation lu = *static_cast<const RelationClasseSimulation*>(m);
    if (ModeTransfert) {
        if (lu.Simulation == 0 || !ProprietaireConnu(lu.Simulation)) return;
        // The file's ident is matched to the base's ident only after a successful creation, when
        // the new link is the current record.
        if (CreerRelationClasseSimulation(lu.Classe, lu.Simulation))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationClasseSimulation, identFichier, C_RelationClasseSimulation().Ident);
        return;
    }
    // An ordinary load puts the record in as it was read, ident included, without the existence
    // checks that CreerRelationClasseSimulation makes.
    std::memcpy(UniteRelationClasseSimulation->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(T_RelationClasseSimulation());
    VerifierChargementBase(kTagRelationClasseSimulation);
}

// From the key the buffer holds, while the first part stays the same; `placer` moves the other
// table onto the link's other end.
template <class Placer>
bool ParcourirLiensRelationClasseSimulation(uint32_t index, uint32_t premier, Placer placer, RappelRelationClasseSimulation rappel, void* donnees) {
    // Record number 0 means no current class or simulation, so there is nothing to walk.
    if (!T_RelationClasseSimulation() || premier == 0) return false;
    TPositionSauvee position(T_RelationClasseSimulation());
    const bool parClasse = index == kIndexClasseRelationClasseSimulation;
    // The other end is set to 0, below any record number, so the walk starts before the first
    // link. With class 7 the key is (7, 0): links (7, 3) and (7, 9) are visited, and (8, 1) ends
    // the walk.
    C_RelationClasseSimulation().Classe = parClasse ? premier : 0;
    C_RelationClasseSimulation().Simulation = parClasse ? 0 : premier;
    return ParcourirIndex(
        T_RelationClasseSimulation(), index, true, false, [&] { return (parClasse ? C_RelationClasseSimulation().Classe : C_RelationClasseSimulation().Simulation) == premier; }, [] { return true; },
        [&] {
            placer();
            return rappel(donnees);
        });
}

// The walk of a class's simulations starts from the current class, so the classes cursor is moved
// to the given class and put back on leaving.
void SupprimerLiensDeClasse(uint32_t classe) {
    TTableStockage* t = UniteClasses().Table();
    if (!t) return;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, classe)) return;
    ClasseParcourirSimulations(
        [](void*) {
            // Answering false carries the walk on to the next link after the deletion.
            SupprimerRelationClasseSimulation();
            return false;
        },
        nullptr);
}

} // namespace

DescriptionTable DescriptionRelationsClasseSimulation() {
    DescriptionTable d;
    DecrireEnregistrement<RelationClasseSimulation>(d);
    d.Tag = kTagRelationClasseSimulation;
    d.NumeroTable = kNumeroTableRelationClasseSimulation;
    d.EmplacementCompteur = kCompteurRelationClasseSimulation;
    d.OctetCommande = 0x3D;
    d.TailleDisque = kTailleRelationClasseSimulation;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationClasseSimulation, DecoderRelationClasseSimulation}};
    d.Coder = CoderRelationClasseSimulation;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexRelationClasseSimulation;
    d.IndexCleFichier = kIndexFichierRelationClasseSimulation;
    d.InsererLu = InsererLuRelationClasseSimulation;
    return d;
}

TVL_DEFINIR_UNITE(RelationClasseSimulation, RelationsClasseSimulation, RelationClasseSimulationCourante, *UniteRelationClasseSimulation)

void RelationsClasseSimulationDefinir() { UniteRelationClasseSimulation->DefinirTable(); }
void RelationsClasseSimulationLiberer() { UniteRelationClasseSimulation->LibererTable(); }
void RelationsClasseSimulationDeclarer() { UniteRelationClasseSimulation->DeclarerTable(); }
void RelationsClasseSimulationSauver(FluxBase& flux, const std::vector<uint32_t>* idents) { UniteRelationClasseSimulation->Enregistrer(flux, idents); }

uint32_t RelationsClasseSimulationTailleDisque(uint32_t nombre) { return nombre * kTailleRelationClasseSimulation; }
void RelationsClasseSimulationMettreAJourDernierIdent() {
    if (T_RelationClasseSimulation()) UniteRelationClasseSimulation->AjusterDernierIdent();
}
bool RelationsClasseSimulationTrouverParCle(uint32_t cle) { return T_RelationClasseSimulation() && UniteRelationClasseSimulation->TrouverParCleFichier(cle); }

// On success the link found is the current one, ready for SupprimerRelationClasseSimulation.
bool RelationClasseSimulationTrouver(uint32_t classe, uint32_t simulation) {
    if (!T_RelationClasseSimulation()) return false;
    C_RelationClasseSimulation().Classe = classe;
    C_RelationClasseSimulation().Simulation = simulation;
    return UniteRelationClasseSimulation->Chercher(kIndexClasseRelationClasseSimulation);
}

bool CreerRelationClasseSimulation(uint32_t classe, uint32_t simulation) {
    if (!T_RelationClasseSimulation()) return false;
    RelationClasseSimulation r;
    UniteRelationClasseSimulation->InitialiserEnregistrement(&r);
    r.Classe = classe;
    r.Simulation = simulation;
    // The condition is checked by the creation itself: both ends must exist. The unique indexes
    // allow a pair only once.
    return UniteRelationClasseSimulation->Creer(&r, CM_CREER_RELATIONCLASSESIMULATIONT,
                        [&] { return SimulationExiste(simulation) && EnregistrementExiste(UniteClasses(), classe); });
}

void SupprimerRelationClasseSimulation() {
    // Without a current link there is nothing to delete, and the call does nothing.
    if (!T_RelationClasseSimulation() || NumeroRelationClasseSimulation() == 0) return;
    UniteRelationClasseSimulation->Supprimer(CM_SUPPRIMER_RELATIONCLASSESIMULATION);
}

bool ClasseParcourirSimulations(RappelRelationClasseSimulation rappel, void* donnees) {
    return ParcourirLiensRelationClasseSimulation(
        kIndexClasseRelationClasseSimulation, NumeroCourant(UniteClasses()),
        [] {
            // The simulations cursor is moved for the callback and is not put back here, so a
            // caller that needs its old place must save it.
            if (UniteSimulations().Table()) StockageAllerAuRecord(UniteSimulations().Table(), C_RelationClasseSimulation().Simulation);
        },
        rappel, donnees);
}

bool SimulationParcourirClasses(RappelRelationClasseSimulation rappel, void* donnees) {
    return ParcourirLiensRelationClasseSimulation(
        kIndexSimulation, NumeroCourant(UniteSimulations()),
        [] {
            if (UniteClasses().Table()) StockageAllerAuRecord(UniteClasses().Table(), C_RelationClasseSimulation().Classe);
        },
        rappel, donnees);
}

void InitialiserRelationsClasseSimulation() {
    ConstruireUnite(UniteRelationClasseSimulation, DescriptionRelationsClasseSimulation());
    Simulations_ = VoisineDeUnite(UniteSimulations);
    ClassesRelationClasseSimulation_ = VoisineDeUnite(UniteClasses);
    // Only class deletions are subscribed to here, under a name that the finalisation uses to
    // unsubscribe.
    EvenementsDe(".CLA").AbonnerSuppression(kAbonneRelationClasseSimulation, SupprimerLiensDeClasse);
}

void FinaliserRelationsClasseSimulation() {
    // Unsubscribed before the unit goes, so a later class deletion no longer calls into this
    // table.
    EvenementsEnregistrements.Desabonner(kAbonneRelationClasseSimulation);
    UniteRelationClasseSimulation.reset();
}

} // namespace tvl
