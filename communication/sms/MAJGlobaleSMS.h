#pragma once
// Two commands of the main menu: the states of every SMS the establishment sent over a period asked
// again of the SMS service and written into the sent-SMS table ("Remise à jour des SMS", utilities
// menu), and a developer's command that adds a list of first names to the spell checker's words
// file of the program, so that the names the merge fields insert are not marked as mistakes.
#include <string>

#include "foundation/DateHeure.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QLabel;

namespace tvl {

class TFicheSMSMAJGlobale : public vcl::TForm {
public:
    TFicheSMSMAJGlobale();
    QLabel* PanelTitre = nullptr;
    vcl::TLabel* LabelDateDebut = nullptr;
    vcl::TDateTimePicker* DTP_Debut = nullptr;
    vcl::TLabel* LabelDateFin = nullptr;
    vcl::TDateTimePicker* DTP_Fin = nullptr;
    vcl::TButton* BoutonValider = nullptr;
    vcl::TButton* BoutonAnnuler = nullptr;
};

void LancerMAJGlobaleSMS();
void MettreAJourSMSEnvoyes();
// The period asked, from 30 days ago to today; True when the user downloads.
bool DemanderDatesMAJGlobaleSMS(TDateTime& debut, TDateTime& fin);

// The settings' value naming the developer folder of the first-name dictionary (the data folder
// when it is not set): "DicoBalisesPrenoms.txt" there, the words file in Installation/FR/Dico.
inline constexpr char kCleDossierDictionnaire[] = "Developpement";
inline constexpr char kValeurDossierDictionnaire[] = "DossierDictionnaire";
std::string DossierDictionnairePrenoms();
void GenererDictionnairePrenoms();

void InitialiserMAJGlobaleSMS();
void FinaliserMAJGlobaleSMS();

} // namespace tvl
