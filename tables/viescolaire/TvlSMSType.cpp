/*
 * Keeps the table of SMS templates, each a label, a text, an addressee and a kind of information,
 * and fills the fields of a text with their values. Calls act on the current record of one shared
 * unit, so a search or a creation must first put the cursor on the template meant. Records from
 * files go through the decoder of their version, then are paired with the base's templates by
 * addressee and label. Deletion is refused while absences, lateness or follow-ups hold the
 * template, whereas absence and lateness reasons simply lose their reference to it.
 */
#include "tables/viescolaire/TvlSMSType.h"

#include <memory>
#include <vector>

#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/CatalogueTables.h"
#include "recordstore/Commandes.h"
#include "tables/DeclarationsImport.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/temps/DifferencesImportAbsences.h"

namespace tvl {

// Indexed by the same number as kChampsSMSType: Valeur[1] must supply the value for the field
// named at position 1. Reordering one array without the other would put wrong values in the
// messages.
DestinatairesPourSMSTypes DestinatairesSMSTypes;
// Plain texts: the templates hold them whatever the language of the program.
const char* const kChampsSMSType[5] = {"Pr\xE9nom de l'\xE9l\xE8ve", "Nom du professeur", "Nom du responsable",
                                       "Nom de la personne", "Nom du ma\xEEtre de stage"};

namespace {

constexpr int kNumeroTableSMSType = 58;
constexpr uint32_t kIndexDestinataireLibelle = 3;

// The part that the three layouts share. The label takes bytes 4 to 24 (a length byte and 20
// characters) and the text bytes 25 to 185 (a length byte and 160), which is why the two
// single-byte fields sit at 186 and 187.
void DecoderCommunSMSType(const uint8_t* d, SMSType& r) {
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.Texte.Lire(d + 25);
}

bool DecoderSMSType(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SMSType*>(m);
    DecoderCommunSMSType(d, r);
    r.Destinataire = d[186];
    r.GenreInfo = d[187];
    return true;
}

// Before 6.0.5 every template was for guardians, about the pupil.
bool Decoder605(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SMSType*>(m);
    DecoderCommunSMSType(d, r);
    r.Destinataire = 1;
    r.GenreInfo = 0;
    return true;
}

// Up to 9.0: 0 meant guardians about the pupil; any other addressee carried miscellaneous information.
bool Decoder900(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SMSType*>(m);
    DecoderCommunSMSType(d, r);
    // An old byte 0 becomes addressee 1 with kind 0, while an old byte 2 stays addressee 2 with
    // kind 1. Byte 187 is not read for these versions.
    r.Destinataire = d[186] == 0 ? 1 : d[186];
    r.GenreInfo = d[186] == 0 ? 0 : 1;
    return true;
}

// Writes the newest layout, whatever version the record was read from; its offsets must stay those
// of DecoderSMSType.
void CoderSMSType(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SMSType*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    r.Texte.Ecrire(d + 25);
    d[186] = r.Destinataire;
    d[187] = r.GenreInfo;
}

// The key parts point into the unit's current record. A search on this index therefore takes its
// key from there, and both the addressee and the label must be set beforehand.
void DefinirIndexSMSType(TTableStockage* t) {
    const auto& b = EnregistrementCourant<SMSType>(t);
    StockageDefinirIndex(t, kIndexDestinataireLibelle, 2, true);
    StockageDefinirPartieCle(t, kIndexDestinataireLibelle, 1, &b.Destinataire, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDestinataireLibelle, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// Null before InitialiserSMSTypes and after FinaliserSMSTypes; the functions below dereference it,
// so they may run only between the two.
std::unique_ptr<TUniteTable> UniteSMSType;

// The template of the base with the addressee and label read, created when missing; its ident.
uint32_t TrouverOuCreer(const SMSType& lu) {
    // Writing the key overwrites these fields of the current record, so the caller loses the
    // template it was on. A template that is found keeps its own text and kind; those read serve
    // only for a creation.
    SMSTypeCourant().Destinataire = lu.Destinataire;
    SMSTypeCourant().Libelle = lu.Libelle;
    if (!UniteSMSType->Chercher(kIndexDestinataireLibelle) &&
        !CreerSMSType(lu.Libelle.Texte(), lu.Destinataire, lu.GenreInfo, lu.Texte.Texte()))
        return 0;
    return SMSTypeCourant().Ident;
}

// A partial load that takes the templates pairs them by addressee and label.
bool ApparierSMSType(const void* memoire, uint32_t, uint32_t) {
    // False leaves the record unpaired because its table was not selected. Past this test the
    // answer is always True, even when no ident was obtained, in which case no correspondence is
    // recorded.
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTableSMSType)) return false;
    if (DifferencesImportAbsences()) return true;
    const auto& lu = *static_cast<const SMSType*>(memoire);
    if (const uint32_t ident = TrouverOuCreer(lu)) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableSMSType, lu.Ident, ident);
    return true;
}

bool Tenu(int genre, const char* tag) { return ReferenceTenueParEvenements(".STY", genre, tag, NumeroCourant(*UniteSMSType)); }

} // namespace

