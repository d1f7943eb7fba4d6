#pragma once
// The follow-up actions: the kinds of contact with a family (telephone, letter, fax, e-mail,
// interview, SMS and the school's own), each a sending or a reception, with a short code and a
// place in the displayed order. The built-in kinds are recognised by their label only: a renamed
// one loses its picture, its protection and its role as the letter, e-mail or SMS action.
#include <cstdint>
#include <string>
#include <string_view>

#include <QImage>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct ActionDeSuivi {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Ordre;
    ShortString<5> Code;
    ShortString<25> Libelle;
    uint8_t Envoi; // 1 the school acts, 0 the family does
    uint8_t Reserve[3];
};
static_assert(sizeof(ActionDeSuivi) == 48 && offsetof(ActionDeSuivi, Ordre) == 8 && offsetof(ActionDeSuivi, Code) == 12 &&
              offsetof(ActionDeSuivi, Libelle) == 18 && offsetof(ActionDeSuivi, Envoi) == 44);

constexpr uint32_t CM_CREER_ACTIONDESUIVI_PAR_DEFAUT = 0x80620000;
constexpr uint32_t CM_CREER_ACTIONDESUIVI = 0x80620100;
constexpr uint32_t CM_MODIFIER_LIBELLE_ACTIONDESUIVI = 0x80620201;
constexpr uint32_t CM_MODIFIER_ENVOI_ACTIONDESUIVI = 0x80620203;
constexpr uint32_t CM_MODIFIER_CODE_ACTIONDESUIVI = 0x80620204;
constexpr uint32_t CM_SUPPRIMER_ACTIONDESUIVI = 0x80620300;

TVL_DECLARER_UNITE(ActionDeSuivi, ActionsDeSuivi, ActionDeSuiviCourante)

void ActionDeSuiviVider(ActionDeSuivi& r);
uint32_t ActionsDeSuiviNombre();
bool ActionsDeSuiviTrouverParLibelleEtEnvoi(const std::string& libelle, uint8_t envoi);
using RappelActionDeSuivi = bool (*)(void* donnees);
bool ActionsDeSuiviParcourir(RappelActionDeSuivi rappel, void* donnees);
// The letter, e-mail and SMS actions: the first by record number with one of their labels; 0: none.
uint32_t ActionDeSuiviCourrier();
uint32_t ActionDeSuiviMail();
uint32_t ActionDeSuiviSMS();
bool ActionDeSuiviEstPredefinie();
// Some follow-up has the current action: the follow-ups answer the ".ADS" veto.
bool ActionDeSuiviEstUtilisee();
bool ActionDeSuiviEstProtegee();

// The cell of the current action in a list: the name of its picture ("TEL", "COURRIER1", "FAX",
// "MEL", "RDV", "SMS"), or an empty name and the text to draw (its code; nothing for no label).
struct IconeActionDeSuivi {
    std::string Image;
    std::string Texte;
};
IconeActionDeSuivi ActionDeSuiviIcone();
// The same for the action of that record, the cursor left alone.
IconeActionDeSuivi ActionDeSuiviIconeDe(uint32_t action);
// The program's own 16 x 16 picture of one of those names; a null image for any other name.
QImage ImageActionDeSuivi(std::string_view nom);

// Label cut to 25, code to 5; a reception. False, the counter put back, when the label is taken as
// a reception (case ignored).
bool ActionDeSuiviCreer(const std::string& libelle, const std::string& code, uint32_t ordre);
void ActionsDeSuiviCreerParDefaut();
bool ActionDeSuiviModifierLibelle(const std::string& libelle);
bool ActionDeSuiviModifierEnvoi(uint8_t envoi);
bool ActionDeSuiviModifierCode(const std::string& code);
// In memory only: no command, no journal, the base left unmarked.
bool ActionDeSuiviModifierOrdre(uint32_t ordre);
// Does not ask whether the action is protected: the caller does.
void ActionDeSuiviSupprimer();

} // namespace tvl
