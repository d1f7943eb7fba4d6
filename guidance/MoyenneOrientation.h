#pragma once
// The yearly averages by requested orientation, view 3 of the guidance screen chooser: for a class,
// or every class of a level, each pupil with the orientation of his most advanced step, his yearly
// general average and his yearly average in each reference subject of the level, rounded on the fly
// with six check boxes, sorted by any column and copied to the clipboard. The rows are
// tables/orientation/MoyennesOrientation's; while the screen is open its set is the one the
// printout reads.
#include <QCheckBox>
#include <QComboBox>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/orientation/MoyennesOrientation.h"

class QGroupBox;

namespace tvl {

class TFicheMoyenneOrientation : public vcl::TForm {
public:
    explicit TFicheMoyenneOrientation(QWidget* owner = nullptr);
    ~TFicheMoyenneOrientation() override;

    TVyxPanel* PanelAffichageMoyenneOrientation;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    TVyxPanel* PanelNiveau;
    vcl::TLabel* LabelNiveau;
    QComboBox* ComboNiveau;
    TVyxPanel* PanelClasse;
    vcl::TLabel* LabelClasse;
    QComboBox* ComboClasse;
    TVyxPanel* PanelBoutons;
    TVyxSortedStringList* ListeMoyenneOrientation;
    QGroupBox* GroupBoxArrondi;
    vcl::TLabel* LabelArrondiSuperieur;
    vcl::TLabel* LabelArrondiProche;
    QCheckBox* CheckBoxArrondiDixiemeSup;
    QCheckBox* CheckBoxArrondiDemiSup;
    QCheckBox* CheckBoxArrondiPointSup;
    QCheckBox* CheckBoxArrondiDixiemeProche;
    QCheckBox* CheckBoxArrondiDemiProche;
    QCheckBox* CheckBoxArrondiPointProche;
    TVyxPanel* PanelVide;
    vcl::TLabel* LabelVide;
    // Under the rows when none of them has a mark.
    vcl::TLabel* LabelAucuneNote;

    // The levels of the level chooser and the classes of the class chooser's class items, in order.
    std::vector<uint32_t> Niveaux;
    std::vector<uint32_t> Classes;
    // The rows, in the shown order.
    TypeMoyennesOrientation Donnees;
    uint8_t Arrondi = 0;

    void RemplirComboClasses();
    void ComboNiveauChange(int entree);
    void ComboClasseChange(int entree);
    void CheckBoxArrondiMouseUp(QCheckBox* boite);
    // Rows built again, the list set up, sorted and laid out.
    void Actualiser();
    void Redimensionner();
    // The fixed columns: pupil, orientation, general average, and the class for a whole level.
    int ColonnesFixes() const;
    // The row shown at a list row (from the first data row), null outside.
    const LigneMoyennesOrientation* LigneALaRangee(int rangee) const;
    // The first line of the clipboard text: the class chosen, else the level without its rank.
    std::string TitreCopie() const;

private:
    void DeclarerListe();
    void Trier();
    std::array<QCheckBox*, 6> Boites() const;
    int courante_ = -1, sauvee_ = -1;
};

extern TFicheMoyenneOrientation* FicheMoyenneOrientation;

// What the guidance screen chooser calls for its view 3.
void AfficherMoyennesOrientation(QWidget* hote, int32_t argument = 0);
void FermerMoyennesOrientation();
void ActualiserMoyennesOrientation(int32_t argument = 0);
void RetaillerMoyennesOrientation();
bool MoyennesOrientationAffichees();
TVueCoquille VueMoyennesOrientation();
// The list to the clipboard while the screen is open; false when it is closed.
bool CopierMoyennesOrientation();

void InitialiserMoyenneOrientation();
void FinaliserMoyenneOrientation();

} // namespace tvl
