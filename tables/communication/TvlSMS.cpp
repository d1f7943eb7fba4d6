/*
 * Keeps the table of sent SMS: reads its records from three disk layouts, writes them in the
 * latest one, indexes them, and creates, changes, walks and deletes them. Callers position the
 * table's current record through a search or a walk, and the functions that change or delete then
 * act on that record. InitialiserSMSEnvoyes must run first: it builds the unit, finds the
 * neighbouring tables that turn record numbers into idents and back, and subscribes to their
 * deletions so that no SMS keeps the number of a record that is gone. FinaliserSMSEnvoyes undoes
 * this.
 */
#include "tables/communication/TvlSMS.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/temps/DifferencesImportAbsences.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

namespace {

constexpr int kNumeroTableSMSEnvoye = 59;
constexpr uint32_t kIndexCleSMS = 2, kIndexPNSMID = 3, kIndexDateSMS = 4, kIndexStatutSMS = 5, kIndexDestinataireSMS = 6;
// Every subscription below is taken under this name, and FinaliserSMSEnvoyes gives the same name
// to unsubscribe.
const char* const kAbonneSMSEnvoyes = "SMSEnvoyes";

std::unique_ptr<TUniteTable> UniteSMSEnvoye;
// The recipients' tables by kind (none for a guardian), and the templates'.
TableVoisine DestinatairesSMS_[5];
TableVoisine SMSTypesSMS_;

// Null before InitialiserSMSEnvoyes and after FinaliserSMSEnvoyes; the callers test it before they
// touch C_SMS(), which needs the unit to exist.
TTableStockage* T_SMS() { return UniteSMSEnvoye ? UniteSMSEnvoye->Table() : nullptr; }
SMSEnvoye& C_SMS() { return Courant<SMSEnvoye>(*UniteSMSEnvoye); }

// Null for a guardian (2) and for a kind above 4, which a file may hold since the byte is read
// unchecked; the range test also keeps the array index within its five entries.
const TableVoisine* TableDestinataireSMS(uint8_t genre) {
    return genre <= kSMSMaitreDeStage && genre != kSMSResponsable ? &DestinatairesSMS_[genre] : nullptr;
}

// The ident read becomes this base's record number; a kind without a table gives 0, nobody.
uint32_t DestinataireLu(uint8_t genre, uint32_t ident) {
    const TableVoisine* t = TableDestinataireSMS(genre);
    return t ? NumeroDepuisIdentLu(*t, ident) : 0;
}

// The fields every layout places alike: ident, identifier, date.
void DecoderDebut(const uint8_t* d, SMSEnvoye& r) {
    r.Ident = LireU32(d);
    r.PNSMID.Lire(d + 4);
    r.DateEnvoi = LireDouble(d + 24);
}

// Bases of version 9 and later.
bool DecoderSMSEnvoye(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SMSEnvoye*>(m);
    DecoderDebut(d, r);
    r.GenreDestinataire = d[32];
    // The kind is decoded first because it chooses the table in which the recipient's ident is
    // looked up.
    r.Destinataire = DestinataireLu(r.GenreDestinataire, LireU32(d + 36));
    r.SMSType = NumeroDepuisIdentLu(SMSTypesSMS_, LireU32(d + 40));
    r.Texte.Lire(d + 44);
    r.NomDestinataire.Lire(d + 205);
    r.Telephone.Lire(d + 252);
    r.Statut = static_cast<int32_t>(LireU32(d + 276));
    r.LibelleStatut.Lire(d + 280);
    r.Cout = LireDouble(d + 384);
    return true;
}

// Before version 7 every SMS went to a pupil; its idents are this base's own, never translated.
bool DecoderSMSAvant7(const uint8_t* d, void* m, const DescriptionTable&) {
    // With no kind byte, the fields from the recipient to the status label sit 4 bytes earlier
    // than in version 9: the text is at 40 instead of 44, the label at 276 instead of 280. The
    // cost is at 384 in both and both records take 392 bytes, so the size cannot tell them apart,
    // only the version.
    auto& r = *static_cast<SMSEnvoye*>(m);
    DecoderDebut(d, r);
    r.GenreDestinataire = kSMSEleve;
    const TableVoisine& eleves = DestinatairesSMS_[kSMSEleve];
    r.Destinataire = eleves.NumeroParIdent ? eleves.NumeroParIdent(LireU32(d + 32)) : 0;
    r.SMSType = SMSTypesSMS_.NumeroParIdent ? SMSTypesSMS_.NumeroParIdent(LireU32(d + 36)) : 0;
    r.Texte.Lire(d + 40);
    r.NomDestinataire.Lire(d + 201);
    r.Telephone.Lire(d + 248);
    r.Statut = static_cast<int32_t>(LireU32(d + 272));
    r.LibelleStatut.Lire(d + 276);
    r.Cout = LireDouble(d + 384);
    return true;
}

// From version 7 up to 9 the name held 41 characters, the number right after it.
bool DecoderSMS7a9(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<SMSEnvoye*>(m);
    DecoderDebut(d, r);
    r.GenreDestinataire = d[32];
    r.Destinataire = DestinataireLu(r.GenreDestinataire, LireU32(d + 36));
    r.SMSType = NumeroDepuisIdentLu(SMSTypesSMS_, LireU32(d + 40));
    r.Texte.Lire(d + 44);
    // The length byte is at 205 and the characters run from 206 to 246, the number starting at
    // 247. Reading the 46 characters of today's field would run into the number, and the limit of
    // 41 does the same service against a larger length byte.
    r.NomDestinataire.Affecter(std::string_view(reinterpret_cast<const char*>(d + 206), std::min<size_t>(d[205], 41)));
    r.Telephone.Lire(d + 247);
    r.Statut = static_cast<int32_t>(LireU32(d + 268));
    r.LibelleStatut.Lire(d + 272);
    r.Cout = LireDouble(d + 376);
    return true;
}

// From the date at 24 onwards the disk offsets are those of the memory record; before it they
// differ, since the file key is not written and the ident takes its place at 0. The zero fill
// settles the bytes no field covers, such as 20 to 23 and 273 to 275, and the Initialise byte at
// 381.
void CoderSMSEnvoye(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const SMSEnvoye*>(m);
    std::memset(d, 0, kTailleSMSEnvoye);
    EcrireU32(r.Ident, d);
    r.PNSMID.Ecrire(d + 4);
    EcrireDouble(r.DateEnvoi, d + 24);
    d[32] = r.GenreDestinataire;
    const TableVoisine* t = TableDestinataireSMS(r.GenreDestinataire);
    EcrireU32(t ? IdentPourDisque(*t, r.Destinataire) : 0, d + 36);
    EcrireU32(IdentPourDisque(SMSTypesSMS_, r.SMSType), d + 40);
    r.Texte.Ecrire(d + 44);
    r.NomDestinataire.Ecrire(d + 205);
    r.Telephone.Ecrire(d + 252);
    EcrireU32(static_cast<uint32_t>(r.Statut), d + 276);
    r.LibelleStatut.Ecrire(d + 280);
    EcrireDouble(r.Cout, d + 384);
}

// A status left at zero would read as kStatutSMSRecu, delivered, so a new record must be given -1
// explicitly.
void InitialiserChampsSMS(void* m) {
    auto& r = *static_cast<SMSEnvoye*>(m);
    r.Statut = kStatutSMSEnvoye;
    r.Initialise = 1;
}

void DefinirIndexSMSEnvoye(TTableStockage* t) {
    // The key parts are addresses inside the table's current record: this is why a search first
    // writes its key into C_SMS().
    const auto& b = EnregistrementCourant<SMSEnvoye>(t);
    StockageDefinirIndex(t, kIndexPNSMID, 1, true);
    StockageDefinirPartieCle(t, kIndexPNSMID, 1, &b.PNSMID, sizeof b.PNSMID, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexDateSMS, 1, false);
    StockageDefinirPartieCle(t, kIndexDateSMS, 1, &b.DateEnvoi, 8, ComparerReelsCroissants);
    StockageDefinirIndex(t, kIndexStatutSMS, 2, false);
    StockageDefinirPartieCle(t, kIndexStatutSMS, 1, &b.Statut, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexStatutSMS, 2, &b.LibelleStatut, sizeof b.LibelleStatut, ComparerChaineCourte);
    // Kind before number: record 12 of the pupils and record 12 of the teachers are different
    // recipients, and the records of one recipient stand together.
    StockageDefinirIndex(t, kIndexDestinataireSMS, 2, false);
    StockageDefinirPartieCle(t, kIndexDestinataireSMS, 1, &b.GenreDestinataire, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexDestinataireSMS, 2, &b.Destinataire, 4, ComparerCardinal);
}

// A partial load that takes the SMS pairs them by identifier, creating those the base lacks.
bool FusionnerSMSLu(const void* memoire, uint32_t, uint32_t) {
    if (!FichierBaseDonnees.EstTableSelectionnee(kNumeroTableSMSEnvoye)) return false;
    // In this mode the answer comes before anything is created or paired.
    if (DifferencesImportAbsences()) return true;
    const auto& lu = *static_cast<const SMSEnvoye*>(memoire);
    // An SMS already here keeps its own status, label and cost; only its ident is paired with the
    // one read.
    if (!SMSEnvoyesTrouverParPNSMID(lu.PNSMID.Texte())) {
        if (!CreerSMSEnvoye(lu.PNSMID.Texte(), lu.GenreDestinataire, lu.Destinataire, lu.Telephone.Texte(),
                            lu.NomDestinataire.Texte(), lu.Texte.Texte(), lu.SMSType, lu.DateEnvoi))
            return true;
        // Creation takes no status, so it is set afterwards on the new record, which is current at
        // this point.
        ModifierStatutSMSEnvoye(lu.Statut, lu.LibelleStatut.Texte(), lu.Cout);
    }
    // Found or just created, the right record is current here. For instance, ident 40 in the file
    // found here as ident 7 gives the pair 40 and 7.
    FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableSMSEnvoye, lu.Ident, C_SMS().Ident);
    return true;
}

