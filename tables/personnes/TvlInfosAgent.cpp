/*
 * Keeps the contact details and web login of staff members in one table and converts them to and
 * from their disk layout. InitialiserInfosAgents builds the unit before the rest may run. The
 * plain mutators and readers work on the current record, C_InfosAgent; most forms taking a record
 * number go through SurInfosInfosAgent, which moves there, runs the action and brings the cursor
 * back. Address lines and authorised senders change through orders, while phones, e-mail, login
 * and password are written directly under their own command codes.
 */
#include "tables/personnes/TvlInfosAgent.h"

#include <memory>

#include "foundation/Codage.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/OrdresTables.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlOrdresInfosAgent.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexCleFichierInfosAgent = 2, kIndexLoginInfosAgent = 3;
constexpr uint32_t kTailleDisqueInfosAgent = 336;

std::unique_ptr<TUniteTable> UniteInfosAgent;

// The unit itself is not tested here, so this may be called only between InitialiserInfosAgents
// and FinaliserInfosAgents. What the callers test for null is the table inside the unit.
TTableStockage* T_InfosAgent() { return UniteInfosAgent->Table(); }
InfosAgent& C_InfosAgent() { return InfosAgentCourant(); }

// The country, held by record number, is written as the country's ident in the padding after the
// town: files that leave those bytes zero (or unknown idents) read as no country.
TableVoisine PaysInfos = VoisineAbsente(".PAY");
// The town starts at 147 and takes 31 bytes, length included, so it ends just before 178. The four
// bytes of the ident fill 178 to 181 and stay clear of the fixed phone at 184.
constexpr size_t kDecalagePays = 178;

bool DecoderInfosAgent(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<InfosAgent*>(m);
    r.Ident = LireU32(d);
    for (int i = 0; i < 4; ++i) r.Adresse[i].Lire(d + 4 + 33 * i);
    r.CodePostal.Lire(d + 136);
    r.Ville.Lire(d + 147);
    r.Pays = NumeroDepuisIdentLu(PaysInfos, LireU32(d + kDecalagePays));
    r.TelFixe.Lire(d + 184);
    r.TelPort.Lire(d + 205);
    r.SMSAutorise = d[226];
    r.Email.Lire(d + 227);
    r.EmailAutorise = d[278];
    r.ExpediteursAutorises = d[279];
    r.LoginCrypte.Affecter(TCustomCodage::CodeDepuisTampon(d + 280, 35));
    r.MotDePasse.Affecter(TCustomCodage::CodeDepuisTampon(d + 316, 15));
    r.MotDePasseMasque = d[332];
    return true;
}

// A coded value without its length byte: its characters, zeros after.
void EcrireCodeInfosAgent(const std::string& code, uint8_t* d, size_t taille) {
    // Nothing is written past the end of the code, so the zeros that mark its end must already be
    // in the buffer. A code longer than the field is cut at `taille`.
    for (size_t i = 0; i < taille && i < code.size(); ++i) d[i] = static_cast<uint8_t>(code[i]);
}

// The country is held in memory as a record number but written as an ident, which
// DecoderInfosAgent turns back into a number. CleFichier is not written at all: disk offsets start
// at the ident.
void CoderInfosAgent(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const InfosAgent*>(m);
    EcrireU32(r.Ident, d);
    for (int i = 0; i < 4; ++i) r.Adresse[i].Ecrire(d + 4 + 33 * i);
    r.CodePostal.Ecrire(d + 136);
    r.Ville.Ecrire(d + 147);
    EcrireU32(IdentPourDisque(PaysInfos, r.Pays), d + kDecalagePays);
    r.TelFixe.Ecrire(d + 184);
    r.TelPort.Ecrire(d + 205);
    d[226] = r.SMSAutorise;
    r.Email.Ecrire(d + 227);
    d[278] = r.EmailAutorise;
    d[279] = r.ExpediteursAutorises;
    EcrireCodeInfosAgent(r.LoginCrypte.Texte(), d + 280, 36);
    EcrireCodeInfosAgent(r.MotDePasse.Texte(), d + 316, 16);
    d[332] = r.MotDePasseMasque;
}

