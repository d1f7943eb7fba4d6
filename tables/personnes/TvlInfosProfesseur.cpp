/*
 * Keeps teachers' personal data (web login, address, phones, NUMEN, ENT identifier and three
 * e-mail addresses) in one table, and reads three generations of its disk layout while writing the
 * latest. InitialiserInfosProfesseurs builds the unit first, then declares the parameters of the
 * orders. Direct mutators write a field of the current record; address lines and country go
 * through orders, which find the record again by ident in ModifierParOrdre. Readers given a record
 * number pass through SurInfosInfosProfesseur, which keeps the caller's cursor. Searches by login
 * load their key into the current record's buffer, so the position is saved around them.
 */
#include "tables/personnes/TvlInfosProfesseur.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "foundation/Codage.h"
#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/OrdresTables.h"
#include "tables/Referentiels.h"

namespace tvl {

// The common base of the address orders is registered without a creator. The four line orders and
// the country order have one, so a blank instance of them can be made.
TVL_DEFINIR_CLASSE(TOrdreModifierAdresseInfosProfesseur, TOrdreReseau)
TVL_DEFINIR_CLASSE(TOrdreModifierAdresse1InfosProfesseur, TOrdreModifierAdresseInfosProfesseur, nullptr,
                   CreerVierge<TOrdreModifierAdresse1InfosProfesseur>)
TVL_DEFINIR_CLASSE(TOrdreModifierAdresse2InfosProfesseur, TOrdreModifierAdresseInfosProfesseur, nullptr,
                   CreerVierge<TOrdreModifierAdresse2InfosProfesseur>)
TVL_DEFINIR_CLASSE(TOrdreModifierAdresse3InfosProfesseur, TOrdreModifierAdresseInfosProfesseur, nullptr,
                   CreerVierge<TOrdreModifierAdresse3InfosProfesseur>)
TVL_DEFINIR_CLASSE(TOrdreModifierAdresse4InfosProfesseur, TOrdreModifierAdresseInfosProfesseur, nullptr,
                   CreerVierge<TOrdreModifierAdresse4InfosProfesseur>)
TVL_DEFINIR_CLASSE(TOrdreModifierPaysInfosProfesseur, TOrdreReseau, nullptr, CreerVierge<TOrdreModifierPaysInfosProfesseur>)

namespace {

constexpr uint32_t kIndexCleFichierInfosProfesseur = 2, kIndexLoginInfosProfesseur = 3, kIndexNumen = 4, kIndexENT = 5;
constexpr uint32_t kTailleDisqueInfosProfesseur = 752;
constexpr int kNumeroTableInfosProfesseur = 10;

std::unique_ptr<TUniteTable> UniteInfosProfesseur;

// Needs the unit to exist, so it is valid only between InitialiserInfosProfesseurs and
// FinaliserInfosProfesseurs. The null tests made by callers concern the table inside the unit.
TTableStockage* T_InfosProfesseur() { return UniteInfosProfesseur->Table(); }
InfosProfesseur& C_InfosProfesseur() { return InfosProfesseurCourante(); }

// A field of zeros holds no code.
std::string CodeInfosProfesseur(const uint8_t* d, int32_t dernier) {
    // `dernier` is the last index, included: 35 scans a field of 36 bytes. One non-zero byte is
    // enough for the whole field to be read as a code.
    for (int32_t i = 0; i <= dernier; ++i)
        if (d[i] != 0) return TCustomCodage::CodeDepuisTampon(d, dernier);
    return {};
}
// The field is cleared first, so a short code is followed by zeros and an empty one leaves a field
// that CodeInfosProfesseur reads back as no code. A code longer than `n` is cut.
void EcrireCodeInfosProfesseur(const std::string& code, uint8_t* d, size_t n) {
    std::memset(d, 0, n);
    std::memcpy(d, code.data(), std::min(code.size(), n));
}

// An entry takes 52 bytes: 51 for the address with its length byte, then the flags at offset 51.
void LireEmail(const uint8_t* d, EmailProfesseur& e) {
    e.Adresse.Lire(d);
    e.Drapeaux = d[51];
}

// The fields the three layouts share from the web login on.
void DebutCommun(const uint8_t* d, InfosProfesseur& r, int login, int motDePasse, int masquer) {
    // Login, password and hidden mark keep their sizes from one layout to another but not their
    // places, so the caller gives the offsets: 8, 44 and 60 in the current layout, 60, 96 and 112
    // in the two earlier ones.
    r.Ident = LireU32(d);
    r.LoginCrypte.Affecter(CodeInfosProfesseur(d + login, 35));
    r.MotDePasse.Affecter(CodeInfosProfesseur(d + motDePasse, 15));
    r.MasquerMotDePasse = d[masquer];
}

// Mirror of CoderInfosProfesseur: an offset changed in one must change in the other. The fields
// follow one another by their sizes: login 8 + 36 = 44, password 44 + 16 = 60, mark 60, then four
// lines of 33 bytes from 61 up to the postcode at 193. Bytes 4 to 7 are neither read nor written.
bool DecoderCourantInfosProfesseur(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InfosProfesseur*>(m);
    DebutCommun(d, r, 8, 44, 60);
    r.Adresse1.Lire(d + 61);
    r.Adresse2.Lire(d + 94);
    r.Adresse3.Lire(d + 127);
    r.Adresse4.Lire(d + 160);
    r.CodePostal.Lire(d + 193);
    r.Ville.Lire(d + 204);
    r.NumeroPays = LireU32(d + 236);
    r.TelFixe.Lire(d + 240);
    r.TelPortable.Lire(d + 261);
    r.AccepteSMS = d[282];
    r.Numen.Lire(d + 283);
    r.ParametresInternet.Lire(d + 300);
    r.IdentifiantENT.Affecter(CodeInfosProfesseur(d + 556, 35));
    // The three entries start at 592, 644 and 696; the last ends at 747, just before the byte of
    // AutorisationCDT.
    for (int i = 0; i < 3; ++i) LireEmail(d + 592 + 52 * i, r.Emails[i]);
    r.AutorisationCDT = d[748];
    return true;
}

// The layouts before version 8 and 9: one e-mail address, the address as one text.
void DecoderAncienInfosProfesseur(const uint8_t* d, InfosProfesseur& r) {
    DebutCommun(d, r, 60, 96, 112);
    r.Emails[0].Adresse.Lire(d + 4);
    // The old byte was a plain yes or no. Any non-zero value becomes bit 0, the one
    // InfosProfesseurDestinataireEmail tests; the parents' correspondence bit stays clear.
    r.Emails[0].Drapeaux = d[55] != 0 ? 1 : 0;
    // The old address is one text of up to 55 characters, at 113 to 168 with its length byte.
    // RepartirAdresse shares it out over the four lines of 32.
    ShortString<55> adresse;
    adresse.Lire(d + 113);
    std::string lignes[4];
    RepartirAdresse(adresse.Texte(), lignes);
    r.Adresse1.Affecter(lignes[0]);
    r.Adresse2.Affecter(lignes[1]);
    r.Adresse3.Affecter(lignes[2]);
    r.Adresse4.Affecter(lignes[3]);
    r.CodePostal.Lire(d + 169);
    r.Ville.Lire(d + 180);
    r.TelFixe.Lire(d + 211);
    r.TelPortable.Lire(d + 232);
    r.AccepteSMS = d[253];
    r.Numen.Lire(d + 254);
    r.ParametresInternet.Lire(d + 271);
    // These layouts hold neither a country nor this authorisation, so both are set to none.
    r.NumeroPays = 0;
    r.AutorisationCDT = 0;
}

bool DecoderAvant800(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InfosProfesseur*>(m);
    DecoderAncienInfosProfesseur(d, r);
    // The 528-byte layout ends without an ENT identifier, so the record receives a new one as it
    // is read, kept distinct from those already in the table.
    r.IdentifiantENT.Affecter(GenererIdentifiantENT());
    return true;
}

bool DecoderAvant900InfosProfesseur(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InfosProfesseur*>(m);
    DecoderAncienInfosProfesseur(d, r);
    // The 564-byte layout adds the identifier after the Internet parameters, at 527. The 36 bytes
    // end at 562, within the record.
    r.IdentifiantENT.Affecter(CodeInfosProfesseur(d + 527, 35));
    return true;
}

// Writes the latest layout whatever version the record was read from, so an old file takes the new
// form when it is saved.
void CoderInfosProfesseur(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const InfosProfesseur*>(m);
    EcrireU32(r.Ident, d);
    EcrireCodeInfosProfesseur(r.LoginCrypte.Texte(), d + 8, 36);
    EcrireCodeInfosProfesseur(r.MotDePasse.Texte(), d + 44, 16);
    d[60] = r.MasquerMotDePasse;
    r.Adresse1.Ecrire(d + 61);
    r.Adresse2.Ecrire(d + 94);
    r.Adresse3.Ecrire(d + 127);
    r.Adresse4.Ecrire(d + 160);
    r.CodePostal.Ecrire(d + 193);
    r.Ville.Ecrire(d + 204);
    EcrireU32(r.NumeroPays, d + 236);
    r.TelFixe.Ecrire(d + 240);
    r.TelPortable.Ecrire(d + 261);
    d[282] = r.AccepteSMS;
    r.Numen.Ecrire(d + 283);
    r.ParametresInternet.Ecrire(d + 300);
    EcrireCodeInfosProfesseur(r.IdentifiantENT.Texte(), d + 556, 36);
    for (int i = 0; i < 3; ++i) {
        r.Emails[i].Adresse.Ecrire(d + 592 + 52 * i);
        // 643 is 592 + 51, the flags byte of the first entry; the second is at 695 and the third
        // at 747.
        d[643 + 52 * i] = r.Emails[i].Drapeaux;
    }
    d[748] = r.AutorisationCDT;
}

void DefinirIndexInfosProfesseur(TTableStockage* t) {
    const auto& b = EnregistrementCourant<InfosProfesseur>(t);
    // The login index is unique, while those on NUMEN and ENT identifier admit duplicates, so
    // several teachers may have an empty NUMEN. The key parts point into the current record's
    // buffer: a search fills the field there first, as LoginCrypteUtiliseParAutre does. Coded
    // fields need ComparerCodesLongs; the NUMEN is plain text and takes the short string
    // comparison.
    StockageDefinirIndex(t, kIndexLoginInfosProfesseur, 1, true);
    StockageDefinirPartieCle(t, kIndexLoginInfosProfesseur, 1, &b.LoginCrypte, sizeof b.LoginCrypte, ComparerCodesLongs);
    StockageDefinirIndex(t, kIndexNumen, 1, false);
    StockageDefinirPartieCle(t, kIndexNumen, 1, &b.Numen, sizeof b.Numen, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexENT, 1, false);
    StockageDefinirPartieCle(t, kIndexENT, 1, &b.IdentifiantENT, sizeof b.IdentifiantENT, ComparerCodesLongs);
}

// A record of a base file whose login another record already holds is kept under a fresh login
// instead of being dropped with its address, phones and NUMEN; the user is told.
void InsererLuInfosProfesseur(void* memoire, uint32_t) {
    std::memcpy(UniteInfosProfesseur->Tampon(), memoire, sizeof(InfosProfesseur));
    StockageAjouterRecord(T_InfosProfesseur());
    // Status 1 means the record went in as read, and the rest is skipped.
    if (StockageStatut == 1) return;
    // Read from `memoire`, which still holds the record as it came from the file; the table's
    // buffer does not remain reliable through the search below.
    const std::string ancien = TLogin::Codage.Decoder(static_cast<InfosProfesseur*>(memoire)->LoginCrypte.Texte());
    std::string login;
    // Draws codes until no record holds the login. The 0 exempts no record from the check, since
    // the one being loaded is not in the table yet.
    do login = TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), "");
    while (LoginCrypteUtiliseParAutre(login, 0));
    // Copied a second time because LoginCrypteUtiliseParAutre put its candidate and the records it
    // visited in the buffer. Only the login then differs from what the file held.
    std::memcpy(UniteInfosProfesseur->Tampon(), memoire, sizeof(InfosProfesseur));
    C_InfosProfesseur().LoginCrypte.Affecter(login);
    StockageAjouterRecord(T_InfosProfesseur());
    // This second insertion is checked, unlike the first, whose refusal was expected and handled.
    VerifierChargementBase(".IFP");
    AfficherMessageReferentiel(TraduireCle("TvlInfosProfesseurLoginEnDouble") + " " + ancien + " -> " +
                                   TLogin::Codage.Decoder(login),
                               false);
}

