#pragma once
// The chooser of the former-pupil kind of the multi-year follow-up: the pupils the base keeps only
// for their history, the ones selected followed, and their re-integration into the current year.
#include <QPushButton>
#include <cstdint>
#include <set>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/personnes/AnciensEleves.h"

class QWidget;

namespace tvl {

// Docks the chooser into the host (created once); closing docks it back and frees it.
void OuvrirListeAnciensEleves(QWidget* hote);
void FermerListeAnciensEleves();
void ConstruireListeAnciensEleves();
void DimensionnerListeAnciensEleves();
// The former pupils (records) selected, kept while the program runs; the follow-up reads it.
std::set<uint32_t>& AnciensElevesSelectionnes();

class TFicheListeAnciensEleves : public vcl::TForm {
public:
    explicit TFicheListeAnciensEleves(QWidget* owner = nullptr);
    ~TFicheListeAnciensEleves() override;

    TVyxPanel* PanelTitreAnciensEleves;
    TVyxPanel* TitreSelectionListeAnciensEleves;
    TVyxPanel* TitreListeAnciensEleves;
    vcl::TLabel* LabelAnciensEleves;
    TVyxPanel* PanelFenetreAnciensEleves;
    TVyxPanel* PanelListeAnciensEleves;
    TVyxStringList* ListeAnciensEleves;
    TVyxPanel* PanelBoutonReintegration;
    QPushButton* BoutonReintegration;

    // The rows, in name order.
    std::vector<AncienEleve> Lignes;

    void Construire();
    void Disposer();
    void ListeAnciensElevesSurSelection();
    void BoutonReintegrationClick();
    // The row (from 1) of the first former pupil at or after the typed name; -1 for none.
    int ListeAnciensElevesSurParseur(const std::string& texte) const;

private:
    void DeclarerColonnes();
};

extern TFicheListeAnciensEleves* FicheListeAnciensEleves;

void InitialiserListeAnciensEleves();
void FinaliserListeAnciensEleves();

} // namespace tvl
