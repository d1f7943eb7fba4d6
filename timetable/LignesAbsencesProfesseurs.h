#pragma once
// The rows the teacher-absence list shows, read by its printout without the screen: each shown row in
// the list's order, the total, and the period chosen on the screen.
#include <cstdint>
#include <string>

namespace tvl {

// One absence met in the period, or a line of the list (a shown row).
struct LigneAbsenceProfesseur {
    uint32_t Professeur = 0;     // record number
    uint32_t RangProfesseur = 0; // position in the teachers' name order
    uint32_t Motif = 0;          // record number, 0 none
    uint32_t RangMotif = 0;      // position in the reasons' label order, 0 none
    int32_t PremierePlace = 0, DernierePlace = 0;
    std::string Periode;
    uint32_t DureeCours = 0; // worked places of the teacher's courses in [PremierePlace, DernierePlace]
    int64_t CleTri = 0;
    int32_t LigneAffichee = -1; // index of the shown row gathering it; -1 none
    bool Affichee = false;
    bool Groupee = false; // a shown row gathering several absences
};

// "ColNomProfesseur", "ColDureeAbsence", "ColMotifAbsence", "ColStatutMotifAbsence", "ColDureeCours".
void TrierListeAbsencesProfesseurs(const std::string& colonne);
const std::string& ColonneTriAbsencesProfesseurs();
uint32_t NombreLignesAffichees();
// Every row met in the period, shown or not.
uint32_t NombreLignesAbsencesProfesseurs();
// The shown row at a position of the list (from 1), null out of range.
const LigneAbsenceProfesseur* LigneAfficheeAbsences(int ligne);
// The sum of the shown rows' course times, in places.
uint32_t DureeTotaleAbsencesProfesseurs();
// The absences of the line at a position (from 1), until the callback answers True: the member
// rows of a grouped line, else the line itself.
using RappelAbsenceDeLaLigne = bool (*)(const LigneAbsenceProfesseur& absence, void* donnee);
bool ParcourirAbsencesDeLaLigne(RappelAbsenceDeLaLigne rappel, int ligne, void* donnee);
// The position (from 1) of the first line of the first teacher at or after the text in name order;
// -1 when none. A teacher without a line gives the next one's first.
int LigneDuProfesseurNomme(const std::string& texte);

// The period chosen on the screen, as its chooser labels it; empty without the chooser.
std::string LibellePeriodeAbsencesProfesseurs();

} // namespace tvl
