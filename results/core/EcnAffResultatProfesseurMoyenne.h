#pragma once
// The averages table of the results by teacher, first sub-view of the teachers' container: for the
// teachers picked in the teachers list, one row per class of one teacher or per teacher, with the
// row's average and its value in each reference subject's column (by level for several teachers),
// the columns' averages in a strip under it. The figures come computed from the table unit; the
// screen reads its rows as values and sorts them by the column the sort cursor sits on.
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/notes/ResultatsProfesseurs.h"

namespace tvl {

// A column of the table as the titles and the strip show it.
struct ColonneResultatProfesseurMoyenne {
    std::string Matiere;
    uint32_t Couleur = 0x00FFFFFF;
    bool AvecNiveau = false;
    std::string Niveau;
    bool Principale = false;
    TNote Moyenne = kNoteSansValeur;
};

class TFicheAffichageResultatProfesseurMoyenne : public vcl::TForm {
public:
    explicit TFicheAffichageResultatProfesseurMoyenne(QWidget* owner = nullptr);
    ~TFicheAffichageResultatProfesseurMoyenne() override;

    TVyxPanel* PanelAffichageResultatProfesseurMoyenne;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelTitreMoyenne;
    TVyxPanel* PanelAffichageMoyenne;
    TVyxPanel* PanelGrilleNote;
    TVyxSortedStringList* ListeEleves;
    TVyxStringList* ListeMoyennes;
    TVyxPanel* PanelMoyenneProfesseur;

    // The rows in the sort order and the columns, read after each build and sort.
    std::vector<LigneProfesseursLue> Lignes;
    std::vector<ColonneResultatProfesseurMoyenne> Colonnes;

    void PanelAffichageResultatProfesseurMoyennePreResize();
    // Both lists' columns, for the table just built.
    void DeclarerColonnes();
    // The sort column of the list kept, the keys recomputed, the rows read again.
    void TrierListeEleveProfesseurMoyenne();
    void ListeElevesMouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y);
    void ListeMoyennesTopLeftChanged();
    // The row a list row shows (its first data row is 1), null past the rows.
    const LigneProfesseursLue* LigneDe(int ligneListe) const;

private:
    size_t courante_ = 0, gardee_ = 0;
};

extern TFicheAffichageResultatProfesseurMoyenne* FicheAffichageResultatProfesseurMoyenne;
extern bool ResultatProfesseurMoyenneAffiche;
// The screen's state, for the whole run; the shared reference points at it while it is docked.
extern TEtatResultatsProfesseurs EtatResultatsProfesseursEcran;
// The name of the list's sort column, "1" (the names) at start.
extern std::string NomColonneTriResultatProfesseurMoyenne;

void AfficherResultatProfesseurMoyenne(QWidget* hote);
void RetirerResultatProfesseurMoyenne();
void ActualiserResultatProfesseurMoyenne();
void DimensionnerResultatProfesseurMoyenne();

// Registers the screen as the container's first sub-view.
void InitialiserResultatProfesseurMoyenne();
void FinaliserResultatProfesseurMoyenne();

} // namespace tvl
