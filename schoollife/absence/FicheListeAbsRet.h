#pragma once
// The school-life list (mode 3 of the absence page): for the chosen classes and regimes and the
// weeks of the shared school-life range, the absences, lateness, meal absences or infirmary visits
// in one sorted list, edited in place, settled, re-reasoned and deleted by selection through the
// school-life tables, with the contacts and guardians of the selected row's pupil.
#include <cstdint>
#include <string>
#include <vector>

class QWidget;

namespace tvl {

class TVyxSortedStringList;

// --- What the rest of the program calls (fixed) ---
void ListeAbsRetAncrer(QWidget* hote);
void ListeAbsRetDetacher();
bool ListeAbsRetAncree();
// Everything again; nothing unless the list is the absence page's shown mode.
void ListeAbsRetActualiser();
void ListeAbsRetAjusterTaille();
bool ListeAbsRetAUneSelection();
void ListeAbsRetToutSelectionner();
void ListeAbsRetSupprimerSelection();
void ListeAbsRetReglerSelection(bool regle);
void ListeAbsRetRendreRecevableSelection(bool recevable);
void ListeAbsRetModifierMotifSelection();
// The list while docked, else null (the printout reads its selection and columns).
TVyxSortedStringList* ListeAbsRetListe();
// The display positions of the selected rows, in display order.
std::vector<uint32_t> ListeAbsRetPositionsSelectionnees();
// The label of the chosen period, as its period chooser names it.
std::string ListeAbsRetLibellePeriode();

void InitialiserListeAbsRet();
void FinaliserListeAbsRet();

} // namespace tvl

// ---------------------------------------------------------------- the form (FicheListeAbsRet*.cpp)

#include <QImage>
#include <optional>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/absence/LignesAbsRet.h"

class QComboBox;
class QGroupBox;
class QTabWidget;

namespace tvl {

// One form for the program; its main panel is lent to the absence page while the list is its mode.
// The screen itself, the criteria, the weeks and the commands are in FicheListeAbsRet.cpp; the
// columns, the drawing and the editing in FicheListeAbsRetColonnes.cpp.
class TFicheListeAbsRet : public vcl::TForm {
public:
    explicit TFicheListeAbsRet(QWidget* owner = nullptr);
    ~TFicheListeAbsRet() override;

    TVyxPanel* PanelListeAbsRet;
    TVyxPanel* PanelTitrePeriodeBoutons;
    TVyxPanel* TitreSelectionListeAbsenceEleves;
    TVyxSpeedButton* SButtonEditerColonnesAbsencesEleves;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelDates;
    TVyxPanel* PanelBoutons;
    TVyxPanel* PanelOutils;
    QComboBox* ComboChoixAbsRet;
    TObjetDomaine* DomaineAbsRet;
    QGroupBox* GBCriteres;
    TVyxSpeedButton* BtnSelectionClasses;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesChoisies;
    TVyxSpeedButton* BtnRegime;
    vcl::TLabel* LabelRegime;
    vcl::TLabel* LabelRegimesChoisis;
    QTabWidget* PageNumeros;
    QWidget* TabContacts;
    QWidget* TabResponsables;
    TVyxStringList* ListeResponsables;
    TVyxPanel* PanelFondResponsable;
    TVyxPanel* PanelFondContacts;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListeAbsRet;
    QImage ImageCoche;

    // The texts of the display choices offered, in the combo's order, with their choice.
    std::vector<int> ChoixCombo;
    // The row last read for drawing, by display position (0: none).
    uint32_t PositionLue = 0;
    std::optional<LigneListeAbsRet> LigneLue;

    // ---- FicheListeAbsRet.cpp
    void FormCreate();
    void RemplirComboChoixAbsRet();
    void ComboChoixAbsRetChange();
    void BtnSelectionClassesClick();
    void BtnRegimeClick();
    void PageNumerosChange();
    void DefinirSemaines();
    void DomaineSurPreModificationDomaine();
    void DomaineSurPostModificationDomaine();
    void ActualiserCriteres();
    void ActualiserTitre();
    void ActualiserNombreSelection();
    void AfficherContactsEtResponsables();
    void DeclarerListeResponsables();
    void Disposer();
    // The rows again behind the wait window, then the row count.
    void Reconstruire();
    void DefinirNombreLignes();

    // ---- FicheListeAbsRetColonnes.cpp
    void DeclarerColonnes();
    void AdapterCatalogue();
    void AppliquerCatalogue();
    // The two-row heading's groups follow the columns' order.
    void FusionnerTitres();
    void BrancherListe();
    void SurTrierColonnes();
    void SurSelection();
    void SurSuppression();
    int SurParseur(const std::string& texte);
    std::string SurAccederInfoFantome(int col, int row);
    void ColonneDeplacee();
    void LargeurColonneChangee(int numero);
    void SButtonEditerColonnesAbsencesElevesClick();
    // The row at a list row (fixed rows counted), read once per position.
    const LigneListeAbsRet* LigneDeLaRangee(int rangee);
    bool Modifiable() const;
};

// The form while it exists (docked, or waiting among the open forms), else null.
TFicheListeAbsRet* FicheListeAbsRet();
// The display choice of the list (the shared kind of event), 0..5.
int ChoixListeAbsRet();
// The kept selection: the records of the selected rows by kind, then those rows selected again.
void ListeAbsRetMemoriserSelection();
void ListeAbsRetRestaurerSelection();
// A reason that clears the report-card count given only after the user's yes; any other at once.
bool MotifDispenseConfirmeAbsRet(uint32_t motif);

} // namespace tvl
