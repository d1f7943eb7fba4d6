#include "tables/viescolaire/TvlMotifAbsence.h"

#include <cstring>
#include <memory>
#include <vector>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/EtatBase.h"
#include "tables/VieScolairePourDonnees.h"

namespace tvl {

AbsencesPourMotifsAbsence AbsencesMotifsAbsence;

namespace {

constexpr int kNumeroTable = 60;
constexpr int kNumeroTableAbsences = 61;
constexpr uint32_t kIndexLibelle = 2;
constexpr uint32_t kTaille = 56;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Lettres_, SMSTypes_;

MotifAbsence& C() { return Courant<MotifAbsence>(*Unite); }
TTableStockage* T() { return Unite ? Unite->Table() : nullptr; }

// The first 43 bytes are those of every layout; the letter template and the exemption came with
// 5.0.1.0, the SMS template with 5.0.3.0.
void DecoderCommun(const uint8_t* d, MotifAbsence& r) {
    r.Ident = LireU32(d);
    r.Code.Lire(d + 4);
    r.Libelle.Lire(d + 7);
    r.Couleur = LireU32(d + 36);
    r.CauseSante = d[40];
    r.Recevable = d[41];
    r.HorsEtablissement = d[42];
}

bool Decoder44(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderCommun(d, *static_cast<MotifAbsence*>(m));
    return true;
}

bool Decoder52(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MotifAbsence*>(m);
    DecoderCommun(d, r);
    r.LettreType = NumeroDepuisIdentLu(Lettres_, LireU32(d + 44));
    // Before 6.0.0.8 an exemption could hold other values than 0 and 1: those are ordinary reasons.
    r.Dispense = d[48] > 1 && EstVersionFichierAnterieure(6, 0, 0, 8) ? 0 : d[48];
    return true;
}

bool Decoder56(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder52(d, m, desc);
    static_cast<MotifAbsence*>(m)->SMSType = NumeroDepuisIdentLu(SMSTypes_, LireU32(d + 52));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MotifAbsence*>(m);
    std::memset(d, 0, kTaille);
    EcrireU32(r.Ident, d);
    r.Code.Ecrire(d + 4);
    r.Libelle.Ecrire(d + 7);
    EcrireU32(r.Couleur, d + 36);
    d[40] = r.CauseSante;
    d[41] = r.Recevable;
    d[42] = r.HorsEtablissement;
    EcrireU32(IdentPourDisque(Lettres_, r.LettreType), d + 44);
    d[48] = r.Dispense;
    EcrireU32(IdentPourDisque(SMSTypes_, r.SMSType), d + 52);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MotifAbsence>(t);
    StockageDefinirIndex(t, kIndexLibelle, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

bool ChercherLibelle(const ShortString<28>& libelle) {
    C().Libelle = libelle;
    return Unite->Chercher(kIndexLibelle);
}

bool Acceptable(const TableVoisine& table, uint32_t numero) { return numero == 0 || table.Existe(numero); }

// A partial load that takes the reasons matches them by label. With the absences taken too, a
// reason of the base stays as it is; without them, it takes the fields read. Either way the ident
// read stands for the reason found or created.
bool Apparier(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTable)) return false;
    if (VieScolaireDonnees.DifferencesImportAbsences && VieScolaireDonnees.DifferencesImportAbsences()) return true;
    const auto& lu = *static_cast<const MotifAbsence*>(memoire);
    const bool avecAbsences = FichierBaseDonnees.EstTableSelectionnee(kNumeroTableAbsences);
    if (ChercherLibelle(lu.Libelle)) {
        if (!avecAbsences) MotifAbsenceModifier(lu);
    } else {
        if (!MotifAbsenceCreer(lu.Libelle.Texte())) return true;
        if (avecAbsences) MotifAbsenceModifier(lu);
    }
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, lu.Ident, C().Ident);
    return true;
}

UsageParEleves Usage() { return {*Unite, AbsencesMotifsAbsence.Motifs, ".ABE"}; }

std::vector<uint32_t> Liste(const LongSet& ensemble) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) v.push_back(ensemble[i]);
    return v;
}

struct Defaut {
    const char* Code;
    const char* Libelle;
    uint8_t Sante;
};
constexpr Defaut kDefauts[kNombreMotifsAbsenceParDefaut] = {
    {"99", "INFIRMERIE", 1},
    {"MA", "MALADIE AVEC CERTIFICAT", 1},
    {"ML", "MALADIE SANS CERTIFICAT", 1},
    {"RM", "RDV MEDICAL EXTERIEUR", 1},
    {"VM", "VISITE MEDICALE", 1},
    {"CA", "CONVOCATION ADMINISTRATIV", 0},
    {"DI", "DIVERS", 0},
    {"ET", "EXCLUSION TEMPORAIRE", 0},
    {"TR", "PROBLEME DE TRANSPORT", 0},
    {"RF", "RAISON FAMILIALE", 0},
    {"RA", "RDV ASSISTANTE SOCIALE", 0},
    {"RC", "RDV COP", 0},
    {"RE", "REUNION (AUTRE)", 0},
    {"RD", "REUNION DELEGUES", 0},
    {"RF", "REUNION FSE", 0},
    {"SE", "SANS EXCUSES", 0},
    {"SS", "SORTIE SCOLAIRE OU PEDAGO", 0},
    {"ST", "STAGE EN ENTREPRISE", 0},
};
// The reasons given inside the establishment.
constexpr const char* kDansEtablissement[] = {"REUNION FSE",          "REUNION DELEGUES",          "INFIRMERIE", "VISITE MEDICALE",
                                              "RDV ASSISTANTE SOCIALE", "CONVOCATION ADMINISTRATIV", "RDV COP"};

} // namespace

