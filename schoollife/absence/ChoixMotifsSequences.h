#pragma once
// The three small modal dialogs of the exchange-format absence lists: the entry window for a time
// or a duration in hours and minutes, the reason choosers (absence or lateness reasons, created,
// renamed and deleted in place) and the sequence chooser (the named hour slots of the day).
#include <cstdint>
#include <string>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TBoutonDialogue;
class TVyxPanel;

class TFicheFenetreSaisie : public vcl::TForm {
public:
    explicit TFicheFenetreSaisie(QWidget* owner = nullptr);

    // A fraction of a day: 1/1440 is one minute.
    double Valeur = 0;
    TVyxPanel* PanelApport;
    vcl::TLabel* LabelAffecter;
    TBoutonDialogue* BtnValider;
    TBoutonDialogue* BtnAnnuler;
    bool PremiereActivation = true;

    void FormCreate();
    void FormShow();
    void FormEnter();
    void PanelApportClick();

protected:
    bool event(QEvent* e) override;
};

extern TFicheFenetreSaisie* FicheFenetreSaisie;

// The window shown modally on the value; on Valider (1) the value entered is written back. The
// modal result.
int OuvrirFenetreSaisie(double& valeur, const std::string& titre, const std::string& libelle);

// True on Valider; the reasons' cursor is then on the chosen reason, whose record number is given.
bool ChoisirMotifAbsence(uint32_t* motif = nullptr);
bool ChoisirMotifRetard(uint32_t* motif = nullptr);

enum : int { kSequenceDebutAbsence = 0, kSequenceFinAbsence = 1, kSequenceRetard = 2 };
// True on Valider; the absence sequences' cursor is then on the chosen sequence, whose start and
// end times (of the day) are given.
bool ChoisirSequence(int genre, double* debut = nullptr, double* fin = nullptr);
// The chooser's row text: the label, then from the column's tab the times.
std::string TexteHeuresSequence(double debut, double fin, bool retard);

void FinaliserChoixMotifsSequences();

} // namespace tvl
