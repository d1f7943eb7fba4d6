#pragma once
// A pupil's further contacts beyond his two guardians: a name, a home and an office phone, each
// with its own SMS permission, numbered per pupil. Also the phone-number texts many screens use.
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct TelephoneEleve {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;  // record number of the pupil
    int32_t Numero;  // the contact's number for this pupil
    ShortString<45> Nom;
    ShortString<20> Domicile;
    ShortString<20> Bureau;
    uint8_t SMSDomicile;
    uint8_t SMSBureau;
    uint8_t Remplissage[2];
};
static_assert(sizeof(TelephoneEleve) == 108 && offsetof(TelephoneEleve, Nom) == 16 &&
              offsetof(TelephoneEleve, Domicile) == 62 && offsetof(TelephoneEleve, Bureau) == 83 &&
              offsetof(TelephoneEleve, SMSDomicile) == 104);

constexpr uint32_t CM_CREER_TELEPHONE_ELEVE = 0x802B0100;
constexpr uint32_t CM_MODIFIER_TELEPHONE_ELEVE = 0x802B0200;
constexpr uint32_t CM_MODIFIER_NOM_TELEPHONE_ELEVE = 0x802B0201;
constexpr uint32_t CM_MODIFIER_DOMICILE_TELEPHONE_ELEVE = 0x802B0202;
constexpr uint32_t CM_MODIFIER_BUREAU_TELEPHONE_ELEVE = 0x802B0203;
constexpr uint32_t CM_MODIFIER_AUTORISATION_SMS_DOMICILE_TELEPHONE_ELEVE = 0x802B0204;
constexpr uint32_t CM_MODIFIER_AUTORISATION_SMS_BUREAU_TELEPHONE_ELEVE = 0x802B0205;
constexpr uint32_t CM_SUPPRIMER_TELEPHONE_ELEVE = 0x802B0300;

TVL_DECLARER_UNITE(TelephoneEleve, Telephones, TelephoneCourant)

// Creates contact `numero` of the pupil (record number); False when the pupil does not exist or
// already has a contact with that number.
bool CreerTelephoneEleve(uint32_t eleve, int32_t numero, const std::string& nom, const std::string& domicile,
                         const std::string& bureau);
// Replaces the current record by the image, keeping its file key and ident.
bool TelephoneModifier(const TelephoneEleve& image);
bool TelephoneModifierNom(const std::string& nom);
bool TelephoneModifierDomicile(const std::string& telephone);
bool TelephoneModifierBureau(const std::string& telephone);
bool TelephoneModifierAutorisationSMSDomicile(bool autorise);
bool TelephoneModifierAutorisationSMSBureau(bool autorise);
void TelephoneSupprimer();

// The current pupil's contact with that number becomes current.
bool ChercherTelephoneEleve(int32_t numero);
// The current pupil's contacts in number order, each current, until the action answers True.
using RappelTelephone = bool (*)(void* donnees);
bool EleveParcourirTelephones(RappelTelephone action, void* donnees);
uint32_t CompterTelephonesEleve();

// Phone-number texts.
void SupprimerCaractere(char caractere, const std::string& texte, std::string& resultat);
// Without spaces, cut to 20 characters.
void CompacterNumero(const std::string& texte, ShortString<20>& resultat);
// Padded with spaces to 12 characters; twelve spaces give an empty number.
void CompleterNumero(const std::string& telephone, ShortString<20>& resultat);
// "01.23.45.67.89" and "0123456789" both show as "01 23 45 67 89".
void FormaterNumeroTelephone(const std::string& telephone, std::string& texte);

} // namespace tvl
