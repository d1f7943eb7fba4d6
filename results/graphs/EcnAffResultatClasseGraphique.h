#pragma once
// The graphs view of the group and class results screen: for the classes displayed, or the pupils
// chosen in the pupil panel beside it, up to four graphs at once (bars with the spread of averages,
// radar, gaps to a reference, evolution over the periods) from DonneesGrapheClasse.h. It can leave
// its host for a full-screen window with class and pupil navigation, and come back.
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "controls/VclBtns.h"
#include "controls/VclGrapheBarre.h"
#include "controls/VclGrapheBloc.h"
#include "controls/VclGrapheSecteur.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "results/graphs/DonneesGrapheClasse.h"

namespace tvl {

// The first slot's background: white at the top to grey at the bottom.
class TPanelGrapheDegrade : public TVyxPanel {
public:
    using TVyxPanel::TVyxPanel;
    void Paint() override;
};

class TFicheAffichageResultatClasseGraphique : public vcl::TForm {
public:
    explicit TFicheAffichageResultatClasseGraphique(QWidget* owner = nullptr);
    ~TFicheAffichageResultatClasseGraphique() override;

    TVyxPanel* PanelAffichageResultatClasseGraphique;
    TVyxPanel* PanelTitreMoyenne;
    QLabel* LabelTitre;
    TVyxPanel* PanelParametre;
    TVyxSpeedButton* BtnPleinEcran;
    TVyxSpeedButton* BtnParam;
    TVyxSpeedButton* BtnAbsRet;
    TVyxSpeedButton* BtnPhoto;
    TVyxPanel* PanelBtnGraphe;
    // By kind 1..4 (index kind - 1): toggle, "+", "-".
    std::array<TVyxSpeedButton*, 4> BtnGraphe{}, BtnPlus{}, BtnMoins{};
    TVyxPanel* PanelNavigation;
    QLabel* LabelClasse;
    QComboBox* ComboClasse;
    QLabel* LabelEleve;
    TVyxSpeedButton* BtnPrecedent;
    QComboBox* ComboEleve;
    TVyxSpeedButton* BtnSuivant;
    TVyxPanel* PanelFondGraphe;
    std::array<TVyxPanel*, 4> PanelGraphe{};
    // Where the pupil panel docks while the view is in its host.
    TVyxPanel* PanelEleves;
    TVyxGrapheBarre* GrapheBarre;
    TVyxGrapheSecteur* GrapheSecteur;
    TVyxGrapheBloc* GrapheBloc;
    TVyxGrapheBarre* GrapheEvolution;

    bool PleinEcran = false;
    QWidget* ParentSauve = nullptr;
    // The photo button's state docked and in full screen.
    bool PhotoAncree = false, PhotoPleinEcran = false;

    void BtnGrapheClick(int genre);
    void BtnPlusClick(int genre);
    void BtnMoinsClick(int genre);
    void BtnPleinEcranClick();
    void BtnParamClick();
    void Disposer();
    void PanelFondGrapheResize();
    void ActualiserTitre();
    void RemplirComboClasse();
    void RemplirComboEleve();
    void ComboClasseChange();
    void ComboEleveChange();
};

extern TFicheAffichageResultatClasseGraphique* FicheAffichageResultatClasseGraphique;
extern bool GrapheResultatClasseAffiche;

// The graphs view's four routines, registered in the results screen's view table.
void ActiverGrapheResultatClasse(QWidget* hote, int32_t argument);
void DesactiverGrapheResultatClasse();
void DimensionnerGrapheResultatClasse();
// Rebuilds the data and the graphs; the pupil panel calls it after each change of selection, the
// options after each change.
void ActualiserGrapheResultats();
// The graphs again from the data as it stands (an option changed).
void ConfigurerGraphesResultats();

// The points the other windows of the graphs plug into: each set by its window's module; unset,
// nothing happens (and the school-life button stays hidden).
struct ResultatsPourGraphesClasse {
    // A double click on an entry (bar, block, radar axis): the evolution curve of that entry.
    std::function<void(const TEntreeGraphe& entree)> OuvrirCourbeEntree = [](const TEntreeGraphe&) {};
    // A double click in the evolution graph: the pupil's curve of the main service, in that colour.
    std::function<void(uint32_t eleve, uint32_t servicePrincipal, uint32_t couleur)> OuvrirCourbeEleve = [](uint32_t, uint32_t, uint32_t) {};
    // BtnAbsRet: the school-life summary of the pupil; whether the button shows for the user.
    std::function<void(uint32_t eleve)> OuvrirVieScolaire = [](uint32_t) {};
    std::function<bool()> VieScolaireVisible = [] { return false; };
    // The photo of the pupil (0: none) in slot 3 docked, 4 in full screen; shown or hidden.
    std::function<void(uint32_t eleve, int emplacement, bool montree)> MontrerPhoto = [](uint32_t, int, bool) {};
    // The view leaves its host: the photo window goes with it.
    std::function<void()> LibererPhoto = [] {};
};
extern ResultatsPourGraphesClasse BranchementsGraphes;

// The shown kinds after a rebuild, with the allowed ones (index kind - 1): several classes or pupils
// keep one or two; the radar needs a teacher's right, the gap graph a teacher's right and a pupil
// unless no teacher is connected; the evolution one pupil, the per-period mode and trimesters or
// semesters.
struct EtatGenresGraphe {
    TGraphesAffiches Affiches;
    std::array<bool, 4> Permis{true, true, true, true};
};
struct ContexteGenresGraphe {
    int Classes = 0, Eleves = 0;
    bool DroitRadarEcart = true;  // no teacher, or head teacher of the first class, or every result
    bool PeriodesEvolution = true;  // per-period mode and trimesters or semesters
    // No teacher connected: the gap graph needs no pupil (a class against its level).
    bool SansEnseignant = false;
};
EtatGenresGraphe AjusterGenresGraphe(TGraphesAffiches affiches, const ContexteGenresGraphe& contexte);
// The slots of n graphs in a W x H area, in display order.
std::vector<QRect> EmplacementsGraphes(int nombre, int largeur, int hauteur);

void InitialiserGrapheResultatClasse();
void FinaliserGrapheResultatClasse();

} // namespace tvl
