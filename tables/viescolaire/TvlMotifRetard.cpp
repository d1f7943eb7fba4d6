#include "tables/viescolaire/TvlMotifRetard.h"

#include "tables/viescolaire/FamilleMotifs.h"

namespace tvl {

RetardsPourMotifsRetard RetardsMotifsRetard;

namespace {

constexpr int kNumeroTable = 63;
constexpr int kNumeroTableRetards = 65;
constexpr uint8_t kOctetCommande = 0x43;
constexpr uint32_t kTaille = 48;

using Famille = FamilleMotifs<MotifRetard>;
// The commands the family sends are the ones the journal and the other stations know.
static_assert(CM_CREER_MOTIFRETARD == commandes_motifs::Commande(kOctetCommande, commandes_motifs::kCreer) &&
              CM_MODIFIER_MOTIFRETARD == commandes_motifs::Commande(kOctetCommande, commandes_motifs::kModifier) &&
              CM_MODIFIER_LETTRE_TYPE_MOTIFRETARD ==
                  commandes_motifs::Commande(kOctetCommande, commandes_motifs::kModifier, commandes_motifs::kChampLettreType) &&
              CM_MODIFIER_SMSTYPE_MOTIFRETARD ==
                  commandes_motifs::Commande(kOctetCommande, commandes_motifs::kModifier, commandes_motifs::kChampSMSType) &&
              CM_SUPPRIMER_MOTIFRETARD == commandes_motifs::Commande(kOctetCommande, commandes_motifs::kSupprimer));

// The letter template came with 5.0.1.0, the SMS template with 5.0.3.0.
bool Decoder40(const uint8_t* d, void* m, const DescriptionTable&) {
    Famille::DecoderTete(d, *static_cast<MotifRetard*>(m));
    return true;
}

bool Decoder44(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder40(d, m, desc);
    static_cast<MotifRetard*>(m)->LettreType = NumeroDepuisIdentLu(Famille::Lettres(), LireU32(d + 40));
    return true;
}

bool Decoder48(const uint8_t* d, void* m, const DescriptionTable& desc) {
    Decoder44(d, m, desc);
    static_cast<MotifRetard*>(m)->SMSType = NumeroDepuisIdentLu(Famille::SMSTypes(), LireU32(d + 44));
    return true;
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MotifRetard*>(m);
    Famille::CoderTete(r, d, kTaille);
    EcrireU32(IdentPourDisque(Famille::Lettres(), r.LettreType), d + 40);
    EcrireU32(IdentPourDisque(Famille::SMSTypes(), r.SMSType), d + 44);
}

DeclarationMotifs Declaration() {
    return {".MOR",
            kNumeroTable,
            kNumeroTableRetards,
            ".RET",
            66,
            kOctetCommande,
            kTaille,
            {{{0, 0, 0, 0}, 40, Decoder40}, {{5, 0, 1, 0}, 44, Decoder44}, {{5, 0, 3, 0}, kTaille, Decoder48}},
            Coder,
            MotifsRetardCreerParDefaut,
            &RetardsMotifsRetard.Motifs};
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

DescriptionTable DescriptionMotifsRetard() { return Famille::Description(Declaration()); }

TUniteTable& UniteMotifsRetard() { return Famille::Unite(); }
MotifRetard& MotifRetardCourant() { return Famille::Courant(); }

void MotifsRetardInitialiserEnregistrement(MotifRetard& r) { Famille::Unite().InitialiserEnregistrement(&r); }

TVL_DEFINIR_FAMILLE(MotifsRetard, Famille::Unite())

uint32_t MotifsRetardNombre() { return Famille::Unite().Compter(); }
void MotifsRetardImporter(FluxBase& flux) { Famille::Importer(flux); }

bool MotifRetardCreer(const std::string& libelle) { return Famille::Creer(libelle); }

void MotifsRetardCreerParDefaut() {
    Famille::Unite().CreerParDefaut(CM_CREER_MOTIFRETARD_PAR_DEFAUT, [] {
        for (uint32_t i = 0; i < kNombreMotifsRetardParDefaut; ++i)
            Famille::CreerDefaut(i, kDefauts[i][0], kDefauts[i][1], [](MotifRetard&) {});
    });
}

bool MotifRetardModifier(const MotifRetard& r) { return Famille::Modifier(r); }
bool MotifRetardModifierLettreType(uint32_t lettre) { return Famille::ModifierLettreType(lettre); }
bool MotifRetardModifierSMSType(uint32_t smsType) { return Famille::ModifierSMSType(smsType); }

void MotifRetardSupprimer() { Famille::Supprimer(); }
bool MotifsRetardSupprimerParNumero(uint32_t numero) { return Famille::SupprimerParNumero(numero); }
bool MotifsRetardParcourir(RappelMotifRetard rappel, void* donnees) { return Famille::Parcourir(rappel, donnees); }
std::vector<uint32_t> MotifsRetardNumeros() { return Famille::Numeros(); }

bool MotifRetardCourantEstUtilise() { return Famille::CourantEstUtilise(); }
bool RetardsAvecMotif(uint32_t motif) { return Famille::AvecMotif(motif); }
uint32_t PremierMotifRetardUtiliseDe(const LongSet& motifs, bool& trouve) { return Famille::PremierUtiliseDe(motifs, trouve); }
uint32_t CompterMotifsRetardUtilises() { return Famille::CompterUtilises(); }
uint32_t CompterMotifsRetardUtilisesDe(const LongSet& motifs) { return Famille::CompterUtilisesDe(motifs); }
bool AucunMotifRetardUtiliseDe(const LongSet& motifs) { return CompterMotifsRetardUtilisesDe(motifs) == 0; }

bool MotifsRetardUtilisentSMSType(uint32_t smsType) { return Famille::UtilisentSMSType(smsType); }
void MotifsRetardRetirerSMSType(uint32_t smsType) { Famille::RetirerSMSType(smsType); }

void InitialiserMotifsRetard() { Famille::Initialiser(Declaration()); }

void FinaliserMotifsRetard() {
    RetardsMotifsRetard = {};
    Famille::Finaliser();
}

} // namespace tvl