// Stored colours, blue in the high byte: aqua, fuchsia, blue, yellow, lime, red, teal, purple,
// navy, green, olive, maroon.
extern const uint32_t kCouleursMotifsParDefaut[12] = {0xFFFF00, 0xFF00FF, 0xFF0000, 0x00FFFF, 0x00FF00, 0x0000FF,
                                                     0x808000, 0x800080, 0x800000, 0x008000, 0x008080, 0x000080};

DescriptionTable DescriptionMotifsAbsence() {
    DescriptionTable d;
    DecrireEnregistrement<MotifAbsence>(d);
    d.Tag = ".MOS";
    d.NumeroTable = kNumeroTable;
    d.EmplacementCompteur = 61;
    d.OctetCommande = 0x40;
    d.TailleDisque = kTaille;
    d.Dispositions = {{{0, 0, 0, 0}, 44, Decoder44}, {{5, 0, 1, 0}, 52, Decoder52}, {{5, 0, 3, 0}, kTaille, Decoder56}};
    d.Coder = Coder;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexLibelle;
    d.CreerParDefaut = MotifsAbsenceCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = Apparier;
    return d;
}

TUniteTable& UniteMotifsAbsence() { return *Unite; }
MotifAbsence& MotifAbsenceCourant() { return C(); }

void MotifsAbsenceInitialiserEnregistrement(MotifAbsence& r) { Unite->InitialiserEnregistrement(&r); }

TVL_DEFINIR_FAMILLE(MotifsAbsence, *Unite)

uint32_t MotifsAbsenceNombre() { return Unite->Compter(); }

void MotifsAbsenceLireAncien(uint32_t ident, const std::string& libelle) {
    if (!T()) throw EChargementBase("Table des anciens motifs d'absence : aucune table pour les recevoir");
    MotifAbsence& r = C();
    MotifsAbsenceInitialiserEnregistrement(r);
    r.Ident = ident;
    r.Libelle.Affecter(libelle);
    r.Code.Affecter(libelle.substr(0, 2));
    r.Couleur = 0x00FFFF;
    r.Recevable = 1;
    r.HorsEtablissement = 1;
    StockageAjouterRecord(T());
    VerifierChargementBase(".MOS");
    if (Unite->Compteur() < ident) Unite->Compteur() = ident;
}

void MotifsAbsenceImporter(FluxBase& flux) {
    const DispositionDisque* disposition = Unite->DispositionLue();
    if (!disposition) return;
    std::vector<uint8_t> disque(disposition->Taille);
    while (flux.Lire(disque.data(), disposition->Taille)) {
        MotifAbsence lu;
        MotifsAbsenceInitialiserEnregistrement(lu);
        disposition->Decoder(disque.data(), &lu, Unite->Description());
        if (!ChercherLibelle(lu.Libelle) && !MotifAbsenceCreer(lu.Libelle.Texte())) continue;
        const uint32_t ident = C().Ident;
        MotifAbsenceModifier(lu);
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTable, lu.Ident, ident);
    }
}

bool MotifAbsenceCreer(const std::string& libelle) {
    MotifAbsence r;
    std::memset(&r, 0, sizeof r);
    r.Libelle.Affecter(libelle);
    return Unite->Creer(&r, CM_CREER_MOTIFABSENCE);
}

void MotifsAbsenceCreerParDefaut() {
    Unite->CreerParDefaut(CM_CREER_MOTIFABSENCE_PAR_DEFAUT, [] {
        for (uint32_t i = 0; i < kNombreMotifsAbsenceParDefaut; ++i) {
            const Defaut& d = kDefauts[i];
            if (!MotifAbsenceCreer(d.Libelle)) continue;
            MotifAbsence r = C();
            r.Code.Affecter(d.Code);
            r.Couleur = kCouleursMotifsParDefaut[i % 12];
            r.CauseSante = d.Sante;
            r.Recevable = std::strcmp(d.Libelle, "SANS EXCUSES") != 0;
            r.HorsEtablissement = 1;
            for (const char* l : kDansEtablissement)
                if (std::strcmp(d.Libelle, l) == 0) r.HorsEtablissement = 0;
            r.Dispense = 0;
            MotifAbsenceModifier(r);
        }
    });
}