// Each record of the kind whose recipient is the record, deleted, or left to nobody.
void PourLesSMSDe(uint8_t genre, uint32_t destinataire, bool supprimer) {
    // Number 0 means nobody: let through, it would match every SMS of the kind that is already
    // without a recipient.
    if (!T_SMS() || destinataire == 0) return;
    // Walks by record number rather than through index 6, whose key contains the recipient that
    // the second branch changes.
    ParcourirNumeros(T_SMS(), [&] {
        const SMSEnvoye& r = C_SMS();
        if (r.GenreDestinataire != genre || r.Destinataire != destinataire) return false;
        if (supprimer) {
            SupprimerSMSEnvoyeCourant();
        } else {
            ModifierChampCourant(*UniteSMSEnvoye, CM_MODIFIER_DESTINATAIRE_SMS_ENVOYE, &SMSEnvoye::Destinataire, 0u);
        }
        return false;
    });
}

// The records of one recipient through index 6, the next one fixed before fn runs.
int ParcourirSMSDe(uint8_t genre, uint32_t destinataire, RappelSMSEnvoye fn, void* donnees) {
    TTableStockage* t = T_SMS();
    if (!t || destinataire == 0) return 0;
    int resultat = 0;
    // These two fields are the whole key of index 6. They are written into the current record as
    // the key to search, then compared again on each record to end the walk at the first one of
    // another recipient.
    C_SMS().GenreDestinataire = genre;
    C_SMS().Destinataire = destinataire;
    ParcourirIndex(
        t, kIndexDestinataireSMS, true, false,
        [&] { return C_SMS().GenreDestinataire == genre && C_SMS().Destinataire == destinataire; }, [] { return true; },
        [&] { return (resultat = fn(donnees)) != 0; });
    return resultat;
}

