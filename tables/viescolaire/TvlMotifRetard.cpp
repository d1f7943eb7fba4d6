/*
 * Binds the generic family of reasons to the lateness reasons, adding only their disk layouts,
 * command byte and default rows. The public functions forward to FamilleMotifRetard, which holds
 * the table unit and the links to the letter and SMS templates. InitialiserMotifsRetard passes it
 * the declaration and comes before any use of the table; FinaliserMotifsRetard ends that use.
 * Templates are record numbers in memory and idents on disk, converted in both directions here.
 */
#include "tables/viescolaire/TvlMotifRetard.h"

#include "tables/viescolaire/FamilleMotifs.h"

namespace tvl {

namespace {

constexpr int kNumeroTableMotifRetard = 63;
constexpr int kNumeroTableRetards = 65;
// Gives the commands their 0x8043 prefix. The last byte names the field and is shared with the
// absence reasons: the SMS template is 03 in both, so 0x80430203 is right although this table has
// no 0x80430202.
constexpr uint8_t kOctetCommandeMotifRetard = 0x43;
constexpr uint32_t kTailleMotifRetard = 48;

using FamilleMotifRetard = FamilleMotifs<MotifRetard>;
// The commands the family sends are the ones the journal and the other stations know.
static_assert(CM_CREER_MOTIFRETARD == commandes_motifs::Commande(kOctetCommandeMotifRetard, commandes_motifs::kCreer) &&
              CM_MODIFIER_MOTIFRETARD == commandes_motifs::Commande(kOctetCommandeMotifRetard, commandes_motifs::kModifier) &&
              CM_MODIFIER_LETTRE_TYPE_MOTIFRETARD ==
                  commandes_motifs::Commande(kOctetCommandeMotifRetard, commandes_motifs::kModifier, commandes_motifs::kChampLettreType) &&
              CM_MODIFIER_SMSTYPE_MOTIFRETARD ==
                  commandes_motifs::Commande(kOctetCommandeMotifRetard, commandes_motifs::kModifier, commandes_motifs::kChampSMSType) &&
              CM_SUPPRIMER_MOTIFRETARD == commandes_motifs::Commande(kOctetCommandeMotifRetard, commandes_motifs::kSupprimer));

// The letter template came with 5.0.1.0, the SMS template with 5.0.3.0.
bool Decoder40(const uint8_t* d, void* m, const DescriptionTable&) {
    // The 40 bytes of the head are the whole of the oldest record; neither template is set from
    // it.
    FamilleMotifRetard::DecoderTete(d, *static_cast<MotifRetard*>(m));
    return true;
}

// The decoders build on each other: this one reads the 40-byte part through Decoder40 and adds the
// letter template, and Decoder48MotifRetard adds the SMS template to that. A change to Decoder40
// therefore reaches all three layouts.
bool Decoder44MotifRetard(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder40(d, m, desc);
    static_cast<MotifRetard*>(m)->LettreType = NumeroDepuisIdentLu(FamilleMotifRetard::Lettres(), LireU32(d + 40));
    return true;
}

bool Decoder48MotifRetard(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder44MotifRetard(d, m, desc);
    static_cast<MotifRetard*>(m)->SMSType = NumeroDepuisIdentLu(FamilleMotifRetard::SMSTypes(), LireU32(d + 44));
    return true;
}

// With no flags between them, the templates follow the head directly, at 40 and 44, where the
// absence reasons have theirs at 44 and 52. Only the 48-byte layout is written, whatever layout
// was read.
void CoderMotifRetard(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MotifRetard*>(m);
    FamilleMotifRetard::CoderTete(r, d, kTailleMotifRetard);
    EcrireU32(IdentPourDisque(FamilleMotifRetard::Lettres(), r.LettreType), d + 40);
    EcrireU32(IdentPourDisque(FamilleMotifRetard::SMSTypes(), r.SMSType), d + 44);
}

DeclarationMotifs DeclarationMotifRetard() {
    return {".MOR",
            kNumeroTableMotifRetard,
            kNumeroTableRetards,
            ".RET",
            66,
            kOctetCommandeMotifRetard,
            kTailleMotifRetard,
            {{{0, 0, 0, 0}, 40, Decoder40}, {{5, 0, 1, 0}, 44, Decoder44MotifRetard}, {{5, 0, 3, 0}, kTailleMotifRetard, Decoder48MotifRetard}},
            CoderMotifRetard,
            MotifsRetardCreerParDefaut,
            kMotifRetardRetards};
}

// Code, then label. RF is on two rows, so only the label tells these reasons apart. The texts are
// not shared with the absence defaults: "REUNION DELEGUE" here is "REUNION DELEGUES" there. The
// number of rows has to equal the header's 13, as the loop reads a code and a label for each
// index.
constexpr const char* kDefautsMotifRetard[kNombreMotifsRetardParDefaut][2] = {
    {"CA", "CONVOCATION ADMINISTRATIVE"}, {"DI", "DIVERS"},
    {"PR", "PROBLEME DE REVEIL"},         {"TR", "PROBLEME DE TRANSPORT"},
    {"RF", "RAISONS FAMILIALES"},         {"RA", "RDV ASSISTANTE SOCIALE"},
    {"RC", "RDV COP"},                    {"MS", "RDV MEDECIN SCOLAIRE"},
    {"RM", "RDV MEDICAL EXTERIEUR"},      {"RE", "REUNION (AUTRE)"},
    {"RD", "REUNION DELEGUE"},            {"RF", "REUNION FSE"},
    {"SE", "SANS EXCUSES"},
};

} // namespace

DescriptionTable DescriptionMotifsRetard() { return FamilleMotifRetard::Description(DeclarationMotifRetard()); }

TVL_DEFINIR_UNITE(MotifRetard, MotifsRetard, MotifRetardCourant, FamilleMotifRetard::Unite())

uint32_t MotifsRetardNombre() { return FamilleMotifRetard::Unite().Compter(); }
void MotifsRetardImporter(FluxBase& flux) { FamilleMotifRetard::Importer(flux); }

bool MotifRetardCreer(const std::string& libelle) { return FamilleMotifRetard::Creer(libelle); }

void MotifsRetardCreerParDefaut() {
    // The rows are created inside the callback, under the command for the defaults. The last
    // argument of CreerDefaut does nothing, since lateness reasons have no flags to set.
    FamilleMotifRetard::Unite().CreerParDefaut(CM_CREER_MOTIFRETARD_PAR_DEFAUT, [] {
        for (uint32_t i = 0; i < kNombreMotifsRetardParDefaut; ++i)
            FamilleMotifRetard::CreerDefaut(i, kDefautsMotifRetard[i][0], kDefautsMotifRetard[i][1], [](MotifRetard&) {});
    });
}

bool MotifRetardModifier(const MotifRetard& r) { return FamilleMotifRetard::Modifier(r); }
bool MotifRetardModifierLettreType(uint32_t lettre) { return FamilleMotifRetard::ModifierLettreType(lettre); }
bool MotifRetardModifierSMSType(uint32_t smsType) { return FamilleMotifRetard::ModifierSMSType(smsType); }

void MotifRetardSupprimer() { FamilleMotifRetard::Supprimer(); }
bool MotifsRetardSupprimerParNumero(uint32_t numero) { return FamilleMotifRetard::SupprimerParNumero(numero); }
bool MotifsRetardParcourir(RappelMotifRetard rappel, void* donnees) { return FamilleMotifRetard::Parcourir(rappel, donnees); }
std::vector<uint32_t> MotifsRetardNumeros() { return FamilleMotifRetard::Numeros(); }

bool MotifRetardCourantEstUtilise() { return FamilleMotifRetard::CourantEstUtilise(); }
bool RetardsAvecMotif(uint32_t motif) { return FamilleMotifRetard::AvecMotif(motif); }
// As for the absences, 0 can be a counted value, for lateness records without a reason, so the
// flag tells whether something was found.
uint32_t PremierMotifRetardUtiliseDe(const LongSet& motifs, bool& trouve) { return FamilleMotifRetard::PremierUtiliseDe(motifs, trouve); }
uint32_t CompterMotifsRetardUtilises() { return FamilleMotifRetard::CompterUtilises(); }
uint32_t CompterMotifsRetardUtilisesDe(const LongSet& motifs) { return FamilleMotifRetard::CompterUtilisesDe(motifs); }
// True when the count over the given set is 0; reasons outside the set do not matter.
bool AucunMotifRetardUtiliseDe(const LongSet& motifs) { return CompterMotifsRetardUtilisesDe(motifs) == 0; }

bool MotifsRetardUtilisentSMSType(uint32_t smsType) { return FamilleMotifRetard::UtilisentSMSType(smsType); }
void MotifsRetardRetirerSMSType(uint32_t smsType) { FamilleMotifRetard::RetirerSMSType(smsType); }

void InitialiserMotifsRetard() { FamilleMotifRetard::Initialiser(DeclarationMotifRetard()); }

// Hands the end of the table's use to the family, which owns the unit; nothing is kept here.
void FinaliserMotifsRetard() {
    FamilleMotifRetard::Finaliser();
}

} // namespace tvl