bool MotifAbsenceModifier(const MotifAbsence& r) {
    if (!Acceptable(Lettres_, r.LettreType) || !Acceptable(SMSTypes_, r.SMSType)) return false;
    return Unite->Modifier(&r, CM_MODIFIER_MOTIFABSENCE);
}

bool MotifAbsenceModifierLettreType(uint32_t lettre) {
    if (!Acceptable(Lettres_, lettre)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_LETTRE_TYPE_MOTIFABSENCE, offsetof(MotifAbsence, LettreType), &lettre, 4);
}

bool MotifAbsenceModifierSMSType(uint32_t smsType) {
    if (!Acceptable(SMSTypes_, smsType)) return false;
    return Unite->ModifierChamp(CM_MODIFIER_SMSTYPE_MOTIFABSENCE, offsetof(MotifAbsence, SMSType), &smsType, 4);
}

bool MotifAbsenceModifierDispense(uint8_t valeur) {
    TCommandeEnCours cmd(CM_MODIFIER_DISPENSE_MOTIFABSENCE);
    TCrochetTable crochet;
    const uint32_t motif = NumeroCourant(*Unite);
    if (!Unite->ModifierChamp(CM_MODIFIER_DISPENSE_MOTIFABSENCE, offsetof(MotifAbsence, Dispense), &valeur, 1)) return false;
    if (AbsencesMotifsAbsence.RecalculerDJBulletin) {
        TPositionSauvee position(T());
        AbsencesMotifsAbsence.RecalculerDJBulletin(motif);
    }
    return true;
}

void MotifAbsenceSupprimer() { Unite->Supprimer(CM_SUPPRIMER_MOTIFABSENCE); }

bool MotifsAbsenceSupprimerParNumero(uint32_t numero) {
    if (!T() || numero == 0 || !StockageAllerAuRecord(T(), numero)) return false;
    return Unite->Supprimer(CM_SUPPRIMER_MOTIFABSENCE);
}

uint32_t MotifsAbsenceIdentDe(uint32_t numero) {
    uint32_t ident = 0;
    SurEnregistrement(*Unite, numero, [&] { ident = C().Ident; });
    return ident;
}

bool MotifsAbsenceParcourir(RappelMotifAbsence rappel, void* donnees) {
    return ParcourirNumeros(T(), [&] { return rappel(donnees); });
}

std::vector<uint32_t> MotifsAbsenceNumeros() {
    std::vector<uint32_t> v;
    if (!T()) return v;
    Unite->Parcourir(kIndexLibelle, [&] {
        v.push_back(StockageNumeroRecordCourant(T()));
        return false;
    });
    return v;
}

uint8_t MotifAbsenceDispense(uint32_t numero) {
    uint8_t valeur = 0;
    SurEnregistrement(*Unite, numero, [&] { valeur = C().Dispense; });
    return valeur;
}

bool MotifAbsenceCourantEstUtilise() { return T() && Usage().Tenu(NumeroCourant(*Unite)); }
bool AbsencesAvecMotif(uint32_t motif) { return T() && Usage().Tenu(motif); }

uint32_t PremierMotifAbsenceUtiliseDe(const LongSet& motifs, bool& trouve) {
    trouve = false;
    return T() ? Usage().PremierTenu(Liste(motifs), trouve) : 0;
}

uint32_t CompterMotifsAbsenceUtilises() { return T() ? Usage().CompterTenus() : 0; }
uint32_t CompterMotifsAbsenceUtilisesDe(const LongSet& motifs) { return T() ? Usage().CompterTenusDans(Liste(motifs)) : 0; }
bool AucunMotifAbsenceUtiliseDe(const LongSet& motifs) { return CompterMotifsAbsenceUtilisesDe(motifs) == 0; }

bool MotifsAbsenceUtilisentSMSType(uint32_t smsType) {
    if (!T() || smsType == 0) return false;
    return ParcourirNumeros(T(), [&] { return C().SMSType == smsType; });
}

void MotifsAbsenceRetirerSMSType(uint32_t smsType) {
    if (!T() || smsType == 0) return;
    ParcourirNumeros(T(), [&] {
        if (C().SMSType == smsType) MotifAbsenceModifierSMSType(0);
        return false;
    });
}

void InitialiserMotifsAbsence() {
    Unite = std::make_unique<TUniteTable>(DescriptionMotifsAbsence());
    Unite->Initialiser();
    InscrireUniteTable(".MOS", *Unite);
    Lettres_ = VoisineParTag(".LTY");
    SMSTypes_ = VoisineParTag(".STY");
    DeclarationImport import;
    import.IndexCle = kIndexLibelle;
    import.CommandeCreation = CM_CREER_MOTIFABSENCE;
    import.CommandeModification = CM_MODIFIER_MOTIFABSENCE;
    DeclarerImport(*Unite, import);
}

void FinaliserMotifsAbsence() {
    AbsencesMotifsAbsence = {};
    if (Unite) {
        RetirerImport(*Unite);
        DesinscrireUniteTable(*Unite);
    }
    Unite.reset();
}

} // namespace tvl