template <size_t N>
bool ModifierTexte(uint32_t commande, ShortString<N> InfosProfesseur::*champ, const std::string& texte) {
    if (!T_InfosProfesseur()) return false;
    // The member pointer gives both the capacity N and the offset of the field, so a caller cannot
    // pair a field with the wrong length.
    return ModifierTexteCourant<N>(*UniteInfosProfesseur, commande, reinterpret_cast<size_t>(&(static_cast<InfosProfesseur*>(nullptr)->*champ)),
                                   texte);
}

bool ModifierOctetInfosProfesseur(uint32_t commande, size_t decalage, bool valeur) {
    if (!T_InfosProfesseur()) return false;
    const uint8_t v = valeur ? 1 : 0;
    return UniteInfosProfesseur->ModifierChamp(commande, static_cast<uint32_t>(decalage), &v, 1);
}

bool RangValide(int rang) { return rang >= 1 && rang <= 3; }

// Rank 1 gives the start of Emails and rank 3 lies two entries further. Callers test RangValide
// first: a rank of 0 would point before the array.
uint32_t DecalageEmail(int rang) { return static_cast<uint32_t>(offsetof(InfosProfesseur, Emails) + sizeof(EmailProfesseur) * (rang - 1)); }

// Writes the flags byte alone and leaves the address of that rank as it is. The caller has checked
// the table and the rank.
bool EcrireDrapeaux(uint32_t commande, uint8_t drapeaux, int rang) {
    return UniteInfosProfesseur->ModifierChamp(commande, DecalageEmail(rang) + offsetof(EmailProfesseur, Drapeaux), &drapeaux, 1);
}

