#include "tables/notes/TvlSimulation.h"

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/Referentiels.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationClasseSimulation.h"

namespace tvl {

namespace {

constexpr const char* kTag = ".SIM";
constexpr int kNumeroTable = 52;
constexpr int kCompteur = 49;
constexpr uint32_t kIndexNom = 2, kIndexFichier = 3;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Professeurs_;
// The owner's ident of the record last decoded, once mapped by a merge (0 when it has no mapping).
uint32_t IdentProprietaireLu = 0;

TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }
Simulation& C() { return Courant<Simulation>(*Unite); }
uint32_t Numero() { return T() ? StockageNumeroRecordCourant(T()) : 0; }

uint32_t ProprietaireDepuisIdent(uint32_t ident) {
    if (ident != 0 && FichierBaseDonnees.CorrespondanceIdentExiste() &&
        !FichierBaseDonnees.TraduireIdentImporte(Professeurs_.Tag, ident))
        ident = 0;
    IdentProprietaireLu = ident;
    return ident != 0 && Professeurs_.NumeroParIdent ? Professeurs_.NumeroParIdent(ident) : 0;
}

bool Decoder28(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Simulation*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Proprietaire = ProprietaireDepuisIdent(LireU32(d + 20));
    r.Drapeau = d[24];
    return true;
}

// The owner's ident on one byte; no flag.
bool Decoder20(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Simulation*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Proprietaire = ProprietaireDepuisIdent(d[17]);
    r.Drapeau = 0;
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Simulation*>(m);
    std::memset(d, 0, kTailleSimulation);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    EcrireU32(IdentPourDisque(Professeurs_, r.Proprietaire), d + 20);
    d[24] = r.Drapeau;
}

void InitialiserChamps(void* m) { static_cast<Simulation*>(m)->Proprietaire = ProfesseurConnecte; }

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Simulation>(t);
    StockageDefinirIndex(t, kIndexNom, 3, true);
    StockageDefinirPartieCle(t, kIndexNom, 1, &b.Drapeau, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexNom, 2, &b.Proprietaire, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexNom, 3, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

std::string Coupe(const std::string& nom) { return nom.substr(0, 12); }

bool ChercherNom(uint8_t drapeau, uint32_t proprietaire, const std::string& nom) {
    if (!T()) return false;
    C().Drapeau = drapeau;
    C().Proprietaire = proprietaire;
    C().Nom.Affecter(Coupe(nom));
    return Unite->Chercher(kIndexNom);
}

// A teacher's file read back: a simulation of a known owner is made again through the mutators
// (the one the owner already has of that name is taken instead), and the idents paired.
void InsererLu(void* m, uint32_t identFichier) {
    const Simulation lu = *static_cast<const Simulation*>(m);
    if (!ModeTransfert) {
        std::memcpy(Unite->Tampon(), &lu, sizeof lu);
        StockageAjouterRecord(T());
        return;
    }
    if (IdentProprietaireLu == 0) return;
    if (lu.Drapeau != 0 && lu.Ident > FichierBaseDonnees.IdentReferenceFichier(kCompteur)) return;
    uint32_t ident = 0;
    if (CreerSimulation(lu.Proprietaire, lu.Nom.Texte()) || ChercherNom(0, lu.Proprietaire, lu.Nom.Texte())) ident = C().Ident;
    if (ident != 0) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, identFichier, ident);
}

// Each coefficient of the source given to the copy, for the ordinary periods and no class; one the
// copy already has of that subject takes the value.
void CopierCoefficients(uint32_t source, uint32_t copie) {
    if (!UniteCoefficientsGeneraux().Table()) return;
    std::vector<std::pair<uint32_t, TNote>> coefficients;
    SimulationParcourirCoefficientsGenerauxDe(
        source,
        [](void* d) {
            static_cast<std::vector<std::pair<uint32_t, TNote>>*>(d)->push_back(
                {CoefficientGeneralCourant().Matiere, CoefficientGeneralCourant().Valeur});
            return false;
        },
        &coefficients);
    for (const auto& [matiere, valeur] : coefficients) {
        bool present = false;
        TPositionSauvee position(UniteCoefficientsGeneraux().Table());
        ParcourirIndex(UniteCoefficientsGeneraux(), 0, [&, m = matiere, v = valeur] {
            if (CoefficientGeneralCourant().Simulation != copie || CoefficientGeneralCourant().Matiere != m) return false;
            present = true;
            CoefficientGeneralModifierValeur(v);
            return true;
        });
        if (!present) CoefficientGeneralCreer(matiere, copie, 0, 0, valeur, 1);
    }
}

bool SupprimerChaque(void*) {
    SupprimerSimulation();
    return false;
}

} // namespace