void DefinirIndexInfosAgent(TTableStockage* t) {
    const auto& b = EnregistrementCourant<InfosAgent>(t);
    // The final `true` makes the index unique, which is what refuses a second record with the same
    // login. The key part points into the current record's buffer, so a search by login first puts
    // the wanted value in that field, as LoginInfosAgentTenuHors does.
    StockageDefinirIndex(t, kIndexLoginInfosAgent, 1, true);
    StockageDefinirPartieCle(t, kIndexLoginInfosAgent, 1, &b.LoginCrypte, sizeof b.LoginCrypte, ComparerCodesLongs);
}

// Writes one byte of the current record, normalised to 0 or 1; `decalage` is the field's offset in
// InfosAgent, not its place on disk.
bool ModifierOctetInfosAgent(uint32_t commande, size_t decalage, bool valeur) {
    const uint8_t v = valeur ? 1 : 0;
    return T_InfosAgent() && UniteInfosAgent->ModifierChamp(commande, static_cast<uint32_t>(decalage), &v, 1);
}

// Moves the cursor and leaves it there, unlike SurInfosInfosAgent. Record number 0 means no
// details and is refused before the table is asked.
bool AllerAInfosAgent(uint32_t infos) { return infos != 0 && T_InfosAgent() && StockageAllerAuRecord(T_InfosAgent(), infos); }

template <class F>
auto SurInfosInfosAgent(uint32_t infos, F&& f, decltype(f()) defaut) -> decltype(f()) {
    if (infos == 0 || !T_InfosAgent()) return defaut;
    // The position is saved before the move, so that the caller finds its own record again on
    // return. The answer of `f` is made while the cursor is still on `infos`; it has to be a
    // value, not a reference into the current record, which changes when the cursor goes back.
    // Number 0, a closed table or an unknown record gives `defaut`.
    TPositionSauvee position(T_InfosAgent());
    if (!StockageAllerAuRecord(T_InfosAgent(), infos)) return defaut;
    return f();
}

bool ModifierAdresseInfosAgent(int ligne, const std::string& texte) {
    if (!T_InfosAgent()) return false;
    const uint32_t numero = StockageNumeroRecordCourant(T_InfosAgent());
    switch (ligne) {
    case 1: return OrdreReussi(new TOrdreModifierAdresse1InfosAgent(numero, texte));
    case 2: return OrdreReussi(new TOrdreModifierAdresse2InfosAgent(numero, texte));
    case 3: return OrdreReussi(new TOrdreModifierAdresse3InfosAgent(numero, texte));
    default: return OrdreReussi(new TOrdreModifierAdresse4InfosAgent(numero, texte));
    }
}

// A record read from the whole-base file is inserted without the load check: one the table refuses
// (a login already held) is left out and the load goes on. Merges never reach here.
void InsererLuInfosAgent(void* m, uint32_t) {
    C_InfosAgent() = *static_cast<const InfosAgent*>(m);
    StockageAjouterRecord(T_InfosAgent());
}

} // namespace

DescriptionTable DescriptionInfosAgents() {
    DescriptionTable d;
    DecrireEnregistrement<InfosAgent>(d);
    d.Tag = ".IFA";
    d.NumeroTable = 93;
    d.EmplacementCompteur = 95;
    d.OctetCommande = 0x60;
    d.TailleDisque = kTailleDisqueInfosAgent;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueInfosAgent, DecoderInfosAgent}};
    d.Coder = CoderInfosAgent;
    // Must cover the highest index number in use, kIndexLoginInfosAgent, which is 3.
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexInfosAgent;
    d.IndexCleFichier = kIndexCleFichierInfosAgent;
    d.FusionEnTransfert = false; // a teacher's file or another base brings no staff details
    d.InsererLu = InsererLuInfosAgent;
    return d;
}

TVL_DEFINIR_UNITE(InfosAgent, InfosAgents, InfosAgentCourant, *UniteInfosAgent)

