#pragma once
// The teachers' personal and web-access data, one record per teacher, named by the teacher record:
// the coded web login and password, the coded ENT identifier, the postal address, the phones, three
// e-mail addresses with their use flags, the NUMEN. The record does not name its teacher; the
// teachers table finds it through its own index. Web logins are unique by their clear value.
#include <cstdint>
#include <functional>
#include <string>

#include "recordstore/OrdresReseau.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct EmailProfesseur {
    ShortString<50> Adresse;
    uint8_t Drapeaux; // bit 0: receives the teacher's mails; bit 1: correspondence with parents
};

struct InfosProfesseur {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<36> LoginCrypte; // TLogin
    ShortString<16> MotDePasse;  // TCustomCodage
    uint8_t MasquerMotDePasse;
    ShortString<32> Adresse1, Adresse2, Adresse3, Adresse4;
    ShortString<10> CodePostal;
    ShortString<30> Ville;
    uint8_t Remplissage[3];
    uint32_t NumeroPays;
    ShortString<20> TelFixe;
    ShortString<20> TelPortable;
    uint8_t AccepteSMS;
    ShortString<16> Numen;
    ShortString<255> ParametresInternet;
    ShortString<36> IdentifiantENT; // TLogin
    EmailProfesseur Emails[3];
    uint8_t AutorisationCDT;
    uint8_t Remplissage2;
};
static_assert(sizeof(InfosProfesseur) == 756 && offsetof(InfosProfesseur, NumeroPays) == 240 &&
              offsetof(InfosProfesseur, IdentifiantENT) == 560 && offsetof(InfosProfesseur, AutorisationCDT) == 753);

constexpr uint32_t CM_CREER_INFOSPROFESSEUR = 0x80110100;
constexpr uint32_t CM_MODIFIER_INFOSPROFESSEUR = 0x80110200;
constexpr uint32_t CM_MODIFIER_LOGIN_CRYPTE_INFOSPROFESSEUR = 0x80110201;
constexpr uint32_t CM_MODIFIER_MDP_INFOSPROFESSEUR = 0x80110202;
constexpr uint32_t CM_MODIFIER_VILLE_INFOSPROFESSEUR = 0x80110205;
constexpr uint32_t CM_MODIFIER_CODE_POSTAL_INFOSPROFESSEUR = 0x80110206;
constexpr uint32_t CM_MODIFIER_NUM_TEL_FIXE_INFOSPROFESSEUR = 0x80110207;
constexpr uint32_t CM_MODIFIER_NUM_TEL_PORT_INFOSPROFESSEUR = 0x80110208;
constexpr uint32_t CM_MODIFIER_ACCEPTE_SMS_INFOSPROFESSEUR = 0x80110209;
constexpr uint32_t CM_MODIFIER_EMAIL_INFOSPROFESSEUR = 0x8011020A;
constexpr uint32_t CM_MODIFIER_EXPEDITEURS_AUTORISES_EMAIL_INFOSPROFESSEUR = 0x8011020B;
constexpr uint32_t CM_AJOUTER_ENLEVER_EXPEDITEUR_EMAIL_INFOSPROFESSEUR = 0x8011020C;
constexpr uint32_t CM_MODIFIER_NUMEN_INFOSPROFESSEUR = 0x8011020D;
constexpr uint32_t CM_MODIFIER_LOGIN_ENT_CRYPTE_INFOSPROFESSEUR = 0x8011020F;
constexpr uint32_t CM_MODIFIER_AUTORISATION_CONSULTATION_CDT_INFOSPROFESSEUR = 0x80110210;
constexpr uint32_t CM_SUPPRIMER_INFOSPROFESSEUR = 0x80110300;

TVL_DECLARER_UNITE(InfosProfesseur, InfosProfesseurs, InfosProfesseurCourante)

// The four lines of an address written as one text in the older layouts.
void RepartirAdresse(std::string texte, std::string lignes[4]);

// Creation under its command; False (the counter given back) when the clear login is taken.
bool CreerInfosProfesseur(const InfosProfesseur& image);
// A record with the first e-mail address (flags 1 when not empty), the login, the web password, its
// masking flag and a fresh ENT identifier. The new record is current.
bool CreerInfosProfesseurPourProfesseur(const std::string& email, const std::string& loginCrypte,
                                        const std::string& motDePasseCode, bool masquer);
bool ModifierInfosProfesseur(const InfosProfesseur& image);
void SupprimerInfosProfesseur();
bool SupprimerInfosProfesseurParHandle(uint32_t infos);
uint32_t LireIdentInfosProfesseur(uint32_t infos);
// Deletes the records no teacher names (after a conversion or a repair).
void InfosProfesseursSupprimerOrphelins();

