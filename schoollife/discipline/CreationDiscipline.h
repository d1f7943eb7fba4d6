#pragma once
// The creation dialog of punishments and of sanctions, one form for both: the date, a list of the
// kind's natures and one of the reasons, the buttons, run for the pupils selected in the docked pupil
// panel. A descriptor names what the kinds differ in (names, text keys, rights, the natures and
// their names); each kind keeps its own rules through the named points of variation below (what
// a chosen nature shows, what may be validated, the panels above the buttons, the record made for
// a pupil).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/LiensCoquille.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "schoollife/discipline/ListesCreationDiscipline.h"

namespace tvl {

class TBoutonDialogue;

struct DescripteurCreationDiscipline {
    const char* NomFiche;
    const char* CleTitre;
    const char* NomLabelDate;
    const char* CleDate;
    int LargeurDate; // the date field's width
    const char* NomPanelNatures;
    const char* NomTitreNatures;
    const char* CleTitreNatures;
    const char* NomListeNatures;
    const char* NomPanelMotifs;
    const char* NomTitreMotifs;
    const char* CleTitreMotifs;
    uint8_t CategorieMotifs;
    // a double click on a row validates the dialog, as the button does
    bool ValiderParDoubleClic;
    // the reasons that open a pupil file show its picture
    bool ImageMotifsDossier;
    int PageParametresNatures; // the settings page of the natures in the sanctions tab
    bool (*DroitNatures)();    // the creation row of each list, which opens the settings
    bool (*DroitMotifs)();
    bool (*DroitSaisie)();
    // The kind's natures in name order, and a nature's name.
    std::vector<uint32_t> (*Natures)();
    std::string (*NomNature)(uint32_t nature);
    // The position in the sort index of a record's row; 0 when it has none.
    uint32_t (*PositionLigne)(uint32_t evenement);
};

class TFicheCreationDiscipline : public vcl::TForm {
public:
    TFicheCreationDiscipline(const DescripteurCreationDiscipline& d, QWidget* owner);

    TVyxPanel* PanelTitreDate;
    vcl::TLabel* EtiquetteDate;
    TVyxPanel* DTDateDemande;
    TVyxPanel* PanelListes;
    TVyxPanel* PanelNatures;
    TVyxPanel* TitreNatures;
    TVyxStringList* ListeNatures;
    TVyxPanel* PanelMotifs;
    TVyxPanel* TitreMotifs;
    TVyxStringList* ListeMotifSanction;
    TVyxPanel* PanelBoutons;
    TBoutonDialogue* BtnAnnuler;
    TBoutonDialogue* BtnValider;

    // The pupils of the panel, in its order, each with the class of his row.
    std::vector<std::pair<uint32_t, uint32_t>> ElevesClasses;
    double DateChoisie = 0, DateBasse = 0, DateHaute = 0;

    // The nature selected when exactly one is; 0 otherwise.
    uint32_t NatureChoisie() const;
    // The reason selected when exactly one is; 0 otherwise.
    uint32_t MotifChoisi() const;
    void Preparer(std::vector<std::pair<uint32_t, uint32_t>> elevesClasses);
    void DTDateDemandeDblClick();
    virtual bool PeutValider() const { return NatureChoisie() != 0; }

protected:
    // The lists, once the kind's panels above the buttons are placed (the bottom panels stack in
    // their order of creation).
    void PoserListes();
    // The records the lists show read again, after the settings or at the start.
    void Compter();
    void MettreAJourValider();
    // The settings opened on that page of the sanctions tab; the natures and the reason chosen stay
    // chosen where the settings moved them.
    void ParametresEnGardantLeChoix(int page);
    // `creer` makes the record of a pupil and adds its row (its number, 0 refused); the positions
    // of the rows made, read once every row is in, added to `lignes` in order; how many were made.
    int CreerPourChaqueEleve(std::vector<uint32_t>& lignes, const std::function<uint32_t(uint32_t eleve, uint32_t classe)>& creer);
    // A list's one column as wide as given, less the scroll bar when its rows overflow `hauteur`.
    static void AjusterColonne(TVyxStringList* l, int largeur, int hauteur);

    // The points of variation: a nature chosen (the reason's choice is emptied first), the pupils
    // known before the dialog shows, the layout.
    virtual void NatureSelectionnee() { MettreAJourValider(); }
    virtual void ElevesPrepares() {}
    virtual void Disposer() = 0;

    const DescripteurCreationDiscipline& d_;

private:
    std::vector<uint32_t> natures_, motifs_;
    uint32_t nature_ = 0, motif_ = 0; // the records of the rows being drawn
    void AfficherDate();
    void DeclarerListe(TVyxStringList* l, const char* nom, int largeur, bool creation, int page, TDessinColonne cellule);
};

// Runs the kind's dialog for the `eleves` pupils selected in the docked pupil panel when the user may
// enter the kind; on validation `creer` makes the records. -1 when nothing was validated, else what
// `creer` answers.
template <class F, class Creer>
int ExecuterCreationDiscipline(F*& fiche, const DescripteurCreationDiscipline& d, uint32_t eleves, std::vector<uint32_t>& lignes,
                               Creer&& creer) {
    lignes.clear();
    std::vector<std::pair<uint32_t, uint32_t>> elevesClasses = ElevesClassesCreationDiscipline(eleves);
    if (elevesClasses.empty() || !d.DroitSaisie()) return -1;
    if (fiche && DesinscrireFicheOuverte(fiche)) delete fiche;
    fiche = new F;
    F* f = fiche;
    f->Preparer(std::move(elevesClasses));
    const int creees = f->ShowModal() == vcl::mrOk && f->PeutValider() ? creer(*f) : -1;
    InscrireFicheOuverte(f, &fiche);
    return creees;
}

} // namespace tvl
