#pragma once
// Teacher authorisation profiles: what a teacher may do in the program's teacher mode, in the
// offline marks application and in the teachers' web space, one byte a right (two 32-bit counts
// of weeks), read through one accessor a right.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/personnes/TvlProfesseur.h" // the connected teacher
#include "tables/UniteTable.h"

namespace tvl {

constexpr uint32_t kTailleBlocHorsLigne = 13;
constexpr uint32_t kTailleBlocProf = 56;

struct AutorisationProfesseur {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<30> Libelle;
    uint8_t HorsLigne[kTailleBlocHorsLigne];   // o0..o12
    uint8_t ModeEnseignant[kTailleBlocProf];   // t0..t55
    uint8_t Web[kTailleBlocProf];              // w0..w55, w_k the web twin of t_k
};
static_assert(sizeof(AutorisationProfesseur) == 164 && offsetof(AutorisationProfesseur, Libelle) == 8 &&
              offsetof(AutorisationProfesseur, HorsLigne) == 39 && offsetof(AutorisationProfesseur, ModeEnseignant) == 52 &&
              offsetof(AutorisationProfesseur, Web) == 108);

constexpr uint32_t CM_CREER_AUTORISATIONSPROFESSEURS_PAR_DEFAUT = 0x806A0000;
constexpr uint32_t CM_CREER_AUTORISATIONPROFESSEUR = 0x806A0100;
constexpr uint32_t CM_MODIFIER_AUTORISATIONPROFESSEUR = 0x806A0200;
constexpr uint32_t CM_MODIFIER_LIBELLE_AUTORISATIONPROFESSEUR = 0x806A0201;
constexpr uint32_t CM_SUPPRIMER_AUTORISATIONPROFESSEUR = 0x806A0300;

TVL_DECLARER_UNITE(AutorisationProfesseur, AutorisationsProf, AutorisationProfCourante)

void CreerAutorisationsProfParDefaut();

bool CreerAutorisationProfesseur(const std::string& nom, const uint8_t* horsLigne, const uint8_t* modeEnseignant,
                                 const uint8_t* web);
bool ModifierAutorisationProfesseur(const AutorisationProfesseur& r);
bool ModifierLibelleAutorisationProfesseur(const std::string& nom);
void SupprimerAutorisationProfesseur();
bool AutorisationProfEstCreeeParDefaut();
bool AutorisationProfEstUtilisee();
void LibelleAutorisationProf(std::string& texte);
void AutorisationsProfMettreAJourApresChargement();

// The rights. `web`: True reads the web byte, False the teacher-mode byte.
int32_t AutorisationProfEspaceProfParIdent(uint32_t identProfil);
int32_t AutorisationProfSaisirAppreciationsGeneralesWebParIdent(uint32_t identProfil);
int32_t AutorisationProfSaisirCahierTexteWebParIdent(uint32_t identProfil);
int32_t AutorisationProfConsulterNotesWebParIdent(uint32_t identProfil);
int32_t AutorisationProfSaisirAbsencesWeb(uint32_t profil);
int32_t AutorisationProfCreerServices(uint32_t professeur, bool web);
int32_t AutorisationProfVoirServicesAutresProfs(uint32_t professeur, bool web);
int32_t AutorisationProfDroitAppreciation(uint32_t professeur);
int32_t AutorisationProfVoirAppreciationsAutresProfs(uint32_t professeur, bool web);
int32_t AutorisationProfSaisirAppreciationsGenerales(uint32_t professeur, bool web);
int32_t AutorisationProfImprimerBulletins(uint32_t professeur);
int32_t AutorisationProfModifierMaquetteReleve(uint32_t professeur);
int32_t AutorisationProfSaisirB2i(uint32_t professeur);
int32_t AutorisationProfConsulterToutesAbsences(uint32_t professeur);
int32_t AutorisationProfAbsencesParSemaine(uint32_t professeur);
// The weeks before and after the current one that the teacher may consult.
int32_t AutorisationProfSemainesAvant(uint32_t professeur);
int32_t AutorisationProfSemainesApres(uint32_t professeur);
int32_t AutorisationProfSaisirAbsences(uint32_t professeur);
int32_t AutorisationProfStatistiquesAbsences(uint32_t professeur);
int32_t AutorisationProfSaisirAbsencesCoursSaisis(uint32_t professeur);
int32_t AutorisationProfSaisirAbsencesPeriodeOuverte(uint32_t professeur);
int32_t AutorisationProfConsulterPunitions(uint32_t professeur);
int32_t AutorisationProfSaisirPunitions(uint32_t professeur);
int32_t AutorisationProfCreerMotifPunition(uint32_t professeur);
int32_t AutorisationProfStatistiquesPunitions(uint32_t professeur);
int32_t AutorisationProfConsulterSanctions(uint32_t professeur);
int32_t AutorisationProfSaisirSanctions(uint32_t professeur);
int32_t AutorisationProfStatistiquesSanctions(uint32_t professeur);
int32_t AutorisationProfSaisirCahierTexte(uint32_t professeur);
int32_t AutorisationProfConsulterCahierTexte(uint32_t professeur);
int32_t AutorisationProfAccesOrientations(uint32_t professeur);
int32_t AutorisationProfConsulterOrientations(uint32_t professeur, bool web);
int32_t AutorisationProfModifierAppreciationsAutresProfs(uint32_t professeur, bool web);
int32_t AutorisationProfModifierAppreciationsAutresProfsDeLEleve(uint32_t professeur, bool web);
int32_t AutorisationProfModifierAppreciationsEleve(uint32_t professeur, uint32_t identEleve);
// The teacher may bring or enter the guidance of the pupil of that ident: the pupil exists, the
// profile grants guidance (its offline column while a teacher's file is merged) and the teacher
// is head teacher of the pupil's class over the year.
bool ProfesseurPrincipalAutoriseSurEleve(uint32_t professeur, uint32_t identEleve);
int32_t AutorisationProfImporterFichierNotes(uint32_t professeur);
int32_t AutorisationProfConsulterSuiviPluriannuel(uint32_t professeur);
int32_t AutorisationProfConsulterNotesBulletins(uint32_t professeur, bool web);
int32_t AutorisationProfConsulterAgenda(uint32_t professeur);
int32_t AutorisationProfConsulterMenus(uint32_t professeur);
int32_t AutorisationProfConsulterFichesEleves(uint32_t professeur, bool web);
int32_t AutorisationProfConsulterPhotos(uint32_t professeur);
int32_t AutorisationProfModifierPhotos(uint32_t professeur);
int32_t AutorisationProfConsulterActualites(uint32_t professeur);
int32_t AutorisationProfSaisirActualites(uint32_t professeur);
// Column kinds: 1 offline, 2 teacher mode, 3 web.
int32_t AutorisationProfModeDeSaisieConnecte(int genre);
int32_t AutorisationProfModeDeSaisie(int genre);
int32_t AutorisationProfConnecteHorsLigne();
int32_t AutorisationProfConnecteModeEnseignant();
int32_t AutorisationProfCouranteHorsLigne();
int32_t AutorisationProfAssistantSaisie(uint32_t professeur);
int32_t AutorisationProfCorrecteurOrthographique(uint32_t professeur, int genre);
int32_t AutorisationProfCorrecteurOrthographiqueModeEnseignant(uint32_t professeur);
bool ProfesseurAUneAutorisation(uint32_t professeur);
// The teacher (a record number) may be given a marks file for the offline application: his
// profile's offline column, the default teacher always; no when the base has no profiles table.
bool ProfesseurAutoriseFichierNotes(uint32_t professeur);

} // namespace tvl
