#pragma once
// The SMS to the families of the punishments or sanctions selected on their list: how many records
// each SMS template will notify, the template of the records without one chosen by a double click
// on the red row, then the SMS run behind the interruptible wait window. The main menu's SMS
// command opens it while one of the two lists is shown, the service on and the user's right given.
#include <cstdint>
#include <string>
#include <vector>

#include "communication/mailmerge/FicheLancementPublipostage.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/communication/SMSDiscipline.h"

class QLabel;

namespace tvl {

class TVyxPanel;
class TVyxSortedStringList;

// A row of the window: one a template, all the records without template on one row (template 0).
struct LigneSMSType {
    std::string Libelle;              // at most 20 characters
    std::string LibelleDestinataires; // at most 30 characters; empty on the row without template
    uint32_t SMSType = 0;
    uint32_t Eleve = 0;  // the pupil of the row's first record
    int32_t Nombre = 0;  // records in the row
};

class TFicheLancementSMSPunition : public vcl::TForm {
public:
    TFicheLancementSMSPunition(GenreSMSDiscipline genre, std::vector<uint32_t> enregistrements);

    GenreSMSDiscipline Genre;
    std::vector<uint32_t> EnregistrementsSMS;  // sorted
    uint32_t SMSTypeChoisi = 0;
    std::vector<LigneSMSType> Lignes;          // by template, then label

    QLabel* PanelTitre;
    TVyxPanel* PanelChoixSMSType;
    TVyxPanel* PanelTexte;
    vcl::TLabel *Label1, *Label2, *Label3, *Label4;
    TVyxSortedStringList* ListeSMSType;
    vcl::TButton* BtnEnvoyerSMS;
    vcl::TButton* BtnFermer;

    void ConstruireLignes();
    // The template chooser for the row at that grid row, when it is the row without template.
    void ChoisirSMSTypeLigne(int row);
    const LigneSMSType* LigneDe(int row) const;

private:
    void DeclarerColonnes();
    CurseurLignesLancement curseur_;
};

// From the list shown: refused without the establishment's number; the window, then, closed with
// OK, the SMS run and the list refreshed. True when the user sent.
bool LancerSMSPunitions();

// The records' SMS prepared, sent in one go, then the records of the SMS that left marked and what
// was made for the others taken back; `smsTypeChoisi` for the records without template.
void EnvoyerSMSDiscipline(GenreSMSDiscipline genre, const std::vector<uint32_t>& enregistrements, uint32_t smsTypeChoisi);

// One record's SMS with the text given (the entry windows): refused with a message when nothing
// could be prepared; true when the record was marked. `dansLesDossiers` as for the preparation.
bool EnvoyerSMSEnregistrementDiscipline(GenreSMSDiscipline genre, uint32_t numero, uint32_t smsType, const std::string& texte,
                                        bool dansLesDossiers);

void InitialiserLancementSMSPunition();
void FinaliserLancementSMSPunition();

} // namespace tvl
