/*
 * Keeps the table of internship masters: how a record is packed on disk, indexed, created, changed
 * and deleted, and how its logins, passwords and extraction flag are handled. Most functions act
 * on the current record of one shared unit, so a caller first moves the cursor; the variants that
 * take a record number or a set go through MembresMaitresDeStage to reach each master. Single
 * field changes pass through the unit with a command code, while the extraction flag is written
 * straight to the record. Pupils point to their master by record number, and walking them serves
 * deletion, extraction and company changes. InitialiserMaitresDeStage must run before anything
 * else here, because it builds the unit and links the titles and companies.
 */
#include "tables/personnes/TvlMaitresDeStage.h"

#include <memory>

#include "foundation/Codage.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/utilisateurs/RechercheCodes.h"
#include "tables/personnes/FamillePersonnels.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"

namespace tvl {

namespace {

// DescriptionMaitresDeStage hands numbers 2 and 3 to the unit as the name index and the file key
// index. Only 2 and 4 get their key parts in DefinirIndexMaitresDeStage.
constexpr uint32_t kIndexNomPrenoms = 2, kIndexCleFichierMaitresDeStage = 3, kIndexLoginMaitresDeStage = 4;
// The last field, the coded login, starts at byte 180 and takes 36 bytes: 180 + 36 = 216. A field
// added to the layout changes this figure, the decoder and the coder together.
constexpr uint32_t kTailleDisqueMaitresDeStage = 216;

// Owned here from InitialiserMaitresDeStage to FinaliserMaitresDeStage.
std::unique_ptr<TUniteTable> Unite_MaitresDeStage;
// Links to the two tables a master refers to. They turn record numbers into idents and back for
// the disk, and check a reference before it is stored.
TableVoisine CivilitesMaitresDeStage, Entreprises;

// Dereferences the unit without a test, so it may be called only while the unit exists. The null
// tests made on its result concern the table inside the unit.
TTableStockage* T_MaitresDeStage() { return Unite_MaitresDeStage->Table(); }
MaitreDeStage& C_MaitresDeStage() { return MaitreDeStageCourant(); }

// What the FamillePersonnels template needs to know of this table: its unit, and how to read the
// SMS consent and the mobile number of the current master. The set walks and the SMS counts below
// are built on it.
struct PersonnelsMaitresDeStage {
    static TUniteTable& Unite() { return *Unite_MaitresDeStage; }
    static bool AccepteSMS() { return C_MaitresDeStage().SMSAutorise != 0; }
    static std::string Portable() { return C_MaitresDeStage().TelPort.Texte(); }
};
using MembresMaitresDeStage = FamillePersonnels<PersonnelsMaitresDeStage>;

// A new master is part of the extraction from the start.
void InitialiserChampsMaitresDeStage(void* m) { static_cast<MaitreDeStage*>(m)->Extrait = 1; }

// The offsets mirror CoderMaitresDeStage. Each text takes its capacity plus a length byte: the
// name starts at 4 and holds 20 characters, so the first names start at 4 + 21 = 25.
bool DecoderMaitresDeStage(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MaitreDeStage*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Prenoms.Lire(d + 25);
    // The disk holds the ident of the title, memory holds its record number. The same conversion
    // is made for the company, and the coder does the reverse.
    r.Civilite = NumeroDepuisIdentLu(CivilitesMaitresDeStage, LireU32(d + 52));
    r.Email.Lire(d + 56);
    r.TelFixe.Lire(d + 107);
    r.TelPort.Lire(d + 128);
    r.SMSAutorise = d[149];
    r.Entreprise = NumeroDepuisIdentLu(Entreprises, LireU32(d + 152));
    r.DestCourrier = d[160];
    r.DestBulletin = d[161];
    r.DestinataireEmail = d[162];
    // Password and login lie on disk without a length byte, unlike the names, so their length has
    // to be found again from the buffer.
    r.MotDePasse.Affecter(TCustomCodage::CodeDepuisTampon(d + 163, 15));
    r.MotDePasseMasque = d[179];
    r.LoginCrypte.Affecter(TCustomCodage::CodeDepuisTampon(d + 180, 35));
    // A master another station created joins the extraction; a changed one keeps his own flag.
    if (DecodageDepuisFichierTable && OperationDecodee == kOperationCreation) r.Extrait = 1;
    return true;
}

// A coded value without its length byte: its characters, zeros after.
void EcrireCodeMaitresDeStage(const std::string& code, uint8_t* d, size_t taille) {
    // Writes the characters only and leaves the rest of the field as it was, so the zeros after
    // the code depend on the buffer being zeroed beforehand. A code longer than the field is cut
    // at its size.
    for (size_t i = 0; i < taille && i < code.size(); ++i) d[i] = static_cast<uint8_t>(code[i]);
}

// Extrait is not written: the extraction flag stays out of the disk image, and a record read back
// gets it from elsewhere than these bytes.
void CoderMaitresDeStage(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MaitreDeStage*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    r.Prenoms.Ecrire(d + 25);
    EcrireU32(IdentPourDisque(CivilitesMaitresDeStage, r.Civilite), d + 52);
    r.Email.Ecrire(d + 56);
    r.TelFixe.Ecrire(d + 107);
    r.TelPort.Ecrire(d + 128);
    d[149] = r.SMSAutorise;
    EcrireU32(IdentPourDisque(Entreprises, r.Entreprise), d + 152);
    d[160] = r.DestCourrier;
    d[161] = r.DestBulletin;
    d[162] = r.DestinataireEmail;
    EcrireCodeMaitresDeStage(r.MotDePasse.Texte(), d + 163, 16);
    d[179] = r.MotDePasseMasque;
    EcrireCodeMaitresDeStage(r.LoginCrypte.Texte(), d + 180, 36);
}

// The key parts point into the current record. That is why a search first puts the wanted values
// in the current record's fields and then calls Chercher with the index number.
void DefinirIndexMaitresDeStage(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MaitreDeStage>(t);
    // Unique on name then first names: the pair identifies a master, which lets an import match on
    // it when the ident is unknown.
    StockageDefinirIndex(t, kIndexNomPrenoms, 2, true);
    StockageDefinirPartieCle(t, kIndexNomPrenoms, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNomPrenoms, 2, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    // Not unique, since several masters may have an empty login. Uniqueness of the real ones is
    // checked in ModifierLoginCrypteMaitreDeStage.
    StockageDefinirIndex(t, kIndexLoginMaitresDeStage, 1, false);
    StockageDefinirPartieCle(t, kIndexLoginMaitresDeStage, 1, &b.LoginCrypte, sizeof b.LoginCrypte, ComparerCodesLongs);
}

// Works on single bytes in the Windows-1252 character set, without the locale. Accented letters
// lie 0x20 above their capitals, as 0xE9 gives 0xC9; 0xF7 is the division sign and is left alone.
// The three letters at 0x9A, 0x9C and 0x9E lie only 0x10 above theirs, and 0xFF goes to 0x9F.
std::string MajusculesMaitresDeStage(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
        else if (u == 0x9A || u == 0x9C || u == 0x9E) c = static_cast<char>(u - 0x10);
        else if (u == 0xFF) c = static_cast<char>(0x9F);
    }
    return s;
}

// Removes the spaces at both ends and keeps the inner ones. A text made of spaces alone gives an
// empty string, and returning early there means the second erase always finds a character.
std::string CouperMaitresDeStage(std::string s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    s.erase(0, debut);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// Stores exactly 0 or 1 in a one-byte field of the current master. The offset must be that of a
// byte field, as the length written is fixed at 1.
bool ModifierOctetMaitresDeStage(uint32_t commande, size_t decalage, bool valeur) {
    const uint8_t v = valeur ? 1 : 0;
    return Unite_MaitresDeStage->ModifierChamp(commande, static_cast<uint32_t>(decalage), &v, 1);
}

// A reference is a record number in the target table. 0 clears it and is accepted without a check;
// another number must exist there, otherwise nothing is changed and the result is false.
bool ModifierReferenceMaitresDeStage(uint32_t commande, size_t decalage, uint32_t valeur, const TableVoisine& cible) {
    if (valeur != 0 && !cible.Existe(valeur)) return false;
    return Unite_MaitresDeStage->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, 4);
}

// A teacher's file or another base: a master is matched by ident, then by name and first names;
// a new one is created from his names only, with a password and a login of his own.
void InsererLuMaitresDeStage(void* m, uint32_t identFichier) {
    const auto& lu = *static_cast<const MaitreDeStage*>(m);
    // Outside a transfer the record read is taken whole, as the base's own, with its ident
    // unchanged.
    if (!ModeTransfert) {
        C_MaitresDeStage() = lu;
        StockageAjouterRecord(T_MaitresDeStage());
        VerifierChargementBase(".MDS");
        return;
    }
    // In a transfer, a master found here keeps his own data: nothing but the names is taken from
    // the record read, and those only serve to search or to create.
    bool trouve = Unite_MaitresDeStage->TrouverParIdent(lu.Ident);
    if (!trouve) {
        // Fills the key of the name index in the current record before the search.
        C_MaitresDeStage().Nom = lu.Nom;
        C_MaitresDeStage().Prenoms = lu.Prenoms;
        trouve = Unite_MaitresDeStage->Chercher(kIndexNomPrenoms);
    }
    // Found or created, the master is now the current record, so its ident can be paired with the
    // one in the file. References read later under the file's ident can then be led to this
    // master. If the creation fails no pair is recorded.
    if (trouve || CreerMaitreDeStage(lu.Nom.Texte(), lu.Prenoms.Texte()))
        FichierBaseDonnees.AjouterCorrespondanceIdent(Unite_MaitresDeStage->Description().NumeroTable, identFichier, C_MaitresDeStage().Ident);
}

} // namespace

// Gathers all that the generic unit needs to handle this table: disk size, decoder, coder,
// indexes, default values and the insertion of a record read. The table number set here is also
// the one under which InsererLuMaitresDeStage records its ident pairs.
DescriptionTable DescriptionMaitresDeStage() {
    DescriptionTable d;
    DecrireEnregistrement<MaitreDeStage>(d);
    d.Tag = ".MDS";
    d.NumeroTable = 33;
    d.EmplacementCompteur = 31;
    d.OctetCommande = 0x28;
    d.TailleDisque = kTailleDisqueMaitresDeStage;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueMaitresDeStage, DecoderMaitresDeStage}};
    d.Coder = CoderMaitresDeStage;
    d.InitialiserChamps = InitialiserChampsMaitresDeStage;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexMaitresDeStage;
    d.IndexNom = kIndexNomPrenoms;
    d.IndexCleFichier = kIndexCleFichierMaitresDeStage;
    d.InsererLu = InsererLuMaitresDeStage;
    return d;
}

