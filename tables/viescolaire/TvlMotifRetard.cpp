#include "tables/viescolaire/TvlMotifRetard.h"

#include <cstring>
#include <memory>
#include <vector>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

RetardsPourMotifsRetard RetardsMotifsRetard;

namespace {

constexpr int kNumeroTable = 63;
constexpr int kNumeroTableRetards = 65;
constexpr uint32_t kIndexLibelle = 2;
constexpr uint32_t kTaille = 48;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Lettres_, SMSTypes_;

MotifRetard& C() { return Courant<MotifRetard>(*Unite); }
TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }

// The letter template came with 5.0.1.0, the SMS template with 5.0.3.0.
bool Decoder40(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MotifRetard*>(m);
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 7);
    r.Couleur = LireU32(d + 36);
    return true;
}

bool Decoder44(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder40(d, m, desc);
    static_cast<MotifRetard*>(m)->LettreType = NumeroDepuisIdentLu(Lettres_, LireU32(d + 40));
    return true;
}

bool Decoder48(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder44(d, m, desc);
    static_cast<MotifRetard*>(m)->SMSType = NumeroDepuisIdentLu(SMSTypes_, LireU32(d + 44));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MotifRetard*>(m);
    std::memset(d, 0, kTaille);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 7);
    EcrireU32(r.Couleur, d + 36);
    EcrireU32(IdentPourDisque(Lettres_, r.LettreType), d + 40);
    EcrireU32(IdentPourDisque(SMSTypes_, r.SMSType), d + 44);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MotifRetard>(t);
    StockageDefinirIndex(t, kIndexLibelle, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool ChercherLibelle(const ShortString<28>& libelle) {
    C().Libelle = libelle;
    return Unite->Chercher(kIndexLibelle);
}

bool Acceptable(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// As for the absence reasons, with the lateness table in place of the absences.
bool Apparier(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTable)) return false;
    if (VieScolaireDonnees.DifferencesImportAbsences && VieScolaireDonnees.DifferencesImportAbsences()) return true;
    const auto& lu = *static_cast<const MotifRetard*>(memoire);
    const bool avecRetards = FichierBaseDonnees.EstTableSelectionnee(kNumeroTableRetards);
    if (ChercherLibelle(lu.Libelle)) {
        if (!avecRetards) MotifRetardModifier(lu);
    } else {
        if (!MotifRetardCreer(lu.Libelle.Texte())) return true;
        if (avecRetards) MotifRetardModifier(lu);
    }
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, lu.Ident, C().Ident);
    return true;
}

UsageParEleves Usage() { return {*Unite, RetardsMotifsRetard.Motifs, ".RET"}; }

std::vector<uint32_t> Liste(const LongSet& ensemble) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) v.push_back(ensemble[i]);
    return v;
}

constexpr const char* kDefauts[kNombreMotifsRetardParDefaut][2] = {
    {"CA", "CONVOCATION ADMINISTRATIVE"}, {"DI", "DIVERS"},
    {"PR", "PROBLEME DE REVEIL"},         {"TR", "PROBLEME DE TRANSPORT"},
    {"RF", "RAISONS FAMILIALES"},         {"RA", "RDV ASSISTANTE SOCIALE"},
    {"RC", "RDV COP"},                    {"MS", "RDV MEDECIN SCOLAIRE"},
    {"RM", "RDV MEDICAL EXTERIEUR"},      {"RE", "REUNION (AUTRE)"},
    {"RD", "REUNION DELEGUE"},            {"RF", "REUNION FSE"},
    {"SE", "SANS EXCUSES"},
};

} // namespace

DescriptionTable DescriptionMotifsRetard() {
    DescriptionTable d;
    DecrireEnregistrement<MotifRetard>(d);
    d.Tag = ".MOR";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 66;
    d.OctetCommande = 0x43;
    d.TailleDisque = kTaille;
    d.Dispositions = {{{0, 0, 0, 0}, 40, Decoder40}, {{5, 0, 1, 0}, 44, Decoder44}, {{5, 0, 3, 0}, kTaille, Decoder48}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexLibelle;
    d.CreerParDefaut = MotifsRetardCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = Apparier;
    return d;
}

TUniteTable& UniteMotifsRetard() { return *Unite; }
MotifRetard& MotifRetardCourant() { return C(); }

void MotifsRetardInitialiserEnregistrement(MotifRetard& r) { Unite->InitialiserEnregistrement(&r); }

TVL_DEFINIR_FAMILLE(MotifsRetard, *Unite)

uint32_t MotifsRetardNombre() { return Unite->Compter(); }

void MotifsRetardImporter(FluxBase& flux) {
    const DispositionDisque* disposition = Unite->DispositionLue();
    if (!disposition) return;
    std::vector<uint8_t> disque(disposition->Taille);
    while (flux.Lire(disque.data(), disposition->Taille)) {
        MotifRetard lu;
        MotifsRetardInitialiserEnregistrement(lu);
        disposition->Decoder(disque.data(), &lu, Unite->Description());
        if (!ChercherLibelle(lu.Libelle) && !MotifRetardCreer(lu.Libelle.Texte())) continue;
        const uint32_t ident = C().Ident;
        MotifRetardModifier(lu);
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, lu.Ident, ident);
    }
}