uint32_t InfosAgentIdentDeNumero(uint32_t infos) { return SurInfosInfosAgent(infos, [] { return C_InfosAgent().Ident; }, 0u); }
bool InfosAgentExiste(uint32_t infos) { return SurInfosInfosAgent(infos, [] { return true; }, false); }

bool LoginInfosAgentTenuHors(const std::string& loginCode, uint32_t sauf) {
    if (!T_InfosAgent()) return false;
    // Logins are compared decoded, so two codings of the same login count as equal.
    const std::string clair = TLogin::Decoder(loginCode);
    // Saved before the next line overwrites the login in the current buffer to serve as the search
    // key.
    TPositionSauvee position(T_InfosAgent());
    C_InfosAgent().LoginCrypte.Affecter(loginCode);
    bool pris = false;
    // The walk goes on along the login index while the decoded login is equal, passes over record
    // `sauf`, and ends at the first other holder. With `sauf` 0 no record is passed over, since 0
    // is not a record's number.
    ParcourirIndex(
        T_InfosAgent(), kIndexLoginInfosAgent, true, false, [&] { return TLogin::Decoder(C_InfosAgent().LoginCrypte.Texte()) == clair; },
        [&] { return StockageNumeroRecordCourant(T_InfosAgent()) != sauf; }, [&] { return pris = true; });
    return pris;
}

bool CreerInfosAgent(const std::string& email, const std::string& loginCode, const std::string& motDePasseCode,
                     bool masque) {
    InfosAgent r;
    // Starting from the zeroed image leaves what is not given here empty: address, phones, country
    // and senders. Login and password arrive already coded and are stored as they come.
    InfosAgentsInitialiserEnregistrement(r);
    r.Email.Affecter(email);
    r.LoginCrypte.Affecter(loginCode);
    r.MotDePasse.Affecter(motDePasseCode);
    r.MotDePasseMasque = masque ? 1 : 0;
    return CreerInfosAgentImage(r);
}

bool CreerInfosAgentImage(const InfosAgent& image) { return T_InfosAgent() && UniteInfosAgent->Creer(&image, CM_CREER_INFOSAGENT); }

uint32_t CreerInfosAgentNumero(const std::string& email, const std::string& loginCode, const std::string& motDePasseCode,
                               bool masque) {
    // After a successful creation the new record is the current one, so its number can be read
    // from the cursor.
    return CreerInfosAgent(email, loginCode, motDePasseCode, masque) ? StockageNumeroRecordCourant(T_InfosAgent()) : 0;
}

bool ModifierInfosAgent(const InfosAgent& image) {
    if (!T_InfosAgent()) return false;
    // The copy takes the file key and ident of the current record, so those in `image` are
    // ignored. An image built from scratch or taken from another record thus cannot change the
    // identity by which this one is found.
    InfosAgent r = image;
    r.CleFichier = C_InfosAgent().CleFichier;
    r.Ident = C_InfosAgent().Ident;
    return UniteInfosAgent->Modifier(&r, CM_MODIFIER_INFOSAGENT);
}

bool ModifierEmailInfosAgent(const std::string& email) {
    if (!T_InfosAgent()) return false;
    // Must be read before the write, which replaces the address in the current record. From empty
    // to an address, e-mails become allowed; from one address to another, the permission stays as
    // the user set it; an empty result forbids them.
    const bool avaitAdresse = C_InfosAgent().Email.Longueur > 0;
    if (!ModifierTexteCourant<50>(*UniteInfosAgent, CM_MODIFIER_EMAIL_INFOSAGENT, offsetof(InfosAgent, Email), email)) return false;
    // The test is on the length as stored after the write, not on the argument.
    if (C_InfosAgent().Email.Longueur == 0) ModifierAutorisationEmailInfosAgent(false);
    else if (!avaitAdresse) ModifierAutorisationEmailInfosAgent(true);
    return true;
}

