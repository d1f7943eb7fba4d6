#pragma once
// The two pages of the establishment's settings window that publish, class by class, the report
// cards (tab 13) and the guidance procedure (tab 15): a grid of the classes with check columns and
// date columns, and buttons above the columns that act on every class or on the selected ones.
// Every change goes at once to the classes table; the pages draw from a copy read when shown.
#include <QImage>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/web/ClassesPublicationInternet.h"

namespace tvl {

// What a check-column button does: tick every class (1) or the selected ones (2), untick every
// class (3) or the selected ones (4).
class TFicheChoixAction : public vcl::TForm {
public:
    TFicheChoixAction();

    vcl::TLabel* LabelCocher;
    vcl::TLabel* LabelDecocher;
    QRadioButton* RBSelectionnerCoche;
    QRadioButton* RBSelectionnerSelection;
    QRadioButton* RBDeselectionnerCoche;
    QRadioButton* RBDeselectionnerSelection;
    vcl::TButton* BoutonValider;
    vcl::TButton* BoutonAnnuler;
    int32_t Choix = 1;

    void CocheMouseUp(int32_t choix);
};

// Shows the dialog on that choice; true when validated, the choice then updated.
bool ChoisirActionCoche(int32_t& choix);

// The report-card period (1 to 3) applies to a class of that kind of periods: not the first period
// of a semester class, only the third of a single-period class.
bool PeriodeBulletinApplicable(uint8_t genre, int periode);
// The four requests dates put back in order around the one changed (0 to 3): going down, an earlier
// date later than the next becomes the day before it; going up, a later date earlier than the
// previous becomes the day after. An empty date (0) stops the walk. The indexes moved.
std::vector<int> RemettreOrdreDatesDemandes(double* dates, int change);

class TFicheInternetBulletins : public vcl::TForm {
public:
    TFicheInternetBulletins();

    TVyxPanel* PanelPrincipal;
    TVyxPanel* PanelTexte;
    vcl::TLabel* LabelTexte1;
    TVyxPanel* PanelBoutons;
    std::array<TVyxSpeedButton*, 6> BoutonColonne{};
    TVyxPanel* PanelListeDatesInternetBulletins;
    TVyxSortedStringList* ListeDatesInternetBulletins;

    QImage ImageCoche;
    std::vector<ClassePublicationInternet> Lignes;
    bool Modification = false;

    void Remplir();
    void Disposer();
    // The grid's routines on a data row (counted from 0).
    void CliquerCoche(size_t ligne, int periode);
    void CliquerDate(size_t ligne, int periode);
    void BoutonColonneCocheClick(int tag);
    void BoutonColonneDateClick(int tag);
    const ClassePublicationInternet* LigneGrille(int row) const;
};

class TFicheInternetSaisieOrientations : public vcl::TForm {
public:
    TFicheInternetSaisieOrientations();

    TVyxPanel* PanelPrincipal;
    TVyxPanel* PanelTexte;
    vcl::TLabel* LabelTexte1;
    vcl::TLabel* LabelTexte2;
    vcl::TLabel* LabelTexte3;
    TVyxPanel* PanelBoutons;
    std::array<TVyxSpeedButton*, 9> BoutonColonne{};
    TVyxPanel* PanelListeInternetSaisieOrientations;
    TVyxSortedStringList* ListeInternetSaisieOrientations;

    QImage ImageCoche;
    std::vector<ClassePublicationInternet> Lignes;
    bool Modification = false;

    void Remplir();
    void Disposer();
    void CliquerDemandes(size_t ligne);
    void CliquerAvis(size_t ligne);
    void CliquerDecision(size_t ligne);
    // A date column (2 to 5, 7, 9).
    void CliquerDate(size_t ligne, int colonne);
    void BoutonColonneCocheClick(int tag);
    void BoutonColonneDateClick(int tag);
    const ClassePublicationInternet* LigneGrille(int row) const;
};

// Module end: the pages leave and their forms, waiting or not, are freed.
void FinaliserInternetBulletins();

extern TFicheInternetBulletins* FicheInternetBulletins;
extern TFicheInternetSaisieOrientations* FicheInternetSaisieOrientations;
extern TFicheChoixAction* FicheChoixAction;

} // namespace tvl