TVL_DEFINIR_UNITE(MaitreDeStage, MaitresDeStage, MaitreDeStageCourant, *Unite_MaitresDeStage)

bool MaitresDeStageTrouverParNomPrenoms(const std::string& nom, const std::string& prenoms, uint32_t& entreprise) {
    if (!T_MaitresDeStage()) return false;
    // The search overwrites the key fields and moves the cursor; the guard brings the caller's
    // position back on each way out.
    TPositionSauvee position(T_MaitresDeStage());
    C_MaitresDeStage().Nom.Affecter(nom);
    C_MaitresDeStage().Prenoms.Affecter(prenoms);
    if (!Unite_MaitresDeStage->Chercher(kIndexNomPrenoms)) return false;
    // Written only on success: when no master matches, the caller's variable keeps its value.
    entreprise = C_MaitresDeStage().Entreprise;
    return true;
}

bool MaitresDeStageChercherParNom(const std::string& texte) {
    if (!T_MaitresDeStage()) return false;
    C_MaitresDeStage().Nom.Affecter(texte);
    Unite_MaitresDeStage->Chercher(kIndexNomPrenoms);
    return StockageStatut > 0;
}

// Gives 0 as the fallback, the same value as for a master without a company.
uint32_t EntrepriseDeMaitreDeStage(uint32_t maitre) {
    return MembresMaitresDeStage::Sur(maitre, [] { return C_MaitresDeStage().Entreprise; }, 0u);
}

