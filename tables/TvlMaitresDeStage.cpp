#include "tables/TvlMaitresDeStage.h"

#include <memory>

#include "foundation/Codage.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ConnexionEnseignant.h"
#include "tables/Referentiels.h"
#include "tables/TvlCivilite.h"
#include "tables/TvlEleves.h"
#include "tables/TvlEntreprises.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNomPrenoms = 2, kIndexCleFichier = 3, kIndexLogin = 4;
constexpr uint32_t kTailleDisque = 216;

std::unique_ptr<TUniteTable> Unite;
TableVoisine Civilites, Entreprises;

TTableStockage* T() { return Unite->Table(); }
MaitreDeStage& C() { return MaitreDeStageCourant(); }

void InitialiserChamps(void* m) { static_cast<MaitreDeStage*>(m)->Extrait = 1; }

bool Decoder(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<MaitreDeStage*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Prenoms.Lire(d + 25);
    r.Civilite = NumeroDepuisIdentLu(Civilites, LireU32(d + 52));
    r.Email.Lire(d + 56);
    r.TelFixe.Lire(d + 107);
    r.TelPort.Lire(d + 128);
    r.SMSAutorise = d[149];
    r.Entreprise = NumeroDepuisIdentLu(Entreprises, LireU32(d + 152));
    r.DestCourrier = d[160];
    r.DestBulletin = d[161];
    r.DestinataireEmail = d[162];
    r.MotDePasse.Affecter(TCustomCodage::CodeDepuisTampon(d + 163, 15));
    r.MotDePasseMasque = d[179];
    r.LoginCrypte.Affecter(TCustomCodage::CodeDepuisTampon(d + 180, 35));
    return true;
}

// A coded value without its length byte: its characters, zeros after.
void EcrireCode(const std::string& code, uint8_t* d, size_t taille) {
    for (size_t i = 0; i < taille && i < code.size(); ++i) d[i] = static_cast<uint8_t>(code[i]);
}

void Coder(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const MaitreDeStage*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    r.Prenoms.Ecrire(d + 25);
    EcrireU32(IdentPourDisque(Civilites, r.Civilite), d + 52);
    r.Email.Ecrire(d + 56);
    r.TelFixe.Ecrire(d + 107);
    r.TelPort.Ecrire(d + 128);
    d[149] = r.SMSAutorise;
    EcrireU32(IdentPourDisque(Entreprises, r.Entreprise), d + 152);
    d[160] = r.DestCourrier;
    d[161] = r.DestBulletin;
    d[162] = r.DestinataireEmail;
    EcrireCode(r.MotDePasse.Texte(), d + 163, 16);
    d[179] = r.MotDePasseMasque;
    EcrireCode(r.LoginCrypte.Texte(), d + 180, 36);
}

void DefinirIndex(TTableStockage* t) {
    const auto& b = EnregistrementCourant<MaitreDeStage>(t);
    StockageDefinirIndex(t, kIndexNomPrenoms, 2, true);
    StockageDefinirPartieCle(t, kIndexNomPrenoms, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNomPrenoms, 2, &b.Prenoms, sizeof b.Prenoms, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexLogin, 1, false);
    StockageDefinirPartieCle(t, kIndexLogin, 1, &b.LoginCrypte, sizeof b.LoginCrypte, ComparerCodesLongs);
}

std::string Majuscules(std::string s) {
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = static_cast<char>(u - 0x20);
        else if (u == 0x9A || u == 0x9C || u == 0x9E) c = static_cast<char>(u - 0x10);
        else if (u == 0xFF) c = static_cast<char>(0x9F);
    }
    return s;
}

std::string Couper(std::string s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    s.erase(0, debut);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

bool ModifierOctet(uint32_t commande, size_t decalage, bool valeur) {
    const uint8_t v = valeur ? 1 : 0;
    return Unite->ModifierChamp(commande, static_cast<uint32_t>(decalage), &v, 1);
}

bool ModifierReference(uint32_t commande, size_t decalage, uint32_t valeur, const TableVoisine& cible) {
    if (valeur != 0 && !cible.Existe(valeur)) return false;
    return Unite->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, 4);
}

} // namespace

