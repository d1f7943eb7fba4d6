#pragma once
// What the small pickers and list editors of the guidance settings read and change, as values: rows
// are record numbers, read again at each call, so a row another station deleted meanwhile is skipped
// and a change aimed at it is refused.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct ElementListeOrientation {
    uint32_t Numero = 0;
    std::string Libelle;
};

// The three short reference lists that keep a display rank.
enum class ReferenceRangee : uint8_t { Nature, Secteur, Zone };

// Rank order.
std::vector<ElementListeOrientation> ReferencesRangees(ReferenceRangee genre);
// False when the label is taken (case ignored) or empty after trimming.
bool CreerReferenceRangee(ReferenceRangee genre, const std::string& libelle);
// False when the label is taken by another item, or the item is gone.
bool RenommerReferenceRangee(ReferenceRangee genre, uint32_t numero, const std::string& libelle);
// A nature some level link has, a sector some speciality has, a zone some establishment lies in.
bool ReferenceRangeeUtilisee(ReferenceRangee genre, uint32_t numero);
// False, nothing changed, for an item used or gone.
bool SupprimerReferenceRangee(ReferenceRangee genre, uint32_t numero);
// Each takes the other's rank; false when either is gone.
bool EchangerRangsReferences(ReferenceRangee genre, uint32_t a, uint32_t b);

// The staff members but the inspectors in the order of their functions, each "name first names
// (function)".
std::vector<ElementListeOrientation> AgentsPourChoix();
// The pupil's guardians as the follow-ups name them: the first, and the second when he has a name.
std::vector<std::string> ResponsablesPourChoix(uint32_t eleve);

// The follow-up action kinds of one direction in their display order.
struct ActionSuiviEditee {
    uint32_t Numero = 0;
    std::string Code, Libelle;
    bool Predefinie = false;
};
std::vector<ActionSuiviEditee> ActionsSuiviDuSens(bool envoi);
// A new kind of that direction, last in the order; false when the label is taken.
bool CreerActionSuivi(bool envoi, const std::string& libelle, const std::string& code);
bool ModifierCodeActionSuivi(uint32_t numero, const std::string& code);
bool ModifierLibelleActionSuivi(uint32_t numero, const std::string& libelle);
// A follow-up uses it, or it is one of the built-in kinds.
bool ActionSuiviNonSupprimable(uint32_t numero);
// False, nothing changed, for a kind that may not go or is gone.
bool SupprimerActionSuivi(uint32_t numero);
// Each takes the other's place in the order; false when either is gone.
bool EchangerOrdresActionsSuivi(uint32_t a, uint32_t b);

// The options in the order of their three labels.
struct OptionEditee {
    uint32_t Numero = 0;
    std::string Libelle1, Libelle2, Libelle3;
};
std::vector<OptionEditee> OptionsParLibelles();
// How many of those specialities have the option.
uint32_t SpecialitesAvecOption(const std::vector<uint32_t>& specialites, uint32_t option);
// When not every speciality has the option, it is linked to each; otherwise each link goes, but a
// used one. False when nothing changed.
bool BasculerOptionSpecialites(const std::vector<uint32_t>& specialites, uint32_t option);
// False when the three labels are taken together already.
bool CreerOptionOrientation(const std::string& libelle1, const std::string& libelle2,
                            const std::string& libelle3);
bool ModifierOptionOrientation(uint32_t numero, const std::string& libelle1, const std::string& libelle2,
                               const std::string& libelle3);
// A pupil's guidance wish names it.
bool OptionOrientationUtilisee(uint32_t numero);
// Those that still exist and no wish names, together.
void SupprimerOptionsOrientation(const std::vector<uint32_t>& options);
void SupprimerOptionsOrientationInutilisees();

// The receiving establishments in (department, name) order.
struct EtablissementEdite {
    uint32_t Numero = 0;
    std::string Departement, Nom, Ville;
    uint32_t Zone = 0;
    std::string LibelleZone;
};
std::vector<EtablissementEdite> EtablissementsParDepartement();
// With an empty code; false when it could not be made.
bool CreerEtablissementAccueil(const std::string& departement, const std::string& nom,
                               const std::string& ville);
// Department, name, town and zone written over the establishment's; false when refused or gone.
bool ModifierEtablissementAccueil(const EtablissementEdite& e);

// The first foreign languages by label.
std::vector<ElementListeOrientation> LanguesParLibelle();
// False when the label is taken or empty.
bool CreerLangue(const std::string& libelle);
bool RenommerLangue(uint32_t numero, const std::string& libelle);
// With its establishment links; false when gone.
bool SupprimerLangue(uint32_t numero);

