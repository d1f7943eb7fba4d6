#pragma once
// The levels-and-classes chooser of the multi-year follow-up's class-or-level kind: the levels with
// their classes under them; the row chosen is what the follow-up shows, chosen again after a rebuild.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/notes/TvlAffNoteHistorique.h"

namespace tvl {

class TFicheListeNiveauxEtClasses : public vcl::TForm {
public:
    explicit TFicheListeNiveauxEtClasses(QWidget* owner = nullptr);
    ~TFicheListeNiveauxEtClasses() override;

    TVyxPanel* PanelFenetre;
    TVyxStringList* ListeNiveauxEtClasses;
    std::vector<LigneNiveauxEtClasses> Lignes;

    void DeclarerColonne();
    // The row of a display row (fixed row excluded), nullptr outside.
    const LigneNiveauxEtClasses* LigneAffichee(int row) const;
    void SelectionChangee();
};

extern TFicheListeNiveauxEtClasses* FicheListeNiveauxEtClasses;

void OuvrirListeNiveauxEtClasses(QWidget* hote);
void FermerListeNiveauxEtClasses();
void ConstruireListeNiveauxEtClasses();
void DimensionnerListeNiveauxEtClasses();
// The chosen row: a level or a class (0 none), kept while the program runs.
uint32_t NiveauOuClasseChoisi();
bool NiveauChoisiDansListe();
// Multi-selection while the follow-up is open.
extern bool ListeNiveauxEtClassesMultiSelection;

} // namespace tvl