// The action's answer on that record (cursor kept); False when it does not exist.
bool SurInfosInfosProfesseur(uint32_t infos, const std::function<bool()>& action) {
    bool reponse = false;
    // Two answers are joined: whether the record was found, and what the action said about it.
    // `reponse` stands last because it has its value only once SurEnregistrement has run the
    // action.
    return infos != 0 && T_InfosProfesseur() && SurEnregistrement(*UniteInfosProfesseur, infos, [&] { reponse = action(); }) && reponse;
}

} // namespace

void RepartirAdresse(std::string texte, std::string lignes[4]) {
    // Trims the blanks at both ends, then cuts to 32 characters. A piece may count 33 when its
    // last character is the blank it was cut on; trimming removes that blank, so no letter is
    // lost.
    const auto rogner = [](std::string s) {
        const size_t debut = s.find_first_not_of(' ');
        if (debut == std::string::npos) return std::string();
        return s.substr(debut, s.find_last_not_of(' ') - debut + 1).substr(0, 32);
    };
    for (int i = 0; i < 4; ++i) {
        lignes[i].clear();
        if (texte.empty()) continue;
        size_t fin = texte.size();
        if (fin > 32) {
            // The last blank of the first 33 characters ends the piece; without one, 32 characters.
            const size_t blanc = texte.substr(0, 33).find_last_of(' ');
            fin = blanc == std::string::npos ? 32 : blanc + 1;
        }
        lignes[i] = rogner(texte.substr(0, fin));
        texte.erase(0, fin);
    }
}