// Answers 0 so that the walk goes on to the next record.
int SupprimerCourantRappel(void*) {
    SupprimerSMSEnvoyeCourant();
    return 0;
}

} // namespace

DescriptionTable DescriptionSMSEnvoyes() {
    DescriptionTable d;
    DecrireEnregistrement<SMSEnvoye>(d);
    d.Tag = ".SMS";
    d.NumeroTable = kNumeroTableSMSEnvoye;
    d.EmplacementCompteur = kNumeroTableSMSEnvoye;
    d.OctetCommande = 0x6D;
    d.TailleDisque = kTailleSMSEnvoye;
    // Each entry gives the first version of a layout, its record size and its decoder: a base of
    // version 8 is read as 384-byte records by DecoderSMS7a9.
    d.Dispositions = {{{0, 0, 0, 0}, 392, DecoderSMSAvant7}, {{7, 0, 0, 0}, 384, DecoderSMS7a9}, {{9, 0, 0, 0}, 392, DecoderSMSEnvoye}};
    d.Coder = CoderSMSEnvoye;
    d.InitialiserChamps = InitialiserChampsSMS;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexSMSEnvoye;
    d.IndexCleFichier = kIndexCleSMS;
    d.FusionEnTransfert = false;
    d.Ecarter = FusionnerSMSLu;
    return d;
}

