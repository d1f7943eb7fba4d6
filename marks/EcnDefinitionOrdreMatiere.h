#pragma once
// The subject order of a class's transcript, as a panel that the transcript screens dock in a host:
// with the list of classes beside it (the template screen's subject-order tab) or without it (the
// transcript options). Its lines come from the class of the current selection; moving a line, going
// back to the alphabetical order or copying a model class's order changes the services' order in
// the transcript, hiding a line their visibility.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/notes/ListeServices.h"

namespace tvl {

class TFicheDefinitionOrdreMatiere : public vcl::TForm {
public:
    explicit TFicheDefinitionOrdreMatiere(QWidget* owner = nullptr);
    ~TFicheDefinitionOrdreMatiere() override;

    TVyxPanel* PanelPrincipal;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelGauche;
    TVyxPanel* PanelDroite;
    TVyxPanel* PanelListePerso;
    TVyxSortedStringList* ListePerso;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BtnFlecheHaut;
    vcl::TButton* BtnFlecheBas;
    vcl::TButton* BtnOrdreParDefaut;
    vcl::TButton* BtnChoixModele;

    bool AvecListeClasses = false;
    // The height of one text line of the list.
    int UniteHauteur = 16;
    QImage ImageCoche;
    // The dialog's own service list while it is open.
    TListeServices ListeServicesPropre;

    void FormCreate();
    void PanelPrincipalPreResize();
    void BtnFlecheHautClick();
    void BtnFlecheBasClick();
    void BtnOrdreParDefautClick();
    void BtnChoixModeleClick();
    void ListePersoSurSelection();
    // A click in the visibility column of a data row.
    void BasculerVisibilite(int row);

    // The selected line's position in the transcript order (from 1), 0 for none.
    int LigneChoisie() const;
    void ChoisirLigne(int position);
    void ActualiserFleches();
    void RemplirListe();
    // The alphabetical order first when asked, then the lines built again, saved when asked.
    void Actualiser(bool alphabetique, bool enregistrer);
    // The model class's order and visibility copied to the selected classes, marked personalised.
    void AppliquerModele(uint32_t modele);
};

void OuvrirDefinitionOrdreMatiere(QWidget* hote, bool avecListeClasses);
void FermerDefinitionOrdreMatiere();
void DefinitionOrdreMatiereRafraichir();
void DefinitionOrdreMatierePlacer();
bool DefinitionOrdreMatiereOuverte();
TFicheDefinitionOrdreMatiere* FicheDefinitionOrdreMatiere();
// The class the lines are built from: the selection's one class, 0 with none or several.
uint32_t ClasseDefinitionOrdreMatiere();

void InitialiserDefinitionOrdreMatiere();
void FinaliserDefinitionOrdreMatiere();

} // namespace tvl