bool ModifierAutorisationEmailInfosAgent(bool autorise) {
    return ModifierOctetInfosAgent(CM_MODIFIER_AUTORISATION_EMAIL_INFOSAGENT, offsetof(InfosAgent, EmailAutorise), autorise);
}
bool ModifierAutorisationSMSInfosAgent(bool autorise) {
    return ModifierOctetInfosAgent(CM_MODIFIER_AUTORISATION_SMS_INFOSAGENT, offsetof(InfosAgent, SMSAutorise), autorise);
}
bool ModifierTelFixeInfosAgent(const std::string& telephone) {
    return T_InfosAgent() && ModifierTexteCourant<20>(*UniteInfosAgent, CM_MODIFIER_NUM_TEL_FIXE_INFOSAGENT, offsetof(InfosAgent, TelFixe), telephone);
}
bool ModifierTelPortInfosAgent(const std::string& telephone) {
    return T_InfosAgent() && ModifierTexteCourant<20>(*UniteInfosAgent, CM_MODIFIER_NUM_TEL_PORT_INFOSAGENT, offsetof(InfosAgent, TelPort), telephone);
}
bool ModifierCodePostalInfosAgent(const std::string& codePostal) {
    return T_InfosAgent() &&
           ModifierTexteCourant<10>(*UniteInfosAgent, CM_MODIFIER_CODE_POSTAL_INFOSAGENT, offsetof(InfosAgent, CodePostal), codePostal);
}
bool ModifierVilleInfosAgent(const std::string& ville) {
    return T_InfosAgent() && ModifierTexteCourant<30>(*UniteInfosAgent, CM_MODIFIER_VILLE_INFOSAGENT, offsetof(InfosAgent, Ville), ville);
}

// The unique login index refuses a login another record holds; the record then stays as it was.
bool ModifierLoginCrypteInfosAgent(const std::string& loginCode) {
    return T_InfosAgent() && ModifierTexteCourant<36>(*UniteInfosAgent, CM_MODIFIER_LOGIN_CRYPTE_INFOSAGENT, offsetof(InfosAgent, LoginCrypte),
                                           loginCode);
}

bool ModifierMotDePasseInfosAgent(const std::string& motDePasseCode, bool masque) {
    if (!T_InfosAgent()) return false;
    // Password and hidden mark go out as one block of 17 + 1 = 18 bytes in a single field change,
    // so the password is not replaced without its mark. The zeroed structure also leaves no stray
    // bytes after a short code.
    struct {
        ShortString<16> MotDePasse;
        uint8_t Masque;
    } valeur{};
    // The block is written over both fields at once, which is right only while the mark directly
    // follows the password in InfosAgent.
    static_assert(offsetof(InfosAgent, MotDePasseMasque) == offsetof(InfosAgent, MotDePasse) + sizeof(ShortString<16>));
    valeur.MotDePasse.Affecter(motDePasseCode);
    valeur.Masque = masque ? 1 : 0;
    return UniteInfosAgent->ModifierChamp(CM_MODIFIER_MDP_INFOSAGENT, offsetof(InfosAgent, MotDePasse), &valeur,
                                sizeof(ShortString<16>) + 1);
}

bool ModifierAdresse1InfosAgent(const std::string& texte) { return ModifierAdresseInfosAgent(1, texte); }
bool ModifierAdresse2InfosAgent(const std::string& texte) { return ModifierAdresseInfosAgent(2, texte); }
bool ModifierAdresse3InfosAgent(const std::string& texte) { return ModifierAdresseInfosAgent(3, texte); }
bool ModifierAdresse4InfosAgent(const std::string& texte) { return ModifierAdresseInfosAgent(4, texte); }

bool ModifierExpediteursAutorisesInfosAgent(uint8_t valeur) {
    if (!T_InfosAgent()) return false;
    return OrdreReussi(new TOrdreModifierExpediteursAutorisesInfosAgent(StockageNumeroRecordCourant(T_InfosAgent()), valeur));
}

void SupprimerInfosAgentCourant() {
    if (T_InfosAgent()) UniteInfosAgent->Supprimer(CM_SUPPRIMER_INFOSAGENT);
}

