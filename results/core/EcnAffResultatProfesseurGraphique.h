#pragma once
// The graph sub-view of the results by teacher: one column per reference subject and level, one bar
// per service of the teachers selected in the teacher's colour, the spread of the pupils' averages
// over twenty one-point rows beside it, and the level's average as a dark band.
#include <QWidget>

#include "controls/VclGrapheBarre.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

// The panel under the graph: white at the top to grey at the bottom.
class TPanelFondGrapheProfesseur : public TVyxPanel {
public:
    using TVyxPanel::TVyxPanel;
    void Paint() override;
};

class TFicheAffichageResultatProfesseurGraphique : public vcl::TForm {
public:
    explicit TFicheAffichageResultatProfesseurGraphique(QWidget* owner = nullptr);
    ~TFicheAffichageResultatProfesseurGraphique() override;

    TVyxPanel* PanelAffichageResultatProfesseurGraphique;
    TVyxPanel* PanelTitreMoyenne;
    TPanelFondGrapheProfesseur* PanelFondGraphe;
    TVyxGrapheBarre* GrapheBarre;

    void PanelAffichageResultatProfesseurGraphiquePreResize();
    // The title by the number of teachers selected.
    void ActualiserTitre();
};

extern TFicheAffichageResultatProfesseurGraphique* FicheAffichageResultatProfesseurGraphique;
extern bool GrapheResultatProfesseurAffiche;

void ActiverGrapheResultatProfesseur(QWidget* hote);
void DesactiverGrapheResultatProfesseur();
void ActualiserGrapheResultatProfesseur();
void DimensionnerGrapheResultatProfesseur();

void FinaliserGrapheResultatProfesseur();

} // namespace tvl