DescriptionTable DescriptionSMSTypes() {
    DescriptionTable d;
    DecrireEnregistrement<SMSType>(d);
    d.Tag = ".STY";
    d.NumeroTable = kNumeroTableSMSType;
    d.EmplacementCompteur = 58;
    d.OctetCommande = 0x6E;
    d.TailleDisque = 188;
    // The three layouts have the same size, 188 bytes, so the version alone tells which decoder
    // applies. Each entry starts at its version and holds until the next: a 7.0 file goes through
    // Decoder900.
    d.Dispositions = {{{0, 0, 0, 0}, 188, Decoder605}, {{6, 0, 5, 0}, 188, Decoder900}, {{9, 0, 0, 0}, 188, DecoderSMSType}};
    d.Coder = CoderSMSType;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexSMSType;
    d.IndexCleFichier = 2;
    d.CreerParDefaut = SMSTypesCreerParDefaut;
    d.FusionEnTransfert = false;
    d.Ecarter = ApparierSMSType;
    return d;
}

// Both templates are for guardians about the pupil (1, 0). Their texts are translated here once
// and stored, so a later change of language leaves them as they are.
void SMSTypesCreerParDefaut() {
    TCommandeEnCours cmd(CM_CREER_SMSTYPE_PAR_DEFAUT);
    TCrochetTable crochet;
    CreerSMSType(TraduireCle("TvlSMSTypeSMSAbsence"), 1, 0, TraduireCle("TvlSMSTypeLibelleAbsence"));
    CreerSMSType(TraduireCle("TvlSMSTypeSMSRetard"), 1, 0, TraduireCle("TvlSMSTypeLibelleRetard"));
}

TVL_DEFINIR_UNITE(SMSType, SMSTypes, SMSTypeCourant, *UniteSMSType)

bool ChercherSMSTypeParIdent(uint32_t ident) { return UniteSMSType->TrouverParIdent(ident); }

bool CreerSMSType(const std::string& libelle, uint8_t destinataire, uint8_t genreInfo, const std::string& texte) {
    SMSType r;
    SMSTypesInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    r.Destinataire = destinataire;
    r.GenreInfo = genreInfo;
    r.Texte.Affecter(texte);
    return UniteSMSType->Creer(&r, CM_CREER_SMSTYPE);
}

bool ModifierSMSType(const SMSType& r) { return UniteSMSType->Modifier(&r, CM_MODIFIER_SMSTYPE); }
bool ModifierLibelleSMSType(const std::string& libelle) {
    return ModifierTexteCourant<20>(*UniteSMSType, CM_MODIFIER_LIBELLE_SMSTYPE, offsetof(SMSType, Libelle), libelle);
}
bool ModifierTexteSMSType(const std::string& texte) {
    return ModifierTexteCourant<160>(*UniteSMSType, CM_MODIFIER_TEXTE_SMSTYPE, offsetof(SMSType, Texte), texte);
}
bool ModifierDestinataireSMSType(uint8_t destinataire) {
    return UniteSMSType->ModifierChamp(CM_MODIFIER_DESTINATAIRE_SMSTYPE, offsetof(SMSType, Destinataire), &destinataire, 1);
}
bool ModifierGenreInfoSMSType(uint8_t genreInfo) {
    return UniteSMSType->ModifierChamp(CM_MODIFIER_GENREINFO_SMSTYPE, offsetof(SMSType, GenreInfo), &genreInfo, 1);
}

void SupprimerSMSType() {
    // True means refused, and the user has already been told why.
    if (VerifierSuppressionSMSType()) return;
    UniteSMSType->Supprimer(CM_SUPPRIMER_SMSTYPE, [] {
        // The number is read first, while the template is still current, then serves to clear it
        // from both reason tables before the deletion is announced.
        const uint32_t numero = NumeroCourant(*UniteSMSType);
        MotifsAbsenceRetirerSMSType(numero);
        MotifsRetardRetirerSMSType(numero);
        UniteSMSType->AnnoncerAvantSuppression(numero);
    });
}

std::string RecupererLibelleSMSType() { return SMSTypeCourant().Libelle.Texte(); }

// The kind of information changes the caption for addressee 1 only. Any value other than 1, 2 or 3
// reads as pupils.
std::string RecupererLibelleDestinataireSMSType() {
    switch (SMSTypeCourant().Destinataire) {
    case 1:
        return TraduireCle(SMSTypeCourant().GenreInfo != 0 ? "TvlSMSTypeResponsablesDivers"
                                                                : "TvlSMSTypeResponsablesEleves");
    case 2: return TraduireCle("TvlSMSTypeProfesseurs");
    case 3: return TraduireCle("TvlSMSTypePersonnels");
    default: return TraduireCle("TvlSMSTypeEleves");
    }
}

