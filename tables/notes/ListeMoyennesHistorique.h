#pragma once
// The rows of the list of class averages over past years: one row per (year, class, teacher,
// reference subject) of the history's group records, the first group record met giving its values,
// sorted on two criteria named by list columns. A work table of the record store, never saved; the
// list screen and the history list printout read its current row through the Lire...LigneHistorique
// routines.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

struct LigneMoyenneHistorique {
    uint32_t Annee;
    uint32_t Classe;       // 0 when the history record mixes classes
    uint32_t Professeur;   // 0 when it mixes teachers
    uint32_t MetaMatiere;
    uint32_t Historique;   // the group record the row was made from
    int32_t Tri1;
    int32_t Tri2;
};

// Index 1 year, class, teacher, reference subject (unique); 2 the two sort values; 3 the history record.
enum : uint32_t { kIndexCleListeHistorique = 1, kIndexTriListeHistorique = 2, kIndexRecordListeHistorique = 3 };

// The sort criteria, each a list column's name; NumeroCritereTriHistorique answers -1 for another name.
constexpr uint32_t kNombreCriteresTriHistorique = 7;
extern const std::array<const char*, kNombreCriteresTriHistorique> kColonnesCriteresTriHistorique;
int32_t NumeroCritereTriHistorique(const std::string& colonne);
// The two stored sort columns (at most 30 characters each), kept while the program runs.
std::array<std::string, 2>& ColonnesTriListeHistorique();

void ListeMoyennesHistoriqueInitialiser();
void ListeMoyennesHistoriqueLiberer();
void ListeMoyennesHistoriqueSauverPosition();
void ListeMoyennesHistoriqueRestaurerPosition();
// The table initialised, a row per group record of the year (-1 every year) in history order.
void ListeMoyennesHistoriqueConstruire(int64_t annee);
// Both sort values of every row from the stored sort columns.
void ListeMoyennesHistoriqueCalculerTris();
// Sort value of the current row.
int32_t ValeurCritereTriHistorique(int32_t critere);

uint32_t ListeMoyennesHistoriqueNombreLignes();
// The row at that position (from 1) of the sort index made current; False out of range.
bool ListeMoyennesHistoriqueAllerALaLigne(uint32_t position);
// The current row; a zeroed row without one.
LigneMoyenneHistorique ListeMoyennesHistoriqueLigneCourante();
// The position in the sort index of the first row made from that history record, 0 for none.
uint32_t ListeMoyennesHistoriquePositionDuRecord(uint32_t historique);
// The history record of the row at that position of the sort index, 0 for none.
uint32_t ListeMoyennesHistoriqueRecordALaLigne(uint32_t position);

// The texts of the current row.
void LireAnneeLigneHistorique(std::string& texte);
void LireMetaMatiereLigneHistorique(std::string& texte);
void LireProfesseursLigneHistorique(std::string& texte);
void LireClasseLigneHistorique(std::string& texte);
void LireNiveauLigneHistorique(std::string& texte);
void LireEtablissementLigneHistorique(std::string& texte);
void LireMoyenneLigneHistorique(std::string& texte);

} // namespace tvl
