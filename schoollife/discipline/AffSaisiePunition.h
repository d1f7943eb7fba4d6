#pragma once
// View 1 of the punishments page: the docked pupil panel on the left, every punishment of the
// selected pupils on the right with the entry window docked below, the contacts and guardians of a
// single pupil and his photo.
#include <cstdint>

#include "foundation/LongSet.h"

class QWidget;

namespace tvl {

void ActiverAffSaisiePunition(QWidget* hote);
void DesactiverAffSaisiePunition();
void ActualiserAffSaisiePunition();
void RedimensionnerAffSaisiePunition();
bool AffSaisiePunitionAffichee();
// Empties the set and adds the punishments of the selected lines; false when the view has no row
// table, else true when some line is selected.
bool LireSelectionPunitionsEleves(LongSet& ensemble);

void InitialiserAffSaisiePunition();
void FinaliserAffSaisiePunition();

} // namespace tvl

// ---------------------------------------------------------------- the form (AffSaisiePunition.cpp)

#include <QImage>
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

struct LignePunition;

class TFicheAffSaisiePunition : public vcl::TForm {
public:
    explicit TFicheAffSaisiePunition(QWidget* owner = nullptr);
    ~TFicheAffSaisiePunition() override;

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
    TVyxSortedStringList* ListePunition;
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
    // "Real", "NonReal", "Prog", "RE_NORE"
    QImage ImageRealisee, ImageNonRealisee, ImageProgrammee, ImageDepassee;

    void FormCreate();
    void CBChoixGroupeClasseChange();
    void ComboClassesChange();
    void BtnPhotoClick();
    // Creation and editing for this user: the entry right in modification mode.
    bool SaisieAutorisee() const;
    // A row this user may change or delete: a connected teacher only his own requests.
    bool LigneModifiable(const LignePunition& l) const;
    void DeclarerColonnes();
    // The options, the pupil column, and with `reconstruire` the rows again.
    void Construire(bool reconstruire);
    void Actualiser();
    void ActualiserSaisie();
    void Redimensionner();
    void Disposer();
    // Each selected row's punishment (in selection order).
    std::vector<uint32_t> PunitionsDesLignesSelectionnees() const;
    // Those punishments' rows selected, the others not.
    void SelectionnerPunitions(const LongSet& punitions);

    void ListePunitionSurSelection();
    void ListePunitionSurTrierColonnes();
    void ListePunitionSurSuppression();
    void ListePunitionMouseMove(vcl::TShiftState etat, int x, int y);
    std::string ListePunitionSurAccederInfoFantome(int col, int row);
    void CreerDepuisLigneCreation();
    void EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche);
    void EditerMotif(TVyxCustomList* liste, int row);
};

// A column's title as the list draws it (the kind's column is "Genre" beside the pupil column).
std::string TitreColonneAffSaisiePunition(const std::string& nom);

// The form while docked, else null.
TFicheAffSaisiePunition* FicheAffSaisiePunition();

} // namespace tvl