// Fills a fresh record with the names, gives it a password, stores it, then gives it a login. On
// success the new master is left as the current record, which InsererLuMaitresDeStage relies on.
bool CreerMaitreDeStage(const std::string& nom, const std::string& prenoms) {
    if (!T_MaitresDeStage()) return false;
    MaitreDeStage r;
    MaitresDeStageInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Prenoms.Affecter(prenoms);
    // Tests the decoded password, since a code may be non-empty and still stand for an empty
    // password.
    if (TCustomCodage::Decoder(r.MotDePasse.Texte()).empty())
        r.MotDePasse.Affecter(TMotDePasse::Coder(GenererMotDePasseAleatoire(), ""));
    // One bracket for the creation and the login that follows it.
    TCrochetTable crochet;
    if (!Unite_MaitresDeStage->Creer(&r, CM_CREER_MAITRE_DE_STAGE)) return false;
    // The login comes after the creation because ModifierLoginCrypteMaitreDeStage works on the
    // current record. A master without a name gets the code of an empty login, which skips the
    // uniqueness check.
    if (TLogin::Decoder(C_MaitresDeStage().LoginCrypte.Texte()).empty())
        ModifierLoginCrypteMaitreDeStage(C_MaitresDeStage().Nom.Longueur > 0 ? CalculerLoginNom(C_MaitresDeStage().Nom.Texte(), C_MaitresDeStage().Prenoms.Texte())
                                                              : TLogin::Coder("", ""));
    return true;
}

// Replaces all the fields of the current master by those of the image, except its identity: file
// key and ident are taken from the current record, so an image built elsewhere cannot turn it into
// another master.
bool ModifierMaitreDeStage(const MaitreDeStage& image) {
    if (!T_MaitresDeStage()) return false;
    MaitreDeStage r = image;
    r.CleFichier = C_MaitresDeStage().CleFichier;
    r.Ident = C_MaitresDeStage().Ident;
    return Unite_MaitresDeStage->Modifier(&r, CM_MODIFIER_MAITRE_DE_STAGE);
}

// The template argument is the text's capacity and must agree with the field in MaitreDeStage and
// with the disk layout; the same holds for the text setters below.
bool ModifierNomMaitreDeStage(const std::string& nom) {
    return ModifierTexteCourant<20>(*Unite_MaitresDeStage, CM_MODIFIER_NOM_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Nom), nom);
}
bool ModifierPrenomsMaitreDeStage(const std::string& prenoms) {
    return ModifierTexteCourant<25>(*Unite_MaitresDeStage, CM_MODIFIER_PRENOMS_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Prenoms), prenoms);
}
bool ModifierEmailMaitreDeStage(const std::string& email) {
    return ModifierTexteCourant<50>(*Unite_MaitresDeStage, CM_MODIFIER_EMAIL_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Email), email);
}
bool ModifierTelFixeMaitreDeStage(const std::string& tel) {
    return ModifierTexteCourant<20>(*Unite_MaitresDeStage, CM_MODIFIER_TEL_FIXE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, TelFixe), tel);
}
bool ModifierTelPortMaitreDeStage(const std::string& tel) {
    return ModifierTexteCourant<20>(*Unite_MaitresDeStage, CM_MODIFIER_TEL_PORT_MAITRE_DE_STAGE, offsetof(MaitreDeStage, TelPort), tel);
}
bool ModifierSMSAutoriseMaitreDeStage(bool v) {
    return ModifierOctetMaitresDeStage(CM_MODIFIER_SMS_AUTORISE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, SMSAutorise), v);
}
bool ModifierDMailMaitreDeStage(bool v) {
    return ModifierOctetMaitresDeStage(CM_MODIFIER_DMAIL_MAITRE_DE_STAGE, offsetof(MaitreDeStage, DestinataireEmail), v);
}
bool ModifierDestBulletinMaitreDeStage(bool v) {
    return ModifierOctetMaitresDeStage(CM_MODIFIER_DEST_BULLETIN_MAITRE_DE_STAGE, offsetof(MaitreDeStage, DestBulletin), v);
}
bool ModifierDestCourrierMaitreDeStage(bool v) {
    return ModifierOctetMaitresDeStage(CM_MODIFIER_DEST_COURRIER_MAITRE_DE_STAGE, offsetof(MaitreDeStage, DestCourrier), v);
}
bool ModifierCiviliteMaitreDeStage(uint32_t civilite) {
    return ModifierReferenceMaitresDeStage(CM_MODIFIER_CIVILITE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Civilite), civilite, CivilitesMaitresDeStage);
}
bool ModifierEntrepriseMaitreDeStage(uint32_t entreprise) {
    return ModifierReferenceMaitresDeStage(CM_MODIFIER_ENTREPRISE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Entreprise), entreprise,
                             Entreprises);
}