bool SupprimerInfosAgent(uint32_t infos) {
    // True tells that the record was found and its deletion asked for; SupprimerInfosAgentCourant
    // gives no answer to pass on.
    if (!AllerAInfosAgent(infos)) return false;
    TPositionSauvee position(T_InfosAgent());
    SupprimerInfosAgentCourant();
    return true;
}

std::string RecupererLoginInfosAgent() { return T_InfosAgent() ? TLogin::Decoder(C_InfosAgent().LoginCrypte.Texte()) : std::string(); }
std::string RecupererMotDePasseInfosAgent() { return T_InfosAgent() ? TCustomCodage::Decoder(C_InfosAgent().MotDePasse.Texte()) : std::string(); }
std::string RecupererMotDePasseAffichableInfosAgent() {
    if (!T_InfosAgent()) return {};
    // Five stars whatever the password's real length, so the display does not reveal it.
    return C_InfosAgent().MotDePasseMasque ? "*****" : RecupererMotDePasseInfosAgent();
}
bool RecupererMasquerMotDePasseInfosAgent() { return T_InfosAgent() && C_InfosAgent().MotDePasseMasque != 0; }
std::string RecupererEmailInfosAgent() { return T_InfosAgent() ? C_InfosAgent().Email.Texte() : std::string(); }
std::string RecupererAdresseInfosAgent(int ligne) {
    return T_InfosAgent() && ligne >= 1 && ligne <= 4 ? C_InfosAgent().Adresse[ligne - 1].Texte() : std::string();
}
std::string RecupererCodePostalInfosAgent() { return T_InfosAgent() ? C_InfosAgent().CodePostal.Texte() : std::string(); }
std::string RecupererVilleInfosAgent() { return T_InfosAgent() ? C_InfosAgent().Ville.Texte() : std::string(); }
std::string RecupererTelFixeInfosAgent() { return T_InfosAgent() ? C_InfosAgent().TelFixe.Texte() : std::string(); }
std::string RecupererTelPortInfosAgent() { return T_InfosAgent() ? C_InfosAgent().TelPort.Texte() : std::string(); }
bool RecupererAutorisationSMSInfosAgent() { return T_InfosAgent() && C_InfosAgent().SMSAutorise != 0; }
bool RecupererAutorisationEmailInfosAgent() { return T_InfosAgent() && C_InfosAgent().EmailAutorise != 0; }
std::string RecupererEmailInfosAgentDe(uint32_t infos) { return LireChampInfosAgent(infos, ChampInfosAgent::Email); }
std::string RecupererTelPortInfosAgentDe(uint32_t infos) { return LireChampInfosAgent(infos, ChampInfosAgent::TelPortable); }
bool RecupererAutorisationSMSInfosAgentDe(uint32_t infos) { return LireDrapeauInfosAgent(infos, DrapeauInfosAgent::AutorisationSMS); }
// Tests the bit of value 2 alone: senders 3 answer true, senders 1 false. An unknown record counts
// as 0, hence false.
bool CorrespondanceParentsInfosAgent(uint32_t infos) { return (ExpediteursInfosAgentDe(infos) & 0x02) != 0; }

std::string LireChampInfosAgent(uint32_t infos, ChampInfosAgent champ) {
    return SurInfosInfosAgent(
        infos,
        [champ]() -> std::string {
            const InfosAgent& r = C_InfosAgent();
            switch (champ) {
            case ChampInfosAgent::Adresse1: return r.Adresse[0].Texte();
            case ChampInfosAgent::Adresse2: return r.Adresse[1].Texte();
            case ChampInfosAgent::Adresse3: return r.Adresse[2].Texte();
            case ChampInfosAgent::Adresse4: return r.Adresse[3].Texte();
            case ChampInfosAgent::CodePostal: return r.CodePostal.Texte();
            case ChampInfosAgent::Ville: return r.Ville.Texte();
            case ChampInfosAgent::TelFixe: return r.TelFixe.Texte();
            case ChampInfosAgent::TelPortable: return r.TelPort.Texte();
            case ChampInfosAgent::Email: return r.Email.Texte();
            case ChampInfosAgent::LoginCode: return r.LoginCrypte.Texte();
            case ChampInfosAgent::MotDePasseCode: return r.MotDePasse.Texte();
            }
            return {};
        },
        std::string());
}