DescriptionTable DescriptionSimulations() {
    DescriptionTable d;
    DecrireEnregistrement<Simulation>(d);
    d.Tag = kTag;
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = kCompteur;
    d.OctetCommande = 0x3B;
    d.TailleDisque = kTailleSimulation;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleSimulationAncienne, Decoder20, false},
                      {{2, 0, 0, 0}, kTailleSimulation, Decoder28}};
    d.Coder = Coder;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexCleFichier = kIndexFichier;
    d.InsererLu = InsererLu;
    return d;
}

TUniteTable& UniteSimulations() { return *Unite; }
Simulation& SimulationCourante() { return C(); }
TVL_DEFINIR_FAMILLE(Simulations, *Unite)

void SimulationsDefinir() { Unite->DefinirTable(); }
void SimulationsLiberer() { Unite->LibererTable(); }
void SimulationsDeclarer() { Unite->DeclarerTable(); }
void SimulationsSauver(FluxBase& flux, const std::vector<uint32_t>* idents) { Unite->Enregistrer(flux, idents); }

uint32_t SimulationsTailleDisque(uint32_t nombre) { return nombre * kTailleSimulation; }
void SimulationsMettreAJourDernierIdent() {
    if (T()) Unite->AjusterDernierIdent();
}
bool SimulationsTrouverParCle(uint32_t cle) { return T() && Unite->TrouverParCleFichier(cle); }
bool SimulationExiste(uint32_t simulation) { return Unite && EnregistrementExiste(*Unite, simulation); }
bool SimulationAProprietaire(uint32_t simulation) {
    uint32_t proprietaire = 0;
    if (Unite) SurEnregistrement(*Unite, simulation, [&] { proprietaire = C().Proprietaire; });
    return proprietaire != 0;
}

bool CreerSimulation(uint32_t proprietaire, const std::string& nom) {
    if (!T()) return false;
    Simulation r;
    Unite->InitialiserEnregistrement(&r);
    r.Proprietaire = proprietaire;
    r.Nom.Affecter(Coupe(nom));
    return Unite->Creer(&r, CM_CREER_SIMULATION,
                        [&] { return proprietaire == 0 || EnregistrementExiste(UniteProfesseurs(), proprietaire); });
}

bool ModifierLibelleSimulation(const std::string& nom) {
    if (!T() || Numero() == 0) return false;
    return ModifierTexteCourant<12>(*Unite, CM_MODIFIER_LIBELLE_SIMULATION, offsetof(Simulation, Nom), Coupe(nom));
}

bool DupliquerSimulation(uint32_t source, const std::string& nom) {
    if (!CreerSimulation(ProfesseurConnecte, nom)) return false;
    const uint32_t copie = Numero();
    std::vector<uint32_t> classes;
    if (StockageAllerAuRecord(T(), source)) {
        SimulationParcourirClasses(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(RelationClasseSimulationCourante().Classe);
                return false;
            },
            &classes);
        for (uint32_t classe : classes) CreerRelationClasseSimulation(classe, copie);
        CopierCoefficients(source, copie);
    }
    StockageAllerAuRecord(T(), copie);
    return true;
}

void SupprimerSimulation() {
    if (!T() || Numero() == 0) return;
    const uint32_t simulation = Numero();
    Unite->Supprimer(CM_SUPPRIMER_SIMULATION, [simulation] {
        SimulationSupprimerCoefficientsGeneraux(simulation);
        SimulationParcourirClasses(
            [](void*) {
                SupprimerRelationClasseSimulation();
                return false;
            },
            nullptr);
    });
}

bool SimulationsParcourir(RappelSimulation rappel, void* donnees) {
    return T() && ParcourirNumeros(T(), [&] { return rappel(donnees); });
}

bool ProfesseurParcourirSimulations(RappelSimulation rappel, void* donnees) {
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    if (!T() || professeur == 0) return false;
    TPositionSauvee position(T());
    C().Drapeau = 0;
    C().Proprietaire = professeur;
    C().Nom.Affecter("");
    return ParcourirIndex(
        T(), kIndexNom, true, false, [&] { return C().Drapeau == 0 && C().Proprietaire == professeur; }, [] { return true; },
        [&] { return rappel(donnees); });
}

void InitialiserSimulations() {
    Unite = std::make_unique<TUniteTable>(DescriptionSimulations());
    Unite->Initialiser();
    InscrireUniteTable(kTag, *Unite);
    Professeurs_ = VoisineDeUnite(UniteProfesseurs);
    // The merged teacher's simulations give way to those of his file, read after him.
    TablesProfesseurs.FichierFusionne.push_back([](uint32_t professeur) {
        TTableStockage* t = UniteProfesseurs().Table();
        if (!t) return;
        TPositionSauvee position(t);
        if (StockageAllerAuRecord(t, professeur)) ProfesseurParcourirSimulations(SupprimerChaque, nullptr);
    });
}

void FinaliserSimulations() {
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
