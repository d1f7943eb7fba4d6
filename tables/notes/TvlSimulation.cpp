/*
 * Stores named simulations, each with an optional owning teacher and a flag, and keeps their class
 * links and general coefficients in step when one is copied or deleted. Records read from a file
 * pass through a decoder, which resolves the owner, and then through InsererLuSimulation, which
 * adds them directly or, in a merge, recreates them through CreerSimulation. The decoder leaves
 * the owner's ident in a shared variable for that next step, so each record has to be inserted
 * before another is decoded. Many operations act on the current simulation or teacher, so the
 * caller positions the table first.
 */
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
#include "tables/Referentiels.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationClasseSimulation.h"

namespace tvl {

namespace {

constexpr const char* kTagSimulation = ".SIM";
constexpr int kNumeroTableSimulation = 52;
constexpr int kCompteurSimulation = 49;
constexpr uint32_t kIndexNomSimulation = 2, kIndexFichierSimulation = 3;

std::unique_ptr<TUniteTable> UniteSimulation;
TableVoisine ProfesseursSimulation_;
// The owner's ident of the record last decoded, once mapped by a merge (0 when it has no mapping).
uint32_t IdentProprietaireLu = 0;

TTableStockage* T_Simulation() { return UniteSimulation ? UniteSimulation->Table() : nullptr; }
Simulation& C_Simulation() { return Courant<Simulation>(*UniteSimulation); }
uint32_t NumeroSimulation() { return T_Simulation() ? StockageNumeroRecordCourant(T_Simulation()) : 0; }

uint32_t ProprietaireDepuisIdent(uint32_t ident) {
    // Only while a merge has a table of mapped idents is the ident translated. One without a
    // mapping becomes 0, and InsererLuSimulation relies on that to reject the record.
    if (ident != 0 && FichierBaseDonnees.CorrespondanceIdentExiste() &&
        !FichierBaseDonnees.TraduireIdentImporte(ProfesseursSimulation_.Tag, ident))
        ident = 0;
    IdentProprietaireLu = ident;
    return ident != 0 && ProfesseursSimulation_.NumeroParIdent ? ProfesseursSimulation_.NumeroParIdent(ident) : 0;
}

bool Decoder28Simulation(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Simulation*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Proprietaire = ProprietaireDepuisIdent(LireU32(d + 20));
    r.Drapeau = d[24];
    return true;
}

// The owner's ident on one byte; no flag.
bool Decoder20Simulation(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Simulation*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    // In this layout the owner sits at byte 17 and takes one byte, so it can only express idents
    // up to 255. The longer layout has four bytes at 20.
    r.Proprietaire = ProprietaireDepuisIdent(d[17]);
    r.Drapeau = 0;
    return true;
}

void CoderSimulation(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Simulation*>(m);
    // Clears the bytes that the writes below do not cover, so the record on disk holds no leftover
    // memory.
    std::memset(d, 0, kTailleSimulation);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    EcrireU32(IdentPourDisque(ProfesseursSimulation_, r.Proprietaire), d + 20);
    d[24] = r.Drapeau;
}

// Only a default: CreerSimulation sets its own owner after the initialisation.
void InitialiserChampsSimulation(void* m) { static_cast<Simulation*>(m)->Proprietaire = ProfesseurConnecte; }

void DefinirIndexSimulation(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Simulation>(t);
    // With the flag and owner ahead of the name, one teacher's unflagged simulations form a
    // contiguous range, which ProfesseurParcourirSimulations walks in name order.
    StockageDefinirIndex(t, kIndexNomSimulation, 3, true);
    StockageDefinirPartieCle(t, kIndexNomSimulation, 1, &b.Drapeau, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexNomSimulation, 2, &b.Proprietaire, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexNomSimulation, 3, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

// Names are cut the same way for creating, renaming and searching, so a long name still finds its
// record: "Conseil de classe" is stored and sought as "Conseil de c". Names that share their first
// 12 characters therefore give the same key.
std::string Coupe(const std::string& nom) { return nom.substr(0, 12); }

bool ChercherNomSimulation(uint8_t drapeau, uint32_t proprietaire, const std::string& nom) {
    if (!T_Simulation()) return false;
    C_Simulation().Drapeau = drapeau;
    C_Simulation().Proprietaire = proprietaire;
    C_Simulation().Nom.Affecter(Coupe(nom));
    return UniteSimulation->Chercher(kIndexNomSimulation);
}

// A teacher's file read back: a simulation of a known owner is made again through the mutators
// (the one the owner already has of that name is taken instead), and the idents paired.
void InsererLuSimulation(void* m, uint32_t identFichier) {
    const Simulation lu = *static_cast<const Simulation*>(m);
    if (!ModeTransfert) {
        std::memcpy(UniteSimulation->Tampon(), &lu, sizeof lu);
        StockageAjouterRecord(T_Simulation());
        return;
    }
    // The test has to be on the ident that was read, because CreerSimulation accepts owner 0 and
    // would otherwise make an ownerless simulation.
    if (IdentProprietaireLu == 0) return;
    // A flagged record is taken only if its Ident does not exceed the file's reference ident for
    // this counter.
    if (lu.Drapeau != 0 && lu.Ident > FichierBaseDonnees.IdentReferenceFichier(kCompteurSimulation)) return;
    uint32_t ident = 0;
    // The order matters: creation is tried first, and only if it is refused is the owner's
    // existing simulation sought, with flag 0. Either way the current record supplies the ident to
    // pair.
    if (CreerSimulation(lu.Proprietaire, lu.Nom.Texte()) || ChercherNomSimulation(0, lu.Proprietaire, lu.Nom.Texte())) ident = C_Simulation().Ident;
    if (ident != 0) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableSimulation, identFichier, ident);
}

// Each coefficient of the source given to the copy, for the ordinary periods and no class; one the
// copy already has of that subject takes the value.
void CopierCoefficients(uint32_t source, uint32_t copie) {
    if (!UniteCoefficientsGeneraux().Table()) return;
    // Gathered before anything is written, because the copy's coefficients go into the same table
    // that is being walked.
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
        // Looks through the coefficients for one with the same subject in the copy, and stops at
        // the first. If the source gives a subject 2 and later 3, the first pass creates it with 2
        // and the second changes it to 3.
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
    d.Tag = kTagSimulation;
    d.NumeroTable = kNumeroTableSimulation;
    d.EmplacementCompteur = kCompteurSimulation;
    d.OctetCommande = 0x3B;
    d.TailleDisque = kTailleSimulation;
    // Two layouts can be read, chosen by version, but CoderSimulation writes only the longer one.
    d.Dispositions = {{{0, 0, 0, 0}, kTailleSimulationAncienne, Decoder20Simulation, false},
                      {{2, 0, 0, 0}, kTailleSimulation, Decoder28Simulation}};
    d.Coder = CoderSimulation;
    d.InitialiserChamps = InitialiserChampsSimulation;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexSimulation;
    d.IndexCleFichier = kIndexFichierSimulation;
    d.InsererLu = InsererLuSimulation;
    return d;
}

TVL_DEFINIR_UNITE(Simulation, Simulations, SimulationCourante, *UniteSimulation)

void SimulationsDefinir() { UniteSimulation->DefinirTable(); }
void SimulationsLiberer() { UniteSimulation->LibererTable(); }
void SimulationsDeclarer() { UniteSimulation->DeclarerTable(); }
void SimulationsSauver(FluxBase& flux, const std::vector<uint32_t>* idents) { UniteSimulation->Enregistrer(flux, idents); }

uint32_t SimulationsTailleDisque(uint32_t nombre) { return nombre * kTailleSimulation; }
void SimulationsMettreAJourDernierIdent() {
    if (T_Simulation()) UniteSimulation->AjusterDernierIdent();
}
bool SimulationsTrouverParCle(uint32_t cle) { return T_Simulation() && UniteSimulation->TrouverParCleFichier(cle); }
bool SimulationExiste(uint32_t simulation) { return UniteSimulation && EnregistrementExiste(*UniteSimulation, simulation); }
bool SimulationAProprietaire(uint32_t simulation) {
    // Stays 0 if the record cannot be reached, so a missing simulation answers False just like one
    // without an owner.
    uint32_t proprietaire = 0;
    if (UniteSimulation) SurEnregistrement(*UniteSimulation, simulation, [&] { proprietaire = C_Simulation().Proprietaire; });
    return proprietaire != 0;
}

bool CreerSimulation(uint32_t proprietaire, const std::string& nom) {
    if (!T_Simulation()) return false;
    Simulation r;
    // Must come before the two assignments, since it fills in the connected teacher as owner.
    UniteSimulation->InitialiserEnregistrement(&r);
    r.Proprietaire = proprietaire;
    r.Nom.Affecter(Coupe(nom));
    // Owner 0 is accepted as no owner; any other must exist. After a success the new record is
    // current, which DupliquerSimulation and InsererLuSimulation both use.
    return UniteSimulation->Creer(&r, CM_CREER_SIMULATION,
                        [&] { return proprietaire == 0 || EnregistrementExiste(UniteProfesseurs(), proprietaire); });
}

bool ModifierLibelleSimulation(const std::string& nom) {
    if (!T_Simulation() || NumeroSimulation() == 0) return false;
    return ModifierTexteCourant<12>(*UniteSimulation, CM_MODIFIER_LIBELLE_SIMULATION, offsetof(Simulation, Nom), Coupe(nom));
}

bool DupliquerSimulation(uint32_t source, const std::string& nom) {
    // The copy belongs to the connected teacher, whoever owns the source. If it cannot be created,
    // nothing else is touched.
    if (!CreerSimulation(ProfesseurConnecte, nom)) return false;
    const uint32_t copie = NumeroSimulation();
    std::vector<uint32_t> classes;
    // The class walk takes no simulation argument and works from the current one, so the table
    // must be on the source. If the source cannot be reached, the copy stays empty and the result
    // is still True.
    if (StockageAllerAuRecord(T_Simulation(), source)) {
        SimulationParcourirClasses(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(RelationClasseSimulationCourante().Classe);
                return false;
            },
            &classes);
        for (uint32_t classe : classes) CreerRelationClasseSimulation(classe, copie);
        CopierCoefficients(source, copie);
    }
    // Leaves the table on the copy, so the caller can go on with it.
    StockageAllerAuRecord(T_Simulation(), copie);
    return true;
}

void SupprimerSimulation() {
    if (!T_Simulation() || NumeroSimulation() == 0) return;
    const uint32_t simulation = NumeroSimulation();
    // The dependants are removed in the routine handed to the unit: first the coefficients, by
    // number, then the class links, whose walk depends on the current simulation.
    UniteSimulation->Supprimer(CM_SUPPRIMER_SIMULATION, [simulation] {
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
    return T_Simulation() && ParcourirNumeros(T_Simulation(), [&] { return rappel(donnees); });
}

bool ProfesseurParcourirSimulations(RappelSimulation rappel, void* donnees) {
    // The teacher comes from the teachers' cursor, so the caller must position that table; with no
    // current teacher the answer is False.
    const uint32_t professeur = NumeroCourant(UniteProfesseurs());
    if (!T_Simulation() || professeur == 0) return false;
    TPositionSauvee position(T_Simulation());
    C_Simulation().Drapeau = 0;
    C_Simulation().Proprietaire = professeur;
    C_Simulation().Nom.Affecter("");
    return ParcourirIndex(
        T_Simulation(), kIndexNomSimulation, true, false, [&] { return C_Simulation().Drapeau == 0 && C_Simulation().Proprietaire == professeur; }, [] { return true; },
        [&] { return rappel(donnees); });
}

void InitialiserSimulations() {
    ConstruireUnite(UniteSimulation, DescriptionSimulations());
    ProfesseursSimulation_ = VoisineDeUnite(UniteProfesseurs);
    // The merged teacher's simulations give way to those of his file, read after him.
    TablesProfesseurs.FichierFusionne.push_back([](uint32_t professeur) {
        TTableStockage* t = UniteProfesseurs().Table();
        if (!t) return;
        // ProfesseurParcourirSimulations reads the current teacher, so the merged one is
        // positioned for the deletions and the former position is restored afterwards.
        TPositionSauvee position(t);
        if (StockageAllerAuRecord(t, professeur)) ProfesseurParcourirSimulations(SupprimerChaque, nullptr);
    });
}

void FinaliserSimulations() {
    UniteSimulation.reset();
}

} // namespace tvl