bool ModifierChampInfosAgent(uint32_t infos, ChampInfosAgent champ, const std::string& v, bool masque) {
    return SurInfosInfosAgent(
        infos,
        [&]() {
            switch (champ) {
            case ChampInfosAgent::Adresse1: return ModifierAdresse1InfosAgent(v);
            case ChampInfosAgent::Adresse2: return ModifierAdresse2InfosAgent(v);
            case ChampInfosAgent::Adresse3: return ModifierAdresse3InfosAgent(v);
            case ChampInfosAgent::Adresse4: return ModifierAdresse4InfosAgent(v);
            case ChampInfosAgent::CodePostal: return ModifierCodePostalInfosAgent(v);
            case ChampInfosAgent::Ville: return ModifierVilleInfosAgent(v);
            case ChampInfosAgent::TelFixe: return ModifierTelFixeInfosAgent(v);
            case ChampInfosAgent::TelPortable: return ModifierTelPortInfosAgent(v);
            case ChampInfosAgent::Email: return ModifierEmailInfosAgent(v);
            case ChampInfosAgent::LoginCode: return ModifierLoginCrypteInfosAgent(v);
            case ChampInfosAgent::MotDePasseCode: return ModifierMotDePasseInfosAgent(v, masque);
            }
            return false;
        },
        false);
}

bool LireDrapeauInfosAgent(uint32_t infos, DrapeauInfosAgent drapeau) {
    return SurInfosInfosAgent(
        infos,
        [drapeau] {
            switch (drapeau) {
            case DrapeauInfosAgent::AutorisationSMS: return C_InfosAgent().SMSAutorise != 0;
            case DrapeauInfosAgent::AutorisationEmail: return C_InfosAgent().EmailAutorise != 0;
            case DrapeauInfosAgent::MotDePasseMasque: return C_InfosAgent().MotDePasseMasque != 0;
            }
            return false;
        },
        false);
}

bool ModifierDrapeauInfosAgent(uint32_t infos, DrapeauInfosAgent drapeau, bool valeur) {
    return SurInfosInfosAgent(
        infos,
        [&] {
            switch (drapeau) {
            case DrapeauInfosAgent::AutorisationSMS: return ModifierAutorisationSMSInfosAgent(valeur);
            case DrapeauInfosAgent::AutorisationEmail: return ModifierAutorisationEmailInfosAgent(valeur);
            case DrapeauInfosAgent::MotDePasseMasque:
                // Changes the mark under its own command and leaves the password untouched, where
                // ModifierMotDePasseInfosAgent writes both.
                return ModifierOctetInfosAgent(CM_MODIFIER_MASQUER_MDP_INFOSAGENT, offsetof(InfosAgent, MotDePasseMasque), valeur);
            }
            return false;
        },
        false);
}

uint8_t ExpediteursInfosAgentDe(uint32_t infos) {
    return SurInfosInfosAgent(infos, [] { return C_InfosAgent().ExpediteursAutorises; }, uint8_t(0));
}

bool ModifierExpediteursInfosAgentDe(uint32_t infos, uint8_t valeur) {
    return SurInfosInfosAgent(infos, [valeur] { return ModifierExpediteursAutorisesInfosAgent(valeur); }, false);
}

void InitialiserInfosAgents() {
    ConstruireUnite(UniteInfosAgent, DescriptionInfosAgents());
    // Until this line the country table is the absent neighbour. It must be set before records are
    // decoded or coded, since both directions convert the country through it.
    PaysInfos = VoisineParTag(".PAY");
    InitialiserOrdresInfosAgent();
}

void FinaliserInfosAgents() {
    // Drops the link to the country table before the unit goes. After the reset, T_InfosAgent may
    // no longer be called.
    PaysInfos = VoisineAbsente(".PAY");
    UniteInfosAgent.reset();
}

} // namespace tvl
