#pragma once
// A pupil's life in the base: his creation with his identity, identifiers and class for the year
// (or the revival of a historical pupil of the same identity), the identity changes under the
// homonym rule, his archiving as a historical pupil, and his deletion with every record that
// depends on him, in a fixed order; the counts of data that a deletion would lose, and the
// confirmation of the deletion of a selection.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

constexpr uint32_t CM_ARCHIVER_ELEVE = 0x802A0215;
constexpr uint32_t CM_MODIFIER_NOM_ELEVE = 0x802A0201;
constexpr uint32_t CM_MODIFIER_DATENAISSANCE_ELEVE = 0x802A0203;
constexpr uint32_t CM_MODIFIER_LOGIN_ELEVE = 0x802A0220;
constexpr uint32_t CM_MODIFIER_MOT_DE_PASSE_ELEVE = 0x802A0221;
constexpr uint32_t CM_MODIFIER_LOGIN_ENT_ELEVE = 0x802A022F;

// The tables a deleted pupil's records are taken from, in the order they go. A step whose table is
// built here is run by this unit; every step also runs the actions the later subsystems add to it.
enum class CascadeEleve {
    DonneesWeb, Groupes, AbsencesAnciennes, Absences, Repas, PassagesInfirmerie, AbsencesInternat, Retards, Dispenses, Punitions, Sanctions, Dossiers,
    Communications, Evenements, Orientations, Photo, Notes, RelationsRES, Classes, Options, Responsables, Telephones,
    Appreciations, AppreciationsAnnuelles, Envois, SMS, JeuxCoefficients, InfosBrevet, Nombre
};
constexpr size_t kNombreCascadesEleve = static_cast<size_t>(CascadeEleve::Nombre);

// The kinds of data of the deletion's question, in the question's order.
enum class DonneeEleve { Notes, Punitions, Sanctions, Absences, Dispenses, Retards, Exclusions, Orientations, Nombre };
constexpr size_t kNombreDonneesEleve = static_cast<size_t>(DonneeEleve::Nombre);
using DrapeauxDonneesEleve = std::array<bool, kNombreDonneesEleve>;

// What hangs on a pupil follows the pupils' record events: a unit whose records go with the pupil
// subscribes its action at its step (the step is the rank), a kind of the deletion question its
// count. Each unit withdraws under its own subscriber's name at its finalisation. Without a
// subscriber, a step does nothing more; a count answers "some" while its table is a placeholder
// holding records (any of them may be the pupil's), else none. The multi-year history is the results'.
void AbonnerSuppressionEleve(std::string abonne, CascadeEleve etape, std::function<void(uint32_t eleve)> action);
void AbonnerCompteEleve(std::string abonne, DonneeEleve genre, std::function<uint32_t(uint32_t eleve, double debut, double fin)> compter);
// The step's subscribers for the pupil, as the deletion runs them (the pupil current).
void ExecuterEtapeSuppressionEleve(CascadeEleve etape, uint32_t eleve);
// The kind's count, empty when nobody counts it.
std::function<uint32_t(uint32_t eleve, double debut, double fin)> CompteurEleve(DonneeEleve genre);

// Identity mutators under the homonym rule: at most 25 characters taken, trimmed, written.
bool ModifierNomEleve(const std::string& nom);
bool ModifierPrenomEleve(const std::string& prenom);
bool ModifierDateNaissanceEleve(double date);
// The whole record; when refused for its identity and `reprendre`, the homonym rule decides.
bool ModifierEleve(const Eleve& image, bool reprendre);
// The identity of the image is a historical pupil's: his history passes to the current pupil, he
// is deleted with his records, and the image is written over the current pupil (its Ident kept).
bool EleveRemplacerHomonymeHistorique(const Eleve& image);

// The identifiers' generators and setters are declared with the pupils (TvlEleves.h).
// For each pupil of the set: a generated login (kind 0 name, 1 short, 2 random), a random password
// of 6 characters, a generated ENT login. The set gives back the pupils changed (found, for the
// last two).
constexpr uint32_t CM_MODIFIER_LOGIN_ELEVES_DU_TABLEAU = 0x802A0222;
constexpr uint32_t CM_AFFECTER_MOT_DE_PASSE_ALEATOIRE_ELEVES_DU_TABLEAU = 0x802A0223;
constexpr uint32_t CM_MODIFIER_LOGIN_ENT_ELEVES_DU_TABLEAU = 0x802A0230;
void ModifierLoginElevesDuTableau(LongSet& eleves, int genre);
void AffecterMotDePasseAleatoireElevesDuTableau(LongSet& eleves);
void ModifierLoginENTElevesDuTableau(LongSet& eleves);

// Asked on the selection, then run on it: generated logins (kind as above), random passwords,
// ENT logins. No answer, nothing.
void ConfirmerLoginSelection(int genre);
void ConfirmerMotDePasseAleatoireSelection();
void ConfirmerLoginENTSelection();
// Each selected pupil's first name is cut before its first blank past its second character.
void ElevesCouperPrenomsSelection();
// Each selected pupil's first names split into his first, second and third first names, under a
// counted wait.
void ElevesSeparerPrenomsSelection();

// Creation: False when the class does not exist, when the identity is a current pupil's, or when
// the placement in the class fails (the pupil is then removed again, or made historical again).
bool CreerEleve(const std::string& nom, const std::string& prenom, uint32_t classe, double dateNaissance);
bool CreerEleveDepuisEnregistrement(Eleve& image, uint32_t classe);
bool EleveRaviverHomonymeHistorique(const Eleve& image);
void NettoyerPrenomsSecondaires(const std::string& prenom, const std::string& defaut2, const std::string& defaut3,
                                std::string& prenom2, std::string& prenom3);

bool EleveADesDonnees(DrapeauxDonneesEleve* drapeaux);
bool EleveADesDonneesParHandle(uint32_t eleve);

void SupprimerEleve();
bool ArchiverEleve();
void SupprimerElevesDuTableau(LongSet& eleves);
// Each pupil of the set is archived when the multi-year history holds records of his, deleted
// otherwise; a wait counter for more than one. The set comes back empty; a number that is no
// pupil is passed over.
void SupprimerOuArchiverEleves(LongSet& eleves);
bool ConfirmerSuppressionEleves(LongSet& eleves, LongSet& avecDonnees);
bool SupprimerElevesAvecConfirmation(LongSet& eleves);

// The school year's first date moves from `ancienne` to `nouvelle`: each pupil leaves every class
// and group over the days that leave the year and keeps his class and groups of the edge day over
// the days that enter it.
void ElevesDecalerAnnee(double ancienne, double nouvelle);
// Walk action: the current pupil leaves every group and class over the period (the data, two doubles).
int EleveRetirerDesClassesEtGroupesEntreDates(void* periode);
// Memberships ending on the year's last day end at each leaving pupil's exit date (or last mark).
int ElevesCloreAffectationsALaSortie();

void InitialiserCreationEleve();
void FinaliserCreationEleve();

} // namespace tvl