bool MotifRetardCreer(const std::string& libelle) {
    MotifRetard r;
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_MOTIFRETARD);
}

void MotifsRetardCreerParDefaut() {
    Unite->CreerParDefaut(CM_CREER_MOTIFRETARD_PAR_DEFAUT, [] {
        for (uint32_t i = 0; i < kNombreMotifsRetardParDefaut; ++i) {
            if (!MotifRetardCreer(kDefauts[i][1])) continue;
            MotifRetard r = C();
            r.Code.Affecter(kDefauts[i][0]);
            r.Couleur = kCouleursMotifsParDefaut[i % 12];
            MotifRetardModifier(r);
        }
    });
}

bool MotifRetardModifier(const MotifRetard& r) {
    if (!Acceptable(Lettres_, r.LettreType) || !Acceptable(SMSTypes_, r.SMSType)) return false;
    return Unite->Modifier(&r, CM_MODIFIER_MOTIFRETARD);
}

bool MotifRetardModifierLettreType(uint32_t lettre) {
    if (!Acceptable(Lettres_, lettre)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_LETTRE_TYPE_MOTIFRETARD, offsetof(MotifRetard, LettreType), &lettre, 4);
}

bool MotifRetardModifierSMSType(uint32_t smsType) {
    if (!Acceptable(SMSTypes_, smsType)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_SMSTYPE_MOTIFRETARD, offsetof(MotifRetard, SMSType), &smsType, 4);
}

void MotifRetardSupprimer() { Unite->Supprimer(CM_SUPPRIMER_MOTIFRETARD); }

bool MotifsRetardSupprimerParNumero(uint32_t numero) {
    if (!T() || numero == 0 || !StockageAllerAuRecord(T(), numero)) return false;
    return Unite->Supprimer(CM_SUPPRIMER_MOTIFRETARD);
}

bool MotifsRetardParcourir(RappelMotifRetard rappel, void* donnees) {
    return ParcourirNumeros(T(), [&] { return rappel(donnees); });
}

std::vector<uint32_t> MotifsRetardNumeros() {
    std::vector<uint32_t> v;
    if (!T()) return v;
    Unite->Parcourir(kIndexLibelle, [&] {
        v.push_back(StockageNumeroRecordCourant(T()));
        return false;
    });
    return v;
}

bool MotifRetardCourantEstUtilise() { return T() && Usage().Tenu(NumeroCourant(*Unite)); }
bool RetardsAvecMotif(uint32_t motif) { return T() && Usage().Tenu(motif); }

uint32_t PremierMotifRetardUtiliseDe(const LongSet& motifs, bool& trouve) {
    trouve = false;
    return T() ? Usage().PremierTenu(Liste(motifs), trouve) : 0;
}

uint32_t CompterMotifsRetardUtilises() { return T() ? Usage().CompterTenus() : 0; }
uint32_t CompterMotifsRetardUtilisesDe(const LongSet& motifs) { return T() ? Usage().CompterTenusDans(Liste(motifs)) : 0; }
bool AucunMotifRetardUtiliseDe(const LongSet& motifs) { return CompterMotifsRetardUtilisesDe(motifs) == 0; }

bool MotifsRetardUtilisentSMSType(uint32_t smsType) {
    if (!T() || smsType == 0) return false;
    return ParcourirNumeros(T(), [&] { return C().SMSType == smsType; });
}

void MotifsRetardRetirerSMSType(uint32_t smsType) {
    if (!T() || smsType == 0) return;
    ParcourirNumeros(T(), [&] {
        if (C().SMSType == smsType) MotifRetardModifierSMSType(0);
        return false;
    });
}

void InitialiserMotifsRetard() {
    Unite = std::make_unique<TUniteTable>(DescriptionMotifsRetard());
    Unite->Initialiser();
    InscrireUniteTable(".MOR", *Unite);
    Lettres_ = VoisineParTag(".LTY");
    SMSTypes_ = VoisineParTag(".STY");
    DeclarationImport import;
    import.IndexCle = kIndexLibelle;
    import.CommandeCreation = CM_CREER_MOTIFRETARD;
    import.CommandeModification = CM_MODIFIER_MOTIFRETARD;
    DeclarerImport(*Unite, import);
}

void FinaliserMotifsRetard() {
    RetardsMotifsRetard = {};
    if (Unite) {
        RetirerImport(*Unite);
        DesinscrireUniteTable(*Unite);
    }
    Unite.reset();
}

} // namespace tvl