DescriptionTable DescriptionInfosProfesseurs() {
    DescriptionTable d;
    DecrireEnregistrement<InfosProfesseur>(d);
    d.Tag = ".IFP";
    d.NumeroTable = kNumeroTableInfosProfesseur;
    d.EmplacementCompteur = 8;
    d.OctetCommande = 0x11;
    d.TailleDisque = kTailleDisqueInfosProfesseur;
    // In rising order of version: files before 8 have records of 528 bytes, those of version 8
    // have 564, and from 9 on 752. A new layout needs its own entry here, with
    // CoderInfosProfesseur following the last one.
    d.Dispositions = {{{0, 0, 0, 0}, 528, DecoderAvant800},
                      {{8, 0, 0, 0}, 564, DecoderAvant900InfosProfesseur},
                      {{9, 0, 0, 0}, kTailleDisqueInfosProfesseur, DecoderCourantInfosProfesseur}};
    d.Coder = CoderInfosProfesseur;
    // Must reach the highest index number declared, kIndexENT, which is 5.
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexInfosProfesseur;
    d.IndexCleFichier = kIndexCleFichierInfosProfesseur;
    // A merged file's records stay out: its teacher gets new personal data from his creation.
    d.FusionEnTransfert = false;
    d.InsererLu = InsererLuInfosProfesseur;
    return d;
}

TVL_DEFINIR_UNITE(InfosProfesseur, InfosProfesseurs, InfosProfesseurCourante, *UniteInfosProfesseur)

bool CreerInfosProfesseur(const InfosProfesseur& image) {
    return T_InfosProfesseur() && UniteInfosProfesseur->Creer(&image, CM_CREER_INFOSPROFESSEUR);
}

bool CreerInfosProfesseurPourProfesseur(const std::string& email, const std::string& loginCrypte,
                                        const std::string& motDePasseCode, bool masquer) {
    if (!T_InfosProfesseur()) return false;
    InfosProfesseur r;
    InfosProfesseursInitialiserEnregistrement(r);
    // The identifier is generated here rather than received, so a new teacher's record has one
    // from the start.
    r.IdentifiantENT.Affecter(GenererIdentifiantENT());
    r.Emails[0].Adresse.Affecter(email);
    // A first address given at creation is opened to e-mails by bit 0, the same rule as in
    // ModifierEmailInfosProfesseur. The other two addresses start empty with no flags.
    r.Emails[0].Drapeaux = email.empty() ? 0 : 1;
    r.LoginCrypte.Affecter(loginCrypte);
    r.MotDePasse.Affecter(motDePasseCode);
    r.MasquerMotDePasse = masquer ? 1 : 0;
    return CreerInfosProfesseur(r);
}

bool ModifierInfosProfesseur(const InfosProfesseur& image) {
    return T_InfosProfesseur() && UniteInfosProfesseur->Modifier(&image, CM_MODIFIER_INFOSPROFESSEUR);
}