// Takes a login already coded. It is refused when another master has it; the current master's own
// record is left out of the search, so storing his present login again is accepted.
bool ModifierLoginCrypteMaitreDeStage(const std::string& loginCode) {
    if (!T_MaitresDeStage()) return false;
    // The login index is not unique: another master's login is looked for by its decoded value.
    if (!TLogin::Decoder(loginCode).empty() && LoginMaitreDeStageUtiliseParAutre(loginCode)) return false;
    ShortString<36> valeur;
    valeur.Affecter(loginCode);
    return Unite_MaitresDeStage->ModifierChamp(CM_MODIFIER_LOGIN_CRYPTE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, LoginCrypte), &valeur,
                                sizeof valeur);
}

// Takes a login as typed, trims it and puts it in capitals, then wants at least 5 characters. "
// anne " becomes "ANNE", 4 characters, and is refused; "dupon" becomes "DUPON" and goes on to the
// uniqueness check.
bool ModifierLoginMaitreDeStage(const std::string& login) {
    const std::string net = MajusculesMaitresDeStage(CouperMaitresDeStage(login));
    if (net.size() < 5) return false;
    return ModifierLoginCrypteMaitreDeStage(TLogin::Coder(net, ""));
}

// A password set in teacher mode stays hidden afterwards, for everybody.
bool ModifierMotDePasseMaitreDeStage(const std::string& motDePasseCode) {
    if (!T_MaitresDeStage()) return false;
    // Mask and password are changed as one field, in one command, so that a new password is not
    // seen with the old mask.
    struct {
        uint8_t Masque;
        ShortString<16> MotDePasse;
    } valeur{};
    // The single write covers two neighbouring fields; moving either of them in MaitreDeStage
    // would make it overwrite something else.
    static_assert(offsetof(MaitreDeStage, MotDePasse) == offsetof(MaitreDeStage, MotDePasseMasque) + 1);
    // The mask can be set here but not lifted: outside teacher mode the present value is written
    // back.
    valeur.Masque = ModeEnseignant() ? 1 : C_MaitresDeStage().MotDePasseMasque;
    valeur.MotDePasse.Affecter(motDePasseCode);
    return Unite_MaitresDeStage->ModifierChamp(CM_MODIFIER_MOT_DE_PASSE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, MotDePasseMasque), &valeur,
                                1 + sizeof(ShortString<16>));
}

// The function given to Supprimer walks the master's pupils and sets their reference to 0, so that
// none keeps the record number of a deleted master.
void SupprimerMaitreDeStageCourant() {
    if (!T_MaitresDeStage()) return;
    Unite_MaitresDeStage->Supprimer(CM_SUPPRIMER_MAITRE_DE_STAGE, [] {
        MaitreDeStageParcourirEleves(
            [](void*) {
                ModifierChampEleve(ChampEleve::MaitreDeStage, 0u);
                // Going on with false is what makes the walk reach all the pupils instead of
                // stopping at the first.
                return false;
            },
            nullptr);
    });
}

bool SupprimerMaitreDeStage(uint32_t maitre) {
    return MembresMaitresDeStage::Sur(maitre, [] {
        SupprimerMaitreDeStageCourant();
        return true;
    }, false);
}

// The action is called with each master as the current record; it returns false to go on and true
// to stop.
bool MaitresDeStageParcourir(RappelMaitreDeStage action, void* donnees) {
    return ParcourirNumeros(T_MaitresDeStage(), [&] { return action(donnees); });
}

bool EntrepriseParcourirMaitresDeStage(RappelMaitreDeStage action, void* donnees) {
    TUniteTable& entreprises = UniteEntreprises();
    if (!T_MaitresDeStage() || !entreprises.Table()) return false;
    // The company is read once, before the walk, so an action that moves the company cursor does
    // not change which masters are chosen.
    const uint32_t entreprise = StockageNumeroRecordCourant(entreprises.Table());
    return ParcourirNumeros(T_MaitresDeStage(), [&] { return C_MaitresDeStage().Entreprise == entreprise && action(donnees); });
}

uint32_t EntrepriseNombreMaitresDeStage() {
    uint32_t n = 0;
    // The callback captures nothing; the counter reaches it through the data pointer, as in the
    // other walks of this kind.
    EntrepriseParcourirMaitresDeStage(
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            return false;
        },
        &n);
    return n;
}

std::string RecupererNomMaitreDeStage() { return T_MaitresDeStage() ? C_MaitresDeStage().Nom.Texte() : std::string(); }
std::string RecupererPrenomsMaitreDeStage() { return T_MaitresDeStage() ? C_MaitresDeStage().Prenoms.Texte() : std::string(); }
std::string RecupererLoginMaitreDeStage() { return T_MaitresDeStage() ? TLogin::Decoder(C_MaitresDeStage().LoginCrypte.Texte()) : std::string(); }

// In teacher mode the login is replaced by an empty text, whoever set it.
std::string RecupererLoginAffichableMaitreDeStage() { return ModeEnseignant() ? std::string() : RecupererLoginMaitreDeStage(); }

// The stars number five whatever the password, so its length does not show either. It is decoded
// only when the mask is off and the session is not in teacher mode.
std::string RecupererMotDePasseAffichableMaitreDeStage() {
    if (!T_MaitresDeStage()) return {};
    if (C_MaitresDeStage().MotDePasseMasque || ModeEnseignant()) return "*****";
    return TCustomCodage::Decoder(C_MaitresDeStage().MotDePasse.Texte());
}

// Moves the masters' cursor to the current pupil's master and leaves it there. False means that
// there is no current pupil, that he has no master, or that the record could not be reached.
bool AllerAMaitreDeStageEleveCourant() {
    TUniteTable& eleves = UniteEleves();
    if (!T_MaitresDeStage() || !eleves.Table() || StockageNumeroRecordCourant(eleves.Table()) == 0) return false;
    const uint32_t maitre = Courant<Eleve>(eleves).MaitreStage;
    return maitre != 0 && StockageAllerAuRecord(T_MaitresDeStage(), maitre);
}