TVL_DEFINIR_UNITE(SMSEnvoye, SMSEnvoyes, SMSEnvoyeCourant, *UniteSMSEnvoye)

void InitialiserSMSEnvoye(SMSEnvoye& r) { UniteSMSEnvoye->InitialiserEnregistrement(&r); }
uint32_t SMSEnvoyesNombre() { return T_SMS() ? UniteSMSEnvoye->Compter() : 0; }
uint32_t SMSEnvoyesTailleDisque(uint32_t nombre) { return nombre * kTailleSMSEnvoye; }
bool SMSEnvoyesTrouverParCle(uint32_t cle) { return T_SMS() && UniteSMSEnvoye->TrouverParCleFichier(cle); }

// The identifier is written into the current record because index 3 takes its key from there.
bool SMSEnvoyesTrouverParPNSMID(const std::string& pnsmid) {
    if (!T_SMS()) return false;
    C_SMS().PNSMID.Affecter(pnsmid);
    return UniteSMSEnvoye->Chercher(kIndexPNSMID);
}

std::string LireTexteSMSEnvoyeCourant() { return T_SMS() ? C_SMS().Texte.Texte() : std::string(); }

// The record is prepared apart and handed over whole. Its status starts at -1, with an empty label
// and no cost, until ModifierStatutSMSEnvoye is called.
bool CreerSMSEnvoye(const std::string& pnsmid, uint8_t genre, uint32_t destinataire, const std::string& telephone,
                    const std::string& nom, const std::string& texte, uint32_t smsType, double date) {
    if (!T_SMS()) return false;
    SMSEnvoye r;
    InitialiserSMSEnvoye(r);
    r.PNSMID.Affecter(pnsmid);
    r.DateEnvoi = date;
    r.GenreDestinataire = genre;
    r.Destinataire = destinataire;
    r.SMSType = smsType;
    r.Texte.Affecter(texte);
    r.NomDestinataire.Affecter(nom);
    r.Telephone.Affecter(telephone);
    return UniteSMSEnvoye->Creer(&r, CM_CREER_SMS_ENVOYE);
}

bool ModifierSMSTypeSMSEnvoye(uint32_t smsType) {
    return ModifierChampCourant(*UniteSMSEnvoye, CM_MODIFIER_SMSTYPE_SMS_ENVOYE, &SMSEnvoye::SMSType, smsType);
}

bool ModifierStatutSMSEnvoye(int32_t statut, const std::string& libelle, double cout) {
    if (!T_SMS() || StockageNumeroRecordCourant(T_SMS()) == 0) return false;
    // Works on a copy, since the status and its label form the key of index 5; the three fields
    // then change together under one command.
    SMSEnvoye image = C_SMS();
    image.Statut = statut;
    image.LibelleStatut.Affecter(libelle);
    image.Cout = cout;
    return UniteSMSEnvoye->Modifier(&image, CM_MODIFIER_STATUT_SMS_ENVOYE);
}

void SupprimerSMSEnvoyeCourant() {
    if (!T_SMS() || StockageNumeroRecordCourant(T_SMS()) == 0) return;
    UniteSMSEnvoye->Supprimer(CM_SUPPRIMER_SMS_ENVOYE);
}

bool SupprimerSMSEnvoye(uint32_t numero) {
    if (!T_SMS() || numero == 0) return false;
    // Must come before the move to the other record: it is what puts the caller's position back
    // when the function returns.
    TPositionSauvee position(T_SMS());
    if (!StockageAllerAuRecord(T_SMS(), numero)) return false;
    SupprimerSMSEnvoyeCourant();
    return true;
}