// The stored record has no mark for the templates created by default, so none can be told from the
// others.
bool EstSMSTypeParDefaut() { return false; }
bool SMSTypeUtiliseDansAbsences() { return Tenu(kSMSTypeAbsences, ".ABE"); }
bool SMSTypeUtiliseDansRetards() { return Tenu(kSMSTypeRetards, ".RET"); }
bool SMSTypeUtiliseDansSuivis() { return Tenu(kSMSTypeSuivis, ".SUI"); }
bool SMSTypeUtiliseDansMotifsAbsence() { return MotifsAbsenceUtilisentSMSType(NumeroCourant(*UniteSMSType)); }
bool SMSTypeUtiliseDansMotifsRetard() { return MotifsRetardUtilisentSMSType(NumeroCourant(*UniteSMSType)); }

// Answers True when the deletion must not go on, and shows the message itself, so it is no silent
// test. For a template held by both a lateness and a follow-up, the user reads the follow-up
// reason.
bool VerifierSuppressionSMSType() {
    // Each later reason replaces the earlier one: only the last applies.
    std::string raison;
    if (SMSTypeUtiliseDansRetards()) raison = TraduireCle("TvlSMSTypeSMSTypeUtiliseeDansRetard");
    if (SMSTypeUtiliseDansAbsences()) raison = TraduireCle("TvlSMSTypeSMSTypeUtiliseeDansAbsence");
    if (SMSTypeUtiliseDansSuivis()) raison = TraduireCle("TvlSMSTypeSMSTypeUtiliseeDansCourrierEnvoye");
    if (raison.empty()) return false;
    AfficherMessageReferentiel(TraduireCle("TvlSMSTypeSuppressionImpossible") + "\r\n" + raison, false);
    return true;
}

// An unknown genre leaves resultat untouched; when the source has no value, resultat receives the
// text with its field still in place.
void RemplacerChampSMSType(const std::string& texte, uint8_t genre, uint32_t numero, std::string& resultat) {
    if (genre >= std::size(kChampsSMSType)) return;
    resultat = texte;
    std::string valeur;
    const auto& source = DestinatairesSMSTypes.Valeur[genre];
    if (!source(numero, valeur)) return;
    const std::string champ = win::UpperCase1252("\xAB" + std::string(kChampsSMSType[genre]) + "\xBB");
    // The search ignores case by running on an uppercase copy, whose positions are valid in
    // resultat because each character stays one byte. With genre 1 and the value "X", "«nom du
    // professeur» absent" has its first 19 characters replaced and becomes "X absent".
    std::string resultatMajuscule = win::UpperCase1252(resultat);
    for (size_t p = resultatMajuscule.find(champ); p != std::string::npos;
         p = resultatMajuscule.find(champ, p + valeur.size())) {
        resultat.replace(p, champ.size(), valeur);
        // The copy gets the same replacement so that both strings stay aligned. The search then
        // resumes after the inserted value, so a value that itself contains the field cannot make
        // the loop endless.
        resultatMajuscule.replace(p, champ.size(), valeur);
    }
}

bool SMSTypesParcourir(RappelSMSType rappel, void* donnees) { return ParcourirIndex(*UniteSMSType, 0, rappel, donnees); }

void SMSTypesImporter(FluxBase& flux) {
    std::vector<uint8_t> disque(188);
    // The first block of 188 bytes is consumed without being decoded; templates start with the
    // second.
    if (!flux.Lire(disque.data(), 188)) return;
    const DispositionDisque* disposition = UniteSMSType->DispositionLue();
    if (!disposition) return;
    while (flux.Lire(disque.data(), 188)) {
        SMSType lu;
        SMSTypesInitialiserEnregistrement(lu);
        disposition->Decoder(disque.data(), &lu, UniteSMSType->Description());
        if (TrouverOuCreer(lu) == 0) continue;
        const uint32_t ident = SMSTypeCourant().Ident;
        // Unlike ApparierSMSType, the import also overwrites a template already in the base with
        // the content read. The base's ident was taken just before, while the cursor was on that
        // template.
        ModifierSMSType(lu);
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableSMSType, lu.Ident, ident);
    }
}

// The unit must exist before the import is declared on it. The import uses the same addressee and
// label index as TrouverOuCreer, so both ways in recognise the same duplicates.
void InitialiserSMSTypes() {
    ConstruireUnite(UniteSMSType, DescriptionSMSTypes());
    DeclarationImport import;
    import.IndexCle = kIndexDestinataireLibelle;
    import.CommandeCreation = CM_CREER_SMSTYPE;
    import.CommandeModification = CM_MODIFIER_SMSTYPE;
    DeclarerImport(*UniteSMSType, import);
}

void FinaliserSMSTypes() {
    DestinatairesSMSTypes = {};
    // The import declaration refers to the unit, so it is withdrawn before the unit is destroyed;
    // the test allows a call when nothing was initialised.
    if (UniteSMSType) RetirerImport(*UniteSMSType);
    UniteSMSType.reset();
}

} // namespace tvl
