#pragma once
// The transcript templates: which header items, pupil details, test details and averages a marks
// transcript prints, whether it shows the appraisals and keeps the report card's subject order, and
// its orientation. Every change goes through an order (tables/notes/TvlOrdresMaquetteReleve.h), so that
// it can be carried out by the station that holds the base. Every base holds the standard template,
// which keeps its name and is never deleted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

class TTableauIndices;

// The 23 options, in their disk order, with their default in a new template.
#define TVL_OPTIONS_MAQUETTE_RELEVE(X)       \
    X(AfficherEnteteEtablissement, 1)        \
    X(AfficherAdresse, 1)                    \
    X(AfficherPrenomNom, 0)                  \
    X(AfficherPhotoEleve, 0)                 \
    X(AfficherNoNational, 0)                 \
    X(AfficherRedoublant, 0)                 \
    X(AfficherRegime, 0)                     \
    X(AfficherEtabPrecedent, 0)              \
    X(AfficherAbsences, 0)                   \
    X(AfficherRetards, 0)                    \
    X(AfficherProfPrincipal, 0)              \
    X(AfficherCommentaire, 1)                \
    X(AfficherDate, 1)                       \
    X(AfficherCoefficients, 1)               \
    X(AfficherMoyenneDevoirs, 0)             \
    X(AfficheMoyennesAnneeEtPeriode, 0)      \
    X(AfficheMoyennesInfEtSup, 0)            \
    X(CentrerLaMoyenne, 0)                   \
    X(AfficherAppreciations, 0)              \
    X(AfficherAppreciationParSousService, 0) \
    X(AfficherAppreciationPiedDeReleve, 0)   \
    X(AppliquerOrdreMatiereBulletin, 0)      \
    X(OrientationPortrait, 1)

struct MaquetteReleve {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<16> Nom;
#define TVL_CHAMP_OPTION(Nom, Defaut) uint8_t Nom;
    TVL_OPTIONS_MAQUETTE_RELEVE(TVL_CHAMP_OPTION)
#undef TVL_CHAMP_OPTION
};
static_assert(sizeof(MaquetteReleve) == 48 && offsetof(MaquetteReleve, Nom) == 8 &&
              offsetof(MaquetteReleve, AfficherEnteteEtablissement) == 25 &&
              offsetof(MaquetteReleve, AfficherAppreciations) == 43 && offsetof(MaquetteReleve, OrientationPortrait) == 47);

constexpr uint32_t kTailleDisqueMaquetteReleve = 44;
constexpr uint32_t kNombreOptionsMaquetteReleve = 23;
// The memory offset of the first option; option i (0 to 22) is at 21 + i in the disk image.
constexpr uint32_t kDecalageOptionsMaquetteReleve = offsetof(MaquetteReleve, AfficherEnteteEtablissement);

TVL_DECLARER_UNITE(MaquetteReleve, MaquettesReleve, MaquetteReleveCourante)

// The whole record cleared, then the option defaults.
void MaquetteReleveInitialiserParDefaut(MaquetteReleve& r);
void MaquettesReleveCreerParDefaut();

uint32_t MaquettesReleveNombre();
uint32_t MaquettesReleveTailleEnOctets(uint32_t n);
// The standard template's name: the translation, at most 16 characters.
std::string NomMaquetteReleveStandard();
bool MaquettesReleveTrouverStandard();
// The standard template's record number, record 1 when no template has its name; 0 without any.
uint32_t MaquetteReleveStandard();
uint32_t MaquetteReleveIdent(uint32_t maquette);
void MaquetteReleveLireNom(std::string& texte);
void MaquetteReleveNomDe(uint32_t maquette, std::string& texte);

// Changes of the current template, each through its order; True when no error came back.
bool MaquettesReleveCreer(const std::string& nom);
bool MaquetteReleveRenommer(const std::string& nom);
#define TVL_SETTER_OPTION(Nom, Defaut) bool MaquetteReleveModifier##Nom(bool valeur);
TVL_OPTIONS_MAQUETTE_RELEVE(TVL_SETTER_OPTION)
#undef TVL_SETTER_OPTION
// Option i (0 to 22, in disk order) of the current template, through its order.
bool MaquetteReleveModifierOption(uint32_t option, bool valeur);
// True when an error came back.
bool MaquetteReleveSupprimer();
// The templates (record numbers); the standard one is passed over. True when no error came back.
bool MaquettesReleveSupprimerTableau(const TTableauIndices& maquettes);

bool MaquetteReleveEstStandard();
bool MaquetteReleveEstUtilisee();
bool MaquetteReleveNonSupprimable();
bool MaquetteReleveUtiliseeParClasses(uint32_t maquette, const std::vector<uint32_t>& classes);
// 0 or 1: the appraisals option of the class's template; 0 when the class or its template is not there.
uint8_t ClasseAfficherAppreciationsReleve(uint32_t classe);
// An option of a template by record number, 0 when the template is not there.
uint8_t MaquetteReleveOptionDe(uint32_t maquette, uint32_t option);

} // namespace tvl
