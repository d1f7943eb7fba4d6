#pragma once
// The levels page of the guidance settings: the levels, created, renamed and deleted; the academy's
// orientations with their cycles; which of them each level offers, with what nature; the level's
// classes.
#include <QLabel>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QGroupBox;

namespace tvl {

class TFicheFamilleOrientation : public vcl::TForm {
public:
    explicit TFicheFamilleOrientation(QWidget* owner = nullptr);
    ~TFicheFamilleOrientation() override;

    TVyxPanel* PanelFamilleOrientation;
    TVyxPanel* VyxPanel6;
    TVyxSortedStringList* ListeFamille;
    TVyxPanel* VyxPanel2;
    QLabel* LabelOrientation;
    TVyxPanel* PanelToutesLesOrientations;
    // The transfer between the level's orientations (left) and the academy's (right).
    TVyxPanel* SelectionOrientation;
    TVyxSortedStringList* ListeOrigine;
    TVyxSortedStringList* ListeDestination;
    vcl::TButton* BtnAjouter;
    vcl::TButton* BtnEnlever;
    TVyxPanel* PanelCache;
    QGroupBox* GroupBoxClasseAffectee;
    QLabel* LabelClassesAffectees;
    QLabel* LabelListeClasse;
    vcl::TButton* ButtonSuppressionSelection;

    std::vector<uint32_t> Niveaux;     // level record numbers, name order
    std::vector<uint32_t> Origine;     // the level's orientations, code order
    std::vector<uint32_t> Destination; // every orientation, code order
    uint32_t NiveauChoisi = 0;
    // The code typed on the creation row, until its cycle is chosen.
    std::string CodeEnAttente;
    bool Modifiable = false;

    void ActualiserListeFamille();
    void ActualiserSelectionOrientation();
    void ActualiserLibellesNiveau();
    void ChoisirNiveau(int ligne);
    void SupprimerNiveau();
    // "<<": the academy's selected orientations linked to the level.
    void Lier();
    // ">>": the level's selected orientations unlinked, but those its pupils hold.
    void Delier();
    bool PassagePermis(bool versNiveau) const;
    void SupprimerLienCourant();
    void PreselectionnerDepuisSaisie();
    void SupprimerOrientationCourante();

private:
    void DeclarerListes();
};

extern TFicheFamilleOrientation* FicheFamilleOrientation;

} // namespace tvl
