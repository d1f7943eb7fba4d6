#pragma once
// The brevet appraisals of one discipline (a reference subject) for one class: one row per pupil of
// the class over the school year who follows the discipline, with his annual average in it, his
// school exam and his appraisal, stored as an annual appraisal of the class's level; and the write
// of one such appraisal. The rows are values: the screens and printouts sort, wrap and draw them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"

namespace tvl {

// The longest brevet appraisal kept.
constexpr size_t kLongueurAppreciationBrevet = 150;

struct LigneAppreciationBrevet {
    uint32_t Eleve = 0;
    TNote Moyenne = kNoteSansValeurEncore;
    uint32_t Examen = 0;  // 0 when none
    uint32_t Service = 0; // the pupil's first service of the discipline in the class
    // The teacher given teaches the pupil the discipline in the class.
    bool EnseigneParProfesseur = false;
    bool AvecAppreciation = false;
    std::string Texte;
    // Sort keys: positions in the pupils' name index and in the exams' index 2 (0 without exam).
    uint32_t PositionEleve = 0;
    uint32_t PositionExamen = 0;
};

struct ListeAppreciationsBrevet {
    uint32_t Classe = 0;
    uint32_t Niveau = 0;
    uint32_t Discipline = 0;
    TNote MoyenneClasse = kNoteSansValeurEncore;
    // In the pupils' record order.
    std::vector<LigneAppreciationBrevet> Lignes;
};

// The rows for (class, discipline); the teacher (0 none) decides EnseigneParProfesseur. The averages
// are those of the context the screens show. Every cursor is put back.
ListeAppreciationsBrevet LignesAppreciationsBrevet(uint32_t classe, uint32_t discipline, uint32_t professeur);

// The pupil's first service of the discipline in the class over the school year; 0 when none.
uint32_t ServiceDisciplineBrevetEleve(uint32_t eleve, uint32_t classe, uint32_t discipline);

// The stored appraisal of (pupil, level, discipline), or none.
std::optional<std::string> AppreciationBrevetEleve(uint32_t eleve, uint32_t niveau, uint32_t discipline);

// The text as it is kept: its first 150 characters (or `longueur`), a "|" (the export files'
// separator) written as a blank.
std::string TexteAppreciationBrevetGarde(const std::string& texte, size_t longueur = kLongueurAppreciationBrevet);

enum class EcritureAppreciationBrevet : uint8_t { Inchangee, Ecrite, Supprimee, Refusee };
// An existing appraisal is replaced by a non-empty text and deleted by an empty one; a missing one
// is created for a non-empty text with the service given. Discipline 0 is the head's appraisal,
// which has no service. Refusee: no pupil or level, a discipline's appraisal to create without its
// service, or a creation refused. The base is marked modified when something was written.
EcritureAppreciationBrevet EcrireAppreciationBrevet(uint32_t eleve, uint32_t niveau, uint32_t discipline, uint32_t service,
                                                    const std::string& texte, size_t longueur = kLongueurAppreciationBrevet);

} // namespace tvl
