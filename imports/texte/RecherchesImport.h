#pragma once
// The records a line of the text import names by text (a class by its name, a subject by its label,
// a teacher by a civility, a name and a first name in one field, a company by its name and address)
// found in the current base, or created through the table's own creation routine when none matches;
// a creation raises its counter of the running pass and is listed in its report as a record made on
// the way. Each routine gives the record found or created by its number (0: none, also when a
// creation fails: no routine goes on with whatever record the table happens to be on), and leaves
// it the table's current record. No routine shows a message.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/ValeursNotes.h"

namespace tvl {

struct Entreprise;

// Each answers true when it created the record.
// Subjects: the label (30) and the code (16) on the label-and-code index, accepted when its label in
// capitals is the given one in capitals; created with the label in capitals and the code, or the
// label's first 16 characters without code.
bool TrouverOuCreerMatiere(const std::string& code, const std::string& libelle, uint32_t metaMatiere, uint32_t couleur,
                           uint32_t& matiere);
bool TrouverOuCreerProfesseur(const std::string& nom, const std::string& prenom, uint32_t& professeur);
bool TrouverOuCreerCivilite(const std::string& libelle, uint32_t& civilite);
// Name trimmed, then an exact match.
bool TrouverOuCreerClasse(const std::string& nom, uint32_t& classe);
bool TrouverOuCreerGroupe(const std::string& nom, uint32_t& groupe);
// No subject, no teacher, or neither class nor group: none. `identService` receives the Ident of the
// service found or created.
bool TrouverOuCreerService(uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t& identService, bool principal,
                           uint32_t rattachement, uint32_t professeur);
bool CreerCoefficientGeneralSiAbsent(uint32_t matiere, uint32_t classe, TNote coefficient);
bool TrouverOuCreerAgent(const std::string& nom, const std::string& prenoms, uint32_t& agent);
bool TrouverOuCreerFonction(const std::string& libelle, uint32_t& fonction);
// A company whose name, postcode, town and first two address lines compare equal without accents,
// case or blanks at the ends; the image is written over the company found (when it differs) or the
// new one.
bool TrouverOuCreerEntreprise(const Entreprise& image, uint32_t& entreprise);
bool TrouverOuCreerMaitreDeStage(const std::string& nom, const std::string& prenoms, uint32_t& maitre);

// "Civility Name words First-name": the first word is the civility only when `estCivilite` knows it
// (the base's civilities by default), the last word is the first name, the words between are the
// name ("Mme Le Goff Anne": Mme, Le Goff, Anne); one word is a name; with one space in the
// single-space mode, the name and the first name. Several spaces in a row count as one.
void DecouperCiviliteNomPrenom(const std::string& texte, bool modeUnEspace, std::string& civilite, std::string& nom,
                               std::string& prenom, const std::function<bool(const std::string&)>& estCivilite = {});

// "Aucun" 0, "Trimestrielle" 1, "Semestrielle" 2, "Annuelle" 3, "Multiple" 4, exactly; else 0.
uint8_t PeriodiciteDepuisTexte(const std::string& texte);
// True when the two texts differ once trimmed, without accents and in capitals.
bool ComparerSansAccents(const std::string& a, const std::string& b);
void GarderChiffres(const std::string& texte, std::string& resultat);
// 1 to 3 when the text is exactly that certificate level's text; 0 otherwise.
uint8_t NiveauASSRDepuisTexte(const std::string& texte);
uint8_t NiveauB2IDepuisTexte(const std::string& texte);
bool EstOuiCourt(const std::string& texte);

} // namespace tvl