void SupprimerTousSMSEnvoyes() {
    if (!T_SMS()) return;
    // The command is opened before the bracket and so, destruction being in reverse order, closed
    // after it; the deletions of the walk all fall inside both.
    TCommandeEnCours cmd(CM_SUPPRIMER_TOUS_SMS_ENVOYES);
    TCrochetTable crochet;
    SMSEnvoyesParcourir(SupprimerCourantRappel, nullptr);
}

void SMSEnvoyesVider() {
    if (!T_SMS()) return;
    TCommandeEnCours cmd(CM_VIDER_SMS_ENVOYES);
    TCrochetTable crochet;
}

int SMSEnvoyesParcourir(RappelSMSEnvoye fn, void* donnees) {
    int resultat = 0;
    ParcourirNumeros(T_SMS(), [&] { return (resultat = fn(donnees)) != 0; });
    return resultat;
}

// Without a current pupil, or without the callback that gives it, the number is 0 and nothing is
// walked.
int EleveParcourirSMSEnvoyes(RappelSMSEnvoye fn, void* donnees) {
    const TableVoisine& t = DestinatairesSMS_[kSMSEleve];
    return ParcourirSMSDe(kSMSEleve, t.NumeroCourant ? t.NumeroCourant() : 0, fn, donnees);
}

int ProfesseurParcourirSMSEnvoyes(RappelSMSEnvoye fn, void* donnees) {
    const TableVoisine& t = DestinatairesSMS_[kSMSProfesseur];
    return ParcourirSMSDe(kSMSProfesseur, t.NumeroCourant ? t.NumeroCourant() : 0, fn, donnees);
}

void EleveSupprimerSMSEnvoyes() { EleveParcourirSMSEnvoyes(SupprimerCourantRappel, nullptr); }
void ProfesseurSupprimerSMSEnvoyes() { ProfesseurParcourirSMSEnvoyes(SupprimerCourantRappel, nullptr); }

void InitialiserSMSEnvoyes() {
    ConstruireUnite(UniteSMSEnvoye, DescriptionSMSEnvoyes());
    const char* const tags[5] = {".ELE", ".PRO", "", ".AGE", ".MDS"};
    // The position in the list is the kind's value, so it must follow GenreDestinataireSMSEnvoye;
    // the empty tag at 2 is the guardian, who has no table here.
    for (int g = 0; g < 5; ++g) DestinatairesSMS_[g] = *tags[g] ? VoisineParTag(tags[g]) : VoisineAbsente("");
    SMSTypesSMS_ = VoisineParTag(".STY");
    // A pupil's and a teacher's SMS go with them; a staff member's or a supervisor's are kept,
    // addressed to nobody, so that the number handed out again inherits none.
    AbonnerSuppressionEleve(kAbonneSMSEnvoyes, CascadeEleve::SMS, [](uint32_t eleve) { PourLesSMSDe(kSMSEleve, eleve, true); });
    EvenementsDe(".PRO").AbonnerSuppression(kAbonneSMSEnvoyes,
                                            [](uint32_t professeur) { PourLesSMSDe(kSMSProfesseur, professeur, true); });
    EvenementsDe(".AGE").AbonnerSuppression(kAbonneSMSEnvoyes, [](uint32_t agent) { PourLesSMSDe(kSMSPersonnel, agent, false); });
    EvenementsDe(".MDS").AbonnerSuppression(kAbonneSMSEnvoyes,
                                            [](uint32_t maitre) { PourLesSMSDe(kSMSMaitreDeStage, maitre, false); });
    // A template that goes leaves its SMS without one.
    EvenementsDe(".STY").AbonnerAvantSuppression(
        kAbonneSMSEnvoyes,
        [](uint32_t smsType) {
            // Template 0 means none; there is nothing to detach.
            if (!T_SMS() || smsType == 0) return;
            ParcourirNumeros(T_SMS(), [smsType] {
                if (C_SMS().SMSType == smsType) ModifierSMSTypeSMSEnvoye(0);
                return false;
            });
        },
        kSMSTypeJournal);
}

void FinaliserSMSEnvoyes() {
    // Unsubscribed before the unit is destroyed, so that a deletion announced later does not call
    // back into it.
    EvenementsEnregistrements.Desabonner(kAbonneSMSEnvoyes);
    UniteSMSEnvoye.reset();
}

} // namespace tvl
