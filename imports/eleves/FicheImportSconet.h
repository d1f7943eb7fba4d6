#pragma once
// The import dialog of the pupils extract: the user browses the disk, selects XML files or archives
// each holding one, and validates the selection; each file is recognised by its root element and
// takes its kind's row, the files of one establishment are compared, and the two options say whether
// new pupils are created and known ones updated. A file it cannot take is named when the validation
// ends, never dropped without a word.
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QFileSystemModel;
class QListView;
class QMenu;
class QToolButton;
class QTreeView;

namespace tvl {

class TBaseDbXMLSconet;
class TBaseDbXMLSconetTVL;
class TFichierXML;
class TFichierXMLSconet;
class TVyxPanel;

class TFicheImportSconet : public vcl::TForm {
public:
    // The inconsistency flags.
    static constexpr uint8_t kEtablissementsDifferents = 1, kDatesDifferentes = 2;
    static constexpr int kLignes = 7;

    TFicheImportSconet(TBaseDbXMLSconet& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier,
                       bool avecTraces, QWidget* owner = nullptr);
    ~TFicheImportSconet() override;

    // The file object of a row (1 to 7), or null.
    TFichierXMLSconet* FichierDeLigne(int ligne) const;
    // The file object whose root element is exactly that name, or null.
    TFichierXMLSconet* FichierDeRacine(const std::string& racine) const;
    static bool Choisi(const TFichierXMLSconet* f);
    // Flags, Importer and Réinitialiser; with a text, its lines for the flags set are appended.
    void VerifierFichiers(std::string* texte);
    uint8_t Incoherences() const { return incoherences_; }
    // Takes every XML file or archive selected in the browser.
    void ValiderSelection();
    // The folder shown by the browser; moving there records it in the history unless moving back.
    void AllerADossier(const QString& dossier, bool retour = false);
    const QString& DossierCourant() const { return courant_; }
    const std::vector<QString>& Historique() const { return historique_; }
    // 0 large icons, 1 small icons, 2 list, 3 details.
    void ChoisirAffichage(int style);
    int Affichage() const { return affichage_; }
    // The view of the browser's files now shown.
    QWidget* VueFichiers() const;
    // What columns 2 to 4 of a row (1 to 7) show.
    std::string TexteCellule(int colonne, int ligne) const;

    QComboBox* ShellComboBox1 = nullptr;
    QTreeView* ShellTreeView1 = nullptr;
    QTreeView* ShellListView1 = nullptr;   // details
    QListView* ShellIconView1 = nullptr;   // icons and list, over the same model and selection
    QToolButton* SBBack = nullptr;
    QToolButton* SbParent = nullptr;
    QToolButton* SBPopup = nullptr;
    QMenu* PopupAffichage = nullptr;
    TVyxPanel* Panel1 = nullptr;
    vcl::TButton* BtnAssociation = nullptr;
    vcl::TCheckBox* CBAvecTraces = nullptr;
    vcl::TProgressBar* GaugeDecompression = nullptr;
    TVyxStringList* ListFichiers = nullptr;
    vcl::TCheckBox* CBImporterNouvellesDonnees = nullptr;
    vcl::TCheckBox* CBMiseAJour = nullptr;
    vcl::TButton* BtnReinit = nullptr;
    vcl::TButton* BtnAnnuler = nullptr;
    vcl::TButton* BoutonCharger = nullptr;
    QFileSystemModel* ModeleDossiers = nullptr;
    QFileSystemModel* ModeleFichiers = nullptr;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void DeclarerColonnes();
    void DimensionnerListe();
    void SelectionChangee();
    void DoubleClicFichier(const QModelIndex& index);
    void Retour();
    void Parent();
    void ActualiserCombo();
    void SupprimerLigne();
    void Reinitialiser();
    void Importer();
    void FermetureDemandee(bool& fermer);
    std::vector<std::string> CheminsSelectionnes() const;
    void DessinerCellule(int colonne, int ligne, vcl::TRect& r);

    TBaseDbXMLSconet& base_;
    std::vector<std::unique_ptr<TFichierXML>>& fichiers_;
    int ligneSupprimee_ = -1;
    QString dossierInitial_;
    std::vector<QString> historique_;
    QString courant_;
    bool retourEnCours_ = false;
    bool navigation_ = false;
    uint8_t incoherences_ = 0;
    bool affichee_ = false;
    int affichage_ = 3;
};

// Opens the dialog over the base's file objects; true after Importer, the base's two options then
// taken from the dialog. avecTraces comes back as the user left it. Cancelled, the folders of the
// archives it extracted are deleted at once.
bool ChoisirFichiersSconet(TBaseDbXMLSconetTVL& base, std::vector<std::unique_ptr<TFichierXML>>& fichiers, const std::string& dossier,
                           bool& avecTraces);

// Module: the dialog answers its slot of the transfer's screens.
void InitialiserFicheImportSconet();

} // namespace tvl