bool AllerAMaitreDeStageEleve(uint32_t eleve) {
    TUniteTable& eleves = UniteEleves();
    if (eleve == 0 || !eleves.Table()) return false;
    // Only the pupils' position is put back; the masters' cursor stays on the master found, which
    // is the purpose of the call.
    TPositionSauvee position(eleves.Table());
    return StockageAllerAuRecord(eleves.Table(), eleve) && AllerAMaitreDeStageEleveCourant();
}

bool ModifierEntrepriseMaitreDeStageDe(uint32_t entreprise, uint32_t maitre) {
    return MembresMaitresDeStage::Sur(maitre, [entreprise] { return ModifierEntrepriseMaitreDeStage(entreprise); }, false);
}

// ---- logins and passwords

namespace {

// Prepares a name for a login: capitals, without apostrophes, commas, hyphens and underscores.
// "Le-Goff" gives "LEGOFF".
std::string NettoyerMaitresDeStage(const std::string& texte) {
    std::string r;
    for (char c : MajusculesMaitresDeStage(texte))
        if (c != '\'' && c != ',' && c != '-' && c != '_') r += c;
    return r;
}

// A base of 5 characters or more comes back unchanged; "LIBO" gets one digit and an empty base
// five. Characters outside the accepted digits are skipped, and the outer loop asks for another
// code if one did not yield enough.
std::string ChiffresJusquACinq(std::string base) {
    // Random digits 0 to 8 while the base has at most 4 characters.
    while (base.size() <= 4)
        for (char c : TCustomCodage::GenererCode(8, false, true, false))
            if (c >= '0' && c <= '8' && base.size() <= 4) base += c;
    return base;
}

// The number is added to the base itself, not to the previous try: with DUPONT and DUPONT1 taken,
// the third try gives DUPONT2. Codes are compared, so each try is coded before the search.
std::string AvecCompteur(const std::string& base) {
    std::string login = TLogin::Coder(base, "");
    for (uint32_t n = 1; LoginMaitreDeStageExiste(login); ++n) login = TLogin::Coder(base + std::to_string(n), "");
    return login;
}

} // namespace

// A cleaned name of 5 characters or more is the base by itself. A shorter one is completed from
// the first names, then with digits: "Roy", "Anne" gives "ROY" + "AN" = "ROYAN"; "Li", "Bo" gives
// "LIBO" and one digit.
std::string CalculerLoginNom(const std::string& nom, const std::string& prenoms) {
    const std::string n = NettoyerMaitresDeStage(nom), p = NettoyerMaitresDeStage(prenoms);
    std::string base = n;
    if (n.size() <= 4) base = ChiffresJusquACinq(n + p.substr(0, 5 - n.size()));
    return AvecCompteur(base);
}

// Takes up to 3 characters of the name and 2 of the first names: "Dupont", "Marie" gives "DUPMA".
// Digits fill the base when the names are too short.
std::string CalculerLoginInitiales(const std::string& nom, const std::string& prenoms) {
    return AvecCompteur(ChiffresJusquACinq(NettoyerMaitresDeStage(nom).substr(0, 3) + NettoyerMaitresDeStage(prenoms).substr(0, 2)));
}

// Draws again until the login is free, instead of adding a number to it.
std::string CalculerLoginAleatoire() {
    std::string login;
    do login = TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), "");
    while (LoginMaitreDeStageExiste(login));
    return login;
}

// The last argument is the record to leave out; with 0 none is, so the current master's own login
// counts as taken as well. Without a table the answer is false, which ends the loops that look for
// a free login.
bool LoginMaitreDeStageExiste(const std::string& loginCode) {
    return T_MaitresDeStage() && CodeUtiliseParAutre(T_MaitresDeStage(), kIndexLoginMaitresDeStage, &MaitreDeStage::LoginCrypte, loginCode, 0);
}

// Same search, with the current master left out, for checking a login about to be given to him.
bool LoginMaitreDeStageUtiliseParAutre(const std::string& loginCode) {
    return T_MaitresDeStage() && CodeUtiliseParAutre(T_MaitresDeStage(), kIndexLoginMaitresDeStage, &MaitreDeStage::LoginCrypte, loginCode, StockageNumeroRecordCourant(T_MaitresDeStage()));
}

// Returns plain text; the callers pass it through TMotDePasse::Coder before storing it.
std::string GenererMotDePasseAleatoire() { return TCustomCodage::GenererCode(12, true, true, false); }

// ---- bulk operations

namespace {

std::string TraduitMaitresDeStage(const char* cle) { return TraduireCle(cle); }
// Any answer other than 7 counts as consent here, whereas the deletion further down wants exactly
// 6.
bool ConfirmerMaitresDeStage(const std::string& texte) { return AfficherMessageReferentiel(texte, true) != 7; }

} // namespace

// Mode 0 builds the login from the name, 1 from the initials, and any other value draws it at
// random. Each login is stored before the next is computed, so two masters named Dupont in the set
// get DUPONT and DUPONT1 when both are free.
void AffecterLoginsMaitresDeStage(LongSet& ensemble, uint8_t mode) {
    MembresMaitresDeStage::ChangerEnsemble(ensemble, CM_MODIFIER_LOGIN_MAITRE_DE_STAGE_DU_TABLEAU, [mode] {
        const std::string nom = C_MaitresDeStage().Nom.Texte(), prenoms = C_MaitresDeStage().Prenoms.Texte();
        ModifierLoginCrypteMaitreDeStage(mode == 0   ? CalculerLoginNom(nom, prenoms)
                                         : mode == 1 ? CalculerLoginInitiales(nom, prenoms)
                                                     : CalculerLoginAleatoire());
        return true;
    });
}

