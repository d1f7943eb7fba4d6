#pragma once
// The pupils of a course, a page of the teacher data: the teachers list, the chosen teacher's week
// and, beside it, the pupils of the course picked on that week with the dates each entered and left
// the course's class or group. An administrator in modification mode adds pupils, changes their
// dates and takes them out; everyone else only reads. One form at a time; its background panel is
// lent to the page's host.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TGrilleZoom;

class TFicheListeElevesParCours : public vcl::TForm {
public:
    explicit TFicheListeElevesParCours(QWidget* owner = nullptr);
    ~TFicheListeElevesParCours() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelListeEtGrille;
    // Where the teachers list goes, on the left of PanelListeEtGrille, so that it takes no more.
    TVyxPanel* PanelListeProfesseurs;
    TVyxPanel* PanelFondGrille;
    TVyxPanel* Panel2;
    TVyxPanel* VyxPanel1;
    TVyxPanel* PanelTitreGrille;
    vcl::TLabel* LabelTitreGrille;
    TVyxPanel* PanelGrille;
    TObjetDomaine* ObjetDomaine;
    TVyxPanel* PanelGrilleVyx;
    TVyxPanel* PanelListeEleve;
    TVyxPanel* VyxPanel2;
    TVyxPanel* PanelTitreListeEleve;
    vcl::TLabel* LabelTitreEleve;
    TVyxSortedStringList* ListeEleves;
    // The teacher's week, made with the form, freed when the screen is hidden.
    std::unique_ptr<TGrilleZoom> GrilleVyxProf;

    // The list rebuilt for the course chosen on the week.
    void ActualiserListeDesElevesDuCours();
    // The columns declared again for the user's rights, then the list rebuilt.
    void DeclarerColonnes();
    void PreparerSemaines();
    void DefinirTitreGrille();
};

// The page's entry points.
void AfficherListeElevesParCours(QWidget* panel);
void MasquerListeElevesParCours();
void ActualiserListeElevesParCours(bool redimensionner);
void DisposerListeElevesParCours();
// The remembered week becomes today's (the school year changed).
void ReinitialiserSemaineListeElevesParCours();
TFicheListeElevesParCours* FicheListeElevesParCours();
bool ListeElevesParCoursAffichee();

// What the list shows, row by row (for the printouts and the checks of the screen).
struct LigneElevesParCours {
    uint32_t Eleve = 0;
    double Entree = 0;
    double Sortie = 0;
};
std::vector<LigneElevesParCours> LignesElevesParCours();
// The course chosen on the week is a class course, a group course.
bool CoursDeClasseElevesParCours();
bool CoursDeGroupeElevesParCours();

// The main menu's commands on the pupils selected in the list.
void SupprimerDateSortieClasseSelection();
void SupprimerDateSortieGroupeSelection();
void SupprimerElevesSelectionnesDuGroupe();
void ModifierDateEntreeClasseSelection();
void ModifierDateEntreeGroupeSelection();
// The list's deletion: every selected pupil taken out of the course's class or group.
void SupprimerElevesSelectionnesDuCours();

void InitialiserElevesParCours();
void FinaliserElevesParCours();

} // namespace tvl
