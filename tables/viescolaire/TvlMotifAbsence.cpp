/*
 * Binds the generic family of reasons to the absence reasons. What is particular to them is here:
 * three disk layouts, the health, receivable, outside and exemption fields, the default rows and
 * the reading of an older table. Most public functions only forward to FamilleMotifAbsence, which
 * holds the unit and its current record. InitialiserMotifsAbsence gives the family its declaration
 * and comes before any use of the table. A change of exemption takes its own path, because the
 * absences have to hear of the old and new values.
 */
#include "tables/viescolaire/TvlMotifAbsence.h"

#include <cstring>
#include <memory>
#include <vector>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/viescolaire/FamilleMotifs.h"

namespace tvl {

namespace {

constexpr int kNumeroTableMotifAbsence = 60;
constexpr int kNumeroTableAbsences = 61;
// This byte gives the commands their 0x8040 prefix, as in 0x80400100 for a creation. The check
// below covers the commands the family builds itself; those for the defaults and the exemption are
// passed explicitly by this code.
constexpr uint8_t kOctetCommandeMotifAbsence = 0x40;
constexpr uint32_t kTailleMotifAbsence = 56;

using FamilleMotifAbsence = FamilleMotifs<MotifAbsence>;
// The commands the family sends are the ones the journal and the other stations know.
static_assert(CM_CREER_MOTIFABSENCE == commandes_motifs::Commande(kOctetCommandeMotifAbsence, commandes_motifs::kCreer) &&
              CM_MODIFIER_MOTIFABSENCE == commandes_motifs::Commande(kOctetCommandeMotifAbsence, commandes_motifs::kModifier) &&
              CM_MODIFIER_LETTRE_TYPE_MOTIFABSENCE ==
                  commandes_motifs::Commande(kOctetCommandeMotifAbsence, commandes_motifs::kModifier, commandes_motifs::kChampLettreType) &&
              CM_MODIFIER_SMSTYPE_MOTIFABSENCE ==
                  commandes_motifs::Commande(kOctetCommandeMotifAbsence, commandes_motifs::kModifier, commandes_motifs::kChampSMSType) &&
              CM_SUPPRIMER_MOTIFABSENCE == commandes_motifs::Commande(kOctetCommandeMotifAbsence, commandes_motifs::kSupprimer));

// Refers to the table's current record, so what it shows changes whenever the cursor moves.
MotifAbsence& C_MotifAbsence() { return FamilleMotifAbsence::Courant(); }
TTableStockage* T_MotifAbsence() { return FamilleMotifAbsence::Table(); }

// The first 43 bytes are those of every layout; the letter template and the exemption came with
// 5.0.1.0, the SMS template with 5.0.3.0.
void DecoderCommunMotifAbsence(const uint8_t* d, MotifAbsence& r) {
    FamilleMotifAbsence::DecoderTete(d, r);
    r.CauseSante = d[40];
    r.Recevable = d[41];
    r.HorsEtablissement = d[42];
}

// A 44-byte record has no templates and no exemption, so those three fields are not touched here.
bool Decoder44MotifAbsence(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderCommunMotifAbsence(d, *static_cast<MotifAbsence*>(m));
    return true;
}

bool Decoder52MotifAbsence(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MotifAbsence*>(m);
    DecoderCommunMotifAbsence(d, r);
    r.LettreType = NumeroDepuisIdentLu(FamilleMotifAbsence::Lettres(), LireU32(d + 44));
    // Before 6.0.0.8 an exemption could hold other values than 0 and 1: those are ordinary reasons.
    r.Dispense = d[48] > 1 && EstVersionFichierAnterieure(6, 0, 0, 8) ? 0 : d[48];
    return true;
}

// Each layout only adds bytes at the end of the one before, so the shorter decoder can read the
// first 52 bytes.
bool Decoder56(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder52MotifAbsence(d, m, desc);
    static_cast<MotifAbsence*>(m)->SMSType = NumeroDepuisIdentLu(FamilleMotifAbsence::SMSTypes(), LireU32(d + 52));
    return true;
}

// Writes the newest layout only. Offsets are those of the memory record less the 4 bytes of
// CleFichier: Dispense is at 52 in memory and 48 on disk. Bytes 43 and 49 to 51, the filler, are
// not set by the lines here. Templates go out as idents, the reverse of the decoders.
void CoderMotifAbsence(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MotifAbsence*>(m);
    FamilleMotifAbsence::CoderTete(r, d, kTailleMotifAbsence);
    d[40] = r.CauseSante;
    d[41] = r.Recevable;
    d[42] = r.HorsEtablissement;
    EcrireU32(IdentPourDisque(FamilleMotifAbsence::Lettres(), r.LettreType), d + 44);
    d[48] = r.Dispense;
    EcrireU32(IdentPourDisque(FamilleMotifAbsence::SMSTypes(), r.SMSType), d + 52);
}

DeclarationMotifs DeclarationMotifAbsence() {
    return {".MOS",
            kNumeroTableMotifAbsence,
            kNumeroTableAbsences,
            ".ABE",
            61,
            kOctetCommandeMotifAbsence,
            kTailleMotifAbsence,
            {{{0, 0, 0, 0}, 44, Decoder44MotifAbsence}, {{5, 0, 1, 0}, 52, Decoder52MotifAbsence}, {{5, 0, 3, 0}, kTailleMotifAbsence, Decoder56}},
            CoderMotifAbsence,
            MotifsAbsenceCreerParDefaut,
            kMotifAbsenceAbsences};
}

struct DefautMotifAbsence {
    const char* Code;
    const char* Libelle;
    uint8_t Sante;
};
// The size comes from the header: one row too many does not compile, and one too few would leave
// null texts for the creation loop to compare. Code RF stands on two rows, so a code does not
// identify a reason; the label does.
constexpr DefautMotifAbsence kDefautsMotifAbsence[kNombreMotifsAbsenceParDefaut] = {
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

DescriptionTable DescriptionMotifsAbsence() { return FamilleMotifAbsence::Description(DeclarationMotifAbsence()); }

TVL_DEFINIR_UNITE(MotifAbsence, MotifsAbsence, MotifAbsenceCourant, FamilleMotifAbsence::Unite())

uint32_t MotifsAbsenceNombre() { return FamilleMotifAbsence::Unite().Compter(); }

// Fills the current record and inserts it directly instead of going through MotifAbsenceCreer, so
// that the reason keeps the ident it had in the old file. The code is made from the label:
// "MALADIE" gives "MA", and an empty label gives an empty code.
void MotifsAbsenceLireAncien(uint32_t ident, const std::string& libelle) {
    if (!T_MotifAbsence()) throw EChargementBase("Table des anciens motifs d'absence : aucune table pour les recevoir");
    MotifAbsence& r = C_MotifAbsence();
    MotifsAbsenceInitialiserEnregistrement(r);
    r.Ident = ident;
    r.Libelle.Affecter(libelle);
    r.Code.Affecter(libelle.substr(0, 2));
    // Yellow, as the bytes are blue, green, red: 00, FF, FF.
    r.Couleur = 0x00FFFF;
    r.Recevable = 1;
    r.HorsEtablissement = 1;
    StockageAjouterRecord(T_MotifAbsence());
    VerifierChargementBase(".MOS");
    // The counter is raised but never lowered: at 3, ident 7 takes it to 7, and a later ident 2
    // leaves it there. A reason created afterwards thus does not get an ident already loaded.
    if (FamilleMotifAbsence::Unite().Compteur() < ident) FamilleMotifAbsence::Unite().Compteur() = ident;
}

void MotifsAbsenceImporter(FluxBase& flux) { FamilleMotifAbsence::Importer(flux); }

bool MotifAbsenceCreer(const std::string& libelle) { return FamilleMotifAbsence::Creer(libelle); }

void MotifsAbsenceCreerParDefaut() {
    FamilleMotifAbsence::Unite().CreerParDefaut(CM_CREER_MOTIFABSENCE_PAR_DEFAUT, [] {
        for (uint32_t i = 0; i < kNombreMotifsAbsenceParDefaut; ++i) {
            const DefautMotifAbsence& d = kDefautsMotifAbsence[i];
            // The flags come from exact comparisons of the label, so a label changed in the table
            // must also be changed in kDansEtablissement or in the test below. "INFIRMERIE" gets
            // health 1, receivable 1, outside 0; "SANS EXCUSES" gets 0, 0, 1.
            FamilleMotifAbsence::CreerDefaut(i, d.Code, d.Libelle, [&](MotifAbsence& r) {
                r.CauseSante = d.Sante;
                r.Recevable = std::strcmp(d.Libelle, "SANS EXCUSES") != 0;
                r.HorsEtablissement = 1;
                for (const char* l : kDansEtablissement)
                    if (std::strcmp(d.Libelle, l) == 0) r.HorsEtablissement = 0;
                r.Dispense = 0;
            });
        }
    });
}

bool MotifAbsenceModifier(const MotifAbsence& r) { return FamilleMotifAbsence::Modifier(r); }
bool MotifAbsenceModifierLettreType(uint32_t lettre) { return FamilleMotifAbsence::ModifierLettreType(lettre); }
bool MotifAbsenceModifierSMSType(uint32_t smsType) { return FamilleMotifAbsence::ModifierSMSType(smsType); }

bool MotifAbsenceModifierDispense(uint8_t valeur) {
    TCommandeEnCours cmd(CM_MODIFIER_DISPENSE_MOTIFABSENCE);
    TCrochetTable crochet;
    const uint32_t motif = NumeroCourant(FamilleMotifAbsence::Unite());
    // Read before the write, which replaces it; the announcement below needs both values. Going
    // from 0 to 1 announces 0 as the old value and 1 as the new. A refused write returns early and
    // announces nothing.
    const uint32_t ancienne = motif ? C_MotifAbsence().Dispense : 0;
    if (!FamilleMotifAbsence::Unite().ModifierChamp(CM_MODIFIER_DISPENSE_MOTIFABSENCE, offsetof(MotifAbsence, Dispense), &valeur, 1))
        return false;
    // The absences count their report-card half-days again through the modification event.
    FamilleMotifAbsence::Unite().AnnoncerModification(motif, {ChampModifie::DispenseMotifAbsence, 0, ancienne, uint32_t{valeur}});
    return true;
}

void MotifAbsenceSupprimer() { FamilleMotifAbsence::Supprimer(); }
bool MotifsAbsenceSupprimerParNumero(uint32_t numero) { return FamilleMotifAbsence::SupprimerParNumero(numero); }
uint32_t MotifsAbsenceIdentDe(uint32_t numero) { return FamilleMotifAbsence::IdentDe(numero); }
bool MotifsAbsenceParcourir(RappelMotifAbsence rappel, void* donnees) { return FamilleMotifAbsence::Parcourir(rappel, donnees); }
std::vector<uint32_t> MotifsAbsenceNumeros() { return FamilleMotifAbsence::Numeros(); }

// The answer stays 0, not an exemption, if the record cannot be visited.
uint8_t MotifAbsenceDispense(uint32_t numero) {
    uint8_t valeur = 0;
    SurEnregistrement(FamilleMotifAbsence::Unite(), numero, [&] { valeur = C_MotifAbsence().Dispense; });
    return valeur;
}

bool MotifAbsenceCourantEstUtilise() { return FamilleMotifAbsence::CourantEstUtilise(); }
bool AbsencesAvecMotif(uint32_t motif) { return FamilleMotifAbsence::AvecMotif(motif); }
// The found flag is separate because 0 is itself a value in the count, standing for absences
// without a reason.
uint32_t PremierMotifAbsenceUtiliseDe(const LongSet& motifs, bool& trouve) { return FamilleMotifAbsence::PremierUtiliseDe(motifs, trouve); }
uint32_t CompterMotifsAbsenceUtilises() { return FamilleMotifAbsence::CompterUtilises(); }
uint32_t CompterMotifsAbsenceUtilisesDe(const LongSet& motifs) { return FamilleMotifAbsence::CompterUtilisesDe(motifs); }
bool AucunMotifAbsenceUtiliseDe(const LongSet& motifs) { return CompterMotifsAbsenceUtilisesDe(motifs) == 0; }

bool MotifsAbsenceUtilisentSMSType(uint32_t smsType) { return FamilleMotifAbsence::UtilisentSMSType(smsType); }
void MotifsAbsenceRetirerSMSType(uint32_t smsType) { FamilleMotifAbsence::RetirerSMSType(smsType); }

void InitialiserMotifsAbsence() { FamilleMotifAbsence::Initialiser(DeclarationMotifAbsence()); }

void FinaliserMotifsAbsence() {
    FamilleMotifAbsence::Finaliser();
}

} // namespace tvl