struct OrientationEditee {
    uint32_t Numero = 0;
    std::string Code;
    uint8_t Cycle = 0;
};
// The orientations by code.
std::vector<OrientationEditee> OrientationsParCode();
// The specialities of the orientation by label; none for 0.
std::vector<ElementListeOrientation> SpecialitesDeLOrientation(uint32_t orientation);
// The speciality-option links of the speciality, in the options' label order.
struct OptionDeSpecialite {
    uint32_t Lien = 0;
    uint32_t Option = 0;
    std::string Libelle; // the option's labels joined
};
std::vector<OptionDeSpecialite> OptionsDeLaSpecialite(uint32_t specialite);

// What an establishment offers: a language, an orientation, a speciality, a speciality-option link.
enum class OffreEtablissement : uint8_t { Langue, Orientation, Specialite, Option };
bool EtablissementOffre(OffreEtablissement genre, uint32_t etablissement, uint32_t element);
// Offered: withdrawn (with what hangs below it), unless its link says it is used. Not offered:
// offered, and for a speciality its orientation too, for an option its speciality and orientation.
// False when nothing changed.
bool BasculerOffreEtablissement(OffreEtablissement genre, uint32_t etablissement, uint32_t element);
// A pupil's guidance wish names the establishment.
bool EtablissementAccueilUtilise(uint32_t numero);
// With every link; false, nothing changed, when used or gone.
bool SupprimerEtablissementAccueil(uint32_t numero);

// The levels in name order, without the one with no name.
struct NiveauEdite {
    uint32_t Numero = 0;
    std::string Libelle; // the name with its rank
    bool Modifiable = false;
};
std::vector<NiveauEdite> NiveauxParNom();
// A modifiable level; false, with no message, when the name is empty or taken.
bool CreerNiveauOrientation(const std::string& nom);
// False, the level unchanged and no message, for a name taken or a standard level.
bool RenommerNiveauOrientation(uint32_t numero, const std::string& nom);
enum class SuppressionNiveau : uint8_t { Permise, Standard, Utilise };
SuppressionNiveau SuppressionNiveauPermise(uint32_t numero);
bool SupprimerNiveauOrientation(uint32_t numero);
// The level's classes joined by ", ".
std::string ClassesDuNiveau(uint32_t niveau);

// The orientations of a level in code order, with the nature of each link.
struct LienNiveauEdite {
    uint32_t Orientation = 0;
    uint32_t Nature = 0;
    std::string LibelleNature;
};
std::vector<LienNiveauEdite> OrientationsDuNiveau(uint32_t niveau);
// Linked with no nature (an existing link loses its nature).
bool LierOrientationNiveau(uint32_t orientation, uint32_t niveau);
// A pupil of a class of the level has the orientation in a guidance wish.
bool LienNiveauUtilise(uint32_t orientation, uint32_t niveau);
// False, nothing changed, for a link used or absent.
bool DelierOrientationNiveau(uint32_t orientation, uint32_t niveau);
bool DonnerNatureLienNiveau(uint32_t orientation, uint32_t niveau, uint32_t nature);
// False when the code is taken or empty.
bool CreerOrientationReference(const std::string& code, uint8_t cycle);
bool ModifierOrientationReference(uint32_t numero, const std::string& code, uint8_t cycle);
// A pupil's guidance wish names it.
bool OrientationReferenceUtilisee(uint32_t numero);
// With its level links, specialities and establishment links; false when used or gone.
bool SupprimerOrientationReference(uint32_t numero);

// The specialities of an orientation by label, with their sector.
struct SpecialiteEditee {
    uint32_t Numero = 0;
    std::string Libelle;
    uint32_t Secteur = 0;
    std::string LibelleSecteur;
};
std::vector<SpecialiteEditee> SpecialitesEditees(uint32_t orientation);
// The new speciality's record number; 0 when the orientation has that label already or is gone.
uint32_t CreerSpecialiteOrientation(uint32_t orientation, const std::string& libelle);
bool RenommerSpecialiteOrientation(uint32_t numero, const std::string& libelle);
bool DonnerSecteurSpecialite(uint32_t numero, uint32_t secteur);
// A pupil's guidance wish names it.
bool SpecialiteOrientationUtilisee(uint32_t numero);
// With its option and establishment links; false when used or gone.
bool SupprimerSpecialiteOrientation(uint32_t numero);
// The options linked to at least one of the specialities, in the options' label order.
std::vector<uint32_t> OptionsDesSpecialites(const std::vector<uint32_t>& specialites);

} // namespace tvl
