#pragma once
// The changes of one field of the current pupil, and of a set of pupils, as one declared table:
// each field's command, offset, width and rule (a text cut to its width, a byte or a date written
// as given, a reference to another table that must exist), with the few fields whose change does
// more (the exit date, the IT certificate, the regime, the guardians, the GEP number).
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"

namespace tvl {

enum class ChampEleve {
    Sexe, NumeroNational, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Email, TelPortable, SMSAutorise,
    EmailAutorise, Redoublant, Appel, CertificationSecurite, TitulaireB2I, DateEntree, DateSortie, LieuNaissance,
    Nationalite, Pays, DernierEtablissement, Statut, Regime, Responsables, ExamenScolaire, Entreprise, MaitreDeStage,
    MEFAnneePrecedente, MEFPourLAnnee, ClasseAnneePrecedente, EtablissementAnneePrecedente, Prenom2, Prenom3, Nombre
};

// The current pupil; True when the change was accepted. A text is cut to its field, a reference
// (record number, 0 none) must exist in its table.
bool ModifierChampEleve(ChampEleve champ, const std::string& texte);
bool ModifierChampEleve(ChampEleve champ, uint32_t valeur);
bool ModifierDateChampEleve(ChampEleve champ, double date);
// Each pupil of the set; on return the set holds the pupils changed.
void ModifierChampElevesDuTableau(ChampEleve champ, LongSet& eleves, uint32_t valeur);
void ModifierDateChampElevesDuTableau(ChampEleve champ, LongSet& eleves, double date);

// The exit date: a date before the pupil's last mark becomes that mark's date when silent, else
// is asked; refused (-1) nothing changes. With `cascade`, his class and groups end that day.
bool ModifierDateSortieEleve(bool silencieux, bool cascade, double date);
// The same on a given pupil (record number), the pupils cursor kept; False when he does not exist.
bool ModifierDateSortieEleveParHandle(uint32_t eleve, bool silencieux, bool cascade, double date);
// The exit date of each pupil of the set, silent (a date before his last mark becomes that mark's);
// with `cascade` his last class of the year and its groups end that day, or at the year's end for 0.
// The set gives back the pupils changed.
void ModifierDateSortieElevesDuTableau(LongSet& eleves, bool cascade, double date);
bool ModifierEntrepriseEleveParHandle(uint32_t eleve, uint32_t entreprise);
bool ModifierTitulaireB2IEleveParHandle(uint32_t eleve, uint8_t niveau);
bool ModifierNumeroNationalEleveParHandle(uint32_t eleve, const std::string& numero);

constexpr uint32_t CM_MODIFIER_REGIME_QUOTIDIEN_ELEVES_DU_TABLEAU = 0x802A0233;
// One weekday's meals (0 Monday) of each pupil of the set; the set gives back those changed.
void ModifierRegimeQuotidienElevesDuTableau(LongSet& eleves, uint8_t repas, int jour);
// The school exam of a set: each pupil's class of the year takes the exam when it has none, and
// the pupil's appreciations follow it before his exam changes. The set keeps the pupils that have
// a class, changed or not.
void EleveActualiserExamenSelonClasse(LongSet& eleves, uint32_t examen);

// What the marks' tables do when a pupil's field changes here, written beside those tables, which
// include this header. The pupil's annual appraisals filtered as for `examen`, his school exam to be.
void AppreciationsAnnuellesAdapterExamen(uint32_t eleve, uint32_t examen);
// The pupil became a B2I holder: his national-exam record, when he has one, takes a complete evaluation.
void CocherB2IInfosBrevet(uint32_t eleve);

// What the guardians' table does for the pupils, written beside that table, which includes this
// header. A guardians record a pupil left goes when no pupil keeps it.
void ResponsablesQuittesParEleve(uint32_t responsables);
// The guardians' extraction becomes the guardians of these pupils who accept SMS on an invalid
// mobile number.
void ElevesExtraireResponsablesSMSInvalides(const std::vector<uint32_t>& eleves);
// The guardians record of the current pupil takes the image; a pupil without one gets a new one.
bool EleveEnregistrerResponsables(const struct Responsables& image);

// "number-code": the number before the first "-", the code after it (8 characters).
bool ModifierNumeroGEPEleve(const std::string& texte);

// The guardians record; the former one is deleted when asked and no pupil keeps it.
bool ModifierResponsablesEleve(uint32_t responsables, bool supprimerAncien);
// Walk actions of the countries and guardians tables over their pupils (the data: nothing, or the
// new guardians record as a uint32_t).
bool EleveEffacerNationalite(void* donnees);
bool EleveEffacerPays(void* donnees);
bool EleveChangerResponsables(void* responsables);

// A text without the blanks and control characters at either end (the names and first names).
std::string RognerTexteEleve(std::string texte);

} // namespace tvl
