#pragma once
// The answers mode of the news page: the question of the current item, the kind of answer it asks
// for and its answers (the tree, or the text answers of the selected row for a text question).
#include <QPointer>
#include <QWidget>
#include <string>

#include "controls/VclPanel.h"
#include "controls/VclZoneTexte.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "web/ReponsesInfosDiversesInternet.h"

namespace tvl {

void AfficherReponsesInformationsDiverses(QWidget* hote);
void MasquerReponsesInformationsDiverses();
void ActualiserReponsesInformationsDiverses(bool visible);
// The text answers of the tree's selected row: ActualiserTexteReponses, declared with the tree.

// What the answers mode asks of the items list, defined with the list
// (web/ListeInfosDiversesInternet.cpp), which includes this header: no row in the chosen category;
// the items table put on the selected row's item (false when another station deleted it); the
// list's lower panel, shown or hidden, where a text question's tree goes.
bool ListeInfosDiversesVide();
bool ListeInfosDiversesPositionnerItem();
QWidget* ListeInfosDiversesPanneauSecondaire(bool visible);

// "Nature de la réponse : " and the kind's name; a list's says whether several may be chosen.
std::string TexteNatureReponseInfoDiverse(uint8_t genre, bool choixMultiple);

class TFicheAffInternetReponsesInformationsDiverses : public vcl::TForm {
public:
    explicit TFicheAffInternetReponsesInformationsDiverses(QWidget* owner = nullptr);
    ~TFicheAffInternetReponsesInformationsDiverses() override;

    TVyxPanel* PanelReponsesInformationsDiverses;
    TVyxPanel* PanelQuestion;
    vcl::TLabel* LabelTitreNatureReponse;
    TVyxPanel* PanelReponse;

    uint32_t Info = 0;
    uint8_t Genre = 0;

    void Disposer();
};

extern TFicheAffInternetReponsesInformationsDiverses* FicheAffInternetReponsesInformationsDiverses;
// The question's and the text answers' displays, null when none.
extern QPointer<TAffichageTexte> AffichageQuestionInfoDiverse;
extern QPointer<TAffichageTexte> AffichageTexteReponses;

void FinaliserResumeReponsesInfosDiverses();

} // namespace tvl