// An empty set asks nothing and changes nothing; the question differs for one master and for
// several.
void AffecterLoginsMaitresDeStageAvecConfirmation(LongSet& ensemble, uint8_t mode) {
    if (ensemble.Nombre == 0) return;
    if (!ConfirmerMaitresDeStage(TraduitMaitresDeStage(ensemble.Nombre == 1 ? "TvlMaitreDeStageIdentifiantDuMDSSelectionne"
                                                : "TvlMaitreDeStageIdentifiantDesMDSSelectionne")))
        return;
    AffecterLoginsMaitresDeStage(ensemble, mode);
}

// Goes through ModifierMotDePasseMaitreDeStage, so in teacher mode the new passwords are masked
// too.
void AffecterMotsDePasseAleatoiresMaitresDeStage(LongSet& ensemble) {
    MembresMaitresDeStage::ChangerEnsemble(ensemble, CM_MODIFIER_MOT_DE_PASSE_MAITRE_DE_STAGE_DU_TABLEAU, [] {
        ModifierMotDePasseMaitreDeStage(TMotDePasse::Coder(GenererMotDePasseAleatoire(), ""));
        return true;
    });
}

void AffecterMotsDePasseAleatoiresAvecConfirmation(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return;
    std::string texte = TraduitMaitresDeStage("TvlMaitreDeStageVoulezVousRemplacer") + " ";
    if (ensemble.Nombre == 1) texte += TraduitMaitresDeStage("TvlMaitreDeStageMDPMDSSelectionne");
    else
        texte += TraduitMaitresDeStage("TvlMaitreDeStageLesMotsDePasseDes") + " " + std::to_string(ensemble.Nombre) + " " +
                 TraduitMaitresDeStage("TvlMaitreDeStageSelectionnes");
    if (!ConfirmerMaitresDeStage(texte)) return;
    AffecterMotsDePasseAleatoiresMaitresDeStage(ensemble);
}

void SupprimerMaitresDeStageDuTableau(const LongSet& ensemble) {
    // One bracket around all the deletions, as in CreerMaitreDeStage for its two changes.
    TCrochetTable crochet;
    // Sets are numbered from 1 to Nombre, both ends included.
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) SupprimerMaitreDeStage(ensemble[i]);
}

// Counts the masters who still have pupils and words the question accordingly: none has any, the
// only one selected has some, or several are selected and some have. Returns true only when the
// deletion was agreed to and carried out.
bool SupprimerMaitresDeStageAvecConfirmation(const LongSet& ensemble) {
    if (ensemble.Nombre == 0 || !T_MaitresDeStage()) return false;
    uint32_t avecEleves = 0, premier = 0;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        if (MaitreDeStageAElevesDe(ensemble[i])) {
            ++avecEleves;
            if (!premier) premier = ensemble[i];
        }
    std::string question;
    if (avecEleves == 0) {
        question = TraduitMaitresDeStage("TvlMaitreDeStageConfirmerSuppressionSelection");
    } else if (ensemble.Nombre == 1) {
        // Reading the master's names and pupils needs him as the current record; the position
        // returns at the end of this block, before the question is shown.
        TPositionSauvee position(T_MaitresDeStage());
        MembresMaitresDeStage::Aller(premier);
        std::string eleves;
        LireElevesDuMaitreDeStage(eleves);
        question = C_MaitresDeStage().Prenoms.Texte() + " " + C_MaitresDeStage().Nom.Texte() + " " + TraduitMaitresDeStage("TvlMaitreDeStageEstMaitreDeStageDe") + " " +
                   eleves + ". " + TraduitMaitresDeStage("TvlMaitreDeStageVoulezVousSupprimer");
    } else {
        question = avecEleves == 1 ? "1" + TraduitMaitresDeStage("TvlMaitreDeStageMDSAffecte1Eleve")
                                   : std::to_string(avecEleves) + " " + TraduitMaitresDeStage("TvlMaitreDeStageMDSAffectesEleves");
        question += TraduitMaitresDeStage("TvlMaitreDeStageConfirmerSuppressionTous");
    }
    if (AfficherMessageReferentiel(question, true) != 6) return false;
    SupprimerMaitresDeStageDuTableau(ensemble);
    return true;
}

// ---- extraction

bool ModifierExtraitMaitreDeStage(bool valeur) {
    if (!T_MaitresDeStage() || StockageNumeroRecordCourant(T_MaitresDeStage()) == 0) return false;
    C_MaitresDeStage().Extrait = valeur ? 1 : 0;
    StockageModifierRecord(T_MaitresDeStage());
    return StockageStatut == 0;
}

bool ModifierExtraitMaitreDeStageDe(uint32_t maitre, bool valeur) {
    return MembresMaitresDeStage::Sur(maitre, [valeur] { return ModifierExtraitMaitreDeStage(valeur); }, false);
}

void MaitresDeStageModifierExtraitTous(bool valeur) {
    if (!T_MaitresDeStage()) return;
    // The walk follows the name index while rewriting the records; Extrait is not part of that
    // key, so the order of the walk is not disturbed.
    Unite_MaitresDeStage->Parcourir(kIndexNomPrenoms, [valeur] {
        ModifierExtraitMaitreDeStage(valeur);
        return false;
    });
    FichierBaseDonnees.MarquerBaseModifiee();
}

void MaitresDeStageModifierExtraitTableau(const LongSet& ensemble, bool valeur) {
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) ModifierExtraitMaitreDeStageDe(ensemble[i], valeur);
}

namespace {
void ActualiserOnglet() {
    PersonnesDonnees.ActualiserOngletDonnees();
}
} // namespace

void MaitresDeStageToutExtraire() {
    MaitresDeStageModifierExtraitTous(true);
    ActualiserOnglet();
}

void MaitresDeStageExtraireSelection(const LongSet& ensemble) {
    // Clearing first makes the selection the whole extraction; in the other order the selected
    // masters would be cleared too.
    MaitresDeStageModifierExtraitTous(false);
    MaitresDeStageModifierExtraitTableau(ensemble, true);
    ActualiserOnglet();
}

