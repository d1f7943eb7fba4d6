#pragma once
// Sending a base to support: a dialog collects the base file, a description of the problem and the
// sender's details; the base's own files are packed into a zip archive in a folder of the data
// folder that only its owner can read, and mailed with the details in an HTML body.
#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "tables/EtatBase.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tvl {

struct TypeInfosEnvoiBase {
    VersionFichier VersionBase;
    std::string CheminBase;
    std::string CheminArchive;
    std::vector<std::string> Description;
    std::string NomEtablissement;
    std::string NomExpediteur;
    std::string Telephone;  // digits only, 12 at most
    bool LigneDirecte = true;
    std::string Contact;
    std::string Destinataire;
};

// The current base's path (when its file exists) and establishment, the support address of the
// settings.
void InitialiserInfosEnvoiBase(TypeInfosEnvoiBase& infos);
// 0 when complete; else, in this order: 1 no base file, 2 no description, 3 no establishment,
// 4 no sender, 5 no telephone.
int VerifierInfosEnvoiBase(const TypeInfosEnvoiBase& infos);
// Packs the base into the temporary folder; the archive's path goes into the details.
bool CompacterBaseAssistance(TypeInfosEnvoiBase& infos);
// True only when the server accepted the mail.
bool EnvoyerMailAssistance(const TypeInfosEnvoiBase& infos);

// Blanks after the text up to 12 characters; twelve blanks give an empty text.
void CompleterTelephone(const std::string& texte, std::string& resultat);
void SupprimerEspaces(const std::string& texte, std::string& resultat);
void SupprimerOccurrences(const std::string& motif, const std::string& texte, std::string& resultat);
bool FichierBaseExiste(const std::string& chemin);
// The digits of a typed telephone, 12 at most.
std::string ChiffresTelephone(const std::string& texte);

// The folder where the archives wait to be sent, under the data folder; made readable by its owner
// only (it holds whole bases with pupils' personal data). Empty when it cannot be made.
std::string DossierTemporaireAssistance();
// The archive's name for a base: its file name with ".zip", in plain US-ASCII letters.
std::string NomArchiveAssistance(const std::string& cheminBase);

class TFicheAssistanceEnvoiBase : public QDialog {
public:
    explicit TFicheAssistanceEnvoiBase(TypeInfosEnvoiBase& infos, QWidget* parent = nullptr);
    QLineEdit *EditNomFichier, *EditNomEtablissement, *EditNomExpediteur, *EditTelephone, *EditContact, *EditEmailDest;
    QPlainTextEdit* MemoDescription;
    QRadioButton *RBDirect, *RBStandard;
    QPushButton *BtnParcourir, *BtnAnnuler, *BtnValider;
    void Actualiser();
    // The in-place entry over one of the text fields; when it is left by Enter or Tab, the next
    // field's entry opens (establishment, sender; contact, recipient) or the focus moves on. With a
    // start, the entry holds it in place of the field's text (a key typed in the field).
    void SaisirChamp(QLineEdit* champ, std::optional<std::string> debut = std::nullopt);

private:
    void Prendre();
    void BtnParcourirClick();
    void ValiderNomFichier(const std::string& chemin);
    void SaisirEnsuite(QLineEdit* champ);
    bool eventFilter(QObject* objet, QEvent* e) override;
    void done(int r) override;
    TypeInfosEnvoiBase& infos_;
};

// The command: true when the mail was sent.
bool EnvoyerBaseAssistance(QWidget* parent = nullptr);

void InitialiserEnvoiBaseAssistance();
void FinaliserEnvoiBaseAssistance();

} // namespace tvl
