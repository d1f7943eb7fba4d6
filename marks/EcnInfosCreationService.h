#pragma once
// The services that a merge of teachers' marks files had to create: the merge keeps each one in a
// work table while it reads the files, then shows them in a dialog, sorted by teacher name, with the
// number of tests of each, and prints the same lines on the report engine.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/report/Report.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"

namespace tvl {

class TVyxPanel;
class TVyxSortedStringList;

struct ServiceCree {
    uint32_t Professeur; // positions in the name order (index 2) of their tables; 0 none
    uint32_t Classe;
    uint32_t Groupe;
    uint32_t Matiere;
    uint32_t Service;    // record number
};

void ServicesCreesDefinirTable();
void ServicesCreesLibererTable();
TTableStockage* ServicesCreesTable();
// A row for the services table's current service.
bool ServicesCreesAjouter();
uint32_t ServicesCreesNombre();
// The row at a position of the teacher order (from 1) made current.
bool ServicesCreesAllerALigne(uint32_t position);

// Texts of the current row: "group < class", or the one it has.
std::string ServicesCreesLibelleProfesseur();
std::string ServicesCreesLibelleClasse();
std::string ServicesCreesLibelleMatiere();
std::string ServicesCreesNombreDevoirs();

// The printout's lines on the report's bands (the report's units, millimetres).
void ServicesCreesRemplirEtat(report::Report& etat);

class TFicheInfosCreationServices : public vcl::TForm {
public:
    explicit TFicheInfosCreationServices(QWidget* owner = nullptr);
    ~TFicheInfosCreationServices() override;

    TVyxPanel* PanelTitre;
    vcl::TButton* BitBtn1;
    vcl::TButton* BtnPrint;
    TVyxSortedStringList* ListeInfosCreation;
    report::Report QRInfosCreationService;

    void BtnPrintClick();

private:
    void FormCreate();
};

// Shows the dialog modally (a previous one closed first).
void OuvrirInfosCreationServices();

void InitialiserInfosCreationService();
void FinaliserInfosCreationService();

} // namespace tvl
