#pragma once
// The recapitulative guidance list, view 2 of the guidance screen chooser: one row per pupil of a
// class or of every class of a level, with the requests and answers of both steps, the council's
// opinion and decision, the appeal, the definitive decision, the effective orientation and the
// yearly general average. It only shows: a click on a requests cell lists the step's wishes, a
// click on an average opens the pupil's averages, and the selected row's pupil becomes the pupils'
// selection. The rows are tables/orientation/LignesOrientation's, read as values.
#include <QCheckBox>
#include <QComboBox>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/orientation/LignesOrientation.h"

namespace tvl {

class TFicheListeOrientation : public vcl::TForm {
public:
    explicit TFicheListeOrientation(QWidget* owner = nullptr);
    ~TFicheListeOrientation() override;

    TVyxPanel* PanelAffichageListeOrientation;
    TVyxPanel* PanelTitrePeriodeBoutons;
    TVyxPanel* PanelTitrePeriode;
    TVyxPanel* PanelNiveau;
    vcl::TLabel* LAbelTitreComboNiveau;
    QComboBox* ComboNiveau;
    TVyxPanel* PanelClasse;
    vcl::TLabel* LabelTitreComboClasse;
    QComboBox* ComboClasse;
    vcl::TLabel* LabelTitre;
    TVyxPanel* PanelBoutons;
    TVyxSortedStringList* ListeOrientation;
    QCheckBox* CBAfficherTout;

    // The levels of the level chooser and the classes of the class chooser's class items, in order.
    std::vector<uint32_t> Niveaux;
    std::vector<uint32_t> Classes;
    // The rows in the shown order.
    std::vector<LigneOrientation> Lignes;

    void RemplirComboClasses();
    void ComboNiveauChange(int entree);
    void ComboClasseChange(int entree);
    void CBAfficherToutClick();
    // Rows built again, the list set up, sorted, sized and laid out.
    void Actualiser();
    void Redimensionner();
    // The row shown at a list row (from the first data row), null outside.
    const LigneOrientation* LigneALaRangee(int rangee) const;
    // The shown row of a pupil (0 based), -1 when he has none.
    int RangDeLEleve(uint32_t eleve) const;

private:
    void DeclarerListe();
    void DefinirHauteursLignes();
    void Trier();
    void Cliquer(int x, int y);
    void Survoler(int x, int y);
    void Selectionner();
    int courante_ = -1, sauvee_ = -1;
};

extern TFicheListeOrientation* FicheListeOrientation;

// What the guidance screen chooser calls for its view 2.
void ActiverListeOrientation(QWidget* hote, int32_t argument = 0);
void DesactiverListeOrientation();
void ActualiserListeOrientation(int32_t argument = 0);
void RedimensionnerListeOrientation();
bool ListeOrientationAffichee();
// The four routines above, as the chooser registers its views.
TVueCoquille VueListeOrientation();

// The chooser's button panel, which the list holds in its own title bar while it is shown and gives
// back where it stood when it leaves; the chooser names it while it is shown (null: none).
void DefinirBoutonsListeOrientation(QWidget* boutons);

void InitialiserListeOrientation();
void FinaliserListeOrientation();

} // namespace tvl
