#pragma once
// The small picker of one item of a short reference list, opened beside the control the user works
// on, and the one-column editor of the natures, sectors of activity and zones that its "Modifier"
// opens. A validated row is kept until the caller frees the picker's rows.
#include <QEvent>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QWidget;

namespace tvl {

class TVyxSpeedButton;

enum GenreSecondeSelection : uint8_t {
    gssAucun = 0,
    gssNature = 5,
    gssCycle = 6,
    gssSecteur = 7,
    gssZone = 8,
    gssResponsableAdministratif = 11,
    gssResponsableEleve = 12,
    gssGenreFiliere = 15,
};

// One row of the picker: the item's record number (the value itself for the cycles), in display order.
struct EntreeSecondeSelection {
    uint32_t Element = 0;
    int32_t Position = 0;
    bool Validable = true;
};

class TFicheSecondeSelection : public vcl::TForm {
public:
    explicit TFicheSecondeSelection(QWidget* owner = nullptr);
    ~TFicheSecondeSelection() override;

    TVyxStringList* ListeSecondeSelection;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BoutonAnnuler;
    vcl::TButton* BoutonValider;
    TVyxPanel* PanelNouveau;
    TVyxPanel* PanelCheckBox;

    uint8_t Genre = gssAucun;
    bool NouveauMontre = false;
    std::function<void()> RoutineNouveau;
    // The text of each row, read when the rows were filled.
    std::vector<std::string> Textes;
    // Set by "Modifier": the picker ends cancelled and the editor opens once it is hidden.
    bool EditionDemandee = false;

    // Rows filled for the kind behind the wait window, "Modifier" laid out, the selection emptied.
    void Preparer(uint8_t genre, std::function<void()> routineNouveau, bool nouveauMontre);
    // Placed for the anchor (screen coordinates), shown modally: 1 validated, 2 cancelled, 0 for an
    // empty list not allowed.
    int Afficher(const QRect& ancre, int lignes, bool garderSelection, bool permettreVide);
    // 8 to 12 rows high, as wide as the column (and the scrollbar when the rows do not fit).
    void CalculTailleFenetre(bool hauteur);
    void SurSelection();

protected:
    bool event(QEvent* e) override;

private:
    bool actif_ = false;
};

extern TFicheSecondeSelection* FicheSecondeSelection;

// The picker's rows, from one preparation to the caller's release.
extern std::vector<EntreeSecondeSelection> TableSecondeSelection;
uint32_t NombreLignesSecondeSelection();
// The rows of a kind, in display order.
void RemplirTableSecondeSelection(uint8_t genre, uint32_t eleve = 0);
void LibererTableSecondeSelection();
// After a validated opening: the item of the row chosen (the row itself, from 1, for the guardians
// and the stream types); 0 when nothing was validated.
uint32_t ElementSecondeSelectionChoisi();
int LigneSecondeSelectionChoisie();
// The text of that row.
std::string TexteSecondeSelectionChoisi();

// The openings: true when a row was validated. Cancelled, closed or left: false, nothing chosen.
bool ChoisirNatureOrientation(QWidget* ancre);
bool ChoisirCycleOrientation(QWidget* ancre);
bool ChoisirSecteurDActivite(QWidget* ancre);
bool ChoisirZone(QWidget* ancre);
bool ChoisirResponsableAdministratif(QWidget* ancre);
// Rows "Autre", the pupil's first guardian, and the second when he has a name.
bool ChoisirResponsableEleve(QWidget* ancre, uint32_t eleve);
// Rows lower secondary, upper secondary, vocational.
bool ChoisirGenreFiliere(QWidget* ancre);
// The same beside a rectangle of the screen (a list's cell).
bool ChoisirGenreFiliereSous(const QRect& ancre);

// While it lives, the test that tells whether an in-place entry is active answers no.
class GardeSaisieNeutre {
public:
    GardeSaisieNeutre();
    ~GardeSaisieNeutre();
    GardeSaisieNeutre(const GardeSaisieNeutre&) = delete;
    GardeSaisieNeutre& operator=(const GardeSaisieNeutre&) = delete;

private:
    bool (*avant_)();
};

// Who may open the editors from the picker: the reference lists' right, no teacher connected.
bool EditionReferencesOffertes();

// The one-column editor of a ranked reference list: create, relabel, delete an unused item, move.
class TFicheSecondeEdition : public vcl::TForm {
public:
    explicit TFicheSecondeEdition(QWidget* owner = nullptr);
    ~TFicheSecondeEdition() override;

    TVyxSortedStringList* ListeEdition;
    TVyxPanel* PanelBoutonsUpDown;
    TVyxPanel* PanelUpDown;
    TVyxSpeedButton* BtnUp;
    TVyxSpeedButton* BtnDown;
    TVyxPanel* PanelQuitter;
    TVyxSpeedButton* BtnQuitter;

    uint8_t Genre = gssAucun;

    void Preparer(uint8_t genre);
    void Actualiser();
    void Deplacer(int sens);

protected:
    bool event(QEvent* e) override;

private:
    bool actif_ = false;
};

extern TFicheSecondeEdition* FicheSecondeEdition;

// An editor loses the window as if cancelled (a click elsewhere), never while one of its own boxes
// or pickers is up; `actif` says it has been the active window since it was shown.
void AnnulerEditeurDesactive(vcl::TForm& fiche, QEvent* e, bool& actif);

// The right-hand panel of the editors with its two arrows, "BtnUp" over "BtnDown".
void CreerFlechesEdition(QWidget* fiche, TVyxPanel*& panneau, TVyxPanel*& upDown, TVyxSpeedButton*& haut,
                         TVyxSpeedButton*& bas);

bool EditerSecteursDActivite();
bool EditerZones();
bool EditerNatures();

void InitialiserSecondeSelection();
void FinaliserSecondeSelection();

} // namespace tvl