void SupprimerInfosProfesseur() {
    if (T_InfosProfesseur()) UniteInfosProfesseur->Supprimer(CM_SUPPRIMER_INFOSPROFESSEUR);
}

bool SupprimerInfosProfesseurParHandle(uint32_t infos) {
    if (infos == 0 || !T_InfosProfesseur()) return false;
    // Saved before the jump, so the caller comes back to its own record and not to the deleted
    // one. The answer true means that the record was found and its deletion asked for.
    TPositionSauvee position(T_InfosProfesseur());
    if (!StockageAllerAuRecord(T_InfosProfesseur(), infos)) return false;
    SupprimerInfosProfesseur();
    return true;
}

uint32_t LireIdentInfosProfesseur(uint32_t infos) {
    // An unknown record number reads as ident 0. The orders rely on this conversion, since they
    // carry an ident where callers hold a record number.
    uint32_t ident = 0;
    SurInfosInfosProfesseur(infos, [&] {
        ident = C_InfosProfesseur().Ident;
        return true;
    });
    return ident;
}

void InfosProfesseursSupprimerOrphelins() {
    if (!T_InfosProfesseur()) return;
    // Visits the records and deletes those no teacher refers to. Returning false lets the walk go
    // on to the next record, after a deletion too.
    ParcourirNumeros(T_InfosProfesseur(), [] {
        if (!ProfesseurNommeInfosCourantes()) SupprimerInfosProfesseur();
        return false;
    });
}

bool ModifierLoginCrypteInfosProfesseur(const std::string& login) {
    return ModifierTexte(CM_MODIFIER_LOGIN_CRYPTE_INFOSPROFESSEUR, &InfosProfesseur::LoginCrypte, login);
}

bool ModifierMotDePasseInfosProfesseur(const std::string& motDePasse, bool masquer) {
    if (!T_InfosProfesseur()) return false;
    struct {
        ShortString<16> MotDePasse;
        uint8_t Masquer;
    } valeur;
    valeur.MotDePasse.Affecter(motDePasse);
    valeur.Masquer = masquer ? 1 : 0;
    // The 18 bytes written below cover the password, 17 with its length byte, and the mark after
    // it. They may be written as one block only while the two fields touch.
    static_assert(offsetof(InfosProfesseur, MasquerMotDePasse) == offsetof(InfosProfesseur, MotDePasse) + 17);
    return UniteInfosProfesseur->ModifierChamp(CM_MODIFIER_MDP_INFOSPROFESSEUR, offsetof(InfosProfesseur, MotDePasse), &valeur, 18);
}

bool ModifierLoginENTCrypteInfosProfesseur(const std::string& identifiant) {
    return ModifierTexte(CM_MODIFIER_LOGIN_ENT_CRYPTE_INFOSPROFESSEUR, &InfosProfesseur::IdentifiantENT, identifiant);
}
bool ModifierVilleInfosProfesseur(const std::string& t) {
    return ModifierTexte(CM_MODIFIER_VILLE_INFOSPROFESSEUR, &InfosProfesseur::Ville, t);
}
bool ModifierCodePostalInfosProfesseur(const std::string& t) {
    return ModifierTexte(CM_MODIFIER_CODE_POSTAL_INFOSPROFESSEUR, &InfosProfesseur::CodePostal, t);
}
bool ModifierTelFixeInfosProfesseur(const std::string& t) {
    return ModifierTexte(CM_MODIFIER_NUM_TEL_FIXE_INFOSPROFESSEUR, &InfosProfesseur::TelFixe, t);
}
bool ModifierTelPortableInfosProfesseur(const std::string& t) {
    return ModifierTexte(CM_MODIFIER_NUM_TEL_PORT_INFOSPROFESSEUR, &InfosProfesseur::TelPortable, t);
}
bool ModifierNumenInfosProfesseur(const std::string& t) {
    return ModifierTexte(CM_MODIFIER_NUMEN_INFOSPROFESSEUR, &InfosProfesseur::Numen, t);
}
bool ModifierAccepteSMSInfosProfesseur(bool accepte) {
    return ModifierOctetInfosProfesseur(CM_MODIFIER_ACCEPTE_SMS_INFOSPROFESSEUR, offsetof(InfosProfesseur, AccepteSMS), accepte);
}
bool ModifierAutorisationCDTInfosProfesseur(bool autorisation) {
    return ModifierOctetInfosProfesseur(CM_MODIFIER_AUTORISATION_CONSULTATION_CDT_INFOSPROFESSEUR, offsetof(InfosProfesseur, AutorisationCDT),
                         autorisation);
}

