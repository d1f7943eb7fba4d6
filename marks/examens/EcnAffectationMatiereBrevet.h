#pragma once
// The dialog that says which of a pupil's subjects count for one discipline of the national exam,
// a reference subject: the subjects of the pupil's services over his last membership of the current
// class, ticked when they are under the discipline. Validating moves the ticked ones under it and
// gives each unticked one that was under it a reference subject of its own.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"

namespace tvl {

class TBoutonDialogue;

// One subject of the list.
struct LigneAffectationMatiereBrevet {
    bool Coche = false;
    uint32_t Position = 0; // in the subjects' display order
    uint32_t Matiere = 0;
    uint8_t Liste = 1;     // 1: the third-year list; 0: the fourth-year one, never filled here
    std::string Libelle;
};

class TFicheAffectationMatiereBrevet : public vcl::TForm {
public:
    explicit TFicheAffectationMatiereBrevet(QWidget* owner = nullptr);
    ~TFicheAffectationMatiereBrevet() override;

    TVyxPanel* PanelAffectationMatiereBrevet;
    TVyxPanel* PanelHaut;
    TVyxStringList* ListeQuatrieme;
    TVyxStringList* ListeTroisieme;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    TVyxPanel* PanelBoutons;
    TBoutonDialogue* BoutonAnnuler;
    TBoutonDialogue* BoutonValider;

    uint32_t MetaMatiere = 0;
    QImage ImageCoche;
    // The rows in display order (list, then position); unique by subject.
    std::vector<LigneAffectationMatiereBrevet> Lignes;
    // True when the last validation asked the exam sheet to recompute.
    bool Recalcul = false;

    void FormShow();
    void PanelHautPreResize();
    void ListeTroisiemeSurSelection();
    void BoutonValiderClick();
    void RemplirLignes();

private:
    int courante_ = -1;
    int nombreListe0() const;
};

extern TFicheAffectationMatiereBrevet* FicheAffectationMatiereBrevet;

// Opens the dialog modally for the discipline (a reference subject's record number).
void OuvrirAffectationMatiereBrevet(uint32_t metaMatiere, uint8_t argument);

void InitialiserAffectationMatiereBrevet();
void FinaliserAffectationMatiereBrevet();

} // namespace tvl
