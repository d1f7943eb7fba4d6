#pragma once
// View 1 of the sanctions page: the docked pupil panel on the left, every sanction of the selected
// pupils on the right with the entry window docked below, the contacts and guardians of a single
// pupil and his photo.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void ActiverAffSaisieSanction(QWidget* hote);
void DesactiverAffSaisieSanction();
void ActualiserAffSaisieSanction();
void RedimensionnerAffSaisieSanction();
bool AffSaisieSanctionAffichee();
// Empties the set and adds the sanctions of the selected lines; false when the view has no row
// table, else true when some line is selected.
bool LireSelectionSanctionsEleves(LongSet& ensemble);

void InitialiserAffSaisieSanction();
void FinaliserAffSaisieSanction();

} // namespace tvl

// ---------------------------------------------------------------- the form (AffSaisieSanction.cpp)

#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QToolButton;

namespace tvl {

struct LigneSanction;

class TFicheAffSaisieSanction : public vcl::TForm {
public:
    explicit TFicheAffSaisieSanction(QWidget* owner = nullptr);
    ~TFicheAffSaisieSanction() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelBoutons;  // the caption, and the page's buttons at its right end
    TVyxPanel* PanelFondListeEleves;
    TVyxPanel* PanelCombos;
    QComboBox* CBChoixGroupeClasse;
    QComboBox* ComboClasses;
    TVyxPanel* PanelListeEleves;
    TVyxPanel* PanelDroite;
    TVyxPanel* PanelHaut;
    TVyxPanel* PanelListe;
    TVyxPanel* PanelTitreListe;
    TVyxSortedStringList* ListeSanction;
    TVyxPanel* PanelFondNumeros;
    QGroupBox* GBContact;
    TVyxPanel* PanelFondContacts;
    QGroupBox* GBResponsables;
    TVyxPanel* PanelFondResponsables;
    QToolButton* BtnPhoto;
    TVyxPanel* PanelInterfaceDeSaisie;
    // The entry window's host scrolls: taller than the room below the list, it would push the list
    // down to a row or two.
    vcl::TScrollBox* ScrollBoxInterfaceDeSaisie;
    TVyxPanel* PanelContenuSaisie;  // the entry window's host, the scroll box's content

    void FormCreate();
    void CBChoixGroupeClasseChange();
    void ComboClassesChange();
    void BtnPhotoClick();
    // Creation and editing for this user: the entry right in modification mode.
    bool SaisieAutorisee() const;
    void DeclarerColonnes();
    // The options, the pupil column, and with `reconstruire` the rows again.
    void Construire(bool reconstruire);
    void Actualiser();
    void ActualiserSaisie();
    void Redimensionner();
    void Disposer();
    // Each selected row's sanction (in selection order).
    std::vector<uint32_t> SanctionsDesLignesSelectionnees() const;
    // Those sanctions' rows selected, the others not.
    void SelectionnerSanctions(const LongSet& punitions);

    void ListeSanctionSurSelection();
    void ListeSanctionSurTrierColonnes();
    void ListeSanctionSurSuppression();
    void ListeSanctionMouseMove(vcl::TShiftState etat, int x, int y);
    std::string ListeSanctionSurAccederInfoFantome(int col, int row);
    void CreerDepuisLigneCreation();
    void EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche);
    // The sanctions the entry window changed: their rows again, selected.
    void Recharger(const LongSet& sanctions);
};

// A column's title as the list draws it.
std::string TitreColonneAffSaisieSanction(const std::string& nom);

// The form while docked, else null.
TFicheAffSaisieSanction* FicheAffSaisieSanction();

} // namespace tvl