// Field mutators of the current record, texts cut to their width.
bool ModifierLoginCrypteInfosProfesseur(const std::string& loginCrypte);
bool ModifierMotDePasseInfosProfesseur(const std::string& motDePasseCode, bool masquer);
bool ModifierLoginENTCrypteInfosProfesseur(const std::string& identifiantCrypte);
bool ModifierVilleInfosProfesseur(const std::string& ville);
bool ModifierCodePostalInfosProfesseur(const std::string& codePostal);
bool ModifierTelFixeInfosProfesseur(const std::string& numero);
bool ModifierTelPortableInfosProfesseur(const std::string& numero);
bool ModifierAccepteSMSInfosProfesseur(bool accepte);
bool ModifierNumenInfosProfesseur(const std::string& numen);
bool ModifierAutorisationCDTInfosProfesseur(bool autorisation);
// Rank 1 to 3. A first address gets flags 1, a cleared one flags 0.
bool ModifierEmailInfosProfesseur(const std::string& adresse, int rang);
bool ModifierFlagsEmailInfosProfesseur(uint8_t drapeaux, int rang);
// Sets a bit only on a non-empty address; otherwise clears it.
bool AjouterEnleverExpediteurInfosProfesseur(int bit, int rang, bool ajouter);
// Through the address orders, so that they travel to the station that carries them out.
bool ModifierAdresse1InfosProfesseur(const std::string& texte);
bool ModifierAdresse2InfosProfesseur(const std::string& texte);
bool ModifierAdresse3InfosProfesseur(const std::string& texte);
bool ModifierAdresse4InfosProfesseur(const std::string& texte);

// Readers of the current record.
std::string LireLoginCrypteInfosProfesseur();
std::string LireLoginInfosProfesseur();
std::string LireIdentifiantENTInfosProfesseur();
std::string LireMotDePasseInfosProfesseur();
// "*****" when the password is masked.
std::string LireMotDePasseAfficheInfosProfesseur();
std::string LireEmailInfosProfesseur(int rang);
// The other fields, of the current record or of a given one (cursor kept; empty or False when it
// does not exist).
std::string LireAdresse1InfosProfesseur();
std::string LireAdresse1InfosProfesseur(uint32_t infos);
std::string LireAdresse2InfosProfesseur();
std::string LireAdresse2InfosProfesseur(uint32_t infos);
std::string LireAdresse3InfosProfesseur();
std::string LireAdresse3InfosProfesseur(uint32_t infos);
std::string LireAdresse4InfosProfesseur();
std::string LireAdresse4InfosProfesseur(uint32_t infos);
std::string LireCodePostalInfosProfesseur();
std::string LireCodePostalInfosProfesseur(uint32_t infos);
std::string LireVilleInfosProfesseur();
std::string LireVilleInfosProfesseur(uint32_t infos);
std::string LireTelFixeInfosProfesseur();
std::string LireTelFixeInfosProfesseur(uint32_t infos);
std::string LireTelPortableInfosProfesseur();
std::string LireTelPortableInfosProfesseur(uint32_t infos);
std::string LireNumenInfosProfesseur();
std::string LireNumenInfosProfesseur(uint32_t infos);
bool InfosProfesseurMotDePasseMasque();
bool InfosProfesseurMotDePasseMasque(uint32_t infos);
bool InfosProfesseurAccepteSMS();
bool InfosProfesseurAccepteSMS(uint32_t infos);
bool InfosProfesseurAutorisationCDT();
bool InfosProfesseurAutorisationCDT(uint32_t infos);
bool InfosProfesseurDestinataireEmail(uint32_t infos, int rang);
bool InfosProfesseurCorrespondanceParents(uint32_t infos, int rang);

// Generators: a coded ENT identifier of 16 characters far enough from every existing one, and the
// closeness test (too close: fewer than 5 differing positions totalling less than 10 codes).
std::string GenererIdentifiantENT();
bool IdentifiantENTAcceptable(const std::string& candidat);
// Another record than `propre` has that login (compared by clear value).
bool LoginCrypteUtiliseParAutre(const std::string& loginCrypte, uint32_t propre);

// The orders of the address lines and of the country (received only).
class TOrdreModifierAdresseInfosProfesseur : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierAdresseInfosProfesseur)
public:
    explicit TOrdreModifierAdresseInfosProfesseur(TVierge v) : TOrdreReseau(v) {}
    TErreur* Executer() override;

protected:
    TOrdreModifierAdresseInfosProfesseur() = default;
    // Its parameters are those declared for the line's own class: filled once the object is of it.
    void Remplir(uint32_t infos, const std::string& texte);
    virtual ShortString<32>& Ligne(InfosProfesseur& r) const = 0;
};
#define TVL_ORDRE_ADRESSE_INFOS_PROFESSEUR(N)                                                                 \
    class TOrdreModifierAdresse##N##InfosProfesseur : public TOrdreModifierAdresseInfosProfesseur {           \
        TVL_CLASSE(TOrdreModifierAdresse##N##InfosProfesseur)                                                  \
    public:                                                                                                   \
        using TOrdreModifierAdresseInfosProfesseur::TOrdreModifierAdresseInfosProfesseur;                      \
        TOrdreModifierAdresse##N##InfosProfesseur(uint32_t infos, const std::string& texte) { Remplir(infos, texte); } \
                                                                                                              \
    protected:                                                                                                \
        ShortString<32>& Ligne(InfosProfesseur& r) const override { return r.Adresse##N; }                    \
    };
TVL_ORDRE_ADRESSE_INFOS_PROFESSEUR(1)
TVL_ORDRE_ADRESSE_INFOS_PROFESSEUR(2)
TVL_ORDRE_ADRESSE_INFOS_PROFESSEUR(3)
TVL_ORDRE_ADRESSE_INFOS_PROFESSEUR(4)
#undef TVL_ORDRE_ADRESSE_INFOS_PROFESSEUR

class TOrdreModifierPaysInfosProfesseur : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierPaysInfosProfesseur)
public:
    explicit TOrdreModifierPaysInfosProfesseur(TVierge v) : TOrdreReseau(v) {}
    TErreur* Executer() override;
};

} // namespace tvl
