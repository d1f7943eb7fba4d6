#pragma once
// The courses of the timetable: one weekly lesson of a subject to a class or a group, at a place of
// the week (open-day coordinates) for a number of places, in a set of weeks, in a room. Teachers are
// not kept here but in the course-teacher links; cancellations and substitute links hang on the
// course in their own tables. A course's deletion announces its before-deletion event, where those
// tables take their records; a course with any notebook entry is never deleted.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Cours {
    int32_t CleFichier;
    uint32_t Ident;
    int32_t IdentProduit; // the timetable product's own number, 0 none
    uint32_t Matiere;     // ".MAT", 0 none
    uint32_t Classe;      // ".CLA", 0 for a group's course
    uint32_t Groupe;      // ".GRO", 0 for a class's course
    uint32_t Place;       // place of the week, open days only
    uint32_t Duree;       // in places
    uint8_t Quinzaine;    // 0 weeks A, 1 weeks B, 2 every week
    TypeDomaineHebdomadaire Semaines;
    ShortString<30> Salle;
    TypeDomaineHebdomadaire SemainesAppel;
    uint8_t Statut; // StatutCours
    uint8_t Reserve;
};
static_assert(sizeof(Cours) == 80 && offsetof(Cours, Quinzaine) == 32 && offsetof(Cours, Semaines) == 33 &&
              offsetof(Cours, Salle) == 40 && offsetof(Cours, SemainesAppel) == 71 && offsetof(Cours, Statut) == 78);

enum StatutCours : uint8_t { kCoursNormal = 0, kCoursAnnule = 1, kCoursRemplacement = 2, kCoursPermanence = 3 };

constexpr uint32_t CM_CREER_COURS = 0x80460100;
constexpr uint32_t CM_MODIFIER_COURS = 0x80460200;
constexpr uint32_t CM_BASCULER_APPEL_COURS = 0x80460201;
constexpr uint32_t CM_SUPPRIMER_COURS = 0x80460300;

constexpr uint32_t kTailleCours = 76;
// Index numbers callers search.
constexpr uint32_t kIndexCoursClasse = 2, kIndexCoursGroupe = 3, kIndexCoursMatiereClasse = 4, kIndexCoursMatiereGroupe = 5,
                   kIndexCoursCle = 6, kIndexCoursMatierePlace = 9, kIndexCoursMatierePlaceInverse = 11, kIndexCoursStatut = 12;

TVL_DECLARER_UNITE(Cours, Cours, CoursCourant)

uint32_t CompterCours();
uint32_t CoursTailleDisque(uint32_t nombre);
bool CoursTrouverParIdent(uint32_t ident);
bool CoursTrouverParCle(int32_t cle);
// The record number of the course of that ident, 0 when none; the cursor moves.
uint32_t CoursNumeroDeIdent(uint32_t ident);
uint32_t CoursLireIdent(uint32_t cours);
bool CoursExiste(uint32_t cours);
// The current course's record number, 0 when none.
uint32_t CoursNumeroCourant();

// 0 or empty for 0 or a course that does not exist; cursor kept.
uint8_t CoursLireStatut(uint32_t cours);
uint32_t CoursLireDuree(uint32_t cours);
void CoursLireSemaines(uint32_t cours, TypeDomaineHebdomadaire& semaines);
void CoursLireSemainesAppel(uint32_t cours, TypeDomaineHebdomadaire& semaines);
void CoursLireSalle(uint32_t cours, std::string& salle);
// The week is among the current course's roll-call weeks.
bool EstSemaineAppelFaite(int32_t semaine);
// The same for a given course; False for 0 or a course that does not exist.
bool EstSemaineAppelFaiteDuCours(uint32_t cours, int32_t semaine);
// The translated key of a status; other values leave the text as it was.
void CoursLibelleStatut(uint8_t statut, std::string& texte);

// Any notebook entry of the course, whatever its weeks, keeps it.
bool CoursPossedeCahierDeTextes(uint32_t cours);
bool CoursPossedeCahierParmi(const std::vector<uint32_t>& cours);

// The direct changes, each under its command and one bracket. A creation takes a fresh ident and
// keeps the slot key given; a change keeps the current record's ident and slot key.
bool CoursCreer(const Cours& r);
bool CoursModifier(const Cours& r);
// Toggles the week among the current course's roll-call weeks (a week outside 0..55 leaves the set
// as it is, and a record left as it was is not written again).
bool CoursBasculerSemaineAppel(int32_t semaine);
// Puts the week in (faite) or out of the current course's roll-call weeks, whatever it was; written
// under the toggle's command. A week already in that state writes nothing.
bool CoursDefinirSemaineAppel(int32_t semaine, bool faite);
// The same for the course given by number, the courses' cursor kept: true when the week then stands
// as asked; false for 0 or a course that does not exist.
bool CoursDefinirSemaineAppelDuCours(uint32_t cours, int32_t semaine, bool faite);
// Deletes the current course with what hangs on it; nothing for a course with notebook entries or
// without a current course. True when the course went. An entry that another station's notice
// brings in while the bracket opens goes with the course.
bool CoursSupprimer();
// False when the record did not exist; cursor kept.
bool CoursSupprimerNumero(uint32_t cours);

// The duplicate repair: a course is deleted when another course has its class, group, place,
// weeks, fortnight, status, subject and duration; the courses that share all but their subject or
// their duration are kept and listed (record numbers, ascending).
std::vector<uint32_t> CoursSupprimerDoublons();
// The repair of older bases, run after their courses are read.
void CoursSupprimerDoublonsAvant600();
void CoursSupprimerDoublonsAvant608();

// Every course of the class (index 2), in place order; cursor kept.
std::vector<uint32_t> CoursDeLaClasse(uint32_t classe);
// The teachers (record numbers, without repeats, ascending) of the courses of a class.
std::vector<uint32_t> ProfesseursDesCoursDeClasse(uint32_t classe);
// The teachers of the class's services (groups included) and of its courses, the set emptied first.
void ClasseCollecterProfesseurs(uint32_t classe, LongSet& ensemble);

} // namespace tvl