// Masters outside the selection keep their flag, unlike in MaitresDeStageExtraireSelection.
void MaitresDeStageEnleverSelection(const LongSet& ensemble) {
    MaitresDeStageModifierExtraitTableau(ensemble, false);
    ActualiserOnglet();
}

void MaitresDeStageExtraireNumerosSMSInvalides(const LongSet& ensemble) {
    // The former extraction is dropped, so that at the end only masters of the set with an invalid
    // SMS number are extracted.
    MaitresDeStageModifierExtraitTous(false);
    MembresMaitresDeStage::PourChaque(ensemble, [] {
        if (MembresMaitresDeStage::SMSInvalide()) ModifierExtraitMaitreDeStage(true);
    });
}

uint32_t MaitresDeStageNombreExtraits() {
    uint32_t n = 0;
    ParcourirNumeros(T_MaitresDeStage(), [&] {
        n += C_MaitresDeStage().Extrait ? 1 : 0;
        return false;
    });
    return n;
}

// Collects the pupils of all the masters in the set, then extracts them in one call. "trouve"
// tells whether there were any; the message for none is shown even when afficherMessage is false.
void ExtraireElevesDesMaitresDeStage(const LongSet& ensemble, bool& trouve, bool afficherMessage) {
    trouve = false;
    if (!T_MaitresDeStage() || !UniteEleves().Table()) return;
    TTableauIndices eleves;
    {
        // Walking the pupils moves their cursor; this block puts it back before the extraction
        // starts.
        TPositionSauvee positionEleves(UniteEleves().Table());
        MembresMaitresDeStage::PourChaque(ensemble, [&eleves] {
            MaitreDeStageParcourirEleves(
                [](void* d) {
                    static_cast<TTableauIndices*>(d)->Ajouter(StockageNumeroRecordCourant(UniteEleves().Table()));
                    return false;
                },
                &eleves);
        });
    }
    trouve = eleves.NombreElements() > 0;
    if (!trouve) {
        AfficherMessageReferentiel(TraduitMaitresDeStage("TvlMaitreDeStageAucunEleveAExtraire"), false);
        return;
    }
    ElevesExtraireTableau(eleves);
    if (!afficherMessage) return;
    const int32_t n = eleves.NombreElements();
    AfficherMessageReferentiel(n == 1 ? "1 " + TraduitMaitresDeStage("TvlMaitreDeStageEleveAEteExtrait")
                                      : std::to_string(n) + " " + TraduitMaitresDeStage("TvlMaitreDeStageEleveOntEteExtraits"),
                               false);
}

// ---- walks, counts, tests

bool MaitresDeStageParcourirSansEntreprise(RappelMaitreDeStage action, void* donnees) {
    return ParcourirNumeros(T_MaitresDeStage(), [&] { return C_MaitresDeStage().Entreprise == 0 && action(donnees); });
}

// A callback for the walks above that gathers idents, which go on identifying a record outside
// this table's numbering. The next one gathers record numbers, the form that the set functions
// here expect.
bool AjouterIdentMaitreDeStageCourant(void* ensemble) {
    LongSetAjouter(C_MaitresDeStage().Ident, *static_cast<LongSet*>(ensemble));
    return false;
}

bool AjouterNumeroMaitreDeStageCourant(void* ensemble) {
    LongSetAjouter(StockageNumeroRecordCourant(T_MaitresDeStage()), *static_cast<LongSet*>(ensemble));
    return false;
}

// The callback stops at once with true, so the walk is only a test that a first pupil exists.
bool MaitreDeStageAEleves() {
    return T_MaitresDeStage() && MaitreDeStageParcourirEleves([](void*) { return true; }, nullptr);
}

bool MaitreDeStageAElevesDe(uint32_t maitre) {
    return MembresMaitresDeStage::Sur(maitre, MaitreDeStageAEleves, false);
}

uint32_t MaitresDeStageNombreSansEleve() {
    uint32_t n = 0;
    ParcourirNumeros(T_MaitresDeStage(), [&] {
        n += MaitreDeStageAEleves() ? 0 : 1;
        return false;
    });
    return n;
}

bool MaitresDeStageUnAEmail(const LongSet& ensemble) {
    return MembresMaitresDeStage::Compter(ensemble, [] { return C_MaitresDeStage().Email.Longueur > 0; }) > 0;
}

// True as soon as one pupil's master has an e-mail address and is also marked as a recipient;
// either alone is not enough. Both cursors are restored.
bool ElevesUnMaitreDeStageDestinataireEmail(const LongSet& eleves) {
    TUniteTable& u = UniteEleves();
    if (!T_MaitresDeStage() || !u.Table()) return false;
    TPositionSauvee position(T_MaitresDeStage());
    TPositionSauvee positionEleves(u.Table());
    for (uint32_t i = 1; i <= eleves.Nombre; ++i) {
        // A number that leads to no pupil is passed over, so that the pupil reached before is not
        // tested in its place.
        if (!StockageAllerAuRecord(u.Table(), eleves[i])) continue;
        if (AllerAMaitreDeStageEleveCourant() && C_MaitresDeStage().Email.Longueur > 0 && C_MaitresDeStage().DestinataireEmail) return true;
    }
    return false;
}

uint32_t MaitresDeStageNombreSMSValides(const LongSet& ensemble) { return MembresMaitresDeStage::CompterSMSValides(ensemble); }
uint32_t MaitresDeStageNombreSansSMS(const LongSet& ensemble) { return MembresMaitresDeStage::CompterSansSMS(ensemble); }
uint32_t MaitresDeStageNombreSMSInvalides(const LongSet& ensemble) { return MembresMaitresDeStage::CompterSMSInvalides(ensemble); }

// ---- readers

