#pragma once
// The small dialog that corrects an infirmary visit: departure and return times, the companion
// and a comment, or deletes it. It works on the visit the visits table stands on; every change
// goes through the visits' orders.
#include <QComboBox>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TBoutonDialogue;
class TTexteRicheCorrige;
class TVyxPanel;

enum : int { kPassageValide = 1, kPassageAnnule = 2, kPassageSupprime = 7 };

// Screen point (0, 0: centred); the companions are the class's pupils (else the group's); the
// delete button shows when both flags are set; the bounds are date-times. Answers 2 at once when
// the dialog is already open.
int SaisirPassageInfirmerie(int x, int y, uint32_t groupe, bool suppression1, bool suppression2,
                            const std::string& titre, uint32_t classe, double borneHaute, double borneBasse);
// The span a visit of that day may take: from the start of the day's first slot to the end of its
// last, without the half-day that is not worked.
void BornesJourneePassageInfirmerie(double jour, double& basse, double& haute);

class TFicheSaisiePassageInfirmerie : public vcl::TForm {
public:
    explicit TFicheSaisiePassageInfirmerie(QWidget* owner = nullptr);
    ~TFicheSaisiePassageInfirmerie() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelListe;
    vcl::TLabel* LabelHeureDepart;
    vcl::TLabel* LabelHeureRetour;
    vcl::TLabel* LabelAccompagnateur;
    TVyxPanel* PanelHeureDepart;
    TVyxPanel* PanelHeureRetour;
    vcl::TControlT<QComboBox>* CBAccompagnateur;
    TVyxPanel* PanelCommentaire;
    vcl::TLabel* Label1;
    TTexteRicheCorrige* EditCommentaire;
    TVyxPanel* PanelFermer;
    vcl::TButton* BtnValider;
    TBoutonDialogue* BtnAnnuler;
    vcl::TButton* BtnSupprimer;

    // The working copy while the dialog is open; a return of 0 is no return.
    double Depart = 0, Retour = 0;
    double Jour = 0, BorneBasse = 0, BorneHaute = 0;
    // The companions offered after "none", in the list's order.
    std::vector<uint32_t> Accompagnateurs;

    void FormCreate();
    void FormDestroy();
    void FormPaint();
    void FormClose();
    void PanelHeureDepartMouseUp();
    void PanelHeureRetourMouseUp();
    void CBAccompagnateurKeyDown(uint16_t& key);
    void CBAccompagnateurKeyUp(uint16_t& key);
    void BtnValiderKeyUp(uint16_t& key);

    // A typed time taken into the working copy; false (and the message shown) when refused.
    bool SaisirHeure(TVyxPanel* boite, bool (TFicheSaisiePassageInfirmerie::*accepter)(const std::string&));
    bool AccepterHeureDepart(const std::string& saisie);
    bool AccepterHeureRetour(const std::string& saisie);
    // The companions of the class, else of the group, over the school year.
    void RemplirAccompagnateurs(uint32_t classe, uint32_t groupe, uint32_t choisi);

private:
    bool toucheDansListe_ = false;
    bool departOuvert_ = false;
    bool validerApresSaisie_ = false; // Valider pressed while a time entry was open
};

// The form of the last call, kept as an open form once closed.
extern TFicheSaisiePassageInfirmerie* FicheSaisiePassageInfirmerie;

} // namespace tvl