DescriptionTable DescriptionMaitresDeStage() {
    DescriptionTable d;
    DecrireEnregistrement<MaitreDeStage>(d);
    d.Tag = ".MDS";
    d.NumeroTable = 33;
    d.EmplacementCompteur = 31;
    d.OctetCommande = 0x28;
    d.TailleDisque = kTailleDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisque, Decoder}};
    d.Coder = Coder;
    d.InitialiserChamps = InitialiserChamps;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndex;
    d.IndexNom = kIndexNomPrenoms;
    d.IndexCleFichier = kIndexCleFichier;
    return d;
}

TUniteTable& UniteMaitresDeStage() { return *Unite; }
MaitreDeStage& MaitreDeStageCourant() { return Courant<MaitreDeStage>(*Unite); }
void MaitresDeStageInitialiserEnregistrement(MaitreDeStage& r) { Unite->InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(MaitresDeStage, *Unite)

bool MaitresDeStageTrouverParNomPrenoms(const std::string& nom, const std::string& prenoms, uint32_t& entreprise) {
    if (!T()) return false;
    TPositionSauvee position(T());
    C().Nom.Affecter(nom);
    C().Prenoms.Affecter(prenoms);
    if (!Unite->Chercher(kIndexNomPrenoms)) return false;
    entreprise = C().Entreprise;
    return true;
}

bool MaitresDeStageChercherParNom(const std::string& texte) {
    if (!T()) return false;
    C().Nom.Affecter(texte);
    Unite->Chercher(kIndexNomPrenoms);
    return StockageStatut > 0;
}

uint32_t EntrepriseDeMaitreDeStage(uint32_t maitre) {
    if (maitre == 0 || !T()) return 0;
    TPositionSauvee position(T());
    return StockageAllerAuRecord(T(), maitre) ? C().Entreprise : 0;
}

bool CreerMaitreDeStage(const std::string& nom, const std::string& prenoms) {
    MaitreDeStage r;
    MaitresDeStageInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.Prenoms.Affecter(prenoms);
    return Unite->Creer(&r, CM_CREER_MAITRE_DE_STAGE);
}

bool ModifierMaitreDeStage(const MaitreDeStage& image) {
    if (!T()) return false;
    MaitreDeStage r = image;
    r.CleFichier = C().CleFichier;
    r.Ident = C().Ident;
    return Unite->Modifier(&r, CM_MODIFIER_MAITRE_DE_STAGE);
}

bool ModifierNomMaitreDeStage(const std::string& nom) {
    return ModifierTexteCourant<20>(*Unite, CM_MODIFIER_NOM_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Nom), nom);
}
bool ModifierPrenomsMaitreDeStage(const std::string& prenoms) {
    return ModifierTexteCourant<25>(*Unite, CM_MODIFIER_PRENOMS_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Prenoms), prenoms);
}
bool ModifierEmailMaitreDeStage(const std::string& email) {
    return ModifierTexteCourant<50>(*Unite, CM_MODIFIER_EMAIL_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Email), email);
}
bool ModifierTelFixeMaitreDeStage(const std::string& tel) {
    return ModifierTexteCourant<20>(*Unite, CM_MODIFIER_TEL_FIXE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, TelFixe), tel);
}
bool ModifierTelPortMaitreDeStage(const std::string& tel) {
    return ModifierTexteCourant<20>(*Unite, CM_MODIFIER_TEL_PORT_MAITRE_DE_STAGE, offsetof(MaitreDeStage, TelPort), tel);
}
bool ModifierSMSAutoriseMaitreDeStage(bool v) {
    return ModifierOctet(CM_MODIFIER_SMS_AUTORISE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, SMSAutorise), v);
}
bool ModifierDMailMaitreDeStage(bool v) {
    return ModifierOctet(CM_MODIFIER_DMAIL_MAITRE_DE_STAGE, offsetof(MaitreDeStage, DestinataireEmail), v);
}
bool ModifierDestBulletinMaitreDeStage(bool v) {
    return ModifierOctet(CM_MODIFIER_DEST_BULLETIN_MAITRE_DE_STAGE, offsetof(MaitreDeStage, DestBulletin), v);
}
bool ModifierDestCourrierMaitreDeStage(bool v) {
    return ModifierOctet(CM_MODIFIER_DEST_COURRIER_MAITRE_DE_STAGE, offsetof(MaitreDeStage, DestCourrier), v);
}
bool ModifierCiviliteMaitreDeStage(uint32_t civilite) {
    return ModifierReference(CM_MODIFIER_CIVILITE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Civilite), civilite, Civilites);
}
bool ModifierEntrepriseMaitreDeStage(uint32_t entreprise) {
    return ModifierReference(CM_MODIFIER_ENTREPRISE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, Entreprise), entreprise,
                             Entreprises);
}