std::string RecupererNomMaitreDeStageDe(uint32_t maitre) { return MembresMaitresDeStage::Sur(maitre, [] { return C_MaitresDeStage().Nom.Texte(); }, std::string()); }

// The title is a record number in another table, so that table's cursor is moved to read the label
// and then put back. No title, or one that cannot be reached, gives an empty text.
std::string RecupererCiviliteMaitreDeStage() {
    if (!T_MaitresDeStage() || C_MaitresDeStage().Civilite == 0) return {};
    TUniteTable& civilites = UniteCivilites();
    if (!civilites.Table()) return {};
    TPositionSauvee position(civilites.Table());
    return StockageAllerAuRecord(civilites.Table(), C_MaitresDeStage().Civilite) ? Courant<Civilite>(civilites).Libelle.Texte() : std::string();
}

std::string RecupererNomCompletMaitreDeStage(bool avecCivilite) {
    if (!T_MaitresDeStage()) return {};
    std::string texte;
    if (avecCivilite) {
        // The space is added with the title only, so a master without one does not get a leading
        // space.
        const std::string civilite = RecupererCiviliteMaitreDeStage();
        if (!civilite.empty()) texte = civilite + " ";
    }
    return texte + C_MaitresDeStage().Nom.Texte() + " " + C_MaitresDeStage().Prenoms.Texte();
}

std::string RecupererEmailMaitreDeStage() { return T_MaitresDeStage() ? C_MaitresDeStage().Email.Texte() : std::string(); }
std::string RecupererTelFixeMaitreDeStage() { return T_MaitresDeStage() ? C_MaitresDeStage().TelFixe.Texte() : std::string(); }
std::string RecupererTelPortMaitreDeStage() { return T_MaitresDeStage() ? C_MaitresDeStage().TelPort.Texte() : std::string(); }
std::string RecupererTelPortMaitreDeStageDe(uint32_t maitre) {
    return MembresMaitresDeStage::Sur(maitre, [] { return C_MaitresDeStage().TelPort.Texte(); }, std::string());
}
bool RecupererSMSAutoriseMaitreDeStage() { return T_MaitresDeStage() && C_MaitresDeStage().SMSAutorise != 0; }
bool RecupererSMSAutoriseMaitreDeStageDe(uint32_t maitre) { return MembresMaitresDeStage::Sur(maitre, [] { return C_MaitresDeStage().SMSAutorise != 0; }, false); }

// Builds the unit first, then the links that the decoder, the coder and the reference checks use.
void InitialiserMaitresDeStage() {
    ConstruireUnite(Unite_MaitresDeStage, DescriptionMaitresDeStage());
    CivilitesMaitresDeStage = VoisineDeUnite(UniteCivilites);
    Entreprises = VoisineDeUnite(UniteEntreprises);
}

void FinaliserMaitresDeStage() {
    Unite_MaitresDeStage.reset();
}

// Gives the company to the pupils of the current master; the master's own company is not touched.
// The callback reads the parameter through its address, which stays valid because the walk ends
// before the function returns.
void ModifierEntrepriseElevesDuMaitre(uint32_t entreprise) {
    MaitreDeStageParcourirEleves(
        [](void* d) {
            ModifierChampEleve(ChampEleve::Entreprise, *static_cast<const uint32_t*>(d));
            return false;
        },
        &entreprise);
}

// Finds the table by its tag and uses only the operations that its link offers, each being tested
// before the call. The position is restored even when the move to the master failed.
void ModifierEntrepriseElevesDuMaitreParHandle(uint32_t maitre, uint32_t entreprise) {
    TableVoisine maitres = VoisineParTag(".MDS");
    if (maitre == 0 || !maitres.AllerA) return;
    if (maitres.SauverPosition) maitres.SauverPosition();
    if (maitres.AllerA(maitre)) ModifierEntrepriseElevesDuMaitre(entreprise);
    if (maitres.RestaurerPosition) maitres.RestaurerPosition();
}

namespace {
// The internship master of the company when it has exactly one; 0 otherwise. Cursors kept.
uint32_t MaitreUniqueEntrepriseMaitresDeStage(uint32_t entreprise) {
    TTableStockage* entreprises = UniteEntreprises().Table();
    TTableStockage* maitres = UniteMaitresDeStage().Table();
    if (!entreprises || !maitres) return 0;
    // Both guards are needed: the search moves the company cursor, and the count and the walk move
    // the masters' one.
    TPositionSauvee pe(entreprises), pm(maitres);
    // The count works on the current company, so the move must come first and must have succeeded.
    if (!StockageAllerAuRecord(entreprises, entreprise) || EntrepriseNombreMaitresDeStage() != 1) return 0;
    uint32_t maitre = 0;
    EntrepriseParcourirMaitresDeStage(
        [](void* p) {
            *static_cast<uint32_t*>(p) = StockageNumeroRecordCourant(UniteMaitresDeStage().Table());
            return true;
        },
        &maitre);
    return maitre;
}
} // namespace

// Completes the pupils who have a company but no master, leaving out those whose Historique is not
// 0. A master already chosen is not replaced.
void ElevesAffecterMaitresDeStage() {
    TTableStockage* eleves = UniteEleves().Table();
    if (!eleves) return;
    TPositionSauvee position(eleves);
    ParcourirNumeros(eleves, [&] {
        if (EleveCourant().Historique == 0 && EleveCourant().MaitreStage == 0 && EleveCourant().Entreprise != 0) {
            const uint32_t maitre = MaitreUniqueEntrepriseMaitresDeStage(EleveCourant().Entreprise);
            // With no master or several in the company the result was 0 and the pupil is left as
            // he is, as nothing tells which one to take.
            if (maitre != 0) ModifierChampEleve(ChampEleve::MaitreDeStage, maitre);
        }
        return false;
    });
}


} // namespace tvl