bool ModifierEmailInfosProfesseur(const std::string& adresse, int rang) {
    if (!T_InfosProfesseur() || !RangValide(rang)) return false;
    // Works on a copy so that address and flags are written together in one change. From empty to
    // an address the flags become 1; from an address to empty they become 0; from one address to
    // another they are kept, and with them the senders already authorised.
    EmailProfesseur e = C_InfosProfesseur().Emails[rang - 1];
    const bool etaitVide = e.Adresse.Longueur == 0;
    e.Adresse.Affecter(adresse);
    if (etaitVide) {
        if (e.Adresse.Longueur != 0) e.Drapeaux = 1;
    } else if (e.Adresse.Longueur == 0) {
        e.Drapeaux = 0;
    }
    return UniteInfosProfesseur->ModifierChamp(CM_MODIFIER_EMAIL_INFOSPROFESSEUR, DecalageEmail(rang), &e, sizeof e);
}

bool ModifierFlagsEmailInfosProfesseur(uint8_t drapeaux, int rang) {
    if (!T_InfosProfesseur() || !RangValide(rang)) return false;
    return EcrireDrapeaux(CM_MODIFIER_EXPEDITEURS_AUTORISES_EMAIL_INFOSPROFESSEUR, drapeaux, rang);
}

bool AjouterEnleverExpediteurInfosProfesseur(int bit, int rang, bool ajouter) {
    if (!T_InfosProfesseur() || !RangValide(rang) || bit < 0 || bit > 7) return false;
    const EmailProfesseur& e = C_InfosProfesseur().Emails[rang - 1];
    uint8_t drapeaux = e.Drapeaux;
    // A sender can be added only to a rank that has an address; without one the bit is cleared
    // even when `ajouter` is true. With an address and flags 1, adding bit 1 gives 3, and removing
    // bit 0 from that gives 2.
    if (ajouter && e.Adresse.Longueur != 0)
        drapeaux |= uint8_t(1u << bit);
    else
        drapeaux &= uint8_t(~(1u << bit));
    return EcrireDrapeaux(CM_AJOUTER_ENLEVER_EXPEDITEUR_EMAIL_INFOSPROFESSEUR, drapeaux, rang);
}

namespace {
template <class Ordre>
bool ModifierAdresseInfosProfesseur(const std::string& texte) {
    if (!T_InfosProfesseur()) return false;
    // The text is cut to the 32 characters of a line before it enters the order. The line is
    // chosen by the type of order, not by a parameter.
    return OrdreReussi(new Ordre(StockageNumeroRecordCourant(T_InfosProfesseur()), texte.substr(0, 32)));
}
} // namespace

bool ModifierAdresse1InfosProfesseur(const std::string& t) { return ModifierAdresseInfosProfesseur<TOrdreModifierAdresse1InfosProfesseur>(t); }
bool ModifierAdresse2InfosProfesseur(const std::string& t) { return ModifierAdresseInfosProfesseur<TOrdreModifierAdresse2InfosProfesseur>(t); }
bool ModifierAdresse3InfosProfesseur(const std::string& t) { return ModifierAdresseInfosProfesseur<TOrdreModifierAdresse3InfosProfesseur>(t); }
bool ModifierAdresse4InfosProfesseur(const std::string& t) { return ModifierAdresseInfosProfesseur<TOrdreModifierAdresse4InfosProfesseur>(t); }

// The readers from here to LireEmailInfosProfesseur take the current record without testing the
// table: it must be open and on the wanted record.
std::string LireLoginCrypteInfosProfesseur() { return C_InfosProfesseur().LoginCrypte.Texte(); }
std::string LireLoginInfosProfesseur() { return TLogin::Codage.Decoder(C_InfosProfesseur().LoginCrypte.Texte()); }
std::string LireIdentifiantENTInfosProfesseur() { return TLogin::Codage.Decoder(C_InfosProfesseur().IdentifiantENT.Texte()); }
std::string LireMotDePasseInfosProfesseur() { return TMotDePasse::Codage.Decoder(C_InfosProfesseur().MotDePasse.Texte()); }
std::string LireMotDePasseAfficheInfosProfesseur() {
    return C_InfosProfesseur().MasquerMotDePasse ? "*****" : LireMotDePasseInfosProfesseur();
}
std::string LireEmailInfosProfesseur(int rang) { return RangValide(rang) ? C_InfosProfesseur().Emails[rang - 1].Adresse.Texte() : std::string(); }

// Defines two readers for a field: one for the current record, one for a record number with the
// cursor kept. The second copies the text inside the action, because the buffer shows another
// record once the cursor is back. An unknown number reads as an empty text.
#define TVL_LECTEUR_TEXTE(Nom, champ)                                                                   \
    std::string Nom() { return T_InfosProfesseur() ? C_InfosProfesseur().champ.Texte() : std::string(); }                                \
    std::string Nom(uint32_t infos) {                                                                   \
        std::string texte;                                                                              \
        SurInfosInfosProfesseur(infos, [&] {                                                                           \
            texte = C_InfosProfesseur().champ.Texte();                                                                  \
            return true;                                                                                \
        });                                                                                             \
        return texte;                                                                                   \
    }