bool ModifierLoginCrypteMaitreDeStage(const std::string& loginCode) {
    if (!T()) return false;
    // The login index is not unique: another master's login is looked for by its decoded value.
    const uint32_t moi = StockageNumeroRecordCourant(T());
    const std::string clair = TLogin::Decoder(loginCode);
    const bool pris = ParcourirNumeros(T(), [&] {
        return StockageNumeroRecordCourant(T()) != moi && !clair.empty() && TLogin::Decoder(C().LoginCrypte.Texte()) == clair;
    });
    if (pris) return false;
    ShortString<36> valeur;
    valeur.Affecter(loginCode);
    return Unite->ModifierChamp(CM_MODIFIER_LOGIN_CRYPTE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, LoginCrypte), &valeur,
                                sizeof valeur);
}

bool ModifierLoginMaitreDeStage(const std::string& login) {
    const std::string net = Majuscules(Couper(login));
    if (net.size() < 5) return false;
    return ModifierLoginCrypteMaitreDeStage(TLogin::Coder(net, ""));
}

bool ModifierMotDePasseMaitreDeStage(const std::string& motDePasseCode) {
    return ModifierTexteCourant<16>(*Unite, CM_MODIFIER_MOT_DE_PASSE_MAITRE_DE_STAGE, offsetof(MaitreDeStage, MotDePasse),
                                    motDePasseCode);
}

void SupprimerMaitreDeStageCourant() { Unite->Supprimer(CM_SUPPRIMER_MAITRE_DE_STAGE); }

bool SupprimerMaitreDeStage(uint32_t maitre) {
    if (maitre == 0 || !T()) return false;
    TPositionSauvee position(T());
    if (!StockageAllerAuRecord(T(), maitre)) return false;
    SupprimerMaitreDeStageCourant();
    return true;
}

bool MaitresDeStageParcourir(RappelMaitreDeStage action, void* donnees) {
    return ParcourirNumeros(T(), [&] { return action(donnees); });
}

bool EntrepriseParcourirMaitresDeStage(RappelMaitreDeStage action, void* donnees) {
    TUniteTable& entreprises = UniteEntreprises();
    if (!T() || !entreprises.Table()) return false;
    const uint32_t entreprise = StockageNumeroRecordCourant(entreprises.Table());
    return ParcourirNumeros(T(), [&] { return C().Entreprise == entreprise && action(donnees); });
}

uint32_t EntrepriseNombreMaitresDeStage() {
    uint32_t n = 0;
    EntrepriseParcourirMaitresDeStage(
        [](void* p) {
            ++*static_cast<uint32_t*>(p);
            return false;
        },
        &n);
    return n;
}

std::string RecupererNomMaitreDeStage() { return T() ? C().Nom.Texte() : std::string(); }
std::string RecupererPrenomsMaitreDeStage() { return T() ? C().Prenoms.Texte() : std::string(); }
std::string RecupererLoginMaitreDeStage() { return T() ? TLogin::Decoder(C().LoginCrypte.Texte()) : std::string(); }

std::string RecupererMotDePasseAffichableMaitreDeStage() {
    if (!T()) return {};
    if (C().MotDePasseMasque || ModeEnseignant()) return "*****";
    return TCustomCodage::Decoder(C().MotDePasse.Texte());
}

void InitialiserMaitresDeStage() {
    Unite = std::make_unique<TUniteTable>(DescriptionMaitresDeStage());
    Unite->Initialiser();
    InscrireUniteTable(".MDS", *Unite);
    Civilites = VoisineDeUnite(UniteCivilites);
    Entreprises = VoisineDeUnite(UniteEntreprises);
}

void FinaliserMaitresDeStage() {
    DesinscrireUniteTable(*Unite);
    Unite.reset();
}

} // namespace tvl
