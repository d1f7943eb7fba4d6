#include "tables/notes/TvlRelationClasseSimulation.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlSimulation.h"

namespace tvl {

namespace {

constexpr const char* kTag = ".RCS";
constexpr const char* kAbonne = "RelationsClasseSimulation";
constexpr int kNumeroTable = 54;
constexpr int kCompteur = 51;
constexpr uint32_t kIndexClasse = 2, kIndexSimulation = 3, kIndexFichier = 4;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Simulations_, Classes_;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
RelationClasseSimulation& C() { return Courant<RelationClasseSimulation>(*Unite); }
uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationClasseSimulation*>(m);
    r.Ident = LireU32(d);
    r.Simulation = NumeroDepuisIdentLu(Simulations_, LireU32(d + 4));
    r.Classe = NumeroDepuisIdentLu(Classes_, LireU32(d + 8));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationClasseSimulation*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Simulations_, r.Simulation), d + 4);
    EcrireU32(IdentPourDisque(Classes_, r.Classe), d + 8);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<RelationClasseSimulation>(t);
    StockageDefinirIndex(t, kIndexClasse, 2, true);
    StockageDefinirPartieCle(t, kIndexClasse, 1, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexClasse, 2, &b.Simulation, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexSimulation, 2, true);
    StockageDefinirPartieCle(t, kIndexSimulation, 1, &b.Simulation, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexSimulation, 2, &b.Classe, 4, ComparerCardinal);
}

bool ProprietaireConnu(uint32_t simulation) {
    uint32_t proprietaire = 0;
    SurEnregistrement(UniteSimulations(), simulation, [&] { proprietaire = SimulationCourante().Proprietaire; });
    return proprietaire != 0;
}

// A teacher's file read back: only the links of a simulation taken with its owner are made again.
// A link the base already holds is left as it is.
void InsererLu(void* m, uint32_t identFichier) {
    const RelationClasseSimulation lu = *static_cast<const RelationClasseSimulation*>(m);
    if (ModeTransfert) {
        if (lu.Simulation == 0 || !ProprietaireConnu(lu.Simulation)) return;
        if (CreerRelationClasseSimulation(lu.Classe, lu.Simulation))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, C().Ident);
        return;
    }
    std::memcpy(Unite->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(T());
    VerifierChargementBase(kTag);
}

// From the key the buffer holds, while the first part stays the same; `placer` moves the other
// table onto the link's other end.
template <class Placer>
bool ParcourirLiens(uint32_t index, uint32_t premier, Placer placer, RappelRelationClasseSimulation rappel, void* donnees) {
    if (!T() || premier == 0) return false;
    TPositionSauvee position(T());
    const bool parClasse = index == kIndexClasse;
    C().Classe = parClasse ? premier : 0;
    C().Simulation = parClasse ? 0 : premier;
    return ParcourirIndex(
        T(), index, true, false, [&] { return (parClasse ? C().Classe : C().Simulation) == premier; }, [] { return true; },
        [&] {
            placer();
            return rappel(donnees);
        });
}

void SupprimerLiensDeClasse(uint32_t classe) {
    TTableStockage* t = UniteClasses().Table();
    if (!t) return;
    TPositionSauvee position(t);
    if (!StockageAllerAuRecord(t, classe)) return;
    ClasseParcourirSimulations(
        [](void*) {
            SupprimerRelationClasseSimulation();
            return false;
        },
        nullptr);
}

} // namespace

DescriptionTable DescriptionRelationsClasseSimulation() {
    DescriptionTable d;
    DecrireEnregistrement<RelationClasseSimulation>(d);
    d.Tag = kTag;
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kCompteur;
    d.OctetCommande = 0x3D;
    d.TailleDisque = kTailleRelationClasseSimulation;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleRelationClasseSimulation, Decoder}};
    d.Coder = Coder;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexFichier;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteRelationsClasseSimulation() { return *Unite; }
RelationClasseSimulation& RelationClasseSimulationCourante() { return C(); }
TVL_DEFINIR_FAMILLE(RelationsClasseSimulation, *Unite)

void RelationsClasseSimulationDefinir() { Unite->DefinirTable(); }
void RelationsClasseSimulationLiberer() { Unite->LibererTable(); }
void RelationsClasseSimulationDeclarer() { Unite->DeclarerTable(); }
void RelationsClasseSimulationSauver(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite->Enregistrer(flux, idents); }

uint32_t RelationsClasseSimulationTailleDisque(uint32_t nombre) { return nombre * kTailleRelationClasseSimulation; }
void RelationsClasseSimulationMettreAJourDernierIdent() {
    if (T()) Unite->AjusterDernierIdent();
}
bool RelationsClasseSimulationTrouverParCle(uint32_t cle) { return T() && Unite->TrouverParCleFichier(cle); }

bool RelationClasseSimulationTrouver(uint32_t classe, uint32_t simulation) {
    if (!T()) return false;
    C().Classe = classe;
    C().Simulation = simulation;
    return Unite->Chercher(kIndexClasse);
}

bool CreerRelationClasseSimulation(uint32_t classe, uint32_t simulation) {
    if (!T()) return false;
    RelationClasseSimulation r;
    Unite->InitialiserEnregistrement(&r);
    r.Classe = classe;
    r.Simulation = simulation;
    return Unite->Creer(&r, CM_CREER_RELATIONCLASSESIMULATIONT,
                        [&] { return SimulationExiste(simulation) && EnregistrementExiste(UniteClasses(), classe); });
}

void SupprimerRelationClasseSimulation() {
    if (!T() || Numero() == 0) return;
    Unite->Supprimer(CM_SUPPRIMER_RELATIONCLASSESIMULATION);
}

bool ClasseParcourirSimulations(RappelRelationClasseSimulation rappel, void* donnees) {
    return ParcourirLiens(
        kIndexClasse, NumeroCourant(UniteClasses()),
        [] {
            if (UniteSimulations().Table()) StockageAllerAuRecord(UniteSimulations().Table(), C().Simulation);
        },
        rappel, donnees);
}

bool SimulationParcourirClasses(RappelRelationClasseSimulation rappel, void* donnees) {
    return ParcourirLiens(
        kIndexSimulation, NumeroCourant(UniteSimulations()),
        [] {
            if (UniteClasses().Table()) StockageAllerAuRecord(UniteClasses().Table(), C().Classe);
        },
        rappel, donnees);
}

void InitialiserRelationsClasseSimulation() {
    Unite = std::make_unique<TUniteTable>(DescriptionRelationsClasseSimulation());
    Unite->Initialiser();
    InscrireUniteTable(kTag, *Unite);
    Simulations_ = VoisineDeUnite(UniteSimulations);
    Classes_ = VoisineDeUnite(UniteClasses);
    EvenementsDe(".CLA").AbonnerSuppression(kAbonne, SupprimerLiensDeClasse);
}

void FinaliserRelationsClasseSimulation() {
    EvenementsEnregistrements.Desabonner(kAbonne);
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
