#pragma once
// The two screens of the exemption page: the list of the exemptions of the pupils selected in the
// pupil panel (mode 1) and the recap of a class or group selection over the school-life date range
// (mode 2). Both show the exemption rows, open the exemption dialog on a row or on the creation row,
// and delete the selected rows' exemptions together; entry and deletion need the base in
// modification, the absence-entry right and no teacher connected.
#include <QComboBox>
#include <cstdint>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

struct SourceImpListeDispense;

// The screens may change exemptions now.
bool SaisieDispensesAutorisee();
// The selected rows' exemptions deleted as one set after one confirmation; those that could not
// be deleted are reported. False when nothing was asked or the user declined.
bool SupprimerDispensesSelectionnees(TVyxSortedStringList* liste);
// The list events both screens share: rows read from the rows table, the sort on the first cursor's
// column, the deletion of the selection then `actualiser`, the row's hint (with the pupil's name in
// the recap).
void BrancherListeDispense(TVyxSortedStringList* liste, bool nomDansInfo, void (*actualiser)());
// The six columns, the dialog as their edit action (a changed row chosen again afterwards), their
// widths for the window, and the options: creation, deletion and modification with the right to
// change exemptions, several rows at once when asked.
void DeclarerListeDispense(TVyxSortedStringList* liste, bool multiSelection, void (*actualiser)());
// The dialog on the row at that position, or to create exemptions for the pupils (position 0);
// true when it ended with Valider.
bool EditerLigneDispense(int position, const std::vector<uint32_t>& elevesCreation);

class TFicheListeDispense : public vcl::TForm {
public:
    explicit TFicheListeDispense(QWidget* owner = nullptr);
    TVyxPanel* PanelListeEtDispense;
    TVyxPanel* PanelBoutonsEtClasses;
    TVyxPanel* PanelFond;
    TVyxPanel* PanelFondListeEleves;
    QComboBox* CBChoixGroupeClasse;
    QComboBox* ComboClasses;
    TVyxPanel* PanelListeEleves;
    TVyxPanel* PanelListe;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListeDispense;
    TVyxPanel* PanelTotalHeures;

    void DeclarerColonnes();
    void Actualiser();
    void Disposer();
    void CBChoixGroupeClasseChange();
    void ComboClassesChange();
    bool Initialisation = false;
};

class TFicheListeRecapDispense : public vcl::TForm {
public:
    explicit TFicheListeRecapDispense(QWidget* owner = nullptr);
    TVyxPanel* PanelListeEtDispense;
    TVyxPanel* PanelBoutonsEtClasses;
    TVyxPanel* PanelBoutons;
    TVyxPanel* PanelDates;
    TVyxPanel* PanelDomaine;
    QComboBox* CBChoixGroupeClasse;
    QComboBox* ComboClasses;
    TVyxPanel* PanelFondListe;
    TVyxSortedStringList* ListeRecapDispense;

    void DeclarerColonnes();
    void Remplir();
    void Actualiser();
    void Disposer();
    void CBChoixGroupeClasseChange();
    void ComboClassesChange();
    // The classes (or groups) the combos choose.
    std::vector<uint32_t> RessourcesChoisies() const;
    bool Initialisation = false;
};

// The forms while docked, else null.
TFicheListeDispense* FicheListeDispense();
TFicheListeRecapDispense* FicheListeRecapDispense();
// The recap as it is shown, the printout's source; an empty source when it is not docked.
SourceImpListeDispense SourceRecapDispense();
// The print command asks the recap while it is shown: it opens the printout with its source.
void InscrireImpressionRecapDispense();
// Mode 1's and mode 2's routines.
void AfficherListeDispense(QWidget* hote);
void RetirerListeDispense();
void ActualiserListeDispense();
void AfficherRecapDispense(QWidget* hote);
void RetirerRecapDispense();
void ActualiserRecapDispense();

void InitialiserEcransDispenses();
void FinaliserEcransDispenses();

} // namespace tvl
