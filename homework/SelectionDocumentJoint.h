#pragma once
// The dialog of the files, or the web links, attached to one notebook entry or one of its work
// items. Documents are a teacher's: the dialog lists his documents of one nature, ticks those of
// the target, and attaches, detaches, creates, renames, updates and deletes them. Creations,
// renames, updates and deletions are written at once; ticks and unticks only when it is closed by
// its button.
#include <cstdint>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace tvl {

// The dialog's coding of the nature shown (the documents table codes them the other way round).
constexpr uint8_t kSelectionDocumentsFichiers = 0, kSelectionDocumentsLiens = 1;

// A listed document.
struct LigneDocumentJointSelection {
    uint32_t Document;
    uint32_t Travail; // of the link the row was made from, 0 for the entry itself
    uint32_t Entree;
    uint32_t Position; // in the documents' (teacher, label) index
    ShortString<255> Libelle;
    ShortString<255> Adresse; // a file's source, empty for a link
    uint8_t Coche;
};

class TFicheSelectionDocumentJoint : public vcl::TForm {
public:
    explicit TFicheSelectionDocumentJoint(QWidget* owner = nullptr);
    ~TFicheSelectionDocumentJoint() override;

    TVyxPanel* PanelOptions;
    QLabel* LabelPeriode;
    QComboBox* CBPeriode;
    QCheckBox* CBMatiereCourante;
    QCheckBox* CBClasseGrpCourante;
    TVyxSortedStringList* ListeDocuments;
    TVyxPanel* PanelBtnSelection;
    vcl::TButton* BtnModificationDJ;
    vcl::TButton* BtnSupprimerDJ;
    TVyxPanel* PanelBtnExit;
    vcl::TButton* BtnValider;

    uint8_t Nature = kSelectionDocumentsFichiers;
    uint32_t Entree = 0, Travail = 0, Professeur = 0;
    double DateCours = 0, JourCours = 0;
    int32_t TailleMaximum = 1000; // thousands of bytes
    double DebutPeriode = 0, FinPeriode = 0;
    DocumentJoint Nouveau{};
    bool Interrompu = false;
    bool Initialisation = false;
    TTableStockage* Lignes = nullptr;
    LongSet Coches, Decoches;

    void FormCreate();
    void FormDestroy();
    void CBPeriodeChange();
    void CBMatiereCouranteClick();
    void CBClasseGrpCouranteClick();
    void BtnValiderClick();
    void BtnModificationDJClick();
    void BtnSupprimerDJClick();

    void RemplirPeriodesDocuments();
    void CalculerPeriodeDocuments();
    void ConstruireDocumentsJoints();
    void DeclarerColonnesDocuments();
    void ActualiserListeDocuments(bool reconstruire);
    void ActualiserBoutons();
    void CreerDocument(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche);
    void RenommerDocument(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche);
    void SupprimerDocumentSelectionne();
    int NombreLignes() const;

protected:
    bool event(QEvent* e) override;
};

extern TFicheSelectionDocumentJoint* FicheSelectionDocumentJoint;

// Shows the dialog, modal, for the entry and its work item (0: the entry itself), the teacher's
// documents of the nature, files up to the maximum (thousands of bytes), around the occurrence's
// date-time. mrOk when closed by its button, else the window's closing result (mrCancel).
int32_t OuvrirDocumentsJoints(uint32_t entree, uint32_t travail, uint32_t professeur, int32_t tailleMaximum, uint8_t nature,
                              double dateCours);

// An address kept only when it begins, with its case, with one of the accepted prefixes and has
// something after it; else "EcnSelectionDocumentJointURLIncorrecte" is shown.
bool VerifierUrl(const std::string& adresse);

void FinaliserSelectionDocumentJoint();

} // namespace tvl
