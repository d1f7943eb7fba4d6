#pragma once
// A pupil's school life over the period shown, opened from the results graphs: four totals
// (absences with their half-days, lateness, punishments, sanctions) and the events spread over the
// subjects of the courses they fall in (minutes of absence, lateness, punishments), the school life
// outside the subjects first. Modal, created at each opening and then registered as an open form.
#include <QLabel>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"

class QFrame;

namespace tvl {

class TVyxPanel;
class TVyxSortedStringList;
class TVyxSpeedButton;

struct LigneAbsRetMatiere {
    uint32_t Matiere = 0;  // record number, 0 for the school-life row
    int32_t Absence = 0;   // minutes
    int32_t Retards = 0;
    int32_t Punitions = 0;
    std::string Nom;       // 30 characters at most
};

struct RecapVieScolaireEleve {
    uint32_t Absences = 0;
    float DemiJournees = 0;
    uint32_t Retards = 0;
    uint32_t Punitions = 0;
    uint32_t Sanctions = 0;
    // The school-life row first, then the subjects in name order.
    std::vector<LigneAbsRetMatiere> Lignes;
    bool AucunEvenement() const { return Absences == 0 && Retards == 0 && Punitions == 0 && Sanctions == 0; }
};

// The totals of the pupil between the dates (whole days, both included), and the rows by subject
// when there is any event.
RecapVieScolaireEleve CalculerRecapVieScolaireEleve(uint32_t eleve, double debut, double fin);

// Half-days shown to the nearest whole number, halves to even.
int32_t DemiJourneesArrondies(float demiJournees);
// Minutes as hours and minutes ("1h05"), "-" for none.
std::string TexteMinutesAbsRet(int32_t minutes);

class TFicheAbsRetEleve : public vcl::TForm {
public:
    // The pupil and the period's dates.
    TFicheAbsRetEleve(uint32_t eleve, double debut, double fin);

    TVyxPanel* PanelRecapitulatif;
    TVyxPanel* PanelRecapAbsence;
    TVyxPanel* PanelRecapRetard;
    TVyxPanel* PanelRecapPunition;
    TVyxPanel* PanelRecapSanction;
    QLabel* LabelDetail;
    TVyxSortedStringList* ListeAbsRet;
    QFrame* Separateur1;
    QFrame* Separateur2;
    TVyxPanel* Panel3;
    TVyxSpeedButton* BtnFermer;

    RecapVieScolaireEleve Recap;

    // The list's row from its first row on, -1 out of the rows.
    int LigneDeRang(int row) const;
    std::string TexteCellule(int colonne, int ligne) const;

private:
    void DisposerListe();
    void DisposerSansEvenement();
    int curseur_ = 0;
};

extern TFicheAbsRetEleve* FicheAbsRetEleve;

// For the pupil selected and the period shown, to a user who may consult absences: the window shown
// modally; its modal result (cancel, and no window, for no pupil or without the right).
int OuvrirRecapitulatifVieScolaire();

} // namespace tvl
