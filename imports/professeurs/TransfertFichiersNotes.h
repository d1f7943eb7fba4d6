#pragma once
// The teachers' marks files on their way out: the dialog that asks the folder, the numbering, the
// sending by e-mail and its message before the files are written; the progress window that the
// user may cancel (the generation then stops after the teacher being written); the mails, sent only
// through the program's mail settings; the zip archives of the files.
#include <QDialog>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tvl {

// What the dialog keeps from one use to the next.
struct ReglagesTransfertFichiersNotes {
    bool NumerotationAutomatique = true;
    uint32_t PremierNumero = 1;
    bool ParCourrier = false;
    std::string Message;  // at most 510 characters
};
extern ReglagesTransfertFichiersNotes ReglagesTransfert;

// The choice before a generation: folder, numbering, e-mail and message.
class TDialogueTransfertFichiersNotes : public QDialog {
public:
    TDialogueTransfertFichiersNotes(const std::string& dossier, const LongSet& professeurs, bool modeProfesseur,
                                    QWidget* parent = nullptr);
    QLabel* LabelEntete;
    QLineEdit* EditDossier;
    QPushButton *BtnParcourir, *BtnOui, *BtnAnnuler;
    QRadioButton *RBNumerotationAuto, *RBRenumerotation;
    QSpinBox* EditNumero;
    QCheckBox* CBEmail;
    QPlainTextEdit* MemoMessage;
    // the selected teachers who have an e-mail address
    uint32_t AvecEmail = 0;

private:
    void OnMouseDownCBEmail();
    bool eventFilter(QObject* objet, QEvent* e) override;
    uint32_t selectionnes_ = 0;
};

// The caption of the e-mail box: n teachers with an e-mail among s selected.
std::string TexteCaseEmailTransfert(uint32_t n, uint32_t s, bool copiePersonnelle);

// Asks the folder and the options; the folder, or empty when cancelled (nothing kept then).
std::string ChoisirRepertoireTransfert(const std::string& dossier, const LongSet& professeurs, bool modeProfesseur,
                                       bool& parCourrier, std::string& message);

// The progress window of a generation.
class TFicheTransfertClient : public QDialog {
public:
    explicit TFicheTransfertClient(QWidget* parent = nullptr);
    QLabel* LabelProfesseur;
    QProgressBar* ProgressBar;
    QPushButton* BtnAnnuler;
};
TFicheTransfertClient* FicheTransfertClient();
void PreparerGeneration(const LongSet& professeurs);
void AvancerGeneration(const std::string& texte);
void CacherGeneration();

// Sends the file attached through the program's mail settings; a failure is told with the teacher's
// name (the current teacher) and the server's reply. True when the server took the mail.
bool EnvoyerCourrierFichierNotes(const std::string& adresse, const std::string& objet, const std::string& corps,
                                 const std::string& piece);

// The automatic saves put in that state; the state before.
bool ReglerSauvegardesFichiersNotes(bool actives);

void InitialiserTransfertFichiersNotes();
void FinaliserTransfertFichiersNotes();

} // namespace tvl

namespace tvl {

// The folder where the zip archives of teachers' files chosen for an import are unpacked: made on
// first use in the system's temporary folder, readable by its owner only, and removed with all it
// holds when the object ends, however the import ends.
class TDossierArchivesNotes {
public:
    TDossierArchivesNotes() = default;
    ~TDossierArchivesNotes();
    TDossierArchivesNotes(const TDossierArchivesNotes&) = delete;
    TDossierArchivesNotes& operator=(const TDossierArchivesNotes&) = delete;
    // Empty when it cannot be made.
    const std::string& Dossier();

private:
    std::string dossier_;
};

// A ".zip" name unpacked into that folder: the name becomes the path of its first entry there;
// False (the name to skip) when the archive is refused or the folder cannot be made. Any other name
// passes unchanged.
bool ExtraireArchiveFichierNotes(std::string& nom, TDossierArchivesNotes& dossier);

} // namespace tvl