TVL_LECTEUR_TEXTE(LireAdresse1InfosProfesseur, Adresse1)
TVL_LECTEUR_TEXTE(LireAdresse2InfosProfesseur, Adresse2)
TVL_LECTEUR_TEXTE(LireAdresse3InfosProfesseur, Adresse3)
TVL_LECTEUR_TEXTE(LireAdresse4InfosProfesseur, Adresse4)
TVL_LECTEUR_TEXTE(LireCodePostalInfosProfesseur, CodePostal)
TVL_LECTEUR_TEXTE(LireVilleInfosProfesseur, Ville)
TVL_LECTEUR_TEXTE(LireTelFixeInfosProfesseur, TelFixe)
TVL_LECTEUR_TEXTE(LireTelPortableInfosProfesseur, TelPortable)
TVL_LECTEUR_TEXTE(LireNumenInfosProfesseur, Numen)
#undef TVL_LECTEUR_TEXTE
#define TVL_LECTEUR_DRAPEAU(Nom, champ)                                                                 \
    bool Nom() { return T_InfosProfesseur() && C_InfosProfesseur().champ != 0; }                                                        \
    bool Nom(uint32_t infos) { return SurInfosInfosProfesseur(infos, [] { return C_InfosProfesseur().champ != 0; }); }
TVL_LECTEUR_DRAPEAU(InfosProfesseurMotDePasseMasque, MasquerMotDePasse)
TVL_LECTEUR_DRAPEAU(InfosProfesseurAccepteSMS, AccepteSMS)
TVL_LECTEUR_DRAPEAU(InfosProfesseurAutorisationCDT, AutorisationCDT)
#undef TVL_LECTEUR_DRAPEAU

bool InfosProfesseurDestinataireEmail(uint32_t infos, int rang) {
    // Bit of value 1, then bit of value 2 in the next function: flags 3 answer true to both, flags
    // 2 only to the parents' correspondence.
    return RangValide(rang) && SurInfosInfosProfesseur(infos, [rang] { return (C_InfosProfesseur().Emails[rang - 1].Drapeaux & 1) != 0; });
}
bool InfosProfesseurCorrespondanceParents(uint32_t infos, int rang) {
    return RangValide(rang) && SurInfosInfosProfesseur(infos, [rang] { return (C_InfosProfesseur().Emails[rang - 1].Drapeaux & 2) != 0; });
}

bool IdentifiantENTAcceptable(const std::string& candidat) {
    if (!T_InfosProfesseur()) return true;
    // The walk answers true as soon as one stored identifier is too close, hence the negation.
    // Without a table there is nothing to clash with, and any candidate is accepted.
    return !ParcourirIndex(*UniteInfosProfesseur, 1, [&] {
        std::string existant = TLogin::Codage.Decoder(C_InfosProfesseur().IdentifiantENT.Texte());
        // Brings the stored identifier to the 16 characters compared, so the loop can index it
        // freely; a short candidate is completed with blanks in the same way.
        existant.resize(16, ' ');
        int differences = 0, somme = 0;
        for (size_t i = 0; i < 16; ++i) {
            const int a = static_cast<unsigned char>(existant[i]);
            const int b = i < candidat.size() ? static_cast<unsigned char>(candidat[i]) : ' ';
            if (a != b) {
                ++differences;
                somme += std::abs(a - b);
            }
        }
        // Too close means fewer than 5 places that differ and a total gap below 10. One letter
        // changed from A to C gives 1 and 2: refused. Four places 3 apart give 4 and 12: accepted,
        // and so are five places 1 apart, with 5 and 5. An identical identifier gives 0 and 0 and
        // is refused.
        return somme < 10 && differences < 5;
    });
}

std::string GenererIdentifiantENT() {
    std::string candidat;
    // The check is made on the clear text; the coded form is what gets stored.
    do candidat = TCustomCodage::GenererCode(16, true, true, false);
    while (!IdentifiantENTAcceptable(candidat));
    return TLogin::Coder(candidat, "");
}

bool LoginCrypteUtiliseParAutre(const std::string& login, uint32_t propre) {
    if (!T_InfosProfesseur()) return false;
    TPositionSauvee position(T_InfosProfesseur());
    // Fills the key field in the current buffer for the search, which is why the position is saved
    // just above.
    C_InfosProfesseur().LoginCrypte.Affecter(login);
    StockageChercherCle(T_InfosProfesseur(), kIndexLoginInfosProfesseur);
    // Goes through the successive records with an equal login and stops at the first different
    // one. The loop goes past record `propre`, so a teacher's own login is not reported as taken;
    // 0 exempts no record.
    for (bool ok = StockageStatut > 0; ok && TCustomCodage::ComparerCodes(C_InfosProfesseur().LoginCrypte.Texte(), login) == 0;
         ok = StockageAllerAuSuivant(T_InfosProfesseur(), kIndexLoginInfosProfesseur))
        if (StockageNumeroRecordCourant(T_InfosProfesseur()) != propre) return true;
    return false;
}

// ---------------------------------------------------------------- orders

namespace {
// The order of the entries fixes the parameter numbers: 0 is the ident and 1 the text, as Remplir
// and Executer use them.
constexpr TParametreOrdre kParametresAdresse[4][2] = {
    {{"IdentInfosProfesseur", "CARDINAL", tkInteger}, {"Adresse1", "STRING", tkString}},
    {{"IdentInfosProfesseur", "CARDINAL", tkInteger}, {"Adresse2", "STRING", tkString}},
    {{"IdentInfosProfesseur", "CARDINAL", tkInteger}, {"Adresse3", "STRING", tkString}},
    {{"IdentInfosProfesseur", "CARDINAL", tkInteger}, {"Adresse4", "STRING", tkString}}};
constexpr TParametreOrdre kParametresPaysInfosProfesseur[] = {{"IdentInfosProfesseur", "CARDINAL", tkInteger},
                                               {"NumeroPays", "CARDINAL", tkInteger}};

TErreur* ModifierParOrdre(uint32_t ident, const std::function<void(InfosProfesseur&)>& changer) {
    TCrochetTable crochet;
    // The record is looked up again by ident at execution, so one deleted since the order was
    // filled ends in an error, not in a change to another record. The cursor stays on the record
    // found.
    if (!T_InfosProfesseur() || !InfosProfesseursTrouverParIdent(ident)) return new TErreur("Impossible de modifier un article inexistant ");
    changer(C_InfosProfesseur());
    StockageModifierRecord(T_InfosProfesseur());
    if (StockageStatut != 0) {
        // The change was refused after `changer` had already altered the buffer; going to the same
        // record again reloads it as the table holds it.
        StockageAllerAuRecord(T_InfosProfesseur(), StockageNumeroRecordCourant(T_InfosProfesseur()));
        return new TErreur("Affectation InfosProfesseur impossible");
    }
    // Reached only after a successful write, so a refused change is neither signalled to the
    // network nor marks the base as modified. A null answer means success.
    ReseauTables.Signaler(kOperationModification, UniteInfosProfesseur->IndexRegistre(), static_cast<uint32_t>(C_InfosProfesseur().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    return nullptr;
}
} // namespace

void TOrdreModifierAdresseInfosProfesseur::Remplir(uint32_t infos, const std::string& texte) {
    // Turns the caller's record number into the ident the order carries; an unknown number gives
    // 0.
    SetCardinal(0, LireIdentInfosProfesseur(infos));
    SetString(1, texte);
}

TErreur* TOrdreModifierAdresseInfosProfesseur::Executer() {
    std::string texte;
    GetString(1, texte);
    // Cut to 32 characters here as well, so the limit holds at execution whatever the order's
    // text. Ligne gives the address line that the concrete order stands for.
    return ModifierParOrdre(GetCardinal(0), [&](InfosProfesseur& r) { Ligne(r).Affecter(texte.substr(0, 32)); });
}

TErreur* TOrdreModifierPaysInfosProfesseur::Executer() {
    const uint32_t pays = GetCardinal(1);
    return ModifierParOrdre(GetCardinal(0), [pays](InfosProfesseur& r) { r.NumeroPays = pays; });
}

void InitialiserInfosProfesseurs() {
    ConstruireUnite(UniteInfosProfesseur, DescriptionInfosProfesseurs());
    DeclarerParametresOrdre(TOrdreModifierAdresse1InfosProfesseur::Classe(), kParametresAdresse[0]);
    DeclarerParametresOrdre(TOrdreModifierAdresse2InfosProfesseur::Classe(), kParametresAdresse[1]);
    DeclarerParametresOrdre(TOrdreModifierAdresse3InfosProfesseur::Classe(), kParametresAdresse[2]);
    DeclarerParametresOrdre(TOrdreModifierAdresse4InfosProfesseur::Classe(), kParametresAdresse[3]);
    DeclarerParametresOrdre(TOrdreModifierPaysInfosProfesseur::Classe(), kParametresPaysInfosProfesseur);
}

void FinaliserInfosProfesseurs() {
    // After this T_InfosProfesseur may no longer be called, as it goes through the unit.
    UniteInfosProfesseur.reset();
}

} // namespace tvl
